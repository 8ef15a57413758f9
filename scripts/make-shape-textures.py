#!/usr/bin/env python3
"""Writes the node shapes and the navigation-map picture of resources/Textures.

Shapes are 256 x 256 JPEG 2000 files (lossless) of five components: red,
green, blue, alpha and depth. The navigation-map picture is a 64 x 64
32-bit TGA. Needs opj_compress (Debian libopenjp2-tools).
"""
import math
import os
import struct
import subprocess
import sys
import tempfile

SIZE = 256


def polygon(sides, turn):
    def inside(x, y):
        angle = math.atan2(y, x) - turn
        sector = 2 * math.pi / sides
        local = (angle % sector) - sector / 2
        return math.hypot(x, y) * math.cos(local) <= math.cos(sector / 2) * 0.95
    return inside


def white(inside):
    return lambda x, y: (255, 255, 255) if inside(x, y) else None


def eye(x, y):
    if abs(y) > 0.6 * (1 - x * x) or abs(x) > 1:
        return None
    r = math.hypot(x, y)
    if r < 0.18:
        return (0, 0, 0)
    if r < 0.42:
        return (60, 120, 220)
    return (255, 255, 255)


SHAPES = {
    "Default": white(lambda x, y: x * x + y * y <= 1),
    "P1": white(polygon(5, math.pi / 2)),
    "O1": white(lambda x, y: 0.55 ** 2 <= x * x + y * y <= 0.95 ** 2),
    "N1": white(lambda x, y: max(abs(x), abs(y)) <= 0.8),
    "C1": white(lambda x, y: min(abs(x), abs(y)) <= 0.3 and max(abs(x), abs(y)) <= 0.95),
    "H1": white(polygon(6, 0)),
    "eye": eye,
}


def write_shape(name, colour, folder):
    planes = [bytearray(SIZE * SIZE) for _ in range(5)]
    for row in range(SIZE):
        for column in range(SIZE):
            x = (column + 0.5) / (SIZE / 2) - 1
            y = 1 - (row + 0.5) / (SIZE / 2)
            rgb = colour(x, y)
            if rgb is None:
                continue
            i = row * SIZE + column
            for c in range(3):
                planes[c][i] = rgb[c]
            planes[3][i] = 255
            r2 = min(1.0, x * x + y * y)
            planes[4][i] = round(255 * (1 - 0.35 * r2 * r2))
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, name + ".raw")
        with open(raw, "wb") as f:
            for plane in planes:
                f.write(plane)
        subprocess.run(["opj_compress", "-i", raw, "-o", os.path.join(folder, name + ".jp2"),
                        "-F", f"{SIZE},{SIZE},5,8,u"], check=True, stdout=subprocess.DEVNULL)


def write_navigation(folder):
    side = 64
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, side, side, 32, 8)
    pixels = bytearray()
    for row in range(side):
        for column in range(side):
            edge = min(row, column, side - 1 - row, side - 1 - column)
            grid = row % 16 == 0 or column % 16 == 0
            if edge < 2:
                pixels += bytes((200, 150, 90, 230))
            elif grid:
                pixels += bytes((110, 70, 40, 200))
            else:
                pixels += bytes((70, 35, 20, 190))
    with open(os.path.join(folder, "navigation.tga"), "wb") as f:
        f.write(header + pixels)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources",
                                                                   "Textures")
    for name, colour in SHAPES.items():
        write_shape(name, colour, folder)
    write_navigation(folder)


if __name__ == "__main__":
    main()
