#!/usr/bin/env bash
# Peak resident memory (VmHWM) of the program showing a map, against the
# bare Qt window with one button, under a private X server.
#   memory_bench.sh PROGRAM BARE_WINDOW
set -euo pipefail
ROOT=$(dirname "$(realpath "$0")")/..
PROGRAM=$(realpath "$1")
BARE=$(realpath "$2")
source "$ROOT/tests/e2e/x_session.sh"
start_x_session
WORK=$(mktemp -d)
trap 'stop_x_session; rm -rf "$WORK"' EXIT

peak_kib() { awk '/VmHWM/ {print $2}' "/proc/$1/status"; }

window_painted() { painted "$1" $((CX + 20)) $((CY + 20)); }

# peak_showing_map DIR: the program's peak after the click and ten pan steps.
peak_showing_map() {
    cd "$1"
    "$PROGRAM" >/dev/null 2>&1 &
    local pid=$! win
    win=$(wait_for_window Form1)
    screenshot_settled_until "$WORK/ready.png" "$win" window_painted "$WORK/ready.png"
    activate "$win"
    xdotool key space # the focused button
    for _ in $(seq 10); do xdotool key a; done
    sleep 0.5
    peak_kib "$pid"
    kill "$pid"; wait "$pid" 2>/dev/null || true
}

"$BARE" >/dev/null 2>&1 &
pid=$!
wait_for_window Bare >/dev/null
sleep 0.8
bare=$(peak_kib "$pid")
kill "$pid"; wait "$pid" 2>/dev/null || true

sample=$(peak_showing_map "$ROOT/data/mordovia")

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
large=$(peak_showing_map "$WORK/large")

mib() { awk "BEGIN {printf \"%.1f MiB\", $1 / 1024}"; }
echo "peak resident memory: bare Qt window $(mib "$bare"), sample map $(mib "$sample") (+$(mib $((sample - bare)))), 23 x 100000 vertices $(mib "$large") (+$(mib $((large - bare))))"
