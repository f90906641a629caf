// The keyboard lighting engine of the device page: computes the software
// effects of the keys and the side light, paints them on the keyboard
// picture and streams them to the keyboard. The device link tells it of key
// presses (as its keyboard light listener) while a key-reactive effect runs.
#pragma once

#include <QObject>

#include "lighting/keylightengine.h"

// Thread: GUI thread only (the link calls it from its dispatchers). The
// page owns it; its ticks end with it.
class lightDealMain : public QObject, public keyLightEngine
{
    Q_OBJECT
public:
    explicit lightDealMain(QObject *parent = nullptr, lightTickFactory ticks = lightTickFactory());
};
