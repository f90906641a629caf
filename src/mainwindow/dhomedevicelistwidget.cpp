// The home page's tile area.
#include "dhomedevicelistwidget.h"
#include "ui_dhomedevicelistwidget.h"

#include "dhomedevicelistitem.h"
#include "store/recordtext.h"
#include "widgets/flowlayout.h"

// Nothing else is set up here; tiles appear only through setHidStructInfoList.
DHomeDeviceListWidget::DHomeDeviceListWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DHomeDeviceListWidget)
{
    ui->setupUi(this);
    m_flowLayout = new FlowLayout(this, -1, -1, -1);
    // Only a 5-pixel left inset, so the first row of tiles starts at the top edge.
    m_flowLayout->setContentsMargins(5, 0, 0, 0);
}

DHomeDeviceListWidget::~DHomeDeviceListWidget()
{
    delete ui;
}

void DHomeDeviceListWidget::clearDeviceItems()
{
    while (m_flowLayout->count() > 0) {
        QLayoutItem *item = m_flowLayout->takeAt(0);
        if (QWidget *tile = item->widget()) {
            // Unparented at once, so the tile leaves this widget now rather than when the deferred
            // delete runs.
            tile->setParent(nullptr);
            tile->deleteLater();
        }
        // Deletes only the layout's wrapper; the tile itself was handed to deleteLater above.
        delete item;
    }
}

void DHomeDeviceListWidget::setHidStructInfoList(QList<hidStructInfo> list)
{
    // Old tiles go first, so a repeated list never doubles the tiles.
    clearDeviceItems();
    for (const hidStructInfo &info : list) {
        auto *tile = new DHomeDeviceListItem(this);
        const QString hidName = recordText(info.hidName);
        tile->setDeviceInfo(info.vid, info.pid, recordText(info.hidPath), recordText(info.manufacturer),
            recordText(info.product), hidName, info.type);
        // The tile's click is passed on directly as this widget's signal, carrying the tile's HID
        // path.
        connect(tile, &DHomeDeviceListItem::sigHomeDeviceListItemMouseClicked, this,
            &DHomeDeviceListWidget::sigHidStructInfoListWidget);
        tile->setFixedSize(460, 210);
        m_flowLayout->addWidget(tile);
        // The receiver's tile stays in the layout, so the next clearDeviceItems still removes it.
        if (hidName == "Dongle")
            tile->hide();
    }
}
