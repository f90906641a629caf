// The side light's software effects stepped by hand: the Wave's start over
// each model's strip, Collision's sweep, Close, and the simple effects'
// colours.
#include <QtTest>

#include "keylighttestsupport.h"
#include "lighting/lightcolortablereaders.h"

using namespace keylighttest;

namespace {
// A rig whose strip has cells, placeholders where listed, with the side
// tick running (the keys run an effect without steps).
struct SideRig : Rig
{
    SideRig(const QString &model, int cells, const QList<int> &placeholders = {})
    {
        engine.m_deviceModelName = model;
        engine.m_hasSideLight = true;
        view.side = QVector<QColor>(cells);
        view.sideValid = QVector<bool>(cells, true);
        for (int i : placeholders)
            view.sideValid[i] = false;
        engine.setKeyboardLightConfig(config(13));
    }
    void apply(int ledType, int direction = 0, int modeType = 0, QColor fg = QColor(255, 0, 0),
        QColor bg = QColor(0, 0, 0), int brightness = 4)
    {
        colorInfoData c = config(ledType, 0, brightness, fg, bg, modeType);
        c.ledDirection = direction;
        engine.setSideLightConfig(c);
    }
};

QColor rgb(const lightCellInfo &cell)
{
    return QColor(cell.red, cell.green, cell.blue);
}

QList<int> t13()
{
    return { 10, 24, 40, 55, 70, 85, 100, 10, 39, 68, 97, 126, 155, 184, 213, 242, 241 };
}
} // namespace

class tst_SideLightEffects : public QObject
{
    Q_OBJECT
private slots:
    void waveStart_data();
    void waveStart();
    void waveOffTheTablePulsesTogether();
    void waveFullColour_data();
    void waveFullColour();
    void collisionSweep_data();
    void collisionSweep();
    void closeIsDarkAndShortListsLeaveTheRest();
    void simpleEffects_data();
    void simpleEffects();
};

void tst_SideLightEffects::waveStart_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QList<int>>("placeholders");
    QTest::addColumn<QList<int>>("levels"); // of the shown cells, in list order
    QTest::addColumn<int>("split"); // list cells below it start falling

    QList<int> inverted;
    for (int t : t13())
        inverted << 255 - t;
    QTest::newRow("BX396") << "BX396" << 0 << 18 << QList<int> { 4 } << t13() << 18;
    QTest::newRow("BX396 inverted") << "BX396" << 1 << 18 << QList<int> { 4 } << inverted << 18;
    QTest::newRow("BX396 other direction")
        << "BX396" << 2 << 18 << QList<int> { 4 } << QVector<int>(17, 0).toList() << 18;
    QTest::newRow("BX429 halves") << "BX429" << 0 << 6 << QList<int>() << QList<int> { 245, 200, 155, 110, 55, 10 }
                                  << 4;
    QTest::newRow("BX349, 49 cells") << "BX349" << 0 << 50 << QList<int> { 0 }
                                     << QList<int> { 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150,
                                            160, 170, 180, 190, 200, 210, 220, 230, 240, 250, 252, 242, 232, 222, 212,
                                            202, 192, 182, 172, 162, 152, 142, 132, 122, 112, 102, 92, 82, 72, 62, 52,
                                            42, 32, 22 }
                                     << 26;
    QTest::newRow("BX429, more cells than levels")
        << "BX429" << 0 << 9 << QList<int>() << QList<int> { 245, 200, 155, 110, 55, 10, 0, 0, 0 } << 4;
    QTest::newRow("not in the table") << "BX427" << 0 << 5 << QList<int> { 1 } << QList<int> { 0, 0, 0, 0 } << 0;
}

// Single colour: the k-th shown cell starts at entry k of its model's levels;
// a placeholder starts dark with its neighbour's direction; past the table a
// shown cell starts dark and black.
void tst_SideLightEffects::waveStart()
{
    QFETCH(QString, model);
    QFETCH(int, direction);
    QFETCH(int, cells);
    QFETCH(QList<int>, placeholders);
    QFETCH(QList<int>, levels);
    QFETCH(int, split);
    SideRig rig(model, cells, placeholders);
    const QColor fg(0, 200, 0), bg(0, 0, 100);
    rig.apply(2, direction, 0, fg, bg);
    QCOMPARE(rig.engine.sideLedType(), 2);

    int k = 0;
    for (int i = 0; i < cells; ++i) {
        const lightCellInfo cell = rig.engine.sideCell(i);
        const int rising = i >= split ? 1 : 2;
        if (placeholders.contains(i)) {
            QCOMPARE(cell.level, 0);
            QCOMPARE(cell.state, i == 0 ? 1 : rig.engine.sideCell(i - 1).state);
            continue;
        }
        QCOMPARE(cell.level, levels[k]);
        QCOMPARE(cell.state, rising);
        const bool pastTable = model == "BX429" && k >= 6;
        QCOMPARE(rgb(cell), pastTable ? QColor(Qt::black) : lightColorTable::blendByLevel(fg, bg, levels[k]));
        QColor preview = rgb(cell);
        preview.setAlpha(0);
        QCOMPARE(rig.view.side[i], preview);
        ++k;
    }
    QCOMPARE(k, levels.size());
}

// Without a table every cell starts at 0 and rising: the strip pulses as one.
void tst_SideLightEffects::waveOffTheTablePulsesTogether()
{
    SideRig rig("BX427", 6, { 2 });
    rig.apply(2);
    rig.sideTicks(70);
    for (int i = 1; i < 6; ++i) {
        QCOMPARE(rig.engine.sideCell(i).level, rig.engine.sideCell(0).level);
        QCOMPARE(rig.engine.sideColor(i), rig.engine.sideColor(0));
    }
    QCOMPARE(rig.engine.sideCell(0).state, 2); // it has passed the top
    QCOMPARE(rig.engine.sideColor(0).alpha(), 200);
}

void tst_SideLightEffects::waveFullColour_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("coloured"); // shown cells that take a palette colour

    QTest::newRow("BX396") << "BX396" << 0 << 18 << 17;
    QTest::newRow("BX429, past its table") << "BX429" << 1 << 9 << 6;
    QTest::newRow("other direction") << "BX396" << 2 << 18 << 0;
    QTest::newRow("not in the table") << "BX427" << 0 << 8 << 0;
}

// Full colour: the k-th shown cell takes the model's palette entry k, then
// every cell turns round the hue circle backwards; cells without a colour
// stay black.
void tst_SideLightEffects::waveFullColour()
{
    QFETCH(QString, model);
    QFETCH(int, direction);
    QFETCH(int, cells);
    QFETCH(int, coloured);
    SideRig rig(model, cells, { 4 });
    rig.apply(2, direction, 1);
    const lightColorSpan palette = lightColorTable::sideWavePalette(model);
    QList<QColor> start;
    for (int i = 0, k = 0; i < cells; ++i) {
        const bool shown = i != 4;
        const QColor expected = shown && k < coloured ? palette.at(k) : QColor(Qt::black);
        QCOMPARE(rgb(rig.engine.sideCell(i)), expected);
        start << expected;
        k += shown ? 1 : 0;
    }
    rig.sideTicks(3);
    for (int i = 0; i < cells; ++i) {
        QColor turned = start[i];
        for (int t = 0; t < 3; ++t)
            turned = keyLightEngine::stepHueByParity(turned, 0, 9);
        turned.setAlpha(250);
        QCOMPARE(rig.engine.sideColor(i), turned);
    }
}

void tst_SideLightEffects::collisionSweep_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("strip");
    QTest::addColumn<int>("modeType");
    QTest::newRow("BX413, single colour") << "BX413" << 26 << 0;
    QTest::newRow("BX349, single colour") << "BX349" << 33 << 0;
    QTest::newRow("BX349, full colour") << "BX349" << 33 << 1;
}

// Two lights start at both ends, meet, cross and reach the far ends; a pause
// follows until the phase comes round, then the sweep runs again.
void tst_SideLightEffects::collisionSweep()
{
    QFETCH(QString, model);
    QFETCH(int, strip);
    QFETCH(int, modeType);
    SideRig rig(model, 49);
    rig.apply(3, 0, modeType);
    const int ticksPerPass = modeType ? 8 : 6; // 35 a tick past 255, or 7 past 40

    // The pair each pass lights: the cells whose trail just started.
    const auto passLights = [&rig, modeType] {
        QList<int> lit;
        for (int i = 0; i < 49; ++i) {
            const lightCellInfo cell = rig.engine.sideCell(i);
            if (modeType ? cell.counter == 7 && cell.level == 255 && cell.state == 1 : cell.level == 255)
                lit << i;
        }
        return lit;
    };
    QList<QList<int>> passes;
    for (int pass = 0; pass < 2 * 37; ++pass) {
        rig.sideTicks(ticksPerPass - 1);
        QVERIFY2(passLights().isEmpty(), "a pass came early");
        rig.sideTicks(1);
        passes << passLights();
    }
    for (int p = 0; p < strip; ++p) {
        const int low = std::min(p, strip - 1 - p), high = std::max(p, strip - 1 - p);
        const QList<int> pair = low == high ? QList<int> { low } : QList<int> { low, high };
        QCOMPARE(passes[p], pair);
        QCOMPARE(passes[37 + p], passes[p]); // the sweep runs again
    }
    for (int p = strip; p < 37; ++p)
        QVERIFY2(passes[p].isEmpty(), qPrintable(QString("pass %1 lit cells").arg(p)));
}

// Close is dark whatever the brightness; a strip shorter than the last one
// leaves the colours past it as they were.
void tst_SideLightEffects::closeIsDarkAndShortListsLeaveTheRest()
{
    SideRig rig("BX349", 10);
    rig.apply(0, 0, 0, QColor(0, 0, 255));
    rig.sideTicks(1);
    QCOMPARE(rig.engine.sideColor(9), QColor(0, 0, 255, 250));

    rig.view.side.resize(4);
    for (int brightness : { 4, 0 }) {
        rig.apply(5, 0, 0, QColor(0, 0, 255), QColor(0, 0, 0), brightness);
        rig.sideTicks(2);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(rig.engine.sideColor(i), QColor(0, 0, 0, 0));
        for (int i = 4; i < 10; ++i)
            QCOMPARE(rig.engine.sideColor(i), QColor(0, 0, 255, 250));
    }
}

void tst_SideLightEffects::simpleEffects_data()
{
    QTest::addColumn<int>("ledType");
    QTest::addColumn<int>("modeType");
    QTest::addColumn<QColor>("fg");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QColor>("shown");
    QTest::newRow("Static") << 0 << 0 << QColor(255, 0, 0) << 1 << QColor(255, 0, 0, 250);
    QTest::newRow("Static, black") << 0 << 0 << QColor(0, 0, 0) << 1 << QColor(0, 0, 0, 0);
    QTest::newRow("Breath falls") << 1 << 0 << QColor(255, 0, 0) << 1 << QColor(252, 0, 0, 200);
    QTest::newRow("Breath, full colour") << 1 << 1 << QColor(0, 0, 255) << 2 << QColor(250, 0, 0, 200);
    QTest::newRow("Neon rises") << 4 << 0 << QColor(255, 0, 0) << 3 << QColor(2, 0, 0, 3);
    QTest::newRow("Neon, full colour") << 4 << 1 << QColor(0, 0, 255) << 2 << QColor(255, 12, 0, 250);
}

void tst_SideLightEffects::simpleEffects()
{
    QFETCH(int, ledType);
    QFETCH(int, modeType);
    QFETCH(QColor, fg);
    QFETCH(int, ticks);
    QFETCH(QColor, shown);
    SideRig rig("BX349", 5);
    rig.apply(ledType, 0, modeType, fg);
    rig.sideTicks(ticks);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(rig.engine.sideColor(i), shown);
}

QTEST_GUILESS_MAIN(tst_SideLightEffects)
#include "tst_sidelighteffects.moc"
