// The program's side of the picture worker: starts it, reads its records
// within their bound, stops it at its deadline or when the load is no longer
// wanted, and tells what became of the load.
#include "lcdpictureload.h"

#include <csignal>
#include <cstring>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QProcess>
#include <QTimer>

namespace {
Q_LOGGING_CATEGORY(lcLcdLoad, "zevrin.lcd.files", QtInfoMsg)

const char kWorkerName[] = "zevrin-picture-worker";
// A worker killed waits this long to be gone before its frame files are
// removed; one still there then is left to the next split, which clears them.
constexpr int kKilledWaitMs = 100;

int g_running = 0;
LcdDecodeLimits g_limits;
QString g_workerPath;

template <typename T>
T take(const QByteArray &bytes, int at)
{
    T value {};
    memcpy(&value, bytes.constData() + at, sizeof(T));
    return value;
}

// The worker's picture: exactly width x height pixels of 4 bytes.
QImage imageFrom(const QByteArray &payload)
{
    if (payload.size() < 8)
        return QImage();
    const qint32 width = take<qint32>(payload, 0);
    const qint32 height = take<qint32>(payload, 4);
    if (width <= 0 || height <= 0 || width > kLcdMaxSourceSide || height > kLcdMaxSourceSide
        || payload.size() - 8 != qint64(width) * height * 4)
        return QImage();
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    for (int y = 0; y < height; ++y)
        memcpy(image.scanLine(y), payload.constData() + 8 + qint64(y) * width * 4, size_t(width) * 4);
    return image;
}
} // namespace

LcdPictureLoad::LcdPictureLoad(QObject *parent)
    : QObject(parent)
{
}

LcdPictureLoad::~LcdPictureLoad()
{
    cancel();
}

int LcdPictureLoad::running()
{
    return g_running;
}

void LcdPictureLoad::setLimits(const LcdDecodeLimits &limits)
{
    g_limits = limits;
}

LcdDecodeLimits LcdPictureLoad::limits()
{
    return g_limits;
}

void LcdPictureLoad::setWorkerPath(const QString &path)
{
    g_workerPath = path;
}

QString LcdPictureLoad::workerPath()
{
    if (!g_workerPath.isEmpty())
        return g_workerPath;
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kWorkerName);
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" ZEVRIN_WORKER_FROM_BIN "/")
        + QLatin1String(kWorkerName);
}

qint64 LcdPictureLoad::processId() const
{
    return m_process ? m_process->processId() : 0;
}

void LcdPictureLoad::startPicture(const QString &path)
{
    start({ QStringLiteral("picture"), path }, false, QString());
}

void LcdPictureLoad::startGif(const QString &path, const QString &folder)
{
    start({ QStringLiteral("gif"), path, folder }, true, folder);
}

void LcdPictureLoad::start(const QStringList &arguments, bool gif, const QString &folder)
{
    cancel();
    m_gif = gif;
    m_folder = folder;
    m_stop = Stop::None;
    m_type = 0;
    m_length = -1;
    m_received = 0;
    m_haveResult = false;
    m_result = 0;
    m_images.clear();
    m_paths.clear();
    m_peakKb = -1;
    m_cpuMs = -1;
    m_logLines = 0;
    m_progressDone = 0;
    m_progressCount = 0;
    const LcdDecodeLimits limits = g_limits;
    m_process = new QProcess(this);
    // Its warnings come back as records; the sanitizers' and the C
    // libraries' own reports reach the terminal.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->setStandardInputFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(lcdWorker::kParentVariable), QString::number(QCoreApplication::applicationPid()));
    m_process->setProcessEnvironment(environment);
    m_process->setProgram(workerPath());
    m_process->setArguments(
        QStringList { QString::number(limits.cpuMs), QString::number(limits.memoryBytes) } + arguments);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &LcdPictureLoad::readRecords);
    connect(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
        [this](int exitCode, QProcess::ExitStatus status) { finished(exitCode, int(status)); });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        qCWarning(lcLcdLoad) << "the picture worker" << m_process->program()
                             << "cannot be started:" << m_process->errorString();
        // Not from inside start(): its caller has not seen the load begin.
        const QPointer<QProcess> process = m_process;
        QMetaObject::invokeMethod(
            this,
            [this, process] {
                if (process && process == m_process)
                    finished(-1, int(QProcess::CrashExit));
            },
            Qt::QueuedConnection);
    });
    m_deadline = new QTimer(this);
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, [this] { kill(Stop::Deadline); });
    ++g_running;
    m_deadline->start(limits.wallMs * kLcdWorkerSlowdown);
    m_process->start(QIODevice::ReadOnly);
}

// Records as far as they have come; a record beyond the bound, or one that
// makes no sense, stops the worker.
void LcdPictureLoad::readRecords()
{
    const QPointer<QProcess> process = m_process;
    // A worker stopped (out of order, or at its deadline) is refused
    // whatever it wrote before its end: the rest is not read.
    while (process && process == m_process && m_stop == Stop::None) {
        if (m_length < 0) {
            quint32 head[2];
            if (m_process->bytesAvailable() < qint64(sizeof(head)))
                return;
            m_process->read(reinterpret_cast<char *>(head), sizeof(head));
            m_type = head[0];
            m_length = head[1];
            m_received += qint64(sizeof(head)) + m_length;
            if (m_received > lcdWorker::kMaxOutputBytes) {
                qCWarning(lcLcdLoad) << "the picture worker hands back more than" << lcdWorker::kMaxOutputBytes
                                     << "bytes - stopped";
                kill(Stop::Output);
                return;
            }
        }
        if (m_process->bytesAvailable() < m_length)
            return;
        const QByteArray payload = m_process->read(m_length);
        m_length = -1;
        if (!takeRecord(m_type, payload)) {
            if (process == m_process) {
                qCWarning(lcLcdLoad) << "the picture worker hands back a record that makes no sense - stopped";
                kill(Stop::Nonsense);
            }
            return;
        }
    }
}

// False for a record that makes no sense. A progress record is passed on at
// once: its receiver may cancel the load.
bool LcdPictureLoad::takeRecord(quint32 type, const QByteArray &payload)
{
    switch (type) {
    case lcdWorker::Progress: {
        // Frame by frame from the first, of one count within the most frames:
        // each is a signal to the dialog, so no more come than frames.
        if (!m_gif || payload.size() != 8)
            return false;
        const qint32 done = take<qint32>(payload, 0);
        const qint32 count = take<qint32>(payload, 4);
        if (count < 1 || count > kLcdMaxGifFrames || (m_progressCount && count != m_progressCount)
            || done != m_progressDone + 1 || done > count)
            return false;
        m_progressCount = count;
        m_progressDone = done;
        emit frameRead(done, count);
        return true;
    }
    case lcdWorker::Image: {
        const QImage image = imageFrom(payload);
        m_images << image;
        return !image.isNull() && m_images.size() <= (m_gif ? kLcdMaxGifFrames : 1);
    }
    case lcdWorker::FramePath:
        m_paths << QString::fromUtf8(payload);
        return m_gif && m_paths.size() <= kLcdMaxGifFrames;
    case lcdWorker::Result:
        if (payload.size() != 20 || m_haveResult)
            return false;
        m_haveResult = true;
        m_result = take<qint32>(payload, 0);
        m_peakKb = take<qint64>(payload, 4);
        m_cpuMs = take<qint64>(payload, 12);
        return true;
    case lcdWorker::Log:
        // The worker keeps to these bounds; one that does not (its decoder
        // gone astray) must not fill the day log.
        if (m_logLines < lcdWorker::kMaxLogLines)
            qCWarning(lcLcdLoad).noquote() << "picture worker:"
                                           << QString::fromUtf8(payload.left(lcdWorker::kMaxLogLineBytes));
        else if (m_logLines == lcdWorker::kMaxLogLines)
            qCWarning(lcLcdLoad) << "the picture worker logs more than" << lcdWorker::kMaxLogLines
                                 << "lines - the rest are not logged";
        if (m_logLines <= lcdWorker::kMaxLogLines)
            ++m_logLines;
        return true;
    default:
        return false;
    }
}

// The worker's end, whatever ended it, told as the load's outcome.
void LcdPictureLoad::finished(int exitCode, int exitStatus)
{
    if (!m_process)
        return;
    readRecords();
    if (!m_process)
        return;
    // Stopped by its bounds: the kernel's limits kill with SIGXCPU or
    // SIGKILL; a worker the program killed itself is judged by why.
    const bool crashed = exitStatus == int(QProcess::CrashExit);
    const bool overBounds = m_stop == Stop::Deadline || m_stop == Stop::Output
        || (m_stop == Stop::None && crashed && (exitCode == SIGXCPU || exitCode == SIGKILL))
        || (!crashed && (exitCode == lcdWorker::OverTime || exitCode == lcdWorker::OverMemory));
    const bool reported = !crashed && exitCode == 0 && m_haveResult && m_stop == Stop::None;
    if (overBounds)
        qCWarning(lcLcdLoad) << "the picture worker went beyond its bounds - the file is refused";
    else if (!reported)
        qCWarning(lcLcdLoad) << "the picture worker failed:" << (crashed ? "signal" : "exit code") << exitCode;
    const bool gif = m_gif;
    const int result = reported ? m_result : -1;
    const QList<QImage> images = m_images;
    const QStringList paths = m_paths;
    endWorker();
    if (!gif) {
        LcdPictureCheck check = overBounds ? LcdPictureCheck::TooLarge : LcdPictureCheck::Unreadable;
        if (reported && result >= int(LcdPictureCheck::Fits) && result <= int(LcdPictureCheck::TooLarge))
            check = LcdPictureCheck(result);
        const bool whole = check == LcdPictureCheck::Fits ? images.size() == 1 : images.isEmpty();
        if (!whole)
            check = LcdPictureCheck::Unreadable;
        emit pictureRead(check == LcdPictureCheck::Fits ? images.first() : QImage(), check);
        return;
    }
    LcdGifSplit split = overBounds ? LcdGifSplit::FramesTooLarge : LcdGifSplit::Unreadable;
    if (reported && result >= int(LcdGifSplit::Done) && result <= int(LcdGifSplit::Cancelled))
        split = LcdGifSplit(result);
    if (split == LcdGifSplit::Done && (paths.isEmpty() || images.size() != paths.size()))
        split = LcdGifSplit::Unreadable;
    if (split == LcdGifSplit::Done)
        emit gifRead(split, paths, images);
    else
        emit gifRead(split, QStringList(), QList<QImage>());
}

// The worker has ended: its process object goes, and so does whatever it
// left in the frame folder.
void LcdPictureLoad::endWorker()
{
    releaseWorker()->deleteLater();
    --g_running;
    clearFrames(m_folder);
}

// The load lets go of its worker: what came from it, its deadline, its signals.
QProcess *LcdPictureLoad::releaseWorker()
{
    QProcess *process = m_process;
    m_process = nullptr;
    process->disconnect(this);
    delete m_deadline;
    m_deadline = nullptr;
    m_images.clear();
    m_paths.clear();
    return process;
}

void LcdPictureLoad::clearFrames(const QString &folder)
{
    if (folder.isEmpty())
        return;
    clearFolderFiles(folder);
    removeGifStaging(folder);
}

// The deadline or a worker out of order: it is killed, and its end is told.
void LcdPictureLoad::kill(Stop why)
{
    if (!m_process || m_stop != Stop::None)
        return;
    m_stop = why;
    if (why == Stop::Deadline)
        qCWarning(lcLcdLoad) << "the picture worker has not finished after" << m_deadline->interval() << "ms - stopped";
    m_process->kill();
    // Its finished signal tells the rest, from the event loop.
}

void LcdPictureLoad::cancel()
{
    if (!m_process)
        return;
    m_process->disconnect(this);
    m_process->kill();
    if (m_process->waitForFinished(kKilledWaitMs)) {
        endWorker();
        return;
    }
    // Still dying (a large one takes a while to be torn down): the
    // application keeps it until it has gone, then its frame files go.
    QProcess *process = releaseWorker();
    process->setParent(QCoreApplication::instance());
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
        [process, folder = m_folder] {
            --g_running;
            clearFrames(folder);
            process->deleteLater();
        });
}
