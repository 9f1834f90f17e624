#!/usr/bin/env bash
# Peak resident memory (VmHWM) of the program showing a map, against the
# bare window with one button, under a private X server: the sample map,
# 23 outlines of 100 000 vertices, and the sample map whose last region
# says it has 20 000 000 or 100 000 000 vertices (all but its own read as
# (0, 0)). For those two it also times the click until the map shows, and a
# pan step after it. Windows programs (.exe) run under Wine, in a prefix of
# their own.
#   memory_bench.sh PROGRAM BARE_WINDOW
set -euo pipefail
ROOT=$(dirname "$(realpath "$0")")/..
PROGRAM=$(realpath "$1")
BARE=$(realpath "$2")
source "$ROOT/bench/bench_session.sh"
source "$ROOT/tests/e2e/held_keys.sh"
start_bench_session "$PROGRAM"

# Under Wine the launched process is the program's own: wine execs into it.
peak_kib() { awk '/VmHWM/ {print $2}' "/proc/$1/status"; }
now_ms() { date +%s%3N; }
window_painted() { painted "$1" $((CX + 20)) $((CY + 20)); }
red_now() { # red_now X Y: the screen shows the marker's red there
    [ "$(import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | tail -n1 | grep -o '#FF0000')" = "#FF0000" ]
}

# peak_showing_map DIR [MARKER_X MARKER_Y]: the program's peak after the
# click and ten pan steps; with a marker's client position, also the
# milliseconds from the click until it shows, and from an a until it has
# moved, as "PEAK CLICK PAN".
peak_showing_map() {
    cd "$1"
    "${LAUNCH[@]}" "$PROGRAM" >/dev/null 2>&1 &
    local pid=$! win click="" pan="" start
    win=$(wait_for_window Form1)
    screenshot_settled_until "$WORK/ready.png" "$win" window_painted "$WORK/ready.png"
    activate "$win"
    start=$(now_ms)
    xdotool key space # the focused button
    if [ $# -ge 3 ]; then
        until_true red_now $((CX + $2)) $((CY + $3))
        click=$(($(now_ms) - start))
        start=$(now_ms)
        xdotool key a
        until_true red_now $((CX + $2 - 10)) $((CY + $3)) # a moves the map left
        pan=$(($(now_ms) - start))
    fi
    for _ in $(seq 10); do xdotool key a; done
    sleep 0.5
    echo "$(peak_kib "$pid") $click $pan"
    kill "$pid"; wait "$pid" 2>/dev/null || true
}

"${LAUNCH[@]}" "$BARE" >/dev/null 2>&1 &
pid=$!
wait_for_window Bare >/dev/null
sleep 0.8
bare=$(peak_kib "$pid")
kill "$pid"; wait "$pid" 2>/dev/null || true

# The last region's marker (900, 639) shows at client (650, 389) after the click.
read -r sample sample_click sample_pan < <(peak_showing_map "$ROOT/data/mordovia" 650 389)

mkdir -p "$WORK/large"
python3 - "$WORK/large" <<'PY'
import math, sys
for k in range(1, 24):
    cx, cy = 450 + 300 * ((k - 1) % 6), 400 + 250 * ((k - 1) // 6)
    lines = ["Region %d" % k, "Region %d" % k, "%d %d" % (cx, cy), "100000", "0 0", "0 0", "0"]
    for j in range(100000):
        a = 2 * math.pi * j / 100000
        r = 120 + 40 * math.sin(37 * a)
        lines.append("%d %d" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    open("%s/raion%d.krd" % (sys.argv[1], k), "w").write("\r\n".join(lines) + "\r\n")
PY
read -r large _ < <(peak_showing_map "$WORK/large")

mib() { awk "BEGIN {printf \"%.1f MiB\", $1 / 1024}"; }
echo "peak resident memory: bare window $(mib "$bare"), sample map $(mib "$sample") (+$(mib $((sample - bare)))), 23 x 100000 vertices $(mib "$large") (+$(mib $((large - bare))), the vertices $(mib $((23 * 100000 * 8 / 1024))))"

echo "sample map: click shown in $sample_click ms, a pan step in $sample_pan ms"
for vertices in 20000000 100000000; do
    make_far_vertices_map "$WORK/far-$vertices"
    sed -i "4s/^[0-9]*/$vertices/" "$WORK/far-$vertices/raion23.krd"
    read -r peak click pan < <(peak_showing_map "$WORK/far-$vertices" 650 389)
    rm -rf "$WORK/far-$vertices"
    awk -v peak=$((peak - bare)) -v points=$((vertices * 8 / 1024)) -v n="$vertices" -v click="$click" -v pan="$pan" \
        'BEGIN {printf "sample map with %d vertices in its last region: +%.1f MiB over the bare window, %.2fx its points (%.1f MiB); click shown in %d ms, a pan step in %d ms\n", n, peak / 1024, peak / points, points / 1024, click, pan}'
done
