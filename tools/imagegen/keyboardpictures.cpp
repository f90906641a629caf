// Draws each keyboard model's picture from its key layout: the case, a cap
// and legend at every key rectangle, diffusers under the side-light cells.
#include "keyboardpictures.h"

#include "drawing.h"
#include "keys/keylayout.h"

#include <cstdio>
#include <iterator>

#include <QFile>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMap>
#include <QPainterPath>
#include <QRadialGradient>
#include <QXmlStreamReader>

namespace {

struct KeyboardModel
{
    QString name;
    QSize size;
    bool transparentCaps = false; // the program draws the key lights beneath
    bool hasScreen = false;
};

QVector<KeyboardModel> keyboardModels(const QString &listPath)
{
    QVector<KeyboardModel> models;
    QFile file(listPath);
    if (!file.open(QIODevice::ReadOnly))
        return models;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("item"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (a.value("hidType") != QLatin1String("keyboard") || a.value("keyNum").toInt() <= 0)
            continue;
        models.append(
            { a.value("hidName").toString(), QSize(a.value("SizeWidth").toInt(), a.value("SizeHeight").toInt()),
                a.value("transparentImg").toInt() == 1, a.value("likeName").contains(QLatin1String("LCD")) });
    }
    return models;
}

// What fits on a cap of 28 pixels.
QString legend(const keyLayoutKey &key)
{
    static const QMap<QString, QString> shorter { { "Left Shift", "Shift" }, { "Right Shift", "Shift" },
        { "Left Ctrl", "Ctrl" }, { "Right Ctrl", "Ctrl" }, { "Left Alt", "Alt" }, { "Right Alt", "Alt" },
        { "Left Win", "Win" }, { "Right Win", "Win" }, { "Caps Lock", "Caps" }, { "Backspace", "Back" },
        { "Print Screen", "PrtSc" }, { "Scroll Lock", "ScrLk" }, { "Page Up", "PgUp" }, { "Page Down", "PgDn" },
        { "Insert", "Ins" }, { "Delete", "Del" }, { "Num Lock", "Num" }, { "Num Enter", "Enter" }, { "Up", "↑" },
        { "Down", "↓" }, { "Left", "←" }, { "Right", "→" }, { "Volume +", "Vol+" }, { "Volume -", "Vol-" },
        { "Play/Pause", "▶‖" }, { "Calculator", "Calc" }, { "Space", "" }, { "Mute", "Mute" } };
    if (key.dec == 44 && key.width > 60)
        return QString(); // a space bar shows no legend
    if (key.dec == 49)
        return QStringLiteral("\\"); // the caption keeps the file's escape
    QString text = shorter.value(key.caption, key.caption);
    if (text.startsWith(QLatin1String("Num ")))
        text = text.mid(4);
    return text;
}

void drawCase(QPainter &p, const QRectF &r)
{
    QLinearGradient body(r.topLeft(), r.bottomLeft());
    body.setColorAt(0, QColor(58, 60, 66));
    body.setColorAt(1, QColor(30, 31, 35));
    p.setPen(QPen(QColor(84, 87, 95), 1.5));
    p.setBrush(body);
    p.drawRoundedRect(r.adjusted(0.75, 0.75, -0.75, -0.75), 12, 12);
}

void drawCap(QPainter &p, const QRectF &r, bool cutOut)
{
    QPainterPath cap;
    cap.addRoundedRect(r, 4, 4);
    if (cutOut) {
        // The light of the key shows through the hole; a rim marks its edge.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillPath(cap, Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.strokePath(cap, QPen(QColor(110, 114, 124), 1));
        return;
    }
    QLinearGradient side(r.topLeft(), r.bottomLeft());
    side.setColorAt(0, QColor(78, 81, 89));
    side.setColorAt(1, QColor(44, 46, 51));
    p.fillPath(cap, side);
    QPainterPath top;
    top.addRoundedRect(r.adjusted(2.5, 1.5, -2.5, -4), 3, 3);
    p.fillPath(top, QColor(66, 69, 76));
}

// Where a cap's legend goes: its face, clear of the rim and the front.
QRectF legendFace(const QRectF &cap)
{
    return cap.adjusted(2, 1, -2, -4);
}

QFont legendFont(int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    return font;
}

// Legend sizes in pixels, largest first; the last is the smallest that reads.
constexpr int kLegendPixels[] = { 11, 10, 9, 8 };

constexpr int kSmallestLegend = kLegendPixels[std::size(kLegendPixels) - 1];

bool legendFits(const QString &text, const QRectF &face, int pixels)
{
    const QFontMetricsF metrics(legendFont(pixels));
    // The line's leading may reach into the cap's rim.
    return metrics.horizontalAdvance(text) <= face.width() && metrics.height() <= face.height() + 2;
}

// One size for every legend of a picture, so that "F10" is not drawn smaller
// than "F9" beside it: the largest at which each legend fits its cap's face.
// A legend too wide even at the smallest size does not make the others
// smaller still.
int legendPixels(const keyLayoutInfo &layout)
{
    for (int pixels : kLegendPixels) {
        bool fits = true;
        for (const keyLayoutKey &key : layout.keys) {
            if (!key.isVisible() || key.posX < 0)
                continue;
            const QString text = legend(key);
            const QRectF face = legendFace(QRectF(key.posX, key.posY, key.width, key.height));
            if (legendFits(text, face, kSmallestLegend))
                fits = fits && legendFits(text, face, pixels);
        }
        if (fits)
            return pixels;
    }
    return kSmallestLegend;
}

// At the picture's size, or at the smallest when it does not fit there.
void drawLegend(QPainter &p, const QRectF &r, const QString &text, int pixels)
{
    if (text.isEmpty())
        return;
    p.setFont(legendFont(legendFits(text, legendFace(r), pixels) ? pixels : kSmallestLegend));
    p.setPen(QColor(225, 228, 235));
    p.drawText(legendFace(r), Qt::AlignCenter, text);
}

void drawKnob(QPainter &p, const QRectF &r)
{
    QRadialGradient metal(r.center() - QPointF(r.width() / 5, r.height() / 5), r.width() / 1.4);
    metal.setColorAt(0, QColor(200, 203, 210));
    metal.setColorAt(1, QColor(70, 72, 78));
    p.setPen(QPen(QColor(40, 41, 45), 1.5));
    p.setBrush(metal);
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
}

// A dark glass screen in the free band above the keys, right-aligned.
void drawScreen(QPainter &p, const QSize &size, int topOfKeys)
{
    if (topOfKeys < 36)
        return;
    const QRectF glass(size.width() * 0.62, 10, size.width() * 0.34, topOfKeys - 20);
    p.setPen(QPen(QColor(90, 93, 100), 1));
    p.setBrush(QColor(12, 13, 16));
    p.drawRoundedRect(glass, 4, 4);
}

QImage drawKeyboard(const KeyboardModel &model, const keyLayoutInfo &layout)
{
    QImage image = canvas(model.size.width(), model.size.height());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawCase(p, QRectF(QPointF(0, 0), model.size));
    for (const keyLayoutSideCell &cell : layout.sideCells) {
        if (cell.validStatus == 1)
            p.fillRect(QRectF(cell.posX, cell.posY, cell.width, cell.height), QColor(96, 99, 108));
    }
    int topOfKeys = model.size.height();
    const int pixels = legendPixels(layout);
    for (const keyLayoutKey &key : layout.keys) {
        if (!key.isVisible() || key.posX < 0)
            continue;
        const QRectF r(key.posX, key.posY, key.width, key.height);
        drawCap(p, r, model.transparentCaps);
        drawLegend(p, r, legend(key), pixels);
        topOfKeys = qMin(topOfKeys, key.posY);
    }
    if (layout.hasSpecialKey)
        drawKnob(p,
            QRectF(layout.specialKey.posX, layout.specialKey.posY, layout.specialKey.width, layout.specialKey.height));
    if (model.hasScreen)
        drawScreen(p, model.size, topOfKeys);
    return image;
}

} // namespace

QVector<NamedPicture> keyboardPictures(const QString &imagesRoot, bool *ok)
{
    QVector<NamedPicture> pictures;
    const QVector<KeyboardModel> models = keyboardModels(imagesRoot + "/configDir/hidList.xml");
    *ok = !models.isEmpty();
    for (const KeyboardModel &model : models) {
        QFile file(imagesRoot + "/configDir/" + keylayout::fileName(model.name));
        keyLayoutInfo layout;
        if (!file.open(QIODevice::ReadOnly) || !keylayout::parseKeyboardInfo(file.readAll(), model.name, 31, &layout)) {
            std::fprintf(stderr, "no key layout for %s\n", qPrintable(model.name));
            *ok = false;
            continue;
        }
        pictures.append({ "hidImages/Keyboard_" + model.name + ".png", drawKeyboard(model, layout) });
    }
    return pictures;
}
