#!/usr/bin/env bash
# The catalogues as translators and the build leave them: the template holds every message the
# sources and data have (./dev pot writes it afresh), and each language of po/LINGUAS translates
# every one of them, none fuzzy, with msgfmt --check clean (placeholders and all); and the desktop
# entry and the metainfo, merged by msgfmt, carry each language's name, comment and summary.
# Usage: tests/catalogues_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
for tool in xgettext msgfmt msgcmp msgcat; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool (gettext) is missing"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

po/make-template "$work/korvelle.pot" >/dev/null
if ! diff -u <(grep -v '^"POT-Creation-Date' po/korvelle.pot) <(grep -v '^"POT-Creation-Date' "$work/korvelle.pot"); then
    echo "po/korvelle.pot is not what the sources make: run ./dev pot and translate what changed"
    failed=1
fi

for lang in $(grep -v '^#' po/LINGUAS); do
    po=po/$lang.po
    if ! stats=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1); then
        echo "$po: msgfmt --check: $stats"
        failed=1
        continue
    fi
    if [[ ! $stats =~ ^[0-9]+\ translated\ messages?\.$ ]]; then
        echo "$po: not finished: $stats"
        failed=1
    fi
    if ! msgcmp "$po" "$work/korvelle.pot" 2>"$work/missing"; then
        echo "$po: lacks messages of the template:"
        cat "$work/missing"
        failed=1
    fi
done
msgfmt --desktop --template=data/io.korvelle.Korvelle.desktop -d po -o "$work/entry.desktop"
cmake -DFORMAT=appstream -DPLATFORM=linux -DTEMPLATE=data/io.korvelle.Korvelle.metainfo.xml.in \
    -DOUTPUT="$work/io.korvelle.Korvelle.metainfo.xml" -P cmake/how-to-play.cmake
msgfmt --xml --template="$work/io.korvelle.Korvelle.metainfo.xml" -d po -o "$work/metainfo.xml"
for lang in $(grep -v '^#' po/LINGUAS); do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=." "$work/entry.desktop" || { echo "the desktop entry has no $key[$lang]"; failed=1; }
    done
    for element in summary p li caption; do
        grep -q "<$element xml:lang=\"$lang\">" "$work/metainfo.xml" || { echo "the metainfo has no $element in $lang"; failed=1; }
    done
done

[ $failed = 0 ] && echo "every catalogue of po/LINGUAS is complete and checked: $(grep -vc '^#' po/LINGUAS) languages"
exit $failed
