// The emulated keyboard's side of the LCD commands.
#include "emulatedcommands.h"

#include "hid/hidcommands.h"

namespace {
// Byte 6 the item: 0 brightness, 1 colour (bytes 7 to 9), 2 speed; the
// settings reply holds brightness, red, green, blue and speed first.
void keepSetting(EmulatedDevice &device, const hidReport &request)
{
    // Padding to five zero bytes lets indexes 0 to 4 be written even before any settings reply is
    // stored: item 1 with bytes 7 to 9 set then fills bytes 1 to 3.
    QByteArray settings = device.queryReply(kCmdLcdSettings);
    if (settings.size() < 5)
        settings.append(QByteArray(5 - settings.size(), '\0'));
    switch (request[6]) {
    case 0:
        settings[0] = static_cast<char>(request[7]);
        break;
    case 1:
        for (int i = 0; i < 3; ++i)
            settings[1 + i] = static_cast<char>(request[7 + i]);
        break;
    case 2:
        settings[4] = static_cast<char>(request[7]);
        break;
    // An unknown item changes nothing, yet the settings are still stored and the 0x20 answer with
    // status 0 still sent.
    default:
        break;
    }
    device.setQueryReply(kCmdLcdSettings, settings);
    device.sendReport(device.makeReport(kCmdLcdScreen20, QByteArray(), 0));
}

void answerImagePacket(EmulatedDevice &device, const hidReport &packet)
{
    const int status = device.receiveLcdImagePacket(packet);
    if (status != EmulatedLcd::kSilent)
        device.sendReport(device.makeReport(kCmdLcdScreen24, QByteArray(), static_cast<quint8>(status)));
}
} // namespace

void installLcdCommands(EmulatedDevice::CommandTable &table, int deviceType)
{
    if (deviceType != 0)
        return;
    table[kCmdLcdScreen20] = keepSetting;
    // The product reply carries the stored payload with the screen's product status as its status
    // byte.
    table[kCmdLcdProduct] = [](EmulatedDevice &device, const hidReport &) {
        device.sendReport(device.makeReport(
            kCmdLcdProduct, device.queryReply(kCmdLcdProduct), static_cast<quint8>(device.lcdProductStatus())));
    };
    table[kCmdLcdScreen24] = answerImagePacket;
}
