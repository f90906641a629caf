// Process helpers of the start: shell commands, a detached restart, a debug log, the sleep guard,
// the private folder of the single-instance guard.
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

// Makes `path` a folder that only this user can enter, or says why it cannot
// be one. A missing folder is created with mode 0700 in one step; an existing
// one is taken only when it is a real folder (not a link) owned by this user
// that grants nothing to anyone else: another local user could otherwise
// hold the instance lock or listen on its socket. Nothing of a refused folder
// is changed. `why` (may be null) receives the reason of a refusal.
bool usePrivateFolder(const QString &path, QString *why = nullptr);
// The folder of the single-instance lock and socket: XDG_RUNTIME_DIR, else
// "zevrin-<uid>" in the temporary folder, else ".cache/zevrin-<uid>" in the
// user's own home; the first that usePrivateFolder accepts. Every folder
// passed over is logged with the reason. Empty when none can be used.
QString singleInstanceFolder();
