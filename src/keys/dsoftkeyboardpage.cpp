// The on-screen keyboard of the device page.
#include "dsoftkeyboardpage.h"

DSoftKeyboardPage::DSoftKeyboardPage(QWidget *parent)
    : QWidget(parent)
{
}

void DSoftKeyboardPage::loadKeyboardInfo(QString model)
{
    m_model = model;
}
