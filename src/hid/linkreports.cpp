// Readers of the reports a device link receives, and its greeting.
#include "linkreports.h"

#include <algorithm>
#include <cstring>

#include <QByteArray>
#include <QDateTime>

#include "app/ddatamanager.h"
#include "hid/hidcommands.h"
#include "store/fixedtext.h"

namespace {
bool isMarker(unsigned char byte)
{
    return byte == kLightListMarkerA || byte == kLightListMarkerB;
}
} // namespace

int parseLightModeList(const hidReport &report, int from, lightModeList *list, bool *hadMarker)
{
    lightModeList parsed;
    int i = std::max(from, kHidPayloadOffset);
    while (i < kHidReportSize && !isMarker(report[i]))
        parsed.modes.append(report[i++]);
    const bool marker = i < kHidReportSize;
    while (i < kHidReportSize && isMarker(report[i]))
        ++i;
    if (i < kHidReportSize)
        parsed.speedMax = report[i++];
    if (i < kHidReportSize)
        parsed.brightnessMax = report[i++];
    if (hadMarker)
        *hadMarker = marker;
    if (list)
        *list = parsed;
    return i;
}

bool parseMouseLightModeLists(
    const hidReport &report, lightModeList *around, lightModeList *scroll, lightModeList *logo)
{
    lightModeList lists[3];
    int next = kHidPayloadOffset;
    for (lightModeList &list : lists) {
        bool marker = false;
        next = parseLightModeList(report, next, &list, &marker);
        if (!marker)
            return false;
    }
    *around = lists[0];
    *scroll = lists[1];
    *logo = lists[2];
    return true;
}

colorInfoData lightConfigFromReport(const hidReport &report, int ledKeyboardOrSide)
{
    const unsigned char *b = report.data() + kHidPayloadOffset;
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

QString serialFromReport(const hidReport &report)
{
    const char *text = reinterpret_cast<const char *>(report.data() + kHidPayloadOffset);
    const auto end = std::find(text, text + kSerialBytes, '\0');
    return QString::fromUtf8(text, int(end - text));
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

QStringList reportFields(const hidReport &report)
{
    return QString::fromLatin1(reportText(report.data())).split(QLatin1Char(','));
}

bool modelFromIdentification(const hidReport &report, QString *model)
{
    const QStringList fields = reportFields(report);
    if (fields.size() < 5)
        return false;
    *model = fields[4];
    return true;
}

bool lcdSettingsFromReport(const hidReport &report, int32_t config[9])
{
    if (report[15] == 0 || report[16] == 0)
        return false;
    config[0] = report[6];
    config[1] = report[7];
    config[2] = report[8];
    config[3] = report[9];
    config[4] = report[10];
    config[5] = report[11] * 256 + report[12];
    config[6] = report[13] * 256 + report[14];
    config[7] = report[15] - 1;
    config[8] = report[16] - 1;
    return true;
}

bool lcdProductFromReport(const hidReport &report, lcdProductInfo *info)
{
    const QStringList fields = reportFields(report);
    if (fields.size() < 6)
        return false;
    copyFixedText(info->field1, fields[0].toLatin1().constData());
    copyFixedText(info->field2, fields[1].toLatin1().constData());
    copyFixedText(info->field3, fields[2].toLatin1().constData());
    copyFixedText(info->field4, fields[3].toLatin1().constData());
    copyFixedText(info->field5, fields[4].toLatin1().constData());
    copyFixedText(info->firmwareVersion, fields[5].toLatin1().constData());
    return true;
}

hidReport reportFromBytes(const QByteArray &bytes)
{
    hidReport report {};
    std::memcpy(report.data(), bytes.constData(), static_cast<size_t>(std::min<int>(bytes.size(), kHidReportSize)));
    return report;
}
