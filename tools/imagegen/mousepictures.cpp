// Draws the mouse lighting page's pictures: the mouse from above, its three
// light zones as buttons, and the link between two zones.
#include "mousepictures.h"

#include "drawing.h"
#include "mouse/mouselayout.h"

#include <cstdio>

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace {
// The picture frame of the lighting page: 120 x 216, its top-left corner at
// this point of the page, where the LED cells are placed.
constexpr int kWidth = 120;
constexpr int kHeight = 216;
const QPoint kOrigin(290, 2);

// The body outline in unit coordinates (x 0..1 across, y 0..1 down): a
// rounded front, slightly waisted sides and a full back.
QPainterPath body(qreal w, qreal h)
{
    QPainterPath path;
    path.moveTo(0.5 * w, 0.0);
    path.cubicTo(0.86 * w, 0.0, 0.98 * w, 0.14 * h, 0.97 * w, 0.34 * h);
    path.cubicTo(0.96 * w, 0.48 * h, 0.9 * w, 0.52 * h, 0.95 * w, 0.68 * h);
    path.cubicTo(1.0 * w, 0.86 * h, 0.82 * w, 1.0 * h, 0.5 * w, 1.0 * h);
    path.cubicTo(0.18 * w, 1.0 * h, 0.0, 0.86 * h, 0.05 * w, 0.68 * h);
    path.cubicTo(0.1 * w, 0.52 * h, 0.04 * w, 0.48 * h, 0.03 * w, 0.34 * h);
    path.cubicTo(0.02 * w, 0.14 * h, 0.14 * w, 0.0, 0.5 * w, 0.0);
    path.closeSubpath();
    return path;
}

QPointF ledCentre(const mouseLedInfo &led)
{
    return QPointF(led.PosX - kOrigin.x() + led.Width / 2.0, led.PosY - kOrigin.y() + led.Height / 2.0);
}

// The mouse as the page shows it: a dark shell, the split between the two
// buttons, the scroll wheel, the logo and a light guide through the ring
// LEDs; every LED a small window the page's cell shines through.
QImage mouseImage(const QList<mouseLedInfo> &leds)
{
    QImage image = canvas(kWidth, kHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(3, 1, kWidth - 6, kHeight - 2);
    p.translate(bounds.topLeft());
    const QPainterPath shell = body(bounds.width(), bounds.height());
    QLinearGradient shade(0, 0, bounds.width(), 0);
    shade.setColorAt(0, kPanelDark);
    shade.setColorAt(0.5, kPanel.lighter(125));
    shade.setColorAt(1, kPanelDark);
    p.setPen(QPen(QColor(95, 98, 106), 1.6));
    p.setBrush(shade);
    p.drawPath(shell);
    p.resetTransform();

    p.setPen(QPen(QColor(70, 72, 80), 1.2));
    p.drawLine(QPointF(kWidth / 2.0, 2), QPointF(kWidth / 2.0, 30));
    p.drawArc(QRectF(6, 20, kWidth - 12, 70), 200 * 16, 140 * 16);

    // The light guide joins the around zone's LEDs along the lower edge.
    QPainterPath guide;
    bool first = true;
    for (const mouseLedInfo &led : leds) {
        if (led.validStatus != 1 || led.SidePosition != 0)
            continue;
        first ? guide.moveTo(ledCentre(led)) : guide.lineTo(ledCentre(led));
        first = false;
    }
    p.setPen(QPen(QColor(120, 124, 134, 150), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(guide);

    for (const mouseLedInfo &led : leds) {
        if (led.validStatus != 1)
            continue;
        const QPointF c = ledCentre(led);
        if (led.SidePosition == 1) { // the wheel around its LED
            p.setPen(QPen(QColor(110, 114, 122), 1.2));
            p.setBrush(QColor(48, 50, 56));
            p.drawRoundedRect(QRectF(c.x() - 6, c.y() - 16, 12, 32), 6, 6);
        } else if (led.SidePosition == 2) { // the logo: a ring with a spark
            p.setPen(QPen(QColor(110, 114, 122), 1.4));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, 10, 10);
        }
        QRadialGradient window(c, led.Width / 2.0 + 1);
        window.setColorAt(0, QColor(210, 214, 222));
        window.setColorAt(1, QColor(90, 94, 102));
        p.setPen(Qt::NoPen);
        p.setBrush(window);
        p.drawEllipse(c, led.Width / 2.0 - 1, led.Height / 2.0 - 1);
    }
    return image;
}

enum class zoneGlyph { Around, Scroll, Logo };

// A small mouse outline with the zone drawn solid.
QImage zoneButton(int size, zoneGlyph zone, const QColor &color)
{
    return square(size, [zone, color](QPainter &p, qreal s) {
        const qreal w = 0.56 * s, h = 0.86 * s;
        p.translate((s - w) / 2, 0.07 * s);
        p.setPen(QPen(color, 0.06 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(body(w, h));
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        switch (zone) {
        case zoneGlyph::Around: // the lower edge, where the ring LEDs sit
            p.setClipRect(QRectF(-s, 0.62 * h, 3 * s, h));
            p.setPen(QPen(color, 0.16 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(body(w, h));
            break;
        case zoneGlyph::Scroll:
            p.drawRoundedRect(QRectF(0.4 * w, 0.1 * h, 0.2 * w, 0.26 * h), 0.1 * w, 0.1 * w);
            break;
        case zoneGlyph::Logo:
            p.drawEllipse(QPointF(0.5 * w, 0.68 * h), 0.17 * w, 0.17 * w);
            break;
        }
    });
}

// Two chain links side by side.
QImage linkButton(const QColor &color)
{
    QImage image = canvas(50, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4, 9, 24, 14), 7, 7);
    p.drawRoundedRect(QRectF(22, 9, 24, 14), 7, 7);
    return image;
}
} // namespace

QVector<NamedPicture> mousePictures(bool *ok)
{
    QByteArray text;
    mouseLayoutInfo layout;
    if (!mouselayout::loadMouseInfo("BX410", &text) || !mouselayout::parseMouseInfo(text, &layout)) {
        std::fprintf(stderr, "mouseInfo_BX410.config cannot be read\n");
        *ok = false;
        return {};
    }
    *ok = true;
    QVector<NamedPicture> pictures { { "hidImages/Keyboard_BX410.png", mouseImage(layout.leds) } };
    const struct
    {
        const char *name;
        zoneGlyph zone;
        int size;
    } zones[]
        = { { "Around", zoneGlyph::Around, 64 }, { "Scroll", zoneGlyph::Scroll, 44 }, { "Logo", zoneGlyph::Logo, 44 } };
    for (const auto &z : zones) {
        pictures.append({ QString("MouseImg/mouse_%1Def.png").arg(z.name), zoneButton(z.size, z.zone, kIconGrey) });
        pictures.append({ QString("MouseImg/mouse_%1Sel.png").arg(z.name), zoneButton(z.size, z.zone, kAccent) });
    }
    pictures.append({ "publicIco/LinkDef.png", linkButton(kIconGrey) });
    pictures.append({ "publicIco/LinkSel.png", linkButton(kAccent) });
    return pictures;
}
