// A 160 x 96 picture (960 data packets and the end packet) sent to an
// emulated keyboard's screen through a real channel, each packet waiting for
// the acknowledgement of the one before: the whole download's time, the
// round trip of one packet (median, 99th percentile) and the CPU time it
// takes. Target: under 1 s for the 961 packets; the waits sleep in the event
// loop, so the CPU time stays well below the wall time.
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QLoggingCategory>

#include "benchstats.h"
#include "lcdbenchrig.h"
#include "emulator/emulatedhidlayer.h"
#include "hid/hidcommands.h"
#include "hid/hidtimings.h"
#include "hid/mainhidinterface.h"
#include "lcd/lcdacksender.h"
#include "lcd/lcdpackets.h"

namespace {
using Clock = benchstats::Clock;
using benchstats::processCpuSeconds;

QByteArray pictureStream()
{
    QImage image(160, 96, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 3 & 0xFF, y * 5 & 0xFF, (x ^ y) & 0xFF));
    return lcdPixelStream(image);
}

void BM_PictureDownload(benchmark::State &state)
{
    LcdBenchRig rig(kCmdLcdScreen24);
    const QByteArray stream = pictureStream();
    const int packets = lcdPacketCount(stream.size());
    std::vector<double> roundTrips;
    std::vector<double> cpuShares;
    for (auto _ : state) {
        const double cpuBefore = processCpuSeconds();
        const Clock::time_point start = Clock::now();
        rig.sender.start();
        Clock::time_point sent = start;
        bool ok = true;
        for (int k = 0; k <= packets && ok; ++k) {
            const hidReport packet = k < packets ? lcdImagePacket(stream, k, 0, 1, 0)
                                                 : lcdEndPacket(kCmdLcdScreen24, 0, kLcdImageLengthFull);
            ok = rig.sender.sendPacketWithAck(packet);
            // The wait inside this call was the previous packet's round trip.
            const Clock::time_point now = Clock::now();
            if (k > 0)
                roundTrips.push_back(benchstats::micros(now - sent));
            sent = now;
        }
        ok = ok && rig.sender.finish();
        const Clock::time_point end = Clock::now();
        roundTrips.push_back(benchstats::micros(end - sent));
        if (!ok) {
            state.SkipWithError("the screen did not acknowledge every packet");
            break;
        }
        const double wall = std::chrono::duration<double>(end - start).count();
        cpuShares.push_back(100.0 * (processCpuSeconds() - cpuBefore) / wall);
        state.SetIterationTime(wall);
    }
    benchstats::reportPercentiles(state, roundTrips);
    std::sort(cpuShares.begin(), cpuShares.end());
    if (!cpuShares.empty())
        state.counters["cpu_percent_of_core"] = cpuShares[cpuShares.size() / 2];
    state.counters["packets"] = packets + 1;
}
BENCHMARK(BM_PictureDownload)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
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
