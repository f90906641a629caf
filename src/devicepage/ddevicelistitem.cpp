// One entry of the device page's device strip.
#include "ddevicelistitem.h"
#include "ui_ddevicelistitem.h"

#include "app/ddatamanager.h"
#include "app/logcategories.h"
#include "widgets/elidedtext.h"
#include "widgets/plaintooltip.h"

#include <QDebug>
#include <QFontMetrics>
#include <QLayout>

DDeviceListItem::DDeviceListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDeviceListItem)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    ui->frame->hide();
    setFixedSize(kMinimumWidth, 30);
}

DDeviceListItem::~DDeviceListItem()
{
    delete ui;
}

void DDeviceListItem::setDeviceInfo(
    int vid, int pid, QString hidPath, QString manufacturer, QString product, QString hidName, int type, QString idCode)
{
    m_vid = vid;
    m_pid = pid;
    m_hidPath = hidPath;
    m_manufacturer = manufacturer;
    m_product = product;
    m_hidName = hidName;
    m_type = type;
    m_idCode = idCode;
    if (type == 1)
        ui->pushButton_DeviceLogo->setStyleSheet("QPushButton{border-image:url(:/images/MouseDef.png);}");
    else if (type == 0)
        ui->pushButton_DeviceLogo->setStyleSheet("QPushButton{border-image:url(:/images/softKeyboardDef.png);}");

    DDataManager *data = DDataManager::instance();
    QFont productFont = data->getFont(0);
    productFont.setPointSize(12);
    QFont nameFont = data->getFont(1);
    nameFont.setPointSize(12);

    m_productName = data->m_hidProductNameMap.value(hidName);
    if (m_productName.isEmpty()) {
        ui->label_ProductName->hide();
    } else {
        ui->label_ProductName->setFont(productFont);
        ui->label_ProductName->setText(m_productName);
    }
    m_likeName = data->m_hidLikeNameMap.value(hidName);
    if (m_likeName.isEmpty())
        m_likeName = hidName;

    ui->label_DeviceName->setFont(nameFont);
    // A name as wide as the room counts as too wide: it is cut too.
    const QString shown = ElidedText::shorten(QFontMetrics(ui->label_DeviceName->font()), m_likeName, kNameWidth - 1);
    m_isElided = shown != m_likeName;
    ui->label_DeviceName->setText(shown);
    const QString tip = plainToolTip(m_productName + ' ' + m_likeName);
    ui->label_ProductName->setToolTip(tip);
    ui->label_DeviceName->setToolTip(tip);
    fitWidth();
}

// The strip scrolls: an entry is as wide as its product and display names
// need, so neither is cut by the entry's edge.
void DDeviceListItem::fitWidth()
{
    ensurePolished();
    layout()->activate();
    setFixedWidth(qMax(kMinimumWidth, layout()->minimumSize().width() + 2 * kSidePadding));
}

void DDeviceListItem::setSelected(bool selected)
{
    ui->frame->setVisible(selected);
}

void DDeviceListItem::changAppTheme()
{
    DDataManager *data = DDataManager::instance();
    const ThemeColor theme = data->m_themeColor;
    ui->frame->setStyleSheet(
        QString("QFrame#frame{ background-color: rgb(%1); }").arg(theme.DeviceListItemHorizontalBgColor));
    ui->frame_Device->setStyleSheet(QString("\t\tQFrame#frame_Device:hover{\t\t\tbackground-color: rgb(%1);\t\t}"
                                            "\t\tQLabel{\t\t\tcolor: rgb(%2);\t\t}\t")
                                        .arg(theme.DeviceListItemHoverBgColor, theme.TextDefaultColor));
    QFont productFont = data->getFont(0);
    productFont.setPointSize(12);
    QFont nameFont = data->getFont(1);
    nameFont.setPointSize(12);
    ui->label_ProductName->setFont(productFont);
    ui->label_DeviceName->setFont(nameFont);
    fitWidth();
}

void DDeviceListItem::on_pushButton_DeviceLogo_clicked()
{
    emit sigDeviceItemPressed();
}

// A press shows the device at once; it is not passed on, so the strip
// behind the entry never sees it.
void DDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    qCDebug(lcDevicePage) << "----------------- *** mousePressEvent *** --------------";
    emit sigDeviceItemPressed();
}

// The press before it already asked for the device.
void DDeviceListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
}
