// The HID layer over hidapi's hidraw backend.
#include "hidapilayer.h"

#include <hidapi.h>
#include <unistd.h>

#include <QMutexLocker>

#include "hid/hidchangewatch.h"
#include "hid/hidrawreader.h"

namespace {
QString fromWide(const wchar_t *text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

// hidapi keeps one error text per handle and changes it in every read and
// write, so a handle must not be used by two threads at once. Reads and
// writes therefore go through two handles on the same hidraw node (each
// open node gets every input report; the write handle's copies are never
// read and the kernel drops them). Where the node cannot be opened twice,
// one handle serves both under a lock, and reads then wait at most 1 ms so
// writes are not held up.
//
// Where the node can also be read directly (a hidraw node on Linux), reads
// go there instead: they wait without a timeout, and the channel's close
// ends the wait, so an idle device does not wake its reader.
class HidapiConnection : public HidConnection
{
public:
    HidapiConnection(hid_device *reader, hid_device *writer, std::unique_ptr<hidrawReader> direct)
        : m_reader(reader)
        , m_writer(writer)
        , m_direct(std::move(direct))
    {
    }
    ~HidapiConnection() override
    {
        if (m_writer)
            hid_close(m_writer);
        hid_close(m_reader);
    }

    int read(unsigned char *data, std::size_t length, int timeoutMs) override
    {
        if (m_direct)
            return m_direct->read(data, length, timeoutMs);
        if (m_writer)
            return hid_read_timeout(m_reader, data, length, timeoutMs);
        QMutexLocker lock(&m_sharedHandle);
        return hid_read_timeout(m_reader, data, length, timeoutMs < 0 || timeoutMs > 1 ? 1 : timeoutMs);
    }
    bool canInterruptReads() const override { return m_direct != nullptr; }
    void interruptReads() override
    {
        if (m_direct)
            m_direct->interrupt();
    }
    int write(const unsigned char *data, std::size_t length) override
    {
        if (m_writer)
            return hid_write(m_writer, data, length);
        QMutexLocker lock(&m_sharedHandle);
        return hid_write(m_reader, data, length);
    }
    QString errorText() override
    {
        if (m_writer)
            return fromWide(hid_error(m_writer));
        QMutexLocker lock(&m_sharedHandle);
        return fromWide(hid_error(m_reader));
    }

private:
    hid_device *const m_reader;
    hid_device *const m_writer; // null: m_reader serves both
    const std::unique_ptr<hidrawReader> m_direct; // null: reads go through hidapi
    QMutex m_sharedHandle;
};
} // namespace

int HidapiLayer::init()
{
    QMutexLocker lock(&m_libraryMutex);
    return hid_init();
}

int HidapiLayer::exit()
{
    QMutexLocker lock(&m_libraryMutex);
    return hid_exit();
}

QList<HidInterfaceInfo> HidapiLayer::enumerate()
{
    QMutexLocker lock(&m_libraryMutex);
    QList<HidInterfaceInfo> list;
    hid_device_info *devices = hid_enumerate(0, 0);
    for (const hid_device_info *d = devices; d; d = d->next) {
        HidInterfaceInfo info;
        info.path = QString::fromLatin1(d->path ? d->path : "");
        info.vendorId = d->vendor_id;
        info.productId = d->product_id;
        info.interfaceNumber = d->interface_number;
        info.manufacturer = fromWide(d->manufacturer_string);
        info.product = fromWide(d->product_string);
        list.append(info);
    }
    hid_free_enumeration(devices);
    return list;
}

std::unique_ptr<HidConnection> HidapiLayer::open(const QString &path)
{
    QMutexLocker lock(&m_libraryMutex);
    const QByteArray nativePath = path.toLatin1();
    hid_device *reader = hid_open_path(nativePath.constData());
    if (!reader)
        return nullptr;
    std::unique_ptr<hidrawReader> direct;
    if (nativePath.startsWith("/dev/hidraw")) {
        direct = std::make_unique<hidrawReader>(nativePath);
        if (!direct->isOpen())
            direct.reset();
    }
    return std::make_unique<HidapiConnection>(reader, hid_open_path(nativePath.constData()), std::move(direct));
}

QString HidapiLayer::openErrorText()
{
    QMutexLocker lock(&m_libraryMutex);
    return fromWide(hid_error(nullptr));
}

bool HidapiLayer::mayOpen(const QString &path)
{
    // hidapi opens the node for reading and writing.
    const QByteArray nativePath = path.toLatin1();
    return !nativePath.startsWith('/') || ::access(nativePath.constData(), R_OK | W_OK) == 0;
}

std::unique_ptr<HidChangeWatch> HidapiLayer::watchChanges()
{
    return HidNodeWatch::create(QByteArrayLiteral("/dev"), QByteArrayLiteral("hidraw"));
}
