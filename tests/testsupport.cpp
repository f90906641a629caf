// Per-user folders and program start-up for the tests.
#include "testsupport.h"

#include "app/ddatamanager.h"
#include "app/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

ScopedDataHome::ScopedDataHome()
{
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
    const QString copy = DDataManager::copyConfigResource("hidList.xml");
    QList<hidListInfo> all;
    QList<hidListInfo> keyboards;
    if (copy.isEmpty())
        return keyboards;
    xmlInterface().readHidList(QFile::encodeName(copy).constData(), all);
    QDir(QFileInfo(copy).path()).removeRecursively();
    for (const hidListInfo &info : qAsConst(all))
        if (qstrcmp(info.hidType, "keyboard") == 0 && info.keyNum > 0)
            keyboards << info;
    return keyboards;
}
