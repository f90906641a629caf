// The emulated mouse's DPI table, light zones, polling rate and reset.
#include "emulatedmousesettings.h"

// Starting from the factory state means the summary holds six levels before any DPI report, which
// receiveDpi relies on when it assigns by index.
EmulatedMouseSettings::EmulatedMouseSettings()
    : m_summary(factorySettings())
{
}

// What a new mouse profile holds: 800, 1500, 2200, 2900, 3600 and the sniper 600 DPI, level 3 in use, 500 Hz.
EmulatedMouseSettings::Summary EmulatedMouseSettings::factorySettings()
{
    Summary settings;
    // One code per level; X and Y take the same code.
    const int codes[kLevels] = { 0x12, 0x22, 0x32, 0x42, 0x53, 0x0D };
    const int colours[kLevels][3]
        = { { 255, 0, 0 }, { 255, 255, 0 }, { 0, 255, 0 }, { 0, 255, 255 }, { 0, 0, 255 }, { 128, 0, 255 } };
    for (int k = 0; k < kLevels; ++k)
        settings.levels << Level { 1, codes[k], codes[k], colours[k][0], colours[k][1], colours[k][2] };
    return settings;
}

void EmulatedMouseSettings::receiveDpi(const hidReport &report)
{
    ++m_summary.dpiReports;
    m_summary.activeLevel = report[6];
    for (int k = 0; k < kLevels; ++k) {
        // Six bytes per level from byte 7, in the order enabled, X, Y, red, green, blue. Level 0
        // takes bytes 7 to 12 and level 5 takes bytes 37 to 42.
        const int at = 7 + 6 * k;
        m_summary.levels[k]
            = Level { report[at], report[at + 1], report[at + 2], report[at + 3], report[at + 4], report[at + 5] };
    }
}

void EmulatedMouseSettings::receiveZone(const hidReport &report)
{
    const int zone = report[2];
    // Zones outside 0 to 2 are ignored; a kept zone's 14 bytes replace the earlier ones whole.
    if (zone < 0 || zone > 2)
        return;
    m_summary.zones[zone] = QByteArray(reinterpret_cast<const char *>(report.data()) + 6, 14);
}

void EmulatedMouseSettings::receiveRate(const hidReport &report)
{
    // Byte 6 is taken as it stands.
    m_summary.rateDivider = report[6];
}

void EmulatedMouseSettings::receiveReset(const hidReport &report)
{
    // Only byte 6 equal to 1 resets; any other value leaves the settings untouched.
    if (report[6] != 1)
        return;
    // The reset and DPI report counters outlive the reset. Levels, active level, rate and zones
    // (empty again) return to the factory state.
    const int resets = m_summary.resets + 1;
    const int dpiReports = m_summary.dpiReports;
    m_summary = factorySettings();
    m_summary.resets = resets;
    m_summary.dpiReports = dpiReports;
}
