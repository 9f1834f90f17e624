#!/usr/bin/env python3
"""Prints the views of one program in sway's tree (read from standard input,
the output of `swaymsg -t get_tree -r`), one a line, tab-separated:

    TITLE  FOCUSED  CLIENT_X CLIENT_Y CLIENT_W CLIENT_H  FLOATING  APP_ID

CLIENT_* is the client area on the screen, in logical pixels. An empty title
prints as an empty field. With --describe, every view, of any program, in
words: for a failure's output.

Usage: sway_views.py PID < tree.json
       sway_views.py --describe < tree.json
"""

import json
import sys


def views(node):
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from views(child)
    if node.get("pid") is not None:
        yield node


def describe(view):
    place, inner, natural = view["rect"], view["window_rect"], view.get("geometry", {})
    return (f'    pid {view["pid"]} {view.get("name")!r} at {place["x"]},{place["y"]} '
            f'{place["width"]}x{place["height"]}, client area {inner["width"]}x{inner["height"]} at '
            f'{inner["x"]},{inner["y"]} in it, asks for {natural.get("width")}x{natural.get("height")}, '
            f'{view.get("type")}, visible: {view.get("visible")}')


if sys.argv[1] == "--describe":
    for view in views(json.load(sys.stdin)):
        print(describe(view))
    sys.exit(0)

pid = int(sys.argv[1])
for view in views(json.load(sys.stdin)):
    if view["pid"] != pid:
        continue
    outer, inner = view["rect"], view["window_rect"]
    client = f'{outer["x"] + inner["x"]} {outer["y"] + inner["y"]} {inner["width"]} {inner["height"]}'
    floating = "floating" if view.get("type") == "floating_con" else "tiled"
    print("\t".join([view.get("name") or "", str(view.get("focused")).lower(), client, floating,
                     view.get("app_id") or ""]))
