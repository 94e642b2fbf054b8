"""Writes .ico files of square 32-bit images with an alpha channel."""

import struct


def image_bytes(rows):
    """One image: its header, BGRA rows bottom-up, then the AND mask (set where
    mostly transparent, for drawing without alpha), each mask row padded to 32 bits."""
    size = len(rows)
    pixels = b"".join(struct.pack("<BBBB", b, g, r, a) for row in reversed(rows) for r, g, b, a in row)
    stride = (size + 31) // 32 * 4
    mask = b""
    for row in reversed(rows):
        bits = bytearray(stride)
        for x, (_, _, _, a) in enumerate(row):
            if a < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    return header + pixels + mask


def ico_bytes(images):
    """An icon file of the images (rows top-down of (r, g, b, a) pixels), in that order."""
    encoded = [image_bytes(rows) for rows in images]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for rows, data in zip(images, encoded):
        side = len(rows) % 256  # 0 stands for 256
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return directory + entries + b"".join(encoded)
