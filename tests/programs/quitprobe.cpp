// Starts the program's own application object (single instance, main window)
// with an emulated keyboard whose A key is held, then ends it the way the
// argument says: "close" (the close button with close-to-tray off),
// "closetotray" (the close button with close-to-tray on, where no system tray
// runs), "windowclose" (a close from the window system, likewise), "quit"
// (the tray menu's Quit), both with a macro recording running, "signal"
// (it prints "probe: key held" and waits for SIGTERM or SIGINT from the
// test), or "wait" (the tray menu's Quit while the keyboard's link waits for
// light-mode lists the keyboard never sends). The exit code is what the program's own shut-down gives; it also
// prints whether the keyboard was told to release every key.
#include "emulator/emulatedhidlayer.h"
#include "hid/hidlayer.h"
#include "macro/dmacropage.h"
#include "mainwindow/dappllication.h"
#include "mainwindow/dmainwidget.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <atomic>
#include <cstdio>

namespace {
void print(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

bool keyAnswered(const EmulatedDevice &keyboard)
{
    const QList<QByteArray> reports = keyboard.receivedReports(0x04);
    return !reports.isEmpty() && reports.last().mid(6, 8).count(char(0x04)) == 1;
}

void setCloseToTray(bool on)
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/UserConfig";
    QDir().mkpath(folder);
    QSettings settings(folder + "/ZevrinConfig.ini", QSettings::IniFormat);
    settings.setValue("CloseToTray/isCloseToTray", on);
}
} // namespace

int main(int argc, char **argv)
{
    const QString how = argc > 1 ? QString::fromLatin1(argv[1]) : QString("close");
    EmulatedHidLayer layer;
    const auto keyboard = layer.addModel("BX427");
    HidLayer::setInstance(&layer);
    setCloseToTray(how == "closetotray" || how == "windowclose");

    DAppllication app("Kaltrosen1.0.0", argc, argv, false);
    if (app.isRunning())
        return 1;
    DMainWidget *window = app.mainWindow();
    if (how == "wait") {
        keyboard->setCommandHandler(0x02, nullptr);
        std::atomic<bool> asked { false };
        keyboard->setReportObserver([&](const hidReport &request) {
            if (request[1] != 0x02 || asked.exchange(true))
                return;
            QMetaObject::invokeMethod(
                window,
                [window] {
                    print("probe: quit during the wait");
                    window->trayMenu()->actions().last()->trigger();
                },
                Qt::QueuedConnection);
        });
        const int code = app.exec();
        keyboard->setReportObserver(nullptr);
        HidLayer::setInstance(nullptr);
        return code;
    }
    DMacroPage *macro = window->macroPage();
    QObject::connect(macro, &DMacroPage::sigStopRecordMacro, [] { print("probe: recording stopped"); });

    // The key goes down once the keyboard's link is open; the program ends
    // once the link has answered it.
    QObject::connect(
        window, &DMainWidget::sigDeviceListHandedOn, [&] { keyboard->injectKeyReport(0, QByteArray(1, char(0x04))); });
    QTimer held;
    QObject::connect(&held, &QTimer::timeout, [&] {
        if (!keyAnswered(*keyboard))
            return;
        held.stop();
        if (how == "signal") {
            print("probe: key held");
            return;
        }
        macro->m_isRecordMacro = true;
        emit macro->sigStartRecordMacro(1);
        if (how == "quit")
            window->trayMenu()->actions().last()->trigger();
        else if (how == "windowclose")
            window->close();
        else
            window->findChild<QPushButton *>("pushButton_Close")->click();
    });
    held.start(10);

    const int code = app.exec();
    const QList<QByteArray> keyReports = keyboard->receivedReports(0x04);
    const bool wasHeld = !keyReports.isEmpty() && keyReports.first().mid(6, 8).count(char(0x04)) == 1;
    const bool released = !keyReports.isEmpty() && keyReports.last().mid(6, 8) == QByteArray(8, '\0');
    std::printf(
        "probe: key answered %s, last key report %s\n", wasHeld ? "held" : "never", released ? "empty" : "not empty");
    HidLayer::setInstance(nullptr);
    return code;
}
