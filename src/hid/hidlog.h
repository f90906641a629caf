// The logging category of device communication.
#pragma once

#include <QLoggingCategory>

// Console lines of device communication ("zevrin.hid"); the benchmarks and
// noisy tests switch its debug level off with a filter rule.
Q_DECLARE_LOGGING_CATEGORY(lcHid)
// A line per key press, release or mouse click ("zevrin.hid.input"): off
// unless asked for (--verbose, or the logging rules), also in the day log.
Q_DECLARE_LOGGING_CATEGORY(lcHidInput)
