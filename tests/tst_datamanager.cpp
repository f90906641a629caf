// Tests of the data manager: folders, settings flags, themes, fonts, day log.
#include "app/ddatamanager.h"
#include "app/settingsfile.h"
#include "store/storelog.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QUrl>
#include <QSettings>
#include <QThread>
#include <QtTest>

#include <memory>

class tst_DataManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void firstStartCreatesFoldersAndDefaults();
    void secondStartSeesNoVersionChange();
    void otherThemeWithoutUserConfigFallsBackToBlack();
    void corruptSettingsFileGivesDefaults();
    void storedThemeOutOfRangeIsReplacedByDefault_data();
    void storedThemeOutOfRangeIsReplacedByDefault();
    void themeValues_data();
    void themeValues();
    void themeIndexOutOfRangeLoadsBlack();
    void otherThemeFromOverrideFolder();
    void settingsAreReadAsText_data();
    void settingsAreReadAsText();
    void themeValuesAreReadAsText();
    void settingsTooLargeToReadAreNotWritten();
    void missingOverrideThemeLeavesEmptyFields();
    void themeFonts();
    void getFontFollowsLocalFontSwitch();
    void getLanguageNum();
    void numberToChar_data();
    void numberToChar();
    void loadStyleSheet_data();
    void loadStyleSheet();
    void resourcesPathOverride();
    void storeLinesReachTheDayLog();

private:
    // Returns QSettings by value, which compiles only through C++17 guaranteed copy elision, since
    // QSettings is a QObject and can be neither copied nor moved. Each call opens and reads the
    // file again.
    static QSettings userSettings(const DDataManager &data)
    {
        return QSettings(data.userSettingsPath(), QSettings::IniFormat);
    }
};

void tst_DataManager::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
}

void tst_DataManager::firstStartCreatesFoldersAndDefaults()
{
    ScopedDataHome home;
    // The app's data folder must not exist yet, so everything checked below was created by the
    // constructor.
    QVERIFY(!QDir(home.appDataDir()).exists());

    DDataManager data;
    // QVERIFY2 names the missing subfolder when the check fails.
    for (const char *sub : {"UserConfig", "UserGifTempDir", "UserDownloadingTempDir", "LogCollect"})
        QVERIFY2(QDir(home.appDataDir() + "/" + sub).exists(), sub);
    QCOMPARE(data.m_userConfigDir, home.appDataDir() + "/UserConfig");

    QSettings settings(data.userSettingsPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("Theme/selectThemeIndex").toInt(), 0);
    QCOMPARE(settings.value("ThemeBgImage/BgImageIsUsing").toBool(), false);
    // With no stored version on a first start, the current one is written and the manager reports
    // a version change.
    QCOMPARE(settings.value("oldVersion/VersionInfo").toString(), QString("V_1.06.02"));
    QVERIFY(data.m_versionChanged);

    // The built-in defaults reach the flags.
    QVERIFY(!data.m_userConfig);
    QVERIFY(!data.m_isSynchronize);
    QVERIFY(!data.m_isSupportAnimation);
    QCOMPARE(data.m_currentAppIndexNum, 0);

    // The day log got its start line.
    const QStringList logs = QDir(data.logDir()).entryList(QDir::Files);
    // Exactly one day-log file is expected after the first start.
    QCOMPARE(logs.size(), 1);
    // Written by the log's own thread.
    const auto startLine = [&] {
        QFile log(data.logDir() + "/" + logs.first());
        return log.open(QIODevice::ReadOnly)
            && log.readAll().contains("__********************--------------------Start collect log:");
    };
    QTRY_VERIFY(startLine());
}

void tst_DataManager::secondStartSeesNoVersionChange()
{
    ScopedDataHome home;
    {
        // Scoped so the first manager is destroyed before the second one is made.
        DDataManager first;
        QVERIFY(first.m_versionChanged);
    }
    DDataManager second;
    QVERIFY(!second.m_versionChanged);

    // An older stored version counts as a change and is replaced.
    {
        // In its own block so the QSettings destructor writes the older version to disk before the
        // third manager reads the file.
        QSettings settings(second.userSettingsPath(), QSettings::IniFormat);
        settings.setValue("oldVersion/VersionInfo", "V_1.05.00");
    }
    DDataManager third;
    QVERIFY(third.m_versionChanged);
    // The older stored version is replaced with the current one.
    QCOMPARE(userSettings(third).value("oldVersion/VersionInfo").toString(), QString("V_1.06.02"));
}

void tst_DataManager::otherThemeWithoutUserConfigFallsBackToBlack()
{
    ScopedDataHome home;
    QDir().mkpath(home.appDataDir() + "/UserConfig");
    {
        QSettings settings(home.appDataDir() + "/UserConfig/ZevrinConfig.ini", QSettings::IniFormat);
        // Index 4 is stored while the manager's user-config flag keeps its default of false. The
        // index is expected to be rewritten as 0 and the black colours loaded.
        settings.setValue("Theme/selectThemeIndex", 4);
    }
    DDataManager data;
    QCOMPARE(userSettings(data).value("Theme/selectThemeIndex").toInt(), 0);
    QCOMPARE(data.m_themeColor.MainWidgetBgColor, QString("30,30,30"));
    QCOMPARE(data.m_themeColor.TextCheckedColor, QString("0,128,255"));
}

void tst_DataManager::corruptSettingsFileGivesDefaults()
{
    ScopedDataHome home;
    QDir().mkpath(home.appDataDir() + "/UserConfig");
    QFile file(home.appDataDir() + "/UserConfig/ZevrinConfig.ini");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The length is given explicitly because the bytes begin with NUL, which would otherwise stop
    // the array at its first byte.
    file.write(QByteArray("\x00\xff[[[Theme\nselectThemeIndex==\x01\n", 32));
    file.close();

    DDataManager data;
    // An unreadable file is expected to yield the built-in defaults: black text colour and
    // pictures off.
    QCOMPARE(data.m_themeColor.TextDefaultColor, QString("205,205,205"));
    QVERIFY(!data.m_bgImageIsUsing);
}

void tst_DataManager::storedThemeOutOfRangeIsReplacedByDefault_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("999") << "999";
    QTest::newRow("negative") << "-1";
    QTest::newRow("not a number") << "Light";
}

// A theme index the program has no theme for is not kept from start to
// start: the default takes its place, in the file too.
void tst_DataManager::storedThemeOutOfRangeIsReplacedByDefault()
{
    QFETCH(QString, stored);
    ScopedDataHome home;
    QDir().mkpath(home.appDataDir() + "/UserConfig");
    {
        QSettings settings(home.appDataDir() + "/UserConfig/ZevrinConfig.ini", QSettings::IniFormat);
        settings.setValue("Theme/selectThemeIndex", stored);
        // An unrelated setting is stored alongside, so the test also checks that replacing the
        // index leaves other keys alone.
        settings.setValue("CloseToTray/isCloseToTray", false);
    }
    DDataManager data;
    // Read as text because the replacement is expected to appear in the file as "0".
    QCOMPARE(userSettings(data).value("Theme/selectThemeIndex").toString(), QString("0"));
    QCOMPARE(userSettings(data).value("CloseToTray/isCloseToTray").toBool(), false);
    QCOMPARE(data.m_themeColor.TextCheckedColor, QString("0,128,255"));
}

void tst_DataManager::themeValues_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("bgImage");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("black main bg, pictures off") << 0 << false << "MainWidgetBgColor" << "30,30,30";
    // With pictures on, black's main background gains a fourth part of 128. Light's home
    // background gains ",1", while blue keeps three parts either way.
    QTest::newRow("black main bg, pictures on") << 0 << true << "MainWidgetBgColor" << "30,30,30,128";
    QTest::newRow("black checked text") << 0 << false << "TextCheckedColor" << "0,128,255";
    QTest::newRow("light home bg, pictures on") << 1 << true << "HomeBgColor" << "240,240,240,1";
    QTest::newRow("light home bg, pictures off") << 1 << false << "HomeBgColor" << "240,240,240";
    QTest::newRow("blue three-part colour") << 2 << true << "MainWidgetBgColor" << "100,149,237";
    QTest::newRow("pink last colour") << 3 << false << "UpgradeProgressBarBottomColor" << "65,65,65";
    QTest::newRow("pink first colour") << 3 << false << "TextDefaultColor" << "255,255,255";
    // A font name with a blank inside is expected to come through whole.
    QTest::newRow("font keeps its blank") << 1 << false << "TextFont" << "Microsoft YaHei";
}

void tst_DataManager::themeValues()
{
    QFETCH(int, theme);
    QFETCH(bool, bgImage);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    ScopedDataHome home;
    DDataManager data;
    data.m_bgImageIsUsing = bgImage;
    data.loadTheme(theme);

    const auto &keys = ThemeColor::keys();
    // Finds the key's position in ThemeColor::keys(), so that field(i) can read the matching
    // member by index.
    const auto it = std::find_if(keys.begin(), keys.end(), [&](const char *k) { return key == k; });
    QVERIFY(it != keys.end());
    QCOMPARE(data.m_themeColor.field(int(it - keys.begin())), expected);
}

void tst_DataManager::themeIndexOutOfRangeLoadsBlack()
{
    ScopedDataHome home;
    DDataManager data;
    for (int index : {-1, 5, 99}) {
        // Theme 1 is loaded before each bad index, so the black value checked next comes from the
        // out-of-range call itself.
        data.loadTheme(1);
        data.loadTheme(index);
        QCOMPARE(data.m_themeColor.AllBgColor, QString("50,50,50"));
    }
    // Every one of the 68 fields is filled in every built-in theme.
    for (int theme = 0; theme < 4; ++theme) {
        data.loadTheme(theme);
        for (int i = 0; i < ThemeColor::fieldCount; ++i)
            QVERIFY2(!data.m_themeColor.field(i).isEmpty(), ThemeColor::keys()[i]);
    }
}

void tst_DataManager::otherThemeFromOverrideFolder()
{
    ScopedDataHome home;
    QTemporaryDir resources;
    QDir().mkpath(resources.path() + "/configDir");
    QFile file(resources.path() + "/configDir/OtherThemeConfig.ini");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[ThemeColor]\r\nTextDefaultColor = 1.2.3\r\nMainWidgetBgColor=4.5.6.7\r\nTextFont=Serif\r\n");
    file.close();
    // Points resource lookup at the temporary folder, and the line after loadTheme restores the
    // build folder so later tests see the normal resources.
    qputenv("ZEVRIN_RESOURCES", QFile::encodeName(resources.path()));

    DDataManager data;
    // The flag is set so that index 4 loads the override file instead of falling back to black.
    data.m_userConfig = true;
    data.loadTheme(4);
    qputenv("ZEVRIN_RESOURCES", ZEVRIN_RESOURCES_BUILD_DIR);

    QCOMPARE(data.m_themeColor.TextDefaultColor, QString("1,2,3"));
    QCOMPARE(data.m_themeColor.MainWidgetBgColor, QString("4,5,6"));
    QCOMPARE(data.m_themeColor.TextFont, QString("Serif"));
    QCOMPARE(data.m_themeColor.AllBgColor, QString()); // missing key, empty field
}

void tst_DataManager::settingsAreReadAsText_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("read"); // invalid: read as missing
    // A filled 64 by 64 mono image, stored below as a QVariant so that QSettings serialises it.
    QImage picture(64, 64, QImage::Format_Mono);
    picture.fill(0);
    QTest::newRow("a picture") << QVariant(picture) << QVariant();
    QTest::newRow("an address") << QVariant(QUrl("https://example.org/")) << QVariant();
    QTest::newRow("a rectangle") << QVariant(QRect(1, 2, 3, 4)) << QVariant();
    // Bytes come back as text. Strings that QSettings escapes when it writes them must come back
    // unchanged.
    QTest::newRow("bytes") << QVariant(QByteArray("raw")) << QVariant(QString("raw"));
    QTest::newRow("a text starting with @") << QVariant(QString("@Variant(x)")) << QVariant(QString("@Variant(x)"));
    QTest::newRow("a quoted list") << QVariant(QString("a, b; c")) << QVariant(QString("a, b; c"));
}

// The settings file holds numbers, flags and texts. A value that QSettings
// would decode into an object (a picture declaring any size is decoded on
// the spot, at each of the start's reads) is never decoded: it reads as
// missing, and a change of another setting keeps its line as it is.
void tst_DataManager::settingsAreReadAsText()
{
    QFETCH(QVariant, stored);
    QFETCH(QVariant, read);
    QTemporaryDir dir;
    const QString path = dir.filePath("ZevrinConfig.ini");
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue("Theme/selectThemeIndex", 1);
        settings.setValue("Stored/value", stored);
        settings.setValue("CloseToTray/isCloseToTray", true);
    }
    const QVariantMap values = settingsFile::read(path);
    for (auto it = values.begin(); it != values.end(); ++it)
        QVERIFY2(it.value().type() == QVariant::String, qPrintable(it.key()));
    QCOMPARE(values.value("Stored/value"), read);
    QCOMPARE(values.value("Theme/selectThemeIndex"), QVariant(QString("1")));
    QCOMPARE(settingsFile::storedThemeIndex(path), std::optional<int>(1));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // Slices the file from the [Stored] section header before the write. After the write, the
    // header through the end of its value= line must appear unchanged.
    const QByteArray storedLine = before.mid(before.indexOf("[Stored]"));
    // Writes two keys in one call, one new and one that overwrites an existing value.
    QVERIFY(settingsFile::write(path, { { "Language/selectLanguageIndex", 3 }, { "CloseToTray/isCloseToTray", false } }));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    QVERIFY(after.contains(storedLine.left(storedLine.indexOf('\n', storedLine.indexOf("value=")))));
    // Written as QSettings writes, and read back by it.
    const QSettings check(path, QSettings::IniFormat);
    QCOMPARE(check.value("Language/selectLanguageIndex").toInt(), 3);
    QCOMPARE(check.value("CloseToTray/isCloseToTray").toBool(), false);
    QCOMPARE(check.value("Theme/selectThemeIndex").toInt(), 1);
    QCOMPARE(settingsFile::storedLanguageIndex(path), std::optional<int>(3));
}

// The readers take a settings file of at most 1 MB: a change that would
// make it larger is refused, and the file keeps every setting.
void tst_DataManager::settingsTooLargeToReadAreNotWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ZevrinConfig.ini");
    QVERIFY(settingsFile::write(path, "Theme/selectThemeIndex", 1));
    QString reason;
    // kMaxBytes letters alone already reach the limit, so with the key and the existing line the
    // file would exceed it. The write fails, and the reason is filled in.
    QVERIFY(!settingsFile::write(path, "Other/text", QString(settingsFile::kMaxBytes, QLatin1Char('a')), &reason));
    QVERIFY2(reason.contains("larger than"), qPrintable(reason));
    // The refused write left the earlier setting readable.
    QCOMPARE(settingsFile::storedThemeIndex(path), std::optional<int>(1));
}

// The "Other" theme lies among the installed files: a serialized value in
// it is not decoded either.
void tst_DataManager::themeValuesAreReadAsText()
{
    ScopedDataHome home;
    QTemporaryDir resources;
    QDir().mkpath(resources.path() + "/configDir");
    {
        QSettings theme(resources.path() + "/configDir/OtherThemeConfig.ini", QSettings::IniFormat);
        theme.setValue("ThemeColor/TextDefaultColor", "1.2.3");
        // A QUrl value is stored serialised by QSettings. TextFont is expected to read empty,
        // while the plain colour text is still converted.
        theme.setValue("ThemeColor/TextFont", QUrl("Serif"));
    }
    qputenv("ZEVRIN_RESOURCES", QFile::encodeName(resources.path()));
    DDataManager data;
    data.m_userConfig = true;
    data.loadTheme(4);
    qputenv("ZEVRIN_RESOURCES", ZEVRIN_RESOURCES_BUILD_DIR);
    QCOMPARE(data.m_themeColor.TextDefaultColor, QString("1,2,3"));
    QCOMPARE(data.m_themeColor.TextFont, QString());
}

void tst_DataManager::missingOverrideThemeLeavesEmptyFields()
{
    ScopedDataHome home;
    QTemporaryDir emptyResources;
    // The folder holds no theme file, so every field stays empty rather than falling back to
    // black.
    qputenv("ZEVRIN_RESOURCES", QFile::encodeName(emptyResources.path()));
    DDataManager data;
    data.m_userConfig = true;
    data.loadTheme(4);
    qputenv("ZEVRIN_RESOURCES", ZEVRIN_RESOURCES_BUILD_DIR);
    for (int i = 0; i < ThemeColor::fieldCount; ++i)
        QVERIFY(data.m_themeColor.field(i).isEmpty());
}

void tst_DataManager::themeFonts()
{
    ScopedDataHome home;
    DDataManager data;
    QCOMPARE(data.m_boldFont.family(), QString("Microsoft YaHei"));
    QCOMPARE(data.m_boldFont.pointSize(), 10);
    // The theme's bold font is expected at 10 points, with the normal font kept separate at normal
    // weight.
    QCOMPARE(data.m_boldFont.weight(), int(QFont::Bold));
    QCOMPARE(data.m_normalFont.weight(), int(QFont::Normal));
}

void tst_DataManager::getFontFollowsLocalFontSwitch()
{
    ScopedDataHome home;
    DDataManager data;
    data.m_themeColor.TextFont = "Serif";
    // Rebuilt after changing TextFont, so that the bold font picks up the new family.
    data.rebuildBoldFont();
    data.m_useLocalFont = false;
    // Index 0 follows the local-font switch, while index 7 keeps the default family even with the
    // switch on.
    QCOMPARE(data.getFont(0).family(), QString("Microsoft YaHei"));
    data.m_useLocalFont = true;
    QCOMPARE(data.getFont(0).family(), QString("Serif"));
    QCOMPARE(data.getFont(0).weight(), int(QFont::Bold));
    QCOMPARE(data.getFont(7).family(), QString("Microsoft YaHei"));
}

void tst_DataManager::getLanguageNum()
{
    ScopedDataHome home;
    DDataManager data;
    hidListInfo info;
    info.LanguageNum = 17;
    data.m_hidListInfoMap.insert("BX427", info);
    // Lookup is case-sensitive, and any unknown name gives 31.
    QCOMPARE(data.getLanguageNum("BX427"), 17);
    QCOMPARE(data.getLanguageNum("bx427"), 31);
    QCOMPARE(data.getLanguageNum("BX999"), 31);
    // The map size stays 1, so a failed lookup must not insert an entry.
    QCOMPARE(data.m_hidListInfoMap.size(), 1); // looking up inserts nothing
}

void tst_DataManager::numberToChar_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("base");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("zero") << 0 << 10 << QByteArray("0");
    QTest::newRow("index") << 42 << 10 << QByteArray("42");
    QTest::newRow("negative") << -7 << 10 << QByteArray("-7");
    // The smallest int needs 11 characters plus NUL, exactly the 12 bytes callers provide.
    QTest::newRow("smallest int") << std::numeric_limits<int>::min() << 10 << QByteArray("-2147483648");
    QTest::newRow("hexadecimal") << 0xB23C << 16 << QByteArray("b23c");
    // 12 binary digits: cut to the 11 that fit before the NUL.
    QTest::newRow("binary, cut") << 4095 << 2 << QByteArray("11111111111");
}

void tst_DataManager::numberToChar()
{
    QFETCH(int, value);
    QFETCH(int, base);
    QFETCH(QByteArray, expected);
    char buffer[16];
    // Filled with 'x' so that any byte written past the expected end shows up.
    memset(buffer, 'x', sizeof buffer);
    DDataManager::numberToChar(value, buffer, base);
    QCOMPARE(QByteArray(buffer), expected);
    QCOMPARE(buffer[12], 'x'); // never writes past the 12 bytes callers give
}

void tst_DataManager::loadStyleSheet_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no file
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("whole file") << QByteArray("QLabel{color: rgb(1,2,3);}") << true
                                << "QLabel{color: rgb(1,2,3);}";
    // The explicit size 18 keeps the bytes after the embedded NUL, so the test can check that
    // loading stops at it.
    QTest::newRow("cut at the first NUL") << QByteArray("QLabel{}\0QFrame{}", 18) << true << "QLabel{}";
    // A byte that is not valid UTF-8 is expected to be read as Latin-1.
    QTest::newRow("Latin-1 bytes") << QByteArray("/* \xe9 */") << true << QString::fromLatin1("/* \xe9 */");
    QTest::newRow("missing file: sheet kept") << QByteArray() << false << "kept";
}

void tst_DataManager::loadStyleSheet()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, loaded);
    QFETCH(QString, sheet);
    QTemporaryDir dir;
    const QString path = dir.path() + "/theme.qss";
    // An empty file column writes nothing, so the path points at a missing file.
    if (!file.isEmpty()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    // A plain QObject with a dynamic "styleSheet" property. The sheet is expected to be set by
    // property name, so any QObject serves as the target.
    QObject widget;
    widget.setProperty("styleSheet", "kept");
    QCOMPARE(DDataManager::loadStyleSheet(path, &widget), loaded);
    QCOMPARE(widget.property("styleSheet").toString(), sheet);
    // With a null target the call still reports whether the file could be read.
    QCOMPARE(DDataManager::loadStyleSheet(path, nullptr), loaded);
}

void tst_DataManager::resourcesPathOverride()
{
    qputenv("ZEVRIN_RESOURCES", "/opt/zevrin/Resources/");
    // The trailing slash of the environment value is dropped.
    QCOMPARE(DDataManager::getResourcesPath(), QString("/opt/zevrin/Resources"));
    qunsetenv("ZEVRIN_RESOURCES");
    const QString appDir = QCoreApplication::applicationDirPath();
    // Without the variable, the path is "Resources" beside the application folder.
    QCOMPARE(DDataManager::getResourcesPath(), appDir.left(appDir.lastIndexOf('/')) + "/Resources");
    qputenv("ZEVRIN_RESOURCES", ZEVRIN_RESOURCES_BUILD_DIR);
}

QTEST_MAIN(tst_DataManager)
// The store knows nothing of the day log: the program's data manager hooks
// it up. Lines from a macro player's thread are handed over, not written
// from there.
void tst_DataManager::storeLinesReachTheDayLog()
{
    ScopedDataHome home;
    // Uses the shared instance, since it is the data manager that connects the store's log to the
    // day log.
    DDataManager *data = DDataManager::instance();
    storeLog("store line from the GUI thread");
    // The unique_ptr deletes the thread object once the test ends, which is after wait() has
    // returned.
    std::unique_ptr<QThread> worker(QThread::create([] { storeLog("store line from a player thread"); }));
    worker->start();
    QVERIFY(worker->wait(30000));

    // Concatenates every file in the log folder, so the lines are found whichever day file they
    // landed in.
    const auto dayLog = [data] {
        QByteArray text;
        for (const QString &name : QDir(data->logDir()).entryList(QDir::Files)) {
            QFile file(data->logDir() + "/" + name);
            if (file.open(QIODevice::ReadOnly))
                text += file.readAll();
        }
        return text;
    };
    // The line from the worker thread is written later by the log's own thread, so the check
    // retries for up to 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(dayLog().contains("store line from a player thread"), 30000);
    QVERIFY(dayLog().contains("store line from the GUI thread"));
    // Unhooks the sink, so storeLog calls after this test no longer reach the manager's day log.
    setStoreLogSink(nullptr);
}

#include "tst_datamanager.moc"
