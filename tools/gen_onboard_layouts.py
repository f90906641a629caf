#!/usr/bin/env python3
"""Writes the on-board layout of every keyboard that supports on-board mode.

Reads the keyboard pictures' layouts (images/configDir/KeyInfo_<model>.config,
written by tools/gen_key_layouts.py) and, for each model whose header says
"supportOnboard" 1, writes images/configDir/onboardDeviceConfig/
KeyInfo_<model>.config: the header fields the on-board page reads and the six
rows "EveryKeyInfo_Row01" to "_Row06" of exactly 22 slots each, in the
picture's order. The slot order is the order in which the keys go to the
keyboard, so a key keeps its picture row and column; a slot without a key is
a filler (-1, -1, 0 x 0, code 0, "-"). The keys are scaled down, when needed,
to fit the on-board page of the model; the Fn key keeps its code -10.

Beside each layout it writes the model's fast configurations, layer files of
one configuration whose `macro` holds one item per slot of the layout, in
slot order (a filler item for an empty slot):
  <model>_DefQWERTY.xml   every key sends itself;
  <model>_DefMac.xml      as QWERTY with Alt and Win swapped on each side;
  <model>_DefDvorak.xml   letters and punctuation send their Dvorak keys;
  <model>_DefFN_MacOS.xml (models of device kind 3 only) F1 to F12 carry
                          screen brightness and media functions, the other
                          keys send themselves.

Also writes images/onboardlayouts.qrc listing the files.

This is product data authored for this program. Run from anywhere:
python3 tools/gen_onboard_layouts.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_key_layouts import CONFIG_DIR, GAP, GRID_COLUMNS, keyboards, write  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(CONFIG_DIR, "onboardDeviceConfig")
QRC = os.path.join(ROOT, "images", "onboardlayouts.qrc")
# The room the page leaves around the keys (its inner frame margin).
MARGIN = 2

# On-board page sizes; a model not listed gets DEFAULT_PAGE.
DEFAULT_PAGE = (700, 210)
PAGE_SIZES = {}
for size, models in (
    ((700, 210), "BX318 BX453 BX378 BX373 BX376 BX380 BX405 BX381"),
    ((571, 210), "BX440 BX354 BX403 BX355 BX404 BX325 BX428 BX366 BX435 BX347 BX436 BX377 BX313 BX412 BX301 "
                 "BX398 BX420 BX401 BX368"),
    ((549, 210), "BX430"),
    ((594, 210), "BX345 BX442 BX344 BX455 BX421 BX374"),
    ((521, 210), "BX434 BX307 BX309 BX334 BX445 BX409 BX432 BX413 BX470 BX311 BX348 BX415"),
    ((678, 230), "BX304"),
    ((587, 210), "BX472 BX364 BX321 BX433 BX429 BX367 BX322 BX419 BX391 BX452 BX399 BX319"),
    ((580, 210), "BX385 BX395 BX407 BX417 BX406 BX328"),
    ((245, 210), "BX352"),
    ((145, 210), "BX372"),
):
    for model in models.split():
        PAGE_SIZES[model] = size


def page_size(model):
    return PAGE_SIZES.get(model, DEFAULT_PAGE)


def slots(picture):
    """The picture's rows 01 to 06, each cut or padded to 22 slots."""
    rows = []
    for r in range(1, 7):
        row = [dict(e) for e in picture.get("EveryKeyInfo_Row0%d" % r, [])][:GRID_COLUMNS]
        row += [dict(GAP) for _ in range(GRID_COLUMNS - len(row))]
        rows.append([e if e["Width"] > 0 and e["Height"] > 0 else dict(GAP) for e in row])
    return rows


def fit(rows, width, height):
    """Scales the keys down so that they sit inside the page's margins."""
    keys = [e for row in rows for e in row if e["Width"] > 0]
    right = max(e["PosX"] + e["Width"] for e in keys)
    bottom = max(e["PosY"] + e["Height"] for e in keys)
    scale = min(1.0, (width - MARGIN) / right, (height - MARGIN) / bottom)
    if scale >= 1.0:
        return
    for e in keys:
        x0, y0 = round(e["PosX"] * scale), round(e["PosY"] * scale)
        x1, y1 = round((e["PosX"] + e["Width"]) * scale), round((e["PosY"] + e["Height"]) * scale)
        e.update(PosX=x0, PosY=y0, Width=max(1, x1 - x0), Height=max(1, y1 - y0))


def document(picture, width, height):
    header = picture["Keyboard"]
    rows = slots(picture)
    fit(rows, width, height)
    doc = {"Keyboard": {
        "KeyboardIntroduction": header.get("KeyboardIntroduction", ""),
        "flag": "true",
        "specialEnterKey": header.get("specialEnterKey", 0),
        "specialEnterKeyShape": header.get("specialEnterKeyShape", 0),
    }}
    for r, row in enumerate(rows, start=1):
        doc["EveryKeyInfo_Row0%d" % r] = row
    return doc


def check(model, doc, width, height):
    for r in range(1, 7):
        row = doc["EveryKeyInfo_Row0%d" % r]
        if len(row) != GRID_COLUMNS:
            sys.exit("%s: row %d has %d slots" % (model, r, len(row)))
        for e in row:
            if e["Width"] > 0 and (e["PosX"] < 0 or e["PosY"] < 0 or e["PosX"] + e["Width"] > width
                                   or e["PosY"] + e["Height"] > height):
                sys.exit("%s: %s lies outside the %d x %d page" % (model, e["Character"], width, height))


# Fast configurations: suffix, configuration index and name in the file.
FAST_FILES = (("_DefQWERTY.xml", 1, "Profile_QWERTY"), ("_DefMac.xml", 2, "Profile_Mac"),
              ("_DefDvorak.xml", 3, "Profile_Dvorak"))
FN_FILE = ("_DefFN_MacOS.xml", 1, "Profile_FN")
FULL_ONBOARD_KIND = 3

# Mac: Alt sends Win (Command) and Win sends Alt, on each side.
MAC_SWAP = {226: 227, 227: 226, 230: 231, 231: 230}

# Dvorak: the key at a QWERTY position sends the Dvorak key of that position.
_QWERTY = "-=qwertyuiop[]asdfghjkl;'zxcvbnm,./"
_DVORAK = "[]',.pyfgcrl/=aoeuidhtns-;qjkxbmwvz"
_USAGE = {c: 4 + i for i, c in enumerate("abcdefghijklmnopqrstuvwxyz")}
_USAGE.update({"-": 45, "=": 46, "[": 47, "]": 48, ";": 51, "'": 52, ",": 54, ".": 55, "/": 56})
DVORAK = {_USAGE[q]: _USAGE[d] for q, d in zip(_QWERTY, _DVORAK)}

# FN layer of full on-board keyboards: F1 to F12 (58 to 69) as multimedia
# functions, by the values of the multimedia page: brightness down and up,
# search, browser, calculator, computer, previous, play/pause, next, mute,
# volume down and up.
FN_MEDIA = dict(zip(range(58, 70), (14, 13, 15, 11, 9, 10, 5, 3, 4, 2, 1, 0)))

FILLER = ("-1", "-", "-1", "1", "1", "0")


def item_of(entry, kind):
    """The item (keyCode, keyChar, operateType, repeatNum, mode, Value) of one slot."""
    code = entry["Dec"]
    if code == 0 or entry["Width"] <= 0:
        return FILLER
    legend = entry["Character"].replace('"', "")
    if code == -10:
        return ("-10", "Fn", "0", "1", "1", "-10")
    if code == 251:
        return ("251", legend, "0", "1", "1", "-20")
    if kind == "fn" and code in FN_MEDIA:
        return (str(code), legend, "3", "1", "1", str(FN_MEDIA[code]))
    target = {"mac": MAC_SWAP, "dvorak": DVORAK}.get(kind, {}).get(code, code)
    return (str(code), legend, "0", "1", "1", str(target))


def attr(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;"))


def fast_document(layout, kind, index, name):
    items = [item_of(e, kind) for r in range(1, 7) for e in layout["EveryKeyInfo_Row0%d" % r]]
    if len(items) != 6 * GRID_COLUMNS:
        sys.exit("%s: %d slots" % (name, len(items)))
    lines = ['<?xml version="1.0" encoding="UTF-8" ?>', '<Parameters profileIndex="1">',
             '    <config index="%d" name="%s" proFileAppName="" proFileAppIco="">' % (index, name),
             '        <light0 usingIndex="20" ledOpenOrClose="0" SynchronizeStatus="1" />',
             '        <light1 usingIndex="2" />', '        <light2 usingIndex="2" />',
             "        <customColor />", "        <customLight />", "        <ribbon />", "        <onboardBinding />",
             "        <macro>"]
    for item in items:
        lines.append('            <item keyCode="%s" keyChar="%s" operateType="%s" repeatNum="%s" mode="%s" Value="%s" />'
                     % tuple(attr(t) for t in item))
    lines += ["        </macro>", "        <dpi />", "        <function>",
              '            <Setting feature1="0" feature2="0" feature3="0" feature4="1" />', "        </function>",
              "        <bindMacro />", "    </config>", "</Parameters>"]
    return "\n".join(lines) + "\n"


def write_fast_files(model, layout, device_kind):
    files = [(suffix, kind, index, name) for (suffix, index, name), kind in zip(FAST_FILES, ("qwerty", "mac", "dvorak"))]
    if device_kind == FULL_ONBOARD_KIND:
        files.append((FN_FILE[0], "fn", FN_FILE[1], FN_FILE[2]))
    written = []
    for suffix, kind, index, name in files:
        with open(os.path.join(OUT_DIR, model + suffix), "w", encoding="utf-8", newline="\n") as f:
            f.write(fast_document(layout, kind, index, name))
        written.append(model + suffix)
    return written


def write_qrc(models, fast_files):
    lines = ["<RCC>", '    <qresource prefix="/images">']
    lines += ["        <file>configDir/onboardDeviceConfig/KeyInfo_%s.config</file>" % m for m in models]
    lines += ["        <file>configDir/onboardDeviceConfig/%s</file>" % f for f in fast_files]
    lines += ["    </qresource>", "</RCC>"]
    with open(QRC, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    written = []
    fast_files = []
    for model, _count, _width, _height in keyboards():
        with open(os.path.join(CONFIG_DIR, "KeyInfo_%s.config" % model), encoding="utf-8") as f:
            picture = json.load(f)
        if picture.get("Keyboard", {}).get("supportOnboard") != 1:
            continue
        width, height = page_size(model)
        doc = document(picture, width, height)
        check(model, doc, width, height)
        write(doc, os.path.join(OUT_DIR, "KeyInfo_%s.config" % model))
        written.append(model)
        fast_files += write_fast_files(model, doc, picture["Keyboard"].get("hidDeviceType", 1))
    write_qrc(written, fast_files)
    print("%d on-board layouts and %d fast configurations written" % (len(written), len(fast_files)))


if __name__ == "__main__":
    main()
