// The program's command line: the answers it gives on the terminal (help,
// version, a refused option) before any window or instance check, and the
// options it runs with.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace commandline {
enum class Action {
    Run, // start as usual
    ShowHelp, // print text on the standard output, exit 0
    ShowVersion, // print text on the standard output, exit 0
    Refuse, // print text on the standard error, exit with refusedExitCode
};

// Not 1, which a second start returns when it handed over to the running
// instance: a script can tell a mistyped option from that.
constexpr int refusedExitCode = 2;

struct Request
{
    Action action = Action::Run;
    bool verbose = false; // --verbose: the trace lines on the terminal too
    bool autoStart = false; // --AutoUp: started with the session, minimised
    QString text; // what to print for anything but Run
};

// Reads the arguments after the program's name. Qt's own options (-platform,
// -style, -display, …) are accepted, as the toolkit reads them later; other
// arguments that are not options are left to the single-instance handover
// (a second start passes on its last one). Works without an application
// object, and leaves none behind.
Request parse(const QStringList &arguments);

// Exit status of a start that found no display to show its window on.
constexpr int noDisplayExitCode = 1;

// What to print when the window platform the start will use (-platform,
// else QT_QPA_PLATFORM, else X11 or Wayland) needs a display that the
// environment does not name (DISPLAY for X11, WAYLAND_DISPLAY or the
// session's default socket for Wayland); empty when there is one, or the
// platform needs none (offscreen). Without it the toolkit aborts the start.
QString missingDisplay(const QStringList &arguments, const QProcessEnvironment &environment);
// The sentence and the ways to run without a display; why: what is missing.
QString noDisplayText(const QString &why);

// The program's version, as the package carries it ("1.6.2"). It is taken
// at build time from the About page's version in the built-in defaults.
QString programVersion();
} // namespace commandline
