#!/usr/bin/env bash
# The include boundaries hold at every configure: a tree with an include planted across one, or
# with Form1 named outside the game's window, its start, its page and the guide's pictures, fails to configure, with
# a line naming the file; the real tree configures.
# Usage: tests/boundaries_test.sh CMAKE SOURCE_DIR
set -euo pipefail
cmake=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/check"
cat >"$work/check/CMakeLists.txt" <<END
cmake_minimum_required(VERSION 3.25)
project(boundaries_check NONE)
include("$source/cmake/boundaries.cmake")
END
passed=0 failed=0
pass() { passed=$((passed + 1)); }
fail() { echo "boundaries_test: $*" >&2; sed 's/^/  /' "$work/out" >&2; failed=$((failed + 1)); }
configure() { # the check over this tree; its output in $work/out
    rm -rf "$work/build"
    "$cmake" -S "$work/check" -B "$work/build" -DKORVELLE_BOUNDARIES_ROOT="$1" >"$work/out" 2>&1
}

if configure "$source"; then pass; else fail "the real tree does not configure"; fi

# A file, and the include planted in it.
planted=(
    'toolkit/qt/planted.cpp' '#include "toolkit/form.h"'
    'toolkit/qt/window.cpp' '#include "toolkit/access.h"'
    'toolkit/win32/planted.cpp' '#include "toolkit/later_queue.h"'
    'toolkit/web/planted.cpp' '#include "toolkit/dialogs.h"'
    'toolkit/web/planted.cpp' '#include "window/form1.h"'
    'toolkit/headless/planted.cpp' '#include "toolkit/form_window.h"'
    'toolkit/planted.cpp' '#include "toolkit/qt/window.h"'
    'window/planted.cpp' '#include "toolkit/headless/headless.h"'
    'rules/planted.cpp' '#include <windows.h>'
    'board/planted.cpp' '#include <QPoint>'
    'computer/planted.cpp' '#include "toolkit/plain.h"'
    'computer/planted.cpp' '#include "rules/game.h"'
    'computer/planted.cpp' '#include "rules/strengths.h"'
    'rules/planted.cpp' '#include "computer/engine.h"'
    'computer/planted.cpp' '#include <emscripten.h>'
    'rules/planted.cpp' '#include <emscripten.h>'
    'toolkit/planted.cpp' '#include <emscripten/html5.h>'
    'site/planted.cpp' '#include <emscripten.h>'
    'site/planted.cpp' '#include "toolkit/qt/window.h"'
    'guide/planted.cpp' '#include "toolkit/win32/win32.h"'
    'guide/planted.cpp' '#include <QImage>'
    'toolkit/qt/planted.cpp' '#include "toolkit/picture.h"'
    'toolkit/headless/planted.cpp' 'void snapshot(const Form1& form) {}'
    'computer/planted.cpp' '// the moves a Form1 offers'
    'worker.cpp' '#include "toolkit/web/web.h"'
    'worker.cpp' '// no Form1 in the worker'
)
for ((i = 0; i < ${#planted[@]}; i += 2)); do
    file=${planted[i]} line=${planted[i + 1]}
    rm -rf "$work/tree"
    mkdir "$work/tree"
    for part in main.cpp worker.cpp board rules window computer toolkit site guide; do
        [ ! -e "$source/$part" ] || cp -r "$source/$part" "$work/tree/"
    done
    mkdir -p "$(dirname "$work/tree/$file")"
    printf '%s\n' "$line" >>"$work/tree/$file"
    if configure "$work/tree"; then
        fail "$line in $file passed the check"
    elif ! grep -qF "$file: $line" "$work/out"; then
        fail "$line in $file failed the configure without a line naming it"
    else
        pass
    fi
done
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
