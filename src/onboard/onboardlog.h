// The logging category of the on-board downloads and pages.
#pragma once

#include <QLoggingCategory>

// Trace lines of the on-board downloads and pages ("zevrin.onboard"); debug lines start off and the
// program's message handler decides where they go (app/messagelog.h).
Q_DECLARE_LOGGING_CATEGORY(lcOnboard)
