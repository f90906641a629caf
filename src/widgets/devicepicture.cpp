// Drawn stand-ins for device pictures.
#include "devicepicture.h"

#include <algorithm>
#include <cmath>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
const QColor kBodyTop(58, 60, 66);
const QColor kBodyBottom(30, 31, 35);
const QColor kKeyTop(78, 81, 88);
const QColor kKeyBottom(48, 50, 55);
const QColor kKeyEdge(20, 21, 24);
const QColor kLegend(150, 155, 165);
// These are width over height: the keyboard is 3.1 times as wide as it is tall, and the mouse is
// taller than it is wide.
constexpr qreal kKeyboardAspect = 3.1;
constexpr qreal kMouseAspect = 0.58;

// The largest rectangle of the given aspect ratio centred in rect.
QRectF fitted(const QRectF &rect, qreal aspect)
{
    // The width is tried first and the height second. With aspect 3.1, a 310×200 rect gives
    // 310×100, and a 310×50 rect gives 155×50.
    QSizeF size(rect.width(), rect.width() / aspect);
    if (size.height() > rect.height())
        size = QSizeF(rect.height() * aspect, rect.height());
    QRectF result(QPointF(), size);
    result.moveCenter(rect.center());
    return result;
}

void paintKey(QPainter &painter, const QRectF &key)
{
    // The corner radius and the edge pen follow the key's height but never drop below 1 px and 0.6
    // px, so tiny keys still get an outline.
    const qreal radius = std::max<qreal>(1.0, key.height() * 0.18);
    painter.setPen(QPen(kKeyEdge, std::max<qreal>(0.6, key.height() * 0.04)));
    QLinearGradient face(key.topLeft(), key.bottomLeft());
    face.setColorAt(0, kKeyTop);
    face.setColorAt(1, kKeyBottom);
    painter.setBrush(face);
    painter.drawRoundedRect(key, radius, radius);
}

// One row of keys spanning the row's width; the bottom row of a board with
// enough keys gets a space bar in its middle.
void paintRow(QPainter &painter, const QRectF &row, int keys, bool bottomRow, qreal gap)
{
    if (keys <= 0)
        return;
    // A space bar is six units wide, so it adds five units. Example: a 100 px row of 5 keys with a
    // 2 px gap gives unit = (100 - 8) / 10 = 9.2. Key 2 is 55.2 px and the others are 9.2 px,
    // which fills exactly 100 px.
    const bool spaceBar = bottomRow && keys >= 5;
    const qreal units = keys + (spaceBar ? 5 : 0);
    const qreal unit = (row.width() - gap * (keys - 1)) / units;
    const int spaceIndex = keys / 2;
    qreal x = row.left();
    for (int i = 0; i < keys; ++i) {
        const qreal w = unit * (spaceBar && i == spaceIndex ? 6 : 1);
        paintKey(painter, QRectF(x, row.top(), w, row.height()));
        x += w + gap;
    }
}
} // namespace

namespace devicepicture {
QVector<int> keyboardRows(int keyCount)
{
    if (keyCount < 1)
        keyCount = 87;
    // The row count is about sqrt(keys / 3.2), kept between 1 and 6. For 87 keys: sqrt(27.19) ≈
    // 5.2, which rounds to 5 rows of 17, and the remainder of 2 makes the rows 18, 18, 17, 17, 17.
    const int rowCount = std::clamp(int(std::lround(std::sqrt(keyCount / 3.2))), 1, 6);
    QVector<int> rows(rowCount, keyCount / rowCount);
    // The remainder goes to the upper rows, as on a real board.
    for (int i = 0; i < keyCount % rowCount; ++i)
        ++rows[i];
    return rows;
}

void paintKeyboard(QPainter &painter, const QRectF &rect, int keyCount, const QColor &accent)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The extra 6 px at the bottom leaves room for the underglow, which reaches up to 6 px below
    // the body.
    const QRectF body = fitted(rect, kKeyboardAspect).adjusted(2, 2, -2, -6);
    const qreal radius = body.height() * 0.08;

    // Underglow in the accent colour.
    QColor glow = accent;
    // Layer i reaches i px below the body with alpha 18 × (7 − i). The faint layers reach furthest
    // and the overlapping ones add up, so the glow is strongest right under the body. The shell
    // drawn next covers the parts above it.
    for (int i = 6; i >= 1; --i) {
        glow.setAlpha(18 * (7 - i));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawRoundedRect(body.adjusted(i, i + 3, -i, i), radius, radius);
    }

    QLinearGradient shell(body.topLeft(), body.bottomLeft());
    shell.setColorAt(0, kBodyTop);
    shell.setColorAt(1, kBodyBottom);
    painter.setPen(QPen(QColor(12, 12, 14), 1));
    painter.setBrush(shell);
    painter.drawRoundedRect(body, radius, radius);

    const QVector<int> rows = keyboardRows(keyCount);
    const qreal margin = body.height() * 0.09;
    // The top margin is 1.6 times the others, leaving the strip where the status lights sit.
    const QRectF deck = body.adjusted(margin, margin * 1.6, -margin, -margin);
    const qreal gap = std::max<qreal>(1.0, deck.height() * 0.025);
    // Every row gets the same height. Five rows on a 100 px deck with a 2.5 px gap are each (100 −
    // 10) / 5 = 18 px.
    const qreal rowHeight = (deck.height() - gap * (rows.size() - 1)) / rows.size();
    for (int r = 0; r < rows.size(); ++r) {
        const QRectF row(deck.left(), deck.top() + r * (rowHeight + gap), deck.width(), rowHeight);
        paintRow(painter, row, rows.at(r), r == rows.size() - 1, gap);
    }

    // Status lights in the top strip.
    const qreal led = margin * 0.35;
    for (int i = 0; i < 3; ++i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(i == 0 ? accent : kLegend.darker(180));
        // The three lights run right to left, 0.9 margin apart; only the rightmost one takes the
        // accent colour.
        painter.drawEllipse(QPointF(body.right() - margin * (1.2 + i * 0.9), body.top() + margin * 0.85), led, led);
    }
    painter.restore();
}

void paintMouse(QPainter &painter, const QRectF &rect, const QColor &accent)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = fitted(rect, kMouseAspect).adjusted(3, 3, -3, -3);
    const qreal w = body.width();
    const qreal h = body.height();

    QPainterPath shell;
    // A radius of half the width turns the top and bottom into semicircles.
    shell.addRoundedRect(body, w * 0.5, w * 0.5);
    QLinearGradient face(body.topLeft(), body.topRight());
    face.setColorAt(0, kBodyBottom);
    face.setColorAt(0.5, kBodyTop);
    face.setColorAt(1, kBodyBottom);
    painter.setPen(QPen(QColor(12, 12, 14), 1));
    painter.setBrush(face);
    painter.drawPath(shell);

    // The split between the two buttons and the palm part.
    painter.setPen(QPen(kKeyEdge, std::max<qreal>(1.0, w * 0.025)));
    painter.drawLine(QPointF(body.center().x(), body.top() + 2), QPointF(body.center().x(), body.top() + h * 0.38));
    // Angles are in sixteenths of a degree: the arc starts at 200° and spans 140°, drawing the
    // lower curve of the ellipse that parts the buttons from the palm.
    painter.drawArc(QRectF(body.left(), body.top() + h * 0.2, w, h * 0.36), 200 * 16, 140 * 16);

    // Wheel and the accent-coloured logo light.
    const QRectF wheel(body.center().x() - w * 0.07, body.top() + h * 0.12, w * 0.14, h * 0.16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kKeyTop);
    painter.drawRoundedRect(wheel, w * 0.07, w * 0.07);
    painter.setBrush(accent);
    painter.drawEllipse(QPointF(body.center().x(), body.top() + h * 0.74), w * 0.09, w * 0.09);
    painter.restore();
}

QImage keyboardImage(const QSize &size, int keyCount, const QColor &accent)
{
    // The image is filled with transparency first, so everything outside the fitted drawing stays
    // see-through.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintKeyboard(painter, QRectF(QPointF(0, 0), QSizeF(size)), keyCount, accent);
    return image;
}

QImage mouseImage(const QSize &size, const QColor &accent)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintMouse(painter, QRectF(QPointF(0, 0), QSizeF(size)), accent);
    return image;
}
} // namespace devicepicture

DevicePictureWidget::DevicePictureWidget(Kind kind, int keyCount, const QColor &accent, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_keyCount(keyCount)
    , m_accent(accent)
{
    // Mouse events pass through this widget to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DevicePictureWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The picture keeps a 4 px border inside the widget, on top of the insets that the keyboard
    // and mouse drawings apply themselves.
    const QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
    if (m_kind == Mouse)
        devicepicture::paintMouse(painter, area, m_accent);
    else
        devicepicture::paintKeyboard(painter, area, m_keyCount, m_accent);
}
