// The on-board page that gives a key one of the keyboard's own key-light actions.
#pragma once

#include "keys/dkeyeventpage.h"

// Items of types 20 to 27; a type 26 item (close or stop the back light) carries close 0 or stop 1 as its
// mode, every other one mode 1. The keyboard carries the action out itself once the layer is downloaded.
class DKeyboardLightCustomEventPage : public DKeyEventPage
{
    Q_OBJECT
public:
    explicit DKeyboardLightCustomEventPage(QWidget *parent = nullptr);
};
