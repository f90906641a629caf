#!/usr/bin/env python3
"""Checks the package's copyright file (dist/copyright, machine-readable).

Its "Files:" patterns name files of this source tree, and the last stanza
that matches a file decides its licence. A stanza that names an installed
path (usr/bin/zevrin) or a file that is gone matches nothing here, or,
worse, the whole executable: each pattern other than "*" must match at least
one file of the tree, and none may match the program's own sources. Every
stanza carries its licence text. The tests run it; exit status 1 names the
faults.
"""
import fnmatch
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
COPYRIGHT = os.path.join(ROOT, "dist", "copyright")
# The program's own code and build: only "Files: *" speaks for them.
OWN = ("src/", "CMakeLists.txt", "dist/", "tools/", "tests/")


def stanzas(path):
    """Each paragraph as a dict of field to value (continuation lines joined)."""
    result, current, field = [], {}, None
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if not line.strip():
                if current:
                    result.append(current)
                current, field = {}, None
            elif line[0] in " \t" and field:
                current[field] += "\n" + line.strip()
            elif ":" in line:
                field, value = line.split(":", 1)
                current[field] = value.strip()
    if current:
        result.append(current)
    return result


def tree_files():
    skip = {".git"}
    for folder, dirs, files in os.walk(ROOT):
        dirs[:] = [d for d in dirs if d not in skip and not d.startswith("build")]
        for name in files:
            yield os.path.relpath(os.path.join(folder, name), ROOT)


def main():
    faults = []
    files = sorted(tree_files())
    paragraphs = stanzas(COPYRIGHT)
    for stanza in paragraphs[1:]:
        if "Files" not in stanza:
            continue
        if "License" not in stanza or "\n" not in stanza["License"]:
            faults.append("stanza Files: %s has no licence text" % stanza["Files"])
        for pattern in stanza["Files"].split():
            if pattern == "*":
                continue
            matched = [f for f in files if fnmatch.fnmatchcase(f, pattern)]
            if not matched:
                faults.append("Files: %s matches no file of the source tree" % pattern)
            own = [f for f in matched if f.startswith(OWN)]
            if own:
                faults.append("Files: %s claims the program's own %s" % (pattern, ", ".join(own[:3])))
    for fault in faults:
        print("dist/copyright: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
