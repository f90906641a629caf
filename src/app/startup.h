// Process helpers of the start: shell commands, a detached restart, a debug log, the sleep guard.
#pragma once

#include <QString>

// Runs a command line, waiting up to 30 s; writes the console lines of the
// start-up trace. Returns whether the command finished in time.
bool runShellCommand(const QString &command);
// A command of another system's control panel (the keyboard properties of
// the system the page was first made for). Nothing here can run it: it is
// logged and refused. Returns false.
bool runForeignSystemCommand(const QString &command);
// Starts a program detached with one argument.
bool startDetachedProcess(const QString &program, const QString &argument);
// Appends a line to "KaltrosenDebug.log" in the working folder.
void writeDebugLog(const QString &text);
// Keeps the operating system from putting the program to sleep while it
// streams light frames. Only macOS has such a sleep; elsewhere this logs
// that nothing is needed and returns.
void disableAppSleep();
