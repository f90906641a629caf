// The process-wide data manager: per-user folders, settings flags, theme, fonts, device tables.
#pragma once

#include "store/devicelistrecords.h"
#include "settingsfile.h"
#include "themecolor.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>

class LogCollectClass;
class QSettings;

// The LCD product information a keyboard last reported: the first six comma
// fields of its reply, the sixth being the LCD firmware version.
struct lcdProductInfo
{
    char field1[64] = {};
    char field2[64] = {};
    char field3[64] = {};
    char field4[64] = {};
    char field5[128] = {};
    char firmwareVersion[64] = {};
};

// The process-wide data manager: per-user folders, the settings flags, the
// theme record and fonts, the device tables, the LCD state and the day log.
// Created on first use in the GUI thread and never destroyed; pages read and
// write its members directly. It takes no lock: GUI thread only.
class DDataManager : public QObject
{
    Q_OBJECT
public:
    // Tests build their own instances against a temporary data folder; the
    // program uses the one from instance().
    explicit DDataManager(QObject *parent = nullptr);

    static DDataManager *instance();

    void loadTheme(int themeIndex);
    QString normalizeColor(const QString &colour) const;
    // Kind 0 bold theme font, 1 normal theme font, anything else the default
    // font; the default font for every kind when local fonts are off.
    QFont getFont(int kind) const;
    // value as text in base, NUL-terminated, at most 12 bytes with the NUL.
    static void numberToChar(int value, char *dest, int base);
    int getLanguageNum(const QString &hidName) const;
    void writeLog(const QString &text);
    // The folder holding translation/, configDir/ and images/hidImages/:
    // $ZEVRIN_RESOURCES when set, else "Resources" beside the executable's
    // folder when there is one (a build), else the installed share/zevrin
    // relative to the executable. Needs no data manager instance.
    static QString getResourcesPath();
    void setSupportHidList(const QList<supportHidInfo> &list);

    void rebuildBoldFont();
    void rebuildNormalFont();
    void printRunning() const;
    static QString getAppDirPath();
    // Copies a built-in configDir resource into a fresh temporary folder;
    // the copy's path, or an empty text when the copy fails.
    static QString copyConfigResource(const QString &fileName);
    // Sets a widget's style sheet from a file read as Latin-1 up to its first
    // NUL; false when the file cannot be opened.
    static bool loadStyleSheet(const QString &path, QObject *widget);

    // Theme file of an index (anything outside 0..4 is the Black theme).
    QString themeFilePath(int themeIndex) const;

    static const char *settingsFileName() { return "ZevrinConfig.ini"; }
    static const char *defaultConfigResource() { return ":/images/configDir/ZevrinDefaultConfig.ini"; }
    QString userSettingsPath() const { return m_userConfigDir + "/" + settingsFileName(); }
    // Why the data folder, a folder in it or a file of the start could not be written (the first
    // failure, in the system's words); empty when all were. The main window tells it on screen.
    QString m_startFailure;
    void noteStartFailure(const QString &reason)
    {
        if (m_startFailure.isEmpty())
            m_startFailure = reason;
    }
    QString logDir() const { return m_appDataDir + "/LogCollect"; }

    QString m_appDataDir;
    QString m_userConfigDir;
    QString m_userGifTempDir;
    QString m_userDownloadingTempDir;
    QStringList m_hidNameList;
    QMap<QString, QString> m_hidLikeNameMap;
    QMap<QString, QString> m_hidProductNameMap;
    QMap<QString, int> m_hidKeyNumMap;
    QMap<QString, hidListInfo> m_hidListInfoMap;
    QList<supportHidInfo> m_supportHidList;
    LogCollectClass *m_logCollect = nullptr;
    bool m_useLocalFont = false;
    QFont m_boldFont;
    QFont m_normalFont;
    QFont m_defaultFont;
    ThemeColor m_themeColor;
    bool m_userConfig = false;
    bool m_bgImageIsUsing = false;
    bool m_versionChanged = false;
    bool m_isSynchronize = false;
    int32_t m_currentAppIndexNum = 0;
    bool m_isSupportAnimation = false;
    // brightness, red, green, blue, animation speed, picture width, picture
    // height, brightness maximum, speed maximum
    int32_t m_lcdConfig[9] = {};
    lcdProductInfo m_lcdProductInfo;

private:
    void createFolders();
    void openDayLog();
    int readStartSettings();
    void readVersion(const QVariantMap &settings, settingsFile::valueList &changes);
    void readDefaultFlags();
    QFont themeFont(int weight) const;
};
