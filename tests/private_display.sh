# Sourced by a script that needs a display of its own (a bench, the screenshot maker): the
# script runs itself again inside the with-* wrappers it names, which end their servers with it
# on every path. The marker is dropped in the re-run, so a script it starts can do the same.
# Usage: under_private_display WRAPPER [ARGUMENTS...] -- "$0" "$@"
under_private_display() {
    if [ -n "${KORVELLE_UNDER_PRIVATE_DISPLAY:-}" ]; then
        unset KORVELLE_UNDER_PRIVATE_DISPLAY
        return 0
    fi
    local wrappers=()
    while [ "$1" != -- ]; do
        wrappers+=("$1")
        shift
    done
    shift
    KORVELLE_UNDER_PRIVATE_DISPLAY=1 exec "${wrappers[@]}" "$@"
}
