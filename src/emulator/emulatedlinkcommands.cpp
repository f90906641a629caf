// The emulated devices' side of the commands the device link sends.
#include "emulatedcommands.h"

#include <QDate>
#include <QTime>

#include "hid/hidcommands.h"

namespace {
// Year big-endian in bytes 6 and 7, then month, day, hour, minute, second.
// A date the device cannot hold leaves its clock unset.
void answerDateTime(EmulatedDevice &device, const hidReport &request)
{
    const QDate date(request[6] * 256 + request[7], request[8], request[9]);
    const QTime time(request[10], request[11], request[12]);
    device.setDateTime(date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime());
}

// Byte 6 tells the special key's mode (0) from a reset (1), which must
// never be taken for a mode; byte 5 tells a profile reset (1) from the
// factory restore of the on-board layers (0).
void takeSpecialKeyMode(EmulatedDevice &device, const hidReport &request)
{
    if (request[6] == 0)
        device.setSpecialKeyMode(request[13]);
    else if (request[6] == 1 && request[5] == 0) {
        device.noteFactoryRestore();
        device.clearOnboardMemory(); // the downloaded layers and macros are gone too
    }
}
} // namespace

void installLinkCommands(EmulatedDevice::CommandTable &table, int deviceType)
{
    table[kCmdDateTime] = answerDateTime;
    if (deviceType == 0) {
        table[kCmdKeyboardMode] = takeSpecialKeyMode;
        table[kCmdLcdSettings] = [](EmulatedDevice &device, const hidReport &request) {
            device.sendReport(device.makeReport(kCmdLcdSettings, device.queryReply(kCmdLcdSettings), request[2]));
        };
    }
}
