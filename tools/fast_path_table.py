#!/usr/bin/env python3
"""Checks the table of fast paths at the head of platform/raster/surface.h against the code.

  tools/fast_path_table.py [SRC]

Each row of the table names a function or class, the file under SRC/platform/ (default SRC: the
repository's src/) that defines it, the mark that proves its skip and the sanitizer check run
there (none, or a function defined in raster/skip_check.cpp). Each row of the per-thread scratch
names a type, the file that defines it and its accessor. Fails when a name is not defined in its
file, a check is not defined in skip_check.cpp or not called in the row's file, an accessor is
not defined in its file, or a file of SRC holds a thread_local and no scratch row names it.
"""

import os
import re
import sys

TABLE = os.path.join("platform", "raster", "surface.h")
CHECKS = os.path.join("platform", "raster", "skip_check.cpp")
COMMENTS = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


def head_comment(path):
    """The lines of the comment at the top of the file, without their //."""
    lines = []
    with open(path, encoding="utf-8") as text:
        for line in text:
            if not line.startswith("//"):
                break
            lines.append(line[2:].strip())
    return lines


def rows(lines, heading, cells):
    """The rows of `cells` cells under the heading row whose first cell is `heading`, up to the
    next empty line; the lines between rows describe them."""
    found, inside = [], False
    for line in lines:
        parts = [part.strip() for part in line.split("|")]
        if len(parts) == cells and parts[0] == heading:
            inside = True
        elif inside and not line:
            break
        elif inside and len(parts) == cells:
            found.append(parts)
    return found


def code_of(path):
    with open(path, encoding="utf-8") as text:
        return COMMENTS.sub("", text.read())


def defines(code, name):
    """Whether the code defines a function, member function, class or struct of this name."""
    name = re.escape(name)
    function = (r"^[ \t]*(?:template\s*<[^;{}]*>\s*)?[\w:<>,*& \t]*[\w>*&][ \t]+(?:\w+::)*"
                rf"{name}\s*\([^;{{}}]*\)[^;{{}}]*\{{")
    type_ = rf"^[ \t]*(?:template\s*<[^;{{}}]*>\s*)?(?:class|struct)[ \t]+{name}\b[^;{{}}]*\{{"
    return re.search(function, code, re.M) is not None or re.search(type_, code, re.M) is not None


def calls(code, name):
    return re.search(rf"\b{re.escape(name)}\s*\(", code) is not None


def faults_of(src):
    lines = head_comment(os.path.join(src, TABLE))
    paths = rows(lines, "name", 4)
    scratch = rows(lines, "type", 3)
    platform = os.path.join(src, "platform")
    checks = code_of(os.path.join(src, CHECKS))
    faults = []
    if not paths:
        faults.append(f"no fast paths in {TABLE}")

    def code_at(file):
        path = os.path.join(platform, file)
        if not os.path.isfile(path):
            faults.append(f"{file}: no such file")
            return None
        return code_of(path)

    for name, file, _, check in paths:
        code = code_at(file)
        if code is None:
            continue
        if not defines(code, name):
            faults.append(f"{name} is not defined in {file}")
        if check == "none":
            continue
        if not defines(checks, check):
            faults.append(f"the check {check} of {name} is not defined in {CHECKS}")
        elif not calls(code, check):
            faults.append(f"the check {check} of {name} is not called in {file}")
    for type_, file, accessor in scratch:
        code = code_at(file)
        if code is None:
            continue
        for name in (type_, accessor):
            if not defines(code, name):
                faults.append(f"{name} is not defined in {file}")
    listed = {os.path.normpath(os.path.join(platform, file)) for _, file, _ in scratch}
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            path = os.path.normpath(os.path.join(folder, name))
            if name.endswith((".h", ".cpp")) and path not in listed:
                if re.search(r"\bthread_local\b", code_of(path)):
                    faults.append(f"{os.path.relpath(path, src)} holds a thread_local that no "
                                  "scratch row names")
    return paths, scratch, faults


def main(argv):
    src = argv[0] if argv else os.path.join(os.path.dirname(__file__), "..", "src")
    paths, scratch, faults = faults_of(src)
    for fault in faults:
        print(f"fast path table: {fault}")
    print(f"fast path table: {len(paths)} fast paths, {len(scratch)} scratch, "
          f"{len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
