// The logging category of device communication.
#include "hidlog.h"

Q_LOGGING_CATEGORY(lcHid, "zevrin.hid", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHidInput, "zevrin.hid.input", QtInfoMsg)
