// The remap page.
#include "dchangekeypage.h"
#include "ui_dchangekeypage.h"

#include "store/profilerecords.h"
#include "widgets/shownwatch.h"

#include <QTimer>

namespace {
// The line edit still receives the key that picked the target; the name is put back once it has.
constexpr int kReshowDelayMs = 200;
} // namespace

DChangeKeyPage::DChangeKeyPage(QWidget *parent)
    : DKeyCapturePage(KeyOperateType::RemapKey, parent)
    , ui(new Ui::DChangeKeyPage)
{
    ui->setupUi(this);
    setOkCancelRow(ui->frame);
    setKeyEdit(ui->lineEdit_changForKey, "Chang Key");
    changAppTheme();
}

DChangeKeyPage::~DChangeKeyPage()
{
    delete ui;
}

void DChangeKeyPage::loadCustomKeyInfo()
{
    m_targetKeyDec = -1;
    clearKeyEdit();
    m_targetKeyText.clear();
    customKeyInfo info;
    if (!readKeyItem(info))
        return;
    const int target = keyAssignment::valueNumber(info);
    if (m_keyNameMap.contains(target))
        ui->lineEdit_changForKey->setText(m_keyNameMap.value(target));
    // A name still due to be put back shows what is stored, too.
    m_targetKeyText = ui->lineEdit_changForKey->text();
    focusWhenShown(ui->lineEdit_changForKey);
}

void DChangeKeyPage::setTargetKey(int keyDec)
{
    if (keyDec == m_targetKeyDec || !m_keyNameMap.contains(keyDec))
        return;
    m_targetKeyText = m_keyNameMap.value(keyDec);
    showKeyText(m_targetKeyText);
    QTimer::singleShot(kReshowDelayMs, this, &DChangeKeyPage::onSetTextToLineEdit);
    m_targetKeyDec = keyDec;
    if (isOnboardMode())
        okClicked();
}

void DChangeKeyPage::onSetTextToLineEdit()
{
    ui->lineEdit_changForKey->clear();
    ui->lineEdit_changForKey->setText(m_targetKeyText);
}

void DChangeKeyPage::okClicked()
{
    if (m_targetKeyDec == -1) {
        if (hasKey())
            explainNothingSaved(tr("Please enter a key"));
        return;
    }
    saveKeyItem(QByteArray::number(m_targetKeyDec));
    m_targetKeyDec = -1;
}

void DChangeKeyPage::updataAllUI()
{
    ui->retranslateUi(this);
}
