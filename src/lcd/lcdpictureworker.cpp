// The picture worker's side: it bounds itself first (processor time,
// address space, no core files, death with its parent), then checks and
// decodes one picture or splits one GIF, and hands the result back as
// records on standard output.
#include "lcdpictureload.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <new>

#include <fcntl.h>
#include <malloc.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <QImageReader>
#include <QMutex>
#include <QThreadPool>

namespace {
QMutex g_writing; // a Qt thread may log while the main thread writes a record
int g_logLines = 0;
// Qt's own allocations (a QImage's pixels) fail without an exception: it
// says so in a warning.
bool g_outOfMemory = false;

bool writeAll(const char *data, qint64 length)
{
    while (length > 0) {
        const ssize_t done = ::write(STDOUT_FILENO, data, size_t(length));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        data += done;
        length -= done;
    }
    return true;
}

// One record: its type, its length, then its two parts.
bool writeRecord(lcdWorker::Record type, const QByteArray &head, const char *body = nullptr, qint64 bodyLength = 0)
{
    QMutexLocker locker(&g_writing);
    const quint32 prefix[2] = { type, quint32(head.size() + bodyLength) };
    return writeAll(reinterpret_cast<const char *>(prefix), sizeof(prefix)) && writeAll(head.constData(), head.size())
        && writeAll(body, bodyLength);
}

template <typename T>
void append(QByteArray &out, T value)
{
    out.append(reinterpret_cast<const char *>(&value), sizeof(value));
}

// The worker's log lines go to the program, which writes them to its day log.
void sendLogLine(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (text.contains(QLatin1String("out of memory")))
        g_outOfMemory = true;
    if (type == QtDebugMsg || type == QtInfoMsg || g_logLines >= lcdWorker::kMaxLogLines)
        return;
    ++g_logLines;
    writeRecord(lcdWorker::Log, text.toUtf8().left(lcdWorker::kMaxLogLineBytes));
}

qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    return -1;
}

qint64 processCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

constexpr uint kPoolThreadStack = 1024 * 1024;

extern "C" void overTime(int)
{
    _exit(lcdWorker::OverTime);
}

void overMemory()
{
    _exit(lcdWorker::OverMemory);
}

// Processor time: a timer on the process's own clock (all its threads)
// ends the worker after cpuMs more; RLIMIT_CPU a second later stands behind
// it, and its hard limit kills.
bool limitTime(int cpuMs)
{
    struct sigaction action {};
    action.sa_handler = overTime;
    sigemptyset(&action.sa_mask);
    if (sigaction(SIGXCPU, &action, nullptr) != 0)
        return false;
    sigevent event {};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGXCPU;
    cpuMs *= kLcdWorkerSlowdown;
    timer_t timer {};
    if (timer_create(CLOCK_PROCESS_CPUTIME_ID, &event, &timer) != 0)
        return false;
    itimerspec when {};
    when.it_value.tv_sec = cpuMs / 1000;
    when.it_value.tv_nsec = long(cpuMs % 1000) * 1000000;
    if (timer_settime(timer, 0, &when, nullptr) != 0)
        return false;
    const rlim_t soft = rlim_t((processCpuMs() + cpuMs) / 1000 + 2);
    const rlimit cpu { soft, soft + 1 };
    return setrlimit(RLIMIT_CPU, &cpu) == 0;
}

// Address space: what the started worker holds (its libraries, the image
// plugins, loaded here first) plus memoryBytes. A failed allocation ends
// the worker as over its memory; a decoder that checks its allocations
// fails instead.
bool limitMemory(qint64 memoryBytes)
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer reserves its heap at start and keeps freed memory in
    // quarantine: a limit would end the worker on what it freed, not on
    // what it holds. Such a build bounds the time only.
    Q_UNUSED(memoryBytes)
    return true;
#endif
    QImageReader::supportedImageFormats();
    const qint64 heldKb = statusKb("VmSize:");
    if (heldKb < 0)
        return false;
    std::set_new_handler(overMemory);
    const rlim_t bytes = rlim_t(heldKb * 1024 + memoryBytes);
    const rlimit space { bytes, bytes };
    return setrlimit(RLIMIT_AS, &space) == 0;
}

bool limitSelf(int cpuMs, qint64 memoryBytes)
{
    // Qt scales and converts large pictures on the threads of its global
    // pool, and its caller waits for them: each must fit in the address
    // space left, so they share the main heap and keep a small stack.
    mallopt(M_ARENA_MAX, 1);
    QThreadPool::globalInstance()->setStackSize(kPoolThreadStack);
    // Dies with the program, whatever ends it; a parent gone already is no
    // one to work for. The program names itself: an orphan is not always
    // taken in by process 1 (a session's or a container's reaper may be).
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() == 1)
        return false;
    const QByteArray parent = qgetenv(lcdWorker::kParentVariable);
    if (!parent.isEmpty() && parent.toLongLong() != qint64(getppid())) {
        errno = ESRCH;
        return false;
    }
    const rlimit noCore { 0, 0 };
    return setrlimit(RLIMIT_CORE, &noCore) == 0 && limitMemory(memoryBytes) && limitTime(cpuMs);
}

bool sendImage(const QImage &decoded)
{
    const QImage image = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray head;
    append<qint32>(head, image.width());
    append<qint32>(head, image.height());
    QByteArray rows;
    rows.reserve(image.width() * image.height() * 4);
    for (int y = 0; y < image.height(); ++y)
        rows.append(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    return writeRecord(lcdWorker::Image, head, rows.constData(), rows.size());
}

bool sendResult(int code)
{
    QByteArray payload;
    append<qint32>(payload, code);
    append<qint64>(payload, statusKb("VmHWM:"));
    append<qint64>(payload, processCpuMs());
    return writeRecord(lcdWorker::Result, payload);
}

// Whether the pixels of a picture of size can be had within the bound.
bool pixelsFit(const QSize &size)
{
    void *pixels = malloc(size_t(qMax(0, size.width())) * size_t(qMax(0, size.height())) * 4);
    free(pixels);
    return pixels != nullptr;
}

int readPicture(const QString &path)
{
    LcdPictureFile file(path);
    LcdPictureCheck check = file.check();
    QImage image = file.read();
    if (!image.isNull())
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A decoder that cannot allocate the picture fails as if it could not
    // read it; a picture whose pixels do not fit in the bound is too large.
    if (image.isNull() && check == LcdPictureCheck::Fits) {
        if (g_outOfMemory || !pixelsFit(file.size()))
            return lcdWorker::OverMemory;
        check = LcdPictureCheck::Unreadable;
    }
    if (!image.isNull() && !sendImage(image))
        return EXIT_FAILURE;
    return sendResult(int(check)) ? EXIT_SUCCESS : EXIT_FAILURE;
}

int splitGif(const QString &path, const QString &folder)
{
    QStringList paths;
    const auto progress = [](int done, int count) {
        QByteArray payload;
        append<qint32>(payload, done);
        append<qint32>(payload, count);
        writeRecord(lcdWorker::Progress, payload);
    };
    LcdGifSplit split = splitGifFrames(path, folder, &paths, progress);
    for (int i = 0; split == LcdGifSplit::Done && i < paths.size(); ++i) {
        const QImage frame = decodeLcdPicture(paths.at(i), paths.size());
        if (frame.isNull() || !writeRecord(lcdWorker::FramePath, paths.at(i).toUtf8()) || !sendImage(frame))
            split = LcdGifSplit::Unreadable;
    }
    // The editor keeps every frame in memory once they are read; the frame
    // files are of no more use, whatever the outcome.
    clearFolderFiles(folder);
    if (split == LcdGifSplit::Unreadable && g_outOfMemory)
        return lcdWorker::OverMemory;
    return sendResult(int(split)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
} // namespace

// <cpuMs> <memoryBytes> picture <path> | <cpuMs> <memoryBytes> gif <path> <folder>
int lcdWorker::run(int argc, char **argv)
{
    if (argc < 4)
        return BadArguments;
    bool cpuOk = false, memoryOk = false;
    const int cpuMs = QByteArray(argv[0]).toInt(&cpuOk);
    const qint64 memoryBytes = QByteArray(argv[1]).toLongLong(&memoryOk);
    const QByteArray mode(argv[2]);
    if (!cpuOk || !memoryOk || cpuMs <= 0 || memoryBytes <= 0 || (mode == "gif" && argc < 5))
        return BadArguments;
    qInstallMessageHandler(sendLogLine);
    if (!limitSelf(cpuMs, memoryBytes)) {
        qWarning("the picture worker cannot bound itself: %s", strerror(errno));
        return BadArguments;
    }
    const QString path = QFile::decodeName(argv[3]);
    if (mode == "picture")
        return readPicture(path);
    if (mode == "gif")
        return splitGif(path, QFile::decodeName(argv[4]));
    return BadArguments;
}
