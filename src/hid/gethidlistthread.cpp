// The hot-plug poller: lists HID devices in its own thread and reports changes.
#include "gethidlistthread.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QSet>

#include "hid/hidlog.h"
#include "hid/hidreport.h"
#include "hid/hidtimings.h"

namespace {
struct IdPair
{
    int vendorId;
    int productId;
};
// Not read from hidListSupport.xml: 0C45/7011 is counted but has no item
// there, so such a device changes the count without being listed.
const IdPair kCountedDevices[]
    = { { 0x0416, 0xB23C }, { 0x0416, 0xC345 }, { 0x05AC, 0x024F }, { 0x0C45, 0x7011 }, { 0x0C45, 0x7043 },
          { 0x0C45, 0xA21C }, { 0x0C45, 0xB12B }, { 0x1FC9, 0xE8C7 }, { 0x1FC9, 0xE8D8 }, { 0x2E88, 0xB30A } };
} // namespace

getHidListThread::getHidListThread(QObject *parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("hidHotPlugPoller"));
}

getHidListThread::~getHidListThread()
{
    setRunning(false);
    wait();
}

void getHidListThread::setRunning(bool running)
{
    QMutexLocker lock(&m_sleepMutex);
    m_running = running;
    if (!running)
        m_wake.wakeAll();
}

bool getHidListThread::isCountedDevice(int vendorId, int productId)
{
    for (const IdPair &pair : kCountedDevices) {
        if (pair.vendorId == vendorId && pair.productId == productId)
            return true;
    }
    return false;
}

void getHidListThread::run()
{
    while (m_running) {
        pollOnce();
        sleepOnePeriod();
    }
}

void getHidListThread::pollOnce()
{
    QStringList paths;
    if (m_layerUse.isValid()) {
        for (const HidInterfaceInfo &info : m_layerUse.layer()->enumerate()) {
            if (isCountedDevice(info.vendorId, info.productId) && hidInterfaceQualifies(info.path, info.interfaceNumber)
                && !paths.contains(info.path))
                paths.append(info.path);
        }
    }
    if (m_firstPass) {
        m_pathList = paths;
        m_firstPass = false;
    }
    const QSet<QString> before(m_pathList.cbegin(), m_pathList.cend());
    const QSet<QString> now(paths.cbegin(), paths.cend());
    // A removal first: on a swap the main window then drops the old device
    // before it looks for the new one.
    if (!(before - now).isEmpty()) {
        qCDebug(lcHid) << "-------------------------- *** Hid Remove *** ----------------------------";
        emit sigRemoveOneDevice();
    }
    if (!(now - before).isEmpty()) {
        qCDebug(lcHid) << "-------------------------- *** Hid Insert *** ----------------------------";
        emit sigInsetOneDevice();
    }
    emit sigHidConnectNum(paths.size());
    m_pathList = paths;
}

void getHidListThread::sleepOnePeriod()
{
    QMutexLocker lock(&m_sleepMutex);
    if (m_running)
        m_wake.wait(&m_sleepMutex, QDeadlineTimer(hidTimings().pollMs, Qt::PreciseTimer));
}
