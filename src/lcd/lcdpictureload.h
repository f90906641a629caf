// A picture or GIF the LCD dialog opens, decoded in a worker process of its
// own whose work, memory and time are bounded, and killed when not wanted.
#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "lcd/lcdimagefiles.h"

class QProcess;
class QTimer;

// What a picture may cost is what its decoder does, whatever its header
// says: the decoding runs in "zevrin-picture-worker", a process that gets
// cpuMs of processor time (all its threads together) and memoryBytes of
// address space beyond what it holds once started, and is killed when it
// has not finished after wallMs, when the dialog no longer wants the
// result, or with the program (it dies with its parent). A worker stopped
// by any of these, or whose picture's pixels do not fit in its memory,
// gives TooLarge (FramesTooLarge for a GIF); one that fails
// in any other way (a crash, no worker installed) gives Unreadable. The
// header check (LcdPictureFile, splitGifFrames) runs first in the worker as
// a fast refusal, within the same bounds. What the worker hands back is
// bounded too: the picture at lcdKeptSize, the frames within
// kLcdFramePixelBudget, at 4 bytes a pixel.
struct LcdDecodeLimits
{
    // The header check lets through what it estimates at up to a second,
    // and a busy machine stretches processor time as well: half as much
    // again, and what needs more (an RGBA PNG of 5700 x 5700 takes two) is
    // refused.
    int cpuMs = 1500;
    // Twice what the header check lets a picture hold (not in a build with
    // the sanitizer, whose heap is out of the limit's reach).
    qint64 memoryBytes = 2 * kLcdMaxPictureBytes;
    // Beyond the processor time: a worker kept off the processor by a busy
    // machine still ends its work; one that waits for something else is
    // stopped.
    int wallMs = 4000;
};

// The sanitizers slow the worker's own code and every allocation it makes
// several times; a build with them gives it that much more time, so that it
// opens what the program opens.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kLcdWorkerSlowdown = 3;
#else
constexpr int kLcdWorkerSlowdown = 1;
#endif

// One load at a time: a new start or cancel() kills the worker running.
// GUI thread (or any one thread with an event loop); results come as signals.
class LcdPictureLoad : public QObject
{
    Q_OBJECT
public:
    explicit LcdPictureLoad(QObject *parent = nullptr);
    ~LcdPictureLoad() override;

    // The picture at path, scaled to lcdKeptSize(size, 1) and in
    // QImage::Format_ARGB32_Premultiplied: pictureRead follows.
    void startPicture(const QString &path);
    // The GIF at path split into frame files in folder (splitGifFrames),
    // each read back as the editor keeps it: frameRead after each frame,
    // then gifRead. Whatever the outcome, folder is left without frame files.
    void startGif(const QString &path, const QString &folder);
    // Kills the worker, if one runs; nothing more is signalled for its load,
    // and a GIF's frame files it left are removed once it has gone (at
    // once, or when the kernel has torn it down: running() counts it until
    // then).
    void cancel();
    bool isRunning() const { return m_process != nullptr; }
    // The worker's process id while it runs, else 0.
    qint64 processId() const;
    // What the last worker that finished reported of itself: its resident
    // peak and its processor time; -1 when it was stopped before it could.
    qint64 workerPeakKb() const { return m_peakKb; }
    qint64 workerCpuMs() const { return m_cpuMs; }

    // Workers alive, of every load.
    static int running();
    // The bounds of every later worker (tests lengthen or shorten them).
    static void setLimits(const LcdDecodeLimits &limits);
    static LcdDecodeLimits limits();
    // The worker executable: "zevrin-picture-worker" beside the program,
    // or where the installed program keeps it (libexec/zevrin beside its
    // bin folder), unless set (tests and benchmarks, built elsewhere).
    static void setWorkerPath(const QString &path);
    static QString workerPath();

signals:
    void pictureRead(const QImage &image, LcdPictureCheck check);
    void frameRead(int done, int count);
    void gifRead(LcdGifSplit split, const QStringList &paths, const QList<QImage> &frames);

private:
    enum class Stop { None, Deadline, Output, Nonsense }; // Output: beyond the bound of what it hands back
    void start(const QStringList &arguments, bool gif, const QString &folder);
    void readRecords();
    bool takeRecord(quint32 type, const QByteArray &payload);
    void finished(int exitCode, int exitStatus);
    void endWorker();
    QProcess *releaseWorker();
    static void clearFrames(const QString &folder);
    void kill(Stop why);

    QProcess *m_process = nullptr;
    QTimer *m_deadline = nullptr;
    bool m_gif = false;
    QString m_folder;
    Stop m_stop = Stop::None;
    // The record being read: its type and length once its head is in.
    quint32 m_type = 0;
    qint64 m_length = -1;
    qint64 m_received = 0;
    bool m_haveResult = false;
    int m_result = 0;
    QList<QImage> m_images;
    QStringList m_paths;
    qint64 m_peakKb = -1;
    qint64 m_cpuMs = -1;
    int m_logLines = 0; // the worker's lines logged for this load
    qint32 m_progressDone = 0; // the last frame the worker said it split, and of how many
    qint32 m_progressCount = 0;
};

// The worker's side, shared with zevrin-picture-worker: its records on
// standard output (a 32-bit type and a 32-bit length, host order, then the
// payload) and its exit codes.
namespace lcdWorker {
enum Record : quint32 {
    Progress = 1, // qint32 done, qint32 count
    Image = 2, // qint32 width, qint32 height, then the ARGB32 premultiplied rows
    FramePath = 3, // UTF-8
    Result = 4, // qint32 LcdPictureCheck or LcdGifSplit, qint64 peak kB, qint64 processor ms
    Log = 5, // UTF-8: a line the worker logged
};
enum Exit {
    OverTime = 70,
    OverMemory = 71,
    BadArguments = 72,
};
// The most a worker hands back: the frame budget at 4 bytes a pixel, the
// rounding of each of the most frames, and the records around them.
constexpr qint64 kMaxOutputBytes = 4 * kLcdFramePixelBudget + 4 * 2 * 2048 * kLcdMaxGifFrames + (1 << 20);
constexpr int kMaxLogLines = 64;
// The program's process id, set for the worker it starts: a worker whose
// parent is another process was orphaned before it could bind its death to
// the program's, and ends at once.
constexpr char kParentVariable[] = "ZEVRIN_PICTURE_PARENT";
constexpr int kMaxLogLineBytes = 1024;

// The worker's work: argv after the program's name, as LcdPictureLoad gives it.
int run(int argc, char **argv);
} // namespace lcdWorker
