// The logging category of the key assignment, layouts and key pages.
#pragma once

#include <QLoggingCategory>

// Trace lines of the key assignment, layouts and key pages ("zevrin.keys"); debug lines start off and the
// program's message handler decides where they go (app/messagelog.h).
Q_DECLARE_LOGGING_CATEGORY(lcKeys)
