// Pictures of the mouse lighting page: the mouse seen from above with its
// LEDs, the zone buttons and the link button.
#pragma once

#include "devicepagepictures.h"

// "hidImages/Keyboard_BX410.png" (the mouse picture, whose LEDs sit where the
// layout file puts the page's cells), "MouseImg/mouse_{Scroll,Around,Logo}
// {Def,Sel}.png" and "publicIco/Link{Def,Sel}.png". Empty when the layout
// cannot be read (the reason goes to stderr).
QVector<NamedPicture> mousePictures(bool *ok);
