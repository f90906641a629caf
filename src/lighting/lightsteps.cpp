// The effect arithmetic shared by the keyboard and mouse lighting engines.
#include "lightsteps.h"

#include <algorithm>
#include <iterator>

namespace lightSteps {
namespace {
// Index 0 is the slowest step (28 ms) and the last the fastest (8 ms); both tables end on the same
// two values that bound the clamp below.
constexpr int kFiveLevelMs[] = { 28, 25, 19, 14, 8 };
constexpr int kTenLevelMs[] = { 28, 26, 24, 22, 20, 17, 14, 12, 10, 8 };
constexpr int kMinIntervalMs = 8;
constexpr int kMaxIntervalMs = 28;
} // namespace

const int kTwinkleTable[kTwinkleTableSize] = { 3, 1, 4, 5, 5, 2, 1, 2, 5, 1, 1, 2, 0, 1, 2, 6, 2, 6, 1, 7, 4, 7, 6, 3,
    1, 0, 0, 4, 1, 2, 6, 0, 1, 2, 6, 5, 6, 4, 5, 1, 0, 2, 5, 5, 0, 5, 4, 3, 6, 6, 3, 5, 7, 6, 4, 4, 1, 7, 0, 2, 4, 1, 3,
    5, 2, 5, 3, 7, 6, 7, 3, 5, 4, 1, 6, 7, 4, 7, 5, 1, 2, 4, 7, 3, 1, 3, 2, 4, 7, 6, 7, 2, 3, 6, 6, 2, 6, 4, 5, 5, 2, 1,
    0, 2, 5, 4, 6, 1, 2, 0, 6, 1, 5, 1, 3, 4, 5, 7, 6, 5, 3, 0, 4, 1, 4, 4, 0, 3, 6, 1, 2, 4 };

int tickInterval(bool fiveLevels, int speed)
{
    const int *table = fiveLevels ? kFiveLevelMs : kTenLevelMs;
    const int size = fiveLevels ? int(std::size(kFiveLevelMs)) : int(std::size(kTenLevelMs));
    // The speed is first clamped to the table's index range, so speed 12 on the five-step table
    // reads index 4 (8 ms) and speed -3 reads index 0 (28 ms); the outer clamp keeps the result
    // within 8..28 ms whatever the table holds.
    return std::clamp(table[std::clamp(speed, 0, size - 1)], kMinIntervalMs, kMaxIntervalMs);
}

int darkerStep(int levels)
{
    // With 5 levels the step is 160 / 5 = 32, the same as the fallback used while no levels are
    // known.
    return levels > 0 ? 160 / levels : 32;
}

void fillBrightnessMap(QMap<int, int> &map, int levels)
{
    // Cleared first so a smaller level count leaves no stale keys; levels 3 gives 1→3, 2→2, 3→1,
    // and levels of 0 or less leave the map empty.
    map.clear();
    for (int i = 1; i <= levels; ++i)
        map.insert(i, levels + 1 - i);
}

int darkenFactor(const QMap<int, int> &map, int level, int step)
{
    // An unknown level reads index 1 and gives 100, the unchanged colour; with 5 levels (step 32)
    // level 1 reads index 5 and gives 4 * 32 + 100 = 228, level 5 gives 100; the max stops a
    // negative step from lightening.
    return std::max(kDarkenBase, (map.value(level, 1) - 1) * step + kDarkenBase);
}

QColor darkened(QColor color, int alpha, int factor)
{
    color.setAlpha(std::clamp(alpha, 0, 255));
    return factor == kDarkenBase ? color : color.darker(factor);
}

QColor hueStep(const QColor &color, bool towardsYellow, int s)
{
    int r = color.red(), g = color.green(), b = color.blue();
    const auto c = [](int v) { return std::clamp(v, 0, 255); };
    if (towardsYellow) {
        // Each branch matches one edge of the hexagon (one channel 255, one 0) and moves the third
        // channel; red (255,0,0) towards yellow takes the fourth branch and becomes (255,s,0), the
        // other way it takes the fifth and becomes (255,0,s).
        if (g == 255 && b == 0 && r != 0)
            r = c(r - s);
        else if (g == 0 && b == 255 && r != 255)
            r = c(r + s);
        else if (b == 255 && r == 0 && g != 0)
            g = c(g - s);
        else if (b == 0 && r == 255 && g != 255)
            g = c(g + s);
        else if (r == 255 && g == 0 && b != 0)
            b = c(b - s);
        else if (r == 0 && g == 255 && b != 255)
            b = c(b + s);
    } else {
        if (g == 255 && b == 0 && r != 255)
            r = c(r + s);
        else if (g == 0 && b == 255 && r != 0)
            r = c(r - s);
        else if (b == 255 && r == 0 && g != 255)
            g = c(g + s);
        else if (b == 0 && r == 255 && g != 0)
            g = c(g - s);
        else if (r == 255 && g == 0 && b != 255)
            b = c(b + s);
        else if (r == 0 && g == 255 && b != 0)
            b = c(b - s);
    }
    // Built from the bare channels, so the input's alpha has to be copied back.
    QColor out(r, g, b);
    out.setAlpha(color.alpha());
    return out;
}

} // namespace lightSteps
