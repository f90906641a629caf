#!/usr/bin/env python3
"""Writes the udev rule that lets the user at the seat open the supported devices.

Without it only root can open the /dev/hidraw* nodes of the keyboards and
mice. The rule tags each supported vendor/product pair of
images/configDir/hidListSupport.xml with "uaccess", which the login manager
turns into a file access right for the user at the seat. It must sort before
73-seat-late.rules, where the tag takes effect. Run
    python3 tools/gen_udev_rules.py
after changing the support list; with --check it only says whether
udev/70-zevrin.rules is up to date (the tests run that).
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SUPPORT_LIST = os.path.join(ROOT, "images", "configDir", "hidListSupport.xml")
RULES = os.path.join(ROOT, "udev", "70-zevrin.rules")
HEX4 = re.compile(r"^[0-9A-Fa-f]{4}$")


def supported_pairs(path):
    """(vid, pid, what) per item, lower case as sysfs writes them; a pair that
    is not four hexadecimal digits each stops the script rather than end up
    in a rule."""
    pairs = []
    for item in ET.parse(path).getroot().iter("item"):
        vid, pid = item.get("Vid", ""), item.get("Pid", "")
        if not HEX4.match(vid) or not HEX4.match(pid):
            sys.exit(f"{path}: item with Vid={vid!r} Pid={pid!r} is not four hexadecimal digits each")
        what = f'{item.get("hidType", "device")} ({item.get("nucName", "")})'
        pair = (vid.lower(), pid.lower(), what)
        if pair[:2] not in [p[:2] for p in pairs]:
            pairs.append(pair)
    return pairs


def rules_text(pairs):
    lines = [
        "# Written by tools/gen_udev_rules.py from images/configDir/hidListSupport.xml; do not edit.",
        "# Lets the user at the seat open the supported Kaltrosen keyboards and mice for Zevrin.",
        "# Install: sudo install -m 644 udev/70-zevrin.rules /etc/udev/rules.d/",
        "#          sudo udevadm control --reload && sudo udevadm trigger --subsystem-match=hidraw",
        "",
    ]
    for vid, pid, what in pairs:
        lines.append(f"# {what}")
        lines.append(f'SUBSYSTEM=="hidraw", ATTRS{{idVendor}}=="{vid}", ATTRS{{idProduct}}=="{pid}", TAG+="uaccess"')
    return "\n".join(lines) + "\n"


def main():
    text = rules_text(supported_pairs(SUPPORT_LIST))
    if "--check" in sys.argv[1:]:
        try:
            with open(RULES, encoding="utf-8") as f:
                current = f.read()
        except OSError as error:
            sys.exit(f"{RULES}: {error}")
        if current != text:
            sys.exit(f"{RULES} is out of date: run python3 tools/gen_udev_rules.py")
        return
    os.makedirs(os.path.dirname(RULES), exist_ok=True)
    temporary = RULES + ".new"
    with open(temporary, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(temporary, RULES)


if __name__ == "__main__":
    main()
