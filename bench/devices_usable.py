#!/usr/bin/env python3
# Start -> devices usable: starts the program with 1, 2, 4 and 8 emulated
# devices and reads from its day log when the last device's link was opened.
#
# Each run gets fresh XDG_DATA_HOME, XDG_RUNTIME_DIR, HOME and TMPDIR folders
# and the offscreen platform. With several programs (for example the build
# before a change and after it) their runs alternate, so both see the same
# load. Times are from just before the process starts to the moment the
# marker line shows up in the day log (polled every millisecond or two):
#   window   "END DMainWidget INIT" (the main window built)
#   listed   "Device listing (mode 10)" (the first listing handed on)
#   usable   the n-th "Opened " line (every device's link open)
# and usable - window, which leaves out the start-up before the device
# listing (the noisiest part on a loaded machine).
#
#   bench/devices_usable.py [--runs N] [--counts 1,2,4,8] LABEL=PROGRAM ...
import argparse
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# A keyboard, the mouse, then more keyboards: distinct models, so every
# device gets its own ids, path, serial and profile folder.
MODELS = ["BX427", "BX410", "BX390", "BX424", "BX432", "BX434", "BX455", "BX459"]
TIMEOUT_S = 30.0


def models_for(count):
    return ",".join(MODELS[i % len(MODELS)] for i in range(count))


def day_log_text(home):
    text = ""
    for path in glob.glob(os.path.join(home, "**", "LogCollect", "*Log.txt"), recursive=True):
        try:
            with open(path, "rb") as log:
                text += log.read().decode("latin-1")
        except OSError:
            pass
    return text


def one_run(program, count):
    """Milliseconds to each marker (None when it never came)."""
    home = tempfile.mkdtemp(prefix="zevrin-usable-")
    try:
        env = dict(os.environ)
        for name in ("XDG_DATA_HOME", "XDG_RUNTIME_DIR", "HOME", "TMPDIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"):
            folder = os.path.join(home, name.lower())
            os.makedirs(folder, mode=0o700)
            env[name] = folder
        env["QT_QPA_PLATFORM"] = "offscreen"
        env["ZEVRIN_EMULATE"] = models_for(count)
        marks = {"window": None, "listed": None, "usable": None}
        start = time.monotonic()
        process = subprocess.Popen([program], env=env, cwd=home, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            while time.monotonic() - start < TIMEOUT_S and process.poll() is None:
                text = day_log_text(home)
                now = (time.monotonic() - start) * 1000.0
                if marks["window"] is None and "END DMainWidget INIT" in text:
                    marks["window"] = now
                if marks["listed"] is None and "Device listing (mode 10)" in text:
                    marks["listed"] = now
                if text.count("Opened ") >= count:
                    marks["usable"] = now
                    break
                time.sleep(0.001)
        finally:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        return marks
    finally:
        shutil.rmtree(home, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--counts", default="1,2,4,8")
    parser.add_argument("programs", nargs="+", help="LABEL=PATH of a zevrin executable")
    args = parser.parse_args()
    programs = [(label, os.path.abspath(path)) for label, path in (p.split("=", 1) for p in args.programs)]
    counts = [int(c) for c in args.counts.split(",")]
    results = {(label, count): [] for label, _ in programs for count in counts}
    for run in range(args.runs):
        for count in counts:
            for label, path in programs:
                results[(label, count)].append(one_run(path, count))
        print(f"run {run + 1}/{args.runs} done", file=sys.stderr)

    with open("/proc/loadavg") as load:
        print(f"load average at the end: {' '.join(load.read().split()[:3])}")
    print(f"{args.runs} runs each, medians in ms (min-max of usable)")
    print("| program | devices | window | listed | usable | usable min-max | usable - window |")
    print("|---|---|---|---|---|---|---|")
    for count in counts:
        for label, _ in programs:
            runs = results[(label, count)]

            def median(mark):
                values = [r[mark] for r in runs if r[mark] is not None]
                return (f"{statistics.median(values):.0f}" if values else "-"), values

            window, _ = median("window")
            listed, _ = median("listed")
            usable, values = median("usable")
            spread = f"{min(values):.0f}-{max(values):.0f}" if values else "-"
            after = [r["usable"] - r["window"] for r in runs if r["usable"] is not None and r["window"] is not None]
            after_window = f"{statistics.median(after):.0f}" if after else "-"
            missing = len(runs) - len(values)
            note = f" ({missing} runs never usable)" if missing else ""
            print(f"| {label} | {count} | {window} | {listed} | {usable} | {spread}{note} | {after_window} |")


if __name__ == "__main__":
    main()
