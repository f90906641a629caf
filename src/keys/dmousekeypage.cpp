// The mouse-key page.
#include "dmousekeypage.h"
#include "ui_dmousekeypage.h"

#include "keys/keyoptiongroup.h"
#include "store/profilerecords.h"

namespace {
// Shown when the key has no stored item, so a fresh key starts on the left button.
constexpr int kMouseLeft = 0;
constexpr int kMouseDeviceKind = 1;
} // namespace

DMouseKeyPage::DMouseKeyPage(QWidget *parent)
    : DKeyFunctionPage(KeyOperateType::MouseKey, parent)
    , ui(new Ui::DMouseKeyPage)
    , m_options(new keyOptionGroup(this))
{
    ui->setupUi(this);
    setOkCancelRow(ui->frame);
    const std::pair<QAbstractButton *, int> options[]
        = { { ui->radioButton_mouseLeft, 0 }, { ui->radioButton_mouseCenter, 1 }, { ui->radioButton_mouseRight, 2 },
              { ui->radioButton_mouseWheelUp, 3 }, { ui->radioButton_mouseWheelDown, 4 }, { ui->radioButton_Going, 5 },
              { ui->radioButton_Return, 6 }, { ui->radioButton_SniperKey, 7 } };
    for (const auto &option : options)
        m_options->addOption(option.first, option.second);
    connect(m_options, &keyOptionGroup::optionClicked, this, &DMouseKeyPage::onOptionClicked);
    // Hidden until setDeviceType reports device kind 1.
    ui->radioButton_SniperKey->hide();
    changAppTheme();
}

DMouseKeyPage::~DMouseKeyPage()
{
    delete ui;
}

void DMouseKeyPage::loadCustomKeyInfo()
{
    customKeyInfo info;
    // The stored item's value picks the checked option; the option values 0 to 7 are the values
    // saved.
    m_options->show(readKeyItem(info) ? keyAssignment::valueNumber(info) : kMouseLeft);
}

void DMouseKeyPage::setDeviceType(int deviceKind)
{
    ui->radioButton_SniperKey->setVisible(deviceKind == kMouseDeviceKind);
}

void DMouseKeyPage::onOptionClicked()
{
    // While an on-board layer is edited there is no OK, so each click saves at once through the
    // same path.
    if (isOnboardMode())
        okClicked();
}

void DMouseKeyPage::okClicked()
{
    // A negative value means no option is checked: with a key selected the user is told nothing
    // was saved, without one nothing happens.
    const int value = m_options->checkedValue();
    if (value >= 0)
        saveCustomKeyInfo(value);
    else if (hasKey())
        explainNothingSaved(tr("Please choose a function first"));
}

void DMouseKeyPage::saveCustomKeyInfo(int value)
{
    // The value is stored as decimal text, e.g. wheel down 4 becomes "4".
    saveKeyItem(QByteArray::number(value));
}

void DMouseKeyPage::changAppTheme()
{
    DKeyFunctionPage::changAppTheme();
    setStyleSheet(optionsStyleSheet());
}

void DMouseKeyPage::updataAllUI()
{
    ui->retranslateUi(this);
}
