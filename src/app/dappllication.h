#pragma once

#include <QApplication>
#include <QString>

class DLoginWidget;
class DMainWidget;
class QLocalServer;
class QtLinguist;

// The application object: font, version, translation, and the single
// instance guard. A second start connects to the first instance's local
// socket (named after the executable file), hands over its last argument
// and ends; the first instance brings its window to the front.
class DAppllication : public QApplication
{
    Q_OBJECT
public:
    DAppllication(const QString &id, int &argc, char **argv, bool minimal = false);

    static DAppllication *instance();
    bool isRunning() const { return m_isRunning; }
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
    void initLocalServer();
    void initLoginWidget();
    void raiseMainWindow();

    DLoginWidget *m_loginWidget = nullptr;
    DMainWidget *m_mainWidget = nullptr;
    QtLinguist *m_linguist = nullptr;
    bool m_isRunning = false;
    QLocalServer *m_localServer = nullptr;
    QString m_serverName;
    QWidget *m_raiseWidget = nullptr;
};
