#!/usr/bin/env python3
"""Checks the package's copyright file (dist/copyright, machine-readable).

Its "Files:" patterns name files of this source tree, and the last stanza
that matches a file decides its licence. A stanza that names an installed
path (usr/bin/zevrin) or a file that is gone matches nothing here, or,
worse, the whole executable: each pattern other than "*" must match at least
one file of the tree, and none may match the program's own sources but a
file that declares a licence of its own (the metainfo's metadata_license),
which its stanza must give it. A licence notice beside a file
("font.LICENSE.txt" beside "font.ttf") has that file's licence. Every
stanza carries its licence text. The tests run it; exit status 1 names the
faults.
"""
import fnmatch
import os
import re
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


def declared_licence(path):
    """The licence a file of the tree declares itself, or None."""
    if not path.endswith(".metainfo.xml"):
        return None
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        found = re.search(r"<metadata_license>\s*([^<\s]+)\s*</metadata_license>", f.read())
    return found.group(1) if found else None


def notice_subject(path, files):
    """The files a licence notice ("x.LICENSE.txt") speaks for."""
    match = re.match(r"(.*)\.(LICENSE|LICENCE|COPYING)(\.txt)?$", path)
    if not match:
        return []
    return [f for f in files if f != path and os.path.splitext(f)[0] == match.group(1)]


def licence_of(path, paragraphs):
    """The licence of the last stanza that matches path."""
    licence = None
    for stanza in paragraphs:
        if "Files" in stanza and any(fnmatch.fnmatchcase(path, p) for p in stanza["Files"].split()):
            licence = stanza.get("License", "").split("\n")[0].strip()
    return licence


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
            own = [f for f in matched if f.startswith(OWN) and declared_licence(f) is None]
            if own:
                faults.append("Files: %s claims the program's own %s" % (pattern, ", ".join(own[:3])))
    for path in files:
        declared = declared_licence(path)
        if declared is not None and licence_of(path, paragraphs[1:]) != declared:
            faults.append("%s declares %s, but its stanza says %s"
                          % (path, declared, licence_of(path, paragraphs[1:])))
        for subject in notice_subject(path, files):
            if licence_of(path, paragraphs[1:]) != licence_of(subject, paragraphs[1:]):
                faults.append("the notice %s is under %s, the file it speaks for (%s) under %s"
                              % (path, licence_of(path, paragraphs[1:]), subject,
                                 licence_of(subject, paragraphs[1:])))
    for fault in faults:
        print("dist/copyright: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
