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
none, whether Orca asks it through the shell (Orca 43, 48) or with a list of
arguments (Orca 51); nothing else of Orca changes.
"""
import builtins
import os
import runpy
import shlex
import subprocess
import sys

_open = builtins.open


def line_buffered_open(file, mode="r", buffering=-1, *args, **kwargs):
    if any(m in mode for m in "wa") and "b" not in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = line_buffered_open

_popen = subprocess.Popen


def asks_for_orcas(command):
    """Whether command is pgrep looking for orca, in either form Orca asks:
    a string for the shell ('pgrep -u 1000 -x orca') or a list of arguments
    (["pgrep", "-u", "1000", "-x", "orca"])."""
    if isinstance(command, (str, bytes)):
        try:
            words = shlex.split(os.fsdecode(command))
        except ValueError:
            return False
    elif isinstance(command, (list, tuple)):
        words = [os.fsdecode(w) if isinstance(w, (str, bytes, os.PathLike)) else str(w) for w in command]
    else:
        return False
    return bool(words) and os.path.basename(words[0]) == "pgrep" and any("orca" in w for w in words[1:])


def popen_without_other_orcas(command, *args, **kwargs):
    # What pgrep does when it finds nothing: no output, status 1.
    if asks_for_orcas(command):
        command = "false" if isinstance(command, (str, bytes)) else ["false"]
    return _popen(command, *args, **kwargs)


subprocess.Popen = popen_without_other_orcas
log = sys.argv[1]
sys.argv = ["/usr/bin/orca", "--debug-file=" + log] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
