#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the test command, ./check.sh, in a fresh Debian 13 (trixie) system made
# with debootstrap from the Debian archive, as a check before a release: the
# suite is otherwise run on Debian 12 only. Needs root (debootstrap, mount,
# chroot) and the network for the archive; takes as long as ./check.sh plus
# the download.
#   scripts/check-debian13.sh [DIR]
# DIR (default: a new folder under /var/tmp) is made anew and removed at the
# end unless KEEP=1. MIRROR overrides debootstrap's default archive.
# The files of the tree are copied in as they stand, committed or not.
# Exits with ./check.sh's status.
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD
[ "$(id -u)" -eq 0 ] || { echo "$0: must run as root (debootstrap, mount, chroot)" >&2; exit 2; }
suite=${SUITE:-trixie}
dir=${1:-$(mktemp -d /var/tmp/verbolandia-"$suite".XXXXXX)}
command -v debootstrap >/dev/null || scripts/deps.sh chroot

mounted=()
cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" || true; done
    if [ "${KEEP:-0}" != 1 ]; then rm -rf --one-file-system "$dir"; fi
}
trap cleanup EXIT

rm -rf --one-file-system "$dir"
mkdir -p "$dir"
echo "== debootstrap --variant=minbase $suite $dir"
debootstrap --variant=minbase "$suite" "$dir" ${MIRROR:+"$MIRROR"} >"$dir.debootstrap.log" 2>&1 \
    || { tail -n 30 "$dir.debootstrap.log" >&2; exit 1; }
rm -f "$dir.debootstrap.log"

# What the tests need of a running system: processes, devices, terminals,
# sysfs, and private runtime and shared-memory folders.
for m in proc dev dev/pts sys; do
    mount --bind "/$m" "$dir/$m"
    mounted+=("$dir/$m")
done
for m in dev/shm run; do
    mkdir -p "$dir/$m"
    mount -t tmpfs -o mode=1777 tmpfs "$dir/$m"
    mounted+=("$dir/$m")
done
cp /etc/resolv.conf "$dir/etc/resolv.conf"

# Where any user may read it: the tests run some programs as nobody.
tree=/srv/verbolandia
scripts/copy-tree.sh "$src" "$dir$tree"

in_chroot() {
    chroot "$dir" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}
echo "== installing the test packages"
in_chroot "$tree/scripts/deps.sh" test
echo "== ./check.sh in $suite"
# The tests start X servers and sound servers of their own; in a network
# namespace of its own, their abstract sockets cannot meet those of the
# system outside the chroot.
status=0
unshare --net sh -c 'ip link set lo up 2>/dev/null || true; exec "$@"' sh \
    chroot "$dir" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c "cd $tree && ./check.sh" || status=$?
echo "== ./check.sh in $suite exited with $status"
exit "$status"
