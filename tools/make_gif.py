#!/usr/bin/env python3
"""Joins PNG frames into a looping GIF animation (Qt reads GIFs but writes none).

Needs nothing beyond the Python standard library, so a fresh machine can
rebuild images/Loading.gif from the frames that tools/imagegen draws:

    python3 tools/make_gif.py --delay 100 -o images/Loading.gif frames/*.png

GIF keeps only on/off transparency: a pixel at least half opaque keeps its
colour, every other one becomes transparent.
"""
import argparse
import os
import struct
import sys
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


class FrameError(Exception):
    pass


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _unfilter(raw, width, height, bpp):
    stride = width * bpp
    rows, prev, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind = raw[pos]
        line = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        if len(line) != stride:
            raise FrameError("image data ends early")
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = prev[i]
            upleft = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                line[i] = (line[i] + _paeth(left, up, upleft)) & 0xFF
            elif kind != 0:
                raise FrameError("unknown row filter %d" % kind)
        rows.append(line)
        prev = line
    return rows


def read_png(path):
    """Returns (width, height, pixels) with pixels a list of (r, g, b, a)."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(PNG_SIGNATURE):
        raise FrameError("%s is not a PNG file" % path)
    pos, header, idat = len(PNG_SIGNATURE), None, bytearray()
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    if header is None:
        raise FrameError("%s has no header" % path)
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise FrameError("%s: only 8-bit RGB/RGBA without interlacing is read" % path)
    try:
        raw = zlib.decompress(bytes(idat))
    except zlib.error as e:
        raise FrameError("%s: %s" % (path, e))
    pixels = []
    for line in _unfilter(raw, width, height, channels):
        for x in range(width):
            px = line[x * channels:(x + 1) * channels]
            pixels.append(tuple(px) if channels == 4 else tuple(px) + (255,))
    return width, height, pixels


def build_palette(frames):
    """Maps every frame to palette indices; index 0 is transparent."""
    shift = 0
    while True:
        mask = (0xFF << shift) & 0xFF
        colours = {}
        for pixels in frames:
            for r, g, b, a in pixels:
                if a >= 128:
                    colours.setdefault((r & mask, g & mask, b & mask), len(colours) + 1)
        if len(colours) <= 255:
            break
        shift += 1  # too many colours: drop one bit per channel and retry
    indexed = [[colours[(r & mask, g & mask, b & mask)] if a >= 128 else 0 for r, g, b, a in pixels]
               for pixels in frames]
    palette = [(0, 0, 0)] + sorted(colours, key=colours.get)
    return palette, indexed


def lzw_encode(indices, min_code_size):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, bit_buffer, bit_count = bytearray(), 0, 0

    def emit(code, size):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += size
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    code_size, next_code, table = min_code_size + 1, end + 1, {}
    emit(clear, code_size)
    prefix = indices[0]
    for index in indices[1:]:
        key = (prefix, index)
        if key in table:
            prefix = table[key]
            continue
        emit(prefix, code_size)
        if next_code < 4096:
            table[key] = next_code
            next_code += 1
            # The decoder widens its codes one entry later than we add them.
            if next_code > (1 << code_size) and code_size < 12:
                code_size += 1
        else:
            emit(clear, code_size)
            code_size, next_code, table = min_code_size + 1, end + 1, {}
        prefix = index
    emit(prefix, code_size)
    emit(end, code_size)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    return bytes(out)


def sub_blocks(data):
    chunks = [data[i:i + 255] for i in range(0, len(data), 255)]
    return b"".join(bytes([len(c)]) + c for c in chunks) + b"\x00"


def encode_gif(width, height, frames, delay_ms):
    palette, indexed = build_palette(frames)
    table_bits = max(1, (len(palette) - 1).bit_length())
    table = palette + [(0, 0, 0)] * ((1 << table_bits) - len(palette))
    gif = bytearray(b"GIF89a")
    gif += struct.pack("<HHBBB", width, height, 0x80 | 0x70 | (table_bits - 1), 0, 0)
    gif += b"".join(bytes(c) for c in table)
    gif += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    min_code_size = max(2, table_bits)
    for indices in indexed:
        # Restore to background after each frame, or the dots would pile up.
        gif += struct.pack("<BBBBHBB", 0x21, 0xF9, 4, (2 << 2) | 1, round(delay_ms / 10), 0, 0)
        gif += struct.pack("<BHHHHB", 0x2C, 0, 0, width, height, 0)
        gif += bytes([min_code_size]) + sub_blocks(lzw_encode(indices, min_code_size))
    gif += b"\x3b"
    return bytes(gif)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-o", "--output", required=True)
    parser.add_argument("--delay", type=int, default=100, help="milliseconds per frame")
    parser.add_argument("frames", nargs="+")
    args = parser.parse_args(argv)
    try:
        decoded = [read_png(path) for path in args.frames]
    except (OSError, FrameError) as e:
        print("make_gif: %s" % e, file=sys.stderr)
        return 1
    width, height = decoded[0][0], decoded[0][1]
    if any((w, h) != (width, height) for w, h, _ in decoded):
        print("make_gif: the frames differ in size", file=sys.stderr)
        return 1
    data = encode_gif(width, height, [pixels for _, _, pixels in decoded], args.delay)
    with open(args.output + ".tmp", "wb") as f:
        f.write(data)
    os.replace(args.output + ".tmp", args.output)
    print(args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
