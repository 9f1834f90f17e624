# shellcheck shell=bash
# Sourced by the benchmark scripts that run the real program: a private X
# server, a work folder, and for a Windows program (.exe) a Wine prefix of
# its own in that folder, with the Russian locale that gives Wine the code
# page region files use. Sets WORK and LAUNCH, the words that start the
# program; everything goes when the script ends.
#   start_bench_session PROGRAM
start_bench_session() {
    local here
    here=$(dirname "${BASH_SOURCE[0]}")
    source "$here/../tests/e2e/x_session.sh"
    WORK=$(mktemp -d)
    trap 'stop_x_session; rm -rf "$WORK"' EXIT
    start_x_session
    LAUNCH=()
    if [[ "$1" == *.exe ]]; then
        source "$here/../tests/wine/wine_session.sh"
        source "$here/../tests/wine/test_locales.sh"
        make_test_locales "$WORK/locales"
        start_wine "$WORK/prefix"
        trap 'stop_x_session; stop_wine; rm -rf "$WORK"' EXIT
        # shellcheck disable=SC2034 # the script that sources this starts programs with it
        LAUNCH=(env LC_ALL=ru_RU.UTF-8 wine)
    fi
}
