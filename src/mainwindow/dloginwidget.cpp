// The start-up splash window that hands over to the main window.
#include "dloginwidget.h"

#include "ui_dloginwidget.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

DLoginWidget::DLoginWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DLoginWidget)
{
    // Its widgets wait for a show that normally never comes: making them
    // cost the start about 7 ms (their texts wake the accessibility bridge).
    setFixedSize(300, 400);
    setWindowOpacity(0); // the program's icon comes from the application
}

DLoginWidget::~DLoginWidget()
{
    delete ui;
}

void DLoginWidget::showEvent(QShowEvent *event)
{
    if (!m_isFormBuilt) {
        m_isFormBuilt = true;
        ui->setupUi(this); // its own size gives way to the fixed one
    }
    QWidget::showEvent(event);
}

void DLoginWidget::finishLogin()
{
    emit sigLoginFinished(true);
}

void DLoginWidget::on_pushButton_Login_clicked()
{
    emit sigLoginFinished(true);
}

void DLoginWidget::fadeOut()
{
    auto *effect = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(effect);
    auto *animation = new QPropertyAnimation(effect, "opacity");
    animation->setDuration(100);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    animation->setEasingCurve(QEasingCurve::OutBack);
    // Nothing shows the splash again: its pictures and widgets are let go.
    connect(animation, &QPropertyAnimation::finished, this, [this] {
        hide();
        deleteLater();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
