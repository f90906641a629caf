// The LCD dialog's crop editor: a picture or GIF frames framed to the screen's shape.
#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include "lcd/lcdimagefiles.h"

// The widget is exactly its crop area: the screen's width-to-height ratio at
// a height of 150 px. It shows a picture (or the frames of a GIF, each a file)
// centred in the crop area; the wheel zooms (x1.1 a step, 0.01 to 3.0), a
// left-button drag moves it, a dashed thirds grid helps the framing. Each time
// the view settles (a picture or frames given, a wheel step, the end of a
// drag) the crop area is captured and handed back: sigBackDealAfterImage for
// a picture, sigBackDealAfterImageGif with one capture per frame, all at the
// same zoom and offset. The last capture delivered is the current crop.
//
// Each file is measured by its header (a picture declaring more than the
// dialog decodes is refused unread), decoded once and kept in memory, its size
// capped (kMaxSourceSide on the longer side, and for frames a shared pixel
// budget, see lcdKeptSize) so a huge file or a long GIF stays bounded; zoom is
// counted from that kept size. Only the part of the scaled picture inside the
// crop area is ever drawn, so zoom 3.0 costs no more memory than zoom 1.0.
// GUI thread only, but for decode().
class WidgetImageOperate : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxSourceSide = kLcdMaxSourceSide;
    static constexpr qint64 kFramePixelBudget = kLcdFramePixelBudget;
    static constexpr float kMaxScale = 3.0f;
    static constexpr float kMinScale = 0.01f;

    explicit WidgetImageOperate(QWidget *parent = nullptr);

    // ratio: screen width / screen height. The crop area becomes
    // (int)(ratio x 150) x 150 and the offset returns to the centre.
    void setCropRatio(float ratio);
    // Shows the picture at zoom 1, centred, and delivers its crop. false when
    // the file does not read as a picture or is too large to decode
    // (LcdPictureFile, which reads the file once): nothing changes then, and
    // check, when given, says which.
    bool setImage(const QString &path, LcdPictureCheck *check = nullptr);
    // Frames mode: every frame at zoom 1, centred, and one list of crops.
    // false for an empty list or a frame that does not read: nothing changes.
    bool setGifFrames(const QStringList &paths);
    // The same with the picture or the frames already decoded by decode()
    // (on another thread: the dialog's loads); false for a null picture, an
    // empty list or one frame per path missing.
    bool setDecodedImage(const QString &path, const QImage &image);
    bool setDecodedGifFrames(const QStringList &paths, const QList<QImage> &frames);

    // Measures and decodes a file as the editor keeps it, scaled down to
    // lcdKeptSize for count pictures, so neither a huge file nor a long GIF
    // can take unbounded memory; null when the file is refused or does not
    // read, check then saying which. Any thread.
    static QImage decode(const QString &path, int count, LcdPictureCheck *check = nullptr);

    // The zoom a wheel step in or out gives from scale.
    static float zoomedIn(float scale);
    static float zoomedOut(float scale);

    bool isLoaded() const { return m_isLoaded; }
    bool isGif() const { return m_isGif; }
    float scale() const { return m_scale; }
    QPoint offset() const { return m_offset; }
    QRect cropRect() const { return m_cropRect; }
    QSize gridStep() const { return QSize(m_gridStepX, m_gridStepY); }
    // The size zoom 1 shows: the file's, unless capped.
    QSize imageSize() const { return QSize(m_imageWidth, m_imageHeight); }
    // The size at the current zoom (only its visible part is ever drawn).
    QSize scaledSize() const;
    // The largest picture kept in memory, in pixels.
    QSize keptSize() const;

public slots:
    // Captures the crop area and delivers it (in frames mode: one more frame
    // of the running pass). Nothing before a picture or frames are given.
    void onCutImageClicked();

signals:
    void sigBackDealAfterImage(QPixmap pixmap);
    void sigBackDealAfterImageGif(QList<QPixmap> pixmapList);

protected:
    bool event(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void resetView();
    void clampOffset();
    void settle();
    void framesPass();
    const QImage &shownImage() const;

    QImage m_defaultImage;
    QImage m_image; // the picture, when not in frames mode
    QList<QImage> m_frames;
    int m_imageWidth = 0;
    int m_imageHeight = 0;
    QRect m_cropRect;
    float m_scale = 1.0f;
    QPoint m_offset; // the picture's centre right of and below the crop area's
    QPoint m_gridOrigin;
    int m_cropWidth = 250;
    int m_cropHeight = 150;
    int m_gridStepX = 83;
    int m_gridStepY = 50;
    bool m_isGrabbing = false;
    QColor m_backgroundColor { 0, 0, 0 };
    bool m_isLoaded = false;
    bool m_isGif = false;
    QString m_imagePath;
    QStringList m_gifFramePaths;
    QList<QPixmap> m_gifCutFrames;
    int m_gifIndex = -1; // frame being captured in a pass; -1 outside one
    bool m_isPressed = false;
    QPoint m_lastPoint;
};
