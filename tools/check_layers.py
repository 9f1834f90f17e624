#!/usr/bin/env python3
"""Checks the layers' boundaries on a build's compile_commands.json and on
the sources:
- app/, render/ and region/ see only the neutral face's top: no
  translation unit there has a toolkit's, a backend's, the backend
  contract's, the frame's, the pixel canvas's or the rasterizer's include
  folder;
- platform/frame/, platform/pixel/ and platform/text/ see no backend: no
  translation unit there has a toolkit's or a backend's include folder;
- the backends are the folders of platform/ that define its entry points,
  found there, not listed here;
- no file of the neutral face below the form includes the form: nothing in
  platform/canvas/, frame/, pixel/ or text/, nor the system's part, includes
  the form's, the button's or their peers' headers (platform/window/ holds
  what both the form and the peers speak of).

    check_layers.py BUILD_DIR SOURCE_DIR
"""
import json
import re
import shlex
import sys
from pathlib import Path

TOOLKITS = ("qt6", "QtCore", "QtWidgets", "QtGui")


def backend_folders(source):
    """The folders of platform/ whose code defines the backend's entry
    points (ThisBackend): every backend there is, new ones included."""
    folders = (d for d in sorted((source / "platform").iterdir()) if d.is_dir())
    return tuple(f"platform/{d.name}" for d in folders
                 if any(re.search(r"\bTBackend&\s*ThisBackend\(\)\s*$", p.read_text(), re.M) for p in d.glob("*.cpp")))


def rules(source):
    backends = backend_folders(source) + TOOLKITS
    return (
        (("app", "render", "region"), backends + ("raster", "platform/backend", "platform/frame", "platform/pixel"),
         "the neutral face only"),
        (("platform/frame", "platform/pixel", "platform/text"), backends, "no backend"),
    )
BELOW_THE_FORM = ("platform/canvas", "platform/frame", "platform/pixel", "platform/text", "platform/window")
SYSTEM_PART = ("platform/backend/system.h", "platform/error_report.h", "platform/error_report.cpp",
               "platform/program_name.h", "platform/program_name.cpp")
FORM_HEADERS = ("form.h", "button.h", "form_peer.h", "application.h", "form_description.h")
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


def within(relative, folders):
    return any(relative == f or relative.startswith(f + "/") for f in folders)


def folder_faults(build, source):
    commands = json.loads((build / "compile_commands.json").read_text())
    layer_rules = rules(source)
    faults, checked = [], {rule[2]: 0 for rule in layer_rules}
    for entry in commands:
        path = Path(entry["directory"], entry["file"]).resolve()
        try:
            relative = path.relative_to(source).as_posix()
        except ValueError:
            continue
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        for layers, forbidden, what in layer_rules:
            if not within(relative, layers):
                continue
            checked[what] += 1
            for folder in include_folders(arguments):
                if any(part in shown(folder, source) for part in forbidden):
                    faults.append(f"{relative} ({what}): {folder}")
    return faults, checked


def include_faults(source):
    faults, checked = [], 0
    files = [p for folder in BELOW_THE_FORM for p in (source / folder).rglob("*") if p.suffix in (".h", ".cpp")]
    files += [source / name for name in SYSTEM_PART]
    for path in files:
        checked += 1
        for number, line in enumerate(path.read_text().splitlines(), 1):
            match = re.match(r'\s*#\s*include\s*"([^"]+)"', line)
            if match and Path(match.group(1)).name in FORM_HEADERS:
                faults.append(f"{path.relative_to(source)}:{number}: below the form, includes {match.group(1)}")
    return faults, checked


def main():
    build = Path(sys.argv[1])
    source = Path(sys.argv[2]).resolve()
    faults, checked = folder_faults(build, source)
    more, below = include_faults(source)
    faults += more
    for what, count in checked.items():
        if count == 0:
            print(f"no translation unit checked for '{what}' in the build", file=sys.stderr)
            return 1
    for fault in faults:
        print(f"layer broken: {fault}", file=sys.stderr)
    if faults:
        return 1
    summary = ", ".join(f"{count} translation units with {what}" for what, count in checked.items())
    print(f"layers: {summary}; {below} files below the form, none of them including it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
