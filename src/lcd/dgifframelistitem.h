// One tile of the LCD dialog's row of cropped GIF frames.
#pragma once

#include <QPixmap>
#include <QWidget>

class QFrame;
class QLabel;

// A framed picture of one cropped frame with its caption ("Frame 3") under
// it. Fixed colours: the tile does not follow the theme. GUI thread only.
class DGifFrameListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DGifFrameListItem(QWidget *parent = nullptr);

    // ratio: screen width / screen height; the tile is (int)(ratio x 90) x 115.
    void setRatio(float ratio);
    // The picture is stretched to the label, not letterboxed.
    void setFrameImage(const QPixmap &pixmap, const QString &caption);

    QLabel *imageLabel() const { return m_imageShow; }
    QLabel *nameLabel() const { return m_imageName; }

    QPixmap m_pixmap;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QFrame *m_itemBg = nullptr;
    QLabel *m_imageShow = nullptr;
    QLabel *m_imageName = nullptr;
    bool m_hasImage = false;
};
