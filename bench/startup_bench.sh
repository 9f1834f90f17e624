#!/usr/bin/env bash
# Start-up time: from process start until the main window is mapped, under
# a private X server with a window manager, for the program on the sample
# map and for a bare window with one button (the floor). Runs each RUNS
# times, interleaved, and prints the medians and their ratio (MAP_DIR, if
# set, is the map the program starts on). Windows
# programs (.exe) run under Wine, in a prefix of their own.
#   startup_bench.sh PROGRAM BARE_WINDOW [RUNS]
set -euo pipefail
ROOT=$(dirname "$(realpath "$0")")/..
PROGRAM=$(realpath "$1")
BARE=$(realpath "$2")
RUNS=${3:-15}
source "$ROOT/tests/e2e/x_session.sh"
start_x_session
trap stop_x_session EXIT
LAUNCH=()
if [[ "$PROGRAM" == *.exe ]]; then
    source "$ROOT/tests/wine/wine_session.sh"
    PREFIX=$(mktemp -d)
    start_wine "$PREFIX/prefix"
    trap 'stop_x_session; stop_wine; rm -rf "$PREFIX"' EXIT
    LAUNCH=(wine)
fi

# time_to_window COMMAND TITLE: milliseconds until a visible window with that title.
time_to_window() {
    local start now pid
    start=$(date +%s%N)
    "${LAUNCH[@]}" "$1" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1; do :; done
    now=$(date +%s%N)
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo $(((now - start) / 1000000))
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

cd "${MAP_DIR:-$ROOT/data/mordovia}"
program=() bare=()
for _ in $(seq "$RUNS"); do
    program+=("$(time_to_window "$PROGRAM" Form1)")
    bare+=("$(time_to_window "$BARE" Bare)")
done
p=$(printf '%s\n' "${program[@]}" | median)
b=$(printf '%s\n' "${bare[@]}" | median)
echo "startup to mapped window, median of $RUNS: mordovia-map ${p} ms, bare window ${b} ms, ratio $(awk "BEGIN {printf \"%.2f\", $p / $b}")"
