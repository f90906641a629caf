// Colours and canvas helpers shared by every picture the generator draws.
#pragma once

#include <functional>

#include <QColor>
#include <QImage>
#include <QPainter>

// One palette for all pictures: grey for the normal look, the accent for the
// selected one, so that every page's buttons read the same way.
const QColor kAccent(0, 128, 255);
const QColor kAccentLight(70, 165, 255);
const QColor kIconGrey(175, 175, 175);
const QColor kPanel(40, 42, 47);
const QColor kPanelDark(26, 27, 31);
const QColor kCloseHover(232, 72, 85);

using Painter = std::function<void(QPainter &, qreal size)>;

inline QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

inline QImage square(int size, const Painter &paint)
{
    QImage image = canvas(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, size);
    return image;
}
