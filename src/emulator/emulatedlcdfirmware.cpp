// The emulated keyboard's LCD firmware loader.
#include "emulatedlcdfirmware.h"

namespace {
constexpr int kFirmwareDataBytes = 48;
constexpr int kFirmwareEndIndex = 0xFFFF;
constexpr int kLength = 0x32; // byte 5 of every firmware packet
} // namespace

// Only the image and the expected index start over; the counts, faults and reply schedule carry on
// across start commands.
void EmulatedLcdFirmware::receiveStart()
{
    ++m_summary.startCommands;
    m_summary.image.clear();
    m_nextIndex = 0;
}

int EmulatedLcdFirmware::receivePacket(const hidReport &packet)
{
    // The count is read before the increment: with fromPacket 3 the first three packets get 0 and
    // the fourth gets the set status.
    const int reply = m_packetsSeen >= m_replyFrom ? m_replyStatus : 0;
    ++m_packetsSeen;
    const int index = packet[3] * 256 + packet[4];
    // A wrong length byte is only logged; the packet is still processed.
    if (packet[5] != kLength)
        m_summary.faults.append(QStringLiteral("packet %1 with length byte %2").arg(index).arg(packet[5]));
    // An end packet leaves the image and the expected index untouched.
    if (index == kFirmwareEndIndex) {
        ++m_summary.endPackets;
        m_summary.endPacket = QByteArray(reinterpret_cast<const char *>(packet.data()), kHidReportSize);
        return reply;
    }
    ++m_summary.dataPackets;
    if (index == m_nextIndex - 1)
        return reply; // sent again: the loader has it already
    // An out-of-order packet is dropped without moving m_nextIndex, so the expected packet is
    // still accepted afterwards.
    if (index != m_nextIndex) {
        m_summary.faults.append(QStringLiteral("packet %1 after %2").arg(index).arg(m_nextIndex - 1));
        return reply;
    }
    for (int i = 0; i < kFirmwareDataBytes; ++i)
        m_summary.image.append(static_cast<char>(~packet[kHidPayloadOffset + i]));
    m_nextIndex = index + 1;
    return reply;
}
