// The LCD screen dialog, as far as the main window needs it.
#pragma once

#include <QDialog>

#include <cstdint>

class MainHidInterFace;
class QLabel;
class QPushButton;

// The LCD screen dialog as far as the main window needs it: it takes the
// shown device's channel and connection mode, says when its interface is
// ready and when it closes, and receives the device's LCD replies. The
// brightness, colour, picture and firmware controls grow here.
class DLcdScreenAbout : public QDialog
{
    Q_OBJECT
public:
    explicit DLcdScreenAbout(QWidget *parent = nullptr);

    void setHidInterFace(MainHidInterFace *channel);
    void dealLcdScreenBackResponse(int cmd, int backStatus);
    // The dialog's device is gone: close it.
    void closeWindowForThis();

    int32_t m_connectMode = 0; // 1: through the 2.4G receiver

signals:
    void sigInitUiIsOver_LCD();
    void sigSettingsWindowClose();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void closeDialog();

    MainHidInterFace *m_hidInterFace = nullptr;
    QString m_hidName;
    QLabel *m_title = nullptr;
    QPushButton *m_close = nullptr;
    bool m_readyReported = false;
    bool m_closing = false;
};
