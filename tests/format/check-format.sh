#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming the files, when a C++ file of the tree is not laid out as
# .clang-format says.
#   check-format.sh path/to/clang-format path/to/source-tree
set -euo pipefail
clang_format=${1:?usage: $0 path/to/clang-format path/to/source-tree}
tree=${2:?usage: $0 path/to/clang-format path/to/source-tree}
cd "$tree"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.h' '*.cpp')
else
    mapfile -t files < <(find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print | sort)
fi
# A file deleted from the work tree but not yet from the index is not checked.
present=()
for f in "${files[@]}"; do [ -f "$f" ] && present+=("$f"); done
files=("${present[@]}")
[ ${#files[@]} -gt 0 ] || { echo "no C++ files under $tree" >&2; exit 1; }
# One run over every file; its diagnostics name each file and line that differ.
if ! report=$("$clang_format" --dry-run -Werror "${files[@]}" 2>&1); then
    echo "not laid out as .clang-format says (run: clang-format -i FILE):" >&2
    grep -o '^[^:]*\.\(h\|cpp\):' <<<"$report" | tr -d : | sort -u | sed 's/^/  /' >&2
    exit 1
fi
echo "${#files[@]} files laid out as .clang-format says"
