// The keyboard's Wave and Radar effects stepped by hand: start levels and
// masks by key-count group and direction, the triangle of levels, and the
// turning rainbow of full colour.
#include <QtTest>

#include "keylighttestsupport.h"

using namespace keylighttest;

namespace {
// State codes compared against lightCellInfo::state. Rows expect 1 for a key whose level is
// climbing and 2 for one whose level is dropping, matching the trace in singleColourTriangle,
// where key (0, 0) starts falling and key (0, 10) starts rising.
constexpr int kRising = 1;
constexpr int kFalling = 2;
} // namespace

// Every slot builds a fresh Rig, so no engine state carries from one data row to the next.
// startLevels checks only the first frame, while the other two slots step ticks.
class tst_KeyWaveEffects : public QObject
{
    Q_OBJECT
private slots:
    // One key of one effect setup per row, with the level and state the engine must give it before
    // any tick.
    void startLevels_data();
    void startLevels();
    void singleColourTriangle();
    void fullColourTurns_data();
    void fullColourTurns();
};

void tst_KeyWaveEffects::startLevels_data()
{
    // ledType 2 is Wave and 4 is Radar in these rows. Direction picks the table: 0 right, 1 left,
    // 2 up, 3 down, 4 out, 5 in.
    QTest::addColumn<int>("ledType");
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("state");
    // Wave across: table B on wide boards, A on boards up to 87 keys; the
    // left ten columns start falling.
    QTest::newRow("Wave 104 right, column 3") << 2 << 104 << 0 << 2 << 3 << 72 << kFalling;
    // Column 15 lies past the left ten columns, so it starts rising, unlike column 3 in the row
    // above.
    QTest::newRow("Wave 104 right, column 15") << 2 << 104 << 0 << 2 << 15 << 152 << kRising;
    QTest::newRow("Wave 97 right: B") << 2 << 97 << 0 << 0 << 3 << 72 << kFalling;
    QTest::newRow("Wave 61 right: A") << 2 << 61 << 0 << 2 << 3 << 97 << kFalling;
    // Column 19 is beyond the 61-key layout, so the cell stays at level 0 and keeps the rising
    // state.
    QTest::newRow("Wave 61 right, past the keys") << 2 << 61 << 0 << 2 << 19 << 0 << kRising;
    QTest::newRow("Wave 88 left: A inverted") << 2 << 88 << 1 << 0 << 8 << 13 << kFalling;
    QTest::newRow("Wave 68 right: A") << 2 << 68 << 0 << 0 << 10 << 212 << kRising;
    QTest::newRow("Wave 81 right: A") << 2 << 81 << 0 << 0 << 1 << 39 << kFalling;
    // Directions 6 and 7 reuse the across tables: 72 matches the right-going row at the same key,
    // while 183 does not.
    QTest::newRow("Wave CW as right") << 2 << 104 << 6 << 2 << 3 << 72 << kFalling;
    QTest::newRow("Wave UnCW as left") << 2 << 104 << 7 << 2 << 3 << 183 << kFalling;
    // Wave down: the row's level for every key of it.
    QTest::newRow("Wave up, row 3 left") << 2 << 104 << 2 << 3 << 0 << 144 << kRising;
    QTest::newRow("Wave up, row 3 right") << 2 << 104 << 2 << 3 << 21 << 144 << kRising;
    QTest::newRow("Wave down, row 1") << 2 << 104 << 3 << 1 << 9 << 207 << kRising;
    QTest::newRow("Wave up 63, row 4") << 2 << 63 << 2 << 4 << 0 << 242 << kRising;
    // Wave from the centre: rings, rising where the mask has the row.
    QTest::newRow("Wave 104 out, corner") << 2 << 104 << 4 << 0 << 0 << 36 << kRising;
    QTest::newRow("Wave 104 out, mask 33 row 0") << 2 << 104 << 4 << 0 << 4 << 208 << kRising;
    QTest::newRow("Wave 104 out, mask 33 row 1") << 2 << 104 << 4 << 1 << 4 << 240 << kFalling;
    QTest::newRow("Wave 104 out, centre") << 2 << 104 << 4 << 2 << 10 << 10 << kFalling;
    QTest::newRow("Wave 104 in, centre") << 2 << 104 << 5 << 2 << 10 << 245 << kFalling;
    QTest::newRow("Wave 108 out: 104's") << 2 << 108 << 4 << 0 << 0 << 36 << kRising;
    QTest::newRow("Wave 97 out: two left") << 2 << 97 << 4 << 0 << 0 << 124 << kRising;
    QTest::newRow("Wave 81 out: row 4 from row 1") << 2 << 81 << 4 << 4 << 0 << 208 << kRising;
    QTest::newRow("Wave 61 out, row 4") << 2 << 61 << 4 << 4 << 10 << 133 << kFalling;
    QTest::newRow("Wave 65 out: 63's row 4") << 2 << 65 << 4 << 4 << 10 << 153 << kFalling;
    QTest::newRow("Wave 69 out: 68's") << 2 << 69 << 4 << 4 << 10 << 133 << kFalling;
    QTest::newRow("Wave 88 out: 83's") << 2 << 88 << 4 << 4 << 11 << 133 << kFalling;
    QTest::newRow("Wave 34 out: turned by 7") << 2 << 34 << 4 << 0 << 15 << 36 << kRising;
    QTest::newRow("Wave 21 out: centre on the pad") << 2 << 21 << 4 << 2 << 19 << 10 << kFalling;
    // Direction 8 leaves the key dark at level 0; fullColourTurns shows the same direction as
    // black.
    QTest::newRow("Wave direction 8") << 2 << 104 << 8 << 3 << 5 << 0 << kRising;
    // Radar: falling where the mask has the row.
    QTest::newRow("Radar 104, corner") << 4 << 104 << 0 << 0 << 0 << 154 << kFalling;
    QTest::newRow("Radar 104, right") << 4 << 104 << 0 << 0 << 11 << 214 << kRising;
    // Mask 56 is binary 111000, so it holds rows 3 to 5: row 4 falls and row 2 rises, the reverse
    // of Wave's rule.
    QTest::newRow("Radar 104, mask 56 row 4") << 4 << 104 << 0 << 4 << 10 << 12 << kFalling;
    QTest::newRow("Radar 104, mask 56 row 2") << 4 << 104 << 0 << 2 << 10 << 202 << kRising;
    QTest::newRow("Radar 104 left") << 4 << 104 << 1 << 4 << 10 << 243 << kFalling;
    QTest::newRow("Radar 104 up: still dark") << 4 << 104 << 2 << 3 << 3 << 0 << kRising;
    QTest::newRow("Radar 34: turned by 7") << 4 << 34 << 0 << 0 << 0 << 196 << kFalling;
    // On the 21-key pad, Radar centres on column 18 of row 5.
    QTest::newRow("Radar 21: pad centre") << 4 << 21 << 0 << 5 << 18 << 44 << kFalling;
    QTest::newRow("Radar 21: pad right") << 4 << 21 << 0 << 5 << 21 << 22 << kRising;
    QTest::newRow("Radar 61: row 1 from row 0") << 4 << 61 << 0 << 1 << 0 << 164 << kFalling;
    QTest::newRow("Radar 61: row 5 from row 4") << 4 << 61 << 0 << 5 << 7 << 12 << kFalling;
    QTest::newRow("Radar 61: row 2 from row 1") << 4 << 61 << 0 << 2 << 7 << 244 << kRising;
    QTest::newRow("Radar 61: past the keys") << 4 << 61 << 0 << 0 << 19 << 0 << kRising;
    QTest::newRow("Radar 88: two left") << 4 << 88 << 0 << 4 << 8 << 12 << kFalling;
}

// Reads the cell straight after the configuration is set, with no tick, so only the start tables
// are checked.
void tst_KeyWaveEffects::startLevels()
{
    QFETCH(int, ledType);
    QFETCH(int, keyCount);
    QFETCH(int, direction);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, level);
    QFETCH(int, state);
    Rig rig;
    rig.engine.setKeyCount(keyCount);
    rig.engine.setKeyboardLightConfig(effect(ledType, false, direction));
    const lightCellInfo cell = rig.engine.keyCell(row, column);
    QCOMPARE(cell.level, level);
    QCOMPARE(cell.state, state);
    // Each channel of (0, 200, 255) is scaled by level/256 with integer division. For example,
    // level 72 gives (0, 56, 71).
    QCOMPARE(ownColor(cell), QColor(0, 200 * level / 256, 255 * level / 256)); // the foreground over black
}

// Levels run up and down by 4: a falling key below 10 turns upward, a rising
// one at 252 or above tops out at 255.
void tst_KeyWaveEffects::singleColourTriangle()
{
    // Traces two keys of single-colour Wave for five ticks to see both turning points of the
    // triangle.
    Rig rig;
    rig.engine.setKeyboardLightConfig(effect(2, false, 0));
    QList<int> bottom, top;
    for (int tick = 0; tick < 5; ++tick) {
        rig.keyTicks(1);
        bottom << rig.engine.keyCell(0, 0).level; // starts at 10, falling
        top << rig.engine.keyCell(0, 10).level; // starts at 240, rising
    }
    // The bottom key steps 10 to 6; being below 10, it then turns and climbs by 4 a tick.
    QCOMPARE(bottom, (QList<int> { 6, 10, 14, 18, 22 }));
    // The top key steps 240 to 244, 248 and 252; reaching 252, it tops out at 255 and then falls
    // to 251.
    QCOMPARE(top, (QList<int> { 244, 248, 252, 255, 251 }));
    // Level 251 scales the colour to (0, 196, 250). Alpha stays at 200 even though the level is
    // higher.
    QCOMPARE(rig.engine.keyColor(0, 10), QColor(0, 196, 250, 200)); // foreground at 251, alpha capped
}

// Each row gives key (0, 0)'s own colour at start and after two ticks, in full colour.
void tst_KeyWaveEffects::fullColourTurns_data()
{
    QTest::addColumn<int>("ledType");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QColor>("start"); // key (0, 0)
    QTest::addColumn<QColor>("afterTwo"); // after two ticks
    // At 9 per tick, two ticks move the hue by 18: right-going red gains 18 blue, left-going gains
    // 18 green.
    QTest::newRow("Wave right: back by 9") << 2 << 0 << QColor(255, 0, 0) << QColor(255, 0, 18);
    QTest::newRow("Wave left: forward by 9") << 2 << 1 << QColor(255, 0, 0) << QColor(255, 18, 0);
    QTest::newRow("Wave up: by parity") << 2 << 2 << QColor(0, 63, 255) << QColor(0, 81, 255);
    QTest::newRow("Wave direction 8: black") << 2 << 8 << QColor(0, 0, 0) << QColor(0, 0, 0);
    // Radar moves 12 per tick, so two ticks shift red by 24: 0x35 becomes 0x4d going right and
    // 0x1d going left.
    QTest::newRow("Radar right: back by 12") << 4 << 0 << QColor(0x35, 0xff, 0x00) << QColor(0x4d, 0xff, 0x00);
    QTest::newRow("Radar left: forward by 12") << 4 << 1 << QColor(0x35, 0xff, 0x00) << QColor(0x1d, 0xff, 0x00);
    QTest::newRow("Radar up: stands still") << 4 << 2 << QColor(0x35, 0xff, 0x00) << QColor(0x35, 0xff, 0x00);
}

void tst_KeyWaveEffects::fullColourTurns()
{
    QFETCH(int, ledType);
    QFETCH(int, direction);
    QFETCH(QColor, start);
    QFETCH(QColor, afterTwo);
    Rig rig;
    rig.engine.setKeyboardLightConfig(effect(ledType, true, direction));
    QCOMPARE(ownColor(rig.engine.keyCell(0, 0)), start);
    // Full colour keeps the level at 255; only the hue turns.
    QCOMPARE(rig.engine.keyCell(0, 0).level, 255);
    rig.keyTicks(2);
    QCOMPARE(ownColor(rig.engine.keyCell(0, 0)), afterTwo);
    // In full colour the composed key colour carries alpha 180, against 200 for single colour in
    // singleColourTriangle.
    afterTwo.setAlpha(180);
    QCOMPARE(rig.engine.keyColor(0, 0), afterTwo);
}

// Runs the slots under a QCoreApplication, with no GUI application object.
QTEST_GUILESS_MAIN(tst_KeyWaveEffects)
#include "tst_keywaveeffects.moc"
