// The program's command line: help, version and refused options on the
// terminal, and the options the program runs with.
#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <memory>

#ifndef ZEVRIN_VERSION
#error "ZEVRIN_VERSION is set by the build from the built-in defaults"
#endif

namespace {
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
    "      screen and on-board mode). Unset or empty: the real devices. Without\n"
    "      it and without a device the window shows \"Device not connected\".\n"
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
    "      The single-instance lock and socket.\n";

// The toolkit's own options, which QApplication reads from the same
// arguments later: (name, takes a value).
const struct
{
    const char *name;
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
    std::unique_ptr<QCoreApplication> app;
    static int argc = 1;
    static char name[] = "zevrin";
    static char *argv[] = { name, nullptr };
    if (!QCoreApplication::instance())
        app = std::make_unique<QCoreApplication>(argc, argv);
    return parser.helpText();
}
} // namespace

namespace commandline {
QString programVersion()
{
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
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(verbose);
    for (const auto &toolkit : kToolkitOptions) {
        QCommandLineOption option(QString::fromLatin1(toolkit.name), QString());
        if (toolkit.hasValue)
            option.setValueName("value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    Request request;
    if (!parser.parse(QStringList(QString::fromLatin1(kProgram)) + arguments)) {
        request.action = Action::Refuse;
        request.text = QString("%1: %2\nUsage: %1 [options]\nRun \"%1 --help\" for the options, the environment "
                               "and the files.\n")
                           .arg(kProgram, parser.errorText());
        return request;
    }
    request.verbose = parser.isSet(verbose);
    if (parser.isSet(help)) {
        request.action = Action::ShowHelp;
        request.text = helpText(parser) + QString::fromLatin1(kEnvironmentAndFiles);
    } else if (parser.isSet(version)) {
        request.action = Action::ShowVersion;
        request.text = QString("%1 %2\n").arg(kProgram, programVersion());
    }
    return request;
}
} // namespace commandline
