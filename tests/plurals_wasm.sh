#!/usr/bin/env bash
# The page's catalogues in WebAssembly (plurals_wasm.js, of the web build) against what GNU
# gettext says with plurals (plural_oracle.sh), for counts that fit the page's 32-bit counts.
# Usage: tests/plurals_wasm.sh WEB_BUILD_DIR SOURCE_DIR   (exits 77, skipped, without gettext)
set -euo pipefail
program=$1/plurals_wasm.js source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
counts=($(seq 0 112) 1000001 1000022 4294967295)
for mode in rules messages; do
    status=0
    "$source_dir/tests/plural_oracle.sh" "$mode" "$source_dir" "${counts[@]}" >"$work/$mode" || status=$?
    [ "$status" = 0 ] || exit "$status"
done
node "$program" "$work/rules" "$work/messages"
