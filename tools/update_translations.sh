#!/bin/sh
# Refreshes the shipped .ts files from the sources and fills them from
# translation/phrases.tsv. Run after adding or changing tr() texts; add the
# new texts' translations to phrases.tsv (the script lists missing ones).
set -e
cd "$(dirname "$0")/.."
LUPDATE=$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)
"$LUPDATE" -no-obsolete -locations none src -ts translation/Zh_SM.ts translation/English.ts translation/Korean.ts
python3 tools/fill_translations.py
