// The program's entry: toolkit attributes that must precede the application
// object, the choice of real or emulated devices, then the application object.
#include "app/logcategories.h"
#include "app/messagelog.h"
#include "app/startup.h"
#include "emulator/emulatedhidlayer.h"
#include "mainwindow/dappllication.h"

#include <QStringList>

int main(int argc, char *argv[])
{
    // First, so that no line reaches the terminal unasked: a user sees
    // warnings and errors, the trace goes to the day log (README, "Logging").
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    messagelog::install(messagelog::verboseRequested(arguments));
    disableAppSleep();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    // Nothing draws with OpenGL: without this, a real X server makes Qt load
    // its GLX integration and a software GL renderer, about 50 MB resident
    // and twice the time to the first window, for identical pictures.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, true);
    // Before the application object, whose window starts listing devices;
    // the layer then lives as long as the process.
    if (auto emulated = EmulatedHidLayer::fromEnvironment()) {
        qCInfo(lcApp).noquote() << "HID: emulated devices" << qEnvironmentVariable("ZEVRIN_EMULATE");
        HidLayer::setInstance(emulated.release());
    }

    DAppllication app("Kaltrosen1.0.0", argc, argv, false);
    if (app.isRunning())
        return 1;

    const int code = app.exec();
    if (code == 123) {
        startDetachedProcess(QCoreApplication::applicationFilePath(), "reopen");
        return 123;
    }
    return code;
}
