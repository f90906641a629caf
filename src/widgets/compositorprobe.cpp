// Asks the X server whether a compositing manager runs.
#include "compositorprobe.h"

#include <QGuiApplication>

#ifdef ZEVRIN_HAVE_X11EXTRAS
#include <QX11Info>
#endif

bool x11CompositingManagerRunning()
{
#ifdef ZEVRIN_HAVE_X11EXTRAS
    // Qt follows the selection's owner, so a compositor started or stopped
    // later counts from the next question on.
    return QGuiApplication::platformName() == QLatin1String("xcb")
        && QX11Info::isCompositingManagerRunning(QX11Info::appScreen());
#else
    return false;
#endif
}
