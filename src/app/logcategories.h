// The logging categories of the program's subsystems above the HID layer.
#pragma once

#include <QLoggingCategory>

// Trace lines of each subsystem go through its category ("zevrin.<area>"),
// so a user or a test can pick them with QT_LOGGING_RULES; the device
// communication has its own (hid/hidlog.h), and so have the libraries below
// this one (store/storelog.h, keys/keyslog.h, macro/macrolog.h,
// onboard/onboardlog.h).
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcShell)
Q_DECLARE_LOGGING_CATEGORY(lcDevicePage)
Q_DECLARE_LOGGING_CATEGORY(lcLighting)
Q_DECLARE_LOGGING_CATEGORY(lcMouse)
Q_DECLARE_LOGGING_CATEGORY(lcFirmware)
