// The colour gradient editor and its preview strip.
#include "colorbuilduptoolarea.h"

#include "colortoolmath.h"

#include <QDebug>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "app/logcategories.h"

namespace {
// Markers are 20 px tall, so at y 12 they end at y 32, just above the bar painted from y 35. Both
// setColorList and a drag use this y, so dragging only ever changes a marker's x.
constexpr int kMarkerY = 12;

// Pairs each position with its colour; a shorter list leaves the rest out.
QLinearGradient gradientOf(
    const QPointF &start, const QPointF &end, const QList<double> &positions, const QList<QColor> &colors)
{
    QLinearGradient gradient(start, end);
    // Stops are paired by index. For example, three positions and two colours give two stops, and
    // the third position is ignored.
    const int count = qMin(positions.size(), colors.size());
    for (int i = 0; i < count; ++i)
        gradient.setColorAt(qBound(0.0, positions.at(i), 1.0), colors.at(i));
    return gradient;
}
} // namespace

ColorBuildUpSlider::ColorBuildUpSlider(int index, QWidget *parent)
    : QWidget(parent)
    , m_index(index)
{
    // The upper 10 x 10 holds the colour square and the lower 10 rows hold the pointer triangle.
    setFixedSize(10, 20);
}

void ColorBuildUpSlider::setSliderColor(const QColor &markerColor, const QColor &color)
{
    m_markerColor = markerColor;
    m_color = color;
    update();
}

void ColorBuildUpSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(m_markerColor);
    painter.setBrush(m_markerColor);
    // The triangle's base runs along y 10, under the square, and its tip is at the bottom centre
    // (5, 20).
    const QPoint pointer[3] = { QPoint(5, 20), QPoint(0, 10), QPoint(10, 10) };
    painter.drawPolygon(pointer, 3, Qt::OddEvenFill);
    painter.setPen(m_color);
    painter.setBrush(m_color);
    painter.drawRect(0, 0, 10, 10);
}

void ColorBuildUpSlider::mousePressEvent(QMouseEvent *event)
{
    // Only a left press selects the marker. Any release deselects it, even the release that
    // follows a right press.
    if (event->button() == Qt::LeftButton)
        emit sigSelectSliderStatus(true);
    else if (event->button() == Qt::RightButton)
        qCDebug(lcLighting) << "---------- RightButton ADD ---------";
}

void ColorBuildUpSlider::mouseReleaseEvent(QMouseEvent *)
{
    emit sigSelectSliderStatus(false);
}

ColorBuildUpToolArea::ColorBuildUpToolArea(QWidget *parent)
    : QWidget(parent)
{
    qCDebug(lcLighting) << "--------------------- ColorBuildUpToolArea init OVER -----------------------";
}

void ColorBuildUpToolArea::setColorList(const QList<colorBuildUpInfo> &stops, int count)
{
    // The old markers are deleted and the drag state is cleared, so a drag that was under way
    // cannot go on with a marker that no longer exists.
    qDeleteAll(m_sliderMap);
    m_sliderMap.clear();
    m_selectedSlider = nullptr;
    m_sliderSelected = false;
    m_selectedIndex = -1;
    m_listColor.clear();

    // For example, count 10 with six stops gives 6, and a negative count gives 0, which leaves no
    // markers and empty lists.
    const int n = qBound(0, count, stops.size());
    m_stopList = stops.mid(0, n);
    m_lastIndex = n - 1;
    // Six stops give the positions 0, .2, .4, .6, .8 and 1, in the same index order as the markers
    // and colours.
    m_listColorScale = colortoolmath::gradientStopPositions(n);
    for (int i = 0; i < n; ++i) {
        const colorBuildUpInfo &stop = m_stopList.at(i);
        auto *marker = new ColorBuildUpSlider(i, this);
        marker->setSliderColor(stop.markerColor, stop.stopColor);
        connect(marker, &ColorBuildUpSlider::sigSelectSliderStatus, this, &ColorBuildUpToolArea::onSelectSliderStatus);
        m_sliderMap.insert(i, marker);
        // x depends on the width at this moment, so the editor must already have its final size.
        // For width 185 and six stops the spacing is 173 / 5 = 34, which puts the markers at 0,
        // 34, 68, 102, 136 and 170.
        marker->move(colortoolmath::gradientMarkerX(i, n, width()), kMarkerY);
        marker->show();
        m_listColor << stop.stopColor;
    }
    // Emitting once after the rebuild hands the new gradient to any connected preview before the
    // user drags anything.
    emit sigUpdataColorBuildUp(m_listColorScale, m_listColor);
    update();
}

void ColorBuildUpToolArea::onSelectSliderStatus(bool selStatus)
{
    // On release only the index is cleared. m_selectedSlider keeps pointing at the marker, but
    // m_sliderSelected becomes false, and that alone stops mouseMoveEvent.
    if (selStatus)
        m_selectedSlider = qobject_cast<ColorBuildUpSlider *>(sender());
    else
        m_selectedIndex = -1;
    m_sliderSelected = selStatus;
}

void ColorBuildUpToolArea::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_sliderSelected || !m_selectedSlider)
        return;
    const int x = qRound(event->localPos().x());
    // x is in the editor's coordinates. With width 185, x 86 gives 86 / 173 ≈ 0.497, while x 0 or
    // x 173 and beyond give -1, so the drag stops short of both ends.
    const double position = colortoolmath::gradientDragPosition(x, width());
    if (position < 0)
        return;
    // The marker's left edge follows the pointer, which matches how gradientMarkerX places the
    // left edges.
    m_selectedSlider->move(x, kMarkerY);
    m_selectedIndex = m_selectedSlider->index();
    if (m_selectedIndex < 0 || m_selectedIndex >= m_listColorScale.size())
        return;
    // Only the dragged stop's position changes. The lists stay in index order even after markers
    // cross each other.
    m_listColorScale[m_selectedIndex] = position;
    emit sigUpdataColorBuildUp(m_listColorScale, m_listColor);
    update();
}

void ColorBuildUpToolArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        qCDebug(lcLighting) << "---------- RightButton ---------";
}

void ColorBuildUpToolArea::wheelEvent(QWheelEvent *event)
{
    qCDebug(lcLighting) << "--------------------wheelEvent degrees:" << event->angleDelta().y();
}

void ColorBuildUpToolArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The gradient runs along a horizontal line across the whole widget width, while the bar is
    // inset 6 px on the left and 7 px on the right.
    painter.setBrush(gradientOf(QPointF(0, 10), QPointF(width(), 10), m_listColorScale, m_listColor));
    painter.drawRect(QRect(QPoint(6, 35), QPoint(width() - 7, 69)));
}

buildUpColorShowArea::buildUpColorShowArea(QWidget *parent)
    : QWidget(parent)
{
    // A translucent background lets the parent show through until a gradient arrives.
    setAttribute(Qt::WA_TranslucentBackground);
}

void buildUpColorShowArea::setColorBuildUp(const QList<double> &listColorScale, const QList<QColor> &listColor)
{
    m_listColorScale = listColorScale;
    m_listColor = listColor;
    m_haveColor = true;
    update();
}

void buildUpColorShowArea::paintEvent(QPaintEvent *)
{
    // Until setColorBuildUp has been called, nothing is painted.
    if (!m_haveColor)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), gradientOf(QPointF(0, 0), QPointF(width(), 0), m_listColorScale, m_listColor));
}
