#!/usr/bin/env python3
"""Fills translation/*.ts from translation/phrases.tsv.

phrases.tsv has one row per source text: source, Simplified Chinese,
Korean and, only where the source text says something other than it means
(a misspelling, a class name as a window title), English (tab-separated;
"\\n" stands for a line break). The source texts stay as they are, since
stored files and the other languages are keyed by them. A text has the
same translation in every context. English.ts repeats the source texts
unless the row gives an English one, so loading English replaces any other
translation in force. Exits 1 when a source text has no row, listing the
missing ones.
"""
import csv
import os
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS_DIR = os.path.join(ROOT, "translation")
LANGUAGES = {"Zh_SM": ("zh_CN", 1), "Korean": ("ko_KR", 2), "English": ("en_US", None)}
ENGLISH_COLUMN = 3


def load_phrases():
    phrases = {}
    with open(os.path.join(TS_DIR, "phrases.tsv"), newline="", encoding="utf-8") as f:
        for row in csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE):
            if not row or row[0].startswith("#"):
                continue
            row = [cell.replace("\\n", "\n") for cell in row]
            phrases[row[0]] = row
    return phrases


def fill(name, phrases):
    lang, column = LANGUAGES[name]
    path = os.path.join(TS_DIR, name + ".ts")
    tree = ET.parse(path)
    root = tree.getroot()
    root.set("language", lang)
    missing = []
    for message in root.iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        if column is None:
            row = phrases.get(source, [])
            text = row[ENGLISH_COLUMN] if len(row) > ENGLISH_COLUMN and row[ENGLISH_COLUMN] else source
        elif source in phrases and len(phrases[source]) > column and phrases[source][column]:
            text = phrases[source][column]
        else:
            missing.append(source)
            continue
        translation.text = text
        translation.attrib.pop("type", None)
    tree.write(path, encoding="utf-8", xml_declaration=True)
    with open(path, "r+", encoding="utf-8") as f:
        body = f.read().replace("<?xml version='1.0' encoding='utf-8'?>", '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>', 1)
        f.seek(0)
        f.write(body + ("" if body.endswith("\n") else "\n"))
        f.truncate()
    return missing


def main():
    phrases = load_phrases()
    missing = set()
    for name in LANGUAGES:
        missing.update(fill(name, phrases))
    for text in sorted(missing):
        print("no translation for: %r" % text)
    sys.exit(1 if missing else 0)


if __name__ == "__main__":
    main()
