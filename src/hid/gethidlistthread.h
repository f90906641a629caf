// The hot-plug poller thread that reports added and removed devices.
#pragma once

#include <atomic>

#include <QDeadlineTimer>
#include <QStringList>
#include <QThread>

#include "hid/hidchangewatch.h"
#include "hid/hidlayer.h"

// The hot-plug poller: it lists the interfaces of its own table of
// controller ids that the program would talk to, and says whether a device
// came or went. It never says which: the main window answers with an insert
// or removal listing. It compares the sets of paths, so a device swapped for
// another between two passes is seen as both.
//
// It lists once at the start and then whenever the layer's watch says
// device nodes changed (after a short settling time, so that a device's
// interfaces are seen together): an idle machine does not wake it. Where
// the layer gives no watch, or the watch is lost, it lists once a period
// (1 s).
//
// A device counts only once the program may open it: its node appears
// before the system's device manager grants the user access, and a listing
// that cannot open it forgets it. Such a node is looked at again when
// nodes change (the grant changes its permissions) and, for a while after
// it appeared, after each short pause; once it may be opened, it is
// reported as arrived.
//
// run() loops in the poller's thread; its signals reach the main window
// queued. Stopped by setRunning(false) (wakes any wait) and wait(); the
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
    // Until the watch reports a change (and the device settled) or
    // timeoutMs passed (-1: no limit): false when stopped.
    bool waitForChange(HidChangeWatch &watch, int timeoutMs);
    // How long the next wait on the watch may last: a pause while nodes
    // wait for access, else no limit.
    int nextWaitMs();
    // Until fd is readable (never, for -1) or timeoutMs passed (-1: no
    // limit): false when stopped.
    bool sleepOn(int fd, int timeoutMs);

    HidLayerUse m_layerUse;
    std::atomic<bool> m_running { true };
    bool m_firstPass = true; // poller thread only, like the path list
    QStringList m_pathList;
    QStringList m_waitingPaths; // present, but not to be opened yet
    QDeadlineTimer m_openRetriesEnd; // the waiting paths are looked at after pauses until then
    HidChangeFlag m_stop;
};
