// The main window: set-up, settings, tray, quit.
#include "dmainwidget.h"

#include "ui_dmainwidget.h"

#include "app/ddatamanager.h"
#include "app/plainini.h"
#include "app/settingsfile.h"
#include "app/logcategories.h"
#include "devicepage/ddevicepage.h"
#include "hid/gethidlistthread.h"
#include "hid/mainhidinterface.h"
#include "macro/dmacropage.h"
#include "macro/macrokeytables.h"
#include "mainwindow/builtindefaults.h"
#include "mainwindow/dhomepage.h"
#include "mainwindow/dlinkagepage.h"
#include "mainwindow/framelessgeometry.h"
#include "store/recordtext.h"
#include "store/safefile.h"
#include "store/xmlinterface.h"
#include "widgets/guiresources.h"
#include "widgets/seethrough.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

namespace {
int g_startListingDelayMs = 600;

QString logTime()
{
    return QDateTime::currentDateTime().toString("yyyy/MM/dd hh:mm:ss ddd");
}
} // namespace

DMainWidget::DMainWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMainWidget)
{
    initZevrinGuiResources();
    DDataManager *data = DDataManager::instance();
    ui->setupUi(this);
    ui->stackedWidget->setCurrentIndex(1);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    seeThrough::apply(this);
    applyMinimumSizeAndCentre();

    for (QWidget *tracked : {static_cast<QWidget *>(ui->frame_Bg), static_cast<QWidget *>(ui->frame_Title),
                             static_cast<QWidget *>(ui->frame_Main), static_cast<QWidget *>(ui->stackedWidget_Main),
                             static_cast<QWidget *>(this)})
        tracked->setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    for (QObject *watched : {static_cast<QObject *>(this), static_cast<QObject *>(ui->frame_Title),
                             static_cast<QObject *>(ui->frame_Main)})
        watched->installEventFilter(this);

    data->writeLog("********************--------------------Into DMainWidget INIT:" + logTime());
    ui->pushButton_Linkage->hide();
    for (QObject *watched : {static_cast<QObject *>(ui->pushButton_Close), static_cast<QObject *>(ui->pushButton_Min),
                             static_cast<QObject *>(ui->pushButton_Max), static_cast<QObject *>(ui->frame_but)})
        watched->installEventFilter(this);
    setWindowButtonIcons(false);

    removeLeftoverTemporaries();
    watchUnreadableFiles();
    readBuiltInDefaults();
    createMacroFile();
    readDeviceLists();
    writeSettingsDefaults();
    if (data->m_isSupportAnimation) {
        m_pageAnimation = new QPropertyAnimation(ui->stackedWidget_Main, "geometry", this);
        m_pageAnimation->setDuration(500);
    }
    createTray();
    createPageButtons();
    createPages();
    startDeviceWatch();
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Into, this, &DMainWidget::onHidDeviceConnectChanging_Into);
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Remove, this,
            &DMainWidget::onHidDeviceConnectChanging_Remove);
    data->writeLog("********************--------------------END DMainWidget INIT:" + logTime());

    onChangAppTheme(settingsFile::storedThemeIndex(m_settingsPath).value_or(settingsFile::kThemeIndexDefault));
    qCDebug(lcShell) << "----------------------------------*** Zevrin Runing ***--------------------------------";
    QTimer::singleShot(g_startListingDelayMs, Qt::PreciseTimer, this, &DMainWidget::onGetHidList);
    // Told once the window is up: nothing the user changes can be kept.
    QTimer::singleShot(g_startListingDelayMs, this, [this] {
        const QString failure = DDataManager::instance()->m_startFailure;
        if (!failure.isEmpty() && m_devicePage)
            m_devicePage->showFailureNotice(tr("The data folder cannot be written: %1").arg(failure));
    });
}

DMainWidget::~DMainWidget()
{
    if (m_hidListThread) {
        m_hidListThread->setRunning(false);
        m_hidListThread->quit();
        m_hidListThread->wait();
    }
    delete ui;
}

void DMainWidget::setStartListingDelayMs(int ms)
{
    g_startListingDelayMs = ms;
}

// Never more than the screen's available area: a window that cannot be made
// smaller than the room between the panels keeps its bottom under one.
QSize DMainWidget::minimumSizeFor(const QSize &availableScreen)
{
    const QSize wanted = availableScreen.width() > 1920 || availableScreen.height() > 1080 ? QSize(1550, 850)
                                                                                            : QSize(1280, 715);
    return availableScreen.isEmpty() ? wanted : wanted.boundedTo(availableScreen);
}

void DMainWidget::applyMinimumSizeAndCentre()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    setMinimumSize(minimumSizeFor(available.size()));
    setGeometry(startGeometry(available, size().expandedTo(minimumSize())));
}

void DMainWidget::readBuiltInDefaults()
{
    const QVariantMap defaults = plainIni::readFile(builtindefaults::path(), plainIni::rawBytes::Utf8);
    DDataManager *data = DDataManager::instance();
    data->m_useLocalFont = defaults.value("UseLocalFont/useFontStatus", false).toBool();
    m_title = defaults.value("CompanyName/ComName", m_title).toString();
    setWindowTitle(m_title);
    // Its font and colour come with the theme, applied at the end of the
    // constructor.
    ui->label_AppName->setText(m_title);
    ui->appLogo->setStyleSheet("QPushButton{border-image: url(:/images/zevrinLogo.png);}");
}

void DMainWidget::createMacroFile()
{
    m_macroXmlPath = QFile::encodeName(DDataManager::instance()->m_userConfigDir + "/zevrinMacro.xml");
    m_xmlInterface = new xmlInterface(this);
    const saveFailureWatch watch;
    if (!QFileInfo(QFile::decodeName(m_macroXmlPath)).isFile()
        && !m_xmlInterface->createXmlFile(m_macroXmlPath.constData())) {
        DDataManager::instance()->writeLog("The macro file could not be created: " + QFile::decodeName(m_macroXmlPath));
        DDataManager::instance()->noteStartFailure(watch.reason());
    }
}

// The device list files: the copy beside the program when the user
// configuration switch is on, else the built-in file (copied out, since the
// store reads real files only). tempFolder receives a folder to remove.
QString DMainWidget::deviceListPath(const QString &fileName, QString *tempFolder) const
{
    if (DDataManager::instance()->m_userConfig)
        return DDataManager::getResourcesPath() + "/configDir/" + fileName;
    const QString copy = DDataManager::copyConfigResource(fileName);
    if (!copy.isEmpty())
        *tempFolder = QFileInfo(copy).absolutePath();
    return copy;
}

void DMainWidget::readDeviceLists()
{
    DDataManager *data = DDataManager::instance();
    QString tempFolder;
    QList<hidListInfo> models;
    const QString modelPath = deviceListPath("hidList.xml", &tempFolder);
    if (!modelPath.isEmpty())
        m_xmlInterface->readHidList(QFile::encodeName(modelPath).constData(), models);
    if (!tempFolder.isEmpty())
        QDir(tempFolder).removeRecursively();

    data->m_hidNameList.clear();
    for (const hidListInfo &model : qAsConst(models)) {
        const QString name = recordText(model.hidName);
        data->m_hidNameList.append(name);
        data->m_hidLikeNameMap.insert(name, recordText(model.likeName));
        data->m_hidProductNameMap.insert(name, recordText(model.productName));
        data->m_hidKeyNumMap.insert(name, model.keyNum);
        data->m_hidListInfoMap.insert(name, model);
    }

    tempFolder.clear();
    QList<supportHidInfo> supported;
    const QString supportPath = deviceListPath("hidListSupport.xml", &tempFolder);
    if (!supportPath.isEmpty())
        m_xmlInterface->readHidListSupport(QFile::encodeName(supportPath).constData(), supported);
    if (!tempFolder.isEmpty())
        QDir(tempFolder).removeRecursively();
    data->setSupportHidList(supported);
    qCDebug(lcShell) << "---------------------------- *** Get supportHid Over *** --------------------------------";
}

void DMainWidget::writeSettingsDefaults()
{
    m_settingsPath = DDataManager::instance()->m_userConfigDir + "/ZevrinConfig.ini";
    const QVariantMap current = settingsFile::read(m_settingsPath);
    const QList<QPair<const char *, bool>> defaults = {
        {"AutoStart/isAutoStart", false},
        {"MinimizeToTray/isMinimizeToTray", true},
        {"CloseToTray/isCloseToTray", true},
    };
    settingsFile::valueList changes;
    for (const auto &entry : defaults) {
        if (!current.contains(entry.first))
            changes.append({ entry.first, entry.second });
    }
    changes.append({ "MainWinID/MainWinIdNum", static_cast<qint32>(winId()) });
    QString reason;
    if (!settingsFile::write(m_settingsPath, changes, &reason)) {
        DDataManager::instance()->writeLog("The settings file could not be updated: " + reason);
        DDataManager::instance()->noteStartFailure(reason);
    }
}

void DMainWidget::createTray()
{
    m_minimizeAction = new QAction(this);
    m_maximizeAction = new QAction(this);
    m_revertAction = new QAction(this);
    m_quitAction = new QAction(QIcon(":/images/mainpage/closeWindowSel.png"), QString(), this);
    connect(m_minimizeAction, &QAction::triggered, this, &DMainWidget::onMinApp);
    connect(m_maximizeAction, &QAction::triggered, this, &QWidget::showMaximized);
    connect(m_revertAction, &QAction::triggered, this, &QWidget::showNormal);
    connect(m_quitAction, &QAction::triggered, this, &DMainWidget::onQuitApp);

    m_trayMenu = new QMenu(this);
    m_trayMenu->addAction(m_minimizeAction);
    m_trayMenu->addAction(m_maximizeAction);
    m_trayMenu->addAction(m_revertAction);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_quitAction);
    retranslateTray();

    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_trayIcon = new QSystemTrayIcon(QIcon(":/images/trayLogo.ico"), this);
    m_trayIcon->setToolTip(m_title);
    m_trayIcon->setContextMenu(m_trayMenu);
    m_trayIcon->setVisible(true);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &DMainWidget::iconActivated);
}

void DMainWidget::retranslateTray()
{
    m_minimizeAction->setText(tr("Minimize(&N)"));
    m_maximizeAction->setText(tr("Maximize(&X)"));
    m_revertAction->setText(tr("Revert(&R)"));
    m_quitAction->setText(tr("Quit(&Q)"));
}

void DMainWidget::createPageButtons()
{
    m_pageButtons = new QButtonGroup(this);
    m_pageButtons->addButton(ui->pushButton_Home, 10);
    m_pageButtons->addButton(ui->pushButton_Device, 11);
    m_pageButtons->addButton(ui->pushButton_Macro, 12);
    m_pageButtons->addButton(ui->pushButton_Linkage, 13);
    ui->pushButton_Home->setChecked(true);
    connect(m_pageButtons, &QButtonGroup::idClicked, this, &DMainWidget::onCurIndexChanged);
}

void DMainWidget::createPages()
{
    m_homePage = new DHomePage(ui->page_Home);
    ui->page_Home->layout()->addWidget(m_homePage);
    connect(m_homePage, &DHomePage::sigHomePage, this, &DMainWidget::onHomePageDeviceItemClick);
    // No device is known before the first listing.
    m_homePage->showDeviceList(QList<hidStructInfo>());

    m_linkagePage = new DLinkagePage(ui->page_Linkage);
    ui->page_Linkage->layout()->addWidget(m_linkagePage);
}

DMacroPage *DMainWidget::macroPage()
{
    if (!m_macroPage)
        buildMacroPage();
    return m_macroPage;
}

// Built when first needed (the page opened, a recording's capture), not
// with the device page: the home page and the device page need nothing of
// it until then, and idle it is some hundreds of widgets. Wired as if built
// with the window, in the theme and language chosen since.
void DMainWidget::buildMacroPage()
{
    m_macroPage = new DMacroPage(ui->page_Macro);
    ui->page_Macro->layout()->addWidget(m_macroPage);
    m_macroPage->setXmlPath(m_macroXmlPath.constData(), m_xmlInterface);
    connect(m_macroPage, &DMacroPage::sigStartRecordMacro, this, &DMainWidget::onStartRecordMacro);
    connect(m_macroPage, &DMacroPage::sigStopRecordMacro, this, &DMainWidget::onStopRecordMacro);
    connect(m_macroPage, &DMacroPage::sigEventFilterKeyboardRecviveStream, this,
            &DMainWidget::onEventFilterKeyboardRecviveStream);
    if (m_devicePage)
        connectMacroPageToDevicePage();
    if (m_themeApplied)
        m_macroPage->changAppTheme();
    qCDebug(lcShell) << "----------------------------------*** Macro page built ***--------------------------------";
}

DDevicePage *DMainWidget::devicePage()
{
    if (!m_devicePage)
        buildDevicePage();
    return m_devicePage;
}

// Wired as if it had been built with the other pages, and styled in the
// theme and language chosen since.
void DMainWidget::buildDevicePage()
{
    m_devicePage = new DDevicePage(ui->page_Device);
    ui->page_Device->layout()->addWidget(m_devicePage);
    m_devicePage->setXmlPath(m_macroXmlPath.constData(), m_xmlInterface);
    connect(m_devicePage, &DDevicePage::sigCloseWindowForThis_DevicePage, this, &DMainWidget::onCloseWindowForThis_Main);
    connect(m_devicePage, &DDevicePage::sig24GDongleIsInvalid, this, &DMainWidget::on24GDongleIsInvalid);
    connect(m_devicePage, &DDevicePage::sigQN9080Recv0x0bCmd_MainPage, this,
            &DMainWidget::onQN9080Recv0x0bCmd_MainPage);
    connect(m_devicePage, &DDevicePage::sigOpenLedScreen, this, &DMainWidget::onOpenLedScreen);
    connect(m_devicePage, &DDevicePage::sigRecvedLcdScreenBack_Response02, this,
            &DMainWidget::onRecvedLcdScreenBack_Response02);
    connect(m_devicePage, &DDevicePage::sigUsbHidConnectIsInvalid, this, &DMainWidget::onUsbHidConnectIsInvalid);
    connect(m_devicePage, &DDevicePage::sigHidDeviceListUpdate, m_homePage, &DHomePage::sigHidDeviceListUpdateHome);
    connect(m_homePage, &DHomePage::sigHomePage, m_devicePage, &DDevicePage::sigHomePageDeviceItemClicked);
    // Recorded keys are coded from the table the macro page reads too.
    macroKeyTables keyTables;
    if (keyTables.loadBuiltIn())
        m_devicePage->m_qtDecToDecMap = keyTables.decs;
    if (m_macroPage)
        connectMacroPageToDevicePage();
    // The macro page reads the macro file only when opened: read here, a
    // damaged file is told as soon as the pages are built, as before.
    indexNameList macros;
    if (m_xmlInterface)
        m_xmlInterface->getMacroList(m_macroXmlPath.constData(), macros);
    m_devicePage->m_mainWidget = this;
    if (m_themeApplied)
        m_devicePage->changAppTheme();
    qCDebug(lcShell) << "----------------------------------*** Device page built ***--------------------------------";
}

// Whichever of the two pages is built second wires them, once.
void DMainWidget::connectMacroPageToDevicePage()
{
    connect(m_macroPage, &DMacroPage::sigMacroListHaveChanged, m_devicePage,
        &DDevicePage::sigMacroListHaveChangedSendToDevice);
    connect(m_macroPage, &DMacroPage::sigHookKeyboardRecviveStream, m_devicePage,
        &DDevicePage::sigHookKeyboardRecviveStreamToDevice);
}

void DMainWidget::startDeviceWatch()
{
    m_hidListThread = new getHidListThread(this);
    m_hidListThread->setObjectName("hotPlugPoller");
    // The count comes every pass and the window does nothing with it
    // (onHidConnectNum): left unconnected, it does not wake the idle GUI
    // thread once a second. Insertions and removals are what it acts on.
    connect(m_hidListThread, &getHidListThread::sigInsetOneDevice, this, &DMainWidget::onInsetOneDevice);
    connect(m_hidListThread, &getHidListThread::sigRemoveOneDevice, this, &DMainWidget::onRemoveOneDevice);
    m_hidListThread->start(QThread::InheritPriority);

    m_mainThreadHid = new MainHidInterFace(0, "mainThread", this);
    m_mainThreadHid->m_hidNameList = DDataManager::instance()->m_hidNameList;
    connect(m_mainThreadHid, &MainHidInterFace::sigGetHidListSuccessful, this, &DMainWidget::onGetHidListSuccessful,
            Qt::DirectConnection);
    connect(m_mainThreadHid, &MainHidInterFace::sigHidListFinished, this, &DMainWidget::runFollowUpListings);
}

void DMainWidget::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger) {
        showNormal();
        raise();
        activateWindow();
    }
}

// Without a system tray a hidden window could not be brought back: minimise.
void DMainWidget::hideToTray()
{
    if (m_trayIcon)
        hide();
    else
        showMinimized();
}

void DMainWidget::on_pushButton_Close_clicked()
{
    stopRecording();
    const QVariantMap settings = settingsFile::read(m_settingsPath);
    // Without a tray the window could only be iconified, and under a window
    // manager without a task bar nothing brings it back: closing quits.
    if (m_trayIcon && settings.contains("CloseToTray/isCloseToTray")
        && settings.value("CloseToTray/isCloseToTray").toBool()) {
        qCDebug(lcShell) << "----------------------------- is_closeToTray == true ----------------------------------";
        hide();
        return;
    }
    qCDebug(lcShell) << "----------------------------- is_closeToTray == false ----------------------------------";
    shutDown();
}

void DMainWidget::on_pushButton_Min_clicked()
{
    stopRecording();
    const QVariantMap settings = settingsFile::read(m_settingsPath);
    if (settings.contains("MinimizeToTray/isMinimizeToTray")
        && settings.value("MinimizeToTray/isMinimizeToTray").toBool())
        hideToTray();
    else
        showMinimized();
}

void DMainWidget::startMinimized()
{
    const QVariantMap settings = settingsFile::read(m_settingsPath);
    const bool toTray = m_trayIcon && settings.value("MinimizeToTray/isMinimizeToTray").toBool();
    qCDebug(lcShell) << "------------------ started by the auto-start entry:"
                     << (toTray ? "hidden in the tray" : "minimised");
    if (!toTray)
        showMinimized();
}

void DMainWidget::onMinApp()
{
    hideToTray();
}

void DMainWidget::onQuitApp()
{
    shutDown();
}

void DMainWidget::onCloseWindowForThis_Main()
{
    showMinimized();
}

void DMainWidget::stopRecording()
{
    if (m_macroPage && m_macroPage->m_isRecordMacro)
        m_macroPage->startOrStopRecordMacro();
}

void DMainWidget::restoreShow()
{
    qCDebug(lcShell)
        << "----------------------------------*** Restore MainWidget Show ***--------------------------------";
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setMinimumSize(minimumSizeFor(screen->availableGeometry().size()));
    show();
}

void DMainWidget::shutDown()
{
    if (m_shuttingDown)
        return;
    // Not under a link that is being opened: the quit follows its wait.
    if (m_devicePage && m_devicePage->isOpeningLinks()) {
        m_devicePage->runAfterLinksOpened([this] { shutDown(); });
        return;
    }
    m_shuttingDown = true;
    stopRecording();
    if (m_devicePage)
        m_devicePage->closeAllLinks();
    m_hidListThread->setRunning(false);
    m_hidListThread->quit();
    m_hidListThread->wait();
    DDataManager::instance()->writeLog("********************--------------------*** Stop collect log:" + logTime());
    close();
    QCoreApplication::exit(0);
}

void DMainWidget::closeEvent(QCloseEvent *event)
{
    // At the end of the session the window must close, or the session
    // manager takes the refusal as "cancel the logout": quit in order.
    if (!m_shuttingDown && qApp->isSavingSession()) {
        shutDown();
        event->accept();
        return;
    }
    // Otherwise a close from the window system behaves as the close button.
    if (!m_shuttingDown) {
        event->ignore();
        on_pushButton_Close_clicked();
        return;
    }
    if (m_trayIcon)
        m_trayIcon->setVisible(false);
    event->accept();
}

void DMainWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    qCDebug(lcShell) << "----------------------------------*** Main window shown ***--------------------------------";
}

// Runs once the first paint is done: the window is on screen as early as it
// can be, and the device page is built long before the first listing
// (600 ms after construction) hands it devices.
void DMainWidget::onFirstPaint()
{
    m_paintedOnce = true;
    QTimer::singleShot(0, this, [this] {
        qCDebug(lcShell)
            << "----------------------------------*** Main window painted ***--------------------------------";
        devicePage();
    });
}
