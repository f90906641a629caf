// The keyboard lighting engine, as far as the device link needs it.
#pragma once

// The keyboard lighting engine, as far as the device link needs it: the link
// tells it of key presses while a key-reactive effect runs. The engine itself
// (effects, tick threads, colour tables) grows here; the calls below are
// virtual so tests can record them.
//
// Thread: GUI thread only (the link calls it from its dispatchers).
class lightDealMain
{
public:
    virtual ~lightDealMain() = default;

    // A key of the keyboard picture at that row and column was pressed (0, 0
    // for the whole-keyboard "Speed Respond" effect, which also hears every
    // release).
    virtual void keyBoardPress(int /*row*/, int /*column*/) { }
};
