// The day log the program writes its milestones to.
#pragma once

#include <QMutex>
#include <QObject>

#include <cstdio>
#include <ctime>
#include <string>

// The day log: one file per day in the log folder ("2026-1-5_Log.txt"),
// one time-stamped line per milestone. Lines are flushed as they are
// written, so a crash right after a line still leaves it on disk.
// Created and opened in the GUI thread; lines may come from any thread (the
// program's message handler writes trace lines of every thread).
class LogCollectClass : public QObject
{
    Q_OBJECT
public:
    enum { OpenFailed = 201 };

    explicit LogCollectClass(QObject *parent = nullptr);
    ~LogCollectClass() override;

    // 0 on success or when enable is 0; OpenFailed when the day file cannot
    // be opened (logging then stays as it was).
    int openLogFile(const char *folder, int enable);
    // One line "Y-M-D hh:mm:ss__text\n" when logging is on.
    void writeLog(const char *text);
    // The text as it is, no time stamp, no line end.
    void writeText(const char *text);

    bool isEnabled() const;

    // "2026-1-5_Log.txt" for that local date.
    static std::string dayFileName(const std::tm &localDate);
    // "2026-1-5 09:05:03__" + text + "\n".
    static std::string formatLine(const std::tm &localTime, const char *text);

private:
    mutable QMutex m_mutex; // guards the two below
    bool m_enabled = false;
    FILE *m_file = nullptr;
};
