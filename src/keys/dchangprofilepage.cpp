// The switch-profile page.
#include "dchangprofilepage.h"
#include "ui_dchangprofilepage.h"

#include <algorithm>

#include <QSignalBlocker>

#include "app/ddatamanager.h"
#include "store/profilerecords.h"
#include "store/xmlinterface.h"

DChangProfilePage::DChangProfilePage(QWidget *parent)
    : DKeyFunctionPage(KeyOperateType::ChangProfile, parent)
    , ui(new Ui::DChangProfilePage)
{
    ui->setupUi(this);
    setOkCancelRow(ui->frame);
    changAppTheme();
}

DChangProfilePage::~DChangProfilePage()
{
    delete ui;
}

// Profiles are told apart by their index: two may share a name, and the key must switch to the one it names.
void DChangProfilePage::loadCustomKeyInfo()
{
    const QSignalBlocker blocker(ui->comboBox_Profile);
    ui->comboBox_Profile->clear();
    m_profileNameMap.clear();
    indexNameList profiles;
    if (m_xmlInterface)
        m_xmlInterface->getProfileList(m_profileXmlPath.constData(), profiles);
    for (const auto &profile : profiles) {
        const QString name = QString::fromUtf8(profile.second);
        const int index = keyAssignment::decimalNumber(profile.first);
        ui->comboBox_Profile->addItem(name, index);
        m_profileNameMap.insert(index, name);
    }
    customKeyInfo info;
    int entry = 0;
    if (readKeyItem(info))
        entry = std::max(0, ui->comboBox_Profile->findData(keyAssignment::valueNumber(info)));
    ui->comboBox_Profile->setCurrentIndex(ui->comboBox_Profile->count() > 0 ? entry : -1);
}

void DChangProfilePage::okClicked()
{
    // Without a profile to name there is nothing to switch to.
    if (ui->comboBox_Profile->currentIndex() < 0)
        return;
    saveKeyItem(QByteArray::number(ui->comboBox_Profile->currentData().toInt()));
}

void DChangProfilePage::changAppTheme()
{
    DKeyFunctionPage::changAppTheme();
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    ui->label_2->setStyleSheet(
        QStringLiteral("QLabel{color:rgb(%1); font: bold 10pt \"%2\";}").arg(theme.TextDefaultColor, theme.TextFont));
    ui->comboBox_Profile->setStyleSheet(
        QStringLiteral("QComboBox{background-color:rgb(%1); border:1px solid rgb(%2); color:rgb(%3);"
                       " padding-left:5px; font: bold 10pt \"%5\";}"
                       "QComboBox:hover{border:1px solid rgb(%4);}"
                       "QComboBox QAbstractItemView::item{height:40px; padding-left:10px; outline:none;}"
                       "QComboBox::drop-down{background:transparent; width:20px; padding-right:3px;}"
                       "QComboBox::down-arrow{image:url(:/images/publicIco/comboxDef.png); width:10px; height:10px;}"
                       "QComboBox::down-arrow:on{image:url(:/images/publicIco/comboxSel.png);"
                       " selection-background-color:rgb(255, 35, 76);}")
            .arg(theme.DeviceControlDefaultColor, theme.TextDefaultColor, theme.TextDefaultColor,
                theme.TextCheckedColor, theme.TextFont));
}

void DChangProfilePage::updataAllUI()
{
    ui->retranslateUi(this);
}
