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

BENCHMARK_MAIN();
