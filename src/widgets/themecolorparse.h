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
} // namespace themecolor
