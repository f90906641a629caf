// Lists of row widgets in a box layout that ends with a stretch spacer.
#include "rowlistlayout.h"

#include <QBoxLayout>
#include <QWidget>

namespace rowListLayout {

void clearRows(QBoxLayout *layout)
{
    while (layout->count() >= 2) {
        QLayoutItem *item = layout->takeAt(0);
        if (QWidget *row = item->widget()) {
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
}

void appendRow(QBoxLayout *layout, QWidget *row)
{
    layout->insertWidget(layout->count() - 1, row);
}

} // namespace rowListLayout
