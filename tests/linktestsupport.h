// Stand-ins and fixtures of the device link tests.
#pragma once

// Stand-ins and fixtures of the device link tests: recording lighting
// engines, a recording device page connected to a link by signal names, a
// profile file built through the store, and a text notation for reports.

#include <memory>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include "hid/ddevicekeyboardlink.h"
#include "hid/hidreport.h"
#include "hid/keyfunctionengine.h"
#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "store/fixedtext.h"
#include "store/xmlinterface.h"

namespace linktest {

class RecordingLight : public KeyboardLightListener
{
public:
    void keyBoardPress(int row, int column) override
    {
        presses.append(QStringLiteral("light %1 %2").arg(row).arg(column));
    }
    QStringList presses;
};

class RecordingMouseLight : public MouseLightListener
{
public:
    void mouseKeyPress() override { calls.append("mouseKeyPress"); }
    void mouseTriggeredDPIkey() override { calls.append("mouseTriggeredDPIkey"); }
    QStringList calls;
};

// The device page's slots for the link's signals, under the page's names;
// each call is recorded as "slot(arguments)".
class RecordingDevicePage : public QObject
{
    Q_OBJECT
public:
    // Connects by name, as the device page does; false when a name is
    // missing on either side.
    bool connectLink(DDeviceKeyboardLink *link)
    {
        bool ok = true;
        const auto wire = [&](const char *signal, const char *slot) { ok = connect(link, signal, this, slot) && ok; };
        wire(SIGNAL(sigCustomEventChangProfile(int)), SLOT(onCustomEventChangProfile(int)));
        wire(SIGNAL(sigMouseTriggeredDPIkey()), SLOT(onMouseTriggeredDPIkey()));
        wire(SIGNAL(sigMouseActivatesSniperKey(bool)), SLOT(onMouseActivatesSniperKey(bool)));
        wire(SIGNAL(sigRuningOnboard0x19Cmd()), SLOT(onRuningOnboard0x19Cmd()));
        wire(SIGNAL(sigRuningOnboard0x18Cmd()), SLOT(onRuningOnboard0x18Cmd()));
        wire(SIGNAL(sigRuningOnboardDownloadStatus(int)), SLOT(onRuningOnboardDownloadStatus(int)));
        wire(SIGNAL(sigRuningMouse0x47Cmd()), SLOT(onRuningMouse0x47Cmd()));
        wire(SIGNAL(sigSendChargingStatusAndElectricity(int, int, int, int, QString)),
            SLOT(onSendChargingStatusAndElectricity(int, int, int, int, QString)));
        wire(SIGNAL(sigDongleStatus(int, QString, QString)), SLOT(onDongleStatus(int, QString, QString)));
        wire(SIGNAL(sigWaitForDataReturn_0x0d(QString, QString)), SLOT(onWaitForDataReturn_0x0d(QString, QString)));
        wire(SIGNAL(sigQN9080Recv0x0bCmd(int)), SLOT(onQN9080Recv0x0bCmd(int)));
        wire(SIGNAL(sigSleepTimeSetSuccessful()), SLOT(onSleepTimeSetSuccessful()));
        wire(SIGNAL(sigLightConfigHaveChanged_HidSend(int, int)), SLOT(onLightConfigHaveChanged_HidSend(int, int)));
        wire(SIGNAL(sigCustomLight_ConfigHaveChanged_HidSend0x09(int, int, int)),
            SLOT(onCustomLight_ConfigHaveChanged_HidSend0x09(int, int, int)));
        wire(SIGNAL(sigRecvedLcdScreenBack_Response01(int, int)), SLOT(onRecvedLcdScreenBack_Response01(int, int)));
        return ok;
    }

    QStringList calls;

public slots:
    void onCustomEventChangProfile(int index) { record("onCustomEventChangProfile", { index }); }
    void onMouseTriggeredDPIkey() { record("onMouseTriggeredDPIkey", {}); }
    void onMouseActivatesSniperKey(bool set) { record("onMouseActivatesSniperKey", { set }); }
    void onRuningOnboard0x19Cmd() { record("onRuningOnboard0x19Cmd", {}); }
    void onRuningOnboard0x18Cmd() { record("onRuningOnboard0x18Cmd", {}); }
    void onRuningOnboardDownloadStatus(int status) { record("onRuningOnboardDownloadStatus", { status }); }
    void onRuningMouse0x47Cmd() { record("onRuningMouse0x47Cmd", {}); }
    void onSendChargingStatusAndElectricity(int charging, int electricity, int mode, int valid, QString sn)
    {
        record("onSendChargingStatusAndElectricity", { charging, electricity, mode, valid, sn });
    }
    void onDongleStatus(int valid, QString path, QString name) { record("onDongleStatus", { valid, path, name }); }
    void onWaitForDataReturn_0x0d(QString path, QString name) { record("onWaitForDataReturn_0x0d", { path, name }); }
    void onQN9080Recv0x0bCmd(int count) { record("onQN9080Recv0x0bCmd", { count }); }
    void onSleepTimeSetSuccessful() { record("onSleepTimeSetSuccessful", {}); }
    void onLightConfigHaveChanged_HidSend(int hidType, int ledType)
    {
        record("onLightConfigHaveChanged_HidSend", { hidType, ledType });
    }
    void onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int index)
    {
        record("onCustomLight_ConfigHaveChanged_HidSend0x09", { hidType, ledType, index });
    }
    void onRecvedLcdScreenBack_Response01(int cmd, int status)
    {
        record("onRecvedLcdScreenBack_Response01", { cmd, status });
    }

private:
    void record(const char *slot, const QVariantList &args)
    {
        QStringList texts;
        for (const QVariant &arg : args)
            texts << arg.toString();
        calls << QStringLiteral("%1(%2)").arg(QLatin1String(slot), texts.join(QLatin1Char(',')));
    }
};

// A profile file with profiles "1" and "2" in a temporary folder (or a
// sub-folder of it), built through the store. Items are
// "keyCode|operateType|Value|mode|repeatNum" (the last two default to "0").
class ProfileFile
{
public:
    explicit ProfileFile(int deviceKind = 0, const QString &subFolder = QString())
    {
        const QString folder = subFolder.isEmpty() ? dir.path() : dir.filePath(subFolder);
        QDir().mkpath(folder);
        path = QFile::encodeName(folder + "/zevrinProFile.xml");
        ok = store.createXmlFile(path) && store.createProfile(path, "1", "Profile1", "", "", deviceKind)
            && store.createProfile(path, "2", "Profile2", "", "", deviceKind);
    }

    bool addItems(const QStringList &items, const char *profile = "1")
    {
        for (const QString &item : items) {
            const QStringList f = item.split(QLatin1Char('|'));
            const QByteArray keyCode = f.value(0).toUtf8(), op = f.value(1).toUtf8(), value = f.value(2).toUtf8();
            const QByteArray mode = f.value(3, "0").toUtf8(), repeat = f.value(4, "0").toUtf8();
            if (!store.addCustomKeyInfo(path, profile, keyCode, "K", op, repeat, mode, value))
                return false;
        }
        return true;
    }

    // Events "delay type keyCode down|up", bound as macro index.
    bool bindMacro(const char *index, const QStringList &events, const char *profile = "1")
    {
        QList<macroEventInfo> list;
        int mark = 0;
        for (const QString &text : events) {
            const QStringList f = text.split(QLatin1Char(' '));
            macroEventInfo e;
            copyFixedText(e.mark, QByteArray::number(++mark, 16).rightJustified(16, '0').constData());
            copyFixedText(e.delay, f.value(0).toUtf8().constData());
            copyFixedText(e.type, f.value(1).toUtf8().constData());
            copyFixedText(e.keyCode, f.value(2).toUtf8().constData());
            copyFixedText(e.codeName, "M");
            copyFixedText(e.operateExplain, f.value(3).toUtf8().constData());
            list.append(e);
        }
        return store.addBindMacro(path, profile, list, index, "Macro");
    }

    bool setFeatures(const QString &features, const char *profile = "1")
    {
        const QStringList f = features.split(QLatin1Char(','));
        return store.setSettingFeatures(
            path, profile, f.value(0).toUtf8(), f.value(1).toUtf8(), f.value(2).toUtf8(), f.value(3).toUtf8());
    }

    QTemporaryDir dir;
    xmlInterface store;
    QByteArray path;
    bool ok = false;
};

inline QString hex(unsigned char byte)
{
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
}

// A report in the notation of the tests:
//   "K mm k1 k2 ..."   key report 0x04 / six-key answer (modifiers, keys)
//   "C b6 b7 b8 b9"    consumer report 0x06 / its answer
//   "M b6 b11"         mouse report 0x40 / its echo (buttons, wheel)
//   "m b w"            mouse answer 0x13 of a keyboard (buttons, wheel)
inline hidReport reportOf(const QString &text)
{
    const QStringList f = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    hidReport report {};
    report[0] = 0x01;
    const auto byte = [&](int i) { return static_cast<unsigned char>(f.value(i).toInt(nullptr, 16)); };
    if (f.value(0) == "K") {
        report[1] = 0x04;
        report[5] = 0x08;
        report[6] = byte(1);
        for (int i = 2; i < f.size() && i < 8; ++i)
            report[6 + i] = byte(i);
    } else if (f.value(0) == "C") {
        report[1] = 0x06;
        report[5] = 0x04;
        for (int i = 1; i < 5; ++i)
            report[5 + i] = byte(i);
    } else if (f.value(0) == "M") {
        report[1] = 0x40;
        report[5] = 0x06;
        report[6] = byte(1);
        report[11] = byte(2);
    }
    return report;
}

inline QString sixKeyText(const unsigned char keys[8])
{
    QString text = "K " + hex(keys[0]);
    for (int i = 2; i < 8 && keys[i]; ++i)
        text += " " + hex(keys[i]);
    return text;
}

// A report the host sent, in the notation above; other commands as their
// command byte ("0x25").
inline QString textOfSent(const QByteArray &report)
{
    const auto b = [&](int i) { return static_cast<unsigned char>(i < report.size() ? report[i] : 0); };
    switch (b(1)) {
    case 0x04: {
        unsigned char keys[8];
        for (int i = 0; i < 8; ++i)
            keys[i] = b(6 + i);
        return sixKeyText(keys);
    }
    case 0x06:
        return QStringLiteral("C %1 %2 %3 %4").arg(hex(b(6)), hex(b(7)), hex(b(8)), hex(b(9)));
    case 0x13:
        return QStringLiteral("m %1 %2").arg(hex(b(6)), hex(b(11)));
    case 0x40:
        return QStringLiteral("M %1 %2").arg(hex(b(6)), hex(b(11)));
    default:
        return "0x" + hex(b(1));
    }
}

// Records what the key-function engine does, in the notation above.
class RecordingOutput : public keyFunctionOutput
{
public:
    void writeSixKey(const unsigned char keys[8]) override { out << sixKeyText(keys); }
    void writeConsumer(const unsigned char m[4]) override
    {
        out << QStringLiteral("C %1 %2 %3 %4").arg(hex(m[0]), hex(m[1]), hex(m[2]), hex(m[3]));
    }
    void writeMouseKey(const unsigned char d[2]) override
    {
        out << QStringLiteral("m %1 %2").arg(hex(d[0]), hex(d[1]));
    }
    void echoMouseReport(const hidReport &r) override { out << QStringLiteral("M %1 %2").arg(hex(r[6]), hex(r[11])); }
    void changeProfile(int index) override { out << QStringLiteral("profile %1").arg(index); }
    void mouseDpiKey() override { out << "dpi"; }
    void sniperKey(bool pressed) override { out << QStringLiteral("sniper %1").arg(pressed ? 1 : 0); }
    void macro(int mode, int repeat, int index, int keyId, int press) override
    {
        out << QStringLiteral("macro %1 %2 %3 %4 %5").arg(mode).arg(repeat).arg(index).arg(keyId).arg(press);
    }
    void putOnClipboard(const QString &text) override { out << "clip " + text; }
    bool launchApplication(const QString &path) override
    {
        out << "launch " + path;
        return true;
    }
    void keyPressLight(int row, int column) override { out << QStringLiteral("light %1 %2").arg(row).arg(column); }
    void mouseKeyLight() override { out << "mouseLight"; }
    void mouseDpiLight() override { out << "dpiLight"; }

    QStringList out;
};

// "01 0d 00 ..." as a 64-byte report.
inline QByteArray hexReport(const QString &text)
{
    QByteArray bytes = QByteArray::fromHex(text.toLatin1());
    bytes.append(QByteArray(64 - bytes.size(), '\0'));
    return bytes;
}

inline QByteArray textReport(int command, int status, const QByteArray &text)
{
    QByteArray bytes = hexReport(
        QStringLiteral("01 %1 %2").arg(command, 2, 16, QLatin1Char('0')).arg(status, 2, 16, QLatin1Char('0')));
    bytes.replace(6, text.size(), text);
    return bytes;
}

inline QByteArray bytesOf(const hidReport &report)
{
    return QByteArray(reinterpret_cast<const char *>(report.data()), kHidReportSize);
}

inline hidStructInfo recordOf(const QString &path, const QString &model, int type)
{
    hidStructInfo info;
    copyFixedText(info.hidPath, path.toLatin1().constData());
    copyFixedText(info.hidName, model.toLatin1().constData());
    info.type = type;
    return info;
}

// The commands the host wrote, in order, without the handshake.
inline QList<int> commandsSent(const EmulatedDevice &device)
{
    QList<int> commands;
    for (const QByteArray &report : device.receivedReports()) {
        if (report.size() > 1 && report[1] != 0x01)
            commands << static_cast<unsigned char>(report[1]);
    }
    return commands;
}

// What the host wrote of the answering commands since the last clear.
inline QStringList answersSent(const EmulatedDevice &device)
{
    QStringList answers;
    for (const QByteArray &report : device.receivedReports()) {
        const int command = report.size() > 1 ? static_cast<unsigned char>(report[1]) : 0;
        if (command == 0x04 || command == 0x05 || command == 0x06 || command == 0x13 || command == 0x40)
            answers << textOfSent(report);
    }
    return answers;
}

// An emulated device behind an opened link that has finished its greeting,
// with a profile file and a recording device page.
struct LinkRig
{
    explicit LinkRig(const QString &model, const QByteArray &serial = QByteArray())
        : profile(model == "BX410" ? 1 : 0)
    {
        device = emulator.layer.addModel(model);
        if (!serial.isNull())
            device->setSerial(serial);
        link = std::make_unique<DDeviceKeyboardLink>(1, nullptr);
        page.connectLink(link.get());
    }

    bool open()
    {
        link->openHid(recordOf(device->vendorPath(), device->model(), device->type()));
        if (!QTest::qWaitFor([&] { return link->m_lightModeListReceived; }, 5000))
            return false;
        link->setXmlPath(&profile.store, profile.path.constData());
        link->setProfileIndex(1);
        return true;
    }

    // Everything the link queued so far has reached the device.
    bool flush()
    {
        unsigned char marker[64] = { 0x01, 0x7F };
        const int before = device->receivedReports(0x7F).size();
        return link->m_hidInterFace->sendCmd(marker, 64) == 0
            && QTest::qWaitFor([&] { return device->receivedReports(0x7F).size() > before; }, 5000);
    }

    // Sends reports from the device and waits until the link has answered
    // each (a status report, or a mouse's 0x47, behind them comes back as a
    // signal).
    bool inject(const QStringList &reports)
    {
        for (const QString &text : reports) {
            hidReport report = reportOf(text);
            device->sendReport(report);
        }
        const int before = page.calls.size();
        if (device->type() == 1)
            device->sendReport(device->makeReport(0x47, QByteArray()));
        else
            device->injectStatusReport();
        return QTest::qWaitFor([&] { return page.calls.size() > before; }, 5000) && flush();
    }

    EmulatorScope emulator;
    std::shared_ptr<EmulatedDevice> device;
    ProfileFile profile;
    RecordingDevicePage page;
    std::unique_ptr<DDeviceKeyboardLink> link;
};

} // namespace linktest
