#!/usr/bin/env python3
"""Checks every #include of the sources against one table of the arrows
the layers may have, and prints the layer diagram that the table makes.

Each file belongs to the most specific layer whose path holds it: a
folder ("platform/frame"), or a few named files ("system part"). Every
folder of platform/ that defines the backend's entry points (ThisBackend)
is a backend, found there, not listed here; each backend has the
backends' row, and no backend may include another. A system's own
headers (<QWidget>, <windows.h>, <emscripten/...>, <unistd.h>) are layers
too. It fails on an include the table does not allow, on an include by
bare file name, on an arrow of the table that no include uses, on a
circle in the table, and when DEVELOPERS.md does not show the diagram
(indented as a block).
Tests, benchmarks, fuzzers and tools may include every layer.

    check_layers.py SOURCE_DIR
"""
import functools
import re
import sys
from graphlib import CycleError, TopologicalSorter
from pathlib import Path

BACKEND = "a backend"
SYSTEM_PART = "system part"

# The layers below a backend, as every backend may see them.
NEUTRAL_FACE = ("platform", SYSTEM_PART, "platform/backend", "platform/canvas", "platform/frame", "platform/pixel",
                "platform/text", "platform/window")

# Which layer may include which. A layer includes its own files freely.
ARROWS = {
    "app": ("platform", SYSTEM_PART, "render", "region", "geometry"),
    BACKEND: NEUTRAL_FACE,
    "platform": ("platform/backend", SYSTEM_PART, "platform/canvas", "platform/frame", "platform/pixel",
                 "platform/window"),
    "platform/backend": ("platform/frame", "platform/window"),
    SYSTEM_PART: ("platform/text",),
    "render": ("region", "platform/canvas", "geometry"),
    "platform/pixel": ("platform/frame", "platform/canvas", "raster"),
    "platform/frame": ("platform/canvas", "raster", "geometry"),
    "platform/window": ("platform/canvas",),
    "platform/canvas": ("geometry",),
    "platform/text": (),
    "region": ("geometry", "POSIX", "Windows", "emscripten"),
    "raster": ("geometry",),
    "geometry": (),
}

# The files of a layer that is not a folder: the program's name and its
# error reports come before any form and never include one.
NAMED_LAYERS = {
    SYSTEM_PART: ("platform/error_report", "platform/program_name", "platform/backend/system"),
}

# Each backend's own window system, which it alone may include, and the
# system under it (Qt's runs on Linux).
TOOLKIT_OF = {"platform/qt": ("Qt", "POSIX"), "platform/win32": ("Windows",), "platform/web": ("emscripten",)}

SYSTEM_HEADERS = (
    ("Qt", re.compile(r"Q[A-Za-z]+(/.*)?$|xcb/")),
    ("Windows", re.compile(r"(windows|winver|oleacc)\.h$")),
    ("emscripten", re.compile(r"emscripten/")),
    ("POSIX", re.compile(r"(unistd|fcntl)\.h$|sys/")),
)

UNCHECKED = ("tests", "bench", "fuzz", "tools")
SOURCE_FOLDERS = tuple(name for name in ARROWS if name not in (BACKEND, SYSTEM_PART) and "/" not in name) + UNCHECKED
INCLUDE = re.compile(r'\s*#\s*include\s*(["<])([^">]+)[">]')


def backend_folders(source):
    """The folders of platform/ whose code defines the backend's entry
    points: every backend there is, new ones included."""
    entry = re.compile(r"\bTBackend&\s*ThisBackend\(\)\s*$", re.M)
    folders = (d for d in sorted((source / "platform").iterdir()) if d.is_dir())
    return tuple(f"platform/{d.name}" for d in folders if any(entry.search(p.read_text()) for p in d.glob("*.cpp")))


def layer_of(relative, backends):
    """The most specific layer that holds a file, given by its path."""
    stem = relative.rsplit(".", 1)[0]
    for name, stems in NAMED_LAYERS.items():
        if stem in stems:
            return name
    folder = relative.rsplit("/", 1)[0] if "/" in relative else ""
    for candidate in folders_most_specific_first(backends):
        if folder == candidate or folder.startswith(candidate + "/"):
            return candidate
    return None


@functools.cache
def folders_most_specific_first(backends):
    return sorted(tuple(ARROWS) + backends + UNCHECKED, key=len, reverse=True)


def allowed(layer, backends):
    if layer in backends:
        return set(NEUTRAL_FACE) | set(TOOLKIT_OF.get(layer, ()))
    return set(ARROWS.get(layer, ())) | {layer}


def target_of(kind, name, source, backends):
    """The layer an include points to, or None for the language's own
    headers; raises for a project header not included by its layer."""
    if kind == "<":
        return next((layer for layer, pattern in SYSTEM_HEADERS if pattern.match(name)), None)
    for root in ("", "platform/"):
        if (source / (root + name)).is_file():
            return layer_of(root + name, backends)
    raise LookupError(f'"{name}" is not a path from the source folder or platform/')


def project_files(source):
    for folder in SOURCE_FOLDERS:
        yield from (p for p in sorted((source / folder).rglob("*")) if p.suffix in (".h", ".cpp"))


def include_faults(source, backends):
    """The includes the table does not allow, and the arrows used."""
    faults, used = [], set()
    for path in project_files(source):
        relative = path.relative_to(source).as_posix()
        layer = layer_of(relative, backends)
        for number, line in enumerate(path.read_text().splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            try:
                target = target_of(match.group(1), match.group(2), source, backends)
            except LookupError as error:
                faults.append(f"{relative}:{number}: {error}")
                continue
            if target is None or layer in UNCHECKED or target == layer:
                continue
            if target not in allowed(layer, backends):
                faults.append(f"{relative}:{number}: {layer} may not include {target} ({match.group(2)})")
            used.add((BACKEND if layer in backends else layer, target))
    return faults, used


def unused_arrows(used, backends):
    toolkits = {(BACKEND, system) for b in backends for system in TOOLKIT_OF.get(b, ())}
    table = {(layer, target) for layer, targets in ARROWS.items() for target in targets}
    return sorted(table - used - toolkits)


def ranks():
    """Each layer's height: one above the highest layer it includes."""
    height = {}
    for layer in TopologicalSorter({layer: set(targets) & set(ARROWS) for layer, targets in ARROWS.items()}
                                   ).static_order():
        height[layer] = 1 + max((height[t] for t in ARROWS[layer] if t in ARROWS), default=-1)
    return height


def diagram():
    """The table's layers from the top down, each with what it includes."""
    height = ranks()
    order = sorted(ARROWS, key=lambda layer: -height[layer])
    width = max(len(layer) for layer in ARROWS)
    return "\n".join(f"{height[layer]}  {layer:<{width}} -> {', '.join(ARROWS[layer]) or '(nothing)'}"
                     for layer in order)


def main():
    source = Path(sys.argv[1]).resolve()
    backends = backend_folders(source)
    try:
        shown = diagram()
    except CycleError as error:
        print(f"layer table has a circle: {' -> '.join(error.args[1])}", file=sys.stderr)
        return 1
    faults, used = include_faults(source, backends)
    faults += [f"the table allows {layer} -> {target}, which no include uses" for layer, target in
               unused_arrows(used, backends)]
    if "\n".join("    " + line for line in shown.splitlines()) not in (source / "DEVELOPERS.md").read_text():
        faults.append("DEVELOPERS.md does not show the layer diagram printed below")
    for fault in faults:
        print(f"layer broken: {fault}", file=sys.stderr)
    print(shown)
    print(f"backends ({BACKEND}): {', '.join(backends)}; each includes the layers below it and its own system")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
