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
    // As setText, but a text wider than the widget breaks into lines first:
    // at blanks and wherever the language lets a line break (between Chinese
    // characters, after a slash or a hyphen), inside a word only when the
    // word alone is too wide. Only what the last of maxLines lines cannot
    // hold is cut, and the tool tip then holds the whole text. The widget
    // asks for the height of its lines.
    static void setWrappedText(QWidget *widget, const QString &text, int maxLines = 3);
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
    // A cut falls between characters as the reader sees them: never inside
    // a surrogate pair, an emoji sequence or a letter with its marks.
    static QString shorten(
        const QFontMetrics &metrics, const QString &text, int room, Qt::TextElideMode mode = Qt::ElideRight);
    // The text broken into at most maxLines lines no wider than room, joined
    // by line feeds, as setWrappedText shows it; the last line is shortened
    // as mode says when the text needs more lines.
    static QString wrap(const QFontMetrics &metrics, const QString &text, int room, int maxLines,
        Qt::TextElideMode mode = Qt::ElideRight);
    // Whether a line break of text before position at splits a word: a line
    // may break between two Korean syllables or two Chinese characters, but
    // a Korean word ends only at a blank, and the program's Chinese texts are
    // made of two-character words, so a break between Chinese characters
    // keeps words whole only after an even number of them from where they
    // start, with two at least on either side ("停止|循环|播放").
    static bool splitsWord(const QString &text, int at);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ElidedText(QWidget *widget);
    static void show(QWidget *widget, const QString &text, Qt::TextElideMode mode, int maxLines);
    static ElidedText *of(const QWidget *widget);
    void refit();
    QString currentText() const;

    QWidget *m_widget;
    QString m_text;
    QString m_lastSet;
    Qt::TextElideMode m_mode = Qt::ElideRight;
    int m_maxLines = 1;
    QString m_ownToolTip;
    bool m_elided = false;
    bool m_tipIsOurs = false;
    bool m_fitting = false;
};
