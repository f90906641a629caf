// Texts that shorten themselves with an ellipsis to the room their label or button has.
#pragma once

#include <QObject>
#include <QString>
#include <Qt>

class QFontMetrics;
class QWidget;

// Shows a text in a QLabel or a QAbstractButton shortened on the right with
// an ellipsis when the widget has less room than the text needs, again each
// time the widget is resized or restyled, and gives the whole text as the
// widget's tool tip while it is shortened. The widget may then be laid out
// narrower than its text: its minimum width becomes that of the ellipsis.
// The helper is a child of the widget and goes with it; calling setText
// again replaces the text.
class ElidedText : public QObject
{
    Q_OBJECT
public:
    // QLabel and QAbstractButton only; other widgets are left alone. A
    // button's text is written as QAbstractButton::setText takes it ("&&"
    // for an ampersand); a label's as plain text, one line per paragraph
    // (rich text and word-wrapped labels are shown as given).
    // A text the widget is given later by other means (a retranslation)
    // takes the place of this one when the widget is next painted.
    static void setText(QWidget *widget, const QString &text, Qt::TextElideMode mode = Qt::ElideRight);
    // The whole text given through setText, or the widget's own text (a
    // button's as drawn, without mnemonic marks).
    static QString fullText(const QWidget *widget);
    static bool isElided(const QWidget *widget);
    // Width in pixels the widget has for its caption, after frames, margins,
    // indicators and icons.
    static int textRoom(const QWidget *widget);
    // The text shortened on the right to room pixels in the font, line by
    // line; unchanged when it fits. Widgets that paint their own caption use
    // it too.
    static QString shorten(
        const QFontMetrics &metrics, const QString &text, int room, Qt::TextElideMode mode = Qt::ElideRight);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ElidedText(QWidget *widget);
    static ElidedText *of(const QWidget *widget);
    void refit();
    QString currentText() const;

    QWidget *m_widget;
    QString m_text;
    QString m_lastSet;
    Qt::TextElideMode m_mode = Qt::ElideRight;
    QString m_ownToolTip;
    bool m_elided = false;
    bool m_tipIsOurs = false;
    bool m_fitting = false;
};
