// The emulated keyboard's LCD screen.
#include "emulatedlcd.h"

namespace {
constexpr int kDataBytes = 48;
constexpr int kEndIndex = 0xFFFF;
constexpr int kFullLength = 0x34; // byte 5 of a full packet; a shorter one says its count + 2
} // namespace

int EmulatedLcd::receiveImagePacket(const hidReport &packet)
{
    const int reply = m_summary.imagePackets >= m_replyFrom ? m_replyStatus : 0;
    ++m_summary.imagePackets;
    const int index = packet[3] * 256 + packet[4];
    if (index == kEndIndex) {
        ++m_summary.endPackets;
        if (m_nextIndex > 0)
            m_summary.streams.append(m_current);
        else
            fault(QStringLiteral("end packet without a stream"));
        m_current = Stream();
        m_nextIndex = 0;
        return reply;
    }
    if (index == m_nextIndex - 1)
        return reply; // the host sent it again: the screen has it already
    const int count = packet[5] == kFullLength ? kDataBytes : packet[5] - 2;
    if (count < 1 || count > kDataBytes || (index != 0 && index != m_nextIndex)) {
        fault(QStringLiteral("packet %1 (length %2) after %3").arg(index).arg(packet[5]).arg(m_nextIndex - 1));
        m_nextIndex = -1; // the rest of a broken stream is ignored
        return reply;
    }
    if (index == 0) {
        if (m_nextIndex > 0)
            fault(QStringLiteral("stream started again after packet %1").arg(m_nextIndex - 1));
        m_current = Stream { packet[2], packet[56], packet[57], QByteArray() };
    }
    for (int i = 0; i < count; ++i)
        m_current.pixels.append(static_cast<char>(~packet[kHidPayloadOffset + i]));
    m_nextIndex = index + 1;
    return reply;
}

void EmulatedLcd::fault(const QString &what)
{
    m_summary.faults.append(what);
}
