// The key trail effects stepped by hand: the trail colour, Snake's paths,
// Reactive and Cross presses fading through the trail, Speed Respond's rows
// and Striation's stripes.
#include <QtTest>

#include "keylighttestsupport.h"
#include "lighting/keytrail.h"

using namespace keylighttest;

namespace {
// What a key shows with its own colour at that level against a partner.
QColor blended(const QColor &own, const QColor &partner, int level)
{
    const auto mix = [level](int a, int b) { return (a * level + b * (255 - level)) / 256; };
    return QColor(mix(own.red(), partner.red()), mix(own.green(), partner.green()), mix(own.blue(), partner.blue()));
}

// The head of Snake: the one key at the head's counter (9 in full colour,
// 1 in single colour).
QPoint snakeHead(const keyLightEngine &engine, bool fullColor)
{
    QPoint head(-1, -1);
    for (int r = 0; r < keyLightEngine::kRows; ++r) {
        for (int c = 0; c < keyLightEngine::kColumns; ++c) {
            if (engine.keyCell(r, c).counter == (fullColor ? 9 : 1)) {
                if (head.x() >= 0)
                    return QPoint(-2, -2); // two heads
                head = QPoint(c, r);
            }
        }
    }
    return head;
}
} // namespace

class tst_KeyTrailEffects : public QObject
{
    Q_OBJECT
private slots:
    void trailColorPartner_data();
    void trailColorPartner();
    void snakePath_data();
    void snakePath();
    void snakeKeepsToAShorterPath();
    void reactiveTrail_data();
    void reactiveTrail();
    void reactiveSingleColourFades();
    void speedRespondFadesNewestFirst_data();
    void speedRespondFadesNewestFirst();
    void striationStripes_data();
    void striationStripes();
};

void tst_KeyTrailEffects::trailColorPartner_data()
{
    QTest::addColumn<int>("ledType");
    QTest::addColumn<bool>("fullColor");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QColor>("partner");
    const QColor background(0, 0, 90);
    QTest::newRow("over: background") << 6 << true << 0 << background;
    QTest::newRow("1: entry 2") << 6 << true << 1 << QColor(0x96, 0x00, 0xff);
    QTest::newRow("2: entry 2") << 6 << true << 2 << QColor(0x96, 0x00, 0xff);
    QTest::newRow("3: entry 4") << 6 << true << 3 << QColor(0x00, 0x7f, 0xff);
    QTest::newRow("4: entry 4") << 6 << true << 4 << QColor(0x00, 0x7f, 0xff);
    QTest::newRow("5: entry 6") << 6 << true << 5 << QColor(0x00, 0xff, 0x3f);
    QTest::newRow("6: entry 6") << 6 << true << 6 << QColor(0x00, 0xff, 0x3f);
    QTest::newRow("7: entry 8") << 6 << true << 7 << QColor(0xff, 0xff, 0x00);
    QTest::newRow("8: entry 8") << 6 << true << 8 << QColor(0xff, 0xff, 0x00);
    QTest::newRow("head: background") << 6 << true << 9 << background;
    QTest::newRow("corrupt counter: background") << 6 << true << 40 << background;
    QTest::newRow("single colour") << 6 << false << 3 << background;
    for (const int effect : { 5, 7, 11, 15, 16 })
        QTest::addRow("effect %d", effect) << effect << true << 5 << QColor(0x00, 0xff, 0x3f);
    for (const int effect : { 0, 2, 4, 8, 12, 14 })
        QTest::addRow("effect %d: background", effect) << effect << true << 5 << background;
}

void tst_KeyTrailEffects::trailColorPartner()
{
    QFETCH(int, ledType);
    QFETCH(bool, fullColor);
    QFETCH(int, counter);
    QFETCH(QColor, partner);
    lightRunInfo run = lightRunInfo::fromConfig(config(ledType, 0, 4, QColor(255, 0, 0), QColor(0, 0, 90), fullColor));
    lightCellInfo cell;
    cell.red = 200;
    cell.green = 100;
    cell.blue = 50;
    cell.level = 100;
    cell.counter = counter;
    QCOMPARE(trailColor(ledType, run, cell), blended(QColor(200, 100, 50), partner, 100));
}

void tst_KeyTrailEffects::snakePath_data()
{
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<bool>("fullColor");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("lastPosition");
    // Head (column, row) at path positions 0, 1, the end of the first row,
    // the start of the second and the last position.
    QTest::addColumn<QList<QPoint>>("waypoints");
    const QList<QPoint> full104 { { 0, 0 }, { 1, 0 }, { 21, 0 }, { 21, 1 }, { 0, 5 } };
    QTest::newRow("104 single") << 104 << false << 0 << 131 << full104;
    QTest::newRow("104 full") << 104 << true << 0 << 131 << full104;
    QTest::newRow("104 full, right to left")
        << 104 << true << 1 << 131 << QList<QPoint> { { 0, 5 }, { 1, 5 }, { 1, 0 }, { 0, 0 }, { 0, 0 } };
    QTest::newRow("104 single, Left") << 104 << false << 1 << 131
                                      << QList<QPoint> { { 0, 5 }, { 1, 5 }, { 1, 0 }, { 0, 0 }, { 0, 0 } };
    QTest::newRow("61 full") << 61 << true << 0 << 74
                             << QList<QPoint> { { 0, 1 }, { 1, 1 }, { 14, 1 }, { 14, 2 }, { 14, 5 } };
    QTest::newRow("87 single") << 87 << false << 0 << 107
                               << QList<QPoint> { { 0, 0 }, { 1, 0 }, { 17, 0 }, { 17, 1 }, { 0, 5 } };
    // 34 keys: the full path, but as long as the 61 keys before it left it.
    QTest::newRow("34 after 61") << 34 << true << 0 << 74
                                 << QList<QPoint> { { 0, 0 }, { 1, 0 }, { 21, 0 }, { 21, 1 }, { 13, 3 } };
}

// The head moves every 5 ticks along the serpentine and, after the last
// position, starts over.
void tst_KeyTrailEffects::snakePath()
{
    QFETCH(int, keyCount);
    QFETCH(bool, fullColor);
    QFETCH(int, direction);
    QFETCH(int, lastPosition);
    QFETCH(QList<QPoint>, waypoints);
    Rig rig;
    rig.engine.setKeyCount(61);
    rig.engine.setKeyCount(keyCount);
    rig.engine.setKeyboardLightConfig(effect(5, fullColor, direction));
    QList<QPoint> heads { snakeHead(rig.engine, fullColor) };
    bool rowZeroLit = false;
    for (int tick = 1; heads.size() <= lastPosition + 2; ++tick) {
        rig.keyTicks(1);
        const QPoint head = snakeHead(rig.engine, fullColor);
        if (head != heads.last()) {
            QCOMPARE(tick % 5, 0);
            heads << head;
        }
        for (int c = 0; c < keyLightEngine::kColumns; ++c)
            rowZeroLit = rowZeroLit || rig.engine.keyCell(0, c).level > 0;
    }
    const int rowLength = waypoints[2].x() - waypoints[0].x() + 1;
    QCOMPARE(heads[0], waypoints[0]);
    QCOMPARE(heads[1], waypoints[1]);
    if (!(direction & 1)) {
        QCOMPARE(heads[rowLength - 1], waypoints[2]);
        QCOMPARE(heads[rowLength], waypoints[3]);
    }
    QCOMPARE(heads[lastPosition], waypoints[4]);
    QCOMPARE(heads[lastPosition + 1], heads[0]);
    QSet<int> distinct;
    for (const QPoint &head : heads)
        distinct << head.y() * keyLightEngine::kColumns + head.x();
    QCOMPARE(distinct.size(), lastPosition + 1); // every key of the path once
    QCOMPARE(rowZeroLit, keyCount != 61);
}

// Musical Rhythm sets the key count without the path's end: the head still
// runs the 61-key path and wraps at its end.
void tst_KeyTrailEffects::snakeKeepsToAShorterPath()
{
    Rig rig;
    rig.engine.initMusicalRhythm(61, 11, 30.0, 930.0);
    rig.engine.setKeyboardLightConfig(effect(5, false, 0));
    for (int move = 1; move <= 75; ++move) {
        rig.keyTicks(5);
        QVERIFY(snakeHead(rig.engine, false).y() >= 1);
    }
    QCOMPARE(snakeHead(rig.engine, false), QPoint(0, 1));
}

void tst_KeyTrailEffects::reactiveTrail_data()
{
    QTest::addColumn<int>("ledType");
    QTest::addColumn<QColor>("endColour"); // the key's own colour once its trail is over
    QTest::newRow("Reactive") << 6 << QColor(0xbf, 0x00, 0xff); // trail entry 1
    QTest::newRow("Cross") << 11 << QColor(0, 0, 0);
}

// A full-colour press: the key takes the head colour and runs down the
// trail, 9 to 1, then fades into the background.
void tst_KeyTrailEffects::reactiveTrail()
{
    QFETCH(int, ledType);
    QFETCH(QColor, endColour);
    Rig rig;
    rig.engine.setKeyboardLightConfig(effect(ledType, true, 0));
    rig.engine.keyBoardPress(2, 0);
    int lit = 0;
    for (int r = 0; r < keyLightEngine::kRows; ++r)
        for (int c = 0; c < keyLightEngine::kColumns; ++c)
            lit += rig.engine.keyCell(r, c).counter == 9 ? 1 : 0;
    QCOMPARE(lit, ledType == 11 ? 6 + 22 - 1 : 1); // the crossing key is lit once
    QCOMPARE(ownColor(rig.engine.keyCell(2, 0)), QColor(255, 127, 0));

    const QList<QColor> oddEntries { {}, QColor(0xbf, 0x00, 0xff), {}, QColor(0x7f, 0x00, 0xff), {},
        QColor(0x00, 0xff, 0xbf), {}, QColor(0x7f, 0xff, 0x00) };
    QList<int> counters { 9 };
    int ticks = 0;
    while (rig.engine.keyCell(2, 0).state != 0 && ticks < 1000) {
        rig.keyTicks(1);
        ++ticks;
        const lightCellInfo cell = rig.engine.keyCell(2, 0);
        if (cell.counter != counters.last()) {
            counters << cell.counter;
            if (cell.counter % 2 == 1)
                QCOMPARE(ownColor(cell), oddEntries[cell.counter]);
        }
    }
    QCOMPARE(counters, (QList<int> { 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 }));
    QCOMPARE(ticks, 172); // one tick to the top, then nine legs of 19
    QCOMPARE(ownColor(rig.engine.keyCell(2, 0)), endColour);
    QCOMPARE(rig.engine.keyColor(2, 0).alpha(), 0); // out on a black background
}

// Single colour on black: the pressed key fades from alpha 200 to 0 in 128
// ticks.
void tst_KeyTrailEffects::reactiveSingleColourFades()
{
    Rig rig;
    rig.engine.setKeyboardLightConfig(effect(6, false, 0));
    rig.engine.keyBoardPress(4, 9);
    for (int tick = 1; tick <= 128; ++tick) {
        rig.keyTicks(1);
        QCOMPARE(rig.engine.keyColor(4, 9).alpha(), tick < 128 ? std::min(255 - 2 * tick, 200) : 0);
    }
    QCOMPARE(rig.engine.keyCell(4, 9).state, 0);
    QCOMPARE(rig.engine.keyColor(4, 8).alpha(), 0);
}

void tst_KeyTrailEffects::speedRespondFadesNewestFirst_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("first"); // the row lit first
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("third");
    QTest::newRow("from the bottom") << 0 << 5 << 4 << 3;
    QTest::newRow("from the top") << 1 << 0 << 1 << 2;
}

void tst_KeyTrailEffects::speedRespondFadesNewestFirst()
{
    QFETCH(int, direction);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, third);
    Rig rig;
    rig.engine.setKeyboardLightConfig(effect(12, true, direction));
    const auto level = [&](int row) { return rig.engine.keyCell(row, 7).level; };
    rig.engine.keyBoardPress(0, 0);
    rig.engine.keyBoardPress(0, 0);
    QCOMPARE(level(second), 235);
    rig.keyTicks(6);
    QCOMPARE(level(second), 85); // the newest row loses 25 a tick
    QCOMPARE(level(first), 255); // the older one waits

    rig.engine.keyBoardPress(0, 0); // newest below 121: refreshed, not grown
    QCOMPARE(level(first), 255);
    QCOMPARE(level(second), 235);
    QCOMPARE(level(third), 0);

    rig.keyTicks(10); // 235 down to 0: the newest row is out
    QCOMPARE(level(second), 0);
    QCOMPARE(level(first), 255);
    rig.keyTicks(1);
    QCOMPARE(level(first), 230);
    QCOMPARE(rig.engine.keyColor(first, 7), QColor(229, 229, 0, 200)); // yellow at 230, alpha by the level before
}

void tst_KeyTrailEffects::striationStripes_data()
{
    QTest::addColumn<bool>("fullColor");
    QTest::addColumn<int>("direction");
    QTest::newRow("single, left to right") << false << 0;
    QTest::newRow("full, left to right") << true << 0;
    QTest::newRow("full, right to left") << true << 1;
}

// A stripe moves every 6 ticks; row r lights column (move - 10 r) mod 22
// from its 10 r-th move on (mirrored right to left).
void tst_KeyTrailEffects::striationStripes()
{
    QFETCH(bool, fullColor);
    QFETCH(int, direction);
    Rig rig;
    rig.engine.setKeyboardLightConfig(effect(15, fullColor, direction));
    QStringList lit, expected;
    for (int tick = 1; tick <= 6 * 60; ++tick) {
        rig.keyTicks(1);
        for (int r = 0; r < keyLightEngine::kRows; ++r) {
            for (int c = 0; c < keyLightEngine::kColumns; ++c) {
                const lightCellInfo cell = rig.engine.keyCell(r, c);
                if (fullColor ? cell.counter == 9 && cell.level == 0 : cell.level == 255)
                    lit << QStringLiteral("tick %1: %2,%3").arg(tick).arg(r).arg(c);
            }
        }
        if (tick % 6 != 0)
            continue;
        const int move = tick / 6;
        for (int r = 0; r < keyLightEngine::kRows; ++r) {
            if (move < 10 * r)
                continue;
            const int column = (move - 10 * r) % 22;
            expected << QStringLiteral("tick %1: %2,%3").arg(tick).arg(r).arg(direction & 1 ? 21 - column : column);
        }
    }
    QCOMPARE(lit, expected);
}

QTEST_GUILESS_MAIN(tst_KeyTrailEffects)
#include "tst_keytraileffects.moc"
