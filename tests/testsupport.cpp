// Per-user folders and program start-up for the tests.
#include "testsupport.h"

#include "app/ddatamanager.h"
#include "app/resources.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// The earlier value, and whether the variable was set at all, are saved before it is pointed at
// the temporary folder, so the destructor can put back exactly what was there.
ScopedDataHome::ScopedDataHome()
{
    // Kept apart from the value because qgetenv gives an empty array both for an unset variable
    // and for one set to empty; the destructor must unset the first but restore the second.
    m_hadPrevious = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    m_previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path()));
}

ScopedDataHome::~ScopedDataHome()
{
    if (m_hadPrevious)
        qputenv("XDG_DATA_HOME", m_previous);
    else
        qunsetenv("XDG_DATA_HOME");
}

QString ScopedDataHome::appDataDir() const
{
    // Follows whatever XDG_DATA_HOME and the application's organisation and name are when called,
    // so it lies under path() only while this object lives and once those names are set.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

namespace testsupport {
QProcessEnvironment programEnvironment(const QString &dataHome, const QString &tempDir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", dataHome);
    env.insert("TMPDIR", tempDir);
    env.insert("XDG_RUNTIME_DIR", tempDir);
    env.insert("ZEVRIN_RESOURCES", ZEVRIN_RESOURCES_BUILD_DIR);
    return env;
}

QString programPath()
{
    return QStringLiteral(ZEVRIN_EXECUTABLE);
}
bool runAs(uid_t uid, const std::function<bool()> &what)
{
    // The same uid needs no fork, so what runs in this process and its side effects stay here.
    if (uid == ::geteuid())
        return what();
    const pid_t child = ::fork();
    if (child == 0) {
        // Groups go first and setgid comes before setuid, since after setuid the child no longer
        // has the privilege to change them; any failure ends the child with 2, which the parent
        // reads as false.
        if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0)
            ::_exit(2);
        ::_exit(what() ? 0 : 1);
    }
    int status = 0;
    // A failed fork (-1), or a child ended by a signal, which is not WIFEXITED, both give false.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool chownAll(const QString &folder, uid_t uid)
{
    bool ok = ::lchown(QFile::encodeName(folder).constData(), uid, uid) == 0;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        ok = ::lchown(QFile::encodeName(it.next()).constData(), uid, uid) == 0 && ok;
    return ok;
}
} // namespace testsupport

void testsupport::drainEvents()
{
    // A deletion can post more; a few passes settle it.
    for (int pass = 0; pass < 10; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QList<hidListInfo> testsupport::builtInKeyboards()
{
    initZevrinResources();
    // The list is read from a file copy of the resource; an empty path means the copy failed, and
    // the result is then empty.
    const QString copy = DDataManager::copyConfigResource("hidList.xml");
    QList<hidListInfo> all;
    QList<hidListInfo> keyboards;
    if (copy.isEmpty())
        return keyboards;
    xmlInterface().readHidList(QFile::encodeName(copy).constData(), all);
    // The copy's folder is removed once read, so a call leaves no file behind.
    QDir(QFileInfo(copy).path()).removeRecursively();
    for (const hidListInfo &info : qAsConst(all))
        if (qstrcmp(info.hidType, "keyboard") == 0 && info.keyNum > 0)
            keyboards << info;
    return keyboards;
}
