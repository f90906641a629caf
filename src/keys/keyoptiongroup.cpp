// Radio options keyed by their Value.
#include "keyoptiongroup.h"

#include <QAbstractButton>
#include <QButtonGroup>

keyOptionGroup::keyOptionGroup(QObject *parent)
    : QObject(parent)
    , m_group(new QButtonGroup(this))
{
    connect(m_group, &QButtonGroup::idClicked, this, &keyOptionGroup::optionClicked);
}

void keyOptionGroup::addOption(QAbstractButton *button, int value)
{
    m_group->addButton(button, value);
}

void keyOptionGroup::clear()
{
    // An exclusive group keeps its checked button; only a non-exclusive one lets it go.
    m_group->setExclusive(false);
    for (QAbstractButton *button : m_group->buttons())
        button->setChecked(false);
    m_group->setExclusive(true);
}

bool keyOptionGroup::show(int value)
{
    clear();
    QAbstractButton *button = option(value);
    if (button)
        button->setChecked(true);
    return button != nullptr;
}

int keyOptionGroup::checkedValue() const
{
    return m_group->checkedId();
}

QAbstractButton *keyOptionGroup::option(int value) const
{
    return value < 0 ? nullptr : m_group->button(value);
}
