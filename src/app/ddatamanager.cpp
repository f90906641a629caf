// The data manager: per-user folders, settings flags, themes and fonts, device tables, day log.
#include "ddatamanager.h"

#include "logcategories.h"
#include "logcollectclass.h"
#include "messagelog.h"
#include "plainini.h"
#include "resources.h"
#include "settingsfile.h"
#include "store/safefile.h"
#include "store/storelog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMetaObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace {
const char *const kBuiltInThemes[] = {
    ":/images/StyleQss/BlackThemeConfig.ini", ":/images/StyleQss/LightThemeConfig.ini",
    ":/images/StyleQss/BlueThemeConfig.ini",  ":/images/StyleQss/PinkThemeConfig.ini",
    ":/images/StyleQss/OtherThemeConfig.ini",
};
const char *const kDefaultVersion = "V_1.00.00";
const char *const kDefaultFontFamily = "Microsoft YaHei";


// The store logs from the GUI thread and from macro player threads; the day
// log is not locked, so lines from elsewhere are handed to its thread.
void storeLineToDayLog(const QString &text)
{
    DDataManager *data = DDataManager::instance();
    if (QThread::currentThread() == data->thread())
        data->writeLog(text);
    else
        QMetaObject::invokeMethod(
            data, [data, text] { data->writeLog(text); }, Qt::QueuedConnection);
}
} // namespace

DDataManager::DDataManager(QObject *parent)
    : QObject(parent)
{
    initZevrinResources();
    createFolders();
    openDayLog();
    const int themeIndex = readStartSettings();
    loadTheme(themeIndex);
    m_defaultFont.setFamily(kDefaultFontFamily);
    readDefaultFlags();
}

DDataManager *DDataManager::instance()
{
    static DDataManager *const manager = [] {
        auto *created = new DDataManager;
        setStoreLogSink(&storeLineToDayLog);
        return created;
    }();
    return manager;
}

void DDataManager::createFolders()
{
    m_appDataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    m_userConfigDir = m_appDataDir + "/UserConfig";
    m_userGifTempDir = m_appDataDir + "/UserGifTempDir";
    m_userDownloadingTempDir = m_appDataDir + "/UserDownloadingTempDir";
    for (const QString &folder :
        { m_appDataDir, m_userConfigDir, m_userGifTempDir, m_userDownloadingTempDir, logDir() }) {
        QString reason;
        if (!safeFile::makeFolder(folder, &reason)) {
            qWarning().noquote() << "Cannot create folder" << folder << "-" << reason;
            noteStartFailure(reason);
        }
    }
}

void DDataManager::openDayLog()
{
    m_logCollect = new LogCollectClass(this);
    m_logCollect->openLogFile(QFile::encodeName(logDir()).constData(), 1);
    messagelog::setDayLog(m_logCollect); // the program's trace lines go here from now on
    m_logCollect->writeLog(
        QString("********************--------------------Start collect log:%1")
            .arg(QDateTime::currentDateTime().toString("yyyy/MM/dd hh:mm:ss ddd"))
            .toLocal8Bit()
            .constData());
}

// Reads the theme index and background flag, and writes back in one save
// what is missing or unusable (a theme index out of range takes the
// default); returns the theme index to load.
int DDataManager::readStartSettings()
{
    const QString path = userSettingsPath();
    QString why;
    const QVariantMap settings = settingsFile::read(path, &why);
    if (!why.isEmpty())
        writeLog(QString("Settings file %1 could not be read (%2); using defaults").arg(path, why));

    settingsFile::valueList changes;
    const std::optional<int> storedTheme = settingsFile::storedThemeIndex(path);
    int themeIndex = storedTheme.value_or(settingsFile::kThemeIndexDefault);
    if (!storedTheme)
        changes.append({ settingsFile::kThemeIndexKey, themeIndex });

    if (settings.contains("ThemeBgImage/BgImageIsUsing"))
        m_bgImageIsUsing = settings.value("ThemeBgImage/BgImageIsUsing").toBool();
    else
        changes.append({ "ThemeBgImage/BgImageIsUsing", false });

    const QVariantMap defaults = plainIni::readFile(defaultConfigResource(), plainIni::rawBytes::Latin1);
    m_userConfig = defaults.value("MyselfConfig/userConfig", false).toBool();

    // The "Other" theme only exists with the user-configuration switch on.
    if (!m_userConfig && themeIndex == 4) {
        themeIndex = settingsFile::kThemeIndexDefault;
        changes.append({ settingsFile::kThemeIndexKey, themeIndex });
    }
    // One write of the file for all of the start's changes.
    readVersion(settings, changes);
    QString reason;
    if (!changes.isEmpty() && !settingsFile::write(path, changes, &reason)) {
        writeLog(QString("Settings file %1 could not be updated: %2").arg(path, reason));
        noteStartFailure(reason);
    }
    return themeIndex;
}

void DDataManager::readVersion(const QVariantMap &settings, settingsFile::valueList &changes)
{
    const QVariantMap defaults = plainIni::readFile(defaultConfigResource(), plainIni::rawBytes::Latin1);
    const QString current = defaults.value("AppVersion/Version", kDefaultVersion).toString();

    QString stored;
    if (settings.contains("oldVersion/VersionInfo"))
        stored = settings.value("oldVersion/VersionInfo").toString();
    m_versionChanged = current != stored;
    if (m_versionChanged)
        changes.append({ "oldVersion/VersionInfo", current });
}

void DDataManager::readDefaultFlags()
{
    const QVariantMap defaults = plainIni::readFile(defaultConfigResource(), plainIni::rawBytes::Latin1);
    m_isSynchronize = defaults.value("LightSynchronize/isSynchronize", false).toBool();
    m_currentAppIndexNum = defaults.value("AppIndexNum/CurrentAppIndexNum", 0).toInt();
    m_isSupportAnimation = defaults.value("SupportAnimation/isSupportAnimation", false).toBool();
}

QString DDataManager::themeFilePath(int themeIndex) const
{
    if (themeIndex == 4 && m_userConfig)
        return getResourcesPath() + "/configDir/OtherThemeConfig.ini";
    if (themeIndex < 0 || themeIndex > 4)
        themeIndex = 0;
    return kBuiltInThemes[themeIndex];
}

void DDataManager::loadTheme(int themeIndex)
{
    const QString path = themeFilePath(themeIndex);
    ThemeColor theme;
    if (!QFile::exists(path)) {
        writeLog(QString("Theme file %1 is missing; the theme has no colours").arg(path));
    } else {
        // The "Other" theme lies among the installed files, which its
        // user may edit: read as plain text like every INI file.
        const QVariantMap file = plainIni::readFile(path, plainIni::rawBytes::Utf8);
        const int fontField = ThemeColor::fieldCount - 1;
        for (int i = 0; i < fontField; ++i) {
            QString value = file.value(QString("ThemeColor/") + ThemeColor::keys()[i]).toString();
            theme.field(i) = normalizeColor(value.replace('.', ','));
        }
        theme.TextFont = file.value("ThemeColor/TextFont").toString();
    }
    m_themeColor = theme;
    rebuildBoldFont();
    rebuildNormalFont();
}

QString DDataManager::normalizeColor(const QString &colour) const
{
    if (m_bgImageIsUsing)
        return colour;
    if (colour.count(',') == 3)
        return colour.left(colour.lastIndexOf(','));
    return colour;
}

QFont DDataManager::themeFont(int weight) const
{
    return QFont(m_themeColor.TextFont, 10, weight, false);
}

void DDataManager::rebuildBoldFont()
{
    m_boldFont = themeFont(QFont::Bold);
}

void DDataManager::rebuildNormalFont()
{
    m_normalFont = themeFont(QFont::Normal);
}

QFont DDataManager::getFont(int kind) const
{
    if (!m_useLocalFont)
        return m_defaultFont;
    switch (kind) {
    case 0:
        return m_boldFont;
    case 1:
        return m_normalFont;
    default:
        return m_defaultFont;
    }
}

void DDataManager::numberToChar(int value, char *dest, int base)
{
    if (!dest)
        return;
    const QByteArray text = QString::number(value, base).toLatin1();
    // Callers give 12 bytes, which every int in base 10 fits; longer texts of
    // other bases are cut rather than overrun the buffer.
    qstrncpy(dest, text.constData(), 12);
}

int DDataManager::getLanguageNum(const QString &hidName) const
{
    const auto it = m_hidListInfoMap.constFind(hidName);
    return it == m_hidListInfoMap.constEnd() ? 31 : it->LanguageNum;
}

void DDataManager::writeLog(const QString &text)
{
    if (m_logCollect)
        m_logCollect->writeLog(text.toLocal8Bit().constData());
}

QString DDataManager::getResourcesPath()
{
    const QString overridden = qEnvironmentVariable("ZEVRIN_RESOURCES");
    if (!overridden.isEmpty())
        return QDir::cleanPath(overridden);
    // Run from the build, the resources lie in Resources beside bin/; an
    // installed program finds them in share/zevrin, relative to its folder.
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString beside = appDir.left(appDir.lastIndexOf('/')) + "/Resources";
    if (QFileInfo(beside).isDir())
        return beside;
    return QDir::cleanPath(appDir + "/" + QLatin1String(ZEVRIN_DATA_FROM_BIN));
}

void DDataManager::setSupportHidList(const QList<supportHidInfo> &list)
{
    m_supportHidList = list;
}

void DDataManager::printRunning() const
{
    qCDebug(lcApp) << "------------------------- *** App Runing *** ------------------------------";
}

QString DDataManager::getAppDirPath()
{
    return QCoreApplication::applicationDirPath();
}

QString DDataManager::copyConfigResource(const QString &fileName)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return QString();
    folder.setAutoRemove(false);
    const QString copy = folder.path() + "/" + fileName;
    // Written plainly, not with QFile::copy, which waits for the disk to
    // hold the copy: this one is read once and removed, and the wait (two
    // of them at every start) came before the first window.
    QFile source(":/images/configDir/" + fileName);
    QFile target(copy);
    bool copied = source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly);
    if (copied) {
        const QByteArray bytes = source.readAll();
        copied = target.write(bytes) == bytes.size() && target.flush();
    }
    target.close();
    if (!copied) {
        QDir(folder.path()).removeRecursively();
        return QString();
    }
    return copy;
}

bool DDataManager::loadStyleSheet(const QString &path, QObject *widget)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const int end = bytes.indexOf('\0');
    const QString sheet = QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
    if (widget)
        widget->setProperty("styleSheet", sheet);
    return true;
}
