// What the device link tells the lighting engines of presses. The engines
// implement these, so the link needs nothing else of them.
#pragma once

// Thread: GUI thread only (the link calls them from its dispatchers).
class KeyboardLightListener
{
public:
    virtual ~KeyboardLightListener() = default;
    // A key of the keyboard picture at that row and column was pressed (0, 0
    // for the whole-keyboard "Speed Respond" effect, which also hears every
    // release).
    virtual void keyBoardPress(int row, int column) = 0;
};

class MouseLightListener
{
public:
    virtual ~MouseLightListener() = default;
    // A mouse button was pressed or released while the around zone runs its
    // key-reactive effect.
    virtual void mouseKeyPress() = 0;
    // The DPI key was pressed while a DPI light effect runs.
    virtual void mouseTriggeredDPIkey() = 0;
};
