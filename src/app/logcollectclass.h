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
#include <deque>
#include <mutex>
#include <string>
#include <thread>

// The day log: one file per day in the log folder ("2026-1-5_Log.txt"),
// one time-stamped line per milestone.
//
// Lines may come from any thread (the program's message handler writes the
// trace lines of every thread), the device reader among them, which must
// never wait for a disk: writeLog only puts the line, time-stamped, in a
// queue, and a thread of the log's own writes it to the file and flushes it
// at once, so a crash a moment after a line still leaves it on disk. The
// queue holds at most kQueueLimit lines; a line that finds it full is
// dropped and counted, and the count is written as a line of its own. A
// thread marked with neverWaitOnThisThread does not even wait for the
// queue's lock (a thread putting a line in holds it for a moment): its line
// is dropped and counted when the lock is taken.
//
// Every line is one line: control characters in a text (a line break in a
// device's reply) are written escaped ("\n", "\x1b"), and bytes that are not
// UTF-8 as "\xNN", so no text can add a line of its own choosing; the
// escaping is the store's printableUtf8 (store/recordtext.h).
//
// Bounds on the disk: a day file grows to kDayFileLimit bytes at most; the
// line that would pass it is replaced by a single line saying that the
// rest of the day's lines are dropped. Opening the log keeps the kKeptDays
// newest day files of the folder and removes older ones.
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
    // Lines dropped so far: the queue was full, or the day file at its limit.
    uint64_t droppedLines() const;
    // Tests shorten the day file's limit (bytes), and stall the writes as a
    // disk that does not answer would: nothing is written while the lock
    // returned is held.
    void setDayFileLimit(int64_t bytes);
    std::unique_lock<std::mutex> stallWriting();

    // The calling thread (the device reader, which may run at real-time
    // priority) never waits for the queue's lock.
    static void neverWaitOnThisThread();
    static bool neverWaitsOnThisThread();

    // "2026-1-5_Log.txt" for that local date.
    static std::string dayFileName(const std::tm &localDate);
    // "2026-1-5 09:05:03__" + text, escaped, + "\n".
    static std::string formatLine(const std::tm &localTime, const char *text);
    // Removes the day files of folder but the `keep` newest (by the date in
    // their names); other files stay. The names removed.
    static QStringList pruneDayFiles(const QString &folder, int keep);

private:
    bool enqueue(std::string text);
    void writerLoop();
    void writeOut(const std::string &text);
    void startWriter();

    mutable std::mutex m_queueMutex; // held only to add or take lines, never across a write
    std::condition_variable m_queued; // lines queued or stop; under m_queueMutex
    std::condition_variable m_written; // a batch written; under m_queueMutex
    std::deque<std::string> m_queue;
    uint64_t m_queuedCount = 0; // lines queued so far; under m_queueMutex
    uint64_t m_writtenCount = 0; // of those, taken and written; under m_queueMutex
    bool m_stop = false; // under m_queueMutex
    std::thread m_writer;

    std::atomic<bool> m_enabled { false };
    std::atomic<bool> m_hasFile { false };
    std::atomic<uint64_t> m_droppedFull { 0 }; // by a full queue, not yet said in the file
    std::atomic<uint64_t> m_dropped { 0 }; // all drops
    std::atomic<int64_t> m_dayFileLimit { kDayFileLimit };

    // The writer's; openLogFile swaps the file under it.
    std::mutex m_fileMutex;
    FILE *m_file = nullptr;
    int64_t m_fileBytes = 0;
    bool m_limitReached = false;
};
