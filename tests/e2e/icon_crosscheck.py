#!/usr/bin/env python3
"""Compares icon_dump.exe's answers (Wine) with native_icon_dump's (the Linux reader), line by
line for the files listed, and prints every disagreement, then the line
"compared N files, M disagreements".

Counts must be equal. Icon 0 is compared over black and over white, which also tells each
pixel's coverage: a pixel the same over both is opaque, one that is the background over both
is clear, any other lies on a soft (alpha) edge. Opaque and clear pixels may differ by 2 in a
channel: both draw the same bytes, and only the rounding of the blend differs. Edge pixels may
differ by 8: Wine blends premultiplied colours, the Linux side straight ones, and at low alpha
the two roundings part further.

Usage: icon_crosscheck.py FILES WINE NATIVE
"""

import sys

EXACT_TOLERANCE = 2
EDGE_TOLERANCE = 8


def pixels(hex_text):
    return [int(hex_text[i:i + 6], 16) for i in range(0, len(hex_text), 6)]


def channels(p):
    return (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF


def worst_difference(wine, native):
    """The largest channel difference of opaque or clear pixels, and of edge pixels."""
    if "-" in (wine[1], wine[2], native[1], native[2]):
        return None
    w_black, w_white = pixels(wine[1]), pixels(wine[2])
    n_black, n_white = pixels(native[1]), pixels(native[2])
    exact = edge = 0
    for wb, ww, nb, nw in zip(w_black, w_white, n_black, n_white):
        on_edge = wb != ww and not (wb == 0 and ww == 0xFFFFFF)
        d = max(abs(a - b) for x, y in ((wb, nb), (ww, nw)) for a, b in zip(channels(x), channels(y)))
        if on_edge:
            edge = max(edge, d)
        else:
            exact = max(exact, d)
    return exact, edge


def disagreement(wine, native):
    if wine[0] != native[0]:
        return f"count {wine[0]} on Wine, {native[0]} here"
    if int(wine[0]) == 0:
        return None
    drawn_wine, drawn_native = wine[1] != "-", native[1] != "-"
    if drawn_wine != drawn_native:
        return f"icon 0 drawn {'on Wine only' if drawn_wine else 'here only'}"
    if not drawn_wine:
        return None
    exact, edge = worst_difference(wine, native)
    if exact > EXACT_TOLERANCE or edge > EDGE_TOLERANCE:
        return f"icon 0 differs by up to {exact} (opaque or clear pixels), {edge} (edges)"
    return None


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    files = open(sys.argv[1]).read().splitlines()
    wine = [line.split() for line in open(sys.argv[2], errors="replace").read().splitlines()]
    native = [line.split() for line in open(sys.argv[3]).read().splitlines()]
    if not (len(files) == len(wine) == len(native)):
        print(f"lines: {len(files)} files, {len(wine)} from Wine, {len(native)} here")
        print(f"compared 0 files, {len(files)} disagreements")
        return
    disagreements = 0
    with_icons = 0
    for path, w, n in zip(files, wine, native):
        with_icons += int(w[0]) > 0
        why = disagreement(w, n)
        if why:
            disagreements += 1
            print(f"{path}: {why}")
    print(f"{with_icons} of the files hold icons")
    print(f"compared {len(files)} files, {disagreements} disagreements")


if __name__ == "__main__":
    main()
