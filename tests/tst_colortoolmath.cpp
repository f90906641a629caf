// Tests of the colour tools' arithmetic: wheel zones and ring, slider steps,
// gradient stops.
#include <QtTest>

#include "lighting/colortoolmath.h"

using namespace colortoolmath;

class tst_ColorToolMath : public QObject
{
    Q_OBJECT
private slots:
    void wheelZones_data();
    void wheelZones();
    void ringValues_data();
    void ringValues();
    void hexText_data();
    void hexText();
    void ringDarkens_data();
    void ringDarkens();
    void sliderSteps_data();
    void sliderSteps();
    void stopPositions_data();
    void stopPositions();
    void dragPositions_data();
    void dragPositions();
};

void tst_ColorToolMath::wheelZones_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("disc");
    // The disc is centred at (80, 80) and holds points less than 60 from it: 59 to the right or up
    // is inside, and 60 is already the ring.
    QTest::newRow("centre") << QPoint(80, 80) << true;
    QTest::newRow("59 right") << QPoint(139, 80) << true;
    QTest::newRow("60 right") << QPoint(140, 80) << false;
    QTest::newRow("59 up") << QPoint(80, 21) << true;
    QTest::newRow("60 up") << QPoint(80, 20) << false;
    // 41.7, 41.7 from the centre: 58.97, cut to 58.
    QTest::newRow("diagonal inside") << QPoint(122, 122) << true;
    // 43, 43 from the centre gives 60.81, which is not under 60.
    QTest::newRow("diagonal outside") << QPoint(123, 123) << false;
    // Each corner lies more than 100 from the centre: (0, 0) is 80, 80 away, about 113.
    QTest::newRow("top left corner") << QPoint(0, 0) << false;
    QTest::newRow("bottom right corner") << QPoint(159, 159) << false;
    QTest::newRow("top right corner") << QPoint(159, 0) << false;
    QTest::newRow("bottom left corner") << QPoint(0, 159) << false;
}

void tst_ColorToolMath::wheelZones()
{
    QFETCH(QPoint, point);
    QFETCH(bool, disc);
    QCOMPARE(isInWheelDisc(point.x(), point.y()), disc);
}

void tst_ColorToolMath::ringValues_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rotation");
    // Going round from straight up to the left: left is 25, down 50, right 75 and up 100; the
    // pointer turns by -3.6 degrees per unit, so 50 gives -180.
    QTest::newRow("down") << QPoint(79, 150) << 50.0 << -180.0;
    QTest::newRow("right") << QPoint(150, 79) << 75.0 << -270.0;
    QTest::newRow("up") << QPoint(79, 5) << 100.0 << -360.0;
    QTest::newRow("left") << QPoint(5, 79) << 25.0 << -90.0;
    // Just left of straight up wraps round to the bottom of the range.
    QTest::newRow("left of up") << QPoint(78, 5) << 0.215 << -0.774;
}

void tst_ColorToolMath::ringValues()
{
    QFETCH(QPoint, point);
    QFETCH(double, value);
    QFETCH(double, rotation);
    const double got = ringValue(point.x(), point.y());
    QVERIFY2(qAbs(got - value) < 0.001, qPrintable(QString::number(got)));
    QVERIFY2(qAbs(pointerRotation(got) - rotation) < 0.001, qPrintable(QString::number(pointerRotation(got))));
}

void tst_ColorToolMath::hexText_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("text");
    // Each channel is written in upper-case hex with no leading zero, so (5, 0, 12) gives "5",
    // "0", "C" and (171, 16, 15) gives "AB", "10", "F".
    QTest::newRow("white") << QColor(255, 255, 255) << "#FFFFFF";
    QTest::newRow("single digits") << QColor(5, 0, 12) << "#50C";
    QTest::newRow("mixed") << QColor(171, 16, 15) << "#AB10F";
}

void tst_ColorToolMath::hexText()
{
    QFETCH(QColor, color);
    QFETCH(QString, text);
    QCOMPARE(hexRgb(color.red(), color.green(), color.blue()), text);
}

void tst_ColorToolMath::ringDarkens_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<int>("ring");
    QTest::addColumn<QColor>("expected");
    // The ring takes the colour's brightness to 255 * (100 - ring) / 100, cut down: 50 gives 127,
    // 1 gives 252 and 100 gives black.
    QTest::newRow("red at 50") << QColor(255, 0, 0) << 50 << QColor(127, 0, 0);
    QTest::newRow("red at 1") << QColor(255, 0, 0) << 1 << QColor(252, 0, 0);
    QTest::newRow("red at 100") << QColor(255, 0, 0) << 100 << QColor(0, 0, 0);
    // The grey comes out lighter than its 90: the ring sets the brightness instead of scaling the
    // base colour's, while hue and saturation stay, so orange's 128 becomes 64.
    QTest::newRow("grey stays grey") << QColor(90, 90, 90) << 50 << QColor(127, 127, 127);
    QTest::newRow("orange keeps its hue") << QColor(255, 128, 0) << 50 << QColor(127, 64, 0);
}

void tst_ColorToolMath::ringDarkens()
{
    QFETCH(QColor, base);
    QFETCH(int, ring);
    QFETCH(QColor, expected);
    QCOMPARE(darkenedByRing(base, ring), expected);
}

void tst_ColorToolMath::sliderSteps_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("newWidth");
    // The rows fit 18 pixels of width kept outside the steps: 165 - 18 = 147, divided by 4 is
    // 36.75, rounded up to 37, and 37 * 4 + 18 gives the new width 166.
    QTest::newRow("165 / 4 rounds up") << 165 << 4 << 37 << 166;
    QTest::newRow("166 / 5 rounds up") << 166 << 5 << 30 << 168;
    QTest::newRow("168 / 4 rounds up") << 168 << 4 << 38 << 170;
    // 727 / 20 = 36.35: a first decimal of 3 keeps the whole part.
    QTest::newRow("first decimal 3") << 745 << 20 << 36 << 738;
    // A maximum of 0 divides by 1: the whole 147 is one step, and the width stays 165.
    QTest::newRow("no maximum counts as 1") << 165 << 0 << 147 << 165;
}

void tst_ColorToolMath::sliderSteps()
{
    QFETCH(int, width);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(int, newWidth);
    QCOMPARE(sliderStep(width, maximum), step);
    // The same qMax lets the zero-maximum row be checked back with its 1.
    QCOMPARE(sliderWidth(step, qMax(1, maximum)), newWidth);
}

void tst_ColorToolMath::stopPositions_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<double>>("positions");
    QTest::addColumn<QList<int>>("markers");
    // Six stops are 0.2 apart and their markers 34 pixels apart, so the last sits at 170, while
    // two stops reach 173; a single stop sits at the end, position 1.
    QTest::newRow("six") << 6 << QList<double> { 0, 0.2, 0.4, 0.6, 0.8, 1 } << QList<int> { 0, 34, 68, 102, 136, 170 };
    QTest::newRow("two") << 2 << QList<double> { 0, 1 } << QList<int> { 0, 173 };
    QTest::newRow("one sits at the end") << 1 << QList<double> { 1 } << QList<int> { 173 };
    QTest::newRow("none") << 0 << QList<double>() << QList<int>();
    // Zero and negative counts give no positions and no markers to check.
    QTest::newRow("negative") << -3 << QList<double>() << QList<int>();
}

void tst_ColorToolMath::stopPositions()
{
    QFETCH(int, count);
    QFETCH(QList<double>, positions);
    QFETCH(QList<int>, markers);
    const QList<double> got = gradientStopPositions(count);
    QCOMPARE(got.size(), positions.size());
    for (int i = 0; i < got.size(); ++i)
        QVERIFY(qFuzzyCompare(1 + got.at(i), 1 + positions.at(i)));
    QList<int> xs;
    for (int i = 0; i < markers.size(); ++i)
        xs << gradientMarkerX(i, count, 185);
    QCOMPARE(xs, markers);
}

void tst_ColorToolMath::dragPositions_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<double>("position");
    // Inside the bar a pixel maps to x / 173: 86 gives about 0.497.
    QTest::newRow("inside") << 86 << 86.0 / 173.0;
    QTest::newRow("first pixel") << 1 << 1.0 / 173.0;
    QTest::newRow("last pixel before the end") << 172 << 172.0 / 173.0;
    // -1 means no position: the two ends, 0 and 173, and anything past them on either side, are
    // never given, so a drag there leaves the stop where it is.
    QTest::newRow("left end stays") << 0 << -1.0;
    QTest::newRow("right end stays") << 173 << -1.0;
    QTest::newRow("past the bar") << 180 << -1.0;
    QTest::newRow("past the width") << 186 << -1.0;
    QTest::newRow("left of the editor") << -4 << -1.0;
}

void tst_ColorToolMath::dragPositions()
{
    QFETCH(int, x);
    QFETCH(double, position);
    QCOMPARE(gradientDragPosition(x, 185), position);
}

QTEST_APPLESS_MAIN(tst_ColorToolMath)
#include "tst_colortoolmath.moc"
