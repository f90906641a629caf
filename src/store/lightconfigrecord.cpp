// A zone's light configuration record: its default item and how it is kept.
#include "lightconfigrecord.h"

#include <QDebug>

#include "store/xmlinterface.h"
#include "storelog.h"

namespace lightConfigRecord {

namespace {
constexpr int kSideZone = 1;
constexpr int kSideClose = 5;
constexpr int kRight = 0, kUp = 2, kDispersion = 4, kClockwise = 6;

// Keys and side light share the table: rotating effects turn clockwise,
// drops spread out, the rising bars go up, everything else moves right.
int defaultKeyboardDirection(int ledType)
{
    switch (ledType) {
    case 4:
    case 5:
    case 15:
        return kClockwise;
    case 7:
    case 8:
    case 14:
    case 16:
        return kDispersion;
    case 12:
    case 100:
        return kUp;
    default:
        return kRight;
    }
}
} // namespace

colorInfoData defaultItem(int deviceKind, int zone, int ledType)
{
    colorInfoData item;
    item.ledKeyboardOrSide = zone;
    item.ledType = ledType;
    item.ledBrightness = 3;
    item.ledSpeed = 3;
    const bool sideClose = deviceKind == kKeyboard && zone == kSideZone && ledType == kSideClose;
    item.ledModeR = sideClose ? 0 : 255;
    item.ledDirection = deviceKind == kMouse ? kRight : defaultKeyboardDirection(ledType);
    item.ledModeType = 1;
    return item;
}

bool ensureItem(xmlInterface &xml, const char *path, const char *profile, int deviceKind, int zone, int ledType)
{
    if (xml.hasLightInfo(path, profile, zone, ledType))
        return false;
    return xml.addLightInfo(path, profile, defaultItem(deviceKind, zone, ledType));
}

bool store(xmlInterface &xml, const char *path, const char *profile, const colorInfoData &record)
{
    const int zone = record.ledKeyboardOrSide;
    const bool saved = xml.hasLightInfo(path, profile, zone, record.ledType)
        ? xml.setLightInfo(path, profile, zone, record.ledType, record)
        : xml.addLightInfo(path, profile, record);
    if (saved)
        qCDebug(lcStore) << "------------------- Light Config Save OK ------------------";
    return saved;
}

} // namespace lightConfigRecord
