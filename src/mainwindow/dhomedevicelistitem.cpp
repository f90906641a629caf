// One device tile of the home page.
#include "dhomedevicelistitem.h"
#include "ui_dhomedevicelistitem.h"

#include "app/ddatamanager.h"
#include "widgets/devicepicture.h"
#include "widgets/guiresources.h"
#include "widgets/themecolorparse.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QMouseEvent>

DHomeDeviceListItem::DHomeDeviceListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DHomeDeviceListItem)
{
    initZevrinGuiResources();
    ui->setupUi(this);
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    // The tile's colours come from the theme that the data manager holds when the tile is made;
    // this constructor reads them once and nothing in it restyles the tile later.
    ui->frame->setStyleSheet(QString("QFrame#frame{ background-color: rgb(%1); border-radius:15px;}\t"
                                     "QFrame#frame:hover{\tborder: 1px solid rgb(%2);\t}")
                                 .arg(theme.HomeDeviceItemBgColor, theme.HomeDeviceItemBorderColor));
    ui->frame_3->setStyleSheet(QString("QLabel#label_ProductName{ color: rgb(%1); }\t"
                                       "QLabel#label_DeviceName{  color: rgb(%2); }")
                                   .arg(theme.HomeDeviceItemProductTextColor, theme.HomeDeviceItemNameTextColor));
}

DHomeDeviceListItem::~DHomeDeviceListItem()
{
    delete ui;
}

QString DHomeDeviceListItem::picturePath(const QString &hidName)
{
    return DDataManager::getResourcesPath() + "/images/hidImages/Keyboard_" + hidName + ".png";
}

void DHomeDeviceListItem::setDeviceInfo(
    int vid, int pid, QString hidPath, QString manufacturer, QString product, QString hidName, int type)
{
    m_vid = vid;
    m_pid = pid;
    m_hidPath = hidPath;
    m_manufacturer = manufacturer;
    m_product = product;
    m_hidName = hidName;
    m_type = type;
    showPicture();
    applyPictureWidth();
    showNames();
}

// Until a model's picture is installed, the tile draws a keyboard with the
// model's number of keys (or a mouse) instead of an empty frame.
void DHomeDeviceListItem::showPicture()
{
    delete m_standIn;
    m_standIn = nullptr;
    const QString path = picturePath(m_hidName);
    if (QFileInfo(path).isFile()) {
        ui->frame_DeviceLogo->setStyleSheet(QString("QFrame#frame_DeviceLogo{border-image: url(%1);}").arg(path));
        return;
    }
    ui->frame_DeviceLogo->setStyleSheet("QFrame#frame_DeviceLogo{border:none; background:transparent;}");
    const DDataManager *data = DDataManager::instance();
    const QColor accent = themecolor::opaque(data->m_themeColor.HomeDeviceItemBorderColor);
    // Type 1 draws a mouse and any other type a keyboard; a model missing from the key-count map
    // gets 0 keys.
    m_standIn = new DevicePictureWidget(m_type == 1 ? DevicePictureWidget::Mouse : DevicePictureWidget::Keyboard,
        data->m_hidKeyNumMap.value(m_hidName, 0), accent, ui->frame_DeviceLogo);
    if (!ui->frame_DeviceLogo->layout()) {
        auto *layout = new QHBoxLayout(ui->frame_DeviceLogo);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    ui->frame_DeviceLogo->layout()->addWidget(m_standIn);
}

void DHomeDeviceListItem::applyPictureWidth()
{
    int width = 0;
    // For example, a type 0 "BX413" gets 305 px, while an unlisted keyboard leaves width at 0, so
    // the frame keeps the width it already has.
    if (m_type == 1)
        width = 80;
    else if (m_type == 0 && m_hidName == "BX352")
        width = 155;
    else if (m_type == 0 && m_hidName == "BX372")
        width = 90;
    else if (m_type == 0 && m_hidName == "BX413")
        width = 305;
    if (width > 0)
        ui->frame_DeviceLogo->setFixedWidth(width);
}

void DHomeDeviceListItem::showNames()
{
    DDataManager *data = DDataManager::instance();
    QFont boldFont = data->getFont(0);
    QFont normalFont = data->getFont(1);
    normalFont.setPointSize(14);
    ui->label_DeviceName->setFont(normalFont);

    // Without a product name the product label is hidden rather than left empty.
    const QString productName = data->m_hidProductNameMap.value(m_hidName);
    if (!productName.isEmpty()) {
        boldFont.setPointSize(14);
        ui->label_ProductName->setFont(boldFont);
        ui->label_ProductName->setText(productName);
    } else {
        ui->label_ProductName->hide();
    }
    const QString likeName = data->m_hidLikeNameMap.value(m_hidName);
    // Falls back to the raw model name when the map has no display name for it.
    ui->label_DeviceName->setText(likeName.isEmpty() ? m_hidName : likeName);
}

void DHomeDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    // A press of any button emits the device's path.
    Q_UNUSED(event)
    emit sigHomeDeviceListItemMouseClicked(m_hidPath);
}
