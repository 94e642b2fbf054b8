#!/usr/bin/env python3
"""Draws the program's icon, a pink jigsaw-puzzle piece, at 32 x 32 pixels and
at the sizes scaled screens ask for (125, 150 and 200 %), each with an alpha
channel, and writes them as one .ico file.

Usage: make_icon.py OUTPUT.ico
"""

import math
import sys

from ico_file import ico_bytes

SIZE = 32  # the piece is drawn on this grid, whatever the image's size
EDGES = (32, 40, 48, 64)
SAMPLES = 4  # per pixel and axis, for smooth edges
BORDER = 1.3  # width of the dark rim, pixels
GLINT_WIDTH = 0.9  # the light line inside the rim at the top left

RIM = (168, 20, 96)
FACE_LIT = (255, 170, 212)  # the face at the top left ...
FACE_DIM = (236, 72, 150)  # ... shading to this at the bottom right
GLINT = (255, 226, 240)


def in_disc(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def in_box(x, y, left, top, right, bottom):
    return left <= x <= right and top <= y <= bottom


def in_piece(x, y):
    """A square body with knobs out at the top and right and sockets in at
    the bottom and left, centred in the 32 x 32 square."""
    x, y = x + 2.4, y - 2.3
    body = in_box(x, y, 5, 7, 25, 27)
    top_knob = in_disc(x, y, 15, 3.9, 3.6) or in_box(x, y, 13.4, 5, 16.6, 7.5)
    right_knob = in_disc(x, y, 28.1, 17, 3.6) or in_box(x, y, 24.5, 15.4, 27, 18.6)
    bottom_socket = in_disc(x, y, 15, 24.2, 2.7) or in_box(x, y, 13.8, 24.2, 16.2, 28)
    left_socket = in_disc(x, y, 7.8, 17, 2.7) or in_box(x, y, 4, 15.8, 7.8, 18.2)
    return (body or top_knob or right_knob) and not (bottom_socket or left_socket)


def in_face(x, y):
    """The piece less its rim: every point within BORDER of it is inside."""
    for k in range(16):
        a = 2 * math.pi * k / 16
        if not in_piece(x + BORDER * math.cos(a), y + BORDER * math.sin(a)):
            return False
    return in_piece(x, y)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def colour_at(x, y):
    """The colour at a point of the piece, or None outside it: a dark rim, a
    glint along the inner top-left edge and a face lit from the top left."""
    if not in_piece(x, y):
        return None
    if not in_face(x, y):
        return RIM
    if not in_face(x - GLINT_WIDTH, y - GLINT_WIDTH):
        return GLINT
    return mix(FACE_LIT, FACE_DIM, min(max((x + y - 12) / 40, 0), 1))


def render(edge):
    """Rows top-down of (r, g, b, a) pixels of an edge x edge image."""
    unit = SIZE / edge
    rows = []
    for py in range(edge):
        row = []
        for px in range(edge):
            total = [0, 0, 0]
            covered = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = colour_at((px + (sx + 0.5) / SAMPLES) * unit, (py + (sy + 0.5) / SAMPLES) * unit)
                    if c is None:
                        continue
                    covered += 1
                    for i in range(3):
                        total[i] += c[i]
            if covered == 0:
                row.append((0, 0, 0, 0))
            else:
                alpha = round(255 * covered / SAMPLES ** 2)
                row.append(tuple(round(t / covered) for t in total) + (alpha,))
        rows.append(row)
    return rows


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], "wb") as out:
        out.write(ico_bytes([render(edge) for edge in EDGES]))


if __name__ == "__main__":
    main()
