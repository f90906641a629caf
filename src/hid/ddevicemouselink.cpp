// The mouse counterpart of the device link (kept, unused).
#include "ddevicemouselink.h"

DDeviceMouseLink::DDeviceMouseLink(QObject *parent)
    : QObject(parent)
{
}
