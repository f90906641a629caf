// The multimedia page.
#include "dmultimediapage.h"
#include "ui_dmultimediapage.h"

#include "keys/keyoptiongroup.h"
#include "store/profilerecords.h"

namespace {
// Shown when the key has no stored item.
constexpr int kPlayPause = 3;
// Compared with m_hidDeviceType to decide whether the search and screen-brightness options are
// shown.
constexpr int kKindWithScreenKeys = 3;
} // namespace

DMultimediaPage::DMultimediaPage(QWidget *parent)
    : DKeyFunctionPage(KeyOperateType::Multimedia, parent)
    , ui(new Ui::DMultimediaPage)
    , m_options(new keyOptionGroup(this))
{
    ui->setupUi(this);
    // Buttons are paired with the values the item stores; the values skip 7, so 15 options carry
    // values 0 to 15.
    setOkCancelRow(ui->frame);
    // Value 7 is a consumer bit without a function of its own: no option.
    const std::pair<QAbstractButton *, int> options[] = { { ui->radioButton_volAdd, 0 },
        { ui->radioButton_volLower, 1 }, { ui->radioButton_mute, 2 }, { ui->radioButton_playOrPause, 3 },
        { ui->radioButton_next, 4 }, { ui->radioButton_previous, 5 }, { ui->radioButton_videoStop, 6 },
        { ui->radioButton_Player, 8 }, { ui->radioButton_Calculator, 9 }, { ui->radioButton_Computer, 10 },
        { ui->radioButton_Browser, 11 }, { ui->radioButton_Email, 12 }, { ui->radioButton_ScreenBrightnessAdd, 13 },
        { ui->radioButton_ScreenBrightnessLess, 14 }, { ui->radioButton_wwwSearch, 15 } };
    for (const auto &option : options)
        m_options->addOption(option.first, option.second);
    connect(m_options, &keyOptionGroup::optionClicked, this, &DMultimediaPage::onOptionClicked);
    // Not offered; items that have them still show their option.
    ui->radioButton_Calculator->hide();
    ui->radioButton_Computer->hide();
    ui->radioButton_Email->hide();
    ui->radioButton_Browser->hide();
    changAppTheme();
}

DMultimediaPage::~DMultimediaPage()
{
    delete ui;
}

void DMultimediaPage::loadCustomKeyInfo()
{
    // Visibility is set here on each load, not when m_hidDeviceType is written, so a changed kind
    // shows only after the next load.
    const bool screenKeys = m_hidDeviceType == kKindWithScreenKeys;
    ui->radioButton_wwwSearch->setVisible(screenKeys);
    ui->radioButton_ScreenBrightnessAdd->setVisible(screenKeys);
    ui->radioButton_ScreenBrightnessLess->setVisible(screenKeys);
    customKeyInfo info;
    // With no item the play/pause option (3) is checked.
    m_options->show(readKeyItem(info) ? keyAssignment::valueNumber(info) : kPlayPause);
}

void DMultimediaPage::onOptionClicked()
{
    // On-board layers have no OK, so each click saves at once through the same path.
    if (isOnboardMode())
        okClicked();
}

void DMultimediaPage::okClicked()
{
    const int value = m_options->checkedValue();
    // A negative value means no option is checked: with a key selected the user is told nothing
    // was saved, without one nothing happens.
    if (value >= 0)
        saveCustomKeyInfo(value);
    else if (hasKey())
        explainNothingSaved(tr("Please choose a function first"));
}

void DMultimediaPage::saveCustomKeyInfo(int value)
{
    // Stored as decimal text, e.g. next track 4 becomes "4"; no option of this page ever writes 7.
    saveKeyItem(QByteArray::number(value));
}

void DMultimediaPage::changAppTheme()
{
    DKeyFunctionPage::changAppTheme();
    setStyleSheet(optionsStyleSheet());
}

void DMultimediaPage::updataAllUI()
{
    ui->retranslateUi(this);
}
