// The emulated keyboard's LCD firmware loader: the image its 0x23 packets
// rebuild and how it answers the start command and the packets.
#pragma once

#include <QByteArray>
#include <QStringList>

#include "hid/hidreport.h"

// Not locked: the device keeps it under its own mutex
// (EmulatedDevice::lcdFirmware, EmulatedDevice::updateLcdFirmware).
class EmulatedLcdFirmware
{
public:
    static constexpr int kSilent = -1;

    // The image as the loader rebuilt it: the data of the packets in order,
    // inverted back; a packet sent again is taken once.
    struct Summary
    {
        int startCommands = 0; // 0x22 received
        int dataPackets = 0; // 0x23 data packets received, resends included
        int endPackets = 0;
        QByteArray image;
        QByteArray endPacket; // the last end packet as written
        QStringList faults; // packets out of order or badly formed
    };

    // The 0x22 reply (status 0), or none while silent.
    bool startSilent() const { return m_startSilent; }
    void setStartSilent(bool silent) { m_startSilent = silent; }
    // What each 0x23 is answered with: status 0, 3 or 1, or (kSilent)
    // nothing; the packets before the given count get status 0.
    void setPacketReply(int status, int fromPacket = 0) { m_replyStatus = status, m_replyFrom = fromPacket; }
    // Whether the screen still asks for an upgrade (0x26 status 2) after an
    // end packet; by default a finished upgrade clears the request.
    bool keepsUpgradeRequest() const { return m_keepsRequest; }
    void setKeepsUpgradeRequest(bool keeps) { m_keepsRequest = keeps; }

    // A start command: a new image begins.
    void receiveStart();
    // Takes one 0x23 packet; the status to answer it with, or kSilent.
    int receivePacket(const hidReport &packet);
    Summary summary() const { return m_summary; }

private:
    Summary m_summary;
    int m_nextIndex = 0;
    int m_packetsSeen = 0; // for the reply schedule, end packets included
    bool m_startSilent = false;
    int m_replyStatus = 0;
    int m_replyFrom = 0;
    bool m_keepsRequest = false;
};
