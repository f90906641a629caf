// The key-function and key-event editors of the device page still to come.
#include "dkeyfunctionpages.h"

DKeyboardLightCustomEventPage::DKeyboardLightCustomEventPage(QWidget *parent)
    : DKeyPageStandIn(KeyOperateType::KeyboardLightMode, parent)
{
    setObjectName("DKeyboardLightCustomEventPage");
}

DSideLightCustomEventPage::DSideLightCustomEventPage(QWidget *parent)
    : DKeyPageStandIn(KeyOperateType::SideLightMode, parent)
{
    setObjectName("DSideLightCustomEventPage");
}

DKeyConfigFunctionPage::DKeyConfigFunctionPage(QWidget *parent)
    : DKeyPageStandIn(KeyOperateType::KeyConfigFunction, parent)
{
    setObjectName("DKeyConfigFunctionPage");
}
