// Resize zones, drag geometry and start position of the frameless main window.
#include "framelessgeometry.h"

#include <algorithm>

namespace {
// With QRect's inclusive right edge, a window at x 0 that is 100 pixels wide has a left band of x
// 0 to 4 and a right band of x 95 to 99.
constexpr int kBand = 4; // a band covers the edge pixel and the 4 inside it
}

EdgeZone edgeZoneAt(const QRect &window, const QPoint &p)
{
    const bool left = p.x() >= window.left() && p.x() <= window.left() + kBand;
    const bool right = p.x() >= window.right() - kBand && p.x() <= window.right();
    const bool top = p.y() >= window.top() && p.y() <= window.top() + kBand;
    const bool bottom = p.y() >= window.bottom() - kBand && p.y() <= window.bottom();
    // Corners are tested before sides, so a point in two bands yields the corner. In a window
    // narrower than ten pixels both side bands overlap, and left and top win in that case. A point
    // outside the window gives NONE.
    if (left && top)
        return LEFTTOP;
    if (right && bottom)
        return RIGHTBOTTOM;
    if (left && bottom)
        return LEFTBOTTOM;
    if (right && top)
        return RIGHTTOP;
    if (left)
        return LEFT;
    if (right)
        return RIGHT;
    if (top)
        return UP;
    if (bottom)
        return DOWN;
    return NONE;
}

Qt::CursorShape edgeZoneCursor(int zone)
{
    // The zone arrives as an int, so NONE and any value outside 0 to 7 fall to the arrow cursor.
    switch (zone) {
    case UP:
    case DOWN:
        return Qt::SizeVerCursor;
    case LEFT:
    case RIGHT:
        return Qt::SizeHorCursor;
    case LEFTTOP:
    case RIGHTBOTTOM:
        return Qt::SizeFDiagCursor;
    case LEFTBOTTOM:
    case RIGHTTOP:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

QRect resizedWindowRect(const QRect &window, int zone, const QPoint &p, const QSize &minimum)
{
    QRect rect = window;
    // The top edge moves only while the height left above the bottom stays larger than the
    // minimum. For example, with bottom 599 and a minimum height of 400, p.y 250 leaves 349 and
    // the top stays put, while p.y 150 leaves 449 and the top moves to 150.
    const auto moveTop = [&] {
        if (rect.bottom() - p.y() > minimum.height())
            rect.setTop(p.y());
    };
    const auto moveLeft = [&] {
        if (rect.right() - p.x() > minimum.width())
            rect.setLeft(p.x());
    };
    switch (zone) {
    case UP:
        moveTop();
        break;
    case DOWN:
        // Bottom and right edges follow the pointer with no minimum check, one pixel short of it.
        rect.setBottom(p.y() - 1);
        break;
    case LEFT:
        moveLeft();
        break;
    case RIGHT:
        rect.setRight(p.x() - 1);
        break;
    case LEFTTOP:
        moveLeft();
        moveTop();
        break;
    case LEFTBOTTOM:
        rect.setBottom(p.y() - 1);
        moveLeft();
        break;
    case RIGHTBOTTOM:
        rect.setRight(p.x() - 1);
        rect.setBottom(p.y() - 1);
        break;
    case RIGHTTOP:
        rect.setRight(p.x() - 1);
        moveTop();
        break;
    default:
        break;
    }
    return rect;
}

QPoint startPosition(const QRect &available, const QSize &window)
{
    const auto place = [](int start, int room, int size, int raise) {
        // For x 0, width 1920 and window width 1200, centred is 360 and the clamp to 0..720 keeps
        // it. For y 0, height 1040, window height 700 and raise 40, centred is 150 and stays. A
        // window larger than the room makes the upper limit fall below start, and max() then
        // returns start.
        const int centred = start + (room - size - raise) / 2;
        return std::max(start, std::min(centred, start + room - size));
    };
    return QPoint(place(available.x(), available.width(), window.width(), 0),
        place(available.y(), available.height(), window.height(), 40));
}

QRect startGeometry(const QRect &available, const QSize &window)
{
    // Each dimension is cut on its own: 1400 x 900 on a 1280 x 1000 area becomes 1280 x 900.
    const QSize size = window.boundedTo(available.size());
    return QRect(startPosition(available, size), size);
}
