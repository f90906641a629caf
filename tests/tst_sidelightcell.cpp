// How a side-light cell of the keyboard picture paints its colour.
#include <QtTest>

#include "keys/sidelightbuttoncustom.h"

class tst_SideLightCell : public QObject
{
    Q_OBJECT
private slots:
    void squareCellPaintsNothing();
    void wideCellFadesToBothEnds();
    void highCellFadesDownwards();
};

namespace {
// Renders a cell of the given size, painted pure red, onto a fully transparent premultiplied
// image, so any pixel with alpha above 0 was drawn by the cell; the parent owns the cell and
// deletes it on return.
QImage paintedCell(int width, int height, bool rounded = false)
{
    QWidget parent;
    parent.setAttribute(Qt::WA_NoSystemBackground);
    auto *cell = new sideLightButtonCustom(&parent);
    cell->setButtonSize(width, height);
    cell->m_isDrawRounded = rounded;
    cell->setColor(QColor(255, 0, 0));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    cell->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
} // namespace

void tst_SideLightCell::squareCellPaintsNothing()
{
    // A 10 by 10 cell: all hundred pixels must keep alpha 0.
    const QImage image = paintedCell(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
}

// Transparent at the ends, the full colour in the middle, the same down
// every column.
void tst_SideLightCell::wideCellFadesToBothEnds()
{
    const QImage image = paintedCell(20, 6);
    QVERIFY(qAlpha(image.pixel(0, 3)) < 40);
    QVERIFY(qAlpha(image.pixel(19, 3)) < 40);
    QVERIFY(qAlpha(image.pixel(10, 3)) > 220);
    QVERIFY(qRed(image.pixel(10, 3)) > 220);
    QCOMPARE(image.pixel(10, 1), image.pixel(10, 4));
    // Pixel 5 lies nearer the middle than pixel 1, so it must be more opaque: the fade rises
    // inwards.
    QVERIFY(qAlpha(image.pixel(5, 3)) > qAlpha(image.pixel(1, 3)));
}

void tst_SideLightCell::highCellFadesDownwards()
{
    // A 6 by 20 cell: faint at the top, opaque at row 10, and equal across that row, so the fade
    // runs only vertically.
    const QImage image = paintedCell(6, 20);
    QVERIFY(qAlpha(image.pixel(3, 0)) < 40);
    QVERIFY(qAlpha(image.pixel(3, 10)) > 220);
    QCOMPARE(image.pixel(1, 10), image.pixel(4, 10));
}

QTEST_MAIN(tst_SideLightCell)
#include "tst_sidelightcell.moc"
