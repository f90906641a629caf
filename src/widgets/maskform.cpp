// A coloured veil over the main window that follows one watched object.
#include "maskform.h"

#include <QApplication>
#include <QEvent>

MaskForm::MaskForm(QWidget *parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setMaskColor(QColor(245, 125, 0, 255), 0.6f);
    // The window that is active when the veil is built becomes the default main window; it may be
    // null.
    m_mainWidget = QApplication::activeWindow();
}

void MaskForm::setMaskColor(QColor color, float opacity)
{
    if (!color.isValid())
        return;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
    setWindowOpacity(opacity);
}

void MaskForm::setMainWidget(QWidget *widget)
{
    if (widget)
        m_mainWidget = widget;
}

void MaskForm::setWatchedObject(QObject *object)
{
    if (!object)
        return;
    // Each call installs this filter on another object, but the filter only acts for the object
    // stored last.
    object->installEventFilter(this);
    m_watchedObject = object;
    // The pointer is cleared only if it still names the destroyed object, so a later
    // setWatchedObject is not undone.
    connect(object, &QObject::destroyed, this, [this, object] {
        if (m_watchedObject == object)
            m_watchedObject = nullptr;
    });
}

void MaskForm::showEvent(QShowEvent *event)
{
    // The veil copies the main window's geometry each time it shows, so it follows moves and
    // resizes.
    if (m_mainWidget)
        setGeometry(m_mainWidget->geometry());
    QWidget::showEvent(event);
}

bool MaskForm::eventFilter(QObject *object, QEvent *event)
{
    if (m_watchedObject && object == m_watchedObject) {
        if (event->type() == QEvent::Show)
            show();
        else if (event->type() == QEvent::Hide)
            hide();
    }
    return QWidget::eventFilter(object, event);
}
