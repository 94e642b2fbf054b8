#!/usr/bin/env python3
"""Checks that the includes between the folders of src/ point only downwards.

  tools/include_layers.py [--graph] [--file-circles] [SRC]

Reads every #include "..." of SRC (default: the repository's src/) that names a file there, and
fails on: a circle between folders; platform/ including anything outside platform/; anything but
startup/ and apps/ including startup/; anything but apps/ including apps/; common/ including
anything but common/ and platform/. Inside platform/ each folder is a layer of its own: the
top-level interface headers include no folder but raster/ (the surface is an interface); raster/
includes only the interfaces; compositors/ the interfaces and raster/; pe_icons/ the interfaces;
fakes/ the interfaces and that shared code; every other folder is a backend, which includes the
same and never another backend nor fakes/. --graph prints the folder graph as well.
--file-circles also fails on a circle of includes between the files of one folder, a file's .h
and .cpp counting as one, and prints the includes that close each.
"""

import os
import re
import sys

INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def sources(src):
    """Every .h and .cpp of src, as a path relative to it, with the files of src it includes."""
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(folder, name), src)
            included = []
            with open(os.path.join(src, path), encoding="utf-8") as text:
                for line in text:
                    match = INCLUDE.match(line)
                    if match and os.path.isfile(os.path.join(src, match.group(1))):
                        included.append(os.path.normpath(match.group(1)))
            yield path, included


def folder_graph(src):
    edges = {}
    for path, included in sources(src):
        here = os.path.dirname(path)
        edges.setdefault(here, set())
        edges[here].update(there for there in map(os.path.dirname, included) if there != here)
    return edges


def circles(edges):
    """The strongly connected groups of more than one folder (Tarjan's algorithm)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in edges.get(v, ()):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for v in sorted(edges):
        if v not in index:
            visit(v)
    return found


def top(folder):
    return folder.split(os.sep)[0]


# The folders of platform/ that hold shared pure code, each with the folders it may include
# beside itself ("platform": the top-level interface headers). The fakes and every other folder,
# a backend, may include the interfaces and these.
PLATFORM_SHARED = {
    "platform/raster": {"platform"},
    "platform/compositors": {"platform", "platform/raster"},
    "platform/pe_icons": {"platform"},
    "platform/linux": {"platform", "platform/raster"},
}


def platform_layer(folder):
    """The folder of platform/ that holds this one: "platform" or "platform/NAME"."""
    return "/".join(folder.split(os.sep)[:2])


def platform_allows(here, there):
    """Whether a folder of platform/ may include one of another folder of platform/."""
    h, t = platform_layer(here), platform_layer(there)
    if h == t:
        return True
    if h == "platform":
        return t == "platform/raster"
    if h in PLATFORM_SHARED:
        return t in PLATFORM_SHARED[h]
    # The fakes and every backend: the interfaces and the shared code only.
    return t == "platform" or t in PLATFORM_SHARED


def broken_rules(edges):
    allowed = {
        "platform": lambda t: t == "platform",
        "common": lambda t: t in ("common", "platform"),
    }
    faults = []
    for here, theres in sorted(edges.items()):
        for there in sorted(theres):
            h, t = top(here), top(there)
            if h in allowed and not allowed[h](t):
                faults.append(f"{here} includes {there}")
            elif h == "platform" and not platform_allows(here, there):
                faults.append(f"{here} includes {there}")
            elif t == "startup" and h not in ("startup", "apps"):
                faults.append(f"{here} includes startup/ ({there})")
            elif t == "apps" and h != "apps":
                faults.append(f"{here} includes apps/ ({there})")
    return faults


def module(path):
    """A file's node in the file graph: its path without .h or .cpp."""
    return os.path.splitext(path)[0]


def file_graph(src):
    """The includes between the files of each folder: {module: {module: {(file, included)}}}."""
    edges = {}
    for path, included in sources(src):
        here = module(path)
        edges.setdefault(here, {})
        for file in included:
            there = module(file)
            if there != here and os.path.dirname(there) == os.path.dirname(here):
                edges[here].setdefault(there, set()).add((path, file))
    return edges


def file_circles(edges):
    """Each circle between files of one folder, and the includes that make it."""
    found = []
    for group in circles({here: set(theres) for here, theres in edges.items()}):
        members = set(group)
        includes = sorted(include for here in group for there, made in edges[here].items()
                          if there in members for include in made)
        found.append((group, includes))
    return found


def main(argv):
    show_graph = "--graph" in argv
    check_files = "--file-circles" in argv
    rest = [a for a in argv if a not in ("--graph", "--file-circles")]
    src = rest[0] if rest else os.path.join(os.path.dirname(__file__), "..", "src")
    edges = folder_graph(src)
    if show_graph:
        for here in sorted(edges):
            print(f"{here} -> {', '.join(sorted(edges[here])) or '-'}")
    faults = [f"circle: {' <-> '.join(group)}" for group in circles(edges)] + broken_rules(edges)
    lines = list(faults)
    if check_files:
        for group, includes in file_circles(file_graph(src)):
            faults.append(f"file circle: {' <-> '.join(group)}")
            lines.append(faults[-1])
            lines.extend(f"  {path} includes {included}" for path, included in includes)
    for line in lines:
        print(f"include layers: {line}")
    print(f"include layers: {len(edges)} folders, {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
