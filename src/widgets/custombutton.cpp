// Row button of the device page's function lists.
#include "custombutton.h"

#include "elidedtext.h"
#include "guiresources.h"

#include <QPainter>
#include <QPixmap>

namespace {
// The caption starts at x 43, right of the picture drawn from x 15, and keeps 8 px clear on the
// right; a 200 px wide button gives the caption 200 - 43 - 8 = 149 px.
constexpr int kCaptionLeft = 43;
constexpr int kCaptionRightMargin = 8;
} // namespace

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
    // The new caption may now fit or overflow, so whether the whole text is offered as a tool tip
    // is decided again.
    updateCaptionTip();
    update();
}

void CustomButton::setSelected(bool selected)
{
    m_selected = selected;
    // Hover is cleared because enter and leave events leave it alone while the button is selected;
    // without this, a button selected under the pointer would keep the hover shade after it is
    // deselected.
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
    // Nothing is repainted here, but the tip is measured again because the font family changes the
    // caption's width.
    updateCaptionTip();
}

QFont CustomButton::captionFont() const
{
    return QFont(m_fontFamily, 9, QFont::Bold);
}

int CustomButton::captionRoom() const
{
    return width() - kCaptionLeft - kCaptionRightMargin;
}

void CustomButton::updateCaptionTip()
{
    // This uses the same font and room as paintEvent, so the tip is set exactly when the painted
    // caption ends in an ellipsis.
    const bool elided = QFontMetrics(captionFont()).horizontalAdvance(m_caption) > captionRoom();
    setToolTip(elided ? m_caption : QString());
}

void CustomButton::resizeEvent(QResizeEvent *event)
{
    QToolButton::resizeEvent(event);
    // A new width changes captionRoom, so a caption can start or stop being cut.
    updateCaptionTip();
}

QString CustomButton::selectedImagePath(const QString &imagePath)
{
    // For ":/images/device/defaultDef.png" the "Def" before the last dot becomes "Sel". A path
    // with no dot (-1) or fewer than three characters before it is returned unchanged.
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
        // The selected picture is drawn at 16×16 and the normal one at 15×15, from the same
        // top-left corner.
        painter.drawPixmap(QRect(15, 10, 16, 16), QPixmap(selectedImagePath(m_imagePath)));
    } else {
        painter.fillRect(area, m_hovered ? m_hoverBackground : m_normalBackground);
        painter.drawPixmap(QRect(15, 10, 15, 15), QPixmap(m_imagePath));
    }

    QPen pen = painter.pen();
    pen.setColor(m_selected ? m_selectedCaptionColor : m_captionColor);
    pen.setWidth(1);
    painter.setPen(pen);
    const QFont font = captionFont();
    painter.setFont(font);
    // The caption is shortened to the same room that updateCaptionTip measures; a caption longer
    // than one line is not wrapped.
    painter.drawText(QRect(kCaptionLeft, 10, captionRoom(), 50), Qt::AlignLeft,
        ElidedText::shorten(QFontMetrics(font), m_caption, captionRoom()));
}
