#!/usr/bin/env python3
"""Checks that app/, render/ and region/ see only the neutral face: no
translation unit there has a toolkit's, a backend's or the rasterizer's
include folder in its path. Reads a build's compile_commands.json.

    check_layers.py BUILD_DIR SOURCE_DIR
"""
import json
import shlex
import sys
from pathlib import Path

CHECKED = ("app", "render", "region")
FORBIDDEN = ("platform/qt", "platform/win32", "platform/web", "raster", "qt6", "QtCore", "QtWidgets", "QtGui")
INCLUDE_FLAGS = ("-isystem", "-iquote", "-idirafter", "-I")


def include_folders(arguments):
    folders = []
    taking = False
    for argument in arguments:
        if taking:
            folders.append(argument)
            taking = False
        elif argument in INCLUDE_FLAGS:
            taking = True
        else:
            for flag in INCLUDE_FLAGS:
                if argument.startswith(flag) and len(argument) > len(flag):
                    folders.append(argument[len(flag):])
                    break
    return folders


def shown(folder, source):
    resolved = Path(folder).resolve()
    try:
        return resolved.relative_to(source).as_posix()
    except ValueError:
        return resolved.as_posix()


def main():
    build = Path(sys.argv[1])
    source = Path(sys.argv[2]).resolve()
    commands = json.loads((build / "compile_commands.json").read_text())
    faults, checked = [], 0
    for entry in commands:
        path = Path(entry["directory"], entry["file"]).resolve()
        try:
            relative = path.relative_to(source)
        except ValueError:
            continue
        if relative.parts[0] not in CHECKED:
            continue
        checked += 1
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        for folder in include_folders(arguments):
            if any(part in shown(folder, source) for part in FORBIDDEN):
                faults.append(f"{relative}: {folder}")
    if checked == 0:
        print("no translation unit of app/, render/ or region/ in the build", file=sys.stderr)
        return 1
    for fault in faults:
        print(f"layer broken: {fault}", file=sys.stderr)
    if faults:
        return 1
    print(f"layers: {checked} translation units of app/, render/ and region/ see only the neutral face")
    return 0


if __name__ == "__main__":
    sys.exit(main())
