#!/usr/bin/env python3
"""Makes the sample map: raion1.krd .. raion23.krd for the 23 districts of
the Republic of Mordovia, from the district centres and the republic's
outline in tools/mordovia/.

Each district is the part of the republic closer to its centre than to any
other centre (its Voronoi cell, clipped to the outline). Coordinates are
projected equirectangularly around latitude 54.4 degrees and rounded to
whole map units; the map's top-left corner lies near map point (290, 290).
Each marker sits inside its district where its caption, drawn to the upper
right of the disc, is least covered by districts drawn later.

Usage: make_sample_map.py OUTPUT_DIR
"""

import csv
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SCALE = 350.0  # map units per degree of latitude
LATITUDE = math.radians(54.4)
TOP_LEFT = (290, 290)
CAPTION_ADVANCE = 7.5  # map units per caption character, about the window font's
CAPTION_HEIGHT = 13
MARKER_RADIUS = 7
GRID_STEP = 6


def project(lon, lat):
    return ((lon - 42.2) * math.cos(LATITUDE) * SCALE, (55.2 - lat) * SCALE)


def read_csv(name):
    with open(os.path.join(HERE, "mordovia", name), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def clip_half_plane(polygon, normal, limit):
    """The part of the polygon where dot(p, normal) <= limit."""
    def side(p):
        return p[0] * normal[0] + p[1] * normal[1] - limit

    result = []
    for i, current in enumerate(polygon):
        previous = polygon[i - 1]
        s_prev, s_cur = side(previous), side(current)
        if (s_prev <= 0) != (s_cur <= 0):
            t = s_prev / (s_prev - s_cur)
            result.append((previous[0] + (current[0] - previous[0]) * t,
                           previous[1] + (current[1] - previous[1]) * t))
        if s_cur <= 0:
            result.append(current)
    return result


def voronoi_cell(outline, centres, i):
    cell = outline
    ci = centres[i]
    for j, cj in enumerate(centres):
        if j == i:
            continue
        normal = (cj[0] - ci[0], cj[1] - ci[1])
        middle = ((ci[0] + cj[0]) / 2, (ci[1] + cj[1]) / 2)
        cell = clip_half_plane(cell, normal, middle[0] * normal[0] + middle[1] * normal[1])
    return cell


def inside(polygon, x, y):
    result = False
    for i, (x2, y2) in enumerate(polygon):
        x1, y1 = polygon[i - 1]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            result = not result
    return result


def caption_samples(x, y, width):
    """Points of the caption's text cell, which starts at (x + h, y - h)."""
    left, top = x + CAPTION_HEIGHT, y - CAPTION_HEIGHT
    return [(left + width * fx / 4, top + CAPTION_HEIGHT * fy / 2) for fx in range(5) for fy in range(3)]


def caption_box(x, y, caption):
    left, top = x + CAPTION_HEIGHT, y - CAPTION_HEIGHT
    return (left, top, left + CAPTION_ADVANCE * len(caption), top + CAPTION_HEIGHT)


def overlap(a, b):
    width = min(a[2], b[2]) - max(a[0], b[0])
    height = min(a[3], b[3]) - max(a[1], b[1])
    return max(0, width) * max(0, height)


def clutter(x, y, caption, others):
    """How much the caption and disc at (x, y) overlap the other markers'."""
    box = caption_box(x, y, caption)
    disc = (x - MARKER_RADIUS, y - MARKER_RADIUS, x + MARKER_RADIUS, y + MARKER_RADIUS)
    total = 0
    for ox, oy, other_caption in others:
        other_box = caption_box(ox, oy, other_caption)
        other_disc = (ox - MARKER_RADIUS, oy - MARKER_RADIUS, ox + MARKER_RADIUS, oy + MARKER_RADIUS)
        total += overlap(box, other_box) + overlap(box, other_disc) + overlap(disc, other_box)
    return total


def place_marker(cells, i, centre, caption, others):
    """The grid point inside cell i whose caption is least covered by later
    cells and least in the way of the other markers, the disc wholly inside;
    ties go to the point nearest the centre."""
    cell = cells[i]
    later = cells[i + 1:]
    width = CAPTION_ADVANCE * len(caption)
    xs = [p[0] for p in cell]
    ys = [p[1] for p in cell]
    best = None
    for gy in range(math.floor(min(ys)), math.ceil(max(ys)) + 1, GRID_STEP):
        for gx in range(math.floor(min(xs)), math.ceil(max(xs)) + 1, GRID_STEP):
            disc = [(gx + dx, gy + dy) for dx in (-MARKER_RADIUS, MARKER_RADIUS) for dy in (-MARKER_RADIUS, MARKER_RADIUS)]
            if not all(inside(cell, px, py) for px, py in disc):
                continue
            hidden = sum(any(inside(c, px, py) for c in later) for px, py in caption_samples(gx, gy, width))
            score = (hidden, clutter(gx, gy, caption, others), math.hypot(gx - centre[0], gy - centre[1]))
            if best is None or score < best[0]:
                best = (score, gx, gy)
    if best is None:
        return round(centre[0]), round(centre[1])
    return best[1], best[2]


def place_markers(cells, centres, captions):
    """Each marker placed once with no regard to the others, then once more
    with regard to where the others stand."""
    markers = [place_marker(cells, i, centres[i], captions[i], []) for i in range(len(cells))]
    for i in range(len(cells)):
        others = [(x, y, captions[j]) for j, (x, y) in enumerate(markers) if j != i]
        markers[i] = place_marker(cells, i, centres[i], captions[i], others)
    return markers


def region_file(name, caption, marker, points):
    lines = [name, caption, "%d %d" % marker, str(len(points)), "0 0", "0 0", "0"]
    lines += ["%d %d" % p for p in points]
    return ("\r\n".join(lines) + "\r\n").encode("cp1251")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out_dir = sys.argv[1]
    districts = read_csv("districts.csv")
    outline = [project(float(r["lon"]), float(r["lat"])) for r in read_csv("outline.csv")]
    centres = [project(float(d["lon"]), float(d["lat"])) for d in districts]

    shift = (TOP_LEFT[0] - min(p[0] for p in outline), TOP_LEFT[1] - min(p[1] for p in outline))
    outline = [(x + shift[0], y + shift[1]) for x, y in outline]
    centres = [(x + shift[0], y + shift[1]) for x, y in centres]

    cells = [voronoi_cell(outline, centres, i) for i in range(len(centres))]
    markers = place_markers(cells, centres, [d["caption"] for d in districts])
    os.makedirs(out_dir, exist_ok=True)
    for i, district in enumerate(districts):
        points = []
        for x, y in cells[i]:
            p = (round(x), round(y))
            if not points or points[-1] != p:
                points.append(p)
        if len(points) > 1 and points[0] == points[-1]:
            points.pop()
        data = region_file(district["name"], district["caption"], markers[i], points)
        with open(os.path.join(out_dir, "raion%s.krd" % district["number"]), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
