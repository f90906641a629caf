// Enter and Escape in a field that renames something in place.
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <functional>
#include <utility>

// Enter confirms the rename and Escape cancels it, as in every rename field
// of the program. Escape is taken by the field before any shortcut of the
// window around it could take it. Owned by the field.
class RenameKeys : public QObject
{
public:
    RenameKeys(QLineEdit *field, std::function<void()> confirm, std::function<void()> cancel)
        : QObject(field)
        , m_cancel(std::move(cancel))
    {
        field->installEventFilter(this);
        QObject::connect(field, &QLineEdit::returnPressed, this, std::move(confirm));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
        if (!key || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
            return QObject::eventFilter(watched, event);
        event->accept();
        if (event->type() == QEvent::KeyPress)
            m_cancel();
        return true;
    }

private:
    std::function<void()> m_cancel;
};
