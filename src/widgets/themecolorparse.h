// Turns theme colour texts into colours for painting code.
#pragma once

#include <QColor>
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
} // namespace themecolor
