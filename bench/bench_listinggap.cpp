// How long the GUI thread goes without running its timers while two
// emulated devices (a keyboard and a mouse) are listed and identified with
// the program's real identification wait (280 ms per device): the listing
// in the GUI thread itself (getHidList) against the listing on the channel's
// worker that the main window uses (startHidList).
//   max_gap_ms   longest time between two ticks of a 5 ms GUI-thread timer,
//                from the request to the listing's result handed on
//   listing_ms   from the request to the result handed on
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "app/ddatamanager.h"
#include "benchstats.h"
#include "emulator/emulatedhidlayer.h"
#include "hid/hidtimings.h"
#include "hid/mainhidinterface.h"
#include "store/fixedtext.h"

namespace {
using Clock = benchstats::Clock;

supportHidInfo supported(const char *vid, const char *pid, int type)
{
    supportHidInfo item;
    copyFixedText(item.Vid, vid);
    copyFixedText(item.Pid, pid);
    item.type = type;
    return item;
}

void BM_ListingGuiGap(benchmark::State &state)
{
    const bool onWorker = state.range(0) == 1;
    setHidTimings(HidTimings());
    EmulatedHidLayer layer;
    HidLayer::setInstance(&layer);
    layer.addModel("BX427");
    layer.addModel("BX410");
    DDataManager::instance()->m_supportHidList = { supported("0416", "B23C", 0), supported("0C45", "A21C", 1) };
    double worstGap = 0;
    double listingTotal = 0;
    for (auto _ : state) {
        QEventLoop loop;
        MainHidInterFace listing(0, "mainThread");
        listing.m_hidNameList = QStringList { "BX427", "BX410" };
        Clock::time_point lastTick;
        double gap = 0;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const Clock::time_point now = Clock::now();
            gap = std::max(gap, benchstats::micros(now - lastTick) / 1000.0);
            lastTick = now;
        });
        QObject::connect(&listing, &MainHidInterFace::sigHidListFinished, &loop, &QEventLoop::quit);
        ticker.start(5);
        const Clock::time_point start = Clock::now();
        lastTick = start;
        QTimer::singleShot(0, &listing, [&] {
            if (onWorker)
                listing.startHidList(MainHidInterFace::FullList);
            else
                listing.getHidList(MainHidInterFace::FullList);
        });
        loop.exec();
        const Clock::time_point end = Clock::now();
        // A listing in the GUI thread ends the loop before the timer can run.
        gap = std::max(gap, benchstats::micros(end - lastTick) / 1000.0);
        const double elapsed = benchstats::micros(end - start) / 1000.0;
        if (listing.m_hidStructInfoList.size() != 2) {
            state.SkipWithError("the devices were not listed");
            break;
        }
        worstGap = std::max(worstGap, gap);
        listingTotal += elapsed;
        state.SetIterationTime(elapsed / 1000.0);
    }
    state.counters["max_gap_ms"] = worstGap;
    state.counters["listing_ms"] = benchmark::Counter(listingTotal, benchmark::Counter::kAvgIterations);
    HidLayer::setInstance(nullptr);
}
BENCHMARK(BM_ListingGuiGap)
    ->ArgName("worker")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    QLoggingCategory::setFilterRules(QStringLiteral("zevrin.hid.debug=false"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
