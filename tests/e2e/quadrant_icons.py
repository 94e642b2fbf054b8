#!/usr/bin/env python3
"""Icons of four coloured quadrants for the display cases, and the icon files that hold them.

Each design has its own size and its own four pure colours (top left, top right, bottom left,
bottom right), so a screenshot tells which file and which frame of it an icon on the screen
came from. The icon file holds "file32"; the executable holds "exe32", "exe48" and "exe64".

Usage: quadrant_icons.py OUTPUT.ico DESIGN...
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "make_icon"))
from ico_file import ico_bytes  # noqa: E402

RED, GREEN, BLUE = (255, 0, 0), (0, 255, 0), (0, 0, 255)
YELLOW, CYAN, MAGENTA = (255, 255, 0), (0, 255, 255), (255, 0, 255)

# name: (side in pixels, (top left, top right, bottom left, bottom right))
DESIGNS = {
    "file32": (32, (RED, GREEN, BLUE, YELLOW)),
    "exe32": (32, (GREEN, RED, YELLOW, BLUE)),
    "exe48": (48, (CYAN, MAGENTA, YELLOW, RED)),
    "exe64": (64, (MAGENTA, CYAN, BLUE, GREEN)),
}


def rows_of(design):
    """The design's pixels, rows top-down of opaque (r, g, b, a)."""
    side, (top_left, top_right, bottom_left, bottom_right) = DESIGNS[design]
    half = side // 2
    rows = []
    for y in range(side):
        left, right = (top_left, top_right) if y < half else (bottom_left, bottom_right)
        rows.append([(left if x < half else right) + (255,) for x in range(side)])
    return rows


def main():
    if len(sys.argv) < 3 or any(name not in DESIGNS for name in sys.argv[2:]):
        sys.exit(__doc__)
    with open(sys.argv[1], "wb") as out:
        out.write(ico_bytes([rows_of(name) for name in sys.argv[2:]]))


if __name__ == "__main__":
    main()
