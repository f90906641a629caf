// What the keyboard lighting engine paints on: the key buttons and the
// side-light cells of a keyboard picture, seen as plain cells.
#pragma once

#include <QColor>

// The picture behind the engine. The widgets implement it; tests record it.
// A grid position without a live key (an empty cell, or a widget already
// deleted) reports hasKey false and is skipped.
class lightKeyView
{
public:
    virtual ~lightKeyView() = default;

    virtual bool hasKey(int row, int column) const = 0;
    // The key's light colour as last set (by the engine or by custom light
    // editing).
    virtual QColor keyColor(int row, int column) const = 0;
    virtual void setKeyColor(int row, int column, const QColor &color) = 0;

    // The side-light cells, in LED order.
    virtual int sideCellCount() const = 0;
    virtual void setSideColor(int index, const QColor &color) = 0;
    // False for a placeholder cell of the strip (not shown on the model); a
    // strip without placeholders need not say.
    virtual bool isSideCellValid(int index) const
    {
        Q_UNUSED(index)
        return true;
    }
    // The device's light switched off (true) or on: the picture shows the
    // keys and side light unlit while it is off, without losing the colours
    // set on the keys meanwhile, which custom light editing reads back.
    virtual void setLightOff(bool off) { Q_UNUSED(off) }
};
