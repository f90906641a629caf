// Turns a stream of changes into one save once the changes pause.
#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QObject>

class QTimer;

// Device replies (a light key held on the keyboard, a profile or DPI key
// repeated thousands of times a second) arrive far faster than a profile
// file can be saved. Each change calls touch(), which only notes it: the
// owner keeps the latest state, and the save runs once, when the changes
// have paused for quietMs, or maxMs after the first unsaved change while
// they never pause. flush() runs a waiting save at once (a quit, a device
// going, a switch of the state's profile); cancel() drops it. The save
// itself decides whether the state differs from what is stored. GUI thread.
class SettledSave : public QObject
{
    Q_OBJECT
public:
    static constexpr int kQuietMs = 250;
    static constexpr int kMaxMs = 2000;

    explicit SettledSave(std::function<void()> save, QObject *parent = nullptr, int quietMs = kQuietMs,
        int maxMs = kMaxMs);

    // Cheap enough for every reply: no timer is restarted here.
    void touch();
    void flush();
    void cancel();
    bool isPending() const { return m_pending; }

private:
    void onQuietTimer();

    std::function<void()> m_save;
    QTimer *m_quiet = nullptr;
    QElapsedTimer m_sinceTouch;
    QElapsedTimer m_sinceFirst;
    const int m_quietMs;
    const int m_maxMs;
    bool m_pending = false;
};
