// The style sheets several panels share, built from the theme's colours.
#pragma once

#include <QString>

struct ThemeColor;

namespace themeStyles {

// Rounded push buttons of a settings panel, with their hover and pressed looks.
QString panelButtons(const ThemeColor &theme);
// The rounded panel frame of that object name.
QString panelFrame(const char *objectName, const ThemeColor &theme);
// A frame of that object name drawn with a right border only.
QString rightBorder(const char *objectName, const ThemeColor &theme);
// A level slider: before the handle in bottomColor, after it in topColor
// (colour texts as rgb() takes them).
QString levelSlider(const QString &topColor, const QString &bottomColor);
// The list a combo box pops up: the theme's text on background (a theme
// colour text), and the highlighted row in the theme's accent with a text
// colour readable on it. A selection colour set anywhere but on the list
// itself (on the arrow, say) never reaches it, and the list would fall back
// to the desktop's colours.
QString comboPopup(const ThemeColor &theme, const QString &background);
// The entries of a pop-up menu made of labels: bold 12 pt text on the panel's
// background, lighter while hovered, the selection colour while pressed.
QString menuLabels(const ThemeColor &theme);

} // namespace themeStyles
