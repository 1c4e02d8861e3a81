#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that debian/copyright gives every file of the tree the licence
that the tree's own REUSE data gives it (`reuse spdx`), so that the two can
never disagree.

  copyright-matches-reuse.py SOURCE_DIR
"""
import fnmatch
import re
import subprocess
import sys


def reuse_licences(root):
    """File name (relative to root) -> set of licence identifiers."""
    out = subprocess.run(['reuse', '--root', root, 'spdx'], check=True, capture_output=True, text=True).stdout
    licences, name = {}, None
    for line in out.splitlines():
        if line.startswith('FileName: '):
            name = line[len('FileName: '):].removeprefix('./')
            licences[name] = set()
        elif line.startswith('LicenseInfoInFile: ') and name is not None:
            licences[name].add(line[len('LicenseInfoInFile: '):].strip())
    return licences


def copyright_stanzas(path):
    """[(patterns, licence)] of the Files paragraphs, in order (the last one
    that matches a file is the one that holds, as the format says)."""
    text = open(path, encoding='utf-8').read()
    stanzas = []
    for paragraph in re.split(r'\n\s*\n', text):
        fields, key = {}, None
        for line in paragraph.splitlines():
            if line[:1] in (' ', '\t') and key:
                fields[key] += ' ' + line.strip()
            elif ':' in line:
                key, value = line.split(':', 1)
                fields[key] = value.strip()
        if 'Files' in fields and 'License' in fields:
            stanzas.append((fields['Files'].split(), fields['License'].split()[0]))
    return stanzas


def main():
    root = sys.argv[1]
    stanzas = copyright_stanzas(f'{root}/debian/copyright')
    faults = []
    for name, licences in sorted(reuse_licences(root).items()):
        if name.startswith('LICENSES/'):
            continue
        said = None
        for patterns, licence in stanzas:
            if any(fnmatch.fnmatchcase(name, p) for p in patterns):
                said = licence
        if {said} != licences:
            faults.append(f'{name}: REUSE says {" ".join(sorted(licences)) or "nothing"}, debian/copyright {said}')
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print(f'ok: debian/copyright agrees with the REUSE data on every file')


if __name__ == '__main__':
    main()
