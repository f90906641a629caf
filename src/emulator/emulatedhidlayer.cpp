// The HID layer over emulated devices: enumeration, open handles, plugging.
#include "emulatedhidlayer.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>

#include "app/ddatamanager.h"
#include "app/logcategories.h"
#include "app/resources.h"
#include "hid/hidchangewatch.h"
#include "store/recordtext.h"
#include "store/xmlinterface.h"

namespace {
// One open handle on an emulated interface. Reports sent by the device
// while the handle is open queue up in its own input queue, as hidraw keeps
// one per open file.
class EmulatedConnection : public HidConnection
{
public:
    // Records the device's generation at open time; alive() later compares against it, so once the
    // device's generation moves on this handle reports disconnection even if the device is plugged
    // again.
    EmulatedConnection(std::shared_ptr<EmulatedDevice> device, bool vendorInterface)
        : m_device(std::move(device))
        , m_vendorInterface(vendorInterface)
        , m_generation(m_device->generation())
        , m_queue(m_device->attach(vendorInterface))
    {
    }
    // Detaching stops the device from queueing further reports for this handle.
    ~EmulatedConnection() override { m_device->detach(m_queue); }

    // Returns the byte count of one report that is due, 0 on timeout or after interruptReads(),
    // and -1 once the device is gone; a negative timeout waits without limit.
    int read(unsigned char *data, std::size_t length, int timeoutMs) override
    {
        // Counted on every call, whether or not a report comes back.
        m_device->countRead();
        const QDeadlineTimer deadline
            = timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs, Qt::PreciseTimer);
        QMutexLocker lock(&m_queue->mutex);
        for (;;) {
            // Disconnection is checked first, so it wins over both an interrupt and reports still
            // queued.
            if (!alive())
                return disconnected();
            // This class never clears m_interrupted, so once set every later read returns 0 at
            // once.
            if (m_interrupted)
                return 0;
            const qint64 now = m_device->nowNs();
            auto &reports = m_queue->reports;
            // Each queued report carries the device time, in nanoseconds, from which it may be
            // read; a front report not yet due stays queued.
            if (!reports.empty() && reports.front().second <= now)
                return take(data, length);
            if (deadline.hasExpired())
                return 0;
            // Waits for the nearer of the deadline and the front report's due time: with 5 ms left
            // and the front due in 2 ms, it wakes after 2 ms and loops to take it.
            qint64 waitNs = deadline.isForever() ? std::numeric_limits<qint64>::max() : deadline.remainingTimeNSecs();
            if (!reports.empty())
                waitNs = std::min(waitNs, reports.front().second - now);
            // The 1000 ns floor keeps a zero or negative wait from returning at once and spinning;
            // any wake from ready loops back through every check above.
            m_queue->ready.wait(&m_queue->mutex,
                QDeadlineTimer(std::chrono::nanoseconds(std::max<qint64>(waitNs, 1000)), Qt::PreciseTimer));
        }
    }

    // The latency sleep runs without the queue lock held; only the vendor interface hands data to
    // the device, so writes to other interfaces are accepted and dropped, returning the full
    // length.
    int write(const unsigned char *data, std::size_t length) override
    {
        if (!alive()) {
            // The lock is needed because disconnected() writes m_error, which is guarded by the
            // queue's mutex.
            QMutexLocker lock(&m_queue->mutex);
            return disconnected();
        }
        m_device->noteWriteStarted();
        if (const int latencyUs = m_device->writeLatencyUs())
            QThread::usleep(static_cast<unsigned long>(latencyUs));
        // receive() is given the generation seen at open, and a false result counts as a
        // disconnection.
        if (m_vendorInterface && !m_device->receive(data, length, m_generation)) {
            QMutexLocker lock(&m_queue->mutex);
            return disconnected();
        }
        return static_cast<int>(length);
    }

    QString errorText() override
    {
        QMutexLocker lock(&m_queue->mutex);
        return m_error;
    }

    bool canInterruptReads() const override { return true; }
    // Waking every waiter makes a blocked read() see m_interrupted and return 0.
    void interruptReads() override
    {
        QMutexLocker lock(&m_queue->mutex);
        m_interrupted = true;
        m_queue->ready.wakeAll();
    }

private:
    // Both conditions are needed: a plugged device whose generation changed since open still
    // counts as dead for this handle.
    bool alive() const { return m_device->isPlugged() && m_device->generation() == m_generation; }

    int disconnected() // with the queue's mutex held
    {
        m_error = QStringLiteral("Device disconnected");
        return -1;
    }

    // Called with the mutex held and a non-empty queue; a report longer than length is cut short
    // and the rest is lost, so 64 bytes read into 32 returns 32.
    int take(unsigned char *data, std::size_t length)
    {
        // Copied before the pop, which destroys the front element.
        const QByteArray report = m_queue->reports.front().first;
        m_queue->reports.pop_front();
        m_device->noteReportTaken();
        const std::size_t count = std::min<std::size_t>(length, static_cast<std::size_t>(report.size()));
        std::memcpy(data, report.constData(), count);
        return static_cast<int>(count);
    }

    const std::shared_ptr<EmulatedDevice> m_device;
    const bool m_vendorInterface;
    const int m_generation;
    const std::shared_ptr<EmulatedDevice::InputQueue> m_queue;
    QString m_error; // guarded by the queue's mutex
    bool m_interrupted = false; // guarded by the queue's mutex
};

// Only the vendor interface carries the "&col06" part; the instance field is 0x1a2b3c0 plus
// deviceIndex in hex, so device 2 gets "1a2b3c2" and paths differ between devices.
QString windowsPath(const EmulatedDeviceConfig &config, int number, bool vendor, int deviceIndex)
{
    const QString path
        = QStringLiteral("\\\\?\\hid#vid_%1&pid_%2&mi_%3%4#8&%5&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}")
              .arg(config.vendorId, 4, 16, QLatin1Char('0'))
              .arg(config.productId, 4, 16, QLatin1Char('0'))
              .arg(number, 2, 10, QLatin1Char('0'))
              .arg(vendor ? QStringLiteral("&col06") : QString())
              .arg(0x1a2b3c0 + deviceIndex, 0, 16);
    return config.pathStyle == EmulatedPathStyle::CollectionUpper ? path.toUpper() : path;
}

// The port cycles from 1 to 9, so deviceIndex 9 gets port 1 again; the product name and interface
// number keep such paths apart only when they differ.
QString macPath(const EmulatedDeviceConfig &config, int number, int deviceIndex)
{
    const int port = deviceIndex % 9 + 1;
    return QStringLiteral("IOService:/AppleACPIPlatformExpert/PCI0@0/AppleACPIPCI/XHC1@14/XHC1@14000000/"
                          "HS0%1@14%100000/%2@14%100000/IOUSBHostInterface@%3/AppleUserUSBHostHIDDevice")
        .arg(port)
        .arg(config.product)
        .arg(number);
}
} // namespace

EmulatedHidLayer::EmulatedHidLayer() = default;
EmulatedHidLayer::~EmulatedHidLayer() = default;

// Names are trimmed and blank entries skipped, so " ,BX410," yields a single device.
std::unique_ptr<EmulatedHidLayer> EmulatedHidLayer::fromModelList(const QString &models)
{
    auto layer = std::make_unique<EmulatedHidLayer>();
    for (const QString &name : models.split(QLatin1Char(','))) {
        if (!name.trimmed().isEmpty())
            layer->addModel(name.trimmed());
    }
    return layer;
}

// The resource is read from a copied file, and the copy's whole directory is removed afterwards;
// an empty copy path means the list could not be copied.
QStringList EmulatedHidLayer::knownModels()
{
    // Read as the main window reads it, through the store.
    initZevrinResources();
    const QString copy = DDataManager::copyConfigResource(QStringLiteral("hidList.xml"));
    if (copy.isEmpty())
        return {};
    QList<hidListInfo> models;
    xmlInterface().readHidList(QFile::encodeName(copy).constData(), models);
    QDir(QFileInfo(copy).absolutePath()).removeRecursively();
    QStringList names;
    for (const hidListInfo &model : qAsConst(models))
        names << recordText(model.hidName);
    return names;
}

// An empty or blank variable yields no devices and so a null layer; unknown models still get
// devices, and no warning is given when the known list is empty.
std::unique_ptr<EmulatedHidLayer> EmulatedHidLayer::fromEnvironment()
{
    const QString models = qEnvironmentVariable("ZEVRIN_EMULATE").trimmed();
    auto layer = fromModelList(models);
    if (layer->devices().isEmpty())
        return nullptr;
    const QStringList known = knownModels();
    for (const auto &device : layer->devices()) {
        const QString model = device->model();
        if (known.isEmpty() || known.contains(model))
            continue;
        qCWarning(lcApp).noquote() << QString("ZEVRIN_EMULATE: \"%1\" is no model the program knows; it is emulated "
                                              "but not recognised (\"Device not connected\"). Known models: %2 "
                                              "(BX410 is a mouse, Dongle a 2.4G receiver).")
                                          .arg(printableText(model), known.join(", "));
    }
    // Enough to look at what the program sent lately, in a debugger.
    for (const auto &device : layer->devices())
        device->setReceivedLogLimit(1024);
    return layer;
}

// Interface 0 always exists, non-Windows styles add 1, and the protocol interface is added if
// absent: Windows style with protocol interface 2 gives {0, 2}, hidraw with protocol 0 gives {0,
// 1} with 0 as vendor; hidraw node numbers are shared across all devices of the layer.
QList<EmulatedDevice::Interface> EmulatedHidLayer::makeInterfaces(const EmulatedDeviceConfig &config)
{
    const int deviceIndex = m_nextDevice++;
    QList<int> numbers { 0 };
    const bool windows
        = config.pathStyle == EmulatedPathStyle::Collection || config.pathStyle == EmulatedPathStyle::CollectionUpper;
    if (!windows)
        numbers.append(1);
    if (!numbers.contains(config.protocolInterface))
        numbers.append(config.protocolInterface);
    QList<EmulatedDevice::Interface> interfaces;
    for (const int number : numbers) {
        EmulatedDevice::Interface i;
        i.number = number;
        i.vendor = number == config.protocolInterface;
        if (windows)
            i.path = windowsPath(config, number, i.vendor, deviceIndex);
        else if (config.pathStyle == EmulatedPathStyle::InterfaceMarker)
            i.path = macPath(config, number, deviceIndex);
        else
            i.path = QStringLiteral("/dev/hidraw%1").arg(m_nextNode++);
        interfaces.append(i);
    }
    return interfaces;
}

std::shared_ptr<EmulatedDevice> EmulatedHidLayer::addDevice(const EmulatedDeviceConfig &config)
{
    QMutexLocker lock(&m_mutex);
    // makeInterfaces runs under m_mutex here, keeping the node and device counters consistent
    // between callers.
    auto device = std::make_shared<EmulatedDevice>(config, makeInterfaces(config));
    m_devices.append(device);
    raiseChangeFlags();
    return device;
}

// The index passed to forModel is the device count at this moment; the lock is released before
// forModel runs and taken again by addDevice.
std::shared_ptr<EmulatedDevice> EmulatedHidLayer::addModel(const QString &model, EmulatedPathStyle style)
{
    int index = 0;
    {
        QMutexLocker lock(&m_mutex);
        index = m_devices.size();
    }
    EmulatedDeviceConfig config = EmulatedDeviceConfig::forModel(model, index);
    config.pathStyle = style;
    return addDevice(config);
}

QList<std::shared_ptr<EmulatedDevice>> EmulatedHidLayer::devices() const
{
    QMutexLocker lock(&m_mutex);
    return m_devices;
}

void EmulatedHidLayer::unplug(std::initializer_list<std::shared_ptr<EmulatedDevice>> devices)
{
    QMutexLocker lock(&m_mutex);
    for (const auto &device : devices)
        device->setPlugged(false);
    // Flags are raised once, after every listed device has changed state.
    raiseChangeFlags();
}

void EmulatedHidLayer::plug(std::initializer_list<std::shared_ptr<EmulatedDevice>> devices)
{
    QMutexLocker lock(&m_mutex);
    for (const auto &device : devices)
        device->setPlugged(true);
    raiseChangeFlags();
}

// The layer keeps only a weak reference to the flag, so the returned watch owns it and dropping
// the watch ends its notifications.
std::unique_ptr<HidChangeWatch> EmulatedHidLayer::watchChanges()
{
    QMutexLocker lock(&m_mutex);
    if (!m_watchable)
        return nullptr;
    auto flag = std::make_shared<HidChangeFlag>();
    if (!flag->isValid())
        return nullptr;
    m_changeFlags.append(flag);
    return std::make_unique<HidFlagWatch>(flag);
}

void EmulatedHidLayer::setWatchable(bool watchable)
{
    QMutexLocker lock(&m_mutex);
    m_watchable = watchable;
}

void EmulatedHidLayer::setAccessGranted(const std::shared_ptr<EmulatedDevice> &device, bool granted, bool announce)
{
    QMutexLocker lock(&m_mutex);
    // Removing first keeps a device listed at most once however often it is denied; entries are
    // compared by address.
    m_accessDenied.removeAll(device.get());
    if (!granted)
        m_accessDenied.append(device.get());
    if (announce)
        raiseChangeFlags();
}

bool EmulatedHidLayer::mayOpen(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    // Unplugged devices are searched too, so a denied device's paths stay refused while it is out.
    for (const auto &device : qAsConst(m_devices)) {
        for (const EmulatedDevice::Interface &i : device->interfaces()) {
            if (i.path == path)
                return !m_accessDenied.contains(device.get());
        }
    }
    return true; // not ours to refuse: open() says what is wrong
}

void EmulatedHidLayer::raiseChangeFlags()
{
    // A poller that ended took its flag with it.
    for (auto it = m_changeFlags.begin(); it != m_changeFlags.end();) {
        // An expired entry is erased here rather than when its watch ends.
        if (const std::shared_ptr<HidChangeFlag> flag = it->lock()) {
            flag->raise();
            ++it;
        } else {
            it = m_changeFlags.erase(it);
        }
    }
}

QList<HidInterfaceInfo> EmulatedHidLayer::enumerate()
{
    QMutexLocker lock(&m_mutex);
    // Counted even when no device is plugged.
    ++m_enumerations;
    QList<HidInterfaceInfo> list;
    for (const auto &device : m_devices) {
        if (!device->isPlugged())
            continue;
        for (const EmulatedDevice::Interface &i : device->interfaces()) {
            HidInterfaceInfo info;
            info.path = i.path;
            info.vendorId = device->vendorId();
            info.productId = device->productId();
            info.interfaceNumber = i.number;
            info.manufacturer = device->manufacturer();
            info.product = device->product();
            // Unplugged devices are left out entirely; each plugged device adds one entry per
            // interface, plus the duplicate below.
            list.append(info);
            // hidapi's hidraw backend lists a node once per top-level
            // collection: the vendor interface shows up twice.
            if (i.vendor && i.path.startsWith(QLatin1String("/dev/hidraw")))
                list.append(info);
        }
    }
    return list;
}

std::unique_ptr<HidConnection> EmulatedHidLayer::open(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    for (const auto &device : m_devices) {
        if (!device->isPlugged())
            continue;
        for (const EmulatedDevice::Interface &i : device->interfaces()) {
            if (i.path != path)
                continue;
            // Access is checked before consumeOpenFailure(), so a refused open does not use up a
            // scheduled failure.
            if (m_accessDenied.contains(device.get())) {
                m_openError = QStringLiteral("Permission denied");
                return nullptr;
            }
            if (device->consumeOpenFailure()) {
                m_openError = QStringLiteral("Device or resource busy");
                return nullptr;
            }
            return std::make_unique<EmulatedConnection>(device, i.vendor);
        }
    }
    // Also reached for paths of unplugged devices; m_openError is only written on failure, so a
    // successful open leaves the previous text.
    m_openError = QStringLiteral("No such device");
    return nullptr;
}

QString EmulatedHidLayer::openErrorText()
{
    QMutexLocker lock(&m_mutex);
    return m_openError;
}

// Only counted, always reporting success.
int EmulatedHidLayer::init()
{
    ++m_inits;
    return 0;
}

int EmulatedHidLayer::exit()
{
    ++m_exits;
    return 0;
}
