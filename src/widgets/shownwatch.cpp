// Show and hide events of a widget passed on as one visibility flag, and focus held back until a widget is seen.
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
