#!/ usr / bin / env python3
"""Checks that app/, render/ and region/ see only the neutral face: no
translation unit there has a toolkit's, a backend's or the rasterizer's
include folder in its path. Reads a build's compile_commands.json."""
import json
import shlex
import sys
from pathlib import Path

CHECKED = ("app", "render", "region")
FORBIDDEN = ("platform/qt", "platform/win32", "platform/web", "raster", "qt6", "QtCore", "QtWidgets", "QtGui")


def include_folders(arguments):
    folders = []
    taking = False
    for argument in arguments:
        if taking:
            folders.append(argument)
            taking = False
        elif argument in ("-I", "-isystem", "-iquote", "-idirafter"):
            taking = True
        else:
            for flag in ("-I", "-isystem", "-iquote", "-idirafter"):
                if argument.startswith(flag) and len(argument) > len(flag):
                    folders.append(argument[len(flag):])
                    break
    return folders


def main():
    build = Path(sys.argv[1])
    source = Path(sys.argv[2]).resolve()
    commands = json.loads((build / "compile_commands.json").read_text())
    faults, checked = [], 0
    for entry in commands:
        path = Path(entry["file"]).resolve()
try : relative = path.relative_to(source)
        except ValueError:
            continue
        if relative.parts[0] not in CHECKED:
            continue
        checked += 1
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        for folder in include_folders(arguments):
            shown = Path(folder).resolve().as_posix()
            if shown.startswith(source.as_posix()):
                shown = Path(shown).relative_to(source).as_posix()
            if any(part in shown for part in FORBIDDEN):
                faults.append(f"{relative}: {folder}")
    if checked == 0:
        print("no translation unit of app/, render/ or region/ in the build", file=sys.stderr)
        return 1
    for fault in faults:
        print(f"layer broken: {fault}", file=sys.stderr)
    if not faults:
        print(f"layers: {checked} translation units of app/, render/ and region/ see only the neutral face")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
