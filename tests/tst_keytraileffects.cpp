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
} // namespace

class tst_KeyTrailEffects : public QObject
{
    Q_OBJECT
private slots:
    void trailColorPartner_data();
    void trailColorPartner();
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

QTEST_GUILESS_MAIN(tst_KeyTrailEffects)
#include "tst_keytraileffects.moc"
