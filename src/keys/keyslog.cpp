// The logging category of the key assignment, layouts and key pages.
#include "keyslog.h"

Q_LOGGING_CATEGORY(lcKeys, "zevrin.keys", QtInfoMsg)
