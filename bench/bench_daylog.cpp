// Cost of one day-log line: every line is flushed so it survives a crash,
// which makes each write a system call. The log is written on milestones
// (start, device identification, close), never on a key press.
#include "app/logcollectclass.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

static void BM_DayLogLine(benchmark::State &state)
{
    QTemporaryDir dir;
    LogCollectClass log;
    log.openLogFile(QFile::encodeName(dir.path()).constData(), 1);
    const std::string text(static_cast<size_t>(state.range(0)), 'x');
    for (auto _ : state)
        log.writeLog(text.c_str());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DayLogLine)->Arg(64)->Arg(2000);

// Lines from several threads at once, the device reader's among them (with
// --verbose a line per key press): a line is put in without a lock, so the
// cost stays that of one line as threads are added. Lines past the room to
// wait in are dropped and counted ("dropped").
static void BM_DayLogLineThreads(benchmark::State &state)
{
    static QTemporaryDir *dir = nullptr;
    static LogCollectClass *log = nullptr;
    if (state.thread_index() == 0) {
        dir = new QTemporaryDir;
        log = new LogCollectClass;
        log->openLogFile(QFile::encodeName(dir->path()).constData(), 1);
    } else if (state.thread_index() == 1) {
        LogCollectClass::neverWaitOnThisThread();
    }
    const std::string text(64, 'x');
    for (auto _ : state)
        log->writeLog(text.c_str());
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0) {
        log->flush();
        state.counters["dropped"] = double(log->droppedLines());
        delete log;
        delete dir;
    }
}
BENCHMARK(BM_DayLogLineThreads)->Threads(1)->Threads(2)->Threads(4);

BENCHMARK_MAIN();
