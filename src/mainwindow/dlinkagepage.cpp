// The LINKAGE page.
#include "dlinkagepage.h"
#include "ui_dlinkagepage.h"

#include <QEvent>

DLinkagePage::DLinkagePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DLinkagePage)
{
    ui->setupUi(this);
}

DLinkagePage::~DLinkagePage()
{
    delete ui;
}

void DLinkagePage::changeEvent(QEvent *event)
{
    // A language change resets the caption; every event still reaches the base handler afterwards.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
