// The mouse lighting engine, as far as the device link needs it.
#pragma once

// The mouse lighting engine, as far as the device link needs it. The engine
// itself (zones, effects, tick threads) grows here; the calls below are
// virtual so tests can record them.
//
// Thread: GUI thread only (the link calls it from its dispatchers).
class mouseLightDealMain
{
public:
    virtual ~mouseLightDealMain() = default;

    // A mouse button was pressed or released while the around zone runs its
    // key-reactive effect.
    virtual void mouseKeyPress() { }
    // The DPI key was pressed while a DPI light effect runs: the DPI colour
    // index moves on (0 to 4, then back to 0).
    virtual void mouseTriggeredDPIkey() { }
};
