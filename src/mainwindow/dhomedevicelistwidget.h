// The home page's tile area.
#pragma once

#include "hid/hidtypes.h"

#include <QList>
#include <QWidget>

class FlowLayout;

namespace Ui {
class DHomeDeviceListWidget;
}

// The home page's tile area: one tile per device record in a flow layout.
// Receivers ("Dongle") get a tile too, hidden. Tiles are rebuilt for every
// list; old tiles are deleted through the event loop, so a rebuild may run
// while a tile's own click is being handled.
class DHomeDeviceListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DHomeDeviceListWidget(QWidget *parent = nullptr);
    ~DHomeDeviceListWidget() override;

    void setHidStructInfoList(QList<hidStructInfo> list);
    void clearDeviceItems();
    FlowLayout *flowLayout() const { return m_flowLayout; }

signals:
    void sigHidStructInfoListWidget(QString hidPath);

private:
    Ui::DHomeDeviceListWidget *ui;
    FlowLayout *m_flowLayout = nullptr;
};
