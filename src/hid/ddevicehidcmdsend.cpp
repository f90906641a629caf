// Builds the reports of the device link, key engine and macro players and queues them.
#include "ddevicehidcmdsend.h"

#include <algorithm>
#include <cstring>

#include <QUuid>

#include "hid/hidcommands.h"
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

// The report is value-initialised, so every byte not set here stays zero, including the unused
// bytes after a short payload.
bool DDeviceHidCmdSend::send(unsigned char command, unsigned char sub, unsigned char length,
    const unsigned char *payload, int payloadSize, const char *failureLine)
{
    hidReport report {};
    report[0] = kReportIdDefault;
    report[1] = command;
    report[2] = sub;
    report[5] = length;
    // A null payload or a size of zero or less sends only the header bytes; a longer payload is
    // cut to what fits after the payload offset instead of overrunning the report.
    if (payload && payloadSize > 0)
        std::memcpy(report.data() + kHidPayloadOffset, payload,
            static_cast<size_t>(std::min(payloadSize, kHidReportSize - kHidPayloadOffset)));
    // A negative result from sendCmd counts as refused; any other result counts as queued.
    if (m_hidInterFace && m_hidInterFace->sendCmd(report.data(), kHidReportSize) >= 0)
        return true;
    // A device that is gone (unplugged, or its channel closed at quit while
    // players release their keys) is no fault worth a warning.
    if (!m_hidInterFace || !m_hidInterFace->m_isOpen)
        qCDebug(lcHid).noquote() << failureLine << "(the device is gone)";
    else
        qCWarning(lcHid).noquote() << failureLine;
    return false;
}

bool DDeviceHidCmdSend::writeSN(const QString &serial, QString *sent)
{
    QString text = serial;
    if (text.isEmpty())
        text = QUuid::createUuid().toString(QUuid::WithoutBraces).remove(QLatin1Char('-'));
    QByteArray bytes = text.toUtf8();
    // One character at a time is chopped and the text re-encoded, so the cut falls on whole
    // characters; a 40-character ASCII serial loses 8 of them, and a fresh 32-digit serial passes
    // unchanged.
    while (bytes.size() > kSerialBytes) {
        text.chop(1);
        bytes = text.toUtf8();
    }
    if (sent)
        *sent = text;
    // The length byte is always kSerialBytes, even when the text is shorter; the bytes after it
    // stay zero.
    return send(kCmdWriteSerial, 0, kSerialBytes, reinterpret_cast<const unsigned char *>(bytes.constData()),
        bytes.size(), "USB serial port [Write SN] Failed ...");
}

// Inquiries carry neither length nor payload; the reply arrives later through the channel's report
// handling.
void DDeviceHidCmdSend::inquireSerial()
{
    send(kCmdSerial, 0, 0, nullptr, 0, "---------- *** Inquire [Device SN] Failed *** ----------");
}

void DDeviceHidCmdSend::writeSixKey(const unsigned char keys[8])
{
    // All eight bytes are copied as given; null keys send an all-zero key report.
    send(kCmdKeyReport, 0, 0x09, keys, 8, "USB serial port [Write Key] Failed ...");
}

void DDeviceHidCmdSend::writeFullKey(const unsigned char report[64])
{
    // The 13 payload bytes are taken from the same offset of the received report, so they go back
    // in the position they came from.
    send(kCmdFullKeyReport, 0, 0x15, report ? report + kHidPayloadOffset : nullptr, 13,
        "USB serial port [Write Key] Failed ...");
}

void DDeviceHidCmdSend::sendMultimediaWebToolData(const unsigned char mask[4])
{
    send(kCmdConsumerReport, 0, 0x04, mask, 4, "USB serial port [Write Multimedia] Failed ...");
}

void DDeviceHidCmdSend::writeMouseKey(const unsigned char data[2])
{
    // The button bits go in payload byte 0 and the wheel in byte 5, with the bytes between left
    // zero; null data sends an all-zero mouse report.
    unsigned char payload[6] = {};
    if (data) {
        payload[0] = data[0];
        payload[5] = data[1];
    }
    send(kCmdMouseKey, 0, 0x06, payload, 6, "USB serial port [Write MouseKey] Failed ...");
}

void DDeviceHidCmdSend::inquireLightMode()
{
    send(kCmdKeyboardLightModes, 0, 0, nullptr, 0, "---------- *** Inquire [Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireSideLightMode()
{
    send(kCmdSideLightModes, 0, 0, nullptr, 0, "---------- *** Inquire [Side Light Mode] Failed *** ----------");
}

// Unlike the other inquiries, both light configuration queries set byte 2.
void DDeviceHidCmdSend::inquireKeyboardLightConfig()
{
    send(kCmdKeyboardLightConfig, 0x01, 0, nullptr, 0,
        "---------- *** Inquire [Keyboard Light Config] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireSideLightConfig()
{
    send(kCmdSideLightConfig, 0x01, 0, nullptr, 0, "---------- *** Inquire [Side Light Config] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireLcdConfig()
{
    send(kCmdLcdSettings, 0, 0, nullptr, 0, "---------- *** Inquire [LCD Config] Failed *** ----------");
}

void DDeviceHidCmdSend::checkMouseLightModeList()
{
    send(kCmdMouseLightModes, 0, 0, nullptr, 0, "USB serial port [Check Mouse Light mode list] Failed ...");
}
