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

// A key-event editor still to come: it keeps the event type it edits and starts with nothing chosen.
class DKeyEventPageStandIn : public DKeyPageStandIn
{
    Q_OBJECT
public:
    using DKeyPageStandIn::DKeyPageStandIn;
    // 19 keyboard function, 20 keyboard light, 30 side light.
    virtual void setEventType(int type) { m_eventType = type; }
    virtual void resetSelect() { ++m_resetCount; }

    int m_eventType = -1;
    int m_resetCount = 0;
};

class DKeyboardLightCustomEventPage : public DKeyEventPageStandIn
{
    Q_OBJECT
public:
    explicit DKeyboardLightCustomEventPage(QWidget *parent = nullptr);
};

class DSideLightCustomEventPage : public DKeyEventPageStandIn
{
    Q_OBJECT
public:
    explicit DSideLightCustomEventPage(QWidget *parent = nullptr);
};

class DKeyConfigFunctionPage : public DKeyEventPageStandIn
{
    Q_OBJECT
public:
    explicit DKeyConfigFunctionPage(QWidget *parent = nullptr);
};
