// The logging category of the on-board downloads and pages.
#include "onboardlog.h"

Q_LOGGING_CATEGORY(lcOnboard, "zevrin.onboard", QtInfoMsg)
