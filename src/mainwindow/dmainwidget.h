// The program's frameless main window.
#pragma once

#include "hid/hidtypes.h"

#include <QList>
#include <QPoint>
#include <QSystemTrayIcon>
#include <QWidget>

#include <cstdint>

class DDevicePage;
class DHomePage;
class DLcdScreenAbout;
class DLinkagePage;
class DMacroPage;
class DUpdateFirmwareDia;
class MainHidInterFace;
class QAction;
class QButtonGroup;
class QMenu;
class QPropertyAnimation;
class QSettings;
class QTimer;
class getHidListThread;
class xmlInterface;

namespace Ui {
class DMainWidget;
}

// The program's frameless main window: title bar with window buttons, page
// buttons and logo over the four pages; the tray icon; device listing on
// hot-plug; macro capture; the settings and LCD dialogs. GUI thread only;
// the hot-plug poller's signals arrive queued.
class DMainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DMainWidget(QWidget *parent = nullptr);
    ~DMainWidget() override;

    // Every mouse move of the process passes here (from the application
    // object) so the resize cursor follows the pointer over child widgets.
    void updateEdgeCursor(int globalX, int globalY);
    void updateEdgeZone(QPoint globalPos);
    void setWindowButtonIcons(bool hovered);
    void changAppTheme(int themeIndex);
    void captureKey(int vkCode, int modCode, int keyDec, int flag);
    void scaleChildren(QWidget *parent, double factor);
    void stopRecording();
    void restoreShow();
    // The start with the session: minimised as the minimise button does it
    // (to the tray when that setting is on), no window shown first.
    void startMinimized();
    // Ends the program in order: recording stopped and saved, every link's
    // macro players stopped (releasing what they held) and channels closed,
    // poller stopped, settings written, closing log line, then exit code 0.
    void shutDown();

    // The device page is built right after the window's first paint, or
    // here when something needs it sooner (a device listing, a page switch,
    // a test): the first window does not show it and most of the start-up
    // work is building and styling it.
    DDevicePage *devicePage();
    bool isDevicePageBuilt() const { return m_devicePage != nullptr; }
    // The macro page is built when first needed: the page opened, a key or
    // mouse event captured for a recording, a test.
    DMacroPage *macroPage();
    bool isMacroPageBuilt() const { return m_macroPage != nullptr; }
    // Read by tests and the device handling.
    DHomePage *homePage() const { return m_homePage; }
    MainHidInterFace *listingChannel() const { return m_mainThreadHid; }
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    QMenu *trayMenu() const { return m_trayMenu; }
    getHidListThread *hotPlugPoller() const { return m_hidListThread; }
    int currentPageIndex() const { return m_curPageIndex; }
    int edgeZone() const { return m_edgeZone; }
    int captureState() const { return m_captureState; }
    QPropertyAnimation *pageAnimation() const { return m_pageAnimation; }
    static QSize minimumSizeFor(const QSize &availableScreen);
    // How long after construction the first device listing starts (600 ms).
    static void setStartListingDelayMs(int ms);

signals:
    void sigHidDeviceConnectChanging_Into(QString hidPath);
    void sigHidDeviceConnectChanging_Remove(QString hidPath);
    // A listing result reached the device page (tests and the start-up
    // benchmark wait on it).
    void sigDeviceListHandedOn(int mode);

public slots:
    void iconActivated(QSystemTrayIcon::ActivationReason reason);

private slots:
    void onCurIndexChanged(int selIndex);
    void onSettingsWindowClose();
    void omUpdataAllUI();
    void onUpdateApp();
    void onLcdScreenWindowClose();
    void onChangAppTheme(int themeIndex);
    void onHomePageDeviceItemClick(QString hidPath);
    void onMinApp();
    void onQuitApp();
    void onHidDeviceConnectChanging_Into(QString hidPath);
    void onHidDeviceConnectChanging_Remove(QString hidPath);
    void onUpdateFirmwareWindowOpen();
    void onUpdateFirmwareWindowClose();
    void ontheHidIntoFirmwareUpgrade();
    void ontheHidIntoFirmwareUpgradeWait();
    void onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName);
    void onCloseWindowForThis_Main();
    void on24GDongleIsInvalid(QString strCurrentHidPath, QString strHidName);
    void onQN9080Recv0x0bCmd_MainPage(int recvNum);
    void onOpenLedScreen();
    void onInitUiIsOver_LCD();
    void onRecvedLcdScreenBack_Response02(int cmd, int backStatus);
    void onUsbHidConnectIsInvalid();
    void onStartRecordMacro(int EventStatus);
    void onStopRecordMacro();
    void onEventFilterKeyboardRecviveStream(int vkCode, int modCode, int keyDec, int flag);
    void onHidConnectNum(int num);
    void onInsetOneDevice();
    void onRemoveOneDevice();
    void onGetHidList();
    void on_pushButton_Close_clicked();
    void on_pushButton_Max_clicked();
    void on_pushButton_Min_clicked();
    void on_pushButton_Setting_clicked();
    void onGetHidListSuccessful();
    void onFirmwareUpgradeCheck();
    void showUnreadableFiles();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyMinimumSizeAndCentre();
    void removeLeftoverTemporaries();
    void showUnfinishedOperations(const QStringList &journals);
    void watchUnreadableFiles();
    void readBuiltInDefaults();
    void createMacroFile();
    void readDeviceLists();
    void writeSettingsDefaults();
    void createTray();
    void retranslateTray();
    void createPageButtons();
    void createPages();
    void buildDevicePage();
    void buildMacroPage();
    void connectMacroPageToDevicePage();
    void onFirstPaint();
    void startDeviceWatch();
    void hideToTray();
    QWidget *createOverlay();
    void showOverlay();
    bool firmwareUpgradeCheck(int kind);
    void runHotPlugListing(int mode);
    void runFollowUpListings();
    void scheduleListingRetry();
    bool captureKeyEvent(QEvent *event);
    void captureMouse(QMouseEvent *event, bool press);
    void slidePage(int fromIndex, int toIndex);
    QString deviceListPath(const QString &fileName, QString *tempFolder) const;

    Ui::DMainWidget *ui;
    bool m_hidChangePending = false;
    int32_t m_hidChangeMode = 10;
    // Hot-plug events that arrived while a listing ran; each is answered by
    // one listing of its kind once the running one is done.
    bool m_followUpInsert = false;
    bool m_followUpRemove = false;
    // Lists again after a pause while a device missed its identification
    // (see hidDeviceListing::retryPauseMs); made at the first miss.
    QTimer *m_listingRetryTimer = nullptr;
    QPoint m_dragOffset;
    bool m_isMoving = false;
    bool m_isLeftPressed = false;
    int32_t m_edgeZone = 8;
    int32_t m_curPageIndex = 10;
    QWidget *m_maskWidget = nullptr;
    QWidget *m_firmwareMask = nullptr;
    MainHidInterFace *m_mainThreadHid = nullptr;
    QByteArray m_macroXmlPath;
    xmlInterface *m_xmlInterface = nullptr;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QMenu *m_trayMenu = nullptr;
    QAction *m_minimizeAction = nullptr;
    QAction *m_maximizeAction = nullptr;
    QAction *m_revertAction = nullptr;
    QAction *m_quitAction = nullptr;
    QButtonGroup *m_pageButtons = nullptr;
    QString m_title = "CompanyName";
    QString m_settingsPath;
    DHomePage *m_homePage = nullptr;
    DDevicePage *m_devicePage = nullptr;
    DMacroPage *m_macroPage = nullptr;
    DLinkagePage *m_linkagePage = nullptr;
    QList<hidFirmwareInfo> m_upgradeList;
    DUpdateFirmwareDia *m_updateFirmwareDia = nullptr;
    QString m_firmwareFileName;
    int32_t m_upgradeByUser = 0;
    QPropertyAnimation *m_pageAnimation = nullptr;
    int32_t m_testNum = 0;
    getHidListThread *m_hidListThread = nullptr;
    DLcdScreenAbout *m_lcdScreen = nullptr;
    int32_t m_captureState = 0;
    QList<int> m_pressedKeyList;
    int32_t m_modCodePress = -1;
    bool m_shownOnce = false;
    bool m_paintedOnce = false;
    bool m_themeApplied = false;
    bool m_shuttingDown = false;
};
