// Cost of the full-colour effects' start frames read from the colour table:
// a Wave or Radar frame of the 132 key cells and a side Wave of 50 cells,
// against the engines' 30 ms tick. Each reports the heap allocations it made
// per frame, which must be 0.
#include <array>
#include <atomic>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include <QColor>
#include <QString>

#include "lighting/lightcolortable.h"
#include "lighting/lightcolortablereaders.h"

namespace {
std::atomic<long> g_allocations { 0 };
} // namespace

// Counts every heap allocation of the process. Qt's containers and strings
// take their memory from malloc directly, so counting operator new alone
// would miss them. Sanitizer builds keep their own allocator and report -1.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCountsAllocations = false;
#else
constexpr bool kCountsAllocations = true;
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *p, std::size_t size);
void __libc_free(void *p);

void *malloc(std::size_t size) noexcept
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void *calloc(std::size_t count, std::size_t size) noexcept
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void *realloc(void *p, std::size_t size) noexcept
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
void free(void *p) noexcept
{
    __libc_free(p);
}
}
#endif

namespace {
using namespace lightColorTable;
using keyMatrix = std::array<std::array<QColor, kGridColumns>, kGridRows>;

void reportAllocations(benchmark::State &state, long before)
{
    if (!kCountsAllocations) {
        state.counters["allocs_per_frame"] = -1;
        return;
    }
    state.counters["allocs_per_frame"]
        = benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}

void BM_WaveStartFrame(benchmark::State &state)
{
    const int direction = static_cast<int>(state.range(0));
    keyMatrix cells;
    const long before = g_allocations.load();
    for (auto _ : state) {
        const keyCountGroup group = groupOfKeyCount(104);
        for (int r = 0; r < kGridRows; ++r) {
            for (int c = 0; c < kGridColumns; ++c)
                cells[r][c] = waveStartColor(group, direction, r, c);
        }
        benchmark::DoNotOptimize(cells);
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_WaveStartFrame)->Arg(0)->Arg(2)->Arg(4);

void BM_RadarStartFrame(benchmark::State &state)
{
    keyMatrix cells;
    const long before = g_allocations.load();
    for (auto _ : state) {
        const keyCountGroup group = groupOfKeyCount(34);
        for (int r = 0; r < kGridRows; ++r) {
            for (int c = 0; c < kGridColumns; ++c)
                cells[r][c] = radarStartColor(group, r, c);
        }
        benchmark::DoNotOptimize(cells);
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_RadarStartFrame);

// A 50-cell strip with every seventh cell a placeholder, on the model whose
// palette is found last in the model list.
void BM_SideWaveStart(benchmark::State &state)
{
    const QString model = QStringLiteral("BX429");
    std::array<bool, 50> valid {};
    for (std::size_t i = 0; i < valid.size(); ++i)
        valid[i] = i % 7 != 3;
    std::array<QColor, 50> cells;
    const long before = g_allocations.load();
    for (auto _ : state) {
        validCellWave wave = validCellWave::forSide(model, 0);
        for (std::size_t i = 0; i < valid.size(); ++i)
            cells[i] = wave.next(valid[i]);
        benchmark::DoNotOptimize(cells);
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_SideWaveStart);
} // namespace

BENCHMARK_MAIN();
