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
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sched.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>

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

// Where each key's time went, on the device's clock: its report sent, taken
// by the channel's reader, the answer's write begun and received. Every
// packet the device receives is counted as it arrives (the end of its
// write), so a key can be told by how many light packets went out between
// the reader taking it and its answer. The bound is one: the packet already
// on the wire when the key came.
class WireTrace
{
public:
    explicit WireTrace(const EmulatedDevice &device)
        : m_device(device)
    {
    }
    // In the writing thread (the channel's writer or reader).
    void packetReceived(const hidReport &report)
    {
        const qint64 now = m_device.nowNs();
        if (report[1] == 0x0f) {
            const int index = m_light.load();
            m_lightEnds[std::size_t(index) % m_lightEnds.size()].store(now);
            m_lightStarts[std::size_t(index) % m_lightStarts.size()].store(m_device.lastWriteStartNs());
            m_light.store(index + 1); // only the writer writes light
        } else if (report[1] != 0x04)
            m_other.fetch_add(1);
        else {
            m_current.answerStart = m_device.lastWriteStartNs();
            m_current.taken = m_device.lastReportTakenNs();
            m_current.lightAtAnswer = m_light.load();
            m_current.otherAtAnswer = m_other.load();
            m_current.lastLightEnd = m_current.lightAtAnswer > 0
                ? m_lightEnds[std::size_t(m_current.lightAtAnswer - 1) % m_lightEnds.size()].load()
                : 0;
            m_answer.store(now);
        }
    }
    // In the benchmark's thread, just before the key is sent.
    void keySent()
    {
        m_answer.store(0);
        m_sent = m_device.nowNs();
        m_lightAtSend = m_light.load();
    }
    // Once the answer arrived (the event loop ran after it): the key's
    // latency in seconds.
    double keyAnswered()
    {
        const qint64 answer = m_answer.load();
        const qint64 taken = std::max(m_sent, m_current.taken);
        Key key;
        key.latencyUs = double(answer - m_sent) / 1e3;
        // Light packets that ended after the reader had the key (the one
        // still on the wire then counts) and before the answer.
        for (int i = m_lightAtSend; i < m_current.lightAtAnswer; ++i) {
            const qint64 end = m_lightEnds[std::size_t(i) % m_lightEnds.size()].load();
            if (end <= taken)
                continue;
            if (++key.light == 1)
                key.wireUs = double(end - m_lightStarts[std::size_t(i) % m_lightStarts.size()].load()) / 1e3;
        }
        key.other = m_current.otherAtAnswer;
        key.deliveryUs = double(taken - m_sent) / 1e3;
        key.turnUs = double(m_current.answerStart - taken) / 1e3;
        key.handOverUs = double(m_current.answerStart - std::max(taken, m_current.lastLightEnd)) / 1e3;
        key.writeUs = double(answer - m_current.answerStart) / 1e3;
        m_keys.push_back(key);
        return key.latencyUs / 1e6;
    }
    std::vector<double> latencies() const
    {
        std::vector<double> samples;
        for (const Key &key : m_keys)
            samples.push_back(key.latencyUs);
        return samples;
    }
    // Keys by light packets waited for (0, 1, 2 or more), the same for the
    // slowest one in a hundred, other packets sent besides, and the parts of
    // the time: from the key sent to the reader taking it (the emulator's
    // sending thread and the reader's wake-up), from there to the answer's
    // write (the engine, the packet on the wire, the hand-over of the write
    // turn after it) and the answer's own write; p99 over all keys and the
    // mean over the slowest one in a hundred; and the p99 of the write of
    // the light packet a key waited for (wire).
    void report(benchmark::State &state) const
    {
        if (m_keys.empty())
            return;
        std::vector<double> sorted = latencies();
        std::sort(sorted.begin(), sorted.end());
        const double slow = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
        int waited[3] = {}, slowWaited[3] = {}, slowKeys = 0;
        std::vector<double> delivery, turn, handOver, write, wire;
        double slowParts[3] = {};
        for (const Key &key : m_keys) {
            const int bucket = std::clamp(key.light, 0, 2);
            ++waited[bucket];
            delivery.push_back(key.deliveryUs);
            turn.push_back(key.turnUs);
            handOver.push_back(key.handOverUs);
            if (key.light > 0)
                wire.push_back(key.wireUs);
            write.push_back(key.writeUs);
            if (key.latencyUs < slow)
                continue;
            ++slowWaited[bucket];
            ++slowKeys;
            slowParts[0] += key.deliveryUs;
            slowParts[1] += key.turnUs;
            slowParts[2] += key.writeUs;
        }
        state.counters["waited0"] = waited[0];
        state.counters["waited1"] = waited[1];
        state.counters["waited2up"] = waited[2];
        state.counters["slow_waited0"] = slowWaited[0];
        state.counters["slow_waited1"] = slowWaited[1];
        state.counters["slow_waited2up"] = slowWaited[2];
        state.counters["other_packets"] = m_keys.back().other;
        state.counters["delivery_p99_us"] = percentile(delivery, 99);
        state.counters["turn_p99_us"] = percentile(turn, 99);
        state.counters["handover_p99_us"] = percentile(handOver, 99);
        state.counters["write_p99_us"] = percentile(write, 99);
        if (!wire.empty())
            state.counters["wire_p99_us"] = percentile(wire, 99);
        state.counters["slow_delivery_us"] = slowParts[0] / slowKeys;
        state.counters["slow_turn_us"] = slowParts[1] / slowKeys;
        state.counters["slow_write_us"] = slowParts[2] / slowKeys;
    }

private:
    struct Key
    {
        double latencyUs = 0;
        int light = 0;
        int other = 0;
        double deliveryUs = 0;
        double turnUs = 0;
        double handOverUs = 0;
        double wireUs = 0; // the write of the light packet waited for
        double writeUs = 0;
    };
    // Written by the thread that writes the answer, read once the event
    // loop ran after it.
    struct Answer
    {
        qint64 taken = 0;
        qint64 answerStart = 0;
        qint64 lastLightEnd = 0;
        int lightAtAnswer = 0;
        int otherAtAnswer = 0;
    };
    static double percentile(std::vector<double> values, int p)
    {
        std::sort(values.begin(), values.end());
        return values[std::min(values.size() - 1, values.size() * std::size_t(p) / 100)];
    }

    const EmulatedDevice &m_device;
    std::atomic<int> m_light { 0 };
    std::atomic<int> m_other { 0 };
    // By light packet number: the end and the start of its write.
    std::array<std::atomic<qint64>, 256> m_lightEnds {};
    std::array<std::atomic<qint64>, 256> m_lightStarts {};
    std::atomic<qint64> m_answer { 0 };
    Answer m_current;
    qint64 m_sent = 0;
    int m_lightAtSend = 0;
    std::vector<Key> m_keys;
};

// The round trip of BM_KeyReportRoundTrip (key 103) on a device whose every
// write takes the first argument in microseconds (an interrupt endpoint
// takes up to a millisecond), without light (second argument 0) and while
// a light effect streams (1). The answer's own write takes that time too.
// Besides the percentiles it reports how many light packets each key waited
// for (WireTrace).
void BM_KeyRoundTripWithLight(benchmark::State &state)
{
    QEventLoop loop;
    Rig rig;
    rig.device->setWriteLatency(int(state.range(0)));
    WireTrace trace(*rig.device);
    rig.device->setReportObserver([&](const hidReport &report) {
        trace.packetReceived(report);
        if (report[1] == 0x04)
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    std::unique_ptr<LightStream> light;
    if (state.range(1))
        light = std::make_unique<LightStream>(rig.link->m_hidInterFace);
    const hidReport press = rig.keyReport(kRemappedKey);
    const hidReport release = rig.keyReport(0);
    bool pressed = false;
    for (auto _ : state) {
        pressed = !pressed;
        trace.keySent();
        rig.device->sendReport(pressed ? press : release);
        loop.exec();
        state.SetIterationTime(trace.keyAnswered());
    }
    light.reset();
    rig.device->setReportObserver(nullptr);
    rig.device->setWriteLatency(0);
    reportPercentiles(state, trace.latencies());
    trace.report(state);
}
BENCHMARK(BM_KeyRoundTripWithLight)
    ->ArgsProduct({ { 0, 250, 1000 }, { 0, 1 } })
    ->UseManualTime()
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

// The machine's own floor under the figures above: the emulated device's
// write is a sleep of that many microseconds (first argument), here slept
// 2,000 times by a thread at the reader's real-time priority (second
// argument 1; where the system refuses it the label says so) or at ordinary
// priority (0), with nothing else of the program running. The figures are
// how long each sleep really took.
void BM_WriteSleepOnThisMachine(benchmark::State &state)
{
    const auto sleepUs = static_cast<unsigned long>(state.range(0));
    bool realTime = false;
    std::vector<double> samples;
    std::thread sleeper([&] {
        if (state.range(1)) {
            sched_param priority {};
            priority.sched_priority = 2;
            realTime = ::pthread_setschedparam(::pthread_self(), SCHED_RR, &priority) == 0;
        }
        for (int i = 0; i < 2000; ++i) {
            const Clock::time_point start = Clock::now();
            QThread::usleep(sleepUs);
            samples.push_back(micros(Clock::now() - start));
        }
    });
    sleeper.join();
    for (auto _ : state)
        state.SetIterationTime(samples.back() / 1e6);
    if (state.range(1) && !realTime)
        state.SetLabel("real-time priority refused");
    reportPercentiles(state, samples);
}
BENCHMARK(BM_WriteSleepOnThisMachine)
    ->ArgsProduct({ { 250, 1000 }, { 0, 1 } })
    ->UseManualTime()
    ->Iterations(1)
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
