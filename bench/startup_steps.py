#!/usr/bin/env python3
# Start-up steps of one or more builds of the program, started alternately on an X server, each in fresh
# per-user folders with the emulated BX427 and BX410: the median time from the process start to each trace
# line that marks a step, and to the first paint.
#
#   DISPLAY=:N bench/startup_steps.py [-n RUNS] <program> [<program> ...]
#
# Run it under an X server of its own (e.g. `Xvfb :87 -screen 0 1280x720x24 &`, then DISPLAY=:87), not
# under xvfb-run per program, so that every start meets the same server. Each start is stopped once it has
# printed its first paint line. Folders are made under $TMPDIR (default /tmp) and removed.
import argparse
import os
import re
import shutil
import statistics
import subprocess
import tempfile
import time

# Trace lines of the program (--verbose) that mark the steps, in start order.
MARKERS = [
    ("main", "application sleep"),
    ("single-instance server listening", "listening as the first instance"),
    ("main window constructed", "Zevrin Runing"),
    ("main window shown", "Main window shown"),
    ("first paint done", "Main window painted"),
]


def start_once(program, resources):
    base = tempfile.mkdtemp(prefix="zevrin-steps-")
    try:
        for sub in ("data", "run", "home"):
            os.makedirs(os.path.join(base, sub), mode=0o700)
        env = dict(os.environ, HOME=base + "/home", XDG_DATA_HOME=base + "/data", XDG_RUNTIME_DIR=base + "/run",
                   TMPDIR=base + "/run", QT_QPA_PLATFORM="xcb", ZEVRIN_EMULATE="BX427,BX410")
        if resources:
            env["ZEVRIN_RESOURCES"] = resources
        seen = {}
        started = time.monotonic()
        process = subprocess.Popen([program, "--verbose"], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        for raw in process.stdout:
            at = (time.monotonic() - started) * 1000
            line = raw.decode(errors="replace")
            for name, marker in MARKERS:
                if name not in seen and marker in line:
                    seen[name] = at
            if MARKERS[-1][0] in seen:
                break
        process.terminate()
        process.wait()
        return seen
    finally:
        shutil.rmtree(base, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("-n", type=int, default=9, help="starts of each program")
    parser.add_argument("--resources", default="", help="ZEVRIN_RESOURCES for every program")
    parser.add_argument("programs", nargs="+")
    args = parser.parse_args()
    times = {p: {name: [] for name, _ in MARKERS} for p in args.programs}
    for _ in range(args.n):
        for program in args.programs:
            for name, at in start_once(program, args.resources).items():
                times[program][name].append(at)
    print("%-34s" % "median ms from the process start", *["%14s" % ("program %d" % (i + 1))
                                                          for i in range(len(args.programs))])
    for name, _ in MARKERS:
        cells = []
        for program in args.programs:
            values = times[program][name]
            cells.append("%14s" % ("%.1f" % statistics.median(values) if values else "-"))
        print("%-34s" % name, *cells)
    for i, program in enumerate(args.programs):
        print("program %d: %s" % (i + 1, program))


if __name__ == "__main__":
    main()
