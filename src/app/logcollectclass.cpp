// The day log: one file per day, one time-stamped line per milestone.
#include "logcollectclass.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <vector>

#include <dirent.h>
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

int dayOf(const std::tm &local)
{
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

std::tm dateOf(int day)
{
    std::tm date{};
    date.tm_year = day / 10000 - 1900;
    date.tm_mon = day / 100 % 100 - 1;
    date.tm_mday = day % 100;
    return date;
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

FILE *openDayFile(const std::string &path)
{
    const int fd = LogCollectClass::openForAppending(path);
    if (fd < 0)
        return nullptr;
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
    ::sem_init(&m_wake, 0, 0);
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
        m_stop = true;
        ::sem_post(&m_wake);
        m_writer.join();
    }
    // Lines of a writer that raced with the end are not written.
    for (Line *line = m_incoming.exchange(nullptr); line;) {
        Line *next = line->next;
        delete line;
        line = next;
    }
    if (m_file)
        std::fclose(m_file);
    ::sem_destroy(&m_wake);
}

std::tm LogCollectClass::localNow() const
{
    const std::time_t now = m_clock ? m_clock() : std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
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

int LogCollectClass::openOwnFolder(const std::string &folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Looked at through the opened folder and never through a link: a log
// folder that is a link (to a folder of the user's) or another user's is
// left as it is, and so is whatever in it is not a regular file of this
// user with a day file's name.
QStringList LogCollectClass::pruneDayFiles(const QString &folder, int keep)
{
    struct DayFile
    {
        QDate date;
        QString name;
    };
    QStringList removed;
    const int dirFd = openOwnFolder(QFile::encodeName(folder).toStdString());
    if (dirFd < 0)
        return removed;
    DIR *dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return removed;
    }
    std::vector<DayFile> files;
    // A folder of the program's holds some ten day files; one filled by
    // another hand is not walked whole.
    constexpr int kMaxEntries = 4096;
    int looked = 0;
    while (const dirent *entry = ::readdir(dir)) {
        if (++looked > kMaxEntries)
            break;
        const QString name = QFile::decodeName(entry->d_name);
        const QRegularExpressionMatch match = dayFilePattern().match(name);
        const QDate date = match.hasMatch()
            ? QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
            : QDate();
        struct stat info {};
        if (date.isValid() && ::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            files.push_back({ date, name });
    }
    std::sort(files.begin(), files.end(), [](const DayFile &a, const DayFile &b) { return a.date > b.date; });
    for (std::size_t i = std::size_t(std::max(keep, 0)); i < files.size(); ++i) {
        if (::unlinkat(dirFd, QFile::encodeName(files[i].name).constData(), 0) == 0)
            removed << files[i].name;
    }
    ::closedir(dir); // closes dirFd
    return removed;
}

// Something else in the file's place (a FIFO, a device) is refused, not
// waited for. So is a link: a symbolic one is not followed, and a file with a
// second name (a hard link to a file elsewhere) is not appended to, or the
// lines would land outside the folder.
int LogCollectClass::openForAppending(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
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
    bool opened = false;
    {
        std::lock_guard<std::mutex> lock(m_fileMutex);
        m_folder = folder ? folder : "";
        m_failedDay = 0;
        useDay(dayOf(localNow()));
        opened = m_file != nullptr;
    }
    m_hasFile = opened;
    if (!opened)
        return OpenFailed;
    startWriter();
    m_enabled = true;
    return 0;
}

// Under m_fileMutex: m_file becomes the file of that day, in m_folder. A
// file that cannot be opened is said once a day on the standard output (as
// the start says it); the day's lines are then dropped.
void LogCollectClass::useDay(int day)
{
    if (m_file)
        std::fclose(m_file);
    const std::string path = m_folder + "/" + dayFileName(dateOf(day));
    // The folder is the program's own: a link in its place (to a folder of
    // the user's) or another user's folder gets no log file.
    const int folderFd = openOwnFolder(m_folder);
    m_file = folderFd >= 0 ? openDayFile(path) : nullptr;
    if (folderFd >= 0)
        ::close(folderFd);
    m_fileDay = day;
    struct stat info {};
    m_fileBytes = m_file && ::fstat(fileno(m_file), &info) == 0 ? int64_t(info.st_size) : 0;
    // A file at its limit got its note from an earlier start.
    m_limitReached = m_file && (m_fileBytes >= m_dayFileLimit.load() || endsWithLimitNote(path, m_fileBytes));
    if (!m_file) {
        if (m_failedDay != day) {
            m_failedDay = day;
            std::printf("The file can not be opened.\n");
            std::fflush(stdout);
        }
        return;
    }
    pruneDayFiles(QFile::decodeName(m_folder.c_str()), kKeptDays);
}

void LogCollectClass::writeLog(const char *text)
{
    if (m_enabled && m_hasFile) {
        const std::tm now = localNow();
        enqueue(formatLine(now, text), dayOf(now));
    }
}

void LogCollectClass::writeText(const char *text)
{
    if (m_hasFile && text)
        enqueue(printableUtf8(text), dayOf(localNow()));
}

// Takes no lock and never waits, on any thread: a line is pushed with one
// atomic exchange and the writer woken through a semaphore (whose post does
// not block either).
bool LogCollectClass::enqueue(std::string text, int day)
{
    bool room = !m_stop.load();
    if (room && m_waiting.fetch_add(1) >= kQueueLimit) {
        m_waiting.fetch_sub(1);
        room = false;
    }
    if (!room) {
        m_droppedFull.fetch_add(1);
        m_dropped.fetch_add(1);
        return false;
    }
    m_queuedCount.fetch_add(1);
    Line *line = new Line { std::move(text), day, nullptr };
    line->next = m_incoming.load(std::memory_order_relaxed);
    while (!m_incoming.compare_exchange_weak(line->next, line, std::memory_order_release, std::memory_order_relaxed)) {
    }
    ::sem_post(&m_wake);
    return true;
}

bool LogCollectClass::flush(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_writtenMutex);
    if (!m_writer.joinable())
        return true;
    const uint64_t target = m_queuedCount.load();
    return m_written.wait_for(
        lock, std::chrono::milliseconds(timeoutMs), [&] { return m_writtenCount >= target; });
}

uint64_t LogCollectClass::droppedLines() const
{
    return m_dropped.load();
}

void LogCollectClass::setClock(std::function<std::time_t()> clock)
{
    m_clock = std::move(clock);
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
    for (;;) {
        while (::sem_wait(&m_wake) != 0 && errno == EINTR) {
        }
        // One pass takes every line pushed so far, whatever the posts.
        while (::sem_trywait(&m_wake) == 0) {
        }
        std::vector<Line *> batch;
        for (Line *line = m_incoming.exchange(nullptr, std::memory_order_acquire); line; line = line->next)
            batch.push_back(line);
        std::reverse(batch.begin(), batch.end()); // oldest first
        {
            std::lock_guard<std::mutex> file(m_fileMutex);
            // A day whose file could not be opened is tried again with the
            // next lines.
            if (!m_file)
                m_fileDay = 0;
            for (Line *line : batch) {
                if (line->day != m_fileDay)
                    useDay(line->day);
                writeOut(line->text);
            }
            if (const uint64_t dropped = m_droppedFull.exchange(0)) {
                const std::tm now = localNow();
                if (dayOf(now) != m_fileDay)
                    useDay(dayOf(now));
                writeOut(formatLine(now,
                    (std::to_string(dropped) + " lines of the log were dropped: they came faster than they were written")
                        .c_str()));
            }
            if (m_file)
                std::fflush(m_file);
        }
        for (Line *line : batch)
            delete line;
        m_waiting.fetch_sub(batch.size());
        {
            std::lock_guard<std::mutex> lock(m_writtenMutex);
            m_writtenCount += batch.size();
        }
        m_written.notify_all();
        if (m_stop.load() && !m_incoming.load())
            return;
    }
}

// Under m_fileMutex.
void LogCollectClass::writeOut(const std::string &text)
{
    if (!m_file) {
        m_dropped.fetch_add(1);
        return;
    }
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
