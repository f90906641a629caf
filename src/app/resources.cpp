// Registers the resources compiled into the libraries without widgets.
#include "resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
void initZevrinResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(images);
    Q_INIT_RESOURCE(store);
}
