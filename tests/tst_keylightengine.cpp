// The keyboard lighting engine stepped by hand: tick intervals, brightness,
// the set and update of configurations, the flowing effects frame by frame,
// Musical Rhythm's bands and the end of a running engine.
#include <memory>

#include <QtTest>

#include "keylighttestsupport.h"

using namespace keylighttest;

// Drives keyLightEngine by hand through a Rig whose ticks are stepped one at a time. Every slot
// that needs an engine builds its own Rig, so no engine state carries from one slot to the next;
// hueSteppers calls the static steppers only, and deletingARunningEngine uses a bare engine on
// real timers.
class tst_KeyLightEngine : public QObject
{
    Q_OBJECT
private slots:
    void intervals_data();
    void intervals();
    void darkening_data();
    void darkening();
    void setBlanksKeysExceptCustom_data();
    void setBlanksKeysExceptCustom();
    void ticksStartOnceAndAfterStop();
    void ticksRunOnlyWhileFramesAreUsed();
    void showingAgainPaintsTheCurrentFrame_data();
    void showingAgainPaintsTheCurrentFrame();
    void lightOffHoldsThePictureDark_data();
    void lightOffHoldsThePictureDark();
    void updateKeepsTheRunningEffect();
    void deletingARunningEngine();
    void breathCycle();
    void staticBlackIsInvisible();
    void hueSteppers_data();
    void hueSteppers();
    void neonFullColourTurnsTogether();
    void twinkleLightsEverySecondTick();
    void twinkleWrapsAfterTheLastEntry();
    void customShowsThePicture();
    void effectWithoutStepsIsInert();
    void musicBands_data();
    void musicBands();
    void musicWithoutInputShowsBackground();
    void displayTickSkipsEmptyCellsAndHiddenPicture();
    void speedRespondLightsRowByRow_data();
    void speedRespondLightsRowByRow();
    void crossLightsRowAndColumn();
};

void tst_KeyLightEngine::intervals_data()
{
    QTest::addColumn<int>("keySpeedMax");
    QTest::addColumn<int>("sideSpeedMax");
    QTest::addColumn<int>("ledType");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("keyMs");
    QTest::addColumn<int>("sideMs");
    // At maximum 4 the five speeds run from 28 ms at speed 0 to 8 ms at speed 4, 5 ms apart; with
    // maximum 9, speed 5 gives 17 ms.
    QTest::newRow("max 4, slowest") << 4 << 4 << 0 << 0 << 28 << 28;
    QTest::newRow("max 4, fastest") << 4 << 4 << 0 << 4 << 8 << 8;
    QTest::newRow("max 9, speed 5") << 9 << 9 << 0 << 5 << 17 << 17;
    QTest::newRow("max 3: keys five steps, side ten") << 3 << 3 << 0 << 4 << 8 << 20;
    // Speeds above the maximum are expected to give the fastest interval, and negative speeds the
    // slowest.
    QTest::newRow("speed past the table") << 4 << 9 << 0 << 12 << 8 << 8;
    QTest::newRow("negative speed") << 4 << 4 << 0 << -3 << 28 << 28;
    // Musical Rhythm (type 100) at speed 0 expects the key tick at 14 ms, while the side tick,
    // configured with type 0, keeps 28 ms.
    QTest::newRow("Musical Rhythm") << 4 << 4 << 100 << 0 << 14 << 28;
}

void tst_KeyLightEngine::intervals()
{
    QFETCH(int, keySpeedMax);
    QFETCH(int, sideSpeedMax);
    QFETCH(int, ledType);
    QFETCH(int, speed);
    QFETCH(int, keyMs);
    QFETCH(int, sideMs);
    Rig rig;
    // Before any configuration both ticks stand at 15 ms.
    QCOMPARE(rig.ticks["key"].interval(), 15);
    QCOMPARE(rig.ticks["side"].interval(), 15);
    // The maxima are given before the configurations, and the expected intervals depend on them:
    // the same speed 4 gives the side tick 20 ms under maximum 3.
    rig.engine.setKeyboardAndSideLightSpeedAndBrightness(keySpeedMax, 4, sideSpeedMax, 4);
    rig.engine.setKeyboardLightConfig(config(ledType, speed));
    rig.engine.setSideLightConfig(config(0, speed));
    QCOMPARE(rig.ticks["key"].interval(), keyMs);
    QCOMPARE(rig.ticks["side"].interval(), sideMs);
}

void tst_KeyLightEngine::darkening_data()
{
    QTest::addColumn<int>("brightnessMax");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("factor");
    // At maximum 4 each brightness level takes 32 off the factor, from 228 at level 0 down to 100
    // at level 4. QColor::darker leaves a colour as it is at factor 100.
    QTest::newRow("0 of 4") << 4 << 0 << 228;
    QTest::newRow("1 of 4") << 4 << 1 << 196;
    QTest::newRow("2 of 4") << 4 << 2 << 164;
    QTest::newRow("3 of 4") << 4 << 3 << 132;
    QTest::newRow("4 of 4") << 4 << 4 << 100;
    QTest::newRow("0 of 9") << 9 << 0 << 244;
    // With no levels set (-1), or with a brightness above the maximum, the factor stays at 100 and
    // nothing is darkened.
    QTest::newRow("no levels yet") << -1 << 0 << 100;
    QTest::newRow("brightness past the levels") << 4 << 7 << 100;
}

// The factor darkens what the keys show.
void tst_KeyLightEngine::darkening()
{
    QFETCH(int, brightnessMax);
    QFETCH(int, brightness);
    QFETCH(int, factor);
    Rig rig;
    rig.engine.setKeyboardAndSideLightSpeedAndBrightness(4, brightnessMax, 4, brightnessMax);
    rig.engine.setKeyboardLightConfig(config(0, 0, brightness));
    QCOMPARE(rig.engine.keyDarkenFactor(), factor);
    rig.keyTicks(1);
    // Static in its default colour shows red at alpha 180, and the shown colour is that red
    // darkened by the factor.
    QCOMPARE(rig.engine.keyColor(2, 3), QColor(255, 0, 0, 180).darker(factor));
}

void tst_KeyLightEngine::setBlanksKeysExceptCustom_data()
{
    QTest::addColumn<int>("ledType");
    QTest::addColumn<bool>("blanked");
    QTest::newRow("Static") << 0 << true;
    QTest::newRow("Twinkle") << 9 << true;
    QTest::newRow("Custom") << 10 << false;
    QTest::newRow("without steps") << 13 << true;
}

void tst_KeyLightEngine::setBlanksKeysExceptCustom()
{
    QFETCH(int, ledType);
    QFETCH(bool, blanked);
    Rig rig;
    // The picture cell gets a colour before the set, so the test can see whether setting a
    // configuration overwrites it.
    rig.view.keys[1][1] = QColor(10, 20, 30, 180);
    rig.engine.setKeyboardLightConfig(config(ledType));
    // Type 13 leaves the cell at the blank start frame, black at alpha 250, rather than alpha 0.
    if (blanked) {
        QCOMPARE(rig.view.keys[1][1].alpha(), ledType == 13 ? 250 : 0); // shown cells go out at alpha 0
        QCOMPARE(rig.engine.keyLedType(), ledType);
    } else {
        // Custom leaves the picture untouched and reads its colour into the engine's cell.
        QCOMPARE(rig.view.keys[1][1], QColor(10, 20, 30, 180));
        QCOMPARE(rig.engine.keyCell(1, 1).red, 10); // Custom takes the picture's colours
    }
}

void tst_KeyLightEngine::ticksStartOnceAndAfterStop()
{
    Rig rig;
    QVERIFY(!rig.ticks["key"].isRunning());
    rig.engine.setSideLightConfig(config(0));
    QVERIFY(!rig.ticks["side"].isRunning()); // the keyboard configuration starts the side tick
    rig.engine.setKeyboardLightConfig(config(0));
    // A second set and an update of a running engine must not start the ticks again, so each start
    // count stays at 1.
    rig.engine.setKeyboardLightConfig(config(1));
    rig.engine.updateKeyboardLightConfig(config(1, 2));
    for (const char *name : { "key", "side", "display" }) {
        QVERIFY2(rig.ticks[name].isRunning(), name);
        QCOMPARE(rig.ticks[name].startCount(), 1);
    }
    // The send tick runs only while frames are streamed, which this test never turns on.
    QVERIFY(!rig.ticks["send"].isRunning());

    // A stop ends the engine, and the next set starts key, side and display once more, which
    // raises each count to 2.
    rig.engine.stopAllLightThread();
    QVERIFY(!rig.engine.isKeyLightRunning());
    rig.engine.setKeyboardLightConfig(config(0));
    QVERIFY(rig.engine.isKeyLightRunning());
    for (const char *name : { "key", "side", "display" })
        QCOMPARE(rig.ticks[name].startCount(), 2);
}

// Behind another page the effect neither steps nor paints; frames streamed
// to the keyboard keep it stepping without painting.
void tst_KeyLightEngine::ticksRunOnlyWhileFramesAreUsed()
{
    Rig rig;
    // Joins the names of the running ticks in the order given, so each expectation is a single
    // string.
    const auto running = [&rig](std::initializer_list<const char *> names) {
        QStringList on;
        for (const char *name : names) {
            if (rig.ticks[name].isRunning())
                on << name;
        }
        return on.join(',');
    };
    const auto all = { "key", "side", "display", "send" };
    // If the picture is hidden before the set, the engine counts as running but no tick runs at
    // all.
    rig.engine.setViewShown(false);
    rig.engine.setKeyboardLightConfig(config(1));
    QVERIFY(rig.engine.isKeyLightRunning());
    QCOMPARE(running(all), QString());

    // Streaming frames starts the key, side and send ticks. Display stays off because the picture
    // is hidden.
    rig.engine.setSendLightUpdataRunning(true);
    QCOMPARE(running(all), QString("key,side,send"));
    rig.engine.setSendLightUpdataRunning(false);
    QCOMPARE(running(all), QString());

    // Shown again, display runs in place of send.
    rig.engine.setViewShown(true);
    QCOMPARE(running(all), QString("key,side,display"));
    rig.engine.setViewShown(false);
    QCOMPARE(running(all), QString());
    // While hidden the key tick is stopped: a step reports false and the effect's level stays
    // where it was.
    const int levelHeld = rig.engine.keyCell(0, 0).level;
    QVERIFY(!rig.ticks["key"].step());
    QCOMPARE(rig.engine.keyCell(0, 0).level, levelHeld);

    // Stopped while hidden: showing starts nothing.
    rig.engine.stopAllLightThread();
    rig.engine.setViewShown(true);
    QCOMPARE(running(all), QString());
    // Only a fresh set starts the ticks again. Display starts with them because the picture is now
    // shown.
    rig.engine.setKeyboardLightConfig(config(1));
    QCOMPARE(running(all), QString("key,side,display"));
}

// Shown again, the picture shows at once what the running effect shows,
// never the blank start frame of an effect set while it was hidden.
void tst_KeyLightEngine::showingAgainPaintsTheCurrentFrame_data()
{
    QTest::addColumn<int>("ledType");
    QTest::addColumn<bool>("setWhileHidden");
    QTest::addColumn<QColor>("shown");
    // Static is checked against its known colour whether it was set while hidden or before. Breath
    // has no fixed colour, so its row is checked only against the engine's own frame.
    QTest::newRow("static set while hidden") << 0 << true << QColor(255, 0, 0, 180);
    QTest::newRow("static held") << 0 << false << QColor(255, 0, 0, 180);
    QTest::newRow("breath held") << 1 << false << QColor();
}

void tst_KeyLightEngine::showingAgainPaintsTheCurrentFrame()
{
    QFETCH(int, ledType);
    QFETCH(bool, setWhileHidden);
    QFETCH(QColor, shown);
    Rig rig;
    // In the held rows the effect runs 10 key ticks and one display step, so a frame is already
    // painted before the picture is hidden.
    if (!setWhileHidden) {
        rig.engine.setKeyboardLightConfig(config(ledType));
        rig.keyTicks(10);
        rig.ticks["display"].step();
    }
    rig.engine.setViewShown(false);
    if (setWhileHidden)
        rig.engine.setKeyboardLightConfig(config(ledType));
    // Showing the picture must write to it at once, without waiting for a display tick.
    const int writes = rig.view.keyWrites;
    rig.engine.setViewShown(true);
    QVERIFY(rig.view.keyWrites > writes);
    QCOMPARE(rig.view.keys[1][1], rig.engine.keyColor(1, 1));
    QVERIFY(rig.view.keys[1][1] != QColor(0, 0, 0, 250));
    if (shown.isValid())
        QCOMPARE(rig.view.keys[1][1], shown);
}

// The keyboard's light switched off: the picture is told to show the keys
// unlit and nothing steps or paints for it; frames streamed to the keyboard
// still carry the running effect. Switched on, the effect goes on where it
// stood and the picture shows it at once.
void tst_KeyLightEngine::lightOffHoldsThePictureDark_data()
{
    QTest::addColumn<bool>("streaming");
    QTest::newRow("picture only") << false;
    QTest::newRow("frames streamed") << true;
}

void tst_KeyLightEngine::lightOffHoldsThePictureDark()
{
    QFETCH(bool, streaming);
    Rig rig;
    const auto running = [&rig] {
        QStringList on;
        for (const char *name : { "key", "side", "display", "send" })
            if (rig.ticks[name].isRunning())
                on << name;
        return on.join(',');
    };
    // Breath is used because its level moves on every tick, which makes held and running states
    // easy to tell apart.
    rig.engine.setKeyboardLightConfig(config(1)); // Breath
    rig.engine.setSendLightUpdataRunning(streaming);
    rig.keyTicks(5);
    QVERIFY(!rig.view.lightOff);

    // Switching the light off marks the picture unlit and stops display. Key and side keep running
    // only while frames are streamed.
    rig.engine.setLightOpen(false);
    QVERIFY(!rig.engine.isLightOpen());
    QVERIFY(rig.view.lightOff);
    QCOMPARE(running(), QString(streaming ? "key,side,send" : ""));
    const int writes = rig.view.keyWrites;
    // The level is recorded here so the test can see whether the effect moved while the light was
    // off.
    const int level = rig.engine.keyCell(0, 0).level;
    rig.keyTicks(5);
    QVERIFY(!rig.ticks["display"].step());
    QCOMPARE(rig.view.keyWrites, writes);
    // Streamed frames go on with the effect; otherwise it holds.
    QCOMPARE(rig.engine.keyCell(0, 0).level != level, streaming);
    // An effect chosen meanwhile waits as well.
    rig.engine.setKeyboardLightConfig(config(3));
    // The set neither starts the ticks nor switches the picture back on while the light is off.
    QCOMPARE(running(), QString(streaming ? "key,side,send" : ""));
    // A picture handed over later is dark from the start.
    RecordingView other;
    // A picture handed to a dark engine is told it is unlit as soon as it is attached; the test
    // then gives back the original view.
    rig.engine.setLightView(&other);
    QVERIFY(other.lightOff);
    rig.engine.setLightView(&rig.view);

    // Switching on restarts display, plus send when streaming, and repaints the picture at once
    // from where the effect stands.
    rig.engine.setLightOpen(true);
    QVERIFY(!rig.view.lightOff);
    QCOMPARE(running(), QString(streaming ? "key,side,display,send" : "key,side,display"));
    QVERIFY(rig.view.keyWrites > writes);
    QCOMPARE(rig.view.keys[1][1], rig.engine.keyColor(1, 1));
    QVERIFY(rig.view.keys[1][1] != QColor(0, 0, 0, 250)); // not the blank start frame

    // Hidden and dark, then shown while still dark: nothing runs for it.
    rig.engine.setSendLightUpdataRunning(false);
    // Nothing streams now. Even when the picture is hidden and shown again, a dark engine starts
    // no tick.
    rig.engine.setLightOpen(false);
    rig.engine.setViewShown(false);
    rig.engine.setViewShown(true);
    QCOMPARE(running(), QString());
}

// An update retunes colours and speed but leaves the effect where it is.
void tst_KeyLightEngine::updateKeepsTheRunningEffect()
{
    Rig rig;
    rig.engine.setKeyboardLightConfig(config(1));
    rig.keyTicks(10);
    // Breath starts at 255 and falls by 2 per tick, so 10 ticks give 255 - 20 = 235.
    QCOMPARE(rig.engine.keyCell(0, 0).level, 235);
    rig.engine.updateKeyboardLightConfig(config(1, 4, 0, QColor(0, 0, 255)));
    // The update applies speed 4, giving the 8 ms of the speed table, but leaves the level where
    // it was.
    QCOMPARE(rig.ticks["key"].interval(), 8);
    QCOMPARE(rig.engine.keyCell(0, 0).level, 235);
    QCOMPARE(rig.engine.keyCell(0, 0).red, 255); // the colour list stays until the next set
    rig.keyTicks(1);
    QCOMPARE(rig.engine.keyCell(0, 0).level, 233);
    // The update also applied brightness 0, whose factor at maximum 4 is 228.
    QCOMPARE(rig.engine.keyDarkenFactor(), 228);
}

// Real timers: the engine goes while its ticks run (ASan watches).
void tst_KeyLightEngine::deletingARunningEngine()
{
    RecordingView view;
    auto engine = std::make_unique<keyLightEngine>();
    engine->setLightView(&view);
    engine->setKeyboardLightConfig(config(3));
    engine->setSendLightUpdataRunning(true);
    engine->setLightSynchronize(true); // without a channel nothing is sent
    QTRY_VERIFY_WITH_TIMEOUT(view.keyWrites > 4 * keyLightEngine::kKeyCells, 10000); // display ticks ran
    // The engine is destroyed while its timers run. Any display tick still queued afterwards would
    // add writes to the view.
    engine.reset();
    const int writes = view.keyWrites;
    // Delivering pending events after the reset must not reach the view that outlives the engine.
    QCoreApplication::processEvents();
    QCOMPARE(view.keyWrites, writes);
}

// 128 ticks down, 7 ticks of pause that draw nothing, the next colour from
// level 0, 128 ticks up.
void tst_KeyLightEngine::breathCycle()
{
    Rig rig;
    // Breath in red with the last argument 1: the next colour after red turns out to be yellow.
    rig.engine.setKeyboardLightConfig(config(1, 0, 4, QColor(255, 0, 0), QColor(0, 0, 0), 1));
    // 127 ticks of 2 take the last cell from 255 to 1. The 128th tick brings the first cell to 0
    // and starts its pause.
    rig.keyTicks(127);
    QCOMPARE(rig.engine.keyCell(5, 21).level, 1);
    rig.keyTicks(1);
    QCOMPARE(rig.engine.keyCell(0, 0).level, 0);
    QCOMPARE(rig.engine.keyCell(0, 0).state, 1);
    QCOMPARE(rig.engine.keyCell(0, 1).level, 1); // keys after the one that paused are not stepped
    // For six more ticks the shown colour holds and the cell stays at level 1.
    const QColor held = rig.engine.keyColor(3, 3);
    for (int i = 0; i < 6; ++i) {
        rig.keyTicks(1);
        QCOMPARE(rig.engine.keyColor(3, 3), held);
        QCOMPARE(rig.engine.keyCell(3, 3).level, 1);
    }
    rig.keyTicks(1); // the seventh switches to the next colour
    QCOMPARE(rig.engine.keyColor(3, 3), held);
    QCOMPARE(rig.engine.keyCell(3, 3).level, 0);
    // The cell is now at level 0 and has taken the next colour, yellow, while its shown colour is
    // still the old one.
    QCOMPARE(QColor(rig.engine.keyCell(3, 3).red, rig.engine.keyCell(3, 3).green, rig.engine.keyCell(3, 3).blue),
        QColor(255, 255, 0));
    // The rise mirrors the fall: 127 ticks of 2 from 0 reach 254, and the 128th reaches 255 and
    // moves to state 2.
    rig.keyTicks(127);
    QCOMPARE(rig.engine.keyCell(3, 3).level, 254);
    QCOMPARE(rig.engine.keyCell(3, 3).state, 1);
    rig.keyTicks(1);
    QCOMPARE(rig.engine.keyCell(3, 3).level, 255);
    QCOMPARE(rig.engine.keyCell(3, 3).state, 2);
    // At level 255 yellow is scaled by 255/256 and shown as 254, 254, 0 at alpha 200.
    QCOMPARE(rig.engine.keyColor(3, 3), QColor(254, 254, 0, 200));
}

void tst_KeyLightEngine::staticBlackIsInvisible()
{
    Rig rig;
    // Black Static shows as fully transparent on every key, not as an opaque black.
    rig.engine.setKeyboardLightConfig(config(0, 0, 4, QColor(0, 0, 0)));
    rig.keyTicks(1);
    for (int r = 0; r < keyLightEngine::kRows; ++r)
        for (int c = 0; c < keyLightEngine::kColumns; ++c)
            QCOMPARE(rig.engine.keyColor(r, c).alpha(), 0);
}

void tst_KeyLightEngine::hueSteppers_data()
{
    QTest::addColumn<QColor>("from");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QColor>("byParity");
    QTest::addColumn<QColor>("byDirection");
    const QColor red(255, 0, 0);
    // Forward from red the green channel rises by the step of 6; backward, blue rises instead.
    QTest::newRow("red forward") << red << 1 << QColor(255, 6, 0) << QColor(255, 6, 0);
    QTest::newRow("red backward") << red << 0 << QColor(255, 0, 6) << QColor(255, 0, 6);
    // With 3, stepHueByParity treats the odd value as forward, while stepHue, which is given
    // neither 0 nor 1, leaves the colour unchanged.
    QTest::newRow("parity of 3, no direction") << red << 3 << QColor(255, 6, 0) << red;
    QTest::newRow("yellow forward") << QColor(255, 255, 0) << 1 << QColor(249, 255, 0) << QColor(249, 255, 0);
    QTest::newRow("blue backward") << QColor(0, 0, 255) << 0 << QColor(0, 6, 255) << QColor(0, 6, 255);
    QTest::newRow("magenta forward") << QColor(255, 0, 255) << 1 << QColor(255, 0, 249) << QColor(255, 0, 249);
    // A channel that would pass 255 (252 + 6 = 258) is held at 255.
    QTest::newRow("clamped at the corner") << QColor(255, 252, 0) << 1 << QColor(255, 255, 0) << QColor(255, 255, 0);
    // A colour with no channel at 0 or 255 is left unchanged by both steppers.
    QTest::newRow("off the hexagon") << QColor(120, 130, 140) << 1 << QColor(120, 130, 140) << QColor(120, 130, 140);
}

void tst_KeyLightEngine::hueSteppers()
{
    QFETCH(QColor, from);
    QFETCH(int, direction);
    QFETCH(QColor, byParity);
    QFETCH(QColor, byDirection);
    QCOMPARE(keyLightEngine::stepHueByParity(from, direction, 6), byParity);
    QCOMPARE(keyLightEngine::stepHue(from, direction, 6), byDirection);
}

void tst_KeyLightEngine::neonFullColourTurnsTogether()
{
    Rig rig;
    // In full colour the given green is not used: after three ticks every key shows red with green
    // at 18, which is three hue steps of 6 from red.
    rig.engine.setKeyboardLightConfig(config(3, 0, 4, QColor(0, 255, 0), QColor(0, 0, 0), 1));
    rig.keyTicks(3);
    for (int r = 0; r < keyLightEngine::kRows; ++r)
        for (int c = 0; c < keyLightEngine::kColumns; ++c)
            QCOMPARE(rig.engine.keyColor(r, c), QColor(255, 18, 0, 180));
}

// Full colour: every second tick one key of the order lights, its counter one
// palette step down; the first is the order's second entry (column 18, row 1).
void tst_KeyLightEngine::twinkleLightsEverySecondTick()
{
    Rig rig;
    rig.engine.setKeyboardLightConfig(config(9, 0, 4, QColor(255, 0, 0), QColor(0, 0, 0), 1));
    QCOMPARE(rig.engine.keyCell(1, 18).counter, 0); // start table entry 109
    // Odd ticks leave the key dark; the second tick lights it.
    rig.keyTicks(1);
    QCOMPARE(rig.engine.keyCell(1, 18).state, 0);
    rig.keyTicks(1);
    QCOMPARE(rig.engine.keyCell(1, 18).state, 1);
    // In full colour a lit key starts at level 0. In single colour it starts at 1.
    QCOMPARE(rig.engine.keyCell(1, 18).level, 0);
    QCOMPARE(rig.engine.keyCell(1, 18).counter, 7); // round from red to white
    rig.keyTicks(1);
    QCOMPARE(rig.engine.keyCell(1, 18).level, 4);
    QCOMPARE(rig.engine.keyColor(1, 18), QColor(3, 3, 3, 4)); // white x 4 / 256 at alpha 4
    rig.keyTicks(1);
    QCOMPARE(rig.engine.keyCell(5, 2).state, 1); // entry 17: column 2, row 5
}

void tst_KeyLightEngine::twinkleWrapsAfterTheLastEntry()
{
    Rig rig;
    rig.engine.setKeyboardLightConfig(config(9, 0, 4, QColor(0, 255, 0)));
    // Entry k lights on tick 2k, beginning with entry 1, so after 262 ticks entry 131, the last,
    // has just lit.
    rig.keyTicks(2 * 131);
    QCOMPARE(rig.engine.keyCell(0, 7).state, 0); // entry 0 (42) has not been lit yet
    QCOMPARE(rig.engine.keyCell(3, 15).state, 1); // entry 131 (93) just was
    // Two more ticks wrap around to entry 0.
    rig.keyTicks(2);
    QCOMPARE(rig.engine.keyCell(0, 7).state, 1);
    QCOMPARE(rig.engine.keyCell(0, 7).level, 1); // single colour starts at 1
}

void tst_KeyLightEngine::customShowsThePicture()
{
    Rig rig;
    rig.view.keys[2][4] = QColor(0, 0, 200, 180);
    rig.engine.setKeyboardLightConfig(config(10, 0, 4));
    // Custom shows the picture's colour at alpha 180.
    rig.keyTicks(1);
    QCOMPARE(rig.engine.keyColor(2, 4), QColor(0, 0, 200, 180));
    QCOMPARE(rig.engine.keyColor(0, 0).alpha(), 0); // black keys stay dark

    rig.view.keys[0][0] = QColor(9, 9, 9);
    rig.view.keys[2][4] = QColor(1, 1, 1);
    // Only the listed cells are read from the picture again: (0, 0) picks up its new colour at
    // alpha 180, and (9, 9) changes nothing the test checks.
    rig.engine.loadCustomKeyList({ { 0, 0 }, { 9, 9 } });
    rig.keyTicks(1);
    QCOMPARE(rig.engine.keyColor(0, 0), QColor(9, 9, 9, 180));
    QCOMPARE(rig.engine.keyColor(2, 4), QColor(0, 0, 200, 180)); // not listed: unchanged
}

void tst_KeyLightEngine::effectWithoutStepsIsInert()
{
    Rig rig;
    rig.engine.setKeyboardLightConfig(config(0));
    rig.keyTicks(1);
    // Type 13 follows a Static tick, so a painted frame is on the keys when the effect without
    // steps takes over.
    rig.engine.setKeyboardLightConfig(config(13));
    const lightCellInfo before = rig.engine.keyCell(4, 4);
    const QColor shown = rig.engine.keyColor(4, 4);
    // Five ticks move neither the colour, the level nor what the key shows.
    rig.keyTicks(5);
    QCOMPARE(rig.engine.keyLedType(), 13);
    QCOMPARE(rig.engine.keyCell(4, 4).red, before.red);
    QCOMPARE(rig.engine.keyCell(4, 4).level, before.level);
    QCOMPARE(rig.engine.keyColor(4, 4), shown);
}

void tst_KeyLightEngine::musicBands_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<QList<int>>("widths"); // of the real bands
    // 104 keys: 11 bands of 2 columns cover all 22 columns.
    QTest::newRow("104 keys") << "BX427" << 104 << QList<int> { 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2 };
    // 87 keys: the two bands at each edge are 1 column wide, covering 1 + 1 + 7 × 2 + 1 + 1 = 18
    // columns.
    QTest::newRow("87 keys") << "BX427" << 87 << QList<int> { 1, 1, 2, 2, 2, 2, 2, 2, 2, 1, 1 };
    // BX352 splits the 22 columns into 7 bands, even though 11 are asked for.
    QTest::newRow("BX352") << "BX352" << 104 << QList<int> { 3, 3, 3, 4, 3, 3, 3 };
    // BX372 gets one band per column, 22 in all.
    QTest::newRow("BX372") << "BX372" << 104 << QVector<int>(22, 1).toList();
}

void tst_KeyLightEngine::musicBands()
{
    QFETCH(QString, model);
    QFETCH(int, keyCount);
    QFETCH(QList<int>, widths);
    Rig rig;
    // The model is written straight into the member before initMusicalRhythm, and the band split
    // depends on it.
    rig.engine.m_deviceModelName = model;
    rig.engine.initMusicalRhythm(keyCount, 11, 30.0, 930.0);
    QCOMPARE(rig.engine.musicBandCount(), widths.size());
    QCOMPARE(rig.engine.musicBandWidths().mid(0, widths.size()), widths);
    // The width list always holds 22 entries, whatever the number of real bands.
    QCOMPARE(rig.engine.musicBandWidths().size(), 22);
    int column = 0;
    for (int band = 0; band < widths.size(); ++band)
        for (int w = 0; w < widths[band]; ++w)
            QCOMPARE(rig.engine.musicBandOfColumn(column++), band);
    // Columns beyond the real bands map to band 0.
    for (; column < 22; ++column)
        QCOMPARE(rig.engine.musicBandOfColumn(column), 0);
}

void tst_KeyLightEngine::musicWithoutInputShowsBackground()
{
    Rig rig;
    rig.engine.initMusicalRhythm(104, 11, 30.0, 930.0);
    rig.engine.setKeyboardLightConfig(config(100, 0, 4, QColor(255, 0, 0), QColor(0, 100, 200), 1));
    rig.keyTicks(3);
    // With no sound the background shows at level 255, so 100 and 200 scaled by 255/256 give 99
    // and 199.
    QCOMPARE(rig.engine.keyColor(5, 10), QColor(0, 99, 199, 180));
    // A black background gives transparent keys, as black does in Static.
    rig.engine.setKeyboardLightConfig(config(100, 0, 4, QColor(255, 0, 0), QColor(0, 0, 0), 1));
    rig.keyTicks(1);
    QCOMPARE(rig.engine.keyColor(5, 10).alpha(), 0);
}

void tst_KeyLightEngine::displayTickSkipsEmptyCellsAndHiddenPicture()
{
    Rig rig;
    // A cell the picture marks empty must keep its own colour through the display tick.
    rig.view.empty[0][21] = true;
    rig.view.keys[0][21] = QColor(1, 2, 3);
    rig.engine.setKeyboardLightConfig(config(0));
    rig.keyTicks(1);
    // The display tick paints the engine's frame onto the picture, except for the empty cell.
    rig.ticks["display"].step();
    QCOMPARE(rig.view.keys[1][1], QColor(255, 0, 0, 180));
    QCOMPARE(rig.view.keys[0][21], QColor(1, 2, 3));

    // With the preview hidden the display step paints nothing, so the cell keeps the transparent
    // colour the set gave it.
    rig.engine.m_isPreviewShown = false;
    rig.engine.setKeyboardLightConfig(config(0, 0, 4, QColor(0, 255, 0)));
    rig.keyTicks(1);
    rig.ticks["display"].step();
    QCOMPARE(rig.view.keys[1][1].alpha(), 0); // still the blank start colour
}

void tst_KeyLightEngine::speedRespondLightsRowByRow_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QList<int>>("rows"); // lit first to last
    // Direction 2 lights rows from the bottom one upward, and direction 1 from the top one
    // downward.
    QTest::newRow("up from the bottom") << 2 << QList<int> { 5, 4, 3, 2, 1, 0 };
    QTest::newRow("down from the top") << 1 << QList<int> { 0, 1, 2, 3, 4, 5 };
}

// Each press lights one more row (while the newest is still bright), the
// newest brightest, each row in its own colour; never more than six.
void tst_KeyLightEngine::speedRespondLightsRowByRow()
{
    QFETCH(int, direction);
    QFETCH(QList<int>, rows);
    Rig rig;
    colorInfoData c = config(12, 0, 4, QColor(255, 0, 0), QColor(0, 0, 0), 1);
    c.ledDirection = direction;
    rig.engine.setKeyboardLightConfig(c);
    const QList<QColor> colours { QColor(255, 255, 0), QColor(0, 255, 0), QColor(0, 255, 255), QColor(0, 0, 255),
        QColor(255, 0, 255), QColor(255, 0, 0) };
    // The seventh press checks that at most six rows are ever lit.
    for (int press = 1; press <= 7; ++press) {
        rig.engine.keyBoardPress(0, 0);
        // After press n the first min(n, 6) rows of the order are lit. After press 3 upward, for
        // example, rows 5, 4 and 3 read 255, 235 and 215.
        const int lit = std::min(press, 6);
        for (int b = 0; b < 6; ++b) {
            const lightCellInfo cell = rig.engine.keyCell(rows[b], 11);
            // Each position in the order has a fixed level of 255 - 20 × position and a fixed
            // colour from yellow to red, sampled in column 11.
            QCOMPARE(cell.level, b < lit ? 255 - 20 * b : 0);
            if (b < lit)
                QCOMPARE(QColor(cell.red, cell.green, cell.blue), colours[b]);
        }
    }
}

void tst_KeyLightEngine::crossLightsRowAndColumn()
{
    Rig rig;
    rig.engine.setKeyboardLightConfig(config(11, 0, 4, QColor(0, 0, 255), QColor(0, 0, 0), 0));
    // A press at row 2, column 7 lights its whole column and its whole row at full level, in the
    // configured blue.
    rig.engine.keyBoardPress(2, 7);
    QCOMPARE(rig.engine.keyCell(5, 7).level, 255);
    QCOMPARE(rig.engine.keyCell(2, 21).level, 255);
    QCOMPARE(rig.engine.keyCell(2, 21).blue, 255);
    QCOMPARE(rig.engine.keyCell(2, 21).state, 2);
    // A cell on neither line, here (3, 8), stays off.
    QCOMPARE(rig.engine.keyCell(3, 8).level, 0);
    rig.engine.keyBoardPress(9, 40); // off the grid: ignored
    rig.engine.stopAllLightThread();
    // After a stop, a press lights nothing, not even the pressed key's own row.
    rig.engine.keyBoardPress(4, 4);
    QCOMPARE(rig.engine.keyCell(4, 0).level, 0); // a stopped engine hears no press
}

// Runs the tests under a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(tst_KeyLightEngine)
#include "tst_keylightengine.moc"
