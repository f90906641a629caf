// A macro player: plays a bound macro's events on its own thread.
#include "playmacrothread.h"

#include <QDeadlineTimer>
#include <QList>
#include <QMutexLocker>

#include "store/fixedtext.h"
#include "store/keyitemreader.h"
#include "store/macroevent.h"

macroStep macroStepOf(const macroEventInfo &event)
{
    macroStep step;
    macroEventReading read;
    // An event the reader refuses becomes a skip step: playPass passes over it with no delay and
    // no send, and does not count it as played.
    if (!macroEvents::read(event, &read)) {
        step.skip = true;
        return step;
    }
    // A delay of 0 to 5 ms keeps macroStep's default, so 3 ms plays as 10 ms and 6 ms as 6 ms.
    if (read.delayMs > 5)
        step.delayMs = read.delayMs;
    // A key the key tables lacked when it was recorded presses nothing; its delay still passes.
    step.send = read.mouse || read.code != macroEvents::kNoKey;
    step.sendType = read.mouse ? 1 : 0;
    step.keyDec = read.deviceCode();
    step.keyFlags = read.down ? 1 : 0;
    return step;
}

playMacroThread::playMacroThread(DDeviceKeyboardLink *link, QObject *parent)
    : QThread(parent)
    , m_link(link)
{
    setObjectName(QStringLiteral("playMacroThread"));
}

playMacroThread::~playMacroThread()
{
    stopPlaying();
}

void playMacroThread::setXmlPath(KeyItemReader *store, const char *profilePath, int profileIndex)
{
    m_xmlInterface = store;
    m_profileXmlPath = profilePath ? QByteArray(profilePath) : QByteArray();
    m_profileIndex = profileIndex;
}

void playMacroThread::playMacro(int mode, int repeatNum, int macroIndex, int keyDown)
{
    m_mode = mode;
    m_repeatNum = repeatNum;
    m_macroIndex = macroIndex;
    m_keyDown = keyDown;
    // Wakes a player already sleeping in pause, so it checks shouldStop against the new fields at
    // once; a release in mode 4 ends a running delay this way.
    wakeUp();
    if (keyDown && (mode == 1 || mode == 2)) {
        m_isPlaying = true;
        start(QThread::InheritPriority);
    } else if (keyDown && mode == 4) {
        start(QThread::InheritPriority);
    } else if (keyDown && mode == 3) {
        if (m_isToggleOn) {
            m_isToggleOn = false;
            wakeUp();
            // shouldStop is now true for mode 3, and the wake above ends any delay, so this wait
            // returns promptly.
            wait();
        } else {
            m_isToggleOn = true;
            start(QThread::InheritPriority);
        }
    } else if (!keyDown && mode == 4) {
        // m_keyDown is already 0 and the player was woken above, so the held play ends and the
        // wait returns.
        wait();
    }
}

void playMacroThread::stopPlaying()
{
    m_keyDown = 0;
    m_isToggleOn = false;
    m_stop = true;
    wakeUp();
    wait();
}

void playMacroThread::run()
{
    // The mode is read once, so the kind of play stays fixed for the whole run even if playMacro
    // changes m_mode.
    const int mode = m_mode;
    if (mode == 1 || mode == 2) {
        // With a repeat count of 0 or less, no pass runs, but the play still ends with
        // sigPlayMacroThreadOver.
        const int passes = mode == 1 ? 1 : m_repeatNum.load();
        for (int pass = 0; pass < passes && !shouldStop(); ++pass)
            playPass();
        m_isPlaying = false;
        emit sigPlayMacroThreadOver();
        return;
    }
    if (mode != 3 && mode != 4)
        return;
    // An empty macro (or one the profile no longer has) would otherwise
    // read the profile again and again without a pause.
    while (!shouldStop()) {
        // A pass that played nothing sleeps kEmptyPassPauseMs; a stop ends that sleep early.
        if (playPass() == 0)
            pause(kEmptyPassPauseMs);
    }
}

int playMacroThread::playPass()
{
    ++m_passCount;
    QList<macroEventInfo> events;
    // Without a store, the event list stays empty and the pass plays 0 events.
    if (m_xmlInterface)
        m_xmlInterface->getBindMacroEvents(m_profileXmlPath.constData(), QByteArray::number(m_profileIndex).constData(),
            QByteArray::number(m_macroIndex.load()).constData(), events);
    int played = 0;
    for (const macroEventInfo &event : events) {
        const macroStep step = macroStepOf(event);
        if (step.skip)
            continue;
        // Each event's delay comes before its send, so a stop during the delay drops the event
        // unsent.
        if (shouldStop() || !pause(step.delayMs))
            break;
        ++played;
        if (step.send)
            emit sigPlayMacroKeyDecSend(step.sendType, step.keyDec, step.keyFlags);
    }
    return played;
}

bool playMacroThread::shouldStop() const
{
    const int mode = m_mode;
    return m_stop || (mode == 3 && !m_isToggleOn) || (mode == 4 && !m_keyDown);
}

bool playMacroThread::pause(int ms)
{
    QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    QMutexLocker lock(&m_wakeMutex);
    // The loop also covers spurious wake-ups: it keeps waiting until the deadline or a stop.
    while (!shouldStop() && !deadline.hasExpired())
        m_wakeCondition.wait(&m_wakeMutex, deadline);
    return !shouldStop();
}

// Taken under the mutex so a player about to wait cannot miss the change.
void playMacroThread::wakeUp()
{
    QMutexLocker lock(&m_wakeMutex);
    m_wakeCondition.wakeAll();
}
