# The skeleton that tests/with-xvfb, with-weston and with-wine share, sourced by each: check
# the tools or report the run skipped, start a server, wait until it is ready, run the command
# in the background (so that a signal ends it and the server at once), pass its status back,
# and stop everything on every path. A script defines stop_server before sourcing this.

# Exits 77, skipped, unless every named tool is installed.
needs() { # who, then tools
    local who=$1 tool
    shift
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "$who: skipped: $tool is not installed" >&2; exit 77; }
    done
}

command_pid=
finish() {
    if [ -n "$command_pid" ]; then
        kill "$command_pid" 2>/dev/null || true
        wait "$command_pid" 2>/dev/null || true
    fi
    stop_server
}
trap finish EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Polls a condition for up to ten seconds while the server's process lives; else shows its log
# and fails.
wait_until_ready() { # who, server pid, log, then the condition
    local who=$1 pid=$2 log=$3
    shift 3
    for _ in $(seq 200); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || { cat "$log" >&2; echo "$who: the server did not start" >&2; exit 1; }
        sleep 0.05
    done
    "$@" || { cat "$log" >&2; echo "$who: the server was not ready in time" >&2; exit 1; }
}

# Runs the command and exits with its status.
run_command() {
    "$@" &
    command_pid=$!
    local status=0
    wait "$command_pid" || status=$?
    command_pid=
    exit "$status"
}
