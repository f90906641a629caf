// The device page: the connected devices' links and the device shown.
#pragma once

#include "hid/hidtypes.h"

#include <QList>
#include <QMap>
#include <QWidget>

#include <cstdint>
#include <functional>

class DDeviceKeyboardLink;
class MainHidInterFace;
class QLabel;
class QListWidget;
class xmlInterface;

// The DEVICE page: the connected devices (one link per device path, the
// 2.4G receiver hidden), the device shown, and what the main window asks of
// it. The key, lighting, mouse, profile and on-board pages grow inside it.
class DDevicePage : public QWidget
{
    Q_OBJECT
public:
    explicit DDevicePage(QWidget *parent = nullptr);
    ~DDevicePage() override;

    void setXmlPath(const char *macroXmlPath, xmlInterface *store);
    // The device list of a listing. true on the first list (the page builds
    // its devices and links and shows the first device), false afterwards
    // (records refreshed; links change through hidInsertOrOutPut).
    bool updateHidDeviceList(QList<hidStructInfo> list);
    // After an insert (true) or removal (false) listing: adds the links of
    // every new path or drops those of every vanished path.
    void hidInsertOrOutPut(bool inserted, QString ignored);
    void setHidUpgradeInfo(bool started, QString hidPath, QString serial);
    // 0 closed, 1 Save, 2 Discard.
    int showTipInfoDia();
    void saveCurrentLightMode();
    void showFirstDevice();
    void updataAllUI();
    void changAppTheme();
    void inquireLcdConfig();
    void restoreMainPageSelect();
    // Closes every channel and stops every link's macro players, sending the
    // empty reports that release what they held. Used when the program ends.
    void closeAllLinks();
    // How long a new link may take to report its light-mode lists.
    static void setLinkWaitMs(int ms);
    // Links are being opened (a listing's hand-on): events are processed
    // during each link's wait for its light-mode lists, but nothing may
    // re-enter the opening or take a link away under it.
    bool isOpeningLinks() const { return m_openingDepth > 0; }
    // Runs the call now, or once the links being opened are done.
    void runAfterLinksOpened(std::function<void()> call);

    QByteArray m_macroXmlPath;
    xmlInterface *m_xmlInterface = nullptr;
    QWidget *m_mainWindow = nullptr;
    QMap<int, int> m_qtDecToDecMap;
    QList<hidStructInfo> m_hidStructInfoList;
    QMap<QString, DDeviceKeyboardLink *> m_keyboardLinkMap;
    int32_t m_connectMode = 0;
    MainHidInterFace *m_mainHidInterFace = nullptr;
    bool m_isLightModeChanged = false;
    int32_t m_stopPageIndexp = 0;

signals:
    void sigCloseWindowForThis_DevicePage();
    void sig24GDongleIsInvalid(QString strCurrentHidPath, QString strCurrentHidName);
    void sigUsbHidConnectIsInvalid();
    void sigQN9080Recv0x0bCmd_MainPage(int recvNum);
    void sigOpenLedScreen();
    void sigRecvedLcdScreenBack_Response02(int cmd, int backStatus);
    void sigHidDeviceListUpdate(QList<hidStructInfo> list);
    void sigHomePageDeviceItemClicked(QString hidPath);
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);

public slots:
    void onHomePageDeviceItemClicked(QString hidPath);
    // The links' signals.
    void onCustomEventChangProfile(int changeProfileIndex);
    void onMouseTriggeredDPIkey();
    void onMouseActivatesSniperKey(bool set);
    void onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode, int is24GValid,
                                            QString strCurrentSN);
    void onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName);
    void onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName);
    void onSleepTimeSetSuccessful();
    void onQN9080Recv0x0bCmd(int recvNum);
    void onRecvedLcdScreenBack_Response01(int cmd, int backStatus);
    void onRuningMouse0x47Cmd();
    void onRuningOnboard0x18Cmd();
    void onRuningOnboard0x19Cmd();
    void onRuningOnboardDownloadStatus(int statusNun);
    void onLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);

protected:
    void changeEvent(QEvent *event) override;

private:
    void beginOpeningLinks();
    void endOpeningLinks();
    void runDeferredCalls();
    void openKeyboardLink(const hidStructInfo &info);
    void dropLink(const QString &hidPath);
    void waitForLightModeLists(DDeviceKeyboardLink *link) const;
    QByteArray profilePathOf(const hidStructInfo &info, const QString &serial) const;
    DDeviceKeyboardLink *shownLink() const { return m_keyboardLinkMap.value(m_shownPath); }
    void rebuildRecords(const QList<hidStructInfo> &list);
    void refreshDeviceItems();
    void showDevice(const QString &hidPath);
    void showNoDevice();
    QString firstShowablePath() const;
    static bool isReceiver(const hidStructInfo &info);

    bool m_hidListReceived = false;
    int m_openingDepth = 0;
    QList<std::function<void()>> m_afterLinksOpened;
    QMap<QString, hidStructInfo> m_hidStructInfoMap;
    QString m_shownPath;
    bool m_upgradeStarted = false;
    QString m_upgradePath;
    QString m_upgradeSerial;
    int m_nextThreadIndex = 1;
    bool m_sleepTimeAcknowledged = false;
    bool m_mouse0x47Acknowledged = false;
    bool m_onboard0x18Acknowledged = false;
    bool m_onboard0x19Acknowledged = false;
    int m_onboardDownloadStatus = 0;
    bool m_sniperActive = false;
    QListWidget *m_deviceList = nullptr;
    QLabel *m_deviceName = nullptr;
    QLabel *m_deviceDetail = nullptr;
};
