// The keyboard picture of the device page: one key button per entry of the
// model's key layout, laid over the model's picture, with its side-light
// cells and, on BX432, the round special key.
#pragma once

#include "keys/keyboardbutcustom.h"
#include "keys/keybuttoncell.h"
#include "keys/keylayout.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

class ArrowWidget;
class QFrame;
class dragShowArea;
class sideLightButtonCustom;
class xmlInterface;

// GUI thread only. The device page makes one picture per keyboard it shows
// and loads one model into it. Three ways of use: key assignment (a click
// selects one key), light (clicks select nothing), and custom light editing
// (keys are picked by click or by dragging a rectangle between them).
// A layout that cannot be read leaves the picture without keys; every
// operation then acts on no keys.
class keyboardPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRows = keylayout::kGridRows;
    static constexpr int kColumns = keylayout::kGridColumns;
    // The margin between the picture's edge and the layout's pixel origin.
    static constexpr int kMargin = 10;

    explicit keyboardPage(QWidget *parent = nullptr);
    // The key pop-ups have no parent: they go with the picture.
    ~keyboardPage() override;

    void setDeviceModel(QString model);
    void setXmlPath(const char *profilePath, const char *macroPath, xmlInterface *store);
    void setProfileIndex(int index);
    void changAppTheme();
    void setKeyMode(int selected, int keyMode);
    void setLightMode(bool on);
    void setCustomLightMode(bool on);
    void clearSelectKeyList();
    void clearSelectKey();
    void setSideLightVisible(bool show);
    void setSelectKeyColor(int r, int g, int b);
    void setColorBuildUp(QList<double> stops, QList<QColor> colours);
    // Closes every key pop-up, as a device switch or a page change must.
    void hideKeyTool();
    // The grid cell of every key code, for the device link's key-reactive
    // light; the link keeps a copy, so nothing points into the picture.
    QMap<int, keyButtonCell> keyCells() const;
    void loadKeyboardInfo(const QString &model);
    void parseKeyboardInfo(const QByteArray &text);

    // Grid positions without a layout entry stay null; walkers skip them.
    keyboardButCustom *m_keyButtons[kRows][kColumns] = {};
    QMap<int, keyboardButCustom *> m_keyButtonMap; // key code -> key; the last entry of a code wins
    QMap<int, QString> m_keyCaptionMap;
    QList<sideLightButtonCustom *> m_sideLightList;
    keyboardButCustom *m_specialKey = nullptr;
    keyboardButCustom *m_currentKey = nullptr;
    QList<keyboardButCustom *> m_selectKeyList;
    QList<keyboardButCustom *> m_markedKeyList;
    bool m_lightMode = false;
    bool m_customLightMode = false;
    bool m_sideLightHave = false;
    bool m_supportOnboard = false;
    bool m_specialEnterKey = false;
    bool m_showOnboardSelect = false;
    int m_specialEnterKeyShape = 0;
    int m_hidDeviceType = 1;
    int m_languageNum = 31;
    int m_profileIndex = 1;
    QString m_model;
    QByteArray m_profileXmlPath;
    QByteArray m_macroXmlPath;
    xmlInterface *m_xmlInterface = nullptr;
    // The last gradient handed over; the picture's strip is never shown, so
    // it is kept rather than drawn.
    QList<double> m_colorStops;
    QList<QColor> m_colorStopColors;
    QMap<int, QString> m_softKeyMap; // key names for the tooltips, from the device page
    QString m_textFont;
    QString m_textCheckedColor;
    // The pop-up of the key under the mouse, and every pop-up open; at most one is, since opening one closes
    // the one before. Held weakly: whoever closes one deletes it.
    QPointer<ArrowWidget> m_currentKeyTool;
    QList<QPointer<ArrowWidget>> m_keyToolList;

signals:
    void sigKeyboardAlreadyLoad();
    void sigKeyboardClicked(int keyDec, QString keyCharacter);
    void sigKeyboardClicked_Special(int keyDec, QString keyCharacter);
    void sigUpdateCustomLight();

public slots:
    void onDragArea(int startX, int startY, int endX, int endY);
    void onDragAreaMousePress() { }

private slots:
    void onKeyButtonClicked();
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();
    void onKeyButtonClicked_Special();

private:
    void makeKey(const keyLayoutKey &entry);
    void makeSideLightCell(const keyLayoutSideCell &entry);
    void makeSpecialKey(const keyLayoutKey &entry);
    void applyKeyTheme();
    void closeKeyTool();
    void unmarkPicks();
    template <typename Visit> void forEachGridKey(Visit visit) const;

    QFrame *m_frame = nullptr;
    dragShowArea *m_dragArea = nullptr;
    bool m_loaded = false;
};
