#!/usr/bin/env bash
# Checks a built package as a user and a packager would: the metadata validates and names
# this version, lintian finds no error or warning, the binary is hardened, apt installs the
# package with its computed dependencies, the desktop entry's command opens the game's window,
# and removal leaves nothing behind. Changes the machine: run as root.
# Usage: packaging/check.sh PACKAGE.deb VERSION
set -euo pipefail
deb=$(realpath "$1")
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

dpkg-deb --extract "$deb" "$work/root"

echo "== metadata, as the package has it"
desktop-file-validate "$work/root/usr/share/applications/io.korvelle.Korvelle.desktop"
metainfo=$work/root/usr/share/metainfo/io.korvelle.Korvelle.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || { echo "the metainfo's newest release is $newest, the project's version $version"; exit 1; }
echo "the metainfo's newest release is $version"

echo "== the package"
dpkg-deb --info "$deb" | grep -E '^ (Package|Version|Architecture|Depends|Section):'
# Control-flow protection cannot be proven here: Debian 12's own start files carry no IBT
# note, so no program linked on it does, though ours is compiled with -fcf-protection.
hardening-check --nocfprotection "$work/root/usr/games/korvelle"

echo "== lintian"
# Errors and warnings fail the check; the pedantic and informational tags left are explained
# in the README.
lintian --pedantic --fail-on error,warning "$deb"

echo "== install"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
test -x /usr/games/korvelle && echo "installed: /usr/games/korvelle"
listed=$(dpkg -L korvelle | sort)

echo "== start the installed game as its desktop entry does, with a user's PATH"
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/io.korvelle.Korvelle.desktop)
user_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' /etc/login.defs)
PATH=$user_path tests/with-xvfb --screen 640x480x24 --needs xdotool packaging/opens-window "$exec_line"

echo "== remove"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq korvelle >/dev/null
left=0
for path in $listed; do
    [ -f "$path" ] && { echo "left behind: $path"; left=1; }
done
[ $left = 0 ] && echo "nothing left behind"
exit $left
