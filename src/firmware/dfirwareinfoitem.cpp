// One row of the firmware information dialog.
#include "dfirwareinfoitem.h"
#include "ui_dfirwareinfoitem.h"

#include "app/ddatamanager.h"

// The theme is read once here, so rows made before a theme change keep the old colours.
DFirwareInfoItem::DFirwareInfoItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DFirwareInfoItem)
{
    ui->setupUi(this);
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    ui->frame->setStyleSheet(QString("QFrame#frame{border:none; border-bottom:1px solid rgb(%1);}"
                                     "QLabel{color:rgb(%2); font: bold 12pt \"微软雅黑\";}")
                                 .arg(theme.SettingsBorderColor, theme.TextDefaultColor));
}

DFirwareInfoItem::~DFirwareInfoItem()
{
    delete ui;
}

void DFirwareInfoItem::setInfo(QString key, QString value)
{
    // Only the first dash splits the key: "2-A-B" shows "A-B".
    const int dash = key.indexOf('-');
    ui->label_HidInfo->setText(dash == -1 ? key : key.mid(dash + 1));
    ui->label_DataTimeInfo->setText(value);
}

QString DFirwareInfoItem::hidInfoText() const
{
    // This gives the shown text, which is the cut key and not the key passed to setInfo.
    return ui->label_HidInfo->text();
}

QString DFirwareInfoItem::dateTimeText() const
{
    return ui->label_DataTimeInfo->text();
}
