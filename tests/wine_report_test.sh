#!/usr/bin/env bash
# A Windows program of the toolkit's that misuses it shows its one-line report in a box titled
# "Korvelle" and writes it to the standard error stream; once the box is answered, it ends with
# status 3. Runs inside tests/with-xvfb and tests/with-wine.
# Usage: tests/wine_report_test.sh report_probe.exe
set -euo pipefail
probe=$1
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "wine_report_test: $*" >&2; exit 1; }

wine "$probe" 2>"$work/stderr" &
pid=$!
box=
for _ in $(seq 600); do # up to a minute: Wine's first start in a prefix is slow
    box=$(xdotool search --onlyvisible --name '^Korvelle$' 2>/dev/null | head -n1) || true
    [ -n "$box" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
[ -n "$box" ] || { cat "$work/stderr" >&2; fail "no box titled Korvelle showed the report"; }
kill -0 "$pid" 2>/dev/null || fail "the program ended before its report was answered"
[ -z "${KORVELLE_REPORT_SHOT:-}" ] || xwd -root -silent >"$KORVELLE_REPORT_SHOT"
xdotool windowfocus --sync "$box" key Return
status=0
wait "$pid" || status=$?
pid=
[ "$status" = 3 ] || fail "the program ended with status $status, not 3"
grep -q '^korvelle: control array Note has no element 1' "$work/stderr" ||
    fail "the standard error stream said: $(cat "$work/stderr")"
echo "1 passed, 0 failed"
