// The keyboard picture of the device page: one key button per key of the
// model's layout, laid over the model's picture. Until the picture is drawn
// it keeps the states the device page sets, so the page's tabs can be
// followed.
#pragma once

#include "keys/keybuttoncell.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class xmlInterface;

class keyboardButCustom : public QWidget
{
    Q_OBJECT
public:
    explicit keyboardButCustom(QWidget *parent = nullptr);
    void setCustomKeyStatus(bool custom);
    void setSelectStatus(bool selected, bool repaint);
    // The key's light colour; repainted only while the key shows its light.
    void setKeyColor(const QColor &color);
    QColor keyColor() const { return m_lightColor; }

    bool m_isLightPreview = false; // shows the lighting engine's colour
    bool m_isCustomKey = false;
    bool m_isSelected = false;
    QColor m_lightColor;
};

class keyboardPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 22;

    explicit keyboardPage(QWidget *parent = nullptr);
    void setDeviceModel(QString model);
    void setXmlPath(const char *profilePath, const char *macroPath, xmlInterface *store);
    void changAppTheme() { }
    void clearSelectKey() { }
    void clearSelectKeyList() { }
    void hideKeyTool() { }
    void setKeyMode(int selectState, int keyLook);
    void setLightMode(bool on);
    void setSideLightVisible(bool visible);
    void setCustomLightMode(bool on);

    keyboardButCustom *m_keyButtons[kRows][kColumns] = {};
    QMap<int, keyboardButCustom *> m_keyButtonMap; // key code -> button
    QMap<int, keyButtonCell> m_keyInfoMap; // handed to the device link
    int m_currentProfileIndex = 1;
    QMap<int, QString> m_softKeyMap;
    bool m_isSupportOnboard = false;
    int m_hidDeviceType = 1;
    QString m_model;
    QByteArray m_profileXmlPath;
    QByteArray m_macroXmlPath;
    xmlInterface *m_xmlInterface = nullptr;
    // What the device page last asked for.
    bool m_lightMode = false;
    bool m_sideLightVisible = false;
    bool m_customLightMode = false;
    int m_keySelectState = 0;
    int m_keyLook = 1;

signals:
    void sigKeyboardAlreadyLoad();
    void sigUpdateCustomLight();
    void sigKeyboardClicked(int keyDec, QString keyCharacter);
    void sigKeyboardClicked_Special(int keyDec, QString keyCharacter);

public slots:
    void onDragArea(int startX, int startY, int endX, int endY);
    void onDragAreaMousePress() { }
};
