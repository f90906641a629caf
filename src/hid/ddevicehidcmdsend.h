// Builds the reports the program sends to a device and queues them on its channel.
#pragma once

#include <QObject>
#include <QString>

class MainHidInterFace;

// Builds the reports the device link, its key-function engine and the macro
// player send to a device, and queues them on the device's channel. None
// waits for a reply; a closed channel makes a builder log its failure line
// and send nothing. Runs in its caller's thread (the GUI thread).
class DDeviceHidCmdSend : public QObject
{
    Q_OBJECT
public:
    explicit DDeviceHidCmdSend(QObject *parent = nullptr);

    void setHidInterFace(MainHidInterFace *channel);

    // 0x16: the serial in UTF-8, cut to whole characters within 32 bytes; an
    // empty serial is replaced by a fresh one of 32 lowercase hexadecimal
    // digits, given back in *sent. True when the report was queued: whether
    // the device took it only shows in its next serial reply.
    bool writeSN(const QString &serial, QString *sent = nullptr);
    void inquireSerial(); // 0x15
    void writeSixKey(const unsigned char keys[8]); // 0x04: modifier bits, 0, six usages
    void writeFullKey(const unsigned char report[64]); // 0x05: bytes 6 to 18 of a full-key report
    void sendMultimediaWebToolData(const unsigned char mask[4]); // 0x06: consumer bits
    void writeMouseKey(const unsigned char data[2]); // 0x13: button bits, wheel

    void inquireLightMode(); // 0x0A
    void inquireSideLightMode(); // 0x02
    void inquireKeyboardLightConfig(); // 0x07
    void inquireSideLightConfig(); // 0x08
    void inquireLcdConfig(); // 0x21
    void checkMouseLightModeList(); // 0x43

private:
    // Queues a report of the command with byte 2, byte 5 and the payload
    // from byte 6; logs failureLine when the channel refuses it.
    bool send(unsigned char command, unsigned char sub, unsigned char length, const unsigned char *payload,
        int payloadSize, const char *failureLine);

    MainHidInterFace *m_hidInterFace = nullptr;
};
