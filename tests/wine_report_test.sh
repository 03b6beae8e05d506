#!/usr/bin/env bash
# A Windows program of the toolkit's that fails shows its one-line report in a box titled
# "Korvelle" and writes it to the standard error stream; once the box is answered, it ends with
# its status. Checked for a probe that misuses the toolkit (status 3), as its form loads, on its
# timer's third tick and from its menu item's shortcut, and for the game started where GDI+ cannot load, which it finds at its
# first paint (status 1).
# Runs inside tests/with-xvfb and tests/with-wine.
# Usage: tests/wine_report_test.sh report_probe.exe korvelle.exe
set -euo pipefail
probe=$1 game=$2
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "wine_report_test: $*" >&2; exit 1; }

# expect_report STATUS LINE WINDOWS PROGRAM [ARGUMENT...]: runs PROGRAM until WINDOWS windows titled Korvelle
# show (the box, and the game's own form if it has one), answers them, checks status and line.
# With PROBE_KEYS set, those keys go to the probe's window titled Probe once it shows.
expect_report() {
    local status=$1 line=$2 windows=$3 program=$4 shown= ended=0
    wine "${@:4}" 2>"$work/stderr" &
    pid=$!
    local keys=${PROBE_KEYS:-} form
    for _ in $(seq 600); do # up to a minute: Wine's first start in a prefix is slow
        if [ -n "$keys" ] && form=$(xdotool search --onlyvisible --name '^Probe$' 2>/dev/null | head -n1) && [ -n "$form" ]; then
            xdotool windowfocus --sync "$form" key "$keys" 2>/dev/null && keys=
        fi
        shown=$(xdotool search --onlyvisible --name '^Korvelle$' 2>/dev/null) || true
        [ "$(printf '%s' "$shown" | grep -c .)" -ge "$windows" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    [ "$(printf '%s' "$shown" | grep -c .)" -ge "$windows" ] ||
        { cat "$work/stderr" >&2; fail "$program: no box titled Korvelle showed the report"; }
    kill -0 "$pid" 2>/dev/null || fail "$program ended before its report was answered"
    [ -z "${KORVELLE_REPORT_SHOT:-}" ] || xwd -root -silent >"$KORVELLE_REPORT_SHOT"
    # The form, if any, waits for the box inside its paint and takes no key.
    for window in $shown; do
        xdotool windowfocus --sync "$window" key Return 2>/dev/null || true
    done
    wait "$pid" || ended=$?
    pid=
    [ "$ended" = "$status" ] || fail "$program ended with status $ended, not $status"
    grep -q "^korvelle: $line" "$work/stderr" || fail "$program's standard error stream said: $(cat "$work/stderr")"
}

expect_report 3 'control array Note has no element 1' 1 "$probe"
expect_report 3 'control array Note has no element 1' 1 "$probe" tick
PROBE_KEYS=ctrl+m expect_report 3 'control array Note has no element 1' 1 "$probe" menu
WINEDLLOVERRIDES="$WINEDLLOVERRIDES;gdiplus=" expect_report 1 'cannot start: GDI+ could not start' 2 "$game"
echo "4 passed, 0 failed"
