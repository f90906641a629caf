// Where the program's log messages go: the terminal, the day log, or both.
#include "messagelog.h"

#include "commandline.h"
#include "logcollectclass.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QMutex>
#include <QSet>
#include <QString>

namespace {
std::atomic<LogCollectClass *> g_dayLog { nullptr };
std::atomic<bool> g_verbose { false };
std::atomic<bool> g_installed { false };
QtMessageHandler g_terminal = nullptr; // set once, before the handler runs
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;
QByteArray g_noPlatformText; // set once, before the application object

// The program's categories whose trace lines the logging rules turned on;
// the filter writes it (under Qt's registry lock), the handler reads it
// from any thread.
QMutex g_askedMutex;
QSet<QByteArray> g_asked;

bool isTrace(QtMsgType type)
{
    return type == QtDebugMsg || type == QtInfoMsg;
}

bool isProgramCategory(const char *category)
{
    return category && std::strncmp(category, "zevrin.", 7) == 0;
}

bool isEventCategoryName(const char *category)
{
    return category && std::strcmp(category, "zevrin.hid.input") == 0;
}

bool isOwnCategory(const char *category)
{
    return !category || std::strcmp(category, "default") == 0 || isProgramCategory(category);
}

bool traceAsked(const char *category)
{
    if (g_verbose.load())
        return true;
    if (!isProgramCategory(category))
        return false;
    QMutexLocker lock(&g_askedMutex);
    return g_asked.contains(QByteArray(category));
}

// The program's categories start with their debug lines off, so what is on
// after the rules was asked for; then they are all turned on for the day log,
// but for the event categories, which stay as asked (on with --verbose).
void filterCategory(QLoggingCategory *category)
{
    if (g_previousFilter)
        g_previousFilter(category);
    if (!isProgramCategory(category->categoryName()))
        return;
    {
        QMutexLocker lock(&g_askedMutex);
        if (category->isDebugEnabled())
            g_asked.insert(QByteArray(category->categoryName()));
        else
            g_asked.remove(QByteArray(category->categoryName()));
    }
    if (isEventCategoryName(category->categoryName()) && !g_verbose.load())
        return;
    category->setEnabled(QtDebugMsg, true);
    category->setEnabled(QtInfoMsg, true);
}

// Qt's X platform plugin prints this error although it lost nothing: when a
// modal dialog is hidden, it looks for the window now under the pointer by
// walking the X window tree from the root, one request at a time, with
// requests whose errors it prints. The window manager destroys the frame of
// the dialog just hidden while that walk runs (it answers the hiding), and X
// then answers the next step with BadWindow; Qt takes that as "no window of
// ours there" and goes on. The race is between the X server and the window
// manager, the program cannot keep out of it, and a user who sees the line
// looks for a fault that is not there: it goes to the day log only. Every
// other error of the plugin, a BadWindow of another request included, still
// reaches the terminal.
bool isWindowTreeWalkRace(const char *category, const QString &text)
{
    return category && std::strcmp(category, "qt.qpa.xcb") == 0
        && text.startsWith(QLatin1String("QXcbConnection: XCB error: 3 (BadWindow),"))
        && text.contains(QLatin1String(", major code: 40 (TranslateCoords),"));
}

const char *typeWord(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        return "fatal";
    }
    return "message";
}

// A line of a thread that must not wait for the terminal, written by the
// application's thread (or not at all, where there is none).
void toTerminalLater(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    const QByteArray category(context.category ? context.category : "default");
    QMetaObject::invokeMethod(
        app,
        [type, category, text] {
            const QMessageLogContext later(nullptr, 0, nullptr, category.constData());
            g_terminal(type, later, text);
        },
        Qt::QueuedConnection);
}

// The toolkit's last word when no platform plugin could start: it aborts
// right after.
bool isNoPlatformFailure(QtMsgType type, const QString &text)
{
    return type == QtFatalMsg && text.contains(QLatin1String("no Qt platform plugin could be initialized"));
}

void route(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!g_noPlatformText.isEmpty() && isNoPlatformFailure(type, text)) {
        if (LogCollectClass *log = g_dayLog.load())
            log->flush(2000);
        std::fflush(stdout);
        std::fputs(g_noPlatformText.constData(), stderr);
        std::fflush(stderr);
        // Not exit(): the application object is half made, and nothing of
        // the process is worth tearing down.
        std::_Exit(commandline::noDisplayExitCode);
    }
    if (LogCollectClass *log = g_dayLog.load()) {
        const QString line = QString("[%1 %2] %3")
                                 .arg(QLatin1String(typeWord(type)),
                                     QLatin1String(context.category ? context.category : "default"), text);
        log->writeLog(line.toLocal8Bit().constData());
        if (type == QtFatalMsg)
            log->flush(2000); // the process ends right after
    }
    if (!g_terminal || !messagelog::showsOnTerminal(type, context.category, traceAsked(context.category))
        || isWindowTreeWalkRace(context.category, text))
        return;
    if (LogCollectClass::neverWaitsOnThisThread() && type != QtFatalMsg)
        toTerminalLater(type, context, text);
    else
        g_terminal(type, context, text);
}
} // namespace

namespace messagelog {

void install(bool verbose)
{
    g_verbose.store(verbose);
    if (g_installed.exchange(true)) {
        // Applies the filter again to every category: the event categories
        // follow verbose.
        QLoggingCategory::installFilter(filterCategory);
        return;
    }
    g_terminal = qInstallMessageHandler(route);
    g_previousFilter = QLoggingCategory::installFilter(filterCategory);
}

void setDayLog(LogCollectClass *log)
{
    g_dayLog.store(log);
}

bool showsOnTerminal(QtMsgType type, const char *category, bool traceAsked)
{
    return !isTrace(type) || traceAsked || !isOwnCategory(category);
}

bool verboseRequested(const QStringList &arguments)
{
    // As the program reads its command line ("-verbose" too).
    return commandline::parse(arguments).verbose;
}

void setNoPlatformText(const QString &text)
{
    g_noPlatformText = text.toLocal8Bit();
}

void neverWaitOnThisThread()
{
    LogCollectClass::neverWaitOnThisThread();
}

} // namespace messagelog
