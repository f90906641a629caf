#!/usr/bin/env python3
"""Writes the built-in default custom-light files into images/configDir/.

One file per key count: customLightDefaultConfig_<N>.xml for 34, 61, 68, 80,
81, 82, 83, 84 and 98 keys, and customLightDefaultConfig.xml (a 104-key
board) for every other count. Each holds five schemes "Custom 0" to
"Custom 4"; schemes 0 and 1 are in use and colour every key of a standard
layout of that key count, schemes 2 to 4 are empty.

The layouts are standard ANSI boards placed on the lighting grid of 6 rows
and 22 columns (row 0 the Esc and function-key row). Each key item carries
its HID usage id, its caption, its row (indexX) and its column (indexY).
Regenerate these files from the models' real key layouts once those exist.

Run from anywhere: python3 tools/gen_custom_light_defaults.py
"""
import colorsys
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "images", "configDir")

# Caption -> HID keyboard usage id; Fn has no usage and carries -10.
CODES = {"Esc": 41, "Enter": 40, "Backspace": 42, "Tab": 43, "Space": 44, "-": 45, "=": 46, "[": 47, "]": 48,
         "\\": 49, ";": 51, "'": 52, "`": 53, ",": 54, ".": 55, "/": 56, "Caps Lock": 57, "Print Screen": 70,
         "Scroll Lock": 71, "Pause": 72, "Insert": 73, "Home": 74, "Page Up": 75, "Delete": 76, "End": 77,
         "Page Down": 78, "Right": 79, "Left": 80, "Down": 81, "Up": 82, "Num Lock": 83, "Num /": 84, "Num *": 85,
         "Num -": 86, "Num +": 87, "Num Enter": 88, "Num .": 99, "Menu": 101, "Left Ctrl": 224,
         "Left Shift": 225, "Left Alt": 226, "Left Win": 227, "Right Ctrl": 228, "Right Shift": 229,
         "Right Alt": 230, "Right Win": 231, "Fn": -10}
CODES.update({chr(ord("A") + i): 4 + i for i in range(26)})
CODES.update({str(d): 30 + (d - 1) for d in range(1, 10)})
CODES["0"] = 39
CODES.update({"F%d" % n: 57 + n for n in range(1, 13)})
CODES.update({"Num %d" % d: 88 + d for d in range(1, 10)})
CODES["Num 0"] = 98

# A row is a list of captions; None leaves a column free (a gap between
# blocks).
NUMBER_ROW = ["`", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=", "Backspace"]
TOP_ROW = ["Tab", "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[", "]", "\\"]
HOME_ROW = ["Caps Lock", "A", "S", "D", "F", "G", "H", "J", "K", "L", ";", "'", "Enter"]
SHIFT_ROW = ["Left Shift", "Z", "X", "C", "V", "B", "N", "M", ",", ".", "/", "Right Shift"]
F_KEYS = ["F%d" % n for n in range(1, 13)]


def full_size():
    return [
        ["Esc"] + F_KEYS + [None, None, "Print Screen", "Scroll Lock", "Pause"],
        NUMBER_ROW + [None, "Insert", "Home", "Page Up", "Num Lock", "Num /", "Num *", "Num -"],
        TOP_ROW + [None, "Delete", "End", "Page Down", "Num 7", "Num 8", "Num 9", "Num +"],
        HOME_ROW + [None, None, None, None, None, "Num 4", "Num 5", "Num 6"],
        SHIFT_ROW + [None, None, None, None, "Up", None, "Num 1", "Num 2", "Num 3", "Num Enter"],
        ["Left Ctrl", "Left Win", "Left Alt", None, None, None, "Space", None, None, None, "Right Alt", "Right Win",
         "Menu", "Right Ctrl", None, "Left", "Down", "Right", "Num 0", None, "Num ."],
    ]


def board_96():
    return [
        ["Esc"] + F_KEYS + ["Print Screen", "Delete", "Home", "End"],
        NUMBER_ROW + ["Num Lock", "Num /", "Num *", "Num -"],
        TOP_ROW + ["Num 7", "Num 8", "Num 9", "Num +"],
        HOME_ROW + [None, "Num 4", "Num 5", "Num 6"],
        SHIFT_ROW + ["Up", "Num 1", "Num 2", "Num 3", "Num Enter"],
        ["Left Ctrl", "Left Win", "Left Alt", None, None, None, "Space", None, None, None, "Right Alt", "Fn",
         "Right Ctrl", "Left", "Down", "Right", "Num 0", "Num ."],
    ]


def board_75(top_extra, nav):
    """75% board: the function row ends in top_extra; nav holds the keys of
    the right-hand column on rows 1 to 4 (None where a board has none)."""
    return [
        ["Esc"] + F_KEYS + top_extra,
        NUMBER_ROW + [None, nav[0]],
        TOP_ROW + [None, nav[1]],
        HOME_ROW + [None, None, nav[2]],
        SHIFT_ROW + [None, None, "Up", nav[3]],
        ["Left Ctrl", "Left Win", "Left Alt", None, None, None, "Space", None, None, None, "Right Alt", "Fn",
         "Right Ctrl", "Left", "Down", "Right"],
    ]


def board_65():
    return [
        [],
        ["Esc"] + NUMBER_ROW[1:] + ["`"],
        TOP_ROW + ["Delete", "Page Up"],
        HOME_ROW + [None, "Page Down"],
        SHIFT_ROW + ["Up"],
        ["Left Ctrl", "Left Win", "Left Alt", None, None, None, "Space", None, None, None, "Right Alt", "Fn",
         "Right Ctrl", "Left", "Down", "Right"],
    ]


def board_60():
    return [
        [],
        ["Esc"] + NUMBER_ROW[1:],
        TOP_ROW,
        HOME_ROW,
        SHIFT_ROW,
        ["Left Ctrl", "Left Win", "Left Alt", None, None, None, "Space", None, None, None, "Right Alt", "Fn",
         "Menu", "Right Ctrl"],
    ]


def keypad_34():
    return [
        ["Esc", "F1", "F2", "F3", "F4", "F5"],
        ["`", "1", "2", "3", "4", "5"],
        ["Tab", "Q", "W", "E", "R", "T"],
        ["Caps Lock", "A", "S", "D", "F", "G"],
        ["Left Shift", "Z", "X", "C", "V", "B"],
        ["Left Ctrl", "Left Win", "Left Alt", "Space"],
    ]


LAYOUTS = {
    34: keypad_34,
    61: board_60,
    68: board_65,
    80: lambda: board_75(["Delete"], ["Page Up", "Page Down", None, None]),
    81: lambda: board_75(["Delete"], ["Home", "Page Up", "Page Down", None]),
    82: lambda: board_75(["Print Screen", "Delete"], ["Home", "Page Up", "Page Down", None]),
    83: lambda: board_75(["Print Screen", "Delete"], ["Home", "Page Up", "Page Down", "End"]),
    84: lambda: board_75(["Print Screen", "Pause", "Delete"], ["Home", "Page Up", "Page Down", "End"]),
    98: board_96,
    104: full_size,
}

GRID_ROWS = 6
GRID_COLUMNS = 22


def keys_of(layout):
    keys = []
    for row, captions in enumerate(layout):
        for column, caption in enumerate(captions):
            if caption is not None:
                keys.append((CODES[caption], caption, row, column))
    return keys


def colour(fraction, saturation=1.0):
    r, g, b = colorsys.hsv_to_rgb(fraction % 1.0, saturation, 1.0)
    return round(r * 255), round(g * 255), round(b * 255)


def xml_text(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def scheme_items(keys, scheme):
    lines = []
    for code, caption, row, column in keys:
        # Scheme 0: a rainbow across the columns; scheme 1: one across rows.
        fraction = column / GRID_COLUMNS if scheme == 0 else row / GRID_ROWS
        r, g, b = colour(fraction)
        lines.append('        <item keyCode="%d" codeName="%s" indexX="%d" indexY="%d" colorR="%d" colorG="%d" '
                     'colorB="%d" transparentNum="128" />' % (code, xml_text(caption), row, column, r, g, b))
    return lines


def document(keys):
    lines = ['<?xml version="1.0" encoding="UTF-8" ?>', "<customLight>"]
    for scheme in range(5):
        using = scheme < 2
        head = '    <customLed index="%d" name="Custom %d" isUsing="%s" usingFlagIndex="%d"' % (
            scheme, scheme, "Using" if using else "UnUsing", scheme if using else -1)
        if using:
            lines.append(head + ">")
            lines += scheme_items(keys, scheme)
            lines.append("    </customLed>")
        else:
            lines.append(head + " />")
    lines.append("</customLight>")
    return "\n".join(lines) + "\n"


def main():
    for count, build in sorted(LAYOUTS.items()):
        keys = keys_of(build())
        if len(keys) != count:
            sys.exit("layout for %d keys has %d keys" % (count, len(keys)))
        if len({k[0] for k in keys}) != count:
            sys.exit("layout for %d keys repeats a key" % count)
        for _, caption, row, column in keys:
            if row >= GRID_ROWS or column >= GRID_COLUMNS:
                sys.exit("%s of the %d-key layout lies outside the grid" % (caption, count))
        name = "customLightDefaultConfig.xml" if count == 104 else "customLightDefaultConfig_%d.xml" % count
        with open(os.path.join(OUT_DIR, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(document(keys))
        print("%s: %d keys" % (name, count))


if __name__ == "__main__":
    main()
