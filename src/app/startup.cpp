// Process helpers of the start: shell commands, a detached restart, a debug log, the sleep guard,
// the private folder of the single-instance guard.
#include "startup.h"

#include "logcategories.h"
#include "logcollectclass.h"

#include <cerrno>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    return QProcess::startDetached(program, QStringList { argument });
}

void writeDebugLog(const QString &text)
{
    // Appended to as the day log is: a link in its place is not followed.
    const int fd = LogCollectClass::openForAppending("KaltrosenDebug.log");
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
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

bool usePrivateFolder(const QString &path, QString *why)
{
    auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (path.isEmpty())
        return refuse("no folder named");
    const QByteArray native = QFile::encodeName(path);
    // Created closed in one step: there is no moment in which another user
    // could enter it or put a file into it.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return refuse("cannot be created: " + qt_error_string(errno));
    struct stat info;
    if (::lstat(native.constData(), &info) != 0)
        return refuse("cannot be examined: " + qt_error_string(errno));
    if (S_ISLNK(info.st_mode))
        return refuse("is a symbolic link");
    if (!S_ISDIR(info.st_mode))
        return refuse("is not a folder");
    if (info.st_uid != ::geteuid())
        return refuse(QString("belongs to user %1").arg(info.st_uid));
    if ((info.st_mode & 077) != 0)
        return refuse(QString("is open to other users (mode %1)").arg(info.st_mode & 07777, 4, 8, QChar('0')));
    return true;
}

namespace {
// HOME may still name the home of the user who ran su or sudo; it counts
// only when it is this user's own folder, else the password database says.
QString ownHomeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    struct stat info;
    if (!home.isEmpty() && ::stat(QFile::encodeName(home).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid())
        return home;
    if (const passwd *entry = ::getpwuid(::geteuid()))
        return QFile::decodeName(entry->pw_dir);
    return QString();
}
} // namespace

QString singleInstanceFolder()
{
    const QString ownName = QString("zevrin-%1").arg(::getuid());
    QStringList candidates;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The session makes the runtime folder; one that is missing is not ours
    // to create.
    if (runtime.isEmpty())
        qCDebug(lcApp) << "------------------ XDG_RUNTIME_DIR is not set";
    else if (!QFileInfo::exists(runtime))
        qWarning() << "------------------ XDG_RUNTIME_DIR does not exist:" << runtime;
    else
        candidates << runtime;
    // In the shared temporary folder another local user can make this name
    // first; the check below then passes it over.
    candidates << QDir::tempPath() + "/" + ownName;
    const QString home = ownHomeFolder();
    if (!home.isEmpty() && QDir(home).mkpath(".cache"))
        candidates << home + "/.cache/" + ownName;
    for (const QString &folder : qAsConst(candidates)) {
        QString why;
        if (usePrivateFolder(folder, &why))
            return folder;
        qWarning().noquote() << "------------------ single-instance folder" << folder << "not used: it" << why;
    }
    return QString();
}
