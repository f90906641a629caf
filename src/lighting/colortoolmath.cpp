// Arithmetic of the colour tools.
#include "colortoolmath.h"

#include <QtMath>

namespace colortoolmath {

bool isInWheelDisc(int x, int y)
{
    // Single precision is used and the distance is cut to whole pixels. (139, 80) is 59 from the
    // centre and falls in the disc, while (140, 80) is 60 and falls in the ring. (122, 122) gives
    // 59.4, which is cut to 59 and also falls in the disc.
    const float dx = float(x - kWheelCentre);
    const float dy = float(y - kWheelCentre);
    return int(std::sqrt(dx * dx + dy * dy)) <= kWheelDiscRadius;
}

double ringValue(int x, int y, double minimum, double maximum)
{
    // atan2 with the x difference first: 0 degrees straight down.
    const int pivot = (kWheelSize - 1) / 2;
    // For example, (119, 119) lies 40 px right of and below the pivot, so atan2(40, 40) gives 45
    // degrees. On 0..100 that maps to (180 + 45) × 100 / 360 = 62.5.
    const double angle = qRadiansToDegrees(std::atan2(double(x - pivot), double(y - pivot)));
    // The angle range -180..180 is shifted to 0..360 and then scaled into minimum..maximum.
    const double value = (maximum - minimum) / 360.0 * (180.0 + angle) + minimum;
    if (value <= minimum)
        return minimum;
    if (value >= maximum)
        return maximum;
    return value;
}

double pointerRotation(double value, double minimum, double maximum)
{
    // An empty or inverted range would divide by zero or by a negative number, so it leaves the
    // pointer at the top.
    if (maximum <= minimum)
        return 0;
    // For example, 25 on 0..100 gives -90 degrees.
    return -360.0 * (value - minimum) / (maximum - minimum);
}

QString hexRgb(int red, int green, int blue)
{
    return QStringLiteral("#") + QString::number(red, 16).toUpper() + QString::number(green, 16).toUpper()
        + QString::number(blue, 16).toUpper();
}

QColor darkenedByRing(const QColor &base, int ringValue)
{
    // Ring 40 gives 60 × 2.55 = 153 as the HSV value. A ring above 100 gives a negative value,
    // which qBound then raises to 0.
    const int value = int((100 - ringValue) * 2.55);
    const QColor hsv = base.toHsv();
    const QColor dark = QColor::fromHsv(hsv.hsvHue(), hsv.hsvSaturation(), qBound(0, value, 255));
    // Plain 8-bit components: the HSV conversion keeps finer ones that would
    // make equal colours compare unequal.
    return QColor(dark.red(), dark.green(), dark.blue());
}

int sliderStep(int width, int maximum)
{
    // A maximum below 1 is counted as 1, which avoids a division by zero.
    if (maximum < 1)
        maximum = 1;
    // For example, width 165 with maximum 4 gives 147 / 4 = 36.75, and since 7 ≥ 4 the step is 37.
    // With maximum 5 it gives 29.4, and since 4 ≥ 4 the step is 30.
    float x = float(width - 18) / float(maximum);
    if (int(x * 10) % 10 >= 4)
        x += 1;
    return int(x);
}

int sliderWidth(int step, int maximum)
{
    // For example, step 37 with maximum 4 gives 37 × 4 + 18 = 166.
    return step * maximum + 18;
}

QList<double> gradientStopPositions(int count)
{
    QList<double> positions;
    if (count < 1)
        return positions;
    if (count >= 2) {
        // Three stops give 0, .5 and 1, and two stops give only the two ends.
        positions << 0.0;
        for (int i = 1; i <= count - 2; ++i)
            positions << double(i) / double(count - 1);
    }
    positions << 1.0;
    return positions;
}

int gradientMarkerX(int index, int count, int width)
{
    // A single stop sits at the right end, which matches its position of 1.
    if (count < 2)
        return width - 12;
    // The spacing is divided as whole pixels first, so the last marker can fall short of width -
    // 12. With width 185 and six stops the last marker is at 170 rather than 173.
    return index * ((width - 12) / (count - 1));
}

double gradientDragPosition(int x, int width)
{
    // A width of 12 or less would make the divisor zero or negative.
    if (x < 0 || x > width || width <= 12)
        return -1;
    const double position = double(x) / double(width - 12);
    // x 0 gives 0 and x = width - 12 gives 1, and both are refused, so the end stops can never
    // move.
    if (position <= 0 || position >= 1)
        return -1;
    return position;
}

} // namespace colortoolmath
