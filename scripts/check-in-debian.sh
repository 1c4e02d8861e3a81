#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the test command, ./check.sh, in a fresh Debian system of the given
# release made with debootstrap from the Debian archive, as a check before a
# release: the suite is otherwise run on Debian 12 only. Needs root
# (debootstrap, mount, chroot) and the network for the archive; takes as long
# as ./check.sh plus the download.
#   scripts/check-in-debian.sh RELEASE [DIR]
# RELEASE is a Debian code name or suite: trixie (13), forky (testing) or sid
# (unstable). DIR (default: a new folder under
# /var/tmp) is made anew and removed at the end unless KEEP=1; with REUSE=1 a
# system that an earlier run left in DIR (with KEEP=1) is used as it stands,
# which spares the download; with CHECK=0 the system is made and the test
# packages installed, and ./check.sh is not run. MIRROR overrides
# debootstrap's default archive.
# The files of the tree are copied in as they stand, committed or not, into
# a folder of root's that no other user may enter, as a clone anywhere may be:
# the tests that run programs as another user must not need to read the tree.
# Exits with ./check.sh's status.
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD
usage="usage: $0 RELEASE [DIR]   (RELEASE: trixie, forky, sid, ...)"
suite=${1:?$usage}
[ "$(id -u)" -eq 0 ] || { echo "$0: must run as root (debootstrap, mount, chroot)" >&2; exit 2; }
dir=${2:-$(mktemp -d /var/tmp/verbolandia-"$suite".XXXXXX)}
command -v debootstrap >/dev/null || scripts/deps.sh chroot

# The suites that move: their Release files are signed for a week at a time,
# and a mirror or a clock a little behind makes apt refuse them as expired.
# A stable release's files are checked as usual.
case "$suite" in
    forky | testing | sid | unstable) moving=1 ;;
    *) moving=0 ;;
esac

mounted=()
cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" || true; done
    if [ "${KEEP:-0}" != 1 ]; then rm -rf --one-file-system "$dir"; fi
}
trap cleanup EXIT

if [ "${REUSE:-0}" = 1 ] && [ -x "$dir/usr/bin/apt-get" ]; then
    echo "== using the $suite system in $dir as it stands"
else
    rm -rf --one-file-system "$dir"
    mkdir -p "$dir"
    # An older debootstrap knows no script for a release named after it; the
    # one for sid makes any release since bookworm.
    script=()
    [ -e "/usr/share/debootstrap/scripts/$suite" ] || script=(/usr/share/debootstrap/scripts/sid)
    echo "== debootstrap --variant=minbase $suite $dir"
    debootstrap --variant=minbase "$suite" "$dir" "${MIRROR:-http://deb.debian.org/debian}" "${script[@]}" \
        >"$dir.debootstrap.log" 2>&1 || { tail -n 30 "$dir.debootstrap.log" >&2; exit 1; }
    rm -f "$dir.debootstrap.log"
fi
if [ "$moving" = 1 ]; then
    echo 'Acquire::Check-Valid-Until "false";' >"$dir/etc/apt/apt.conf.d/99verbolandia-no-valid-until"
fi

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

# In root's home, which only root may enter (the tests run some programs as
# nobody, which must find all they need outside the tree).
tree=/root/verbolandia
chmod 700 "$dir/root"
rm -rf --one-file-system "${dir:?}$tree"
scripts/copy-tree.sh "$src" "$dir$tree"
chmod 700 "$dir$tree"

in_chroot() {
    chroot "$dir" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}
echo "== installing the test packages"
in_chroot "$tree/scripts/deps.sh" test
[ "${CHECK:-1}" = 0 ] && exit 0
echo "== ./check.sh in $suite"
# The tests start X servers and sound servers of their own; in a network
# namespace of its own, their abstract sockets cannot meet those of the
# system outside the chroot.
status=0
start=$(date +%s)
unshare --net sh -c 'ip link set lo up 2>/dev/null || true; exec "$@"' sh \
    chroot "$dir" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c "cd $tree && ./check.sh" || status=$?
echo "== ./check.sh in $suite exited with $status after $(($(date +%s) - start)) s"
exit "$status"
