// The emulated mouse's button table, rebuilt from the 0x47 reports.
#include "emulatedmousekeys.h"

namespace {
// Offset 0 with this count marks a single report, not the first packet of a macro table.
constexpr int kSingleLength = 0x3A;
constexpr int kEndMarker = 0xFF;
constexpr int kHeaderBytes = 8; // function type and seven parameter bytes
constexpr int kEventCountByte = 3; // of the table: the number of event bytes
// Exactly these bytes are copied from a single report, whatever else the report carries.
constexpr int kSingleBytes = 11; // function type and up to ten parameter bytes
} // namespace

void EmulatedMouseKeys::receive(const hidReport &report)
{
    // The button byte keys both maps; a button seen for the first time gets a new entry.
    const int button = report[2];
    // Bytes 3 and 4 both 0xFF mark an end packet. This is tested before the offset, so an end
    // packet is never taken as data.
    if (report[3] == kEndMarker && report[4] == kEndMarker) {
        receiveEnd(button, report);
        return;
    }
    const int offset = report[4];
    const int count = report[5];
    // A single report replaces the button's table straight away and leaves any open assembly for
    // that button as it was.
    if (offset == 0 && count == kSingleLength) {
        m_summary.tables[button]
            = QByteArray(reinterpret_cast<const char *>(report.data()) + kHidPayloadOffset, kSingleBytes);
        return;
    }
    receiveData(button, offset, count, report);
}

void EmulatedMouseKeys::receiveData(int button, int offset, int count, const hidReport &report)
{
    Assembly &a = m_assemblies[button];
    // A count reaching past the report closes the assembly. Its later packets then fail the offset
    // check below, until an offset 0 starts a new table.
    if (kHidPayloadOffset + count > kHidReportSize) {
        m_summary.faults << QStringLiteral("button %1: count %2 beyond the report").arg(button).arg(count);
        a.open = false;
        return;
    }
    // Offset 0 starts the table again, dropping bytes of an open one. Any other offset must equal
    // the bytes held so far: after counts of 50 and 50, only offset 100 is taken.
    if (offset == 0) {
        if (a.open)
            m_summary.faults << QStringLiteral("button %1: new table before the end of the last").arg(button);
        a.bytes.clear();
        a.open = true;
    } else if (!a.open || offset != a.bytes.size()) {
        m_summary.faults << QStringLiteral("button %1: offset %2, expected %3")
                                .arg(button)
                                .arg(offset)
                                .arg(a.open ? a.bytes.size() : 0);
        a.open = false;
        return;
    }
    a.bytes.append(reinterpret_cast<const char *>(report.data()) + kHidPayloadOffset, count);
}

void EmulatedMouseKeys::receiveEnd(int button, const hidReport &report)
{
    Assembly &a = m_assemblies[button];
    if (!a.open) {
        m_summary.faults << QStringLiteral("button %1: end without a table").arg(button);
        return;
    }
    // The assembly closes whatever the outcome, so a second end packet gives "end without a
    // table".
    a.open = false;
    // The expected length is 8 header bytes plus the event count in byte 3. A byte 3 of 12 gives
    // 20. With three bytes or fewer the length is -1, which never matches.
    const int length = a.bytes.size() > kEventCountByte
        ? kHeaderBytes + static_cast<unsigned char>(a.bytes.at(kEventCountByte))
        : -1;
    if (length != a.bytes.size()) {
        m_summary.faults << QStringLiteral("button %1: %2 table bytes, the header says %3")
                                .arg(button)
                                .arg(a.bytes.size())
                                .arg(length);
        return;
    }
    // Byte 6 of the end packet must repeat the function type held in the table's first byte.
    if (static_cast<unsigned char>(a.bytes.at(0)) != report[6]) {
        m_summary.faults << QStringLiteral("button %1: end packet of another function type").arg(button);
        return;
    }
    // Only a table that passed every check replaces the stored one; each failure above leaves the
    // earlier table in place.
    m_summary.tables[button] = a.bytes;
}
