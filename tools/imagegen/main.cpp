// Draws the built-in pictures of the pages and common widgets into the
// images/ folder given on the command line. Run through tools/gen_images.sh;
// the pictures are committed, so a build never needs this program.
#include "devicepagepictures.h"
#include "drawing.h"
#include "keyboardpictures.h"
#include "mousepictures.h"
#include "widgets/devicepicture.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include <qrencode.h>

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {
// Writes one picture as PNG at root/name. Its folder is created first because names carry
// subfolders such as "mainpage/" or "icons/hicolor/32x32/apps/". Written names go to stdout and
// failures to stderr. A failure returns false instead of stopping, so the caller still draws every
// other picture.
bool save(const QImage &image, const QString &root, const QString &name)
{
    const QString path = root + "/" + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(name));
    return true;
}

// The program's mark: a "Z" cut as one stroke, in a rounded dark tile.
QPainterPath zMark(const QRectF &r)
{
    // t is the thickness of the top and bottom bars, a fifth of the height; for a 48-pixel square
    // it is 9.6. The diagonal runs from the right edge just under the top bar to 36% of the width
    // from the left just above the bottom bar, so the letter is one closed ten-point outline.
    const qreal w = r.width(), h = r.height(), t = h * 0.2;
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right(), r.top());
    path.lineTo(r.right(), r.top() + t);
    path.lineTo(r.left() + w * 0.36, r.bottom() - t);
    path.lineTo(r.right(), r.bottom() - t);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.bottom() - t);
    path.lineTo(r.right() - w * 0.36, r.top() + t);
    path.lineTo(r.left(), r.top() + t);
    path.closeSubpath();
    return path;
}

void paintLogo(QPainter &p, qreal s)
{
    // The tile leaves a 4% margin on each side. At s = 256 it starts at 10.24 with a width of
    // 235.52 and a corner radius of 51.2.
    const QRectF tile(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
    QLinearGradient back(tile.topLeft(), tile.bottomRight());
    back.setColorAt(0, QColor(48, 50, 56));
    back.setColorAt(1, QColor(18, 19, 22));
    p.setPen(QPen(QColor(70, 74, 82), s * 0.015));
    p.setBrush(back);
    p.drawRoundedRect(tile, s * 0.2, s * 0.2);
    // The gradient spans 0.25s to 0.75s, which is nearly the mark's own band from 0.26s to 0.74s,
    // so the light shade is at its top and the accent at its bottom.
    QLinearGradient mark(0, s * 0.25, 0, s * 0.75);
    mark.setColorAt(0, kAccentLight);
    mark.setColorAt(1, kAccent);
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    p.drawPath(zMark(QRectF(s * 0.26, s * 0.26, s * 0.48, s * 0.48)));
}

void paintClose(QPainter &p, qreal s, const QColor &color)
{
    p.setPen(QPen(color, s * 0.11, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.25, s * 0.25), QPointF(s * 0.75, s * 0.75));
    p.drawLine(QPointF(s * 0.75, s * 0.25), QPointF(s * 0.25, s * 0.75));
}

void paintCheckBox(QPainter &p, qreal s, bool checked)
{
    // Both states share this box, inset by 0.08s. The checked state grows it by 0.04s on each
    // side; at s = 26 the box runs 2.08 to 23.92 and the checked fill runs 1.04 to 24.96.
    const QRectF box(s * 0.08, s * 0.08, s * 0.84, s * 0.84);
    if (!checked) {
        p.setPen(QPen(kIconGrey, s * 0.08));
        p.setBrush(kPanelDark);
        p.drawRoundedRect(box, s * 0.16, s * 0.16);
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawRoundedRect(box.adjusted(-s * 0.04, -s * 0.04, s * 0.04, s * 0.04), s * 0.18, s * 0.18);
    p.setPen(QPen(Qt::white, s * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(
        QPolygonF({ QPointF(s * 0.26, s * 0.52), QPointF(s * 0.43, s * 0.69), QPointF(s * 0.75, s * 0.33) }));
}

void paintChevron(QPainter &p, qreal s, bool up, const QColor &color)
{
    p.setPen(QPen(color, s * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The two ends sit at the same height and the middle point is lifted or dropped. With up, the
    // ends are at 0.66s and the middle at 0.36s, so the point is at the top; otherwise the middle
    // is at 0.66s and the point is at the bottom.
    const qreal top = up ? 0.66 : 0.36, bottom = up ? 0.36 : 0.66;
    p.drawPolyline(QPolygonF({ QPointF(s * 0.18, s * top), QPointF(s * 0.5, s * bottom), QPointF(s * 0.82, s * top) }));
}

// Round link button: dark disc, accent ring, a glyph in the middle.
void paintLinkButton(QPainter &p, qreal s, const std::function<void(QPainter &, const QRectF &)> &glyph)
{
    // The glyph gets the centred square from 0.28s to 0.72s, drawn over the disc. At the 150
    // pixels main uses, that square runs from 42 to 108, 66 pixels wide.
    const QRectF disc(s * 0.06, s * 0.06, s * 0.88, s * 0.88);
    QRadialGradient back(disc.center(), disc.width() / 2);
    back.setColorAt(0, kPanel);
    back.setColorAt(1, kPanelDark);
    p.setPen(QPen(kAccent, s * 0.035));
    p.setBrush(back);
    p.drawEllipse(disc);
    glyph(p, QRectF(s * 0.28, s * 0.28, s * 0.44, s * 0.44));
}

void glyphGlobe(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kIconGrey, r.width() * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
    // Narrowing the circle by 27% of its width on each side gives the meridian ellipse. The two
    // slanted-looking latitude lines below are inset by 8% so their ends stay near the outline.
    p.drawEllipse(r.adjusted(r.width() * 0.27, 0, -r.width() * 0.27, 0));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    p.drawLine(QPointF(r.left() + r.width() * 0.08, r.top() + r.height() * 0.28),
        QPointF(r.right() - r.width() * 0.08, r.top() + r.height() * 0.28));
    p.drawLine(QPointF(r.left() + r.width() * 0.08, r.bottom() - r.height() * 0.28),
        QPointF(r.right() - r.width() * 0.08, r.bottom() - r.height() * 0.28));
}

void glyphCart(QPainter &p, const QRectF &r)
{
    const qreal w = r.width(), h = r.height();
    p.setPen(QPen(kIconGrey, w * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({ QPointF(r.left(), r.top() + h * 0.1), QPointF(r.left() + w * 0.18, r.top() + h * 0.1),
        QPointF(r.left() + w * 0.32, r.top() + h * 0.68), QPointF(r.right() - w * 0.08, r.top() + h * 0.68),
        QPointF(r.right(), r.top() + h * 0.28), QPointF(r.left() + w * 0.23, r.top() + h * 0.28) }));
    // Both wheels are filled circles in the accent, drawn without a pen so they are not outlined
    // in grey.
    p.setBrush(kAccent);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(r.left() + w * 0.38, r.bottom() - h * 0.08), w * 0.08, w * 0.08);
    p.drawEllipse(QPointF(r.right() - w * 0.14, r.bottom() - h * 0.08), w * 0.08, w * 0.08);
}

void glyphBag(QPainter &p, const QRectF &r)
{
    const qreal w = r.width(), h = r.height();
    p.setPen(QPen(kIconGrey, w * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(r.left() + w * 0.06, r.top() + h * 0.3, w * 0.88, h * 0.68), w * 0.08, w * 0.08);
    // Qt counts arc angles in sixteenths of a degree from three o'clock, so 0 to 180*16 is the
    // upper half of the ellipse, which forms the handle above the bag's body.
    p.drawArc(QRectF(r.left() + w * 0.28, r.top(), w * 0.44, h * 0.56), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(r.center().x(), r.top() + h * 0.62), w * 0.09, w * 0.09);
}

void glyphChat(QPainter &p, const QRectF &r)
{
    const qreal w = r.width(), h = r.height();
    // The tail is added to the ellipse's path. Winding fill with simplified() merges the two into
    // one outline, so the join shows no seam.
    auto bubble = [&p](const QRectF &b, bool tailLeft) {
        QPainterPath path;
        path.addEllipse(b);
        const qreal tx = tailLeft ? b.left() + b.width() * 0.2 : b.right() - b.width() * 0.2;
        path.moveTo(tx, b.bottom() - b.height() * 0.2);
        path.lineTo(tailLeft ? b.left() : b.right(), b.bottom() + b.height() * 0.05);
        path.lineTo(tailLeft ? tx + b.width() * 0.18 : tx - b.width() * 0.18, b.bottom() - b.height() * 0.1);
        path.closeSubpath();
        path.setFillRule(Qt::WindingFill);
        p.drawPath(path.simplified());
    };
    p.setPen(Qt::NoPen);
    p.setBrush(kIconGrey);
    bubble(QRectF(r.left(), r.top() + h * 0.05, w * 0.68, h * 0.56), true);
    p.setBrush(kAccent);
    bubble(QRectF(r.left() + w * 0.36, r.top() + h * 0.4, w * 0.62, h * 0.5), false);
    p.setBrush(kPanelDark);
    // The two dots at 24% and 44% of the width lie on the grey bubble; they are filled in the dark
    // panel colour.
    for (int i = 0; i < 2; ++i)
        p.drawEllipse(QPointF(r.left() + w * (0.24 + i * 0.2), r.top() + h * 0.3), w * 0.05, w * 0.05);
}

void glyphBroadcast(QPainter &p, const QRectF &r)
{
    const qreal w = r.width();
    // The centre sits near the bottom-left corner. Arcs from 5 to 85 degrees spread up and to the
    // right of it.
    const QPointF c(r.left() + w * 0.3, r.bottom() - w * 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawEllipse(c, w * 0.11, w * 0.11);
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        p.setPen(QPen(i == 3 ? kAccent : kIconGrey, w * 0.08, Qt::SolidLine, Qt::RoundCap));
        // The radii are 0.32w, 0.52w and 0.72w. Only the outermost, i == 3, is drawn in the
        // accent.
        const qreal radius = w * (0.12 + 0.2 * i);
        p.drawArc(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), 5 * 16, 80 * 16);
    }
}

// Encoded by libqrencode in byte mode at error correction level M, the
// smallest version that holds the text.
QImage qrPicture(const QByteArray &text, int pixelSize)
{
    // Version 0 lets the library choose the smallest symbol that holds the data. A null result
    // means the text could not be encoded and a null image is returned.
    QRcode *code = QRcode_encodeData(text.size(), reinterpret_cast<const unsigned char *>(text.constData()), 0,
                                     QR_ECLEVEL_M);
    if (!code) {
        std::fprintf(stderr, "QR code of %s could not be encoded\n", text.constData());
        return {};
    }
    const int size = code->width;
    // With a width of 25, modules is 33, so at 290 pixels each module is about 8.79 pixels and the
    // code starts four units in from each edge.
    const int modules = size + 8; // quiet zone of four modules
    QImage image = canvas(pixelSize, pixelSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 245));
    p.drawRoundedRect(QRectF(0, 0, pixelSize, pixelSize), pixelSize * 0.05, pixelSize * 0.05);
    // Antialiasing is turned back off after the rounded background so modules get hard edges.
    // toAlignedRect then rounds each one out to whole pixels, so neighbours meet without pale
    // seams.
    p.setRenderHint(QPainter::Antialiasing, false);
    const qreal unit = qreal(pixelSize) / modules;
    p.setBrush(QColor(20, 20, 24));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (code->data[y * size + x] & 1) // bit 0: a dark module
                p.drawRect(QRectF((x + 4) * unit, (y + 4) * unit, unit, unit).toAlignedRect());
    // The code is freed only after its data has been read in the loop above.
    QRcode_free(code);
    return image;
}

// A keyboard with its cable pulled out of the socket above it.
void paintNoConnect(QPainter &p, qreal s)
{
    // The keyboard goes first so that the cable, plug and socket are drawn over it.
    devicepicture::paintKeyboard(p, QRectF(s * 0.02, s * 0.56, s * 0.96, s * 0.36), 61, QColor(110, 110, 118));

    // Cable from the keyboard's back edge up to the plug.
    p.setPen(QPen(kIconGrey, s * 0.035, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable;
    cable.moveTo(s * 0.5, s * 0.62);
    cable.cubicTo(s * 0.5, s * 0.52, s * 0.5, s * 0.5, s * 0.5, s * 0.44);
    p.drawPath(cable);
    p.setPen(Qt::NoPen);
    p.setBrush(kIconGrey);
    p.drawRoundedRect(QRectF(s * 0.43, s * 0.33, s * 0.14, s * 0.12), s * 0.02, s * 0.02);
    p.setBrush(QColor(150, 150, 156));
    p.drawRect(QRectF(s * 0.455, s * 0.27, s * 0.09, s * 0.06));

    // The socket, apart from the plug.
    p.setBrush(kPanel);
    p.setPen(QPen(kIconGrey, s * 0.02));
    p.drawRoundedRect(QRectF(s * 0.39, s * 0.05, s * 0.22, s * 0.1), s * 0.02, s * 0.02);
    p.setPen(Qt::NoPen);
    p.setBrush(kPanelDark);
    p.drawRect(QRectF(s * 0.445, s * 0.085, s * 0.11, s * 0.035));

    // The gap between them.
    p.setPen(QPen(kCloseHover, s * 0.028, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.33, s * 0.17), QPointF(s * 0.4, s * 0.21));
    p.drawLine(QPointF(s * 0.67, s * 0.17), QPointF(s * 0.6, s * 0.21));
    p.drawLine(QPointF(s * 0.5, s * 0.175), QPointF(s * 0.5, s * 0.225));
}

void paintDefaultKey(QPainter &p, qreal s, const QColor &color)
{
    const QRectF cap(s * 0.12, s * 0.12, s * 0.76, s * 0.76);
    p.setPen(QPen(color, s * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(cap, s * 0.16, s * 0.16);
    // The inner rectangle is inset more at the bottom (0.22s) than at the top (0.1s), which sets
    // the cap's face toward the back like a real key.
    p.drawRoundedRect(cap.adjusted(s * 0.14, s * 0.1, -s * 0.14, -s * 0.22), s * 0.08, s * 0.08);
}

void paintMinimise(QPainter &p, qreal s, const QColor &color)
{
    p.setPen(QPen(color, s * 0.11, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.22, s * 0.55), QPointF(s * 0.78, s * 0.55));
}

// "Maximise" is an empty square; "back from maximised" two stacked ones.
void paintMaximise(QPainter &p, qreal s, const QColor &color, bool stacked)
{
    p.setPen(QPen(color, s * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (!stacked) {
        p.drawRoundedRect(QRectF(s * 0.22, s * 0.22, s * 0.56, s * 0.56), s * 0.08, s * 0.08);
        return;
    }
    // The front square ends at 0.66s on the right and 0.34s at the top. The back outline below
    // draws only the back square's visible top and right edges, and its ends stop 0.08s short of
    // the front square to leave a gap.
    p.drawRoundedRect(QRectF(s * 0.2, s * 0.34, s * 0.46, s * 0.46), s * 0.06, s * 0.06);
    QPainterPath back;
    back.moveTo(s * 0.36, s * 0.26);
    back.lineTo(s * 0.36, s * 0.2);
    back.lineTo(s * 0.8, s * 0.2);
    back.lineTo(s * 0.8, s * 0.64);
    back.lineTo(s * 0.74, s * 0.64);
    p.drawPath(back);
}

void paintGear(QPainter &p, qreal s, const QColor &color)
{
    const QPointF c(s / 2, s / 2);
    QPainterPath gear;
    const int teeth = 8;
    // The sixteen steps are π/8 apart. Even steps lie on the tooth radius 0.44s and odd steps on
    // the root radius 0.33s. Each step places two points about 10.2 degrees on either side of its
    // angle, so tooth tops and roots are flat. At s = 36 the radii are 15.84 and 11.88.
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal angle = M_PI * i / teeth;
        const qreal r = (i % 2 == 0) ? s * 0.44 : s * 0.33;
        const qreal half = M_PI / teeth / 2.2;
        const QPointF a = c + QPointF(r * std::cos(angle - half), r * std::sin(angle - half));
        const QPointF b = c + QPointF(r * std::cos(angle + half), r * std::sin(angle + half));
        if (i == 0)
            gear.moveTo(a);
        else
            gear.lineTo(a);
        gear.lineTo(b);
    }
    gear.closeSubpath();
    gear.addEllipse(c, s * 0.14, s * 0.14);
    // With odd-even fill, the centre circle of radius 0.14s is cut out as a hole.
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(gear);
}

// The title-bar word mark: the logo tile and "KALTROSEN" in the theme's
// accent colour.
QImage titleMark(const QColor &accent, const QColor &text)
{
    // The 30-pixel logo tile fills the left of the 200 x 30 canvas. The text starts at 38, leaving
    // an 8-pixel gap.
    QImage image = canvas(200, 30);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QImage tile = square(30, paintLogo);
    p.drawImage(QPointF(0, 0), tile);
    QFont font("DejaVu Sans");
    font.setPixelSize(17);
    font.setBold(true);
    font.setLetterSpacing(QFont::PercentageSpacing, 112);
    p.setFont(font);
    p.setPen(accent);
    p.drawText(QRectF(38, 0, 80, 30), Qt::AlignVCenter | Qt::AlignLeft, "KALT");
    // The first part is measured with the same font, letter spacing included. The second part
    // starts exactly where the first ends, and its box of 162 - split keeps it inside the
    // 200-pixel canvas.
    const int split = QFontMetrics(font).horizontalAdvance("KALT");
    p.setPen(text);
    p.drawText(QRectF(38 + split, 0, 162 - split, 30), Qt::AlignVCenter | Qt::AlignLeft, "ROSEN");
    return image;
}

} // namespace

// The crop editor's picture until the user opens one: a dark field with
// a band of the accent and the program's mark, 500 x 250 like a wide screen.
QImage lcdDefaultImage()
{
    QImage image(500, 250, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The image is not cleared first. The opaque gradient fill covers every pixel.
    QLinearGradient back(0, 0, 500, 250);
    back.setColorAt(0, QColor(30, 32, 38));
    back.setColorAt(1, QColor(10, 11, 14));
    p.fillRect(image.rect(), back);
    QLinearGradient band(0, 0, 500, 0);
    // The band fades from transparent at both ends to the full accent in the middle. It is 6
    // pixels tall, from 196 to 202.
    band.setColorAt(0, QColor(0, 0, 0, 0));
    band.setColorAt(0.5, kAccent);
    band.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, 196, 500, 6), band);
    // The 130-pixel logo then spans 185 to 315 across, centred on 250, and 45 to 175 down.
    p.translate(185, 45);
    paintLogo(p, 130);
    return image;
}

int main(int argc, char **argv)
{
    // QGuiApplication is created before argc is checked because it removes Qt's own options from
    // argc and argv. It is also needed before fonts and text can be drawn.
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <images folder> [<animation frames folder>]\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    // Each call draws a square picture and saves it. Failures are collected in ok with &=, so one
    // failure keeps the exit status at 1 while every other picture is still written.
    auto icon
        = [&](const QString &name, int size, const Painter &paint) { ok &= save(square(size, paint), root, name); };

    icon("zevrinLogo.png", 256, paintLogo);
    // The menu icon of the installed program, drawn at each size a desktop's
    // menu and task bar ask for rather than scaled down from the largest.
    for (const int size : { 16, 22, 24, 32, 48, 64, 128, 256 })
        icon(QString("icons/hicolor/%1x%1/apps/zevrin.png").arg(size), size, paintLogo);
    icon("mainpage/closeWindowDef.png", 32, [](QPainter &p, qreal s) { paintClose(p, s, kIconGrey); });
    icon("mainpage/closeWindowSel.png", 32, [](QPainter &p, qreal s) { paintClose(p, s, kCloseHover); });
    icon("publicIco/checkBoxDef.png", 26, [](QPainter &p, qreal s) { paintCheckBox(p, s, false); });
    icon("publicIco/checkBoxSel.png", 26, [](QPainter &p, qreal s) { paintCheckBox(p, s, true); });
    icon("publicIco/comboxDef.png", 20, [](QPainter &p, qreal s) { paintChevron(p, s, false, kIconGrey); });
    icon("publicIco/comboxSel.png", 20, [](QPainter &p, qreal s) { paintChevron(p, s, true, kAccent); });
    icon("device/defaultDef.png", 32, [](QPainter &p, qreal s) { paintDefaultKey(p, s, kIconGrey); });
    icon("device/defaultSel.png", 32, [](QPainter &p, qreal s) { paintDefaultKey(p, s, kAccent); });

    // The glyph function is captured by value into the Painter, so each 150-pixel button under
    // home/ gets its own glyph on the same disc.
    auto linkButton = [&](const QString &name, void (*glyph)(QPainter &, const QRectF &)) {
        icon("home/" + name, 150, [glyph](QPainter &p, qreal s) { paintLinkButton(p, s, glyph); });
    };
    linkButton("Zevrin.png", glyphGlobe);
    linkButton("JD.png", glyphCart);
    linkButton("TaoBao.png", glyphBag);
    linkButton("WeChatPublic.png", glyphChat);
    linkButton("WeiBo.png", glyphBroadcast);

    // qrPicture returns a null image when encoding fails, and the result goes to save unchecked.
    ok &= save(qrPicture("https://www.kaltrosen.example.com/wechat", 290), root, "LoadImages/WeChatQR.png");
    ok &= save(qrPicture("https://www.kaltrosen.example.com/weibo", 290), root, "LoadImages/WeiBoQR.png");
    icon("NoConnect.png", 320, paintNoConnect);
    ok &= save(lcdDefaultImage(), root, "LcdDefaultImage.png");
    ok &= save(devicepicture::keyboardImage(QSize(816, 264), 87, kAccent), root, "deviceLogo/Keyboard_Gameing.png");

    icon("mainpage/minWindowDef.png", 32, [](QPainter &p, qreal s) { paintMinimise(p, s, kIconGrey); });
    icon("mainpage/minWindowSel.png", 32, [](QPainter &p, qreal s) { paintMinimise(p, s, kAccentLight); });
    icon("mainpage/maxWindowDef.png", 32, [](QPainter &p, qreal s) { paintMaximise(p, s, kIconGrey, false); });
    icon("mainpage/maxWindowSel.png", 32, [](QPainter &p, qreal s) { paintMaximise(p, s, kAccentLight, false); });
    icon("mainpage/intoMaxWindowDef.png", 32, [](QPainter &p, qreal s) { paintMaximise(p, s, kIconGrey, true); });
    icon("mainpage/intoMaxWindowSel.png", 32, [](QPainter &p, qreal s) { paintMaximise(p, s, kAccentLight, true); });
    icon("mainpage/settingDef.png", 36, [](QPainter &p, qreal s) { paintGear(p, s, kIconGrey); });
    icon("mainpage/settingSel.png", 36, [](QPainter &p, qreal s) { paintGear(p, s, kAccentLight); });
    // One title mark per theme, in the theme's accent (TextCheckedColor) and
    // text colours.
    const struct
    {
        const char *name;
        QColor accent;
        QColor text;
    } themes[] = {
        { "Black", QColor(0, 128, 255), QColor(205, 205, 205) },
        { "Light", QColor(255, 49, 53), QColor(120, 120, 120) },
        { "Blue", QColor(0, 0, 255), QColor(255, 255, 255) },
        { "Pink", QColor(235, 0, 235), QColor(255, 255, 255) },
        { "Other", QColor(0, 128, 255), QColor(205, 205, 205) },
    };
    // The picture without a theme suffix uses kAccent, the same colours as the "Black" row below.
    ok &= save(titleMark(kAccent, QColor(205, 205, 205)), root, "leftTopLogo.png");
    for (const auto &theme : themes)
        ok &= save(titleMark(theme.accent, theme.text), root, QString("mainpage/leftTopLogo_%1.png").arg(theme.name));
    for (const NamedPicture &picture : devicePagePictures())
        ok &= save(picture.image, root, picture.name);
    bool layoutsRead = false;
    // The layouts are read from configDir under the same images folder, so that folder must
    // already hold the device list. A list or layout that cannot be read leaves layoutsRead false
    // and sets the exit status through the line after the loop.
    for (const NamedPicture &picture : keyboardPictures(root, &layoutsRead))
        ok &= save(picture.image, root, picture.name);
    ok &= layoutsRead;
    bool mouseLayoutRead = false;
    // This works like the keyboard step above. A mouse layout that cannot be read gives no
    // pictures and clears mouseLayoutRead.
    for (const NamedPicture &picture : mousePictures(&mouseLayoutRead))
        ok &= save(picture.image, root, picture.name);
    ok &= mouseLayoutRead;
    // Qt writes no GIF: the frames go to a folder of their own, from which
    // tools/make_gif.py builds images/Loading.gif.
    if (argc == 3) {
        const QVector<QImage> frames = loadingFrames();
        const QString frameRoot = QString::fromLocal8Bit(argv[2]);
        // Each frame number is padded to two digits, so 7 becomes "loading-07". Name order then
        // matches play order for up to 100 frames.
        for (int i = 0; i < frames.size(); ++i)
            ok &= save(frames[i], frameRoot, QString("loading-%1.png").arg(i, 2, 10, QChar('0')));
    }
    const QImage tray = square(64, paintLogo);
    // The icon is saved directly rather than through save(), so the folder is made here. Writing
    // ICO depends on Qt's ICO image plugin being present.
    QDir().mkpath(root);
    if (tray.save(root + "/trayLogo.ico", "ICO"))
        std::printf("trayLogo.ico\n");
    else
        ok = false;
    // The exit status is 0 when everything was written and 1 when anything failed; a wrong
    // argument count returned 2 above.
    return ok ? 0 : 1;
}
