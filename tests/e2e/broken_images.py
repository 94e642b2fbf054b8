#!/usr/bin/env python3
"""Writes broken icon files into a folder, beside the good PNG and ICO given, for the cases that
check that no broken image file brings pikrim down: each kind (PNG, SVG, ICO) truncated, as
garbage and empty, a PNG whose header claims 100000 x 100000 pixels, and an ICO whose one image
lies far past the file's end.

Usage: broken_images.py FOLDER GOOD_PNG GOOD_ICO
Prints the names of the files written, one a line.
"""

import os
import random
import struct
import sys
import zlib


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def huge_png():
    header = struct.pack(">IIBBBBB", 100000, 100000, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
            png_chunk(b"IDAT", zlib.compress(b"\0" * 1024)) + png_chunk(b"IEND", b""))


def far_ico():
    # One 256 x 256 entry of 4 GB less one byte, at an offset far past the file's end.
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 0, 0, 0, 0, 1, 32, 0xFFFFFFFF, 0xFFFFFF00)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    folder, good_png, good_ico = sys.argv[1:]
    garbage = random.Random(7).randbytes(3000)
    svg = b'<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><rect width="32" height="32" fill="red"/></svg>'
    with open(good_png, "rb") as f:
        png = f.read()
    with open(good_ico, "rb") as f:
        ico = f.read()
    files = {
        "png-truncated.png": png[:len(png) // 2],
        "png-garbage.png": garbage,
        "png-empty.png": b"",
        "png-huge.png": huge_png(),
        "svg-truncated.svg": svg[:len(svg) // 2],
        "svg-garbage.svg": garbage,
        "svg-empty.svg": b"",
        "ico-truncated.ico": ico[:len(ico) // 2],
        "ico-garbage.ico": garbage,
        "ico-empty.ico": b"",
        "ico-far.ico": far_ico(),
    }
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
        print(name)


if __name__ == "__main__":
    main()
