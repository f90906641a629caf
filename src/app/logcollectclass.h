// The day log the program writes its milestones to.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include <semaphore.h>

// The day log: one file per day in the log folder ("2026-1-5_Log.txt"),
// one time-stamped line per milestone.
//
// Lines may come from any thread (the program's message handler writes the
// trace lines of every thread), the device reader among them, which must
// never wait for a disk or a lock: writeLog only puts the line, time-stamped,
// on a list that takes lines without a lock, and a thread of the log's own
// writes it to the file and flushes it at once, so a crash a moment after a
// line still leaves it on disk. At most kQueueLimit lines wait to be
// written; a line that finds no room is dropped and counted, and the count
// is written as a line of its own.
//
// Every line is one line: control characters in a text (a line break in a
// device's reply) are written escaped ("\n", "\x1b"), and bytes that are not
// UTF-8 as "\xNN", so no text can add a line of its own choosing; the
// escaping is the store's printableUtf8 (store/recordtext.h).
//
// The day changes while the program runs (it lives in the tray for days): a
// line goes to the file of the day it was stamped with, so the first line
// after midnight opens the new day's file. A day file is a regular file of
// the folder with one link: a symbolic or hard link in its place (which would
// send the lines out of the folder) is refused like a FIFO.
//
// Bounds on the disk: a day file grows to kDayFileLimit bytes at most; the
// line that would pass it is replaced by a single line saying that the
// rest of the day's lines are dropped, and the next day's file starts
// empty. Opening a day's file keeps the kKeptDays newest day files of the
// folder and removes older ones.
//
// Created and opened in the GUI thread.
class LogCollectClass : public QObject
{
    Q_OBJECT
public:
    enum { OpenFailed = 201 };
    static constexpr int64_t kDayFileLimit = 4 * 1024 * 1024;
    static constexpr int kKeptDays = 10;
    static constexpr std::size_t kQueueLimit = 4096;

    explicit LogCollectClass(QObject *parent = nullptr);
    // Writes what is queued (waiting at most a few seconds), then closes.
    ~LogCollectClass() override;

    // 0 on success or when enable is 0; OpenFailed when the day file cannot
    // be opened (logging then stays as it was). Lines queued before are
    // written to the file they were queued for first.
    int openLogFile(const char *folder, int enable);
    // Queues one line "Y-M-D hh:mm:ss__text\n" when logging is on.
    void writeLog(const char *text);
    // The text (escaped as a line's) with no time stamp, no line end.
    void writeText(const char *text);

    bool isEnabled() const;
    // Waits until every line queued before the call is written (at most
    // timeoutMs); false when the time ran out.
    bool flush(int timeoutMs = 5000);
    // Lines dropped so far: no room to wait in, the day file at its limit,
    // or the day file not to be opened.
    uint64_t droppedLines() const;
    // The time the lines are stamped and filed with: the system's unless a
    // test sets another, before openLogFile.
    void setClock(std::function<std::time_t()> clock);
    // Tests shorten the day file's limit (bytes), and stall the writes as a
    // disk that does not answer would: nothing is written while the lock
    // returned is held.
    void setDayFileLimit(int64_t bytes);
    std::unique_lock<std::mutex> stallWriting();

    // The calling thread (the device reader, which may run at real-time
    // priority) never waits. The log takes every thread's lines without a
    // lock; the mark tells the message handler to hand the thread's terminal
    // lines over (see messagelog.h).
    static void neverWaitOnThisThread();
    static bool neverWaitsOnThisThread();

    // "2026-1-5_Log.txt" for that local date.
    static std::string dayFileName(const std::tm &localDate);
    // "2026-1-5 09:05:03__" + text, escaped, + "\n".
    static std::string formatLine(const std::tm &localTime, const char *text);
    // A descriptor that appends to the regular file at path (made when
    // missing), or -1: a link (symbolic or hard) or anything but a regular
    // file there is refused. Every file the program appends to is opened so.
    static int openForAppending(const std::string &path);
    // Removes the day files of folder but the `keep` newest (by the date in
    // their names); other files stay, and so does everything when folder is
    // a link or not this user's. The names removed.
    static QStringList pruneDayFiles(const QString &folder, int keep);
    // A descriptor of folder when it is a real folder of this user (not a
    // link to one), or -1.
    static int openOwnFolder(const std::string &folder);

private:
    // A line waiting to be written, with the day it goes to (yyyymmdd).
    struct Line
    {
        std::string text;
        int day = 0;
        Line *next = nullptr;
    };

    std::tm localNow() const;
    bool enqueue(std::string text, int day);
    void writerLoop();
    void writeOut(const std::string &text);
    void useDay(int day);
    void startWriter();

    // Lines are pushed on m_incoming by compare-and-swap, newest first, and
    // each push posts m_wake; the writer takes the whole list in one exchange.
    std::atomic<Line *> m_incoming { nullptr };
    std::atomic<std::size_t> m_waiting { 0 }; // lines pushed and not yet written
    std::atomic<uint64_t> m_queuedCount { 0 }; // lines accepted so far
    std::atomic<bool> m_stop { false };
    sem_t m_wake;
    std::thread m_writer;

    mutable std::mutex m_writtenMutex;
    std::condition_variable m_written; // a batch written; under m_writtenMutex
    uint64_t m_writtenCount = 0; // of the accepted lines, those written; under m_writtenMutex

    std::atomic<bool> m_enabled { false };
    std::atomic<bool> m_hasFile { false };
    std::atomic<uint64_t> m_droppedFull { 0 }; // by a full queue, not yet said in the file
    std::atomic<uint64_t> m_dropped { 0 }; // all drops
    std::atomic<int64_t> m_dayFileLimit { kDayFileLimit };
    std::function<std::time_t()> m_clock; // set before the writer starts

    // The writer's; openLogFile sets the folder and opens today's file under it.
    std::mutex m_fileMutex;
    std::string m_folder;
    FILE *m_file = nullptr;
    int m_fileDay = 0; // the day of m_file (or of the open that failed)
    int m_failedDay = 0; // the day whose file could not be opened, said once
    int64_t m_fileBytes = 0;
    bool m_limitReached = false;
};
