// Tests of the macro-binding and default pages on real profile and macro files: the key's item, the profile's
// copies of macros, what a load shows, on-board saves, and that a bound key plays its copy.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

#include "hid/keyfunctionengine.h"
#include "hid/playmacrothread.h"
#include "keys/dmacrocmdpage.h"
#include "keys/dresetdefaultpage.h"
#include "linktestsupport.h"
#include "storetestsupport.h"
#include "testsupport.h"

using namespace linktest;

namespace {
// Looks a child widget of type T up by object name anywhere under the page. When there is none it
// logs "no" and the name, so a failing test shows which widget it looked for, and it returns
// nullptr.
template <typename T> T *child(QWidget *page, const char *name)
{
    T *widget = page->findChild<T *>(QLatin1String(name));
    if (!widget)
        qWarning() << "no" << name;
    return widget;
}

// Builds one key event with delay "0" and code name "K". The mark is the number in hex,
// left-padded with '0' to 16 characters: mark 10 gives "000000000000000a". The explain text is the
// side, "down" or "up".
macroEventInfo eventOf(int mark, const char *keyCode, const char *explain)
{
    macroEventInfo event;
    copyFixedText(event.mark, QByteArray::number(mark, 16).rightJustified(16, '0').constData());
    copyFixedText(event.delay, "0");
    copyFixedText(event.type, "key");
    copyFixedText(event.keyCode, keyCode);
    copyFixedText(event.codeName, "K");
    copyFixedText(event.operateExplain, explain);
    return event;
}

// A profile file, and a macro file of macros 1 "Alpha" (2 events), 5 "Five" (2), 6 "Six" (1) and 7, a second
// "Five" (2), with the two pages shown on profile 1 as the device page shows them.
struct BindingRig
{
    // The constructor fills the fixture macro file. The events get marks 1 and 2 for Alpha, 3 and
    // 4 for macro 5, 5 for macro 6, and 6 and 7 for macro 7.
    BindingRig()
    {
        macroPath = QFile::encodeName(profile.dir.filePath("zevrinMacro.xml"));
        // ok is true only if the profile was set up, the file was created and all four macros went
        // in. && stops at the first failure, so later macros are not added to a broken file.
        ok = profile.ok && store().createXmlFile(macroPath) && addMacro("1", "Alpha", "4", 2)
            && addMacro("5", "Five", "5", 2) && addMacro("6", "Six", "6", 1) && addMacro("7", "Five", "7", 2);
        // Both pages feed the same counters, so saves and updated record what either page
        // announced, in order.
        for (DKeyFunctionPage *page : std::initializer_list<DKeyFunctionPage *> { &macroPage, &defaultPage }) {
            QObject::connect(page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful, [this] { ++saves; });
            QObject::connect(page, &DKeyFunctionPage::sigShoudUpdateKeyboard, [this](int key) { updated << key; });
        }
    }

    xmlInterface &store() { return profile.store; }

    // Gives each event its own mark from the shared counter, so no two events in the file share
    // one. The events alternate down (even i) and up (odd i). It returns true only if both the
    // macro and its events were written.
    bool addMacro(const char *index, const char *name, const char *keyCode, int events)
    {
        QList<macroEventInfo> list;
        for (int i = 0; i < events; ++i)
            list << eventOf(++marks, keyCode, i % 2 ? "up" : "down");
        return store().addMacro(macroPath, index, name) && store().addMacroEvents(macroPath, list, index);
    }

    // Load runs last so that it reads the stored item with the key and both paths just set.
    void showMacroPage(int key)
    {
        macroPage.setInterface(nullptr, &store());
        macroPage.setKeyInfo(key, QStringLiteral("K"));
        macroPage.setXmlPath(macroPath, profile.path);
        macroPage.loadCustomKeyInfo();
    }

    // Steps of the binding tables:
    //   "bind KEY MACRO [MODE COUNT]"  the macro page binds the key (play once unless a mode is given)
    //   "default KEY"                  the default page resets the key
    //   "item KEY|TYPE|VALUE"          an item written straight into the profile (no copy)
    //   "grow MACRO"                   the macro gets one more event in the macro file
    bool run(const QString &step)
    {
        // f[0] is the verb and the rest are its arguments, as in the step table above.
        const QStringList f = step.split(QLatin1Char(' '));
        if (f[0] == "bind") {
            showMacroPage(f[1].toInt());
            auto *combo = child<QComboBox>(&macroPage, "comboBox_Macro");
            // The entry is chosen by its item data, the macro index. findData gives -1 for an
            // index the combo does not hold, and setCurrentIndex(-1) leaves no entry chosen.
            combo->setCurrentIndex(combo->findData(f[2].toInt()));
            // Mode N clicks radios[N - 1] and defaults to 1. For example, "bind 30 5 2 3" clicks
            // radioButton_playMany and types "3".
            const int mode = f.value(3, "1").toInt();
            const char *radios[] = { "radioButton_playOne", "radioButton_playMany", "radioButton_playKeyPressRelStop",
                "radioButton_playWhellKeyPress" };
            child<QRadioButton>(&macroPage, radios[mode - 1])->click();
            // f.value(4) is empty when no count is given, so every bind also clears any count the
            // page showed before.
            child<QLineEdit>(&macroPage, "lineEdit_playMany")->setText(f.value(4));
            child<QPushButton>(&macroPage, "pushButton_OK")->click();
            return true;
        }
        if (f[0] == "default") {
            // The default page gets the same interface, key and paths as the macro page, but is
            // not loaded before OK.
            defaultPage.setInterface(nullptr, &store());
            defaultPage.setKeyInfo(f[1].toInt(), QStringLiteral("K"));
            defaultPage.setXmlPath(macroPath, profile.path);
            child<QPushButton>(&defaultPage, "pushButton_OK")->click();
            return true;
        }
        if (f[0] == "item")
            return profile.addItems({ f[1] + "|1|1" });
        if (f[0] == "grow")
            return store().addMacroEvents(macroPath, { eventOf(++marks, "9", "down") }, f[1].toLatin1().constData());
        // An unknown verb returns false, so QVERIFY2 in the tests fails and prints the step.
        return false;
    }

    QByteArray fileBytes() const
    {
        QFile file(QFile::decodeName(profile.path));
        // An empty array when the profile cannot be opened, so the parsers then find nothing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Profile 1's copies as "index:name:events" and its items as "key:type:value:mode:repeat", in file order.
    QStringList copies() const { return profileChildren("bindMacro"); }
    QStringList items() const { return profileChildren("macro"); }

    // Tracks element depth: 1 is the root, 2 a profile (only index "1" counts), 3 a group named
    // group, and 4 its children. For "macro" each child gives "key:type:value:mode:repeat". For
    // other groups each child gives "index:name:0", and for "bindMacro" each depth-5 event under
    // it raises that count. A copy of macro 5 with two events reads "5:Macro5:2".
    QStringList profileChildren(const QString &group) const
    {
        QStringList found;
        QXmlStreamReader xml(fileBytes());
        int depth = 0;
        bool inProfile = false, inGroup = false;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement) {
                // Depth drops before the flags are checked. Closing a depth-3 group leaves depth 2
                // and clears inGroup; closing the depth-2 profile leaves depth 1 and clears
                // inProfile.
                --depth;
                inGroup = inGroup && depth >= 3;
                inProfile = inProfile && depth >= 2;
                continue;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            ++depth;
            const auto a = xml.attributes();
            if (depth == 2)
                inProfile = a.value("index") == QLatin1String("1");
            else if (depth == 3)
                inGroup = inProfile && xml.name() == group;
            else if (depth == 4 && inGroup && group == "macro")
                found << QStringList { a.value("keyCode").toString(), a.value("operateType").toString(),
                    a.value("Value").toString(), a.value("mode").toString(), a.value("repeatNum").toString() }
                             .join(':');
            else if (depth == 4 && inGroup)
                found << a.value("index").toString() + ":" + a.value("name").toString() + ":0";
            else if (depth == 5 && inGroup && group == "bindMacro") {
                // A depth-5 element inside the group always follows the depth-4 copy that holds
                // it, so last() is that copy's entry.
                QStringList parts = found.last().split(':');
                parts[2] = QString::number(parts[2].toInt() + 1);
                found.last() = parts.join(':');
            }
        }
        return found;
    }

    // Temporary profile file with its own directory and store; the macro file is created in the
    // same directory.
    ProfileFile profile;
    QByteArray macroPath;
    DMacroCmdPage macroPage;
    DResetDefaultPage defaultPage;
    // Last mark handed out, shared by addMacro and "grow" so each new event gets a fresh mark.
    int marks = 0;
    // Count of save signals from both pages; tests reset it to 0 to count only the steps that
    // follow.
    int saves = 0;
    // Keys announced by either page through sigShoudUpdateKeyboard, in order.
    QList<int> updated;
    // Set by the constructor; every test checks it before running steps.
    bool ok = false;
};
} // namespace

class tst_MacroBinding : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void bindingRules_data();
    void bindingRules();
    void eachChoiceWritesTheProfileOnce_data();
    void eachChoiceWritesTheProfileOnce();
    void defaultWithoutKeyWritesNothing();
    void loadShowsStoredBinding_data();
    void loadShowsStoredBinding();
    void okChoices_data();
    void okChoices();
    void onboardChangesSaveAtOnce();
    void boundKeyPlaysItsCopy();

private:
    // Created in initTestCase and held until the test object is destroyed, so it lasts for every
    // test function.
    std::unique_ptr<ScopedDataHome> m_home;
};

void tst_MacroBinding::initTestCase()
{
    // Set before the data home is created, so anything built afterwards from these names sees
    // them.
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    m_home = std::make_unique<ScopedDataHome>();
}

void tst_MacroBinding::bindingRules_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("copies");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("saves");

    // Mode 2 with count 3. The copy takes the name "Macro" plus the index, not the file's "Five",
    // and keeps the macro's two events.
    QTest::newRow("first key copies the macro")
        << QStringList { "bind 30 5 2 3" } << QStringList { "5:Macro5:2" } << QStringList { "30:1:5:2:3" } << 1;
    // After "grow 5" the macro file holds 3 events, but key 30 already has its copy, so the
    // re-save keeps 2 events. Both binds save.
    QTest::newRow("re-save keeps the copy as it was")
        << QStringList { "bind 30 5", "grow 5", "bind 30 5 4" } << QStringList { "5:Macro5:2" }
        << QStringList { "30:1:5:4:1" } << 2;
    // The item was written directly without a copy, so binding the key adds the copy. Only the
    // bind saves.
    QTest::newRow("a key that binds the macro without copy gets one")
        << QStringList { "item 30|1|5", "bind 30 5 3" } << QStringList { "5:Macro5:2" } << QStringList { "30:1:5:3:1" }
        << 1;
    // Key 31 reuses the copy key 30 made before "grow", so the copy still has 2 events.
    QTest::newRow("shared copy stays") << QStringList { "bind 30 5", "grow 5", "bind 31 5" }
                                       << QStringList { "5:Macro5:2" } << QStringList { "30:1:5:1:1", "31:1:5:1:1" }
                                       << 2;
    // After rebinding, no key plays the copy of 5, yet it stays in the profile next to the new
    // copy of 6.
    QTest::newRow("rebinding 5 to 6 keeps Macro5")
        << QStringList { "bind 30 5", "bind 30 6" } << QStringList { "5:Macro5:2", "6:Macro6:1" }
        << QStringList { "30:1:6:1:1" } << 2;
    // The copy of 5 left by key 30 is replaced by the grown 3-event macro and now follows the copy
    // of 6 in file order. All three binds save.
    QTest::newRow("a leftover copy is replaced")
        << QStringList { "bind 30 5", "bind 30 6", "grow 5", "bind 31 5" } << QStringList { "6:Macro6:1", "5:Macro5:3" }
        << QStringList { "30:1:6:1:1", "31:1:5:1:1" } << 3;

    // Reset keys lose their item. The copy of 5 goes once key 30, its last key, is reset; the
    // default counts as a third save.
    QTest::newRow("default drops the copy with its last key")
        << QStringList { "bind 30 5", "bind 31 6", "default 30" } << QStringList { "6:Macro6:1" }
        << QStringList { "31:1:6:1:1" } << 3;
    QTest::newRow("default keeps a copy another key plays")
        << QStringList { "bind 30 5", "bind 31 5", "default 30" } << QStringList { "5:Macro5:2" }
        << QStringList { "31:1:5:1:1" } << 3;
    // Key 30 plays another function (type 0) whose Value happens to be 5, so resetting it leaves
    // the copy that key 31 plays.
    QTest::newRow("default of another function keeps a copy of equal Value")
        << QStringList { "bind 31 5", "item 30|0|5", "default 30" } << QStringList { "5:Macro5:2" }
        << QStringList { "31:1:5:1:1" } << 2;
    // Key 40 has no item, yet the default page still saves and signals, which makes 2 saves.
    QTest::newRow("default of a key without item still announces")
        << QStringList { "bind 31 5", "default 40" } << QStringList { "5:Macro5:2" } << QStringList { "31:1:5:1:1" }
        << 2;
}

// What the two pages leave in the profile: the key items and the copies of the macros they play.
void tst_MacroBinding::bindingRules()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, copies);
    QFETCH(QStringList, items);
    QFETCH(int, saves);
    // A new rig for each row, so rows share no file or counter state.
    BindingRig rig;
    QVERIFY(rig.ok);
    for (const QString &step : steps)
        QVERIFY2(rig.run(step), qPrintable(step));
    QCOMPARE(rig.items(), items);
    QCOMPARE(rig.copies(), copies);
    // The count covers save signals from both pages over all steps.
    QCOMPARE(rig.saves, saves);
}

void tst_MacroBinding::eachChoiceWritesTheProfileOnce_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("choice");

    // Each row lists the setup steps, then the one choice whose profile writes are counted.
    QTest::newRow("binding with a first copy") << QStringList {} << "bind 30 5 2 3";
    QTest::newRow("binding with a shared copy") << QStringList { "bind 31 5" } << "bind 30 5";
    QTest::newRow("binding that replaces a leftover copy")
        << QStringList { "bind 30 5", "bind 30 6", "grow 5" } << "bind 31 5";
    QTest::newRow("default of the last key of a copy") << QStringList { "bind 30 5" } << "default 30";
    // The item is written directly, so the setup saves nothing and only the default counts.
    QTest::newRow("default of a remapped key") << QStringList { "item 30|0|5" } << "default 30";
}

// One OK is one save of the profile (with its fsync), whatever the choice changes in it.
void tst_MacroBinding::eachChoiceWritesTheProfileOnce()
{
    QFETCH(QStringList, before);
    QFETCH(QString, choice);
    BindingRig rig;
    QVERIFY(rig.ok);
    for (const QString &step : before)
        QVERIFY2(rig.run(step), qPrintable(step));
    // Cleared after the setup steps so only the choice's signal is counted. The watch is created
    // after them for the same reason.
    rig.saves = 0;
    storetest::SaveWatch watch;
    QVERIFY(rig.run(choice));
    QCOMPARE(rig.saves, 1);
    QCOMPARE(watch.saves(), 1);
}

// Key -1 stands for no key: the default page must leave the profile byte for byte and emit neither
// save nor keyboard-update signals.
void tst_MacroBinding::defaultWithoutKeyWritesNothing()
{
    BindingRig rig;
    QVERIFY(rig.ok);
    QVERIFY(rig.run("bind 30 5"));
    const QByteArray before = rig.fileBytes();
    rig.saves = 0;
    rig.updated.clear();
    QVERIFY(rig.run("default -1"));
    QCOMPARE(rig.fileBytes(), before);
    QCOMPARE(rig.saves, 0);
    QVERIFY(rig.updated.isEmpty());
}

void tst_MacroBinding::loadShowsStoredBinding_data()
{
    QTest::addColumn<QString>("stored"); // "type|Value|mode|repeat" of key 30, "" for none
    QTest::addColumn<QString>("playType"); // object name of the checked radio button
    QTest::addColumn<bool>("repeatShown");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("macroIndex");

    // With no item, the page falls back to play once, count "1" and the first combo entry, Alpha,
    // and keeps index 0.
    QTest::newRow("no item") << ""
                             << "radioButton_playOne" << false << "1"
                             << "Alpha" << 0;
    QTest::newRow("another function") << "0|5|1|1"
                                      << "radioButton_playOne" << false << "1"
                                      << "Alpha" << 0;
    QTest::newRow("played 7 times") << "1|5|2|7"
                                    << "radioButton_playMany" << true << "7"
                                    << "Five" << 5;
    QTest::newRow("while held") << "1|6|4|1"
                                << "radioButton_playWhellKeyPress" << false << "1"
                                << "Six" << 6;
    // Macro 9 is not in the macro file, so the combo shows its first entry, Alpha, while
    // m_macroIndex keeps 9.
    QTest::newRow("macro gone from the file") << "1|9|3|1"
                                              << "radioButton_playKeyPressRelStop" << false << "1"
                                              << "Alpha" << 9;
    // Macros 5 and 7 are both named "Five"; the stored index picks the entry, and m_macroIndex
    // shows it is 7.
    QTest::newRow("second macro of a name") << "1|7|1|1"
                                            << "radioButton_playOne" << false << "1"
                                            << "Five" << 7;
    // Mode 5 maps to no radio button, so the page shows play once and count "1" rather than the
    // stored 9.
    QTest::newRow("unknown mode") << "1|6|5|9"
                                  << "radioButton_playOne" << false << "1"
                                  << "Six" << 6;
}

void tst_MacroBinding::loadShowsStoredBinding()
{
    QFETCH(QString, stored);
    QFETCH(QString, playType);
    QFETCH(bool, repeatShown);
    QFETCH(QString, repeat);
    QFETCH(QString, entry);
    QFETCH(int, macroIndex);
    BindingRig rig;
    QVERIFY(rig.ok);
    // The page last showed another key played many times: nothing of it may stay.
    QVERIFY(rig.run("bind 31 6 2 9"));
    // An empty stored value leaves key 30 without any item.
    if (!stored.isEmpty())
        QVERIFY(rig.profile.addItems({ "30|" + stored }));
    rig.showMacroPage(30);
    QVERIFY(child<QRadioButton>(&rig.macroPage, qPrintable(playType))->isChecked());
    // frame_5 holds the count field, shown only for play many.
    QCOMPARE(!child<QFrame>(&rig.macroPage, "frame_5")->isHidden(), repeatShown);
    QCOMPARE(child<QLineEdit>(&rig.macroPage, "lineEdit_playMany")->text(), repeat);
    QCOMPARE(child<QComboBox>(&rig.macroPage, "comboBox_Macro")->currentText(), entry);
    QCOMPARE(rig.macroPage.m_macroIndex, macroIndex);
}

void tst_MacroBinding::okChoices_data()
{
    QTest::addColumn<QStringList>("prepare"); // "drop MACRO" removes it from the macro file; "item ..." as above
    QTest::addColumn<QString>("playType");
    QTest::addColumn<QString>("repeatText");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("copies");

    // With Alpha dropped, the combo's first entry is macro 5, and OK binds it without the combo
    // being touched.
    QTest::newRow("unbound key takes the entry shown")
        << QStringList { "drop 1" } << "radioButton_playOne"
        << "" << QStringList { "30:1:5:1:1" } << QStringList { "5:Macro5:2" };
    // With every macro dropped there is nothing to bind, so OK writes no item and no copy and
    // emits no save.
    QTest::newRow("no macro at all") << QStringList { "drop 1", "drop 5", "drop 6", "drop 7" } << "radioButton_playOne"
                                     << "" << QStringList() << QStringList();
    // An empty count field stores repeat 1.
    QTest::newRow("empty count plays once") << QStringList() << "radioButton_playMany"
                                            << "" << QStringList { "30:1:1:2:1" } << QStringList { "1:Macro1:2" };
    QTest::newRow("typed count") << QStringList() << "radioButton_playMany"
                                 << "12" << QStringList { "30:1:1:2:12" } << QStringList { "1:Macro1:2" };
    // A count typed under another play type is not stored; mode 3 keeps repeat 1.
    QTest::newRow("count only for play many") << QStringList() << "radioButton_playKeyPressRelStop"
                                              << "12" << QStringList { "30:1:1:3:1" } << QStringList { "1:Macro1:2" };
    // The stored index 9 is kept although macro 9 is gone, and its copy holds no events.
    QTest::newRow("stored macro gone from the file keeps its index")
        << QStringList { "item 30|1|9" } << "radioButton_playOne"
        << "" << QStringList { "30:1:9:1:1" } << QStringList { "9:Macro9:0" };
}

// OK without touching the combo box.
void tst_MacroBinding::okChoices()
{
    QFETCH(QStringList, prepare);
    QFETCH(QString, playType);
    QFETCH(QString, repeatText);
    QFETCH(QStringList, items);
    QFETCH(QStringList, copies);
    BindingRig rig;
    QVERIFY(rig.ok);
    for (const QString &step : prepare) {
        // "drop N" deletes macro N from the macro file through the store by its index.
        if (step.startsWith("drop "))
            QVERIFY(rig.store().deleteElement(rig.macroPath, step.mid(5).toLatin1().constData()));
        else
            QVERIFY(rig.run(step));
    }
    rig.showMacroPage(30);
    child<QRadioButton>(&rig.macroPage, qPrintable(playType))->click();
    child<QLineEdit>(&rig.macroPage, "lineEdit_playMany")->setText(repeatText);
    child<QPushButton>(&rig.macroPage, "pushButton_OK")->click();
    QCOMPARE(rig.items(), items);
    QCOMPARE(rig.copies(), copies);
    // One save when an item is written and none when no macro was left to bind.
    QCOMPARE(rig.saves, items.size());
}

// While an on-board layer is edited there is no OK: a play type, a typed digit and another macro each save.
void tst_MacroBinding::onboardChangesSaveAtOnce()
{
    BindingRig rig;
    QVERIFY(rig.ok);
    rig.showMacroPage(30);
    // Onboard mode 1 hides "frame", the panel the OK button sits in, so every change must save by
    // itself.
    rig.macroPage.setOnboardMode(1);
    QVERIFY(child<QFrame>(&rig.macroPage, "frame")->isHidden());
    rig.macroPage.show();

    child<QRadioButton>(&rig.macroPage, "radioButton_playMany")->click();
    QCOMPARE(rig.items(), QStringList { "30:1:1:2:1" });
    // The field already reads "1" from play many, so the typed "2" makes the count 12.
    QTest::keyClicks(child<QLineEdit>(&rig.macroPage, "lineEdit_playMany"), "2");
    QCOMPARE(rig.items(), QStringList { "30:1:1:2:12" });
    auto *combo = child<QComboBox>(&rig.macroPage, "comboBox_Macro");
    // Choosing macro 6 saves at once and keeps mode 2 and count 12.
    combo->setCurrentIndex(combo->findData(6));
    QCOMPARE(rig.items(), QStringList { "30:1:6:2:12" });
    QCOMPARE(rig.saves, 3);

    // A language change saves nothing.
    rig.macroPage.updataAllUI();
    QCOMPARE(rig.saves, 3);

    // Back in normal mode only OK saves.
    rig.macroPage.setOnboardMode(0);
    child<QRadioButton>(&rig.macroPage, "radioButton_playOne")->click();
    combo->setCurrentIndex(combo->findData(5));
    QCOMPARE(rig.saves, 3);
}

// The saved item makes the engine start a player with its mode, count and index, and that player plays the
// profile's copy.
void tst_MacroBinding::boundKeyPlaysItsCopy()
{
    BindingRig rig;
    QVERIFY(rig.ok);
    // Binds key 30 to macro 5 with mode 2 and count 3, writing the item and the copy.
    QVERIFY(rig.run("bind 30 5 2 3"));

    RecordingOutput recorded;
    // The engine reads profile 1 from the same store and sends what it would do to the recording
    // output.
    keyFunctionEngine engine(recorded);
    engine.setProfile(&rig.store(), rig.profile.path, 1);
    // 0x1e is 30, the key just bound.
    engine.keyReport(reportOf("K 00 1e"));
    QVERIFY(!recorded.out.isEmpty());
    // The engine's first output names mode 2, count 3 and index 5, the values the item stores.
    QVERIFY2(recorded.out.first().startsWith("macro 2 3 5 "), qPrintable(recorded.out.join(", ")));

    // The player emits in its own thread; the events are collected here, queued.
    playMacroThread player(nullptr);
    // A receiver object in the test's thread makes the lambda run here, queued, so sent is only
    // touched by the test thread.
    QObject receiver;
    QStringList sent;
    QObject::connect(&player, &playMacroThread::sigPlayMacroKeyDecSend, &receiver,
        [&](int type, int key, int flags) { sent << QStringLiteral("%1 %2 %3").arg(type).arg(key).arg(flags); });
    player.setXmlPath(&rig.store(), rig.profile.path.constData(), 1);
    player.playMacro(1, 1, 5, 1);
    // Processes events for up to 5 seconds so that the queued signals reach the lambda.
    QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 2, 5000);
    // The copy of macro 5 holds key code 5 down, then up, so the player sends that key twice, once
    // per event.
    QCOMPARE(sent, (QStringList { "0 5 1", "0 5 0" }));
}

QTEST_MAIN(tst_MacroBinding)
#include "tst_macrobinding.moc"
