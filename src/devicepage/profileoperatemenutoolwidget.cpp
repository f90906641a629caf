// The small menu of a profile row: Export and Delete.
#include "profileoperatemenutoolwidget.h"
#include "ui_profileoperatemenutoolwidget.h"

#include "app/ddatamanager.h"

#include <QEvent>

proFileOperateMenuToolWidget::proFileOperateMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::proFileOperateMenuToolWidget)
{
    ui->setupUi(this);
    ui->label_ModifyNanme->hide();
    for (QWidget *label : { ui->label_Export, ui->label_Delete, ui->label_ModifyNanme })
        label->installEventFilter(this);
    const ThemeColor t = DDataManager::instance()->m_themeColor;
    setStyleSheet(QString("QLabel{color: rgb(%1); font: 75 12pt \"%2\"; background-color: rgb(%3);}"
                          "QLabel:hover{background-color: rgb(%4);}"
                          "QLabel:pressed{background-color: rgb(%5);}")
                      .arg(t.DeviceLeftAreaItemTextDefaultColor, t.TextFont, t.DeviceCenterBgColor,
                          t.DeviceLeftAreaItemHoverColor, t.DeviceLeftAreaItemSelectedColor));
}

proFileOperateMenuToolWidget::~proFileOperateMenuToolWidget()
{
    delete ui;
}

bool proFileOperateMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        emit sigCloseMenuWidow();
        if (watched == ui->label_Export)
            emit sigProfileExport();
        else if (watched == ui->label_Delete)
            emit sigProfileDelete();
        else if (watched == ui->label_ModifyNanme)
            emit sigProfileModifyNanme();
    }
    return QWidget::eventFilter(watched, event);
}

void proFileOperateMenuToolWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
