// The device page's captions of key items: the shared texts, translated in this page's context.
#include "ddevicepage.h"

#include "keys/keyassignment.h"
#include "keys/keyassignmenttexts.h"

using namespace keyAssignment;

namespace {
// Light captions share one path: the operation type goes to lightEventCaption as a plain int,
// together with the current key's settings.
QString lightCaption(KeyOperateType type, const customKeyInfo &info)
{
    // Translated with keyCaptionContext, the context every getter in this file uses, so one
    // translation covers the shared texts.
    return lightEventCaption(static_cast<int>(type), info).translated(keyCaptionContext);
}
} // namespace

// Each getter reads only m_currentCustomKeyInfo, so its text follows whichever key was last made
// current.
QString DDevicePage::getMacroPlayModeText() const
{
    return macroPlayModeCaption(m_currentCustomKeyInfo).translated(keyCaptionContext);
}

QString DDevicePage::getKeyCombinationText() const
{
    // The combination text also takes m_softKeyMap alongside the key's settings.
    return combinationText(m_currentCustomKeyInfo, m_softKeyMap).translated(keyCaptionContext);
}

QString DDevicePage::getMultimediaText() const
{
    return multimediaCaption(m_currentCustomKeyInfo).translated(keyCaptionContext);
}

QString DDevicePage::getMouseKeyText() const
{
    return mouseKeyCaption(m_currentCustomKeyInfo).translated(keyCaptionContext);
}

QString DDevicePage::getKeyConfigFunctionText() const
{
    return keyConfigFunctionCaption(m_currentCustomKeyInfo).translated(keyCaptionContext);
}

QString DDevicePage::getKeyboardLightModeText() const
{
    // The light getters differ only in the KeyOperateType handed to lightCaption; keyboard light
    // and side light each have their own set.
    return lightCaption(KeyOperateType::KeyboardLightMode, m_currentCustomKeyInfo);
}

QString DDevicePage::getKeyboardLightBrightnessText() const
{
    return lightCaption(KeyOperateType::KeyboardLightBrightness, m_currentCustomKeyInfo);
}

QString DDevicePage::getKeyboardLightSpeedText() const
{
    return lightCaption(KeyOperateType::KeyboardLightSpeed, m_currentCustomKeyInfo);
}

QString DDevicePage::getKeyboardLightDirectionText() const
{
    return lightCaption(KeyOperateType::KeyboardLightDirection, m_currentCustomKeyInfo);
}

QString DDevicePage::getKeyboardLightColorText() const
{
    return lightCaption(KeyOperateType::KeyboardLightColor, m_currentCustomKeyInfo);
}

QString DDevicePage::getKeyboardCustomLightText() const
{
    return lightCaption(KeyOperateType::KeyboardCustomLight, m_currentCustomKeyInfo);
}

QString DDevicePage::getKeyboardLightCloseText() const
{
    return lightCaption(KeyOperateType::KeyboardLightClose, m_currentCustomKeyInfo);
}

// Side light has no direction getter and no custom-light getter, unlike the keyboard light.
QString DDevicePage::getSideLightModeText() const
{
    return lightCaption(KeyOperateType::SideLightMode, m_currentCustomKeyInfo);
}

QString DDevicePage::getSideLightBrightnessText() const
{
    return lightCaption(KeyOperateType::SideLightBrightness, m_currentCustomKeyInfo);
}

QString DDevicePage::getSideLightSpeedText() const
{
    return lightCaption(KeyOperateType::SideLightSpeed, m_currentCustomKeyInfo);
}

QString DDevicePage::getSideLightColorText() const
{
    return lightCaption(KeyOperateType::SideLightColor, m_currentCustomKeyInfo);
}

// Close has its own operation type, so its caption comes from lightEventCaption like any other
// light setting.
QString DDevicePage::getSideLightCloseText() const
{
    return lightCaption(KeyOperateType::SideLightClose, m_currentCustomKeyInfo);
}
