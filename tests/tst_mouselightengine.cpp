// The mouse lighting engine stepped by hand: tick intervals, brightness,
// the zones' set and update, the zone links on the picture and in the 0x48
// frame, DPI key and button presses, every effect frame by frame, cells of
// a deleted page, and light synchronisation with an emulated mouse.
#include <memory>
#include <vector>

#include <QtTest>

#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "keylighttestsupport.h"
#include "lighting/lightcells.h"
#include "mouse/mouselightdealmain.h"

namespace {
using keylighttest::config;
using keylighttest::ManualTicks;

// An LED cell of the picture that remembers what it was given.
class FakeCell : public QObject, public mouseLedCell
{
public:
    explicit FakeCell(int valid)
        : m_valid(valid)
    {
    }
    void setColor(const QColor &color) override
    {
        m_color = color;
        ++m_writes;
    }
    int validStatus() const override { return m_valid; }

    QColor m_color = QColor(1, 2, 3);
    int m_writes = 0;

private:
    int m_valid;
};

// A mouse zone's configuration: colours first, then direction, brightness
// (of four levels) and speed.
colorInfoData zoneConfig(int ledType, QColor fg = QColor(255, 0, 0), QColor bg = Qt::black, int modeType = 0,
    int direction = 0, int brightness = 3, int speed = 0)
{
    colorInfoData c = config(ledType, speed, brightness, fg, bg, modeType);
    c.ledDirection = direction;
    return c;
}

QColor rgb(const QColor &c)
{
    return QColor(c.red(), c.green(), c.blue());
}

// The mouse as the layout gives it: 8 LEDs, then 10 placeholders; four
// brightness levels in every zone.
struct Rig
{
    ManualTicks ticks;
    std::vector<std::unique_ptr<FakeCell>> cells;
    mouseLightDealMain engine { nullptr, ticks.factory() };

    explicit Rig(int cellCount = 18)
    {
        QList<FakeCell *> list;
        for (int i = 0; i < cellCount; ++i) {
            cells.push_back(std::make_unique<FakeCell>(i < 8 ? 1 : 0));
            list.append(cells.back().get());
        }
        engine.setLedButtonList(list);
        engine.setMouseSpeedAndBrightnessMaxNum(4, 3, 4, 3, 4, 3);
    }
    void around(int n)
    {
        for (int i = 0; i < n; ++i)
            QVERIFY(ticks["around"].step());
    }
    // Every zone one step, then the picture.
    void allZones()
    {
        ticks["around"].step();
        ticks["scroll"].step();
        ticks["logo"].step();
        ticks["display"].step();
    }
    int head() const
    {
        for (int i = 0; i < 8; ++i) {
            if (engine.aroundCell(i).counter == 4)
                return i;
        }
        return -1;
    }
};
} // namespace

class tst_MouseLightEngine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { quietHidLog(); }
    void intervals_data();
    void intervals();
    void darkening_data();
    void darkening();
    void setAroundBlanksEveryCellSmallZonesNone();
    void ticksStartOnceAndAgainAfterStop();
    void zonesStepOnlyWhileSeenOrStreamed();
    void lightOffHoldsTheCellsDark_data();
    void lightOffHoldsTheCellsDark();
    void zoneLinks_data();
    void zoneLinks();
    void frameReport();
    void dpiEffectsShowTheLevelHandedOver();
    void dpiIndexOutsideTheListShowsBlack_data();
    void dpiIndexOutsideTheListShowsBlack();
    void deletedPageIsNotPainted();
    void breathPauseKeepsTheColours();
    void smallZoneBreathDarkensByItsOwnBrightness();
    void waveStartLevels();
    void fullColourWaveSidewaysStaysDark();
    void snackHeadMoves_data();
    void snackHeadMoves();
    void twinkleEvery35Ticks();
    void rippleFadesAndGrows();
    void reactiveStaysBlack();
    void syncWithEmulatedMouse();
};

void tst_MouseLightEngine::intervals_data()
{
    QTest::addColumn<int>("brightnessMax");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("interval");
    QTest::newRow("four levels, slowest") << 3 << 0 << 28;
    QTest::newRow("four levels, fastest") << 3 << 4 << 8;
    QTest::newRow("five levels take the ten-step table") << 4 << 4 << 20;
    QTest::newRow("ten-step, fastest") << 9 << 9 << 8;
    QTest::newRow("speed past the table") << 3 << 40 << 8;
    QTest::newRow("negative speed") << 4 << -3 << 28;
}

// The table follows the brightness maximum, whatever the speed maximum.
void tst_MouseLightEngine::intervals()
{
    QFETCH(int, brightnessMax);
    QFETCH(int, speed);
    QFETCH(int, interval);
    Rig rig;
    rig.engine.setMouseSpeedAndBrightnessMaxNum(4, brightnessMax, 4, brightnessMax, 4, 3);
    QCOMPARE(rig.ticks["around"].interval(), 15);
    rig.engine.setAroundLightConfig(zoneConfig(0, Qt::red, Qt::black, 0, 0, 0, speed));
    rig.engine.updateScrollLightConfig(zoneConfig(0, Qt::red, Qt::black, 0, 0, 0, speed));
    QCOMPARE(rig.ticks["around"].interval(), interval);
    QCOMPARE(rig.ticks["scroll"].interval(), interval);
    QCOMPARE(rig.ticks["display"].interval(), 30);
}

void tst_MouseLightEngine::darkening_data()
{
    QTest::addColumn<int>("brightnessMax");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("factor");
    QTest::newRow("0 of 3") << 3 << 0 << 220;
    QTest::newRow("1 of 3") << 3 << 1 << 180;
    QTest::newRow("2 of 3") << 3 << 2 << 140;
    QTest::newRow("3 of 3") << 3 << 3 << 100;
    QTest::newRow("past the maximum") << 3 << 7 << 100;
    QTest::newRow("no maxima yet (step kept)") << -1 << 0 << 100;
}

void tst_MouseLightEngine::darkening()
{
    QFETCH(int, brightnessMax);
    QFETCH(int, brightness);
    QFETCH(int, factor);
    Rig rig;
    rig.engine.setMouseSpeedAndBrightnessMaxNum(4, brightnessMax, 4, 3, 4, 3);
    rig.engine.setAroundLightConfig(zoneConfig(0, QColor(200, 100, 0), Qt::black, 0, 0, brightness));
    QCOMPARE(rig.engine.aroundDarkenFactor(), factor);
    rig.around(1);
    QCOMPARE(rig.engine.ledColor(0), QColor(200, 100, 0, 250).darker(factor));
}

void tst_MouseLightEngine::setAroundBlanksEveryCellSmallZonesNone()
{
    Rig rig;
    rig.engine.setScrollLightConfig(zoneConfig(0, Qt::green));
    rig.engine.setLogoLightConfig(zoneConfig(0, Qt::blue));
    for (int i = 0; i < 18; ++i)
        QCOMPARE(rig.cells[i]->m_color,
            (i == 7          ? QColor(0, 255, 0, 180)
                    : i == 5 ? QColor(0, 0, 255, 180)
                             : QColor(1, 2, 3)));

    rig.engine.setAroundLightConfig(zoneConfig(5)); // Reactive: no start state of its own
    for (int i = 0; i < 18; ++i)
        QCOMPARE(rig.cells[i]->m_color, QColor(0, 0, 0, 180));
}

void tst_MouseLightEngine::ticksStartOnceAndAgainAfterStop()
{
    Rig rig;
    rig.engine.setScrollLightConfig(zoneConfig(0));
    QVERIFY(!rig.ticks["scroll"].isRunning()); // the small zones wait for the around zone
    rig.engine.setAroundLightConfig(zoneConfig(0));
    rig.engine.setAroundLightConfig(zoneConfig(1));
    for (const char *tick : { "around", "scroll", "logo", "display" }) {
        QVERIFY(rig.ticks[tick].isRunning());
        QCOMPARE(rig.ticks[tick].startCount(), 1);
    }
    rig.engine.setSendLightUpdataRunning(true);
    rig.engine.stopAllLightThread();
    for (const char *tick : { "around", "scroll", "logo", "display", "send" })
        QVERIFY(!rig.ticks[tick].isRunning());
    rig.engine.setAroundLightConfig(zoneConfig(0));
    QVERIFY(rig.engine.isAroundLightRunning());
    QCOMPARE(rig.ticks["around"].startCount(), 2);
}

// Behind another page the zones hold; streamed frames keep them stepping;
// shown again the cells get the current colours at once.
void tst_MouseLightEngine::zonesStepOnlyWhileSeenOrStreamed()
{
    Rig rig;
    rig.engine.setViewShown(false);
    rig.engine.setAroundLightConfig(zoneConfig(0, QColor(0, 255, 0)));
    QVERIFY(rig.engine.isAroundLightRunning());
    for (const char *tick : { "around", "scroll", "logo", "display" })
        QVERIFY2(!rig.ticks[tick].isRunning(), tick);
    QCOMPARE(rig.cells[0]->m_color.alpha(), 180); // the blank start colour

    rig.engine.setSendLightUpdataRunning(true);
    for (const char *tick : { "around", "scroll", "logo", "send" })
        QVERIFY2(rig.ticks[tick].isRunning(), tick);
    QVERIFY(!rig.ticks["display"].isRunning());
    rig.engine.setSendLightUpdataRunning(false);
    QVERIFY(!rig.ticks["around"].isRunning());

    rig.engine.setViewShown(true);
    for (const char *tick : { "around", "scroll", "logo", "display" })
        QVERIFY2(rig.ticks[tick].isRunning(), tick);
    QCOMPARE(rgb(rig.cells[0]->m_color), QColor(0, 255, 0));
    QCOMPARE(rig.cells[0]->m_color, rig.engine.frameColor(0));
}

// The mouse's light switched off: the cells show unlit and nothing steps or
// paints for them, though streamed frames keep the zones stepping; a zone
// chosen meanwhile leaves them dark. Switched on, they show the zones at once.
void tst_MouseLightEngine::lightOffHoldsTheCellsDark_data()
{
    QTest::addColumn<bool>("streaming");
    QTest::newRow("picture only") << false;
    QTest::newRow("frames streamed") << true;
}

void tst_MouseLightEngine::lightOffHoldsTheCellsDark()
{
    QFETCH(bool, streaming);
    Rig rig;
    const auto running = [&rig] {
        QStringList on;
        for (const char *name : { "around", "scroll", "logo", "display", "send" })
            if (rig.ticks[name].isRunning())
                on << name;
        return on.join(',');
    };
    rig.engine.setAroundLightConfig(zoneConfig(1, QColor(0, 255, 0))); // Breath
    rig.engine.setSendLightUpdataRunning(streaming);
    rig.allZones();

    rig.engine.setLightOpen(false);
    QVERIFY(!rig.engine.isLightOpen());
    QCOMPARE(running(), QString(streaming ? "around,scroll,logo,send" : ""));
    for (const auto &cell : rig.cells)
        QCOMPARE(cell->m_color, QColor(0, 0, 0, 0));
    const int level = rig.engine.aroundCell(0).level;
    rig.around(streaming ? 3 : 0);
    QVERIFY(!rig.ticks["display"].step());
    QCOMPARE(rig.engine.aroundCell(0).level != level, streaming);
    rig.engine.setAroundLightConfig(zoneConfig(0, QColor(0, 0, 255)));
    rig.engine.setScrollLightConfig(zoneConfig(0, QColor(0, 0, 255)));
    for (const auto &cell : rig.cells)
        QCOMPARE(cell->m_color, QColor(0, 0, 0, 0));
    QCOMPARE(running(), QString(streaming ? "around,scroll,logo,send" : ""));

    rig.engine.setLightOpen(true);
    QCOMPARE(running(), QString(streaming ? "around,scroll,logo,display,send" : "around,scroll,logo,display"));
    QCOMPARE(rgb(rig.cells[0]->m_color), QColor(0, 0, 255));
    QCOMPARE(rig.cells[0]->m_color, rig.engine.frameColor(0));
}

void tst_MouseLightEngine::zoneLinks_data()
{
    QTest::addColumn<bool>("scrollLinked");
    QTest::addColumn<bool>("logoLinked");
    QTest::newRow("neither") << false << false;
    QTest::newRow("scroll") << true << false;
    QTest::newRow("logo") << false << true;
    QTest::newRow("both") << true << true;
}

// A linked zone's LED shows the around effect's colour, on the picture and
// in the frame; an unlinked one its own zone's.
void tst_MouseLightEngine::zoneLinks()
{
    QFETCH(bool, scrollLinked);
    QFETCH(bool, logoLinked);
    Rig rig;
    rig.engine.m_isScrollLinked = scrollLinked;
    rig.engine.m_isLogoLinked = logoLinked;
    rig.engine.setScrollLightConfig(zoneConfig(0, QColor(0, 200, 0)));
    rig.engine.setLogoLightConfig(zoneConfig(0, QColor(0, 0, 200)));
    rig.engine.setAroundLightConfig(zoneConfig(0, QColor(200, 0, 0)));
    rig.allZones();

    const QColor around(200, 0, 0, 250);
    QCOMPARE(rig.cells[7]->m_color, scrollLinked ? around : QColor(0, 200, 0, 250));
    QCOMPARE(rig.cells[5]->m_color, logoLinked ? around : QColor(0, 0, 200, 250));
    QCOMPARE(rig.cells[6]->m_color, around);
    QCOMPARE(rgb(rig.engine.frameColor(7)), scrollLinked ? QColor(200, 0, 0) : QColor(0, 200, 0));
    QCOMPARE(rgb(rig.engine.frameColor(5)), logoLinked ? QColor(200, 0, 0) : QColor(0, 0, 200));
}

void tst_MouseLightEngine::frameReport()
{
    std::array<QColor, 18> leds;
    for (int i = 0; i < 18; ++i)
        leds[i] = QColor(i, 100 + i, 200 + i, 17);
    const hidReport report = mouseLightDealMain::packFrame(leds);
    QCOMPARE(int(report[0]), 0x01);
    QCOMPARE(int(report[1]), 0x48);
    QCOMPARE(int(report[5]), 0x36);
    for (int i = 0; i < 18; ++i) {
        QCOMPARE(int(report[6 + 3 * i]), i);
        QCOMPARE(int(report[7 + 3 * i]), 100 + i);
        QCOMPARE(int(report[8 + 3 * i]), 200 + i);
    }
    QCOMPARE(int(report[60]), 0);
    QCOMPARE(int(report[63]), 0);
}

// The DPI effects show the level the device page hands over with each DPI
// report; the DPI key itself moves nothing, since the mouse skips disabled
// levels and a count of presses would drift from the level it runs.
void tst_MouseLightEngine::dpiEffectsShowTheLevelHandedOver()
{
    Rig rig;
    const QList<QColor> levels { Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta };
    rig.engine.setDpiColorList(levels, 1);
    rig.engine.setAroundLightConfig(zoneConfig(0));
    rig.engine.setLogoLightConfig(zoneConfig(3));
    QList<int> seen;
    for (const int usingIndex : { 3, 3, 6, 2 }) {
        rig.engine.mouseTriggeredDPIkey();
        rig.engine.setDpiColorList(levels, usingIndex);
        rig.engine.mouseTriggeredDPIkey();
        rig.ticks["logo"].step();
        seen.append(levels.indexOf(rgb(rig.engine.ledColor(mouseLightDealMain::kLogoColor))));
    }
    QCOMPARE(seen, (QList<int> { 2, 2, 5, 1 }));
}

void tst_MouseLightEngine::dpiIndexOutsideTheListShowsBlack_data()
{
    QTest::addColumn<int>("usingIndex");
    QTest::newRow("usingIndex 0") << 0;
    QTest::newRow("past two colours") << 3;
}

void tst_MouseLightEngine::dpiIndexOutsideTheListShowsBlack()
{
    QFETCH(int, usingIndex);
    Rig rig;
    rig.engine.setDpiColorList({ Qt::red, Qt::green }, usingIndex);
    rig.engine.setAroundLightConfig(zoneConfig(7));
    rig.around(1);
    QCOMPARE(rig.engine.ledColor(0), QColor(0, 0, 0, 0));
    QCOMPARE(rig.engine.aroundCell(3).red, 0);
}

// The device page deletes the lighting page (and its cells) when it shows
// another device: nothing may be painted through the old cells after that.
void tst_MouseLightEngine::deletedPageIsNotPainted()
{
    Rig rig;
    rig.engine.setAroundLightConfig(zoneConfig(2));
    const int before = rig.cells[17]->m_writes;
    rig.cells[3].reset();
    rig.cells[17].reset();
    rig.allZones();
    rig.engine.setAroundLightConfig(zoneConfig(1));
    rig.engine.setScrollLightConfig(zoneConfig(1));
    rig.allZones();
    QVERIFY(before > 0);
    QVERIFY(rig.cells[4]->m_writes > 3);
}

// The pause at the bottom, and the tick that switches to the next colour,
// leave what the picture and the frame show.
void tst_MouseLightEngine::breathPauseKeepsTheColours()
{
    Rig rig;
    rig.engine.setAroundLightConfig(zoneConfig(1, QColor(255, 0, 0), Qt::black));
    int ticks = 0;
    while (rig.engine.aroundCell(0).level > 0 && ticks < 200) {
        rig.around(1);
        ++ticks;
    }
    QCOMPARE(ticks, 128); // 255 down by 2 a tick
    QCOMPARE(rig.engine.aroundCell(1).level, 1); // the pause holds the rest back
    QList<QColor> shown;
    for (int i = 0; i < 18; ++i)
        shown.append(rig.engine.ledColor(i));
    for (int pause = 0; pause < 7; ++pause) {
        rig.around(1);
        for (int i = 0; i < 18; ++i)
            QCOMPARE(rig.engine.ledColor(i), shown[i]);
    }
    QCOMPARE(rig.engine.aroundCell(0).state, 1); // rising again
    rig.around(1);
    QCOMPARE(rig.engine.aroundCell(0).level, 2);
}

void tst_MouseLightEngine::smallZoneBreathDarkensByItsOwnBrightness()
{
    Rig rig;
    rig.engine.setAroundLightConfig(zoneConfig(0, QColor(200, 0, 0), Qt::black, 0, 0, 3));
    rig.engine.setScrollLightConfig(zoneConfig(2, QColor(0, 200, 0), Qt::black, 0, 0, 0));
    rig.ticks["scroll"].step();
    rig.around(1);
    QCOMPARE(rig.engine.scrollDarkenFactor(), 220);
    QCOMPARE(rig.engine.ledColor(0), QColor(200, 0, 0, 250)); // around at full brightness
    const int level = rig.engine.scrollCell().level;
    QCOMPARE(level, 253);
    QCOMPARE(rig.engine.ledColor(mouseLightDealMain::kScrollColor), QColor(0, 200 * level / 256, 0, level).darker(220));
}

void tst_MouseLightEngine::waveStartLevels()
{
    Rig rig;
    rig.engine.setAroundLightConfig(zoneConfig(2, QColor(255, 255, 255), Qt::black, 0, 0));
    const QList<int> levels { 245, 210, 175, 140, 105, 70, 35, 10 };
    for (int i = 0; i < 18; ++i) {
        const lightCellInfo cell = rig.engine.aroundCell(i);
        QCOMPARE(cell.level, i < 8 ? levels[i] : 0);
        QCOMPARE(cell.state, i < 6 ? 1 : 2);
    }
    rig.around(1);
    QCOMPARE(rig.engine.aroundCell(0).level, 249);
    QCOMPARE(rig.engine.aroundCell(7).level, 6);
    QCOMPARE(rig.engine.aroundCell(6).level, 31);
    rig.around(1);
    QCOMPARE(rig.engine.aroundCell(7).level, 10); // below 10: turns and rises
    QCOMPARE(rig.engine.aroundCell(7).state, 1);
}

void tst_MouseLightEngine::fullColourWaveSidewaysStaysDark()
{
    Rig rig;
    rig.engine.setAroundLightConfig(zoneConfig(2, Qt::red, Qt::black, 1, 2));
    rig.around(20);
    for (int i = 0; i < 18; ++i)
        QCOMPARE(rgb(rig.engine.ledColor(i)), QColor(Qt::black));

    rig.engine.setAroundLightConfig(zoneConfig(2, Qt::red, Qt::black, 1, 0));
    QCOMPARE(rgb(rig.cells[0]->m_color), QColor(255, 0, 0)); // the palette's first entry
    QCOMPARE(rgb(rig.cells[8]->m_color), QColor(Qt::black)); // a placeholder
}

void tst_MouseLightEngine::snackHeadMoves_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QList<int>>("headAfter"); // head position after 0, 6, 7, 12, 13, 19 ticks
    QTest::newRow("upwards: 7 ticks, then 6") << 0 << QList<int> { 0, 0, 1, 1, 2, 3 };
    QTest::newRow("downwards: every 7 ticks") << 1 << QList<int> { 7, 7, 6, 6, 6, 5 };
}

void tst_MouseLightEngine::snackHeadMoves()
{
    QFETCH(int, direction);
    QFETCH(QList<int>, headAfter);
    Rig rig;
    rig.engine.setAroundLightConfig(zoneConfig(4, Qt::red, Qt::black, 1, direction));
    const QList<int> at { 0, 6, 7, 12, 13, 19 };
    int done = 0;
    QList<int> heads;
    for (int t : at) {
        rig.around(t - done);
        done = t;
        heads.append(rig.head());
    }
    QCOMPARE(heads, headAfter);
    // The head in the trail's head colour, the one it left in the tail's.
    const int h = rig.head();
    QCOMPARE(rgb(rig.engine.ledColor(h)), QColor(0, 127, 255));
}

void tst_MouseLightEngine::twinkleEvery35Ticks()
{
    Rig rig;
    rig.engine.setAroundLightConfig(zoneConfig(6, Qt::red, Qt::black, 0));
    const auto lit = [&] {
        QList<int> positions;
        for (int i = 0; i < 18; ++i) {
            if (rig.engine.aroundCell(i).state != 0)
                positions.append(i);
        }
        return positions;
    };
    rig.around(34);
    QVERIFY(lit().isEmpty());
    rig.around(1);
    QCOMPARE(lit(), QList<int> { 1 });
    QCOMPARE(rig.engine.aroundCell(1).level, 1);
    rig.around(35);
    QVERIFY(lit().contains(4)); // the table's next entry
}

// A press lights the newest link at 255, a tick fades it by 30; a press
// while it is still at 121 or more lengthens the chain, never past 8.
void tst_MouseLightEngine::rippleFadesAndGrows()
{
    Rig rig;
    rig.engine.setAroundLightConfig(zoneConfig(8, Qt::red, Qt::black, 1, 0));
    rig.engine.mouseKeyPress();
    QCOMPARE(rig.engine.rippleLength(), 1);
    QList<int> levels;
    for (int t = 0; t < 4; ++t) {
        rig.around(1);
        levels.append(rig.engine.aroundCell(7).level);
    }
    QCOMPARE(levels, (QList<int> { 225, 195, 165, 135 }));
    rig.engine.mouseKeyPress();
    QCOMPARE(rig.engine.rippleLength(), 2);
    QCOMPARE(rig.engine.aroundCell(7).level, 255);
    QCOMPARE(rig.engine.aroundCell(6).level, 255);
    QCOMPARE(rgb(lightCells::cellColor(rig.engine.aroundCell(6))), QColor(255, 255, 0)); // ripple palette entry 1
    for (int press = 0; press < 12; ++press)
        rig.engine.mouseKeyPress();
    QCOMPARE(rig.engine.rippleLength(), 8);

    rig.around(5); // the newest link falls below 121: a press only relights
    rig.engine.mouseKeyPress();
    QCOMPARE(rig.engine.rippleLength(), 8);

    Rig late;
    late.engine.setAroundLightConfig(zoneConfig(8, Qt::red, Qt::black, 0, 1));
    late.engine.mouseKeyPress();
    QCOMPARE(late.engine.aroundCell(0).level, 255);
    late.around(5);
    late.engine.mouseKeyPress();
    QCOMPARE(late.engine.rippleLength(), 1);
}

void tst_MouseLightEngine::reactiveStaysBlack()
{
    Rig rig;
    rig.engine.m_isScrollLinked = rig.engine.m_isLogoLinked = true;
    rig.engine.setAroundLightConfig(zoneConfig(5, Qt::red));
    rig.engine.mouseKeyPress();
    rig.allZones();
    for (int i = 0; i < 18; ++i) {
        QCOMPARE(rig.cells[i]->m_color, QColor(0, 0, 0, 180));
        QCOMPARE(rgb(rig.engine.frameColor(i)), QColor(Qt::black));
    }
}

// Each send tick hands the channel one whole 0x48 frame; leaving sends one
// 0x17 with 0, and no frame follows it.
void tst_MouseLightEngine::syncWithEmulatedMouse()
{
    EmulatorScope emulator;
    std::shared_ptr<EmulatedDevice> mouse = emulator.layer.addModel("BX410");
    MainHidInterFace channel(1, "BX410");
    QCOMPARE(channel.openHid(mouse->vendorPath()), 0);
    channel.m_isLightDataOutput = true;
    channel.start();
    const auto syncStates = [&] {
        QList<int> states;
        for (const auto &r : mouse->lightFrames().syncReports)
            states.append(r.on);
        return states;
    };

    Rig rig;
    rig.engine.m_hidInterFace = &channel;
    rig.engine.setScrollLightConfig(zoneConfig(0, QColor(0, 90, 0)));
    rig.engine.setAroundLightConfig(zoneConfig(0, QColor(90, 0, 0)));
    rig.allZones();
    rig.engine.clearLedColor();
    rig.engine.setLightSynchronize(true);
    rig.engine.setSendLightUpdataRunning(true);
    QTRY_COMPARE(syncStates(), QList<int> { 1 });
    for (int frame = 1; frame <= 3; ++frame) {
        rig.allZones();
        QVERIFY(rig.ticks["send"].step());
        QTRY_COMPARE(mouse->lightFrames().mouseFrames, frame);
    }
    const QList<QByteArray> reports = mouse->receivedReports(0x48);
    QCOMPARE(reports.size(), 3);
    for (const QByteArray &r : reports)
        QCOMPARE(int(r[5]), 0x36);
    const QByteArray last = mouse->lightFrames().lastMouseFrame;
    QCOMPARE(last.size(), 54);
    QCOMPARE(int(uchar(last[0])), 90);
    QCOMPARE(int(uchar(last[3 * 7 + 1])), 90); // LED 7 the scroll zone's green
    QCOMPARE(int(uchar(last[3 * 7])), 0);

    rig.engine.setSendLightUpdataRunning(false);
    rig.engine.setLightSynchronize(false);
    QVERIFY(!rig.ticks["send"].step());
    QVERIFY(!rig.ticks["keepAlive"].isRunning());
    QTRY_COMPARE(syncStates(), (QList<int> { 1, 0 }));
    // A query answered after the 0x17: every report before it has arrived.
    unsigned char query[64] = { 0x01, 0x43 };
    QCOMPARE(channel.sendCmd(query, 64), 0);
    QTRY_COMPARE(mouse->receivedReports(0x43).size(), 1);
    QCOMPARE(mouse->receivedReports(0x48).size(), 3);
    channel.closeHid();
}

QTEST_GUILESS_MAIN(tst_MouseLightEngine)
#include "tst_mouselightengine.moc"
