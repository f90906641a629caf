// Cost of one lighting display tick on the keyboard picture: the engine
// hands a colour to each of the 132 grid keys every 30 ms. With the light
// preview hidden a key only stores it; shown, the picture repaints.
#include "app/ddatamanager.h"
#include "keys/keyboardbutcustom.h"
#include "keys/keyboardpage.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
void tick(keyboardPage &page, int frame)
{
    for (int row = 0; row < keyboardPage::kRows; ++row)
        for (int column = 0; column < keyboardPage::kColumns; ++column)
            if (keyboardButCustom *key = page.m_keyButtons[row][column])
                key->setKeyColor(QColor::fromHsv((frame + column * 16) % 360, 255, 255));
}

void lightTick(benchmark::State &state, bool lightShow)
{
    keyboardPage page;
    page.resize(720, 240);
    page.setDeviceModel("BX427");
    page.setKeyMode(0, 0);
    page.setLightMode(true);
    for (keyboardButCustom *key : page.m_keyButtonMap)
        key->setLightShowStatus(lightShow);
    page.show();
    QCoreApplication::processEvents();
    int frame = 0;
    for (auto _ : state) {
        tick(page, ++frame);
        // Delivers the repaint the tick asked for, as the event loop would
        // before the next tick.
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * keyboardPage::kRows * keyboardPage::kColumns);
}
} // namespace

static void BM_LightTickPreviewHidden(benchmark::State &state)
{
    lightTick(state, false);
}
BENCHMARK(BM_LightTickPreviewHidden);

static void BM_LightTickPreviewShown(benchmark::State &state)
{
    lightTick(state, true);
}
BENCHMARK(BM_LightTickPreviewShown);

int main(int argc, char **argv)
{
    // The data manager makes its per-user folders below XDG_DATA_HOME.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
