#!/usr/bin/env python3
"""Measures the icons of a display screenshot whose list holds the quadrant icons of
quadrant_icons.py, and checks them against what a display at DPI must show.

The display's background is dark grey and its strip black; icons drawn over the grey by ORing
keep their quadrants apart, since every channel of a quadrant colour is 0 or 255. An icon is found
as four solid rectangles that meet at one point and whose colours are one design's. Icons at rest
in their cells give the pitch of the grid, and the grey rectangle its size.

Checks: every square icon (not cut by the display's edge) shows its four quadrants in equal
shares (within 10 %); icons at rest measure round(32 x s) pixels; the file's icon and the
executable's frame of that size, else its nearest larger one, are both seen; the grid has the
columns and rows of a screen s times smaller at 96 dpi (icon_Size 32, icon_kankaku 3).

Usage: display_squares.py SCREENSHOT DPI
Prints one line and exits 0 when every check holds, 1 on a fault, 2 when too few icons are at
rest yet to tell (a later screenshot may do).
"""

import collections
import re
import subprocess
import sys

from quadrant_icons import DESIGNS

ICON_SIZE, KANKAKU = 32, 3  # the stored defaults, in pixels at 96 dpi
LEAST_AT_REST = 6


def read_screen(path):
    """Width, height and one class byte per pixel: bit 2 red, bit 1 green, bit 0 blue at 128 or
    more; and a byte per pixel that is nonzero where the pixel is not black."""
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
    width, height = int(match.group(1)), int(match.group(2))
    pixels = ppm[match.end():match.end() + 3 * width * height]
    high = bytes(1 if v >= 128 else 0 for v in range(256))
    lit = bytes(1 if v >= 16 else 0 for v in range(256))
    # Adding the channels' bits as big numbers sets every pixel's byte without a loop per pixel.
    planes = [int.from_bytes(pixels[c::3].translate(high), "big") for c in range(3)]
    classes = (4 * planes[0] + 2 * planes[1] + planes[2]).to_bytes(width * height, "big")
    lit_planes = [int.from_bytes(pixels[c::3].translate(lit), "big") for c in range(3)]
    lit_bytes = (lit_planes[0] | lit_planes[1] | lit_planes[2]).to_bytes(width * height, "big")
    return width, height, classes, lit_bytes


def lit_box(width, height, lit):
    """The smallest rectangle (left, top, width, height) holding every pixel that is not black."""
    rows = [y for y in range(height) if any(lit[y * width:(y + 1) * width])]
    if not rows:
        return None
    left, right = width, -1
    for y in rows:
        row = lit[y * width:(y + 1) * width]
        left = min(left, next(i for i, v in enumerate(row) if v))
        right = max(right, width - 1 - next(i for i, v in enumerate(reversed(row)) if v))
    return left, rows[0], right - left + 1, rows[-1] - rows[0] + 1


class Region:
    """A connected area of one colour class."""

    def __init__(self, colour, x0, x1, y):
        self.colour, self.left, self.right, self.top, self.bottom = colour, x0, x1, y, y
        self.count = x1 - x0 + 1
        self.parent = self

    def root(self):
        node = self
        while node.parent is not node:
            node.parent = node.parent.parent
            node = node.parent
        return node


def regions(width, height, classes):
    """The connected areas of the quadrant colours (classes 1 to 6), joined run by run."""
    run = re.compile(rb"([\x01-\x06])\1*")
    previous = []
    found = []
    for y in range(height):
        current = []
        for m in run.finditer(classes, y * width, (y + 1) * width):
            x0, x1 = m.start() - y * width, m.end() - 1 - y * width
            region = Region(m.group()[0], x0, x1, y)
            found.append(region)
            for px0, px1, other in previous:
                if px0 <= x1 and x0 <= px1 and other.colour == region.colour:
                    a, b = other.root(), region.root()
                    if a is not b:
                        b.parent = a
            current.append((x0, x1, region))
        previous = current
    merged = {}
    for region in found:
        r = region.root()
        if r is region:
            merged[id(r)] = r
            continue
        r.left, r.right = min(r.left, region.left), max(r.right, region.right)
        r.top, r.bottom = min(r.top, region.top), max(r.bottom, region.bottom)
        r.count += region.count
    return list(merged.values())


def colour_class(rgb):
    return 4 * (rgb[0] >= 128) + 2 * (rgb[1] >= 128) + (rgb[2] >= 128)


DESIGN_OF = {tuple(colour_class(c) for c in colours): name for name, (_, colours) in DESIGNS.items()}

Square = collections.namedtuple("Square", "design x y w h shares")


def solid_areas(areas):
    """The areas that fill their bounding rectangle, by their top-left corner."""
    return {(a.left, a.top): a for a in areas if a.count == (a.right - a.left + 1) * (a.bottom - a.top + 1)}


def squares(solid):
    """The icons: four solid rectangles (top left, top right, bottom left, bottom right) that
    meet at one point, in the colours of one design."""
    found = []
    for tl in solid.values():
        tr = solid.get((tl.right + 1, tl.top))
        bl = solid.get((tl.left, tl.bottom + 1))
        if not tr or not bl or tr.bottom != tl.bottom or bl.right != tl.right:
            continue
        br = solid.get((tr.left, bl.top))
        if not br or br.right != tr.right or br.bottom != bl.bottom:
            continue
        design = DESIGN_OF.get((tl.colour, tr.colour, bl.colour, br.colour))
        if design:
            w, h = br.right - tl.left + 1, br.bottom - tl.top + 1
            shares = tuple(q.count / (w * h) for q in (tl, tr, bl, br))
            found.append(Square(design, tl.left, tl.top, w, h, shares))
    return found


def expected_frame(side):
    """The executable's frame drawn at this side: its own size, else the nearest larger one."""
    frames = sorted((size, name) for name, (size, _) in DESIGNS.items() if name.startswith("exe"))
    return next((name for size, name in frames if size >= side), frames[-1][1])


def most_common(values):
    counts = collections.Counter(values).most_common(1)
    return counts[0] if counts else (None, 0)


def measure(path, dpi):
    """Returns (verdict, text): 0 when every check holds, 1 on a fault, 2 when it cannot tell yet."""
    width, height, classes, lit = read_screen(path)
    side = round(ICON_SIZE * dpi / 96)
    columns = width * 96 // (dpi * (ICON_SIZE + 2 * KANKAKU))
    rows = height * 96 // (dpi * (ICON_SIZE + 2 * KANKAKU))
    box = lit_box(width, height, lit)
    if not box:
        return 2, "the screen is black"
    left, top, grid_w, grid_h = box

    solid = solid_areas(regions(width, height, classes))
    inside = [s for s in squares(solid)
              if s.x > left and s.y > top and s.x + s.w < left + grid_w and s.y + s.h < top + grid_h]
    square = [s for s in inside if s.w == s.h and s.w >= 20]
    for s in square:
        if any(abs(share / 0.25 - 1) > 0.1 for share in s.shares):
            return 1, ("an icon of %d x %d at (%d, %d) shows its quadrants in the shares %s, not a quarter each"
                       % (s.w, s.h, s.x, s.y, ", ".join("%.3f" % v for v in s.shares)))
    at_side, seen = most_common(s.w for s in square)
    if seen < LEAST_AT_REST:
        plain, plain_seen = most_common(a.right - a.left + 1 for a in solid.values()
                                        if a.right - a.left == a.bottom - a.top >= 19)
        if plain_seen >= LEAST_AT_REST:
            return 1, "%d icons of %d pixels show one colour only: a quadrant fills the square" % (plain_seen, plain)
        return 2, "only %d icons of one size on the screen" % seen

    # The grid's cells: of the pitches that icons of that size with a margin of up to 5 x s
    # pixels on each side can have and that divide the grey rectangle, the one that puts the
    # most icons in cells. Icons in flight rarely sit exactly one margin past a cell's corner.
    resting = [s for s in square if s.w == at_side]
    best = []
    for margin in range(0, round(5 * dpi / 96) + 2):
        pitch = at_side + 2 * margin
        if grid_w % pitch or grid_h % pitch:
            continue
        in_cells = [s for s in resting
                    if (s.x - left - margin) % pitch == 0 and (s.y - top - margin) % pitch == 0]
        if len(in_cells) > len(best):
            best, best_pitch = in_cells, pitch
    if not best:
        return 1, ("the grid of %d x %d pixels is no whole number of cells for icons of %d pixels"
                   % (grid_w, grid_h, at_side))
    on_grid, pitch = best, best_pitch
    if len(on_grid) < LEAST_AT_REST:
        return 2, "only %d icons at rest in their cells" % len(on_grid)
    if at_side != side:
        return 1, "icons at rest measure %d pixels, not %d" % (at_side, side)
    designs = collections.Counter(s.design for s in on_grid)
    frame = expected_frame(side)
    wrong = sorted(set(designs) - {"file32", frame})
    if wrong:
        return 1, "icons drawn from %s, not from the executable's %s" % (", ".join(wrong), frame)
    if len(designs) < 2:
        return 2, "only %s icons at rest so far" % ", ".join(designs)
    got = (grid_w // pitch, grid_h // pitch)
    if got != (columns, rows):
        return 1, "%d x %d cells of %d pixels, not %d x %d" % (got + (pitch, columns, rows))
    if abs(2 * left + grid_w - width) > 1 or abs(2 * top + grid_h - height) > 1:
        return 1, "the grid at (%d, %d) is not centred" % (left, top)
    return 0, ("%d-pixel icons (%s) in %d x %d cells of %d pixels at (%d, %d); shares %.3f to %.3f"
               % (side, ", ".join("%s %d" % kv for kv in sorted(designs.items())), columns, rows, pitch,
                  left, top, min(min(s.shares) for s in square), max(max(s.shares) for s in square)))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    verdict, text = measure(sys.argv[1], int(sys.argv[2]))
    print(text)
    sys.exit(verdict)


if __name__ == "__main__":
    main()
