#!/usr/bin/env python3
"""Turns the text pictures in resources/pictures into what the programs load.

A text picture is one character per pixel under a legend that names each character's colour in
the standard 16-colour palette, or transparency. From them this writes, into the output folder:
  program.ico, smiling-face.ico      icon files (each image with its transparency mask)
  <picture>.dib                      one icon image, as an icon resource holds it
  program.icogroup, ...              the icon group resource that lists the images by id
  <picture>.png                      the picture with an alpha channel, for Qt and the desktop
  program-<size>.png                 the program icon at 48, 64, 128, 192, 256 and 512 pixels (192
                                     and 512 for web app manifests), each drawn
                                     from the 16- or 32-pixel picture by a whole factor, so crisp
  smiling-face-<side>.png            the face drawn 40, 48, 56 and 64 pixels square, each pixel
                                     its nearest in the picture, for web pages at 125-200 %
  maskable-face-<side>.png           the face in the middle of a white square of 192 and 512
                                     pixels, for installing the web page (a maskable icon)
  pixel_pictures.h                   the pictures as C++ arrays of 0xAARRGGBB pixels, for programs
                                     that show them at once, without decoding a file
  <picture>-x8.png                   (with --preview) the picture 8 times its size, to look at
Standard library only.
"""
import argparse
import pathlib
import struct
import zlib

# The standard 16-colour palette, in its usual order.
PALETTE_16 = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
PALETTE_2 = [(0x00, 0x00, 0x00), (0xFF, 0xFF, 0xFF)]

# Which pictures make which icon, with the resource id of each image.
ICONS = {
    "program": [("program-32-mono", 30001), ("program-32", 30002), ("program-16", 30003)],
    "smiling-face": [("smiling-face", 30004)],
}


class Picture:
    def __init__(self, path):
        self.name = path.stem
        self.legend = {}  # character -> palette index, or None for transparent
        lines = [line.rstrip("\n") for line in path.read_text().splitlines()]
        rows = None
        for line in lines:
            if rows is not None:
                rows.append(line)
            elif line.startswith("#") or not line.strip():
                continue
            elif line.startswith("size "):
                self.width, self.height = map(int, line.split()[1:3])
            elif line.startswith("bits "):
                self.bits = int(line.split()[1])
            elif line.startswith("colour "):
                parts = line.split()
                self.legend[parts[1]] = None if parts[2] == "transparent" else int(parts[2])
            elif line == "pixels":
                rows = []
        self.palette = PALETTE_2 if self.bits == 1 else PALETTE_16
        if len(rows) != self.height or any(len(row) != self.width for row in rows):
            raise ValueError(f"{path}: the pixels are not {self.width} by {self.height}")
        for row in rows:
            for char in row:
                index = self.legend.get(char, "missing")
                if index == "missing":
                    raise ValueError(f"{path}: {char!r} is not in the legend")
                if index is not None and index >= len(self.palette):
                    raise ValueError(f"{path}: {char!r} is beyond the palette")
        self.rows = rows

    def index(self, x, y):
        return self.legend[self.rows[y][x]]

    def dib(self):
        """The icon image: header, palette, colour bits and mask, rows from the bottom up."""
        xor_stride = (self.width * self.bits + 31) // 32 * 4
        and_stride = (self.width + 31) // 32 * 4
        colour = bytearray()
        mask = bytearray()
        for y in reversed(range(self.height)):
            row = bytearray(xor_stride)
            mask_row = bytearray(and_stride)
            for x in range(self.width):
                index = self.index(x, y)
                if index is None:
                    mask_row[x // 8] |= 0x80 >> (x % 8)
                    index = 0  # transparent pixels are black under a set mask bit
                bit = x * self.bits
                row[bit // 8] |= index << (8 - self.bits - bit % 8)
            colour += row
            mask += mask_row
        header = struct.pack("<IiiHHIIiiII", 40, self.width, self.height * 2, 1, self.bits, 0,
                             len(colour) + len(mask), 0, 0, 0, 0)
        palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in self.palette)
        return header + palette + bytes(colour) + bytes(mask)

    def rgba(self, width, height):
        """The picture at width x height, each pixel the picture's nearest one: never a blend."""
        out = bytearray()
        for y in range(height):
            out.append(0)  # PNG filter: none
            for x in range(width):
                index = self.index(x * self.width // width, y * self.height // height)
                out += bytes((0, 0, 0, 0)) if index is None else bytes(self.palette[index] + (255,))
        return bytes(out)

    def argb_words(self):
        words = []
        for y in range(self.height):
            for x in range(self.width):
                index = self.index(x, y)
                if index is None:
                    words.append(0)
                else:
                    r, g, b = self.palette[index]
                    words.append(0xFF000000 | r << 16 | g << 8 | b)
        return words

    def png(self, scale=1, side=None):
        """The picture enlarged by a whole factor, or drawn `side` pixels square."""
        width, height = (side, side) if side else (self.width * scale, self.height * scale)
        return png_file(width, height, self.rgba(width, height))

    def centred_png(self, side, scale, background):
        """The picture enlarged by a whole factor in the middle of an opaque square of `side`
        pixels in the colour `background`, as a maskable icon: whatever shape a launcher cuts
        the square to, the picture is whole inside it."""
        picture = self.rgba(self.width * scale, self.height * scale)
        row_bytes = 1 + 4 * self.width * scale
        margin = (side - self.width * scale) // 2
        out = bytearray()
        for y in range(side):
            out.append(0)  # PNG filter: none
            for x in range(side):
                py, px = y - margin, x - margin
                pixel = bytes(background + (255,))
                if 0 <= px < self.width * scale and 0 <= py < self.height * scale:
                    at = py * row_bytes + 1 + 4 * px
                    if picture[at + 3]:
                        pixel = picture[at:at + 4]
                out += pixel
        return png_file(side, side, bytes(out))


def png_file(width, height, rgba_rows):
    """A PNG file of 8-bit RGBA rows, each after its filter byte."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rgba_rows, 9)) + chunk(b"IEND", b""))


def colour_count(picture):
    return 0 if picture.bits >= 8 else 1 << picture.bits


def icon_file(pictures):
    directory = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(directory) + 16 * len(pictures)
    entries, images = b"", b""
    for picture in pictures:
        dib = picture.dib()
        entries += struct.pack("<BBBBHHII", picture.width % 256, picture.height % 256,
                               colour_count(picture), 0, 1, picture.bits, len(dib), offset)
        images += dib
        offset += len(dib)
    return directory + entries + images


def icon_group(pictures_with_ids):
    data = struct.pack("<HHH", 0, 1, len(pictures_with_ids))
    for picture, resource_id in pictures_with_ids:
        data += struct.pack("<BBBBHHIH", picture.width % 256, picture.height % 256,
                            colour_count(picture), 0, 1, picture.bits, len(picture.dib()),
                            resource_id)
    return data


def cpp_header(pictures):
    out = ["// Drawn by make_pictures.py from resources/pictures: do not edit.", "#pragma once", "",
           "#include <cstdint>", "", "namespace tessavel::pixel_pictures {", ""]
    for picture in pictures:
        name = "k" + "".join(part.capitalize() for part in picture.name.split("-"))
        out.append(f"inline constexpr int {name}Width = {picture.width};")
        out.append(f"inline constexpr int {name}Height = {picture.height};")
        out.append(f"inline constexpr std::uint32_t {name}[] = {{")
        words = picture.argb_words()
        for start in range(0, len(words), 6):
            out.append("    " + " ".join(f"0x{w:08X}u," for w in words[start:start + 6]))
        out.append("};")
        out.append("")
    out.append("}  // namespace tessavel::pixel_pictures")
    return "\n".join(out) + "\n"


# The program icon at the larger sizes that desktops ask for: which picture, and by what factor.
# The face drawn for the screens that show 32 pixels as 40, 48, 56 and 64 (125 to 200 %), so that
# a browser shows it pixel for pixel instead of scaling it.
FACE_SIDES = (40, 48, 56, 64)
# The face as a maskable icon for installing the web page, on white: a launcher may cut the icon
# to a circle of 80 % of its side, and the face, enlarged by a whole factor, stays inside it (at
# 192 pixels the face is 96 square, its corners 68 from the middle, within the circle's 76.8).
MASKABLE_FACES = {192: 3, 512: 8}
MASKABLE_BACKGROUND = (0xFF, 0xFF, 0xFF)
LARGE_PROGRAM_ICONS = {48: ("program-16", 3), 64: ("program-32", 2), 128: ("program-32", 4),
                       192: ("program-32", 6), 256: ("program-32", 8), 512: ("program-32", 16)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pictures", type=pathlib.Path, required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    parser.add_argument("--preview", action="store_true")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    pictures = {path.stem: Picture(path) for path in sorted(args.pictures.glob("*.txt"))}
    for picture in pictures.values():
        (args.out / f"{picture.name}.dib").write_bytes(picture.dib())
        (args.out / f"{picture.name}.png").write_bytes(picture.png())
        if args.preview:
            (args.out / f"{picture.name}-x8.png").write_bytes(picture.png(8))
    (args.out / "pixel_pictures.h").write_text(
        cpp_header([pictures[name] for name in ("program-16", "program-32", "smiling-face")]))
    for size, (source, factor) in LARGE_PROGRAM_ICONS.items():
        (args.out / f"program-{size}.png").write_bytes(pictures[source].png(factor))
    for side, factor in MASKABLE_FACES.items():
        (args.out / f"maskable-face-{side}.png").write_bytes(
            pictures["smiling-face"].centred_png(side, factor, MASKABLE_BACKGROUND))
    for side in FACE_SIDES:
        (args.out / f"smiling-face-{side}.png").write_bytes(pictures["smiling-face"].png(side=side))
    for icon, members in ICONS.items():
        chosen = [pictures[name] for name, _ in members]
        (args.out / f"{icon}.ico").write_bytes(icon_file(chosen))
        (args.out / f"{icon}.icogroup").write_bytes(
            icon_group([(pictures[name], resource_id) for name, resource_id in members]))


if __name__ == "__main__":
    main()
