// Tests of the settings dialog.
#include "app/ddatamanager.h"
#include "app/qtlinguist.h"
#include "firmware/dfirwareinfoitem.h"
#include "firmware/dfirwareinfoshow.h"
#include "mainwindow/builtindefaults.h"
#include "mainwindow/dsettingsdia.h"
#include "fulldisktestsupport.h"
#include "store/safefile.h"
#include "testsupport.h"
#include "widgets/autostart.h"
#include "widgets/cbnotice.h"
#include "widgets/themecolorparse.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Builds the path of a fixture file in the "shell" folder below ZEVRIN_TEST_DATA_DIR. The file's
// existence is not checked here, so a wrong name only shows up later as the dialog's fallback
// texts.
QString fixture(const char *name)
{
    return QString(ZEVRIN_TEST_DATA_DIR) + "/shell/" + name;
}

// A language loader that records what it was asked and answers as told.
struct FakeLoader
{
    // The answer every later call of the loader gives. failedLoadKeepsLanguage sets it to false
    // after the dialog is built, so only the user's pick fails.
    bool succeed = true;
    // Each language index the dialog asked for, in call order. Tests compare it with a one-element
    // list to prove that a pick loads exactly once, and check that it is empty to prove that
    // nothing was loaded.
    QList<int> asked;
    // The returned lambda captures this object's address, not a copy. init() assigns a fresh
    // FakeLoader into the same member, so the address stays the same, but a FakeLoader must
    // outlive any dialog holding its loader.
    DSettingsDia::LanguageLoader loader()
    {
        // Records the index first, so a refused load is still counted, then answers with whatever
        // succeed holds at call time.
        return [this](int language) {
            asked << language;
            return succeed;
        };
    }
};
// A translation in which one theme name holds another: "Light" becomes
// "Not so Dark".
class ThemeNameTranslator : public QTranslator
{
public:
    // A QTranslator with nothing loaded reports itself empty. Overriding this keeps the translator
    // from being taken as one that holds no translations once it is installed.
    bool isEmpty() const override { return false; }
    // Only the "Light" source text in the DSettingsDia context is translated. Every other lookup
    // gets a null QString, and Qt then falls back to the source text. The untouched "Dark" stays
    // "Dark", while "Light" becomes a string that contains "Dark".
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return qstrcmp(context, "DSettingsDia") == 0 && qstrcmp(source, "Light") == 0 ? QString("Not so Dark")
                                                                                      : QString();
    }
};
} // namespace

// Stands in for the browser. initTestCase registers openUrl as the https handler of
// QDesktopServices, which calls it by name, so it has to stay a slot.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Every https URL the dialog tried to open, in order. init() clears it before each test.
    QList<QUrl> urls;
public slots:
    void openUrl(const QUrl &url) { urls << url; }
};

// Each test makes its own DSettingsDia through makeDialog(). init() and cleanup() reset the
// settings file, the autostart folder, the theme, the defaults file and the fake loader, so tests
// do not see each other's writes.
class tst_SettingsDia : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void constructionShowsOnlyLanguageAndCloseToTray();
    void logosAndBoldCaptionsAreDrawn();
    void storedLanguageSelection_data();
    void storedLanguageSelection();
    void pickingLanguageWrites_data();
    void pickingLanguageWrites();
    void failedLoadKeepsLanguage();
    void realTranslationRetranslates();
    void themeItems_data();
    void themeItems();
    void themeFoundByItemNotByName();
    void listHighlightTakesAccent_data();
    void listHighlightTakesAccent();
    void backgroundImageToggle();
    void themeAndBackgroundWriteFailuresAreReported();
    void closeToTrayWritesAndNotices();
    void trayWriteFailureIsReported();
    void trayWriteOnFullDiskSaysWhy_data();
    void trayWriteOnFullDiskSaysWhy();
    void storedValuesOutOfRangeReadAsDefaults();
    void settingsReplacedByAFifoReadAsDefaults();
    void autoStartEntry();
    void autoStartFailure();
    void aboutTexts_data();
    void aboutTexts();
    void aboutReloadsOnEverySwitch();
    void companyLinkOpens();
    void linkButtonsAndSignals();
    void firmwareInfoOnLogoDoubleClick();
    void noUpgradeableDeviceNotice();
    void closeButtonClosesAndDeletes();

private:
    // Creates the dialog and then installs the fake loader. Anything the constructor itself loaded
    // would therefore never reach m_loader.
    DSettingsDia *makeDialog();
    // A new QSettings on the dialog's INI file. A temporary from userSettings().setValue(...)
    // writes the file when it is destroyed at the end of that statement, so the dialog made next
    // reads the value.
    QSettings userSettings() const;
    // A hidden notice counts as no notice, so text left over from an earlier notice cannot pass a
    // check.
    QString noticeText() const;

    // Held by pointer so that it is made in initTestCase, after the organization and application
    // names are set and before DDataManager is first created.
    std::unique_ptr<ScopedDataHome> m_home;
    // Serves as XDG_CONFIG_HOME, so the autostart entry lands inside this temporary folder.
    QTemporaryDir m_configHome;
    // XDG_CONFIG_HOME as it was before the tests. cleanupTestCase puts it back.
    QByteArray m_previousConfigHome;
    // Becomes null by itself when the dialog deletes itself on close, so cleanup() deletes only a
    // dialog that still exists.
    QPointer<DSettingsDia> m_dialog;
    FakeLoader m_loader;
    UrlCatcher m_urls;
};

// The names are set first, then the data home, then the data manager, which is created here once
// for the whole run.
void tst_SettingsDia::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    m_home = std::make_unique<ScopedDataHome>();
    DDataManager::instance();
    // The autostart entry goes below XDG_CONFIG_HOME.
    m_previousConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configHome.path()));
    // Every https URL opened through QDesktopServices goes to m_urls from here on.
    QDesktopServices::setUrlHandler("https", &m_urls, "openUrl");
}

void tst_SettingsDia::cleanupTestCase()
{
    // Removes the handler before m_urls, a member of this object, is destroyed.
    QDesktopServices::unsetUrlHandler("https");
    qputenv("XDG_CONFIG_HOME", m_previousConfigHome);
}

// Puts the shared singletons back to a known state, because DDataManager lives for the whole run.
void tst_SettingsDia::init()
{
    DDataManager *data = DDataManager::instance();
    // A test may leave a file or a folder where the settings file goes (the write-failure tests
    // create a folder there), so both are removed.
    QFile::remove(data->userSettingsPath());
    QDir(data->userSettingsPath()).removeRecursively();
    // Empties the autostart area, including a file that autoStartFailure put in place of its
    // folder.
    QDir(m_configHome.path()).removeRecursively();
    QDir().mkpath(m_configHome.path());
    data->m_userConfig = false;
    data->m_bgImageIsUsing = false;
    // Theme 0 with no background picture and no user configuration. Tests that expect another
    // theme set it themselves.
    data->loadTheme(0);
    // An empty path selects the built-in defaults for the About texts.
    builtindefaults::setPathForTests(QString());
    // Resets the loader: succeed becomes true and asked becomes empty.
    m_loader = FakeLoader();
    m_urls.urls.clear();
}

void tst_SettingsDia::cleanup()
{
    // Deleting a null QPointer does nothing, which covers dialogs that already closed themselves.
    delete m_dialog;
}

DSettingsDia *tst_SettingsDia::makeDialog()
{
    m_dialog = new DSettingsDia;
    m_dialog->setLanguageLoader(m_loader.loader());
    return m_dialog;
}

QSettings tst_SettingsDia::userSettings() const
{
    return QSettings(DDataManager::instance()->userSettingsPath(), QSettings::IniFormat);
}

QString tst_SettingsDia::noticeText() const
{
    return m_dialog->notice()->isHidden() ? QString() : m_dialog->notice()->text();
}

// A new dialog shows only the language list and the close-to-tray box of its general settings,
// offers three languages, and writes nothing.
void tst_SettingsDia::constructionShowsOnlyLanguageAndCloseToTray()
{
    DSettingsDia *dialog = makeDialog();
    QCOMPARE(dialog->size(), QSize(700, 460));
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    // Every named frame and box here must be hidden. A missing name would make findChild return
    // null and crash the test instead of failing it.
    for (const char *name : { "frame_15", "checkBox_Minimize", "frame_18", "frame_19", "checkBox_UsingBgImage",
             "frame_6", "checkBox_AutoStart", "frame_11" })
        QVERIFY2(dialog->findChild<QWidget *>(name)->isHidden(), name);
    QVERIFY(!dialog->findChild<QWidget *>("comboBox_Language")->isHidden());
    QVERIFY(!dialog->findChild<QWidget *>("checkBox_Close")->isHidden());
    auto *languages = dialog->findChild<QComboBox *>("comboBox_Language");
    QCOMPARE(languages->count(), 3);
    QCOMPARE(languages->itemText(0), QString::fromUtf8("简体中文"));
    QCOMPARE(languages->itemText(1), QString("English"));
    QCOMPARE(languages->itemText(2), QString::fromUtf8("한국어"));
    // Constructing writes nothing.
    QVERIFY(userSettings().allKeys().isEmpty());
    // For the 700 by 460 dialog, QRect::center gives (699/2, 459/2), which is (349, 229) in
    // integer division.
    QCOMPARE(dialog->noticeCenter(), QPoint(349, 229));
}

// The logos swallow clicks but must still paint, and captions meant to be
// bold are bold (a style sheet weight of 75 would make them thin).
void tst_SettingsDia::logosAndBoldCaptionsAreDrawn()
{
    DSettingsDia *dialog = makeDialog();
    // The slot is called by name because it is not reachable from the test's side.
    QVERIFY(QMetaObject::invokeMethod(dialog, "onInstallEventFilterOpen"));
    for (const char *name : { "frame_CompanyLogo", "frame_LogoSet" }) {
        const QImage logo = dialog->findChild<QFrame *>(name)->grab().toImage();
        const QColor centre = logo.pixelColor(logo.width() / 2, logo.height() / 2);
        // The centre pixel must be fully opaque and clearly blue, with blue exceeding red by more
        // than 60. A logo that paints nothing fails this check.
        QVERIFY2(centre.alpha() == 255 && centre.blue() > centre.red() + 60, name);
    }
    for (const char *name : { "label_Title", "label", "label_AppName", "label_Copyright" }) {
        auto *label = dialog->findChild<QLabel *>(name);
        // Polishing applies the style sheet, so font() reports the weight the style sheet sets.
        label->ensurePolished();
        QVERIFY2(label->font().bold(), name);
    }
}

// The stored index is not the row number: by these rows, 1 shows the first language, 3 the second
// and 5 the third. Every other value, including 0, 2 and 16, shows the first item.
void tst_SettingsDia::storedLanguageSelection_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: no key
    QTest::addColumn<QString>("shown");
    const QString chinese = QString::fromUtf8("简体中文");
    QTest::newRow("no key") << QVariant() << chinese;
    QTest::newRow("0") << QVariant(0) << chinese;
    QTest::newRow("1") << QVariant(1) << chinese;
    QTest::newRow("2 has no item") << QVariant(2) << chinese;
    QTest::newRow("3") << QVariant(3) << "English";
    QTest::newRow("4 has no item") << QVariant(4) << chinese;
    QTest::newRow("5") << QVariant(5) << QString::fromUtf8("한국어");
    QTest::newRow("6 has no item") << QVariant(6) << chinese;
    QTest::newRow("15 has no item") << QVariant(15) << chinese;
    QTest::newRow("16") << QVariant(16) << chinese;
}

void tst_SettingsDia::storedLanguageSelection()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    // With no stored value the key is left absent, so the dialog sees no key at all, not a zero.
    if (stored.isValid())
        userSettings().setValue("Language/selectLanguageIndex", stored);
    DSettingsDia *dialog = makeDialog();
    QCOMPARE(dialog->findChild<QComboBox *>("comboBox_Language")->currentText(), shown);
    // Reading a stored value must not rewrite or add the key.
    QCOMPARE(userSettings().value("Language/selectLanguageIndex"), stored.isValid() ? stored : QVariant());
    // Showing the stored language never goes through the loader.
    QVERIFY(m_loader.asked.isEmpty());
}

void tst_SettingsDia::pickingLanguageWrites_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<int>("written");
    // Each pick is written as the stored index of its language, for example English as 3, not its
    // row 1.
    QTest::newRow("English") << 1 << "English" << 3;
    QTest::newRow("Korean") << 1 << QString::fromUtf8("한국어") << 5;
    QTest::newRow("Simplified Chinese") << 3 << QString::fromUtf8("简体中文") << 1;
}

void tst_SettingsDia::pickingLanguageWrites()
{
    QFETCH(int, stored);
    QFETCH(QString, picked);
    QFETCH(int, written);
    userSettings().setValue("Language/selectLanguageIndex", stored);
    DSettingsDia *dialog = makeDialog();
    QSignalSpy updated(dialog, &DSettingsDia::sigUpdataAllUI);
    dialog->findChild<QComboBox *>("comboBox_Language")->setCurrentText(picked);
    // Exactly one load per pick, and sigUpdataAllUI is emitted once after it.
    QCOMPARE(m_loader.asked, QList<int> { written });
    QCOMPARE(userSettings().value("Language/selectLanguageIndex").toInt(), written);
    QCOMPARE(updated.count(), 1);
}

// A language whose translation does not load is neither written nor kept.
void tst_SettingsDia::failedLoadKeepsLanguage()
{
    userSettings().setValue("Language/selectLanguageIndex", 3);
    DSettingsDia *dialog = makeDialog();
    m_loader.succeed = false;
    QSignalSpy updated(dialog, &DSettingsDia::sigUpdataAllUI);
    auto *languages = dialog->findChild<QComboBox *>("comboBox_Language");
    // The loader refuses index 5. The stored 3 must stay, and the list must go back to English.
    languages->setCurrentText(QString::fromUtf8("한국어"));
    QCOMPARE(m_loader.asked, QList<int> { 5 });
    QCOMPARE(userSettings().value("Language/selectLanguageIndex").toInt(), 3);
    QCOMPARE(languages->currentText(), QString("English"));
    QCOMPARE(updated.count(), 0);
    QCOMPARE(noticeText(), QString("Set config failed"));
}

// Uses the real translation loader, so the dialog's own texts change language.
void tst_SettingsDia::realTranslationRetranslates()
{
    userSettings().setValue("Theme/selectThemeIndex", 2);
    userSettings().setValue("Language/selectLanguageIndex", 3);
    QtLinguist linguist;
    DSettingsDia *dialog = makeDialog();
    // Replaces the fake loader. linguist lives until the end of the test and outlives every call.
    dialog->setLanguageLoader([&linguist](int language) { return linguist.loadLanguage(language); });
    QSignalSpy updated(dialog, &DSettingsDia::sigUpdataAllUI);
    dialog->findChild<QComboBox *>("comboBox_Language")->setCurrentText(QString::fromUtf8("简体中文"));
    QCOMPARE(updated.count(), 1);
    QCOMPARE(dialog->findChild<QLabel *>("label")->text(), QString::fromUtf8("语言"));
    auto *themes = dialog->findChild<QComboBox *>("comboBox_Theme");
    QCOMPARE(themes->itemText(0), QString::fromUtf8("深色"));
    // Theme 2 has no item: the dark item shows, the index is kept.
    QCOMPARE(themes->currentText(), QString::fromUtf8("深色"));
    QCOMPARE(dialog->themeIndex(), 2);
    // The stored theme index is neither written nor corrected by the language change.
    QCOMPARE(userSettings().value("Theme/selectThemeIndex").toInt(), 2);
    // The About texts are those of the defaults file, not placeholders.
    QCOMPARE(dialog->findChild<QLabel *>("label_AppVersion")->text(), QString("V_1.06.02"));
    // Loads English again, so that later tests in the same process see English texts.
    linguist.loadLanguage(QtLinguist::English);
}

void tst_SettingsDia::themeItems_data()
{
    QTest::addColumn<bool>("userConfig");
    QTest::addColumn<int>("items");
    // The third theme item appears only when the data manager has a user configuration.
    QTest::newRow("without user configuration") << false << 2;
    QTest::newRow("with user configuration") << true << 3;
}

void tst_SettingsDia::themeItems()
{
    QFETCH(bool, userConfig);
    QFETCH(int, items);
    DDataManager::instance()->m_userConfig = userConfig;
    DSettingsDia *dialog = makeDialog();
    auto *themes = dialog->findChild<QComboBox *>("comboBox_Theme");
    QCOMPARE(themes->count(), items);
    QCOMPARE(themes->itemText(1), QString("Light"));

    QSignalSpy themeChanged(dialog, &DSettingsDia::sigChangAppTheme);
    themes->setCurrentIndex(1);
    QCOMPARE(themeChanged.count(), 1);
    QCOMPARE(themeChanged.at(0).at(0).toInt(), 1);
    QCOMPARE(userSettings().value("Theme/selectThemeIndex").toInt(), 1);
    // Picking the light theme loads it, and its accent colour becomes the checked-text colour.
    QCOMPARE(DDataManager::instance()->m_themeColor.TextCheckedColor, QString("255,49,53"));
}

void tst_SettingsDia::listHighlightTakesAccent_data()
{
    QTest::addColumn<int>("theme");
    // Themes 0 to 4 are loaded directly, including those that have no item in the theme list.
    const char *const names[] = { "Black", "Light", "Blue", "Pink", "Other" };
    for (int theme = 0; theme < 5; ++theme)
        QTest::newRow(names[theme]) << theme;
}

// The language and theme lists highlight their row in the theme's accent
// (it was red whatever the theme), with a text readable on it.
void tst_SettingsDia::listHighlightTakesAccent()
{
    QFETCH(int, theme);
    DDataManager *data = DDataManager::instance();
    data->loadTheme(theme);
    DSettingsDia *dialog = makeDialog();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The accent is compared without its alpha, as the list's palette holds it.
    const QColor accent = themecolor::opaque(data->m_themeColor.TextCheckedColor);
    for (const char *name : { "comboBox_Language", "comboBox_Theme" }) {
        auto *combo = dialog->findChild<QComboBox *>(name);
        QVERIFY(combo);
        // The popup has to be visible for the view's palette to be the one it uses.
        combo->showPopup();
        QTRY_VERIFY(combo->view()->isVisible());
        const QPalette colours = combo->view()->palette();
        // The popup is closed before the checks, because a failing QCOMPARE returns at once and
        // would leave it open.
        combo->hidePopup();
        QCOMPARE(colours.color(QPalette::Highlight), accent);
        const double contrast
            = themecolor::contrastRatio(colours.color(QPalette::HighlightedText), colours.color(QPalette::Highlight));
        // 4.5 to 1 is the usual minimum contrast for normal text.
        QVERIFY2(contrast >= 4.5, qPrintable(QString("%1: %2").arg(name).arg(contrast)));
    }
}

void tst_SettingsDia::themeFoundByItemNotByName()
{
    ThemeNameTranslator translator;
    // Installed before the dialog is built, so the theme items are created with the translated
    // names.
    QCoreApplication::installTranslator(&translator);
    DSettingsDia *dialog = makeDialog();
    auto *themes = dialog->findChild<QComboBox *>("comboBox_Theme");
    QCOMPARE(themes->itemText(1), QString("Not so Dark"));
    QSignalSpy themeChanged(dialog, &DSettingsDia::sigChangAppTheme);
    themes->setCurrentIndex(1);
    // Removed before the checks, so a failing QCOMPARE cannot leave the translator installed for
    // later tests.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(themeChanged.count(), 1);
    // Index 1 proves the theme was taken from the item's position. A text match would see "Dark"
    // inside "Not so Dark" and pick the wrong theme.
    QCOMPARE(themeChanged.at(0).at(0).toInt(), 1);
    QCOMPARE(userSettings().value("Theme/selectThemeIndex").toInt(), 1);
}

void tst_SettingsDia::backgroundImageToggle()
{
    // Stored theme 2 has no item here, so the list shows "Dark".
    userSettings().setValue("Theme/selectThemeIndex", 2);
    DSettingsDia *dialog = makeDialog();
    QCOMPARE(dialog->findChild<QComboBox *>("comboBox_Theme")->currentText(), QString("Dark"));
    QSignalSpy themeChanged(dialog, &DSettingsDia::sigChangAppTheme);
    dialog->findChild<QCheckBox *>("checkBox_UsingBgImage")->click();
    QCOMPARE(themeChanged.count(), 1);
    // The signal carries the stored theme index 2, not the row the list shows.
    QCOMPARE(themeChanged.at(0).at(0).toInt(), 2);
    QVERIFY(DDataManager::instance()->m_bgImageIsUsing);
    QCOMPARE(userSettings().value("ThemeBgImage/BgImageIsUsing").toBool(), true);
    QCOMPARE(noticeText(), QString());
}

// The theme and the background picture change for the session, and the
// notice says that they could not be kept.
void tst_SettingsDia::themeAndBackgroundWriteFailuresAreReported()
{
    DSettingsDia *dialog = makeDialog();
    // The settings path becomes a folder after the dialog exists, so every later write fails.
    QVERIFY(QDir().mkpath(DDataManager::instance()->userSettingsPath()));
    QSignalSpy themeChanged(dialog, &DSettingsDia::sigChangAppTheme);
    dialog->findChild<QComboBox *>("comboBox_Theme")->setCurrentIndex(1);
    QCOMPARE(themeChanged.count(), 1);
    QVERIFY2(noticeText().startsWith("Set config failed: "), qPrintable(noticeText()));

    // Hiding the notice makes sure the second check sees a new notice.
    dialog->notice()->hide();
    dialog->findChild<QCheckBox *>("checkBox_UsingBgImage")->click();
    QCOMPARE(themeChanged.count(), 2);
    QVERIFY(DDataManager::instance()->m_bgImageIsUsing);
    QVERIFY2(noticeText().startsWith("Set config failed: "), qPrintable(noticeText()));
}

void tst_SettingsDia::closeToTrayWritesAndNotices()
{
    userSettings().setValue("CloseToTray/isCloseToTray", true);
    DSettingsDia *dialog = makeDialog();
    auto *box = dialog->findChild<QCheckBox *>("checkBox_Close");
    QVERIFY(box->isChecked());
    box->click();
    QCOMPARE(userSettings().value("CloseToTray/isCloseToTray").toBool(), false);
    QCOMPARE(noticeText(), QString("Set config success"));
    const CbNotice *notice = dialog->notice();
    // The notice is centred on noticeCenter(), which is (349, 229).
    QCOMPARE(notice->pos(), QPoint(349 - notice->width() / 2, 229 - notice->height() / 2));
    box->click();
    QCOMPARE(userSettings().value("CloseToTray/isCloseToTray").toBool(), true);
}

void tst_SettingsDia::trayWriteFailureIsReported()
{
    // A folder where the settings file should be: nothing can be written.
    QVERIFY(QDir().mkpath(DDataManager::instance()->userSettingsPath()));
    // The folder is made before the dialog, so reading the settings also fails and the box starts
    // unchecked.
    DSettingsDia *dialog = makeDialog();
    auto *box = dialog->findChild<QCheckBox *>("checkBox_Close");
    QVERIFY(!box->isChecked());
    box->click();
    QVERIFY2(noticeText().startsWith("Set config failed: "), qPrintable(noticeText()));
    // A failed write unchecks the box again.
    QVERIFY(!box->isChecked());
}

void tst_SettingsDia::trayWriteOnFullDiskSaysWhy_data()
{
    QTest::addColumn<bool>("tmpfs");
    QTest::newRow("disk full at commit") << false;
    QTest::newRow("full tmpfs") << true;
}

// The file keeps every byte, so the next start still has the user's
// settings, and the notice says why the change was not kept.
void tst_SettingsDia::trayWriteOnFullDiskSaysWhy()
{
    QFETCH(bool, tmpfs);
    fulldisktest::SmallTmpfs disk;
    // Only the tmpfs row needs the mount. The other row simulates a full disk through the commit
    // hook.
    if (tmpfs && !disk.mounted())
        QSKIP(qPrintable("no tmpfs can be mounted here: " + disk.error()));
    DDataManager *data = DDataManager::instance();
    // The data folder goes back, and the dialog goes before the tmpfs does,
    // whatever the test's end.
    const QString userConfigDir = data->m_userConfigDir;
    // The null pointer with a deleter works as a scope guard: the lambda runs at any exit of the
    // test. It is declared after disk, so it runs first, and the dialog and the hook are gone
    // before the tmpfs is unmounted.
    const std::shared_ptr<void> restore(nullptr, [this, data, userConfigDir](void *) {
        safeFile::setCommitHookForTests(nullptr);
        delete m_dialog;
        data->m_userConfigDir = userConfigDir;
    });
    // Points the settings at the small tmpfs, so a real full disk is hit.
    if (tmpfs)
        data->m_userConfigDir = disk.filePath("UserConfig");
    QVERIFY(QDir().mkpath(data->m_userConfigDir));
    // Two keys are written so the file has content whose survival can be checked byte for byte.
    userSettings().setValue("CloseToTray/isCloseToTray", true);
    userSettings().setValue("Theme/selectThemeIndex", 1);
    QFile file(data->userSettingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    QVERIFY(!before.isEmpty());

    DSettingsDia *dialog = makeDialog();
    auto *box = dialog->findChild<QCheckBox *>("checkBox_Close");
    QVERIFY(box->isChecked());
    // Fills the disk or sets the hook only after the dialog has read the settings, so only the
    // click's write fails.
    if (tmpfs)
        QVERIFY(disk.fill());
    else
        safeFile::setCommitHookForTests(&fulldisktest::diskFullAtCommit);
    box->click();
    // Both ways of running out of space report the system's own ENOSPC message.
    QCOMPARE(noticeText(), "Set config failed: " + qt_error_string(ENOSPC));
    QVERIFY(box->isChecked());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

// A stored language or theme the program cannot use reads as none: the
// dialog shows the first items and keeps the default theme.
void tst_SettingsDia::storedValuesOutOfRangeReadAsDefaults()
{
    userSettings().setValue("Theme/selectThemeIndex", 999);
    userSettings().setValue("Language/selectLanguageIndex", 999);
    DSettingsDia *dialog = makeDialog();
    // 999 is out of range for both, so the theme index reads as 0 and the language shows the first
    // item.
    QCOMPARE(dialog->themeIndex(), 0);
    QCOMPARE(dialog->findChild<QComboBox *>("comboBox_Language")->currentText(), QString::fromUtf8("简体中文"));
}

// A FIFO put in place of the settings while the program runs: the dialog
// opens at once with the defaults, and the FIFO is left as it is. (Were
// the dialog waiting in open(), the guard below would feed the FIFO after a
// while so that the test ends and fails instead of hanging.)
void tst_SettingsDia::settingsReplacedByAFifoReadAsDefaults()
{
    // Written first so the settings file exists, then replaced by a FIFO with the same path.
    userSettings().setValue("CloseToTray/isCloseToTray", true);
    userSettings().setValue("Language/selectLanguageIndex", 3);
    const QString path = DDataManager::instance()->userSettingsPath();
    QVERIFY(QFile::remove(path));
    const QByteArray native = QFile::encodeName(path);
    QCOMPARE(::mkfifo(native.constData(), 0600), 0);

    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::atomic<bool> fed { false };
    // Waits up to 30 seconds for the dialog to finish. After that it tries to unblock a reader
    // stuck in open().
    std::thread guard([&] {
        std::unique_lock<std::mutex> lock(mutex);
        // Returns at once if the main thread has finished, so a quick dialog never sees the FIFO
        // opened for writing.
        if (done.wait_for(lock, std::chrono::seconds(30), [&] { return finished; }))
            return;
        // Only a reader blocked in open() lets this open succeed.
        for (int tries = 0; tries < 2; ++tries) {
            // A non-blocking open for writing fails unless some reader has the FIFO open, so
            // success means the dialog was waiting on it.
            const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                // Recorded before closing. Closing the write end gives a waiting reader end of
                // file, so the dialog returns and the test fails instead of hanging.
                fed = true;
                ::close(fd);
            }
        }
    });
    // Built on this thread while the guard waits.
    DSettingsDia *dialog = makeDialog();
    {
        // finished is set under the lock, so the guard's wait predicate cannot miss it.
        std::lock_guard<std::mutex> lock(mutex);
        finished = true;
    }
    done.notify_all();
    guard.join();
    QVERIFY2(!fed, "the dialog waited on the FIFO");
    // Defaults apply: close to tray is off and the first language shows, although true and 3 were
    // stored.
    QVERIFY(!dialog->findChild<QCheckBox *>("checkBox_Close")->isChecked());
    QCOMPARE(dialog->findChild<QComboBox *>("comboBox_Language")->currentText(), QString::fromUtf8("简体中文"));
    struct stat info {};
    QCOMPARE(::stat(native.constData(), &info), 0);
    // The dialog must not have replaced or removed the FIFO.
    QVERIFY(S_ISFIFO(info.st_mode));
    QVERIFY(QFile::remove(path));
}

void tst_SettingsDia::autoStartEntry()
{
    DSettingsDia *dialog = makeDialog();
    auto *box = dialog->findChild<QCheckBox *>("checkBox_AutoStart");
    box->click();
    QCOMPARE(noticeText(), QString("Set config success"));
    QCOMPARE(userSettings().value("AutoStart/isAutoStart").toBool(), true);
    // The entry goes to the autostart folder below XDG_CONFIG_HOME, which is m_configHome.
    const QString entry = m_configHome.path() + "/autostart/Zevrin.desktop";
    QCOMPARE(AutoStart::entryPath(), entry);
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(file.readAll());
    QVERIFY(content.startsWith("[Desktop Entry]\n"));
    // The program path is quoted in Exec, followed by the --AutoUp argument.
    QVERIFY(content.contains("Exec=\"" + QCoreApplication::applicationFilePath() + "\" --AutoUp\n"));
    QVERIFY(AutoStart::isEnabled());

    box->click();
    // Unchecking removes the entry file.
    QVERIFY(!QFile::exists(entry));
    QCOMPARE(userSettings().value("AutoStart/isAutoStart").toBool(), false);
    // Removing an absent entry succeeds.
    QVERIFY(AutoStart::setEnabled(false));
}

void tst_SettingsDia::autoStartFailure()
{
    // A file where the autostart folder should be.
    QFile blocker(m_configHome.path() + "/autostart");
    // An empty file where the autostart folder should be makes creating the folder fail with
    // ENOTDIR.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DSettingsDia *dialog = makeDialog();
    auto *box = dialog->findChild<QCheckBox *>("checkBox_AutoStart");
    box->click();
    QVERIFY2(noticeText().startsWith("Set config failed: cannot create folder "), qPrintable(noticeText()));
    QVERIFY2(noticeText().endsWith(qt_error_string(ENOTDIR)), qPrintable(noticeText()));
    QVERIFY(!box->isChecked());
    // A failed autostart change must not be recorded in the settings.
    QVERIFY(!userSettings().contains("AutoStart/isAutoStart"));
    QString error;
    QVERIFY(!AutoStart::setEnabled(true, &error));
    QVERIFY(!error.isEmpty());
}

void tst_SettingsDia::aboutTexts_data()
{
    // An empty path means the built-in defaults, as init() leaves them.
    QTest::addColumn<QString>("defaults");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<bool>("link");
    QTest::newRow("built-in") << QString() << "V_1.06.02"
                              << "Kaltrosen"
                              << "Copyright (C) 2026 Kaltrosen, All rights reserved." << true;
    QTest::newRow("every star a comma, link off") << fixture("links_shown.ini") << "V_9.09.09"
                                                  << "Kaltrosen Test"
                                                  << "(C) 2026 Kaltrosen, Zevrin, all rights reserved" << false;
    // With keys missing, the key names and fallback texts show as they stand.
    QTest::newRow("keys missing") << fixture("keys_missing.ini") << "V_1.00.00"
                                  << "CompanyName"
                                  << "Copyright" << false;
}

void tst_SettingsDia::aboutTexts()
{
    QFETCH(QString, defaults);
    QFETCH(QString, version);
    QFETCH(QString, name);
    QFETCH(QString, copyright);
    QFETCH(bool, link);
    builtindefaults::setPathForTests(defaults);
    DSettingsDia *dialog = makeDialog();
    QCOMPARE(dialog->findChild<QLabel *>("label_AppVersion")->text(), version);
    QCOMPARE(dialog->findChild<QLabel *>("label_AppName")->text(), name);
    QCOMPARE(dialog->findChild<QLabel *>("label_Copyright")->text(), copyright);
    auto *linkLabel = dialog->findChild<QLabel *>("label_Link");
    QCOMPARE(!linkLabel->isHidden(), link);
    // The company name is in the link's text even when the link is hidden.
    QVERIFY(linkLabel->text().contains(">" + name + "</span>"));
    QCOMPARE(dialog->findChild<QLabel *>("label_APP")->text(), QString("Application software"));
}

void tst_SettingsDia::aboutReloadsOnEverySwitch()
{
    DSettingsDia *dialog = makeDialog();
    auto *about = dialog->findChild<QPushButton *>("pushButton_About");
    auto *general = dialog->findChild<QPushButton *>("pushButton_General");
    auto *version = dialog->findChild<QLabel *>("label_AppVersion");
    auto *pages = dialog->findChild<QStackedWidget *>("stackedWidget");

    // The new defaults path is set only after the dialog is built, so it is read on demand, not at
    // construction.
    builtindefaults::setPathForTests(fixture("links_shown.ini"));
    general->click();
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(version->text(), QString("V_1.06.02")); // General reads nothing
    about->click();
    QCOMPARE(pages->currentIndex(), 1);
    QCOMPARE(version->text(), QString("V_9.09.09"));
    // Back to the built-in defaults. The next About click reads them again.
    builtindefaults::setPathForTests(QString());
    about->click();
    QCOMPARE(version->text(), QString("V_1.06.02"));
}

void tst_SettingsDia::companyLinkOpens()
{
    DSettingsDia *dialog = makeDialog();
    // The dialog opens its fixed company address whatever the rest of the activated link holds.
    emit dialog->findChild<QLabel *>("label_Link")->linkActivated("Company|anything|");
    QCOMPARE(m_urls.urls, QList<QUrl> { QUrl("https://www.kaltrosen.example.com") });
}

void tst_SettingsDia::linkButtonsAndSignals()
{
    DSettingsDia *dialog = makeDialog();
    for (const char *name :
        { "pushButton_feedbock", "pushButton_support", "pushButton_feedbock02", "pushButton_support02" })
        dialog->findChild<QPushButton *>(name)->click();
    // Each of the four buttons opens one https URL.
    QCOMPARE(m_urls.urls.size(), 4);
    for (const QUrl &url : m_urls.urls)
        QVERIFY2(url.isValid() && url.scheme() == "https", qPrintable(url.toString()));

    QSignalSpy update(dialog, &DSettingsDia::sigUpdateApp);
    QSignalSpy upgrade(dialog, &DSettingsDia::sigFirmwareUpgradeCheck);
    dialog->findChild<QPushButton *>("pushButton_CheckUpdate")->click();
    dialog->findChild<QPushButton *>("pushButton_UpgradeCheck")->click();
    QCOMPARE(update.count(), 1);
    QCOMPARE(upgrade.count(), 1);
}

void tst_SettingsDia::firmwareInfoOnLogoDoubleClick()
{
    DSettingsDia *dialog = makeDialog();
    // The expected rows below show each key without its number and dash, with the "10-" entry
    // listed before the "9-" one.
    dialog->setFirmwareInfoMap({ { "9-NUC01KBZV,BX427", "V1.0.0---2020/3/26 20:50:50" },
        { "10-NUC01MSZV,BM300", "V1.2.0---2021/11/2 9:10:11" } });
    auto *logo = dialog->findChild<QFrame *>("frame_LogoSet");

    // Not watched yet: a double-click does nothing.
    QTest::mouseDClick(logo, Qt::LeftButton);
    QVERIFY(!dialog->findChild<DFirwareInfoShow *>());

    // Enables the logo's event filter. A double-click with the right button still does nothing.
    QVERIFY(QMetaObject::invokeMethod(dialog, "onInstallEventFilterOpen"));
    QTest::mouseDClick(logo, Qt::RightButton);
    QVERIFY(!dialog->findChild<DFirwareInfoShow *>());

    QStringList rows;
    QPointer<QWidget> shown;
    // The info dialog runs modally inside mouseDClick, so this zero-delay timer fires inside its
    // event loop. It reads the rows and rejects the dialog, which lets mouseDClick return.
    QTimer::singleShot(0, this, [&] {
        shown = QApplication::activeModalWidget();
        if (auto *info = qobject_cast<DFirwareInfoShow *>(shown.data())) {
            for (DFirwareInfoItem *row : info->findChildren<DFirwareInfoItem *>())
                rows << row->hidInfoText();
            info->reject();
        }
    });
    QTest::mouseDClick(logo, Qt::LeftButton);
    // shown is a QPointer, so this also proves the info dialog was not deleted on reject.
    QVERIFY(qobject_cast<DFirwareInfoShow *>(shown.data()));
    QCOMPARE(rows, (QStringList { "NUC01MSZV,BM300", "NUC01KBZV,BX427" }));

    // The dialog is kept and reused, not made again per double-click.
    QTimer::singleShot(0, this, [] {
        if (auto *info = qobject_cast<DFirwareInfoShow *>(QApplication::activeModalWidget()))
            info->reject();
    });
    QTest::mouseDClick(logo, Qt::LeftButton);
    // After a second double-click there is still one info dialog among the settings dialog's
    // children.
    QCOMPARE(dialog->findChildren<DFirwareInfoShow *>().size(), 1);
}

void tst_SettingsDia::noUpgradeableDeviceNotice()
{
    DSettingsDia *dialog = makeDialog();
    dialog->showNoUpgradeableDevice();
    QCOMPARE(noticeText(), QString("No upgradeable devices found"));
}

void tst_SettingsDia::closeButtonClosesAndDeletes()
{
    DSettingsDia *dialog = makeDialog();
    dialog->show();
    QSignalSpy closing(dialog, &DSettingsDia::sigSettingsWindowClose);
    // A real click, because the close button closes the dialog through its mouse handling.
    QTest::mouseClick(dialog->findChild<QPushButton *>("pushButton_Close"), Qt::LeftButton);
    QCOMPARE(closing.count(), 1);
    // The dialog has WA_DeleteOnClose, so it is deleted later, from the event loop. QTRY_VERIFY
    // keeps the loop running until the QPointer becomes null.
    QTRY_VERIFY(m_dialog.isNull());
}

QTEST_MAIN(tst_SettingsDia)
#include "tst_settingsdia.moc"
