// Cost of the XML store operations behind a key press, on a profile file of
// realistic size: 8 profiles of 100 key items and 20 bound macros of 50
// events each (about 1 MB). The key-function engine looks a key's item up
// on every press and release (GUI thread); a macro player reads its bound
// macro when it starts (its own thread). Both must stay well under 1 ms so a
// key answered from the profile never costs a USB frame. The file is parsed
// once and kept while it is unchanged; the first read after a save pays
// the parse, and a save costs a parse and an atomic write.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include "benchprofile.h"
#include "store/xmldocumentcache.h"
#include "store/xmlinterface.h"

namespace {
using namespace benchprofile;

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

// The first key press after the store's own save: the saved document
// serves it, nothing is parsed.
void BM_FindKeyItemAfterSave(benchmark::State &state)
{
    xmlInterface store;
    const QByteArray &path = profilePath();
    int index = 1;
    for (auto _ : state) {
        state.PauseTiming();
        if (!store.setProfileIndex(path.constData(), index = 3 - index))
            state.SkipWithError("save failed");
        state.ResumeTiming();
        customKeyInfo key;
        store.getCustomKeyInfo(path.constData(), "8", "103", key);
        benchmark::DoNotOptimize(key.Value[0]);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["file_bytes"] = static_cast<double>(QFileInfo(QFile::decodeName(path)).size());
}

// The first key press after another program changed the file: the whole
// file is parsed again.
void BM_FindKeyItemAfterOutsideChange(benchmark::State &state)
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
}
BENCHMARK(BM_FindKeyItemAfterOutsideChange)->Unit(benchmark::kMillisecond);
// Each iteration also saves the whole file (not timed): a fixed count keeps
// the run short.
BENCHMARK(BM_FindKeyItemAfterSave)->Iterations(20)->Unit(benchmark::kMicrosecond);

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
