// The start levels of the keyboard's Wave and Radar effects in single
// colour, per key-count group: the row tables of the sweeping Wave, and the
// ring (Wave from the centre) and sweep (Radar) tables with their row masks.
#pragma once

#include <array>
#include <cstdint>

#include "lighting/lightcolortable.h"

namespace keyWaveTables {

constexpr int kRows = 6;
constexpr int kColumns = 22;

// A start level per key, and per column a six-bit row mask whose bit r
// marks the key of row r that starts the other way round.
struct levelGrid
{
    std::array<std::array<uint8_t, kColumns>, kRows> level {};
    std::array<uint8_t, kColumns> mask {};
};

// The level of every key of a column, for Wave running across or down the
// keys (indexed by column, or by twice the row).
using rowTable = std::array<uint8_t, kColumns>;

// The tables of a keyboard's group. Built at compile time and never written,
// so any thread may read them; groups without tables of their own (108 keys)
// read those of the 104-key group.
const rowTable &sweepTable(lightColorTable::keyCountGroup group);
const levelGrid &ringTable(lightColorTable::keyCountGroup group);
const levelGrid &radarTable(lightColorTable::keyCountGroup group);

} // namespace keyWaveTables
