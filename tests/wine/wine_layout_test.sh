#!/usr/bin/env bash
# Every Windows program a test starts runs with the address layout fixed,
# its heap right after Wine's loader and far below 0x7ffe0000 (see
# wine_bin/wine): one started through the runner ctest uses, one through
# the session's wine.
#   wine_layout_test.sh
set -uo pipefail
HERE=$(dirname "$(realpath "$0")")
source "$HERE/../e2e/checks.sh"
source "$HERE/../e2e/x_session.sh"
: "${WINEPREFIX:?run inside a Wine session (tests/wine/wine_session.sh)}"

no_randomization=0x0040000 # ADDR_NO_RANDOMIZE
shared_user_data=0x7ffe0000

check_layout() { # check_layout HOW COMMAND...: a program that waits, started by COMMAND
    local count=$((RANDOM % 1000 + 1000)) pid
    "${@:2}" ping -n "$count" 127.0.0.1 >/dev/null 2>&1 &
    local starter=$!
    started() { pid=$(pgrep -f "ping\.exe -n $count " | head -n1) && [ -n "$pid" ]; }
    check "$1: the program starts" until_true started
    local personality heap
    personality=$(cat "/proc/$pid/personality" 2>/dev/null)
    heap=$(awk '$NF == "[heap]" {split($1, range, "-"); print range[1]; exit}' "/proc/$pid/maps" 2>/dev/null)
    check "$1: its address layout is fixed" holds "$((0x${personality:-0} & no_randomization)) != 0"
    check "$1: its heap begins below Windows' shared user data" holds "$((0x${heap:-ffffffffffff})) < $((shared_user_data))"
    kill "$pid" 2>/dev/null
    wait "$starter" 2>/dev/null
}

check_layout "through the tests' runner" bash "$HERE/wine_run.sh"
check_layout "through the session's wine" wine
finish_checks
