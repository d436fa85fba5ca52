#!/usr/bin/env python3
"""Draws the country flags into content/art/flags/<two-letter code>.svg.

The flags come from Debian's public-domain set of 16 × 11 flag pictures (`famfamfam-flag-png`,
which only this script needs). Each pixel becomes a square, and runs of one colour in a row become
one rectangle, so the flags stay crisp at any size. "xx", the flag of an unknown country, is a
plain grey one.
"""

import struct
import zlib
from pathlib import Path

SOURCE = Path("/usr/share/flags/countries/16x11")
OUTPUT = Path(__file__).resolve().parent.parent / "content" / "art" / "flags"
UNKNOWN = "xx"


def read_png(path):
    """Answers (width, height, rows of (r, g, b, a)) of an 8-bit PNG without interlacing."""
    data = path.read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    offset, chunks = 8, {}
    idat = b""
    while offset < len(data):
        length, kind = struct.unpack(">I4s", data[offset:offset + 8])
        body = data[offset + 8:offset + 8 + length]
        offset += 12 + length
        if kind == b"IDAT":
            idat += body
        else:
            chunks[kind] = body
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    assert depth == 8 and interlace == 0, path
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    palette = chunks.get(b"PLTE", b"")
    alphas = chunks.get(b"tRNS", b"")
    raw = zlib.decompress(idat)
    stride = width * channels
    previous = bytearray(stride)
    rows = []
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                              (abs(guess - corner), 2, corner))[2]
                line[i] = (line[i] + nearest) & 0xFF
        previous = line
        pixels = []
        for x in range(width):
            p = line[x * channels:(x + 1) * channels]
            if colour == 3:
                index = p[0]
                r, g, b = palette[3 * index:3 * index + 3]
                a = alphas[index] if index < len(alphas) else 255
            elif colour == 2:
                r, g, b, a = p[0], p[1], p[2], 255
            elif colour == 6:
                r, g, b, a = p
            elif colour == 0:
                r = g = b = p[0]
                a = 255
            else:
                r = g = b = p[0]
                a = p[1]
            pixels.append((r, g, b, a))
        rows.append(pixels)
    return width, height, rows


def to_svg(width, height, rows):
    shapes = []
    for y, pixels in enumerate(rows):
        x = 0
        while x < width:
            r, g, b, a = pixels[x]
            run = 1
            while x + run < width and pixels[x + run] == pixels[x]:
                run += 1
            if a > 0:
                opacity = "" if a == 255 else f' fill-opacity="{a / 255:.2f}"'
                shapes.append(f'<rect x="{x}" y="{y}" width="{run}" height="1" '
                              f'fill="#{r:02x}{g:02x}{b:02x}"{opacity}/>')
            x += run
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" '
            f'shape-rendering="crispEdges">' + "".join(shapes) + "</svg>\n")


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for path in sorted(SOURCE.glob("*.png")):
        OUTPUT.joinpath(path.stem + ".svg").write_text(to_svg(*read_png(path)))
    grey = [[(0xB8, 0xC0, 0xCC, 255)] * 16 for _ in range(11)]
    OUTPUT.joinpath(UNKNOWN + ".svg").write_text(to_svg(16, 11, grey))


if __name__ == "__main__":
    main()
