// The switch-profile page.
#include "dchangprofilepage.h"
#include "ui_dchangprofilepage.h"

#include <algorithm>

#include <QSignalBlocker>

#include "app/ddatamanager.h"
#include "store/profilerecords.h"
#include "store/recordtext.h"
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
    // The blocker keeps clear, addItem and setCurrentIndex from sending the combo box's change
    // signals while the list is rebuilt; only the finished state is left behind.
    const QSignalBlocker blocker(ui->comboBox_Profile);
    ui->comboBox_Profile->clear();
    m_profileNameMap.clear();
    indexNameList profiles;
    // Without a store the list stays empty, so the current index goes to -1 below and OK saves
    // nothing.
    if (m_xmlInterface)
        m_xmlInterface->getProfileList(m_profileXmlPath.constData(), profiles);
    for (const auto &profile : profiles) {
        const QString name = singleLine(QString::fromUtf8(profile.second));
        // Each item's data is the profile's index as a number, so findData and currentData both
        // work on the index and never on the shown name.
        const int index = keyAssignment::decimalNumber(profile.first);
        ui->comboBox_Profile->addItem(name, index);
        m_profileNameMap.insert(index, name);
    }
    customKeyInfo info;
    int entry = 0;
    if (readKeyItem(info))
        entry = std::max(0, ui->comboBox_Profile->findData(keyAssignment::valueNumber(info)));
    // An empty combo box gets -1, which okClicked takes as nothing chosen.
    ui->comboBox_Profile->setCurrentIndex(ui->comboBox_Profile->count() > 0 ? entry : -1);
}

void DChangProfilePage::okClicked()
{
    // Without a profile to name there is nothing to switch to.
    if (ui->comboBox_Profile->currentIndex() < 0) {
        if (hasKey())
            explainNothingSaved(tr("Please choose a function first"));
        return;
    }
    // The value saved is the item's profile index in decimal text, "2" for profile 2.
    saveKeyItem(QByteArray::number(ui->comboBox_Profile->currentData().toInt()));
}

void DChangProfilePage::changAppTheme()
{
    // The base styles first; the label and combo box sheets set after it take their place.
    DKeyFunctionPage::changAppTheme();
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    ui->label_2->setStyleSheet(
        QStringLiteral("QLabel{color:rgb(%1); font: bold 10pt \"%2\";}").arg(theme.TextDefaultColor, theme.TextFont));
    ui->comboBox_Profile->setStyleSheet(comboStyleSheet());
}

void DChangProfilePage::updataAllUI()
{
    ui->retranslateUi(this);
}
