// Tests of the remap and key-combination pages: keys typed into their line edits or clicked on the soft
// keyboard, what OK writes, and that the key-function engine carries out what they saved.
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

#include "app/ddatamanager.h"
#include "hid/keyfunctionengine.h"
#include "keys/dchangekeypage.h"
#include "keys/dkeycombinationpage.h"
#include "keys/dkeywithtextpage.h"
#include "keys/dsoftkeyboardpage.h"
#include "keys/softkeyboardbutcustom.h"
#include "linktestsupport.h"
#include "store/xmlinterface.h"
#include "testsupport.h"

using namespace linktest;

// Registers QList<int> as a metatype so the QTest data columns can hold it.
Q_DECLARE_METATYPE(QList<int>)

namespace {
// Every Rig edits this one key of profile 1, and stored() reads it back.
constexpr int kKey = 30; // the key being assigned: "1"

// A small part of the tables the device page hands over: virtual key -> key code, key code -> name.
const QMap<int, int> kVirtualKeys { { 65, 4 }, { 66, 5 }, { 999, 40 }, { 998, 88 }, { 162, 224 }, { 160, 225 },
    { 164, 226 }, { 27, 41 }, { -1, 0 } };
// Some codes share a name, such as 225 and 229, both Shift. Code 77 has the long name that the
// load tests need to be wider than the short ones.
const QMap<int, QString> kNames { { 4, "A" }, { 5, "B" }, { 40, "Enter" }, { 88, "Ent" }, { 41, "Esc" },
    { 224, "Ctrl" }, { 225, "Shift" }, { 226, "Alt/Option" }, { 229, "Shift" }, { 230, "Alt/Option" },
    { 77, "A much longer key name" } };

// A page shown for key 30 of profile 1 of a fresh profile file, as the device page shows it.
template <typename Page> struct Rig
{
    // The spy is built with the page, so it sees every save; the page is shown before any key data
    // is set.
    Rig()
        : saved(&page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful)
    {
        page.show();
    }

    // The tables are set before loadCustomKeyInfo, so an item stored for key 30 is shown by its
    // name when it loads.
    void show()
    {
        page.setInterface(nullptr, &profile.store);
        page.setKeyInfo(kKey, QStringLiteral("1"));
        page.setXmlPath(QFile::encodeName(profile.dir.filePath("zevrinMacro.xml")), profile.path);
        page.m_keyNameMap = kNames;
        page.m_qtDecToDecMap = kVirtualKeys;
        page.loadCustomKeyInfo();
    }

    // The template keyword is needed because page has a dependent type.
    QLineEdit *edit() const { return page.template findChild<QLineEdit *>(); }
    void clickOk() { page.template findChild<QPushButton *>("pushButton_OK")->click(); }
    // Activating the window first lets setFocus give real keyboard focus; callers still wait for
    // hasFocus with QTRY.
    void focusEdit()
    {
        page.activateWindow();
        edit()->setFocus();
    }

    // Starts from presetNoAssignment, so a key with no stored item reads back the preset values,
    // then loads key 30 of profile 1.
    QByteArray stored(const char *field = "Value")
    {
        customKeyInfo info;
        keyAssignment::presetNoAssignment(info);
        profile.store.getCustomKeyInfo(profile.path, "1", QByteArray::number(kKey), info);
        // Compares the field name by content; any name other than "Value" returns operateType.
        return QByteArray(field == QByteArray("Value") ? info.Value : info.operateType);
    }

    // Destroyed in reverse order: the spy, then the page, then the profile file it used.
    ProfileFile profile;
    Page page;
    QSignalSpy saved;
};

// A full press and release; the page acts on the press, and repeatsAndReleasesPickNothing shows
// that a release picks nothing.
void press(QWidget *edit, Qt::Key key)
{
    QTest::keyPress(edit, key);
    QTest::keyRelease(edit, key);
}
} // namespace

class tst_KeyCapturePages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void typedKeyPicksTarget_data();
    void typedKeyPicksTarget();
    void repeatsAndReleasesPickNothing();
    void sameTargetTwiceChangesNothing();
    void loadShowsTargetButSavesNothing();
    void onboardPickWritesAtOnce();
    void nameIsBackAfterTheTypedKey();
    void combinationSequences_data();
    void combinationSequences();
    void combinationLoadShowsButSavesNothing_data();
    void combinationLoadShowsButSavesNothing();
    void onboardCombinationWritesAtOnce();
    void engineCarriesOutSavedItems();
    void focusIsReported();
    void hiddenPageLeavesTheFocus_data();
    void hiddenPageLeavesTheFocus();

private:
    std::unique_ptr<ScopedDataHome> m_home;
};

void tst_KeyCapturePages::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    m_home = std::make_unique<ScopedDataHome>();
}

// Runs before each test function, so each test starts from theme 0.
void tst_KeyCapturePages::init()
{
    DDataManager::instance()->loadTheme(0);
}

// A typed Qt key reaches a code through kVirtualKeys and a name through kNames; Return and keypad
// Enter give different codes.
void tst_KeyCapturePages::typedKeyPicksTarget_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("name");
    QTest::newRow("A") << int(Qt::Key_A) << 4 << "A";
    QTest::newRow("Return") << int(Qt::Key_Return) << 40 << "Enter";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 88 << "Ent";
    QTest::newRow("Control") << int(Qt::Key_Control) << 224 << "Ctrl";
}

void tst_KeyCapturePages::typedKeyPicksTarget()
{
    QFETCH(int, key);
    QFETCH(int, target);
    QFETCH(QString, name);
    Rig<DChangeKeyPage> rig;
    rig.show();
    rig.focusEdit();
    QTRY_VERIFY(rig.edit()->hasFocus());
    press(rig.edit(), Qt::Key(key));
    // The press alone sets the target; the name shows in the edit only after the event loop runs,
    // hence QTRY.
    QCOMPARE(rig.page.m_targetKeyDec, target);
    QTRY_COMPARE(rig.edit()->text(), name);
    // OK writes the target as Value with operateType "0", emits the save once and resets the
    // target to -1.
    rig.clickOk();
    QCOMPARE(rig.saved.count(), 1);
    QCOMPARE(rig.stored(), QByteArray::number(target));
    QCOMPARE(rig.stored("operateType"), QByteArray("0"));
    QCOMPARE(rig.page.m_targetKeyDec, -1);
}

void tst_KeyCapturePages::repeatsAndReleasesPickNothing()
{
    Rig<DChangeKeyPage> rig;
    rig.show();
    rig.focusEdit();
    QTRY_VERIFY(rig.edit()->hasFocus());
    // The last argument marks the press as an auto-repeat.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), true);
    QCoreApplication::sendEvent(rig.edit(), &repeat);
    QTest::keyRelease(rig.edit(), Qt::Key_B);
    QCOMPARE(rig.page.m_targetKeyDec, -1);
    rig.edit()->clearFocus(); // without the focus nothing is taken
    QTRY_VERIFY(!rig.edit()->hasFocus());
    QTest::keyPress(rig.edit(), Qt::Key_A);
    QCOMPARE(rig.page.m_targetKeyDec, -1);
}

// Picking the same target again leaves the edit's length limit alone, and a code with no name is
// refused, keeping the earlier target.
void tst_KeyCapturePages::sameTargetTwiceChangesNothing()
{
    Rig<DChangeKeyPage> rig;
    rig.show();
    rig.page.setTargetKey(4);
    rig.edit()->setMaxLength(100); // a new pick would limit it to the name again
    rig.page.setTargetKey(4);
    QCOMPARE(rig.edit()->maxLength(), 100);
    rig.page.setTargetKey(999); // no name
    QCOMPARE(rig.page.m_targetKeyDec, 4);
}

void tst_KeyCapturePages::loadShowsTargetButSavesNothing()
{
    Rig<DChangeKeyPage> rig;
    // An item for key 30 is stored before the page loads.
    QVERIFY(rig.profile.addItems({ "30|0|77|1|1" }));
    rig.page.setTargetKey(4); // a short name limited the edit before
    rig.show();
    // The long name shows in full although the earlier short pick limited the edit.
    QCOMPARE(rig.edit()->text(), QStringLiteral("A much longer key name"));
    // Only the loaded item is shown and no new target was picked, so OK writes nothing and the
    // stored 77 stays.
    rig.clickOk();
    QCOMPARE(rig.saved.count(), 0);
    QCOMPARE(rig.stored(), QByteArray("77"));
}

// In onboard mode 1 a pick is saved at once without OK, and the target is reset.
void tst_KeyCapturePages::onboardPickWritesAtOnce()
{
    Rig<DChangeKeyPage> rig;
    rig.show();
    rig.page.setOnboardMode(1);
    rig.page.setTargetKey(5);
    QCOMPARE(rig.saved.count(), 1);
    QCOMPARE(rig.stored(), QByteArray("5"));
    QCOMPARE(rig.page.m_targetKeyDec, -1);
}

// The edit receives the key that picked the target after the page; whatever it made of it, the name shows
// again.
void tst_KeyCapturePages::nameIsBackAfterTheTypedKey()
{
    Rig<DChangeKeyPage> rig;
    rig.show();
    rig.page.setTargetKey(5);
    rig.edit()->setText("x");
    // Waits up to five seconds for the name to come back.
    QTRY_COMPARE_WITH_TIMEOUT(rig.edit()->text(), QStringLiteral("B"), 5000);
}

void tst_KeyCapturePages::combinationSequences_data()
{
    QTest::addColumn<QList<int>>("keys"); // negative: a toolkit key typed; else clicked on the soft keyboard
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("saved"); // empty: OK writes nothing
    QTest::addColumn<QList<int>>("refused");
    // A typed Ctrl shows as L_CTRL, and L_CTRL+A saves "1,4".
    QTest::newRow("Ctrl, A typed") << QList<int> { -int(Qt::Key_Control), -int(Qt::Key_A) } << "L_CTRL+A"
                                   << QByteArray("1,4") << QList<int> {};
    QTest::newRow("R_SHIFT, R_ALT, Esc clicked")
        << QList<int> { 229, 230, 41 } << "R_SHIFT+R_ALT+Esc" << QByteArray("96,41") << QList<int> {};
    // A lone key makes no combination: the text stays empty, OK writes nothing and the soft
    // keyboard is reset once.
    QTest::newRow("A alone") << QList<int> { 4 } << "" << QByteArray() << QList<int> {};
    // The third modifier is refused through sigResetSoftKeyStatusToDefault, and the text keeps the
    // first two.
    QTest::newRow("Ctrl, Shift, Alt") << QList<int> { 224, 225, 226 } << "L_CTRL+L_SHIFT" << QByteArray()
                                      << QList<int> { 226 };
    // A repeated modifier is taken once.
    QTest::newRow("Ctrl twice") << QList<int> { 224, 224 } << "L_CTRL" << QByteArray() << QList<int> {};
    QTest::newRow("Ctrl twice, A") << QList<int> { 224, 224, 4 } << "L_CTRL+A" << QByteArray("1,4") << QList<int> {};
    // A code with no name ends the entry, so the A after it starts nothing and the text is empty.
    QTest::newRow("key without a name closes the entry")
        << QList<int> { 224, 9999, 4 } << "" << QByteArray() << QList<int> {};
}

// Soft-keyboard clicks go through the soft keyboard to the page, as the device page forwards them.
void tst_KeyCapturePages::combinationSequences()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, text);
    QFETCH(QByteArray, saved);
    QFETCH(QList<int>, refused);
    Rig<DKeyCombinationPage> rig;
    rig.show();
    DSoftKeyboardPage softKeyboard;
    softKeyboard.show();
    // Loads the BX441 layout and copies its name table into the page, so clicked codes show under
    // the soft keyboard's names.
    softKeyboard.loadKeyboardInfo(QStringLiteral("BX441"));
    rig.page.m_keyNameMap = softKeyboard.m_keyNameMap;
    softKeyboard.setSelectMode(1);
    softKeyboard.setKeyFocusIn(true);
    // Each soft click is forwarded to setCombinationKey, and the page's reset signal clears the
    // soft keyboard's clicked keys.
    connect(&softKeyboard, &DSoftKeyboardPage::sigSoftKeyboardClicked, &rig.page,
        [&rig](int keyDec) { rig.page.setCombinationKey(keyDec); });
    connect(&rig.page, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset, &softKeyboard,
        &DSoftKeyboardPage::resetClickedKeys);
    QSignalSpy resets(&rig.page, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset);
    QSignalSpy refusals(&rig.page, &DKeyCombinationPage::sigResetSoftKeyStatusToDefault);
    rig.focusEdit();
    QTRY_VERIFY(rig.edit()->hasFocus());

    // A negative entry is typed, a code with a soft button is clicked, and any other code, such as
    // 9999, is passed to the page directly.
    for (int key : keys) {
        if (key < 0)
            press(rig.edit(), Qt::Key(-key));
        else if (softKeyboard.m_keyButtonMap.contains(key))
            softKeyboard.m_keyButtonMap.value(key)->click();
        else
            rig.page.setCombinationKey(key);
    }
    QCOMPARE(rig.edit()->text(), text);
    QList<int> refusedKeys;
    // Collects the code carried by each refusal, in the order they came.
    for (const auto &args : refusals)
        refusedKeys << args.at(0).toInt();
    QCOMPARE(refusedKeys, refused);
    // The reset count is checked only for the row with the lone A.
    if (keys == QList<int> { 4 })
        QCOMPARE(resets.count(), 1);
    rig.clickOk();
    QCOMPARE(rig.saved.count(), saved.isEmpty() ? 0 : 1);
    // When nothing was saved, Value reads back "-1".
    QCOMPARE(rig.stored(), saved.isEmpty() ? QByteArray("-1") : saved);
    if (!saved.isEmpty())
        QCOMPARE(rig.stored("operateType"), QByteArray("2"));
    if (!refused.isEmpty())
        QCOMPARE(softKeyboard.m_clickedKeyList.size(), 2); // the refused key was not marked
    // After a save the soft keyboard's clicked list is cleared.
    if (!saved.isEmpty())
        QVERIFY(softKeyboard.m_clickedKeyList.isEmpty());
}

void tst_KeyCapturePages::combinationLoadShowsButSavesNothing_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("Ctrl Alt A") << "5,4"
                                << "L_CTRL+L_ALT+A";
    QTest::newRow("long name") << "1,77"
                               << "L_CTRL+A much longer key name";
    // Not two numbers: the engine and the encoders read no combination from
    // it, so the page shows none either.
    QTest::newRow("no comma") << "3"
                              << "";
    QTest::newRow("bits above 255") << "257,4"
                                    << "L_CTRL+A";
    QTest::newRow("nothing readable") << "x"
                                      << "";
}

// A loaded combination is shown, but OK writes nothing, and the stored Value is left unchanged
// even when no combination could be read from it.
void tst_KeyCapturePages::combinationLoadShowsButSavesNothing()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    Rig<DKeyCombinationPage> rig;
    QVERIFY(rig.profile.addItems({ "30|2|" + value + "|1|1" }));
    // Two earlier picks before the load; the loaded text must replace theirs.
    rig.page.setCombinationKey(224); // a short text limited the edit before
    rig.page.setCombinationKey(5);
    rig.show();
    QCOMPARE(rig.edit()->text(), text);
    rig.clickOk();
    QCOMPARE(rig.saved.count(), 0);
    QCOMPARE(rig.stored(), value.toUtf8());
}

// In onboard mode a modifier alone saves nothing, and the first plain key completes the
// combination and saves it at once.
void tst_KeyCapturePages::onboardCombinationWritesAtOnce()
{
    Rig<DKeyCombinationPage> rig;
    rig.show();
    rig.page.setOnboardMode(1);
    rig.page.setCombinationKey(224);
    QCOMPARE(rig.saved.count(), 0);
    rig.page.setCombinationKey(4);
    QCOMPARE(rig.saved.count(), 1);
    QCOMPARE(rig.stored(), QByteArray("1,4"));
}

// What the pages saved is what the device link carries out when the device reports the key.
void tst_KeyCapturePages::engineCarriesOutSavedItems()
{
    Rig<DChangeKeyPage> remap;
    remap.show();
    // Both rigs assign key 4 instead of 30, one remapping it to 5 and one making it Ctrl+A.
    remap.page.setKeyInfo(4, QStringLiteral("A"));
    remap.page.setTargetKey(5);
    remap.clickOk();
    Rig<DKeyCombinationPage> combination;
    combination.show();
    combination.page.setKeyInfo(4, QStringLiteral("A"));
    combination.page.setCombinationKey(224);
    combination.page.setCombinationKey(4);
    combination.clickOk();

    // Each engine reads its own rig's profile file and gets the same report for key 4.
    RecordingOutput remapped;
    keyFunctionEngine remapEngine(remapped);
    remapEngine.setProfile(&remap.profile.store, remap.profile.path, 1);
    remapEngine.keyReport(reportOf("K 00 04"));
    RecordingOutput combined;
    keyFunctionEngine combinationEngine(combined);
    combinationEngine.setProfile(&combination.profile.store, combination.profile.path, 1);
    combinationEngine.keyReport(reportOf("K 00 04"));
    // Each engine's first output report is compared as text.
    QCOMPARE(remapped.out.value(0), QStringLiteral("K 00 05"));
    QCOMPARE(combined.out.value(0), QStringLiteral("K 01 04"));
}

// The focus signal reports true when setInterface focuses the edit and false once the focus is
// cleared.
void tst_KeyCapturePages::focusIsReported()
{
    Rig<DKeyCombinationPage> rig;
    QSignalSpy focus(&rig.page, &DKeyCapturePage::sigChangKeyOrCombinationKeyFocusIn);
    rig.show(); // setInterface gives the edit the focus
    QTRY_VERIFY(!focus.isEmpty());
    QCOMPARE(focus.last().at(0).toBool(), true);
    rig.edit()->clearFocus();
    QTRY_COMPARE(focus.last().at(0).toBool(), false);
}

void tst_KeyCapturePages::hiddenPageLeavesTheFocus_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("remap") << 0;
    QTest::newRow("combination") << 1;
    QTest::newRow("text") << 2;
}

// The device page loads its key pages while another page is on screen (a
// device opening under the home page): what the user types must stay where
// they type it, and the editor takes the focus when its page is shown.
void tst_KeyCapturePages::hiddenPageLeavesTheFocus()
{
    QFETCH(int, kind);
    ProfileFile profile;
    QWidget window;
    // A plain line edit is the current page of the stack, and the key page is added behind it.
    auto *stack = new QStackedWidget(&window);
    (new QVBoxLayout(&window))->addWidget(stack);
    auto *seen = new QLineEdit(stack);
    stack->addWidget(seen);
    DKeyFunctionPage *page = nullptr;
    if (kind == 0)
        page = new DChangeKeyPage;
    else if (kind == 1)
        page = new DKeyCombinationPage;
    else
        page = new DKeyWithTextPage;
    stack->addWidget(page);
    // The text page edits in a QTextEdit, the other two in a QLineEdit.
    QWidget *editor = kind == 2 ? static_cast<QWidget *>(page->findChild<QTextEdit *>())
                                : static_cast<QWidget *>(page->findChild<QLineEdit *>());
    QVERIFY(editor);
    window.show();
    window.activateWindow();
    seen->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), seen);

    // The same loading steps as Rig::show, run while the page is hidden.
    page->setInterface(nullptr, &profile.store);
    page->setKeyInfo(kKey, QStringLiteral("1"));
    page->setXmlPath(QFile::encodeName(profile.dir.filePath("zevrinMacro.xml")), profile.path);
    page->loadCustomKeyInfo();
    // Lets any queued focus change happen before the check.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), seen);

    // Making the page current moves the focus to its editor.
    stack->setCurrentWidget(page);
    QTRY_COMPARE(QApplication::focusWidget(), editor);
}

QTEST_MAIN(tst_KeyCapturePages)
#include "tst_keycapturepages.moc"
