// The device firmware window, as far as the main window needs it.
#pragma once

#include "hid/hidtypes.h"

#include <QDialog>
#include <QList>
#include <QMap>

class DDeviceKeyboardLink;
class QLabel;
class QVBoxLayout;

// The device firmware window as far as the main window needs it: one row per
// device offered for an upgrade, the close request and the upgrade start.
// Nothing offers a device yet, so the main window never opens it.
class DUpdateFirmwareDia : public QDialog
{
    Q_OBJECT
public:
    explicit DUpdateFirmwareDia(QWidget *parent = nullptr);

    void setDeviceList(QList<hidFirmwareInfo> list, QMap<QString, DDeviceKeyboardLink *> links);
    void recv0x0bCmd(int recvNum);
    void upgradeFirmwareFailed();

signals:
    void sigUpdateFirmwareWindowClose();
    void sigStartHidUpgrade(QString strHidPath, QString strSn, QString strHidName);
    void sigUpgradeFirmwareFailed();

private:
    QVBoxLayout *m_rows = nullptr;
    QList<hidFirmwareInfo> m_deviceList;
    QMap<QString, DDeviceKeyboardLink *> m_links;
    bool m_canClose = true;
};
