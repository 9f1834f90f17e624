#!/usr/bin/env bash
# The real program under Xvfb: 20 presses of d sent at once, timed until the
# map shows 200 pixels further right, on a map of detailed outlines, and on
# the squares with a region of 20 000 000 vertices, against the same on a
# map of plain squares.
#   held_key_bench.sh PROGRAM [RUNS]
set -uo pipefail
# Twenty presses of d, one argument each.
mapfile -t TWENTY_DS < <(yes d | head -n 20)
PROGRAM=$(realpath "$1")
RUNS=${2:-5}
HERE=$(dirname "$(realpath "$0")")
source "$HERE/bench_session.sh"
start_bench_session "$PROGRAM"
for kind in squares smooth noisy far; do python3 "$HERE/make_bench_map.py" "$kind" "$WORK/$kind"; done

now_ms() { date +%s%3N; }

window_painted() { painted "$1" $((CX + 20)) $((CY + 20)); }

# Region 1's marker (450, 550) shows at client (200, 300) after the click.
time_presses() {
    cd "$WORK/$1" || return 1
    "${LAUNCH[@]}" "$PROGRAM" 2>/dev/null &
    local app=$! win cx cy
    win=$(wait_for_window Form1)
    screenshot_settled_until "$WORK/ready.png" "$win" window_painted "$WORK/ready.png"
    cx=$CX cy=$CY
    activate "$win"
    xdotool key space
    until [ "$(pixel_now $((cx + 200)) $((cy + 300)))" = FF0000 ]; do sleep 0.05; done
    local start end
    start=$(now_ms)
    xdotool key --delay 0 "${TWENTY_DS[@]}"
    until [ "$(pixel_now $((cx + 400)) $((cy + 300)))" = FF0000 ]; do :; done
    end=$(now_ms)
    kill "$app"; wait "$app" 2>/dev/null
    echo $((end - start))
}

pixel_now() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | tail -n1 | grep -o '#[0-9A-Fa-f]\{6\}' | tr -d '#' | tr a-f A-F
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

declare -A result
for kind in squares smooth noisy far; do
    result[$kind]=$(for _ in $(seq "$RUNS"); do time_presses "$kind"; done | median)
    echo "$kind: median ${result[$kind]} ms over $RUNS runs"
done
for kind in smooth noisy far; do
    awk -v a="${result[$kind]}" -v b="${result[squares]}" -v k="$kind" 'BEGIN {printf "%s / squares: %.2fx\n", k, a / b}'
done
