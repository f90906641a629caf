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

// Until the models' own layouts are drawn, every keyboard gets the keys of
// a generic ANSI board, row by row (HID usage ids).
void keyboardPage::setDeviceModel(QString model)
{
    static const QList<QList<int>> rows = {
        { 41, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69 },
        { 53, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 45, 46, 42 },
        { 43, 20, 26, 8, 21, 23, 28, 24, 12, 18, 19, 47, 48, 49 },
        { 57, 4, 22, 7, 9, 10, 11, 13, 14, 15, 51, 52, 40 },
        { 225, 29, 27, 6, 25, 5, 17, 16, 54, 55, 56, 229, 82 },
        { 224, 227, 226, 44, 230, 228, 80, 81, 79 },
    };
    m_model = model;
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows.at(row).size(); ++column) {
            auto *button = new keyboardButCustom(this);
            button->setGeometry(10 + column * 40, 10 + row * 40, 36, 36);
            m_keyButtons[row][column] = button;
            m_keyButtonMap.insert(rows.at(row).at(column), button);
        }
    }
    emit sigKeyboardAlreadyLoad();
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
