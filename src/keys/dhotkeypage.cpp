// The shortcut page.
#include "dhotkeypage.h"
#include "ui_dhotkeypage.h"

#include "keys/keyoptiongroup.h"
#include "store/profilerecords.h"

DHotKeyPage::DHotKeyPage(QWidget *parent)
    : DKeyFunctionPage(KeyOperateType::HotKey, parent)
    , ui(new Ui::DHotKeyPage)
    , m_options(new keyOptionGroup(this))
{
    ui->setupUi(this);
    setOkCancelRow(ui->frame);
    // Value 1 (switch window) has no option; the engine still carries it out for an item that has it.
    const std::pair<QAbstractButton *, int> options[] = { { ui->radioButton_CloseWindow, 0 },
        { ui->radioButton_ShowDesktop, 2 }, { ui->radioButton_OpenMyComputer, 3 },
        { ui->radioButton_LockingComputer, 4 }, { ui->radioButton_Copy, 5 }, { ui->radioButton_Cut, 6 },
        { ui->radioButton_Paste, 7 }, { ui->radioButton_Find, 8 }, { ui->radioButton_CreateNew, 9 },
        { ui->radioButton_Print, 10 }, { ui->radioButton_Save, 11 } };
    for (const auto &option : options)
        m_options->addOption(option.first, option.second);
    // Offered by older versions; kept so that their items still show.
    ui->radioButton_CloseWindow->hide();
    ui->radioButton_ShowDesktop->hide();
    ui->radioButton_OpenMyComputer->hide();
    changAppTheme();
}

DHotKeyPage::~DHotKeyPage()
{
    delete ui;
}

void DHotKeyPage::loadCustomKeyInfo()
{
    customKeyInfo info;
    // A key without an item leaves no option checked.
    if (readKeyItem(info))
        m_options->show(keyAssignment::valueNumber(info));
    else
        m_options->clear();
}

void DHotKeyPage::okClicked()
{
    // A negative value means no option is checked.
    const int value = m_options->checkedValue();
    // A checked Paste saves "7", Lock the computer "4".
    if (value >= 0)
        saveCustomKeyInfo(value);
    else if (hasKey())
        explainNothingSaved(tr("Please choose a function first"));
}

void DHotKeyPage::saveCustomKeyInfo(int value)
{
    saveKeyItem(QByteArray::number(value));
}

void DHotKeyPage::changAppTheme()
{
    DKeyFunctionPage::changAppTheme();
    // One sheet on the whole page styles every option button at once.
    setStyleSheet(optionsStyleSheet());
}

void DHotKeyPage::updataAllUI()
{
    ui->retranslateUi(this);
}
