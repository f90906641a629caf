// Tests of the macro players.
#include <QElapsedTimer>
#include <QtTest>

#include "hid/ddevicekeyboardlink.h"
#include "hid/playmacrothread.h"
#include "hidtestsupport.h"
#include "linktestsupport.h"
#include "store/fixedtext.h"
#include "testsupport.h"

using namespace linktest;

namespace {
struct sentAnswer
{
    QString text;
    double ms; // since the device was made
};

// Turns the device's receive log, in arrival order, into answers; the tests compare texts like "K
// 00 04" or "m 00 00" against it and take their timings from the ms field.
QList<sentAnswer> answerLog(const EmulatedDevice &device)
{
    QList<sentAnswer> log;
    for (const EmulatedDevice::Received &r : device.receivedLog()) {
        // The command is the report's second byte; a report of one byte or none counts as command
        // 0, so it is left out rather than read past its end.
        const int command = r.report.size() > 1 ? static_cast<unsigned char>(r.report[1]) : 0;
        // Only commands 0x04 and 0x13 become answers, and every other report the device got is
        // ignored; dividing by 1e6 turns the nanosecond stamp into milliseconds.
        if (command == 0x04 || command == 0x13)
            log.append({ textOfSent(r.report), r.timeNs / 1e6 });
    }
    return log;
}

// Counts exact text matches only, so "K 00 04" does not match "K 00 04 04".
int countOf(const QList<sentAnswer> &log, const QString &text)
{
    return int(std::count_if(log.begin(), log.end(), [&](const sentAnswer &a) { return a.text == text; }));
}

// Returns the first index at or after from whose text matches, or -1 when none does or from is
// already past the end.
int indexOf(const QList<sentAnswer> &log, const QString &text, int from = 0)
{
    for (int i = from; i < log.size(); ++i) {
        if (log[i].text == text)
            return i;
    }
    return -1;
}

// Runs the event loop until the link has no playMacroThread children left, giving up after 10
// seconds; false means some player outlived the wait. Tests call it before flush so the log holds
// each player's closing reports.
bool noPlayerLeft(DDeviceKeyboardLink &link)
{
    return QTest::qWaitFor([&] { return link.findChildren<playMacroThread *>().isEmpty(); }, 10000);
}
} // namespace

class tst_MacroPlayer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void eventSteps_data();
    void eventSteps();
    void onceWithItsDelays();
    void repeatedPasses();
    void mouseEvents();
    void toggleMode();
    void heldMode();
    void secondHeldPressReplacesThePlayer();
    void stopAllDuringALongDelay();
    void emptyMacroDoesNotSpin();
    void playerEndKeepsTheUsersKeys();
    void quickPressesOverlap();
    void longProfilePathReachesEngineAndPlayer();

private:
    ScopedDataHome m_home;
};

void tst_MacroPlayer::initTestCase()
{
    // Qt derives settings and standard data locations from these names, so they are set once
    // before any test reads them.
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    quietHidLog();
}

void tst_MacroPlayer::eventSteps_data()
{
    QTest::addColumn<QString>("delay");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("keyCode");
    QTest::addColumn<QString>("explain");
    QTest::addColumn<QString>("expected"); // "delay" or "delay type key flags"

    // The expected text is the step's delay, then, when the step sends, the send type (0 for key,
    // 1 for mouse), the key and the flag (1 down, 0 up); "skip" marks a refused event. Delays from
    // 0 to 5 are raised to 10, while 6 and 65535 are kept.
    QTest::newRow("key down, delay 0 becomes 10") << "0"
                                                  << "key"
                                                  << "4"
                                                  << "down"
                                                  << "10 0 4 1";
    QTest::newRow("key up, delay 5 becomes 10") << "5"
                                                << "key"
                                                << "4"
                                                << "up"
                                                << "10 0 4 0";
    QTest::newRow("empty delay is 0, so 10") << ""
                                             << "key"
                                             << "4"
                                             << "down"
                                             << "10 0 4 1";
    QTest::newRow("delay 65535 kept") << "65535"
                                      << "key"
                                      << "4"
                                      << "up"
                                      << "65535 0 4 0";
    // Key code -1 gives a step that only waits its 20 ms, so no send part appears in the text.
    QTest::newRow("a key the tables lacked waits and sends nothing") << "20"
                                                                     << "key"
                                                                     << "-1"
                                                                     << "down"
                                                                     << "20";
    QTest::newRow("delay 6 kept") << "6"
                                  << "key"
                                  << "225"
                                  << "down"
                                  << "6 0 225 1";
    // A delay must be a whole number from 0 to 65535; text, a minus sign or a value past 16 bits
    // skip the whole event instead of being clamped.
    QTest::newRow("delay not a number is refused") << "abc"
                                                   << "key"
                                                   << "4"
                                                   << "down"
                                                   << "skip";
    QTest::newRow("negative delay is refused") << "-300"
                                               << "key"
                                               << "4"
                                               << "down"
                                               << "skip";
    QTest::newRow("delay beyond 16 bits is refused") << "99999999999"
                                                     << "key"
                                                     << "4"
                                                     << "down"
                                                     << "skip";
    // The operation and the type are both matched exactly: "Down", "keyboard" and "Key" are all
    // refused.
    QTest::newRow("an operation but \"down\" or \"up\" is refused") << "20"
                                                                    << "key"
                                                                    << "4"
                                                                    << "Down"
                                                                    << "skip";
    QTest::newRow("a type containing key is refused") << "20"
                                                      << "keyboard"
                                                      << "7"
                                                      << "down"
                                                      << "skip";
    // Mouse codes come in down/up pairs, each pair mapped to one button bit: 513/514 to 1, 516/517
    // to 2, 519/520 to 4. A code given the wrong operation is refused, and so is 523.
    QTest::newRow("left down") << "20"
                               << "mouse"
                               << "513"
                               << "down"
                               << "20 1 1 1";
    QTest::newRow("left up") << "20"
                             << "mouse"
                             << "514"
                             << "up"
                             << "20 1 1 0";
    QTest::newRow("right down") << "20"
                                << "mouse"
                                << "516"
                                << "down"
                                << "20 1 2 1";
    QTest::newRow("right up") << "20"
                              << "mouse"
                              << "517"
                              << "up"
                              << "20 1 2 0";
    QTest::newRow("middle down") << "20"
                                 << "mouse"
                                 << "519"
                                 << "down"
                                 << "20 1 4 1";
    QTest::newRow("middle up") << "20"
                               << "mouse"
                               << "520"
                               << "up"
                               << "20 1 4 0";
    QTest::newRow("up code marked down is refused") << "20"
                                                    << "mouse"
                                                    << "514"
                                                    << "down"
                                                    << "skip";
    QTest::newRow("down code marked up is refused") << "20"
                                                    << "mouse"
                                                    << "513"
                                                    << "up"
                                                    << "skip";
    QTest::newRow("wheel code is refused") << "20"
                                           << "mouse"
                                           << "523"
                                           << "down"
                                           << "skip";
    QTest::newRow("other type is refused") << "30"
                                           << "pause"
                                           << "4"
                                           << "down"
                                           << "skip";
    QTest::newRow("type is case-sensitive") << "30"
                                            << "Key"
                                            << "4"
                                            << "down"
                                            << "skip";
}

// Copies each column into the event's fixed text fields as Latin-1, runs macroStepOf and prints
// the step in the form of the expected column, so one compare covers skip, delay and send.
void tst_MacroPlayer::eventSteps()
{
    QFETCH(QString, delay);
    QFETCH(QString, type);
    QFETCH(QString, keyCode);
    QFETCH(QString, explain);
    QFETCH(QString, expected);
    macroEventInfo event;
    copyFixedText(event.delay, delay.toLatin1().constData());
    copyFixedText(event.type, type.toLatin1().constData());
    copyFixedText(event.keyCode, keyCode.toLatin1().constData());
    copyFixedText(event.operateExplain, explain.toLatin1().constData());
    const macroStep step = macroStepOf(event);
    // A skipped step prints "skip" in place of its delay.
    QString text = step.skip ? QStringLiteral("skip") : QString::number(step.delayMs);
    if (step.send)
        text += QStringLiteral(" %1 %2 %3").arg(step.sendType).arg(step.keyDec).arg(step.keyFlags);
    QCOMPARE(text, expected);
}

// Key down, 200 ms, key up, then the player's end sends the six-key and
// mouse reports. The key-up cannot reach the device sooner than 200 ms
// after the key press that started the macro was sent; how much later
// depends on the machine's load, so only a loose upper bound is checked.
void tst_MacroPlayer::onceWithItsDelays()
{
    LinkRig rig("BX427");
    QVERIFY(rig.profile.addItems({ "30|1|1|1|1" }));
    QVERIFY(rig.profile.bindMacro("1", { "0 key 4 down", "200 key 4 up" }));
    QVERIFY(rig.open());
    // Drops what the device got during open, so the log starts with the answers to the injected
    // reports.
    rig.device->clearReceived();
    // Taken before the inject, so the 200 ms bound below counts from a moment no later than the
    // press itself.
    const double pressedMs = rig.device->nowNs() / 1e6;
    QVERIFY(rig.inject({ "K 00 1e", "K 00" }));
    QVERIFY(noPlayerLeft(*rig.link));
    QVERIFY(rig.flush());
    const QList<sentAnswer> log = answerLog(*rig.device);
    QStringList texts;
    for (const sentAnswer &a : log)
        texts << a.text;
    QCOMPARE(texts, (QStringList { "K 00", "K 00", "K 00 04", "K 00", "K 00", "m 00 00" }));
    // log[3] is the macro's key-up: it comes after the two leading "K 00" answers and the key-down
    // "K 00 04".
    const double sinceKeyPress = log[3].ms - pressedMs;
    QVERIFY2(sinceKeyPress >= 200, qPrintable(QString::number(sinceKeyPress)));
    // Key-down to key-up serves only the loose upper bound; the lower bound is taken from
    // pressedMs.
    const double gap = log[3].ms - log[2].ms;
    QVERIFY2(gap < 1000, qPrintable(QString::number(gap)));
    // Once finished, the player has also been taken out of the link's list.
    QVERIFY(rig.link->m_macroThreadList.isEmpty());
}

void tst_MacroPlayer::repeatedPasses()
{
    LinkRig rig("BX427");
    // The last field of each item is the pass count checked below: item 31 has 0 and item 30 has
    // 3.
    QVERIFY(rig.profile.addItems({ "30|1|1|2|3", "31|1|1|2|0" }));
    QVERIFY(rig.profile.bindMacro("1", { "0 key 4 down", "0 key 4 up" }));
    QVERIFY(rig.open());
    rig.device->clearReceived();
    // 1f is 31 in decimal, so this press reaches the item with no passes.
    QVERIFY(rig.inject({ "K 00 1f", "K 00" }));
    QVERIFY(noPlayerLeft(*rig.link));
    QVERIFY(rig.flush());
    QCOMPARE(countOf(answerLog(*rig.device), "K 00 04"), 0); // repeatNum 0: no pass
    QVERIFY(rig.inject({ "K 00 1e", "K 00" }));
    QVERIFY(noPlayerLeft(*rig.link));
    QVERIFY(rig.flush());
    // The log is not cleared between the two presses, so this count of 3 includes the 0 from the
    // first press; each pass sends "K 00 04" once.
    QCOMPARE(countOf(answerLog(*rig.device), "K 00 04"), 3);
}

void tst_MacroPlayer::mouseEvents()
{
    LinkRig rig("BX427");
    QVERIFY(rig.profile.addItems({ "30|1|1|1|1" }));
    // The fourth step, "0 mouse 514 down", pairs an up code with down, which macroStepOf skips, so
    // it leaves no report.
    QVERIFY(rig.profile.bindMacro(
        "1", { "0 mouse 516 down", "20 mouse 513 down", "0 mouse 517 up", "0 mouse 514 down", "0 mouse 514 up" }));
    QVERIFY(rig.open());
    rig.device->clearReceived();
    QVERIFY(rig.inject({ "K 00 1e", "K 00" }));
    QVERIFY(noPlayerLeft(*rig.link));
    QVERIFY(rig.flush());
    QStringList mouse;
    for (const sentAnswer &a : answerLog(*rig.device)) {
        if (a.text.startsWith('m'))
            mouse << a.text;
    }
    // Each report carries the held buttons as bits: right down gives 02, left added gives 03,
    // right released gives 01, left released gives 00, and the player's end then sends "m 00 00".
    QCOMPARE(mouse, (QStringList { "m 02 00", "m 03 00", "m 01 00", "m 00 00", "m 00 00" }));
}

void tst_MacroPlayer::toggleMode()
{
    LinkRig rig("BX427");
    QVERIFY(rig.profile.addItems({ "30|1|1|3|1" }));
    QVERIFY(rig.profile.bindMacro("1", { "20 key 4 down", "20 key 4 up" }));
    QVERIFY(rig.open());
    rig.device->clearReceived();
    QVERIFY(rig.inject({ "K 00 1e", "K 00" }));
    // While it runs, the player is kept in m_macroThreadMap under 30, which is how the next press
    // of that key finds it.
    QVERIFY(rig.link->m_macroThreadMap.contains(30));
    // Two or more key-downs show the macro repeating instead of stopping after one pass.
    QTRY_VERIFY_WITH_TIMEOUT(countOf(answerLog(*rig.device), "K 00 04") >= 2, 5000);

    QVERIFY(rig.inject({ "K 00 1e", "K 00" }));
    // The second press takes the player out of the map before inject returns.
    QVERIFY(!rig.link->m_macroThreadMap.contains(30));
    QCOMPARE(rig.link->runningPlayerCount(), 0); // stopped and waited for by the second press
    QVERIFY(noPlayerLeft(*rig.link));
    QVERIFY(rig.flush());
    const int played = countOf(answerLog(*rig.device), "K 00 04");
    // Whichever pass was cut off, the stopped player still ends with the mouse report.
    QCOMPARE(answerLog(*rig.device).last().text, QString("m 00 00"));

    // With 30 gone from the map, a third press starts a fresh player instead of stopping one.
    QVERIFY(rig.inject({ "K 00 1e", "K 00" }));
    QCOMPARE(rig.link->runningPlayerCount(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(countOf(answerLog(*rig.device), "K 00 04") > played, 5000);
    // Stops the toggled player without a press; by the time the call returns, none is running.
    rig.link->stopAllMacroThread();
    QCOMPARE(rig.link->runningPlayerCount(), 0);
}

void tst_MacroPlayer::heldMode()
{
    LinkRig rig("BX427");
    QVERIFY(rig.profile.addItems({ "30|1|1|4|1" }));
    QVERIFY(rig.profile.bindMacro("1", { "20 key 4 down", "20 key 4 up" }));
    QVERIFY(rig.open());
    rig.device->clearReceived();
    // Only the press is injected: in mode 4 the macro keeps playing for as long as the key stays
    // down.
    QVERIFY(rig.inject({ "K 00 1e" }));
    QTRY_VERIFY_WITH_TIMEOUT(countOf(answerLog(*rig.device), "K 00 04") >= 2, 5000);
    // The release stops the player at once, since both the count and the map are empty right after
    // inject returns.
    QVERIFY(rig.inject({ "K 00" }));
    QCOMPARE(rig.link->runningPlayerCount(), 0);
    QVERIFY(rig.link->m_macroThreadMap.isEmpty());
    QVERIFY(noPlayerLeft(*rig.link));
    QVERIFY(rig.flush());
    const QList<sentAnswer> log = answerLog(*rig.device);
    QCOMPARE(log.last().text, QString("m 00 00"));
    // The player's end releases the keys before sending the mouse report, so the last two answers
    // are "K 00" and "m 00 00".
    QCOMPARE(log[log.size() - 2].text, QString("K 00"));
}

void tst_MacroPlayer::secondHeldPressReplacesThePlayer()
{
    LinkRig rig("BX427");
    // No profile item is added: startMacro is called directly with mode 4, key 30 and 1 for a
    // press, and the macro's only step has a 2000 ms delay.
    QVERIFY(rig.profile.bindMacro("1", { "2000 key 4 down" }));
    QVERIFY(rig.open());
    rig.link->startMacro(4, 1, 1, 30, 1);
    playMacroThread *first = rig.link->m_macroThreadMap.value(30);
    QElapsedTimer timer;
    timer.start();
    // A second press on a running held player stops it first; returning in under 1500 ms shows the
    // 2000 ms delay was cut short, not waited out.
    rig.link->startMacro(4, 1, 1, 30, 1);
    QVERIFY(timer.elapsed() < 1500);
    QVERIFY(first->isFinished());
    QVERIFY(rig.link->m_macroThreadMap.value(30) != first);
    QCOMPARE(rig.link->runningPlayerCount(), 1);
    // A last argument of 0 is the release, which stops the replacement player.
    rig.link->startMacro(4, 1, 1, 30, 0);
    QCOMPARE(rig.link->runningPlayerCount(), 0);
    QVERIFY(noPlayerLeft(*rig.link));
}

void tst_MacroPlayer::stopAllDuringALongDelay()
{
    LinkRig rig("BX427");
    // Three items, in modes 1, 3 and 4, each start a player from the one report that presses 1e,
    // 1f and 20.
    QVERIFY(rig.profile.addItems({ "30|1|1|1|1", "31|1|1|3|1", "32|1|1|4|1" }));
    // The first step presses key 5 at once, and the second waits behind a 5000 ms delay, so
    // stopping happens while the players sit in that delay.
    QVERIFY(rig.profile.bindMacro("1", { "0 key 5 down", "5000 key 4 down" }));
    QVERIFY(rig.open());
    QVERIFY(rig.inject({ "K 00 1e 1f 20" }));
    QCOMPARE(rig.link->runningPlayerCount(), 3);
    QTRY_COMPARE(rig.link->keyEngine().buffers().sixKeyLength(), 5); // each player holds B
    QVERIFY(rig.flush());
    // Reports from before the stop are flushed and then cleared, so the log holds only what
    // stopping sends.
    rig.device->clearReceived();
    QElapsedTimer timer;
    timer.start();
    rig.link->stopAllMacroThread();
    QVERIFY2(timer.elapsed() < 1500, "stopping waited out the delay");
    QCOMPARE(rig.link->runningPlayerCount(), 0);
    QVERIFY(rig.link->m_macroThreadMap.isEmpty() && rig.link->m_macroThreadList.isEmpty());
    QVERIFY(rig.flush());
    const QList<sentAnswer> log = answerLog(*rig.device);
    QVERIFY(log.size() >= 2);
    // Stopping first releases the keys with one "K 00" and then sends "m 00 00".
    QCOMPARE(log[0].text, QString("K 00"));
    QCOMPARE(log[1].text, QString("m 00 00"));
    QVERIFY(noPlayerLeft(*rig.link));
}

// A macro the profile does not have: modes 3 and 4 pause between the empty
// passes instead of reading the profile without end.
void tst_MacroPlayer::emptyMacroDoesNotSpin()
{
    LinkRig rig("BX427");
    QVERIFY(rig.open());
    rig.link->startMacro(3, 1, 9, 30, 1);
    playMacroThread *player = rig.link->m_macroThreadMap.value(30);
    QVERIFY(player);
    // Waits two and a half empty-pass pauses; with a pause between passes, 1 to 5 passes fit,
    // while a loop with no pause would count far more.
    QTest::qWait(5 * playMacroThread::kEmptyPassPauseMs / 2);
    QVERIFY(player->passCount() >= 1);
    QVERIFY2(player->passCount() <= 5, qPrintable(QString::number(player->passCount())));
    // Mode 3 toggles, so calling it again with the same key stops the player.
    rig.link->startMacro(3, 1, 9, 30, 1);
    QCOMPARE(rig.link->runningPlayerCount(), 0);
    QVERIFY(noPlayerLeft(*rig.link));
}

void tst_MacroPlayer::playerEndKeepsTheUsersKeys()
{
    LinkRig rig("BX427");
    QVERIFY(rig.profile.addItems({ "30|1|1|1|1" }));
    QVERIFY(rig.profile.bindMacro("1", { "0 key 4 down", "0 key 225 down" }));
    QVERIFY(rig.open());
    rig.device->clearReceived();
    // The user holds 1e, which starts the macro, and 05, which the link passes on; the first
    // answer "K 00 05" shows 1e taken out.
    QVERIFY(rig.inject({ "K 00 1e 05" }));
    QVERIFY(noPlayerLeft(*rig.link));
    QVERIFY(rig.flush());
    QStringList keys;
    for (const sentAnswer &a : answerLog(*rig.device))
        keys << a.text;
    // Key 225 appears as 02 in the first byte; the player's end drops A and that 02 but keeps the
    // user's 05, then sends the mouse report.
    QCOMPARE(keys, (QStringList { "K 00 05", "K 00 05 04", "K 02 05 04", "K 00 05", "m 00 00" }));
}

void tst_MacroPlayer::quickPressesOverlap()
{
    LinkRig rig("BX427");
    QVERIFY(rig.profile.addItems({ "30|1|1|1|1" }));
    // The 300 ms step keeps the first player running when the second press arrives, so two players
    // overlap.
    QVERIFY(rig.profile.bindMacro("1", { "0 key 4 down", "300 key 4 up" }));
    QVERIFY(rig.open());
    rig.device->clearReceived();
    QVERIFY(rig.inject({ "K 00 1e", "K 00", "K 00 1e", "K 00" }));
    // Each press gets its own player in m_macroThreadList, rather than one replacing the other as
    // in held mode.
    QCOMPARE(rig.link->m_macroThreadList.size(), 2);
    QVERIFY(noPlayerLeft(*rig.link));
    QVERIFY(rig.flush());
    const QList<sentAnswer> log = answerLog(*rig.device);
    QCOMPARE(countOf(log, "K 00 04 04"), 1); // both players hold A at once
    // Looks for "K 00 04" after the overlap report: when one player lets A go, the other player's
    // A is still sent.
    const int firstEnd = indexOf(log, "K 00 04", indexOf(log, "K 00 04 04"));
    QVERIFY(firstEnd > 0); // the first player's end leaves the second's A
    QCOMPARE(log.last().text, QString("m 00 00"));
    QVERIFY(rig.link->m_macroThreadList.isEmpty());
}

// The profile path once went through 256-byte buffers: a remap and a bound
// macro are answered from a file whose path is longer than that, through
// the link's key engine and a macro player.
void tst_MacroPlayer::longProfilePathReachesEngineAndPlayer()
{
    LinkRig rig("BX427");
    QStringList folders;
    // Eight folders of 40 letters each, 'a' through 'h', joined by slashes add 327 characters to
    // the base path.
    for (int i = 0; i < 8; ++i)
        folders << QString(40, QChar('a' + i));
    ProfileFile deep(0, folders.join('/'));
    QVERIFY(deep.ok);
    QVERIFY(deep.path.size() > 330);
    // Item 31 is the remap counted below, and item 30 plays the bound macro.
    QVERIFY(deep.addItems({ "30|1|1|1|1", "31|0|5" }));
    QVERIFY(deep.bindMacro("1", { "0 key 4 down", "0 key 4 up" }));
    QVERIFY(rig.open());
    // The link gets the store and the long path, and the compare shows m_profileXmlPath keeps all
    // of it.
    rig.link->setXmlPath(&deep.store, deep.path.constData());
    QCOMPARE(rig.link->m_profileXmlPath, deep.path);
    rig.device->clearReceived();

    // 1f goes through the remap, then 1e starts the macro; both are answered from the long path.
    QVERIFY(rig.inject({ "K 00 1f", "K 00" }));
    QVERIFY(rig.inject({ "K 00 1e", "K 00" }));
    QVERIFY(noPlayerLeft(*rig.link));
    QVERIFY(rig.flush());
    const QList<sentAnswer> log = answerLog(*rig.device);
    QCOMPARE(countOf(log, "K 00 05"), 1); // the remap
    QCOMPARE(countOf(log, "K 00 04"), 1); // the macro's key
}

QTEST_MAIN(tst_MacroPlayer)
#include "tst_macroplayer.moc"
