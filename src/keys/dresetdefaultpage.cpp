// The default page.
#include "dresetdefaultpage.h"
#include "ui_dresetdefaultpage.h"

#include <QDebug>

#include "keys/keyslog.h"
#include "store/profilerecords.h"
#include "store/safefile.h"
#include "store/xmlinterface.h"

DResetDefaultPage::DResetDefaultPage(QWidget *parent)
    : DKeyFunctionPage(KeyOperateType::NoAssignment, parent)
    , ui(new Ui::DResetDefaultPage)
{
    ui->setupUi(this);
    setOkCancelRow(ui->frame);
    changAppTheme();
}

DResetDefaultPage::~DResetDefaultPage()
{
    delete ui;
}

void DResetDefaultPage::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    DKeyFunctionPage::setKeyInfo(keyDec, keyCharacter);
    ui->label_KeyChar->setText(keyCharacter);
}

// The key's item and, with the last key that played it, the profile's copy of its macro go in one save.
void DResetDefaultPage::okClicked()
{
    qCDebug(lcKeys) << "--------------- keyDefault -----------------";
    if (!hasKey())
        return;
    customKeyInfo info;
    const bool playsMacro = readKeyItem(info, KeyOperateType::Macro);
    const bool hasItem = keyAssignment::decimalNumber(info.keyCode) != -1;
    const QByteArray profile = QByteArray::number(m_profileIndex);
    const bool lastPlayer = playsMacro
        && m_xmlInterface->getMacroBindCount(m_profileXmlPath.constData(), profile.constData(), info.Value) == 1;
    const QByteArray keyCode = QByteArray::number(m_keyDec);
    const QByteArray macroIndex = QByteArray::number(keyAssignment::valueNumber(info));

    // A key without item already has its own function: nothing to remove, and nothing failed.
    const saveFailureWatch watch;
    const bool removed = !hasItem
        || (lastPlayer ? m_xmlInterface->deleteCustomKeyInfoAndBindMacro(
                m_profileXmlPath.constData(), profile.constData(), keyCode.constData(), macroIndex.constData())
                       : m_xmlInterface->deleteCustomKeyInfo(
                           m_profileXmlPath.constData(), profile.constData(), keyCode.constData()));
    if (!removed) {
        qWarning().noquote() << "------------------------------ Reset key" << m_keyDec
                             << "failed:" << QString::fromLocal8Bit(m_profileXmlPath) << watch.reason()
                             << "--------------------------";
        emit sigCustomKeyInfoSaveFailed(watch.reason());
        return;
    }
    emit sigShoudUpdateKeyboard(m_keyDec);
    emit sigCustomKeyInfoSaveSuccessful();
}

void DResetDefaultPage::changAppTheme()
{
    DKeyFunctionPage::changAppTheme();
    styleKeyCaption(ui->label_3, ui->label_KeyChar);
}

void DResetDefaultPage::updataAllUI()
{
    const QString caption = ui->label_KeyChar->text();
    ui->retranslateUi(this);
    // Without a key the caption is a word of ours, which follows the language.
    ui->label_KeyChar->setText(keyDec() < 0 ? tr("Empty") : caption);
}
