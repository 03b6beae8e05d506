#!/usr/bin/env bash
# Every process of the private Wine prefix of tests/with-wine ends with its command, and the
# prefix goes: when the command fails with a Windows program still running, and when the run
# itself is stopped. No session bus is launched for it.
set -euo pipefail
for tool in Xvfb wine wineserver; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
here=$(dirname "$0")
work=$(mktemp -d)
run=
trap '[ -z "$run" ] || kill "$run" 2>/dev/null; rm -rf "$work"' EXIT
# Records the prefix, then leaves a Windows program running behind it.
record='wine notepad & sleep 2; echo "$WINEPREFIX" >"$0"'
fail() { echo "with_wine_test: $*" >&2; exit 1; }
users() { # the processes that run in the prefix $1; a zombie has ended and runs nothing
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ//[^0-9]/}
        { tr "\0" "\n" <"$environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$1" || continue
        [ "$(sed 's/.*) \(.\).*/\1/' "/proc/$pid/stat" 2>/dev/null)" != Z ] && echo "$pid"
    done
    return 0
}
all_gone() {
    [ -n "$1" ] || fail "no prefix was recorded"
    [ ! -e "$1" ] || fail "the prefix $1 outlived $2"
    local left
    left=$(users "$1")
    [ -z "$left" ] || fail "processes $left of the prefix outlived $2"
}

# A home of its own shows what Wine leaves there: D-Bus writes a file for each bus it launches.
mkdir "$work/home"
export HOME=$work/home
unset DBUS_SESSION_BUS_ADDRESS

status=0
"$here/with-xvfb" "$here/with-wine" sh -c "$record; exit 3" "$work/failing" || status=$?
[ "$status" = 3 ] || fail "the command's status 3 came back as $status"
all_gone "$(cat "$work/failing")" "a failing command"
[ ! -e "$HOME/.dbus" ] || fail "a session bus was launched for the prefix: $(find "$HOME/.dbus" -type f)"

"$here/with-xvfb" "$here/with-wine" sh -c "$record; exec sleep 60" "$work/stopped" &
run=$!
for _ in $(seq 600); do [ -s "$work/stopped" ] && break; sleep 0.1; done
[ -s "$work/stopped" ] || fail "the command did not start"
kill -TERM "$run"
wait "$run" || true
run=
all_gone "$(cat "$work/stopped")" "a stopped run"
echo "1 passed, 0 failed"
