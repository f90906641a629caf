// The disable page.
#include "dkeydisablepage.h"
#include "ui_dkeydisablepage.h"

#include "app/ddatamanager.h"
#include "store/profilerecords.h"

DKeyDisablePage::DKeyDisablePage(QWidget *parent)
    : DKeyFunctionPage(KeyOperateType::KeyDisable, parent)
    , ui(new Ui::DKeyDisablePage)
{
    ui->setupUi(this);
    setOkCancelRow(ui->frame);
    // The check box only mirrors the stored item; OK disables the key whatever it shows.
    ui->frame_2->hide();
    changAppTheme();
}

DKeyDisablePage::~DKeyDisablePage()
{
    delete ui;
}

void DKeyDisablePage::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    DKeyFunctionPage::setKeyInfo(keyDec, keyCharacter);
    ui->label_KeyChar->setText(keyCharacter);
}

void DKeyDisablePage::loadCustomKeyInfo()
{
    customKeyInfo info;
    ui->checkBox_keyDisable->setChecked(readKeyItem(info));
}

void DKeyDisablePage::okClicked()
{
    saveKeyItem(QByteArrayLiteral("-1"));
}

void DKeyDisablePage::changAppTheme()
{
    DKeyFunctionPage::changAppTheme();
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    ui->label_3->setStyleSheet(
        QStringLiteral("QLabel{color:rgb(%1); font: bold 11pt \"%2\";}").arg(theme.TextDefaultColor, theme.TextFont));
    ui->label_KeyChar->setStyleSheet(
        QStringLiteral("QLabel{color:rgb(%1); border:1px solid rgb(%1); font: bold 11pt \"%2\";}")
            .arg(theme.TextCheckedColor, theme.TextFont));
}

void DKeyDisablePage::updataAllUI()
{
    ui->retranslateUi(this);
    ui->label_KeyChar->setText(m_keyCharacter);
}
