#!/usr/bin/env python3
"""Writes the five built-in theme files from tools/themes.tsv.

The table is the one source of the theme colours; edit it and run
    python3 tools/gen_themes.py
to regenerate images/StyleQss/*ThemeConfig.ini. The files use CR LF line
ends and a blank line between blocks of keys that style the same area,
as the loader and the hand-edited override files expect.
"""
import csv
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = os.path.join(ROOT, "tools", "themes.tsv")
OUT = os.path.join(ROOT, "images", "StyleQss")
THEMES = ["Black", "Light", "Blue", "Pink", "Other"]

# Keys are grouped by the area they style; a new block starts where the
# leading word of the key changes (Text, All, MainWidget, Home, ...).
BLOCK_PREFIXES = ["TextFont", "Text", "All", "MainWidget", "Home", "Macro", "DeviceMouse",
                  "Device", "Settings", "Upgrade"]


def block_of(key):
    for prefix in BLOCK_PREFIXES:
        if key.startswith(prefix):
            return prefix
    return key


def main():
    with open(TABLE, newline="", encoding="utf-8") as f:
        rows = [r for r in csv.reader(f, delimiter="\t") if r and not r[0].startswith("#")]
    if len(rows) != 68:
        raise SystemExit("themes.tsv must hold 68 keys, found %d" % len(rows))
    os.makedirs(OUT, exist_ok=True)
    for column, theme in enumerate(THEMES, start=2):
        lines = ["[ThemeColor]"]
        previous = None
        for row in rows:
            key, value = row[1], row[column]
            if previous is not None and block_of(key) != previous:
                lines.append("")
            lines.append("%s=%s" % (key, value))
            previous = block_of(key)
        path = os.path.join(OUT, theme + "ThemeConfig.ini")
        with open(path, "w", newline="", encoding="utf-8") as f:
            f.write("\r\n".join(lines) + "\r\n")


if __name__ == "__main__":
    main()
