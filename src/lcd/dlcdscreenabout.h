// The LCD screen dialog: brightness, speed and colour of a keyboard's screen,
// and the cropping and download of a picture or GIF to it.
#pragma once

#include <memory>

#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QStringList>

#include "hid/mainhidinterface.h"
#include "lcd/lcdacksender.h"
#include "lcd/lcdfirmwareupgrade.h"
#include "lcd/lcdimagefiles.h"
#include "lcd/lcdpictureload.h"

class CbNotice;
class QButtonGroup;
class QEventLoop;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class BasicColorArea;
class SliderToolArea;
class WidgetImageOperate;

// The widgets of the dialog's form, by their object names.
struct DLcdScreenAboutForm
{
    QFrame *frame_16, *frame_Title, *frame_Bg, *frame_Left, *frame_Right, *frame_LogoSet;
    QPushButton *pushButton_Close;
    QLabel *label_Title, *label;
    QFrame *frame_ImageShow, *frame_ImageView, *frame_DealImageView, *frame_LeftBottom;
    QLabel *label_DealImageShow, *label_GifAnalysisLoading;
    QStackedWidget *stackedWidget;
    QWidget *page_Picture, *page_Gif, *page_GifAnalysis, *scrollAreaWidgetContents;
    QScrollArea *scrollArea;
    QHBoxLayout *horizontalLayout_24;
    QPushButton *pushButton_OpenPicture, *pushButton_OpenGif, *pushButton_DownloadImage;
    QRadioButton *radioButton_Picture, *radioButton_Gif, *radioButton_Background, *radioButton_BootLogo;
    QLabel *label_8, *label_ProgressNum;
    QProgressBar *progressBar;
    QLabel *label_2, *label_3, *label_4, *label_5, *label_6, *label_7, *label_ColorShow;
    QFrame *frame_SliderGifSpeed, *frame_SliderLcdBrightness;
    BasicColorArea *widget_BasicColor;
    QLineEdit *lineEdit_R, *lineEdit_G, *lineEdit_B;
    QFrame *frame_LcdFirmwareUpgrade;
    QLabel *label_10, *label_LcdUpgradeProgressNum;
    QProgressBar *progressBar_LcdUpgrade;
    QPushButton *pushButton_LcdFirmwareUpgrade;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

// The modal dialog for a keyboard's LCD screen. The opener hands it the
// keyboard's channel and connection mode, relays the keyboard's LCD replies
// (dealLcdScreenBackResponse) and calls closeWindowForThis when the keyboard
// goes away; the dialog deletes itself when closed.
//
// Long operations (the start-up inquiry, a download) run inside the slot that
// starts them and wait in a local event loop, so replies, toasts and a close
// request are handled meanwhile; one runs at a time, a second request during
// it is refused. A close request during one stops it, and the dialog closes
// once that slot has returned. The channel is held weakly: once it is gone
// nothing more is sent. GUI thread only.
//
// A picture or GIF the user picked is read in a worker process bounded in
// work, memory and time (LcdPictureLoad), so the window stays responsive:
// meanwhile the open and download buttons are refused, and the result comes
// back as a signal. A close meanwhile kills the worker: the dialog closes at
// once, and the frame files the worker left are removed.
class DLcdScreenAbout : public QDialog
{
    Q_OBJECT
public:
    explicit DLcdScreenAbout(QWidget *parent = nullptr);
    ~DLcdScreenAbout() override;

    void setHidInterFace(MainHidInterFace *channel);
    void dealLcdScreenBackResponse(int cmd, int backStatus);
    // The device went away: stops any transfer, then closes the dialog.
    void closeWindowForThis();

    // The acknowledged sender of this dialog's transfers; the 0x23 and 0x24
    // replies reach it.
    LcdAckSender *ackSender() { return &m_sender; }
    // The screen's firmware upgrade, run by "Lcd Firmware Upgrade".
    LcdFirmwareUpgrade *firmwareUpgrade() { return &m_firmwareUpgrade; }
    // A download or the start-up inquiry is running.
    bool isBusy() const { return m_busy > 0; }
    // A picture or GIF is being read by the picture worker.
    bool isLoading() const { return m_loading; }
    // Picture workers still alive, of every dialog.
    static int loadsRunning();

    DLcdScreenAboutForm *ui = nullptr;
    QPointer<MainHidInterFace> m_hidInterFace;
    QString m_hidName;
    CbNotice *m_notice = nullptr;
    QString m_desktopDir;
    QString m_gifTempDir; // a GIF's frame files while it is split; emptied once the editor has them
    bool m_isUpdatingUi = false;
    SliderToolArea *m_speedSlider = nullptr;
    SliderToolArea *m_brightnessSlider = nullptr;
    int m_lcdWidth = 160;
    int m_lcdHeight = 96;
    float m_lcdRatio = 160.0f / 96.0f;
    int m_imageType = 0; // 0 nothing, 1 a picture, 2 a GIF
    WidgetImageOperate *m_imageOperate = nullptr;
    int m_gifLastFrame = 0;
    QStringList m_gifFramePathList; // the frame files of the GIF loaded, as split (since removed)
    QHBoxLayout *m_gifFrameLayout = nullptr;
    QPixmap m_picture;
    QList<QPixmap> m_gifFrameList;
    QWidget *m_maskWidget = nullptr;
    int m_downImageSel = 0; // 0 picture, 1 background, 2 GIF, 3 boot logo
    bool m_isRecvBack = false;
    bool m_needUpgrade = false;
    QElapsedTimer m_elapsedTimer;
    int m_progressMax = -1;
    int m_is24GMode = 0; // 1: connected through the 2.4G receiver

signals:
    void sigSettingsWindowClose();
    void sigInitUiIsOver_LCD();
    // The LCD firmware upgrade was asked for (its button, or Yes at start-up).
    void sigLcdFirmwareUpgradeRequested();
    // A picture or GIF read by the picture worker was taken or refused.
    void sigLoadFinished();

public slots:
    void onSpeedSliderValueChanged(int valueSpeed);
    void onBrightnessSliderValueChanged(int valueBrightness);
    void onColorItemSelcSignal(QColor color);
    void onUiInitOver();
    void onBackDealAfterImage(QPixmap pixmap);
    void onGitFrameChanged(int frameNumber);
    void onBackDealAfterImageGif(QList<QPixmap> pixmapList);
    void on_lineEdit_R_textChanged(QString text);
    void on_lineEdit_G_textChanged(QString text);
    void on_lineEdit_B_textChanged(QString text);
    void onCurIndexChangedDownImageSel(int selIndex);
    void on_pushButton_Close_clicked();
    void on_pushButton_OpenPicture_clicked();
    void on_pushButton_OpenGif_clicked();
    void on_pushButton_DownloadImage_clicked();
    void on_pushButton_LcdFirmwareUpgrade_clicked();

    // Escape: the same as the close button, so the opener hears of it.
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;

public:
    // Marks a long operation (a download, the start-up inquiry, an LCD
    // firmware upgrade) for its lifetime: isBusy() holds, new operations are
    // refused, and a close asked for meanwhile happens from the event loop
    // once the last one has ended.
    class BusyScope
    {
    public:
        explicit BusyScope(DLcdScreenAbout *dialog);
        ~BusyScope();
        BusyScope(const BusyScope &) = delete;
        BusyScope &operator=(const BusyScope &) = delete;

    private:
        QPointer<DLcdScreenAbout> m_dialog;
    };

private:
    void initUiState();
    void createSliders();
    void setSliderTexts();
    void clearGifTempDir();
    void sendLcdColor(int red, int green, int blue);
    void applyLineEditColor();
    void paintColorSample(int red, int green, int blue);
    bool sendSetting(int item, int value, int green = 0, int blue = 0);
    void applyLcdConfig();
    void applyScreenShape();
    bool waitForProductReply();
    void askForUpgrade();
    void requestClose();
    void finishClose();
    void showToast(const QString &text);
    void showTargets(bool picture);
    void showLoaded(int imageType);
    void resetDownloadProgress();
    bool downloadImageFile(const QImage &image, int target, int frameCount, int frameIndex);
    void updateDownloadProgress(int sent, int total, int frameCount, int frameIndex);
    void clearFrameTiles();
    void beginLoad(const QString &file);
    void endLoad();
    void cancelLoad();
    void pictureRead(const QImage &image, LcdPictureCheck check);
    void gifFrameRead(int done, int count);
    void gifRead(LcdGifSplit split, const QStringList &paths, const QList<QImage> &frames);

    LcdAckSender m_sender;
    LcdFirmwareUpgrade m_firmwareUpgrade;
    QButtonGroup *m_targetGroup = nullptr;
    QEventLoop *m_productWait = nullptr;
    int m_busy = 0;
    bool m_closePending = false;
    bool m_closed = false;
    LcdPictureLoad *m_load = nullptr;
    bool m_loading = false;
    QString m_loadingFile; // the file being read, for the log
    QWidget *m_shownBeforeGif = nullptr; // what a refused GIF goes back to
    int m_lastFrameBeforeGif = 0;
};
