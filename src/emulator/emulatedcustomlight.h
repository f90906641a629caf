// The emulated keyboard's custom-light slots: the eight 0x09 packets of a
// slot put back together into its 132 key colours.
#pragma once

#include <QByteArray>
#include <QStringList>

#include "hid/hidreport.h"

// Not locked: the device keeps it under its own mutex.
class EmulatedCustomLight
{
public:
    static constexpr int kSlots = 3; // 0 and 1 in use, 2 the list being edited
    static constexpr int kPackets = 8;
    static constexpr int kKeys = 132;

    struct Summary
    {
        QByteArray slotColours[kSlots]; // red, green, blue per key, row-major; empty until written whole
        int writes[kSlots] = {}; // whole writes per slot
        QStringList faults; // packets whose slot, index or length does not add up
    };

    // Byte 2 the slot, byte 4 the packet index (0-7), byte 5 the colour byte
    // count: 54 for packets 0-6 (18 keys each), 18 for packet 7 (6 keys).
    void receivePacket(const hidReport &packet);
    Summary summary() const { return m_summary; }

private:
    static constexpr int kBroken = -1; // waiting for a packet 0
    struct Assembly
    {
        QByteArray bytes;
        int nextIndex = 0;
    };
    void fault(const QString &what);
    Assembly m_assembly[kSlots];
    Summary m_summary;
};
