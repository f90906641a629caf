// The panel that explains application mode, on-board mode and the layers.
#pragma once

#include <QWidget>

namespace Ui {
class onboardExplainDia;
}

// Fixed texts in the current theme's colours, shown in an arrow pop-up while
// the pointer rests on the device page's "?" button. The page builds a new
// panel on every hover, so the panel takes the theme once and never follows
// a later change itself.
class onboardExplainDia : public QWidget
{
    Q_OBJECT
public:
    explicit onboardExplainDia(QWidget *parent = nullptr);
    ~onboardExplainDia() override;

private:
    void applyTheme();

    Ui::onboardExplainDia *ui;
};
