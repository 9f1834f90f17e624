# shellcheck shell=bash
# Sourced by ./dev: builds of the presets, in build slots shared by the
# stages, and their tests.

JOBS=$(nproc)

build() {
    configure "$1" && compile "$1"
}

configure() { cmake --preset "$1" >/dev/null; }

compile() {
    in_build_slot timed_as "build $1" compile_now "$1"
}

# A build may use every core, but starts no new compile while the machine
# is loaded twice over, so that the tests running beside it are not starved.
compile_now() {
    cmake --build --preset "$1" -j "$JOBS" -- -l $((2 * JOBS))
}

# Builds and clang-tidy run in build slots, one for every four cores: each
# uses all the cores it is given, and more of them at once would only fight
# over the caches (a build took 15% more processor time beside four others
# than alone). Tests, which wait as much as they compute, run beside them
# freely. The slots are tokens in a pipe that every stage inherits.
BUILD_SLOTS=$((JOBS >= 8 ? JOBS / 4 : 1))
open_build_slots() {
    local pipe slot
    pipe=$(mktemp -u) && mkfifo "$pipe"
    exec {SLOT_PIPE}<>"$pipe"
    rm "$pipe"
    for ((slot = 0; slot < BUILD_SLOTS; slot++)); do printf x >&"$SLOT_PIPE"; done
}

take_build_slot() {
    local _token
    read -r -n 1 -u "$SLOT_PIPE" _token
}

# in_build_slot COMMAND...: runs COMMAND once a slot is free (at once when
# there are no slots: outside ./dev test, or in a slot taken for it).
in_build_slot() {
    if [ -z "${SLOT_PIPE:-}" ]; then
        "$@"
        return
    fi
    local status=0
    if [ -n "${SLOT_TAKEN:-}" ]; then unset SLOT_TAKEN; else take_build_slot; fi
    "$@" || status=$?
    printf x >&"$SLOT_PIPE"
    return $status
}

run_ctest() { # run_ctest PRESET
    timed_as "ctest $1" ctest --preset "$1" -j "$JOBS"
}
