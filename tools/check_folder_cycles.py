#!/usr/bin/env python3
"""Says whether any two folders of src/ include each other, directly or round
a longer loop; the tests run it. Each folder is one layer, or a layer's
widget-free part and its views: either way a folder never includes one that
includes it back. Prints the loop and fails when there is one.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "src")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([A-Za-z0-9_]+)/', re.M)


def folder_edges():
    edges = {}
    for folder in sorted(os.listdir(SRC)):
        path = os.path.join(SRC, folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            if not name.endswith((".h", ".cpp")):
                continue
            with open(os.path.join(path, name), encoding="utf-8", errors="replace") as f:
                for target in INCLUDE.findall(f.read()):
                    if target != folder and os.path.isdir(os.path.join(SRC, target)):
                        edges.setdefault(folder, {}).setdefault(target, name)
    return edges


def find_loop(edges):
    """A list of folders that include each other in a ring, or None."""
    state = {}

    def visit(folder, trail):
        state[folder] = "open"
        for target in sorted(edges.get(folder, {})):
            if state.get(target) == "open":
                return trail[trail.index(target):] + [target]
            if target not in state:
                loop = visit(target, trail + [target])
                if loop:
                    return loop
        state[folder] = "done"
        return None

    for folder in sorted(edges):
        if folder not in state:
            loop = visit(folder, [folder])
            if loop:
                return loop
    return None


def main():
    edges = folder_edges()
    loop = find_loop(edges)
    if not loop:
        return 0
    print("src/ folders include each other:")
    for a, b in zip(loop, loop[1:]):
        print(f"  {a}/{edges[a][b]} includes {b}/")
    return 1


if __name__ == "__main__":
    sys.exit(main())
