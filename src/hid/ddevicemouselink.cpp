#include "ddevicemouselink.h"

DDeviceMouseLink::DDeviceMouseLink(QObject *parent)
    : QObject(parent)
{
}
