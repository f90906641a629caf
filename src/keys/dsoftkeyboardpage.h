// The on-screen keyboard of the device page, from which the remap and
// combination editors pick keys, and the program's key-name map.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>
#include <QWidget>

#include "keys/keylayout.h"

class KeyCaptionGroup;
class QFrame;
class SoftKeyboardButCustom;

// A fixed 700 x 150 board with one key button per key of a full-size layout,
// chosen by the model's keyboard layout code (US for unknown models). Loading
// a layout also fills m_keyNameMap, the name under which every key code is
// shown; the device page copies it on sigSoftKeyboardAlreadyLoad(). The key
// buttons themselves are made when the board is first seen after a load
// (m_keyButtonMap is empty until then): a board no page shows holds no
// hundred styled buttons.
//
// While a combination is typed into the focused combination edit, clicks mark
// keys selected: any number of ordinary keys and at most two modifiers.
// Every click is reported, a refused third modifier included.
class DSoftKeyboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DSoftKeyboardPage(QWidget *parent = nullptr);

    // Replaces the keys with the model's layout. A missing or broken layout
    // leaves no keys and emits nothing, so the last copy of the names stays.
    void loadKeyboardInfo(const QString &model);
    // 0 remap, 1 key combination, 2 none.
    void setSelectMode(int mode) { m_selectMode = mode; }
    void setKeyFocusIn(bool focus) { m_isKeyFocusIn = focus; }
    void changAppTheme();
    void resetClickedKeys();
    // Unmarks one key that the combination refused, unless a click marked it.
    void resetKeyStatusToDefault(int keyDec);

    QMap<int, SoftKeyboardButCustom *> m_keyButtonMap;
    QMap<int, QString> m_keyNameMap;
    QList<SoftKeyboardButCustom *> m_clickedKeyList;
    int m_selectMode = -1;
    bool m_isKeyFocusIn = false;
    int m_modifierCount = 0;
    int m_languageNum = 31;
    QString m_highlightColor = QStringLiteral("255,49,53");
    QString m_keyTextColor = QStringLiteral("30,30,30");
    QString m_keyColor = QStringLiteral("75,75,75");

signals:
    void sigSoftKeyboardClicked(int keyDec, QString keyCharacter);
    void sigSoftKeyboardAlreadyLoad();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void onKeyButtonClicked();

private:
    void dropKeys();
    void buildKeys();
    void addFixedNames();
    void applyThemeToKeys();

    QFrame *m_frameBg = nullptr;
    // The keys' captions are drawn at one size.
    KeyCaptionGroup *m_captionGroup = nullptr;
    QVector<keyLayoutKey> m_layoutKeys; // the loaded layout, captions as shown
    bool m_isKeysBuilt = true; // no loaded layout waits for its buttons
};
