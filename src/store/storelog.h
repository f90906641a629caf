// Where the store's log lines go.
#pragma once

// Where the store's log lines go: the console always, and a sink the program
// installs (the day log) when there is one.

#include <QLoggingCategory>

class QString;

// Trace lines of the store ("zevrin.store"), debug off until asked for.
Q_DECLARE_LOGGING_CATEGORY(lcStore)

// Receives one line of the store. Called on whichever thread the store runs
// on: a sink that is not thread-safe hands the line over to its own thread.
using StoreLogSink = void (*)(const QString &text);

// Installs the sink for the rest of the process (null removes it). The
// program installs it once before it creates a store; tests capture lines.
void setStoreLogSink(StoreLogSink sink);

// Puts one line of the store into the console and the sink. Callable from
// any thread.
void storeLog(const QString &text);
