// Cost of the XML store operations behind a key press, on a profile file of
// realistic size: 8 profiles of 100 key items and 20 bound macros of 50
// events each (about 1 MB). The key-function engine looks a key's item up
// on every press and release (its own thread); a macro player reads its
// bound macro when it starts (its own thread). Both must stay well under
// 1 ms so a key answered from the profile never costs a USB frame, also
// right after a save and while the GUI thread saves. Also: the heap the
// store keeps per byte of profile file, and the cost of saving one key
// assignment.
//
// The same source builds against an older store without the key index (for
// figures of before and after in one run); what only the newer store has is
// left out there.
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <malloc.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "benchprofile.h"
#include "benchstats.h"
#include "store/xmldocumentcache.h"
#include "store/xmlinterface.h"

#if __has_include("store/keyitemindex.h")
#define STORE_HAS_KEY_INDEX 1
#endif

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

// The first key press after the store's own save: nothing is parsed.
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
    const QString file = QFile::decodeName(path);
    for (auto _ : state) {
        state.PauseTiming();
        // Another program rewrites the file in place: a new size every time.
        QFile rewrite(file);
        if (!rewrite.open(QIODevice::Append) || rewrite.write(" ") != 1)
            state.SkipWithError("rewrite failed");
        rewrite.close();
        state.ResumeTiming();
        customKeyInfo key;
        store.getCustomKeyInfo(path.constData(), "8", "103", key);
        benchmark::DoNotOptimize(key.Value[0]);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindKeyItemAfterOutsideChange)->Iterations(20)->Unit(benchmark::kMillisecond);
// Each iteration also saves the whole file (not timed): a fixed count keeps
// the run short.
BENCHMARK(BM_FindKeyItemAfterSave)->Iterations(20)->Unit(benchmark::kMicrosecond);

// Key reads on a key thread, back to back, while the GUI thread saves key
// assignments of another key: the latency of each read (median, p99, max).
void BM_FindKeyItemDuringSaves(benchmark::State &state)
{
    xmlInterface store;
    const QByteArray &path = profilePath();
#ifdef STORE_HAS_KEY_INDEX
    store.prepareKeyItems(path.constData());
#endif
    std::atomic<bool> stop { false };
    std::atomic<int> wrong { 0 };
    std::vector<double> samples;
    samples.reserve(1 << 20);
    std::thread keyThread([&] {
        xmlInterface reader;
        while (!stop.load(std::memory_order_relaxed)) {
            customKeyInfo key;
            const auto start = benchstats::Clock::now();
            reader.getCustomKeyInfo(path.constData(), "8", "103", key);
            const auto took = benchstats::Clock::now() - start;
            if (samples.size() < samples.capacity())
                samples.push_back(benchstats::micros(took));
            if (key.keyCode[0] == '\0')
                ++wrong;
        }
    });
    int value = 0;
    for (auto _ : state) {
        const QByteArray text = QByteArray::number(++value % 100);
        if (!store.replaceCustomKeyInfo(path.constData(), "8", "50", "K", "0", "1", "1", text.constData()))
            state.SkipWithError("save failed");
    }
    stop = true;
    keyThread.join();
    if (wrong.load())
        state.SkipWithError("a read found no item");
    benchstats::reportPercentiles(state, samples);
    state.counters["reads"] = static_cast<double>(samples.size());
}
BENCHMARK(BM_FindKeyItemDuringSaves)->Iterations(40)->Unit(benchmark::kMillisecond)->UseRealTime();

// A key assignment saved from the key pages, as one user action: one load
// and one atomic save of the whole file.
void BM_SaveKeyItem(benchmark::State &state)
{
    xmlInterface store;
    const QByteArray &path = profilePath();
    for (auto _ : state) {
        if (!store.replaceCustomKeyInfo(path.constData(), "8", "103", "K99", "0", "1", "1", "5"))
            state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SaveKeyItem)->Unit(benchmark::kMillisecond);

// The same assignment as it was saved before: delete the old item, add the
// new one; two loads and two atomic saves.
void BM_SaveKeyItemDeleteThenAdd(benchmark::State &state)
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
BENCHMARK(BM_SaveKeyItemDeleteThenAdd)->Unit(benchmark::kMillisecond);

#ifdef STORE_HAS_KEY_INDEX
// A profile switch as the store writes it: the root's profileIndex of the
// realistic file (1 MB), alternating between 7 and 8. range(0) 1: the file's
// document was let go as idle before each switch, so the file is read and
// parsed once; 0: the document read last is still kept. A key read follows
// each switch, as the key thread's next key does.
void BM_SetProfileIndex(benchmark::State &state)
{
    xmlInterface store;
    const QByteArray &path = profilePath();
    const bool idle = state.range(0) != 0;
    int index = 7;
    customKeyInfo key;
    store.getCustomKeyInfo(path.constData(), "8", "103", key);
    store.getProfileIndex(path.constData());
    const uint64_t parses = xmlDocumentCache::parsesOnThisThread();
    const uint64_t indexes = xmlDocumentCache::keyIndexBuildCount();
    for (auto _ : state) {
        if (idle) {
            state.PauseTiming();
            benchprofile::dropIdleDocuments();
            state.ResumeTiming();
        }
        if (!store.setProfileIndex(path.constData(), index))
            state.SkipWithError("save failed");
        store.getCustomKeyInfo(path.constData(), "8", "103", key);
        index = index == 7 ? 8 : 7;
    }
    state.counters["parses_per_switch"]
        = double(xmlDocumentCache::parsesOnThisThread() - parses) / double(state.iterations());
    state.counters["key_indexes_per_switch"]
        = double(xmlDocumentCache::keyIndexBuildCount() - indexes) / double(state.iterations());
}
BENCHMARK(BM_SetProfileIndex)->Arg(0)->Arg(1)->Iterations(30)->Unit(benchmark::kMillisecond);
#endif

double heapInUse()
{
    malloc_trim(0);
    return double(mallinfo2().uordblks);
}

// The heap the store keeps for one profile file of range(0) profiles (8 is
// about 1 MB), per byte of file: while the pages read it (a key read, the
// profile header) and once it was not read for the idle lifetime. Run alone:
// Iterations(1), a fresh file per size.
void BM_StoreMemoryPerFileByte(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zevrinProFile.xml"));
    const QByteArray text = profileFileText(static_cast<int>(state.range(0)));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) {
        state.SkipWithError("cannot write the profile");
        return;
    }
    out.close();
    const QByteArray path = QFile::encodeName(file);
    xmlInterface store;
    double reading = 0;
    double idle = 0;
    for (auto _ : state) {
        benchprofile::dropIdleDocuments();
        const double before = heapInUse();
        customKeyInfo key;
        store.getCustomKeyInfo(path.constData(), "1", "103", key);
        proFileInfo header;
        store.getProfileInfo(path.constData(), "1", header);
        reading = heapInUse() - before;
        benchprofile::dropIdleDocuments();
        idle = heapInUse() - before;
    }
    state.counters["file_mb"] = double(text.size()) / (1024 * 1024);
    state.counters["reading_bytes_per_byte"] = reading / double(text.size());
    state.counters["idle_bytes_per_byte"] = idle / double(text.size());
}
BENCHMARK(BM_StoreMemoryPerFileByte)->Arg(8)->Arg(40)->Arg(160)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
