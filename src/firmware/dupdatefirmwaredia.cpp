// The device firmware window, as far as the main window needs it.
#include "dupdatefirmwaredia.h"

#include "store/recordtext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DUpdateFirmwareDia::DUpdateFirmwareDia(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Firmware Upgrade"));
    auto *layout = new QVBoxLayout(this);
    m_rows = new QVBoxLayout;
    layout->addLayout(m_rows);
    auto *close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, [this] {
        if (m_canClose)
            emit sigUpdateFirmwareWindowClose();
    });
    layout->addWidget(close, 0, Qt::AlignRight);
}

void DUpdateFirmwareDia::setDeviceList(QList<hidFirmwareInfo> list, QMap<QString, DDeviceKeyboardLink *> links)
{
    m_deviceList = list;
    m_links = links;
    for (const hidFirmwareInfo &info : list) {
        auto *row = new QLabel(
            QString("%1  %2").arg(recordText(info.hidName), recordText(info.version)), this);
        m_rows->addWidget(row);
    }
}

void DUpdateFirmwareDia::recv0x0bCmd(int recvNum)
{
    // The rows that drive an upgrade act on this count; none exist yet.
    Q_UNUSED(recvNum)
}

void DUpdateFirmwareDia::upgradeFirmwareFailed()
{
    m_canClose = true;
    emit sigUpgradeFirmwareFailed();
}
