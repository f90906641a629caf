// The title bar's drop-down menu panel.
#include "mainmenutoolwidget.h"
#include "ui_mainmenutoolwidget.h"

#include <QEvent>

mainMenuToolWidget::mainMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::mainMenuToolWidget)
{
    ui->setupUi(this);
    // The labels' presses reach eventFilter only through these filters.
    ui->label_Setting->installEventFilter(this);
    ui->label_AboutZevrin->installEventFilter(this);
}

mainMenuToolWidget::~mainMenuToolWidget()
{
    delete ui;
}

bool mainMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && (watched == ui->label_Setting || watched == ui->label_AboutZevrin))
        emit sigCloseMenuWidow();
    // Returning the base result lets the press go on to the label.
    return QWidget::eventFilter(watched, event);
}
