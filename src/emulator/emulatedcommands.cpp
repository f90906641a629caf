// The emulated devices' answers to handshake, serial, identification and light queries.
#include "emulatedcommands.h"

#include <cstring>

namespace {
void answerQuery(EmulatedDevice &device, const hidReport &request)
{
    device.sendReport(device.makeReport(request[1], device.queryReply(request[1]), request[2]));
}

void answerSerialWrite(EmulatedDevice &device, const hidReport &request)
{
    device.setSerial(reportText(request.data()).left(32));
    device.sendReport(device.makeReport(0x16, QByteArray()));
}
} // namespace

EmulatedDevice::CommandTable defaultEmulatedCommands(int deviceType)
{
    EmulatedDevice::CommandTable table;
    installChannelCommands(table, deviceType);
    installLinkCommands(table, deviceType);
    return table;
}

void installChannelCommands(EmulatedDevice::CommandTable &table, int deviceType)
{
    table[0x01] = [](EmulatedDevice &device, const hidReport &) { device.injectStatusReport(); };
    table[0x15] = [](EmulatedDevice &device, const hidReport &) {
        device.sendReport(device.makeReport(0x15, device.serial()));
    };
    table[0x16] = answerSerialWrite;
    table[0x0D] = [](EmulatedDevice &device, const hidReport &) { device.sendIdentification(); };
    if (deviceType == 1) {
        table[0x43] = answerQuery;
        return;
    }
    for (const quint8 query : { 0x0A, 0x02, 0x07, 0x08 })
        table[query] = answerQuery;
}
