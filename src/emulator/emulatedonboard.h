// The emulated keyboard's on-board memory: key layers and macro slots as the 0x18 and 0x19 reports rebuild them.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QStringList>

#include "hid/hidreport.h"

// Not locked: the device keeps it under its own mutex.
class EmulatedOnboardMemory
{
public:
    struct Summary
    {
        // Key entries (four bytes a key) by layer code, in the order the packets carried them.
        QMap<int, QByteArray> layers;
        // 256-byte images by slot; a slot the host never wrote is missing.
        QMap<int, QByteArray> macroSlots;
        // One line per packet number, sub-packet index, length or slot that does not add up.
        QStringList faults;
        int slotCount = 10;
        int downloads = 0; // last slots completed
    };

    void setSlotCount(int count) { m_summary.slotCount = count; }
    void receiveKeyData(const hidReport &report);
    // true when the report completed the last slot: the download is over.
    bool receiveMacroData(const hidReport &report);
    // A factory restore: nothing stored any more.
    void clear();
    Summary summary() const { return m_summary; }

private:
    QMap<int, int> m_nextPacket; // by layer code
    QMap<int, bool> m_layerClosed; // its last packet was short
    QMap<int, int> m_nextSub; // by slot
    Summary m_summary;
};
