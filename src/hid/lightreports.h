// The reports that carry a profile's lighting, DPI and polling rate to a device.
#pragma once

#include "hid/hidreport.h"
#include "store/profilerecords.h"

#include <QByteArray>
#include <QList>
#include <QMap>

constexpr unsigned char kCmdMouseDpi = 0x41;
constexpr unsigned char kCmdMouseLightConfig = 0x42;
constexpr unsigned char kCmdMousePollingRate = 0x46;

// Every value is sent as its low 8 bits; the report id is 0x01 (the channel
// changes it for collection-6 paths).

// 0x07 (keys, length 0x0E) or 0x08 (side light, length 0x0D): effect,
// brightness, speed, colour, background, direction, full-colour flag (0 for
// the static effect, which has no colour cycle) and on/off.
hidReport keyboardLightReport(const colorInfoData &color);
hidReport sideLightReport(const colorInfoData &color);

// The light switch: laid out as 0x07 (0x42 for a mouse, its around zone)
// from the stored item of the effect in use, byte 17 the new state (0 on,
// 1 off) and byte 16 the full-colour flag as stored, whatever the effect.
hidReport lightSwitchReport(const colorInfoData &light, int openOrClose, bool mouse);

// 0x09: one packet of a custom-light slot (0, 1, or 2 for a list that is
// not in use; -1 goes as 0xFF): byte 4 the packet index, byte 5 the colour
// byte count, the colours from byte 6 (at most 58 bytes).
hidReport customLightReport(int slot, int packetIndex, const QByteArray &colours);

// 0x17: light synchronisation on (byte 6 = 1) or off.
hidReport lightSyncReport(bool on);

// 0x42 for one mouse zone (0 around, 1 scroll, 2 logo): direction and on/off
// only for the around zone; the scroll and logo zones say whether they follow
// the around zone (byte 18: 1 when not linked).
hidReport mouseLightReport(int zone, const colorInfoData &color, bool linked);

// 0x41: the active level (its position from 0), then each level's enabled
// flag, X and Y codes and colour, then 0x01. A DPI value the table lacks is
// sent as the nearest value's code; the first nine levels fit, later ones
// are left out.
hidReport mouseDpiReport(int activePosition, const QList<dpiConfigInfo> &levels, const QMap<int, int> &dpiCodes);

// 0x46: polling-rate index 0 to 3 (125, 250, 500, 1000 Hz) as the divider
// 8, 4, 2, 1; any other index 0.
hidReport pollingRateReport(int index);
