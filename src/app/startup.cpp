// Process helpers of the start: shell commands, a detached restart, a debug log, the sleep guard.
#include "startup.h"

#include "logcategories.h"

#include <QDebug>
#include <QFile>
#include <QProcess>
#include <QTextStream>

bool runShellCommand(const QString &command)
{
    qCDebug(lcApp) << "------------------batstring:" << command;
    QProcess process;
    QStringList parts = QProcess::splitCommand(command);
    const QString program = parts.isEmpty() ? QString() : parts.takeFirst();
    process.start(program, parts, QIODevice::ReadWrite);
    const bool finished = process.waitForFinished(30000);
    qCDebug(lcApp) << (finished ? "-------- Successful ---------" : "-------- Failed ---------");
    qCDebug(lcApp) << "------------------ErrorInfo:" << process.errorString();
    return finished;
}

bool runForeignSystemCommand(const QString &command)
{
    qCDebug(lcApp) << "-------- not available on this platform, not started:" << command;
    return false;
}

bool startDetachedProcess(const QString &program, const QString &argument)
{
    return QProcess::startDetached(program, QStringList{argument});
}

void writeDebugLog(const QString &text)
{
    QFile file("KaltrosenDebug.log");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QTextStream stream(&file);
    stream << text << '\n';
}

void disableAppSleep()
{
#ifdef Q_OS_MACOS
    runShellCommand("defaults write com.Bransovelt.Kaltrosen NSAppSleepDisabled -bool YES");
#else
    qCDebug(lcApp) << "-------- application sleep: nothing to turn off on this platform ---------";
#endif
}
