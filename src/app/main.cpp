// The process entry: toolkit attributes that must precede the application
// object, then the application object (single instance, main window).
#include "app/dappllication.h"
#include "app/startup.h"

int main(int argc, char *argv[])
{
    disableAppSleep();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    // Nothing draws with OpenGL: without this, a real X server makes Qt load
    // its GLX integration and a software GL renderer, about 50 MB resident
    // and twice the time to the first window, for identical pictures.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, true);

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
