// The HID channel of one device (threads, queues) and the listing of devices.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include "hid/devicelisting.h"
#include "hid/hidlayer.h"
#include "hid/hidreport.h"
#include "hid/hidtypes.h"
#include "store/inheritingmutex.h"

// The HID channel of one device: owns its open handle, queues the reports
// the program sends (commands before light data, light data only in whole
// frames), hands out every report the device sends by signal, and keeps the
// 700 ms handshake.
//
// Threads: the object lives in the GUI thread; openHid, closeHid, sendCmd,
// sendLightData and the listing run there. The channel
// thread (run) does the read turns: each waits in the HID layer's read
// until the device sends a report or the close interrupts the read, so an
// idle reader does not wake at all. A connection that cannot be interrupted
// is read in slices (hidTimings().readSliceMs) instead, after each of which
// the reader looks whether the channel closed. After a failed read it sleeps
// a slice (the close wakes it) before the next try. Beside it, run() keeps a writer thread that does the
// write turns and then sleeps on a condition until a report is queued or the
// channel closes; while light data is held back (its frame still open, or
// output off) it looks again every slice. A report from the device ends the
// read at once and a queued one wakes the writer, so either moves within a
// thread wake-up. The writer also keeps the handshake: its sleep ends when
// the next one is due (hidTimings().handshakeMs after the open, and so on),
// so the handshake wakes no other thread and keeps its beat while the GUI
// thread is busy. Report signals reach GUI receivers queued. A channel is
// closed and its threads waited for before it is destroyed.
//
// The reader can also answer a report itself (setReportHook): what the hook
// queues with sendCmd is written from the reader thread at once, behind
// every report queued before it, so a key's answer waits for no other
// thread; a report the hook dealt with is not handed out.
//
// The instance named "mainThread" is never opened: it lists and identifies
// devices (hidDeviceListing), on a worker thread of its own when asked with
// startHidList, so the GUI thread keeps running through the identification
// waits.
class MainHidInterFace : public QThread, public hidDeviceListing
{
    Q_OBJECT
public:
    MainHidInterFace(int threadIndex, const QString &hidName, QObject *parent = nullptr);
    ~MainHidInterFace() override;

    // 0 when the device is open (serial query queued, handshake running), -1
    // otherwise. The caller then starts the thread.
    int openHid(const QString &hidPath);
    // Queues a 64-byte copy of the report: its first length bytes (at most
    // 64), zeros after. Byte 0 of the caller's array becomes 6 on a "col06"
    // path. 0 when queued, -1 when the channel is not open or the copy cannot
    // be made.
    // Called on the reader thread itself (a report hook), the report is
    // written there and then when nothing is queued ahead of it, and queued
    // behind what is otherwise: the order of sendCmd calls is the order on
    // the wire either way.
    int sendCmd(unsigned char *report, int length);
    // Runs on the reader thread for every report read (the report zero-filled
    // past count), before sigHidDataArrived hands it out; a report it returns
    // true for is not handed out (it is dealt with). Set it before the thread
    // starts; it must never wait for the GUI thread.
    using reportHook = std::function<bool(const hidReport &report, int count)>;
    void setReportHook(reportHook hook);
    // Queues a colour packet (copied as in sendCmd) of the current frame, of
    // 2 packets on a mouse, 11 on the models listed in closesFrame, 10 on
    // other keyboards: 0 when queued, -1 when not
    // open or out of memory; otherwise it is dropped (light output off, or a
    // whole frame still being written) and the number of packets still
    // pending is returned.
    int sendLightData(unsigned char *packet, int length);
    // Queues a whole colour frame in one step: only into an empty light queue
    // and only while light output is on, so a lagging device never gets a
    // frame that started mid-tick. 0 when queued, -1 when not open or out of
    // memory, otherwise the frame is dropped whole and its size returned.
    int sendLightFrame(const std::vector<hidReport> &frame);
    // Stops the handshake, closes the handle and waits for the thread.
    // Always 0; a closed channel is left unchanged. Reports still queued are
    // dropped: call drainCommands first where they matter.
    int closeHid();
    // Waits (at most timeoutMs) until the writer has taken every queued
    // command, so reports sent just before a close reach the device.
    void drainCommands(int timeoutMs);
    // Drops every pending light packet (light synchronisation switched off).
    void clearLightData();
    int pendingLightData() const;
    int pendingCommands() const;
    // m_strHidName as of now; safe from any thread.
    QString hidName() const;

    // Device listing (the "mainThread" instance) in the calling thread.
    // mode: FullList, InsertList or RemoveList. Emits
    // sigGetHidListSuccessful() (normally a direct call into the main
    // window) before m_isGetHidList is cleared.
    void getHidList(int mode);
    // The same listing on a worker thread, with the same reports and waits
    // on the wire: its result replaces the listing state in this object's
    // thread, then sigGetHidListSuccessful() is emitted and m_isGetHidList
    // cleared. false (nothing started) while a listing runs or for an
    // unknown mode.
    bool startHidList(int mode);
    // A receiver reported which keyboard it serves: renames the path's
    // records (device list and firmware line follow at the next listing).
    void updateInvalid24G_Hid(const QString &hidPath, const QString &hidName);
    // On a device's own channel: its model as a receiver reported it.
    void setHidName(const QString &hidName);

    // Written directly by the device page and the on-board mode (GUI
    // thread), read by the channel thread.
    std::atomic<bool> m_isOpen { false };
    QString m_hidPath;
    int32_t m_threadIndex = 0;
    // "mainThread" or the device's model; change it only through setHidName
    // or updateInvalid24G_Hid, the channel thread reads it.
    QString m_strHidName;
    std::atomic<int> m_lightingMode { 0 }; // device type: 0 keyboard, 1 mouse (frames of 2)
    std::atomic<bool> m_isLightDataOutput { false }; // light data accepted and sent only while set
    std::atomic<bool> m_isAppMode { true }; // handshake byte 6: 0 while set, 1 in on-board mode
    // Drop the pending light data at the next write turn; a frame whose first
    // packet is already written is finished, not cut.
    std::atomic<bool> m_isClearLightData { false };
    std::atomic<bool> m_isSnReceived { false }; // a 0x15 report arrived since the open
    // Zeroed by the open and the close, read by the writer for its log line.
    std::atomic<int32_t> m_ShakeHandsRunNum { 0 };
    QString m_strSN; // the device's serial, kept here by its link

    // A listing (or its hand-on) runs. GUI thread only: the listing state
    // of hidDeviceListing is touched by the worker only on its own copy.
    bool m_isGetHidList = false;

signals:
    void sigOpenHidSuccessful();
    // Every report read that no report hook dealt with: a zero-filled 64-byte
    // copy, the count the read returned, m_threadIndex.
    void sigHidDataArrived(QByteArray data, int length, int threadIndex);
    void sigHidWriteErrorInfo(QString errorInfo);
    void sigGetHidListSuccessful();
    // After every listing, once m_isGetHidList is clear again.
    void sigHidListFinished();
    // A 0x15 (serial) report, before its sigHidDataArrived: this channel,
    // the report, m_strHidName.
    void sigHidSnGetOver(void *handle, QByteArray data, QString strHidName);
    void sigClickButton();

public slots:
    // Queues one handshake (the writer calls it when one is due).
    void onShakeHandsRuning();
    void onTimeout();

protected:
    void run() override;

private:
    struct WriteOutcome
    {
        bool wrote = false;
        bool lightWritten = false;
        int result = 0;
        QString errorText;
    };

    void readLoop();
    void writeLoop();
    int readTurn(hidReport *report);
    WriteOutcome writeTurn();
    void takeTurnAfterAnswers(std::unique_lock<inheritingMutex> &turn);
    bool takeCommand(hidReport *packet);
    bool writeFromReader(const hidReport &packet);
    bool takeLightPacket(hidReport *packet);
    void afterLightWrite();
    void carryOutDropRequest();
    void deliverReport(const hidReport &report, int count);
    bool answeredByHook(const hidReport &report, int count);
    void waitForWork(const QDeadlineTimer &handshakeDue);
    void waitAfterReadError();
    void wakeWriter();
    bool closesFrame(int pending) const;

    void finishHidList(const hidDeviceListing &result);

    HidLayerUse m_layerUse;
    // The channel's threads run while it is set: only openHid and closeHid
    // change it. m_isOpen is public and others store into it (to show the
    // channel as closed for a while); the threads must not end on that.
    std::atomic<bool> m_running { false };
    std::unique_ptr<HidConnection> m_handle; // replaced only under both turn mutexes
    std::atomic<int> m_reportId { kReportIdDefault };
    bool m_isHandshaking = false; // a device's channel, not the listing
    // Period of the handshake, taken at the open; the first is due one
    // period after it.
    int m_handshakeMs = 700;
    QDeadlineTimer m_openedAt; // set before the thread starts
    std::atomic<int> m_readSliceMs { 20 };
    reportHook m_reportHook; // set before the thread starts, then only read by it

    mutable QMutex m_nameMutex;
    // The queues' locks are taken inside a write turn and by the reader
    // (commands), so they inherit priority too: a producer of ordinary
    // priority preempted while it holds one would otherwise keep a
    // real-time reader waiting behind the writer.
    mutable inheritingMutex m_lightDataMutex;
    // Held by the writer for a whole write turn, a blocking device write.
    // The reader, perhaps at real-time priority, waits for it to answer a
    // key: the writer then runs at the reader's priority until it lets go.
    inheritingMutex m_writeTurnMutex;
    // Answers from the reader waiting for the write turn, and reports in the
    // reader's hand that may get one. The writer lets them have the turn
    // before it takes its next: a writer that re-took it at once would make
    // a key wait for the rest of a light frame, not just the packet on the
    // wire.
    std::atomic<int> m_answersWaiting { 0 };
    mutable inheritingMutex m_cmdMutex;
    QMutex m_readTurnMutex; // held by the reader for a whole read turn
    std::deque<hidReport> m_cmdQueue; // under m_cmdMutex
    std::deque<hidReport> m_lightDataQueue; // under m_lightDataMutex
    bool m_isFrameOpen = false; // under m_lightDataMutex
    bool m_isFrameStarted = false; // a packet of the queued frame is written; under m_lightDataMutex

    QPointer<QThread> m_listingWorker;
    // Receivers renamed while a listing ran; applied again to its result.
    QList<QPair<QString, QString>> m_renamesDuringListing;

    QMutex m_wakeMutex;
    QWaitCondition m_wakeCondition;
    bool m_wakePending = false; // under m_wakeMutex
};
