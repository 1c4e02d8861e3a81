# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the screen reader Orca with its debug log written line by line.

usage: orca-logged.py LOG [ORCA ARGUMENTS...]

Orca writes its debug file block-buffered, so a reader of the file would see
what was spoken only kilobytes later. Every file Orca opens for writing here
is line-buffered instead.

Orca also refuses to start while any other Orca of the same user runs (it asks
pgrep), though that one speaks on other buses: the user's own screen reader on
a contributor's desktop, or another run of the suite. Here that question finds
none; nothing else of Orca changes.
"""
import builtins
import runpy
import subprocess
import sys

_open = builtins.open


def line_buffered_open(file, mode="r", buffering=-1, *args, **kwargs):
    if any(m in mode for m in "wa") and "b" not in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = line_buffered_open

_popen = subprocess.Popen


def popen_without_other_orcas(command, *args, **kwargs):
    if isinstance(command, str) and command.startswith("pgrep ") and command.endswith(" -x orca"):
        command = "true"
    return _popen(command, *args, **kwargs)


subprocess.Popen = popen_without_other_orcas
log = sys.argv[1]
sys.argv = ["/usr/bin/orca", "--debug-file=" + log] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
