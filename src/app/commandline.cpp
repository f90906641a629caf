// The program's command line: help, version and refused options on the
// terminal, and the options the program runs with.
#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

#ifndef ZEVRIN_VERSION
#error "ZEVRIN_VERSION is set by the build from the built-in defaults"
#endif

namespace {
// The name used in the usage, version, refusal and no-display texts, and passed to the parser as
// its first argument.
const char *const kProgram = "zevrin";

const char *const kDescription = "Configures Kaltrosen USB gaming keyboards and mice with RGB lighting: key\n"
                                 "functions, macros, lighting effects, profiles, mouse DPI and polling rate,\n"
                                 "the LCD screen and firmware information. One instance runs per user: a\n"
                                 "second start brings the running one's window to the front and ends.";

// What the option list cannot say; the manual page (zevrin.1) says the same.
const char *const kEnvironmentAndFiles =
    "\n"
    "Environment:\n"
    "  ZEVRIN_EMULATE=BX427,BX326,BX410\n"
    "      Talk to emulated devices of these models instead of the USB ones, to\n"
    "      try the program without a device: BX410 is a mouse, Dongle a 2.4G\n"
    "      receiver, any other name a keyboard of that model (BX326 has the LCD\n"
    "      screen and on-board mode); a model the program does not know is named\n"
    "      on the terminal with the known ones. Unset or empty: the real devices.\n"
    "      Without it and without a device the window shows \"Device not\n"
    "      connected\".\n"
    "  QT_LOGGING_RULES=\"zevrin.hid.debug=true\"\n"
    "      Show the trace lines of one area on the terminal (\"zevrin.*.debug=true\"\n"
    "      for all): zevrin.hid, zevrin.devicepage, zevrin.lighting, zevrin.mouse,\n"
    "      zevrin.macro, zevrin.onboard, zevrin.lcd, zevrin.mainwindow, zevrin.app,\n"
    "      zevrin.store and more. The terminal shows warnings and errors only.\n"
    "  ZEVRIN_RESOURCES=<folder>\n"
    "      Read translations and device pictures from this folder.\n"
    "\n"
    "Files:\n"
    "  ~/.local/share/Kaltrosen/Zevrin/UserConfig/ZevrinConfig.ini\n"
    "      Settings (the folder follows XDG_DATA_HOME).\n"
    "  ~/.local/share/Kaltrosen/Zevrin/LogCollect/\n"
    "      The day log, one file a day of 4 MB at most, the ten newest kept: every\n"
    "      trace line, warning and error (key presses only when asked for).\n"
    "  $XDG_RUNTIME_DIR/zevrin.lock, $XDG_RUNTIME_DIR/zevrin\n"
    "      The single-instance lock and socket.\n"
    "\n"
    "Display:\n"
    "  The program shows a window and needs a display: DISPLAY (X11) or\n"
    "  WAYLAND_DISPLAY (Wayland). Without one it says so and exits with status 1.\n"
    "  To run it without a screen, start it under a virtual X server\n"
    "  (xvfb-run zevrin) or on Qt's offscreen platform (zevrin -platform offscreen).\n";

// The toolkit's own options, which QApplication reads from the same
// arguments later: (name, takes a value).
const struct
{
    const char *name;
    // True when the option consumes the next argument, so "-style name" leaves no stray positional
    // argument behind.
    bool hasValue;
} kToolkitOptions[] = { { "platform", true }, { "platformpluginpath", true }, { "platformtheme", true },
    { "plugin", true }, { "qmljsdebugger", true }, { "qwindowgeometry", true }, { "qwindowicon", true },
    { "qwindowtitle", true }, { "reverse", false }, { "session", true }, { "style", true }, { "stylesheet", true },
    { "widgetcount", false }, { "display", true }, { "geometry", true }, { "title", true }, { "name", true },
    { "visual", true }, { "ncols", true }, { "cmap", false }, { "im", true }, { "inputstyle", true },
    { "nograb", false }, { "dograb", false }, { "sync", false }, { "testability", false } };

// QCommandLineParser names the program after the application object's first
// argument; when there is none yet, one lives for the length of the text.
QString helpText(const QCommandLineParser &parser)
{
    // Owns only an application object made here; it is destroyed on return, once the help text is
    // built.
    std::unique_ptr<QCoreApplication> app;
    // Static because QCoreApplication keeps argc by reference and keeps argv, so both must outlive
    // the object.
    static int argc = 1;
    static char name[] = "zevrin";
    static char *argv[] = { name, nullptr };
    if (!QCoreApplication::instance())
        app = std::make_unique<QCoreApplication>(argc, argv);
    return parser.helpText();
}
} // namespace

namespace commandline {
// %1 is the program's name in all three places and why fills the parentheses: why "DISPLAY is not
// set" ends the first line with "(DISPLAY is not set)."
QString noDisplayText(const QString &why)
{
    return QString("%1: no display was found (%2).\n"
                   "Zevrin shows a window and needs a graphical session. To run it without one,\n"
                   "start it under a virtual X server:\n"
                   "  xvfb-run %1\n"
                   "or on Qt's offscreen platform, which draws into memory only:\n"
                   "  %1 -platform offscreen\n")
        .arg(QString::fromLatin1(kProgram), why);
}

// Returns empty as soon as one listed platform has its display or needs none, so text comes back
// only when every entry is X11 or Wayland and none can connect.
QString missingDisplay(const QStringList &arguments, const QProcessEnvironment &environment)
{
    // As the toolkit reads them: "-platform name" ("--platform" too), else
    // the environment, else its default here, X11. A value may list
    // platforms to try in turn ("wayland;xcb"), each with options after ":".
    QString platform;
    bool displayArgument = false;
    // Stopping one short keeps at(i + 1) in range; a "-platform" or "-display" given as the last
    // argument is ignored.
    for (int i = 0; i + 1 < arguments.size(); ++i) {
        // One dash is dropped from "--" names so both spellings compare alike; a later -platform
        // replaces an earlier one.
        const QString name = arguments.at(i).startsWith("--") ? arguments.at(i).mid(1) : arguments.at(i);
        if (name == QLatin1String("-platform"))
            platform = arguments.at(i + 1);
        else if (name == QLatin1String("-display"))
            displayArgument = true;
    }
    // The command line wins over QT_QPA_PLATFORM, and an empty variable counts as unset.
    if (platform.isEmpty())
        platform = environment.value("QT_QPA_PLATFORM");
    // Unasked, the toolkit takes X11, or Wayland in some Wayland sessions:
    // either display will do.
    const bool byDefault = platform.isEmpty();
    if (byDefault)
        platform = QStringLiteral("xcb;wayland");
    QStringList missing;
    for (const QString &entry : platform.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The platform name is the part before the first ":", trimmed, so "wayland:option" is
        // checked as Wayland.
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name == QLatin1String("xcb")) {
            // A -display argument counts as a display for X11 even when DISPLAY is unset.
            if (displayArgument || !environment.value("DISPLAY").isEmpty())
                return QString();
            missing << "DISPLAY is not set";
        } else if (name.startsWith(QLatin1String("wayland"))) {
            // Without WAYLAND_DISPLAY the client library tries "wayland-0" in
            // the runtime folder.
            const QString runtime = environment.value("XDG_RUNTIME_DIR");
            // Any name starting with "wayland" is checked this way; the wayland-0 socket need only
            // exist.
            if (!environment.value("WAYLAND_DISPLAY").isEmpty()
                || (!runtime.isEmpty() && QFileInfo::exists(runtime + "/wayland-0")))
                return QString();
            missing << "WAYLAND_DISPLAY is not set";
        } else {
            // offscreen, minimal, vnc, eglfs, linuxfb: no display to name.
            return QString();
        }
    }
    // Two Wayland entries, or xcb listed twice, would add the same sentence twice.
    missing.removeDuplicates();
    // Empty only when the value held no names, such as ";;", which splits to nothing.
    if (missing.isEmpty())
        return QString();
    // With nothing set and no wayland-0 socket, the default collects both sentences but reports
    // "neither DISPLAY nor WAYLAND_DISPLAY is set"; an explicit "wayland;xcb" reports
    // "WAYLAND_DISPLAY is not set; DISPLAY is not set".
    return noDisplayText(byDefault ? QString("neither DISPLAY nor WAYLAND_DISPLAY is set") : missing.join("; "));
}

QString programVersion()
{
    // ZEVRIN_VERSION must expand to a string literal for QStringLiteral.
    return QStringLiteral(ZEVRIN_VERSION);
}

Request parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    // "-platform xcb" and "-h" as Qt and users write them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({ "h", "help" }, "Show this help and exit.");
    const QCommandLineOption version("version", "Show the version and exit.");
    const QCommandLineOption verbose("verbose",
        "Show the program's trace lines (what it sends to and hears from the "
        "devices, page changes, file work) on the terminal as well as in the day log.");
    // The argument the auto-start entry starts the program with.
    const QCommandLineOption autoStart("AutoUp",
        "Start minimised (hidden in the tray when \"Minimize startup to tray\" is on), as the "
        "auto-start entry does.");
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(verbose);
    parser.addOption(autoStart);
    // Registered but hidden from the help, so the parser accepts them rather than refusing them as
    // unknown.
    for (const auto &toolkit : kToolkitOptions) {
        QCommandLineOption option(QString::fromLatin1(toolkit.name), QString());
        if (toolkit.hasValue)
            option.setValueName("value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    Request request;
    // The program's name goes first because the parser skips its first argument; an unknown
    // option, or an option missing its value, fails, while plain words pass as positional
    // arguments.
    if (!parser.parse(QStringList(QString::fromLatin1(kProgram)) + arguments)) {
        request.action = Action::Refuse;
        request.text = QString("%1: %2\nUsage: %1 [options]\nRun \"%1 --help\" for the options, the environment "
                               "and the files.\n")
                           .arg(kProgram, parser.errorText());
        return request;
    }
    // Read before help and version, so these flags are filled in every request that parsed.
    request.verbose = parser.isSet(verbose);
    request.autoStart = parser.isSet(autoStart);
    // Help wins when both --help and --version are given; with neither, the action stays Run.
    if (parser.isSet(help)) {
        request.action = Action::ShowHelp;
        // The parser's option list, then the environment, files and display notes that it has no
        // place for.
        request.text = helpText(parser) + QString::fromLatin1(kEnvironmentAndFiles);
    } else if (parser.isSet(version)) {
        request.action = Action::ShowVersion;
        request.text = QString("%1 %2\n").arg(kProgram, programVersion());
    }
    return request;
}
} // namespace commandline
