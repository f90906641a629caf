// Starting the program with the user's session: the XDG autostart entry.
#include "autostart.h"

#include "store/safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
#if defined(Q_OS_WIN)
const char *const kRunKey = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
#endif

// Callers may pass a null error pointer when they do not want the reason.
void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

#if !defined(Q_OS_WIN)
// Writes the whole file or nothing: a failed write leaves any old entry.
bool writeEntryFile(const QString &path, const QByteArray &content, QString *error)
{
    QString reason;
    // The folder that holds the entry may not exist yet, so it is created before the file is
    // written.
    if (!safeFile::makeFolder(QFileInfo(path).absolutePath(), &reason)) {
        setError(error, QString("cannot create folder %1").arg(reason));
        return false;
    }
    if (!safeFile::write(path, content, &reason)) {
        setError(error, QString("cannot write %1: %2").arg(path, reason));
        return false;
    }
    return true;
}

bool removeEntryFile(const QString &path, QString *error)
{
    QFile file(path);
    // An entry that is already absent counts as removed.
    if (!file.exists() || file.remove())
        return true;
    setError(error, QString("cannot remove %1: %2").arg(path, file.errorString()));
    return false;
}
#endif

#if defined(Q_OS_LINUX) || (defined(Q_OS_UNIX) && !defined(Q_OS_MACOS))
// Quoting of one argument of a desktop entry's Exec key.
QString quoteExecArgument(QString argument)
{
    // The backslash is escaped first, so the backslashes added for the other characters are not
    // doubled. For example, a$b becomes "a\$b".
    for (const char *special : { "\\", "\"", "`", "$" })
        argument.replace(special, QString("\\") + special);
    return "\"" + argument + "\"";
}

QByteArray desktopEntry()
{
    const QString name = QCoreApplication::applicationName();
    QString text;
    text += "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Name=" + name + "\n";
    // Only the path is quoted; the argument is a fixed literal with no special characters.
    text += "Exec=" + quoteExecArgument(AutoStart::programPath()) + " " + AutoStart::autoStartArgument() + "\n";
    text += "Terminal=false\n";
    text += "X-GNOME-Autostart-enabled=true\n";
    return text.toUtf8();
}
#endif

#if defined(Q_OS_MACOS)
QByteArray launchAgent()
{
    // Escaping &, <, > and quotes keeps a path containing them from breaking the XML.
    auto escape = [](const QString &text) { return text.toHtmlEscaped(); };
    QString text;
    text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    text += "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";
    text += "<plist version=\"1.0\">\n<dict>\n";
    // The label is the file name without its last suffix. For example, …/com.org.app.plist gives
    // com.org.app.
    text += "  <key>Label</key>\n  <string>" + escape(QFileInfo(AutoStart::entryPath()).completeBaseName())
        + "</string>\n";
    text += "  <key>ProgramArguments</key>\n  <array>\n";
    text += "    <string>" + escape(AutoStart::programPath()) + "</string>\n";
    text += QString("    <string>") + AutoStart::autoStartArgument() + "</string>\n";
    text += "  </array>\n  <key>RunAtLoad</key>\n  <true/>\n</dict>\n</plist>\n";
    return text.toUtf8();
}
#endif
} // namespace

QString AutoStart::programPath()
{
    return QCoreApplication::applicationFilePath();
}

QString AutoStart::entryPath()
{
    const QString name = QCoreApplication::applicationName();
#if defined(Q_OS_WIN)
    // On Windows the entry is a registry value, so there is no file and the path stays empty.
    Q_UNUSED(name)
    return QString();
#elif defined(Q_OS_MACOS)
    const QString org = QCoreApplication::organizationName().toLower();
    // The organisation and application names are lowercased in the agent's file name.
    return QDir::homePath() + "/Library/LaunchAgents/com." + org + "." + name.toLower() + ".plist";
#else
    // The result is the autostart folder under the user's writable configuration location, with
    // one .desktop file named after the application.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart/" + name + ".desktop";
#endif
}

bool AutoStart::setEnabled(bool enabled, QString *error)
{
#if defined(Q_OS_WIN)
    QSettings run(kRunKey, QSettings::NativeFormat);
    const QString name = QCoreApplication::applicationName();
    // The value is the quoted native path followed by the argument, so a path with spaces stays
    // one word.
    if (enabled)
        run.setValue(name, "\"" + QDir::toNativeSeparators(programPath()) + "\" " + autoStartArgument());
    else
        run.remove(name);
    // Syncing flushes the change, so that status() reports whether the write actually succeeded.
    run.sync();
    if (run.status() != QSettings::NoError) {
        setError(error, "cannot write the Run key");
        return false;
    }
    return true;
#elif defined(Q_OS_MACOS)
    return enabled ? writeEntryFile(entryPath(), launchAgent(), error) : removeEntryFile(entryPath(), error);
#else
    return enabled ? writeEntryFile(entryPath(), desktopEntry(), error) : removeEntryFile(entryPath(), error);
#endif
}

bool AutoStart::isEnabled()
{
#if defined(Q_OS_WIN)
    // This checks only that a value with the application's name exists, not what it holds.
    return QSettings(kRunKey, QSettings::NativeFormat).contains(QCoreApplication::applicationName());
#else
    // This checks only that the entry file exists, not what it contains.
    return QFileInfo::exists(entryPath());
#endif
}
