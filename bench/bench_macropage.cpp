// Time the MACRO page takes to show a macro: the rows it builds for a macro the
// page records (40 events), the most the import takes (64) and a hand-edited
// file of 100,000 events, which the page shows in part, read-only.
#include "macro/dmacropage.h"
#include "store/xmlinterface.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
QByteArray macroFile(int events)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n"
                      "<macro index=\"1\" name=\"Long\">\n";
    text.reserve(events * 120);
    for (int i = 0; i < events; ++i) {
        const QByteArray mark = QByteArray::number(i / 2).rightJustified(16, '0');
        text += "<item mark=\"" + mark + "\" delay=\"3\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\""
            + (i % 2 ? "up" : "down") + "\" />\n";
    }
    return text + "</macro>\n</Parameters>\n";
}

// Shows the macro again and again, as a click on its list row does, with the
// old rows deleted and the new ones laid out before the next click.
void BM_ShowMacro(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("zevrinMacro.xml");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(macroFile(int(state.range(0)))) < 0) {
        state.SkipWithError("cannot write the macro file");
        return;
    }
    file.close();
    xmlInterface store;
    DMacroPage page;
    page.resize(1200, 791);
    const QByteArray filePath = QFile::encodeName(path);
    page.setXmlPath(filePath.constData(), &store);
    page.show();
    for (auto _ : state) {
        page.onMacroItemMouseClicked(QStringLiteral("1"), QStringLiteral("Long"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    state.counters["events"] = double(state.range(0));
}
} // namespace

BENCHMARK(BM_ShowMacro)->Arg(40)->Arg(64)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The data manager makes its per-user folders below XDG_DATA_HOME.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The page logs a line for each showing of the hand-edited macro.
    qputenv("QT_LOGGING_RULES", "*.warning=false");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
