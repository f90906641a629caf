// The toast notice: a short message that fades out.
#pragma once

#include "cbnoticeinterface.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

struct ThemeColor;
class QGraphicsOpacityEffect;
class QPropertyAnimation;

// The toast notice: one line of text in a rounded translucent box, fully
// visible for the hold time, fading out over the last second, then hidden.
// A press hides it at once; it never takes focus. Owned by its parent window,
// which asks for a centre with showNoticeAt in its own coordinates; the box
// stands as near to it as it can without covering a control, a text or
// another notice of the same window. Without a parent it is a frameless tool
// window placed in screen coordinates. It starts in the theme's colours.
// GUI thread only.
class CbNotice : public QWidget, public CbNoticeInterface
{
    Q_OBJECT
public:
    explicit CbNotice(QWidget *parent = nullptr);
    ~CbNotice() override;

    void showNoticeAt(QString text, QPoint center) override;
    void showNotice(QString text) override;
    void reshowNotice() override;

    void setFontPixelSize(int px);
    // The theme's look: its background at alpha 200 (whatever alpha the
    // theme gives), its font at 14 px, and for the text its accent colour,
    // or its text colour, white or black where the accent does not read.
    void followTheme(const ThemeColor &theme);
    // The first of the candidates that reads on the background (contrast
    // ratio of 4.5 or more), else the one that reads best.
    static QColor readableOn(const QColor &background, const QList<QColor> &candidates);
    void setTextColor(QColor color);
    void setBackgroundColor(QColor color);
    void setFadeTime(int ms);
    int fadeTime() const { return m_fadeTime; }
    // Time at full opacity; 1300 ms unless a test shortens it.
    void setHoldTime(int ms);
    int holdTime() const { return m_holdTime; }
    void setNoticeHeight(int px);
    int noticeHeight() const { return m_noticeHeight; }
    int noticeTextWidth() const;

    QString text() const { return m_text; }
    QColor textColor() const { return m_textColor; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QPoint defaultCenter() const { return m_defaultCenter; }
    // Corner radius of the box for a notice height.
    static int cornerRadius(int noticeHeight);

signals:
    void sigFinished();

public slots:
    void onActiveHideAnimation();
    void onHideAnimotionFinish();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void placeAt(QPoint center);
    // Where a box of the notice's size centred near center covers the least
    // of what the window shows, in the parent's coordinates.
    QPoint freeCenterNear(QPoint center) const;
    void applyThemeColours(const ThemeColor &theme);
    void startShowSequence();

    int m_noticeHeight = 40;
    int m_holdTime = 1300;
    int m_fadeTime = 1000;
    QColor m_textColor { 255, 49, 53, 255 };
    QColor m_backgroundColor { 25, 25, 25, 200 };
    QPoint m_defaultCenter;
    QString m_text;
    QPropertyAnimation *m_animation = nullptr;
    QGraphicsOpacityEffect *m_opacityEffect = nullptr;
};
