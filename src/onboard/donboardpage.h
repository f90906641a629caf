// The on-board editing page of the device page (the three key layers the
// keyboard keeps) and the panel that explains application and on-board mode.
#pragma once

#include <QWidget>

class DOnboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DOnboardPage(QWidget *parent = nullptr);
    void changAppTheme() { }
};

// Shown in an arrow pop-up while the pointer rests on the mode bar's "?".
class onboardExplainDia : public QWidget
{
    Q_OBJECT
public:
    explicit onboardExplainDia(QWidget *parent = nullptr);
};
