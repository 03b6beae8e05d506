#!/usr/bin/env bash
# The private X server of tests/with-xvfb ends with its command: when the command fails, and
# when the run itself is stopped.
set -euo pipefail
command -v Xvfb >/dev/null || { echo "skipped: Xvfb is not installed"; exit 77; }
here=$(dirname "$0")
work=$(mktemp -d)
run=
trap '[ -z "$run" ] || kill "$run" 2>/dev/null; rm -rf "$work"' EXIT
record='echo "$XVFB_PID $$" >"$0"; kill -0 "$XVFB_PID" && test -d "$XDG_RUNTIME_DIR" && [ "$(stat -c %a "$XDG_RUNTIME_DIR")" = 700 ]'
gone() { [ -n "$1" ] && ! kill -0 "$1" 2>/dev/null; }
fail() { echo "with_xvfb_test: $*" >&2; exit 1; }

status=0
"$here/with-xvfb" sh -c "$record && exit 3" "$work/failing" || status=$?
[ "$status" = 3 ] || fail "the command's status 3 came back as $status"
read -r server _ <"$work/failing"
gone "$server" || fail "Xvfb outlived a failing command"

"$here/with-xvfb" sh -c "$record && exec sleep 60" "$work/stopped" &
run=$!
for _ in $(seq 100); do [ -s "$work/stopped" ] && break; sleep 0.05; done
[ -s "$work/stopped" ] || fail "the command did not start"
kill -TERM "$run"
wait "$run" || true
run=
read -r server command <"$work/stopped"
gone "$server" || fail "Xvfb outlived a stopped run"
gone "$command" || fail "the command outlived a stopped run"
echo "1 passed, 0 failed"
