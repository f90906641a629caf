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
    // No key yet: the form's sample caption is not one.
    ui->label_KeyChar->clear();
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
    styleKeyCaption(ui->label_3, ui->label_KeyChar);
}

void DKeyDisablePage::updataAllUI()
{
    ui->retranslateUi(this);
    ui->label_KeyChar->setText(m_keyCharacter);
}
