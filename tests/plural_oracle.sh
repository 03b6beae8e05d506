#!/usr/bin/env bash
# What GNU gettext itself says with plurals, for each language of po/LINGUAS and each count:
#   rules: the form its ngettext chooses by the rule of the language's catalogue and by the rule
#     of gettext's own table of languages (msginit's), from a catalogue of one message whose
#     forms are their own numbers, compiled by msgfmt; "LANGUAGE COUNT FORM TABLE" a line,
#     TABLE "-" where gettext's table has no rule for the language.
#   messages: the text its ngettext gives for each message with a plural of po/korvelle.pot from
#     po/LL.po compiled by msgfmt; LANGUAGE, COUNT, 1 where the message has a context, its
#     context, its English for one and for more, and the text, each ended by a NUL byte.
# Usage: tests/plural_oracle.sh rules|messages SOURCE_DIR COUNT...
# (exits 77, skipped, without gettext's tools)
set -euo pipefail
mode=$1 source_dir=$2
shift 2
for tool in msgfmt msginit msgexec ngettext; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool (gettext) is missing"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
languages=$(grep -v '^#' "$source_dir/po/LINGUAS" || true)

# Any locale but C lets LANGUAGE choose the catalogue; C.UTF-8 is always there.
say() { # LANGUAGE NGETTEXT_ARGUMENTS...
    LC_ALL=C.UTF-8 LANGUAGE=$1 TEXTDOMAINDIR=$work ngettext "${@:2}"
}

probe() { # DOMAIN LANGUAGE PLURAL_FORMS_LINE: the catalogue of one message under that rule
    local forms form
    forms=$(printf '%s' "$3" | sed -n 's/.*nplurals *= *\([0-9]*\).*/\1/p')
    {
        printf 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n%s\n\n' "$3"
        printf 'msgid "form"\nmsgid_plural "forms"\n'
        for ((form = 0; form < forms; ++form)); do
            printf 'msgstr[%d] "%d"\n' "$form" "$form"
        done
    } >"$work/$1.po"
    msgfmt --check-format -o "$work/$2/LC_MESSAGES/$1.mo" "$work/$1.po"
}
chosen() { # DOMAIN LANGUAGE COUNT: the form ngettext takes
    local form
    form=$(say "$2" -- "$1" form forms "$3")
    [[ $form =~ ^[0-9]+$ ]] || { echo "ngettext found no catalogue $1 for $2: it said \"$form\"" >&2; exit 1; }
    echo "$form"
}

if [ "$mode" = rules ]; then
    printf 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n' >"$work/empty.pot"
    for lang in $languages; do
        mkdir -p "$work/$lang/LC_MESSAGES"
        rule=$(grep '^"Plural-Forms:' "$source_dir/po/$lang.po")
        probe catalogue "$lang" "$rule"
        table=$(msginit --no-wrap --no-translator --locale="$lang" --input="$work/empty.pot" --output-file=- 2>/dev/null |
            grep '^"Plural-Forms:' || true)
        [ -z "$table" ] || [ "$table" = "$rule" ] || probe table "$lang" "$table"
        for count; do
            form=$(chosen catalogue "$lang" "$count")
            by_table=-
            if [ "$table" = "$rule" ]; then
                by_table=$form # the same words, the same choice
            elif [ -n "$table" ]; then
                by_table=$(chosen table "$lang" "$count")
            fi
            echo "$lang $count $form $by_table"
        done
    done
else
    for lang in $languages; do
        mkdir -p "$work/$lang/LC_MESSAGES"
        msgfmt -o "$work/$lang/LC_MESSAGES/korvelle.mo" "$source_dir/po/$lang.po"
    done
    msgexec -i "$source_dir/po/korvelle.pot" sh -c '[ "${MSGEXEC_PLURAL_FORM:-}" = 0 ] || exit 0
        printf "%s\000" "${MSGEXEC_MSGCTXT+1}" "${MSGEXEC_MSGCTXT-}" "$MSGEXEC_MSGID" "$MSGEXEC_MSGID_PLURAL"' \
        >"$work/plurals"
    while IFS= read -r -d '' has_context && IFS= read -r -d '' context && IFS= read -r -d '' id &&
        IFS= read -r -d '' id_plural; do
        for lang in $languages; do
            for count; do
                text=$(say "$lang" ${has_context:+--context="$context"} -- korvelle "$id" "$id_plural" "$count")
                printf '%s\0' "$lang" "$count" "$has_context" "$context" "$id" "$id_plural" "$text"
            done
        done
    done <"$work/plurals"
fi
