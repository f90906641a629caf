// Lists of row widgets in a box layout that ends with a stretch spacer.
#pragma once

class QBoxLayout;
class QWidget;

// A list of rows (firmware rows, list items) is a box layout whose last
// item is the spacer that keeps the rows at the top.
namespace rowListLayout {
// Takes out every item but the closing spacer; the row widgets are hidden
// at once and deleted through the event loop, so a row whose signal led
// here may still return safely.
void clearRows(QBoxLayout *layout);
// Adds the row at the end of the list, just before the spacer.
void appendRow(QBoxLayout *layout, QWidget *row);
} // namespace rowListLayout
