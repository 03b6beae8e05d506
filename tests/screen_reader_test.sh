#!/usr/bin/env bash
# Orca, as Debian ships it, hears the Qt program's board: the cursor's cell as it moves and
# stays at an edge, and every claim, by key and by mouse. Runs under tests/with-xvfb and
# tests/with-orca, which give the display, the session and the log of what Orca says. Each
# step waits until Orca has said what it should, as a person would listen before going on.
# Usage: screen_reader_test.sh KORVELLE_BINARY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$here/screen-reader/game.txt
program=
trap '[ -z "$program" ] || { kill "$program" 2>/dev/null; wait "$program" 2>/dev/null; } || true' EXIT

"$1" &
program=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Korvelle$' | head -n1)
[ -n "$window" ] || { echo "screen_reader_test: no window titled Korvelle" >&2; exit 1; }
xdotool windowfocus --sync "$window"
# The client area is the window's below its menu bar: the bottom 408 pixels.
eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|HEIGHT)=[0-9]+$')"
left=$X top=$((Y + HEIGHT - 408))
declare -A keys=([Enter]=Return [PageDown]=Next)
step=0
while IFS='|' read -r action _; do
    read -r kind what y <<<"$action"
    case $kind in
    press) xdotool mousemove --sync $((left + what)) $((top + y)) click 1 ;;
    key) xdotool key "${keys[$what]:-$what}" ;;
    esac
    step=$((step + 1))
    "$here/screen-reader/heard" "$KORVELLE_SPEECH_LOG" "$game" "$step"
done < <("$here/screen-reader/heard" steps "$game")
echo "screen_reader_test: Orca said all $step steps' sentences"
