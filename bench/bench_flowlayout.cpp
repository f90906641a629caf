// Cost of laying out the home page's device tiles and the custom-key list:
// the flow layout runs on every resize of its widget and for every
// height-for-width question of the scroll area around it.
#include "widgets/flowlayout.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {
void fill(QWidget &container, FlowLayout *layout, int items)
{
    for (int i = 0; i < items; ++i) {
        auto *item = new QWidget(&container);
        item->setFixedSize(460, 210);
        layout->addWidget(item);
    }
}
} // namespace

static void BM_FlowLayoutHeightForWidth(benchmark::State &state)
{
    QWidget container;
    auto *layout = new FlowLayout(&container, -1, -1, -1);
    fill(container, layout, int(state.range(0)));
    int width = 1000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(layout->heightForWidth(width));
        width = width == 1000 ? 999 : 1000;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FlowLayoutHeightForWidth)->Arg(4)->Arg(64)->Arg(1024);

static void BM_FlowLayoutSetGeometry(benchmark::State &state)
{
    QWidget container;
    auto *layout = new FlowLayout(&container, -1, -1, -1);
    fill(container, layout, int(state.range(0)));
    int width = 1000;
    for (auto _ : state) {
        layout->setGeometry(QRect(0, 0, width, 800));
        width = width == 1000 ? 999 : 1000;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FlowLayoutSetGeometry)->Arg(4)->Arg(64)->Arg(1024);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
