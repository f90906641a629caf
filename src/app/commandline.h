// The program's command line: the answers it gives on the terminal (help,
// version, a refused option) before any window or instance check, and the
// options it runs with.
#pragma once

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
    QString text; // what to print for anything but Run
};

// Reads the arguments after the program's name. Qt's own options (-platform,
// -style, -display, …) are accepted, as the toolkit reads them later; other
// arguments that are not options are left to the single-instance handover
// (a second start passes on its last one). Works without an application
// object, and leaves none behind.
Request parse(const QStringList &arguments);

// The program's version, as the package carries it ("1.6.2"). It is taken
// at build time from the About page's version in the built-in defaults.
QString programVersion();
} // namespace commandline
