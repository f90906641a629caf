// An emulated keyboard, mouse or receiver standing behind the HID layer.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include "emulator/emulatedcustomlight.h"
#include "emulator/emulatedlcd.h"
#include "emulator/emulatedlcdfirmware.h"
#include "emulator/emulatedlightframes.h"
#include "emulator/emulatedmousekeys.h"
#include "emulator/emulatedmousesettings.h"
#include "emulator/emulatedonboard.h"
#include "hid/hidreport.h"

// How an emulated device's interface paths look: hidraw nodes (the interface
// number tells the vendor interface), the "...IOUSBHostInterface@2..." form
// or the "...&mi_02&col06#..." form (lower or upper case).
enum class EmulatedPathStyle { Hidraw, InterfaceMarker, Collection, CollectionUpper };

// What a keyboard reports in its status report 0x01.
struct EmulatedStatus
{
    quint8 winLock = 0; // byte 6
    quint8 chargingStatus = 0; // byte 9
    quint8 electricity = 100; // byte 10
    quint8 keyboardMode = 0; // byte 11: 1 = through the 2.4G receiver
    quint8 is24GValid = 0; // byte 12
    quint8 onboardStatus = 0; // byte 13
    quint8 sleepAck = 0; // byte 17
};

// The make-up of one emulated device. forModel() gives a realistic one.
struct EmulatedDeviceConfig
{
    QString model; // what the device names itself in its 0x0D reply
    int vendorId = 0;
    int productId = 0;
    int type = 0; // 0 keyboard (receivers too), 1 mouse
    EmulatedPathStyle pathStyle = EmulatedPathStyle::Hidraw;
    int protocolInterface = 2; // interface number of the vendor interface
    QString manufacturer;
    QString product;
    QByteArray serial; // answer to 0x15
    QByteArray identification; // first 0x0D reply text
    QByteArray buildDate; // second 0x0D reply text; empty: not sent
    EmulatedStatus status;
    QString servedModel; // a receiver's keyboard; empty for other devices
    int onboardMacroSlots = 10; // 32 on the keyboards of the full on-board kind
    // A keyboard offers side-light effects (0x02 lists them) when its key
    // layout says it has side light; otherwise its list is empty.
    bool sideLight = true;

    // BX410 is the mouse (0C45/A21C), "Dongle" the 2.4G receiver
    // (1FC9/E8D8, serving a BX427 that starts switched off), any other name
    // a keyboard on one of the supported keyboard ids (chosen by index). The
    // serial has 32 characters. A keyboard (a receiver: the one it serves)
    // is made as its key layout says; a model without one as a full one.
    static EmulatedDeviceConfig forModel(const QString &model, int index = 0);
};

// The device side of the protocol for one emulated device. It records every
// report it is sent, answers through its command table (replies are queued
// for the next reads, never handed back inside the write), and can be made
// to send any report. Thread-safe: the channel thread writes and reads, the
// poller enumerates and tests inject from the GUI thread.
class EmulatedDevice
{
public:
    // Runs in the writer's thread, without the device's lock held; it
    // answers with sendReport() and may read and change the device's state.
    using CommandHandler = std::function<void(EmulatedDevice &device, const hidReport &request)>;
    using CommandTable = std::map<quint8, CommandHandler>;
    using ReportObserver = std::function<void(const hidReport &request)>;

    struct Interface
    {
        QString path;
        int number = 0;
        bool vendor = false; // the interface that speaks the protocol
    };
    struct Received
    {
        QByteArray report; // as written (64 bytes from the channel)
        qint64 timeNs = 0; // monotonic, since the device was made
    };

    EmulatedDevice(const EmulatedDeviceConfig &config, const QList<Interface> &interfaces);

    QString model() const { return m_config.model; }
    int type() const { return m_config.type; }
    int vendorId() const { return m_config.vendorId; }
    int productId() const { return m_config.productId; }
    QString manufacturer() const { return m_config.manufacturer; }
    QString product() const { return m_config.product; }
    QList<Interface> interfaces() const { return m_interfaces; }
    QString vendorPath() const;
    bool isPlugged() const { return m_plugged.load(); }

    // Reads the host made on this device's handles, each counted once
    // however long it waited: how often a reader woke.
    int readCount() const { return m_reads.load(); }
    void countRead() { ++m_reads; }
    // When (nowNs) the host last took a report from a handle, and last began
    // a write: where a report's time went, for the latency benchmarks.
    qint64 lastReportTakenNs() const { return m_lastTakenNs.load(); }
    void noteReportTaken() { m_lastTakenNs.store(nowNs()); }
    qint64 lastWriteStartNs() const { return m_lastWriteStartNs.load(); }
    void noteWriteStarted() { m_lastWriteStartNs.store(nowNs()); }

    // What the host sent, in order: all of it, or the latest `limit` reports
    // once a limit is set (the program's own emulated devices run for days
    // and would otherwise grow with every handshake and light frame).
    void setReceivedLogLimit(int limit);
    QList<Received> receivedLog() const;
    QList<QByteArray> receivedReports() const;
    QList<QByteArray> receivedReports(quint8 command) const;
    // Every report since the last clearReceived(), kept or not.
    int receivedCount() const;
    void clearReceived();
    // Called in the writer's thread for every report the vendor interface
    // receives, before the command handler (benchmarks time with it).
    void setReportObserver(ReportObserver observer);

    // Device -> host: queued for every handle open on the vendor interface.
    // A report shorter than 64 bytes is read as a short read.
    void sendReport(const QByteArray &report);
    void sendReport(const hidReport &report);
    // Several reports that reach every reader back to back.
    void sendReports(const QList<QByteArray> &reports);
    // A report of this device (its report id in byte 0) with the command,
    // bytes 2 to 4 and the payload (byte 5 its length, the payload from 6).
    hidReport makeReport(quint8 command, const QByteArray &payload, quint8 sub = 0) const;
    void injectKeyReport(quint8 modifiers, const QByteArray &keys); // up to six usages
    void injectFullKeyReport(const QByteArray &bitmap); // up to 13 bytes
    void injectConsumerReport(const QByteArray &mask); // up to 4 bytes
    void injectMouseReport(quint8 buttons, quint8 wheel);
    void injectStatusReport();
    void sendIdentification(); // the 0x0D reply and its build-date report

    // State the default commands answer from.
    QByteArray serial() const;
    void setSerial(const QByteArray &serial);
    QByteArray identification() const;
    void setIdentification(const QByteArray &text);
    QByteArray buildDate() const;
    void setBuildDate(const QByteArray &text);
    EmulatedStatus status() const;
    void setStatus(const EmulatedStatus &status);
    // A receiver's keyboard switched on or off. On, the receiver reports it
    // connected (status byte 12 = 0) and names its model in the 0x0D reply;
    // off, it reports it lost (byte 12 = 1) and names itself "Dongle". The
    // host learns of it from the next status report.
    void setServedKeyboardOn(bool on);
    hidReport statusReport() const;
    hidReport statusReport(const EmulatedStatus &status) const;
    // The date and time the host last set with 0x25 (invalid until then).
    QDateTime dateTime() const;
    void setDateTime(const QDateTime &dateTime);
    // The special key's mode the host last set with 0x14 (0 until then).
    int specialKeyMode() const { return m_specialKeyMode.load(); }
    void setSpecialKeyMode(int mode) { m_specialKeyMode.store(mode); }
    // How often the host asked for the factory restore of the on-board
    // layers (0x14 with byte 5 = 0 and byte 6 = 1).
    int factoryRestoreCount() const { return m_factoryRestores.load(); }
    void noteFactoryRestore() { m_factoryRestores.fetch_add(1); }
    // The mode the host's last handshake announced (its byte 6): 0 the
    // program carries out the keys, 1 on-board mode; -1 before any handshake.
    int hostMode() const { return m_hostMode.load(); }
    void receiveHandshake(const hidReport &report) { m_hostMode.store(report[6]); }
    // Payload answered to a plain query (0x0A, 0x02, 0x43, 0x07, 0x08, 0x21 ...).
    QByteArray queryReply(quint8 command) const;
    void setQueryReply(quint8 command, const QByteArray &payload);

    // Light synchronisation as the device saw it (frames and 0x17 reports).
    EmulatedLightFrames::Summary lightFrames() const;
    void receiveColourPacket(const hidReport &packet);
    void receiveLightSync(const hidReport &report);
    void receiveMouseFrame(const hidReport &report);
    // The mouse's button tables as its 0x47 reports rebuilt them.
    EmulatedMouseKeys::Summary mouseKeys() const;
    void receiveMouseKeyReport(const hidReport &report);
    // The mouse's DPI table, light zones, polling rate and resets as its 0x41, 0x42, 0x46 and 0x14 left them.
    EmulatedMouseSettings::Summary mouseSettings() const;
    void receiveMouseSetting(const hidReport &report);
    // The on-board memory as the 0x18 and 0x19 reports rebuilt it. After the last slot, while the handshakes
    // say on-board mode (hostMode() 1), the keyboard reports its download status in byte 13 of a status
    // report: the replies set here one download each, then 1.
    EmulatedOnboardMemory::Summary onboardMemory() const;
    void receiveOnboardKeyData(const hidReport &report);
    bool receiveOnboardMacroData(const hidReport &report);
    void clearOnboardMemory();
    void setOnboardStatusReplies(const QList<int> &statuses);
    int takeOnboardStatusReply();
    // The custom-light slots as the 0x09 packets rebuilt them.
    EmulatedCustomLight::Summary customLight() const;
    void receiveCustomLightPacket(const hidReport &packet);
    // The LCD screen: the picture streams its 0x24 packets rebuilt; what it
    // answers them with (EmulatedLcd::setImageReply); the status of its
    // product reply 0x26 (whose text is queryReply(0x26)).
    EmulatedLcd::Summary lcdScreen() const;
    int receiveLcdImagePacket(const hidReport &packet);
    void setLcdImageReply(int status, int fromPacket = 0);
    int lcdProductStatus() const;
    void setLcdProductStatus(int status);
    // The LCD screen's firmware loader, read as a copy or changed in place
    // under the device's lock (change must not call back into the device).
    EmulatedLcdFirmware lcdFirmware() const;
    void updateLcdFirmware(const std::function<void(EmulatedLcdFirmware &loader)> &change);
    // Every report written to the device takes this long (a device slower
    // than the light tick); 0 by default.
    void setWriteLatency(int microseconds);
    int writeLatencyUs() const { return m_writeLatencyUs.load(); }

    // Replace, add or (with an empty handler) remove the answer to a command.
    void setCommandHandler(quint8 command, CommandHandler handler);
    // Replies and injected reports become readable this long after they are
    // sent (0 by default: at the next read).
    void setReplyDelay(int milliseconds);
    // The next count opens of any of this device's interfaces fail.
    void setOpenFailures(int count);
    // The next count reports of that command are received but not answered,
    // as replies lost on the way.
    void setLostReplies(quint8 command, int count);
    // While set, a sleep-time report (0x01 with bytes 14-17 not all zero)
    // gets no acknowledgement, as a keyboard that ignores it.
    void setSleepTimeSilent(bool silent) { m_sleepTimeSilent.store(silent); }
    bool isSleepTimeSilent() const { return m_sleepTimeSilent.load(); }

    // For the emulated layer and its connections.
    struct InputQueue
    {
        QMutex mutex;
        QWaitCondition ready;
        std::deque<std::pair<QByteArray, qint64>> reports; // report, readable from (ns)
    };
    bool consumeOpenFailure();
    std::shared_ptr<InputQueue> attach(bool vendorInterface);
    void detach(const std::shared_ptr<InputQueue> &queue);
    int generation() const { return m_generation.load(); }
    void setPlugged(bool plugged);
    // A report written to the handle of the given generation; false, with
    // nothing received, when the device was unplugged since (a write is
    // received whole before an unplug, or refused after it).
    bool receive(const unsigned char *data, std::size_t length, int handleGeneration);
    qint64 nowNs() const { return m_clock.nsecsElapsed(); }

private:
    const EmulatedDeviceConfig m_config;
    const QList<Interface> m_interfaces;
    const quint8 m_reportId;
    QElapsedTimer m_clock;
    std::atomic<bool> m_plugged { true };
    std::atomic<int> m_generation { 0 };
    std::atomic<int> m_openFailures { 0 };
    std::atomic<int> m_writeLatencyUs { 0 };
    std::atomic<int> m_reads { 0 };
    std::atomic<qint64> m_lastTakenNs { 0 };
    std::atomic<qint64> m_lastWriteStartNs { 0 };
    std::atomic<bool> m_sleepTimeSilent { false };
    std::atomic<int> m_specialKeyMode { 0 };
    std::atomic<int> m_factoryRestores { 0 };
    std::atomic<int> m_hostMode { -1 };

    mutable QMutex m_mutex; // guards everything below
    QByteArray m_serial;
    QByteArray m_identification;
    QByteArray m_buildDate;
    EmulatedStatus m_status;
    QDateTime m_dateTime;
    std::map<quint8, QByteArray> m_queryReplies;
    std::map<quint8, int> m_lostReplies;
    CommandTable m_commands;
    ReportObserver m_observer;
    QList<Received> m_received;
    int m_receivedLimit = 0; // 0: keep everything
    int m_receivedDropped = 0;
    std::vector<std::weak_ptr<InputQueue>> m_vendorQueues;
    qint64 m_replyDelayNs = 0;
    EmulatedLightFrames m_lightFrames;
    EmulatedMouseKeys m_mouseKeys;
    EmulatedMouseSettings m_mouseSettings;
    EmulatedOnboardMemory m_onboardMemory;
    QList<int> m_onboardStatusReplies;
    EmulatedCustomLight m_customLight;
    EmulatedLcd m_lcd;
    EmulatedLcdFirmware m_lcdFirmware;
};
