#!/usr/bin/env python3
"""Every icon file comes from the one picture, by the one tool: the theme's
PNGs at the size their folder names, the SVG, and the Windows icon with the
32 x 32 16-colour image first and the committed copy the tool's output.

The web page's icons, committed too, are the tool's SVG and 256 px PNG.

Usage: icons_test.py MAKE_ICONS PICTURE COMMITTED_ICO WEB_ICONS_DIR
"""

import os
import struct
import subprocess
import sys
import tempfile
import xml.dom.minidom

failures = []


def check(what, ok):
    print(("ok     " if ok else "FAILED ") + what)
    if not ok:
        failures.append(what)


def png_size(path):
    with open(path, "rb") as png:
        head = png.read(24)
    return struct.unpack(">II", head[16:24]) if head[:8] == b"\x89PNG\r\n\x1a\n" else None


def icon_entries(data):
    _, kind, count = struct.unpack("<HHH", data[:6])
    entries = []
    for i in range(count):
        width, _, colours, _, _, bits, _, _ = struct.unpack("<BBBBHHII", data[6 + 16 * i:22 + 16 * i])
        entries.append((width or 256, colours, bits))
    return kind, entries


make_icons, picture, committed, web_icons = sys.argv[1:5]
with tempfile.TemporaryDirectory() as out:
    theme = os.path.join(out, "hicolor")
    ico = os.path.join(out, "mainicon.ico")
    check("the tool makes the icons", subprocess.run([make_icons, picture, theme, ico]).returncode == 0)
    for size in (16, 22, 24, 32, 48, 64, 128, 256):
        path = os.path.join(theme, f"{size}x{size}", "apps", "mordovia-map.png")
        check(f"the {size} px PNG is {size} x {size}", os.path.exists(path) and png_size(path) == (size, size))
    svg = os.path.join(theme, "scalable", "apps", "mordovia-map.svg")
    try:
        rects = xml.dom.minidom.parse(svg).getElementsByTagName("rect")
        check("the SVG draws the picture", len(rects) > 0)
    except (OSError, xml.parsers.expat.ExpatError):
        check("the SVG is well-formed", False)
    for made_path, kept_name in ((svg, "mordovia-map.svg"),
                                 (os.path.join(theme, "256x256", "apps", "mordovia-map.png"), "mordovia-map-256.png")):
        with open(made_path, "rb") as made, open(os.path.join(web_icons, kept_name), "rb") as kept:
            check(f"the web page's {kept_name} is the tool's output", made.read() == kept.read())
    with open(ico, "rb") as made, open(committed, "rb") as kept:
        data = made.read()
        check("the committed Windows icon is the tool's output", data == kept.read())
    kind, entries = icon_entries(data)
    check("the Windows icon is an icon", kind == 1)
    check("its first image is 32 x 32 in 16 colours", entries[:1] == [(32, 16, 4)])
    check("then 16, 20, 24, 40, 48 and 256 px: the small and large icons at 100, 125 and 150 %",
          [size for size, _, _ in entries[1:]] == [16, 20, 24, 40, 48, 256])
    second = os.path.join(out, "again.ico")
    subprocess.run([make_icons, picture, os.path.join(out, "again"), second], check=False)
    with open(second, "rb") as again:
        check("a second run writes the same bytes", again.read() == data)
sys.exit(1 if failures else 0)
