#!/usr/bin/env python3
"""Packs PNG images into one Windows icon file (.ico), each image stored as PNG (Windows Vista and
later read those at every size), in the order given.

Usage: make-ico.py OUTPUT.ico IMAGE.png...
Each image must be square and at most 256 pixels wide; its size is read from its PNG header.
"""

import struct
import sys


def png_size(data: bytes, name: str) -> tuple[int, int]:
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        sys.exit(f"make-ico: {name} is not a PNG image")
    return struct.unpack(">II", data[16:24])


def main() -> None:
    if len(sys.argv) < 3:
        sys.exit("usage: make-ico.py OUTPUT.ico IMAGE.png...")
    output, names = sys.argv[1], sys.argv[2:]
    images = []
    for name in names:
        with open(name, "rb") as f:
            data = f.read()
        width, height = png_size(data, name)
        if width != height or width > 256:
            sys.exit(f"make-ico: {name} is {width}x{height}; an icon image is square, at most 256")
        images.append((width, data))
    # ICONDIR, then one ICONDIRENTRY per image (0 stands for 256), then the images themselves.
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, bodies = b"", b""
    for width, data in images:
        side = 0 if width == 256 else width
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        bodies += data
        offset += len(data)
    with open(output, "wb") as f:
        f.write(header + entries + bodies)


if __name__ == "__main__":
    main()
