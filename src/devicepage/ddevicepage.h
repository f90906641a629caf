// The DEVICE page: the connected devices, the device shown with its
// picture, and around it the side bar, the side panel (key functions,
// lighting, profiles) and the tool tabs under the picture. The page is one
// class; its files split it by concern (construction and paths, devices,
// navigation, performance and sleep times, keys, lighting, mouse, on-board).
#pragma once

#include "app/windowshookinterface.h"
#include "hid/hidreport.h"
#include "hid/hidtypes.h"
#include "lighting/keyboardlightview.h"
#include "onboard/onboarddownload.h"
#include "store/macrorecords.h"
#include "store/profilerecords.h"

#include <QByteArray>
#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace Ui {
class DDevicePage;
}
class ArrowWidget;
class CbNotice;
class ColorWheelTool;
class CustomButton;
class DChangProfilePage;
class DChangeKeyPage;
class DCustomEventListPage;
class DCustomLightListItem;
class DDeviceKeyboardLink;
class SettledSave;
struct lightModeList;
class DDeviceListItem;
class DHotKeyPage;
class DKeyCombinationPage;
class DKeyConfigFunctionPage;
class DKeyFunctionPage;
class DKeyDisablePage;
class DKeyWithAppPage;
class DKeyWithTextPage;
class DKeyboardLightCustomEventPage;
class DMacroCmdPage;
class DMouseKeyPage;
class DMouseLightPage;
class DMousePage;
class DMousePerformanceView;
class DMultimediaPage;
class DOnboardPage;
class SoftKeyboardButCustom;
class DPerformancePage;
class DResetDefaultPage;
class DSideLightCustomEventPage;
class DSoftKeyboardPage;
class DTipInfoDia;
class DmouseConfigView;
class MainHidInterFace;
class QAbstractButton;
class QButtonGroup;
class QEventLoop;
class QFileInfo;
class QLayout;
class QMenu;
class QMovie;
class QTimer;
class QVBoxLayout;
class keyboardButCustom;
class keyboardImagePage;
class keyboardPage;
class lightDealMain;
class mouseKeyUploader;
class importSource;
class mouseLightDealMain;
class onboardProfileMenuToolWidget;
class onboardDownloader;
class profileListItem;
class xmlInterface;

class DDevicePage : public QWidget
{
    Q_OBJECT
public:
    explicit DDevicePage(QWidget *parent = nullptr);
    ~DDevicePage() override;

    void setXmlPath(const char *macroXmlPath, xmlInterface *store);

    // Devices (today's road: one link per path, the first device that is
    // not a receiver shown; the home page's tiles switch it).
    // true on the first list (links opened, first device shown), false
    // afterwards (records refreshed; links change through hidInsertOrOutPut).
    bool updateHidDeviceList(QList<hidStructInfo> list);
    // After an insert (true) or removal (false) listing.
    void hidInsertOrOutPut(bool inserted, QString ignored);
    void showFirstDevice();
    void setHidUpgradeInfo(bool started, QString hidPath, QString serial);
    // Closes every channel and stops every link's macro players, sending the
    // empty reports that release what they held. Used when the program ends.
    void closeAllLinks();
    // How long a new link may take to report its light-mode lists.
    static void setLinkWaitMs(int ms);
    // Shows a key's right-click menu modally; tests put their own choice in its place (an empty runner
    // brings the modal menu back). Returns the runner it replaces.
    using KeyMenuRunner = std::function<void(QMenu *menu)>;
    static KeyMenuRunner setKeyMenuRunner(KeyMenuRunner runner);
    // Links are being opened (a listing's hand-on): events are processed
    // during each link's wait for its light-mode lists, but nothing may
    // re-enter the opening or take a link away under it.
    bool isOpeningLinks() const { return m_openingDepth > 0; }
    // Runs the call now, or once the links being opened are done.
    void runAfterLinksOpened(std::function<void()> call);

    // The unsaved-light question: 0 closed, 1 Save, 2 Discard.
    int showTipInfoDia();
    void saveCurrentLightMode();

    // Navigation.
    void restoreMainPageSelect();
    void inquireLcdConfig();
    void showKeyboardLightPage();
    void setAllKeyCustomStatus(bool custom);
    void showOnboardExplain();
    // Where the page's toasts are centred, in page coordinates.
    QPoint getNoticePos() const;
    void showPageNotice(const QString &text);
    // "Operate failed", with the reason a save failed when there is one.
    void showSaveFailed(const QString &reason);
    // A failure the user must see: on the page, and on the window while another page of it is shown.
    void showFailureNotice(const QString &text);
    // A failure notice followed by the reason a save failed, when there is one.
    static QString withSaveReason(const QString &failed, const QString &reason);
    // Makes the shown device's profile file; false, with a notice, when it
    // cannot be made.
    bool createDeviceProfile(const QFileInfo &file);
    void updateOnboardMargins();

    // Selector buttons: images, captions, none selected.
    void resetKeyButtons();
    void resetLedButtons();
    void resetSideLedButtons();
    void resetScrollAndLogoLedButtons();
    void initButtonTexts();

    void updataAllUI();
    void changAppTheme();
    // The profile in use, over the list: shortened with an ellipsis to the
    // room the header has once laid out, the whole name then as tool tip.
    void showHeaderProfileName(const QString &name);

    // Lighting operations of the side panel.
    void stopLightSynchronize();
    void showStoredLightOnOff();
    void loadCustomLightList();
    // Mouse operations.
    void loadDpiColorList();

    Ui::DDevicePage *ui;

    // Form and shell.
    bool m_isLightPageShown = false;
    QString m_desktopPath;
    CbNotice *m_notice = nullptr;
    QPointer<CbNotice> m_windowNotice; // on the window, made at the first failure told while the page is hidden
    int m_stopPageIndexp = -1; // 0 key functions, 1 lighting, 2 profile editor
    bool m_isLightOpen = false;
    bool m_isLightModeChanged = false;
    // The light zones (bit per zone) whose shown effect is not the one in use; see noteLightChoice.
    unsigned m_changedLightZones = 0;
    DTipInfoDia *m_tipInfoDia = nullptr;
    QWidget *m_tipMaskWidget = nullptr;
    QWidget *m_mainWidget = nullptr;
    ArrowWidget *m_arrowWidget = nullptr;

    // Device view.
    keyboardPage *m_keyboardPage = nullptr;
    keyboardImagePage *m_keyboardImagePage = nullptr;
    QWidget *m_deviceShowWidget = nullptr;
    keyboardButCustom *m_selectKeyButton = nullptr;
    QMap<int, QString> m_softKeyMap;
    QStringList m_customKeyCodeList;
    int m_keyboardLanguageNum = 31;
    QElapsedTimer m_waitTimer;
    bool m_isKeyboardLoaded = false;
    int m_curKeyDec = -1;
    QString m_curKeyCharacter;
    int m_curMouseKeyIndex = 0;
    QString m_mouseButtonName; // default caption of the selected mouse button

    // Files (local 8-bit paths; empty until known).
    QByteArray m_macroXmlPath;
    QByteArray m_profileXmlPath;
    xmlInterface *m_xmlInterface = nullptr;
    QByteArray m_onboardListXmlPath;
    QByteArray m_onboardDefaultXmlPath;
    QByteArray m_onboardFN1XmlPath;
    QByteArray m_onboardFNXmlPath;

    // Lists and selections.
    QLayout *m_deviceListLayout = nullptr;
    QVBoxLayout *m_profileListLayout = nullptr;
    QLayout *m_customLightListLayout = nullptr;
    DCustomLightListItem *m_currentCustomLightItem = nullptr;
    QList<DCustomLightListItem *> m_customLightItemList;
    QString m_currentDeviceSnInfo;
    int m_selectPage = -1;
    int m_curKeyFunctionIndex = -1;
    int m_curLedIndex = -1;
    int m_curSideLedIndex = -1;
    int m_curScrollAndLogoLedIndex = -1;
    bool m_isChangKeyOrCombinationKeyFocusIn = false;
    int m_currentProfileIndex = 1;
    int m_keyboardLightUsingIndex = 2;
    int m_sideLightUsingIndex = 2;
    int m_lightOpenOrClose = 0;
    int m_mouseAroundLightUsingIndex = 2;
    int m_mouseScrollLightUsingIndex = 2;
    int m_mouseLogoLightUsingIndex = 2;
    QString m_currentProfileIndexText;
    QString m_currentProfileName;
    bool m_isSelectFirstProfile = false;
    int m_linkIndex = 0;
    bool m_isDeviceViewBuilt = false;
    bool m_hasShownDevice = false;

    // Sub-pages.
    DMacroCmdPage *m_macroCmdPage = nullptr;
    DResetDefaultPage *m_resetDefaultPage = nullptr;
    DChangeKeyPage *m_changeKeyPage = nullptr;
    DMouseKeyPage *m_mouseKeyPage = nullptr;
    DKeyWithTextPage *m_keyWithTextPage = nullptr;
    DKeyDisablePage *m_keyDisablePage = nullptr;
    DMultimediaPage *m_multimediaPage = nullptr;
    DKeyCombinationPage *m_keyCombinationPage = nullptr;
    DHotKeyPage *m_hotKeyPage = nullptr;
    DChangProfilePage *m_changProfilePage = nullptr;
    DKeyWithAppPage *m_keyWithAppPage = nullptr;
    DKeyboardLightCustomEventPage *m_keyboardLightCustomEventPage = nullptr;
    DSideLightCustomEventPage *m_sideLightCustomEventPage = nullptr;
    DKeyConfigFunctionPage *m_keyConfigFunctionPage = nullptr;
    DPerformancePage *m_performancePage = nullptr;
    DCustomEventListPage *m_customEventListPage = nullptr;
    DSoftKeyboardPage *m_softKeyboardPage = nullptr;
    DmouseConfigView *m_mouseConfigView = nullptr;
    DMousePerformanceView *m_mousePerformanceView = nullptr;
    ColorWheelTool *m_colorWheelTool = nullptr;

    // Engines and device state.
    lightDealMain *m_lightDealMain = nullptr; // owned, no parent
    keyboardLightView m_keyboardLightView; // the keyboard picture as the engine paints it
    QList<DDeviceListItem *> m_deviceItemList;
    DDeviceListItem *m_oldDeviceItem = nullptr;
    QList<hidStructInfo> m_hidStructInfoList;
    QMap<QString, DDeviceListItem *> m_deviceItemMap;
    QMap<QString, hidStructInfo> m_hidStructInfoMap;
    bool m_isDeviceListBuilt = false;
    QStringList m_oldHidPathList;
    QStringList m_hidPathList;
    bool m_isMouseProfileLoaded = false;
    profileListItem *m_currentProfileItem = nullptr;
    QList<profileListItem *> m_profileItemList;
    MainHidInterFace *m_mainHidInterFace = nullptr;
    DDeviceKeyboardLink *m_currentKeyboardLink = nullptr;
    QMap<QString, DDeviceKeyboardLink *> m_keyboardLinkMap;
    hidStructInfo m_currentHidStructInfo {};
    DMousePage *m_mousePage = nullptr;
    DMouseLightPage *m_mouseLightPage = nullptr;
    QMap<int, customKeyInfo> m_mouseKeyInfoMap;
    QMap<int, int> m_dpiValueToCodeMap;
    mouseLightDealMain *m_mouseLightDealMain = nullptr; // owned, no parent
    bool m_isScrollLink = false;
    bool m_isLogoLink = false;
    int m_selMouseLightType = 0;
    bool m_isSniperKeyActive = false;
    bool m_isMouse0x47Acked = true;
    // Sends a saved mouse button's function to the mouse (0x47), one save after another.
    mouseKeyUploader *m_mouseKeyUploader = nullptr;
    bool m_isSupportOnboard = true;
    int m_selModeIndex = 0; // 0 application mode, 1 on-board mode
    int m_onboardLayer = 0;
    bool m_isOnboardInitDone = false;
    int m_hidDeviceType = 1;
    DOnboardPage *m_onboardPage = nullptr;
    QMap<int, QString> m_onboardConfigMap;
    int m_onboardConfigIndex = 1;
    QString m_onboardConfigName;
    QWidget *m_rightKeyMenuWidget = nullptr;
    // The toasts of configuration creation and fast configurations show only
    // while set: the first entry lays out its configuration silently.
    bool m_onboardNoticeEnabled = false;
    QWidget *m_rightKeyMenuArrow = nullptr;
    int m_onboardKeyDec = -1;
    QString m_onboardKeyCharacter;
    int m_onboardMacroIndex = -1;
    bool m_isOnboard0x19Acked = true;
    bool m_isOnboard0x18Acked = true;
    int m_onboardDownloadStatus = -1;
    customKeyInfo m_currentCustomKeyInfo {};
    bool m_isOnboardDownloadOk = true;
    unsigned char m_onboardPacketBuffer[64] = {};
    WindowsHookInterface m_windowsHookInterface;
    bool m_isHidUpgrading = false;
    QString m_upgradeHidPath;
    QString m_upgradeHidSn;
    QMovie *m_loadingMovie = nullptr;
    bool m_isOnboardDownloading = false;
    int32_t m_keyboardMode = 0; // 0 USB, 1 2.4G
    // The connection the last status reply named ("USB", "2.4G"); empty
    // until one came, while the form's placeholder shows.
    QString m_connectionText;
    // The on-board download's last progress line; empty before any download.
    QString m_downloadProgressText;
    bool m_isSleepTimeSetSuccessful = false;
    QTimer *m_chargingTimer = nullptr;
    // Profile switches of the devices' keys: the last one per link, applied
    // once the switches settle (m_profileSwitchSave) or at quit.
    struct pendingProfileSwitch
    {
        QPointer<DDeviceKeyboardLink> link;
        int profileIndex = 0;
    };
    QList<pendingProfileSwitch> m_pendingProfileSwitches;
    SettledSave *m_profileSwitchSave = nullptr;
    // Presses of the shown mouse's DPI key, applied as one step of that
    // many levels once they settle (m_dpiKeySave); dropped when another
    // device is shown first.
    QPointer<DDeviceKeyboardLink> m_dpiKeyLink;
    int m_dpiKeySteps = 0;
    SettledSave *m_dpiKeySave = nullptr;
    // Receivers whose last status found their keyboard, not yet asked about
    // it: a receiver whose link flaps reports lost and found hundreds of
    // times a second, and each question is several commands and log lines.
    // They are asked once the statuses settle (m_receiverFoundSave).
    QSet<QString> m_receiverFoundPaths;
    SettledSave *m_receiverFoundSave = nullptr;
    int m_chargingAnimationStep = 0;
    QMap<int, int> m_qtDecToDecMap;

    // Captions of m_currentCustomKeyInfo on the keys of the on-board layout, in this page's translation
    // context; "Unknow" for a value they do not know (the macro and combination ones give an empty text).
    QString getMacroPlayModeText() const;
    QString getKeyCombinationText() const;
    QString getMultimediaText() const;
    QString getMouseKeyText() const;
    QString getKeyConfigFunctionText() const;
    QString getKeyboardLightModeText() const;
    QString getKeyboardLightBrightnessText() const;
    QString getKeyboardLightSpeedText() const;
    QString getKeyboardLightDirectionText() const;
    QString getKeyboardLightColorText() const;
    QString getKeyboardCustomLightText() const;
    QString getKeyboardLightCloseText() const;
    QString getSideLightModeText() const;
    QString getSideLightBrightnessText() const;
    QString getSideLightSpeedText() const;
    QString getSideLightColorText() const;
    QString getSideLightCloseText() const;

signals:
    void sigHidDeviceConnectChangingSend();
    void sigHidDeviceListUpdate(QList<hidStructInfo> list);
    void sigHomePageDeviceItemClicked(QString hidPath);
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);
    void sigCloseWindowForThis_DevicePage();
    void sig24GDongleIsInvalid(QString strCurrentHidPath, QString strCurrentHidName);
    void sigUsbHidConnectIsInvalid();
    void sigQN9080Recv0x0bCmd_MainPage(int recvNum);
    void sigOpenLedScreen();
    void sigRecvedLcdScreenBack_Response02(int cmd, int backStatus);

public slots:
    // Frame.
    void onKeyboardAlreadyLoad_Over();
    void on_pushButton_Test_clicked();
    void onTipInfoDiaClose();

    // Devices.
    void onInitLoadHid(QString strHidName, int connectFrom);
    void onDeviceItemPressed();
    void onHomePageDeviceItemClicked(QString hidPath);
    void onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName);
    void onSendChargingStatusAndElectricity(
        int ChargingStatus, int Electricity, int KeyboardMode, int is24GValid, QString strCurrentSN);
    void onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName);
    void onTimerChangingBatteryNum();
    void onCustomEventChangProfile(int changeProfileIndex);
    void onMouseTriggeredDPIkey();
    void onQN9080Recv0x0bCmd(int recvNum);
    void onRecvedLcdScreenBack_Response01(int cmd, int backStatus);

    // Profiles.
    void onProfileItemMouseClicked(QString strProfileIndex, QString strProfileName);
    void onExportProfileChildList(QString strProfileIndex, QString strProfileName);
    void onDeleteProfile(QString strProfileIndex, QString strProfileName);
    void onResetoreCurrentProfile();
    void on_pushButton_Import_clicked();
    void on_pushButton_Add_clicked();
    void on_pushButton_selectAppPath_clicked();
    void on_pushButton_OK_clicked();

    // Sleep times.
    void onSleepTimeSetSuccessful();
    void onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime);

    // Navigation.
    void onCurIndexChangedMainPage(int selIndex);
    void onCurIndexChangedOperate(int selIndex);
    void onSendKeyboardAndSideLightSpeedAndBrightness(
        int keyboardSpeedMax, int keyboardBrightnessMax, int sideSpeedMax, int sideBrightnessMax);
    void on_pushButton_CloseKeyCustom_clicked();
    void on_pushButton_CloseLedCustom_clicked();
    void on_pushButton_CloseProfile_clicked();
    void on_pushButton_MoreOperate_clicked();

    // Keys.
    void onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);
    void onKeyboardClicked(int keyDec, QString keyCharacter);
    void onKeyboardClicked_Special(int keyDec, QString keyCharacter);
    void onModeSelection_SpecialKey(int selModeIndex);
    void onSoftKeyboardAlreadyLoad();
    void onSoftKeyboardClicked(int keyDec, QString keyCharacter);
    void onCustomKeyInfoSaveSuccessful();
    void onSoftKeyboardClickedKeyReset();
    void onResetSoftKeyStatusToDefault(int keyDec);
    void onKeyboardAlreadyLoad(int keyDec);
    void onShoudUpdateKeyboard(int keyDec);
    void onChangKeyOrCombinationKeyFocusIn(bool isFocus);
    void onClickedCancel();
    void onRuningMouse0x47Cmd();
    void onCurIndexChanged_Key(int selIndex);

    // Lighting.
    void onUpdateCustomLight();
    void onSendSetKeyboardColorData();
    void onSendSetSideColorData();
    void onSetLightEffectSuccessful();
    void onLightCancelSettings(int ledSelMode);
    void onLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode);
    void send0x07Cmd(colorInfoData colorData);
    void onLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);
    void onSendUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor);
    void onInitColorOver();
    void onSelectKeyboardLightType(int selLedType);
    void onSelectSideLightType(int selLedType);
    void onLightOpenOrCloseType(int ledOpenOrClose);
    void keyBoardLedType(int ledType);
    void keyBoardSideLedType(int ledType);
    void onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName);
    void onCustomLightUsingStatus(bool isUsing);
    void onModifyCustomLightItemNameIsEmpty();
    void onModifyCustomLightItemNameSuccess();
    void onModifyCustomLightItemNameFailed(const QString &reason);
    void funCustomLightItemChanged(int usingCustomIndex);
    void onSendLight0x17Cmd();
    void onCurIndexChanged_Led(int selIndex);
    void onCurIndexChanged_SideLed(int selIndex);
    void onCurIndexChanged_LedSelect(int selIndex);
    void on_pushButton_LightOnOff_clicked();
    void on_checkBox_LightSynchronize_clicked();

    // Mouse.
    void onMouseInfoAlreadyLoad();
    void onMouseButtonClicked(int selIndex);
    void onSendSetMouse_AroundColorData();
    void onSendSetMouse_ScrollColorData();
    void onSendSetMouse_LogoColorData();
    void setMouseLightConfig(int ligetType);
    void setMouseLightConfigLinkChanged(int ligetType, colorInfoData colorData);
    void onSelectMouseAroundLightType(int selLedType);
    void onSelectMouseScrollLightType(int selLedType);
    void onSelectMouseLogoLightType(int selLedType);
    void onSendSetMouseColorData(int ligetType);
    void mouseScrollOrLogoLedType(int ledType);
    void onMouseActivatesSniperKey(bool set);
    void onMouseDpiInfoSet();
    void onResetoreMouseCurrentProfile();
    void onCurIndexChanged_MouseRateNumIndex(int index);
    void onScrollLinkStatus(int status);
    void onLogoLinkStatus(int status);
    void onSelectMouseLightType(int selLightType);
    void onCurIndexChanged_ScrollAndLogoLed(int selIndex);

    // On-board.
    void onIntoOnboardDelay500MS();
    void onCloseMenuWidow();
    void onProfileCreateNew();
    void onProfileExport();
    void onProfileImport();
    void onProfileDelete();
    void onProfileRestore();
    void onProfileModifyName();
    void onConfigQWERTY();
    void onConfigMac();
    void onConfigDvorak();
    void onConfigFN();
    void onConfigCleanLayer();
    void onOnboardProfileComboxCurrentIndexChanged(QString strCurrentText);
    void onOnboardKeyboardClicked(int keyDec, QString keyCharacter);
    void onKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void onEmptyForKey();
    void onRuningOnboard0x19Cmd();
    void onRuningOnboard0x18Cmd();
    void onRuningOnboardDownloadStatus(int statusNun);
    void onCurIndexChangedSelMode(int selIndex);
    void onCurIndexChangedOn_board(int selIndex);
    void on_pushButton_OnboardMoreOperate_clicked();
    void on_pushButton_OnboardConfigMoreOperate_clicked();
    void on_pushButton_OnboardSave_clicked();
    void on_pushButton_OnboardCancel_clicked();
    void on_pushButton_Fn1Key_clicked();
    void on_toolButton_OnboardDownload_clicked();
    void on_toolButton_RestoreFactorySettings_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createKeyPages();
    void createMouseKeyUploader();
    // After a save on a mouse: the selected button's function goes to the mouse, then the notice.
    void sendMouseButtonFunction();
    // The fourteen key-function and key-event pages.
    QList<DKeyFunctionPage *> keyFunctionPages() const;
    void createToolPages();
    void createButtonGroups();
    void connectColorWheelTool();
    void fillDpiTable();
    QButtonGroup *makeGroup(const QList<QPair<QAbstractButton *, int>> &buttons);
    bool isChannelReady() const;
    bool isShowingKeyboard() const;
    bool isShowingMouse() const;
    bool hasLoadedProfile() const { return m_xmlInterface && !m_profileXmlPath.isEmpty(); }
    QByteArray profileIndexText() const { return QByteArray::number(m_currentProfileIndex); }
    void showKeyTab();
    void showMouseKeyTab();
    void showMouseLightTab();
    void showLightOnOffState();
    void showLightOnOffOnPicture(bool open);
    void showToolRow(QWidget *page, QAbstractButton *tab, int height);
    void closeSidePanel();
    void openProfileEditor();
    // The profile editor closes leaving the profile as stored: its fields
    // show the stored name and program again.
    void cancelProfileEdit();
    void onProfileNameEdited(const QString &text);
    void showDownloadProgress(const QString &text);
    // The zone's effect in use as the profile holds it (fallback without a
    // profile).
    int lightUsingIndex(int zone, int fallback) const;
    // On the light tab: the zone now shows effect ledType; sets m_isLightModeChanged from every zone.
    void noteLightChoice(int zone, int ledType);
    // Before another device is shown: asks about an unsaved light change as leaving the page does. True when
    // the switch may go on (nothing pending, saved, or discarded); false when the user stays.
    bool settleLightChange();
    void showCustomLightEditing(bool on);
    // A zone's light as a new profile gets it: red on black, middle
    // brightness and speed, full colour.
    static colorInfoData defaultLightItem(int zone, int ledType);

    // The device road: list and links, views and switching, first load.
    void beginOpeningLinks();
    void endOpeningLinks();
    void runDeferredCalls();
    void openKeyboardLink(hidStructInfo info);
    void startKeyboardLink(const hidStructInfo &info);
    void finishKeyboardLink(const hidStructInfo &info);
    QString giveLinkItsProfile(DDeviceKeyboardLink *link, const hidStructInfo &info);
    // A device that answered only after its link's wait (see
    // DDeviceKeyboardLink::openHid) gets its profile then.
    void onLinkSerialArrived();
    void takeLateDevice(DDeviceKeyboardLink *link);
    void dropLink(const QString &hidPath);
    void waitForLightModeLists(DDeviceKeyboardLink *link);
    QByteArray profilePathOf(const hidStructInfo &info, const QString &serial) const;
    QString shownPath() const;
    void rebuildRecords(const QList<hidStructInfo> &list);
    DDeviceListItem *addDeviceItem(const hidStructInfo &info);
    void removeDeviceItem(const QString &hidPath);
    // Arrival and removal of one device path.
    void addArrivedDevice(const QString &hidPath);
    void dropDepartedDevice(const QString &hidPath);
    void showSuccessorOfKind(int kind);
    bool canShowDevice(const QString &hidPath) const;
    void leaveLightSyncIfLastOf(int kind);
    // No device shown: the tip page, "Profile 1", nothing to send to.
    void showTipWithoutDevice();
    // The records as the page holds them, to the home page.
    void publishDeviceList();
    // A 2.4G receiver losing and finding its keyboard.
    void receiverLostKeyboard(const QString &hidPath, hidStructInfo record);
    void receiverFoundKeyboard(const QString &hidPath, const hidStructInfo &record);
    void onReceiverStatusesSettled();
    void askReceiverForKeyboard(const QString &hidPath);
    void startReceiverQueryGap(const QString &hidPath);
    // The link whose signal runs the slot; the shown one for a direct call.
    DDeviceKeyboardLink *senderLink() const;
    // A device's profile switch, applied now (not when the device's file
    // has no such profile).
    void switchLinkProfile(DDeviceKeyboardLink *link, int profileIndex);
    void onProfileSwitchesSettled();
    // The files of the devices whose switches wait.
    QList<QByteArray> profileSwitchFiles() const;
    // Applies the switches still waiting (at quit, before the links close).
    void applyPendingProfileSwitches();
    // Forgets the link's switch still waiting: a newer choice of the
    // profile replaces it.
    void dropProfileSwitchOf(const DDeviceKeyboardLink *link);
    // Stores everything still waiting for a device that goes: its profile
    // switch (in its file only), its DPI key presses, its reported light.
    void storePendingOf(DDeviceKeyboardLink *link);
    // The device's file and link take the profile, when the file has it.
    void storeLinkProfile(DDeviceKeyboardLink *link, int profileIndex);
    bool hasProfile(const QByteArray &path, int profileIndex) const;
    void onDpiKeysSettled();
    void showHomePageDevice(const QString &hidPath, int connectFrom);
    void switchDeviceView(hidStructInfo info);
    void buildDeviceViews(int kind, const QString &model);
    void deleteKeyboardViews();
    void deleteMouseViews();
    void handKeyboardToKeyPage();
    void showDeviceLabels(const DDeviceListItem *item);
    void setDisplayFlag(int kind, bool on);
    void showNoDevice();
    void setDeviceViewsEnabled(bool enabled);
    bool setUpShownDevice();
    void setUpKeyboardPanels();
    void setUpMousePanels();
    void createProfileFile();
    void showLightSwitchImage();
    void loadKeyboard();
    void loadMouse();
    // A receiver without its keyboard (by model name), a receiver at all (by product).
    static bool isReceiver(const hidStructInfo &info);
    static bool isReceiverProduct(const hidStructInfo &info);

    // Defaults of a new profile and applying a profile.
public:
    void addKeyboardLightDefaultConfig(int profileIndex);
    void addKeyboardCustomLightDefaultConfig(int profileIndex);
    void addCustomLightDefaultKeys(QList<customLightKeyInfo> &keys, int listIndex);
    void addMouseDefaultConfig(int profileIndex);
    void loadKeyboardProfile(int profileIndex);
    void loadMouseProfile(int profileIndex);
    void loadKeyboardLightModeList();
    void loadSideLightModeList();
    void loadMouseLightModeList();

    // The profile panel. reason: 0 the panel opened or the theme changed, 1 after an import, 2 after an add,
    // 3 after the editor's OK; only 0 marks the keys that carry a custom function.
    void rebuildProfileList(int reason);
    // Makes profile profileIndex the current one of the shown device, in the page, the file, the link and on
    // the device. Every switch goes through here, the panel's rows and the device's profile key alike, so
    // the current index, its text and name always name the same profile. row: the panel row chosen, if any.
    void applyProfile(int profileIndex, profileListItem *row = nullptr);

private:
    // Writing operations of the profile panel need the device's file and an open channel; otherwise they
    // say so and do nothing.
    bool canWriteProfiles();
    // The reset of the current profile: the question and the store's part,
    // then the report to the device.
    bool resetCurrentProfileInStore(int deviceKind, const std::function<void()> &addDefaults);
    void sendProfileReset(unsigned char lengthByte);
    int profileCount() const;
    // The checks of a file offered for import, on the one reading of it that is then copied. Each returns
    // false with the notice to show in error (and logs what it found); the profile import and the on-board
    // configuration import share them.
    static bool readImportFile(importSource &doc, const QString &file, QString *error);
    static bool checkImportedConfig(const importSource &doc, const QByteArray &key, QString *error);
    // The key items of a profile or layer of the file: at most a keyboard's keys, each read by the engine and
    // the encoders as the check reads it; items gets them, in file order.
    static bool checkImportedKeys(
        const importSource &doc, const QByteArray &key, QString *error, QList<customKeyInfo> *items = nullptr);
    // The bound macros of a profile or layer of the file, against what the device holds: an on-board slot
    // 62 events, a mouse button 50 (as the on-board download and the mouse's upload measure them).
    enum class macroHolder { MouseButton, OnboardSlot };
    static bool checkImportedMacroLengths(
        const importSource &doc, const QByteArray &key, macroHolder holder, QString *error);
    void orderKeyboardLayers(int ledType);
    int sendReport(hidReport report, const char *what);
    // The shown device's light-mode list of a zone (keyboard: 0 keys, 1 side
    // light; mouse: 0 around, 1 scroll, 2 logo), empty without a link: its
    // maxima bound the light reports.
    lightModeList zoneLightModes(int zone) const;

    // Custom per-key light lists. The engine's custom cells hold the working
    // copy of the selected list; the picture shows them.
    keyboardButCustom *customLightKey(int row, int column) const;
    void blankCustomLightKeys();
    void paintCustomLightKeys(const QList<customLightKeyInfo> &keys, int alpha);
    void loadCustomLightKeysIntoEngine();
    void showCustomLightKeys(const QList<customLightKeyInfo> &keys);
    QList<customLightKeyInfo> customLightKeysOf(const QString &listIndex) const;
    QColor customLightColor(int row, int column) const;
    QList<customLightKeyInfo> customLightKeysOnPicture() const;
    void clearCustomLightRows();
    void selectCustomLightRow(DCustomLightListItem *selected);
    bool storeCustomLightUsing(DCustomLightListItem *row, bool using_, int usingFlagIndex);
    static void setCustomLightRowUsing(DCustomLightListItem *row, bool using_, int usingFlagIndex);
    static int customLightSlotOf(const DCustomLightListItem *row);
    void updateCustomLightUsing(const QString &index, int usingFlagIndex, int blankOnly);
    void sendCustomLightColorData(int usingFlagIndex);
    void send0x09Cmd(int usingFlagIndex, int packetIndex, const QByteArray &values);
    void saveCustomLightList();
    // Language and theme refresh.
    void refillCustomEventList();
    // Captions the mouse buttons from the current profile's key items and
    // lists their codes in m_customKeyCodeList.
    void captionMouseButtons();
    void remarkCustomKeys();

    // Key assignment: the editor of a selector entry, the key item files, the
    // captions a save changes, picked keys and bound macro copies.
    struct keyEditor
    {
        DKeyFunctionPage *page = nullptr; // null for an entry without an editor
        QWidget *formPage = nullptr;
        CustomButton *button = nullptr;
        int selectPage = -1;
    };
    keyEditor keyEditorOf(int selIndex) const;
    void showKeyEditorTools(int selIndex);
    void openKeyEditor(int selIndex, int keyDec, const QString &keyCharacter, const QByteArray &itemPath, int onboard);
    void openKeyEventEditor(int selIndex, const QByteArray &layerPath);
    void openKeyboardKeyEditors();
    // The key customisation tab with the key editors, for a keyboard key or
    // a mouse button.
    void showKeyEditorsTab();
    // The mouse's light zones: a zone's link to the around zone, and the
    // scroll and logo zones' effect buttons by effect id (0-3).
    void changeMouseZoneLink(int zone, int status);
    CustomButton *scrollOrLogoEffectButton(int ledType) const;
    void markScrollOrLogoEffect(int ledType);
    QString selectedKeyCaption(int keyDec, QString keyCharacter) const;
    // The selector entry of a key's stored item: 0 without one, -1 for a
    // type no editor of the page writes.
    static int selectorIdOf(const customKeyInfo &info);
    // The file of an on-board layer 0 to 2; empty for any other.
    QByteArray onboardLayerPath(int layer) const;
    customKeyInfo keyItemOf(const QByteArray &path, const QByteArray &configIndex, int keyDec) const;
    void markCustomKey(int keyDec);
    void captionMouseButton();
    void captionOnboardKey(int keyDec);
    void showOnboardCaption(SoftKeyboardButCustom *key, const customKeyInfo &item);
    // Recaptions every key of the on-board layout from the current layer.
    void updateOnboardKeyboard();
    // The index of the key selector whose editor is shown (m_selectPage).
    int shownKeySelector() const;
    void handKeyToEventEditor(int keyDec);
    void routePickedKey(int keyDec);
    void rebindMacroCopy(const QByteArray &path, const QByteArray &configIndex, const QByteArray &macroIndex,
        const QByteArray &macroName, const QList<macroEventInfo> &events);
    void useKeyboardForKeys();
    // Drops every key, button and editor picked for the device shown so far, its unsaved light change and
    // its profile file in every panel: after a switch of device they would edit the other device's files
    // (the new device's file is handed on once it has loaded).
    void forgetDeviceEdits();

    // On-board mode, its files and configurations.
    void enterOnboardMode();
    // Shows or hides the key-event selectors (KB light, side light, key config) for the shown device.
    void showKeyEventSelectors(bool onboard);
    void leaveOnboardMode();
    // The key-function selector as either mode starts: nothing selected, the
    // Default page shown for no key.
    void showDefaultKeyEditor();
    // Creates the configuration list and the missing layer files and lays
    // out configuration 1 where no layer has it yet.
    bool layOutFirstOnboardConfig();
    void fillOnboardConfigCombo();
    // Makes the configuration of that combo item the current one.
    void selectOnboardConfig(int comboIndex);
    // No key picked on the on-board layout, no editor holding one.
    void forgetOnboardKey();
    bool addOnboardFnConfig(int index);
    bool addOnboardDefaultConfig(int index);
    // Replaces the current layer of the current configuration by the
    // model's built-in layout of that type (1 QWERTY, 2 Mac, 3 Dvorak, 100
    // FN; any other QWERTY). False, with the layer kept, when the model has
    // no such layout or the layer could not be written.
    bool setOnboardFastConfig(int type);
    // Takes the FN1 keys that the reference layer of the current layer holds
    // out of the other two layers.
    bool removeStrandedFn1Keys(const QByteArray &config);

    bool m_isLoadingDevice = false; // a device's first load waits for its lists

    int m_openingDepth = 0;
    // Receivers whose keyboard came back, between their serial query and
    // their identification query.
    QSet<QString> m_receiverQueryPaths;
    // Questions each receiver was asked about its keyboard since it last
    // lost it or named it: a lost identification reply is asked again when
    // the next status finds the keyboard, a few times at most.
    QHash<QString, int> m_receiverAsks;
    QList<std::function<void()>> m_afterLinksOpened;
    QEventLoop *m_sleepTimeWait = nullptr; // set while a sleep time waits for its answer
    ArrowWidget *m_explainArrow = nullptr;

    // On-board configuration list: the menus and the operations on
    // configurations and layers outside the key editors.
    void showOnboardMenu(QWidget *button, onboardProfileMenuToolWidget *menu, int height);
    QPointer<ArrowWidget> m_onboardMenuArrow; // the latest menu pop-up, a child of the page
    // An export asks for a folder and writes "<name made safe>.xml" there: write fills a fresh file at the path
    // it is given, which replaces a file of that name only when complete and when the user agreed.
    enum class exportResult { NoFolder, Declined, Written, Failed };
    // reason gets the system's words of a failure.
    exportResult exportToFolder(
        const QString &name, const std::function<bool(const char *target)> &write, QString *reason);
    // The 0x14 report: a profile reset (1) or the factory restore (0). False when the channel refused it.
    bool sendResetReport(unsigned char lengthByte);
    // One above the highest index in any of the four on-board files.
    int unusedOnboardConfigIndex() const;
    // Takes the configuration out of the three layer files; true when none holds it any more.
    bool deleteOnboardConfig(int index);
    // Layer clearing, the FN1 key and the factory restore.
    bool clearOnboardLayer(bool keepFn1);
    bool clearOnboardLayerFiles(bool keepFn1);
    bool isFn1Model() const;
    // A fixed key item (operateType 0, repeat 1, mode 1), added or removed only in a configuration the file
    // holds; true when the file is then as asked (or has no such configuration).
    bool addKeyItemIfAbsent(const QByteArray &path, const QByteArray &config, const QByteArray &code,
        const QByteArray &keyChar, const char *value);
    bool deleteKeyItemIfPresent(const QByteArray &path, const QByteArray &config, const QByteArray &code);
    // The shown keyboard's on-board files, laid out as on a first entry when missing, with the configuration
    // the list names; false without an open channel and a serial.
    bool prepareOnboardFiles();
    QString shownDeviceFolder();
    void useOnboardFiles(const QString &folder);

    // The on-board download: what it sends to and the run itself.
    onboardDownload::source onboardDownloadSource() const;
    int sendOnboardReport(const QByteArray &report);
    void onOnboardDownloadFinished(bool ok);
    void setOnboardDownloadControlsEnabled(bool enabled);
    bool isOnboardDownloadReply() const;
    onboardDownloader *m_onboardDownloader = nullptr;
    QPointer<MainHidInterFace> m_onboardDownloadChannel;
    QPointer<DDeviceKeyboardLink> m_onboardDownloadLink;
    QMetaObject::Connection m_onboardDownloadGone;
};
