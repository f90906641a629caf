// Start-up of the real program with two emulated devices (a keyboard and
// the mouse), in a fresh per-user folder each run, on the offscreen
// platform (argument 0) and on the X server of the session (argument 1; run
// the benchmark under xvfb-run, or it reports that there is no display):
//   window_ms   process start to the main window shown
//   listing_ms  process start to the first device listing handed on; it
//               holds the fixed 600 ms start delay and the identification
//               waits of 280 ms per device
//   idle_rss_mb resident memory once the program is idle
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

namespace {
long residentKb(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// Milliseconds until the program printed marker, or -1.
qint64 waitFor(QProcess &program, QByteArray &output, const QElapsedTimer &clock, const char *marker)
{
    while (clock.elapsed() < 30000) {
        if (output.contains(marker))
            return clock.elapsed();
        program.waitForReadyRead(5);
        output += program.readAll();
    }
    return -1;
}
} // namespace

static void BM_StartUp(benchmark::State &state)
{
    const bool onX = state.range(0) == 1;
    if (onX && qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no X display: run under xvfb-run");
        return;
    }
    double window = 0, listing = 0, rss = 0;
    for (auto _ : state) {
        QTemporaryDir data, temp;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", onX ? "xcb" : "offscreen");
        env.insert("XDG_RUNTIME_DIR", temp.path());
        env.insert("ZEVRIN_EMULATE", "BX427,BX410");
        env.insert("XDG_DATA_HOME", data.path());
        env.insert("TMPDIR", temp.path());
        env.insert("ZEVRIN_RESOURCES", ZEVRIN_RESOURCES_BUILD_DIR);
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        QByteArray output;
        QElapsedTimer clock;
        clock.start();
        program.start(ZEVRIN_EXECUTABLE, QStringList());
        const qint64 shown = waitFor(program, output, clock, "Main window shown");
        const qint64 listed = waitFor(program, output, clock, "Get hid list over");
        if (shown < 0 || listed < 0) {
            state.SkipWithError("the program did not come up");
            break;
        }
        QThread::msleep(2000);
        rss = residentKb(program.processId()) / 1024.0;
        program.kill();
        program.waitForFinished();
        window += shown;
        listing += listed;
        state.SetIterationTime(shown / 1000.0);
    }
    state.counters["window_ms"] = benchmark::Counter(window, benchmark::Counter::kAvgIterations);
    state.counters["listing_ms"] = benchmark::Counter(listing, benchmark::Counter::kAvgIterations);
    state.counters["idle_rss_mb"] = rss;
}
BENCHMARK(BM_StartUp)
    ->ArgName("x11")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
