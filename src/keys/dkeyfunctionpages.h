// The device page's key-function editors (reset, macro, remap, mouse button,
// text, disable, multimedia, combination, shortcut, profile switch,
// application) and the key-event editors of on-board editing. Each edits the
// selected key of the current profile or on-board layer on the shared frame.
#pragma once

#include "keys/dchangekeypage.h"
#include "keys/dchangprofilepage.h"
#include "keys/dhotkeypage.h"
#include "keys/dkeyboardlightcustomeventpage.h"
#include "keys/dkeycombinationpage.h"
#include "keys/dkeyconfigfunctionpage.h"
#include "keys/dkeydisablepage.h"
#include "keys/dkeyfunctionpage.h"
#include "keys/dkeywithapppage.h"
#include "keys/dkeywithtextpage.h"
#include "keys/dmacrocmdpage.h"
#include "keys/dmousekeypage.h"
#include "keys/dmultimediapage.h"
#include "keys/dresetdefaultpage.h"
#include "keys/dsidelightcustomeventpage.h"
