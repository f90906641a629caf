// The program's entry: toolkit attributes that must precede the application
// object, the choice of real or emulated devices, then the application object.
#include "app/commandline.h"
#include "app/logcategories.h"
#include "app/messagelog.h"
#include "app/startup.h"
#include "emulator/emulatedhidlayer.h"
#include "mainwindow/dappllication.h"
#include "store/recordtext.h"

#include <cstdio>

#include <QProcessEnvironment>
#include <QStringList>

#if defined(__SANITIZE_ADDRESS__)
// A sanitizer build checks for leaks at exit. These are the toolkit's, not the
// program's: libdbus keeps the read buffer of Qt's D-Bus thread (the session
// bus that the X11 platform opens) to the end, and the offscreen platform its
// screens. The program itself never calls libdbus, only Qt's D-Bus classes.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:libqoffscreen.so\n"
           "leak:QPlatformScreen::QPlatformScreen\n"
           "leak:QScreen::QScreen\n"
           "leak:QWindowSystemInterface::handleScreenAdded\n";
}

// ... and keeps the terminal as quiet as an ordinary build: no table of the
// suppressions used.
extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

int main(int argc, char *argv[])
{
    // First, so that no line reaches the terminal unasked: a user sees
    // warnings and errors, the trace goes to the day log (README, "Logging").
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Help, the version and a refused option are answered on the terminal,
    // before the window and before a running instance is asked to show
    // itself.
    const commandline::Request request = commandline::parse(arguments);
    if (request.action != commandline::Action::Run) {
        const bool refused = request.action == commandline::Action::Refuse;
        std::fputs(request.text.toLocal8Bit().constData(), refused ? stderr : stdout);
        return refused ? commandline::refusedExitCode : 0;
    }
    // Without a display the toolkit would abort (a core dump and its advice
    // to reinstall): say what is missing and how to run without it.
    const QString noDisplay = commandline::missingDisplay(arguments, QProcessEnvironment::systemEnvironment());
    if (!noDisplay.isEmpty()) {
        std::fputs(noDisplay.toLocal8Bit().constData(), stderr);
        return commandline::noDisplayExitCode;
    }
    messagelog::install(request.verbose);
    // A display that is named but cannot be opened (no server there) is
    // found only by the toolkit; it ends the start the same way.
    const QString display = qEnvironmentVariable("DISPLAY");
    messagelog::setNoPlatformText(commandline::noDisplayText(display.isEmpty()
            ? QString("the display could not be opened")
            : QString("the display \"%1\" could not be opened").arg(printableText(display))));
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

    // The auto-start entry's start shows no window: the main window starts
    // minimised, as the setting's check box says.
    DAppllication::setStartMinimized(request.autoStart);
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
