// The logging categories of the program's subsystems above the HID layer.
#include "logcategories.h"

// Debug lines start off: the program's message handler turns them on for the
// day log and shows them on the terminal only when asked (app/messagelog.h).

Q_LOGGING_CATEGORY(lcApp, "zevrin.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcShell, "zevrin.mainwindow", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDevicePage, "zevrin.devicepage", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLighting, "zevrin.lighting", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMouse, "zevrin.mouse", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFirmware, "zevrin.firmware", QtInfoMsg)
