// Tells when a widget comes on screen and leaves it, for work that only
// matters while it is seen (animations, light effects).
#pragma once

#include <functional>

class QWidget;

// Calls handler with the widget's visibility now and then on every change
// (shown or hidden itself, or with an ancestor: a page switched away, the
// window hidden). The watch lives as a child of the widget and ends with it.
void watchShown(QWidget *widget, std::function<void(bool shown)> handler);

// Gives the widget the keyboard focus now if it is on screen, or else when it
// next comes on screen. A hidden widget that takes the focus would swallow
// what is typed on the page the user sees, and keep a cursor blinking unseen.
void focusWhenShown(QWidget *widget);
