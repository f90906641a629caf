// Cost of the keyboard lighting engine: one key tick, one side tick and the
// packing of one colour frame, per effect, on keyboards of several sizes,
// with a key pressed every eighth tick for the effects that answer presses
// (target below 0.1 ms together); the heap allocations of a key tick of
// Wave, Radar and the trail effects (target 0); the drop effects' walk ticks
// over a full press queue and the side effects on a strip of 50 cells (below
// 0.1 ms); and the CPU time of Breath at top speed, and of the diamond Ripple
// with a key press every 100 ms, synchronised to an emulated BX427 for 5 s,
// keys not in their light look (target below 2 % of one core). The same for
// the mouse engine: a tick of each zone, the picture and the 0x48 frame per
// around effect, and Breath synchronised to an emulated BX410.
#include <algorithm>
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
#include "benchstats.h"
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
    int sideCells = 0;
    int sideCellCount() const override { return sideCells; }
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

using tickMap = std::map<std::string, lightManualTick *>;

// An engine on hand-stepped ticks over a quiet picture, with four brightness
// levels (darkening runs).
std::unique_ptr<keyLightEngine> makeEngine(tickMap &ticks, QuietView &view, const QString &model, int keyCount)
{
    auto engine = std::make_unique<keyLightEngine>([&ticks](const char *name, int intervalMs) {
        auto tick = std::make_unique<lightManualTick>(intervalMs);
        ticks[name] = tick.get();
        return tick;
    });
    engine->setLightView(&view);
    engine->m_deviceModelName = model;
    engine->m_hasSideLight = true;
    engine->setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
    engine->setKeyCount(keyCount);
    engine->initMusicalRhythm(keyCount, 11, 30.0, 930.0);
    return engine;
}

// Key tick, side tick and one frame packed (no channel: built, not sent).
void BM_EffectTickAndFrame(benchmark::State &state)
{
    const int ledType = static_cast<int>(state.range(0));
    const int keyCount = static_cast<int>(state.range(1));
    tickMap ticks;
    QuietView view;
    // BX349: the longest side frame.
    const auto engine = makeEngine(ticks, view, QStringLiteral("BX349"), keyCount);
    engine->setKeyboardLightConfig(effect(ledType, 4));
    engine->setSideLightConfig(effect(0, 4));
    int tick = 0;
    for (auto _ : state) {
        if (++tick % 8 == 0)
            engine->keyBoardPress(tick / 8 % keyLightEngine::kRows, tick / 8 % keyLightEngine::kColumns);
        ticks["key"]->step();
        ticks["side"]->step();
        engine->onDviceUpdateAllKeyColorSendKeyboardHid();
        benchmark::DoNotOptimize(engine->keyColor(5, 21));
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

std::vector<keyLightEngine::pressDrop> pressQueue(const keyLightEngine &engine)
{
    std::vector<keyLightEngine::pressDrop> queue;
    for (int slot = 0; slot < 20; ++slot)
        queue.push_back(engine.pressQueueSlot(slot));
    return queue;
}

bool sameQueue(const std::vector<keyLightEngine::pressDrop> &a, const std::vector<keyLightEngine::pressDrop> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(),
        [](const auto &x, const auto &y) { return x.row == y.row && x.column == y.column && x.reach == y.reach; });
}

// The heaviest ticks of the drop effects: those that walk the press queue,
// with all 20 slots holding a drop (Auto Ripple runs its one drop). The
// queue is topped up before every tick with presses spread over the board;
// only walk ticks are timed, each with its frame packed. Closing drops start
// at their widest.
void BM_DropWalkTick(benchmark::State &state)
{
    const int ledType = static_cast<int>(state.range(0));
    const bool nucChip = state.range(1) != 0;
    tickMap ticks;
    QuietView view;
    const auto engine = makeEngine(ticks, view, QStringLiteral("BX427"), 104);
    engine->setDeviceIdentification(nucChip ? QStringLiteral("3-NUC01KBZV,BX427") : QStringLiteral("3-GD32KBZV,BX427"));
    colorInfoData config = effect(ledType, 4);
    config.ledDirection = static_cast<int>(state.range(2));
    engine->setKeyboardLightConfig(config);
    int presses = 0;
    for (auto _ : state) {
        for (int tick = 0; tick < 100; ++tick) {
            while (ledType != 14 && engine->pressQueueSlot(0).column == 0xFF) {
                engine->keyBoardPress(presses % 6, (presses * 7) % 22);
                ++presses;
            }
            const auto before = pressQueue(*engine);
            const auto start = std::chrono::steady_clock::now();
            ticks["key"]->step();
            engine->onDviceUpdateAllKeyColorSendKeyboardHid();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (!sameQueue(before, pressQueue(*engine))) {
                state.SetIterationTime(seconds);
                break;
            }
        }
    }
}
BENCHMARK(BM_DropWalkTick)
    ->ArgNames({ "effect", "nuc", "direction" })
    ->Args({ 7, 1, 0 })
    ->Args({ 7, 1, 1 })
    ->Args({ 8, 1, 0 })
    ->Args({ 8, 1, 1 })
    ->Args({ 8, 0, 0 })
    ->Args({ 8, 0, 1 })
    ->Args({ 16, 1, 0 })
    ->Args({ 14, 0, 0 })
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// One side tick and one frame packed on BX434's strip of 50 cells, keys
// idle; single and full colour.
void BM_SideEffectTick(benchmark::State &state)
{
    tickMap ticks;
    QuietView view;
    view.sideCells = 50;
    const auto engine = makeEngine(ticks, view, QStringLiteral("BX434"), 104);
    engine->setKeyboardLightConfig(effect(13, 4));
    colorInfoData side = effect(static_cast<int>(state.range(0)), 4);
    side.ledModeType = static_cast<int>(state.range(1));
    engine->setSideLightConfig(side);
    for (auto _ : state) {
        ticks["side"]->step();
        engine->onDviceUpdateAllKeyColorSendKeyboardHid();
        benchmark::DoNotOptimize(engine->sideColor(49));
    }
}
BENCHMARK(BM_SideEffectTick)
    ->ArgNames({ "side", "full" })
    ->ArgsProduct({ { 0, 1, 2, 3, 4, 5 }, { 0, 1 } })
    ->Unit(benchmark::kMicrosecond);

using benchstats::processCpuSeconds;

// An effect at top speed with real ticks, synchronised to an emulated BX427
// through an open channel, a key pressed every pressEveryMs (0: none): the
// whole process's CPU time over 5 s of wall time, and the frames the
// keyboard received whole.
void runSynchronised(benchmark::State &state, int ledType, const QString &identification, int pressEveryMs)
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
        engine.setDeviceIdentification(identification);
        engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
        engine.setKeyboardLightConfig(effect(ledType, 4));
        engine.setLightSynchronize(true);
        engine.setSendLightUpdataRunning(true);
        QTimer presses;
        int pressed = 0;
        QObject::connect(&presses, &QTimer::timeout, [&engine, &pressed] {
            engine.keyBoardPress(pressed % 6, (pressed * 5) % 22);
            ++pressed;
        });
        if (pressEveryMs > 0)
            presses.start(pressEveryMs);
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
        presses.stop();
        engine.setLightSynchronize(false);
        channel.closeHid();
    }
    HidLayer::setInstance(nullptr);
}

void BM_SynchronisedBreathCpu(benchmark::State &state)
{
    runSynchronised(state, 1, QString(), 0);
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

// The diamond Ripple (a chip other than NUC) with a key press every 100 ms.
void BM_SynchronisedRippleCpu(benchmark::State &state)
{
    runSynchronised(state, 8, QStringLiteral("3-GD32KBZV,BX427"), 100);
}
BENCHMARK(BM_SynchronisedRippleCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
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
