// One device's row in the device firmware upgrade window.
#pragma once

#include "hid/hidtypes.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class DDeviceKeyboardLink;
class MainHidInterFace;

namespace Ui {
class UpdateFirmwareInfoItem;
}

// One device offered for a firmware upgrade: its marketing name, current and
// new version, the upgrade's progress and the "Upgrade" button, which turns
// into "Complete" once the upgrade succeeded.
//
// The row holds its device's link weakly and takes the link's channel only
// when the user presses "Upgrade": a device that left meanwhile is reported
// with sigUpgradeCannotGoOn instead of being written to, and so is a device
// that leaves while its upgrade runs. The theme is taken once, when the row
// is built. GUI thread only.
class UpdateFirmwareInfoItem : public QWidget
{
    Q_OBJECT
public:
    explicit UpdateFirmwareInfoItem(QWidget *parent = nullptr);
    ~UpdateFirmwareInfoItem() override;

    // The device's link (may be null: the row then fails when pressed) and
    // its identification record; the new version is the record's last field.
    void setInfo(DDeviceKeyboardLink *link, hidFirmwareInfo info);
    // The device's 0x0B status while this row upgrades: 3 asks for the
    // second step, anything else is not for the row.
    void recv0x0bCmd(int status);
    void setUpgradeEnabled(bool enabled);
    void setProgress(int percentage);
    // The upgrade succeeded: "Complete", and the row is idle again.
    void setComplete();
    // The upgrade failed: the row is idle again and may be pressed anew.
    void setUpgradeFailed();

    bool isUpgrading() const { return m_isUpgrading; }
    bool isUpgradeEnabled() const;
    bool isComplete() const;
    int progress() const;
    QString progressText() const;
    QString likeName() const;
    QString oldVersion() const;
    QString newVersion() const { return m_strNewVersion; }
    QString hidPath() const { return m_strHidPath; }
    QString serial() const { return m_strSn; }
    QString hidName() const { return m_strHidName; }
    // The device's channel, or null once the device has left.
    MainHidInterFace *channel() const;

signals:
    // "Upgrade" was pressed on an idle row (before the first step is sent).
    void sigStartUpgradeing();
    // The running upgrade cannot go on: the channel refused the 0x0B step or
    // the device left.
    void sigUpgradeCannotGoOn();

private slots:
    void on_pushButton_Update_clicked();

private:
    bool sendStep(unsigned char step);
    void applyTheme();
    void onLinkGone();

    Ui::UpdateFirmwareInfoItem *ui;
    QPointer<DDeviceKeyboardLink> m_link;
    QString m_strHidPath;
    QString m_strSn;
    QString m_strHidName;
    QString m_strNewVersion;
    bool m_isUpgrading = false;
};
