// The arithmetic both lighting engines (keyboard and mouse) step their
// effects with: tick intervals by speed, darkening by brightness, the hue
// hexagon and the twinkle order.
#pragma once

#include <QColor>
#include <QMap>

namespace lightSteps {
constexpr int kDarkenBase = 100; // QColor::darker's factor that leaves a colour unchanged

// Speed step to tick interval in ms, from the five- or ten-step table. A
// speed past the table (a file or a device may hold any number) takes the
// nearest end; the result is always 8 to 28 ms.
int tickInterval(bool fiveLevels, int speed);

// 160 / level count; a configuration that arrives before the maxima (no
// levels yet) keeps the start step.
int darkerStep(int levels);

// Brightness level i (1 .. levels) to its darkening index levels + 1 - i.
void fillBrightnessMap(QMap<int, int> &map, int levels);

// The darkening percentage of a brightness level. Never lighter than the
// colour itself: a level the map does not know (no maxima yet, or a
// brightness past them) shows the colour unchanged.
int darkenFactor(const QMap<int, int> &map, int level, int step);

// The colour as shown: the alpha set (clamped to 0..255), then darkened by
// the brightness factor.
QColor darkened(QColor color, int alpha, int factor);

// One step of size s along the hue hexagon (red, yellow, green, cyan, blue,
// magenta), towards yellow or the other way; the first rule that matches
// wins and a colour off the hexagon comes back unchanged (alpha kept).
QColor hueStep(const QColor &color, bool towardsYellow, int s);

// 132 numbers 0 to 7 in a scattered order: where the keyboard's Twinkle keys
// start in the basic palette (by 6 x column + row), and the order in which
// the mouse's Twinkle lights its eight LEDs.
constexpr int kTwinkleTableSize = 132;
extern const int kTwinkleTable[kTwinkleTableSize];
} // namespace lightSteps
