// Drawn stand-ins for device pictures.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QWidget>

class QPainter;

// Drawn stand-ins for device pictures: a keyboard showing exactly its
// model's number of keys, or a mouse. The home page tiles use them for
// models whose picture file is not installed; the picture generator in
// tools/ uses the same drawing for the built-in generic pictures.
namespace devicepicture {
// keyCount below 1 draws a generic 87-key board. The drawing keeps its own
// aspect ratio, centred in rect.
void paintKeyboard(QPainter &painter, const QRectF &rect, int keyCount, const QColor &accent);
void paintMouse(QPainter &painter, const QRectF &rect, const QColor &accent);
QImage keyboardImage(const QSize &size, int keyCount, const QColor &accent);
QImage mouseImage(const QSize &size, const QColor &accent);
// Rows of a keyboard drawing: how many keys each row holds, top to bottom.
QVector<int> keyboardRows(int keyCount);
} // namespace devicepicture

// A widget that paints one of the stand-in pictures over its whole area.
class DevicePictureWidget : public QWidget
{
    Q_OBJECT
public:
    enum Kind { Keyboard, Mouse };
    DevicePictureWidget(Kind kind, int keyCount, const QColor &accent, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    int keyCount() const { return m_keyCount; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    int m_keyCount;
    QColor m_accent;
};
