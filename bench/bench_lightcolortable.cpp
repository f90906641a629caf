// Cost of the full-colour effects' start frames read from the colour table:
// a Wave or Radar frame of the 132 key cells and a side Wave of 50 cells,
// against the engines' 30 ms tick. Each reports the heap allocations it made
// per frame, which must be 0.
#include <array>

#include <benchmark/benchmark.h>

#include <QColor>
#include <QString>

#include "benchallocations.h"
#include "lighting/lightcolortable.h"
#include "lighting/lightcolortablereaders.h"

namespace {
using namespace lightColorTable;
using keyMatrix = std::array<std::array<QColor, kGridColumns>, kGridRows>;

void reportAllocations(benchmark::State &state, long before)
{
    reportHeapAllocations(state, "allocs_per_frame", before);
}

void BM_WaveStartFrame(benchmark::State &state)
{
    const int direction = static_cast<int>(state.range(0));
    keyMatrix cells;
    const long before = heapAllocations();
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
    const long before = heapAllocations();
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
    const long before = heapAllocations();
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
