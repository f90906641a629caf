// The key-function and key-event editors of the device page.
#include "dkeyfunctionpages.h"

DKeyFunctionPage::DKeyFunctionPage(QWidget *parent)
    : QWidget(parent)
{
}

DResetDefaultPage::DResetDefaultPage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    setObjectName("DResetDefaultPage");
}

DMacroCmdPage::DMacroCmdPage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    setObjectName("DMacroCmdPage");
}

DChangeKeyPage::DChangeKeyPage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    setObjectName("DChangeKeyPage");
}

DMouseKeyPage::DMouseKeyPage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    setObjectName("DMouseKeyPage");
}

DKeyWithTextPage::DKeyWithTextPage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    setObjectName("DKeyWithTextPage");
}

DKeyDisablePage::DKeyDisablePage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    setObjectName("DKeyDisablePage");
}

DMultimediaPage::DMultimediaPage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    setObjectName("DMultimediaPage");
}

DKeyCombinationPage::DKeyCombinationPage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    setObjectName("DKeyCombinationPage");
}

DHotKeyPage::DHotKeyPage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    setObjectName("DHotKeyPage");
}

DChangProfilePage::DChangProfilePage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    setObjectName("DChangProfilePage");
}

DKeyWithAppPage::DKeyWithAppPage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    setObjectName("DKeyWithAppPage");
}

DKeyboardLightCustomEventPage::DKeyboardLightCustomEventPage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    setObjectName("DKeyboardLightCustomEventPage");
}

DSideLightCustomEventPage::DSideLightCustomEventPage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    setObjectName("DSideLightCustomEventPage");
}

DKeyConfigFunctionPage::DKeyConfigFunctionPage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    setObjectName("DKeyConfigFunctionPage");
}

void DResetDefaultPage::setKeyInfo(int keyDec, QString keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}
