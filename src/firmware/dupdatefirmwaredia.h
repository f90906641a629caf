// The device firmware upgrade window: one row per upgradeable device.
#pragma once

#include "hid/hidtypes.h"
#include "hid/mainhidinterface.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>

class CbNotice;
class DDeviceKeyboardLink;
class QTimer;
class QVBoxLayout;
class UpdateFirmwareInfoItem;

namespace Ui {
class DUpdateFirmwareDia;
}

// Lists the devices offered for a firmware upgrade and upgrades one at a
// time. "Upgrade" on a row switches that device into its firmware-upgrade
// mode (0x0B step 0, step 1 on each status 3 the device answers), locks the
// other rows and announces the device with sigStartHidUpgrade. Whatever then
// transfers the image reports through upgradeProgress, upgradeFirmwareSuc
// and upgradeFirmwareFailed; the channel to send it through is
// upgradeChannel().
//
// An upgrade ends with a result: success or failure as reported, a failure
// also when the row's channel refuses the 0x0B step, when the device leaves,
// or when neither progress nor a result nor a 0x0B reply arrives for
// resultTimeoutMs. After any result every row is enabled again, so a failed
// upgrade can be retried. The window refuses to close while an upgrade runs.
//
// The main window opens it modally and destroys it after
// sigUpdateFirmwareWindowClose. The theme is taken once, at construction.
// GUI thread only.
class DUpdateFirmwareDia : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kResultTimeoutMs = 60000;

    explicit DUpdateFirmwareDia(QWidget *parent = nullptr);
    ~DUpdateFirmwareDia() override;

    // Replaces the rows: one per record, in order, each with the link of the
    // record's device path (a path without a link gives a row that fails
    // when pressed). The old rows are deleted through the event loop.
    void setDeviceList(QList<hidFirmwareInfo> list, QMap<QString, DDeviceKeyboardLink *> links);
    // A 0x0B status of a device; only the upgrading row acts on it.
    void recv0x0bCmd(int status);
    // done of total (any unit, total > 0): the percentage shown rises only.
    void upgradeProgress(int total, int done);
    void upgradeFirmwareSuc();
    void upgradeFirmwareFailed();

    bool canClose() const { return m_canClose; }
    QList<UpdateFirmwareInfoItem *> items() const { return m_itemList; }
    MainHidInterFace *upgradeChannel() const { return m_upgradeHid.data(); }
    CbNotice *notice() const { return m_notice; }
    void setResultTimeoutMs(int milliseconds);

signals:
    void sigUpdateFirmwareWindowClose();
    void sigStartHidUpgrade(QString strHidPath, QString strSn, QString strHidName);
    void sigUpgradeFirmwareSuc();
    void sigUpgradeFirmwareFailed();
    void sigUpgradeProgress(int ProgressNum);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private slots:
    void onStartUpgradeing();
    void onUpgradeFirmwareSuc();
    void onUpgradeFirmwareFailed();
    void onUpgradeProgress(int ProgressNum);
    void on_pushButton_Close_clicked();

private:
    void applyTheme();
    void setAllRowsEnabled();
    void showResult(const QString &text);

    Ui::DUpdateFirmwareDia *ui;
    QVBoxLayout *m_itemLayout = nullptr;
    UpdateFirmwareInfoItem *m_currentItem = nullptr;
    QList<UpdateFirmwareInfoItem *> m_itemList;
    CbNotice *m_notice = nullptr;
    QPointer<MainHidInterFace> m_upgradeHid;
    bool m_canClose = true;
    bool m_closeReported = false;
    int m_lastProgress = -1;
    QTimer *m_resultTimer = nullptr;
};
