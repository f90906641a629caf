// A layout that wraps widgets into rows like words in a paragraph.
#include "flowlayout.h"

#include <QWidget>

#include <algorithm>

// The margin goes to all four sides, and the spacings are kept as given, so a negative spacing
// stays negative and is settled each time a gap is asked for.
FlowLayout::FlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_hSpace(hSpacing)
    , m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing)
    : m_hSpace(hSpacing)
    , m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

// The layout owns its items, so it takes each one out and deletes it until takeAt(0) finds nothing
// left.
FlowLayout::~FlowLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

// An empty result means the layout never asks for more room than its items' hints.
Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

// Gives the largest minimum width and the largest minimum height among the items, each taken on
// its own, plus the margin on both sides.
QSize FlowLayout::minimumSize() const
{
    QSize size(-1, -1);
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const int margin = uniformMargin();
    return size + QSize(2 * margin, 2 * margin);
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    // The base class records the rectangle first; only then are the items placed in it.
    arrangeItems(rect, false);
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int FlowLayout::count() const
{
    return m_items.size();
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // Only the width matters here: a zero-height rectangle runs the same wrapping without moving
    // anything and returns the height it would use.
    return arrangeItems(QRect(0, 0, width, 0), true);
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

// These use only the given spacing or the parent's style value; unlike itemGap, they never fall
// back to the item's own style.
int FlowLayout::horizontalGap() const
{
    return m_hSpace >= 0 ? m_hSpace : parentSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalGap() const
{
    return m_vSpace >= 0 ? m_vSpace : parentSpacing(QStyle::PM_LayoutVerticalSpacing);
}

// No bounds check: index must lie from 0 to count(), as QList::insert requires.
void FlowLayout::insertLayoutItem(int index, QLayoutItem *item)
{
    m_items.insert(index, item);
}

void FlowLayout::insertLayoutWidget(int index, QWidget *widget)
{
    m_items.insert(index, new QWidgetItem(widget));
}

int FlowLayout::arrangeItems(const QRect &rect, bool testOnly) const
{
    int left = 0, top = 0, right = 0, bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect area = rect.adjusted(left, top, -right, -bottom);
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;

    for (QLayoutItem *item : m_items) {
        const int hGap = itemGap(item, m_hSpace, QStyle::PM_LayoutHorizontalSpacing, Qt::Horizontal);
        const int vGap = itemGap(item, m_vSpace, QStyle::PM_LayoutVerticalSpacing, Qt::Vertical);
        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + hGap;
        // The first item of a row never wraps, however wide it is.
        if (nextX - hGap > area.right() && lineHeight > 0) {
            x = area.x();
            y = y + lineHeight + vGap;
            nextX = x + hint.width() + hGap;
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = std::max(lineHeight, hint.height());
    }
    // This is the distance from the top of rect to the bottom of the last row, which already
    // includes the top margin, with the bottom margin added.
    return y + lineHeight - rect.y() + bottom;
}

int FlowLayout::itemGap(QLayoutItem *item, int spacing, QStyle::PixelMetric pm, Qt::Orientation orientation) const
{
    // The order is the given spacing, then the parent's style or layout spacing, then the item
    // widget's own push-button spacing. An item that is not a widget, such as a spacer or a nested
    // layout, gets 0.
    if (spacing >= 0)
        return spacing;
    const int fromParent = parentSpacing(pm);
    if (fromParent != -1)
        return fromParent;
    const QWidget *widget = item->widget();
    if (!widget)
        return 0;
    return widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, orientation);
}

int FlowLayout::parentSpacing(QStyle::PixelMetric pm) const
{
    QObject *owner = parent();
    if (!owner)
        return -1;
    if (owner->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(owner);
        return widget->style()->pixelMetric(pm, nullptr, widget);
    }
    // Any parent that is not a widget is taken to be an enclosing layout, whose spacing may itself
    // be -1.
    return static_cast<QLayout *>(owner)->spacing();
}

int FlowLayout::uniformMargin() const
{
    int left = 0, top = 0, right = 0, bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    return (left == top && top == right && right == bottom) ? left : -1;
}
