// The application object: font, translation, single instance, orderly quit.
#include "dappllication.h"

#include "app/commandline.h"
#include "app/instancelock.h"
#include "app/logcategories.h"
#include "app/qtlinguist.h"
#include "app/quitsignals.h"
#include "app/settingsfile.h"
#include "app/startup.h"
#include "mainwindow/dloginwidget.h"
#include "mainwindow/dmainwidget.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// How long a start keeps trying to reach the instance that holds the lock:
// long enough for one started at the same moment to begin listening.
constexpr int kFindRunningInstanceMs = 10000;
constexpr int kConnectMs = 500;
constexpr int kRetryPauseMs = 20;

// Why the lock file at path can never name a running instance of ours
// (another user's file we may not read, a folder, a pipe, a link); empty
// when it can, or when it is gone. The lock would otherwise look held for
// ever: its owner cannot be read, so it is never found stale. Looks without
// blocking: a pipe is not opened for reading.
QString unusableLockReason(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    if (::lstat(native.constData(), &info) != 0)
        return QString();
    if (!S_ISREG(info.st_mode))
        return QCoreApplication::translate("DAppllication", "it is not a regular file");
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ENOENT)
            return QString();
        QString reason = QString::fromLocal8Bit(std::strerror(errno));
        if (info.st_uid != ::getuid())
            reason += QLatin1Char(' ')
                + QCoreApplication::translate("DAppllication", "(it belongs to user id %1)").arg(info.st_uid);
        return reason;
    }
    ::close(fd);
    return QString();
}

QString userConfigDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/UserConfig";
}
} // namespace

DAppllication::DAppllication(const QString &id, int &argc, char **argv, bool minimal)
    : QApplication(argc, argv)
{
    Q_UNUSED(id)
    // Fixes the per-user data folder (~/.local/share/Kaltrosen/Zevrin).
    setOrganizationName("Kaltrosen");
    setApplicationName("Zevrin");
    // X11 names the windows' class after the application ("Zevrin", which
    // the menu entry's StartupWMClass gives); Wayland and some docks ask for
    // the entry itself.
    setDesktopFileName(QStringLiteral(ZEVRIN_APP_ID));

    setFont(programFont(font()));

    if (!minimal)
        initApp();
    initLocalConnection();
    if (!minimal && !m_isRunning)
        initLoginWidget();
}

// Runs once the event loop has ended (the window's orderly quit is done):
// the windows go while the toolkit still stands, and the lock (the claim to
// be the first instance) goes only after the server has stopped listening.
DAppllication::~DAppllication()
{
    m_raiseWidget = nullptr;
    delete m_mainWidget;
    m_mainWidget = nullptr;
    delete m_loginWidget;
    m_loginWidget = nullptr;
    delete m_linguist;
    m_linguist = nullptr;
    delete m_localServer;
    m_localServer = nullptr;
}

bool DAppllication::s_startMinimized = false;

void DAppllication::setStartMinimized(bool minimized)
{
    s_startMinimized = minimized;
}

DAppllication *DAppllication::instance()
{
    return static_cast<DAppllication *>(QCoreApplication::instance());
}

void DAppllication::initApp()
{
    setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
    // The version the package carries and "zevrin --version" prints.
    setApplicationVersion(commandline::programVersion());
    setQuitOnLastWindowClosed(true);
    // One icon for every window. Loaded as a pixmap it is the very picture
    // the title bar's logo draws (pixmaps of one file are shared), not a
    // copy per window.
    setWindowIcon(QIcon(QPixmap(QStringLiteral(":/images/zevrinLogo.png"))));

    // Before anything reads the settings: a FIFO in their place would hold
    // the start for ever.
    const QString setAside = settingsFile::setAsideIfNotAFile(userConfigDir() + "/ZevrinConfig.ini");
    if (!setAside.isEmpty())
        qWarning().noquote() << setAside;
    const int stored = storedLanguage();
    const int language = getLinguist()->loadStartLanguage(stored);
    // Written only when it changes: a write of the settings file waits for
    // the disk twice (its lock and the file), before the first window.
    // A stored index out of range reads as none, so the language picked in
    // its place is stored over it.
    QString reason;
    if (language != stored
        && !settingsFile::write(userConfigDir() + "/ZevrinConfig.ini", settingsFile::kLanguageIndexKey, language, &reason))
        qWarning().noquote() << "The language could not be stored:" << reason;

    QSettings::setDefaultFormat(QSettings::IniFormat);
}

QFont DAppllication::programFont(QFont font)
{
    font.setFamily("Microsoft YaHei");
    font.setPixelSize(12);
    return font;
}

int DAppllication::storedLanguage()
{
    const QString folder = userConfigDir();
    if (!QDir(folder).exists())
        return -1;
    return settingsFile::storedLanguageIndex(folder + "/ZevrinConfig.ini").value_or(-1);
}

QString DAppllication::instanceFolder()
{
    return singleInstanceFolder();
}

void DAppllication::initLocalConnection()
{
    // A refusal to start is told in the user's language; initApp loads it,
    // a minimal start only for this.
    if (!m_linguist)
        getLinguist()->loadStartLanguage(storedLanguage());
    m_isRunning = false;
    m_localServer = nullptr;
    m_raiseWidget = nullptr;
    m_inDataFolder = false;
    const QString folder = instanceFolder();
    if (folder.isEmpty()) {
        // Never a lock or a socket that another user can reach.
        QString why;
        if (!useDataFolderGuard(&why)) {
            refuseUnguarded(
                QCoreApplication::translate("DAppllication", "no private folder for the single-instance guard; %1")
                    .arg(why));
            return;
        }
    } else {
        setGuardFolder(folder);
    }
    connectLocalServer();
}

void DAppllication::setGuardFolder(const QString &folder)
{
    m_serverName = folder + "/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    qCDebug(lcShell) << "------------------ local server name:" << m_serverName;
    m_instanceLock = std::make_unique<instanceLock>(m_serverName + ".lock");
}

// The data folder is what the guard protects, so it is a sound second
// place: taken only when it is a real folder of this user that nobody else
// may write to.
bool DAppllication::useDataFolderGuard(QString *why)
{
    if (m_inDataFolder) {
        *why = QCoreApplication::translate("DAppllication", "the lock in the data folder cannot be used either");
        return false;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        *why = QCoreApplication::translate("DAppllication", "the data folder %1 cannot be made").arg(folder);
        return false;
    }
    struct stat info;
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode)
        || info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        *why = QCoreApplication::translate("DAppllication", "the data folder %1 is not a folder of this user only")
                   .arg(folder);
        return false;
    }
    m_inDataFolder = true;
    setGuardFolder(folder);
    qWarning().noquote() << "------------------ single-instance guard in the data folder:" << folder;
    return true;
}

// The user sees this before any window: on the terminal and in a message
// box, in the language loaded before the guard is looked for.
void DAppllication::refuseUnguarded(const QString &why)
{
    const QString text = QCoreApplication::translate(
        "DAppllication", "Zevrin does not start: %1. Another start could write the same files beside it.")
                             .arg(why);
    qCritical().noquote() << text;
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::critical(nullptr, QStringLiteral("Zevrin"), text);
    m_isRunning = true; // ends the start as a second one does
}

// The lock decides; the socket only carries the request to the winner,
// which may still be starting to listen when this start looks for it.
void DAppllication::connectLocalServer()
{
    m_isRunning = false;
    QElapsedTimer clock;
    clock.start();
    do {
        const QString lockPath = m_serverName + ".lock";
        QString unusable = unusableLockReason(lockPath);
        const instanceLock::Result result
            = unusable.isEmpty() ? m_instanceLock->tryLock() : instanceLock::Result::Unusable;
        if (result == instanceLock::Result::Taken) {
            initLocalServer();
            return;
        }
        if (unusable.isEmpty() && result == instanceLock::Result::Unusable)
            unusable = QCoreApplication::translate("DAppllication", "it cannot be taken (%1)")
                           .arg(m_instanceLock->reason());
        if (!unusable.isEmpty()) {
            // Nobody can be asked whether an instance runs: say why at once,
            // leave the socket name alone (it may be that owner's) and take
            // the guard where this user alone decides.
            qWarning().noquote() << "------------------ single-instance lock" << lockPath << "cannot be read:" << unusable
                                 << "- remove it to have the guard there again";
            QString why;
            if (!useDataFolderGuard(&why)) {
                refuseUnguarded(QCoreApplication::translate(
                    "DAppllication", "the single-instance lock %1 cannot be used (%2), and %3")
                                    .arg(lockPath, unusable, why));
                return;
            }
            continue;
        }
        if (handOverToRunningInstance()) {
            m_isRunning = true;
            return;
        }
        QThread::msleep(kRetryPauseMs);
    } while (clock.elapsed() < kFindRunningInstanceMs);
    // A live instance holds the lock but does not answer: still only one.
    qWarning() << "------------------ the running instance does not answer; not starting a second one";
    m_isRunning = true;
}

bool DAppllication::handOverToRunningInstance()
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName, QIODevice::ReadWrite);
    if (!socket.waitForConnected(kConnectMs))
        return false;
    const QStringList args = QCoreApplication::arguments();
    QTextStream stream(&socket);
    stream << (args.size() >= 2 ? args.last() : QString());
    stream.flush();
    socket.waitForBytesWritten(30000);
    socket.close();
    return true;
}

void DAppllication::initLocalServer()
{
    m_localServer = new QLocalServer(this);
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_localServer, &QLocalServer::newConnection, this, &DAppllication::newLocalConnection);
    // Whoever holds the lock owns the name: a socket file still there was
    // left by an instance that was killed.
    QLocalServer::removeServer(m_serverName);
    if (m_localServer->listen(m_serverName)) {
        qCDebug(lcShell) << "------------------ listening as the first instance";
        return;
    }
    qWarning() << "------------------ single-instance server not listening:" << m_localServer->errorString();
    // A later start must not wait for a server that is not there.
    m_instanceLock->unlock();
}

void DAppllication::newLocalConnection()
{
    QLocalSocket *socket = m_localServer->nextPendingConnection();
    if (!socket)
        return;
    // What a second start sends is not used; the connection alone asks for
    // the window. The socket is drained and freed in the background so the
    // GUI never waits on a peer that sends nothing.
    connect(socket, &QLocalSocket::readyRead, socket, [socket] { socket->readAll(); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(1000, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    qCDebug(lcShell) << "------------------ second start: raising the main window";
    raiseMainWindow();
}

void DAppllication::raiseMainWindow()
{
    if (!m_raiseWidget)
        return;
    m_raiseWidget->raise();
    m_raiseWidget->activateWindow();
    m_raiseWidget->setWindowState((m_raiseWidget->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_raiseWidget->show();
}

void DAppllication::initLoginWidget()
{
    m_loginWidget = new DLoginWidget;
    connect(m_loginWidget, &DLoginWidget::sigLoginFinished, this, &DAppllication::onLoginFinished);
    m_loginWidget->finishLogin();
}

void DAppllication::onLoginFinished(bool bok)
{
    if (!bok)
        return;
    m_loginWidget->fadeOut();
    m_mainWidget = new DMainWidget;
    if (s_startMinimized) {
        m_mainWidget->startMinimized();
    } else {
        m_mainWidget->activateWindow();
        m_mainWidget->show();
    }
    m_raiseWidget = m_mainWidget;
    connectQuitRequests();
}

// SIGTERM, SIGINT, the end of the session and an event loop ended by the
// toolkit all run the window's orderly quit, so no key stays held on the
// host and the channels close.
void DAppllication::connectQuitRequests()
{
    auto *quitSignals = new QuitSignals(this);
    connect(quitSignals, &QuitSignals::quitRequested, m_mainWidget, [this] { m_mainWidget->shutDown(); });
    connect(this, &QCoreApplication::aboutToQuit, m_mainWidget, [this] { m_mainWidget->shutDown(); });
}

bool DAppllication::loadLanguage(int language)
{
    return getLinguist()->loadLanguage(language);
}

QtLinguist *DAppllication::getLinguist()
{
    if (!m_linguist)
        m_linguist = new QtLinguist;
    return m_linguist;
}

bool DAppllication::loadLanguageFile(const QString &path)
{
    return getLinguist()->loadTranslator(path);
}

void DAppllication::exitApp(int code)
{
    if (m_mainWidget)
        m_mainWidget->hide();
    if (m_loginWidget)
        m_loginWidget->hide();
    exit(code);
}

bool DAppllication::notify(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && m_mainWidget) {
        const QPoint global = static_cast<QMouseEvent *>(event)->screenPos().toPoint();
        m_mainWidget->updateEdgeCursor(global.x(), global.y());
    }
    return QApplication::notify(receiver, event);
}
