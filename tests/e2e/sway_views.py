#!/usr/bin/env python3
"""Prints the views of one program in sway's tree (read from standard input,
the output of `swaymsg -t get_tree -r`), one a line, tab-separated:

    TITLE  FOCUSED  CLIENT_X CLIENT_Y CLIENT_W CLIENT_H  FLOATING  APP_ID

CLIENT_* is the client area on the screen, in logical pixels. An empty title
prints as an empty field.

Usage: sway_views.py PID < tree.json
"""

import json
import sys


def views(node):
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from views(child)
    if node.get("pid") is not None:
        yield node


pid = int(sys.argv[1])
for view in views(json.load(sys.stdin)):
    if view["pid"] != pid:
        continue
    outer, inner = view["rect"], view["window_rect"]
    client = f'{outer["x"] + inner["x"]} {outer["y"] + inner["y"]} {inner["width"]} {inner["height"]}'
    floating = "floating" if view.get("type") == "floating_con" else "tiled"
    print("\t".join([view.get("name") or "", str(view.get("focused")).lower(), client, floating,
                     view.get("app_id") or ""]))
