// The emulated keyboard's LCD screen: its settings, product reply and the
// picture streams the 0x24 packets rebuild.
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "hid/hidreport.h"

// Not locked: the device keeps it under its own mutex.
class EmulatedLcd
{
public:
    // A stream as the screen rebuilt it: the data of its packets in order,
    // inverted back, closed by an end packet.
    struct Stream
    {
        int target = 0; // byte 2: 0 picture, 1 background, 2 GIF, 3 boot logo
        int frameCount = 0; // byte 56 of its packets
        int frameIndex = 0; // byte 57
        QByteArray pixels;
    };
    struct Summary
    {
        QList<Stream> streams; // in the order their end packets came
        int imagePackets = 0; // 0x24 reports received, resends included
        int endPackets = 0;
        QStringList faults; // packets out of order or not fitting their stream
    };

    // What the screen answers each 0x24 with: status 0, 3 or 1, or (kSilent)
    // nothing; from the given count of packets on, the ones before get 0.
    static constexpr int kSilent = -1;
    void setImageReply(int status, int fromPacket) { m_replyStatus = status, m_replyFrom = fromPacket; }

    // Takes one image packet; the status to answer it with, or kSilent.
    int receiveImagePacket(const hidReport &packet);
    Summary summary() const { return m_summary; }

    int productStatus() const { return m_productStatus; }
    void setProductStatus(int status) { m_productStatus = status; }

private:
    void fault(const QString &what);

    Summary m_summary;
    Stream m_current;
    int m_nextIndex = 0; // -1: waiting for a packet 0
    int m_replyStatus = 0;
    int m_replyFrom = 0;
    int m_productStatus = 0;
};
