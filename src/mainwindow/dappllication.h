// The application object: font, translation, single instance, orderly quit.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QFont>
#include <QString>

#include <memory>

class DLoginWidget;
class DMainWidget;
class QLocalServer;
class instanceLock;
class QtLinguist;

// The application object: font, version, translation, and the single
// instance guard. One instance runs per user: a lock file in the user's
// runtime folder decides which start runs, and the winner listens on a local
// socket beside it (both named after the executable file). A second start
// connects to that socket, hands over its last argument and ends; the first
// instance brings its window to the front. The lock is an flock that dies
// with its holder, so the lock file of a killed instance never blocks a
// start, whatever process number it names.
// When the runtime folder has no usable lock (a file of another user, a
// folder in its place) the lock and socket move to the per-user data folder,
// which every start of the user then finds the same way; when that fails too
// the start refuses to run rather than write the data beside another one.
class DAppllication : public QApplication
{
    Q_OBJECT
public:
    DAppllication(const QString &id, int &argc, char **argv, bool minimal = false);
    ~DAppllication() override;

    static DAppllication *instance();
    // The main window starts minimised (the auto-start entry's start);
    // before the application object, which makes the window.
    static void setStartMinimized(bool minimized);
    bool isRunning() const { return m_isRunning; }
    DMainWidget *mainWindow() const { return m_mainWidget; }
    // The folder of the single-instance lock and socket: the user's runtime
    // folder (XDG_RUNTIME_DIR), else a private folder of the user's own
    // (singleInstanceFolder); empty when there is none.
    static QString instanceFolder();
    // The program's font, set on the whole application before any window.
    static QFont programFont(QFont font);
    // The language stored in the per-user settings; -1 when none is.
    static int storedLanguage();
    bool loadLanguage(int language);
    QtLinguist *getLinguist();
    bool loadLanguageFile(const QString &path);
    void exitApp(int code);
    // Every mouse move of the process reaches the main window's edge cursor
    // before it is delivered.
    bool notify(QObject *receiver, QEvent *event) override;

signals:
    void sigGlobalMouseMove(QEvent *e);

private slots:
    void newLocalConnection();
    void onLoginFinished(bool bok);

private:
    void initApp();
    void initLocalConnection();
    void connectLocalServer();
    // The guard moves to the per-user data folder when the runtime folder's
    // lock cannot be used; false (with why) when that folder cannot hold it
    // either, or the guard is there already.
    bool useDataFolderGuard(QString *why);
    void setGuardFolder(const QString &folder);
    // No guard could be taken: says why on the terminal and, with a
    // display, in a message, and lets no second writer of the data run.
    void refuseUnguarded(const QString &why);
    void initLocalServer();
    bool handOverToRunningInstance();
    void connectQuitRequests();
    void initLoginWidget();
    void raiseMainWindow();

    QPointer<DLoginWidget> m_loginWidget; // gone once it has faded out
    DMainWidget *m_mainWidget = nullptr;
    QtLinguist *m_linguist = nullptr;
    bool m_isRunning = false;
    QLocalServer *m_localServer = nullptr;
    QString m_serverName;
    bool m_inDataFolder = false; // the guard is in the per-user data folder
    QWidget *m_raiseWidget = nullptr;
    std::unique_ptr<instanceLock> m_instanceLock;
    static bool s_startMinimized;
};
