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
// The entries of a pop-up menu made of labels: bold 12 pt text on the panel's
// background, lighter while hovered, the selection colour while pressed.
QString menuLabels(const ThemeColor &theme);

} // namespace themeStyles
