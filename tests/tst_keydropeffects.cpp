// The key drop effects stepped by hand: Aurora's splash, Ripple's bars and
// diamonds, Fireworks' sparks, Auto Ripple's own drops, and the press queue
// they share.
#include <cstdlib>

#include <QtTest>

#include "keylighttestsupport.h"
#include "lighting/lightcolortablereaders.h"

using namespace keylighttest;

namespace {
constexpr int kOldest = 19;

// A rig running a drop effect; single colour red on black unless told.
struct DropRig : Rig
{
    explicit DropRig(int ledType, int direction = 0, int modeType = 0, const QString &identification = "NUC121")
    {
        engine.setDeviceIdentification(identification);
        colorInfoData c = config(ledType, 0, 4, QColor(255, 0, 0), QColor(0, 0, 0), modeType);
        c.ledDirection = direction;
        engine.setKeyboardLightConfig(c);
    }

    // Steps until a walk has moved the drop in slot (grown, shrunk or gone);
    // the number of ticks it took.
    int tickToWalk(int slot = kOldest)
    {
        const keyLightEngine::pressDrop before = engine.pressQueueSlot(slot);
        for (int ticks = 1; ticks <= 40; ++ticks) {
            keyTicks(1);
            const keyLightEngine::pressDrop now = engine.pressQueueSlot(slot);
            if (now.reach != before.reach || now.column != before.column)
                return ticks;
        }
        return -1;
    }

    QList<QPoint> keysWhere(const std::function<bool(const lightCellInfo &)> &test) const
    {
        QList<QPoint> keys; // x row, y column
        for (int r = 0; r < keyLightEngine::kRows; ++r)
            for (int c = 0; c < keyLightEngine::kColumns; ++c)
                if (test(engine.keyCell(r, c)))
                    keys << QPoint(r, c);
        return keys;
    }
};

QList<QPoint> inRow(int row, const QList<int> &columns)
{
    QList<QPoint> keys;
    for (int c = 0; c < keyLightEngine::kColumns; ++c)
        if (columns.contains(c))
            keys << QPoint(row, c);
    return keys;
}

QList<QPoint> sorted(QList<QPoint> keys)
{
    std::sort(keys.begin(), keys.end(),
        [](const QPoint &a, const QPoint &b) { return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y(); });
    return keys;
}
} // namespace

class tst_KeyDropEffects : public QObject
{
    Q_OBJECT
private slots:
    void auroraSplash_data();
    void auroraSplash();
    void rippleShapes_data();
    void rippleShapes();
    void rippleKeepsItsPickedColour();
    void fireworksStages_data();
    void fireworksStages();
    void pressesFillTheQueue();
    void removalFromAFullQueueKeepsEveryDrop();
    void autoRipplePlaysItsOwnDrops();
};

void tst_KeyDropEffects::auroraSplash_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<QList<int>>>("walks"); // the columns each walk lights

    QList<QList<int>> spreading;
    for (int d = 0; d <= 21; ++d)
        spreading << QList<int> { d };
    spreading << QList<int>(); // reach 22 lights nothing: the drop goes
    QList<QList<int>> closing;
    for (int d = 16; d >= 0; --d)
        closing << (d <= 5 && d > 0 ? QList<int> { 5 - d, 5 + d } : QList<int> { 5 + d });
    QTest::newRow("spreading from column 0") << 0 << 0 << spreading;
    QTest::newRow("closing in on column 5") << 1 << 5 << closing;
}

// The splash runs along the pressed row; spreading, it grows until it lights
// nothing; closing in, it starts as far out as the row allows.
void tst_KeyDropEffects::auroraSplash()
{
    QFETCH(int, direction);
    QFETCH(int, column);
    QFETCH(QList<QList<int>>, walks);
    DropRig rig(7, direction);
    rig.engine.keyBoardPress(2, column);
    for (const QList<int> &expected : walks) {
        QVERIFY(rig.tickToWalk() > 0);
        // Older splash keys have faded by at least a walk's worth of ticks.
        const QList<QPoint> lit = rig.keysWhere([](const lightCellInfo &k) { return k.level >= 248; });
        QCOMPARE(lit, inRow(2, expected));
    }
    QCOMPARE(rig.engine.pressQueueSlot(kOldest).column, 0xFF);
}

void tst_KeyDropEffects::rippleShapes_data()
{
    QTest::addColumn<QString>("identification");
    QTest::addColumn<int>("ticksPerWalk");
    QTest::addColumn<QList<QPoint>>("front"); // at reach 2, as (row, column)

    QList<QPoint> bars;
    for (int r = 0; r < 6; ++r)
        bars << QPoint(r, 3) << QPoint(r, 7);
    QList<QPoint> diamond;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 22; ++c)
            if (std::abs(r - 2) + std::abs(c - 5) <= 2)
                diamond << QPoint(r, c);
    QTest::newRow("NUC chip: bars") << "3-NUC01KBZV,BX427" << 5 << bars;
    QTest::newRow("other chip: diamond with its tail") << "3-GD32KBZV,BX427" << 4 << diamond;
}

void tst_KeyDropEffects::rippleShapes()
{
    QFETCH(QString, identification);
    QFETCH(int, ticksPerWalk);
    QFETCH(QList<QPoint>, front);
    DropRig rig(8, 0, 0, identification);
    rig.engine.keyBoardPress(2, 5);
    QVERIFY(rig.tickToWalk() > 0); // reach 0
    QCOMPARE(rig.tickToWalk(), ticksPerWalk);
    QCOMPARE(rig.tickToWalk(), ticksPerWalk);
    const QList<QPoint> lit = rig.keysWhere([](const lightCellInfo &k) { return k.level == 255; });
    QCOMPARE(lit, front);
}

// In full colour a diamond's rings take the colour its press picked, for the
// whole life of the drop.
void tst_KeyDropEffects::rippleKeepsItsPickedColour()
{
    DropRig rig(8, 0, 1, "3-GD32KBZV,BX427");
    rig.engine.seedRandom(11);
    rig.engine.keyBoardPress(3, 10);
    const QColor picked = lightColorTable::baseColorList[rig.engine.pressQueueSlot(kOldest).colorPick].toColor();
    for (int walk = 0; walk < 12; ++walk) {
        QVERIFY(rig.tickToWalk() > 0);
        const QList<QPoint> lit = rig.keysWhere([](const lightCellInfo &k) { return k.level > 0; });
        QVERIFY(!lit.isEmpty());
        for (const QPoint &key : lit) {
            const lightCellInfo cell = rig.engine.keyCell(key.x(), key.y());
            QCOMPARE(QColor(cell.red, cell.green, cell.blue), picked);
        }
    }
}

void tst_KeyDropEffects::fireworksStages_data()
{
    QTest::addColumn<QPoint>("press"); // (row, column)
    QTest::addColumn<QList<QPoint>>("stage1");
    QTest::addColumn<QList<QPoint>>("stage2");
    QTest::newRow("row 3, column 5") << QPoint(3, 5)
                                     << QList<QPoint> { { 2, 4 }, { 2, 5 }, { 4, 5 }, { 4, 4 }, { 3, 4 }, { 3, 6 } }
                                     << QList<QPoint> { { 2, 3 }, { 2, 6 }, { 1, 4 }, { 1, 5 }, { 1, 6 }, { 4, 6 },
                                            { 4, 3 }, { 5, 5 }, { 5, 4 }, { 5, 3 }, { 3, 3 }, { 3, 7 } };
    QTest::newRow("row 3, column 0") << QPoint(3, 0) << QList<QPoint> { { 2, 0 }, { 2, 1 }, { 4, 0 }, { 3, 1 } }
                                     << QList<QPoint> { { 2, 2 }, { 1, 0 }, { 1, 1 }, { 1, 2 }, { 4, 1 }, { 5, 0 },
                                            { 3, 2 } };
}

// Three walks of sparks (the key, its neighbours, the ring beyond), then the
// drop goes.
void tst_KeyDropEffects::fireworksStages()
{
    QFETCH(QPoint, press);
    QFETCH(QList<QPoint>, stage1);
    QFETCH(QList<QPoint>, stage2);
    DropRig rig(16, 0, 1);
    rig.engine.keyBoardPress(press.x(), press.y());
    const auto fresh = [](const lightCellInfo &k) { return k.counter == 9 && k.level == 0 && k.state == 1; };
    for (const QList<QPoint> &stage : { QList<QPoint> { press }, stage1, stage2 }) {
        QCOMPARE(rig.tickToWalk(), 6);
        QCOMPARE(rig.keysWhere(fresh), sorted(stage));
    }
    QCOMPARE(rig.tickToWalk(), 6);
    QVERIFY(rig.keysWhere(fresh).isEmpty());
    QCOMPARE(rig.engine.pressQueueSlot(kOldest).column, 0xFF);
}

// The oldest press waits in slot 19, the newest in slot 0; a press with no
// slot left is dropped.
void tst_KeyDropEffects::pressesFillTheQueue()
{
    DropRig rig(7);
    for (int i = 0; i < 20; ++i)
        rig.engine.keyBoardPress(i % 6, i);
    rig.engine.keyBoardPress(5, 21);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(rig.engine.pressQueueSlot(kOldest - i).row, i % 6);
        QCOMPARE(rig.engine.pressQueueSlot(kOldest - i).column, i);
    }
}

// When a drop leaves a full queue, the next press takes the freed slot and
// every live drop stays where it is.
void tst_KeyDropEffects::removalFromAFullQueueKeepsEveryDrop()
{
    DropRig rig(7);
    // Column 10's splash leaves the row first; the others outlive it.
    const QList<int> columns { 0, 1, 2, 3, 4, 10, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19, 20 };
    for (int i = 0; i < 20; ++i)
        rig.engine.keyBoardPress(i % 6, columns[i]);
    for (int tick = 0; tick < 200 && rig.engine.pressQueueSlot(0).column != 0xFF; ++tick)
        rig.keyTicks(1);
    QCOMPARE(rig.engine.pressQueueSlot(0).column, 0xFF);
    QList<QPoint> live;
    for (int s = 1; s <= kOldest; ++s)
        live << QPoint(rig.engine.pressQueueSlot(s).row, rig.engine.pressQueueSlot(s).column);
    QVERIFY(!live.contains(QPoint(5, 10)));

    rig.engine.keyBoardPress(4, 11);
    QCOMPARE(rig.engine.pressQueueSlot(0).row, 4);
    QCOMPARE(rig.engine.pressQueueSlot(0).column, 11);
    for (int s = 1; s <= kOldest; ++s)
        QCOMPARE(QPoint(rig.engine.pressQueueSlot(s).row, rig.engine.pressQueueSlot(s).column), live[s - 1]);
    rig.engine.keyBoardPress(1, 1); // full again
    QCOMPARE(rig.engine.pressQueueSlot(0).column, 11);
}

// Auto Ripple draws its picks from a generator of its own seeded on start:
// engines with different pasts run alike, drops start only at the 15 fixed
// keys, and the program's random numbers are not disturbed.
void tst_KeyDropEffects::autoRipplePlaysItsOwnDrops()
{
    const QList<QPoint> positions { { 1, 2 }, { 5, 2 }, { 3, 4 }, { 0, 6 }, { 1, 7 }, { 3, 7 }, { 3, 19 }, { 3, 13 },
        { 5, 11 }, { 0, 16 }, { 5, 18 }, { 5, 12 }, { 2, 17 }, { 3, 9 }, { 4, 16 } };
    std::srand(1234);
    const int next = std::rand();
    std::srand(1234);

    DropRig a(14, 0, 1, "3-GD32KBZV,BX427");
    DropRig b(8, 0, 1, "3-GD32KBZV,BX427");
    b.engine.keyBoardPress(2, 2);
    b.keyTicks(30);
    b.engine.setKeyboardLightConfig(config(14, 0, 4, QColor(255, 0, 0), QColor(0, 0, 0), 1));

    QSet<int> started;
    for (int tick = 0; tick < 3000; ++tick) {
        const bool wasFree = a.engine.pressQueueSlot(kOldest).column == 0xFF;
        a.keyTicks(1);
        b.keyTicks(1);
        const keyLightEngine::pressDrop drop = a.engine.pressQueueSlot(kOldest);
        if (wasFree && drop.column != 0xFF) {
            QVERIFY2(positions.contains(QPoint(drop.row, drop.column)),
                qPrintable(QString("a drop at %1, %2").arg(drop.row).arg(drop.column)));
            started << positions.indexOf(QPoint(drop.row, drop.column));
        }
        if (tick % 10 == 0)
            for (int r = 0; r < keyLightEngine::kRows; ++r)
                for (int c = 0; c < keyLightEngine::kColumns; ++c)
                    QCOMPARE(b.engine.keyColor(r, c), a.engine.keyColor(r, c));
    }
    QVERIFY2(started.size() >= 5, "the drops start at several keys");
    QCOMPARE(std::rand(), next);
}

QTEST_GUILESS_MAIN(tst_KeyDropEffects)
#include "tst_keydropeffects.moc"
