// Starting the program with the user's session.
#pragma once

#include <QString>

// Starting the program when the user logs in, through the platform's own
// mechanism: an XDG autostart desktop entry on Linux, a value under the
// user's Run key on Windows, a launch agent on macOS. The started program
// receives the argument "--AutoUp". Every operation reports whether it
// really took effect; the settings file is the caller's business.
class AutoStart
{
public:
    // Registers (enabled) or removes the entry. Removing an absent entry
    // succeeds. On failure *error (when given) says why.
    static bool setEnabled(bool enabled, QString *error = nullptr);
    static bool isEnabled();
    // The file that holds the entry (Linux, macOS); empty on Windows.
    static QString entryPath();
    // The program and its argument as the entry starts them.
    static QString programPath();
    static const char *autoStartArgument() { return "--AutoUp"; }
};
