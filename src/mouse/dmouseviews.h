// The mouse views of the device page: DPI levels, polling rate, lighting and
// the mouse picture with its button captions.
#pragma once

#include "mouse/dmouseconfigview.h"
#include "mouse/dmouselightpage.h"
#include "mouse/dmousepage.h"
#include "mouse/dmouseperformanceview.h"
