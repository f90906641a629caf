// Readers of the reports a device link receives, as plain functions.
#pragma once

#include <cstdint>

#include <QList>
#include <QString>
#include <QStringList>

#include "hid/hidreport.h"
#include "store/profilerecords.h"

class QDateTime;
struct lcdProductInfo;

// The reports a device link reads and the greeting it writes, as plain
// functions over 64-byte reports. length is the count the device sent:
// readers look at no byte past it (those read as absent or 0), stay inside
// the report and refuse what does not hold the fields they need.

// The light modes a device offers for one zone, with the slider maxima.
struct lightModeList
{
    QList<int> modes;
    int32_t speedMax = 0;
    int32_t brightnessMax = 0;
};

// Marker bytes that end a light-mode list.
constexpr unsigned char kLightListMarkerA = 0xA5;
constexpr unsigned char kLightListMarkerB = 0x5A;

// One list from byte from: mode bytes up to a marker, markers skipped, then
// the speed and brightness maxima. Returns the byte after the brightness
// maximum (64 when the report ends first). A list without a marker takes the
// whole range as modes and 0 for both maxima; *hadMarker tells which.
int parseLightModeList(
    const hidReport &report, int from, lightModeList *list, bool *hadMarker = nullptr, int length = kHidReportSize);
// The three lists of a mouse's 0x43 (around, scroll, logo), one after the
// other from byte 6; all three are replaced. A list without its marker runs
// to the end of the report with maxima 0, and the lists after it come out
// empty. False when a list had no marker.
bool parseMouseLightModeLists(const hidReport &report, lightModeList *around, lightModeList *scroll,
    lightModeList *logo, int length = kHidReportSize);

// A light configuration report (0x07 keys, 0x08 side light): the twelve
// fields from ledType to ledOpenOrClose in bytes 6 to 17; ledUpdate 0.
colorInfoData lightConfigFromReport(const hidReport &report, int ledKeyboardOrSide, int length = kHidReportSize);

// A 0x15 reply's serial: UTF-8 from byte 6 to the first zero, whole. It is
// not cut to the 32 characters of a serial: two devices whose longer
// replies agree in the first 32 would otherwise share one profile folder.
QString serialFromReport(const hidReport &report, int length = kHidReportSize);

// The date and time report 0x25 for the given local time.
hidReport dateTimeReport(const QDateTime &now);

// The report that gives a keyboard's special key its mode (1 Voice, 2
// Brightness) in byte 13.
hidReport specialKeyModeReport(int mode);

// The comma-separated fields of a report's text (byte 6 to the first zero).
QStringList reportFields(const hidReport &report, int length = kHidReportSize);

// The model name in an identification reply 0x0D (its fifth field); false
// when the reply has fewer than five fields.
bool modelFromIdentification(const hidReport &report, QString *model, int length = kHidReportSize);

// An LCD settings reply 0x21 into the nine LCD settings (brightness, red,
// green, blue, animation speed, width, height, brightness maximum, speed
// maximum; a maximum is its byte - 1). A maximum whose byte is 0 (no range
// given) keeps its old value, and the result is false.
bool lcdSettingsFromReport(const hidReport &report, int32_t config[9], int length = kHidReportSize);

// An LCD product reply 0x26: its first six fields. False, and info
// untouched, when it has fewer than six.
bool lcdProductFromReport(const hidReport &report, lcdProductInfo *info, int length = kHidReportSize);

// A report of any length as 64 bytes: cut or padded with zeros.
hidReport reportFromBytes(const QByteArray &bytes);
// The report with every byte from length on set to 0.
hidReport zeroedFrom(const hidReport &report, int length);

// The fewest bytes a report of the command must hold before the link reads
// it (device type 0 keyboards and receivers, 1 mice); 2 for commands it
// only counts or ignores.
int minimumReportLength(int deviceType, unsigned char command);
