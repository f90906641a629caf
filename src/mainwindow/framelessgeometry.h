// Resize zones, drag geometry and start position of the frameless main window.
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
// Where a window of that size opens on a screen's available area (without
// panels and docks): centred, a little above the middle, but never above or
// left of the area, since the title bar holds the window buttons and the
// window system does not move a frameless window back into reach.
QPoint startPosition(const QRect &available, const QSize &window);
// The window's first geometry on a screen's available area: its size, cut
// to the area where it is larger, at startPosition(), so no edge lies under
// a panel.
QRect startGeometry(const QRect &available, const QSize &window);
