// The virtual-key codes of typed keys and the codes of mouse buttons, for macros and key picking.
#pragma once

#include <QString>

#include <Qt>

// The codes a recorded macro stores for keys and mouse buttons caught in the
// main window: keyboard virtual-key numbers (27 Escape, 160 Shift, 112 F1,
// 999 Return, 998 keypad Enter) and 513..524 for mouse buttons.
namespace macrocapture {

// The stored code of a toolkit key code; 0 for keys without one. Control
// and Meta follow the physical key: the toolkit calls the Command key
// Control on macOS, so there Control is the GUI key and Meta is Control.
int keyCode(int qtKey);

struct MouseCode
{
    int code;
    const char *name; // "Left", "Right", "Center", "Back", "Forward", "Other"
};
MouseCode mouseCode(Qt::MouseButton button, bool press);

} // namespace macrocapture
