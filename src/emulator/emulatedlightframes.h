// The emulated devices' view of light synchronisation: a keyboard's colour
// packets (0x0F) put back together into frames, a mouse's whole frames
// (0x48), and the 0x17 reports with times.
#pragma once

#include <QByteArray>
#include <QList>

#include "hid/hidreport.h"

// Not locked: the device keeps it under its own mutex.
class EmulatedLightFrames
{
public:
    struct SyncReport
    {
        qint64 timeNs = 0;
        int on = 0; // byte 6
    };
    // What a test reads back.
    struct Summary
    {
        int wholeFrames = 0; // per target (keys and side count apart)
        int tornFrames = 0; // started and never finished in order
        QByteArray lastKeyFrame; // red, green, blue per LED of the last whole frame
        QByteArray lastSideFrame;
        int mouseFrames = 0; // 0x48 reports, each a whole frame
        QByteArray lastMouseFrame; // red, green, blue of the mouse's 18 LEDs
        QList<SyncReport> syncReports;
    };

    // A colour packet: byte 2 the target (0 keys, 1 side), byte 4 its index
    // in the frame, byte 5 its colour byte count. A frame is whole when its
    // packets come in order from index 0 and end with a short packet.
    void receiveColourPacket(const hidReport &packet);
    void receiveSync(const hidReport &report, qint64 timeNs);
    // A mouse colour frame: byte 5 its colour byte count, the colours from
    // byte 6.
    void receiveMouseFrame(const hidReport &report);
    Summary summary() const { return m_summary; }

private:
    static constexpr int kTargets = 2;
    struct Assembly
    {
        QByteArray bytes;
        int nextIndex = -1; // -1: no frame started
    };
    Assembly m_assembly[kTargets];
    Summary m_summary;
};
