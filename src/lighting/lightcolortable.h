// The constant colour table of the full-colour lighting effects.
#pragma once

#include <array>
#include <cstddef>

#include <QColor>
#include <QString>

// One colour of the table, 0xRRGGBB. Reading it back gives the same red,
// green and blue and always full opacity, as the effects expect.
struct lightTableColor
{
    constexpr lightTableColor(unsigned int rgb = 0)
        : value(rgb & 0xFFFFFFu)
    {
    }
    constexpr int red() const { return static_cast<int>((value >> 16) & 0xFF); }
    constexpr int green() const { return static_cast<int>((value >> 8) & 0xFF); }
    constexpr int blue() const { return static_cast<int>(value & 0xFF); }
    QColor toColor() const { return QColor(static_cast<QRgb>(value)); } // QColor(QRgb) sets alpha 255
    constexpr bool operator==(lightTableColor other) const { return value == other.value; }
    constexpr bool operator!=(lightTableColor other) const { return value != other.value; }

    unsigned int value;
};

// A read-only view of one list of the table, so the engines can hand a
// palette around without copying it. Reading past either end gives black:
// layouts and key counts come from files, and a longer strip than its palette
// must not read into the next list.
class lightColorSpan
{
public:
    constexpr lightColorSpan() = default;
    constexpr lightColorSpan(const lightTableColor *data, int size)
        : m_data(data)
        , m_size(data ? size : 0)
    {
    }
    template <std::size_t N>
    constexpr lightColorSpan(const std::array<lightTableColor, N> &list)
        : m_data(list.data())
        , m_size(static_cast<int>(N))
    {
    }

    constexpr int size() const { return m_size; }
    constexpr bool isEmpty() const { return m_size == 0; }
    constexpr lightTableColor entry(int i) const { return i >= 0 && i < m_size ? m_data[i] : lightTableColor(); }
    QColor at(int i) const { return entry(i).toColor(); }

private:
    const lightTableColor *m_data = nullptr;
    int m_size = 0;
};

// The table itself: every list the software effects read in full-colour
// mode, complete before main() runs (constant initialisation) and never
// written, so every thread may read it without a lock. A lookup is a direct
// index: no search over entries, no allocation, no copy of a list.
namespace lightColorTable {

constexpr int kGridRows = 6;
constexpr int kGridColumns = 22;

// A colour per key of the keyboard grid, [row][column]; row 0 holds Esc and
// the function keys, column 0 the leftmost keys.
using grid = std::array<std::array<lightTableColor, kGridColumns>, kGridRows>;

// Keyboards share Wave and Radar grids by their key count. The order is that
// of the grids in the table.
enum class keyCountGroup {
    Keys108,
    Default, // 104 and every count no other group names
    Keys97, // 97, 98, 99
    Keys87, // 83, 87, 88, 91 (83 is here, not with 81)
    Keys81, // 81, 82, 84
    Keys61, // 61, 62
    Keys63, // 63, 65
    Keys34,
    Keys21,
    Keys68, // 68, 69
};
constexpr int kGroupCount = 10;

// The group of a keyboard with that many keys (the device list's keyNum).
keyCountGroup groupOfKeyCount(int keyNum);

// The side-light palette of a model, compared whole and case-sensitively with
// the device's model name; an empty span for a model that has none.
lightColorSpan sideWavePalette(const QString &modelName);

extern const std::array<lightTableColor, 8> baseColorList; // twinkle and ripple-drop colours
extern const std::array<lightTableColor, 7> breathColorList;
extern const std::array<lightTableColor, 8> mouseWaveColorList; // k-th valid LED of the around zone
extern const std::array<lightTableColor, 10> fadeColorList; // by a key cell's counter; 9 is a fresh key
extern const std::array<lightTableColor, 11> musicColorList; // Musical Rhythm bands
extern const std::array<lightTableColor, 11> musicColorList34;
extern const std::array<lightTableColor, 22> musicColorList21;
extern const std::array<lightTableColor, 6> speedRespondColorList; // by response row
extern const std::array<lightTableColor, 8> mousePressColorList; // by press-reaction step
extern const std::array<lightTableColor, 8> sideFadeColorList; // by a side cell's counter; 7 is fresh

// The 13 side-light palettes, in the order of the model table.
constexpr int kSidePaletteCount = 13;
extern const std::array<lightColorSpan, kSidePaletteCount> sideWaveColorList;

// Per group (index = keyCountGroup): the Wave start colours for the sweep
// directions and for the centre directions, and the Radar colours.
extern const std::array<grid, kGroupCount> waveSweepGrid;
extern const std::array<grid, kGroupCount> waveCentreGrid;
extern const std::array<grid, kGroupCount> radarGrid;

// The grids of a group; a value outside the enumeration (a cast from a
// stored number) reads the default group's.
inline std::size_t groupIndex(keyCountGroup g)
{
    const auto i = static_cast<std::size_t>(g);
    return i < kGroupCount ? i : static_cast<std::size_t>(keyCountGroup::Default);
}
inline const grid &waveSweepGridOf(keyCountGroup g)
{
    return waveSweepGrid[groupIndex(g)];
}
inline const grid &waveCentreGridOf(keyCountGroup g)
{
    return waveCentreGrid[groupIndex(g)];
}
inline const grid &radarGridOf(keyCountGroup g)
{
    return radarGrid[groupIndex(g)];
}

// Entry (row, column) of a grid; black outside the 6 x 22 grid.
inline QColor gridColor(const grid &g, int row, int column)
{
    if (row < 0 || row >= kGridRows || column < 0 || column >= kGridColumns)
        return QColor(Qt::black);
    return g[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].toColor();
}

} // namespace lightColorTable
