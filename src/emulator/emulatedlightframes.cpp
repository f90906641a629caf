// The emulated keyboard's light frames: colour packets put back together.
#include "emulatedlightframes.h"

#include <algorithm>

namespace {
constexpr int kFullPacketBytes = 54;
}

void EmulatedLightFrames::receiveColourPacket(const hidReport &packet)
{
    // Target byte 2 picks the assembly. A target beyond the two assemblies is dropped without
    // counting anything.
    const int target = packet[2];
    if (target >= kTargets)
        return;
    Assembly &a = m_assembly[target];
    const int index = packet[4];
    // The colour count is capped at what fits after the payload offset, so a larger byte 5 cannot
    // read past the report.
    const int length = std::min<int>(packet[5], kHidReportSize - kHidPayloadOffset);
    // Index 0 always restarts the target's frame. Any other index must equal nextIndex, or the
    // frame is dropped. A frame that was under way (nextIndex > 0) counts as torn either way.
    // Example: indices 0, 1, 3 count one torn frame at 3 and set nextIndex to -1, so a following 4
    // is ignored and not counted again.
    if (index == 0) {
        if (a.nextIndex > 0)
            ++m_summary.tornFrames; // a new frame began before the last one ended
        a.bytes.clear();
        a.nextIndex = 0;
    } else if (index != a.nextIndex) {
        if (a.nextIndex > 0)
            ++m_summary.tornFrames;
        a.nextIndex = -1; // the rest of a broken frame is ignored
        return;
    }
    a.bytes.append(reinterpret_cast<const char *>(packet.data() + kHidPayloadOffset), length);
    ++a.nextIndex;
    // A short packet ends the frame. Two 54-byte packets and one of 20 give a 128-byte frame.
    // nextIndex goes back to -1, so a stray later index is ignored without counting as torn.
    if (length < kFullPacketBytes) {
        ++m_summary.wholeFrames;
        (target == 0 ? m_summary.lastKeyFrame : m_summary.lastSideFrame) = a.bytes;
        a.nextIndex = -1;
    }
}

void EmulatedLightFrames::receiveSync(const hidReport &report, qint64 timeNs)
{
    // Byte 6 is kept with the caller's time; the list grows in arrival order and is never trimmed
    // here.
    m_summary.syncReports.append({ timeNs, report[6] });
}

void EmulatedLightFrames::receiveMouseFrame(const hidReport &report)
{
    // Each mouse report is a frame on its own, with no index or order check, so the last one
    // replaces the previous.
    const int length = std::min<int>(report[5], kHidReportSize - kHidPayloadOffset);
    ++m_summary.mouseFrames;
    m_summary.lastMouseFrame = QByteArray(reinterpret_cast<const char *>(report.data() + kHidPayloadOffset), length);
}
