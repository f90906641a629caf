// The emulated keyboard's on-board memory rebuilt from key-data and macro-data reports.
#include "emulatedonboard.h"

namespace {
// A full key packet holds fourteen four-byte entries; a shorter one closes its layer.
constexpr int kKeyDataBytes = 56;
// Sub-packets 0 to 3 carry 58 bytes and sub-packet 4 carries 24: 4 × 58 + 24 = 256, one slot
// image.
constexpr int kSubPacketBytes = 58;
constexpr int kLastSubPacket = 4;
constexpr int kLastSubPacketBytes = 24;
constexpr int kSlotImageBytes = 256;
constexpr int kPayloadOffset = 6;
} // namespace

void EmulatedOnboardMemory::receiveKeyData(const hidReport &report)
{
    // An unknown layer code only adds a fault line; its data is still stored below.
    const int layer = report[2];
    const int packet = report[4];
    const int length = report[5];
    if (layer != 0 && layer != 1 && layer != 3)
        m_summary.faults.append(QStringLiteral("key data for layer code %1").arg(layer));
    // A packet must be the layer's next number, but packet 0 is always taken as a restart. A
    // packet in sequence after a short one is still reported.
    if (packet != m_nextPacket.value(layer, 0) && packet != 0)
        m_summary.faults.append(QStringLiteral("layer %1: packet %2 where %3 was due")
                                    .arg(layer)
                                    .arg(packet)
                                    .arg(m_nextPacket.value(layer, 0)));
    else if (packet != 0 && m_layerClosed.value(layer))
        m_summary.faults.append(QStringLiteral("layer %1: packet %2 after a short one").arg(layer).arg(packet));
    // The length must be a multiple of 4 from 4 to 56. Otherwise nothing is stored, and the next
    // expected packet stays as it was.
    if (length <= 0 || length > kKeyDataBytes || length % 4 != 0) {
        m_summary.faults.append(QStringLiteral("layer %1 packet %2: length %3").arg(layer).arg(packet).arg(length));
        return;
    }
    QByteArray &entries = m_summary.layers[layer];
    // The layer is cut back to where this packet begins, then zero-padded over packets never
    // received. Packet 2 reaching an empty layer leaves 112 zero bytes before its data; packet 0
    // sent again drops all that followed it.
    entries = entries.left(packet * kKeyDataBytes);
    entries.append(QByteArray(packet * kKeyDataBytes - entries.size(), '\0'));
    entries.append(reinterpret_cast<const char *>(report.data()) + kPayloadOffset, length);
    m_nextPacket[layer] = packet + 1;
    m_layerClosed[layer] = length < kKeyDataBytes;
}

bool EmulatedOnboardMemory::receiveMacroData(const hidReport &report)
{
    const int slot = report[2];
    const int sub = report[4];
    const int length = report[5];
    // The length due depends on the sub-packet: 24 for the last, 58 otherwise.
    const int due = sub == kLastSubPacket ? kLastSubPacketBytes : kSubPacketBytes;
    // A slot beyond the count is rejected whole, with no change to the images or the expected
    // sub-packets.
    if (slot >= m_summary.slotCount) {
        m_summary.faults.append(QStringLiteral("slot %1 beyond the %2 slots").arg(slot).arg(m_summary.slotCount));
        return false;
    }
    // An out-of-order sub-packet is reported but still written, unless its index is beyond 4 and
    // has no place in the image.
    if (sub > kLastSubPacket || sub != m_nextSub.value(slot, 0)) {
        m_summary.faults.append(QStringLiteral("slot %1: sub-packet %2 where %3 was due")
                                    .arg(slot)
                                    .arg(sub)
                                    .arg(m_nextSub.value(slot, 0)));
        if (sub > kLastSubPacket)
            return false;
    }
    if (length != due)
        m_summary.faults.append(QStringLiteral("slot %1 sub-packet %2: length %3").arg(slot).arg(sub).arg(length));
    QByteArray &image = m_summary.macroSlots[slot];
    // The image is created zero-filled on its first write.
    if (image.size() != kSlotImageBytes)
        image = QByteArray(kSlotImageBytes, '\0');
    // At most the due length is copied, so a sub-packet never spills into its neighbour.
    // Sub-packet 4 ends at 232 + 24 = 256.
    const int count = qMin(length, due);
    image.replace(sub * kSubPacketBytes, count, reinterpret_cast<const char *>(report.data()) + kPayloadOffset,
        count);
    // After the last sub-packet the slot expects 0 again, ready for the next download.
    m_nextSub[slot] = sub == kLastSubPacket ? 0 : sub + 1;
    // The download counts as over on the highest slot's last sub-packet (slot 9 sub 4 with ten
    // slots), whether or not the other slots arrived.
    const bool over = slot == m_summary.slotCount - 1 && sub == kLastSubPacket;
    if (over)
        ++m_summary.downloads;
    return over;
}

void EmulatedOnboardMemory::clear()
{
    // The slot count is kept across the clear; the faults, images, layers and download count start
    // over.
    const int slotCount = m_summary.slotCount;
    m_summary = Summary();
    m_summary.slotCount = slotCount;
    m_nextPacket.clear();
    m_layerClosed.clear();
    m_nextSub.clear();
}
