// The emulated devices' answers to handshake, serial, identification and light queries.
#include "emulatedcommands.h"

#include <cstring>

#include "hid/hidcommands.h"

namespace {
void answerQuery(EmulatedDevice &device, const hidReport &request)
{
    // The reply keeps the request's command byte and carries the device's stored reply for that
    // command. The request's byte 2 is passed to makeReport too.
    device.sendReport(device.makeReport(request[1], device.queryReply(request[1]), request[2]));
}

void answerSerialWrite(EmulatedDevice &device, const hidReport &request)
{
    // The serial is the request's text cut to kSerialBytes. An empty 0x16 report acknowledges it.
    device.setSerial(reportText(request.data()).left(kSerialBytes));
    device.sendReport(device.makeReport(kCmdWriteSerial, QByteArray()));
}
// The handshake and the sleep times share the command: a report carrying
// sleep times (bytes 14-17) is acknowledged by a status report whose byte
// 17 is 1.
void answerStatus(EmulatedDevice &device, const hidReport &request)
{
    // Any nonzero byte among 14 to 17 means sleep times. All four at zero make the report a
    // handshake, which is recorded and answered with an injected status report.
    const bool sleepTimes = request[14] != 0 || request[15] != 0 || request[16] != 0 || request[17] != 0;
    if (!sleepTimes) {
        device.receiveHandshake(request);
        device.injectStatusReport();
        return;
    }
    // A silent device sends no acknowledgement at all, so the sender's wait never ends with byte
    // 17 set to 1.
    if (device.isSleepTimeSilent())
        return;
    // The reply is the device's current status with only sleepAck changed.
    EmulatedStatus status = device.status();
    status.sleepAck = 1;
    device.sendReport(device.statusReport(status));
}
} // namespace

EmulatedDevice::CommandTable defaultEmulatedCommands(int deviceType)
{
    // Entries are assigned by command byte, so when two install functions set the same command,
    // the later one's handler stays.
    EmulatedDevice::CommandTable table;
    installChannelCommands(table, deviceType);
    installLinkCommands(table, deviceType);
    installLightCommands(table, deviceType);
    installLightConfigCommands(table, deviceType);
    installMouseKeyCommands(table, deviceType);
    installMouseSettingCommands(table, deviceType);
    installLcdCommands(table, deviceType);
    installFirmwareCommands(table, deviceType);
    installOnboardCommands(table, deviceType);
    return table;
}

void installChannelCommands(EmulatedDevice::CommandTable &table, int deviceType)
{
    table[kCmdStatus] = answerStatus;
    table[kCmdSerial] = [](EmulatedDevice &device, const hidReport &) {
        device.sendReport(device.makeReport(kCmdSerial, device.serial()));
    };
    table[kCmdWriteSerial] = answerSerialWrite;
    table[kCmdIdentify] = [](EmulatedDevice &device, const hidReport &) { device.sendIdentification(); };
    // Type 1 gets only the mouse light-mode query. Every other type, receivers included, gets the
    // four keyboard and side light queries.
    if (deviceType == 1) {
        table[kCmdMouseLightModes] = answerQuery;
        return;
    }
    for (const quint8 query :
        { kCmdKeyboardLightModes, kCmdSideLightModes, kCmdKeyboardLightConfig, kCmdSideLightConfig })
        table[query] = answerQuery;
}

void installLightCommands(EmulatedDevice::CommandTable &table, int deviceType)
{
    // Type 1 receives mouse frames and light sync, type 0 receives colour packets and light sync,
    // and any other type gets no light handlers.
    if (deviceType == 1) {
        table[kCmdMouseColourFrame]
            = [](EmulatedDevice &device, const hidReport &report) { device.receiveMouseFrame(report); };
        table[kCmdLightSync] = [](EmulatedDevice &device, const hidReport &report) { device.receiveLightSync(report); };
        return;
    }
    if (deviceType != 0)
        return;
    table[kCmdColourFrame]
        = [](EmulatedDevice &device, const hidReport &packet) { device.receiveColourPacket(packet); };
    table[kCmdLightSync] = [](EmulatedDevice &device, const hidReport &report) { device.receiveLightSync(report); };
}
