// A layout that wraps widgets into rows like words in a paragraph.
#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

// Lays widgets out left to right in rows, wrapping like words in a
// paragraph. Every item keeps its size hint; the height follows from the
// width. A negative spacing means the parent's (or the item's) style value.
// The layout owns its items.
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget *parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit FlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    Qt::Orientations expandingDirections() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

    int horizontalGap() const;
    int verticalGap() const;

    // Insert without reparenting the widget or invalidating the layout.
    void insertLayoutItem(int index, QLayoutItem *item);
    void insertLayoutWidget(int index, QWidget *widget);

private:
    // Places the items in rect (or only measures, when testOnly) and returns
    // the height used, both vertical margins included.
    int arrangeItems(const QRect &rect, bool testOnly) const;
    int parentSpacing(QStyle::PixelMetric pm) const;
    int itemGap(QLayoutItem *item, int spacing, QStyle::PixelMetric pm, Qt::Orientation orientation) const;
    // The margin when all four contents margins agree, else -1.
    int uniformMargin() const;

    QList<QLayoutItem *> m_items;
    int m_hSpace;
    int m_vSpace;
};
