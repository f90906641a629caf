// The default page.
#include "dresetdefaultpage.h"
#include "ui_dresetdefaultpage.h"

#include <QDebug>

#include "keys/keyslog.h"
#include "store/profilerecords.h"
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

// The item goes first: should removing the copy then fail, the profile keeps a copy no key plays, never a key
// that plays a missing copy.
void DResetDefaultPage::okClicked()
{
    qCDebug(lcKeys) << "--------------- keyDefault -----------------";
    if (m_keyDec == -1)
        return;
    customKeyInfo info;
    const bool playsMacro = readKeyItem(info, KeyOperateType::Macro);
    const bool hasItem = keyAssignment::decimalNumber(info.keyCode) != -1;
    const QByteArray profile = QByteArray::number(m_profileIndex);
    const bool lastPlayer = playsMacro
        && m_xmlInterface->getMacroBindCount(m_profileXmlPath.constData(), profile.constData(), info.Value) == 1;

    // A key without item already has its own function: nothing to remove, and nothing failed.
    if (hasItem
        && !m_xmlInterface->deleteCustomKeyInfo(
            m_profileXmlPath.constData(), profile.constData(), QByteArray::number(m_keyDec).constData())) {
        qWarning().noquote() << "------------------------------ Reset key" << m_keyDec
                             << "failed:" << QString::fromLocal8Bit(m_profileXmlPath) << "--------------------------";
        emit sigCustomKeyInfoSaveFailed();
        return;
    }
    const QByteArray macroIndex = QByteArray::number(keyAssignment::valueNumber(info));
    if (lastPlayer
        && !m_xmlInterface->deleteBindMacro(m_profileXmlPath.constData(), profile.constData(), macroIndex.constData()))
        qWarning().noquote() << "------------------------------ Copy of macro" << macroIndex
                             << "kept: the profile could not be saved --------------------------";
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
    ui->label_KeyChar->setText(caption);
}
