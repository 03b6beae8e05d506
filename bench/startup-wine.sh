#!/usr/bin/env bash
# The Windows program's size, and its start-up under Wine beside a bare Win32 window of the
# same size with one button, and that window under a plain menu bar of the game's menus,
# alternately, in a private Xvfb and a fresh Wine prefix whose server stays up between runs (so
# each run is a program start, not Wine's).
# Usage: bench/startup-wine.sh WINDOWS_BUILD_DIR LINUX_BUILD_DIR [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/private_display.sh"
under_private_display "$here/../tests/with-xvfb" --screen 640x480x24 "$here/../tests/with-wine" -- "$0" "$@"
windows=$1 linux=$2
runs=${3:-15}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
timer=$linux/bench/map_timer
out=$windows/startup
mkdir -p "$out"
: >"$out/game"
: >"$out/button"
: >"$out/menus"
wineserver -w # the server that booted the prefix lingers a little: let it go
wineserver -p # then one that stays until with-wine ends it
"$timer" wine "$windows/bench/bare_window.exe" >/dev/null # warm the caches
for ((i = 0; i < runs; i++)); do
    "$timer" wine "$windows/korvelle.exe" >>"$out/game"
    "$timer" wine "$windows/bench/bare_window.exe" >>"$out/button"
    "$timer" wine "$windows/bench/bare_window.exe" menus >>"$out/menus"
done
gameMs=$(cut -d' ' -f1 "$out/game" | median)
buttonMs=$(cut -d' ' -f1 "$out/button" | median)
menusMs=$(cut -d' ' -f1 "$out/menus" | median)
echo "Windows program, stripped and statically linked: $(stat -c %s "$windows/korvelle.exe") bytes" \
    "(the bare window: $(stat -c %s "$windows/bench/bare_window.exe") bytes)"
echo "Start-up under Wine in Xvfb, median of $runs runs each, alternating:"
printf '  %-34s %6s ms to map\n' "korvelle.exe" "$gameMs" "bare Win32 window + button" "$buttonMs" \
    "that window under a menu bar" "$menusMs"
awk -v g="$gameMs" -v t="$buttonMs" -v m="$menusMs" 'BEGIN {
    printf "  korvelle.exe / window + button + menu bar: start-up %.2f (target 1.10)\n", g / m
    printf "  korvelle.exe / window + button: start-up %.2f\n", g / t
}'
