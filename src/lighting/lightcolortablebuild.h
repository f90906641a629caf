// Compile-time helpers that derive the colour table's lists and grids from a
// few base ones; only the table's own sources use them.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "lighting/lightcolortable.h"

namespace lightTableBuild {

template <std::size_t N> using colorList = std::array<lightTableColor, N>;
using lightColorTable::grid;
using lightColorTable::kGridColumns;
using lightColorTable::kGridRows;

template <std::size_t A, std::size_t B>
constexpr colorList<A + B> joined(const colorList<A> &first, const colorList<B> &second)
{
    colorList<A + B> out {};
    for (std::size_t i = 0; i < A; ++i)
        out[i] = first[i];
    for (std::size_t i = 0; i < B; ++i)
        out[A + i] = second[i];
    return out;
}

// Entries From to To - 1 of a list.
template <std::size_t From, std::size_t To, std::size_t N>
constexpr colorList<To - From> slice(const colorList<N> &list)
{
    static_assert(From <= To && To <= N, "slice outside the list");
    colorList<To - From> out {};
    for (std::size_t i = From; i < To; ++i)
        out[i - From] = list[i];
    return out;
}

// A grid whose row r is row rows[r] of the base. Narrower keyboards repeat
// or skip rows of the full-size pattern.
constexpr grid pickedRows(const grid &base, const std::array<int, kGridRows> &rows)
{
    grid out {};
    for (std::size_t r = 0; r < kGridRows; ++r)
        out[r] = base[static_cast<std::size_t>(rows[r])];
    return out;
}

// Entry (r, c) is base (r, c + s); the s columns freed on the right are
// black, since a narrower keyboard has no keys there.
constexpr grid shiftedLeft(const grid &base, std::size_t s)
{
    grid out {};
    for (std::size_t r = 0; r < kGridRows; ++r) {
        for (std::size_t c = 0; c + s < kGridColumns; ++c)
            out[r][c] = base[r][c + s];
    }
    return out;
}

// Entry (r, c) is base (r, (c + s) mod 22): the pattern wraps round.
constexpr grid rotatedLeft(const grid &base, std::size_t s)
{
    grid out {};
    for (std::size_t r = 0; r < kGridRows; ++r) {
        for (std::size_t c = 0; c < kGridColumns; ++c)
            out[r][c] = base[r][(c + s) % kGridColumns];
    }
    return out;
}

// Columns from `to` on take the base's columns from `from` on, e.g. the
// pattern's middle moved under a keypad that sits at the right end.
constexpr grid columnsMoved(const grid &base, std::size_t to, std::size_t from)
{
    grid out = base;
    for (std::size_t r = 0; r < kGridRows; ++r) {
        for (std::size_t c = to; c < kGridColumns && from + c - to < kGridColumns; ++c)
            out[r][c] = base[r][from + c - to];
    }
    return out;
}

struct gridPoint
{
    std::size_t row;
    std::size_t column;
    unsigned int rgb;
};

// The grid with single keys set by hand where a shift put a colour on a key
// that the model does not have, or left a real key dark.
constexpr grid withPoints(grid g, std::initializer_list<gridPoint> points)
{
    for (const gridPoint &p : points)
        g[p.row][p.column] = lightTableColor(p.rgb);
    return g;
}

constexpr grid withRow(grid g, std::size_t row, const std::array<lightTableColor, kGridColumns> &colors)
{
    g[row] = colors;
    return g;
}

} // namespace lightTableBuild
