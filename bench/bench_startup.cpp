// Start-up of the real program with two emulated devices (a keyboard and
// the mouse), in a fresh per-user folder each run, on the offscreen
// platform (argument 0) and on the X server of the session (argument 1; run
// the benchmark under xvfb-run, or it reports that there is no display).
// Times from the process start, read from the program's trace lines:
//   built_ms     the main window constructed
//   shown_ms     its show event
//   window_ms    its first paint done (the iteration time); shown_ms when
//                the program does not say (older builds)
//   page_ms      the device page built, when it is built after the window
//   listing_ms   the first device listing handed on; it holds the fixed
//                600 ms start delay and the identification of the devices
//   idle_rss_mb  resident memory once the program is idle
// ZEVRIN_BENCH_PROGRAM names another build of the program to start (an
// older one, for figures side by side).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QVector>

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

// When the program printed each marker (ms from the start, -1 if never),
// until it printed the last one.
QVector<qint64> waitFor(QProcess &program, const QElapsedTimer &clock, const QList<QByteArray> &markers)
{
    QVector<qint64> seen(markers.size(), -1);
    QByteArray output;
    while (clock.elapsed() < 30000 && seen.last() < 0) {
        program.waitForReadyRead(2);
        output += program.readAll();
        for (int i = 0; i < markers.size(); ++i) {
            if (seen[i] < 0 && output.contains(markers[i]))
                seen[i] = clock.elapsed();
        }
    }
    return seen;
}
} // namespace

static void BM_StartUp(benchmark::State &state)
{
    const bool onX = state.range(0) == 1;
    if (onX && qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no X display: run under xvfb-run");
        return;
    }
    const QList<QByteArray> markers { "Zevrin Runing", "Main window shown", "Main window painted", "Device page built",
        "Get hid list over" };
    QVector<double> sums(markers.size(), 0);
    QVector<int> counts(markers.size(), 0);
    double rss = 0;
    const QString executable = qEnvironmentVariableIsEmpty("ZEVRIN_BENCH_PROGRAM")
        ? QString(ZEVRIN_EXECUTABLE)
        : qEnvironmentVariable("ZEVRIN_BENCH_PROGRAM");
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
        QElapsedTimer clock;
        clock.start();
        // The trace lines reach the terminal only when asked for.
        program.start(executable, QStringList { "--verbose" });
        const QVector<qint64> seen = waitFor(program, clock, markers);
        if (seen[1] < 0 || seen.last() < 0) {
            state.SkipWithError("the program did not come up");
            break;
        }
        QThread::msleep(2000);
        rss = residentKb(program.processId()) / 1024.0;
        program.kill();
        program.waitForFinished();
        for (int i = 0; i < markers.size(); ++i) {
            if (seen[i] >= 0) {
                sums[i] += seen[i];
                ++counts[i];
            }
        }
        state.SetIterationTime((seen[2] >= 0 ? seen[2] : seen[1]) / 1000.0);
    }
    const auto average = [&](int i) { return counts[i] ? sums[i] / counts[i] : -1.0; };
    state.counters["built_ms"] = average(0);
    state.counters["shown_ms"] = average(1);
    state.counters["window_ms"] = counts[2] ? average(2) : average(1);
    state.counters["page_ms"] = average(3);
    state.counters["listing_ms"] = average(4);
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
