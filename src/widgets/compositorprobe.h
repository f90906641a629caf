// Asks the X server whether a compositing manager runs.
#pragma once

// True while a compositing manager owns the X11 selection _NET_WM_CM_S<n> of
// the application's screen. False on every other platform and where the
// program was built without Qt X11 Extras. Needs a running QGuiApplication
// on the xcb platform to say true. Kept apart from the widgets so that only
// this file is built with X11 Extras.
bool x11CompositingManagerRunning();
