// The LCD firmware stream: 2,560 image packets and the end packet, each
// sent only once the keyboard acknowledged the one before, through a real
// channel to an emulated keyboard's screen. Reports the whole stream's time
// and each packet's round trip (median, 99th percentile, maximum) and the
// CPU time the GUI thread spent. Target: the stream under 3 s; the waits
// sleep in the event loop, so CPU time stays well below wall time.
#include <chrono>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLoggingCategory>

#include "benchstats.h"
#include "lcdbenchrig.h"
#include "emulator/emulatedhidlayer.h"
#include "hid/hidcommands.h"
#include "hid/hidtimings.h"
#include "hid/mainhidinterface.h"
#include "lcd/lcdacksender.h"
#include "lcd/lcdfirmwareupgrade.h"

namespace {
using Clock = benchstats::Clock;

double cpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

QByteArray image()
{
    QByteArray bytes(kLcdFirmwareBytes, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

void BM_LcdFirmwareStream(benchmark::State &state)
{
    LcdBenchRig rig(kCmdLcdScreen23);
    const QByteArray bytes = image();
    std::vector<double> roundTrips;
    double cpu = 0;
    bool ok = true;
    for (auto _ : state) {
        const double cpuStart = cpuSeconds();
        const Clock::time_point start = Clock::now();
        Clock::time_point previous = start;
        rig.sender.start();
        for (int i = 0; i <= kLcdFirmwarePackets && ok; ++i) {
            const hidReport packet = i < kLcdFirmwarePackets ? lcdFirmwarePacket(bytes, i) : lcdFirmwareEndPacket();
            ok = rig.sender.sendPacketWithAck(packet);
            const Clock::time_point sent = Clock::now();
            if (i > 0)
                roundTrips.push_back(benchstats::micros(sent - previous));
            previous = sent;
        }
        ok = ok && rig.sender.finish();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        cpu += cpuSeconds() - cpuStart;
    }
    if (!ok)
        state.SkipWithError("the stream was not acknowledged");
    state.counters["packets"] = kLcdFirmwarePackets + 1;
    state.counters["cpu_s"] = cpu / double(state.iterations());
    benchstats::reportPercentiles(state, roundTrips);
}
BENCHMARK(BM_LcdFirmwareStream)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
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
