// Arithmetic of the colour tools (wheel, level slider, gradient editor),
// kept apart from their widgets so it can be checked without a screen.
#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace colortoolmath {

// --- Colour wheel --------------------------------------------------------
// The wheel widget is 160 px square; its colour disc is centred on (80, 80)
// and everything farther than kWheelDiscRadius whole pixels is the ring.
constexpr int kWheelSize = 160;
constexpr int kWheelCentre = 80;
constexpr int kWheelDiscRadius = 59;

// Whether a press at (x, y) lands on the colour disc rather than the ring:
// the distance is taken in single precision and cut to whole pixels, the
// way the wheel always measured it.
bool isInWheelDisc(int x, int y);

// Ring value of a point, between minimum and maximum: 0 degrees points
// straight down, so down gives the middle, right three quarters, left one
// quarter and straight up the maximum. The angle is measured around
// (79, 79), which is where the ring's painted pointer turns.
double ringValue(int x, int y, double minimum = 0, double maximum = 100);

// Rotation of the ring's pointer dot in degrees for a value: 0 at the top,
// -360 at the maximum (the dot turns anticlockwise as the value grows).
double pointerRotation(double value, double minimum = 0, double maximum = 100);

// "#" and the three components in upper-case hexadecimal, each without a
// leading zero ("#FF5C" for 255, 5, 12): the text the wheel has always
// reported, so nobody may parse it as a fixed-width colour.
QString hexRgb(int red, int green, int blue);

// The base colour at the darkness the ring sets: value 0 keeps full
// brightness, 100 is black. Hue and saturation come from the base colour
// (a grey stays grey).
QColor darkenedByRing(const QColor &base, int ringValue);

// --- Level slider ----------------------------------------------------------
// Pixels per level for a slider of that width and maximum: the 18 px taken
// by the handle's halves are left out and a fraction of .4 or more rounds up.
int sliderStep(int width, int maximum);
// Width that spaces maximum levels evenly at that step.
int sliderWidth(int step, int maximum);

// --- Gradient editor -------------------------------------------------------
// Stop positions 0 .. 1 for count evenly spaced stops; a single stop sits at
// 1 and no stop gives an empty list.
QList<double> gradientStopPositions(int count);
// x of the marker of stop index for count stops on an editor of that width.
int gradientMarkerX(int index, int count, int width);
// Stop position for a marker dragged to x on an editor of that width, or a
// negative value when the drag would reach or pass the ends, which stay
// where they are.
double gradientDragPosition(int x, int width);

} // namespace colortoolmath
