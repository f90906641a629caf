// The emulated mouse's side of the button function report 0x47.
#include "emulatedcommands.h"

#include "hid/hidcommands.h"

void installMouseKeyCommands(EmulatedDevice::CommandTable &table, int deviceType)
{
    if (deviceType != 1)
        return;
    // Every report is answered, whatever it holds: the host paces a macro's packets by these answers.
    table[kCmdMouse47] = [](EmulatedDevice &device, const hidReport &report) {
        device.receiveMouseKeyReport(report);
        device.sendReport(device.makeReport(kCmdMouse47, QByteArray()));
    };
}
