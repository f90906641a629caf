// The keyboard picture of the device page.
#include "keyboardpage.h"

keyboardButCustom::keyboardButCustom(QWidget *parent)
    : QWidget(parent)
{
}

void keyboardButCustom::setCustomKeyStatus(bool custom)
{
    m_isCustomKey = custom;
    update();
}

void keyboardButCustom::setKeyColor(const QColor &color)
{
    m_lightColor = color;
    if (m_isLightPreview)
        update();
}

void keyboardButCustom::setSelectStatus(bool selected, bool repaint)
{
    m_isSelected = selected;
    if (repaint)
        update();
}

keyboardPage::keyboardPage(QWidget *parent)
    : QWidget(parent)
{
}

void keyboardPage::setDeviceModel(QString model)
{
    m_model = model;
}

void keyboardPage::setXmlPath(const char *profilePath, const char *macroPath, xmlInterface *store)
{
    m_profileXmlPath = profilePath;
    m_macroXmlPath = macroPath;
    m_xmlInterface = store;
}

void keyboardPage::setKeyMode(int selectState, int keyLook)
{
    m_keySelectState = selectState;
    m_keyLook = keyLook;
}

void keyboardPage::setLightMode(bool on)
{
    m_lightMode = on;
}

void keyboardPage::setSideLightVisible(bool visible)
{
    m_sideLightVisible = visible;
}

void keyboardPage::setCustomLightMode(bool on)
{
    m_customLightMode = on;
}

void keyboardPage::onDragArea(int startX, int startY, int endX, int endY)
{
    Q_UNUSED(startX)
    Q_UNUSED(startY)
    Q_UNUSED(endX)
    Q_UNUSED(endY)
}
