// Process helpers of the start: shell commands, a detached restart, a debug log, the sleep guard.
#include "startup.h"

#include <QDebug>
#include <QFile>
#include <QProcess>
#include <QTextStream>

bool runShellCommand(const QString &command)
{
    qDebug() << "------------------batstring:" << command;
    QProcess process;
    QStringList parts = QProcess::splitCommand(command);
    const QString program = parts.isEmpty() ? QString() : parts.takeFirst();
    process.start(program, parts, QIODevice::ReadWrite);
    const bool finished = process.waitForFinished(30000);
    qDebug() << (finished ? "-------- Successful ---------" : "-------- Failed ---------");
    qDebug() << "------------------ErrorInfo:" << process.errorString();
    return finished;
}

bool runForeignSystemCommand(const QString &command)
{
    qDebug() << "-------- not available on this platform, not started:" << command;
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
    qDebug() << "-------- application sleep: nothing to turn off on this platform ---------";
#endif
}
