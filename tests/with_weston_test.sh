#!/usr/bin/env bash
# tests/with-weston works where no runtime folder is set: it makes a private one, and removes
# it again when its command ends.
set -euo pipefail
command -v weston >/dev/null || { echo "skipped: weston is not installed"; exit 77; }
command -v Xvfb >/dev/null || { echo "skipped: Xvfb is not installed"; exit 77; }
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "with_weston_test: $*" >&2; exit 1; }

# The client sees Weston's socket in a 0700 runtime folder, and records where that was.
client='echo "$XDG_RUNTIME_DIR" >"$0" && test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" &&
        [ "$(stat -c %a "$XDG_RUNTIME_DIR")" = 700 ]'
"$here/with-xvfb" env -u XDG_RUNTIME_DIR "$here/with-weston" sh -c "$client" "$work/runtime" ||
    fail "with-weston failed without XDG_RUNTIME_DIR"
runtime=$(cat "$work/runtime")
[ -n "$runtime" ] || fail "the client saw no runtime folder"
[ ! -e "$runtime" ] || fail "the private runtime folder $runtime outlived the run"
echo "1 passed, 0 failed"
