// The store's log lines: console plus the installed sink.
#include "storelog.h"

#include <atomic>

#include <QDebug>
#include <QString>

Q_LOGGING_CATEGORY(lcStore, "zevrin.store", QtInfoMsg)

namespace {
std::atomic<StoreLogSink> g_sink { nullptr };
}

void setStoreLogSink(StoreLogSink sink)
{
    g_sink.store(sink);
}

void storeLog(const QString &text)
{
    qWarning().noquote() << "----------******" << text;
    if (const StoreLogSink sink = g_sink.load())
        sink(text);
}
