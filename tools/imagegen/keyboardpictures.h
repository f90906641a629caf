// Pictures of the keyboard models, drawn from their key layouts.
#pragma once

#include "devicepagepictures.h"

#include <QString>
#include <QVector>

// "hidImages/Keyboard_<model>.png" of every keyboard of the device list under
// imagesRoot, at the model's picture size. Empty when the list or a layout
// cannot be read (the reason goes to stderr).
QVector<NamedPicture> keyboardPictures(const QString &imagesRoot, bool *ok);
