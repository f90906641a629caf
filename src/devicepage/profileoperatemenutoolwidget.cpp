// The small menu of a profile row: Export and Delete.
#include "profileoperatemenutoolwidget.h"
#include "ui_profileoperatemenutoolwidget.h"

#include "app/ddatamanager.h"
#include "widgets/themestyles.h"

#include <QEvent>

proFileOperateMenuToolWidget::proFileOperateMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::proFileOperateMenuToolWidget)
{
    ui->setupUi(this);
    // The Modify Name label is hidden, yet it is still filtered below like the other two labels.
    ui->label_ModifyNanme->hide();
    for (QWidget *label : { ui->label_Export, ui->label_Delete, ui->label_ModifyNanme })
        label->installEventFilter(this);
    setStyleSheet(themeStyles::menuLabels(DDataManager::instance()->m_themeColor));
}

proFileOperateMenuToolWidget::~proFileOperateMenuToolWidget()
{
    delete ui;
}

// A release, not a press, chooses an entry. The close request is emitted before the entry's
// signal, so the pop-up is hidden first.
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
    // The event is passed on, never consumed, so the labels still receive their releases.
    return QWidget::eventFilter(watched, event);
}

void proFileOperateMenuToolWidget::changeEvent(QEvent *event)
{
    // Only the texts follow a language change; the theme's style sheet is set once, in the
    // constructor.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
