// The process-wide HID layer and the counting of its users.
#include "hidlayer.h"

#include <atomic>

#include <QDebug>
#include <QMutexLocker>

#include "hid/hidapilayer.h"
#include "hid/hidchangewatch.h"

namespace {
std::atomic<HidLayer *> g_installed { nullptr };

// Kept for the life of the process: channels and the poller may still run
// while the process ends.
HidLayer *defaultLayer()
{
    static HidLayer *const layer = new HidapiLayer;
    return layer;
}
} // namespace

std::unique_ptr<HidChangeWatch> HidLayer::watchChanges()
{
    return nullptr;
}

bool HidLayer::mayOpen(const QString &)
{
    return true;
}

int HidLayer::acquire()
{
    QMutexLocker lock(&m_useMutex);
    if (m_users == 0) {
        const int result = init();
        if (result != 0)
            return result;
    }
    ++m_users;
    return 0;
}

void HidLayer::release()
{
    QMutexLocker lock(&m_useMutex);
    if (m_users == 0)
        return;
    if (--m_users == 0)
        exit();
}

int HidLayer::userCount() const
{
    QMutexLocker lock(&m_useMutex);
    return m_users;
}

HidLayer *HidLayer::instance()
{
    HidLayer *layer = g_installed.load();
    return layer ? layer : defaultLayer();
}

void HidLayer::setInstance(HidLayer *layer)
{
    g_installed.store(layer);
}

HidLayerUse::HidLayerUse()
    : m_layer(HidLayer::instance())
{
    m_result = m_layer->acquire();
}

HidLayerUse::~HidLayerUse()
{
    if (m_result == 0)
        m_layer->release();
}
