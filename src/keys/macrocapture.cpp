// The virtual-key codes of typed keys and the codes of mouse buttons, for macros and key picking.
#include "macrocapture.h"

#include <QHash>

namespace macrocapture {

namespace {
#ifdef Q_OS_MACOS
// The two constants swap between platforms, so each physical key keeps one stored code: 91 for the
// GUI key and 162 for Control.
constexpr int kControlCode = 91; // Command
constexpr int kMetaCode = 162;   // Control
#else
constexpr int kControlCode = 162; // Control
constexpr int kMetaCode = 91;     // the Windows / Super key
#endif

const QHash<int, int> &table()
{
    // Built once, on the first call. The first thirteen entries are printable-character keys,
    // whose toolkit codes equal their character codes.
    static const QHash<int, int> codes = {
        {39, 222},
        {42, 106},
        {43, 107},
        {44, 188},
        {45, 189},
        {46, 190},
        {47, 111},
        {59, 186},
        {61, 187},
        {91, 219},
        {92, 220},
        {93, 221},
        {96, 192},
        {Qt::Key_Escape, 27},
        {Qt::Key_Tab, 9},
        {Qt::Key_Backspace, 8},
        {Qt::Key_Return, 999},
        {Qt::Key_Enter, 998},
        {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},
        {Qt::Key_Pause, 19},
        {Qt::Key_Print, 44},
        {Qt::Key_Home, 36},
        {Qt::Key_End, 35},
        {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},
        {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34},
        {Qt::Key_Shift, 160},
        {Qt::Key_Control, kControlCode},
        {Qt::Key_Meta, kMetaCode},
        {Qt::Key_Alt, 164},
        {Qt::Key_CapsLock, 20},
        {Qt::Key_NumLock, 144},
        {Qt::Key_ScrollLock, 145},
        {Qt::Key_Menu, 93},
    };
    return codes;
}
} // namespace

int keyCode(int qtKey)
{
    // Space, digits and capital letters already share their toolkit and stored codes, so they pass
    // through unchanged, as does -1.
    if (qtKey == -1 || qtKey == 32 || (qtKey >= 48 && qtKey <= 57) || (qtKey >= 65 && qtKey <= 90))
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    return table().value(qtKey, 0);
}

MouseCode mouseCode(Qt::MouseButton button, bool press)
{
    switch (button) {
    // Left, right and middle buttons have separate press and release codes; Back and Forward give
    // one code for both; every other button gives 0.
    case Qt::LeftButton:
        return {press ? 513 : 514, "Left"};
    case Qt::RightButton:
        return {press ? 516 : 517, "Right"};
    case Qt::MiddleButton:
        return {press ? 519 : 520, "Center"};
    case Qt::BackButton:
        return {523, "Back"};
    case Qt::ForwardButton:
        return {524, "Forward"};
    default:
        return {0, "Other"};
    }
}

} // namespace macrocapture
