#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the files of the source tree, as they stand, into DEST, without what
# git ignores (the build folders and what a package build leaves). In a git
# checkout the files are those git knows of or would add; in a tree that is
# not one (an unpacked source tarball), all files but those that the
# patterns of its top .gitignore name.
#   scripts/copy-tree.sh SOURCE DEST
set -euo pipefail
src=${1:?usage: $0 SOURCE DEST}
dest=${2:?usage: $0 SOURCE DEST}
mkdir -p "$dest"
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$src" && git ls-files -z --cached --others --exclude-standard \
        | xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh \
        | tar -c --null -T - -f -) | tar -x -C "$dest"
else
    # tar's patterns: a leading or trailing slash dropped; a pattern matches
    # at any depth, as git's patterns without an inner slash do.
    [ -f "$src/.gitignore" ] || { echo "$0: $src is no git checkout and has no .gitignore" >&2; exit 1; }
    excludes=(--exclude=./.git)
    while IFS= read -r pattern; do
        case "$pattern" in '' | '#'* | '!'*) continue ;; esac
        pattern=${pattern#/}
        excludes+=("--exclude=${pattern%/}")
    done <"$src/.gitignore"
    tar -C "$src" "${excludes[@]}" -c -f - . | tar -x -C "$dest"
fi
