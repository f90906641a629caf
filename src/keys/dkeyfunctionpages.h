// The device page's key-function editors (reset, macro, remap, mouse button,
// text, disable, multimedia, combination, shortcut, profile switch,
// application) and the key-event editors of on-board editing. Each edits the
// selected key of the current profile on the shared frame; the editors not
// built yet only carry what the device page talks to.
#pragma once

#include <QString>
#include <QWidget>

#include "keys/dchangekeypage.h"
#include "keys/dchangprofilepage.h"
#include "keys/dhotkeypage.h"
#include "keys/dkeycombinationpage.h"
#include "keys/dkeydisablepage.h"
#include "keys/dkeyfunctionpage.h"
#include "keys/dkeywithapppage.h"
#include "keys/dkeywithtextpage.h"
#include "keys/dmacrocmdpage.h"
#include "keys/dmousekeypage.h"
#include "keys/dmultimediapage.h"
#include "keys/dresetdefaultpage.h"

// An editor still to come: it takes the key and the files like every page and does nothing on OK.
class DKeyPageStandIn : public DKeyFunctionPage
{
    Q_OBJECT
public:
    using DKeyFunctionPage::DKeyFunctionPage;
    void updataAllUI() override { }

protected:
    void okClicked() override { }
};

class DKeyboardLightCustomEventPage : public DKeyPageStandIn
{
    Q_OBJECT
public:
    explicit DKeyboardLightCustomEventPage(QWidget *parent = nullptr);
};

class DSideLightCustomEventPage : public DKeyPageStandIn
{
    Q_OBJECT
public:
    explicit DSideLightCustomEventPage(QWidget *parent = nullptr);
};

class DKeyConfigFunctionPage : public DKeyPageStandIn
{
    Q_OBJECT
public:
    explicit DKeyConfigFunctionPage(QWidget *parent = nullptr);
};
