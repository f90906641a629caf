// The emulated mouse's own settings: its DPI table and active level (0x41), its three light zones (0x42), its
// polling rate (0x46) and the factory state a profile reset (0x14) brings back.
#pragma once

#include <QByteArray>
#include <QList>

#include "hid/hidreport.h"

// Not locked: the device keeps it under its own mutex.
class EmulatedMouseSettings
{
public:
    // The mouse holds six DPI levels, as its profiles do: the levels after the sixth that a report may carry
    // have nowhere to go.
    static constexpr int kLevels = 6;
    struct Level
    {
        int enabled = 0;
        int codeX = 0;
        int codeY = 0;
        int red = 0;
        int green = 0;
        int blue = 0;
        bool operator==(const Level &other) const
        {
            return enabled == other.enabled && codeX == other.codeX && codeY == other.codeY && red == other.red
                && green == other.green && blue == other.blue;
        }
    };
    struct Summary
    {
        QList<Level> levels;
        int activeLevel = 2; // position from 0; 5 is the sniper level
        // Zone 0 around, 1 scroll, 2 logo: the fourteen bytes from the effect to the link byte (report bytes 6
        // to 19); empty until the host set the zone.
        QByteArray zones[3];
        int rateDivider = 2; // 1000 / Hz
        int resets = 0; // profile resets taken
        int dpiReports = 0;
    };

    EmulatedMouseSettings();
    void receiveDpi(const hidReport &report);
    void receiveZone(const hidReport &report);
    void receiveRate(const hidReport &report);
    // 0x14 with byte 6 = 1: the factory settings again.
    void receiveReset(const hidReport &report);
    Summary summary() const { return m_summary; }
    static Summary factorySettings();

private:
    Summary m_summary;
};
