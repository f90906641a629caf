// Cost of the keyboard lighting engine: one key tick, one side tick and the
// packing of one colour frame, per effect, on keyboards of several sizes,
// with a key pressed every eighth tick for the effects that answer presses
// (target below 0.1 ms together); the heap allocations of a key tick of
// Wave, Radar and the trail effects (target 0); and the CPU time of Breath
// at top speed synchronised to an emulated BX427 for 5 s, keys not in their
// light look (target below 2 % of one core). The same for the mouse engine:
// a tick of each zone, the picture and the 0x48 frame per around effect,
// and Breath synchronised to an emulated BX410.
#include <chrono>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTimer>

#include "benchallocations.h"
#include "emulator/emulatedhidlayer.h"
#include "hid/hidtimings.h"
#include "hid/mainhidinterface.h"
#include "lighting/keylightengine.h"
#include "lighting/lightkeyview.h"
#include "mouse/mouselightdealmain.h"

namespace {
// A picture whose keys are not in their light look: they keep the colour
// and do not repaint.
struct QuietView : lightKeyView
{
    QColor keys[keyLightEngine::kRows][keyLightEngine::kColumns];
    bool hasKey(int, int) const override { return true; }
    QColor keyColor(int row, int column) const override { return keys[row][column]; }
    void setKeyColor(int row, int column, const QColor &color) override { keys[row][column] = color; }
    int sideCellCount() const override { return 0; }
    void setSideColor(int, const QColor &) override { }
};

colorInfoData effect(int ledType, int speed)
{
    colorInfoData c;
    c.ledType = ledType;
    c.ledSpeed = speed;
    c.ledBrightness = 2; // darkening runs
    c.ledModeR = 255;
    c.ledModeG = 40;
    c.ledBgB = 30;
    c.ledModeType = 1;
    return c;
}

// Key tick, side tick and one frame packed (no channel: built, not sent).
void BM_EffectTickAndFrame(benchmark::State &state)
{
    const int ledType = static_cast<int>(state.range(0));
    const int keyCount = static_cast<int>(state.range(1));
    std::map<std::string, lightManualTick *> ticks;
    keyLightEngine engine([&ticks](const char *name, int intervalMs) {
        auto tick = std::make_unique<lightManualTick>(intervalMs);
        ticks[name] = tick.get();
        return tick;
    });
    QuietView view;
    engine.setLightView(&view);
    engine.m_deviceModelName = QStringLiteral("BX349"); // the longest side frame
    engine.m_hasSideLight = true;
    engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
    engine.setKeyCount(keyCount);
    engine.initMusicalRhythm(keyCount, 11, 30.0, 930.0);
    engine.setKeyboardLightConfig(effect(ledType, 4));
    engine.setSideLightConfig(effect(0, 4));
    int tick = 0;
    for (auto _ : state) {
        if (++tick % 8 == 0)
            engine.keyBoardPress(tick / 8 % keyLightEngine::kRows, tick / 8 % keyLightEngine::kColumns);
        ticks["key"]->step();
        ticks["side"]->step();
        engine.onDviceUpdateAllKeyColorSendKeyboardHid();
        benchmark::DoNotOptimize(engine.keyColor(5, 21));
    }
}
BENCHMARK(BM_EffectTickAndFrame)
    ->ArgNames({ "effect", "keys" })
    ->ArgsProduct({ { 0, 1, 3, 9, 10, 100 }, { 104, 61 } })
    ->Unit(benchmark::kMicrosecond);
// Wave, Radar and the trail effects on every size of table they have.
BENCHMARK(BM_EffectTickAndFrame)
    ->ArgNames({ "effect", "keys" })
    ->ArgsProduct({ { 2, 4, 5, 6, 11, 12, 15 }, { 104, 87, 61, 34, 21 } })
    ->Unit(benchmark::kMicrosecond);

// The key tick alone, in full and in single colour, with presses coming in:
// its heap allocations per tick, which must be 0 (the paths and tables are
// built once). Speed Respond is left out: its presses write debug lines.
void BM_KeyTickAllocations(benchmark::State &state)
{
    const int ledType = static_cast<int>(state.range(0));
    lightManualTick *keyTick = nullptr;
    keyLightEngine engine([&keyTick](const char *name, int intervalMs) {
        auto tick = std::make_unique<lightManualTick>(intervalMs);
        if (std::string(name) == "key")
            keyTick = tick.get();
        return tick;
    });
    QuietView view;
    engine.setLightView(&view);
    engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
    engine.setKeyCount(87);
    colorInfoData config = effect(ledType, 4);
    config.ledModeType = static_cast<int>(state.range(1));
    engine.setKeyboardLightConfig(config);
    int tick = 0;
    const long before = heapAllocations();
    for (auto _ : state) {
        if (++tick % 8 == 0)
            engine.keyBoardPress(tick / 8 % keyLightEngine::kRows, tick / 8 % keyLightEngine::kColumns);
        keyTick->step();
        benchmark::DoNotOptimize(engine.keyColor(5, 17));
    }
    reportHeapAllocations(state, "allocs_per_tick", before);
}
BENCHMARK(BM_KeyTickAllocations)
    ->ArgNames({ "effect", "full" })
    ->ArgsProduct({ { 2, 4, 5, 6, 11, 15 }, { 0, 1 } })
    ->Unit(benchmark::kMicrosecond);

double processCpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Breath at top speed with real ticks, synchronised to an emulated BX427
// through an open channel: the whole process's CPU time over 5 s of wall
// time, and the frames the keyboard received whole.
void BM_SynchronisedBreathCpu(benchmark::State &state)
{
    EmulatedHidLayer layer;
    HidLayer::setInstance(&layer);
    const auto device = layer.addModel(QStringLiteral("BX427"));
    {
        MainHidInterFace channel(1, QStringLiteral("BX427"));
        channel.openHid(device->vendorPath());
        channel.start();
        channel.m_isLightDataOutput = true;
        QuietView view;
        keyLightEngine engine;
        engine.setLightView(&view);
        engine.m_hidInterFace = &channel;
        engine.m_deviceModelName = QStringLiteral("BX427");
        engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
        engine.setKeyboardLightConfig(effect(1, 4));
        engine.setLightSynchronize(true);
        engine.setSendLightUpdataRunning(true);
        for (auto _ : state) {
            QEventLoop loop;
            const int wholeBefore = device->lightFrames().wholeFrames;
            const double cpuBefore = processCpuSeconds();
            const auto wallBefore = std::chrono::steady_clock::now();
            QTimer::singleShot(5000, &loop, &QEventLoop::quit);
            loop.exec();
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
            state.counters["cpu_percent_of_core"] = 100.0 * (processCpuSeconds() - cpuBefore) / wall;
            state.counters["whole_frames_per_s"] = (device->lightFrames().wholeFrames - wholeBefore) / 2.0 / wall;
            state.counters["torn_frames"] = device->lightFrames().tornFrames;
            state.SetIterationTime(wall);
        }
        engine.setLightSynchronize(false);
        channel.closeHid();
    }
    HidLayer::setInstance(nullptr);
}
BENCHMARK(BM_SynchronisedBreathCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
// An LED cell of the mouse picture that only keeps its colour.
class QuietMouseCell : public QObject, public mouseLedCell
{
public:
    explicit QuietMouseCell(int valid)
        : m_valid(valid)
    {
    }
    void setColor(const QColor &color) override { m_color = color; }
    int validStatus() const override { return m_valid; }

private:
    QColor m_color;
    int m_valid;
};

// The mouse's layout: 8 LEDs, then 10 placeholders.
struct MouseCells
{
    MouseCells()
    {
        for (int i = 0; i < mouseLightDealMain::kLedCount; ++i) {
            cells.push_back(std::make_unique<QuietMouseCell>(i < 8 ? 1 : 0));
            list.append(cells.back().get());
        }
    }
    std::vector<std::unique_ptr<QuietMouseCell>> cells;
    QList<QuietMouseCell *> list;
};

// Around, scroll and logo ticks, the picture and one 0x48 frame built (no
// channel: built, not sent), with a button and the DPI key pressed every
// eighth tick.
void BM_MouseZoneTickAndFrame(benchmark::State &state)
{
    std::map<std::string, lightManualTick *> ticks;
    mouseLightDealMain engine(nullptr, [&ticks](const char *name, int intervalMs) {
        auto tick = std::make_unique<lightManualTick>(intervalMs);
        ticks[name] = tick.get();
        return tick;
    });
    MouseCells cells;
    engine.setLedButtonList(cells.list);
    engine.setMouseSpeedAndBrightnessMaxNum(4, 3, 4, 3, 4, 3);
    engine.setDpiColorList({ Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan }, 1);
    engine.setScrollLightConfig(effect(2, 4));
    engine.setLogoLightConfig(effect(1, 4));
    engine.setAroundLightConfig(effect(static_cast<int>(state.range(0)), 4));
    int tick = 0;
    for (auto _ : state) {
        if (++tick % 8 == 0) {
            engine.mouseKeyPress();
            engine.mouseTriggeredDPIkey();
        }
        ticks["around"]->step();
        ticks["scroll"]->step();
        ticks["logo"]->step();
        ticks["display"]->step();
        engine.onDviceUpdateAllMouseKeyColorSendKeyboardHid();
        benchmark::DoNotOptimize(engine.ledColor(7));
    }
}
BENCHMARK(BM_MouseZoneTickAndFrame)->ArgName("effect")->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

// Breath at top speed on every zone with real ticks, synchronised to an
// emulated BX410 through an open channel: the process's CPU time over 5 s
// of wall time, and the 0x48 frames the mouse received.
void BM_SynchronisedMouseCpu(benchmark::State &state)
{
    EmulatedHidLayer layer;
    HidLayer::setInstance(&layer);
    const auto device = layer.addModel(QStringLiteral("BX410"));
    {
        MainHidInterFace channel(1, QStringLiteral("BX410"));
        channel.openHid(device->vendorPath());
        channel.start();
        channel.m_isLightDataOutput = true;
        MouseCells cells;
        mouseLightDealMain engine;
        engine.setLedButtonList(cells.list);
        engine.m_hidInterFace = &channel;
        engine.setMouseSpeedAndBrightnessMaxNum(4, 3, 4, 3, 4, 3);
        engine.setScrollLightConfig(effect(2, 4));
        engine.setLogoLightConfig(effect(2, 4));
        engine.setAroundLightConfig(effect(1, 4));
        engine.clearLedColor();
        engine.setLightSynchronize(true);
        engine.setSendLightUpdataRunning(true);
        for (auto _ : state) {
            QEventLoop loop;
            const int framesBefore = device->lightFrames().mouseFrames;
            const double cpuBefore = processCpuSeconds();
            const auto wallBefore = std::chrono::steady_clock::now();
            QTimer::singleShot(5000, &loop, &QEventLoop::quit);
            loop.exec();
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
            state.counters["cpu_percent_of_core"] = 100.0 * (processCpuSeconds() - cpuBefore) / wall;
            state.counters["frames_per_s"] = (device->lightFrames().mouseFrames - framesBefore) / wall;
            state.SetIterationTime(wall);
        }
        engine.setSendLightUpdataRunning(false);
        engine.setLightSynchronize(false);
        channel.closeHid();
    }
    HidLayer::setInstance(nullptr);
}
BENCHMARK(BM_SynchronisedMouseCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("zevrin.hid.debug=false\ndefault.debug=false"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
