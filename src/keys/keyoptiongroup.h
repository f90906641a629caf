// Radio options of a key page, each standing for one Value of the key's item.
#pragma once

#include <QObject>

class QAbstractButton;
class QButtonGroup;

// One exclusive group that a load can clear: unlike auto-exclusive radio buttons, the page then shows exactly
// the stored option, or none, whatever was checked for the key shown before.
class keyOptionGroup : public QObject
{
    Q_OBJECT
public:
    explicit keyOptionGroup(QObject *parent = nullptr);

    void addOption(QAbstractButton *button, int value);
    void clear();
    // Clears, then checks the option of value (hidden ones too); false when no option stands for it.
    bool show(int value);
    // -1 when nothing is checked.
    int checkedValue() const;
    QAbstractButton *option(int value) const;

signals:
    void optionClicked(int value);

private:
    QButtonGroup *m_group;
};
