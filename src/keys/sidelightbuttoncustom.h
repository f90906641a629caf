// One side-light LED cell on the keyboard picture.
#pragma once

#include "widgets/lightcellbutton.h"

// A translucent strip in the cell's colour fading out to both ends: along
// its length for a wide or high cell; a square cell shows nothing.
class sideLightButtonCustom : public lightCellButton
{
    Q_OBJECT
public:
    explicit sideLightButtonCustom(QWidget *parent = nullptr);

    bool m_isDrawRounded = false;

protected:
    void paintEvent(QPaintEvent *event) override;
};
