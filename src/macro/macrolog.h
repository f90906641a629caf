// The logging category of the macro recording and the MACRO page.
#pragma once

#include <QLoggingCategory>

// Trace lines of the macro recording and the MACRO page ("zevrin.macro"); debug lines start off and the
// program's message handler decides where they go (app/messagelog.h).
Q_DECLARE_LOGGING_CATEGORY(lcMacro)
