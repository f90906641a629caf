// A dark veil over the main window while a named dialog is shown.
#include "maskwidget.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

MaskWidget::MaskWidget(QWidget *parent)
    : QWidget(parent)
{
    setWindowOpacity(0.7);
    setBgColor(QColor(0, 0, 0, 255));
    // Until a main widget is set, the veil covers the primary screen's whole virtual desktop.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->virtualGeometry());
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The filter sees every object's events and is removed in the destructor, so it never outlives
    // the veil.
    qApp->installEventFilter(this);
}

MaskWidget::~MaskWidget()
{
    qApp->removeEventFilter(this);
}

void MaskWidget::setMainWidget(QWidget *mainWidget)
{
    if (m_mainWidget != mainWidget)
        m_mainWidget = mainWidget;
}

void MaskWidget::setDialogNames(QStringList dialogNames)
{
    if (m_dialogNames != dialogNames)
        m_dialogNames = dialogNames;
}

void MaskWidget::setBgColor(QColor bgColor)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, bgColor);
    setPalette(palette);
}

void MaskWidget::setOpacity(double opacity)
{
    setWindowOpacity(opacity);
}

void MaskWidget::showEvent(QShowEvent *event)
{
    if (m_mainWidget)
        setGeometry(m_mainWidget->geometry());
    QWidget::showEvent(event);
}

bool MaskWidget::eventFilter(QObject *object, QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        // Windows are matched by object name, not by pointer. When the main window is activated
        // while the veil is visible, the veil takes activation back so it stays above.
        if (m_mainWidget && isVisible() && object->objectName() == m_mainWidget->objectName())
            activateWindow();
        break;
    case QEvent::Hide:
        // The veil's own show and hide events are left out, even if its name is in the list.
        if (object != this && m_dialogNames.contains(object->objectName()))
            hide();
        break;
    case QEvent::Show:
        // The veil is shown and activated first, and then the dialog is activated, so the dialog
        // ends up above the veil.
        if (object != this && m_dialogNames.contains(object->objectName())) {
            show();
            activateWindow();
            if (object->isWidgetType())
                static_cast<QWidget *>(object)->activateWindow();
        }
        break;
    default:
        break;
    }
    // Events are always passed on; the veil never consumes them.
    return QWidget::eventFilter(object, event);
}
