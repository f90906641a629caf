// The application object's event delivery before the main window exists,
// run in a minimal application object (single-instance guard only) with a
// private runtime folder.
#include "mainwindow/dappllication.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

namespace {
class MoveCounter : public QWidget
{
public:
    int moves = 0;

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        ++moves;
        event->accept();
    }
};
} // namespace

class tst_Application : public QObject
{
    Q_OBJECT
private slots:
    void mouseMoveBeforeMainWindowIsDelivered();
    void minimalStartHoldsTheInstance();
    void windowsMatchTheMenuEntry();
};

// The edge cursor needs the main window: before it exists a mouse move is
// only delivered.
void tst_Application::mouseMoveBeforeMainWindowIsDelivered()
{
    QVERIFY(!DAppllication::instance()->mainWindow());
    MoveCounter widget;
    widget.setMouseTracking(true);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(105, 105), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QVERIFY(QApplication::sendEvent(&widget, &move));
    QCOMPARE(widget.moves, 1);
}

void tst_Application::minimalStartHoldsTheInstance()
{
    QVERIFY(!DAppllication::instance()->isRunning());
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QCOMPARE(DAppllication::instanceFolder(), qEnvironmentVariable("XDG_RUNTIME_DIR"));
    QVERIFY(QFileInfo::exists(DAppllication::instanceFolder() + "/" + name));
    QVERIFY(QFileInfo::exists(DAppllication::instanceFolder() + "/" + name + ".lock"));
}

// A dock shows the running window with the menu entry's name and icon only
// when the window says which entry it belongs to: by the entry's file name
// (Wayland, some docks) or by the X11 window class the entry names.
void tst_Application::windowsMatchTheMenuEntry()
{
    QCOMPARE(QGuiApplication::desktopFileName() + ".desktop", QFileInfo(ZEVRIN_DESKTOP_FILE).fileName());
    QSettings entry(ZEVRIN_DESKTOP_FILE, QSettings::IniFormat);
    entry.beginGroup("Desktop Entry");
    // The class part of WM_CLASS is the application's name.
    QCOMPARE(entry.value("StartupWMClass").toString(), QCoreApplication::applicationName());
}

int main(int argc, char **argv)
{
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    int status = 0;
    {
        DAppllication app("Kaltrosen1.0.0", argc, argv, true);
        tst_Application test;
        status = QTest::qExec(&test, argc, argv);
    }
    // The instance's socket and lock go with the application object.
    if (!QDir(runtime.path()).isEmpty()) {
        qWarning("the runtime folder was not left empty");
        status = 1;
    }
    return status;
}

#include "tst_application.moc"
