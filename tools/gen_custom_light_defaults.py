"""Writes the built-in default custom-light files into images/configDir/.

One file per keyboard size: customLightDefaultConfig_<N>.xml for 34, 61, 68,
80, 81, 82, 83, 84 and 98 keys, and customLightDefaultConfig.xml (a 104-key
board) for every other count. Each holds five schemes "Custom 0" to
"Custom 4"; schemes 0 and 1 are in use, schemes 2 to 4 are empty. A new
profile copies the keys of schemes 0 and 1 into its "Alphabets" and
"WASD+Arrows" lists:

- scheme 0, blue: the 34 letter keys and the punctuation keys between them
  (the 34-key pad: its numeric keypad);
- scheme 1, red: W, A, S, D and the four arrows where each board has them
  (the 61-key board has no arrows, the 34-key pad only its arrows).

Each key item carries its HID usage id, its caption, its row (indexX) and
its column (indexY) on the lighting grid of 6 rows and 22 columns.
These files are authored here; the boards' key layouts do not decide them.

Run from anywhere: python3 tools/gen_custom_light_defaults.py
"""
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

BLUE = (0, 0, 255)
RED = (255, 0, 0)

# (caption, row, column) of the letter block every board but the pad shares.
LETTERS = [("Q", 2, 1), ("W", 2, 2), ("E", 2, 3), ("R", 2, 4), ("T", 2, 5), ("Y", 2, 6), ("U", 2, 7), ("I", 2, 8),
           ("O", 2, 9), ("P", 2, 10), ("[", 2, 11), ("]", 2, 12), ("\\", 2, 14),
           ("A", 3, 2), ("S", 3, 3), ("D", 3, 4), ("F", 3, 5), ("G", 3, 6), ("H", 3, 7), ("J", 3, 8), ("K", 3, 9),
           ("L", 3, 10), (";", 3, 11), ("'", 3, 12),
           ("Z", 4, 2), ("X", 4, 3), ("C", 4, 4), ("V", 4, 5), ("B", 4, 6), ("N", 4, 7), ("M", 4, 8), (",", 4, 9),
           (".", 4, 10), ("/", 4, 11)]
KEYPAD = [("Num 7", 2, 3), ("Num 8", 2, 4), ("Num 9", 2, 5), ("Num 4", 3, 3), ("Num 5", 3, 4), ("Num 6", 3, 5),
          ("Num 1", 4, 3), ("Num 2", 4, 4), ("Num 3", 4, 5), ("Num 0", 5, 3), ("Num .", 5, 5)]
WASD = [("W", 2, 2), ("A", 3, 2), ("S", 3, 3), ("D", 3, 4)]


def arrows(up, left, down, right):
    return [("Up",) + up, ("Left",) + left, ("Down",) + down, ("Right",) + right]


ARROWS_75 = arrows((4, 14), (5, 13), (5, 14), (5, 15))
ARROWS_82 = arrows((4, 15), (5, 14), (5, 15), (5, 16))

# File name -> (scheme 0 keys, scheme 1 keys).
FILES = {
    "customLightDefaultConfig.xml": (LETTERS, WASD + arrows((4, 16), (5, 15), (5, 16), (5, 17))),
    "customLightDefaultConfig_34.xml": (KEYPAD, arrows((4, 1), (5, 0), (5, 1), (5, 2))),
    "customLightDefaultConfig_61.xml": (LETTERS, WASD),
    "customLightDefaultConfig_68.xml": (LETTERS, WASD + ARROWS_75),
    "customLightDefaultConfig_80.xml": (LETTERS, WASD + ARROWS_75),
    "customLightDefaultConfig_81.xml": (LETTERS, WASD + ARROWS_75),
    "customLightDefaultConfig_82.xml": (LETTERS, WASD + ARROWS_82),
    "customLightDefaultConfig_83.xml": (LETTERS, WASD + ARROWS_82),
    "customLightDefaultConfig_84.xml": (LETTERS, WASD + ARROWS_75),
    "customLightDefaultConfig_98.xml": (LETTERS, WASD + ARROWS_75),
}

GRID_ROWS = 6
GRID_COLUMNS = 22


def xml_text(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def scheme_items(keys, rgb):
    lines = []
    for caption, row, column in keys:
        lines.append('        <item keyCode="%d" codeName="%s" indexX="%d" indexY="%d" colorR="%d" colorG="%d" '
                     'colorB="%d" transparentNum="128" />' % ((CODES[caption], xml_text(caption), row, column) + rgb))
    return lines


def document(schemes):
    lines = ['<?xml version="1.0" encoding="UTF-8" ?>', "<customLight>"]
    for scheme in range(5):
        using = scheme < 2
        head = '    <customLed index="%d" name="Custom %d" isUsing="%s" usingFlagIndex="%d"' % (
            scheme, scheme, "Using" if using else "UnUsing", scheme if using else -1)
        if using:
            lines.append(head + ">")
            lines += scheme_items(schemes[scheme], BLUE if scheme == 0 else RED)
            lines.append("    </customLed>")
        else:
            lines.append(head + " />")
    lines.append("</customLight>")
    return "\n".join(lines) + "\n"


def main():
    for name, schemes in sorted(FILES.items()):
        for keys in schemes:
            if len({CODES[k[0]] for k in keys}) != len(keys):
                sys.exit("%s repeats a key" % name)
            for caption, row, column in keys:
                if row >= GRID_ROWS or column >= GRID_COLUMNS:
                    sys.exit("%s of %s lies outside the grid" % (caption, name))
        with open(os.path.join(OUT_DIR, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(document(schemes))
        print("%s: %d and %d keys" % (name, len(schemes[0]), len(schemes[1])))


if __name__ == "__main__":
    main()
