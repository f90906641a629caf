#include "hidapilayer.h"

#include <hidapi.h>

#include <QMutexLocker>

namespace {
QString fromWide(const wchar_t *text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

class HidapiConnection : public HidConnection
{
public:
    explicit HidapiConnection(hid_device *device)
        : m_device(device)
    {
    }
    ~HidapiConnection() override { hid_close(m_device); }

    int read(unsigned char *data, std::size_t length, int timeoutMs) override
    {
        return hid_read_timeout(m_device, data, length, timeoutMs);
    }
    int write(const unsigned char *data, std::size_t length) override { return hid_write(m_device, data, length); }
    QString errorText() override { return fromWide(hid_error(m_device)); }

private:
    hid_device *m_device;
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
    hid_device *device = hid_open_path(path.toLatin1().constData());
    if (!device)
        return nullptr;
    return std::make_unique<HidapiConnection>(device);
}

QString HidapiLayer::openErrorText()
{
    QMutexLocker lock(&m_libraryMutex);
    return fromWide(hid_error(nullptr));
}
