// The on-board page that gives a key one of the keyboard's own side-light actions.
#pragma once

#include "keys/dkeyeventpage.h"

// Items of types 30 to 34; a type 34 item (close or stop the side light) carries close 0 or stop 1 as its
// mode, every other one mode 1. The keyboard carries the action out itself once the layer is downloaded.
class DSideLightCustomEventPage : public DKeyEventPage
{
    Q_OBJECT
public:
    explicit DSideLightCustomEventPage(QWidget *parent = nullptr);
};
