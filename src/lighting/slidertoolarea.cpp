// The captioned level slider.
#include "slidertoolarea.h"

#include "app/ddatamanager.h"
#include "colortoolmath.h"
#include "widgets/themestyles.h"

#include <QPainter>
#include <QSlider>
#include <QStringList>

namespace {
int component(const QStringList &parts, int index)
{
    // A missing part or a non-numeric one reads 0, so the text "200, 10" gives 200, 10 and 0.
    return index < parts.size() ? parts.at(index).trimmed().toInt() : 0;
}
} // namespace

SliderToolArea::SliderToolArea(QWidget *parent)
    : QWidget(parent)
    , m_slider(new QSlider(Qt::Horizontal, this))
{
    m_slider->setMinimum(0);
    // A page step of 1 makes a click on the groove move one level at a time.
    m_slider->setPageStep(1);
    m_slider->setMaximum(m_maxNum);
    connect(m_slider, &QSlider::valueChanged, this, &SliderToolArea::sigValueChanged);

    const ThemeColor &theme = DDataManager::instance()->m_themeColor;
    // The theme's text colour is a comma-separated triple, split here into its three channels.
    const QStringList text = theme.DeviceColorToolSliderTextColor.split(QLatin1Char(','));
    setSliderStyle(component(text, 0), component(text, 1), component(text, 2), theme.DeviceColorToolSliderTopColor,
        theme.DeviceColorToolSliderBottomColor, theme.TextFont);
}

void SliderToolArea::setSliderStyle(
    int red, int green, int blue, const QString &topColor, const QString &bottomColor, const QString &fontFamily)
{
    m_slider->setStyleSheet(themeStyles::levelSlider(topColor, bottomColor));
    m_textColor[0] = red;
    m_textColor[1] = green;
    m_textColor[2] = blue;
    m_fontFamily = fontFamily;
    update();
}

void SliderToolArea::setMaxNum(int maximum)
{
    // The maximum is forced to at least 1 for the step and width math, while the slider itself
    // gets max(0, maximum), so a maximum of 0 gives a slider range of 0..0.
    m_maxNum = maximum > 0 ? maximum : 1;
    // The step comes from the current width, so the widget must be sized before the maximum is
    // set.
    m_step = colortoolmath::sliderStep(width(), m_maxNum);
    m_width = colortoolmath::sliderWidth(m_step, m_maxNum);
    // Height 55 holds the caption row, the slider at y 20..50 and the tick marks at y 50..55.
    setFixedSize(m_width, 55);
    m_slider->setMaximum(qMax(0, maximum));
    update();
}

void SliderToolArea::setValue(int value)
{
    m_slider->setValue(value);
}

void SliderToolArea::setShowText(const QString &caption, const QString &lowText, const QString &highText)
{
    m_caption = caption;
    m_lowText = lowText;
    m_highText = highText;
    update();
}

int SliderToolArea::value() const
{
    return m_slider->value();
}

int SliderToolArea::maximum() const
{
    return m_slider->maximum();
}

void SliderToolArea::resizeEvent(QResizeEvent *event)
{
    m_slider->setGeometry(0, 20, contentsRect().width(), 30);
    QWidget::resizeEvent(event);
}

void SliderToolArea::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setPen(QColor(m_textColor[0], m_textColor[1], m_textColor[2]));
    // Draws maximum + 1 marks at x = 9 + k * step; step 20 with maximum 5 puts them at x 9, 29,
    // ..., 109.
    for (int k = 0; k <= m_maxNum; ++k) {
        const int x = 9 + k * m_step;
        painter.drawLine(x, 50, x, 55);
    }
    QFont font(m_fontFamily);
    font.setPointSize(11);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 80, 25), Qt::AlignLeft | Qt::AlignVCenter, m_caption);
    // The painter is ended before the base paintEvent runs.
    painter.end();
    QWidget::paintEvent(event);
}
