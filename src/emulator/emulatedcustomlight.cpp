// The emulated keyboard's custom-light slots.
#include "emulatedcustomlight.h"

namespace {
constexpr int kKeysPerPacket = 18;

int expectedLength(int index)
{
    // Each packet but the last carries 18 keys of 3 bytes each, which is 54 bytes. The last packet
    // carries the remaining kKeys % 18 keys times 3 bytes.
    return index < EmulatedCustomLight::kPackets - 1 ? kKeysPerPacket * 3
                                                     : (EmulatedCustomLight::kKeys % kKeysPerPacket) * 3;
}
} // namespace

void EmulatedCustomLight::receivePacket(const hidReport &packet)
{
    // Byte 2 is the slot, byte 4 the packet index and byte 5 the payload length.
    const int slot = packet[2];
    const int index = packet[4];
    const int length = packet[5];
    // An unknown slot is recorded as a fault and no assembly is touched.
    if (slot >= kSlots) {
        fault(QStringLiteral("slot %1").arg(slot));
        return;
    }
    Assembly &a = m_assembly[slot];
    // A bad index or length marks the slot broken. Its later packets are then dropped until a
    // packet 0 restarts the write.
    if (index >= kPackets || length != expectedLength(index)) {
        fault(QStringLiteral("slot %1 packet %2 length %3").arg(slot).arg(index).arg(length));
        a = Assembly { QByteArray(), kBroken };
        return;
    }
    // Packet 0 always restarts the slot. It is a fault only when an earlier write had already
    // passed packet 0.
    if (index == 0) {
        if (a.nextIndex > 0)
            fault(QStringLiteral("slot %1 started again after packet %2").arg(slot).arg(a.nextIndex - 1));
        a.bytes.clear();
    } else if (index != a.nextIndex) {
        // Only the first out-of-order packet is recorded; the packets after it on a broken slot
        // are dropped silently.
        if (a.nextIndex != kBroken)
            fault(QStringLiteral("slot %1 packet %2 after %3").arg(slot).arg(index).arg(a.nextIndex - 1));
        a = Assembly { QByteArray(), kBroken }; // the rest of a broken write is ignored
        return;
    }
    a.bytes.append(reinterpret_cast<const char *>(packet.data() + kHidPayloadOffset), length);
    a.nextIndex = index + 1;
    // After the last packet, the assembled bytes become the slot's colours, the slot's write count
    // grows by one, and the assembly resets.
    if (a.nextIndex == kPackets) {
        m_summary.slotColours[slot] = a.bytes;
        ++m_summary.writes[slot];
        a = Assembly();
    }
}

void EmulatedCustomLight::fault(const QString &what)
{
    m_summary.faults.append(what);
}
