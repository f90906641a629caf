// The key-function and key-event editors of the device page still to come.
#include "dkeyfunctionpages.h"

DKeyboardLightCustomEventPage::DKeyboardLightCustomEventPage(QWidget *parent)
    : DKeyEventPageStandIn(KeyOperateType::KeyboardLightMode, parent)
{
    // The object name is what #-selectors in style sheets and lookups by name such as findChild
    // match; each page here sets its own class name.
    setObjectName("DKeyboardLightCustomEventPage");
}

DSideLightCustomEventPage::DSideLightCustomEventPage(QWidget *parent)
    : DKeyEventPageStandIn(KeyOperateType::SideLightMode, parent)
{
    setObjectName("DSideLightCustomEventPage");
}

DKeyConfigFunctionPage::DKeyConfigFunctionPage(QWidget *parent)
    : DKeyEventPageStandIn(KeyOperateType::KeyConfigFunction, parent)
{
    setObjectName("DKeyConfigFunctionPage");
}
