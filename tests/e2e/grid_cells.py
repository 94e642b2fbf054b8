#!/usr/bin/env python3
"""Checks a screenshot of pikrim's display against the grid computed from the screen's size, the
icon size and the spacing: the grid of columns x rows cells of icon size + 2 x spacing pixels,
centred (an odd leftover pixel on the right and bottom), is the only area that is not black,
and icons at rest fill exactly the squares of their cells with the background in the margin
around them. An icon at rest is a square of one colour, or with ICON (a picture of ICON_SIZE
pixels) exactly that picture's pixels: drawn whole, at its own size, unblurred.

Usage: grid_cells.py [--seen FILE] SCREENSHOT ICON_SIZE SPACING BACKGROUND(RRGGBB) LEAST_AT_REST [ICON]
Prints one line; exits 0 when the checks hold, 1 on a fault, 2 when fewer than LEAST_AT_REST
icons are at rest in their cells yet or the screen is still black (a later screenshot may do).
With --seen, the cells found at rest are added to those FILE keeps ("COLUMN ROW" a line), and
LEAST_AT_REST counts every cell seen at rest in any screenshot checked so far: a grid whose every
cell showed its icon at rest at some moment, though a fill and a clear seldom leave all at rest
in the same one.
"""

import re
import subprocess
import sys


def read_screen(path):
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
    return int(match.group(1)), int(match.group(2)), ppm[match.end():]


def lit_box(width, height, pixels):
    """The smallest rectangle (left, top, right, bottom), right and bottom outside, holding every
    pixel that is not black."""
    stride = 3 * width
    rows = [y for y in range(height) if pixels[y * stride:(y + 1) * stride].strip(b"\0")]
    if not rows:
        return None
    left, right = width, 0
    for y in rows:
        row = pixels[y * stride:(y + 1) * stride]
        start = len(row) - len(row.lstrip(b"\0"))
        end = len(row.rstrip(b"\0"))
        left, right = min(left, start // 3), max(right, (end + 2) // 3)
    return left, rows[0], right, rows[-1] + 1


def remembered(path, at_rest):
    """The cells the file keeps together with those at rest now, which it then keeps too."""
    try:
        with open(path) as kept:
            seen = {tuple(int(n) for n in line.split()) for line in kept if line.strip()}
    except FileNotFoundError:
        seen = set()
    seen.update(at_rest)
    with open(path, "w") as kept:
        kept.writelines("%d %d\n" % cell for cell in sorted(seen))
    return sorted(seen)


def main():
    args = sys.argv[1:]
    seen_file = None
    if args[:1] == ["--seen"] and len(args) > 1:
        seen_file, args = args[1], args[2:]
    if len(args) not in (5, 6):
        sys.exit(__doc__)
    path, size, spacing, background, least = args[0], int(args[1]), int(args[2]), \
        bytes.fromhex(args[3]), int(args[4])
    icon_rows = None
    if len(args) == 6:
        icon_w, icon_h, icon = read_screen(args[5])
        if (icon_w, icon_h) != (size, size):
            sys.exit("the icon %s is %d x %d, not %d x %d" % (args[5], icon_w, icon_h, size, size))
        icon_rows = [icon[3 * size * i:3 * size * (i + 1)] for i in range(size)]
    width, height, pixels = read_screen(path)
    cell = size + 2 * spacing
    columns, rows = width // cell, height // cell
    grid_w, grid_h = columns * cell, rows * cell
    left, top = (width - grid_w) // 2, (height - grid_h) // 2
    expected = (left, top, left + grid_w, top + grid_h)
    box = lit_box(width, height, pixels)
    if box is None:
        print("the screen is black")
        sys.exit(2)
    if box != expected:
        print("the drawn area is %s, not the grid of %d x %d cells of %d at %s" % (box, columns, rows, cell, expected))
        sys.exit(1)

    def run(x, y, n):
        start = 3 * (y * width + x)
        return pixels[start:start + 3 * n]

    def holds_icon(x, y):
        if icon_rows:
            return all(run(x, y + i, size) == icon_rows[i] for i in range(size))
        colour = run(x, y, 1)
        return colour != background and all(run(x, y + i, size) == colour * size for i in range(size))

    # An icon at rest: its square holds the icon, and the background is on the square's ring one
    # pixel outside it.
    at_rest = []
    for c in range(columns):
        for r in range(rows):
            x, y = left + c * cell + spacing, top + r * cell + spacing
            if not holds_icon(x, y):
                continue
            if spacing and (run(x - 1, y - 1, size + 2) != background * (size + 2) or
                            run(x - 1, y + size, size + 2) != background * (size + 2) or
                            any(run(x - 1, y + i, 1) != background or run(x + size, y + i, 1) != background
                                for i in range(size))):
                continue
            at_rest.append((c, r))
    if seen_file:
        at_rest = remembered(seen_file, at_rest)
    if len(at_rest) < least:
        print("only %d icons at rest in their cells" % len(at_rest))
        sys.exit(2)
    print("%d x %d cells of %d at (%d, %d); %d icons at rest, in columns %d to %d and rows %d to %d"
          % (columns, rows, cell, left, top, len(at_rest), min(c for c, _ in at_rest), max(c for c, _ in at_rest),
             min(r for _, r in at_rest), max(r for _, r in at_rest)))


if __name__ == "__main__":
    main()
