// Draws the device page's pictures. Each glyph is drawn in a unit square
// (the painter is scaled to the picture), once in grey for the normal look and
// once in the accent for the selected one.
#include "devicepagepictures.h"

#include "drawing.h"

#include <cmath>

#include <QConicalGradient>
#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace {
// Stroke width in unit coordinates: about 2.7 px on the 32 px selector
// pictures, which the buttons show at half size.
constexpr qreal kStroke = 0.085;

using Glyph = void (*)(QPainter &, const QColor &);

// Scales the colour's existing alpha rather than replacing it, so fading a colour that is already
// translucent compounds: faded(c, 0.45) on a colour at alpha 0.5 gives 0.225. An alpha of 0 gives
// a fully transparent copy of the same hue, which the gradients below use as their fade-out stop.
QColor faded(QColor color, qreal alpha)
{
    color.setAlphaF(color.alphaF() * alpha);
    return color;
}

// Round caps and joins soften line ends and corners, such as the tick's bend in sure().
void outline(QPainter &p, const QColor &color, qreal width = kStroke)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

// This is the counterpart of outline(). It removes the pen, so filled shapes get no rim, and any
// stroke drawn afterwards needs outline() again, as keyboardOutline() does after its filled keys.
void fill(QPainter &p, const QBrush &brush)
{
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
}

QPointF polar(const QPointF &centre, qreal radius, qreal degrees)
{
    // Angles run anticlockwise from the positive x axis, as in mathematics, so the y term is
    // negated for the painter's downward-growing axis. For example, polar((0.5, 0.5), 0.4, 90)
    // gives (0.5, 0.1), the top, and -90 gives (0.5, 0.9).
    const qreal a = degrees * M_PI / 180;
    return centre + QPointF(radius * std::cos(a), -radius * std::sin(a));
}

QRectF around(const QPointF &centre, qreal radius)
{
    // Gives the bounding square of a circle, the form that drawEllipse, drawArc and drawPie take.
    return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}

// Two strokes back from the tip; `degrees` is the direction the arrow points.
void arrowHead(QPainter &p, const QPointF &tip, qreal degrees, qreal length = 0.2)
{
    // The two strokes leave the tip 40 degrees either side of the backward direction. For degrees
    // 0 they go out at 140 and 220, up-left and down-left of the tip. They use whatever pen is
    // current, so callers call outline() first.
    p.drawLine(tip, polar(tip, length, degrees + 180 - 40));
    p.drawLine(tip, polar(tip, length, degrees + 180 + 40));
}

// A four-pointed sparkle with hollow sides.
QPainterPath sparkle(const QPointF &c, qreal r)
{
    QPainterPath path;
    // Each quadTo uses the centre as its control point, which pulls every side inwards and gives
    // the hollow edges. The path runs top, right, bottom, left and back to the top, and callers
    // fill it.
    path.moveTo(c.x(), c.y() - r);
    path.quadTo(c, QPointF(c.x() + r, c.y()));
    path.quadTo(c, QPointF(c.x(), c.y() + r));
    path.quadTo(c, QPointF(c.x() - r, c.y()));
    path.quadTo(c, QPointF(c.x(), c.y() - r));
    return path;
}

QImage drawn(int width, int height, const std::function<void(QPainter &)> &glyph)
{
    QImage image = canvas(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling by width and height maps the glyph's unit square onto the whole image, so a
    // non-square canvas stretches the glyph, pen widths included. The 24 × 44 charging picture,
    // for instance, draws bolt() nearly twice as tall as it is wide.
    p.scale(width, height);
    glyph(p);
    return image;
}

QImage drawn(int size, Glyph glyph, const QColor &color)
{
    // The lambda binds the colour so that a two-argument Glyph fits the painter-only overload. It
    // runs within this call, while glyph and color are still in scope.
    return drawn(size, size, [&](QPainter &p) { glyph(p, color); });
}

// --- key functions ---------------------------------------------------------

void macro(QPainter &p, const QColor &c)
{
    // Leaves the painter set for stroking only. The glyphs switch between outline() and fill()
    // again and again, and each switch replaces both pen and brush. Widths are in unit coordinates
    // and scale with the picture: kStroke on a 56 px picture comes out at about 4.8 px.
    outline(p, c);
    p.drawLine(QPointF(0.14, 0.22), QPointF(0.86, 0.22));
    p.drawLine(QPointF(0.14, 0.44), QPointF(0.62, 0.44));
    p.drawLine(QPointF(0.14, 0.66), QPointF(0.4, 0.66));
    fill(p, c);
    p.drawPolygon(QPolygonF({ QPointF(0.56, 0.56), QPointF(0.56, 0.92), QPointF(0.88, 0.74) }));
}

void remapKey(QPainter &p, const QColor &c)
{
    // Two opposing arrows: the upper one points right (0 degrees) and the lower one left (180),
    // each head placed at its own line's end point.
    outline(p, c);
    p.drawLine(QPointF(0.12, 0.34), QPointF(0.86, 0.34));
    arrowHead(p, QPointF(0.86, 0.34), 0);
    p.drawLine(QPointF(0.88, 0.68), QPointF(0.14, 0.68));
    arrowHead(p, QPointF(0.14, 0.68), 180);
}

void mouse(QPainter &p, const QColor &c)
{
    outline(p, c);
    // The corner radius 0.24 is half the body's width of 0.48, so the top and bottom are fully
    // round. The cross line at 0.42 and the short vertical above it split off the two buttons.
    p.drawRoundedRect(QRectF(0.26, 0.08, 0.48, 0.84), 0.24, 0.24);
    p.drawLine(QPointF(0.26, 0.42), QPointF(0.74, 0.42));
    p.drawLine(QPointF(0.5, 0.08), QPointF(0.5, 0.42));
}

void text(QPainter &p, const QColor &c)
{
    // A capital T, stroked slightly thicker (0.1) than kStroke.
    outline(p, c, 0.1);
    p.drawPolyline(QPolygonF({ QPointF(0.18, 0.3), QPointF(0.18, 0.16), QPointF(0.82, 0.16), QPointF(0.82, 0.3) }));
    p.drawLine(QPointF(0.5, 0.16), QPointF(0.5, 0.84));
    p.drawLine(QPointF(0.36, 0.84), QPointF(0.64, 0.84));
}

void disable(QPainter &p, const QColor &c)
{
    outline(p, c);
    // The slash from (0.23, 0.23) to (0.77, 0.77) ends about on the ring, since 0.27 × √2 ≈ 0.38.
    p.drawEllipse(around(QPointF(0.5, 0.5), 0.38));
    p.drawLine(QPointF(0.23, 0.23), QPointF(0.77, 0.77));
}

void multimedia(QPainter &p, const QColor &c)
{
    // The speaker is filled first, then outline() switches to strokes for the sound waves. drawArc
    // angles are in sixteenths of a degree, so -50 × 16 with a span of 100 × 16 draws the
    // right-hand arc from -50 to 50 degrees.
    fill(p, c);
    p.drawPolygon(QPolygonF({ QPointF(0.08, 0.38), QPointF(0.26, 0.38), QPointF(0.48, 0.18), QPointF(0.48, 0.82),
        QPointF(0.26, 0.62), QPointF(0.08, 0.62) }));
    outline(p, c);
    p.drawArc(around(QPointF(0.48, 0.5), 0.18), -50 * 16, 100 * 16);
    p.drawArc(around(QPointF(0.48, 0.5), 0.36), -50 * 16, 100 * 16);
}

void combinationKey(QPainter &p, const QColor &c)
{
    // Two keys joined by a plus. The thinner 0.075 pen keeps the small plus apart from the key
    // outlines in the 0.04 gap on each side.
    outline(p, c, 0.075);
    p.drawRoundedRect(QRectF(0.05, 0.22, 0.34, 0.56), 0.08, 0.08);
    p.drawRoundedRect(QRectF(0.61, 0.22, 0.34, 0.56), 0.08, 0.08);
    p.drawLine(QPointF(0.42, 0.5), QPointF(0.58, 0.5));
    p.drawLine(QPointF(0.5, 0.42), QPointF(0.5, 0.58));
}

void openApp(QPainter &p, const QColor &c)
{
    outline(p, c);
    // The box is open at its top-right corner. The diagonal leaves through that gap, and the last
    // polyline is the arrow's corner-shaped head at (0.86, 0.14).
    p.drawPolyline(QPolygonF(
        { QPointF(0.44, 0.14), QPointF(0.14, 0.14), QPointF(0.14, 0.86), QPointF(0.86, 0.86), QPointF(0.86, 0.56) }));
    p.drawLine(QPointF(0.46, 0.54), QPointF(0.86, 0.14));
    p.drawPolyline(QPolygonF({ QPointF(0.6, 0.14), QPointF(0.86, 0.14), QPointF(0.86, 0.4) }));
}

QPolygonF bolt()
{
    // Used by shortcuts(), which strokes it, and by the charging picture, which fills it. Both
    // reach it through drawn(), which scales the unit points.
    return QPolygonF({ QPointF(0.6, 0.06), QPointF(0.16, 0.56), QPointF(0.46, 0.56), QPointF(0.38, 0.94),
        QPointF(0.84, 0.42), QPointF(0.54, 0.42) });
}

void shortcuts(QPainter &p, const QColor &c)
{
    outline(p, c, 0.075);
    p.drawPolygon(bolt());
}

// Two arrows chasing each other round a circle.
void switchProfile(QPainter &p, const QColor &c)
{
    outline(p, c);
    const QPointF centre(0.5, 0.5);
    const qreal r = 0.34;
    // Starts 20 and 200, each spanning 140, give arcs over 20–160 and 200–340 degrees, leaving
    // 40-degree gaps on the left and right. For the first arc the head sits at 160 and points at
    // 262. The extra 12 degrees turns it a little further anticlockwise, towards the inside of the
    // curve.
    for (const qreal start : { 20.0, 200.0 }) {
        const qreal end = start + 140;
        p.drawArc(around(centre, r), int(start * 16), 140 * 16);
        // Moving anticlockwise, the arc leaves its end point at end + 90.
        arrowHead(p, polar(centre, r, end), end + 90 + 12, 0.18);
    }
}

void keyConfig(QPainter &p, const QColor &c)
{
    outline(p, c);
    const qreal rows[] = { 0.22, 0.5, 0.78 }, knobs[] = { 0.34, 0.68, 0.46 };
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(0.1, rows[i]), QPointF(0.9, rows[i]));
    // The knobs are drawn after the tracks, so each covers its track at a different point along
    // the row.
    fill(p, c);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(around(QPointF(knobs[i], rows[i]), 0.11));
}

void keyboardOutline(QPainter &p, const QColor &c, const QRectF &body)
{
    outline(p, c, 0.075);
    // Every position is a fraction of body, so the same layout fits the three bodies used below;
    // only the dot radius of 0.045 is absolute. For deviceKeyboard's body the dots sit at y = 0.26
    // + 0.48 × 0.36 ≈ 0.433 and x = 0.224, 0.408, 0.592 and 0.776, and the space bar runs at y ≈
    // 0.596 from x 0.316 to 0.684.
    p.drawRoundedRect(body, 0.07, 0.07);
    const qreal y = body.top() + body.height() * 0.36;
    fill(p, c);
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(around(QPointF(body.left() + body.width() * (0.2 + 0.2 * i), y), 0.045));
    // The fill() for the dots removed the pen, so the stroke must be set again before the space
    // bar.
    outline(p, c, 0.075);
    const qreal space = body.top() + body.height() * 0.7;
    p.drawLine(QPointF(body.left() + body.width() * 0.3, space), QPointF(body.right() - body.width() * 0.3, space));
}

// The device strip's keyboard: a whole board.
void deviceKeyboard(QPainter &p, const QColor &c)
{
    keyboardOutline(p, c, QRectF(0.04, 0.26, 0.92, 0.48));
}

void keyboardLightKey(QPainter &p, const QColor &c)
{
    // The board sits in the lower half, leaving room above it for three rays: one straight up and
    // two slanting out to either side.
    keyboardOutline(p, c, QRectF(0.06, 0.46, 0.88, 0.44));
    outline(p, c, 0.075);
    p.drawLine(QPointF(0.5, 0.34), QPointF(0.5, 0.1));
    p.drawLine(QPointF(0.3, 0.36), QPointF(0.2, 0.16));
    p.drawLine(QPointF(0.7, 0.36), QPointF(0.8, 0.16));
}

void sideLightKey(QPainter &p, const QColor &c)
{
    // The board sits at the top. Below it, a thick bar at 0.11 is drawn, with a thinner bar at 45%
    // alpha beneath that.
    keyboardOutline(p, c, QRectF(0.12, 0.12, 0.76, 0.44));
    outline(p, c, 0.11);
    p.drawLine(QPointF(0.1, 0.72), QPointF(0.9, 0.72));
    outline(p, faded(c, 0.45), 0.07);
    p.drawLine(QPointF(0.18, 0.9), QPointF(0.82, 0.9));
}

// --- light effects ---------------------------------------------------------

void staticLight(QPainter &p, const QColor &c)
{
    const QPointF centre(0.5, 0.5);
    fill(p, c);
    p.drawEllipse(around(centre, 0.2));
    outline(p, c, 0.075);
    // Eight rays, one every 45 degrees, run from radius 0.31 to 0.43, leaving a gap of 0.11 around
    // the disc of radius 0.2.
    for (int i = 0; i < 8; ++i)
        p.drawLine(polar(centre, 0.31, i * 45), polar(centre, 0.43, i * 45));
}

void neon(QPainter &p, const QColor &c)
{
    // The conical gradient starts at 90 degrees (the top) and runs anticlockwise from the full
    // colour down to 12% alpha, so the ring fades round its circumference. With radius 0.33 and a
    // pen of 0.15, the band covers radius 0.255 to 0.405.
    QConicalGradient sweep(0.5, 0.5, 90);
    sweep.setColorAt(0, c);
    sweep.setColorAt(1, faded(c, 0.12));
    p.setPen(QPen(QBrush(sweep), 0.15, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(around(QPointF(0.5, 0.5), 0.33));
}

void breath(QPainter &p, const QColor &c)
{
    // The glow keeps the full colour out to 30% of its 0.44 radius (0.132), then fades to
    // transparent at the edge. A faint ring at 0.42 and 55% alpha then outlines it.
    QRadialGradient glow(0.5, 0.5, 0.44);
    glow.setColorAt(0, c);
    glow.setColorAt(0.3, c);
    glow.setColorAt(1, faded(c, 0));
    fill(p, glow);
    p.drawEllipse(around(QPointF(0.5, 0.5), 0.44));
    outline(p, faded(c, 0.55), 0.05);
    p.drawEllipse(around(QPointF(0.5, 0.5), 0.42));
}

void wave(QPainter &p, const QColor &c)
{
    outline(p, c);
    for (const qreal base : { 0.34, 0.66 }) {
        QPolygonF line;
        // Each line takes 41 samples, i = 0 to 40, from x 0.1 to 0.9.
        for (int i = 0; i <= 40; ++i) {
            const qreal x = 0.1 + 0.8 * i / 40;
            // The phase (x - 0.1) × 2.5π gives 1.25 periods across the 0.8 width, with amplitude
            // 0.1 around base. The lower line (base 0.66) is shifted 0.8 radians, so the two waves
            // are out of step.
            line << QPointF(x, base + 0.1 * std::sin((x - 0.1) * 2.5 * M_PI + (base > 0.5 ? 0.8 : 0)));
        }
        p.drawPolyline(line);
    }
}

void twinkle(QPainter &p, const QColor &c)
{
    fill(p, c);
    p.drawPath(sparkle(QPointF(0.4, 0.58), 0.34));
    p.drawPath(sparkle(QPointF(0.78, 0.22), 0.15));
    // setBrush alone changes only the brush, so fill()'s missing pen still holds and the smallest
    // sparkle is just dimmed to 60%.
    p.setBrush(faded(c, 0.6));
    p.drawPath(sparkle(QPointF(0.8, 0.78), 0.11));
}

void snake(QPainter &p, const QColor &c)
{
    outline(p, c);
    // Each piece of the path starts where the previous one ended, so arcTo adds no joining
    // segments.
    QPainterPath body;
    body.moveTo(0.14, 0.24);
    body.lineTo(0.74, 0.24);
    // This rect has centre (0.74, 0.37) and radius 0.13. Starting at 90 degrees, it begins at
    // (0.74, 0.24), the line's end, and the -180 sweep runs clockwise down to (0.74, 0.5).
    body.arcTo(QRectF(0.61, 0.24, 0.26, 0.26), 90, -180);
    body.lineTo(0.26, 0.5);
    // Centre (0.26, 0.63): the +180 sweep runs anticlockwise from (0.26, 0.5) round the left side
    // to (0.26, 0.76).
    body.arcTo(QRectF(0.13, 0.5, 0.26, 0.26), 90, 180);
    body.lineTo(0.64, 0.76);
    p.drawPath(body);
    fill(p, c);
    // The head's left edge is at 0.66, just past where the tail line stops at 0.64.
    p.drawEllipse(around(QPointF(0.76, 0.76), 0.1));
}

void radar(QPainter &p, const QColor &c)
{
    const QPointF centre(0.5, 0.5);
    fill(p, faded(c, 0.4));
    // The pie runs anticlockwise from 45 to 120 degrees, so the full-colour line drawn later at 45
    // degrees lies along its clockwise edge.
    p.drawPie(around(centre, 0.4), 45 * 16, 75 * 16);
    outline(p, faded(c, 0.55), 0.05);
    p.drawEllipse(around(centre, 0.2));
    outline(p, c, 0.075);
    p.drawEllipse(around(centre, 0.4));
    p.drawLine(centre, polar(centre, 0.4, 45));
    fill(p, c);
    p.drawEllipse(around(centre, 0.06));
}

// Curtains hanging from a wavy crest, fading towards the ground.
void aurora(QPainter &p, const QColor &c)
{
    QPolygonF crest;
    for (int i = 0; i < 5; ++i) {
        const qreal x = 0.14 + 0.18 * i;
        // For example, i = 1 gives top ≈ 0.22 + 0.1 × 0.985 ≈ 0.319.
        const qreal top = 0.22 + 0.1 * std::sin(i * 1.4);
        crest << QPointF(x, top);
        // Each curtain needs its own gradient because its top differs. The gradient spans 0.62
        // while the line runs 0.6, or 0.52 for odd i, so the lines end nearly transparent and the
        // odd ones end shorter.
        QLinearGradient fade(0, top, 0, top + 0.62);
        fade.setColorAt(0, c);
        fade.setColorAt(1, faded(c, 0));
        p.setPen(QPen(QBrush(fade), 0.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, top), QPointF(x, top + 0.6 - 0.08 * (i % 2)));
    }
    // The crest is stroked last, over the tops of the curtains.
    outline(p, c, 0.06);
    p.drawPolyline(crest);
}

void ripple(QPainter &p, const QColor &c)
{
    const QPointF centre(0.5, 0.5);
    fill(p, c);
    p.drawEllipse(around(centre, 0.1));
    // Each ring is fainter and thinner than the one inside it: 85% at 0.25, then 45% at 0.41.
    outline(p, faded(c, 0.85), 0.075);
    p.drawEllipse(around(centre, 0.25));
    outline(p, faded(c, 0.45), 0.06);
    p.drawEllipse(around(centre, 0.41));
}

void speedRespond(QPainter &p, const QColor &c)
{
    fill(p, c);
    // A ball at the right with three trailing lines on its left; the middle line is the longest,
    // reaching out to x 0.06.
    p.drawEllipse(around(QPointF(0.7, 0.5), 0.18));
    outline(p, c);
    p.drawLine(QPointF(0.18, 0.3), QPointF(0.44, 0.3));
    p.drawLine(QPointF(0.06, 0.5), QPointF(0.42, 0.5));
    p.drawLine(QPointF(0.18, 0.7), QPointF(0.44, 0.7));
}

void musicalRhythm(QPainter &p, const QColor &c)
{
    outline(p, c, 0.1);
    const qreal heights[] = { 0.3, 0.62, 0.44, 0.76, 0.36 };
    for (int i = 0; i < 5; ++i) {
        const qreal x = 0.14 + 0.18 * i;
        // The bars stand on y 0.86 at x 0.14 to 0.86 in steps of 0.18. Each height is subtracted
        // because y grows downwards, so a height of 0.76 reaches up to 0.1.
        p.drawLine(QPointF(x, 0.86), QPointF(x, 0.86 - heights[i]));
    }
}

void dpi(QPainter &p, const QColor &c)
{
    outline(p, c);
    p.drawEllipse(around(QPointF(0.5, 0.5), 0.28));
    // Each tick runs from 0.44 to 0.2 away from the centre, so it crosses the ring of radius 0.28.
    p.drawLine(QPointF(0.5, 0.06), QPointF(0.5, 0.3));
    p.drawLine(QPointF(0.5, 0.7), QPointF(0.5, 0.94));
    p.drawLine(QPointF(0.06, 0.5), QPointF(0.3, 0.5));
    p.drawLine(QPointF(0.7, 0.5), QPointF(0.94, 0.5));
    fill(p, c);
    p.drawEllipse(around(QPointF(0.5, 0.5), 0.07));
}

// The lit key and its four neighbours.
void cross(QPainter &p, const QColor &c)
{
    const qreal side = 0.24, gap = 0.28;
    // These are offsets from the centre. A side of 0.24 with a gap of 0.28 leaves 0.04 between
    // neighbouring keys.
    const QPointF cells[] = { { 0, 0 }, { -gap, 0 }, { gap, 0 }, { 0, -gap }, { 0, gap } };
    for (const QPointF &cell : cells) {
        // Only the (0, 0) entry is null, so isNull() singles out the centre key for the full
        // colour and gives its four neighbours 60%.
        fill(p, cell.isNull() ? c : faded(c, 0.6));
        p.drawRoundedRect(QRectF(0.5 + cell.x() - side / 2, 0.5 + cell.y() - side / 2, side, side), 0.05, 0.05);
    }
}

void reactive(QPainter &p, const QColor &c)
{
    const QRectF key(0.27, 0.27, 0.46, 0.46);
    // The key is filled at 35% first, then stroked in full over the same rect, so the rim sits on
    // top of the tint.
    fill(p, faded(c, 0.35));
    p.drawRoundedRect(key, 0.09, 0.09);
    outline(p, c, 0.075);
    p.drawRoundedRect(key, 0.09, 0.09);
    const QPointF centre(0.5, 0.5);
    for (int i = 0; i < 4; ++i)
        p.drawLine(polar(centre, 0.42, 45 + 90 * i), polar(centre, 0.56, 45 + 90 * i));
}

void customLight(QPainter &p, const QColor &c)
{
    // The table lights the main diagonal (cells 0, 4 and 8) fully, the other two corners (2 and 6)
    // at 0.65, and the four edge cells at 0.35.
    const qreal alpha[] = { 1, 0.35, 0.65, 0.35, 1, 0.35, 0.65, 0.35, 1 };
    for (int i = 0; i < 9; ++i) {
        fill(p, faded(c, alpha[i]));
        // Column i % 3 and row i / 3, with a step of 0.27 and a cell of 0.22, so the last cell
        // ends at 0.12 + 0.54 + 0.22 = 0.88.
        p.drawRoundedRect(QRectF(0.12 + 0.27 * (i % 3), 0.12 + 0.27 * (i / 3), 0.22, 0.22), 0.05, 0.05);
    }
}

void autoRipple(QPainter &p, const QColor &c)
{
    const QPointF drops[] = { { 0.3, 0.32 }, { 0.66, 0.66 } };
    for (const QPointF &drop : drops) {
        fill(p, c);
        p.drawEllipse(around(drop, 0.07));
        outline(p, faded(c, 0.85), 0.065);
        p.drawEllipse(around(drop, 0.18));
    }
    outline(p, faded(c, 0.4), 0.055);
    // Only the second drop gets this wide, faint outer ring.
    p.drawEllipse(around(drops[1], 0.3));
}

void striation(QPainter &p, const QColor &c)
{
    const QRectF tile(0.12, 0.12, 0.76, 0.76);
    QPainterPath clip;
    clip.addRoundedRect(tile, 0.14, 0.14);
    // save() and restore() bracket the clip, so the rounded border drawn after restore() is not
    // clipped.
    p.save();
    p.setClipPath(clip);
    for (int i = 0; i < 5; ++i) {
        outline(p, faded(c, i % 2 ? 0.45 : 1), 0.1);
        // Offsets run from -0.44 to 0.44 in steps of 0.22, so the outer stripes overshoot the tile
        // and the clip trims them to its rounded shape. Even stripes are in full colour and odd
        // ones at 45%.
        const qreal offset = -0.44 + 0.22 * i;
        p.drawLine(QPointF(0.12 + offset, 0.88), QPointF(0.88 + offset, 0.12));
    }
    p.restore();
    outline(p, c, 0.06);
    p.drawRoundedRect(tile, 0.14, 0.14);
}

void fireworks(QPainter &p, const QColor &c)
{
    const QPointF centre(0.5, 0.5);
    outline(p, c, 0.07);
    for (int i = 0; i < 8; ++i)
        p.drawLine(polar(centre, 0.12, 22.5 + i * 45), polar(centre, 0.3, 22.5 + i * 45));
    fill(p, c);
    for (int i = 0; i < 8; ++i)
        p.drawEllipse(around(polar(centre, 0.4, 22.5 + i * 45), 0.05));
}

void collision(QPainter &p, const QColor &c)
{
    outline(p, c);
    p.drawLine(QPointF(0.06, 0.5), QPointF(0.3, 0.5));
    // The two heads at x 0.3 and 0.7 point inwards (0 and 180 degrees), towards the sparkle
    // between them.
    arrowHead(p, QPointF(0.3, 0.5), 0, 0.16);
    p.drawLine(QPointF(0.94, 0.5), QPointF(0.7, 0.5));
    arrowHead(p, QPointF(0.7, 0.5), 180, 0.16);
    fill(p, c);
    p.drawPath(sparkle(QPointF(0.5, 0.5), 0.17));
}

// The power sign: the side light is off.
void lightOff(QPainter &p, const QColor &c)
{
    outline(p, c);
    // Starting at 120 and spanning 300 ends the arc at 60, leaving a 60-degree gap centred on the
    // top. Centring the ring at 0.54 puts its top at 0.2, while the stem reaches up to 0.1.
    p.drawArc(around(QPointF(0.5, 0.54), 0.34), 120 * 16, 300 * 16);
    p.drawLine(QPointF(0.5, 0.1), QPointF(0.5, 0.46));
}

// --- side bar ----------------------------------------------------------------

void keyCustom(QPainter &p, const QColor &c)
{
    outline(p, c, 0.07);
    p.drawRoundedRect(QRectF(0.06, 0.22, 0.88, 0.56), 0.09, 0.09);
    fill(p, c);
    // The first row has five keys and the second four, shifted half a step (0.075) so the rows
    // stagger. fill() dropped the pen, so outline() is set again for the space bar.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5 - row; ++i)
            p.drawRoundedRect(QRectF(0.15 + 0.15 * i + 0.075 * row, 0.32 + 0.15 * row, 0.1, 0.1), 0.02, 0.02);
    outline(p, c, 0.07);
    p.drawLine(QPointF(0.3, 0.66), QPointF(0.7, 0.66));
}

void lightSetting(QPainter &p, const QColor &c)
{
    const QRectF globe(0.24, 0.08, 0.52, 0.52);
    QPainterPath bulb;
    // arcMoveTo moves the current point to -55 degrees on the globe without drawing. The
    // 290-degree arc then ends at 235, leaving the bottom 70 degrees open for the neck, and
    // closeSubpath() joins the neck back to the start.
    bulb.arcMoveTo(globe, -55);
    bulb.arcTo(globe, -55, 290);
    bulb.lineTo(0.4, 0.72);
    bulb.lineTo(0.6, 0.72);
    bulb.closeSubpath();
    outline(p, c, 0.07);
    p.drawPath(bulb);
    p.drawLine(QPointF(0.41, 0.84), QPointF(0.59, 0.84));
    p.drawLine(QPointF(0.45, 0.94), QPointF(0.55, 0.94));
    // The two short lines under the bulb form its base, and this polyline inside the globe is the
    // filament.
    p.drawPolyline(QPolygonF({ QPointF(0.43, 0.56), QPointF(0.47, 0.36), QPointF(0.53, 0.36), QPointF(0.57, 0.56) }));
}

// A gauge: the performance settings.
void performance(QPainter &p, const QColor &c)
{
    const QPointF centre(0.5, 0.58);
    outline(p, c, 0.07);
    // The dial runs anticlockwise from -30 to 210 degrees. The five ticks at 210, 150, 90, 30 and
    // -30 sit at both ends of the arc and evenly between them. The needle points at 50, and the
    // hub dot covers its root.
    p.drawArc(around(centre, 0.38), -30 * 16, 240 * 16);
    for (int i = 0; i < 5; ++i)
        p.drawLine(polar(centre, 0.24, 210 - 60 * i), polar(centre, 0.3, 210 - 60 * i));
    p.drawLine(centre, polar(centre, 0.28, 50));
    fill(p, c);
    p.drawEllipse(around(centre, 0.07));
}

// --- small controls ----------------------------------------------------------

void dots(QPainter &p, const QColor &c)
{
    fill(p, c);
    // Three dots at x 0.25, 0.5 and 0.75, each 0.15 across.
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(around(QPointF(0.25 + 0.25 * i, 0.5), 0.075));
}

void sure(QPainter &p, const QColor &c)
{
    outline(p, c, 0.12);
    // A tick mark whose thick 0.12 pen, with round joins, rounds the corner at (0.4, 0.76).
    p.drawPolyline(QPolygonF({ QPointF(0.16, 0.52), QPointF(0.4, 0.76), QPointF(0.84, 0.26) }));
}

void cancel(QPainter &p, const QColor &c)
{
    outline(p, c, 0.12);
    // Two crossing diagonals in the same 0.12 pen as the tick, so the confirm and cancel pictures
    // match in weight.
    p.drawLine(QPointF(0.22, 0.22), QPointF(0.78, 0.78));
    p.drawLine(QPointF(0.78, 0.22), QPointF(0.22, 0.78));
}

void import(QPainter &p, const QColor &c)
{
    outline(p, c, 0.1);
    // The shaft stops at 0.6, while the head's tip is at 0.62 and points at -90 (down). The tray
    // below is open at the top.
    p.drawLine(QPointF(0.5, 0.1), QPointF(0.5, 0.6));
    arrowHead(p, QPointF(0.5, 0.62), -90, 0.26);
    p.drawPolyline(QPolygonF({ QPointF(0.12, 0.6), QPointF(0.12, 0.86), QPointF(0.88, 0.86), QPointF(0.88, 0.6) }));
}

void add(QPainter &p, const QColor &c)
{
    // The ring's pen is 0.09 and the plus is set slightly thicker at 0.1.
    outline(p, c, 0.09);
    p.drawEllipse(around(QPointF(0.5, 0.5), 0.4));
    outline(p, c, 0.1);
    p.drawLine(QPointF(0.3, 0.5), QPointF(0.7, 0.5));
    p.drawLine(QPointF(0.5, 0.3), QPointF(0.5, 0.7));
}

// --- macro page --------------------------------------------------------------

// The record button: a dot in a ring, like a recorder's.
void record(QPainter &p, const QColor &c)
{
    // The ring's inner edge is at about 0.355 and the dot reaches 0.22, leaving a clear band
    // between them.
    outline(p, c, 0.09);
    p.drawEllipse(around(QPointF(0.5, 0.5), 0.4));
    fill(p, c);
    p.drawEllipse(around(QPointF(0.5, 0.5), 0.22));
}

// A delay: a clock face at ten past two.
void clockFace(QPainter &p, const QColor &c)
{
    const QPointF centre(0.5, 0.5);
    outline(p, c, 0.09);
    p.drawEllipse(around(centre, 0.4));
    // The hands go through polar(), so 90 is straight up and 15 is just above three o'clock. The
    // upright hand is the longer one, at 0.26; the other is 0.2.
    p.drawLine(centre, polar(centre, 0.26, 90));
    p.drawLine(centre, polar(centre, 0.2, 15));
}

// A key pressed down onto its base line, or let up from it: the arrow's
// direction is what tells the two rows of one press apart.
void keyMove(QPainter &p, const QColor &c, bool down)
{
    outline(p, c, 0.11);
    p.drawLine(QPointF(0.16, 0.88), QPointF(0.84, 0.88));
    // Since y grows downwards, "down" runs the shaft from 0.1 to 0.7 and points the head at -90.
    // For "up" the ends swap and the head points at 90, so its tip is at 0.1, well above the base
    // line at 0.88.
    const QPointF from(0.5, down ? 0.1 : 0.7), to(0.5, down ? 0.7 : 0.1);
    p.drawLine(from, to);
    arrowHead(p, to, down ? -90 : 90, 0.28);
}

void keyDown(QPainter &p, const QColor &c)
{
    keyMove(p, c, true);
}

void keyUp(QPainter &p, const QColor &c)
{
    keyMove(p, c, false);
}

// Clearing the event list: its rows, crossed out.
void clearList(QPainter &p, const QColor &c)
{
    outline(p, c, 0.09);
    // The lower two rows are shortened to leave room at the right for an X spanning x 0.6–0.88 and
    // y 0.46–0.82.
    p.drawLine(QPointF(0.1, 0.22), QPointF(0.9, 0.22));
    p.drawLine(QPointF(0.1, 0.5), QPointF(0.46, 0.5));
    p.drawLine(QPointF(0.1, 0.78), QPointF(0.46, 0.78));
    p.drawLine(QPointF(0.6, 0.46), QPointF(0.88, 0.82));
    p.drawLine(QPointF(0.88, 0.46), QPointF(0.6, 0.82));
}

QImage questionMark(int size)
{
    // This draws in pixels rather than in a scaled unit square, so the circle's inset and the font
    // size come from size. At 28 px the font gets qRound(20.16) = 20 px. setPen replaces fill()'s
    // empty pen, and drawText takes its colour from that pen.
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    fill(p, kIconGrey);
    p.drawEllipse(QRectF(size * 0.04, size * 0.04, size * 0.92, size * 0.92));
    QFont font("DejaVu Sans");
    font.setPixelSize(qRound(size * 0.72));
    font.setBold(true);
    p.setFont(font);
    p.setPen(kPanelDark);
    p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, "?");
    return image;
}

// The light switch under the keyboard: a pill with its knob right (on) or
// left (off); the colours read on dark and light themes alike.
QImage lightSwitch(bool on)
{
    const int width = 90, height = 52;
    QImage image = canvas(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing is in pixels. The 2 px inset makes the pill 86 × 48, and a corner radius of half
    // its height, 24, makes both ends fully round.
    const QRectF pill(2, 2, width - 4, height - 4);
    fill(p, on ? kAccent : QColor(110, 110, 118));
    p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    fill(p, on ? QColor(Qt::white) : QColor(225, 225, 228));
    // The knob's radius is 24 - 4 = 20, so its edge stays 4 px inside the pill. Its centre x is 88
    // - 24 = 64 when on and 2 + 24 = 26 when off, at y 26.
    const qreal knob = pill.height() / 2 - 4;
    p.drawEllipse(
        around(QPointF(on ? pill.right() - pill.height() / 2 : pill.left() + pill.height() / 2, height / 2.0), knob));
    return image;
}
// --- light settings panel ----------------------------------------------------

void arrow(QPainter &p, const QPointF &from, const QPointF &to, qreal degrees)
{
    // Both the shaft and the head use the painter's current pen, so callers call outline() first.
    // The head's length is fixed at 0.26.
    p.drawLine(from, to);
    arrowHead(p, to, degrees, 0.26);
}

void directionLeft(QPainter &p, const QColor &c)
{
    outline(p, c, 0.1);
    // In all four direction pictures the head is at the "to" point, and degrees name the direction
    // of travel as polar() reads them.
    arrow(p, QPointF(0.86, 0.5), QPointF(0.14, 0.5), 180);
}

void directionRight(QPainter &p, const QColor &c)
{
    outline(p, c, 0.1);
    arrow(p, QPointF(0.14, 0.5), QPointF(0.86, 0.5), 0);
}

void directionUp(QPainter &p, const QColor &c)
{
    outline(p, c, 0.1);
    arrow(p, QPointF(0.5, 0.86), QPointF(0.5, 0.14), 90);
}

void directionDown(QPainter &p, const QColor &c)
{
    outline(p, c, 0.1);
    arrow(p, QPointF(0.5, 0.14), QPointF(0.5, 0.86), -90);
}

// Light running in from both sides to the middle, or out from it.
void gatherOrDisperse(QPainter &p, const QColor &c, bool gather)
{
    outline(p, c, 0.09);
    // Each head sits at its "to" point. When gathering, the heads at 0.36 and 0.64 face the centre
    // dot; when dispersing, the heads at 0.04 and 0.96 face the edges.
    if (gather) {
        arrow(p, QPointF(0.04, 0.5), QPointF(0.36, 0.5), 0);
        arrow(p, QPointF(0.96, 0.5), QPointF(0.64, 0.5), 180);
    } else {
        arrow(p, QPointF(0.36, 0.5), QPointF(0.04, 0.5), 180);
        arrow(p, QPointF(0.64, 0.5), QPointF(0.96, 0.5), 0);
    }
    fill(p, c);
    p.drawEllipse(around(QPointF(0.5, 0.5), 0.08));
}

void directionGather(QPainter &p, const QColor &c)
{
    gatherOrDisperse(p, c, true);
}

void directionDispersion(QPainter &p, const QColor &c)
{
    gatherOrDisperse(p, c, false);
}

// An open circle with the gap at the top; the head sits at the end of travel.
void turn(QPainter &p, const QColor &c, bool clockwise)
{
    outline(p, c, 0.09);
    const QPointF centre(0.5, 0.54);
    // Both directions leave the same gap, from 60 to 120 degrees, at the top. Clockwise starts at
    // 60 and sweeps -300 to end at -240 (that is, 120); anticlockwise starts at 120 and sweeps 300
    // to end at 420 (60).
    const qreal r = 0.34, start = clockwise ? 60 : 120, span = clockwise ? -300 : 300, end = start + span;
    p.drawArc(around(centre, r), int(start * 16), int(span * 16));
    // The tangent of clockwise travel is end - 90, and of anticlockwise travel end + 90; the extra
    // 12 degrees tilts the head further in the turning direction. In the clockwise case the tip
    // lands at about (0.33, 0.246) and the head points at -342, that is, 18 degrees.
    arrowHead(p, polar(centre, r, end), clockwise ? end - 90 - 12 : end + 90 + 12, 0.24);
}

void directionCw(QPainter &p, const QColor &c)
{
    turn(p, c, true);
}

void directionUncw(QPainter &p, const QColor &c)
{
    turn(p, c, false);
}

void addColour(QPainter &p, const QColor &c)
{
    outline(p, c, 0.09);
    // The frame is stroked at 0.09 and the plus at 0.11, so the plus stands out within the 24 px
    // picture.
    p.drawRoundedRect(QRectF(0.08, 0.08, 0.84, 0.84), 0.16, 0.16);
    outline(p, c, 0.11);
    p.drawLine(QPointF(0.3, 0.5), QPointF(0.7, 0.5));
    p.drawLine(QPointF(0.5, 0.3), QPointF(0.5, 0.7));
}

void bin(QPainter &p, const QColor &c)
{
    outline(p, c, 0.08);
    p.drawLine(QPointF(0.14, 0.24), QPointF(0.86, 0.24));
    p.drawPolyline(QPolygonF({ QPointF(0.38, 0.24), QPointF(0.41, 0.1), QPointF(0.59, 0.1), QPointF(0.62, 0.24) }));
    // The body tapers from x 0.23–0.77 at the lid to 0.29–0.71 at the bottom, and the two slats
    // sit inside it.
    p.drawPolyline(QPolygonF({ QPointF(0.23, 0.24), QPointF(0.29, 0.9), QPointF(0.71, 0.9), QPointF(0.77, 0.24) }));
    p.drawLine(QPointF(0.42, 0.4), QPointF(0.42, 0.74));
    p.drawLine(QPointF(0.58, 0.4), QPointF(0.58, 0.74));
}

// Every hue round the rim, fading to white in the middle: "all colours".
void fullColour(QPainter &p)
{
    const QPointF centre(0.5, 0.5);
    QConicalGradient hues(centre, 0);
    // Seven stops make six 60-degree hue steps. At i = 6 the hue is 360 % 360 = 0 again, so the
    // end of the sweep matches its start and no seam shows.
    for (int i = 0; i <= 6; ++i)
        hues.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 255, 255));
    fill(p, hues);
    p.drawEllipse(around(centre, 0.44));
    // Drawn over the same disc, this gradient is opaque white at the centre and transparent at the
    // rim, lightening the hues towards the middle.
    QRadialGradient white(centre, 0.44);
    white.setColorAt(0, Qt::white);
    white.setColorAt(1, QColor(255, 255, 255, 0));
    fill(p, white);
    p.drawEllipse(around(centre, 0.44));
}

// The slider handle is stretched to 20 x 16, so the knob is drawn on a canvas
// of that shape to stay round.
QImage sliderKnob()
{
    // A 40 × 32 canvas is the handle's 20 × 16 shape doubled, so the stretch is the same on both
    // axes.
    const int width = 40, height = 32;
    QImage image = canvas(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 150, 156), 2));
    p.setBrush(Qt::white);
    // Radius 13 plus half the 2 px pen reaches 14 px from the centre, inside the 16 px
    // half-height.
    p.drawEllipse(around(QPointF(width / 2.0, height / 2.0), 13));
    return image;
}
} // namespace

QVector<NamedPicture> devicePagePictures()
{
    // Each entry pairs a relative file name with its image. pair() appends two entries, while the
    // direct append() calls add pictures that have only one look.
    QVector<NamedPicture> pictures;
    // The selected look carries the accent; the normal one is grey.
    auto pair = [&pictures](const QString &stem, int size, Glyph glyph, const QColor &selected = kAccent) {
        // The grey Def look is appended before the Sel look, so the two looks of each stem are
        // always adjacent in the list.
        pictures.append({ stem + "Def.png", drawn(size, glyph, kIconGrey) });
        pictures.append({ stem + "Sel.png", drawn(size, glyph, selected) });
    };

    // The same glyph may be used under several stems and sizes, as mouse is for "Mouse" at 28 px
    // and "device/mouse" at 32 px.
    pair("customMade", 56, keyCustom);
    pair("led", 56, lightSetting);
    pair("capability", 56, performance);
    // The device strip's icons of a keyboard and a mouse.
    pair("softKeyboard", 28, deviceKeyboard);
    pair("Mouse", 28, mouse);

    pair("device/macro", 32, macro);
    pair("device/RemapKey", 32, remapKey);
    pair("device/mouse", 32, mouse);
    pair("device/text", 32, text);
    pair("device/disable", 32, disable);
    pair("device/multimedia", 32, multimedia);
    pair("device/combinationKey", 32, combinationKey);
    pair("device/openApp", 32, openApp);
    pair("device/Shortcuts", 32, shortcuts);
    pair("device/SwitchProfile", 32, switchProfile);
    pair("device/onboardLight/keyConfig", 32, keyConfig);
    pair("device/onboardLight/KBLightModeChanged", 32, keyboardLightKey);
    pair("device/onboardLight/SideLightModeChanged", 32, sideLightKey);

    // All light-effect pictures are 32 px, so a kStroke line comes out at about 2.7 px.
    pair("deviceLed/Static", 32, staticLight);
    pair("deviceLed/Neon", 32, neon);
    pair("deviceLed/Breath", 32, breath);
    pair("deviceLed/Wave", 32, wave);
    pair("deviceLed/Twinkle", 32, twinkle);
    pair("deviceLed/Snack", 32, snake);
    pair("deviceLed/Radar", 32, radar);
    pair("deviceLed/Aurora", 32, aurora);
    pair("deviceLed/Ripple", 32, ripple);
    pair("deviceLed/SpeedRespond", 32, speedRespond);
    pair("deviceLed/MusicalRhythm", 32, musicalRhythm);
    pair("deviceLed/Dpi", 32, dpi);
    pair("deviceLed/Cross", 32, cross);
    pair("deviceLed/Reactive", 32, reactive);
    pair("deviceLed/CustomLed", 32, customLight);
    pair("deviceLed/AutoRipple", 32, autoRipple);
    pair("deviceLed/Striation", 32, striation);
    pair("deviceLed/Fireworks", 32, fireworks);
    pair("deviceLed/Collision", 32, collision);
    pair("deviceLed/Close", 32, lightOff);

    pair("publicIco/dian", 40, dots);
    pair("macro/sure", 32, sure);
    pair("macro/cancel", 32, cancel);
    pair("macro/download", 36, import);
    pair("macro/add", 36, add);

    // The charging picture uses the two-size drawn(). Its unit-square bolt is stretched to 24 × 44
    // and filled, where shortcuts() strokes it.
    pictures.append({ "publicIco/Charging.png", drawn(24, 44, [](QPainter &p) {
                         fill(p, QColor(136, 205, 12)); // the battery gauge's outline colour
                         p.drawPolygon(bolt());
                     }) });
    pictures.append({ "publicIco/question.png", questionMark(28) });
    pictures.append({ "deviceLed/ledOn.png", lightSwitch(true) });
    pictures.append({ "deviceLed/ledOff.png", lightSwitch(false) });

    pair("deviceLed/LightLeft", 36, directionLeft);
    pair("deviceLed/LightRight", 36, directionRight);
    pair("deviceLed/LightUp", 36, directionUp);
    pair("deviceLed/LightDown", 36, directionDown);
    pair("deviceLed/LightGather", 36, directionGather);
    pair("deviceLed/LightDispersion", 36, directionDispersion);
    pair("deviceLed/LightCw", 36, directionCw);
    pair("deviceLed/LightUncw", 36, directionUncw);
    pair("deviceLed/addColor", 24, addColour);
    // The MACRO page. Its event rows show only the selected look of the kind
    // and the down icon and only the normal look of the up icon.
    pair("macro/record", 36, record);
    pair("macro/time", 36, clockFace);
    pair("macro/clearMacro", 40, clearList);
    // The move buttons reuse the light panel's up and down arrows at 40 px.
    pair("macro/moveUp", 40, directionUp);
    pair("macro/moveDown", 40, directionDown);
    pictures.append({ "macro/keyboardSel.png", drawn(36, deviceKeyboard, kAccent) });
    pictures.append({ "macro/mouseSel.png", drawn(36, mouse, kAccent) });
    pictures.append({ "macro/keyDownSel.png", drawn(32, keyDown, kAccent) });
    pictures.append({ "macro/keyUpDef.png", drawn(32, keyUp, kIconGrey) });
    // Deleting turns red on hover, as closing a window does.
    pair("macro/delete", 36, bin, kCloseHover);
    // fullColour takes no colour, so it yields a single image through the painter-only drawn().
    pictures.append({ "deviceLed/fullColor.png", drawn(40, 40, fullColour) });
    pictures.append({ "deviceLed/sliderDef.png", sliderKnob() });
    return pictures;
}

QVector<QImage> loadingFrames()
{
    // Eight dots shrinking behind the leading one. The trail is drawn by size,
    // not by transparency: the GIF keeps only on/off transparency, and the
    // label sits on dark and light backgrounds.
    const int dots = 8, size = 22;
    // This works in pixels: dot centres lie on a ring of radius 7.6, and the largest dot's 2.6
    // brings it to 10.2, inside the 11 px half-size.
    const QPointF centre(size / 2.0, size / 2.0);
    QVector<QImage> frames;
    // Each frame places dot i at 90 - 45 × (frame - i) degrees. In frame 0 the lead, dot 0, is at
    // the top and dot 1 at 135, behind it anticlockwise. In frame 1 dot 0 moves to 45, so the lead
    // steps one place clockwise per frame and the eight frames make one full turn.
    for (int frame = 0; frame < dots; ++frame) {
        QImage image = canvas(size, size);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        fill(p, kAccent);
        for (int i = 0; i < dots; ++i) {
            const qreal angle = 90 - 360.0 * (frame - i) / dots; // clockwise, lead at the top
            // Radii shrink by 0.22 per dot, from 2.6 for the lead to 2.6 - 0.22 × 7 = 1.06 for the
            // last.
            p.drawEllipse(around(polar(centre, 7.6, angle), 2.6 - 0.22 * i));
        }
        // Frames are appended in order, frame 0 first, and that order is the order of the
        // animation.
        frames.append(image);
    }
    return frames;
}
