#!/usr/bin/env bash
# The private D-Bus session of tests/with-dbus ends with its command: when the command fails,
# and when the run itself is stopped.
set -euo pipefail
command -v dbus-daemon >/dev/null && command -v dbus-send >/dev/null || { echo "skipped: D-Bus is not installed"; exit 77; }
here=$(dirname "$0")
work=$(mktemp -d)
run=
trap '[ -z "$run" ] || kill "$run" 2>/dev/null; rm -rf "$work"' EXIT
record='echo "$DBUS_SESSION_BUS_ADDRESS $$" >"$0"; dbus-send --session --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.GetId'
answers() { dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.GetId >/dev/null 2>&1; }
gone() { [ -n "$1" ] && ! kill -0 "$1" 2>/dev/null; }
fail() { echo "with_dbus_test: $*" >&2; exit 1; }

status=0
"$here/with-dbus" sh -c "$record && exit 3" "$work/failing" || status=$?
[ "$status" = 3 ] || fail "the command's status 3 came back as $status"
read -r address _ <"$work/failing"
! answers "$address" || fail "the session outlived a failing command"

"$here/with-dbus" sh -c "$record && exec sleep 60" "$work/stopped" &
run=$!
for _ in $(seq 100); do [ -s "$work/stopped" ] && break; sleep 0.05; done
[ -s "$work/stopped" ] || fail "the command did not start"
kill -TERM "$run"
wait "$run" || true
run=
read -r address command <"$work/stopped"
! answers "$address" || fail "the session outlived a stopped run"
gone "$command" || fail "the command outlived a stopped run"
echo "1 passed, 0 failed"
