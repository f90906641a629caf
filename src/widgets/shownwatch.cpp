// Show and hide events of a widget passed on as one visibility flag, and focus and style sheets held back until a
// widget is seen.
#include "shownwatch.h"

#include <QEvent>
#include <QWidget>

namespace {
class shownWatch : public QObject
{
public:
    shownWatch(QWidget *widget, std::function<void(bool)> handler)
        : QObject(widget)
        , m_widget(widget)
        , m_handler(std::move(handler))
        , m_shown(widget->isVisible())
    {
        widget->installEventFilter(this);
        m_handler(m_shown);
    }

protected:
    // Spontaneous events (the window minimised or covered) leave isVisible
    // as it is, and so pass unnoticed.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            && m_widget->isVisible() != m_shown) {
            m_shown = !m_shown;
            m_handler(m_shown);
        }
        return false;
    }

private:
    QWidget *m_widget;
    std::function<void(bool)> m_handler;
    bool m_shown;
};

// One pending focus per widget: asked again while hidden, it stays one.
class focusOnShow : public QObject
{
public:
    explicit focusOnShow(QWidget *widget)
        : QObject(widget)
        , m_widget(widget)
    {
        setObjectName(QStringLiteral("focusOnShow"));
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Show && m_widget->isVisible()) {
            m_widget->removeEventFilter(this);
            m_widget->setFocus(Qt::OtherFocusReason);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_widget;
};

// One waiting sheet per widget: the last one asked for is the one set.
class styleSheetOnShow : public QObject
{
public:
    explicit styleSheetOnShow(QWidget *widget)
        : QObject(widget)
        , m_widget(widget)
    {
        setObjectName(QStringLiteral("styleSheetOnShow"));
        widget->installEventFilter(this);
    }

    QString m_sheet;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Show && m_widget->isVisible()) {
            // Out of reach of a later call before it goes: that one sets its sheet itself.
            m_widget->removeEventFilter(this);
            setObjectName(QString());
            m_widget->setStyleSheet(m_sheet);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_widget;
};

styleSheetOnShow *waitingSheet(QWidget *widget)
{
    return widget->findChild<styleSheetOnShow *>(QStringLiteral("styleSheetOnShow"), Qt::FindDirectChildrenOnly);
}
} // namespace

void focusWhenShown(QWidget *widget)
{
    if (widget->isVisible()) {
        widget->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!widget->findChild<focusOnShow *>(QStringLiteral("focusOnShow"), Qt::FindDirectChildrenOnly))
        new focusOnShow(widget);
}

void watchShown(QWidget *widget, std::function<void(bool shown)> handler)
{
    new shownWatch(widget, std::move(handler));
}

void setStyleSheetWhenShown(QWidget *widget, const QString &sheet)
{
    styleSheetOnShow *waiting = waitingSheet(widget);
    if (widget->isVisible()) {
        delete waiting;
        widget->setStyleSheet(sheet);
        return;
    }
    if (!waiting)
        waiting = new styleSheetOnShow(widget);
    waiting->m_sheet = sheet;
}
