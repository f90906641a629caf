// Pictures and GIFs opened in the LCD dialog, as a user opens them, made on
// the fly: the peak memory above the idle program and the time of opening
// files whose cost hides from a look at their size: a PNG whose header
// declares 60000 x 60000 pixels (1 bit, 445 KB) or 22000 x 22000 (8-bit
// grey, 470 KB), a GIF of 101 one-pixel frames on a 16000 x 16000 canvas
// (2.4 KB), an icon whose 256 x 256 PNG declares 16000 x 16000 (named .ico
// and .png), a 64 x 64 PNG carrying 50 compressed comments of 7 MB each
// (360 KB), a progressive JPEG of 4000 x 3000 with 2000 scans (120 KB); and
// what the decoder keeps and spends besides the picture: a progressive CMYK
// JPEG of 5792 x 5792 in 18 and in 100 scans, a 16-bit PNG of 4096 x 4096,
// an interlaced PNG of 5792 x 5792, a 64 x 64 PNG whose pixel data goes on
// with 1 GB and with 8 GB of zeros, an icon of 256 entries sharing one PNG
// of 5 million empty chunks (60 MB), an icon entry declaring 1 GB around a
// 1 x 1 PNG, a PNG declaring 0x7FFFFFFF x 0x7FFFFFFF, and a GIF of 101
// ordinary 1080p frames; and files whose cost no header shows, decoded in
// the picture worker: a 1 x 1 GIF whose LZW codes keep expanding (1 MB and
// 8 MB), a JPEG of 255 components and 120,000 scan headers (62 MB), XPMs of
// 16 x 16 with 1,000,000 colours (18 MB) and 2700 x 2700 with 100,000
// colours, an arithmetic-coded JPEG of 5600 x 5600 (13.5 MB), a
// progressive CMYK JPEG of 3200 x 3200, an RGBA PNG of 5700 x 5700 and a
// top-down BMP of 1920 x 1080. Target: each opened or refused within about a
// second of the worker's processor time, under 256 MB above idle. For scale, the same of the costliest
// pictures accepted (8000 x 4000 in 8-bit colour, a progressive CMYK JPEG
// of 2048 x 2048) and of an ordinary 1080p GIF of 10 frames, with the disk
// its frame files take while it is split and what is left of them once it
// is open.
//   peak_above_idle_mb  the resident peak while the file was opened, less the
//                       resident size of the idle program with the dialog shown
//   refused             1 when the dialog showed its "too large" message, 2
//                       when it showed "Unsupported picture"
//   open_ms             from the button to the picture shown or refused (the
//                       file is read in the picture worker)
//   open_cpu_ms         the CPU time of all the program's threads meanwhile
//   worker_cpu_ms       the CPU time of the picture worker (all of it, its
//                       start included)
//   worker_peak_mb      the worker's resident peak: what it reported at its
//                       end, or for a worker stopped by its bounds the last
//                       seen while it ran
//   frame_files_mb      all frame files of one split, the most they hold on disk
//   left_on_disk_bytes  what is left in the frame folder once the GIF is open
#include <benchmark/benchmark.h>

#include <ctime>

#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimer>

#include "lcd/dlcdscreenabout.h"
#include "lcd/lcdimagefiles.h"
#include "lcd/lcdpictureload.h"
#include "lcdpicturefixtures.h"
#include "widgets/cbnotice.h"
#include "widgets/userprompt.h"

namespace {
QTemporaryDir *g_files = nullptr;

qint64 statusKb(const char *field, const QString &process = QStringLiteral("self"))
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    return -1;
}

// The resident peak starts again from the resident size now (Linux 4.0 on).
bool resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// The CPU time of every thread of the process: the file is read on the loader thread.
double processCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// The CPU time of the program's children that have ended: its picture workers.
double childrenCpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

qint64 folderBytes(const QString &folder)
{
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return bytes;
}

// Made once per run; a file of each kind in the run's folder.
QString fixture(const QString &name, const std::function<QByteArray()> &make)
{
    const QString path = g_files->filePath(name);
    if (!QFile::exists(path) && !lcdfixtures::writeFile(path, make()))
        return QString();
    return path;
}

// An icon whose one image, filed as 256 x 256, is a whole black RGB PNG of
// 16000 x 16000 (about 750 KB).
QByteArray iconOfHugePng()
{
    return lcdfixtures::iconWithPng(lcdfixtures::blankPng(16000, 16000, 2, 8));
}

enum File {
    Png60000,
    Png22000,
    Gif16000,
    Png8000x4000,
    Gif1080p,
    IcoPng16000,
    PngTexts50,
    IcoPng16000Named,
    JpegScans2000,
    JpegCmyk18,
    JpegCmyk100,
    Png16Bit4096,
    PngInterlaced5792,
    PngZeros1G,
    PngZeros8G,
    IcoSharedChunks,
    IcoDeclares1G,
    PngEndless,
    JpegCmyk2048,
    Gif1080p10,
    GifCodes1M,
    GifCodes8M,
    JpegScanHeaders,
    Xpm16Colours,
    Xpm2700Colours,
    JpegArithmetic,
    JpegCmyk3200,
    PngRgba5700,
    BmpTopDown,
};

QString fileFor(int file)
{
    using namespace lcdfixtures;
    switch (file) {
    case Png60000:
        return fixture("declares-60000.png", [] { return blankPng(60000, 60000); });
    case Png22000:
        return fixture("declares-22000.png", [] { return blankPng(22000, 22000, 0, 8); });
    case Gif16000:
        return fixture("canvas-16000.gif", [] { return gifOnCanvas(16000, 16000, 101); });
    case Png8000x4000:
        return fixture("page-8000x4000.png", [] { return blankPng(8000, 4000, 2, 8); });
    case IcoPng16000:
        return fixture("icon-png-16000.ico", [] { return iconOfHugePng(); });
    case IcoPng16000Named:
        return fixture("icon-png-16000.png", [] { return iconOfHugePng(); });
    case PngTexts50:
        // 50 comments of 7 MB of text each (just below the 8 MB libpng
        // inflates a chunk to), about 360 KB on disk.
        return fixture("texts-50.png", [] { return pngWithTexts(blankPng(64, 64, 2, 8), 50, 7 * 1024 * 1024); });
    case JpegScans2000:
        // 4000 x 3000 of one colour, its last scan repeated to 2000 scans: 120 KB.
        return fixture("scans-2000.jpg", [] { return progressiveJpeg(2000, 4000, 3000); });
    case JpegCmyk18:
        return fixture("cmyk-5792-18.jpg", [] { return progressiveJpegOf(5792, 5792, 4, 18); });
    case JpegCmyk100:
        return fixture("cmyk-5792-100.jpg", [] { return progressiveJpegOf(5792, 5792, 4, 100); });
    case Png16Bit4096:
        return fixture("deep-4096.png", [] { return blankPng(4096, 4096, 2, 16); });
    case PngInterlaced5792:
        return fixture("interlaced-5792.png", [] { return blankPng(5792, 5792, 2, 8, -1, true); });
    case PngZeros1G:
        return fixture("zeros-1g.png", [] { return pngWithZeroTail(64, 64, qint64(1) << 30); });
    case PngZeros8G:
        return fixture("zeros-8g.png", [] { return pngWithZeroTail(64, 64, qint64(8) << 30); });
    case IcoSharedChunks:
        return fixture("shared-chunks.ico",
            [] { return iconSharingPng(pngWithEmptyChunks(blankPng(64, 64, 2, 8), 5000000), 256); });
    case IcoDeclares1G:
        return fixture("declares-1g.ico", [] { return iconDeclaringBytes(blankPng(1, 1, 2, 8), 1u << 30); });
    case PngEndless:
        return fixture("endless.png", [] { return pngHeaderOnly(0x7FFFFFFF, 0x7FFFFFFF, 6, 16); });
    case JpegCmyk2048:
        return fixture("cmyk-2048-18.jpg", [] { return progressiveJpegOf(2048, 2048, 4, 18); });
    case Gif1080p10:
        return fixture("ordinary-1080p-10.gif", [] { return ordinaryGif(1920, 1080, 10); });
    case GifCodes1M:
        return fixture("codes-1m.gif", [] { return gifExpandingCodes(700000); });
    case GifCodes8M:
        return fixture("codes-8m.gif", [] { return gifExpandingCodes(5600000); });
    case JpegScanHeaders:
        return fixture("scan-headers.jpg", [] { return jpegOfScanHeaders(255, 120000); });
    case Xpm16Colours:
        return fixture("colours-1m.xpm", [] { return xpmOfColours(16, 16, 1000000); });
    case Xpm2700Colours:
        return fixture("colours-2700.xpm", [] { return xpmOfColours(2700, 2700, 100000); });
    case JpegArithmetic:
        return fixture("arithmetic-5600.jpg", [] { return arithmeticJpeg(5600, 5600, 13500000); });
    case JpegCmyk3200:
        return fixture("cmyk-3200-18.jpg", [] { return progressiveJpegOf(3200, 3200, 4, 18); });
    case PngRgba5700:
        return fixture("rgba-5700.png", [] { return blankPng(5700, 5700, 6, 8); });
    case BmpTopDown:
        return fixture("top-down-1080p.bmp", [] {
            QImage picture(1920, 1080, QImage::Format_RGB32);
            picture.fill(qRgb(30, 120, 200));
            return topDownBmp(picture);
        });
    default:
        return fixture("ordinary-1080p.gif", [] { return ordinaryGif(1920, 1080, 101); });
    }
}

// The dialog once its start-up is over (no keyboard: the inquiry fails at
// once, inside the slot that says the start-up is over).
void settle(DLcdScreenAbout &dialog)
{
    QEventLoop started;
    QObject::connect(&dialog, &DLcdScreenAbout::sigInitUiIsOver_LCD, &started, &QEventLoop::quit, Qt::QueuedConnection);
    started.exec();
}

// The picture worker's resident peak, seen while it runs.
struct WorkerWatch
{
    explicit WorkerWatch(DLcdScreenAbout &dialog)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, &dialog] {
            const LcdPictureLoad *load = dialog.findChild<LcdPictureLoad *>();
            if (load && load->isRunning())
                peakKb = qMax(peakKb, statusKb("VmHWM:", QString::number(load->processId())));
        });
        timer.start(25);
    }
    QTimer timer;
    qint64 peakKb = -1;
};

// Opens the file through the dialog's button, as a user picks it.
void openInDialog(benchmark::State &state, bool gif)
{
    const int file = int(state.range(0));
    const QString path = fileFor(file);
    if (path.isEmpty()) {
        state.SkipWithError("the file could not be made");
        return;
    }
    double peak = 0, idle = 0, refused = 0, left = 0, wall = 0, cpu = 0, workerCpu = 0, workerPeak = 0;
    for (auto _ : state) {
        auto *dialog = new DLcdScreenAbout;
        dialog->m_notice->setHoldTime(60000);
        dialog->show();
        settle(*dialog);
        userPromptScript prompts;
        prompts.answerPath(path);
        if (!resetPeak()) {
            state.SkipWithError("/proc/self/clear_refs cannot be written");
            delete dialog;
            break;
        }
        const qint64 idleKb = statusKb("VmRSS:");
        QEventLoop loaded;
        QObject::connect(dialog, &DLcdScreenAbout::sigLoadFinished, &loaded, &QEventLoop::quit);
        WorkerWatch watch(*dialog);
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = processCpuMs();
        const double workerCpuBefore = childrenCpuMs();
        QMetaObject::invokeMethod(
            dialog, gif ? "on_pushButton_OpenGif_clicked" : "on_pushButton_OpenPicture_clicked", Qt::DirectConnection);
        if (dialog->isLoading())
            loaded.exec();
        wall = double(clock.elapsed());
        cpu = processCpuMs() - cpuBefore;
        const LcdPictureLoad *load = dialog->findChild<LcdPictureLoad *>();
        // The worker is reaped before its end is told.
        workerCpu = childrenCpuMs() - workerCpuBefore;
        workerPeak = double(load && load->workerPeakKb() > 0 ? load->workerPeakKb() : watch.peakKb) / 1024.0;
        peak = double(statusKb("VmHWM:") - idleKb) / 1024.0;
        idle = double(idleKb) / 1024.0;
        const QString notice = dialog->m_notice->text();
        refused = notice.contains(QLatin1String("too large")) ? 1
            : notice.contains(QLatin1String("Unsupported"))   ? 2
                                                              : 0;
        left = double(folderBytes(dialog->m_gifTempDir));
        delete dialog;
        state.SetIterationTime(wall / 1000.0);
    }
    state.counters["peak_above_idle_mb"] = peak;
    state.counters["idle_rss_mb"] = idle;
    state.counters["refused"] = refused;
    state.counters["open_ms"] = wall;
    state.counters["open_cpu_ms"] = cpu;
    state.counters["worker_cpu_ms"] = workerCpu;
    state.counters["worker_peak_mb"] = workerPeak;
    if (gif)
        state.counters["left_on_disk_bytes"] = left;
}

void BM_OpenPicture(benchmark::State &state)
{
    openInDialog(state, false);
}
BENCHMARK(BM_OpenPicture)
    ->ArgName("file")
    ->Arg(Png60000)
    ->Arg(Png22000)
    ->Arg(Png8000x4000)
    ->Arg(IcoPng16000)
    ->Arg(IcoPng16000Named)
    ->Arg(PngTexts50)
    ->Arg(JpegScans2000)
    ->Arg(JpegCmyk18)
    ->Arg(JpegCmyk100)
    ->Arg(Png16Bit4096)
    ->Arg(PngInterlaced5792)
    ->Arg(PngZeros1G)
    ->Arg(PngZeros8G)
    ->Arg(IcoSharedChunks)
    ->Arg(IcoDeclares1G)
    ->Arg(PngEndless)
    ->Arg(JpegCmyk2048)
    ->Arg(GifCodes1M)
    ->Arg(GifCodes8M)
    ->Arg(JpegScanHeaders)
    ->Arg(Xpm16Colours)
    ->Arg(Xpm2700Colours)
    ->Arg(JpegArithmetic)
    ->Arg(JpegCmyk3200)
    ->Arg(PngRgba5700)
    ->Arg(BmpTopDown)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_OpenGif(benchmark::State &state)
{
    openInDialog(state, true);
}
BENCHMARK(BM_OpenGif)
    ->ArgName("file")
    ->Arg(Gif16000)
    ->Arg(Gif1080p)
    ->Arg(Gif1080p10)
    ->Arg(GifCodes1M)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The split alone, into a folder of its own: every frame file it writes.
void BM_GifFrameFiles1080p(benchmark::State &state)
{
    const QString gif = fileFor(Gif1080p10);
    double bytes = 0, frames = 0, width = 0, height = 0;
    for (auto _ : state) {
        QTemporaryDir folder;
        QStringList paths;
        if (splitGifFrames(gif, folder.path(), &paths) != LcdGifSplit::Done) {
            state.SkipWithError("the GIF was not split");
            break;
        }
        bytes = double(folderBytes(folder.path()));
        frames = paths.size();
        const QSize size = QImageReader(paths.first()).size();
        width = size.width();
        height = size.height();
    }
    state.counters["frame_files_mb"] = bytes / (1024.0 * 1024.0);
    state.counters["frames"] = frames;
    state.counters["frame_width"] = width;
    state.counters["frame_height"] = height;
}
BENCHMARK(BM_GifFrameFiles1080p)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    // The data manager makes its per-user folders below XDG_DATA_HOME.
    QTemporaryDir home;
    QTemporaryDir files;
    g_files = &files;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LcdPictureLoad::setWorkerPath(QStringLiteral(ZEVRIN_PICTURE_WORKER));
    QLoggingCategory::setFilterRules(QStringLiteral("zevrin.*.warning=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
