// Tells when a widget comes on screen and leaves it, for work that only
// matters while it is seen (animations, light effects, pictures).
#pragma once

#include <functional>

class QString;

class QWidget;

// Calls handler with the widget's visibility now and then on every change
// (shown or hidden itself, or with an ancestor: a page switched away, the
// window hidden). The watch lives as a child of the widget and ends with it.
void watchShown(QWidget *widget, std::function<void(bool shown)> handler);

// Gives the widget the keyboard focus now if it is on screen, or else when it
// next comes on screen. A hidden widget that takes the focus would swallow
// what is typed on the page the user sees, and keep a cursor blinking unseen.
void focusWhenShown(QWidget *widget);

// Gives the widget this style sheet now if it is on screen, or else when it
// next comes on screen; a later call before then replaces the waiting sheet.
// For sheets that draw a picture: setting a sheet decodes its pictures at
// once and the widget keeps them for its whole life, so a frame the user may
// never see (a hidden page, an unused device view) would hold them unseen.
void setStyleSheetWhenShown(QWidget *widget, const QString &sheet);
