// One key of the keyboard picture: an outline and translucent fill over the
// key on the model's picture that show its state and its light colour.
#pragma once

#include <QColor>
#include <QString>
#include <QToolButton>

// Owned by the keyboard picture, GUI thread only. The button never draws its
// caption: the picture beneath shows the legend. setKeyColor is called for
// every key on each lighting tick, so it only stores the colour unless the
// light preview is shown.
class keyboardButCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit keyboardButCustom(QWidget *parent = nullptr);

    void setButtonSize(int width, int height);
    void setButtonPos(int x, int y);
    // Call after setButtonSize: the notch is cut from the lower left.
    void setSpecialEnterKeySize(int notchX, int notchY);
    void setSpecialEnterKey(bool on);
    void setKeyInfo(int code, const QString &caption);
    void setKeyIndex(int row, int column);
    void setThemeColor(const QColor &selected, const QColor &custom);
    void setKeyColor(const QColor &color);
    void setCustomKeyStatus(bool on);
    void setSelectStatus(bool on, bool repaint);
    void setKeyMode(bool on);
    void setCustomLightStatus(bool on);
    void setLightShowStatus(bool on);
    void setDragSelectStatus(bool on);
    // The device's light switched off: the key paints no light but keeps
    // its colour (custom light editing reads it back).
    void setLightOff(bool off);

    int keyDec() const { return m_keyDec; }
    QString keyCharacter() const { return m_keyCharacter; }
    int posX() const { return m_posX; }
    int posY() const { return m_posY; }
    int row() const { return m_row; }
    int column() const { return m_column; }
    QColor keyColor() const { return m_keyColor; }
    bool isSelected() const { return m_isSelected; }
    bool isCustomKey() const { return m_isCustomKey; }
    bool isLightShown() const { return m_isLightShow; }
    bool isLightOff() const { return m_isLightOff; }
    // The light colour the key paints outside key mode.
    QColor shownLightColor() const { return m_isLightOff ? QColor(0, 0, 0, 0) : m_keyColor; }

signals:
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void draw(QPainter &painter, const QColor &fill, const QColor &border);
    void drawKeyRect(QPainter &painter, const QColor &fill, const QColor &border);
    void drawSpecialEnterKey(QPainter &painter, const QColor &fill, const QColor &border);
    void updateEnterMask();

    int m_width = 34;
    int m_height = 38;
    int m_posX = 0;
    int m_posY = 0;
    int m_row = 0;
    int m_column = 0;
    int m_keyDec = 0;
    QString m_keyCharacter;
    bool m_isSpecialEnter = false;
    int m_enterShape = 0;
    int m_notchX = 0;
    int m_notchY = 0;
    bool m_isHovered = false;
    bool m_isSelected = false;
    bool m_isCustomKey = false;
    bool m_isKeyMode = true;
    bool m_isCustomLight = false;
    bool m_isLightShow = false;
    bool m_isDragSelected = false;
    bool m_isLightOff = false;
    QColor m_keyColor { 0, 0, 0, 0 };
    QColor m_hoverFill { 255, 49, 53, 50 };
    QColor m_hoverBorder { 255, 49, 53 };
    QColor m_selectedFill { 255, 128, 0, 50 };
    QColor m_selectedBorder { 255, 128, 0 };
    QColor m_customFill { 255, 49, 53, 50 };
    QColor m_customBorder { 255, 49, 53 };
    QColor m_highlightBorder { 255, 49, 53 };
};
