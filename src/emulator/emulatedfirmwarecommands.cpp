// The emulated keyboard's side of the LCD firmware upgrade and of the
// firmware-upgrade mode.
#include "emulatedcommands.h"

#include "hid/hidcommands.h"

namespace {
void answerLcdFirmwareStart(EmulatedDevice &device, const hidReport &)
{
    bool silent = false;
    device.updateLcdFirmware([&silent](EmulatedLcdFirmware &loader) {
        loader.receiveStart();
        silent = loader.startSilent();
    });
    if (!silent)
        device.sendReport(device.makeReport(kCmdLcdScreen22, QByteArray(), 0));
}

// After the end packet the screen runs its new firmware and, unless told to
// keep it, stops asking for an upgrade in its product reply.
void answerLcdFirmwarePacket(EmulatedDevice &device, const hidReport &packet)
{
    int status = 0;
    bool clearsRequest = false;
    device.updateLcdFirmware([&](EmulatedLcdFirmware &loader) {
        status = loader.receivePacket(packet);
        clearsRequest = packet[3] == 0xFF && packet[4] == 0xFF && !loader.keepsUpgradeRequest();
    });
    if (clearsRequest && device.lcdProductStatus() == 2)
        device.setLcdProductStatus(0);
    if (status != EmulatedLcdFirmware::kSilent)
        device.sendReport(device.makeReport(kCmdLcdScreen23, QByteArray(), static_cast<quint8>(status)));
}

// Step 0 asks the device into its firmware-upgrade mode, which it answers
// with status 3 (ready for the second step); step 1 with status 0.
void answerFirmwareMode(EmulatedDevice &device, const hidReport &request)
{
    const quint8 status = request[2] == 0 ? 3 : 0;
    device.sendReport(device.makeReport(kCmdFirmwareMode, QByteArray(), status));
}
} // namespace

void installFirmwareCommands(EmulatedDevice::CommandTable &table, int deviceType)
{
    if (deviceType != 0)
        return;
    table[kCmdLcdScreen22] = answerLcdFirmwareStart;
    table[kCmdLcdScreen23] = answerLcdFirmwarePacket;
    table[kCmdFirmwareMode] = answerFirmwareMode;
}
