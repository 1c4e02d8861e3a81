#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command that reads the source tree's files, with @TREE@ in its
# arguments replaced by the tree to read. In a git checkout that is the tree
# itself, whose tools (reuse) ask git which files are the project's; in a tree
# that is not one (an unpacked source tarball), where they would read the
# build folders as well, it is a copy of the project's files alone, removed
# after the command.
#   on-tree-copy.sh SOURCE_DIR COMMAND [ARG...]
set -euo pipefail
source_dir=${1:?usage: $0 SOURCE_DIR COMMAND [ARG...]}
shift
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    exec "${@//@TREE@/$source_dir}"
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
"$source_dir/scripts/copy-tree.sh" "$source_dir" "$copy"
"${@//@TREE@/$copy}"
