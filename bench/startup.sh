#!/usr/bin/env bash
# Start-up time and peak memory of korvelle beside a bare Qt window, the same window with one
# captioned button, and that window under a plain menu bar, alternately, under a private Xvfb
# and in a private D-Bus session where a desktop portal of the tests' own answers dark (from a
# build with its tests; without one, korvelle asks a session with no portal).
# Usage: bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
tests=$(cd "$(dirname "$0")/../tests" && pwd)
source "$tests/private_display.sh"
under_private_display "$tests/with-xvfb" --screen 640x480x24 "$tests/with-dbus" -- "$0" "$@"
build=$1
runs=${2:-31}

if [ -x "$build/tests/portal_service" ]; then
    # It serves while its standard input is open: this script's end closes it.
    talk=$(mktemp -d)
    mkfifo "$talk/in"
    exec 8<>"$talk/in"
    "$build/tests/portal_service" org.freedesktop.appearance color-scheme u 1 <"$talk/in" >"$talk/out" 8>&- &
    portal=$!
    trap 'kill "$portal" 2>/dev/null || true' EXIT
    for _ in $(seq 200); do grep -q ready "$talk/out" && break; sleep 0.05; done
    rm -rf "$talk"
    echo "The desktop portal answers dark."
else
    echo "No portal: $build has no tests/portal_service."
fi

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
timer=$build/bench/map_timer
out=$build/startup
mkdir -p "$out"
: >"$out/game"
: >"$out/bare"
: >"$out/button"
: >"$out/menus"
"$timer" "$build/bench/bare_window" >/dev/null # warm the caches
for ((i = 0; i < runs; i++)); do
    "$timer" "$build/korvelle" >>"$out/game"
    "$timer" "$build/bench/bare_window" >>"$out/bare"
    "$timer" "$build/bench/bare_window" button >>"$out/button"
    "$timer" "$build/bench/bare_window" menus >>"$out/menus"
done
echo "Start-up under Xvfb, median of $runs runs each, alternating:"
for what in game bare button menus; do
    ms=$(cut -d' ' -f1 "$out/$what" | median)
    kib=$(cut -d' ' -f2 "$out/$what" | median)
    eval "${what}Ms=$ms ${what}KiB=$kib"
    printf '  %-28s %6s ms to map %7s KiB peak resident\n' \
        "$(case $what in game) echo korvelle ;; bare) echo "bare window" ;; button) echo "bare window with a button" ;; menus) echo "with a button and menu bar" ;; esac)" \
        "$ms" "$kib"
done
awk -v g="$gameMs" -v b="$bareMs" -v t="$buttonMs" -v m="$menusMs" \
    -v gm="$gameKiB" -v bm="$bareKiB" -v tm="$buttonKiB" -v mm="$menusKiB" 'BEGIN {
    printf "  korvelle / bare window:      start-up %.2f, memory %.2f\n", g / b, gm / bm
    printf "  korvelle / window + button:  start-up %.2f (target <= 1.05), memory %.2f (target <= 1.02)\n", g / t, gm / tm
    printf "  korvelle / button + menus:   start-up %.2f, memory %.2f\n", g / m, gm / mm }'
