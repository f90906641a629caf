// The emulated mouse's side of its button function report 0x47 and of its settings.
#include "emulatedcommands.h"

#include "hid/hidcommands.h"
#include "hid/lightreports.h"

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

void installMouseSettingCommands(EmulatedDevice::CommandTable &table, int deviceType)
{
    if (deviceType != 1)
        return;
    const auto keep = [](EmulatedDevice &device, const hidReport &report) { device.receiveMouseSetting(report); };
    for (quint8 command : { kCmdMouseDpi, kCmdMouseLightConfig, kCmdMousePollingRate, kCmdKeyboardMode })
        table[command] = keep;
}
