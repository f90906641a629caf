// Builds the main window with an emulated keyboard whose A key is held and
// a macro recording running, then ends the program the way the argument
// says ("close": the close button with close-to-tray off; "quit": the tray
// menu's Quit). The exit code is what the program's own shut-down gives;
// it also prints whether the keyboard was told to release every key.
#include "app/ddatamanager.h"
#include "emulator/emulatedhidlayer.h"
#include "hid/hidlayer.h"
#include "macro/dmacropage.h"
#include "mainwindow/dmainwidget.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    const QString how = argc > 1 ? QString::fromLatin1(argv[1]) : QString("close");

    EmulatedHidLayer layer;
    const auto keyboard = layer.addModel("BX427");
    HidLayer::setInstance(&layer);

    DDataManager *data = DDataManager::instance();
    {
        QSettings settings(data->m_userConfigDir + "/ZevrinConfig.ini", QSettings::IniFormat);
        settings.setValue("CloseToTray/isCloseToTray", false);
    }
    auto *window = new DMainWidget;
    window->show();
    DMacroPage *macro = window->macroPage();
    QObject::connect(macro, &DMacroPage::sigStopRecordMacro, [] {
        std::printf("probe: recording stopped\n");
        std::fflush(stdout);
    });
    QTimer::singleShot(1500, [&] { keyboard->injectKeyReport(0, QByteArray(1, char(0x04))); });
    QTimer::singleShot(1800, [&] {
        macro->m_isRecordMacro = true;
        emit macro->sigStartRecordMacro(1);
        if (how == "quit")
            window->trayMenu()->actions().last()->trigger();
        else
            window->findChild<QPushButton *>("pushButton_Close")->click();
    });
    const int code = app.exec();
    const QList<QByteArray> keyReports = keyboard->receivedReports(0x04);
    const bool held = !keyReports.isEmpty() && keyReports.first().mid(6, 8).count(char(0x04)) == 1;
    const bool released = !keyReports.isEmpty() && keyReports.last().mid(6, 8) == QByteArray(8, '\0');
    std::printf("probe: key answered %s, last key report %s\n", held ? "held" : "never",
                released ? "empty" : "not empty");
    HidLayer::setInstance(nullptr);
    return code;
}
