/*
 * Sets up the application object: data folder names and the default font, then, unless minimal,
 * the saved or system translation. It then runs the single-instance check: a start that reaches a
 * running instance's local socket sends it its last argument and builds no window. A start that
 * reaches none becomes the server and shows the login widget, then the main window once login
 * succeeds. A later start's connection raises that main window, and every mouse move passes the
 * main window's edge cursor on its way through notify.
 */
#include "dappllication.h"

#include "app/dloginwidget.h"
#include "mainwindow/dmainwidget.h"
#include "qtlinguist.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMouseEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

namespace {
const char *const kLanguageKey = "Language/selectLanguageIndex";
}

DAppllication::DAppllication(const QString &id, int &argc, char **argv, bool minimal)
    : QApplication(argc, argv)
{
    Q_UNUSED(id)
    // Fixes the per-user data folder (~/.local/share/Kaltrosen/Zevrin).
    setOrganizationName("Kaltrosen");
    setApplicationName("Zevrin");

    // The application's default font: widgets that set no font of their own take this family at 12
    // pixels.
    QFont appFont = font();
    appFont.setFamily("Microsoft YaHei");
    appFont.setPixelSize(12);
    setFont(appFont);

    // A minimal start skips the translation and the windows but still runs the single-instance
    // check.
    if (!minimal)
        initApp();
    initLocalConnection();
    // A start that found a running instance builds no window of its own.
    if (!minimal && !m_isRunning)
        initLoginWidget();
}

DAppllication *DAppllication::instance()
{
    return static_cast<DAppllication *>(QCoreApplication::instance());
}

void DAppllication::initApp()
{
    setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
    setApplicationVersion("1.0.0.0");
    setQuitOnLastWindowClosed(true);

    QtLinguist *linguist = getLinguist();
    const QString userConfigDir =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/UserConfig";
    QSettings settings(userConfigDir + "/ZevrinConfig.ini", QSettings::IniFormat);

    // -1 stands for no stored choice; the settings file is only consulted when its folder already
    // exists.
    int language = -1;
    if (QDir(userConfigDir).exists())
        language = settings.value(kLanguageKey, -1).toInt();
    if (language != -1) {
        linguist->loadLanguage(language);
    } else {
        language = linguist->getSystemLanguage();
        // A system language we ship no translation for shows English.
        if (!linguist->loadLanguage(language)) {
            language = QtLinguist::English;
            linguist->loadLanguage(language);
        }
    }
    // The language in use is written back, so the next start takes the stored branch.
    settings.setValue(kLanguageKey, language);

    // Applies only to QSettings objects made later with the default format, not to the one above.
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

void DAppllication::initLocalConnection()
{
    m_isRunning = false;
    m_localServer = nullptr;
    m_raiseWidget = nullptr;
    // The socket name is the executable's file name, so executables of different file names never
    // find each other.
    m_serverName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    qDebug() << "------------------ local server name:" << m_serverName;
    connectLocalServer();
}

void DAppllication::connectLocalServer()
{
    m_isRunning = false;
    QLocalSocket socket;
    socket.connectToServer(m_serverName, QIODevice::ReadWrite);
    // No answer within 500 ms means no instance is running, and this one becomes the server.
    if (!socket.waitForConnected(500)) {
        initLocalServer();
        return;
    }
    m_isRunning = true;
    const QStringList args = QCoreApplication::arguments();
    QTextStream stream(&socket);
    // The arguments include the program's own name first, so a start with no further argument
    // sends an empty string.
    stream << (args.size() >= 2 ? args.last() : QString());
    stream.flush();
    socket.waitForBytesWritten(30000);
    socket.close();
}

void DAppllication::initLocalServer()
{
    m_localServer = new QLocalServer(this);
    connect(m_localServer, &QLocalServer::newConnection, this, &DAppllication::newLocalConnection);
    if (m_localServer->listen(m_serverName))
        return;
    // A name left behind by an instance that ended without closing its server is removed, and
    // listening is tried once more.
    if (m_localServer->serverError() == QAbstractSocket::AddressInUseError) {
        // A name left behind by an instance that did not close it.
        QLocalServer::removeServer(m_serverName);
        if (m_localServer->listen(m_serverName))
            return;
    }
    // The program runs on without a server, and later starts cannot reach it.
    qWarning() << "------------------ single-instance server not listening:" << m_localServer->errorString();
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
    // The socket is the timer's context, so if it was already deleted on disconnect the lambda
    // never runs; otherwise a peer that stays connected is cut off after one second.
    QTimer::singleShot(1000, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    qDebug() << "------------------ second start: raising the main window";
    raiseMainWindow();
}

void DAppllication::raiseMainWindow()
{
    // Until login succeeds there is no window to raise, and a second start's connection changes
    // nothing.
    if (!m_raiseWidget)
        return;
    m_raiseWidget->raise();
    m_raiseWidget->activateWindow();
    // Clears only the minimised bit and keeps the other state bits, such as maximised.
    m_raiseWidget->setWindowState((m_raiseWidget->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_raiseWidget->show();
}

void DAppllication::initLoginWidget()
{
    m_loginWidget = new DLoginWidget;
    connect(m_loginWidget, &DLoginWidget::sigLoginFinished, this, &DAppllication::onLoginFinished);
    // onLoginFinished, connected just above, builds the main window when the login widget reports
    // success.
    m_loginWidget->finishLogin();
}

void DAppllication::onLoginFinished(bool bok)
{
    // A failed login leaves the login widget up and builds no main window.
    if (!bok)
        return;
    m_loginWidget->fadeOut();
    m_mainWidget = new DMainWidget;
    m_mainWidget->activateWindow();
    m_mainWidget->show();
    // From here on a second start raises the main window.
    m_raiseWidget = m_mainWidget;
}

bool DAppllication::loadLanguage(int language)
{
    return getLinguist()->loadLanguage(language);
}

QtLinguist *DAppllication::getLinguist()
{
    // Created on first use and never given a parent; initApp is what first asks for it.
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
    // Checked for every event in the process, so the cheap type test comes first; moves before the
    // main window exists are only delivered.
    if (event->type() == QEvent::MouseMove && m_mainWidget) {
        const QPoint global = static_cast<QMouseEvent *>(event)->screenPos().toPoint();
        m_mainWidget->updateEdgeCursor(global.x(), global.y());
    }
    return QApplication::notify(receiver, event);
}
