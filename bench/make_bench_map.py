#!/usr/bin/env python3
"""Writes a map of 23 region files for the held-key measure.

    make_bench_map.py KIND DIR [VERTICES]

KIND is "noisy" (outlines of 100 000 distinct vertices each, every one a few
pixels in or out from its neighbours, as digitised borders are), "smooth"
(the same outlines without the noise), "squares" (23 plain squares) or "far"
(the squares, the last of them with a vertex count of 20 000 000, all but
its four corners read as (0, 0)). VERTICES, 100 000 unless given, is the
number of vertices of each detailed outline, or the last region's count of
"far". Region 1's marker is at (450, 550) in every kind.
"""
import math
import os
import random
import sys

VERTICES = 100_000


def outline(kind, cx, cy, rng, vertices):
    if kind == "squares":
        return [(cx - 100, cy - 100), (cx + 100, cy - 100), (cx + 100, cy + 100), (cx - 100, cy + 100)]
    points = []
    for j in range(vertices):
        angle = 2 * math.pi * j / vertices
        radius = 120 + 40 * math.sin(angle * 37)
        x = int(cx + radius * math.cos(angle))
        y = int(cy + radius * math.sin(angle))
        if kind == "noisy":
            x += rng.randint(-4, 4)
            y += rng.randint(-4, 4)
            if points and (x, y) == points[-1]:
                x += 1
        points.append((x, y))
    return points


def main():
    kind, folder = sys.argv[1], sys.argv[2]
    vertices = int(sys.argv[3]) if len(sys.argv) > 3 else (20_000_000 if kind == "far" else VERTICES)
    if kind not in ("noisy", "smooth", "squares", "far"):
        sys.exit("KIND is noisy, smooth, squares or far")
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(7)
    for i in range(23):
        cx = 450 + 300 * (i % 6)
        cy = 550 + 250 * (i // 6)
        points = outline("squares" if kind == "far" else kind, cx, cy, rng, vertices)
        count = vertices if kind == "far" and i == 22 else len(points)
        lines = [f"Region {i + 1}", f"R{i + 1}", f"{cx} {cy}", str(count), "0 0", "0 0", "0"]
        lines += [f"{x} {y}" for x, y in points]
        with open(os.path.join(folder, f"raion{i + 1}.krd"), "w", newline="\r\n") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
