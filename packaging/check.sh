#!/usr/bin/env bash
# Checks a built package as a user and a packager would: the metadata validates, the binary
# is hardened, apt installs the package with its computed dependencies, the installed game
# opens its window, and removal leaves nothing behind. Changes the machine: run as root.
# Usage: packaging/check.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== metadata"
desktop-file-validate data/io.korvelle.Korvelle.desktop
appstreamcli validate --no-net --pedantic data/io.korvelle.Korvelle.metainfo.xml

echo "== the package"
dpkg-deb --info "$deb" | grep -E '^ (Package|Version|Architecture|Depends|Section):'
dpkg-deb --extract "$deb" "$work/root"
# Control-flow protection cannot be proven here: Debian 12's own start files carry no IBT
# note, so no program linked on it does, though ours is compiled with -fcf-protection.
hardening-check --nocfprotection "$work/root/usr/bin/korvelle"

echo "== install"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
command -v korvelle
listed=$(dpkg -L korvelle | sort)

echo "== start the installed game"
tests/with-xvfb --screen 640x480x24 packaging/opens-window /usr/bin/korvelle

echo "== remove"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq korvelle >/dev/null
left=0
for path in $listed; do
    [ -f "$path" ] && { echo "left behind: $path"; left=1; }
done
[ $left = 0 ] && echo "nothing left behind"
exit $left
