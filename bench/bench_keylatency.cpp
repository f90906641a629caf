// Latency of a key answered by the device link on the realistic profile
// (8 profiles x 100 key items, 20 bound macros; the last profile in use):
// from a key report sent by an emulated keyboard to the device receiving the
// link's answering six-key report, with the GUI thread idle and busy; and
// the key-function engine's own cost per report, without threads; and the
// same round trip while a software light effect streams its frames to a
// device whose writes take time.
// Target: 99th percentile below 0.25 ms, also with every core busy (run it
// under bench/busyloops.sh); with light streaming, within one packet's
// write time of the figure without light.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QTemporaryDir>

#include "benchprofile.h"
#include "benchstats.h"
#include "emulator/emulatedhidlayer.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/hidtimings.h"
#include "hid/keyfunctionengine.h"
#include "hid/mainhidinterface.h"
#include "store/fixedtext.h"
#include "store/xmlinterface.h"

namespace {
using Clock = benchstats::Clock;

// Key 103 is the last item of the last profile (a remap, the longest walk);
// key 200 has no item (passes through after a walk of every item).
constexpr int kRemappedKey = 103;
constexpr int kPlainKey = 200;

using benchstats::micros;
using benchstats::reportPercentiles;

// An emulated keyboard behind an opened link that has finished its greeting,
// on the realistic profile.
struct Rig
{
    Rig()
    {
        HidTimings timings;
        timings.handshakeMs = 60000; // no handshake traffic in the measurement
        setHidTimings(timings);
        HidLayer::setInstance(&layer);
        device = layer.addModel("BX427");
        link = std::make_unique<DDeviceKeyboardLink>(1, nullptr);
        hidStructInfo info;
        copyFixedText(info.hidPath, device->vendorPath().toLatin1().constData());
        copyFixedText(info.hidName, "BX427");
        link->openHid(info);
        QEventLoop loop;
        while (!link->m_lightModeListReceived)
            loop.processEvents(QEventLoop::WaitForMoreEvents);
        link->setXmlPath(&store, benchprofile::profilePath().constData());
        link->setProfileIndex(benchprofile::kProfiles);
    }
    ~Rig()
    {
        link.reset();
        HidLayer::setInstance(nullptr);
        setHidTimings(HidTimings());
    }
    hidReport keyReport(int usage) const
    {
        QByteArray payload(8, '\0');
        payload[2] = static_cast<char>(usage);
        return device->makeReport(0x04, payload);
    }

    EmulatedHidLayer layer;
    std::shared_ptr<EmulatedDevice> device;
    xmlInterface store;
    std::unique_ptr<DDeviceKeyboardLink> link;
};

// The whole round trip: from the device sending the report to the device
// receiving the answering six-key report. The GUI thread sleeps in its event
// loop between reports, as it does in the program. Argument 103: the last
// key item of the last profile, a remap; 200: a key without item (passes
// through after the lookup).
void BM_KeyReportRoundTrip(benchmark::State &state)
{
    // Made before the rig: the link releases the key while it closes, and
    // the device's observer still points at the loop then.
    QEventLoop loop;
    Rig rig;
    std::atomic<Clock::rep> received { 0 };
    rig.device->setReportObserver([&](const hidReport &report) {
        if (report[1] != 0x04)
            return;
        received.store(Clock::now().time_since_epoch().count());
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    const hidReport press = rig.keyReport(int(state.range(0)));
    const hidReport release = rig.keyReport(0);
    std::vector<double> samples;
    bool pressed = false;
    for (auto _ : state) {
        pressed = !pressed;
        received.store(0);
        const Clock::time_point sent = Clock::now();
        rig.device->sendReport(pressed ? press : release);
        loop.exec();
        const Clock::duration latency = Clock::duration(received.load()) - sent.time_since_epoch();
        samples.push_back(micros(latency));
        state.SetIterationTime(std::chrono::duration<double>(latency).count());
    }
    rig.device->setReportObserver(nullptr);
    reportPercentiles(state, samples);
    if (rig.link->m_hidInterFace->pendingCommands() > 1000)
        state.SkipWithError("answers pile up");
}
BENCHMARK(BM_KeyReportRoundTrip)
    ->Arg(kRemappedKey)
    ->Arg(kPlainKey)
    ->UseManualTime()
    ->Iterations(10000)
    ->Unit(benchmark::kMicrosecond);

// The same round trip while the GUI thread is busy: it works in slices of
// 2 ms (a page being laid out, a profile applied) and looks at its events
// only between them, as a loaded program does.
void BM_KeyReportRoundTripGuiBusy(benchmark::State &state)
{
    QEventLoop loop;
    Rig rig;
    std::atomic<Clock::rep> received { 0 };
    rig.device->setReportObserver([&](const hidReport &report) {
        if (report[1] == 0x04)
            received.store(Clock::now().time_since_epoch().count());
    });
    const hidReport press = rig.keyReport(kRemappedKey);
    const hidReport release = rig.keyReport(0);
    constexpr auto kSlice = std::chrono::milliseconds(2);
    std::vector<double> samples;
    bool pressed = false;
    for (auto _ : state) {
        pressed = !pressed;
        received.store(0);
        const Clock::time_point sent = Clock::now();
        rig.device->sendReport(pressed ? press : release);
        while (received.load() == 0) {
            const Clock::time_point sliceEnd = Clock::now() + kSlice;
            while (Clock::now() < sliceEnd && received.load() == 0)
                benchmark::ClobberMemory();
            loop.processEvents();
        }
        const Clock::duration latency = Clock::duration(received.load()) - sent.time_since_epoch();
        samples.push_back(micros(latency));
        state.SetIterationTime(std::chrono::duration<double>(latency).count());
    }
    rig.device->setReportObserver(nullptr);
    reportPercentiles(state, samples);
}
BENCHMARK(BM_KeyReportRoundTripGuiBusy)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

// A software light effect as the lighting engine streams it: one frame of 10
// packets every 30 ms, handed to the channel whole, from a thread of ordinary
// priority (the engine's timer on the GUI thread).
class LightStream
{
public:
    explicit LightStream(MainHidInterFace *channel)
    {
        channel->m_isLightDataOutput = true;
        m_thread = std::thread([this, channel] {
            std::vector<hidReport> frame(10);
            for (std::size_t i = 0; i < frame.size(); ++i) {
                frame[i][0] = 0x01;
                frame[i][1] = 0x0f; // a colour frame packet, never taken for an answer
                frame[i][4] = static_cast<unsigned char>(i);
            }
            Clock::time_point tick = Clock::now();
            std::unique_lock<std::mutex> lock(m_mutex);
            while (!m_stop) {
                lock.unlock();
                channel->sendLightFrame(frame);
                lock.lock();
                tick += std::chrono::milliseconds(30);
                m_stopped.wait_until(lock, tick, [this] { return m_stop; });
            }
        });
    }
    ~LightStream()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_stopped.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stop = false;
    std::thread m_thread;
};

// The round trip of BM_KeyReportRoundTrip (key 103) on a device whose every
// write takes the first argument in microseconds (an interrupt endpoint
// takes up to a millisecond), without light (second argument 0) and while
// a light effect streams (1). The answer's own write takes that time too.
void BM_KeyRoundTripWithLight(benchmark::State &state)
{
    QEventLoop loop;
    Rig rig;
    rig.device->setWriteLatency(int(state.range(0)));
    std::unique_ptr<LightStream> light;
    if (state.range(1))
        light = std::make_unique<LightStream>(rig.link->m_hidInterFace);
    std::atomic<Clock::rep> received { 0 };
    rig.device->setReportObserver([&](const hidReport &report) {
        if (report[1] != 0x04)
            return;
        received.store(Clock::now().time_since_epoch().count());
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    const hidReport press = rig.keyReport(kRemappedKey);
    const hidReport release = rig.keyReport(0);
    std::vector<double> samples;
    bool pressed = false;
    for (auto _ : state) {
        pressed = !pressed;
        received.store(0);
        const Clock::time_point sent = Clock::now();
        rig.device->sendReport(pressed ? press : release);
        loop.exec();
        const Clock::duration latency = Clock::duration(received.load()) - sent.time_since_epoch();
        samples.push_back(micros(latency));
        state.SetIterationTime(std::chrono::duration<double>(latency).count());
    }
    light.reset();
    rig.device->setReportObserver(nullptr);
    rig.device->setWriteLatency(0);
    reportPercentiles(state, samples);
}
BENCHMARK(BM_KeyRoundTripWithLight)
    ->ArgsProduct({ { 0, 250, 1000 }, { 0, 1 } })
    ->UseManualTime()
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

// A key pressed right after another program rewrote a large profile (about
// 15 MB: 118 profiles of the realistic kind), once per iteration, on the
// last key item of profile 8. Run it under `prlimit --rttime=200000:200000`
// (the limit the desktop's real-time broker sets): a reader at real-time
// priority that parsed the file itself ran for seconds without sleeping and
// the kernel killed the process.
void BM_KeyAfterOutsideRewrite(benchmark::State &state)
{
    QEventLoop loop;
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("zevrinProFile.xml"));
    const QByteArray text = benchprofile::profileFileText(118);
    const auto writeOutside = [&] {
        // As an editor saves: a new file renamed over the old one.
        QSaveFile file(fileName);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
    };
    if (!dir.isValid() || !writeOutside()) {
        state.SkipWithError("cannot write the profile");
        return;
    }
    Rig rig;
    rig.link->setXmlPath(&rig.store, QFile::encodeName(fileName).constData());
    rig.link->setProfileIndex(benchprofile::kProfiles);
    std::atomic<Clock::rep> received { 0 };
    rig.device->setReportObserver([&](const hidReport &report) {
        if (report[1] != 0x04)
            return;
        received.store(Clock::now().time_since_epoch().count());
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    const hidReport press = rig.keyReport(kRemappedKey);
    const hidReport release = rig.keyReport(0);
    std::vector<double> samples;
    for (auto _ : state) {
        if (!writeOutside()) {
            state.SkipWithError("cannot rewrite the profile");
            break;
        }
        double longest = 0;
        for (const hidReport &report : { press, release }) {
            received.store(0);
            const Clock::time_point sent = Clock::now();
            rig.device->sendReport(report);
            loop.exec();
            const double latency = micros(Clock::duration(received.load()) - sent.time_since_epoch());
            samples.push_back(latency);
            longest = std::max(longest, latency);
        }
        state.SetIterationTime(longest / 1e6);
    }
    rig.device->setReportObserver(nullptr);
    reportPercentiles(state, samples);
}
BENCHMARK(BM_KeyAfterOutsideRewrite)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);

class NullOutput : public keyFunctionOutput
{
public:
    void writeSixKey(const unsigned char keys[8]) override { benchmark::DoNotOptimize(keys[2]); }
    void writeConsumer(const unsigned char[4]) override { }
    void writeMouseKey(const unsigned char[2]) override { }
    void echoMouseReport(const hidReport &) override { }
    void changeProfile(int) override { }
    void mouseDpiKey() override { }
    void sniperKey(bool) override { }
    void macro(int, int, int, int, int) override { }
    void putOnClipboard(const QString &) override { }
    bool launchApplication(const QString &) override { return true; }
    void keyPressLight(int, int) override { }
    void mouseKeyLight() override { }
    void mouseDpiLight() override { }
};

// The engine alone: one press and one release of the key, each a store
// lookup (the press) or a held-key undo (the release) and an answer.
void BM_EnginePressRelease(benchmark::State &state)
{
    xmlInterface store;
    NullOutput output;
    keyFunctionEngine engine(output);
    engine.setProfile(&store, benchprofile::profilePath(), benchprofile::kProfiles);
    hidReport press {};
    press[1] = 0x04;
    press[8] = static_cast<unsigned char>(state.range(0));
    hidReport release {};
    release[1] = 0x04;
    for (auto _ : state) {
        engine.keyReport(press);
        engine.keyReport(release);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_EnginePressRelease)->Arg(kRemappedKey)->Arg(kPlainKey);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("zevrin.hid.debug=false"));
    if (benchprofile::profilePath().isEmpty())
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
