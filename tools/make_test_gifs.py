#!/usr/bin/env python3
"""Writes the GIF animations the LCD tests open (Qt reads GIFs but writes none).

Each frame is filled with its own colour and carries a white bar whose
position moves with the frame number, so a test can tell frames apart:

    python3 tools/make_test_gifs.py tests/data/lcd

writes frames3.gif, frames101.gif and frames102.gif (40 x 24 pixels).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from PIL import Image  # noqa: E402

from make_gif import write_gif  # noqa: E402

WIDTH, HEIGHT = 40, 24


def frame(index):
    colour = ((index * 53) % 200 + 40, (index * 97) % 200 + 30, (index * 29) % 200 + 50, 255)
    image = Image.new("RGBA", (WIDTH, HEIGHT), colour)
    image.paste((255, 255, 255, 255), (index % WIDTH, 0, index % WIDTH + 1, HEIGHT))
    return image


def main(argv):
    folder = argv[1] if len(argv) > 1 else "."
    os.makedirs(folder, exist_ok=True)
    for count in (3, 101, 102):
        path = os.path.join(folder, "frames%d.gif" % count)
        write_gif(path + ".tmp", [frame(i) for i in range(count)], 40)
        os.replace(path + ".tmp", path)
        print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
