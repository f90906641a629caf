// Tests of the key-function engine.
#include <QtTest>

#include "hid/keyfunctionengine.h"
#include "hidtestsupport.h"
#include "linktestsupport.h"
#include "testsupport.h"

using namespace linktest;

namespace {
// An engine on a fresh profile file with a recording output.
struct EngineRig
{
    // Members are initialised in declaration order, and engine is declared after output, so the
    // recording output already exists when the engine is built around it.
    EngineRig()
        : engine(output)
    {
        // The engine reads profile 1 of the profile file; the tests add their items there, and
        // nothingStuck switches to profile 2, which holds none.
        engine.setProfile(&profile.store, profile.path, 1);
    }

    // Feeds reports in the tests' notation; returns what came out.
    QStringList feed(const QStringList &reports)
    {
        // Clearing first makes each call return only what its own reports produced, so a test can
        // feed twice and compare each batch on its own.
        output.out.clear();
        for (const QString &text : reports) {
            const hidReport report = reportOf(text);
            // Byte 1 of the parsed report picks the engine entry point: 0x04 goes to keyReport,
            // 0x06 to consumerReport, and anything else to mouseReport.
            if (report[1] == 0x04)
                engine.keyReport(report);
            else if (report[1] == 0x06)
                engine.consumerReport(report);
            else
                engine.mouseReport(report);
        }
        return output.out;
    }

    // Checks every piece of state a press can leave behind: no held entries, a six-key buffer at
    // its two-byte length with a zero first byte, an empty mouse buffer, all four consumer bytes
    // zero, no temporary number, zero consumer masks 1 to 3, and no mouse override.
    bool isIdle() const
    {
        const keyOutputBuffers &b = engine.buffers();
        return engine.heldCount() == 0 && b.sixKeyLength() == 2 && b.sixKey()[0] == 0 && b.mouseIsEmpty()
            && std::all_of(b.consumer(), b.consumer() + 4, [](unsigned char c) { return c == 0; })
            && engine.temporaryNum() == 0 && engine.consumerMask(1) == 0 && engine.consumerMask(2) == 0
            && engine.consumerMask(3) == 0 && !engine.mouseOverride();
    }

    // Tests check profile.ok before adding items or features to this file.
    ProfileFile profile;
    // Collects every line the engine emits; feed clears it on each call.
    RecordingOutput output;
    keyFunctionEngine engine;
};
} // namespace

// The keyboard, consumer and mouse tables share the columns items, reports and expected, so
// consumerReports and mouseButtons run the keyboardFunctions body on their own data.
class tst_KeyFunctionEngine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void keyboardFunctions_data();
    void keyboardFunctions();
    void consumerReports_data();
    void consumerReports();
    void mouseButtons_data();
    void mouseButtons();
    void winLock_data();
    void winLock();
    void keyPressLight_data();
    void keyPressLight();
    void nothingStuck_data();
    void nothingStuck();
    void hostPasteChord();
    void shortcutChords_data();
    void shortcutChords();
    void playerKeysStayApartFromUserKeys();
    void playerMouseEventStopsTheWheel();

private:
    // As a member, it is built with the test object and lasts across every slot.
    ScopedDataHome m_home;
};

// Qt Test runs this once, before any other slot, so the application names and the quieter HID log
// apply to every test.
void tst_KeyFunctionEngine::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    quietHidLog();
}

// Each item reads "key|type|parameter". Item keys are decimal and report bytes are hex, so key 30
// is the 0x1e in "K 00 1e". Types 0 to 9 appear below, and type 19 is an unknown one.
void tst_KeyFunctionEngine::keyboardFunctions_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QStringList>("expected");

    // Presses key 0x1e alone, then releases everything.
    const QStringList pressRelease { "K 00 1e", "K 00" };
    QTest::newRow("no item: passes through") << QStringList() << pressRelease << QStringList { "K 00 1e", "K 00" };
    QTest::newRow("remap to A") << QStringList { "30|0|4" } << pressRelease << QStringList { "K 00 04", "K 00" };
    // Usage 225 is Left Shift, a modifier, so it sets bit 0x02 of the first byte instead of taking
    // a key slot.
    QTest::newRow("remap to Left Shift") << QStringList { "30|0|225" } << pressRelease
                                         << QStringList { "K 02", "K 00" };
    QTest::newRow("remap to usage 0 stores nothing")
        << QStringList { "30|0|0" } << pressRelease << QStringList { "K 00", "K 00" };
    // The parameter "5,4" gives modifier bits 0x05 (Ctrl 0x01 plus Alt 0x04) and usage 4, which
    // come out as "K 05 04". Without a comma, the item sends nothing.
    QTest::newRow("combination Ctrl+Alt+A")
        << QStringList { "30|2|5,4" } << pressRelease << QStringList { "K 05 04", "K 00" };
    QTest::newRow("combination without comma: ignored")
        << QStringList { "30|2|4" } << pressRelease << QStringList { "K 00", "K 00" };
    // On press the consumer report goes out before the keyboard report, and the key is absent from
    // the keyboard report. Index 0 sets 0x01 in the first consumer byte, and index 15 sets 0x02 in
    // the second.
    QTest::newRow("multimedia Volume Up")
        << QStringList { "30|3|0" } << pressRelease << QStringList { "C 01 00 00 00", "K 00", "C 00 00 00 00", "K 00" };
    QTest::newRow("multimedia Search, byte B") << QStringList { "30|3|15" } << pressRelease
                                               << QStringList { "C 00 02 00 00", "K 00", "C 00 00 00 00", "K 00" };
    QTest::newRow("multimedia index out of table: sends, changes nothing")
        << QStringList { "30|3|16" } << pressRelease
        << QStringList { "C 00 00 00 00", "K 00", "C 00 00 00 00", "K 00" };
    // Index 2 sets 0x04. While both are held the later one shows. When it is released, the earlier
    // key's 0x01 returns.
    QTest::newRow("two multimedia keys: the later one shows, the earlier comes back")
        << QStringList { "30|3|0", "31|3|2" } << QStringList { "K 00 1e", "K 00 1e 1f", "K 00 1e", "K 00" }
        << QStringList { "C 01 00 00 00", "K 00", "C 04 00 00 00", "K 00", "C 01 00 00 00", "K 00", "C 00 00 00 00",
               "K 00" };
    QTest::newRow("mouse left") << QStringList { "30|4|0" } << pressRelease
                                << QStringList { "m 01 00", "K 00", "m 00 00", "K 00" };
    QTest::newRow("wheel down") << QStringList { "30|4|4" } << pressRelease
                                << QStringList { "m 00 ff", "K 00", "m 00 00", "K 00" };
    // The left button stays down while either key holds it, and it is cleared only when the last
    // one is released.
    QTest::newRow("two keys hold one mouse button until both release")
        << QStringList { "30|4|0", "31|4|0" } << QStringList { "K 00 1e", "K 00 1e 1f", "K 00 1f", "K 00" }
        << QStringList { "m 01 00", "K 00", "m 01 00", "K 00", "m 01 00", "K 00", "m 00 00", "K 00" };
    // On a key, the sniper function sends empty mouse reports. On a mouse button it emits "sniper
    // 1" and "sniper 0" (see the mouseButtons table).
    QTest::newRow("sniper on a keyboard: report only")
        << QStringList { "30|4|7" } << pressRelease << QStringList { "m 00 00", "K 00", "m 00 00", "K 00" };
    QTest::newRow("disable") << QStringList { "30|5|" } << pressRelease << QStringList { "K 00", "K 00" };
    // The text goes to the clipboard first, then one chord report: Ctrl (0x01) with usage 0x19.
    QTest::newRow("text: clipboard then the paste chord") << QStringList { "30|6|hello, world" } << pressRelease
                                                          << QStringList { "clip hello, world", "K 01 19", "K 00" };
    // Switching profiles and launching happen on press only, and the key itself is left out of
    // both reports.
    QTest::newRow("switch profile, on press only")
        << QStringList { "30|7|3" } << pressRelease << QStringList { "profile 3", "K 00", "K 00" };
    QTest::newRow("launch application, on press only") << QStringList { "30|8|/opt/tool/run" } << pressRelease
                                                       << QStringList { "launch /opt/tool/run", "K 00", "K 00" };
    QTest::newRow("shortcut out of table")
        << QStringList { "30|9|12" } << pressRelease << QStringList { "K 00", "K 00" };
    // The item's fields 2, 4 and 3 reach the player as "4 3 2", followed by key 30 and then 1 on
    // press or 0 on release.
    QTest::newRow("macro: mode, repeat, index and key go to the player, release too")
        << QStringList { "30|1|2|4|3" } << pressRelease
        << QStringList { "macro 4 3 2 30 1", "K 00", "macro 4 3 2 30 0", "K 00" };
    QTest::newRow("unknown operate type swallows the key")
        << QStringList { "30|19|1" } << pressRelease << QStringList { "K 00", "K 00" };
    QTest::newRow("modifier keys pass as bits")
        << QStringList() << QStringList { "K 22", "K 02", "K 00" } << QStringList { "K 22", "K 02", "K 00" };
    // Key 4 is remapped to 5. Reordering the input usages keeps the output order "05 06".
    // Identical reports are still sent every time.
    QTest::newRow("order change only: no event, report still sent")
        << QStringList { "4|0|5" } << QStringList { "K 00 04 06", "K 00 06 04", "K 00 06 04", "K 00" }
        << QStringList { "K 00 05 06", "K 00 05 06", "K 00 05 06", "K 00" };
    // "04 04" counts as one held key, so going to "K 00 04" releases nothing.
    QTest::newRow("a usage repeated in one report is one key")
        << QStringList { "4|0|5" } << QStringList { "K 00 04 04", "K 00 04", "K 00" }
        << QStringList { "K 00 05", "K 00 05", "K 00" };
    QTest::newRow("six keys at most") << QStringList() << QStringList { "K 00 04 05 06 07 08 09", "K 00" }
                                      << QStringList { "K 00 04 05 06 07 08 09", "K 00" };
    // Each held key contributes its own usage 4, so both appear. Releasing 0x1e removes one copy.
    QTest::newRow("two keys remapped to one usage: held until both release")
        << QStringList { "30|0|4", "31|0|4" } << QStringList { "K 00 1e 1f", "K 00 1f", "K 00" }
        << QStringList { "K 00 04 04", "K 00 04", "K 00" };
}

// A fresh rig per row keeps state from leaking between rows, and isIdle requires every row to end
// with everything released.
void tst_KeyFunctionEngine::keyboardFunctions()
{
    QFETCH(QStringList, items);
    QFETCH(QStringList, reports);
    QFETCH(QStringList, expected);
    EngineRig rig;
    QVERIFY(rig.profile.ok && rig.profile.addItems(items));
    QCOMPARE(rig.feed(reports), expected);
    QVERIFY(rig.isIdle());
}

// Consumer reports carry four bytes. Item key 128 matches bits 0x01 and 0x80 of the first byte,
// 129 matches 0x02, 154 matches 0x10, and 215 matches 0x04 of the third byte.
void tst_KeyFunctionEngine::consumerReports_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no item: passes through, byte 9 too")
        << QStringList() << QStringList { "C 01 00 04 07", "C 00 00 00 00" }
        << QStringList { "C 01 00 04 07", "C 00 00 00 00" };
    QTest::newRow("media key remapped to A")
        << QStringList { "129|0|4" } << QStringList { "C 02 00 00 00", "C 00 00 00 00" }
        << QStringList { "K 00 04", "C 00 00 00 00", "K 00", "C 00 00 00 00" };
    // From 0x84, only the disabled bit 0x80 is removed, leaving "C 04". A keyboard report precedes
    // each consumer report that involves an item.
    QTest::newRow("Volume Up at bit 7 disabled: only that bit leaves")
        << QStringList { "128|5|" } << QStringList { "C 84 00 00 00", "C 04 00 00 00", "C 00 00 00 00" }
        << QStringList { "K 00", "C 04 00 00 00", "K 00", "C 04 00 00 00", "C 00 00 00 00" };
    QTest::newRow("Volume Up at bits 0 and 7 both carry the function")
        << QStringList { "128|5|" }
        << QStringList { "C 01 00 00 00", "C 81 00 00 00", "C 80 00 00 00", "C 00 00 00 00" }
        << QStringList { "K 00", "C 00 00 00 00", "K 00", "C 00 00 00 00", "K 00", "C 00 00 00 00", "K 00",
               "C 00 00 00 00" };
    QTest::newRow("calculator in byte 8 remapped, other bits pass")
        << QStringList { "215|0|6" } << QStringList { "C 00 00 05 00", "C 00 00 01 00" }
        << QStringList { "K 00 06", "C 00 00 01 00", "K 00", "C 00 00 01 00" };
    // Trace: 0x01 presses key 128 and gives "K 00 04". Going to 0x03 adds key 129 and gives "K 00
    // 04 05". Going to 0 releases both, giving "K 00 05" then "K 00".
    QTest::newRow("0x01 to 0x03: one press; 0x03 to 0: two releases")
        << QStringList { "128|0|4", "129|0|5" } << QStringList { "C 01 00 00 00", "C 03 00 00 00", "C 00 00 00 00" }
        << QStringList { "K 00 04", "C 00 00 00 00", "K 00 04 05", "C 00 00 00 00", "K 00 05", "K 00",
               "C 00 00 00 00" };
    // The keyboard already holds six usages, so remapping to usage 30 has no free slot. The
    // six-key report repeats unchanged, and the release finds nothing to remove.
    QTest::newRow("seventh usage is not stored and its release takes nothing")
        << QStringList { "129|0|30" }
        << QStringList { "K 00 04 05 06 07 08 09", "C 02 00 00 00", "C 00 00 00 00", "K 00" }
        << QStringList { "K 00 04 05 06 07 08 09", "K 00 04 05 06 07 08 09", "C 00 00 00 00", "K 00 04 05 06 07 08 09",
               "C 00 00 00 00", "K 00" };
}

// QFETCH reads the data table of the slot that is running, so this reuses the keyboard body with
// the consumer rows.
void tst_KeyFunctionEngine::consumerReports()
{
    keyboardFunctions();
}

// Item keys here are button bits of the first mouse byte: 1, 2, 4, 8 and 16 stand for 0x01 through
// 0x10.
void tst_KeyFunctionEngine::mouseButtons_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no item: echoed") << QStringList() << QStringList { "M 03 00", "M 00 00" }
                                     << QStringList { "M 03 00", "M 00 00" };
    // Bit 0x20 with no item emits "dpi" on press and stays in the forwarded report.
    QTest::newRow("DPI key without item: signal on press, stays in the report")
        << QStringList() << QStringList { "M 20 00", "M 00 00" } << QStringList { "dpi", "M 20 00", "M 00 00" };
    QTest::newRow("disabled right button, left passes")
        << QStringList { "2|5|" } << QStringList { "M 03 00", "M 01 00", "M 00 00" }
        << QStringList { "M 01 00", "M 01 00", "M 00 00" };
    QTest::newRow("back button as Mouse Left")
        << QStringList { "8|4|0" } << QStringList { "M 08 00", "M 00 00" } << QStringList { "M 01 00", "M 00 00" };
    // While the button is held, the wheel byte reads 01 in place of the button. After release, a
    // plain left press passes unchanged.
    QTest::newRow("wheel up while held, override ends with the release")
        << QStringList { "8|4|3" } << QStringList { "M 08 00", "M 00 00", "M 01 00", "M 00 00" }
        << QStringList { "M 00 01", "M 00 00", "M 01 00", "M 00 00" };
    QTest::newRow("two buttons as Mouse Left: held until both release")
        << QStringList { "8|4|0", "16|4|0" } << QStringList { "M 08 00", "M 18 00", "M 10 00", "M 00 00" }
        << QStringList { "M 01 00", "M 01 00", "M 01 00", "M 00 00" };
    // Button 0x08 becomes 0x02 and merges with the plain 0x01, giving 0x03.
    QTest::newRow("function buttons and plain buttons together")
        << QStringList { "8|4|2" } << QStringList { "M 09 00", "M 01 00", "M 00 00" }
        << QStringList { "M 03 00", "M 01 00", "M 00 00" };
    QTest::newRow("remap to A sends 0x04 at once") << QStringList { "16|0|4" } << QStringList { "M 10 00", "M 00 00" }
                                                   << QStringList { "K 00 04", "M 00 00", "K 00", "M 00 00" };
    QTest::newRow("sniper") << QStringList { "16|4|7" } << QStringList { "M 10 00", "M 00 00" }
                            << QStringList { "sniper 1", "M 00 00", "sniper 0", "M 00 00" };
    // A report that releases the button but carries a wheel tick ends the function, and the tick
    // still passes through.
    QTest::newRow("a release with a wheel tick ends the function; the tick passes")
        << QStringList { "8|4|0" } << QStringList { "M 08 00", "M 00 01", "M 00 00" }
        << QStringList { "M 01 00", "M 00 01", "M 00 00" };
    // On press, the consumer report comes first and the button is removed from the mouse report.
    // On release, the consumer report is cleared before the tick is forwarded.
    QTest::newRow("multimedia on the right button, released with a wheel tick up")
        << QStringList { "2|3|0" } << QStringList { "M 02 00", "M 00 01" }
        << QStringList { "C 01 00 00 00", "M 00 00", "C 00 00 00 00", "M 00 01" };
    QTest::newRow("Mouse Left on the back button, released with a wheel tick down")
        << QStringList { "8|4|0" } << QStringList { "M 08 00", "M 00 ff" } << QStringList { "M 01 00", "M 00 ff" };
    QTest::newRow("two held buttons released by one empty report")
        << QStringList { "1|5|", "2|5|" } << QStringList { "M 03 00", "M 00 00", "M 03 00", "M 00 00" }
        << QStringList { "M 00 00", "M 00 00", "M 00 00", "M 00 00" };
    QTest::newRow("switch profile from a button") << QStringList { "4|7|2" } << QStringList { "M 04 00", "M 00 00" }
                                                  << QStringList { "profile 2", "M 00 00", "M 00 00" };
}

void tst_KeyFunctionEngine::mouseButtons()
{
    keyboardFunctions();
}

// Features is four comma-separated flags, and each counts only when it is exactly "1". The first
// byte holds the modifiers: 0x04 Left Alt, 0x40 Right Alt, 0x20 Shift, 0x08 and 0x80 the GUI keys,
// 0x01 Ctrl. Usage 0x2b is Tab and 0x3d is F4.
void tst_KeyFunctionEngine::winLock_data()
{
    QTest::addColumn<bool>("winLock");
    QTest::addColumn<QString>("features");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("expected");

    QTest::newRow("feature1: Left Alt+Tab") << true << "1,0,0,0"
                                            << "K 04 2b"
                                            << "K 04";
    QTest::newRow("feature1: Right Alt+Tab") << true << "1,0,0,0"
                                             << "K 40 2b"
                                             << "K 40";
    QTest::newRow("feature1 off") << true << "0,0,0,0"
                                  << "K 04 2b"
                                  << "K 04 2b";
    QTest::newRow("feature1 needs exactly \"1\"") << true << "01,0,0,0"
                                                  << "K 04 2b"
                                                  << "K 04 2b";
    QTest::newRow("feature2: Alt+F4") << true << "0,1,0,0"
                                      << "K 04 04 3d"
                                      << "K 04 04";
    QTest::newRow("feature2 leaves Alt+Tab") << true << "0,1,0,0"
                                             << "K 04 2b"
                                             << "K 04 2b";
    QTest::newRow("feature3: Shift+Tab") << true << "0,0,1,0"
                                         << "K 20 2b"
                                         << "K 20";
    // Feature 4 clears only the GUI bits and leaves the other keys.
    QTest::newRow("feature4: Left GUI") << true << "0,0,0,1"
                                        << "K 08 04"
                                        << "K 00 04";
    QTest::newRow("feature4: both GUI keys") << true << "0,0,0,1"
                                             << "K 88"
                                             << "K 00";
    // 0x0c is Alt plus GUI. With GUI held, feature 1 is not applied, so Alt+Tab passes.
    QTest::newRow("GUI held: only feature4 is asked") << true << "1,0,0,0"
                                                      << "K 0c 2b"
                                                      << "K 0c 2b";
    QTest::newRow("Ctrl selects no filter") << true << "1,1,1,1"
                                            << "K 01 2b"
                                            << "K 01 2b";
    QTest::newRow("Win Lock off: nothing filtered") << false << "1,1,1,1"
                                                    << "K 04 2b"
                                                    << "K 04 2b";
}

void tst_KeyFunctionEngine::winLock()
{
    QFETCH(bool, winLock);
    QFETCH(QString, features);
    QFETCH(QString, report);
    QFETCH(QString, expected);
    EngineRig rig;
    QVERIFY(rig.profile.ok && rig.profile.setFeatures(features));
    rig.engine.settings.winLock = winLock;
    // The second identical report checks a key that is still held.
    QCOMPARE(rig.feed({ report }), QStringList { expected });
    // A filtered key stays out until it is pressed again.
    QCOMPARE(rig.feed({ report }), QStringList { expected });
    // Releasing everything must clear any filtered key, so that the rig ends idle.
    rig.feed({ "K 00" });
    QVERIFY(rig.isIdle());
}

// Effects 6, 16 and 12 react to key presses and effect 1 does not. When the light list is disabled
// nothing lights up, and in on-board mode only the light goes out.
void tst_KeyFunctionEngine::keyPressLight_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("onboard");
    QTest::addColumn<QStringList>("expected");

    // Key 0x1e (remapped to A) sits at row 2, column 3; 0x1f is not on the
    // picture.
    const QStringList reactive { "light 2 3", "K 00 04 1f", "K 00 1f", "K 00" };
    QTest::newRow("effect 6: mapped presses with their cell") << 6 << true << false << reactive;
    QTest::newRow("effect 16") << 16 << true << false << reactive;
    // Effect 12 lights cell 0,0 instead of the mapped cell, and does so on every release as well.
    QTest::newRow("effect 12: mapped presses and every release at 0, 0")
        << 12 << true << false
        << QStringList { "light 0 0", "K 00 04 1f", "light 0 0", "K 00 1f", "light 0 0", "K 00" };
    QTest::newRow("effect 1: not key-reactive")
        << 1 << true << false << QStringList { "K 00 04 1f", "K 00 1f", "K 00" };
    QTest::newRow("before the light-mode lists")
        << 6 << false << false << QStringList { "K 00 04 1f", "K 00 1f", "K 00" };
    // On-board mode emits the light line but no keyboard reports.
    QTest::newRow("on-board mode: lights, answers nothing") << 6 << true << true << QStringList { "light 2 3" };
}

void tst_KeyFunctionEngine::keyPressLight()
{
    QFETCH(int, effect);
    QFETCH(bool, enabled);
    QFETCH(bool, onboard);
    QFETCH(QStringList, expected);
    EngineRig rig;
    // Key 0x1e is remapped to usage 4 so the reactive rows can show "04" in place of "1e".
    QVERIFY(rig.profile.ok && rig.profile.addItems({ "30|0|4" }));
    rig.engine.settings.hasKeyboardLight = true;
    rig.engine.settings.keyboardLedType = effect;
    rig.engine.settings.keyPressLightEnabled = enabled;
    rig.engine.settings.onboardMode = onboard;
    // Only 0x1e has a cell, so the presses of 0x1f emit no light line.
    rig.engine.settings.keyButtonMap.insert(0x1e, keyButtonCell { 2, 3 });
    // In on-board mode the remap item of 0x1e changes nothing.
    const QStringList out = rig.feed({ "K 00 1e 1f", "K 00 1f", "K 00" });
    QCOMPARE(out, expected);
    QVERIFY(rig.isIdle());
}

// Nine keys times three changes give 27 rows. Each row records the item, its press, its release
// and the change made between them.
void tst_KeyFunctionEngine::nothingStuck_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("release");
    QTest::addColumn<QString>("change");

    const struct
    {
        const char *name;
        const char *item;
        const char *press;
        const char *release;
    } keys[] = {
        { "remap", "30|0|4", "K 00 1e", "K 00" },
        { "combination", "30|2|3,4", "K 00 1e", "K 00" },
        { "multimedia", "30|3|2", "K 00 1e", "K 00" },
        { "mouse function of a key", "30|4|2", "K 00 1e", "K 00" },
        { "text", "30|6|abc", "K 00 1e", "K 00" },
        { "shortcut", "30|9|3", "K 00 1e", "K 00" },
        { "media key remapped", "154|0|4", "C 10 00 00 00", "C 00 00 00 00" },
        { "mouse button as wheel", "8|4|3", "M 08 00", "M 00 00" },
        { "disabled mouse button", "2|5|", "M 02 00", "M 00 00" },
    };
    for (const auto &k : keys) {
        // The change strings are matched literally in nothingStuck, so they must stay identical in
        // both places.
        for (const char *change : { "switch profile", "edit item", "on-board mode" }) {
            QTest::addRow("%s, %s between press and release", k.name, change)
                << k.item << k.press << k.release << QString(change);
        }
    }
}

// Profile 2 has no items: after a switch (or an edit that removes the item,
// or entering on-board mode) the release must still undo what the press did.
void tst_KeyFunctionEngine::nothingStuck()
{
    QFETCH(QString, item);
    QFETCH(QString, press);
    QFETCH(QString, release);
    QFETCH(QString, change);
    EngineRig rig;
    QVERIFY(rig.profile.ok && rig.profile.addItems({ item }));
    rig.feed({ press });
    // Exactly one held entry confirms that the press took effect before the change.
    QCOMPARE(rig.engine.heldCount(), 1);
    // The "edit item" change deletes the item from profile "1" by its key: section 0 of "30|0|4"
    // is "30".
    if (change == "switch profile")
        rig.engine.setProfile(&rig.profile.store, rig.profile.path, 2);
    else if (change == "edit item")
        QVERIFY(rig.profile.store.deleteCustomKeyInfo(rig.profile.path, "1", item.section('|', 0, 0).toUtf8()));
    else
        rig.engine.settings.onboardMode = true;
    const QStringList out = rig.feed({ release });
    QVERIFY2(rig.isIdle(), qPrintable(out.join("; ")));
    // Leaving on-board mode again lets the follow-up report go through normal processing.
    rig.engine.settings.onboardMode = false;
    // The next report of the same kind carries nothing of the old press.
    const QStringList after = rig.feed({ release });
    // Only the empty report of each kind is allowed, so no byte from the earlier press survives.
    for (const QString &report : after)
        QVERIFY2(report == "K 00" || report == "C 00 00 00 00" || report == "M 00 00", qPrintable(report));
}

// On macOS the host paste modifier is usage 227, Left GUI; elsewhere it is 224, Left Ctrl.
void tst_KeyFunctionEngine::hostPasteChord()
{
#ifdef Q_OS_MACOS
    QCOMPARE(keyFunctionEngine::hostPasteModifierUsage(), 227);
#else
    QCOMPARE(keyFunctionEngine::hostPasteModifierUsage(), 224);
#endif
    EngineRig rig;
    QVERIFY(rig.profile.ok && rig.profile.addItems({ "30|6|x" }));
    // Forcing 227 makes the chord carry bit 0x08 (GUI) with usage 0x19 on any host.
    rig.engine.settings.pasteModifierUsage = 227;
    QCOMPARE(rig.feed({ "K 00 1e", "K 00" }), (QStringList { "clip x", "K 08 19", "K 00" }));
}

// The same index picks different chords from the mac and pc tables. Index 0 is GUI+Q (0x08 0x14)
// on mac and Alt+F4 (0x04 0x3d) on pc.
void tst_KeyFunctionEngine::shortcutChords_data()
{
    QTest::addColumn<bool>("mac");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("chord");
    QTest::newRow("mac close window: GUI+Q") << true << 0 << "K 08 14";
    QTest::newRow("mac lock computer: GUI+Ctrl+Q") << true << 4 << "K 09 14";
    QTest::newRow("mac new: GUI+Shift+N") << true << 9 << "K 0a 11";
    QTest::newRow("mac copy: GUI+C") << true << 5 << "K 08 06";
    QTest::newRow("pc close window: Alt+F4") << false << 0 << "K 04 3d";
    QTest::newRow("pc switch window: Alt+Tab") << false << 1 << "K 04 2b";
    QTest::newRow("pc show desktop: GUI+D") << false << 2 << "K 08 07";
    QTest::newRow("pc lock computer: GUI+L") << false << 4 << "K 08 0f";
    QTest::newRow("pc copy: Ctrl+C") << false << 5 << "K 01 06";
    QTest::newRow("pc paste: Ctrl+V") << false << 7 << "K 01 19";
    QTest::newRow("pc save: Ctrl+S") << false << 11 << "K 01 16";
}

// The compile-time host must match hostUsesMacShortcuts. Setting settings.macShortcuts afterwards
// then runs both tables on any host.
void tst_KeyFunctionEngine::shortcutChords()
{
    QFETCH(bool, mac);
    QFETCH(int, index);
    QFETCH(QString, chord);
#ifdef Q_OS_MACOS
    QVERIFY(keyFunctionEngine::hostUsesMacShortcuts());
#else
    QVERIFY(!keyFunctionEngine::hostUsesMacShortcuts());
#endif
    EngineRig rig;
    // This builds an item of type 9 whose parameter is the shortcut index, for example "30|9|5".
    QVERIFY(rig.profile.ok && rig.profile.addItems({ QString("30|9|%1").arg(index) }));
    rig.engine.settings.macShortcuts = mac;
    QCOMPARE(rig.feed({ "K 00 1e", "K 00" }), (QStringList { chord, "K 00" }));
}

// A macro player's keys belong to the player: its end releases them and
// leaves the user's.
void tst_KeyFunctionEngine::playerKeysStayApartFromUserKeys()
{
    EngineRig rig;
    QVERIFY(rig.profile.ok);
    // The owner id tags the player's macro events so they can be released apart from the user's
    // keys.
    const int player = rig.engine.newOwner();
    rig.engine.macroKeyEvent(player, 0x04, 1);
    // 0xE1 is Left Shift, so it becomes bit 0x02 rather than taking a key slot.
    rig.engine.macroKeyEvent(player, 0xE1, 1);
    rig.engine.macroMouseEvent(player, 1, 1);
    // feed clears the recording first, so only this report's output shows. It holds the player's
    // Shift and 04 merged with the user's 05.
    QCOMPARE(rig.feed({ "K 00 05" }), QStringList { "K 02 04 05" });
    // Releasing the owner drops the player's 04, Shift and mouse button, and leaves the user's 05
    // in the buffer.
    rig.engine.releaseOwner(player);
    QCOMPARE(sixKeyText(rig.engine.buffers().sixKey()), QString("K 00 05"));
    QVERIFY(rig.engine.buffers().mouseIsEmpty());
    rig.feed({ "K 00" });
    QVERIFY(rig.isIdle());
}

// A key held on "Wheel Up" keeps the wheel turning until a macro's mouse
// event sends the wheel at rest; the key's release then leaves it there.
void tst_KeyFunctionEngine::playerMouseEventStopsTheWheel()
{
    EngineRig rig;
    QVERIFY(rig.profile.ok && rig.profile.addItems({ "30|4|3" }));
    // Key 30 on "Wheel Up" emits "m 00 01" and leaves 0x1e out of the keyboard report.
    QCOMPARE(rig.feed({ "K 00 1e" }), (QStringList { "m 00 01", "K 00" }));
    const int player = rig.engine.newOwner();
    rig.engine.macroMouseEvent(player, 1, 1);
    // The player's button press replaces the held wheel value: buttons 1, wheel 0.
    QCOMPARE(int(rig.engine.buffers().mouse()[0]), 1);
    QCOMPARE(int(rig.engine.buffers().mouse()[1]), 0);
    rig.engine.macroMouseEvent(player, 1, 0);
    QVERIFY(rig.engine.buffers().mouseIsEmpty());
    // The key release sends one empty mouse report, and the wheel does not resume.
    QCOMPARE(rig.feed({ "K 00" }), (QStringList { "m 00 00", "K 00" }));
    QVERIFY(rig.isIdle());
}

QTEST_MAIN(tst_KeyFunctionEngine)
#include "tst_keyfunctionengine.moc"
