#include "ddevicepage.h"

#include "app/ddatamanager.h"
#include "devicepage/dtipinfodia.h"
#include "mainwindow/recordtext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
const char *const kReceiverName = "Dongle";

QString displayName(const hidStructInfo &info)
{
    const DDataManager *data = DDataManager::instance();
    const QString model = recordText(info.hidName);
    const QString product = data->m_hidProductNameMap.value(model);
    const QString like = data->m_hidLikeNameMap.value(model);
    if (product.isEmpty() && like.isEmpty())
        return model;
    return QString("%1 %2").arg(product, like).trimmed();
}
} // namespace

DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent)
{
    m_deviceList = new QListWidget(this);
    m_deviceList->setObjectName("listWidget_Device");
    m_deviceList->setFixedWidth(260);
    m_deviceList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_deviceList->setTextElideMode(Qt::ElideRight);
    m_deviceList->setFocusPolicy(Qt::NoFocus);
    connect(m_deviceList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        onHomePageDeviceItemClicked(item->data(Qt::UserRole).toString());
    });
    m_deviceName = new QLabel(this);
    m_deviceName->setObjectName("label_DeviceName");
    m_deviceDetail = new QLabel(this);
    m_deviceDetail->setObjectName("label_DeviceDetail");

    auto *details = new QVBoxLayout;
    details->addStretch();
    details->addWidget(m_deviceName, 0, Qt::AlignCenter);
    details->addWidget(m_deviceDetail, 0, Qt::AlignCenter);
    details->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 9, 0, 0);
    layout->addWidget(m_deviceList);
    layout->addLayout(details, 1);

    connect(this, &DDevicePage::sigHomePageDeviceItemClicked, this, &DDevicePage::onHomePageDeviceItemClicked);
    changAppTheme();
    showNoDevice();
}

DDevicePage::~DDevicePage() = default;

void DDevicePage::setXmlPath(const char *macroXmlPath, xmlInterface *store)
{
    m_macroXmlPath = macroXmlPath ? QByteArray(macroXmlPath) : QByteArray();
    m_xmlInterface = store;
}

bool DDevicePage::isReceiver(const hidStructInfo &info)
{
    return recordText(info.hidName) == kReceiverName;
}

void DDevicePage::rebuildRecords(const QList<hidStructInfo> &list)
{
    m_hidStructInfoList = list;
    m_hidStructInfoMap.clear();
    for (const hidStructInfo &info : list)
        m_hidStructInfoMap.insert(recordText(info.hidPath), info);
}

bool DDevicePage::updateHidDeviceList(QList<hidStructInfo> list)
{
    rebuildRecords(list);
    const bool first = !m_hidListReceived;
    if (first) {
        m_hidListReceived = true;
        m_devicePaths.clear();
        for (const hidStructInfo &info : list)
            m_devicePaths.append(recordText(info.hidPath));
        refreshDeviceItems();
        const QString path = firstShowablePath();
        if (!path.isEmpty())
            showDevice(path);
    } else {
        refreshDeviceItems();
    }
    emit sigHidDeviceListUpdate(m_hidStructInfoList);
    return first;
}

void DDevicePage::hidInsertOrOutPut(bool inserted, QString ignored)
{
    Q_UNUSED(ignored)
    if (inserted) {
        for (const hidStructInfo &info : qAsConst(m_hidStructInfoList)) {
            const QString path = recordText(info.hidPath);
            if (!m_devicePaths.contains(path))
                m_devicePaths.append(path);
        }
    } else {
        for (const QString &path : QStringList(m_devicePaths)) {
            if (m_hidStructInfoMap.contains(path))
                continue;
            m_devicePaths.removeAll(path);
            if (path == m_shownPath) {
                m_shownPath.clear();
                emit sigUsbHidConnectIsInvalid();
            }
        }
    }
    refreshDeviceItems();
    if (m_shownPath.isEmpty()) {
        const QString path = firstShowablePath();
        if (path.isEmpty())
            showNoDevice();
        else
            showDevice(path);
    }
}

QString DDevicePage::firstShowablePath() const
{
    for (const QString &path : m_devicePaths) {
        const auto it = m_hidStructInfoMap.constFind(path);
        if (it != m_hidStructInfoMap.constEnd() && !isReceiver(*it))
            return path;
    }
    return QString();
}

void DDevicePage::refreshDeviceItems()
{
    m_deviceList->clear();
    for (const QString &path : qAsConst(m_devicePaths)) {
        const auto it = m_hidStructInfoMap.constFind(path);
        if (it == m_hidStructInfoMap.constEnd() || isReceiver(*it))
            continue;
        auto *item = new QListWidgetItem(displayName(*it), m_deviceList);
        item->setData(Qt::UserRole, path);
        item->setSelected(path == m_shownPath);
    }
}

void DDevicePage::showDevice(const QString &hidPath)
{
    const auto it = m_hidStructInfoMap.constFind(hidPath);
    if (it == m_hidStructInfoMap.constEnd())
        return;
    m_shownPath = hidPath;
    m_deviceName->setText(displayName(*it));
    m_deviceDetail->setText(tr("Model: %1").arg(recordText(it->hidName)));
    for (int i = 0; i < m_deviceList->count(); ++i) {
        QListWidgetItem *item = m_deviceList->item(i);
        item->setSelected(item->data(Qt::UserRole).toString() == hidPath);
    }
}

void DDevicePage::showNoDevice()
{
    m_shownPath.clear();
    m_mainHidInterFace = nullptr;
    m_deviceName->setText(tr("No device connected"));
    m_deviceDetail->clear();
}

void DDevicePage::onHomePageDeviceItemClicked(QString hidPath)
{
    const auto it = m_hidStructInfoMap.constFind(hidPath);
    if (hidPath == m_shownPath || it == m_hidStructInfoMap.constEnd() || isReceiver(*it)
        || !m_devicePaths.contains(hidPath))
        return;
    showDevice(hidPath);
}

void DDevicePage::setHidUpgradeInfo(bool started, QString hidPath, QString serial)
{
    m_upgradeStarted = started;
    m_upgradePath = hidPath;
    m_upgradeSerial = serial;
}

int DDevicePage::showTipInfoDia()
{
    QWidget overlay(m_mainWindow ? m_mainWindow : this);
    overlay.setObjectName("widget");
    overlay.setStyleSheet("#widget {background-color:rgba(10, 10, 10, 120); border-radius:12px;}");
    overlay.setAttribute(Qt::WA_StyledBackground);
    overlay.resize(overlay.parentWidget()->size());
    overlay.show();

    DTipInfoDia dialog(m_mainWindow ? m_mainWindow : this);
    dialog.setTexts(tr("Tip"), tr("Do you want to save the current light mode to the device?"), tr("Discard"),
                    tr("Save"));
    QWidget *over = dialog.parentWidget();
    dialog.move(over->mapToGlobal(QPoint((over->width() - dialog.width()) / 2, (over->height() - dialog.height()) / 2)));
    dialog.setWindowModality(Qt::WindowModal);
    return dialog.exec();
}

void DDevicePage::saveCurrentLightMode()
{
    // The light panel that holds a pending effect belongs to the lighting
    // pages; with none shown there is nothing to send.
}

void DDevicePage::showFirstDevice()
{
    if (!m_shownPath.isEmpty())
        return;
    const QString path = firstShowablePath();
    if (!path.isEmpty())
        showDevice(path);
}

void DDevicePage::updataAllUI()
{
    if (m_shownPath.isEmpty())
        showNoDevice();
    else
        showDevice(m_shownPath);
}

void DDevicePage::changAppTheme()
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    setStyleSheet(
        QString("QListWidget#listWidget_Device{background-color: rgb(%1); border: 1px solid rgb(%2);"
                " border-radius: 8px; color: rgb(%3); outline: none;}"
                "QListWidget#listWidget_Device::item{height: 40px; padding-left: 10px;}"
                "QListWidget#listWidget_Device::item:hover{background-color: rgb(%4);}"
                "QListWidget#listWidget_Device::item:selected{background-color: rgb(%5); color: rgb(%6);}"
                "QLabel#label_DeviceName{color: rgb(%6); font-size: 22px; font-weight: bold;}"
                "QLabel#label_DeviceDetail{color: rgb(%3);}")
            .arg(theme.DeviceLeftBgColor, theme.DeviceBorderColor, theme.DeviceLeftAreaItemTextDefaultColor,
                 theme.DeviceLeftAreaItemHoverColor, theme.DeviceLeftAreaItemSelectedColor,
                 theme.DeviceLeftAreaItemTextSelectedColor));
}

void DDevicePage::inquireLcdConfig()
{
}

void DDevicePage::restoreMainPageSelect()
{
}

void DDevicePage::closeAllLinks()
{
}

void DDevicePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        updataAllUI();
    QWidget::changeEvent(event);
}
