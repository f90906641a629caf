#!/usr/bin/env python3
"""Writes the key-layout file of every keyboard of images/configDir/hidList.xml.

One file per model, images/configDir/KeyInfo_<model>.config: a JSON object
with the header "Keyboard", the side-light cells "EveryKeyInfo_Row00" (models
with side light), the six key rows "EveryKeyInfo_Row01" to "_Row06" of 22
entries each and the extra keys "EveryKeyInfo_Row07". An entry's index in its
row is its column in the 6 x 22 light grid, so each description below lists
its keys in grid-column order; None keeps a column free (a gap entry).

The layouts are authored for this program: plausible boards of each model's
key count that fit the model's picture size (SizeWidth x SizeHeight) and put
the letters, punctuation and arrows on the grid cells the default custom-light
lists colour. tools/imagegen draws the model pictures from these files.

Row tokens, in grid-column order:
  "Caption"            a key one unit wide
  "Caption:w" / ":w:h" a key w units wide (and h rows high)
  None                 a gap entry: takes a column, no room on the board
  "@x"                 the next key starts x units from the left edge
  a number             that many units of empty board before the next key

Run from anywhere: python3 tools/gen_key_layouts.py
"""
import json
import os
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONFIG_DIR = os.path.join(ROOT, "images", "configDir")
GRID_COLUMNS = 22

# Caption -> (key code, Windows virtual key). The two Enter keys carry 999
# and 998 so a captured Return and keypad Enter pick different keys.
KEYS = {
    "Esc": (41, 27), "`": (53, 192), "-": (45, 189), "=": (46, 187), "Backspace": (42, 8), "Tab": (43, 9),
    "[": (47, 219), "]": (48, 221), "\\": (49, 220), "Caps Lock": (57, 20), ";": (51, 186), "'": (52, 222),
    "Enter": (40, 999), ",": (54, 188), ".": (55, 190), "/": (56, 191), "Space": (44, 32),
    "Print Screen": (70, 44), "Scroll Lock": (71, 145), "Pause": (72, 19), "Insert": (73, 45), "Home": (74, 36),
    "Page Up": (75, 33), "Delete": (76, 46), "End": (77, 35), "Page Down": (78, 34), "Right": (79, 39),
    "Left": (80, 37), "Down": (81, 40), "Up": (82, 38), "Num Lock": (83, 144), "Num /": (84, 111),
    "Num *": (85, 106), "Num -": (86, 109), "Num +": (87, 107), "Num Enter": (88, 998), "Num .": (99, 110),
    "Menu": (101, 93), "Mute": (127, 173), "Volume +": (128, 175), "Volume -": (129, 174),
    "Play/Pause": (153, 179), "Calculator": (215, 183), "Left Ctrl": (224, 162), "Left Shift": (225, 160),
    "Left Alt": (226, 164), "Left Win": (227, 91), "Right Ctrl": (228, 163), "Right Shift": (229, 161),
    "Right Alt": (230, 165), "Right Win": (231, 92), "Fn": (-10, -1), "FN1": (251, -1),
}
KEYS.update({chr(ord("A") + i): (4 + i, 65 + i) for i in range(26)})
KEYS.update({str(d): (29 + d, 48 + d) for d in range(1, 10)})
KEYS["0"] = (39, 48)
KEYS.update({"F%d" % n: (57 + n, 111 + n) for n in range(1, 13)})
KEYS.update({"Num %d" % d: (88 + d, 96 + d) for d in range(1, 10)})
KEYS["Num 0"] = (98, 96)
SPECIAL_KEY = (8889, -1)

GAP = {"PosX": -1, "PosY": -1, "Width": 0, "Height": 0, "Dec": 0, "qtDec": -1, "Character": "-"}

# The rows shared by most boards. Grid columns: Tab row Q=1 ... \=14, home row
# A=2 ... '=12 and Enter=14, shift row Z=2 ... /=11.
DIGITS = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "="]
LETTERS_1 = ["Tab:1.5", "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[", "]", None, "\\:1.5"]
LETTERS_2 = ["Caps Lock:1.75", None, "A", "S", "D", "F", "G", "H", "J", "K", "L", ";", "'", None, "Enter:2.25"]
LETTERS_3 = ["Left Shift:2.25", None, "Z", "X", "C", "V", "B", "N", "M", ",", ".", "/", None, None]
MODS = ["Left Ctrl:1.25", "Left Win:1.25", "Left Alt:1.25", None, None, None, "Space:6.25", None, None, None]
F_ROW = ["@2", "F1", "F2", "F3", "F4", "@6.5", "F5", "F6", "F7", "F8", "@11", "F9", "F10", "F11", "F12"]
F_ROW_TIGHT = ["@1.25", "F1", "F2", "F3", "F4", "@5.5", "F5", "F6", "F7", "F8", "@9.75", "F9", "F10", "F11", "F12"]
TOP_ROWS_Y = [0, 1.25, 2.25, 3.25, 4.25, 5.25]
NO_F_ROW_Y = [0, 0, 1, 2, 3, 4]


def full_size(right_of_alt, top_right=()):
    nav, pad = "@15.25", "@18.5"
    return [
        ["Esc", None] + F_ROW + [None, nav, "Print Screen", "Scroll Lock", "Pause", pad] + list(top_right),
        ["`"] + DIGITS + [None, "Backspace:2", nav, "Insert", "Home", "Page Up", pad, "Num Lock", "Num /",
                          "Num *", "Num -"],
        LETTERS_1 + [nav, "Delete", "End", "Page Down", pad, "Num 7", "Num 8", "Num 9", "Num +:1:2"],
        LETTERS_2 + [None, None, None, pad, "Num 4", "Num 5", "Num 6"],
        LETTERS_3 + ["Right Shift:2.75", None, "@16.25", "Up", None, pad, "Num 1", "Num 2", "Num 3", "Num Enter:1:2"],
        MODS + ["Right Alt:1.25", right_of_alt + ":1.25", "Menu:1.25", "Right Ctrl:1.25", None, nav, "Left", "Down",
                "Right", pad, "Num 0:2", None, "Num ."],
    ]


def tenkeyless(bottom_right):
    """bottom_right: the keys between Space and the arrows, 5 units together."""
    nav = "@15.25"
    width = 5.0 / len(bottom_right)
    return [
        ["Esc", None] + F_ROW + [None, nav, "Print Screen", "Scroll Lock", "Pause"],
        ["`"] + DIGITS + [None, "Backspace:2", nav, "Insert", "Home", "Page Up"],
        LETTERS_1 + [nav, "Delete", "End", "Page Down"],
        LETTERS_2,
        LETTERS_3 + ["Right Shift:2.75", None, "@16.25", "Up"],
        MODS + ["%s:%g" % (key, width) for key in bottom_right] + [None] * (5 - len(bottom_right)) +
        [nav, "Left", "Down", "Right"],
    ]


def board_96(print_screen):
    top = ["Esc"] + F_ROW_TIGHT + (["@14", "Print Screen"] if print_screen else [None]) + \
        ["@15", "Delete", "Home", "Page Up", "Page Down"]
    return [
        top,
        ["`"] + DIGITS + [None, "Backspace:2", "Num Lock", "Num /", "Num *", "Num -"],
        LETTERS_1 + ["Num 7", "Num 8", "Num 9", "Num +:1:2"],
        LETTERS_2 + ["Num 4", "Num 5", "Num 6"],
        LETTERS_3[:-1] + ["Right Shift:1.75", "Up", "Num 1", "Num 2", "Num 3", "Num Enter:1:2"],
        MODS + ["Right Alt", "Fn", "Right Ctrl", "Left", "Down", "Right", "Num 0", "Num ."],
    ]


def board_75(top_right, nav, shift_column, end_key):
    """A 75% board. top_right: the grid columns (13 up to nav) and captions of
    the keys right of F12; nav: the column of the navigation keys at the right
    edge; shift_column: the column of Right Shift, Up and the arrows follow
    it; end_key: an End key below Page Down."""
    top = ["Esc"] + (F_ROW_TIGHT if len(top_right) < 3 else ["F%d" % n for n in range(1, 13)])
    placed = dict(top_right)
    later = len(top_right)
    for column in range(13, nav + 1):
        if column not in placed:
            top.append(None)
            continue
        later -= 1
        # The last key (Delete) lines up with the navigation column.
        x = 15.25 if later == 0 else 14 - (later - 1)
        top += ["@%g" % x, placed[column]]
    nav_x, pad = "@15.25", [None] * (nav - 15)
    shift_row = (LETTERS_3 + [None])[:shift_column]
    return [
        top,
        ["`"] + DIGITS + [None, "Backspace:2"] + pad + [nav_x, "Home"],
        LETTERS_1 + pad + [nav_x, "Page Up"],
        LETTERS_2 + pad + [nav_x, "Page Down"],
        shift_row + ["@12.25", "Right Shift:1.75", "@14.25", "Up"] + [None] * (nav - shift_column - 2) +
        ([nav_x, "End"] if end_key else []),
        MODS + ["Right Alt", "Fn", "Right Ctrl"] + [None] * (shift_column - 13) + ["@13.25", "Left", "Down", "Right"],
    ]


def board_65(nav_keys, top_key=None):
    """A 65% board: no function row; nav_keys go down the right edge."""
    rows = [
        [None] * 15 + (["@15", top_key] if top_key else []),
        ["Esc"] + DIGITS + [None, "Backspace:2", nav_keys[0]],
        LETTERS_1 + [nav_keys[1]],
        LETTERS_2 + [nav_keys[2]],
        LETTERS_3[:-1] + ["Right Shift:1.75", "Up", nav_keys[3]],
        MODS + ["Right Alt", "Fn", "Right Ctrl", "Left", "Down", "Right"],
    ]
    return rows


def board_60():
    return [
        [],
        ["Esc"] + DIGITS + [None, "Backspace:2"],
        LETTERS_1,
        LETTERS_2,
        LETTERS_3 + ["Right Shift:2.75"],
        MODS + ["Right Alt:1.25", "Fn:1.25", "Menu:1.25", "Right Ctrl:1.25"],
    ]


def keypad_34():
    # A one-hand board: the keypad in columns 3 to 6, arrows bottom left.
    return [
        ["Esc", "F1", "F2", "F3", "F4", "9", "0"],
        ["Tab", None, None, "@3", "Num Lock", "Num /", "Num *", "Num -"],
        ["Left Shift", None, None, "@3", "Num 7", "Num 8", "Num 9", "Num +:1:2"],
        ["Left Ctrl", None, None, "@3", "Num 4", "Num 5", "Num 6"],
        ["Space", "Up", None, "@3", "Num 1", "Num 2", "Num 3", "Num Enter"],
        ["Left", "Down", "Right", "Num 0", "Fn", "Num .", "FN1"],
    ]


def keypad_21():
    # A numeric keypad whose keys stand in the last four grid columns.
    lead = [None] * 18
    return [
        lead + ["Esc", "Calculator", "Tab", "Backspace"],
        lead + ["Num Lock", "Num /", "Num *", "Num -"],
        lead + ["Num 7", "Num 8", "Num 9", "Num +:1:2"],
        lead + ["Num 4", "Num 5", "Num 6"],
        lead + ["Num 1", "Num 2", "Num 3", "Num Enter:1:2"],
        lead + ["Num 0:2", None, "Num ."],
    ]


class Board:
    def __init__(self, rows, origin, rows_y=TOP_ROWS_Y, unit=30, side=None, onboard=False, kind=1, special=None):
        self.rows = rows
        self.origin = origin
        self.rows_y = rows_y
        self.unit = unit
        self.side = side  # (cells, sides, invalid cell indexes, inset)
        self.onboard = onboard
        self.kind = kind
        self.special = special  # (x, y, size) of the round key, in pixels


def ring(count, invalid=(), sides="LBR", inset=2, thickness=6):
    return (count, sides, set(invalid), inset, thickness)


MODELS = {
    "BX427": Board(full_size("Right Win"), (12, 7)),
    "BX390": Board(full_size("Right Win"), (12, 7), side=ring(45)),
    "BX424": Board(full_size("Fn"), (12, 7), side=ring(45)),
    "BX349": Board(full_size("Right Win", ["Play/Pause", "Mute", "Volume -", "Volume +"]), (12, 24),
                   side=ring(49, sides="LTR")),
    "BX403": Board(tenkeyless(["Right Alt", "Right Win", "Fn", "Menu", "Right Ctrl"]), (11, 7), side=ring(41),
                   onboard=True),
    "BX404": Board(tenkeyless(["Right Alt", "Fn", "Menu", "Right Ctrl"]), (11, 7), side=ring(50), onboard=True),
    "BX345": Board(board_96(False), (12, 7), side=ring(50), onboard=True),
    "BX455": Board(board_96(True), (12, 7), onboard=True, kind=3),
    "BX307": Board(board_75([(13, "Print Screen"), (16, "Delete")], 16, 14, False), (16, 7), side=ring(45),
                   onboard=True),
    "BX348": Board(board_75([(13, "Print Screen"), (15, "Delete")], 15, 13, False), (16, 7), onboard=True),
    "BX409": Board(board_75([(13, "Print Screen"), (14, "Pause"), (15, "Delete")], 15, 13, True), (16, 7),
                   side=ring(45), onboard=True),
    "BX413": Board(board_75([(13, "Print Screen"), (14, "Pause"), (15, "Delete")], 15, 13, True), (16, 16),
                   side=ring(27, invalid=[13], sides="T", inset=3), onboard=True, kind=3),
    "BX415": Board(board_75([(15, "Delete")], 15, 13, False), (16, 7), onboard=True, kind=3),
    "BX326": Board(board_75([(13, "Print Screen"), (16, "Delete")], 16, 14, True), (30, 48), onboard=True, kind=3),
    "BX434": Board(board_65(["Delete", "Page Up", "Page Down", "End"]), (20, 25), rows_y=NO_F_ROW_Y,
                   side=ring(33, sides="LTRB"), onboard=True),
    "BX432": Board(board_65(["Home", "Page Up", "Page Down", "End"], top_key="Delete"), (20, 12), onboard=True,
                   special=(393, 14, 32)),
    "BX459": Board(board_60(), (15, 25), rows_y=NO_F_ROW_Y, onboard=True, kind=3),
    "BX352": Board(keypad_34(), (17, 11), onboard=True),
    "BX372": Board(keypad_21(), (12, 9), side=ring(33, invalid=range(12, 22)), onboard=True, kind=2),
}


def parse_token(token):
    parts = token.split(":")
    if len(parts) > 1 and parts[0] == "":  # the ":" key itself is not used
        parts = [token]
    caption = parts[0]
    width = float(parts[1]) if len(parts) > 1 else 1.0
    height = float(parts[2]) if len(parts) > 2 else 1.0
    return caption, width, height


def key_rows(board):
    unit = board.unit
    ox, oy = board.origin
    rows = []
    for r, tokens in enumerate(board.rows):
        entries, x = [], 0.0
        for token in tokens:
            if token is None:
                entries.append(dict(GAP))
            elif isinstance(token, (int, float)):
                x += token
            elif token.startswith("@") and len(token) > 1:
                x = float(token[1:])
            else:
                caption, w, h = parse_token(token)
                code, vk = KEYS[caption]
                y = board.rows_y[r]
                h_units = h + (board.rows_y[r + 1] - y - 1 if h > 1 and r + 1 < 6 else 0)
                x0, x1 = round(ox + x * unit), round(ox + (x + w) * unit)
                y0, y1 = round(oy + y * unit), round(oy + (y + h_units) * unit)
                entries.append({"PosX": x0 + 1, "PosY": y0 + 1, "Width": x1 - x0 - 2, "Height": y1 - y0 - 2,
                                "Dec": code, "qtDec": vk, "Character": caption})
                x += w
        if len(entries) > GRID_COLUMNS:
            sys.exit("row %d has %d entries" % (r + 1, len(entries)))
        entries += [dict(GAP) for _ in range(GRID_COLUMNS - len(entries))]
        rows.append(entries)
    return rows


CORNERS = {"TL": (0, 0), "TR": (1, 0), "BR": (1, 1), "BL": (0, 1)}
SIDE_ENDS = {"L": ("TL", "BL"), "T": ("TL", "TR"), "R": ("TR", "BR"), "B": ("BL", "BR")}


def side_cells(board, width, height):
    """The side-light cells as bars along the given edges of the picture, in
    LED order: each edge continues where the previous one ended."""
    if board.side is None:
        return None
    count, sides, invalid, inset, thick = board.side
    lengths = [height if s in "LR" else width for s in sides]
    shares = [round(count * n / sum(lengths)) for n in lengths]
    shares[-1] = count - sum(shares[:-1])
    start = SIDE_ENDS[sides[0]][0]
    if len(sides) > 1 and start in SIDE_ENDS[sides[1]]:
        start = SIDE_ENDS[sides[0]][1]
    cells = []
    for side, share in zip(sides, shares):
        a, b = SIDE_ENDS[side] if SIDE_ENDS[side][0] == start else reversed(SIDE_ENDS[side])
        (ax, ay), (bx, by) = CORNERS[a], CORNERS[b]
        vertical = side in "LR"
        span = (height if vertical else width) - 2 * inset
        forward = (by > ay) if vertical else (bx > ax)
        for i in range(share):
            k = i if forward else share - 1 - i
            lo, hi = round(inset + k * span / share + 1), round(inset + (k + 1) * span / share - 1)
            if vertical:
                x = inset if side == "L" else width - inset - thick
                rect = (x, lo, thick, hi - lo)
            else:
                y = inset if side == "T" else height - inset - thick
                rect = (lo, y, hi - lo, thick)
            cells.append((rect, "TRBL".index(side)))
        start = b
    result = []
    for index, (rect, position) in enumerate(cells, start=1):
        result.append({"PosX": rect[0], "PosY": rect[1], "Width": rect[2], "Height": rect[3], "Index": index,
                       "validStatus": 0 if index - 1 in invalid else 1, "SidePosition": position,
                       "Mark": "0x%02X" % index})
    return result


def document(model, board, key_count, width, height):
    rows = key_rows(board)
    side = side_cells(board, width, height)
    header = {
        "KeyboardIntroduction": "%dKey" % key_count,
        "sideLightHave": 1 if side else 0,
        "supportOnboard": 1 if board.onboard else 0,
        "specialEnterKey": 0,
        "showOnboardSelect": 1 if board.onboard else 0,
        "specialEnterKeyShape": 0,
        "sideLightNum": len(side) if side else 0,
        "hidDeviceType": board.kind,
        "flag": "true",
    }
    doc = {"Keyboard": header}
    if side:
        doc["EveryKeyInfo_Row00"] = side
    for r, entries in enumerate(rows, start=1):
        doc["EveryKeyInfo_Row0%d" % r] = entries
    extra = []
    if board.special:
        x, y, size = board.special
        extra.append({"PosX": x, "PosY": y, "Width": size, "Height": size, "Dec": SPECIAL_KEY[0],
                      "qtDec": SPECIAL_KEY[1], "Character": "Special"})
    doc["EveryKeyInfo_Row07"] = extra
    return doc


def write(doc, path):
    lines = ["{"]
    top = list(doc.items())
    for i, (name, value) in enumerate(top):
        comma = "," if i + 1 < len(top) else ""
        if isinstance(value, dict):
            lines.append("\t%s: %s%s" % (json.dumps(name), json.dumps(value, ensure_ascii=False), comma))
        elif not value:
            lines.append("\t%s: []%s" % (json.dumps(name), comma))
        else:
            lines.append("\t%s: [" % json.dumps(name))
            for j, entry in enumerate(value):
                sep = "," if j + 1 < len(value) else ""
                lines.append("\t\t%s%s" % (json.dumps(entry, ensure_ascii=False), sep))
            lines.append("\t]%s" % comma)
    lines.append("}")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def keyboards():
    tree = ET.parse(os.path.join(CONFIG_DIR, "hidList.xml"))
    for item in tree.getroot().iter("item"):
        if item.get("hidType") == "keyboard" and int(item.get("keyNum")) > 0:
            yield item.get("hidName"), int(item.get("keyNum")), int(item.get("SizeWidth")), int(
                item.get("SizeHeight"))


def check(model, doc, key_count, width, height):
    keys = [e for r in range(1, 7) for e in doc["EveryKeyInfo_Row0%d" % r] if e["PosX"] >= 0]
    if len(keys) != key_count:
        sys.exit("%s: %d keys, the device list says %d" % (model, len(keys), key_count))
    if len({e["Dec"] for e in keys}) != len(keys):
        sys.exit("%s repeats a key code" % model)
    for e in keys + doc["EveryKeyInfo_Row07"]:
        if e["PosX"] + e["Width"] > width or e["PosY"] + e["Height"] > height or e["PosY"] < 0:
            sys.exit("%s: %s lies outside the %dx%d picture" % (model, e["Character"], width, height))


# --- the soft keyboard ------------------------------------------------------
# The on-screen keyboard of the device page: one full-size board per keyboard
# layout code, in pixels of its fixed 700 x 150 page. Rows hold only real keys.
# A key is (code, caption, x) or (code, caption, x, width[, height[, top]]);
# keys are 23 x 21 unless given otherwise.

SOFT_ROW_TOPS = [2, 31, 55, 79, 103, 127]
SOFT_KEY_SIZE = (23, 21)
SOFT_HEADER = {"KeyboardIntroduction": "104Key+7Key+18Key", "flag": "true"}
# The stored text of the keys that a file cannot name plainly: a double quote
# and a bar shows as backslash and bar once the quotes are dropped.
QUOTE_BAR = "\"|"


def soft_rows_us():
    nav = lambda codes, names: [(c, n, x) for c, n, x in zip(codes, names, (478, 508, 538))]
    row1 = [(41, "Esc", 15)] + [(58 + i, "F%d" % (i + 1), x) for i, x in enumerate(
        (75, 105, 135, 165, 213, 243, 273, 303, 350, 380, 410, 440))] + nav((70, 71, 72), ("PrtSc", "ScrLk", "Pause"))
    digits = [(30 + i, c, x) for i, (c, x) in enumerate(zip(
        ("1!", "2@", "3#", "4$", "5%", "6^", "7&", "8*", "9(", "0)"), (45, 75, 105, 135, 165, 197, 227, 257, 287, 317)))]
    row2 = ([(53, "`~", 15)] + digits + [(45, "-_", 350), (46, "=+", 380), (42, "Back", 410, 53)]
            + nav((73, 74, 75), ("Ins", "Home", "PgUp"))
            + [(83, "Num", 575), (84, "/", 604), (85, "*", 635), (86, "-", 665)])
    qwerty = list(zip((20, 26, 8, 21, 23, 28, 24, 12, 18, 19), "QWERTYUIOP"))
    row3 = ([(43, "Tab", 15, 38)] + [(c, n, 60 + 30 * i) for i, (c, n) in enumerate(qwerty)]
            + [(47, "[{", 360), (48, "]}", 390), (49, QUOTE_BAR, 421, 42)] + nav((76, 77, 78), ("Del", "End", "PgDn"))
            + [(95, "7", 575), (96, "8", 604), (97, "9", 635), (87, "+", 665, 23, 45)])
    home = list(zip((4, 22, 7, 9, 10, 11, 13, 14, 15), "ASDFGHJKL"))
    row4 = ([(57, "Caps", 15, 46)] + [(c, n, 68 + 30 * i) for i, (c, n) in enumerate(home)]
            + [(51, "; :", 338), (52, "\"", 368), (40, "Enter", 398, 65)]
            + [(92, "4", 575), (93, "5", 604), (94, "6", 635)])
    bottom = list(zip((29, 27, 6, 25, 5, 17, 16), "ZXCVBNM", (83, 114, 144, 174, 204, 234, 264)))
    row5 = ([(225, "Shift", 15, 62)] + bottom + [(54, ",<", 294), (55, ".>", 324), (56, "/?", 354),
            (229, "Shift", 384, 79), (82, "Up", 508), (89, "1", 575), (90, "2", 604), (91, "3", 635),
            (88, "Ent", 665, 23, 45)])
    row6 = [(224, "Ctrl", 15, 32), (227, "Win/Command", 53, 30), (226, "Alt/Option", 89, 30),
            (44, "Space", 124, 234), (230, "Alt/Option", 363, 30), (101, "Menu", 398, 30), (228, "Ctrl", 433, 30),
            (80, "Left", 478), (81, "Down", 508), (79, "Right", 538), (98, "0", 575, 52), (99, ".Del", 635)]
    return [row1, row2, row3, row4, row5, row6]


def soft_rows_91():
    rows = soft_rows_us()
    rows[1] = [(c, "6\u00a8" if c == 35 else n, *rest) for c, n, *rest in rows[1]]
    qwerty = [k for k in rows[2] if 8 <= k[0] <= 28]
    rows[2] = ([(43, "Tab", 15, 42)] + [(c, n, 64 + 30 * i) for i, (c, n, _) in enumerate(qwerty)]
               + [(47, "[{", 364), (48, "[ {", 394)] + rows[2][-7:])
    rows[3] = ([(57, "CapsLK", 15, 46)] + rows[3][1:11] + [(52, "~^", 368), (50, "] }", 398), (40, "Enter", 427, 36, 45, 55)]
               + rows[3][-3:])
    rows[4] = [(225, "Shift", 15, 32), (100, QUOTE_BAR, 53)] + rows[4][1:]
    return rows


def soft_document(rows):
    virtual = {code: vk for code, vk in KEYS.values()}
    virtual[50] = virtual[100] = 220  # the extra keys beside Enter and Shift of other layouts
    doc = {"Keyboard": SOFT_HEADER}
    for r, keys in enumerate(rows, start=1):
        entries = []
        for code, caption, x, *size in keys:
            width, height, top = (list(size) + [SOFT_KEY_SIZE[0], SOFT_KEY_SIZE[1], SOFT_ROW_TOPS[r - 1]][len(size):])
            entry = {"PosX": x, "PosY": top, "Width": width, "Height": height, "Dec": code,
                     "qtDec": virtual[code], "Character": caption}
            if code in (40, 88):
                entry["keyFlags"] = 0 if code == 40 else 1
            entries.append(entry)
        if len({e["Dec"] for e in entries}) != len(entries):
            sys.exit("a soft keyboard row repeats a key code")
        doc["EveryKeyInfo_Row0%d" % r] = entries
    return doc


def write_soft_keyboards():
    write(soft_document(soft_rows_us()), os.path.join(CONFIG_DIR, "softKeyInfoNormalUS.config"))
    write(soft_document(soft_rows_91()), os.path.join(CONFIG_DIR, "softKeyInfoNormal_91.config"))


def main():
    written = 0
    for model, key_count, width, height in keyboards():
        board = MODELS.get(model)
        if board is None:
            sys.exit("no layout for %s" % model)
        doc = document(model, board, key_count, width, height)
        check(model, doc, key_count, width, height)
        write(doc, os.path.join(CONFIG_DIR, "KeyInfo_%s.config" % model))
        written += 1
    write_soft_keyboards()
    print("%d layouts and 2 soft keyboards written" % written)


if __name__ == "__main__":
    main()
