// The LCD dialog's crop editor.
#include "widgetimageoperate.h"

#include <cstdlib>

#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {
Q_LOGGING_CATEGORY(lcCrop, "zevrin.lcd.crop", QtInfoMsg)

const char kDefaultImage[] = ":/images/LcdDefaultImage.png";
constexpr int kCropHeight = 150;
constexpr int kKeepInside = 10; // px of the picture that always stay in the crop area
const QColor kFrameColor(255, 49, 53);
} // namespace

// The default picture is decoded and measured here, but m_isLoaded stays false: input is ignored,
// paintEvent shows it and nothing is captured. Until setCropRatio runs, m_cropRect is empty, so
// nothing is painted at all.
WidgetImageOperate::WidgetImageOperate(QWidget *parent)
    : QWidget(parent)
    , m_imagePath(QString::fromLatin1(kDefaultImage))
{
    setWindowTitle(QStringLiteral("Widget"));
    resize(m_cropWidth, m_cropHeight);
    m_defaultImage = decode(m_imagePath, 1);
    m_imageWidth = m_defaultImage.width();
    m_imageHeight = m_defaultImage.height();
}

float WidgetImageOperate::zoomedIn(float scale)
{
    // Each step in multiplies by 1.1, and anything past 2.85 snaps to kMaxScale. For example, 2.5
    // gives 2.75 and stays, 2.7 gives 2.97 and becomes 3.0, and 3.0 gives 3.3 and stays at 3.0.
    const double s = double(scale) + 0.1 * double(scale);
    return s > 2.85 ? kMaxScale : float(s);
}

float WidgetImageOperate::zoomedOut(float scale)
{
    // Each step out multiplies by 0.9, and anything below 0.018 snaps to kMinScale. For example,
    // 0.019 gives 0.0171 and becomes 0.01, and 0.01 gives 0.009 and stays at 0.01.
    const double s = double(scale) - 0.1 * double(scale);
    return s < 0.018 ? kMinScale : float(s);
}

void WidgetImageOperate::setCropRatio(float ratio)
{
    // The width is truncated, so ratio 1.6 gives a 240 x 150 area. A ratio that gives zero or less
    // falls back to 250 px.
    m_cropWidth = static_cast<int>(ratio * 150.0f);
    if (m_cropWidth <= 0) {
        qCWarning(lcCrop) << "crop ratio" << ratio << "refused";
        m_cropWidth = 250;
    }
    m_cropHeight = kCropHeight;
    resize(m_cropWidth, m_cropHeight);
    // The grid steps are thirds, truncated: 240 / 3 = 80 and 150 / 3 = 50. The zoom is left as it
    // was; only the offset and the grid origin return to zero.
    m_gridStepX = m_cropWidth / 3;
    m_gridStepY = m_cropHeight / 3;
    m_cropRect = QRect(0, 0, m_cropWidth, m_cropHeight);
    m_offset = QPoint();
    m_gridOrigin = QPoint();
    update();
}

QImage WidgetImageOperate::decode(const QString &path, int count, LcdPictureCheck *check)
{
    return decodeLcdPicture(path, count, check);
}

bool WidgetImageOperate::setImage(const QString &path, LcdPictureCheck *check)
{
    // Decodes on the calling thread with a count of 1, so the single picture gets the whole
    // kept-size allowance.
    return setDecodedImage(path, decode(path, 1, check));
}

bool WidgetImageOperate::setDecodedImage(const QString &path, const QImage &image)
{
    if (image.isNull())
        return false;
    // A null picture has already returned above, so a failed load leaves the previous picture,
    // mode and crop untouched. m_isLoaded must be true before the capture, or onCutImageClicked
    // delivers nothing.
    m_image = image;
    m_frames.clear();
    m_gifFramePaths.clear();
    m_imagePath = path;
    m_isLoaded = true;
    m_isGif = false;
    m_imageWidth = m_image.width();
    m_imageHeight = m_image.height();
    resetView();
    onCutImageClicked();
    return true;
}

bool WidgetImageOperate::setGifFrames(const QStringList &paths)
{
    QList<QImage> frames;
    for (const QString &path : paths) {
        // Each frame is decoded with the frame count, so all of them share one pixel budget. The
        // first frame that fails ends the call before any state changes.
        frames << decode(path, paths.size());
        if (frames.last().isNull())
            return false;
    }
    return setDecodedGifFrames(paths, frames);
}

bool WidgetImageOperate::setDecodedGifFrames(const QStringList &paths, const QList<QImage> &frames)
{
    // Every check runs before any member is touched, so a refused list keeps the previous view.
    if (paths.isEmpty() || frames.size() != paths.size())
        return false;
    for (const QImage &frame : frames)
        if (frame.isNull())
            return false;
    m_frames = frames;
    // The single picture is dropped so that keptSize and shownImage see only the frames.
    m_image = QImage();
    m_gifFramePaths = paths;
    m_imagePath = paths.first();
    m_isLoaded = true;
    m_isGif = true;
    // Zoom and offset follow the first frame's size.
    m_imageWidth = m_frames.first().width();
    m_imageHeight = m_frames.first().height();
    resetView();
    // One capture per frame, all with the same zoom and offset, delivered as one list.
    framesPass();
    return true;
}

void WidgetImageOperate::resetView()
{
    m_offset = QPoint();
    m_scale = 1.0f;
    update();
}

QSize WidgetImageOperate::scaledSize() const
{
    // Truncated toward zero: a 1000 x 500 picture at scale 0.15 gives 150 x 75.
    return QSize(static_cast<int>(m_scale * m_imageWidth), static_cast<int>(m_scale * m_imageHeight));
}

QSize WidgetImageOperate::keptSize() const
{
    // Only one of m_image and m_frames holds pictures at a time, so this is either the picture's
    // size or the largest frame's. Before loading it is 0 x 0, because the default picture is not
    // counted.
    QSize largest = m_image.size();
    for (const QImage &frame : m_frames)
        largest = largest.expandedTo(frame.size());
    return largest;
}

const QImage &WidgetImageOperate::shownImage() const
{
    if (!m_isLoaded)
        return m_defaultImage;
    if (!m_isGif)
        return m_image;
    // Outside a capture pass the last frame is shown. setDecodedGifFrames never leaves m_frames
    // empty in frames mode, so the bounded index is valid.
    const int index = m_gifIndex >= 0 ? m_gifIndex : m_frames.size() - 1;
    return m_frames.at(qBound(0, index, m_frames.size() - 1));
}

// At least kKeepInside px of the picture stay inside the crop area.
void WidgetImageOperate::clampOffset()
{
    const QSize scaled = scaledSize();
    // With a scaled size of 300 x 150 and a 240 x 150 area, limitX = 150 + 120 - 10 = 260. An
    // offset of 300 is pulled back to 260, which puts the picture's left edge at 230 and leaves 10
    // px inside the area.
    const int limitX = scaled.width() / 2 + m_cropRect.width() / 2 - kKeepInside;
    const int limitY = scaled.height() / 2 + m_cropRect.height() / 2 - kKeepInside;
    if (std::abs(m_offset.x()) >= limitX)
        m_offset.setX(m_offset.x() > 0 ? limitX : -limitX);
    if (std::abs(m_offset.y()) >= limitY)
        m_offset.setY(m_offset.y() > 0 ? limitY : -limitY);
}

void WidgetImageOperate::onCutImageClicked()
{
    if (!m_isLoaded || m_cropRect.isEmpty())
        return;
    // grab() paints through paintEvent, which skips the dashed grid while this flag is set, so
    // captures carry no guide lines. The update afterwards puts the grid back on screen.
    m_isGrabbing = true;
    const QPixmap capture = grab(m_cropRect);
    m_isGrabbing = false;
    update();
    // During a frames pass each capture is collected; framesPass emits the whole list once every
    // frame is in.
    if (m_isGif)
        m_gifCutFrames << capture;
    else
        emit sigBackDealAfterImage(capture);
}

// Captures every frame at the current zoom and offset and hands the list on.
void WidgetImageOperate::framesPass()
{
    if (!m_isLoaded || !m_isGif)
        return;
    m_gifCutFrames.clear();
    for (int i = 0; i < m_frames.size(); ++i) {
        // shownImage follows m_gifIndex, so each grab paints frame i. Resetting it to -1
        // afterwards returns the screen to the last frame.
        m_gifIndex = i;
        m_imagePath = m_gifFramePaths.value(i);
        onCutImageClicked();
    }
    m_gifIndex = -1;
    m_imagePath = m_gifFramePaths.value(0);
    emit sigBackDealAfterImageGif(m_gifCutFrames);
}

void WidgetImageOperate::settle()
{
    if (m_isGif)
        framesPass();
    else
        onCutImageClicked();
}

bool WidgetImageOperate::event(QEvent *event)
{
    // Before a picture is given, mouse input is left entirely to QWidget.
    if (!m_isLoaded)
        return QWidget::event(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A drag starts only inside the crop area. m_lastPoint is the reference from which each
        // move's delta is taken.
        if (mouse->button() == Qt::LeftButton && m_cropRect.contains(mouse->pos())) {
            m_isPressed = true;
            m_lastPoint = mouse->pos();
            setCursor(Qt::OpenHandCursor);
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_isPressed) {
            m_isPressed = false;
            unsetCursor();
            // The end of a drag is when the view settles, so the crop is captured here and not on
            // every move.
            settle();
        }
        break;
    }
    case QEvent::MouseMove:
        if (m_isPressed) {
            const QPoint point = static_cast<QMouseEvent *>(event)->pos();
            // Moves only repaint. The offset is clamped after each delta, so dragging past the
            // edge stops with 10 px still in view.
            m_offset += point - m_lastPoint;
            m_lastPoint = point;
            clampOffset();
            update();
        }
        break;
    default:
        break;
    }
    // Every event still reaches QWidget::event, which is what dispatches wheelEvent and
    // paintEvent.
    return QWidget::event(event);
}

void WidgetImageOperate::wheelEvent(QWheelEvent *event)
{
    // The event is accepted even when nothing is loaded, so the wheel never scrolls a parent.
    event->accept();
    if (!m_isLoaded)
        return;
    // A delta of zero or less zooms out, which includes a purely horizontal scroll. Every step
    // captures again through settle.
    m_scale = event->angleDelta().y() <= 0 ? zoomedOut(m_scale) : zoomedIn(m_scale);
    clampOffset();
    update();
    settle();
}

void WidgetImageOperate::paintEvent(QPaintEvent *)
{
    if (m_cropRect.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(m_cropRect, m_backgroundColor);

    // Clamping here also covers a crop area resized by setCropRatio since the last drag.
    clampOffset();
    const QImage &image = shownImage();
    const QSize scaled = scaledSize();
    const int cw = m_cropRect.width();
    const int ch = m_cropRect.height();
    if (!image.isNull() && scaled.width() > 0 && scaled.height() > 0) {
        const int sw = scaled.width();
        const int sh = scaled.height();
        // Coordinates are in the scaled picture's space. With a 240 x 150 area, a 480 x 300 scaled
        // picture and zero offset, dx = dy = 0, sx = 120, sy = 75, w = 240 and h = 150. A 100 x 50
        // scaled picture gives dx = 70, dy = 50, sx = sy = 0, w = 100 and h = 50.
        const int dx = qMax(0, cw / 2 - sw / 2 + m_offset.x());
        const int dy = qMax(0, ch / 2 - sh / 2 + m_offset.y());
        const int sx = qMax(0, sw / 2 - cw / 2 - m_offset.x());
        const int sy = qMax(0, sh / 2 - ch / 2 - m_offset.y());
        const int w = qMin(sw - sx, cw - dx);
        const int h = qMin(sh - sy, ch - dy);
        if (w > 0 && h > 0) {
            // kx and ky map the visible part back to the kept picture's pixels, so drawImage
            // scales only that part and never the whole picture.
            const double kx = double(image.width()) / sw;
            const double ky = double(image.height()) / sh;
            painter.drawImage(QRectF(m_cropRect.left() + dx, m_cropRect.top() + dy, w, h), image,
                QRectF(sx * kx, sy * ky, w * kx, h * ky));
        }
    }

    painter.setPen(kFrameColor);
    // The frame lies one pixel outside m_cropRect, so grab(m_cropRect) never includes it.
    painter.drawRect(m_cropRect.adjusted(-1, -1, 1, 1));
    if (m_isGrabbing)
        return;
    QPen dashes(kFrameColor);
    dashes.setDashPattern({ 4, 8 });
    painter.setPen(dashes);
    const QPoint o = m_gridOrigin;
    for (int k = 1; k <= 2; ++k) {
        painter.drawLine(o.x(), o.y() + k * m_gridStepY, o.x() + m_cropWidth, o.y() + k * m_gridStepY);
        painter.drawLine(o.x() + k * m_gridStepX, o.y(), o.x() + k * m_gridStepX, o.y() + m_cropHeight);
    }
}
