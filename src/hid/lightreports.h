// The reports that carry a profile's lighting, DPI and polling rate to a device.
#pragma once

#include "hid/hidreport.h"
#include "hid/linkreports.h"
#include "store/profilerecords.h"

#include <QByteArray>
#include <QList>
#include <QMap>

constexpr unsigned char kCmdMouseDpi = 0x41;
constexpr unsigned char kCmdMouseLightConfig = 0x42;
constexpr unsigned char kCmdMousePollingRate = 0x46;

// The report id is 0x01 (the channel changes it for collection-6 paths).
// What a profile stores reaches the device only inside its range: the
// builders hold every value there (a hand-edited or imported file may hold
// anything), so no value wraps round into another byte. Speed and
// brightness are held to the maxima of the zone's light-mode list as the
// device reported them; a maximum of 0 (no list, or none reported) leaves
// the light panel's own steps, 0 to kDefaultLightLevelMax.
constexpr int kDefaultLightLevelMax = 4;

// A light configuration as a device takes it: effect 0-255, brightness and
// speed 0 to the zone's maxima, colours 0-255, direction 0-7, the
// full-colour and on/off flags 0 or 1 (any value other than 0 is 1).
colorInfoData deviceLightConfig(const colorInfoData &color, const lightModeList &levels);

// 0x07 (keys, length 0x0E) or 0x08 (side light, length 0x0D): effect,
// brightness, speed, colour, background, direction, full-colour flag (0 for
// the static effect, which has no colour cycle) and on/off.
hidReport keyboardLightReport(const colorInfoData &color, const lightModeList &levels = {});
hidReport sideLightReport(const colorInfoData &color, const lightModeList &levels = {});

// The light switch: laid out as 0x07 (0x42 for a mouse, its around zone)
// from the stored item of the effect in use, byte 17 the new state (0 on,
// 1 off) and byte 16 the full-colour flag as stored, whatever the effect.
hidReport lightSwitchReport(const colorInfoData &light, int openOrClose, bool mouse, const lightModeList &levels = {});

// 0x09: one packet of a custom-light slot (0, 1, or 2 for a list that is
// not in use; -1 goes as 0xFF, and a slot outside -1 to 2 as the nearer
// end): byte 4 the packet index, byte 5 the colour byte count, the colours
// from byte 6 (at most 58 bytes).
hidReport customLightReport(int slot, int packetIndex, const QByteArray &colours);

// 0x17: light synchronisation on (byte 6 = 1) or off.
hidReport lightSyncReport(bool on);

// 0x42 for one mouse zone (0 around, 1 scroll, 2 logo): direction and on/off
// only for the around zone; the scroll and logo zones say whether they follow
// the around zone (byte 18: 1 when not linked).
hidReport mouseLightReport(int zone, const colorInfoData &color, bool linked, const lightModeList &levels = {});

// 0x41: the active level (its position from 0), then each level's enabled
// flag, X and Y codes and colour, then 0x01. A DPI value the table lacks is
// sent as the nearest value's code; the first nine levels fit, later ones
// are left out. The active position is held to the levels sent (0 without
// any), the enabled flag to 0 or 1 and the colours to 0-255.
hidReport mouseDpiReport(int activePosition, const QList<dpiConfigInfo> &levels, const QMap<int, int> &dpiCodes);
// The active position a DPI report names for a profile of levelCount
// levels: the level the mouse then runs.
int dpiReportPosition(int activePosition, int levelCount);

// 0x46: polling-rate index 0 to 3 (125, 250, 500, 1000 Hz) as the divider
// 8, 4, 2, 1; any other index 0.
hidReport pollingRateReport(int index);
