#include "hidlog.h"

Q_LOGGING_CATEGORY(lcHid, "zevrin.hid")
