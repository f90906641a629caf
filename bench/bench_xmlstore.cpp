// Cost of the XML store operations behind a key press, on a profile file of
// realistic size: 8 profiles of 100 key items and 20 bound macros of 50
// events each (about 1 MB). The key-function engine looks a key's item up
// on every press and release (GUI thread); a macro player reads its bound
// macro when it starts (its own thread). Both must stay well under 1 ms so a
// key answered from the profile never costs a USB frame. The file is parsed
// once and kept while it is unchanged; the first read after a save pays
// the parse, and a save costs a parse and an atomic write.
#include "store/xmldocumentcache.h"
#include "store/xmlinterface.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
constexpr int kProfiles = 8;
constexpr int kKeyItems = 100;
constexpr int kBoundMacros = 20;
constexpr int kEvents = 50;

QByteArray eventItem(int macro, int event)
{
    const QByteArray mark = QByteArray::number(macro * 1000 + event / 2, 16).rightJustified(16, '0');
    return "                <item mark=\"" + mark + "\" delay=\"" + QByteArray::number(20 + event)
        + "\" type=\"key\" keyCode=\"" + QByteArray::number(4 + event % 26) + "\" codeName=\"" + char('A' + event % 26)
        + "\" operateExplain=\"" + (event % 2 ? "up" : "down") + "\" />\n";
}

QByteArray profile(int index)
{
    const QByteArray number = QByteArray::number(index);
    QByteArray xml = "    <config index=\"" + number + "\" name=\"Profile" + number
        + "\" proFileAppName=\"\" proFileAppIco=\"\">\n"
          "        <light0 usingIndex=\"2\" ledOpenOrClose=\"0\" SynchronizeStatus=\"0\" />\n"
          "        <light1 usingIndex=\"2\" />\n        <light2 usingIndex=\"2\" />\n"
          "        <customColor />\n        <customLight />\n        <ribbon />\n        <onboardBinding />\n"
          "        <macro>\n";
    for (int key = 0; key < kKeyItems; ++key) {
        // Every fifth key plays one of the bound macros, the rest remap.
        const bool macro = key % 5 == 0;
        xml += "            <item keyCode=\"" + QByteArray::number(4 + key) + "\" keyChar=\"K" + QByteArray::number(key)
            + "\" operateType=\"" + (macro ? "1" : "0") + "\" repeatNum=\"1\" mode=\"1\" " + "Value=\""
            + QByteArray::number(macro ? 1 + key / 5 : 4 + (key + 1) % 100) + "\" />\n";
    }
    xml += "        </macro>\n        <dpi />\n        <function>\n"
           "            <Setting feature1=\"0\" feature2=\"0\" feature3=\"0\" feature4=\"1\" />\n"
           "            <SleepTime lightSleepTime=\"600\" keyboardSleepTime=\"30\" />\n"
           "        </function>\n        <bindMacro>\n";
    for (int macro = 1; macro <= kBoundMacros; ++macro) {
        xml += "            <macro index=\"" + QByteArray::number(macro) + "\" name=\"Macro" + QByteArray::number(macro)
            + "\">\n";
        for (int event = 0; event < kEvents; ++event)
            xml += eventItem(macro, event);
        xml += "            </macro>\n";
    }
    return xml + "        </bindMacro>\n    </config>\n";
}

// One profile file for the whole run, in a folder removed at exit.
const QByteArray &profilePath()
{
    static QTemporaryDir dir;
    static const QByteArray path = [] {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n";
        for (int index = 1; index <= kProfiles; ++index)
            xml += profile(index);
        xml += "</Parameters>\n";
        QFile file(dir.filePath("zevrinProFile.xml"));
        if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
            return QByteArray();
        return QFile::encodeName(file.fileName());
    }();
    return path;
}

// The last key item of the last profile: the longest walk.
void BM_FindKeyItem(benchmark::State &state)
{
    xmlInterface store;
    const QByteArray &path = profilePath();
    for (auto _ : state) {
        customKeyInfo key;
        store.getCustomKeyInfo(path.constData(), "8", "103", key);
        benchmark::DoNotOptimize(key.Value[0]);
        if (key.keyCode[0] == '\0')
            state.SkipWithError("key item not found");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindKeyItem);

// The last bound macro of the last profile, 50 events; also on four
// player threads at once.
void BM_ReadBoundMacro(benchmark::State &state)
{
    xmlInterface store;
    const QByteArray &path = profilePath();
    for (auto _ : state) {
        QList<macroEventInfo> events;
        store.getBindMacroEvents(path.constData(), "8", "20", events);
        if (events.size() != kEvents)
            state.SkipWithError("bound macro not found");
        benchmark::DoNotOptimize(events);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadBoundMacro)->Threads(1)->Threads(4)->UseRealTime();

// The first key press after a save: the whole file is parsed again.
void BM_FindKeyItemAfterSave(benchmark::State &state)
{
    xmlInterface store;
    const QByteArray &path = profilePath();
    for (auto _ : state) {
        xmlDocumentCache::instance().invalidate(path.constData());
        customKeyInfo key;
        store.getCustomKeyInfo(path.constData(), "8", "103", key);
        benchmark::DoNotOptimize(key.Value[0]);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["file_bytes"] = static_cast<double>(QFileInfo(QFile::decodeName(path)).size());
}
BENCHMARK(BM_FindKeyItemAfterSave)->Unit(benchmark::kMillisecond);

// A key assignment saved from the key pages: delete the old item, add the
// new one; two loads and two atomic saves of the whole file.
void BM_SaveKeyItem(benchmark::State &state)
{
    xmlInterface store;
    const QByteArray &path = profilePath();
    for (auto _ : state) {
        store.deleteCustomKeyInfo(path.constData(), "8", "103");
        if (!store.addCustomKeyInfo(path.constData(), "8", "103", "K99", "0", "1", "1", "5"))
            state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SaveKeyItem)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
