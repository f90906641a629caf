// One row of the custom per-key light lists of the device page.
#pragma once

#include <QString>
#include <QWidget>

class DCustomLightListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomLightListItem(QWidget *parent = nullptr);
    void changAppTheme() { }

    QString m_index;
    QString m_name;
    bool m_isSelected = false;
};
