// The keyboard picture as the lighting engine sees it: key buttons and side-light cells.
#include "keyboardlightview.h"

#include "keys/keyboardpage.h"
#include "keys/sidelightbuttoncustom.h"

namespace {
// Fully transparent black. setLightOff paints the side cells with it, and setSideColor paints it
// in place of the asked colour while the light is off.
const QColor kUnlit(0, 0, 0, 0);
} // namespace

void keyboardLightView::setKeyboardPage(keyboardPage *page)
{
    // Every grid position is overwritten. Positions the page has no button for, or all of them
    // when the page is null, become null guards that key() reports as empty. Each key that is
    // found gets the current off state at once.
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 22; ++c) {
            m_keys[r][c] = page ? page->m_keyButtons[r][c] : nullptr;
            if (keyboardButCustom *button = key(r, c))
                button->setLightOff(m_isLightOff);
        }
    }
}

void keyboardLightView::setSideCells(const QList<sideLightButtonCustom *> &cells)
{
    // The old cells are dropped, not merged. A cell handed over while the light is off starts
    // unlit; when the light is on, it keeps its colour until the engine paints it.
    m_sideCells.clear();
    for (sideLightButtonCustom *cell : cells) {
        m_sideCells.append(cell);
        if (m_isLightOff && cell)
            cell->setColor(kUnlit);
    }
}

void keyboardLightView::setLightOff(bool off)
{
    m_isLightOff = off;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 22; ++c)
            if (keyboardButCustom *button = key(r, c))
                button->setLightOff(off);
    if (!off)
        return; // the engine paints the side cells again
    // The guarded pointers let a cell deleted since setSideCells be skipped here.
    for (const QPointer<sideLightButtonCustom> &cell : qAsConst(m_sideCells))
        if (cell)
            cell->setColor(kUnlit);
}

keyboardButCustom *keyboardLightView::key(int row, int column) const
{
    if (row < 0 || row >= 6 || column < 0 || column >= 22)
        return nullptr;
    return m_keys[row][column].data();
}

bool keyboardLightView::hasKey(int row, int column) const
{
    return key(row, column) != nullptr;
}

QColor keyboardLightView::keyColor(int row, int column) const
{
    const keyboardButCustom *button = key(row, column);
    return button ? button->keyColor() : QColor();
}

void keyboardLightView::setKeyColor(int row, int column, const QColor &color)
{
    if (keyboardButCustom *button = key(row, column))
        button->setKeyColor(color);
}

void keyboardLightView::setSideColor(int index, const QColor &color)
{
    if (index < 0 || index >= m_sideCells.size())
        return;
    if (sideLightButtonCustom *cell = m_sideCells[index].data())
        cell->setColor(m_isLightOff ? kUnlit : color);
}

bool keyboardLightView::isSideCellValid(int index) const
{
    if (index < 0 || index >= m_sideCells.size())
        return false;
    const sideLightButtonCustom *cell = m_sideCells[index].data();
    // Only a validity status of exactly 1 counts. A null or deleted cell is invalid.
    return cell && cell->m_validStatus == 1;
}
