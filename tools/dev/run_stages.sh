# shellcheck shell=bash
# Sourced by ./dev: the stages of ./dev test side by side, each timed,
# each into a log of its own.

# timed STAGE...: runs the stage and says how long it took, for CI's log.
timed() {
    timed_as "$1" "$@"
}

timed_as() { # timed_as NAME COMMAND...
    local start=$SECONDS shell=$BASHPID start_cpu status=0
    start_cpu=$(children_cpu_seconds $shell)
    "${@:2}" || status=$?
    echo "== $1: $((SECONDS - start)) s, $(($(children_cpu_seconds $shell) - start_cpu)) s of CPU"
    return $status
}

# children_cpu_seconds PID: the processor time, user and system, of every
# process the shell PID has waited for: a stage's whole cost, whatever ran
# beside it.
children_cpu_seconds() {
    local fields
    read -r -a fields <"/proc/$1/stat"
    echo $(((fields[15] + fields[16]) / $(getconf CLK_TCK)))
}


# The stages, side by side where they do not depend on each other: each
# writes a log of its own, printed whole when the stage ends. The release
# build takes the first build slot; its tests and memcheck start once it is
# built. The slots are handed out in the order they were asked for (a pipe
# wakes its waiting readers in turn), so the builds whose tests take longest
# ask first, and the package and the lint (which needs only the release
# build's compile commands) ask once the release build is done.
declare -A STAGE_OF=() STAGE_START=() STAGE_STATUS=() STAGE_TIME=() STAGE_CPU=()
STAGE_ORDER=()

start_stage() { # start_stage NAME FUNCTION
    (timed_as "$1" "$2") >"$LOGS/$1.log" 2>&1 &
    STAGE_OF[$!]=$1
    STAGE_START[$1]=$SECONDS
    STAGE_ORDER+=("$1")
}

# finish_stage: waits for the next stage to end, prints its log and sets
# ENDED to its name.
finish_stage() {
    local pid status=0
    wait -n -p pid || status=$?
    local name=${STAGE_OF[$pid]}
    unset "STAGE_OF[$pid]"
    STAGE_STATUS[$name]=$status
    STAGE_TIME[$name]=$((SECONDS - STAGE_START[$name]))
    # shellcheck disable=SC2034 # read by summarize_stages (summary.sh)
    STAGE_CPU[$name]=$(sed -n "s/^== $name: .*, \([0-9]*\) s of CPU\$/\1/p" "$LOGS/$name.log")
    {
        echo "---- $name: $([ $status -eq 0 ] && echo passed || echo FAILED) in ${STAGE_TIME[$name]} s"
        cat "$LOGS/$name.log"
    }
    ENDED=$name
}

all_tests() {
    LOGS=$(pwd)/build/logs
    rm -rf "$LOGS" && mkdir -p "$LOGS"
    configure release || { echo "FAILED: release (cmake cannot configure it)" >&2; return 1; }
    open_build_slots
    take_build_slot
    SLOT_TAKEN=1 start_stage release-build build_release
    start_stage sanitizer sanitizer_tests
    start_stage web web_tests
    start_stage windows windows_tests
    start_stage arm64 arm64_tests
    start_stage null null_backend_tests
    while [ ${#STAGE_OF[@]} -gt 0 ]; do
        finish_stage
        [ "$ENDED" = release-build ] || continue
        if [ "${STAGE_STATUS[$ENDED]}" -eq 0 ]; then
            start_stage release release_tests
            start_stage memcheck memcheck
        fi
        start_stage package package_smoke
        start_stage lint lint
    done
    summarize_stages
}
