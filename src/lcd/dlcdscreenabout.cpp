// The LCD screen dialog, as far as the main window needs it.
#include "dlcdscreenabout.h"

#include "app/ddatamanager.h"
#include "hid/mainhidinterface.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

DLcdScreenAbout::DLcdScreenAbout(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("DLcdScreenAbout");
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFixedSize(520, 320);
    m_title = new QLabel(this);
    m_title->setObjectName("label_Title");
    m_close = new QPushButton(this);
    m_close->setObjectName("pushButton_Close");
    m_close->setFixedSize(16, 16);
    m_close->setFocusPolicy(Qt::NoFocus);
    connect(m_close, &QPushButton::clicked, this, &DLcdScreenAbout::closeDialog);

    auto *title = new QHBoxLayout;
    title->addWidget(m_title);
    title->addStretch();
    title->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(title);
    layout->addStretch();

    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    setStyleSheet(QString("QDialog#DLcdScreenAbout{background-color: rgb(%1); border: 1px solid rgb(%2);}"
                          "QLabel#label_Title{color: rgb(%3); font-weight: bold;}"
                          "QPushButton#pushButton_Close{border-image: url(:/images/mainpage/closeWindowDef.png);}"
                          "QPushButton#pushButton_Close:hover{border-image: url(:/images/mainpage/closeWindowSel.png);}")
                      .arg(theme.SettingsBgColor, theme.SettingsBorderColor, theme.TextDefaultColor));
    retranslateUi();
}

void DLcdScreenAbout::setHidInterFace(MainHidInterFace *channel)
{
    m_hidInterFace = channel;
    m_hidName = channel ? channel->hidName() : QString();
}

void DLcdScreenAbout::dealLcdScreenBackResponse(int cmd, int backStatus)
{
    // The LCD controls that act on these replies belong to the full dialog.
    Q_UNUSED(cmd)
    Q_UNUSED(backStatus)
}

void DLcdScreenAbout::closeWindowForThis()
{
    closeDialog();
}

void DLcdScreenAbout::closeDialog()
{
    if (m_closing)
        return;
    m_closing = true;
    emit sigSettingsWindowClose();
    close();
}

void DLcdScreenAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_readyReported)
        return;
    m_readyReported = true;
    QTimer::singleShot(0, this, &DLcdScreenAbout::sigInitUiIsOver_LCD);
}

void DLcdScreenAbout::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void DLcdScreenAbout::retranslateUi()
{
    m_title->setText(tr("LCD Screen"));
}
