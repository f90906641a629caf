// The day log: one file per day, one time-stamped line per milestone.
#include "logcollectclass.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "store/recordtext.h"

namespace {
thread_local bool t_neverWait = false;

std::tm localNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string twoDigits(int value)
{
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

// The logs alive, so that what they queued is written when the process
// ends through exit() (the program's data manager, which owns its log, is
// never destroyed). Never freed: exit handlers may run after static objects
// are gone.
struct LiveLogs
{
    std::mutex mutex;
    std::vector<LogCollectClass *> logs;
};

LiveLogs &liveLogs()
{
    static LiveLogs *const logs = [] {
        auto *created = new LiveLogs;
        std::atexit([] {
            std::lock_guard<std::mutex> lock(liveLogs().mutex);
            for (LogCollectClass *log : liveLogs().logs)
                log->flush(2000);
        });
        return created;
    }();
    return *logs;
}

// Something else in the day file's place (a FIFO, a device) is refused, not
// waited for: only a regular file is a day log.
FILE *openDayFile(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE *file = ::fdopen(fd, "ab");
    if (!file)
        ::close(fd);
    return file;
}

const char *const kLimitNote = "The day log reached its limit of ";

// Whether the last line of a day file is the note that it is full: a start
// on a day whose file is full adds nothing to it.
bool endsWithLimitNote(const std::string &path, int64_t size)
{
    QFile file(QFile::decodeName(path.c_str()));
    if (size <= 0 || !file.open(QIODevice::ReadOnly) || !file.seek(std::max<int64_t>(0, size - 512)))
        return false;
    const QByteArray tail = file.read(512);
    const int lastLine = tail.lastIndexOf('\n', tail.size() - 2) + 1;
    return tail.mid(lastLine).contains(kLimitNote);
}

const QRegularExpression &dayFilePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})_Log\\.txt$"));
    return pattern;
}
} // namespace

LogCollectClass::LogCollectClass(QObject *parent)
    : QObject(parent)
{
    LiveLogs &live = liveLogs();
    std::lock_guard<std::mutex> lock(live.mutex);
    live.logs.push_back(this);
}

LogCollectClass::~LogCollectClass()
{
    {
        LiveLogs &live = liveLogs();
        std::lock_guard<std::mutex> lock(live.mutex);
        live.logs.erase(std::remove(live.logs.begin(), live.logs.end(), this), live.logs.end());
    }
    if (m_writer.joinable()) {
        flush();
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            m_stop = true;
        }
        m_queued.notify_all();
        m_writer.join();
    }
    if (m_file)
        std::fclose(m_file);
}

std::string LogCollectClass::dayFileName(const std::tm &localDate)
{
    return std::to_string(localDate.tm_year + 1900) + "-" + std::to_string(localDate.tm_mon + 1) + "-"
        + std::to_string(localDate.tm_mday) + "_Log.txt";
}

std::string LogCollectClass::formatLine(const std::tm &localTime, const char *text)
{
    std::string line = std::to_string(localTime.tm_year + 1900) + "-" + std::to_string(localTime.tm_mon + 1) + "-"
        + std::to_string(localTime.tm_mday) + " " + twoDigits(localTime.tm_hour) + ":" + twoDigits(localTime.tm_min)
        + ":" + twoDigits(localTime.tm_sec) + "__";
    line += printableUtf8(text);
    line += '\n';
    return line;
}

QStringList LogCollectClass::pruneDayFiles(const QString &folder, int keep)
{
    struct DayFile
    {
        QDate date;
        QString name;
    };
    std::vector<DayFile> files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files)) {
        const QRegularExpressionMatch match = dayFilePattern().match(name);
        const QDate date = match.hasMatch()
            ? QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
            : QDate();
        if (date.isValid())
            files.push_back({ date, name });
    }
    std::sort(files.begin(), files.end(), [](const DayFile &a, const DayFile &b) { return a.date > b.date; });
    QStringList removed;
    for (std::size_t i = std::size_t(std::max(keep, 0)); i < files.size(); ++i) {
        if (QFile::remove(dir.filePath(files[i].name)))
            removed << files[i].name;
    }
    return removed;
}

bool LogCollectClass::isEnabled() const
{
    return m_enabled.load();
}

int LogCollectClass::openLogFile(const char *folder, int enable)
{
    if (enable == 0) {
        m_enabled = false;
        return 0;
    }
    // What was queued goes to the file it was meant for.
    flush();
    const std::string path = std::string(folder ? folder : "") + "/" + dayFileName(localNow());
    FILE *file = openDayFile(path);
    struct stat info {};
    {
        std::lock_guard<std::mutex> lock(m_fileMutex);
        if (m_file)
            std::fclose(m_file);
        m_file = file;
        m_fileBytes = file && ::fstat(fileno(file), &info) == 0 ? int64_t(info.st_size) : 0;
        // A file at its limit got its note from an earlier start.
        m_limitReached = m_fileBytes >= m_dayFileLimit.load() || endsWithLimitNote(path, m_fileBytes);
    }
    m_hasFile = file != nullptr;
    if (!file) {
        std::printf("The file can not be opened.\n");
        std::fflush(stdout);
        return OpenFailed;
    }
    startWriter();
    m_enabled = true;
    pruneDayFiles(QFile::decodeName(folder ? folder : ""), kKeptDays);
    return 0;
}

void LogCollectClass::writeLog(const char *text)
{
    if (m_enabled && m_hasFile)
        enqueue(formatLine(localNow(), text));
}

void LogCollectClass::writeText(const char *text)
{
    if (m_hasFile && text)
        enqueue(printableUtf8(text));
}

bool LogCollectClass::enqueue(std::string text)
{
    std::unique_lock<std::mutex> lock(m_queueMutex, std::defer_lock);
    if (t_neverWait) {
        // Another thread holds the lock for as long as it takes to add or
        // take a line; a few tries nearly always get it.
        for (int tries = 0; tries < 8 && !lock.owns_lock(); ++tries)
            lock.try_lock();
    } else {
        lock.lock();
    }
    if (!lock.owns_lock() || m_queue.size() >= kQueueLimit || m_stop) {
        m_droppedFull.fetch_add(1);
        m_dropped.fetch_add(1);
        return false;
    }
    m_queue.push_back(std::move(text));
    ++m_queuedCount;
    lock.unlock();
    m_queued.notify_one();
    return true;
}

bool LogCollectClass::flush(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_queueMutex);
    if (!m_writer.joinable())
        return true;
    const uint64_t target = m_queuedCount;
    return m_written.wait_for(
        lock, std::chrono::milliseconds(timeoutMs), [&] { return m_writtenCount >= target; });
}

uint64_t LogCollectClass::droppedLines() const
{
    return m_dropped.load();
}

void LogCollectClass::setDayFileLimit(int64_t bytes)
{
    m_dayFileLimit = bytes;
}

std::unique_lock<std::mutex> LogCollectClass::stallWriting()
{
    return std::unique_lock<std::mutex>(m_fileMutex);
}

void LogCollectClass::neverWaitOnThisThread()
{
    t_neverWait = true;
}

bool LogCollectClass::neverWaitsOnThisThread()
{
    return t_neverWait;
}

void LogCollectClass::startWriter()
{
    if (m_writer.joinable())
        return;
    m_writer = std::thread([this] { writerLoop(); });
}

void LogCollectClass::writerLoop()
{
    std::unique_lock<std::mutex> lock(m_queueMutex);
    for (;;) {
        m_queued.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_queue.empty() && m_stop)
            return;
        std::deque<std::string> batch;
        batch.swap(m_queue);
        const uint64_t batchEnd = m_queuedCount;
        lock.unlock();
        {
            std::lock_guard<std::mutex> file(m_fileMutex);
            for (const std::string &text : batch)
                writeOut(text);
            if (const uint64_t dropped = m_droppedFull.exchange(0))
                writeOut(formatLine(localNow(),
                    (std::to_string(dropped) + " lines of the log were dropped: they came faster than they were written")
                        .c_str()));
            if (m_file)
                std::fflush(m_file);
        }
        lock.lock();
        m_writtenCount = batchEnd;
        m_written.notify_all();
    }
}

// Under m_fileMutex.
void LogCollectClass::writeOut(const std::string &text)
{
    if (!m_file)
        return;
    if (m_limitReached) {
        m_dropped.fetch_add(1);
        return;
    }
    if (m_fileBytes + int64_t(text.size()) > m_dayFileLimit.load()) {
        m_limitReached = true;
        m_dropped.fetch_add(1);
        const std::string note = formatLine(localNow(),
            (kLimitNote + std::to_string(m_dayFileLimit.load() / 1024)
                + " KB: the rest of this day's lines are not written")
                .c_str());
        std::fputs(note.c_str(), m_file);
        m_fileBytes += int64_t(note.size());
        return;
    }
    std::fputs(text.c_str(), m_file);
    m_fileBytes += int64_t(text.size());
}
