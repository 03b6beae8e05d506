#!/usr/bin/env bash
# Orca, as Debian ships it, hears the Qt program's board: the cursor's cell as it moves and
# stays at an edge, every claim, by key, by mouse and by the computer, a move taken back and a
# hint, with the menus used by the mouse. Runs under tests/with-xvfb and
# tests/with-orca, which give the display, the session and the log of what Orca says. Each
# step waits until Orca has said what it should, as a person would listen before going on.
# The steps and sentences are those of screen-reader/game.txt, or of the file named, for the
# program in another language.
# Usage: screen_reader_test.sh KORVELLE_BINARY [GAME_FILE]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=${2:-$here/screen-reader/game.txt}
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
# The middle of the shown menu title or item of the program named $1, on the screen, once
# there is one: asked through the accessibility bus, for up to 30 seconds.
middle_of() { /usr/bin/python3 -c "$find_middle" "$program" "$1"; }
find_middle='
import sys, time, pyatspi
pid, name = int(sys.argv[1]), sys.argv[2]
roles = {pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_MENU}
deadline = time.monotonic() + 30
while time.monotonic() < deadline:
    for app in pyatspi.Registry.getDesktop(0):
        if app and app.get_process_id() == pid:
            app.clear_cache()
            item = pyatspi.findDescendant(app, lambda a: a.name == name and a.getRole() in roles
                                          and a.getState().contains(pyatspi.STATE_SHOWING))
            box = item and item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if box and box.width > 0:
                print(box.x + box.width // 2, box.y + box.height // 2)
                sys.exit(0)
    time.sleep(0.05)
sys.exit(f"screen_reader_test: no menu item {name} shown")'
# A menu shows as another shown window of the program's class.
menus_shown() { xdotool search --onlyvisible --class '^korvelle$' 2>/dev/null | grep -cvx "$window" || true; }
until_menus() { # "open" or "shut", for up to 30 seconds
    local deadline=$((SECONDS + 30))
    until case $1 in open) [ "$(menus_shown)" -gt 0 ] ;; shut) [ "$(menus_shown)" -eq 0 ] ;; esac; do
        [ $SECONDS -lt $deadline ] || { echo "screen_reader_test: step $((step + 1)) ($action): menus not $1" >&2; exit 1; }
        sleep 0.05
    done
}
step=0
while IFS='|' read -r action _; do
    read -r kind what y <<<"$action"
    case $kind in
    press) xdotool mousemove --sync $((left + what)) $((top + y)) click 1 ;;
    key) xdotool key "${keys[$what]:-$what}" ;;
    # By the mouse: Qt hands each key to the screen reader and takes it back up to a tenth of a
    # second later, while shortcuts act at once, and its menu bar's Alt then comes and goes out
    # of turn: Alt alone, or held with a menu's letter, opens the menu and sometimes shuts it.
    menu)
        at=$(middle_of "$what")
        xdotool mousemove --sync $at click 1
        until_menus open
        at=$(middle_of "$y")
        xdotool mousemove --sync $at click 1
        until_menus shut
        ;;
    esac
    step=$((step + 1))
    "$here/screen-reader/heard" "$KORVELLE_SPEECH_LOG" "$game" "$step"
done < <("$here/screen-reader/heard" steps "$game")
echo "screen_reader_test: Orca said all $step steps' sentences"
