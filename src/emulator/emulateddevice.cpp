// One emulated device: its interfaces, reports in both directions, command handlers.
#include "emulateddevice.h"

#include <algorithm>
#include <cstring>

#include <QCryptographicHash>
#include <QMutexLocker>

#include "emulator/emulatedcommands.h"
#include "hid/hidcommands.h"
#include "hid/lightreports.h"
#include "keys/keylayout.h"

namespace {
// Reports kept for a handle nobody reads.
constexpr std::size_t kInputQueueLimit = 4096;

// A vendor and product id pair; forModel copies one into the config's vendorId and productId.
struct KnownIds
{
    int vendorId;
    int productId;
};
// The supported keyboard controllers; emulated keyboards take them in turn.
const KnownIds kKeyboardIds[] = { { 0x0416, 0xB23C }, { 0x0416, 0xC345 }, { 0x2E88, 0xB30A }, { 0x0C45, 0x7043 },
    { 0x0C45, 0xB12B }, { 0x05AC, 0x024F }, { 0x1FC9, 0xE8C7 } };
// forModel uses these two pairs in place of the keyboard table for the model names BX410 and
// Dongle.
const KnownIds kMouseIds = { 0x0C45, 0xA21C };
const KnownIds kDongleIds = { 0x1FC9, 0xE8D8 };

// Builds the effect numbers 0 to count - 1, then the byte 0xA5, then the speed and brightness
// maxima. For example, modeList(4, 4, 3) gives 00 01 02 03 A5 04 03, seven bytes. With count 0
// only the three trailing bytes remain, which is what a keyboard without side light answers.
QByteArray modeList(int count, quint8 speedMax, quint8 brightnessMax)
{
    QByteArray list;
    for (int i = 0; i < count; ++i)
        list.append(static_cast<char>(i));
    list.append(static_cast<char>(0xA5));
    list.append(static_cast<char>(speedMax));
    list.append(static_cast<char>(brightnessMax));
    return list;
}

// Same trailer as the counted form, but after a given list of effect numbers, for lists with gaps
// such as keyEffects().
QByteArray modeList(const QByteArray &effects, quint8 speedMax, quint8 brightnessMax)
{
    QByteArray list = effects;
    list.append(static_cast<char>(0xA5));
    list.append(static_cast<char>(speedMax));
    list.append(static_cast<char>(brightnessMax));
    return list;
}

// The keyboard's own effects: keys 0 Static to 16 Fireworks without 13, and
// 100 Musical Rhythm; side light 0 Static to 5 Close.
QByteArray keyEffects()
{
    return QByteArray::fromHex("000102030405060708090a0b0c0e0f1064");
}

QByteArray sideEffects()
{
    return QByteArray::fromHex("000102030405");
}

// ledType, brightness, speed, R, G, B, background R, G, B, direction, mode
// type, on/off
QByteArray lightConfig(quint8 ledType, quint8 red, quint8 green, quint8 blue)
{
    // Only the LED type and the foreground colour vary. Brightness 4 and speed 3 are fixed, the
    // background is black, direction and mode type are 0 and the last byte is 1.
    const char bytes[] = { static_cast<char>(ledType), 4, 3, static_cast<char>(red), static_cast<char>(green),
        static_cast<char>(blue), 0, 0, 0, 0, 0, 1 };
    return QByteArray(bytes, sizeof bytes);
}

// Always copies the full kHidReportSize bytes, so the result keeps the report's trailing zeros.
QByteArray bytesOf(const hidReport &report)
{
    return QByteArray(reinterpret_cast<const char *>(report.data()), kHidReportSize);
}

// The report starts zeroed and takes at most kHidReportSize bytes. Shorter input is padded with
// zeros and longer input is cut, so byte 1 can be read even after a one-byte write.
hidReport toReport(const QByteArray &bytes)
{
    hidReport report {};
    std::memcpy(report.data(), bytes.constData(), static_cast<size_t>(std::min<int>(bytes.size(), kHidReportSize)));
    return report;
}
} // namespace

// The header of a keyboard model's key layout; false without a layout.
static bool layoutHeaderOf(const QString &model, keyLayoutHeader *header)
{
    QByteArray text;
    keyLayoutInfo layout;
    // Any of the three steps failing returns false with header left untouched, and callers then
    // treat the model as having no layout.
    if (!keylayout::isSafeModelName(model) || !keylayout::loadKeyboardInfo(model, false, QString(), &text)
        || !keylayout::parseKeyboardInfo(text, model, 31, &layout))
        return false;
    *header = layout.header;
    return true;
}

EmulatedDeviceConfig EmulatedDeviceConfig::forModel(const QString &model, int index)
{
    EmulatedDeviceConfig config;
    config.model = model;
    config.manufacturer = QStringLiteral("Kaltrosen");
    // Keyboards cycle through the id table by index. With seven pairs, index 9 gives 9 % 7 = 2,
    // the third pair.
    KnownIds ids = kKeyboardIds[index % (sizeof kKeyboardIds / sizeof kKeyboardIds[0])];
    QByteArray chipAndKind = "NUC121,01,KB,KS";
    if (model == QLatin1String("BX410")) {
        ids = kMouseIds;
        config.type = 1;
        chipAndKind = "PAW3395,01,MS,KS";
        config.product = QStringLiteral("Gaming Mouse");
    } else if (model == QLatin1String("Dongle")) {
        ids = kDongleIds;
        chipAndKind = "QN9080,01,DG,KS";
        config.product = QStringLiteral("Dongle");
        config.servedModel = QStringLiteral("BX427");
        config.status.keyboardMode = 1;
        config.status.is24GValid = 1;
    } else {
        config.product = QStringLiteral("Gaming Keyboard");
    }
    config.vendorId = ids.vendorId;
    config.productId = ids.productId;
    // The text is comma-separated with the model as the fifth field, e.g.
    // "NUC121,01,KB,KS,BX427,V1.0.3". setServedKeyboardOn rewrites that field, so the field order
    // matters.
    config.identification = chipAndKind + ',' + model.toUtf8() + ",V1.0.3";
    config.buildDate = "Jul  5 2022,10:20:30";
    keyLayoutHeader layout;
    // Only type 0 looks up a layout, so the mouse ends up with 10 macro slots and sideLight true.
    // A receiver looks up the layout of the keyboard it serves rather than its own name.
    const bool hasLayout
        = config.type == 0 && layoutHeaderOf(config.servedModel.isEmpty() ? model : config.servedModel, &layout);
    // The keyboard's macro slots follow its layout's device kind.
    config.onboardMacroSlots = hasLayout && config.servedModel.isEmpty() && layout.hidDeviceType == 3 ? 32 : 10;
    config.sideLight = !hasLayout || layout.sideLightHave;
    // The MD5 of model plus index as hex is 32 characters and repeats for the same model and
    // index. Two devices of one model therefore differ only by index.
    config.serial
        = QCryptographicHash::hash(model.toLatin1() + QByteArray::number(index), QCryptographicHash::Md5).toHex();
    return config;
}

// m_reportId comes from vendorPath(), which reads m_interfaces. This works only because
// m_interfaces is declared, and so initialised, before m_reportId.
EmulatedDevice::EmulatedDevice(const EmulatedDeviceConfig &config, const QList<Interface> &interfaces)
    : m_config(config)
    , m_interfaces(interfaces)
    , m_reportId(reportIdForPath(vendorPath()))
    , m_serial(config.serial)
    , m_identification(config.identification)
    , m_buildDate(config.buildDate)
    , m_status(config.status)
    , m_commands(defaultEmulatedCommands(config.type))
{
    // Started here so every nowNs() value, such as log times and readable-from times, counts from
    // the device's construction.
    m_clock.start();
    m_onboardMemory.setSlotCount(config.onboardMacroSlots);
    if (config.type == 1) {
        // Around effects 0 Static to 8 Ripple, scroll and logo 0 Static to 3
        // DPI; four brightness levels, so five speed steps.
        m_queryReplies[kCmdMouseLightModes] = modeList(9, 4, 3) + modeList(4, 4, 3) + modeList(4, 4, 3);
    } else {
        m_queryReplies[kCmdKeyboardLightModes] = modeList(keyEffects(), 4, 4);
        // Without side light the reply is just A5 00 00, an empty list with zero maxima.
        m_queryReplies[kCmdSideLightModes] = config.sideLight ? modeList(sideEffects(), 4, 4) : modeList(0, 0, 0);
        m_queryReplies[kCmdKeyboardLightConfig] = lightConfig(1, 255, 0, 0);
        m_queryReplies[kCmdSideLightConfig] = lightConfig(2, 0, 0, 255);
        // brightness 3, white, speed 2, 240 x 135; maxima 6 and 6 (sent as 7)
        m_queryReplies[kCmdLcdSettings] = QByteArray::fromHex("03ffffff0200f000870707");
        // Six fields, the sixth the screen's firmware version.
        m_queryReplies[kCmdLcdProduct] = "LCD,01,KB,KS," + config.model.toUtf8() + ",V5.00.01";
    }
}

QString EmulatedDevice::vendorPath() const
{
    // The first interface marked vendor wins; an empty path results when none is.
    for (const Interface &i : m_interfaces) {
        if (i.vendor)
            return i.path;
    }
    return QString();
}

void EmulatedDevice::setReceivedLogLimit(int limit)
{
    QMutexLocker lock(&m_mutex);
    // A negative limit is clamped to 0, meaning unlimited. A positive one trims the oldest entries
    // at once and counts them as dropped, so receivedCount() is unchanged by the trim.
    m_receivedLimit = std::max(0, limit);
    while (m_receivedLimit > 0 && m_received.size() > m_receivedLimit) {
        m_received.removeFirst();
        ++m_receivedDropped;
    }
}

QList<EmulatedDevice::Received> EmulatedDevice::receivedLog() const
{
    QMutexLocker lock(&m_mutex);
    return m_received;
}

QList<QByteArray> EmulatedDevice::receivedReports() const
{
    QList<QByteArray> reports;
    // receivedLog() copies the log under the lock once; the loop then works on that copy without
    // the lock.
    for (const Received &r : receivedLog())
        reports.append(r.report);
    return reports;
}

QList<QByteArray> EmulatedDevice::receivedReports(quint8 command) const
{
    QList<QByteArray> reports;
    for (const Received &r : receivedLog()) {
        // Byte 1 holds the command. Entries of one byte or less are skipped rather than indexed.
        if (r.report.size() > 1 && static_cast<quint8>(r.report[1]) == command)
            reports.append(r.report);
    }
    return reports;
}

int EmulatedDevice::receivedCount() const
{
    QMutexLocker lock(&m_mutex);
    // Kept plus dropped: with a limit of 100 and 150 writes this gives 50 + 100 = 150.
    return m_receivedDropped + m_received.size();
}

void EmulatedDevice::clearReceived()
{
    QMutexLocker lock(&m_mutex);
    m_received.clear();
    m_receivedDropped = 0;
}

void EmulatedDevice::setReportObserver(ReportObserver observer)
{
    QMutexLocker lock(&m_mutex);
    m_observer = std::move(observer);
}

void EmulatedDevice::sendReport(const QByteArray &report)
{
    sendReports({ report });
}

void EmulatedDevice::sendReports(const QList<QByteArray> &reports)
{
    QMutexLocker lock(&m_mutex);
    // Computed once, so every report of the batch becomes readable at the same moment on every
    // queue.
    const qint64 readableAt = nowNs() + m_replyDelayNs;
    for (const std::weak_ptr<InputQueue> &weak : m_vendorQueues) {
        // Queues whose handle has gone expire here and are skipped; detach() is what removes them
        // from the list.
        if (const std::shared_ptr<InputQueue> queue = weak.lock()) {
            QMutexLocker queueLock(&queue->mutex);
            for (const QByteArray &report : reports) {
                // When the queue is full the new report is dropped, so the oldest unread ones
                // survive.
                if (queue->reports.size() < kInputQueueLimit) // full: dropped, as hidraw does
                    queue->reports.emplace_back(report.left(kHidReportSize), readableAt);
            }
            // Wakes blocked readers once per queue after the whole batch is in, so a reader never
            // sees part of a batch.
            queue->ready.wakeAll();
        }
    }
}

void EmulatedDevice::sendReport(const hidReport &report)
{
    sendReport(bytesOf(report));
}

hidReport EmulatedDevice::makeReport(quint8 command, const QByteArray &payload, quint8 sub) const
{
    hidReport report {};
    report[0] = m_reportId;
    report[1] = command;
    report[2] = sub;
    // The payload is cut to what fits after kHidPayloadOffset. Byte 5 records the length actually
    // copied, not the length asked for, and bytes 3 and 4 stay zero.
    const int size = std::min<int>(payload.size(), kHidReportSize - kHidPayloadOffset);
    report[5] = static_cast<unsigned char>(size);
    std::memcpy(report.data() + kHidPayloadOffset, payload.constData(), static_cast<size_t>(size));
    return report;
}

void EmulatedDevice::injectKeyReport(quint8 modifiers, const QByteArray &keys)
{
    // Layout: modifiers in byte 0, byte 1 zero, up to six usages in bytes 2 to 7. Keys beyond six
    // are ignored, and unused slots stay zero.
    QByteArray payload(8, '\0');
    payload[0] = static_cast<char>(modifiers);
    for (int i = 0; i < std::min(6, keys.size()); ++i)
        payload[2 + i] = keys[i];
    sendReport(makeReport(kCmdKeyReport, payload));
}

void EmulatedDevice::injectFullKeyReport(const QByteArray &bitmap)
{
    // A shorter bitmap is sent as is, with byte 5 giving its shorter length.
    sendReport(makeReport(kCmdFullKeyReport, bitmap.left(13)));
}

void EmulatedDevice::injectConsumerReport(const QByteArray &mask)
{
    sendReport(makeReport(kCmdConsumerReport, mask.left(4)));
}

void EmulatedDevice::injectMouseReport(quint8 buttons, quint8 wheel)
{
    // Buttons go in payload byte 0 and the wheel in byte 5; bytes 1 to 4 stay zero.
    QByteArray payload(6, '\0');
    payload[0] = static_cast<char>(buttons);
    payload[5] = static_cast<char>(wheel);
    sendReport(makeReport(kCmdMouseButtons, payload));
}

void EmulatedDevice::injectStatusReport()
{
    sendReport(statusReport());
}

hidReport EmulatedDevice::statusReport() const
{
    return statusReport(status());
}

hidReport EmulatedDevice::statusReport(const EmulatedStatus &s) const
{
    // Payload offsets 0, 3 to 7 and 11 land at report bytes 6, 9 to 13 and 17, since the payload
    // starts at byte 6. These match the byte numbers noted on EmulatedStatus.
    QByteArray payload(12, '\0');
    payload[0] = static_cast<char>(s.winLock);
    payload[3] = static_cast<char>(s.chargingStatus);
    payload[4] = static_cast<char>(s.electricity);
    payload[5] = static_cast<char>(s.keyboardMode);
    payload[6] = static_cast<char>(s.is24GValid);
    payload[7] = static_cast<char>(s.onboardStatus);
    payload[11] = static_cast<char>(s.sleepAck);
    return makeReport(kCmdStatus, payload);
}

void EmulatedDevice::sendIdentification()
{
    const QByteArray date = buildDate();
    // Both reports go through one sendReports call. They therefore share one readable time and are
    // queued under one lock, with nothing interleaved between them.
    QList<QByteArray> reports { bytesOf(makeReport(kCmdIdentify, identification())) };
    if (!date.isEmpty())
        reports.append(bytesOf(makeReport(kCmdIdentify, date)));
    sendReports(reports); // back to back, as the firmware sends them
}

QByteArray EmulatedDevice::serial() const
{
    QMutexLocker lock(&m_mutex);
    return m_serial;
}

void EmulatedDevice::setSerial(const QByteArray &serial)
{
    QMutexLocker lock(&m_mutex);
    m_serial = serial;
}

QByteArray EmulatedDevice::identification() const
{
    QMutexLocker lock(&m_mutex);
    return m_identification;
}

void EmulatedDevice::setIdentification(const QByteArray &text)
{
    QMutexLocker lock(&m_mutex);
    m_identification = text;
}

QByteArray EmulatedDevice::buildDate() const
{
    QMutexLocker lock(&m_mutex);
    return m_buildDate;
}

void EmulatedDevice::setBuildDate(const QByteArray &text)
{
    QMutexLocker lock(&m_mutex);
    m_buildDate = text;
}

EmulatedStatus EmulatedDevice::status() const
{
    QMutexLocker lock(&m_mutex);
    return m_status;
}

void EmulatedDevice::setStatus(const EmulatedStatus &status)
{
    QMutexLocker lock(&m_mutex);
    m_status = status;
}

void EmulatedDevice::setServedKeyboardOn(bool on)
{
    // Only a receiver has servedModel set, so this is a no-op for keyboards and mice. m_config is
    // const, so it needs no lock.
    if (m_config.servedModel.isEmpty())
        return; // not a receiver
    QMutexLocker lock(&m_mutex);
    // The flag is inverted: on gives 0 (connected), off gives 1. No status report is sent here.
    m_status.is24GValid = on ? 0 : 1;
    // The model is the identification's fifth field.
    QList<QByteArray> fields = m_identification.split(',');
    // With fewer than five fields the text is joined back unchanged. Otherwise
    // "QN9080,01,DG,KS,Dongle,V1.0.3" switched on becomes "QN9080,01,DG,KS,BX427,V1.0.3".
    if (fields.size() > 4)
        fields[4] = on ? m_config.servedModel.toUtf8() : QByteArray("Dongle");
    m_identification = fields.join(',');
}

QDateTime EmulatedDevice::dateTime() const
{
    QMutexLocker lock(&m_mutex);
    return m_dateTime;
}

void EmulatedDevice::setDateTime(const QDateTime &dateTime)
{
    QMutexLocker lock(&m_mutex);
    m_dateTime = dateTime;
}

QByteArray EmulatedDevice::queryReply(quint8 command) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_queryReplies.find(command);
    // A command with no reply set gives an empty array rather than an inserted entry.
    return it == m_queryReplies.end() ? QByteArray() : it->second;
}

void EmulatedDevice::setQueryReply(quint8 command, const QByteArray &payload)
{
    QMutexLocker lock(&m_mutex);
    m_queryReplies[command] = payload;
}

EmulatedLightFrames::Summary EmulatedDevice::lightFrames() const
{
    QMutexLocker lock(&m_mutex);
    return m_lightFrames.summary();
}

void EmulatedDevice::receiveColourPacket(const hidReport &packet)
{
    QMutexLocker lock(&m_mutex);
    m_lightFrames.receiveColourPacket(packet);
}

void EmulatedDevice::receiveLightSync(const hidReport &report)
{
    QMutexLocker lock(&m_mutex);
    m_lightFrames.receiveSync(report, nowNs());
}

void EmulatedDevice::receiveMouseFrame(const hidReport &report)
{
    QMutexLocker lock(&m_mutex);
    m_lightFrames.receiveMouseFrame(report);
}

EmulatedMouseKeys::Summary EmulatedDevice::mouseKeys() const
{
    QMutexLocker lock(&m_mutex);
    return m_mouseKeys.summary();
}

void EmulatedDevice::receiveMouseKeyReport(const hidReport &report)
{
    QMutexLocker lock(&m_mutex);
    m_mouseKeys.receive(report);
}

EmulatedMouseSettings::Summary EmulatedDevice::mouseSettings() const
{
    QMutexLocker lock(&m_mutex);
    return m_mouseSettings.summary();
}

void EmulatedDevice::receiveMouseSetting(const hidReport &report)
{
    QMutexLocker lock(&m_mutex);
    // Dispatches on the command in byte 1; other commands reaching here are ignored.
    switch (report[1]) {
    case kCmdMouseDpi:
        m_mouseSettings.receiveDpi(report);
        break;
    case kCmdMouseLightConfig:
        m_mouseSettings.receiveZone(report);
        break;
    case kCmdMousePollingRate:
        m_mouseSettings.receiveRate(report);
        break;
    case kCmdKeyboardMode:
        m_mouseSettings.receiveReset(report);
        break;
    default:
        break;
    }
}

EmulatedOnboardMemory::Summary EmulatedDevice::onboardMemory() const
{
    QMutexLocker lock(&m_mutex);
    return m_onboardMemory.summary();
}

void EmulatedDevice::receiveOnboardKeyData(const hidReport &report)
{
    QMutexLocker lock(&m_mutex);
    m_onboardMemory.receiveKeyData(report);
}

bool EmulatedDevice::receiveOnboardMacroData(const hidReport &report)
{
    QMutexLocker lock(&m_mutex);
    return m_onboardMemory.receiveMacroData(report);
}

void EmulatedDevice::clearOnboardMemory()
{
    QMutexLocker lock(&m_mutex);
    m_onboardMemory.clear();
}

void EmulatedDevice::setOnboardStatusReplies(const QList<int> &statuses)
{
    QMutexLocker lock(&m_mutex);
    m_onboardStatusReplies = statuses;
}

int EmulatedDevice::takeOnboardStatusReply()
{
    QMutexLocker lock(&m_mutex);
    // Scripted replies are used once each, in order, then 1 from then on. After setting {3, 0},
    // the calls give 3, 0, 1, 1, and so on.
    return m_onboardStatusReplies.isEmpty() ? 1 : m_onboardStatusReplies.takeFirst();
}

EmulatedCustomLight::Summary EmulatedDevice::customLight() const
{
    QMutexLocker lock(&m_mutex);
    return m_customLight.summary();
}

void EmulatedDevice::receiveCustomLightPacket(const hidReport &packet)
{
    QMutexLocker lock(&m_mutex);
    m_customLight.receivePacket(packet);
}

EmulatedLcd::Summary EmulatedDevice::lcdScreen() const
{
    QMutexLocker lock(&m_mutex);
    return m_lcd.summary();
}

int EmulatedDevice::receiveLcdImagePacket(const hidReport &packet)
{
    QMutexLocker lock(&m_mutex);
    return m_lcd.receiveImagePacket(packet);
}

void EmulatedDevice::setLcdImageReply(int status, int fromPacket)
{
    QMutexLocker lock(&m_mutex);
    m_lcd.setImageReply(status, fromPacket);
}

int EmulatedDevice::lcdProductStatus() const
{
    QMutexLocker lock(&m_mutex);
    return m_lcd.productStatus();
}

void EmulatedDevice::setLcdProductStatus(int status)
{
    QMutexLocker lock(&m_mutex);
    m_lcd.setProductStatus(status);
}

EmulatedLcdFirmware EmulatedDevice::lcdFirmware() const
{
    QMutexLocker lock(&m_mutex);
    return m_lcdFirmware;
}

void EmulatedDevice::updateLcdFirmware(const std::function<void(EmulatedLcdFirmware &loader)> &change)
{
    QMutexLocker lock(&m_mutex);
    // change runs while m_mutex is held. Since a default QMutex is not recursive, calling any
    // locking method of this device from change would deadlock.
    change(m_lcdFirmware);
}

void EmulatedDevice::setWriteLatency(int microseconds)
{
    // Atomic rather than under m_mutex, so it can be read without taking the device lock; negative
    // values become 0.
    m_writeLatencyUs.store(std::max(0, microseconds));
}

void EmulatedDevice::setCommandHandler(quint8 command, CommandHandler handler)
{
    QMutexLocker lock(&m_mutex);
    // An empty handler erases the entry, leaving that command unanswered instead of calling an
    // empty function.
    if (handler)
        m_commands[command] = std::move(handler);
    else
        m_commands.erase(command);
}

void EmulatedDevice::setReplyDelay(int milliseconds)
{
    QMutexLocker lock(&m_mutex);
    // Milliseconds to nanoseconds, e.g. 5 gives 5,000,000. The delay applies to reports sent after
    // the change; queued ones keep their time.
    m_replyDelayNs = qint64(std::max(0, milliseconds)) * 1000000;
}

void EmulatedDevice::setOpenFailures(int count)
{
    m_openFailures.store(std::max(0, count));
}

void EmulatedDevice::setLostReplies(quint8 command, int count)
{
    QMutexLocker lock(&m_mutex);
    // Counted per command; a negative count is clamped to 0, which disables it.
    m_lostReplies[command] = std::max(0, count);
}

bool EmulatedDevice::consumeOpenFailure()
{
    int left = m_openFailures.load();
    // The compare-exchange takes one failure at a time, even with concurrent opens. On a failed
    // exchange left is reloaded, so the loop stops as soon as another thread has taken the last
    // one.
    while (left > 0) {
        if (m_openFailures.compare_exchange_weak(left, left - 1))
            return true;
    }
    return false;
}

std::shared_ptr<EmulatedDevice::InputQueue> EmulatedDevice::attach(bool vendorInterface)
{
    // Every handle gets a queue, but only vendor-interface queues are registered, so other handles
    // never receive reports. The device keeps only a weak_ptr; the caller owns the queue.
    auto queue = std::make_shared<InputQueue>();
    if (vendorInterface) {
        QMutexLocker lock(&m_mutex);
        m_vendorQueues.push_back(queue);
    }
    return queue;
}

void EmulatedDevice::detach(const std::shared_ptr<InputQueue> &queue)
{
    QMutexLocker lock(&m_mutex);
    // Removes the given queue and also prunes any entries whose queue has already expired.
    m_vendorQueues.erase(std::remove_if(m_vendorQueues.begin(), m_vendorQueues.end(),
                             [&](const std::weak_ptr<InputQueue> &weak) {
                                 const auto q = weak.lock();
                                 return !q || q == queue;
                             }),
        m_vendorQueues.end());
}

void EmulatedDevice::setPlugged(bool plugged)
{
    // Under the lock a write takes to be received: no report arrives after
    // the unplug.
    QMutexLocker lock(&m_mutex);
    // exchange returns the old state, so setting the same state twice does nothing. Plugging back
    // in leaves the generation alone, so handles opened before the unplug stay refused.
    if (m_plugged.exchange(plugged) == plugged)
        return;
    if (plugged)
        return;
    // An unplugged device's handles stay dead, as a removed hidraw node's
    // do; wake readers so they see it.
    ++m_generation;
    for (const std::weak_ptr<InputQueue> &weak : m_vendorQueues) {
        if (const std::shared_ptr<InputQueue> queue = weak.lock()) {
            QMutexLocker queueLock(&queue->mutex);
            queue->reports.clear();
            queue->ready.wakeAll();
        }
    }
}

bool EmulatedDevice::receive(const unsigned char *data, std::size_t length, int handleGeneration)
{
    // The padded copy is made before the lock, so request[1] is valid even for a write shorter
    // than two bytes.
    const hidReport request = toReport(QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(length)));
    QMutexLocker lock(&m_mutex);
    if (!m_plugged.load() || m_generation.load() != handleGeneration)
        return false;
    // The log keeps the bytes as written, at their real length, not the padded copy.
    m_received.append({ QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(length)), nowNs() });
    if (m_receivedLimit > 0 && m_received.size() > m_receivedLimit) {
        m_received.removeFirst();
        ++m_receivedDropped;
    }
    // The observer and handler are copied so they can run after unlock. A handler's sendReport()
    // takes m_mutex itself, and a setCommandHandler() during the call does not pull the handler
    // out from under it.
    const ReportObserver observer = m_observer;
    const auto it = m_commands.find(request[1]);
    CommandHandler handler = it == m_commands.end() ? CommandHandler() : it->second;
    const auto lost = m_lostReplies.find(request[1]);
    // A lost reply still counts as received: it is logged, counted and shown to the observer, and
    // only the handler is skipped.
    if (lost != m_lostReplies.end() && lost->second > 0) {
        --lost->second;
        handler = CommandHandler();
    }
    lock.unlock();
    if (observer)
        observer(request);
    if (handler)
        handler(*this, request);
    // True for any accepted write, whether or not a handler answered it.
    return true;
}
