// Turns theme colour texts into colours for painting code.
#pragma once

#include <QColor>
#include <QList>
#include <QString>

// Theme colour texts are "r,g,b" or "r,g,b,a" (ThemeColor). These turn one
// into a QColor for painting code that cannot use a style sheet.
namespace themecolor {
// The first three sections as an opaque colour; a missing or unreadable
// section counts as 0, so an empty text gives black.
QColor opaque(const QString &text);
// The first three sections with the given alpha (0..255).
QColor withAlpha(const QString &text, int alpha);
// The themes' thin vertical scroll bar (3 pixels, no arrows): a faint black
// handle over a groove of the given theme colour.
QString thinScrollBarSheet(const QString &pageColour);
// Black at an alpha of 1 out of 255, for areas that let the page behind show
// through. Sheets read a bare alpha of 1 as the fraction 1.0, opaque black,
// so it is written as a fraction.
QString clearBackground();

// The WCAG contrast ratio of two opaque colours, 1 (same) to 21 (black on
// white). Texts need 4.5, large or bold texts of 14 pt and more 3.
double contrastRatio(const QColor &first, const QColor &second);
// The text colour itself when it reaches the ratio on every background;
// otherwise the text colour moved towards white or black (whichever the
// backgrounds leave more room for) just far enough. Themes pick accent
// colours for borders and fills; a text in the accent colour goes through
// here so that it stays readable in every theme.
QColor readableOn(const QColor &text, const QList<QColor> &backgrounds, double minimum = 4.5);
// The same on theme colour texts, as an "r,g,b" text for style sheets.
QString readableText(const QString &text, const QStringList &backgrounds, double minimum = 4.5);
} // namespace themecolor
