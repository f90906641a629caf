// The logging category of the macro recording and the MACRO page.
#include "macrolog.h"

Q_LOGGING_CATEGORY(lcMacro, "zevrin.macro", QtInfoMsg)
