#include "ddevicehidcmdsend.h"

#include <algorithm>
#include <cstring>

#include <QUuid>

#include "hid/hidlog.h"
#include "hid/hidreport.h"
#include "hid/mainhidinterface.h"

DDeviceHidCmdSend::DDeviceHidCmdSend(QObject *parent)
    : QObject(parent)
{
}

void DDeviceHidCmdSend::setHidInterFace(MainHidInterFace *channel)
{
    m_hidInterFace = channel;
}

bool DDeviceHidCmdSend::send(unsigned char command, unsigned char sub, unsigned char length,
    const unsigned char *payload, int payloadSize, const char *failureLine)
{
    hidReport report {};
    report[0] = kReportIdDefault;
    report[1] = command;
    report[2] = sub;
    report[5] = length;
    if (payload && payloadSize > 0)
        std::memcpy(report.data() + kHidPayloadOffset, payload,
            static_cast<size_t>(std::min(payloadSize, kHidReportSize - kHidPayloadOffset)));
    if (m_hidInterFace && m_hidInterFace->sendCmd(report.data(), kHidReportSize) >= 0)
        return true;
    qCWarning(lcHid).noquote() << failureLine;
    return false;
}

QString DDeviceHidCmdSend::writeSN(const QString &serial)
{
    QString sent = serial;
    if (sent.isEmpty())
        sent = QUuid::createUuid().toString(QUuid::WithoutBraces).remove(QLatin1Char('-'));
    const QByteArray bytes = sent.toLocal8Bit().left(32);
    send(0x16, 0, 0x20, reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size(),
        "USB serial port [Write SN] Failed ...");
    return sent;
}

void DDeviceHidCmdSend::writeSixKey(const unsigned char keys[8])
{
    send(0x04, 0, 0x09, keys, 8, "USB serial port [Write Key] Failed ...");
}

void DDeviceHidCmdSend::writeFullKey(const unsigned char report[64])
{
    send(0x05, 0, 0x15, report ? report + kHidPayloadOffset : nullptr, 13, "USB serial port [Write Key] Failed ...");
}

void DDeviceHidCmdSend::sendMultimediaWebToolData(const unsigned char mask[4])
{
    send(0x06, 0, 0x04, mask, 4, "USB serial port [Write Multimedia] Failed ...");
}

void DDeviceHidCmdSend::writeMouseKey(const unsigned char data[2])
{
    unsigned char payload[6] = {};
    if (data) {
        payload[0] = data[0];
        payload[5] = data[1];
    }
    send(0x13, 0, 0x06, payload, 6, "USB serial port [Write MouseKey] Failed ...");
}

void DDeviceHidCmdSend::inquireLightMode()
{
    send(0x0A, 0, 0, nullptr, 0, "---------- *** Inquire [Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireSideLightMode()
{
    send(0x02, 0, 0, nullptr, 0, "---------- *** Inquire [Side Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireKeyboardLightConfig()
{
    send(0x07, 0x01, 0, nullptr, 0, "---------- *** Inquire [Keyboard Light Config] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireSideLightConfig()
{
    send(0x08, 0x01, 0, nullptr, 0, "---------- *** Inquire [Side Light Config] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireLcdConfig()
{
    send(0x21, 0, 0, nullptr, 0, "---------- *** Inquire [LCD Config] Failed *** ----------");
}

void DDeviceHidCmdSend::checkMouseLightModeList()
{
    send(0x43, 0, 0, nullptr, 0, "USB serial port [Check Mouse Light mode list] Failed ...");
}
