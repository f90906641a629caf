// Row button of the device page's function lists.
#include "custombutton.h"

#include "guiresources.h"

#include <QPainter>
#include <QPixmap>

CustomButton::CustomButton(QWidget *parent)
    : QToolButton(parent)
{
    initZevrinGuiResources();
    setFocusPolicy(Qt::NoFocus);
}

void CustomButton::setImageAndText(QString image, QString text)
{
    m_imagePath = image;
    m_caption = text;
    update();
}

void CustomButton::setSelected(bool selected)
{
    m_selected = selected;
    m_hovered = false;
    update();
}

void CustomButton::setTwoNumbers(int first, int second)
{
    m_first = first;
    m_second = second;
}

void CustomButton::setThemeColor(QColor selectedBackground, QColor hoverBackground, QColor normalBackground,
    QColor captionColor, QColor selectedCaptionColor, QString fontFamily)
{
    m_selectedBackground = selectedBackground;
    m_hoverBackground = hoverBackground;
    m_normalBackground = normalBackground;
    m_captionColor = captionColor;
    m_selectedCaptionColor = selectedCaptionColor;
    m_fontFamily = fontFamily;
}

QString CustomButton::selectedImagePath(const QString &imagePath)
{
    const int dot = imagePath.lastIndexOf('.');
    if (dot < 3)
        return imagePath;
    QString selected = imagePath;
    selected.replace(dot - 3, 3, "Sel");
    return selected;
}

void CustomButton::enterEvent(QEvent *event)
{
    if (!m_selected) {
        m_hovered = true;
        update();
    }
    QWidget::enterEvent(event);
}

void CustomButton::leaveEvent(QEvent *event)
{
    if (!m_selected) {
        m_hovered = false;
        update();
    }
    QWidget::leaveEvent(event);
}

void CustomButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area = contentsRect();
    if (m_selected) {
        painter.fillRect(area, m_selectedBackground);
        painter.drawPixmap(QRect(15, 10, 16, 16), QPixmap(selectedImagePath(m_imagePath)));
    } else {
        painter.fillRect(area, m_hovered ? m_hoverBackground : m_normalBackground);
        painter.drawPixmap(QRect(15, 10, 15, 15), QPixmap(m_imagePath));
    }

    QPen pen = painter.pen();
    pen.setColor(m_selected ? m_selectedCaptionColor : m_captionColor);
    pen.setWidth(1);
    painter.setPen(pen);
    QFont captionFont(m_fontFamily, 9, QFont::Bold);
    painter.setFont(captionFont);
    painter.drawText(QRect(43, 10, 140, 50), Qt::AlignLeft, m_caption);
}
