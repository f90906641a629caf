// The emulated keyboards' side of the light configurations and custom-light
// slots the program sets, and the light changes they report themselves.
#include "emulatedcommands.h"

#include "hid/hidcommands.h"

namespace {
// Byte 2 = 1 asks for the configuration; anything else sets it: the device
// keeps the values (bytes 6 to 17) and answers later queries with them.
void answerLightConfig(EmulatedDevice &device, const hidReport &request)
{
    if (request[2] == 1) {
        device.sendReport(device.makeReport(request[1], device.queryReply(request[1]), request[2]));
        return;
    }
    device.setQueryReply(request[1], QByteArray(reinterpret_cast<const char *>(request.data()) + 6, 12));
}
} // namespace

void installLightConfigCommands(EmulatedDevice::CommandTable &table, int deviceType)
{
    if (deviceType != 0)
        return;
    table[kCmdKeyboardLightConfig] = answerLightConfig;
    table[kCmdSideLightConfig] = answerLightConfig;
    table[kCmdCustomLightList]
        = [](EmulatedDevice &device, const hidReport &packet) { device.receiveCustomLightPacket(packet); };
}

void reportLightChange(EmulatedDevice &device, quint8 command, const QByteArray &values)
{
    device.setQueryReply(command, values);
    device.sendReport(device.makeReport(command, values));
}

void reportCustomLightSlot(EmulatedDevice &device, int slot)
{
    device.sendReport(device.makeReport(kCmdCustomLightList, QByteArray(), quint8(slot)));
}
