// A macro player thread and what one macro event does.
#pragma once

#include <atomic>
#include <cstdint>

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include "store/macrorecords.h"

class DDeviceKeyboardLink;
class KeyItemReader;

// What one macro event does: nothing at all when skip is set (an event the
// macro reader refuses, which the device encoders leave out too); else wait
// delayMs, then, when send is set, hand (sendType, keyDec, keyFlags) to the
// link: sendType 0 a key usage, 1 a mouse button bit (1 left, 2 right, 4
// middle); keyFlags 1 down, 0 up.
struct macroStep
{
    bool skip = false;
    int delayMs = 10;
    bool send = false;
    int sendType = 0;
    int keyDec = 0;
    int keyFlags = 0;
};

// The event as the macro reader reads it; delays of 5 ms or less become 10 ms.
macroStep macroStepOf(const macroEventInfo &event);

// Plays one bound macro of a profile in a thread of its own: reads the
// macro's events afresh for every pass, waits each event's delay and hands
// the event to the link by a queued signal. Mode 1 plays once, 2 repeatNum
// times, 3 until toggled off, 4 while the key is held.
//
// Threads: created, started and stopped in the GUI thread; run() reads the
// profile through the store (safe for readers) and touches nothing else of
// the link. Every delay is interruptible: a stop, a toggle-off or a release
// ends the play at once, also in the middle of a long delay, so the GUI
// thread's waits for a player return promptly. The destructor stops and
// waits for the thread.
class playMacroThread : public QThread
{
    Q_OBJECT
public:
    explicit playMacroThread(DDeviceKeyboardLink *link, QObject *parent = nullptr);
    ~playMacroThread() override;

    void setXmlPath(KeyItemReader *store, const char *profilePath, int profileIndex);
    // Starts (keyDown 1, modes 1, 2, 4), toggles (keyDown 1, mode 3: starts,
    // or stops and waits) or ends a held play (keyDown 0, mode 4: stops and
    // waits). Anything else does nothing.
    void playMacro(int mode, int repeatNum, int macroIndex, int keyDown);
    // Ends the play at once, whatever its mode, and waits for the thread.
    void stopPlaying();
    // Passes started so far (a pass reads the macro and plays its events).
    int passCount() const { return m_passCount.load(); }
    // How long an empty macro waits between passes in modes 3 and 4.
    static constexpr int kEmptyPassPauseMs = 100;

    DDeviceKeyboardLink *m_link = nullptr;
    KeyItemReader *m_xmlInterface = nullptr;
    QByteArray m_profileXmlPath;
    int32_t m_profileIndex = 1;
    std::atomic<int> m_mode { 1 };
    std::atomic<int> m_repeatNum { 1 };
    std::atomic<int> m_macroIndex { 1 };
    std::atomic<int> m_keyDown { 0 };
    std::atomic<bool> m_isPlaying { false };
    std::atomic<bool> m_isToggleOn { false };
    std::atomic<bool> m_stop { false };
    // The link's owner of the keys and buttons this player holds down.
    int m_keyOwner = 0;

signals:
    void sigPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags);
    void sigClearnSixkeySendBuf();
    void sigPlayMacroThreadOver();

protected:
    void run() override;

private:
    // Number of events the pass played (refused ones not counted, so a
    // macro of nothing but those pauses like an empty one).
    int playPass();
    bool shouldStop() const;
    // Sleeps up to ms; false when the play is to end.
    bool pause(int ms);
    void wakeUp();

    QMutex m_wakeMutex;
    QWaitCondition m_wakeCondition;
    std::atomic<int> m_passCount { 0 };
};
