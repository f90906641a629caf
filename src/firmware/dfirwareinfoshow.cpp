// The firmware information dialog: one row per identified device.
#include "dfirwareinfoshow.h"
#include "ui_dfirwareinfoshow.h"

#include "app/ddatamanager.h"
#include "dfirwareinfoitem.h"
#include "widgets/rowlistlayout.h"

#include <QEvent>

DFirwareInfoShow::DFirwareInfoShow(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DFirwareInfoShow)
{
    ui->setupUi(this);
    // Removes the context help button from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Firmware Info"));
    setFixedSize(350, 370);
    // Colours are set once here; a later theme change does not reach an open or kept dialog.
    applyTheme();
}

DFirwareInfoShow::~DFirwareInfoShow()
{
    delete ui;
}

void DFirwareInfoShow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The title is set after retranslateUi so that the translated title is the one that stays.
        ui->retranslateUi(this);
        setWindowTitle(tr("Firmware Info"));
    }
    // Every change event, not just a language change, still reaches QDialog.
    QDialog::changeEvent(event);
}

void DFirwareInfoShow::applyTheme()
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    // Heading frame: bottom border, background and bold labels in the theme's colours.
    ui->frame_26->setStyleSheet(
        QString("QFrame#frame_26{border:none; border-bottom:2px solid rgb(%1); background-color:rgb(%2);}"
                "QLabel{color:rgb(%3); font: bold 12pt \"微软雅黑\";}")
            .arg(theme.SettingsBorderColor, theme.SettingsBgColor, theme.TextDefaultColor));
    // The bottom frame gets only a top border line.
    ui->frame_2->setStyleSheet(
        QString("QFrame#frame_2{border:none; border-top:2px solid rgb(%1);}").arg(theme.SettingsBorderColor));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QString("QWidget#scrollAreaWidgetContents_2{background-color:rgb(%1);}").arg(theme.SettingsBgColor));
    // The body behind the list takes the same colour, so a short list does
    // not leave a light band under it.
    setStyleSheet(QString("QDialog#DFirwareInfoShow{background-color:rgb(%1);}").arg(theme.SettingsBgColor));
}

void DFirwareInfoShow::setFirmwareInfo(firmwareInfoMap map)
{
    // The layout comes from the form; clearRows removes the previous fill's rows first.
    m_itemLayout = ui->verticalLayout_17;
    rowListLayout::clearRows(m_itemLayout);
    // Rows follow the map's iteration order, one per entry. An empty map leaves the list empty.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // Rows are parented to the scroll contents, so they are deleted with it.
        auto *row = new DFirwareInfoItem(ui->scrollAreaWidgetContents_2);
        row->setInfo(it.key(), it.value());
        rowListLayout::appendRow(m_itemLayout, row);
    }
}
