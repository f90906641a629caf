// Builds the lighting, DPI and polling-rate reports of a profile.
#include "lightreports.h"

#include "hid/hidcommands.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {
// Each level takes six bytes from byte 7, so nine levels fill bytes 7 to 60 and the closing 0x01
// lands at byte 61.
constexpr int kMaxDpiLevels = 9;

// Sets byte 0 (report id), byte 1 (command), byte 2 (sub) and byte 5 (payload length). Bytes 3 and
// 4 stay 0 unless a builder writes them, as customLightReport does with byte 4.
hidReport header(unsigned char command, unsigned char sub, unsigned char length)
{
    hidReport report {};
    report[0] = kReportIdDefault;
    report[1] = command;
    report[2] = sub;
    report[5] = length;
    return report;
}

unsigned char low(int value)
{
    // Keeps the low 8 bits only: 300 would become 44. The builders clamp values first so none
    // reaches this unclamped.
    return static_cast<unsigned char>(value & 0xFF);
}

constexpr int kLastDirection = 7; // UnCW

int byteValue(int value)
{
    return std::clamp(value, 0, 255);
}

int flag(int value)
{
    // Any value other than 0, including a negative one, becomes 1.
    return value != 0 ? 1 : 0;
}

int levelMax(int reported)
{
    // A reported maximum of 0 or less falls back to 4, the light panel's own step count.
    return reported > 0 ? reported : kDefaultLightLevelMax;
}

// Bytes 6 to 14: effect, brightness, speed, colour and background.
void putEffect(hidReport &report, const colorInfoData &color)
{
    // The array order is the byte order: effect at 6, brightness 7, speed 8, colour 9 to 11,
    // background 12 to 14.
    const int values[] = { color.ledType, color.ledBrightness, color.ledSpeed, color.ledModeR, color.ledModeG,
        color.ledModeB, color.ledBgR, color.ledBgG, color.ledBgB };
    int at = kHidPayloadOffset;
    for (const int value : values)
        report[at++] = low(value);
}

hidReport keyboardStyleReport(
    unsigned char command, unsigned char length, const colorInfoData &stored, const lightModeList &levels)
{
    const colorInfoData color = deviceLightConfig(stored, levels);
    hidReport report = header(command, 0, length);
    putEffect(report, color);
    report[15] = low(color.ledDirection);
    // The static effect (type 0) always sends a full-colour flag of 0, whatever is stored.
    report[16] = color.ledType == 0 ? 0 : low(color.ledModeType);
    report[17] = low(color.ledOpenOrClose);
    return report;
}
} // namespace

colorInfoData deviceLightConfig(const colorInfoData &color, const lightModeList &levels)
{
    colorInfoData held = color;
    held.ledType = byteValue(color.ledType);
    // With a reported brightness maximum of 5, a stored 7 goes as 5. With no maximum reported, it
    // goes as 4.
    held.ledBrightness = std::clamp(color.ledBrightness, 0, levelMax(levels.brightnessMax));
    held.ledSpeed = std::clamp(color.ledSpeed, 0, levelMax(levels.speedMax));
    for (int32_t *value : { &held.ledModeR, &held.ledModeG, &held.ledModeB, &held.ledBgR, &held.ledBgG, &held.ledBgB })
        *value = byteValue(*value);
    held.ledDirection = std::clamp(color.ledDirection, 0, kLastDirection);
    held.ledModeType = flag(color.ledModeType);
    held.ledOpenOrClose = flag(color.ledOpenOrClose);
    return held;
}

hidReport keyboardLightReport(const colorInfoData &color, const lightModeList &levels)
{
    return keyboardStyleReport(kCmdKeyboardLightConfig, 0x0E, color, levels);
}

hidReport sideLightReport(const colorInfoData &color, const lightModeList &levels)
{
    return keyboardStyleReport(kCmdSideLightConfig, 0x0D, color, levels);
}

hidReport lightSwitchReport(const colorInfoData &light, int openOrClose, bool mouse, const lightModeList &levels)
{
    colorInfoData switched = light;
    switched.ledOpenOrClose = openOrClose;
    // The new state passes through deviceLightConfig, so any value other than 0 sends 1. Byte 1 is
    // then changed for a mouse.
    hidReport report = keyboardLightReport(switched, levels);
    report[1] = mouse ? kCmdMouseLightConfig : kCmdKeyboardLightConfig;
    // Rewritten from the stored flag, which undoes the 0 that keyboardStyleReport puts there for
    // the static effect.
    report[16] = static_cast<unsigned char>(flag(light.ledModeType));
    return report;
}

hidReport customLightReport(int slot, int packetIndex, const QByteArray &colours)
{
    // Colours past the room after the payload offset are dropped. Fewer colours leave the
    // remaining bytes 0, and byte 5 counts only the bytes copied.
    const int length = std::min<int>(colours.size(), kHidReportSize - kHidPayloadOffset);
    // Slot -1 goes as low(-1), which is 0xFF. A slot of 5 is held to 2, and -4 is held to -1.
    hidReport report = header(kCmdCustomLightList, low(std::clamp(slot, -1, 2)), low(length));
    report[4] = low(packetIndex);
    std::memcpy(report.data() + kHidPayloadOffset, colours.constData(), static_cast<size_t>(length));
    return report;
}

hidReport lightSyncReport(bool on)
{
    hidReport report = header(kCmdLightSync, 0, 0x01);
    report[kHidPayloadOffset] = on ? 1 : 0;
    return report;
}

hidReport mouseLightReport(int zone, const colorInfoData &stored, bool linked, const lightModeList &levels)
{
    const colorInfoData color = deviceLightConfig(stored, levels);
    hidReport report = header(kCmdMouseLightConfig, low(zone), 0x0E);
    putEffect(report, color);
    report[16] = low(color.ledModeType);
    // Zone 0 gets direction and on/off. Zones 1 and 2 get only the link byte, and any other zone
    // gets neither.
    if (zone == 0) {
        report[15] = low(color.ledDirection);
        report[17] = low(color.ledOpenOrClose);
    } else if (zone == 1 || zone == 2) {
        report[18] = linked ? 0 : 1;
    }
    return report;
}

// A DPI value the table lacks (a file written by hand) goes as the code of
// the nearest value the table has; the lower one on a tie.
unsigned char dpiCode(const QMap<int, int> &dpiCodes, int dpi)
{
    // With no table, every DPI value is sent as code 0.
    if (dpiCodes.isEmpty())
        return 0;
    // lowerBound gives the first key not below dpi, or the end when dpi is past the largest key.
    auto above = dpiCodes.lowerBound(dpi);
    if (above != dpiCodes.constEnd() && above.key() == dpi)
        return low(above.value());
    // A dpi below the smallest key takes the smallest key's code.
    if (above == dpiCodes.constBegin())
        return low(above.value());
    auto below = std::prev(above);
    // With keys 800 and 1600, a dpi of 1200 is 400 from each, so the tie takes 800's code. A dpi
    // of 1201 takes 1600's code, and a dpi past the largest key takes the largest key's code.
    if (above == dpiCodes.constEnd() || dpi - below.key() <= above.key() - dpi)
        return low(below.value());
    return low(above.value());
}

hidReport mouseDpiReport(int activePosition, const QList<dpiConfigInfo> &levels, const QMap<int, int> &dpiCodes)
{
    hidReport report = header(kCmdMouseDpi, 0, 0x26);
    const int sent = std::min<int>(levels.size(), kMaxDpiLevels);
    // Held against the full level count, which dpiReportPosition also caps at nine, so it names a
    // level that is sent.
    report[6] = low(dpiReportPosition(activePosition, levels.size()));
    int at = 7;
    for (int k = 0; k < sent; ++k) {
        const dpiConfigInfo &level = levels.at(k);
        report[at++] = low(std::clamp(level.selectStatus, 0, 1));
        report[at++] = dpiCode(dpiCodes, level.dpiX);
        report[at++] = dpiCode(dpiCodes, level.dpiY);
        report[at++] = low(byteValue(level.dpiColorR));
        report[at++] = low(byteValue(level.dpiColorG));
        report[at++] = low(byteValue(level.dpiColorB));
    }
    // The closing byte follows the last level sent: with three levels it is byte 25 (7 plus 3
    // times 6).
    report[at] = 0x01;
    return report;
}

// A position past the levels sent (a level in use the file lacks, or 0)
// would name a level the mouse was not given.
int dpiReportPosition(int activePosition, int levelCount)
{
    const int sent = std::min(levelCount, kMaxDpiLevels);
    // With 12 levels and active position 10, nine are sent and the position becomes 8. With no
    // levels, max(-1, 0) makes it 0.
    return std::clamp(activePosition, 0, std::max(sent - 1, 0));
}

hidReport pollingRateReport(int index)
{
    static const unsigned char dividers[] = { 8, 4, 2, 1 };
    hidReport report = header(kCmdMousePollingRate, 0, 1);
    report[6] = index >= 0 && index < 4 ? dividers[index] : 0;
    return report;
}
