// The toast notice for graphics scenes.
#pragma once

#include "cbnoticeinterface.h"

#include <QColor>
#include <QGraphicsWidget>
#include <QPoint>
#include <QString>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// The toast notice for graphics scenes: the same box and timing as CbNotice
// (the fade always lasts one second), drawn as an item of a scene and
// positioned in its parent item's coordinates. GUI thread only.
class CbGraphicsNotice : public QGraphicsWidget, public CbNoticeInterface
{
    Q_OBJECT
public:
    explicit CbGraphicsNotice(QGraphicsItem *parent = nullptr);
    ~CbGraphicsNotice() override;

    void showNoticeAt(QString text, QPoint center) override;
    void showNotice(QString text) override;
    void reshowNotice() override;

    void setDuration(int ms);
    void setFontPixelSize(int px);
    void setNoticeHeight(int px);
    void setTextColor(QColor color);
    // 0 radius by height, 1 radius 2, anything else no box.
    void setBackgroundStyle(int style) { m_backgroundStyle = style; }
    int noticeTextWidth() const;
    QString text() const { return m_text; }
    QPoint defaultCenter() const { return m_defaultCenter; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void sigFinished();

public slots:
    void onActiveHideAnimation();
    void onHideAnimotionFinish();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void showAt(QPoint center);

    int m_backgroundStyle = 0;
    int m_noticeHeight = 40;
    int m_holdTime = 1300;
    QColor m_textColor { 254, 254, 254, 255 };
    QColor m_backgroundColor { 25, 25, 25, 160 };
    QPoint m_defaultCenter;
    QString m_text;
    QPropertyAnimation *m_animation = nullptr;
    QGraphicsOpacityEffect *m_opacityEffect = nullptr;
};
