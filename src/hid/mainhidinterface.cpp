// The HID channel of one device, and the listing of supported devices.
#include "mainhidinterface.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>
#include <new>

#ifdef Q_OS_LINUX
#include <atomic>
#include <cerrno>
#include <cstdint>

#include <pthread.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutexLocker>

#include "app/ddatamanager.h"
#include "app/messagelog.h"
#include "hid/hidcommands.h"
#include "hid/hidlog.h"
#include "hid/hidtimings.h"
#include "hid/identificationreply.h"
#include "hid/realtimeguard.h"
#include "hid/realtimekit.h"
#include "store/fixedtext.h"
#include "store/xmldocumentcache.h"

namespace {
const char *const kListingName = "mainThread";
constexpr std::size_t kLightBacklogLimit = 30;

// Models whose light frames have 11 packets; every other keyboard sends 10.
bool hasElevenPacketFrames(const QString &model)
{
    static const QStringList models { "BX349", "BX390", "BX424", "BX403", "BX345", "BX404", "BX434", "BX409", "BX307" };
    return models.contains(model);
}

hidReport copyOf(const unsigned char *data, int length)
{
    hidReport packet {};
    std::memcpy(packet.data(), data, static_cast<std::size_t>(std::min(length, kHidReportSize)));
    return packet;
}

// The reader answers keys, so it must get a processor soon after a report
// arrives even while every core is busy (a game, a build). Where the system
// lets the program have it (root, CAP_SYS_NICE, a real-time limit such as
// an audio group's, or the desktop's real-time broker, see realtimeKit),
// the reader runs round-robin at a low real-time
// priority: it then takes a processor from any ordinary thread at once. Its
// work per report is a few microseconds and it sleeps in between, and the
// kernel keeps real-time threads from taking more than their share; should
// it ever run too long, realtimeGuard puts it back to normal priority before
// the process's real-time limit ends the program; where that limit is too
// small for the guard (mayTakeRealTime false), it stays at normal priority.
// Else the kernel's fair scheduler lets an ordinary thread ask for short
// time slices, which makes it preempt a running one when it wakes; that
// needs no privilege and changes nothing of the thread's share. Kernels
// without it refuse the request, which is fine.
void askForPromptWakeUps(bool mayTakeRealTime)
{
#if defined(Q_OS_LINUX)
    constexpr int kRealTimePriority = 2; // above ordinary threads, below audio and the kernel's own
    if (mayTakeRealTime) {
        sched_param priority {};
        priority.sched_priority = kRealTimePriority;
        const int refused = ::pthread_setschedparam(::pthread_self(), SCHED_RR | SCHED_RESET_ON_FORK, &priority);
        if (refused == 0) {
            qCDebug(lcHid) << "The HID reader runs at real-time priority" << kRealTimePriority;
            return;
        }
        // Not allowed to take it: ask the desktop's broker. Each reader asks
        // anew: a broker that was slow or said no at login may say yes later.
        if (refused == EPERM && realtimeKit::makeThreadRealtime(::syscall(SYS_gettid), kRealTimePriority)) {
            qCDebug(lcHid) << "The HID reader runs at real-time priority" << kRealTimePriority << "(granted)";
            return;
        }
    }
#else
    Q_UNUSED(mayTakeRealTime);
#endif
#if defined(Q_OS_LINUX) && defined(SYS_sched_setattr) && defined(SYS_sched_getattr)
    struct schedAttributes
    {
        uint32_t size;
        uint32_t policy;
        uint64_t flags;
        int32_t nice;
        uint32_t priority;
        uint64_t runtime; // for ordinary threads: the time slice asked for
        uint64_t deadline;
        uint64_t period;
    };
    constexpr uint64_t kSliceNs = 100 * 1000;
    schedAttributes attributes {};
    if (::syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) != 0 || attributes.policy != 0)
        return; // not an ordinary thread: leave it as it was set
    attributes.size = sizeof attributes;
    attributes.runtime = kSliceNs;
    if (::syscall(SYS_sched_setattr, 0, &attributes, 0) != 0)
        qCDebug(lcHid) << "The HID reader keeps the default time slice";
#endif
}

} // namespace

MainHidInterFace::MainHidInterFace(int threadIndex, const QString &hidName, QObject *parent)
    : QThread(parent)
{
    if (!m_layerUse.isValid()) {
        qCWarning(lcHid) << "HID library could not be initialised:" << m_layerUse.initResult();
        return;
    }
    m_listingLayer = m_layerUse.layer();
    m_threadIndex = threadIndex;
    m_strHidName = hidName;
    setObjectName(QStringLiteral("hidChannel:%1").arg(hidName));
    m_isHandshaking = hidName != QLatin1String(kListingName);
}

MainHidInterFace::~MainHidInterFace()
{
    // A listing still running finishes first (its waits are bounded); its
    // result, queued to this object, goes with it.
    if (m_listingWorker) {
        m_listingWorker->wait();
        delete m_listingWorker;
    }
    closeHid();
    wait();
}

int MainHidInterFace::openHid(const QString &hidPath)
{
    if (m_isOpen || m_running) {
        qCWarning(lcHid).noquote() << "openHid: the channel is already open on" << m_hidPath;
        return -1;
    }
    m_hidPath = hidPath;
    qCDebug(lcHid).noquote() << "________________________ MainHidInterFace hidOpenPath:" << hidPath;
    std::unique_ptr<HidConnection> handle = m_layerUse.isValid() ? m_layerUse.layer()->open(hidPath) : nullptr;
    if (!handle) {
        qCDebug(lcHid) << "Unable to open device\n";
        return -1;
    }
    qCDebug(lcHid) << "Open device success\n";
    {
        std::lock_guard<inheritingMutex> writeTurn(m_writeTurnMutex);
        QMutexLocker readTurn(&m_readTurnMutex);
        m_handle = std::move(handle);
    }
    m_reportId = reportIdForPath(hidPath);
    m_readSliceMs = std::max(1, hidTimings().readSliceMs);
    m_running = true;
    m_isOpen = true;

    unsigned char query[kHidReportSize] = { kReportIdDefault, kCmdSerial };
    if (sendCmd(query, kHidReportSize) == 0)
        qCDebug(lcHid)
            << "----------------------------------------- *** Inquire [Device SN  0x15] Successful *** ---------- ";
    else
        qCDebug(lcHid) << "---------- *** Inquire [Device SN] Failed *** ----------";
    m_ShakeHandsRunNum = 0;
    m_handshakeMs = std::max(1, hidTimings().handshakeMs);
    m_openedAt = QDeadlineTimer(0, Qt::PreciseTimer);
    emit sigOpenHidSuccessful();
    return 0;
}

int MainHidInterFace::sendCmd(unsigned char *report, int length)
{
    if (!m_isOpen || !report || length <= 0)
        return -1;
    if (m_reportId == kReportIdCollection6)
        report[0] = kReportIdCollection6;
    try {
        const hidReport packet = copyOf(report, length);
        if (QThread::currentThread() == this && writeFromReader(packet))
            return 0;
        std::unique_lock<inheritingMutex> lock(m_cmdMutex);
        m_cmdQueue.push_back(packet);
    } catch (const std::bad_alloc &) {
        qCWarning(lcHid) << "sendCmd: out of memory, report not queued";
        return -1;
    }
    wakeWriter();
    return 0;
}

// The reader answering a report: the write turn is taken so that no packet
// the writer already took is overtaken; anything still queued goes first,
// so the answer then joins the queue. false when the channel closed.
bool MainHidInterFace::writeFromReader(const hidReport &packet)
{
    m_answersWaiting.fetch_add(1);
    std::lock_guard<inheritingMutex> turn(m_writeTurnMutex);
    m_answersWaiting.fetch_sub(1);
    if (!m_isOpen || !m_handle)
        return false;
    {
        std::unique_lock<inheritingMutex> lock(m_cmdMutex);
        if (!m_cmdQueue.empty()) {
            m_cmdQueue.push_back(packet);
            lock.unlock();
            wakeWriter();
            return true;
        }
    }
    m_handle->write(packet.data(), packet.size()); // a failed command write is not reported
    return true;
}

void MainHidInterFace::setReportHook(reportHook hook)
{
    if (isRunning()) {
        qCWarning(lcHid) << "setReportHook: the channel's thread runs already";
        return;
    }
    m_reportHook = std::move(hook);
}

bool MainHidInterFace::closesFrame(int pending) const
{
    if (m_lightingMode == 1)
        return pending >= 1;
    // ">=" rather than "==": a device type or model that changes while a
    // frame is open still ends that frame instead of growing it for ever.
    return pending >= (hasElevenPacketFrames(hidName()) ? 10 : 9);
}

int MainHidInterFace::sendLightData(unsigned char *packet, int length)
{
    if (!m_isOpen || !packet || length <= 0)
        return -1;
    if (m_reportId == kReportIdCollection6)
        packet[0] = kReportIdCollection6;
    std::unique_lock<inheritingMutex> lock(m_lightDataMutex);
    carryOutDropRequest(); // a request raised before this packet never cuts its frame
    const int pending = static_cast<int>(m_lightDataQueue.size());
    if (pending == 0)
        m_isFrameOpen = true;
    if (!m_isLightDataOutput || !m_isFrameOpen)
        return pending;
    try {
        m_lightDataQueue.push_back(copyOf(packet, length));
    } catch (const std::bad_alloc &) {
        qCWarning(lcHid) << "sendLightData: out of memory, packet not queued";
        return -1;
    }
    if (closesFrame(pending))
        m_isFrameOpen = false;
    lock.unlock();
    wakeWriter();
    return 0;
}

int MainHidInterFace::sendLightFrame(const std::vector<hidReport> &frame)
{
    if (!m_isOpen || frame.empty())
        return -1;
    const bool collection6 = m_reportId == kReportIdCollection6;
    std::unique_lock<inheritingMutex> lock(m_lightDataMutex);
    carryOutDropRequest();
    if (!m_isLightDataOutput || !m_lightDataQueue.empty())
        return static_cast<int>(frame.size());
    try {
        for (hidReport packet : frame) {
            if (collection6)
                packet[0] = kReportIdCollection6;
            m_lightDataQueue.push_back(packet);
        }
    } catch (const std::bad_alloc &) {
        m_lightDataQueue.clear();
        qCWarning(lcHid) << "sendLightFrame: out of memory, frame not queued";
        return -1;
    }
    m_isFrameOpen = false;
    lock.unlock();
    wakeWriter();
    return 0;
}

int MainHidInterFace::closeHid()
{
    if (!m_isOpen && !m_running)
        return 0;
    m_isOpen = false;
    m_running = false;
    // The reader may be waiting in a read without a timeout; only the
    // closing thread replaces the handle, so it is safe to use here.
    if (m_handle)
        m_handle->interruptReads();
    {
        // No turn is using the handle while it goes.
        std::lock_guard<inheritingMutex> writeTurn(m_writeTurnMutex);
        QMutexLocker readTurn(&m_readTurnMutex);
        m_handle.reset();
    }
    m_isSnReceived = false;
    m_ShakeHandsRunNum = 0;
    wakeWriter();
    if (QThread::currentThread() != this)
        wait();
    return 0;
}

void MainHidInterFace::drainCommands(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (m_isOpen && pendingCommands() > 0 && clock.elapsed() < timeoutMs)
        QThread::msleep(2);
}

void MainHidInterFace::clearLightData()
{
    std::unique_lock<inheritingMutex> lock(m_lightDataMutex);
    m_lightDataQueue.clear();
    m_isFrameStarted = false;
}

int MainHidInterFace::pendingLightData() const
{
    std::unique_lock<inheritingMutex> lock(m_lightDataMutex);
    return static_cast<int>(m_lightDataQueue.size());
}

int MainHidInterFace::pendingCommands() const
{
    std::unique_lock<inheritingMutex> lock(m_cmdMutex);
    return static_cast<int>(m_cmdQueue.size());
}

QString MainHidInterFace::hidName() const
{
    QMutexLocker lock(&m_nameMutex);
    return m_strHidName;
}

void MainHidInterFace::setHidName(const QString &hidName)
{
    {
        QMutexLocker lock(&m_nameMutex);
        m_strHidName = hidName;
    }
    qCDebug(lcHid).noquote() << "---------- *** [updateInvalid24G_Hid] AAA *** ---------- m_threadIndex:"
                             << m_threadIndex << "  m_strHidName:" << hidName;
}

void MainHidInterFace::onShakeHandsRuning()
{
    unsigned char report[kHidReportSize]
        = { kReportIdDefault, kCmdStatus, 0, 0, 0, 0x01, static_cast<unsigned char>(m_isAppMode ? 0 : 1) };
    if (sendCmd(report, kHidReportSize) < 0)
        qCDebug(lcHid).noquote() << "---------- *** ShakeHands Failed [MainHidInterFace] *** ---------- m_strHidName:"
                                 << hidName() << "  Stop_m_ShakeHandsRunNum:" << m_ShakeHandsRunNum.load();
}

void MainHidInterFace::onTimeout() { }

// ---- channel threads ----

void MainHidInterFace::run()
{
    QThread *writer = QThread::create([this] { writeLoop(); });
    writer->setObjectName(objectName() + QStringLiteral(":writer"));
    writer->start();
    readLoop();
    wakeWriter();
    writer->wait();
    delete writer;
}

// Read turns: each waits in the layer's read until the device sends a
// report or a slice passes, then hands the report out.
void MainHidInterFace::readLoop()
{
    // Keys are answered here: a profile changed on disk is re-read on the
    // application's thread, never on this one, and log lines are handed to
    // the log's own thread.
    xmlDocumentCache::serveKeysWithoutFileWork();
    messagelog::neverWaitOnThisThread();
    // Guarded before it asks, and even when the request seems refused: a
    // broker's answer that came after the time-out still made this thread
    // real-time. A limit too small for the guard keeps it at normal
    // priority, which the log says once per reader.
#ifdef Q_OS_LINUX
    const qint64 threadId = ::syscall(SYS_gettid);
    QString unguardedWhy;
    const bool guarded = realtimeGuard::guardThread(threadId, &unguardedWhy);
    if (!guarded)
        qCInfo(lcHid).noquote() << "The HID reader of" << hidName() << "stays at normal priority:" << unguardedWhy;
#else
    const bool guarded = false;
#endif
    askForPromptWakeUps(guarded);
    int demotionsSeen = realtimeGuard::demotions();
    while (m_running) {
        hidReport report {};
        const int count = readTurn(&report);
        if (count > 0)
            deliverReport(report, count);
        else if (count < 0)
            waitAfterReadError();
        if (guarded && realtimeGuard::demotions() != demotionsSeen) {
            demotionsSeen = realtimeGuard::demotions();
            qCWarning(lcHid).noquote() << "A thread reached the real-time limit; the HID reader of" << hidName()
                                       << "runs at normal priority from now on";
        }
    }
#ifdef Q_OS_LINUX
    if (guarded)
        realtimeGuard::releaseThread(threadId);
#endif
}

int MainHidInterFace::readTurn(hidReport *report)
{
    QMutexLocker turn(&m_readTurnMutex);
    if (!m_running || !m_handle)
        return 0;
    // A connection the close can wake is read without a timeout: an idle
    // device costs its reader nothing.
    const int timeoutMs = m_handle->canInterruptReads() ? -1 : m_readSliceMs.load();
    return m_handle->read(report->data(), report->size(), timeoutMs);
}

// A failing read (an unplugged device fails at once) is ignored; the
// reader waits a slice before it tries again instead of spinning.
void MainHidInterFace::waitAfterReadError()
{
    QMutexLocker lock(&m_wakeMutex);
    if (m_running)
        m_wakeCondition.wait(&m_wakeMutex, QDeadlineTimer(m_readSliceMs.load(), Qt::PreciseTimer));
}

// Emitted outside the turn mutexes, so a receiver connected directly may
// even close the channel.
void MainHidInterFace::deliverReport(const hidReport &report, int count)
{
    // Keys answered by the hook stay off the GUI thread's queue: its lock is
    // one a preempted GUI thread may hold, and the reader must be free for
    // the next report.
    if (m_reportHook && answeredByHook(report, count))
        return;
    const QByteArray data = zeroFilledReport(report.data(), count);
    if (static_cast<unsigned char>(data[1]) == kCmdSerial) {
        m_isSnReceived = true;
        qCDebug(lcHid) << "------------------------------------ *** [hid_read  Read  0x15] *** "
                          "------------------------------------";
        emit sigHidSnGetOver(this, data, hidName());
    }
    emit sigHidDataArrived(data, count, m_threadIndex);
}

// The report is in hand from here, and the hook may answer it: the writer
// puts no further packet on the wire until the hook is done (see
// takeTurnAfterAnswers). Were it announced only once the engine has decided,
// a key whose lookup outlasts the packet on the wire would wait for the next
// packet too.
bool MainHidInterFace::answeredByHook(const hidReport &report, int count)
{
    struct announcement
    {
        explicit announcement(std::atomic<int> &waiting)
            : m_waiting(waiting)
        {
            m_waiting.fetch_add(1);
        }
        ~announcement() { m_waiting.fetch_sub(1); }
        std::atomic<int> &m_waiting;
    } answerMayCome(m_answersWaiting);
    return m_reportHook(report, count);
}

// Write turns, one packet each, for as long as there is something to write;
// then the writer sleeps until a report is queued, the next handshake is due
// or the channel closes. The beat is kept from the open on; a handshake late
// for a busy writer is sent once and the beat goes on from then, as a
// timer's would.
void MainHidInterFace::writeLoop()
{
    QDeadlineTimer handshakeDue(QDeadlineTimer::Forever);
    if (m_isHandshaking) {
        handshakeDue = m_openedAt;
        handshakeDue += m_handshakeMs;
    }
    while (m_running) {
        if (handshakeDue.hasExpired()) {
            onShakeHandsRuning();
            handshakeDue += m_handshakeMs;
            if (handshakeDue.hasExpired())
                handshakeDue = QDeadlineTimer(m_handshakeMs, Qt::PreciseTimer);
        }
        const WriteOutcome outcome = writeTurn();
        if (outcome.lightWritten && outcome.result < 0)
            emit sigHidWriteErrorInfo(
                QStringLiteral("hid_write lightData ERROR:[%1] %2").arg(outcome.result).arg(outcome.errorText));
        if (!outcome.wrote)
            waitForWork(handshakeDue);
    }
}

// The writer takes the turn only when no answer of the reader waits for it,
// so a key waits at most for the one packet already on the wire. An answer
// announces itself before it asks for the turn; given back while the answer
// waits, the turn goes straight to it (the kernel hands a priority-inheriting
// mutex to its waiter), and the writer then waits in the turn's own lock for
// the answer's write. Nothing else is shared: the reader, perhaps at
// real-time priority, must never wait for a lock that this thread of
// ordinary priority may hold while it is preempted.
void MainHidInterFace::takeTurnAfterAnswers(std::unique_lock<inheritingMutex> &turn)
{
    turn.lock();
    while (m_answersWaiting.load() > 0) {
        turn.unlock();
        // The report is still being looked up, or its answer does not wait
        // in the lock yet.
        QThread::yieldCurrentThread();
        turn.lock();
    }
}

MainHidInterFace::WriteOutcome MainHidInterFace::writeTurn()
{
    WriteOutcome outcome;
    std::unique_lock<inheritingMutex> turn(m_writeTurnMutex, std::defer_lock);
    takeTurnAfterAnswers(turn);
    if (!m_running || !m_handle)
        return outcome;
    {
        std::unique_lock<inheritingMutex> lock(m_lightDataMutex);
        carryOutDropRequest();
    }
    hidReport packet;
    if (takeCommand(&packet)) {
        m_handle->write(packet.data(), packet.size()); // a failed command write is not reported
        outcome.wrote = true;
        return outcome;
    }
    if (!takeLightPacket(&packet))
        return outcome;
    outcome.wrote = outcome.lightWritten = true;
    outcome.result = m_handle->write(packet.data(), packet.size());
    if (outcome.result < 0)
        outcome.errorText = m_handle->errorText();
    afterLightWrite();
    return outcome;
}

bool MainHidInterFace::takeCommand(hidReport *packet)
{
    std::unique_lock<inheritingMutex> lock(m_cmdMutex);
    if (m_cmdQueue.empty())
        return false;
    *packet = m_cmdQueue.front();
    m_cmdQueue.pop_front();
    return true;
}

// Only packets of a complete frame leave, and only while light output is on.
bool MainHidInterFace::takeLightPacket(hidReport *packet)
{
    std::unique_lock<inheritingMutex> lock(m_lightDataMutex);
    if (m_lightDataQueue.empty() || !m_isLightDataOutput || m_isFrameOpen)
        return false;
    *packet = m_lightDataQueue.front();
    m_lightDataQueue.pop_front();
    m_isFrameStarted = !m_lightDataQueue.empty();
    return true;
}

void MainHidInterFace::afterLightWrite()
{
    std::unique_lock<inheritingMutex> lock(m_lightDataMutex);
    if (m_lightDataQueue.size() > kLightBacklogLimit) {
        m_lightDataQueue.clear();
        m_isFrameStarted = false;
    }
}

// With m_lightDataMutex held. Cutting a frame in flight (or one still being
// queued packet by packet) would leave the device showing half of one frame
// and half of the next; a whole frame not yet started goes whole.
void MainHidInterFace::carryOutDropRequest()
{
    if (!m_isClearLightData.exchange(false) || m_isFrameStarted || m_isFrameOpen)
        return;
    m_lightDataQueue.clear();
}

// Producers wake the writer. Light data held back (its frame still open, or
// light output switched off by a plain store) is looked at again after a
// slice, so a change of the output flag alone is noticed too.
void MainHidInterFace::waitForWork(const QDeadlineTimer &handshakeDue)
{
    QDeadlineTimer until = handshakeDue;
    if (pendingLightData() > 0)
        until = std::min(until, QDeadlineTimer(m_readSliceMs.load(), Qt::PreciseTimer));
    QMutexLocker lock(&m_wakeMutex);
    if (!m_wakePending && m_running && !until.hasExpired())
        m_wakeCondition.wait(&m_wakeMutex, until);
    m_wakePending = false;
}

void MainHidInterFace::wakeWriter()
{
    QMutexLocker lock(&m_wakeMutex);
    m_wakePending = true;
    m_wakeCondition.wakeAll();
}

// ---- device listing (GUI thread) ----

void MainHidInterFace::getHidList(int mode)
{
    if (mode != FullList && mode != InsertList && mode != RemoveList) {
        qCWarning(lcHid) << "getHidList: unknown mode" << mode;
        return;
    }
    if (m_isGetHidList) {
        qCWarning(lcHid) << "getHidList: a listing runs already";
        return;
    }
    m_isGetHidList = true;
    listDevices(mode, DDataManager::instance()->m_supportHidList);
    emit sigGetHidListSuccessful();
    m_isGetHidList = false;
    emit sigHidListFinished();
}

bool MainHidInterFace::startHidList(int mode)
{
    if (mode != FullList && mode != InsertList && mode != RemoveList) {
        qCWarning(lcHid) << "startHidList: unknown mode" << mode;
        return false;
    }
    if (m_isGetHidList)
        return false;
    m_isGetHidList = true;
    const hidDeviceListing state = *this;
    const QList<supportHidInfo> supported = DDataManager::instance()->m_supportHidList;
    m_listingWorker = QThread::create([this, state, mode, supported] {
        hidDeviceListing work = state;
        work.listDevices(mode, supported);
        // Dropped when this object is gone by the time it arrives.
        QMetaObject::invokeMethod(this, [this, work] { finishHidList(work); }, Qt::QueuedConnection);
    });
    m_listingWorker->setObjectName(QStringLiteral("hidListing"));
    connect(m_listingWorker, &QThread::finished, m_listingWorker, &QObject::deleteLater);
    m_listingWorker->start();
    return true;
}

void MainHidInterFace::finishHidList(const hidDeviceListing &result)
{
    static_cast<hidDeviceListing &>(*this) = result;
    for (const auto &rename : qAsConst(m_renamesDuringListing))
        renameDevice(rename.first, rename.second);
    m_renamesDuringListing.clear();
    emit sigGetHidListSuccessful();
    m_isGetHidList = false;
    emit sigHidListFinished();
}

void MainHidInterFace::updateInvalid24G_Hid(const QString &hidPath, const QString &hidName)
{
    renameDevice(hidPath, hidName);
    if (m_isGetHidList)
        m_renamesDuringListing.append({ hidPath, hidName });
    {
        QMutexLocker lock(&m_nameMutex);
        m_strHidName = hidName;
    }
    qCDebug(lcHid).noquote() << "---------- *** [updateInvalid24G_Hid] *** ---------- m_threadIndex:" << m_threadIndex
                             << "  m_strHidName:" << hidName;
}
