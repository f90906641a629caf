// Turns the system's requests to end the program (SIGTERM, SIGINT, SIGHUP)
// into a Qt signal in the thread that made the object, so they run the same
// orderly quit as the tray menu's Quit.
#pragma once

#include <QObject>

class QSocketNotifier;

// One per process. A signal handler may only do async-signal-safe work, so
// the handler writes the signal number into a pipe and the notifier reads it
// in the event loop. The previous handlers come back when the object goes.
class QuitSignals : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

    // false when the pipe or a handler could not be set up (the program then
    // ends the way the signal's default says).
    bool isInstalled() const { return m_notifier != nullptr; }

signals:
    void quitRequested(int signalNumber);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
};
