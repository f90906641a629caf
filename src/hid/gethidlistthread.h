// The hot-plug poller thread that reports added and removed devices.
#pragma once

#include <atomic>

#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include "hid/hidlayer.h"

// The hot-plug poller: once a period (1 s) it lists the interfaces of its own
// table of controller ids that the program would talk to, and says whether
// a device came or went. It never says which: the main window answers with
// an insert or removal listing. It compares the sets of paths, so a device
// swapped for another between two passes is seen as both.
//
// run() loops in the poller's thread; its signals reach the main window
// queued. Stopped by setRunning(false) (wakes the sleep) and wait(); the
// destructor does both.
class getHidListThread : public QThread
{
    Q_OBJECT
public:
    explicit getHidListThread(QObject *parent = nullptr);
    ~getHidListThread() override;

    void setRunning(bool running);
    // One pass. run() calls it once a period; tests may call it directly
    // while the thread is not running.
    void pollOnce();
    // The poller's fixed table of (vendor id, product id) pairs.
    static bool isCountedDevice(int vendorId, int productId);

signals:
    void sigHidConnectNum(int num);
    void sigInsetOneDevice();
    void sigRemoveOneDevice();

protected:
    void run() override;

private:
    void sleepOnePeriod();

    HidLayerUse m_layerUse;
    std::atomic<bool> m_running { true };
    bool m_firstPass = true; // poller thread only, like the path list
    QStringList m_pathList;
    QMutex m_sleepMutex;
    QWaitCondition m_wake;
};
