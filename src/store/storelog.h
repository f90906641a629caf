#pragma once

class QString;

// Puts one line of the store into the day log (and the console). Callable
// from any thread: from a thread other than the data manager's the line is
// handed to the data manager's thread, because the day log is not locked.
// The data manager must exist by then: the main window creates it before it
// creates the store.
void storeLog(const QString &text);
