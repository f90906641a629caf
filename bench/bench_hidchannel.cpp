// Latency of one device channel against an emulated keyboard: from
// sendCmd to the device receiving the report, and from a device report to
// sigHidDataArrived delivered in the GUI thread's event loop; and what one
// idle open channel costs in CPU time per second. Targets: below 1 ms (one
// USB frame) for both latencies, at most 2 % of one core idle.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTimer>

#include "benchstats.h"
#include "emulator/emulatedhidlayer.h"
#include "hid/hidtimings.h"
#include "hid/mainhidinterface.h"

namespace {
using Clock = benchstats::Clock;

using benchstats::micros;
using benchstats::reportPercentiles;

// An emulated keyboard behind an open, running channel; the channel's own
// traffic (serial reply, handshake) is kept out of the measurement.
struct Rig
{
    explicit Rig(int handshakeMs)
    {
        HidTimings timings;
        timings.handshakeMs = handshakeMs;
        setHidTimings(timings);
        HidLayer::setInstance(&layer);
        device = layer.addModel("BX427");
        device->setCommandHandler(0x15, {});
        channel = std::make_unique<MainHidInterFace>(1, "BX427");
        channel->openHid(device->vendorPath());
        channel->start();
    }
    ~Rig()
    {
        channel.reset();
        HidLayer::setInstance(nullptr);
        setHidTimings(HidTimings());
    }
    EmulatedHidLayer layer;
    std::shared_ptr<EmulatedDevice> device;
    std::unique_ptr<MainHidInterFace> channel;
};

void BM_SendCmdToDevice(benchmark::State &state)
{
    Rig rig(60000);
    std::atomic<Clock::rep> received { 0 };
    rig.device->setReportObserver([&](const hidReport &report) {
        if (report[1] == 0x04)
            received.store(Clock::now().time_since_epoch().count());
    });
    std::vector<double> samples;
    unsigned char report[64] = { 0x01, 0x04, 0, 0, 0, 0x09 };
    for (auto _ : state) {
        received.store(0);
        const Clock::time_point sent = Clock::now();
        rig.channel->sendCmd(report, 64);
        while (received.load() == 0)
            std::this_thread::yield();
        const Clock::duration latency = Clock::duration(received.load()) - sent.time_since_epoch();
        samples.push_back(micros(latency));
        state.SetIterationTime(std::chrono::duration<double>(latency).count());
    }
    reportPercentiles(state, samples);
}
BENCHMARK(BM_SendCmdToDevice)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMicrosecond);

void BM_DeviceReportToSignal(benchmark::State &state)
{
    Rig rig(60000);
    QEventLoop loop;
    Clock::time_point arrived;
    QObject receiver; // lives in this (GUI) thread: the signal is queued
    QObject::connect(
        rig.channel.get(), &MainHidInterFace::sigHidDataArrived, &receiver, [&](const QByteArray &, int, int) {
            arrived = Clock::now();
            loop.quit();
        });
    std::vector<double> samples;
    const hidReport report = rig.device->makeReport(0x04, QByteArray(8, '\0'));
    for (auto _ : state) {
        const Clock::time_point sent = Clock::now();
        rig.device->sendReport(report);
        loop.exec();
        samples.push_back(micros(arrived - sent));
        state.SetIterationTime(std::chrono::duration<double>(arrived - sent).count());
    }
    reportPercentiles(state, samples);
}
BENCHMARK(BM_DeviceReportToSignal)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMicrosecond);

using benchstats::processCpuSeconds;

// One open channel with the default timings (700 ms handshake answered by a
// status report) and nothing else to do, for one second of wall time.
void BM_IdleChannelCpu(benchmark::State &state)
{
    Rig rig(HidTimings().handshakeMs);
    QObject receiver;
    QObject::connect(
        rig.channel.get(), &MainHidInterFace::sigHidDataArrived, &receiver, [](const QByteArray &, int, int) {});
    std::vector<double> percents;
    for (auto _ : state) {
        QEventLoop loop;
        const double cpuBefore = processCpuSeconds();
        const Clock::time_point wallBefore = Clock::now();
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
        percents.push_back(100.0 * (processCpuSeconds() - cpuBefore) / wall);
        state.SetIterationTime(wall);
    }
    std::sort(percents.begin(), percents.end());
    state.counters["cpu_percent_of_core"] = percents[percents.size() / 2];
}
BENCHMARK(BM_IdleChannelCpu)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("zevrin.hid.debug=false"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
