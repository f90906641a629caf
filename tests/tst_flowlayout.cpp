// Tests of the flow layout.
#include "widgets/flowlayout.h"

#include <QtTest>

// Registers QMargins with the meta-type system so it can serve as a data column and be fetched
// with QFETCH.
Q_DECLARE_METATYPE(QMargins)
#include <QWidget>

#include <memory>
#include <vector>

class tst_FlowLayout : public QObject
{
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void styleSpacingWhenUnset();
    void emptyLayout_data();
    void emptyLayout();
    void outOfRangeIndexes();
};

using Sizes = QList<QSize>;
using Rects = QList<QRect>;

void tst_FlowLayout::geometry_data()
{
    QTest::addColumn<Sizes>("sizes");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<int>("hSpacing");
    QTest::addColumn<int>("vSpacing");
    QTest::addColumn<int>("width");
    QTest::addColumn<Rects>("expected"); // hidden items are skipped here
    // Expected result of heightForWidth(width), margins included.
    QTest::addColumn<int>("height");

    const QMargins none(0, 0, 0, 0);
    // The right edge is the last pixel column: an item ending on it wraps.
    QTest::newRow("ends on the last column: wraps") << Sizes { { 50, 20 }, { 50, 20 } } << QList<int> {} << none << 0
                                                    << 0 << 100 << Rects { { 0, 0, 50, 20 }, { 0, 20, 50, 20 } } << 40;
    // Two items of 49 end at column 97, left of the last column 99, so the second stays on the
    // first row at x 49 and the height is 20.
    QTest::newRow("one pixel short: shares the row") << Sizes { { 49, 20 }, { 49, 20 } } << QList<int> {} << none << 0
                                                     << 0 << 100 << Rects { { 0, 0, 49, 20 }, { 49, 0, 49, 20 } } << 20;
    // An item wider than the layout still takes the empty first row for itself at x 0 instead of
    // wrapping first; the next item wraps below it, giving 10 + 10 = 20.
    QTest::newRow("oversize item alone, next wraps")
        << Sizes { { 150, 10 }, { 30, 10 } } << QList<int> {} << none << 0 << 0 << 100
        << Rects { { 0, 0, 150, 10 }, { 0, 10, 30, 10 } } << 20;
    QTest::newRow("oversize item after another") << Sizes { { 30, 10 }, { 150, 10 } } << QList<int> {} << none << 0 << 0
                                                 << 100 << Rects { { 0, 0, 30, 10 }, { 0, 10, 150, 10 } } << 20;
    // 40 + 40 fits, but the third item would end at 120 and wraps; its row starts at y 30, the
    // height of the tallest item, so the total is 40.
    QTest::newRow("row as high as its tallest item")
        << Sizes { { 40, 10 }, { 40, 30 }, { 40, 10 } } << QList<int> {} << none << 0 << 0 << 100
        << Rects { { 0, 0, 40, 10 }, { 40, 0, 40, 30 }, { 0, 30, 40, 10 } } << 40;
    // The hidden item adds no width but one gap of 5 is still counted for it: the third item
    // starts at 20 + 5 + 5 = 30.
    QTest::newRow("hidden item costs one gap")
        << Sizes { { 20, 10 }, { 20, 10 }, { 20, 10 } } << QList<int> { 1 } << none << 5 << 0 << 200
        << Rects { { 0, 0, 20, 10 }, { 30, 0, 20, 10 } } << 10;
    // Left margin 5 and gap 10 put the second item at 55; the third would end at 145, past column
    // 96 (100 less right margin 3, less 1), so it wraps to y 2 + 10 + 6 = 18, and the height is 18
    // + 10 + bottom margin 4 = 32.
    QTest::newRow("margins and gaps") << Sizes { { 40, 10 }, { 40, 10 }, { 40, 10 } } << QList<int> {}
                                      << QMargins(5, 2, 3, 4) << 10 << 6 << 100
                                      << Rects { { 5, 2, 40, 10 }, { 55, 2, 40, 10 }, { 5, 18, 40, 10 } } << 32;
}

void tst_FlowLayout::geometry()
{
    QFETCH(Sizes, sizes);
    QFETCH(QList<int>, hidden);
    QFETCH(QMargins, margins);
    QFETCH(int, hSpacing);
    QFETCH(int, vSpacing);
    QFETCH(int, width);
    QFETCH(Rects, expected);
    QFETCH(int, height);

    QWidget container;
    auto *layout = new FlowLayout(&container, 0, hSpacing, vSpacing);
    layout->setContentsMargins(margins);
    std::vector<QWidget *> items;
    for (int i = 0; i < sizes.size(); ++i) {
        auto *item = new QWidget(&container);
        item->setFixedSize(sizes.at(i));
        // Hidden before it joins the layout, so the layout sees it as hidden from the start.
        if (hidden.contains(i))
            item->hide();
        layout->addWidget(item);
        items.push_back(item);
    }

    // heightForWidth is checked before any geometry is set, so it must not depend on an earlier
    // layout pass.
    QCOMPARE(layout->heightForWidth(width), height);
    // The 500 pixel height is more than any of these rows need, so only the width decides where
    // items wrap.
    layout->setGeometry(QRect(0, 0, width, 500));
    Rects placed;
    for (int i = 0; i < int(items.size()); ++i)
        if (!hidden.contains(i))
            placed << items[i]->geometry();
    QCOMPARE(placed, expected);
}

void tst_FlowLayout::styleSpacingWhenUnset()
{
    QWidget container;
    // -1 for both gaps makes the layout take its spacing from the container's style metrics.
    auto *layout = new FlowLayout(&container, -1, -1, -1);
    QCOMPARE(layout->horizontalGap(),
        container.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &container));
    QCOMPARE(
        layout->verticalGap(), container.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, &container));

    FlowLayout explicitGaps(&container, 0, 0, 0);
    QCOMPARE(explicitGaps.horizontalGap(), 0);
    QCOMPARE(explicitGaps.verticalGap(), 0);
}

void tst_FlowLayout::emptyLayout_data()
{
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<int>("height");
    // With no items the expected sizes fit twice the margin less one: 0 gives -1, equal margins of
    // 5 give 9, and unequal margins, counted as -1, give -3; the height for any width is top plus
    // bottom margin: 0, 10 and 5.
    QTest::newRow("no margins") << QMargins(0, 0, 0, 0) << QSize(-1, -1) << 0;
    QTest::newRow("equal margins") << QMargins(5, 5, 5, 5) << QSize(9, 9) << 10;
    // Unequal margins count as a margin of -1.
    QTest::newRow("unequal margins") << QMargins(5, 2, 0, 3) << QSize(-3, -3) << 5;
}

void tst_FlowLayout::emptyLayout()
{
    QFETCH(QMargins, margins);
    QFETCH(QSize, minimum);
    QFETCH(int, height);
    QWidget container;
    auto *layout = new FlowLayout(&container, 0, 0, 0);
    layout->setContentsMargins(margins);
    QCOMPARE(layout->minimumSize(), minimum);
    QCOMPARE(layout->sizeHint(), minimum);
    QCOMPARE(layout->heightForWidth(300), height);
    // The layout claims height-for-width even when empty, and asks to grow in no direction.
    QVERIFY(layout->hasHeightForWidth());
    QCOMPARE(layout->expandingDirections(), Qt::Orientations());
}

void tst_FlowLayout::outOfRangeIndexes()
{
    QWidget container;
    auto *layout = new FlowLayout(&container, 0, 0, 0);
    layout->addWidget(new QWidget(&container));
    // Indexes below zero or at count() give null from itemAt and takeAt, and the failed takeAt
    // calls leave the single item in place.
    QCOMPARE(layout->itemAt(-1), nullptr);
    QCOMPARE(layout->itemAt(1), nullptr);
    QCOMPARE(layout->takeAt(1), nullptr);
    QCOMPARE(layout->takeAt(-1), nullptr);
    QCOMPARE(layout->count(), 1);
    // takeAt hands the layout item to the caller; the unique_ptr deletes that item, while the
    // widget stays a child of container.
    std::unique_ptr<QLayoutItem> taken(layout->takeAt(0));
    QVERIFY(taken);
    QCOMPARE(layout->count(), 0);
}

QTEST_MAIN(tst_FlowLayout)
#include "tst_flowlayout.moc"
