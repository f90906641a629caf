// Turns a stream of changes into one save once the changes pause.
#pragma once

#include <functional>

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>

class QTimer;
class xmlDocumentPrefetch;

// Device replies (a light key held on the keyboard, a profile or DPI key
// repeated thousands of times a second) arrive far faster than a profile
// file can be saved. Each change calls touch(), which only notes it: the
// owner keeps the latest state, and the save runs once, when the changes
// have paused for quietMs, or maxMs after the first unsaved change while
// they never pause. flush() runs a waiting save at once (a quit, a device
// going, a switch of the state's profile); cancel() drops it. The save
// itself decides whether the state differs from what is stored. GUI thread.
//
// A save reads the whole file it changes, and the store lets a large
// file's document go while nobody reads it: parsed again on the GUI thread,
// a profile of a megabyte would freeze the window for a fraction of a
// second after each pause. With readAhead, the files the save will read are
// read on a worker from the first change on, and a settled save whose file
// is still being read waits for it, without blocking; flush() does not wait.
class SettledSave : public QObject
{
    Q_OBJECT
public:
    static constexpr int kQuietMs = 250;
    static constexpr int kMaxMs = 2000;

    explicit SettledSave(
        std::function<void()> save, QObject *parent = nullptr, int quietMs = kQuietMs, int maxMs = kMaxMs);

    // The files the save reads, asked for when the changes begin and when
    // they settle.
    void readAhead(std::function<QList<QByteArray>()> files);

    // Cheap enough for every reply: no timer is restarted here.
    void touch();
    void flush();
    void cancel();
    bool isPending() const { return m_pending; }
    // Settled, the save waits for its files to be read.
    bool isWaitingForFiles() const { return m_waitingForFiles; }

private:
    void onQuietTimer();
    void onFilesRead();
    // Asks for the files to be read; false when there is nothing to wait for.
    bool startReading();

    std::function<void()> m_save;
    QTimer *m_quiet = nullptr;
    QElapsedTimer m_sinceTouch;
    QElapsedTimer m_sinceFirst;
    const int m_quietMs;
    const int m_maxMs;
    bool m_pending = false;
    std::function<QList<QByteArray>()> m_files;
    xmlDocumentPrefetch *m_prefetch = nullptr; // with readAhead
    bool m_waitingForFiles = false;
};
