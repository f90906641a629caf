// Whether windows may be see-through: only where the desktop composites them.
#pragma once

#include <QColor>

class QWidget;

// Rounded corners, soft shadows and translucent fills of a top-level window
// need a compositing manager; without one the X server shows the window's
// transparent pixels as black. Every window that wants to be see-through asks
// here, and where it may not be it is drawn square and opaque instead.
// GUI thread only.
namespace seeThrough {
// True while see-through top-level windows look right: on X11 while a
// compositing manager runs on the application's screen; on Wayland, macOS
// and Windows always; on the offscreen and other plain platforms never, so
// tests see the square look unless they force the other one.
bool isComposited();

// Tests force an answer; Ask goes back to asking the desktop.
enum class Force { Ask, Opaque, Composited };
void force(Force answer);

// Makes a widget see-through where it can be: a child always (its window
// blends it), a top-level only while isComposited(). A top-level that must
// stay opaque fills its background with squareFill, or with the theme's
// background colour when none is given, so its rounded corners show as a
// square frame in the window's colours rather than black. Returns whether the
// widget is see-through.
bool apply(QWidget *widget, const QColor &squareFill = QColor());
} // namespace seeThrough
