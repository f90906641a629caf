// Registers the pictures of the widgets and pages.
#pragma once

// Registers the pictures of the widgets and pages (images/widgets.qrc)
// and the on-board layouts (images/onboardlayouts.qrc) compiled into
// zevrin_gui, and the core resources with them. Every widget
// that shows a built-in picture calls it in its constructor; calling it
// again does nothing.
void initZevrinGuiResources();
