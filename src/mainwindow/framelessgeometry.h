// Resize zones and drag geometry of the frameless main window.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <Qt>

// Edge zones of the frameless main window: where a left-button drag resizes
// it. Each band is 5 pixels wide, both window edges inclusive.
enum EdgeZone {
    UP = 0,
    DOWN = 1,
    LEFT = 2,
    RIGHT = 3,
    LEFTTOP = 4,
    LEFTBOTTOM = 5,
    RIGHTBOTTOM = 6,
    RIGHTTOP = 7,
    NONE = 8
};

// The zone of a global point for a window whose pixels span rect (global
// coordinates, right and bottom inclusive as QRect gives them).
EdgeZone edgeZoneAt(const QRect &window, const QPoint &global);
Qt::CursorShape edgeZoneCursor(int zone);
// The window rectangle after dragging edge zone to global point p. The top
// and left edges stop where the window would no longer exceed its minimum.
QRect resizedWindowRect(const QRect &window, int zone, const QPoint &p, const QSize &minimum);
