// The keyboard picture as the lighting engine sees it: the key buttons of
// the grid and the side-light cells.
#pragma once

#include <QList>
#include <QPointer>

#include "lighting/lightkeyview.h"

class keyboardButCustom;
class keyboardPage;
class sideLightButtonCustom;

// Holds guarded pointers, so a picture rebuilt or deleted under a running
// effect is skipped instead of painted.
class keyboardLightView : public lightKeyView
{
public:
    // The page's 6 x 22 key buttons (empty cells stay empty); null clears.
    void setKeyboardPage(keyboardPage *page);
    void setSideCells(const QList<sideLightButtonCustom *> &cells);

    bool hasKey(int row, int column) const override;
    QColor keyColor(int row, int column) const override;
    void setKeyColor(int row, int column, const QColor &color) override;
    int sideCellCount() const override { return m_sideCells.size(); }
    void setSideColor(int index, const QColor &color) override;
    bool isSideCellValid(int index) const override;
    // Kept for keys and cells handed over later. The keys keep their
    // colours and only paint unlit; the side cells are painted unlit.
    void setLightOff(bool off) override;
    bool isLightOff() const { return m_isLightOff; }

private:
    keyboardButCustom *key(int row, int column) const;

    QPointer<keyboardButCustom> m_keys[6][22];
    QList<QPointer<sideLightButtonCustom>> m_sideCells;
    bool m_isLightOff = false;
};
