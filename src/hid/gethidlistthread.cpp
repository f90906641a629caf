// The hot-plug poller: lists HID devices in its own thread and reports changes.
#include "gethidlistthread.h"

#include <algorithm>
#include <cerrno>

#include <QDeadlineTimer>
#include <QSet>

#include <poll.h>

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
// How long after a node appeared that may not be opened the poller looks
// again after each pause; later only a change of the nodes makes it look: a
// device nobody grants access to (no rule of the device manager for it)
// must not keep it awake.
constexpr int kOpenRetryWindowMs = 10000;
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
    m_running = running;
    if (running)
        m_stop.take();
    else
        m_stop.raise();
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
    std::unique_ptr<HidChangeWatch> watch = m_layerUse.isValid() ? m_layerUse.layer()->watchChanges() : nullptr;
    if (!watch)
        qCDebug(lcHid) << "Hot-plug: listing devices once a period";
    while (m_running) {
        pollOnce();
        if (watch ? !waitForChange(*watch, nextWaitMs()) : !sleepOn(-1, hidTimings().pollMs))
            break;
        if (watch && watch->isLost()) {
            qCWarning(lcHid) << "Hot-plug: the device folder can no longer be watched; listing devices once a period";
            watch.reset();
        }
    }
}

int getHidListThread::nextWaitMs()
{
    if (m_waitingPaths.isEmpty() || m_openRetriesEnd.hasExpired())
        return -1;
    return std::max(1, hidTimings().openRetryMs);
}

bool getHidListThread::waitForChange(HidChangeWatch &watch, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs < 0 ? -1 : timeoutMs, Qt::PreciseTimer);
    do {
        if (deadline.hasExpired())
            return m_running; // the pause is over: look again
        if (!sleepOn(watch.fd(), deadline.isForever() ? -1 : int(deadline.remainingTime())))
            return false;
    } while (!watch.takeChanges());
    // What changes while the device settles belongs to the coming pass;
    // what changes after it is taken wakes the next one.
    if (!sleepOn(-1, std::max(0, hidTimings().hotPlugSettleMs)))
        return false;
    watch.takeChanges();
    return true;
}

bool getHidListThread::sleepOn(int fd, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs < 0 ? -1 : timeoutMs, Qt::PreciseTimer);
    while (m_running) {
        int left = deadline.isForever() ? -1 : int(deadline.remainingTime());
        // Without a stop signal the stop is seen at the next period.
        if (!m_stop.isValid() && (left < 0 || left > hidTimings().pollMs))
            left = std::max(1, hidTimings().pollMs);
        pollfd fds[2] = { { m_stop.fd(), POLLIN, 0 }, { fd, POLLIN, 0 } };
        const int ready = ::poll(fds, fd < 0 ? 1 : 2, left);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0) // nothing to wait on: a period's sleep instead
            QThread::msleep(static_cast<unsigned long>(std::max(1, hidTimings().pollMs)));
        return m_running;
    }
    return false;
}

void getHidListThread::pollOnce()
{
    QStringList paths;
    QStringList waiting;
    if (m_layerUse.isValid()) {
        HidLayer *layer = m_layerUse.layer();
        for (const HidInterfaceInfo &info : layer->enumerate()) {
            if (!isCountedDevice(info.vendorId, info.productId) || !hidInterfaceQualifies(info.path, info.interfaceNumber)
                || paths.contains(info.path) || waiting.contains(info.path))
                continue;
            // A device already counted stays counted whatever its access.
            if (m_pathList.contains(info.path) || layer->mayOpen(info.path)) {
                paths.append(info.path);
                continue;
            }
            if (!m_waitingPaths.contains(info.path)) {
                qCInfo(lcHid).noquote() << "Hot-plug:" << info.path
                                        << "may not be opened yet; looking again when its access changes";
                m_openRetriesEnd.setRemainingTime(kOpenRetryWindowMs);
            }
            waiting.append(info.path);
        }
    }
    m_waitingPaths = waiting;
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
