#!/bin/sh
# Sets up a fresh Debian 12 machine, builds Zevrin and starts it. Without a
# supported device attached (and ZEVRIN_EMULATE unset) it starts with an
# emulated keyboard and mouse.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
sh scripts/build.sh build

# A supported device shows up as a hidraw node whose HID_ID carries one of
# the vendor/product pairs of the built-in support list.
supported_device_attached() {
    pairs=$(sed -n 's/.*Vid="\([0-9A-Fa-f]*\)" Pid="\([0-9A-Fa-f]*\)".*/\1:\2/p' images/configDir/hidListSupport.xml \
        | tr 'a-f' 'A-F')
    for uevent in /sys/class/hidraw/hidraw*/device/uevent; do
        [ -r "$uevent" ] || continue
        id=$(sed -n 's/^HID_ID=[0-9A-Fa-f]*:0000\([0-9A-Fa-f]*\):0000\([0-9A-Fa-f]*\)$/\1:\2/p' "$uevent" | tr 'a-f' 'A-F')
        for pair in $pairs; do
            [ "$id" = "$pair" ] || continue
            node=/dev/$(basename "$(dirname "$(dirname "$uevent")")")
            if [ ! -w "$node" ]; then
                echo "$node is a supported device this user cannot open: install the udev rule"
                echo "(README, \"Device access\") and replug the device."
            fi
            return 0
        done
    done
    return 1
}

if [ -z "${ZEVRIN_EMULATE+set}" ] && ! supported_device_attached; then
    echo "No supported device is connected: starting with emulated BX427 and BX326 keyboards and a BX410 mouse."
    echo "(Set ZEVRIN_EMULATE= to start without them.)"
    # BX326 brings the LCD screen and on-board mode, which BX427 lacks.
    export ZEVRIN_EMULATE=BX427,BX326,BX410
fi
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
    echo "No display found: starting under xvfb-run (nothing will be visible)."
    exec xvfb-run -a build/bin/zevrin "$@"
fi
exec build/bin/zevrin "$@"
