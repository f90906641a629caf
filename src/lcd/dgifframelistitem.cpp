// One tile of the LCD dialog's row of cropped GIF frames.
#include "dgifframelistitem.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Builds the tile as an outer layout around a bordered frame that holds a picture row above a name
// row of at most 20 px; the tile keeps a fixed 147 x 115 until setRatio sets its width, and the
// labels show placeholder texts until a frame is set.
DGifFrameListItem::DGifFrameListItem(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DGifFrameListItem"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(3);
    outer->setContentsMargins(3, 3, 0, 3);

    m_itemBg = new QFrame(this);
    m_itemBg->setObjectName(QStringLiteral("frame_itemBg"));
    m_itemBg->setFrameShape(QFrame::StyledPanel);
    m_itemBg->setStyleSheet(QStringLiteral("#frame_itemBg{border: 1px solid rgba(255, 49, 53, 128);}"));
    outer->addWidget(m_itemBg);

    auto *inner = new QVBoxLayout(m_itemBg);
    inner->setObjectName(QStringLiteral("verticalLayout_2"));
    inner->setSpacing(1);
    inner->setContentsMargins(1, 1, 1, 1);

    auto *imageFrame = new QFrame(m_itemBg);
    imageFrame->setObjectName(QStringLiteral("frame"));
    imageFrame->setFrameShape(QFrame::NoFrame);
    auto *imageRow = new QHBoxLayout(imageFrame);
    imageRow->setObjectName(QStringLiteral("horizontalLayout"));
    imageRow->setContentsMargins(0, 0, 0, 0);
    m_imageShow = new QLabel(imageFrame);
    m_imageShow->setObjectName(QStringLiteral("label_ImageShow"));
    m_imageShow->setAlignment(Qt::AlignCenter);
    m_imageShow->setScaledContents(true);
    // The Ignored policy lets the layout shrink the label below the pixmap's own size, so a large
    // frame cannot push the fixed-size tile wider; with scaled contents the pixmap then fills
    // whatever space the label gets.
    m_imageShow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    imageRow->addWidget(m_imageShow);
    inner->addWidget(imageFrame);

    auto *nameFrame = new QFrame(m_itemBg);
    nameFrame->setObjectName(QStringLiteral("frame_2"));
    nameFrame->setFrameShape(QFrame::NoFrame);
    nameFrame->setMaximumHeight(20);
    auto *nameRow = new QHBoxLayout(nameFrame);
    nameRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    // Keeps the style's default left and right margins but drops the top and bottom ones, so the
    // caption has the full 20 px height of its row.
    const QMargins margins = nameRow->contentsMargins();
    nameRow->setContentsMargins(margins.left(), 0, margins.right(), 0);
    m_imageName = new QLabel(nameFrame);
    m_imageName->setObjectName(QStringLiteral("label_ImageName"));
    m_imageName->setAlignment(Qt::AlignCenter);
    m_imageName->setStyleSheet(
        QStringLiteral("color: rgb(255, 49, 53); font-weight: bold; font-size: 10pt; font-family: \"微软雅黑\";"));
    nameRow->addWidget(m_imageName);
    inner->addWidget(nameFrame);

    setFixedSize(147, 115);
    retranslateUi();
}

void DGifFrameListItem::setRatio(float ratio)
{
    // The width is the float product cut toward zero: a ratio of 2.0 gives a 180 x 115 tile, 0.5
    // gives 45 x 115; the height never changes.
    setFixedSize(static_cast<int>(ratio * 90.0f), 115);
}

void DGifFrameListItem::setFrameImage(const QPixmap &pixmap, const QString &caption)
{
    m_pixmap = pixmap;
    // Marks the tile as showing a frame, which stops a later language change from putting the
    // placeholder texts back.
    m_hasImage = true;
    m_imageShow->setPixmap(m_pixmap);
    m_imageName->setText(caption);
}

void DGifFrameListItem::changeEvent(QEvent *event)
{
    // QLabel::setText replaces a pixmap, so retranslating after setFrameImage would wipe both the
    // picture and its caption; only a tile still showing placeholders is retranslated.
    if (event->type() == QEvent::LanguageChange && !m_hasImage)
        retranslateUi();
    QWidget::changeEvent(event);
}

void DGifFrameListItem::retranslateUi()
{
    setWindowTitle(QStringLiteral("DGifFrameListItem"));
    // Shown as text until setFrameImage replaces it with a pixmap, since the label holds one kind
    // of content at a time.
    m_imageShow->setText(tr("Image"));
    m_imageName->setText(tr("Frame 1"));
}
