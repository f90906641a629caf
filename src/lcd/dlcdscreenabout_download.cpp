// The LCD dialog's pictures and GIFs: opening, cropping results, frame
// tiles and the acknowledged download to the screen.
#include "dlcdscreenabout.h"

#include "app/ddatamanager.h"
#include "hid/hidcommands.h"
#include "lcd/dgifframelistitem.h"
#include "lcd/lcdimagefiles.h"
#include "lcd/lcdpackets.h"
#include "lcd/widgetimageoperate.h"
#include "widgets/cbnotice.h"
#include "widgets/userprompt.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {
Q_LOGGING_CATEGORY(lcLcdDownload, "zevrin.lcd.download", QtInfoMsg)
} // namespace

int DLcdScreenAbout::loadsRunning()
{
    return LcdPictureLoad::running();
}

// The buttons that start something wait for the load; the cursor says why.
void DLcdScreenAbout::beginLoad(const QString &file)
{
    if (!m_load) {
        m_load = new LcdPictureLoad(this);
        connect(m_load, &LcdPictureLoad::pictureRead, this, &DLcdScreenAbout::pictureRead);
        connect(m_load, &LcdPictureLoad::frameRead, this, &DLcdScreenAbout::gifFrameRead);
        connect(m_load, &LcdPictureLoad::gifRead, this, &DLcdScreenAbout::gifRead);
    }
    m_loading = true;
    m_loadingFile = file;
    for (QPushButton *button : { ui->pushButton_OpenPicture, ui->pushButton_OpenGif, ui->pushButton_DownloadImage })
        button->setEnabled(false);
    setCursor(Qt::BusyCursor);
}

void DLcdScreenAbout::endLoad()
{
    m_loading = false;
    for (QPushButton *button : { ui->pushButton_OpenPicture, ui->pushButton_OpenGif, ui->pushButton_DownloadImage })
        button->setEnabled(true);
    unsetCursor();
    emit sigLoadFinished();
}

// The load's result is no longer wanted: its worker is killed, and nothing
// more comes of it.
void DLcdScreenAbout::cancelLoad()
{
    if (m_load)
        m_load->cancel();
    m_loading = false;
}

void DLcdScreenAbout::showTargets(bool picture)
{
    ui->radioButton_Picture->setVisible(picture);
    ui->radioButton_Background->setVisible(picture);
    ui->radioButton_Gif->setVisible(!picture);
    ui->radioButton_BootLogo->hide();
}

// A picture (1) or GIF (2) is loaded: its targets and preview page, and the
// target of its kind unless one of that kind was chosen already.
void DLcdScreenAbout::showLoaded(int imageType)
{
    const bool picture = imageType == 1;
    resetDownloadProgress();
    showTargets(picture);
    if (m_imageType != imageType) {
        m_downImageSel = picture ? 0 : 2;
        (picture ? ui->radioButton_Picture : ui->radioButton_Gif)->setChecked(true);
    }
    m_imageType = imageType;
    ui->stackedWidget->setCurrentWidget(picture ? ui->page_Picture : ui->page_Gif);
}

void DLcdScreenAbout::resetDownloadProgress()
{
    ui->progressBar->setValue(0);
    ui->label_ProgressNum->setText(tr("%1%").arg(0));
    m_progressMax = -1;
}

void DLcdScreenAbout::on_pushButton_OpenPicture_clicked()
{
    if (isBusy() || isLoading() || m_closePending)
        return;
    QString file;
    {
        // The file dialog runs an event loop: a close asked for meanwhile waits.
        BusyScope busy(this);
        file = userPrompt::openFile(this, tr("Open file"), tr("Picture files(*.png *.jpg *.bmp)"), m_desktopDir);
        if (file.isEmpty() || m_closePending)
            return;
    }
    // The file is measured before any of it is decoded (Qt 5 decodes most
    // pictures whole before it can scale them), then decoded, both by the
    // picture worker; a file refused changes nothing.
    beginLoad(file);
    m_load->startPicture(file);
}

// The editor delivers the new crop at once.
void DLcdScreenAbout::pictureRead(const QImage &image, LcdPictureCheck check)
{
    endLoad();
    if (!m_imageOperate->setDecodedImage(m_loadingFile, image)) {
        showToast(check == LcdPictureCheck::TooLarge ? tr("Picture is too large, please reselect")
                                                     : tr("Unsupported picture"));
        return;
    }
    showLoaded(1);
    qCDebug(lcLcdDownload) << "-------------------- Picture End --------------------------";
}

void DLcdScreenAbout::onBackDealAfterImage(QPixmap pixmap)
{
    ui->label_DealImageShow->setPixmap(pixmap);
    m_picture = pixmap;
}

void DLcdScreenAbout::on_pushButton_OpenGif_clicked()
{
    if (isBusy() || isLoading() || m_closePending)
        return;
    QString file;
    {
        BusyScope busy(this);
        file = userPrompt::openFile(this, tr("Open file"), tr("Gif files(*.gif)"), m_desktopDir);
        if (file.isEmpty() || m_closePending)
            return;
    }
    // Its frames go there, over files of the same names: only into the
    // program's own folder, never through a link into a folder of the user's.
    const QString refusal = lcdFolderRefusal(m_gifTempDir, DDataManager::instance()->m_appDataDir);
    if (!refusal.isEmpty()) {
        qCWarning(lcLcdDownload).noquote() << "GIF not opened: its frame folder" << m_gifTempDir << "is" << refusal;
        showToast(tr("Unsupported picture"));
        return;
    }
    m_shownBeforeGif = ui->stackedWidget->currentWidget();
    m_lastFrameBeforeGif = m_gifLastFrame;
    beginLoad(file);
    m_load->startGif(file, m_gifTempDir);
}

void DLcdScreenAbout::gifFrameRead(int done, int count)
{
    if (done == 1) {
        ui->stackedWidget->setCurrentWidget(ui->page_GifAnalysis);
        m_gifLastFrame = count - 1;
    }
    onGitFrameChanged(done - 1);
}

void DLcdScreenAbout::gifRead(LcdGifSplit split, const QStringList &paths, const QList<QImage> &frames)
{
    const QString file = m_loadingFile;
    endLoad();
    const bool loaded = split == LcdGifSplit::Done && m_imageOperate->setDecodedGifFrames(paths, frames);
    // A refused GIF leaves the picture or GIF loaded before as it was.
    if (!loaded) {
        ui->stackedWidget->setCurrentWidget(m_shownBeforeGif ? m_shownBeforeGif : ui->page_Picture);
        m_gifLastFrame = m_lastFrameBeforeGif;
        qCWarning(lcLcdDownload) << "GIF refused:" << file << int(split);
        const bool tooLarge = split == LcdGifSplit::TooManyFrames || split == LcdGifSplit::CanvasTooLarge
            || split == LcdGifSplit::FramesTooLarge;
        showToast(tooLarge ? tr("Gif image resources are too large, please reselect") : tr("Unsupported picture"));
        return;
    }
    m_gifFramePathList = paths;
    m_gifLastFrame = paths.size() - 1;
    showLoaded(2);
    qCDebug(lcLcdDownload) << "-------------------- Gif End --------------------------";
}

// The frame counter while a GIF is split.
void DLcdScreenAbout::onGitFrameChanged(int frameNumber)
{
    ui->label_GifAnalysisLoading->setText(QStringLiteral("%1/%2").arg(frameNumber + 1).arg(m_gifLastFrame + 1));
}

void DLcdScreenAbout::clearFrameTiles()
{
    m_gifFrameLayout = ui->horizontalLayout_24;
    while (m_gifFrameLayout->count() > 1) {
        QLayoutItem *item = m_gifFrameLayout->takeAt(0);
        if (QWidget *tile = item->widget()) {
            tile->hide();
            tile->deleteLater();
        }
        delete item;
    }
}

void DLcdScreenAbout::onBackDealAfterImageGif(QList<QPixmap> pixmapList)
{
    clearFrameTiles();
    m_gifFrameList = pixmapList;
    m_gifFrameLayout->setSpacing(1);
    for (int i = 0; i < pixmapList.size(); ++i) {
        auto *tile = new DGifFrameListItem(ui->scrollAreaWidgetContents);
        tile->setRatio(m_lcdRatio);
        tile->setFrameImage(pixmapList.at(i), tr("Frame %1").arg(i + 1));
        m_gifFrameLayout->insertWidget(m_gifFrameLayout->count() - 1, tile);
        tile->show(); // at once: a queued show left the new row squeezed until the next relayout
    }
    m_gifFrameLayout->activate();
}

void DLcdScreenAbout::on_pushButton_DownloadImage_clicked()
{
    if (isBusy() || isLoading() || m_closePending) {
        qCWarning(lcLcdDownload) << "download refused: the dialog is busy";
        return;
    }
    if (m_is24GMode == 1) {
        showToast(tr("Is not support download image in 2.4G mode"));
        return;
    }
    // The source is copied: crops delivered while the download waits do not change it.
    const QList<QPixmap> images = m_imageType == 1 ? QList<QPixmap> { m_picture }
                                                   : (m_imageType == 2 ? m_gifFrameList : QList<QPixmap>());
    if (images.isEmpty() || images.first().isNull()) {
        showToast(tr("Please load the image resource first"));
        return;
    }

    BusyScope busy(this);
    const QString downloadDir = DDataManager::instance()->m_userDownloadingTempDir;
    const QString dataDir = DDataManager::instance()->m_appDataDir;
    const int width = m_lcdWidth;
    const int height = m_lcdHeight;
    const int target = m_downImageSel;
    m_maskWidget->setGeometry(rect());
    m_maskWidget->raise();
    m_maskWidget->show();
    resetDownloadProgress();
    m_sender.setChannel(m_hidInterFace);
    m_sender.start();
    clearFolderFiles(downloadDir, LcdFolderFiles::DownloadImages, dataDir);
    qCDebug(lcLcdDownload).noquote() << "-------------------------------------------------- Start LCD Image Download... "
                                     << QDateTime::currentMSecsSinceEpoch();
    bool done = true;
    for (int i = 0; i < images.size() && done; ++i) {
        const QImage scaled =
            images.at(i).toImage().scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        done = downloadImageFile(scaled, target, images.size(), i);
    }
    qCDebug(lcLcdDownload).noquote() << "---------------------------------------------------- End LCD Image Download... "
                                     << QDateTime::currentMSecsSinceEpoch();
    clearFolderFiles(downloadDir, LcdFolderFiles::DownloadImages, dataDir);
    m_maskWidget->hide();
    showToast(done ? tr("Lcd image downloaded successfully") : tr("Lcd image downloaded failed"));
}

// One image as one stream of acknowledged 0x24 packets and its end packet,
// whose acknowledgement is awaited too. false when the transfer stopped.
bool DLcdScreenAbout::downloadImageFile(const QImage &image, int target, int frameCount, int frameIndex)
{
    const QByteArray stream = lcdPixelStream(image);
    if (stream.isEmpty()) {
        qCWarning(lcLcdDownload) << "image of" << image.size() << "cannot be converted for the screen";
        m_sender.stop();
        return false;
    }
    const int total = lcdPacketCount(stream.size());
    for (int k = 0; k < total; ++k) {
        updateDownloadProgress(k + 1, total, frameCount, frameIndex);
        if (!m_sender.sendPacketWithAck(lcdImagePacket(stream, k, target, frameCount, frameIndex)))
            return false;
    }
    return m_sender.sendPacketWithAck(lcdEndPacket(kCmdLcdScreen24, static_cast<unsigned char>(target),
               kLcdImageLengthFull))
        && m_sender.finish();
}

void DLcdScreenAbout::updateDownloadProgress(int sent, int total, int frameCount, int frameIndex)
{
    const int percent = lcdProgressPercent(sent, total, frameCount, frameIndex);
    if (percent <= m_progressMax)
        return;
    m_progressMax = percent;
    ui->progressBar->setValue(percent);
    ui->label_ProgressNum->setText(tr("%1%").arg(percent));
}
