#!/usr/bin/env python3
"""Checks that the includes between the folders of src/ point only downwards.

  tools/include_layers.py [--graph] [SRC]

Reads every #include "..." of SRC (default: the repository's src/) that names a file there, and
fails on: a circle between folders; platform/ including anything outside platform/; anything but
startup/ and apps/ including startup/; anything but apps/ including apps/; common/ including
anything but common/ and platform/. --graph prints the folder graph as well.
"""

import os
import re
import sys

INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def folder_graph(src):
    edges = {}
    for folder, _, files in os.walk(src):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            here = os.path.relpath(folder, src)
            edges.setdefault(here, set())
            with open(path, encoding="utf-8") as text:
                for line in text:
                    match = INCLUDE.match(line)
                    if match and os.path.isfile(os.path.join(src, match.group(1))):
                        there = os.path.dirname(match.group(1))
                        if there != here:
                            edges[here].add(there)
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
            elif t == "startup" and h not in ("startup", "apps"):
                faults.append(f"{here} includes startup/ ({there})")
            elif t == "apps" and h != "apps":
                faults.append(f"{here} includes apps/ ({there})")
    return faults


def main(argv):
    show_graph = "--graph" in argv
    rest = [a for a in argv if a != "--graph"]
    src = rest[0] if rest else os.path.join(os.path.dirname(__file__), "..", "src")
    edges = folder_graph(src)
    if show_graph:
        for here in sorted(edges):
            print(f"{here} -> {', '.join(sorted(edges[here])) or '-'}")
    faults = [f"circle: {' <-> '.join(group)}" for group in circles(edges)] + broken_rules(edges)
    for fault in faults:
        print(f"include layers: {fault}")
    print(f"include layers: {len(edges)} folders, {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
