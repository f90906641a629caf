// The colour lists and side-light palettes of the lighting colour table, and
// its two lookups (key count -> group, model -> side palette).
#include "lighting/lightcolortable.h"

#include <QLatin1String>

#include "lighting/lightcolortablebuild.h"

namespace lightColorTable {

// twinkleColor reads this list by counter 0 to 7, while rippleDropColor caps its colour number at
// 6, so only twinkle ever shows the white at index 7.
constexpr std::array<lightTableColor, 8> baseColorList = {
    0xff0000, 0xff8000, 0xffff00, 0x00ff00, 0x00ffff, 0x0000ff, 0xff00ff, 0xffffff, // red .. magenta, white
};
constexpr std::array<lightTableColor, 7> breathColorList
    = { 0xff0000, 0xffff00, 0x00ff00, 0x00ffff, 0x0000ff, 0xff00ff, 0xffffff };
// validCellWave::forMouse walks this list: the k-th shown LED of the around zone takes entry k,
// and every shown LED past the eighth is black.
constexpr std::array<lightTableColor, 8> mouseWaveColorList
    = { 0xff0000, 0xff8000, 0xffff00, 0x00ff00, 0x00ffff, 0xff00ff, 0x8000ff, 0x0000ff };
// fadePartner reads entry counter + counter % 2, rounding an odd counter up to the next even
// entry: counter 3 reads entry 4 and counter 8 reads entry 8. Counters 0 and 9 give the background
// instead.
constexpr std::array<lightTableColor, 10> fadeColorList = {
    0xff00ff, 0xbf00ff, 0x9600ff, 0x7f00ff, 0x007fff, // 4: where a mouse LED starts
    0x00ffbf, 0x00ff3f, 0x7fff00, 0xffff00, 0xff7f00, // 9: where a key starts
};
// musicBandColor uses this list for every key count except 21 and 34. Band 11 and above read black
// through the span's bounds check.
constexpr std::array<lightTableColor, 11> musicColorList
    = { 0xff0000, 0xff8000, 0xffff00, 0x80ff00, 0x00ff00, 0x00ff80, 0x00ffff, 0x0080ff, 0x0000ff, 0x8000ff, 0xff00ff };
// A 34-key pad has seven bands; the bands past them stay dark.
constexpr std::array<lightTableColor, 11> musicColorList34
    = { 0xff0000, 0xff8000, 0xffff00, 0x00ff00, 0x00ffff, 0x0000ff, 0x8000ff, 0, 0, 0, 0 };
// A 21-key pad has its keys in columns 18 to 21, one band per column.
constexpr std::array<lightTableColor, 22> musicColorList21
    = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff0000, 0xffff00, 0x00ffff, 0x8000ff };
constexpr std::array<lightTableColor, 6> speedRespondColorList
    = { 0xffff00, 0x00ff00, 0x00ffff, 0x0000ff, 0xff00ff, 0xff0000 };
constexpr std::array<lightTableColor, 8> mousePressColorList
    = { 0xff8000, 0xffff00, 0x00ff00, 0x00ffff, 0x0000ff, 0x8000ff, 0xff00ff, 0xff0000 };
// sideFadeShownColor reads this list with counters 1 to 6 only: 1 reads entry 2, 5 and 6 both read
// 6, and 0 or 7 give the background.
constexpr std::array<lightTableColor, 8> sideFadeColorList = {
    0xff00ff, 0x7f00ff, 0x007fff, 0x00ffbf, 0x00ff3f, 0xffff00, 0xff7f00, 0xff3f00, // 7: a fresh side cell
};

namespace {
using lightTableBuild::colorList;
using lightTableBuild::joined;
using lightTableBuild::slice;

// Red round the hue circle back towards red in 22 steps: one step per key
// column of a full-size keyboard.
constexpr colorList<22> kRamp22 = { 0xff0000, 0xff3f00, 0xff7f00, 0xffbf00, 0xffff00, 0xbfff00, 0x7fff00, 0x3fff00,
    0x00ff00, 0x00ff3f, 0x00ff7f, 0x00ffbf, 0x00ffff, 0x00bfff, 0x007fff, 0x003fff, 0x0000ff, 0x3f00ff, 0x7f00ff,
    0xbf00ff, 0xff00bf, 0xff003f };

// Palette 0, which BX386 and BX408 use.
constexpr colorList<14> kSide1 = { 0xff0000, 0xff5500, 0xffaa00, 0xffff00, 0x7fff00, 0x00ff21, 0x00ffbf, 0x00ffff,
    0x007fff, 0x0000ff, 0x5500ff, 0xab00ff, 0xff00bf, 0xff0055 };
constexpr colorList<14> kSide2 = { 0x8000ff, 0x0000ff, 0x00ffff, 0x00ff00, 0xffff00, 0xff8000, 0xff0000, 0xff0000,
    0xff8000, 0xffff00, 0x00ff00, 0x00ffff, 0x0000ff, 0x8000ff };
// This is palette 2; palette 3 is its first 45 entries.
constexpr colorList<49> kSide3 = { 0xff0000, 0xff1f00, 0xff3e00, 0xff5d00, 0xff7c00, 0xff9b00, 0xffba00, 0xffd900,
    0xfff800, 0xe9ff00, 0xcaff00, 0xabff00, 0x8cff00, 0x6dff00, 0x4eff00, 0x2fff00, 0x10ff00, 0x00ff0f, 0x00ff2e,
    0x00ff4d, 0x00ff6c, 0x00ff8b, 0x00ffaa, 0x00ffc9, 0x00ffe8, 0x00f9ff, 0x00daff, 0x00bbff, 0x009cff, 0x007dff,
    0x005eff, 0x003fff, 0x0020ff, 0x0001ff, 0x1e00ff, 0x3d00ff, 0x5c00ff, 0x7b00ff, 0x9a00ff, 0xb900ff, 0xd800ff,
    0xf700ff, 0xff00ea, 0xff00cb, 0xff00ac, 0xff008d, 0xff006e, 0xff004f, 0xff0030 };
constexpr colorList<45> kSide4 = slice<0, 45>(kSide3);
// Two full 22-step ramps, then a closing red: 22 + 22 + 1 = 45 entries.
constexpr colorList<45> kSide5 = joined(joined(kRamp22, kRamp22), colorList<1> { 0xff0000 });
constexpr colorList<41> kSide6 = { 0xff0000, 0xff2600, 0xff4c00, 0xff7200, 0xff9800, 0xffbe00, 0xffe400, 0xf6ff00,
    0xd0ff00, 0xaaff00, 0x84ff00, 0x5eff00, 0x38ff00, 0x12ff00, 0x00ff14, 0x00ff3a, 0x00ff60, 0x00ff86, 0x00ffac,
    0x00ffd2, 0x00fff8, 0x00e2ff, 0x00bcff, 0x0096ff, 0x0070ff, 0x004aff, 0x0024ff, 0x0200ff, 0x2800ff, 0x4e00ff,
    0x7400ff, 0x9a00ff, 0xc000ff, 0xe600ff, 0xff00f4, 0xff00ce, 0xff00a8, 0xff0082, 0xff005c, 0xff0036, 0xff0010 };
// The full ramp, then its first 11 steps (red through 0x00ff7f): 22 + 11 = 33 entries.
constexpr colorList<33> kSide7 = joined(kRamp22, slice<0, 11>(kRamp22));
constexpr colorList<33> kSide8 = { 0xff0000, 0xff3400, 0xff6800, 0xff9c00, 0xffd000, 0xfcff00, 0xc8ff00, 0x74ff00,
    0x40ff00, 0x0cff00, 0x00ff34, 0x00ff68, 0x00ff9c, 0x00ffd0, 0x00fffc, 0x00d2ff, 0x00a8ff, 0x007eff, 0x0054ff,
    0x002aff, 0x0000ff, 0x2a00ff, 0x5400ff, 0x7e00ff, 0xa800ff, 0xd200ff, 0xff00fc, 0xff00d2, 0xff00a8, 0xff007e,
    0xff0054, 0xff002a, 0xff0000 };
constexpr colorList<17> kSide9Middle = { 0xff0000, 0xff5a00, 0xffb400, 0xf2ff00, 0x98ff00, 0x3eff00, 0x00ff1c, 0x00ff76,
    0x00ffd0, 0x00d6ff, 0x007cff, 0x0022ff, 0x3800ff, 0x9200ff, 0xec00ff, 0xff00ba, 0xff0060 };
// Ramp entries 0 to 6 (7), the 17 middle steps, then ramp entries 2 to 10 (9): 7 + 17 + 9 = 33
// entries.
constexpr colorList<33> kSide9 = joined(joined(slice<0, 7>(kRamp22), kSide9Middle), slice<2, 11>(kRamp22));
constexpr colorList<27> kSide10 = { 0xff0000, 0xff4000, 0xff8000, 0xffc000, 0xffff00, 0xc0ff00, 0x80ff00, 0x40ff00,
    0x00ff00, 0x00ff33, 0x00ff66, 0x00ff99, 0x00ffcc, 0x00ffff, 0x00ccff, 0x0099ff, 0x0066ff, 0x0033ff, 0x0000ff,
    0x3300ff, 0x6600ff, 0x9900ff, 0xcc00ff, 0xff00ff, 0xff00c0, 0xff0080, 0xff0040 };
constexpr colorList<16> kSide11 = { 0x8000ff, 0x0000ff, 0x0080ff, 0x00ffff, 0x00ff00, 0xffff00, 0xff8000, 0xff0000,
    0xff0000, 0xff8000, 0xffff00, 0x00ff00, 0x00ffff, 0x0080ff, 0x0000ff, 0x8000ff };
constexpr colorList<8> kSide12 = { 0xff0000, 0xff8000, 0xffff00, 0x00ff00, 0x00ffff, 0x0000ff, 0x8000ff, 0xff00ff };
constexpr colorList<6> kSide13 = { 0xff0000, 0xffff00, 0x00ff00, 0x00ffff, 0x0000ff, 0x8000ff };

// One row of the model lookup. sideWavePalette scans these rows in order and stops at the first
// name that matches.
struct modelPalette
{
    const char *model;
    // sideWavePalette indexes sideWaveColorList with this value unchecked, so it must stay within
    // 0 to kSidePaletteCount - 1 (0 to 12).
    int palette; // index into sideWaveColorList
};

// The models with a side-light strip, by palette.
constexpr modelPalette kModelPalettes[] = {
    { "BX386", 0 },
    { "BX408", 0 }, //
    { "BX422", 1 },
    { "BX451", 1 },
    { "BX362", 1 },
    { "BX393", 1 }, //
    { "BX349", 2 }, //
    { "BX390", 3 },
    { "BX424", 3 }, //
    { "BX409", 4 },
    { "BX307", 4 }, //
    { "BX403", 5 }, //
    { "BX372", 6 }, //
    { "BX318", 7 },
    { "BX453", 7 },
    { "BX434", 7 }, //
    { "BX396", 8 }, //
    { "BX426", 9 },
    { "BX413", 9 },
    { "BX470", 9 },
    { "BX311", 9 }, //
    { "BX379", 10 },
    { "BX303", 10 }, //
    { "BX361", 11 },
    { "BX443", 11 },
    { "BX397", 11 },
    { "BX420", 11 },
    { "BX401", 11 },
    { "BX368", 11 }, //
    { "BX429", 12 },
};
} // namespace

// Position i is palette number i of kModelPalettes, so kSide1 is palette 0. Each span points at a
// namespace-scope constant list, which outlives every span handed out.
constexpr std::array<lightColorSpan, kSidePaletteCount> sideWaveColorList = {
    lightColorSpan(kSide1),
    lightColorSpan(kSide2),
    lightColorSpan(kSide3),
    lightColorSpan(kSide4),
    lightColorSpan(kSide5),
    lightColorSpan(kSide6),
    lightColorSpan(kSide7),
    lightColorSpan(kSide8),
    lightColorSpan(kSide9),
    lightColorSpan(kSide10),
    lightColorSpan(kSide11),
    lightColorSpan(kSide12),
    lightColorSpan(kSide13),
};

// The result indexes the Wave and Radar grids through groupIndex. For example, 83 maps to Keys87
// and 84 to Keys81. 104, and any count not listed here, falls to Default.
keyCountGroup groupOfKeyCount(int keyNum)
{
    switch (keyNum) {
    case 108:
        return keyCountGroup::Keys108;
    case 97:
    case 98:
    case 99:
        return keyCountGroup::Keys97;
    case 83:
    case 87:
    case 88:
    case 91:
        return keyCountGroup::Keys87;
    case 81:
    case 82:
    case 84:
        return keyCountGroup::Keys81;
    case 61:
    case 62:
        return keyCountGroup::Keys61;
    case 63:
    case 65:
        return keyCountGroup::Keys63;
    case 34:
        return keyCountGroup::Keys34;
    case 21:
        return keyCountGroup::Keys21;
    case 68:
    case 69:
        return keyCountGroup::Keys68;
    default:
        return keyCountGroup::Default;
    }
}

// The QString is compared against the Latin-1 model name as a whole and case-sensitively, so
// "bx386" finds nothing.
lightColorSpan sideWavePalette(const QString &modelName)
{
    for (const modelPalette &entry : kModelPalettes) {
        if (modelName == QLatin1String(entry.model))
            return sideWaveColorList[static_cast<std::size_t>(entry.palette)];
    }
    // The empty span has size 0, so a validCellWave built on it gives black for every cell of the
    // strip.
    return lightColorSpan();
}

} // namespace lightColorTable
