// The state of a running download to an on-board keyboard: attempts, acknowledgement windows, pause, status.
#include "onboarddownloader.h"

#include <QDebug>

#include "onboard/onboardlog.h"

// One single-shot timer serves every wait; what its timeout means is decided in onTimer by the
// phase that is current when it fires.
onboardDownloader::onboardDownloader(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &onboardDownloader::onTimer);
}

void onboardDownloader::start(const onboardDownload::plan &plan, bool awaitStatus, Sender send)
{
    // A second start while one runs is dropped, so its plan and sender are never used.
    if (isRunning())
        return;
    qCDebug(lcOnboard) << "-------------------------- *** Start Onboard Download *** --------------------------";
    m_plan = plan;
    m_awaitStatus = awaitStatus;
    m_send = std::move(send);
    // The attempt number is reset before the first attempt because attemptOver grants the single
    // retry only while it is still 0.
    m_attempt = 0;
    startAttempt();
}

void onboardDownloader::abort()
{
    if (!isRunning())
        return;
    qCDebug(lcOnboard) << "-------------------------- *** Onboard Download [Stopped] *** --------------------------";
    end(false);
}

void onboardDownloader::onMacroDataAcked()
{
    if (!isRunning())
        return;
    qCDebug(lcOnboard)
        << "-------------------------- *** Onboard Download [Write 0x19 Recv] *** --------------------------"
        << m_macroCounter;
    // The flag is set in every phase. An acknowledgement that arrives before run reaches the next
    // macro-data step lets that step go out without any wait.
    m_isAcked = true;
    if (m_phase == AwaitAck) {
        m_timer.stop();
        m_phase = Sending;
        run();
    } else if (m_phase == AwaitLastAck) {
        m_timer.stop();
        attemptOver(true);
    }
}

void onboardDownloader::onStatus(int status)
{
    if (!isRunning())
        return;
    qCDebug(lcOnboard) << "";
    qCDebug(lcOnboard) << "-------------------------- *** Onboard Download Status *** -------------------------- [ 1 "
                          "Successful / 2 Failed ] statusNun:"
                       << status;
    qCDebug(lcOnboard) << "";
    // The status is kept even outside AwaitStatus. attemptOver reads m_status, so a status that
    // arrived during sending is used without any wait.
    m_status = status;
    if (m_phase == AwaitStatus) {
        m_timer.stop();
        attemptOver(status == 1);
    }
}

void onboardDownloader::startAttempt()
{
    m_next = 0;
    m_sent = 0;
    m_macroCounter = -1;
    // Starting as acknowledged lets the attempt's first macro-data report go out at once. A status
    // of -1 means none has arrived yet.
    m_isAcked = true;
    m_lastMacroReport.clear();
    m_misses = 0;
    m_status = -1;
    m_phase = Sending;
    emit attemptStarted(m_attempt);
    run();
}

void onboardDownloader::run()
{
    while (m_phase == Sending && m_next < m_plan.steps.size()) {
        const onboardDownload::plan::step &step = m_plan.steps.at(m_next);
        if (step.kind == onboardDownload::plan::Pause) {
            // The pause step is consumed before the timer starts, so the timeout resumes with the
            // step after it.
            ++m_next;
            qCDebug(lcOnboard)
                << "-------------------- ****** Download Over [ Default & FN1 & FN ] ****** --------------------";
            m_phase = Pausing;
            m_timer.start(m_timings.pauseMs);
            return;
        }
        // m_next is not advanced here: the report that waits is the one sent when the
        // acknowledgement or a later run picks this step up again.
        if (step.kind == onboardDownload::plan::MacroData && !m_isAcked) {
            m_phase = AwaitAck;
            m_misses = 0;
            m_timer.start(m_timings.ackWindowMs);
            return;
        }
        ++m_next;
        if (step.kind == onboardDownload::plan::MacroData) {
            sendMacroData(step.report);
        } else if (send(step.report)) {
            qCDebug(lcOnboard) << "USB serial port [Write  Onboard-data] Successful ... dataPkNum:"
                               << static_cast<int>(static_cast<unsigned char>(step.report.at(4)));
        }
    }
    // send may have ended the download; then the phase is Idle and nothing more is done.
    if (m_phase != Sending)
        return;
    qCDebug(lcOnboard) << "-------------------------- *** End Onboard Download *** --------------------------";
    // When no macro-data report is outstanding, including an attempt with none, the data part
    // succeeds at once.
    if (m_isAcked) {
        attemptOver(true);
        return;
    }
    m_phase = AwaitLastAck;
    m_misses = 0;
    m_timer.start(m_timings.ackWindowMs);
}

bool onboardDownloader::send(const QByteArray &report)
{
    // A negative channel result ends the whole download, not just the attempt, and the caller's
    // loop stops because the phase is Idle.
    if (m_send(report) < 0) {
        qWarning() << "USB serial port [Write keyboard" << (report.at(1) == onboardDownload::kCmdKeyData ? "Onboard-data]"
                                                                                                       : "Macro-data list]")
                   << "Failed: the channel refused it, download ended";
        end(false);
        return false;
    }
    ++m_sent;
    // Progress is computed only when reportCount is nonzero. For example, 7 of 20 reports gives
    // 7*100/20 = 35.
    if (m_plan.reportCount > 0)
        emit progress(m_sent * 100 / m_plan.reportCount);
    return true;
}

void onboardDownloader::sendMacroData(const QByteArray &report)
{
    // The report is kept for resends, and it is marked unacknowledged before it goes out.
    m_lastMacroReport = report;
    m_isAcked = false;
    ++m_macroCounter;
    qCDebug(lcOnboard)
        << "-------------------------- *** Onboard Download [Write 0x19 Send data] *** --------------------------"
        << m_macroCounter;
    if (send(report))
        qCDebug(lcOnboard) << "USB serial port [Write Macro-data list] Successful ...";
}

void onboardDownloader::onTimer()
{
    switch (m_phase) {
    case Pausing:
        m_phase = Sending;
        run();
        break;
    case AwaitAck:
    case AwaitLastAck:
        ackWindowOver();
        break;
    case AwaitStatus:
        qCDebug(lcOnboard)
            << "-------------------------- *** Onboard Download [No status] *** --------------------------";
        attemptOver(false);
        break;
    // In Idle or Sending a timeout has nothing to end.
    default:
        break;
    }
}

void onboardDownloader::ackWindowOver()
{
    // m_misses is reset whenever a wait begins. With maxWaits 4, windows 1 to 3 each end in a
    // resend and the 4th fails the attempt.
    ++m_misses;
    if (m_misses >= m_timings.maxWaits) {
        qCDebug(lcOnboard) << "-------------------------- *** Onboard Download [Failed] *** --------------------------";
        emit macroDataFailed();
        attemptOver(false);
        return;
    }
    qCDebug(lcOnboard)
        << "-------------------------- *** Onboard Download [Retry] *** -------------------------- PkgNum:"
        << static_cast<int>(static_cast<unsigned char>(m_lastMacroReport.at(2)))
        << "  index:" << static_cast<int>(static_cast<unsigned char>(m_lastMacroReport.at(4)));
    // A resend bypasses send(), so it is not counted in m_sent or progress, and m_isAcked stays
    // false.
    if (m_send(m_lastMacroReport) < 0) {
        qWarning() << "USB serial port [Write keyboard Macro-data list] Failed: the channel refused it, download ended";
        end(false);
        return;
    }
    m_timer.start(m_timings.ackWindowMs);
}

// A data failure or a refused status ends the attempt; a keyboard that reports a status is given one more.
void onboardDownloader::attemptOver(bool ok)
{
    // Data that went through on a keyboard that reports a status still needs status 1. If no
    // status has come yet, it is awaited for statusWaitMs, and any other status counts as failure.
    // A call from AwaitStatus already carries that verdict in ok.
    if (ok && m_awaitStatus && m_phase != AwaitStatus) {
        if (m_status == 1) {
            end(true);
            return;
        }
        if (m_status == -1) {
            m_phase = AwaitStatus;
            m_timer.start(m_timings.statusWaitMs);
            return;
        }
        ok = false;
    }
    if (ok) {
        end(true);
        return;
    }
    // Only keyboards that report a status get a retry, and only one, because m_attempt becomes 1.
    if (m_awaitStatus && m_attempt == 0) {
        qCDebug(lcOnboard)
            << "-------------------------- *** Onboard Download [Try again] *** --------------------------";
        m_timer.stop();
        m_attempt = 1;
        startAttempt();
        return;
    }
    end(false);
}

void onboardDownloader::end(bool ok)
{
    m_timer.stop();
    // isRunning is already false when finished is emitted.
    m_phase = Idle;
    emit finished(ok);
}
