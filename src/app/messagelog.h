// Where the program's log messages go: the terminal, the day log, or both.
#pragma once

#include <QStringList>
#include <QtGlobal>

class LogCollectClass;

// Once installed, every message of the process passes here, from any
// thread. Warnings and worse reach the terminal (through Qt's own handler,
// so QT_MESSAGE_PATTERN still applies), but for one error line of Qt's X
// platform plugin that tells of a race it survives (see messagelog.cpp),
// which goes to the day log only. Trace lines (debug and info) of the
// program's own categories ("zevrin.*", and plain qDebug) reach the
// terminal only when asked for: all of them with the --verbose option, a
// category's with QT_LOGGING_RULES turning its debug lines on (for example
// "zevrin.hid.debug=true" or "zevrin.*.debug=true"). Trace lines of Qt's
// own categories show when the rules turn them on, as usual. The day log
// receives every message, the program's trace lines included, except the
// trace of the event categories ("zevrin.hid.input"): a line per key press
// or mouse click, which is written anywhere only when asked for, as above.
//
// A thread marked with neverWaitOnThisThread (the device reader) waits for
// no terminal and no disk: its lines for the terminal are handed to the
// application's thread, its day log lines go through the log's queue.
namespace messagelog {
// Installs the handler and the category filter for the rest of the
// process; verbose puts all trace lines on the terminal. Installing again
// only changes verbose.
void install(bool verbose);
// The day log that receives the lines from now on; null stops them. The log
// must stay until it is replaced (the program's never goes).
void setDayLog(LogCollectClass *log);
// Whether a message is shown on the terminal; traceAsked: the trace lines
// of its category were asked for.
bool showsOnTerminal(QtMsgType type, const char *category, bool traceAsked);
// "--verbose" among the program's arguments (those after its name), as
// commandline::parse reads them.
bool verboseRequested(const QStringList &arguments);
// When the toolkit finds no window platform it can start (no display it can
// open), the handler prints text on the standard error and ends the process
// with commandline::noDisplayExitCode, instead of the toolkit's abort. Set
// once, before the application object.
void setNoPlatformText(const QString &text);
// See above; for the rest of the calling thread's life.
void neverWaitOnThisThread();
} // namespace messagelog
