// The keyboard lighting engine of the device page.
#include "lightdealmain.h"

lightDealMain::lightDealMain(QObject *parent, lightTickFactory ticks)
    : QObject(parent)
    , keyLightEngine(std::move(ticks))
{
}
