// The on-board editing page of the device page (the three key layers the
// keyboard keeps) and the panel that explains application and on-board mode.
#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

class SoftKeyboardButCustom;

// The on-board layout: one key of type 1 per key of the model's layout, on
// which the captions of the current layer's functions are written. One key
// is selected at a time.
class DOnboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DOnboardPage(QWidget *parent = nullptr);
    // Replaces the keys with the model's layout; a missing layout leaves none.
    void loadKeyboardInfo(const QString &model, int languageNum);
    void changAppTheme() { }

    // Key code to key of the layout.
    QMap<int, SoftKeyboardButCustom *> m_keyButtonMap;

private:
    void selectKey(SoftKeyboardButCustom *key);
};

// Shown in an arrow pop-up while the pointer rests on the mode bar's "?".
class onboardExplainDia : public QWidget
{
    Q_OBJECT
public:
    explicit onboardExplainDia(QWidget *parent = nullptr);
};
