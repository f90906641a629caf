// The on-screen keyboard of the device page, from which the remap and
// combination editors pick keys.
#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

class DSoftKeyboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DSoftKeyboardPage(QWidget *parent = nullptr);
    // Loads the soft keys for the model's layout code; fills m_softKeyMap.
    void loadKeyboardInfo(QString model);
    // 0 single key (remap), 1 key combination, 2 none.
    void setSelectMode(int mode) { m_selectMode = mode; }
    void changAppTheme() { }

    QMap<int, QString> m_softKeyMap; // key code -> key name
    QString m_model;
    int m_selectMode = 2;

signals:
    void sigSoftKeyboardAlreadyLoad();
    void sigSoftKeyboardClicked(int keyDec, QString keyCharacter);
};
