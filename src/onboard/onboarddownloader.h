// Runs a download to an on-board keyboard: sends an attempt's reports, waits for acknowledgements and status.
#pragma once

#include <functional>

#include <QObject>
#include <QTimer>

#include "onboard/onboarddownload.h"

// One download of a plan, in at most two attempts. Key-data reports go out back to back; each macro-data
// report goes out once the keyboard acknowledged the one before: the previous one is awaited for an
// acknowledgement window, resent, at most three times, and a fourth window without one fails the attempt.
// The last macro-data report is awaited the same way. After the key data a pause lets the keyboard store
// them, nothing sent meanwhile. A keyboard that reports a status (kind 3) is then given statusWaitMs to say
// 1 (stored); anything else, or silence, is followed by one more whole attempt.
//
// Every wait is a timer, never a nested event loop: the object sits idle between the acknowledgement that
// ends a wait and the timer that ends it in vain, and an acknowledgement moves it on at once. A send the
// channel refuses (the device is gone or closed) ends the download as failed; nothing more is sent.
// GUI thread only.
class onboardDownloader : public QObject
{
    Q_OBJECT
public:
    struct timings
    {
        int ackWindowMs = 100;
        int maxWaits = 4;
        int pauseMs = 400;
        int statusWaitMs = 3000;
    };
    // Hands a 64-byte report to the device's channel: the channel's result, negative when refused.
    using Sender = std::function<int(const QByteArray &report)>;

    explicit onboardDownloader(QObject *parent = nullptr);

    void setTimings(const timings &timings) { m_timings = timings; }
    // Starts the download; awaitStatus for keyboards that report a status (one retry). Ignored while one runs.
    void start(const onboardDownload::plan &plan, bool awaitStatus, Sender send);
    // Ends a running download as failed (the device went away); nothing more is sent.
    void abort();
    bool isRunning() const { return m_phase != Idle; }
    int attempt() const { return m_attempt; }

    // The keyboard's replies, from the downloading device only.
    void onMacroDataAcked();
    void onStatus(int status);

signals:
    void attemptStarted(int attempt); // 0 the first, 1 the retry
    void progress(int percent); // of the attempt's reports handed to the channel
    void macroDataFailed(); // a macro-data report stayed unacknowledged: the attempt is lost
    void finished(bool ok);

private:
    enum Phase { Idle, Sending, AwaitAck, Pausing, AwaitLastAck, AwaitStatus };
    void startAttempt();
    // Sends until a wait begins or the attempt's reports are done.
    void run();
    bool send(const QByteArray &report);
    void sendMacroData(const QByteArray &report);
    void onTimer();
    void ackWindowOver();
    void attemptOver(bool ok);
    void end(bool ok);

    timings m_timings;
    onboardDownload::plan m_plan;
    Sender m_send;
    bool m_awaitStatus = false;
    Phase m_phase = Idle;
    int m_attempt = 0;
    int m_next = 0; // the step to send next
    int m_sent = 0; // reports of the attempt handed to the channel, resends not counted
    int m_macroCounter = -1; // macro-data reports of the attempt, for the log
    bool m_isAcked = true; // the macro-data report sent last has been acknowledged
    QByteArray m_lastMacroReport;
    int m_misses = 0;
    int m_status = -1;
    QTimer m_timer;
};
