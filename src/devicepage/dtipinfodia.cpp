// A small modal question with two answers.
#include "dtipinfodia.h"

#include "app/ddatamanager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DTipInfoDia::DTipInfoDia(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("DTipInfoDia");
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFixedSize(400, 200);

    auto *close = new QPushButton(this);
    close->setObjectName("pushButton_Close");
    close->setFixedSize(16, 16);
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QPushButton::clicked, this, [this] { done(Closed); });
    m_title = new QLabel(this);
    m_title->setObjectName("label_Title");
    m_text = new QLabel(this);
    m_text->setObjectName("label_Text");
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignCenter);
    m_reject = new QPushButton(this);
    m_reject->setObjectName("pushButton_Reject");
    connect(m_reject, &QPushButton::clicked, this, [this] { done(RejectAnswer); });
    m_accept = new QPushButton(this);
    m_accept->setObjectName("pushButton_Accept");
    connect(m_accept, &QPushButton::clicked, this, [this] { done(AcceptAnswer); });

    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(m_title);
    titleRow->addStretch();
    titleRow->addWidget(close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_reject);
    buttons->addWidget(m_accept);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(titleRow);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);

    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    setStyleSheet(QString("QDialog#DTipInfoDia{background-color: rgb(%1); border: 1px solid rgb(%2); border-radius: 8px;}"
                          "QLabel{color: rgb(%3);}"
                          "QLabel#label_Title{font-weight: bold;}"
                          "QPushButton#pushButton_Close{border-image: url(:/images/mainpage/closeWindowDef.png);}"
                          "QPushButton#pushButton_Close:hover{border-image: url(:/images/mainpage/closeWindowSel.png);}"
                          "QPushButton#pushButton_Accept, QPushButton#pushButton_Reject{min-width: 80px; min-height: 26px;"
                          " color: rgb(%3); background-color: rgb(%4); border: 1px solid rgb(%5); border-radius: 4px;}"
                          "QPushButton#pushButton_Accept:hover, QPushButton#pushButton_Reject:hover{color: rgb(%6);}")
                      .arg(theme.SettingsBgColor, theme.SettingsBorderColor, theme.TextDefaultColor,
                           theme.SettingsControlDefaultColor, theme.SettingsControlBorderColor, theme.TextCheckedColor));
}

void DTipInfoDia::setTexts(const QString &title, const QString &text, const QString &rejectText,
                           const QString &acceptText)
{
    m_title->setText(title);
    m_text->setText(text);
    m_reject->setText(rejectText);
    m_accept->setText(acceptText);
}
