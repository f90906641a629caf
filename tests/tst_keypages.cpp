// Tests of the key-function pages on a real store: what each page saves, what it shows on a load, and that the
// item it saves makes the key-function engine do the page's function.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include <memory>

#include "app/ddatamanager.h"
#include "hid/keyfunctionengine.h"
#include "keys/dchangprofilepage.h"
#include "keys/dhotkeypage.h"
#include "keys/dkeydisablepage.h"
#include "keys/dkeyfunctionpages.h"
#include "keys/dkeywithapppage.h"
#include "keys/dkeywithtextpage.h"
#include "keys/dmousekeypage.h"
#include "keys/dmultimediapage.h"
#include "linktestsupport.h"
#include "store/xmlinterface.h"
#include "testsupport.h"
#include "widgets/userprompt.h"

using namespace linktest;

namespace {
// Key 30 is the key every page is shown for unless a test passes another; kKeyText is the same
// code as the byte string the store lists and returns it as.
constexpr int kKey = 30; // the "1" key
const char kKeyText[] = "30";

// Builds the page for a row name; any name not matched above, "multimedia" included, gets a
// DMultimediaPage.
std::unique_ptr<DKeyFunctionPage> makePage(const QString &name)
{
    if (name == "profile")
        return std::make_unique<DChangProfilePage>();
    if (name == "shortcut")
        return std::make_unique<DHotKeyPage>();
    if (name == "disable")
        return std::make_unique<DKeyDisablePage>();
    if (name == "application")
        return std::make_unique<DKeyWithAppPage>();
    if (name == "text")
        return std::make_unique<DKeyWithTextPage>();
    if (name == "mouse")
        return std::make_unique<DMouseKeyPage>();
    return std::make_unique<DMultimediaPage>();
}

// Finds a widget of type T by object name anywhere under the page; when none matches, the warning
// names the object looked for, so a renamed widget shows up in the test log.
template <typename T> T *child(QWidget *page, const char *name)
{
    T *widget = page->findChild<T *>(QLatin1String(name));
    if (!widget)
        qWarning() << "no" << name;
    return widget;
}

// A page shown for key 30 of profile 1 of a fresh profile file, as the device page shows it.
struct PageRig
{
    // Members are built in declaration order, so page exists before the three spies bind to its
    // signals.
    explicit PageRig(const QString &name)
        : page(makePage(name))
        , saved(page.get(), &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful)
        , updated(page.get(), &DKeyFunctionPage::sigShoudUpdateKeyboard)
        , failed(page.get(), &DKeyFunctionPage::sigCustomKeyInfoSaveFailed)
    {
        // Creates an empty file, so the application page has a file on disk to pick.
        appFile = profile.dir.filePath("tool.sh");
        QFile file(appFile);
        file.open(QIODevice::WriteOnly);
        // The prompt answer reads pick when the prompt is asked, not when the lambda is made, so a
        // test can change pick between clicks; setting pick on the next line is enough.
        prompts.answerWith([this](const userPrompt::Request &) { return userPrompt::Answer { pick, false }; });
        pick = appFile;
    }

    // The page gets the store, then the key, then the files, and loads last, so the load sees key,
    // profile 1 and both paths; no device interface is given.
    void show(int key = kKey)
    {
        page->setInterface(nullptr, &profile.store);
        page->setKeyInfo(key, QStringLiteral("1"));
        page->setXmlPath(QFile::encodeName(profile.dir.filePath("zevrinMacro.xml")), profile.path);
        page->loadCustomKeyInfo();
    }

    // Presses the page's OK button, which is what saves.
    void clickOk() { child<QPushButton>(page.get(), "pushButton_OK")->click(); }

    // Reads the key's item from profile 1 of the profile file; keyCode is set to "-1" before the
    // lookup.
    customKeyInfo item(int key = kKey)
    {
        customKeyInfo info;
        copyFixedText(info.keyCode, "-1");
        profile.store.getCustomKeyInfo(profile.path, "1", QByteArray::number(key), info);
        return info;
    }

    // Key codes of profile 1 in the store's order; saveWritesOneItemLast relies on that order to
    // see where the saved item went.
    QList<QByteArray> keys()
    {
        QList<QByteArray> codes;
        profile.store.getCustomKeyList(profile.path, "1", codes);
        return codes;
    }

    // Owns the profile file, its directory and the store every page and lookup share.
    ProfileFile profile;
    std::unique_ptr<DKeyFunctionPage> page;
    QSignalSpy saved;
    QSignalSpy updated;
    QSignalSpy failed;
    QString appFile;
    QString pick;
    // Answers the user prompts the pages raise while the rig lives, with pick as the chosen file.
    userPromptScript prompts;
};

// The user's choice on each page, made after a load; the Value it stands for.
QByteArray choose(const QString &name, PageRig &rig)
{
    // Each branch changes one widget the way a user would and returns the bytes the key's Value
    // should hold after OK; the disable page has nothing to choose, so it only returns "-1".
    QWidget *page = rig.page.get();
    if (name == "profile") {
        auto *combo = child<QComboBox>(page, "comboBox_Profile");
        // The profile is chosen by its display name, but the saved Value is its index, "2".
        combo->setCurrentIndex(combo->findText("Profile2"));
        return "2";
    }
    if (name == "shortcut") {
        child<QRadioButton>(page, "radioButton_Paste")->click();
        return "7";
    }
    if (name == "disable")
        return "-1";
    if (name == "application") {
        // The click opens the scripted prompt, which answers with pick, here the rig's application
        // file.
        child<QPushButton>(page, "pushButton_selectAppPath")->click();
        return QFile::encodeName(rig.appFile);
    }
    if (name == "text") {
        // The expected Value is the same text as UTF-8 bytes.
        child<QTextEdit>(page, "textEdit_keyText")->setPlainText(QString::fromUtf8("h\xc3\xa9llo"));
        return "h\xc3\xa9llo";
    }
    if (name == "mouse") {
        child<QRadioButton>(page, "radioButton_mouseRight")->click();
        return "2";
    }
    child<QRadioButton>(page, "radioButton_mute")->click();
    return "2";
}

// Gives the operate type a page saves, as an int; a name not in the map yields a value-initialised
// KeyOperateType, which is zero.
int operateTypeOf(const QString &name)
{
    const QMap<QString, KeyOperateType> types { { "profile", KeyOperateType::ChangProfile },
        { "shortcut", KeyOperateType::HotKey }, { "disable", KeyOperateType::KeyDisable },
        { "application", KeyOperateType::KeyWithApp }, { "text", KeyOperateType::KeyWithText },
        { "mouse", KeyOperateType::MouseKey }, { "multimedia", KeyOperateType::Multimedia } };
    return static_cast<int>(types.value(name));
}

// One row per page name, the seven makePage builds.
void addPageRows()
{
    QTest::addColumn<QString>("name");
    for (const char *name : { "profile", "shortcut", "disable", "application", "text", "mouse", "multimedia" })
        QTest::newRow(name) << QString::fromLatin1(name);
}
} // namespace

class tst_KeyPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void saveWritesOneItemLast_data();
    void saveWritesOneItemLast();
    void failedSaveKeepsFile_data();
    void failedSaveKeepsFile();
    void engineCarriesOutSavedItem_data();
    void engineCarriesOutSavedItem();
    void profileChoice_data();
    void profileChoice();
    void profilePageWithoutProfiles();
    void loadShowsOnlyStoredOption_data();
    void loadShowsOnlyStoredOption();
    void applicationOfEachKey();
    void textLimits_data();
    void textLimits();
    void textRoundTrips_data();
    void textRoundTrips();
    void textComparedWithKeysOwn();
    void onboardClickSaves_data();
    void onboardClickSaves();
    void optionsPerDeviceKind();
    void themeReachesButtonRow_data();
    void themeReachesButtonRow();
    void standInsOnTheFrame();
    void okWithNothingToSaveSaysWhy_data();
    void okWithNothingToSaveSaysWhy();

private:
    // Created once for the whole run, after the organisation and application names are set in
    // initTestCase.
    std::unique_ptr<ScopedDataHome> m_home;
};

void tst_KeyPages::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    m_home = std::make_unique<ScopedDataHome>();
}

void tst_KeyPages::init()
{
    // Each test starts from theme 0, because themeReachesButtonRow switches to theme 1 and would
    // otherwise leave later tests on it.
    DDataManager::instance()->loadTheme(0);
}

void tst_KeyPages::saveWritesOneItemLast_data()
{
    addPageRows();
}

// The key had a macro; OK replaces it with one item of the page's type, last in the profile, and announces
// the save. Saving again leaves one item.
void tst_KeyPages::saveWritesOneItemLast()
{
    QFETCH(QString, name);
    PageRig rig(name);
    // The second field of an item is its operate type and the third its Value, as
    // loadShowsOnlyStoredOption builds them; key 30 comes before key 31 here.
    QVERIFY(rig.profile.addItems({ "30|1|3|1|1", "31|0|5|1|1" }));
    rig.show();
    const QByteArray value = choose(name, rig);
    rig.clickOk();

    QCOMPARE(rig.failed.count(), 0);
    QCOMPARE(rig.saved.count(), 1);
    QCOMPARE(rig.updated.count(), 1);
    // The update signal carries the saved key's code as its first argument.
    QCOMPARE(rig.updated.at(0).at(0).toInt(), kKey);
    // Key 30's old item is gone and its new one follows key 31, so the list turns from 30, 31 into
    // 31, 30.
    QCOMPARE(rig.keys(), QList<QByteArray>({ "31", kKeyText }));
    const customKeyInfo info = rig.item();
    QCOMPARE(QByteArray(info.keyCode), QByteArray(kKeyText));
    QCOMPARE(QByteArray(info.keyChar), QByteArray("1"));
    // The operate type is stored as the decimal text of the enum value.
    QCOMPARE(QByteArray(info.operateType), QByteArray::number(operateTypeOf(name)));
    QCOMPARE(QByteArray(info.repeatNum), QByteArray("1"));
    QCOMPARE(QByteArray(info.mode), QByteArray("1"));
    QCOMPARE(QByteArray(info.Value), value);

    // Reloading and pressing OK again, whether or not the page saves, must still leave one item
    // for key 30 with the same Value.
    rig.show();
    rig.clickOk();
    QCOMPARE(rig.keys(), QList<QByteArray>({ "31", kKeyText }));
    QCOMPARE(QByteArray(rig.item().Value), value);
}

void tst_KeyPages::failedSaveKeepsFile_data()
{
    // Every page gets two rows: the file rewritten with broken XML, or the file deleted.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removeFile");
    for (const char *name : { "profile", "shortcut", "disable", "application", "text", "mouse", "multimedia" }) {
        QTest::addRow("%s, corrupt file", name) << QString::fromLatin1(name) << false;
        QTest::addRow("%s, missing file", name) << QString::fromLatin1(name) << true;
    }
}

// The file turns bad between the load and OK: the page reports the failure, not a success, and writes
// nothing (the tests run as root, so a read-only file would not stop the save).
void tst_KeyPages::failedSaveKeepsFile()
{
    QFETCH(QString, name);
    QFETCH(bool, removeFile);
    PageRig rig(name);
    rig.show();
    choose(name, rig);
    const QString path = QFile::decodeName(rig.profile.path);
    // The macro element is opened but config is closed first, so the file is not well-formed XML.
    const QByteArray corrupt("<?xml version=\"1.0\" ?>\n<Parameters><config index=\"1\"><macro></config>");
    // Removing first covers both rows: the missing-file row stops here, the other writes the
    // broken text into a new file.
    QFile::remove(path);
    if (!removeFile) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(corrupt);
    }
    rig.clickOk();

    QCOMPARE(rig.failed.count(), 1);
    QCOMPARE(rig.saved.count(), 0);
    QCOMPARE(rig.updated.count(), 0);
    // After the failure the page must neither recreate a deleted file nor rewrite a broken one
    // byte for byte.
    if (removeFile) {
        QVERIFY(!QFile::exists(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), corrupt);
    }
}

void tst_KeyPages::engineCarriesOutSavedItem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("output");
    // Key 30 pressed, then released; the host's chords are the ones of this platform (Control-based here).
    QTest::newRow("profile") << "profile" << QStringList { "profile 2", "K 00", "K 00" };
    QTest::newRow("shortcut") << "shortcut" << QStringList { "K 01 19", "K 00" };
    QTest::newRow("disable") << "disable" << QStringList { "K 00", "K 00" };
    QTest::newRow("application") << "application" << QStringList { "launch APP", "K 00", "K 00" };
    QTest::newRow("text") << "text" << QStringList { QString::fromUtf8("clip h\xc3\xa9llo"), "K 01 19", "K 00" };
    // Mouse and multimedia rows record a press line and a release line around each key report.
    QTest::newRow("mouse") << "mouse" << QStringList { "m 02 00", "K 00", "m 00 00", "K 00" };
    QTest::newRow("multimedia") << "multimedia" << QStringList { "C 04 00 00 00", "K 00", "C 00 00 00 00", "K 00" };
}

// What a page saved is what the device link carries out when the device reports the key.
void tst_KeyPages::engineCarriesOutSavedItem()
{
    QFETCH(QString, name);
    QFETCH(QStringList, output);
    PageRig rig(name);
    rig.show();
    choose(name, rig);
    rig.clickOk();
    QCOMPARE(rig.saved.count(), 1);

    RecordingOutput recorded;
    // A fresh engine reads the saved item straight from the same store and file, profile 1, the
    // profile the page was given.
    keyFunctionEngine engine(recorded);
    engine.setProfile(&rig.profile.store, rig.profile.path, 1);
    // 1e is 30 in hex, so the report presses the key the page saved for; the second report has no
    // key and releases it.
    engine.keyReport(reportOf("K 00 1e"));
    engine.keyReport(reportOf("K 00"));
    // The application path is only known once the rig exists, so the expected line is filled in
    // here.
    output.replaceInStrings("APP", rig.appFile);
    QCOMPARE(recorded.out, output);
}

void tst_KeyPages::profileChoice_data()
{
    QTest::addColumn<QStringList>("profiles"); // "index:name" beyond profiles 1 and 2
    QTest::addColumn<QString>("stored"); // the key's item, "" for none
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QByteArray>("savedValue");

    // Index 10 is created before 9, yet Nine is listed before Ten: the list follows the numeric
    // index, 1, 2, 9, 10, where text order of the indices would put "10" before "2".
    const QStringList fourProfiles { "10:Ten", "9:Nine" };
    const QStringList order { "Profile1", "Profile2", "Nine", "Ten" };
    QTest::newRow("numeric order, no item") << fourProfiles << "" << order << 0 << QByteArray("1");
    // Index 10 is fourth in that order, so the combo shows entry 3 and OK saves "10" back.
    QTest::newRow("stored 10") << fourProfiles << "30|7|10|1|1" << order << 3 << QByteArray("10");
    // No profile has index 3, so the page falls back to the first entry and OK saves "1".
    QTest::newRow("stored index gone") << fourProfiles << "30|7|3|1|1" << order << 0 << QByteArray("1");
    // The stored item's operate type is not this page's, so its Value is ignored and the first
    // entry is shown.
    QTest::newRow("item of another page") << fourProfiles << "30|3|9|1|1" << order << 0 << QByteArray("1");
    // Two profiles are named Profile2, indices 2 and 3; the stored 3 must select the second, entry
    // 2, where a lookup by name would find entry 1.
    QTest::newRow("duplicate names, second stored")
        << QStringList { "3:Profile2" } << "30|7|3|1|1" << QStringList { "Profile1", "Profile2", "Profile2" } << 2
        << QByteArray("3");
}

// A key switches to a profile by its index: the page shows and saves the stored index, even between profiles
// of the same name.
void tst_KeyPages::profileChoice()
{
    QFETCH(QStringList, profiles);
    QFETCH(QString, stored);
    QFETCH(QStringList, listed);
    QFETCH(int, shown);
    QFETCH(QByteArray, savedValue);
    PageRig rig("profile");
    // Each row entry is "index:name"; the index and the name become the profile's first two
    // fields.
    for (const QString &profile : profiles) {
        const QStringList f = profile.split(':');
        QVERIFY(rig.profile.store.createProfile(rig.profile.path, f[0].toUtf8(), f[1].toUtf8(), "", "", 0));
    }
    // An empty stored string means key 30 has no item at all.
    if (!stored.isEmpty())
        QVERIFY(rig.profile.addItems({ stored }));
    rig.show();

    auto *combo = child<QComboBox>(rig.page.get(), "comboBox_Profile");
    QStringList names;
    for (int i = 0; i < combo->count(); ++i)
        names << combo->itemText(i);
    QCOMPARE(names, listed);
    QCOMPARE(combo->currentIndex(), shown);
    rig.clickOk();
    QCOMPARE(QByteArray(rig.item().Value), savedValue);
}

// A profile that is gone from the file leaves no name behind, and without profiles OK does nothing.
void tst_KeyPages::profilePageWithoutProfiles()
{
    PageRig rig("profile");
    rig.show();
    // makePage builds a DChangProfilePage for "profile", so the cast matches the page's real type.
    auto *page = static_cast<DChangProfilePage *>(rig.page.get());
    // A new profile file holds two profiles, Profile1 and Profile2.
    QCOMPARE(page->m_profileNameMap.size(), 2);
    // With the file gone, the next load must empty the map, not keep the names from the earlier
    // load.
    QFile::remove(QFile::decodeName(rig.profile.path));
    rig.show();
    QVERIFY(page->m_profileNameMap.isEmpty());
    QCOMPARE(child<QComboBox>(page, "comboBox_Profile")->count(), 0);
    // With no profile to choose, OK neither saves nor reports a failure, and it does not create
    // the file.
    rig.clickOk();
    QCOMPARE(rig.saved.count() + rig.failed.count(), 0);
    QVERIFY(!QFile::exists(QFile::decodeName(rig.profile.path)));
}

void tst_KeyPages::loadShowsOnlyStoredOption_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("item"); // key 30's item, "" for none
    QTest::addColumn<QString>("checked"); // the one checked option, "" for none

    // Shortcut rows: stored 7 checks Paste, 0 checks Close Window although it is hidden, and 1 and
    // 12 match no option, so nothing is checked.
    QTest::newRow("shortcut, no item") << "shortcut"
                                       << ""
                                       << "";
    QTest::newRow("shortcut, Stick") << "shortcut"
                                     << "30|9|7|1|1"
                                     << "radioButton_Paste";
    QTest::newRow("shortcut, hidden close window") << "shortcut"
                                                   << "30|9|0|1|1"
                                                   << "radioButton_CloseWindow";
    QTest::newRow("shortcut, 1 has no option") << "shortcut"
                                               << "30|9|1|1|1"
                                               << "";
    QTest::newRow("shortcut, 12") << "shortcut"
                                  << "30|9|12|1|1"
                                  << "";
    // Mouse rows: with no item, or an item of another operate type, Left is checked; 7 checks
    // Sniper, 9 matches nothing.
    QTest::newRow("mouse, no item") << "mouse"
                                    << ""
                                    << "radioButton_mouseLeft";
    QTest::newRow("mouse, other type") << "mouse"
                                       << "30|3|2|1|1"
                                       << "radioButton_mouseLeft";
    QTest::newRow("mouse, sniper on a keyboard") << "mouse"
                                                 << "30|4|7|1|1"
                                                 << "radioButton_SniperKey";
    QTest::newRow("mouse, 9") << "mouse"
                              << "30|4|9|1|1"
                              << "";
    // Multimedia rows: no item checks Play/Pause, 9 checks the hidden Calculator, 7 and -1 check
    // nothing.
    QTest::newRow("multimedia, no item") << "multimedia"
                                         << ""
                                         << "radioButton_playOrPause";
    QTest::newRow("multimedia, hidden calculator") << "multimedia"
                                                   << "30|3|9|1|1"
                                                   << "radioButton_Calculator";
    QTest::newRow("multimedia, 7") << "multimedia"
                                   << "30|3|7|1|1"
                                   << "";
    QTest::newRow("multimedia, -1") << "multimedia"
                                    << "30|3|-1|1|1"
                                    << "";
}

// Key 31 (shown first) had another option checked; key 30's load shows its own option or none, never 31's.
void tst_KeyPages::loadShowsOnlyStoredOption()
{
    QFETCH(QString, name);
    QFETCH(QString, item);
    QFETCH(QString, checked);
    PageRig rig(name);
    // Key 31 gets an item of the page's own type whose option (5 for shortcuts, 2 otherwise)
    // differs from every row's expected one, so a leftover check from 31 would be seen.
    QVERIFY(rig.profile.addItems(
        { QStringLiteral("31|%1|%2|1|1").arg(operateTypeOf(name)).arg(name == "shortcut" ? 5 : 2) }));
    rig.show(31);
    // The same radio buttons serve every load, so the list taken here is still valid after key 30
    // is shown.
    const QList<QRadioButton *> options = rig.page->findChildren<QRadioButton *>();
    // Exactly one option is checked after key 31's load, so the state key 30's load must clear is
    // really there.
    QCOMPARE(std::count_if(options.begin(), options.end(), [](QRadioButton *b) { return b->isChecked(); }), 1);
    if (!item.isEmpty())
        QVERIFY(rig.profile.addItems({ item }));
    rig.show(kKey);

    QStringList checkedNames;
    for (QRadioButton *option : options) {
        if (option->isChecked())
            checkedNames << option->objectName();
    }
    QCOMPARE(checkedNames, checked.isEmpty() ? QStringList() : QStringList { checked });
    // When nothing is checked, OK must save nothing and key 30 keeps its stored Value; when an
    // option is checked, OK saves once.
    const QByteArray before = rig.item().Value;
    rig.clickOk();
    QCOMPARE(rig.saved.count(), checked.isEmpty() ? 0 : 1);
    if (checked.isEmpty())
        QCOMPARE(QByteArray(rig.item().Value), before);
}

// Each key starts from its own application: a file picked for one key never reaches another.
void tst_KeyPages::applicationOfEachKey()
{
    PageRig rig("application");
    auto *page = static_cast<DKeyWithAppPage *>(rig.page.get());
    auto *shown = child<QTextEdit>(page, "textEdit_appPath");
    const QString other = rig.profile.dir.filePath("other.sh");
    // A second existing file to pick, distinct from the rig's tool.sh.
    QFile(other).open(QIODevice::WriteOnly);

    rig.show(31);
    // The prompt answers with tool.sh; the pick is shown but OK is never pressed for key 31.
    child<QPushButton>(page, "pushButton_selectAppPath")->click(); // picked for 31, not saved
    QCOMPARE(shown->toPlainText(), rig.appFile);
    rig.show(kKey);
    // Switching to key 30 clears the pick made for 31.
    QVERIFY(shown->toPlainText().isEmpty());
    // OK with no application chosen saves nothing.
    rig.clickOk();
    QCOMPARE(rig.saved.count(), 0);

    rig.pick = other;
    child<QPushButton>(page, "pushButton_selectAppPath")->click();
    // An empty pick makes the prompt answer with no file, which the page treats as a cancel.
    rig.pick.clear(); // the user cancels the next pick: the earlier one stays
    child<QPushButton>(page, "pushButton_selectAppPath")->click();
    QCOMPARE(shown->toPlainText(), other);
    rig.clickOk();
    QCOMPARE(QString::fromUtf8(rig.item(kKey).Value), other);

    // A stored application is the page's until another is picked; one that is gone is not saved again.
    rig.show(31);
    rig.show(kKey);
    QCOMPARE(shown->toPlainText(), other);
    rig.clickOk();
    // OK on the stored, still existing application saves again, so the count goes from 1 to 2.
    QCOMPARE(rig.saved.count(), 2);
    // Once the stored file is deleted, loading and OK leave the count at 2.
    QFile::remove(other);
    rig.show(kKey);
    rig.clickOk();
    QCOMPARE(rig.saved.count(), 2);
}

void tst_KeyPages::textLimits_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");

    // Limits worked below: 5,000 UTF-16 units and 5,119 UTF-8 bytes, whichever is reached first.
    const QString a4999(4999, 'a');
    const QString a5000(5000, 'a');
    // 4,999 plus one is exactly 5,000 units, so the insertion stays and the cursor moves from 10
    // to 11.
    QTest::newRow("5,000 stays") << a4999 << 10 << "b" << QString(a4999).insert(10, 'b') << 11;
    // 5,000 plus one is over the unit limit, so the typed "b" is dropped and the cursor stays at
    // 10.
    QTest::newRow("5,001 loses the typed one") << a5000 << 10 << "b" << a5000 << 10;
    // 4,950 plus 100 pasted is 5,050; only the first 50 pasted units fit, and the cursor ends at
    // 2,000 + 50 = 2,050.
    QTest::newRow("100 pasted into 4,950")
        << QString(4950, 'a') << 2000 << QString(100, 'p') << QString(4950, 'a').insert(2000, QString(50, 'p')) << 2050;
    const QString euro = QString::fromUtf8("\xe2\x82\xac"); // three bytes in UTF-8
    // 1,706 euro signs take 5,118 bytes; one more would make 5,121, over 5,119, so it is dropped.
    QTest::newRow("3-byte characters at the byte bound")
        << euro.repeated(1706) << 1706 << euro << euro.repeated(1706) << 1706;
    // 1,705 euro signs take 5,115 bytes; one more makes 5,118, within the bound, and the cursor
    // sits after it at 1.
    QTest::newRow("3-byte characters below the bound") << euro.repeated(1705) << 0 << euro << euro.repeated(1706) << 1;
    const QString pair = QString::fromUtf8("\xf0\x9f\x98\x80"); // a surrogate pair, four bytes
    // 5,115 plus the pair's 4 bytes is exactly 5,119, so the pair stays; it is two units, so the
    // cursor is at 2.
    QTest::newRow("surrogate pair at the byte bound")
        << euro.repeated(1705) << 0 << pair << pair + euro.repeated(1705) << 2;
    // 5,118 plus 4 is 5,122, over the bound; the pair is removed whole, never one half, and the
    // cursor stays at 3.
    QTest::newRow("surrogate pair removed whole") << euro.repeated(1706) << 3 << pair << euro.repeated(1706) << 3;
}

// What the edit shows is what OK saves: a text beyond 5,000 units or 5,119 UTF-8 bytes loses the end of the
// insertion at once, and the cursor stays where the insertion kept it.
void tst_KeyPages::textLimits()
{
    QFETCH(QString, before);
    QFETCH(int, position);
    QFETCH(QString, inserted);
    QFETCH(QString, after);
    QFETCH(int, cursor);
    PageRig rig("text");
    rig.show();
    auto *edit = child<QTextEdit>(rig.page.get(), "textEdit_keyText");
    edit->setPlainText(before);
    QTextCursor at = edit->textCursor();
    at.setPosition(position);
    edit->setTextCursor(at);
    edit->insertPlainText(inserted);

    QCOMPARE(edit->toPlainText(), after);
    QCOMPARE(edit->textCursor().position(), cursor);
    // The page's own copy of the text must match the edit, since that copy is what OK saves.
    QCOMPARE(static_cast<DKeyWithTextPage *>(rig.page.get())->m_keyText, after);
    rig.clickOk();
    QCOMPARE(QString::fromUtf8(rig.item().Value), after);
}

void tst_KeyPages::textRoundTrips_data()
{
    QTest::addColumn<QString>("text");
    // Markup and entities must come back as literal text, not be read as rich text.
    QTest::newRow("markup-like") << "<b>bold</b> &amp; <i>";
    QTest::newRow("several lines") << "first\nsecond\n\nfourth";
    QTest::newRow("non-ASCII") << QString::fromUtf8("\xe4\xbd\xa0\xe5\xa5\xbd, caf\xc3\xa9");
}

// A stored text is shown as typed and saved again unchanged.
void tst_KeyPages::textRoundTrips()
{
    QFETCH(QString, text);
    PageRig rig("text");
    rig.show();
    child<QTextEdit>(rig.page.get(), "textEdit_keyText")->setPlainText(text);
    rig.clickOk();
    QCOMPARE(QString::fromUtf8(rig.item().Value), text);

    // Showing another key and then key 30 forces the text to be reloaded from the store.
    rig.show(31);
    rig.show();
    QCOMPARE(child<QTextEdit>(rig.page.get(), "textEdit_keyText")->toPlainText(), text);
    rig.clickOk(); // unchanged: nothing to save
    QCOMPARE(rig.saved.count(), 1);
}

// Key B can take the text key A has; only B's own stored text makes OK a no-op.
void tst_KeyPages::textComparedWithKeysOwn()
{
    PageRig rig("text");
    auto *edit = child<QTextEdit>(rig.page.get(), "textEdit_keyText");
    // Key 31 saves "abc" first, count 1.
    rig.show(31);
    edit->setPlainText("abc");
    rig.clickOk();
    rig.show(kKey);
    QVERIFY(edit->toPlainText().isEmpty());
    // An empty edit leaves key 30 without a text and saves nothing.
    rig.clickOk(); // empty: the key keeps what it has
    QCOMPARE(rig.saved.count(), 1);
    edit->setPlainText("abc");
    // The same "abc" now saves for key 30, because OK compares with key 30's own stored text,
    // which is none, not with key 31's.
    rig.clickOk();
    QCOMPARE(rig.saved.count(), 2);
    QCOMPARE(QByteArray(rig.item(kKey).Value), QByteArray("abc"));
}

void tst_KeyPages::onboardClickSaves_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("value");
    // Each row names an option to click, another option of the same page, and the Value the first
    // option stands for.
    QTest::newRow("mouse") << "mouse"
                           << "radioButton_mouseLeft"
                           << "radioButton_Going" << QByteArray("5");
    QTest::newRow("multimedia") << "multimedia"
                                << "radioButton_mute"
                                << "radioButton_next" << QByteArray("4");
}

// While an on-board layer is edited there is no OK: a click saves.
void tst_KeyPages::onboardClickSaves()
{
    QFETCH(QString, name);
    QFETCH(QString, other);
    QFETCH(QString, option);
    QFETCH(QByteArray, value);
    PageRig rig(name);
    // The page is shown on screen so that isVisible on its button row means something.
    rig.page->show();
    auto *row = child<QFrame>(rig.page.get(), "frame");
    // setOnboardMode is called through each page's own type; any page that is not a mouse page is
    // treated as the multimedia page.
    const auto setMode = [&](int mode) {
        if (auto *mouse = qobject_cast<DMouseKeyPage *>(rig.page.get()))
            mouse->setOnboardMode(mode);
        else
            static_cast<DMultimediaPage *>(rig.page.get())->setOnboardMode(mode);
    };
    rig.show();
    // In mode 0 the button row stays visible and a click only selects, without saving.
    setMode(0);
    child<QRadioButton>(rig.page.get(), option.toLatin1())->click();
    QVERIFY(row->isVisible());
    QCOMPARE(rig.saved.count(), 0);

    // Mode 1 hides the button row; clicking the other option first makes the second click a
    // change, so each click saves, two in all, and the last choice is what the store holds.
    setMode(1);
    QVERIFY(!row->isVisible());
    child<QRadioButton>(rig.page.get(), other.toLatin1())->click();
    child<QRadioButton>(rig.page.get(), option.toLatin1())->click();
    QCOMPARE(rig.saved.count(), 2);
    QCOMPARE(QByteArray(rig.item().Value), value);
}

void tst_KeyPages::optionsPerDeviceKind()
{
    DMultimediaPage multimedia;
    const char *screenKeys[]
        = { "radioButton_wwwSearch", "radioButton_ScreenBrightnessAdd", "radioButton_ScreenBrightnessLess" };
    const char *neverShown[]
        = { "radioButton_Calculator", "radioButton_Computer", "radioButton_Email", "radioButton_Browser" };
    // Kind 0 comes last so the screen keys are seen to hide again after kind 3 showed them; each
    // load rereads the kind set just before.
    for (int kind : { 1, 3, 0 }) {
        multimedia.m_hidDeviceType = kind;
        multimedia.loadCustomKeyInfo();
        for (const char *name : screenKeys)
            QCOMPARE(child<QRadioButton>(&multimedia, name)->isHidden(), kind != 3);
        for (const char *name : neverShown)
            QVERIFY(child<QRadioButton>(&multimedia, name)->isHidden());
    }

    DMouseKeyPage mouse;
    // The sniper option starts hidden, is shown for device type 1, and hides again for type 0.
    auto *sniper = child<QRadioButton>(&mouse, "radioButton_SniperKey");
    QVERIFY(sniper->isHidden());
    mouse.setDeviceType(1);
    QVERIFY(!sniper->isHidden());
    mouse.setDeviceType(0);
    QVERIFY(sniper->isHidden());

    DHotKeyPage shortcuts;
    // The pages are never shown, so isHidden reports each option's own hidden flag.
    for (const char *name : { "radioButton_CloseWindow", "radioButton_ShowDesktop", "radioButton_OpenMyComputer" })
        QVERIFY(child<QRadioButton>(&shortcuts, name)->isHidden());
    QVERIFY(!child<QRadioButton>(&shortcuts, "radioButton_Paste")->isHidden());
}

void tst_KeyPages::themeReachesButtonRow_data()
{
    addPageRows();
}

void tst_KeyPages::themeReachesButtonRow()
{
    QFETCH(QString, name);
    // The page is built under theme 0, which init loaded.
    const std::unique_ptr<DKeyFunctionPage> page = makePage(name);
    auto *row = child<QFrame>(page.get(), "frame");
    const QString dark = row->styleSheet();
    // Under theme 0 the button row's style sheet holds theme 0's default control colour.
    QVERIFY(dark.contains(DDataManager::instance()->m_themeColor.DeviceControlDefaultColor));

    DDataManager::instance()->loadTheme(1);
    const ThemeColor light = DDataManager::instance()->m_themeColor;
    // After theme 1 loads, changAppTheme must rebuild the row's style sheet from the new colours.
    page->changAppTheme();
    QVERIFY(row->styleSheet() != dark);
    // Each theme colour is the text inside rgb(), so the sheet must contain it wrapped that way.
    for (const QString &colour :
        { light.DeviceBorderColor, light.DeviceControlDefaultColor, light.TextDefaultColor, light.TextCheckedColor })
        QVERIFY2(row->styleSheet().contains("rgb(" + colour + ")"), qPrintable(colour));
}

// The editors still to come take the key and the files like every page, and change nothing.
void tst_KeyPages::standInsOnTheFrame()
{
    ProfileFile profile;
    QVERIFY(profile.addItems({ "30|1|3|1|1" }));
    // Reads the whole profile file, or gives an empty array if it cannot be opened.
    const auto contents = [&] {
        QFile file(QFile::decodeName(profile.path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = contents();
    DResetDefaultPage reset;
    DMacroCmdPage macro;
    DChangeKeyPage remap;
    DKeyCombinationPage combination;
    DKeyboardLightCustomEventPage light;
    DSideLightCustomEventPage side;
    DKeyConfigFunctionPage config;
    // The seven page types are walked through their common base, each with its own spy.
    for (DKeyFunctionPage *page :
        std::initializer_list<DKeyFunctionPage *> { &reset, &macro, &remap, &combination, &light, &side, &config }) {
        QSignalSpy saved(page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
        page->setInterface(nullptr, &profile.store);
        page->setKeyInfo(kKey, "1");
        // Each of these pages is given an empty macro path but the real profile path.
        page->setXmlPath("", profile.path);
        page->loadCustomKeyInfo();
        // Each page must keep the key and profile path it was handed, and its load must not emit a
        // save.
        QCOMPARE(page->keyDec(), kKey);
        QCOMPARE(page->profileXmlPath(), profile.path);
        QCOMPARE(saved.count(), 0);
    }
    // None of these pages may change the profile file.
    QCOMPARE(contents(), before);
}

namespace {
// The warnings printed while it lives.
struct WarningLog
{
    // Installs record as Qt's message handler and keeps the one it replaced; the destructor puts
    // that one back.
    WarningLog() { previous = qInstallMessageHandler(record); }
    ~WarningLog() { qInstallMessageHandler(previous); }
    // A static function, because Qt's handler is a plain function pointer; messages are kept, not
    // passed on to the previous handler.
    static void record(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type >= QtWarningMsg)
            lines() << text;
    }
    // One list shared by every WarningLog, kept between instances, so callers clear it before use.
    static QStringList &lines()
    {
        static QStringList list;
        return list;
    }
    QtMessageHandler previous = nullptr;
};

// Adds the remap and macro pages to the names makePage knows.
std::unique_ptr<DKeyFunctionPage> makeAnyPage(const QString &name)
{
    if (name == "remap")
        return std::make_unique<DChangeKeyPage>();
    if (name == "macro")
        return std::make_unique<DMacroCmdPage>();
    return makePage(name);
}
} // namespace

void tst_KeyPages::okWithNothingToSaveSaysWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withKey");
    QTest::addColumn<QString>("choice"); // a radio button chosen first, if any
    QTest::addColumn<bool>("onboard");
    QTest::addColumn<QString>("why"); // empty: nothing is said
    // No key is set and a mouse option is chosen; OK must ask for a key first.
    QTest::newRow("mouse page, no button chosen") << "mouse" << false << "radioButton_mouseRight" << false
                                                  << "Please select one Key first!";
    QTest::newRow("empty remap field") << "remap" << true << "" << false << "Please enter a key";
    QTest::newRow("macro page before any macro") << "macro" << true << "" << false
                                                 << "Please add a macro on the MACRO page first";
    QTest::newRow("no text") << "text" << true << "" << false << "Please enter a text first";
    QTest::newRow("no program") << "application" << true << "" << false << "Please select a program first";
    QTest::newRow("no shortcut chosen") << "shortcut" << true << "" << false << "Please choose a function first";
    // In on-board mode the choice is made without a key and no OK is pressed; the page must say
    // nothing.
    QTest::newRow("on-board choice without a key") << "mouse" << false << "radioButton_mouseRight" << true << "";
}

// OK that saves nothing tells the user why, for the page to show, and
// prints nothing; a choice saved as it is made (on-board) stays quiet.
void tst_KeyPages::okWithNothingToSaveSaysWhy()
{
    QFETCH(QString, name);
    QFETCH(bool, withKey);
    QFETCH(QString, choice);
    QFETCH(bool, onboard);
    QFETCH(QString, why);
    ProfileFile profile;
    std::unique_ptr<DKeyFunctionPage> page = makeAnyPage(name);
    QSignalSpy told(page.get(), &DKeyFunctionPage::sigNothingSaved);
    QSignalSpy saved(page.get(), &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    page->setInterface(nullptr, &profile.store);
    // Without a key the page gets key -1 and an empty profile path.
    page->setKeyInfo(withKey ? kKey : -1, "1");
    page->setXmlPath(QFile::encodeName(profile.dir.filePath("zevrinMacro.xml")), withKey ? profile.path : QByteArray());
    page->loadCustomKeyInfo();
    // On-board mode is set after the load.
    if (onboard)
        page->setOnboardMode(1);
    // The file's bytes are taken before any click, to check afterwards that nothing was written.
    QFile file(QFile::decodeName(profile.path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // The shared list may hold lines from earlier rows, so it is emptied first.
    WarningLog::lines().clear();
    {
        WarningLog log;
        if (!choice.isEmpty())
            child<QRadioButton>(page.get(), qPrintable(choice))->click();
        if (!onboard)
            child<QPushButton>(page.get(), "pushButton_OK")->click();
    }
    QCOMPARE(WarningLog::lines(), QStringList());
    QCOMPARE(saved.count(), 0);
    // A reason is sent only for rows that have one, and its text must match the row exactly.
    QCOMPARE(told.count(), why.isEmpty() ? 0 : 1);
    if (!why.isEmpty())
        QCOMPARE(told.first().first().toString(), why);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

QTEST_MAIN(tst_KeyPages)
#include "tst_keypages.moc"
