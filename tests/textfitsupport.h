// Finds the texts of a window that are wider than the widget that shows them.
#pragma once

#include "widgets/custombutton.h"
#include "widgets/elidedtext.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

namespace textfit {

inline const QChar kEllipsis(0x2026);

inline QString widgetName(const QWidget *widget)
{
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += QLatin1Char(' ') + widget->objectName();
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (!parent->objectName().isEmpty() && !parent->objectName().startsWith(QLatin1String("qt_"))) {
            name += QStringLiteral(" in ") + parent->objectName();
            break;
        }
    }
    return name;
}

// The widest line of a text in a font; a line that ends in an ellipsis has
// been shortened already and counts as fitting.
inline int overflow(const QFontMetrics &metrics, const QString &text, int room)
{
    int worst = 0;
    for (QString line : text.split(QLatin1Char('\n'))) {
        // Blanks at the end draw nothing: cutting them cuts no letter.
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        if (line.endsWith(kEllipsis))
            continue;
        worst = qMax(worst, metrics.horizontalAdvance(line) - room);
    }
    return worst;
}

inline void note(QStringList &misfits, const QWidget *widget, const QString &text, int over)
{
    // One pixel of rounding is not a cut letter.
    if (over > 1)
        misfits << QStringLiteral("%1: \"%2\" is %3 px too wide").arg(widgetName(widget), text).arg(over);
}

inline void checkLabel(QStringList &misfits, const QLabel *label)
{
    if (label->text().isEmpty() || label->wordWrap())
        return;
    if (label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setHtml(label->text());
        document.setDocumentMargin(0);
        note(misfits, label, document.toPlainText(), int(document.idealWidth()) - ElidedText::textRoom(label));
        return;
    }
    note(misfits, label, label->text(), overflow(label->fontMetrics(), label->text(), ElidedText::textRoom(label)));
}

inline void checkButton(QStringList &misfits, const QAbstractButton *button)
{
    if (auto *custom = qobject_cast<const CustomButton *>(button)) {
        note(misfits, button, custom->caption(),
            overflow(QFontMetrics(custom->captionFont()), custom->caption(), custom->captionRoom()));
        return;
    }
    if (auto *tool = qobject_cast<const QToolButton *>(button))
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return;
    // As drawn: "&&" is an ampersand, a single "&" marks the mnemonic.
    QString caption;
    const QString text = button->text();
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        caption += text.at(i);
    }
    if (caption.isEmpty())
        return;
    note(misfits, button, caption, overflow(button->fontMetrics(), caption, ElidedText::textRoom(button)));
}

inline void checkList(QStringList &misfits, const QListWidget *list)
{
    const int room = list->viewport()->width() - 2 * list->spacing() - 8;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *item = list->item(i);
        if (item->isHidden())
            continue;
        const int icon = item->icon().isNull() ? 0 : list->iconSize().width() + 4;
        note(misfits, list, item->text(), overflow(QFontMetrics(item->font()), item->text(), room - icon));
    }
}

// Every shown label, button, list item and combo box text under root (root
// included) that is wider than the room its widget has and not shortened
// with an ellipsis, one line each.
inline QStringList misfits(QWidget *root)
{
    QStringList found;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : qAsConst(widgets)) {
        if (!widget->isVisible() || widget->width() <= 0)
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget))
            checkLabel(found, label);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            checkButton(found, button);
        else if (auto *list = qobject_cast<QListWidget *>(widget))
            checkList(found, list);
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            note(found, combo, combo->currentText(),
                overflow(combo->fontMetrics(), combo->currentText(), combo->width() - 28));
    }
    return found;
}

} // namespace textfit
