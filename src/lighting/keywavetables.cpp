// The start levels of Wave and Radar per key-count group. Only the 104-key
// boards' ring and radar tables are drawn by hand; the smaller boards' are
// moved from them the way their colour grids are moved from the 104-key
// colours, so a band lands on the same keys in both modes.
#include "lighting/keywavetables.h"

namespace keyWaveTables {

namespace {
using lightColorTable::keyCountGroup;

// Wave across the keys, boards up to 87 keys (18 columns).
constexpr rowTable kSweepShort
    = { 10, 39, 68, 97, 126, 155, 184, 213, 242, 241, 212, 183, 154, 125, 96, 67, 38, 10, 0, 0, 0, 0 };
// Wave across the keys, every other board.
constexpr rowTable kSweepWide
    = { 10, 24, 48, 72, 96, 120, 144, 168, 192, 216, 240, 240, 224, 200, 176, 152, 128, 104, 80, 56, 32, 10 };

// Rings around the middle of the 104-key board.
constexpr levelGrid kRing104 {
    {
        { { 36, 84, 124, 166, 208, 240, 215, 174, 133, 92, 51, 92, 133, 174, 240, 208, 166, 124, 84, 40, 25, 10 },
            { 60, 122, 166, 208, 240, 215, 174, 133, 92, 51, 10, 51, 92, 153, 174, 235, 218, 166, 124, 84, 40, 25 },
            { 84, 144, 208, 240, 215, 174, 133, 92, 51, 10, 10, 51, 92, 133, 174, 200, 240, 218, 166, 124, 84, 40 },
            { 84, 124, 166, 208, 240, 215, 174, 133, 92, 51, 10, 51, 92, 133, 174, 240, 208, 166, 124, 82, 84, 25 },
            { 60, 84, 166, 208, 240, 215, 174, 133, 92, 51, 10, 51, 92, 133, 174, 240, 208, 166, 124, 82, 84, 25 },
            { 40, 84, 124, 166, 208, 240, 215, 174, 133, 92, 51, 92, 133, 174, 240, 208, 166, 124, 82, 84, 25, 10 } },
    },
    { 63, 63, 63, 59, 33, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33, 59, 63, 63, 63, 63, 0 }
};

// A sweep around the bottom of the 104-key board's middle column.
constexpr levelGrid kRadar104 {
    {
        { { 154, 156, 160, 164, 168, 174, 186, 196, 214, 238, 254, 214, 192, 178, 168, 154, 148, 144, 140, 136, 130,
              106 },
            { 148, 132, 154, 156, 158, 164, 172, 178, 194, 224, 244, 190, 170, 160, 146, 134, 132, 130, 128, 126, 124,
                120 },
            { 138, 140, 142, 144, 146, 146, 148, 152, 156, 162, 202, 178, 136, 128, 124, 122, 120, 120, 118, 116, 114,
                112 },
            { 132, 132, 130, 128, 126, 124, 124, 124, 118, 112, 46, 54, 86, 72, 98, 100, 100, 102, 104, 106, 108, 108 },
            { 110, 106, 102, 98, 94, 92, 88, 80, 60, 46, 12, 32, 54, 68, 72, 80, 88, 90, 92, 94, 96, 98 },
            { 112, 98, 94, 92, 88, 86, 84, 64, 44, 24, 2, 22, 44, 54, 74, 76, 78, 82, 84, 86, 88, 92 } },
    },
    { 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 56, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }
};

using rowPick = std::array<int, kRows>;
using columnPick = std::array<int, kColumns>; // -1: a column left dark

constexpr rowPick kAllRows = { 0, 1, 2, 3, 4, 5 };

constexpr columnPick shiftedLeft(int by)
{
    columnPick pick {};
    for (int c = 0; c < kColumns; ++c)
        pick[static_cast<std::size_t>(c)] = c + by < kColumns ? c + by : -1;
    return pick;
}

constexpr columnPick rotatedLeft(int by)
{
    columnPick pick {};
    for (int c = 0; c < kColumns; ++c)
        pick[static_cast<std::size_t>(c)] = (c + by) % kColumns;
    return pick;
}

// The 21-key pad has its keys in columns 18 to 21: they take the middle
// columns 8 to 11, where the rings and the sweep have their centre.
constexpr columnPick padColumns()
{
    columnPick pick {};
    for (int c = 0; c < kColumns; ++c)
        pick[static_cast<std::size_t>(c)] = c < 18 ? c : c - 10;
    return pick;
}

// Row r of the result is row rows[r] of the base; column c is column
// columns[c]. A mask moves with its column and its rows.
constexpr levelGrid moved(const levelGrid &base, const rowPick &rows, const columnPick &columns)
{
    levelGrid out {};
    for (int c = 0; c < kColumns; ++c) {
        const int from = columns[static_cast<std::size_t>(c)];
        if (from < 0)
            continue;
        const auto f = static_cast<std::size_t>(from);
        int mask = 0;
        for (int r = 0; r < kRows; ++r) {
            const auto source = static_cast<std::size_t>(rows[static_cast<std::size_t>(r)]);
            out.level[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = base.level[source][f];
            if (base.mask[f] & (1 << source))
                mask |= 1 << r;
        }
        out.mask[static_cast<std::size_t>(c)] = static_cast<uint8_t>(mask);
    }
    return out;
}

constexpr levelGrid kRing97 = moved(kRing104, kAllRows, shiftedLeft(2)); // also 83 to 91 keys
constexpr levelGrid kRing81 = moved(kRing104, { 0, 1, 2, 3, 1, 1 }, shiftedLeft(3));
constexpr levelGrid kRing61 = moved(kRing104, kAllRows, shiftedLeft(3)); // also 68 and 69 keys
constexpr levelGrid kRing63 = moved(kRing104, { 0, 1, 2, 3, 1, 5 }, shiftedLeft(3));
constexpr levelGrid kRing34 = moved(kRing104, kAllRows, rotatedLeft(7));
constexpr levelGrid kRing21 = moved(kRing104, kAllRows, padColumns());

constexpr levelGrid kRadar97 = moved(kRadar104, kAllRows, shiftedLeft(2)); // also 83 to 91 keys
constexpr levelGrid kRadar81 = moved(kRadar104, kAllRows, shiftedLeft(3));
constexpr levelGrid kRadar61 = moved(kRadar104, { 0, 0, 1, 2, 3, 4 }, shiftedLeft(3)); // also 63 to 69 keys
constexpr levelGrid kRadar34 = moved(kRadar104, kAllRows, rotatedLeft(7));
constexpr levelGrid kRadar21 = moved(kRadar104, kAllRows, padColumns());
} // namespace

const rowTable &sweepTable(keyCountGroup group)
{
    switch (group) {
    case keyCountGroup::Keys61:
    case keyCountGroup::Keys63:
    case keyCountGroup::Keys68:
    case keyCountGroup::Keys81:
    case keyCountGroup::Keys87:
        return kSweepShort;
    default:
        return kSweepWide;
    }
}

const levelGrid &ringTable(keyCountGroup group)
{
    switch (group) {
    case keyCountGroup::Keys97:
    case keyCountGroup::Keys87:
        return kRing97;
    case keyCountGroup::Keys81:
        return kRing81;
    case keyCountGroup::Keys61:
    case keyCountGroup::Keys68:
        return kRing61;
    case keyCountGroup::Keys63:
        return kRing63;
    case keyCountGroup::Keys34:
        return kRing34;
    case keyCountGroup::Keys21:
        return kRing21;
    default:
        return kRing104;
    }
}

const levelGrid &radarTable(keyCountGroup group)
{
    switch (group) {
    case keyCountGroup::Keys97:
    case keyCountGroup::Keys87:
        return kRadar97;
    case keyCountGroup::Keys81:
        return kRadar81;
    case keyCountGroup::Keys61:
    case keyCountGroup::Keys63:
    case keyCountGroup::Keys68:
        return kRadar61;
    case keyCountGroup::Keys34:
        return kRadar34;
    case keyCountGroup::Keys21:
        return kRadar21;
    default:
        return kRadar104;
    }
}

} // namespace keyWaveTables
