#!/usr/bin/env python3
"""Joins PNG frames into a looping GIF animation (Qt reads GIFs but writes none).

Reads and writes through Pillow (Debian's python3-pil), which the program's
tools use for every GIF they make:

    python3 tools/make_gif.py --delay 100 -o images/Loading.gif frames/*.png

GIF keeps only on/off transparency: a pixel at least half opaque keeps its
colour, every other one becomes transparent. All frames share one palette,
so the spinner's colours do not flicker from frame to frame.
"""
import argparse
import os
import sys

from PIL import Image

TRANSPARENT = 255  # the palette entry left free for see-through pixels


def shared_palette(frames):
    """A palette image of at most 255 colours taken from every frame's opaque pixels."""
    strip = Image.new("RGB", (frames[0].width, frames[0].height * len(frames)))
    for i, frame in enumerate(frames):
        strip.paste(frame.convert("RGB"), (0, i * frame.height), frame.getchannel("A").point(lambda a: 255 if a >= 128 else 0))
    return strip.quantize(colors=TRANSPARENT, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)


def indexed(frame, palette):
    """The frame in the shared palette, its faint pixels on the transparent entry."""
    out = frame.convert("RGB").quantize(palette=palette, dither=Image.Dither.NONE)
    faint = frame.getchannel("A").point(lambda a: 255 if a < 128 else 0)
    out.paste(TRANSPARENT, mask=faint)
    return out


def write_gif(path, frames, delay_ms):
    """Writes RGBA frames as a GIF that loops for ever, each shown for delay_ms."""
    frames = [f.convert("RGBA") for f in frames]
    palette = shared_palette(frames)
    images = [indexed(f, palette) for f in frames]
    # Restore to background after each frame, or the dots would pile up. The
    # palette goes into the header once; whole frames, as Pillow's cropping to
    # what changed does not mix with restoring to the background.
    images[0].save(path, format="GIF", save_all=True, append_images=images[1:], duration=delay_ms, loop=0,
                   transparency=TRANSPARENT, disposal=2, optimize=False, palette=bytes(palette.getpalette()))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-o", "--output", required=True)
    parser.add_argument("--delay", type=int, default=100, help="milliseconds per frame")
    parser.add_argument("frames", nargs="+")
    args = parser.parse_args(argv)
    try:
        frames = [Image.open(path) for path in args.frames]
    except OSError as e:
        print("make_gif: %s" % e, file=sys.stderr)
        return 1
    if any(f.size != frames[0].size for f in frames):
        print("make_gif: the frames differ in size", file=sys.stderr)
        return 1
    write_gif(args.output + ".tmp", frames, args.delay)
    os.replace(args.output + ".tmp", args.output)
    print(args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
