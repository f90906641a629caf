// Registers the pictures of the widgets and pages.
#include "guiresources.h"

#include "app/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
void initZevrinGuiResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    initZevrinResources();
    Q_INIT_RESOURCE(widgets);
    Q_INIT_RESOURCE(onboardlayouts);
}
