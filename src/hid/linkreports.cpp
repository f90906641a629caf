// Readers of the reports a device link receives, and its greeting.
#include "linkreports.h"

#include <algorithm>
#include <cstring>

#include <QByteArray>
#include <QDateTime>

#include "app/ddatamanager.h"
#include "hid/hidcommands.h"
#include "store/fixedtext.h"
#include "store/recordtext.h"

namespace {
// Either marker byte ends a list, and a run of markers in any mix is skipped as one separator.
bool isMarker(unsigned char byte)
{
    return byte == kLightListMarkerA || byte == kLightListMarkerB;
}
} // namespace

// end is the device's length clamped to 0..64, so no byte past what was sent is read, and reading
// starts at byte 6 at the earliest. For example, bytes 1, 2, 3, 0xA5, 0x5A, 10, 100 from byte 6
// give modes {1, 2, 3}, speedMax 10, brightnessMax 100, and a return of 13.
int parseLightModeList(const hidReport &report, int from, lightModeList *list, bool *hadMarker, int length)
{
    const int end = std::clamp(length, 0, kHidReportSize);
    lightModeList parsed;
    int i = std::max(from, kHidPayloadOffset);
    while (i < end && !isMarker(report[i]))
        parsed.modes.append(report[i++]);
    // True only when the mode loop stopped on a marker rather than at the end.
    const bool marker = i < end;
    while (i < end && isMarker(report[i]))
        ++i;
    // Each maximum is read only while bytes remain; otherwise it keeps its default of 0.
    if (i < end)
        parsed.speedMax = report[i++];
    if (i < end)
        parsed.brightnessMax = report[i++];
    if (hadMarker)
        *hadMarker = marker;
    // The whole list is replaced, so earlier modes never linger; a null list only skips over the
    // bytes.
    if (list)
        *list = parsed;
    return i;
}

bool parseMouseLightModeLists(
    const hidReport &report, lightModeList *around, lightModeList *scroll, lightModeList *logo, int length)
{
    bool allMarked = true;
    // Each list starts where the previous one stopped, so a list without a marker takes the rest
    // of the report and leaves the later lists empty.
    int next = kHidPayloadOffset;
    for (lightModeList *list : { around, scroll, logo }) {
        bool marker = false;
        next = parseLightModeList(report, next, list, &marker, length);
        // All three lists are still parsed when one lacks its marker; only the result reports it.
        allMarked = allMarked && marker;
    }
    return allMarked;
}

colorInfoData lightConfigFromReport(const hidReport &report, int ledKeyboardOrSide, int length)
{
    // Reading a zeroed copy makes bytes past length read as 0; b[11] is byte 17, well inside the
    // report.
    const hidReport read = zeroedFrom(report, length);
    const unsigned char *b = read.data() + kHidPayloadOffset;
    colorInfoData info;
    info.ledKeyboardOrSide = ledKeyboardOrSide;
    info.ledType = b[0];
    info.ledBrightness = b[1];
    info.ledSpeed = b[2];
    info.ledModeR = b[3];
    info.ledModeG = b[4];
    info.ledModeB = b[5];
    info.ledBgR = b[6];
    info.ledBgG = b[7];
    info.ledBgB = b[8];
    info.ledDirection = b[9];
    info.ledModeType = b[10];
    info.ledOpenOrClose = b[11];
    info.ledUpdate = 0;
    return info;
}

QString serialFromReport(const hidReport &report, int length)
{
    return QString::fromUtf8(reportText(report.data(), length));
}

hidReport dateTimeReport(const QDateTime &now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    hidReport report {};
    report[0] = kReportIdDefault;
    report[1] = 0x25;
    report[5] = 0x10;
    report[6] = static_cast<unsigned char>((date.year() >> 8) & 0xFF);
    report[7] = static_cast<unsigned char>(date.year() & 0xFF);
    report[8] = static_cast<unsigned char>(date.month());
    report[9] = static_cast<unsigned char>(date.day());
    report[10] = static_cast<unsigned char>(time.hour());
    report[11] = static_cast<unsigned char>(time.minute());
    report[12] = static_cast<unsigned char>(time.second());
    return report;
}

hidReport specialKeyModeReport(int mode)
{
    hidReport report {};
    report[0] = kReportIdDefault;
    report[1] = kCmdKeyboardMode;
    report[5] = 0x01;
    report[13] = static_cast<unsigned char>(mode);
    return report;
}

// The split keeps empty parts, so "a,,b" gives three fields and an empty text gives one empty
// field; callers judge by the field count.
QStringList reportFields(const hidReport &report, int length)
{
    return QString::fromUtf8(reportText(report.data(), length)).split(QLatin1Char(','));
}

bool modelFromIdentification(const hidReport &report, QString *model, int length)
{
    const QStringList fields = reportFields(report, length);
    if (fields.size() < 5)
        return false;
    *model = fields[4];
    return true;
}

bool lcdSettingsFromReport(const hidReport &from, int32_t config[9], int length)
{
    const hidReport report = zeroedFrom(from, length);
    config[0] = report[6];
    config[1] = report[7];
    config[2] = report[8];
    config[3] = report[9];
    config[4] = report[10];
    // Width and height are high byte first: bytes 0x01, 0x40 give 320.
    config[5] = report[11] * 256 + report[12];
    config[6] = report[13] * 256 + report[14];
    // A byte of 0 leaves that maximum as it was; a byte of 1 gives a maximum of 0.
    if (report[15] != 0)
        config[7] = report[15] - 1;
    if (report[16] != 0)
        config[8] = report[16] - 1;
    // The result is false when either maximum was absent, even though the other seven settings
    // were already written.
    return report[15] != 0 && report[16] != 0;
}

bool lcdProductFromReport(const hidReport &report, lcdProductInfo *info, int length)
{
    const QStringList fields = reportFields(report, length);
    // The count is checked before any write, so info stays untouched on failure.
    if (fields.size() < 6)
        return false;
    setRecordText(info->field1, fields[0]);
    setRecordText(info->field2, fields[1]);
    setRecordText(info->field3, fields[2]);
    setRecordText(info->field4, fields[3]);
    setRecordText(info->field5, fields[4]);
    setRecordText(info->firmwareVersion, fields[5]);
    return true;
}

hidReport reportFromBytes(const QByteArray &bytes)
{
    hidReport report {};
    // A longer array is cut at 64 bytes; a shorter one leaves the rest of the zero-initialised
    // report as zeros.
    std::memcpy(report.data(), bytes.constData(), static_cast<size_t>(std::min<int>(bytes.size(), kHidReportSize)));
    return report;
}

hidReport zeroedFrom(const hidReport &report, int length)
{
    hidReport read {};
    // A negative length copies nothing and gives an all-zero report.
    const int n = std::clamp(length, 0, kHidReportSize);
    std::copy(report.begin(), report.begin() + n, read.begin());
    return read;
}

// Each value is one past the last byte the link reads for that command; for example, status reads
// up to byte 17 and so needs 18. Any device type other than 1 uses the keyboard table.
int minimumReportLength(int deviceType, unsigned char command)
{
    if (deviceType == 1) {
        switch (command) {
        case kCmdMouseButtons:
            return 12; // buttons in byte 6, wheel in byte 11
        case kCmdMouseLightModes:
            // A light-mode list needs at least its first payload byte.
            return kHidPayloadOffset + 1;
        default:
            return 2;
        }
    }
    switch (command) {
    case kCmdStatus:
    case kCmdKeyboardLightConfig:
    case kCmdSideLightConfig:
        return 18; // status up to byte 17; twelve light fields from byte 6
    case kCmdSideLightModes:
    case kCmdKeyboardLightModes:
        return kHidPayloadOffset + 1;
    case kCmdKeyReport:
        return 14; // modifiers, reserved byte, six usages
    case kCmdFullKeyReport:
        return 19; // the 13-byte key bitmap
    case kCmdConsumerReport:
        return 10;
    case kCmdLcdSettings:
        return 17;
    case kCmdCustomLightList:
    case kCmdFirmwareMode:
    case kCmdLcdScreen20:
    case kCmdLcdScreen23:
    case kCmdLcdScreen24:
    case kCmdLcdProduct:
        return 3; // byte 2
    default:
        return 2;
    }
}
