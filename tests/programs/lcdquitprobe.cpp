// Starts the program's own application object, opens the LCD dialog as the
// main window does, picks the picture given as the argument in its file
// dialog and, once the picture worker has spent a second on it, quits
// through the tray menu's Quit. The worker is given minutes, so the program cannot end by
// the load ending first. Prints "probe: loading in <worker's process id>"
// before the quit; the exit
// code is what the program's own shut-down gives.
#include "emulator/emulatedhidlayer.h"
#include "hid/hidlayer.h"
#include "lcd/dlcdscreenabout.h"
#include "lcd/lcdpictureload.h"
#include "mainwindow/dappllication.h"
#include "mainwindow/dmainwidget.h"
#include "widgets/userprompt.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

namespace {
// The processor time the process has spent, in seconds; 0 when it is gone.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / sysconf(_SC_CLK_TCK)
                              : 0;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const QString picture = QString::fromLocal8Bit(argv[1]);
    EmulatedHidLayer layer;
    layer.addModel("BX326");
    HidLayer::setInstance(&layer);

    DAppllication app("Kaltrosen1.0.0", argc, argv, false);
    if (app.isRunning())
        return 1;
    LcdPictureLoad::setWorkerPath(QStringLiteral(ZEVRIN_PICTURE_WORKER));
    LcdDecodeLimits slow;
    slow.cpuMs = 600000;
    slow.wallMs = 600000;
    LcdPictureLoad::setLimits(slow);
    DMainWidget *window = app.mainWindow();
    userPromptScript prompts;
    prompts.answerPath(picture);
    // The dialog runs its own event loop, as it does for a user.
    QMetaObject::invokeMethod(window, "onOpenLedScreen", Qt::QueuedConnection);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = window->findChild<DLcdScreenAbout *>();
        if (!dialog)
            return;
        // The open button is refused while the dialog's start-up runs.
        if (prompts.asked().isEmpty() && !dialog->isBusy())
            QMetaObject::invokeMethod(dialog, "on_pushButton_OpenPicture_clicked", Qt::DirectConnection);
        auto *load = dialog->findChild<LcdPictureLoad *>();
        // Deep in the picture: a second of work, its start-up included.
        if (!dialog->isLoading() || !load || cpuSeconds(load->processId()) < 1.0)
            return;
        poll.stop();
        std::printf("probe: loading in %lld\n", load->processId());
        std::fflush(stdout);
        window->trayMenu()->actions().last()->trigger();
    });
    poll.start(10);

    const int code = app.exec();
    HidLayer::setInstance(nullptr);
    return code;
}
