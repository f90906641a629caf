// The emulated keyboard's side of the on-board download: key data 0x18, macro data 0x19, download status.
#include "emulatedcommands.h"

#include "hid/hidcommands.h"

void installOnboardCommands(EmulatedDevice::CommandTable &table, int deviceType)
{
    if (deviceType != 0)
        return;
    table[kCmdOnboard18] = [](EmulatedDevice &device, const hidReport &report) {
        device.receiveOnboardKeyData(report);
        device.sendReport(report);
    };
    table[kCmdOnboard19] = [](EmulatedDevice &device, const hidReport &report) {
        const bool over = device.receiveOnboardMacroData(report);
        device.sendReport(report);
        if (!over || device.hostMode() != 1)
            return;
        EmulatedStatus status = device.status();
        status.onboardStatus = static_cast<quint8>(device.takeOnboardStatusReply());
        device.sendReport(device.statusReport(status));
    };
}
