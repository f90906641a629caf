// The device page: construction, the form's sub-pages and button groups,
// paths, devices that arrive and leave, the tip question and the toast point.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "app/ddatamanager.h"
#include "app/logcategories.h"
#include "app/settledsave.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/dperformancepage.h"
#include "devicepage/dtipinfodia.h"
#include "hid/ddevicekeyboardlink.h"
#include "keys/dcustomeventlistpage.h"
#include "keys/dkeyfunctionpages.h"
#include "keys/dsoftkeyboardpage.h"
#include "keys/keyboardbutcustom.h"
#include "keys/keyboardpage.h"
#include "lighting/colorwheeltool.h"
#include "lighting/lightdealmain.h"
#include "mouse/dmouseviews.h"
#include "mouse/mouselightdealmain.h"
#include "widgets/arrowwidget.h"
#include "widgets/cbnotice.h"
#include "widgets/elidedtext.h"
#include "widgets/renamekeys.h"
#include "widgets/shownwatch.h"

#include <QButtonGroup>
#include <QDebug>
#include <QMovie>
#include <QPointer>
#include <QRadioButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace {
const char *const kOutPutLine = "------------------------------------------ ****************************** Keyboard [ "
                                "OutPut ] ****************************** --------------------------------------------";

// DPI value -> the device's DPI code, in steps of 100 from 200 to 5000. No
// formula gives every code, so the device's table is kept as it is.
const int kDpiCodes[] = { 4, 6, 8, 11, 13, 15, 18, 20, 22, 25, 27, 29, 32, 34, 36, 39, 41, 43, 46, 48, 50, 52, 55, 57,
    59, 62, 64, 66, 69, 71, 73, 76, 78, 80, 83, 85, 87, 90, 92, 94, 97, 99, 101, 104, 106, 108, 111, 113, 115 };
} // namespace

DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDevicePage)
{
    ui->setupUi(this);
    ui->pushButton_MoreOperate->hide();
    ui->pushButton_PerformanceChang->hide();
    ui->frame_24->hide();
    ui->frame_33->hide();
    ui->label_5->hide();
    ui->label_6->hide();
    ui->checkBox_LightSynchronize->setChecked(false);
    ui->label_currentProfileName->installEventFilter(this);
    installEventFilter(this);

    m_desktopPath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(14);
    QFont nameFont = DDataManager::instance()->getFont(0);
    nameFont.setPointSize(14);
    ui->label_ProductName->setFont(nameFont);
    ui->label_DeviceName->setFont(nameFont);

    createKeyPages();
    createMouseKeyUploader();
    createToolPages();
    fillDpiTable();
    m_mouseConfigView = new DmouseConfigView(ui->page_MouseDpiConfig);
    connect(m_mouseConfigView, &DmouseConfigView::sigDpiConfigChanged, this, &DDevicePage::onMouseDpiInfoSet);
    // A level set in the view is sent to the mouse and replaces whatever
    // its DPI key did before; the presses still waiting are dropped.
    connect(m_mouseConfigView, &DmouseConfigView::sigAboutToStoreDpiLevel, this, [this] {
        if (m_dpiKeySave)
            m_dpiKeySave->cancel();
        m_dpiKeySteps = 0;
        m_dpiKeyLink = nullptr;
    });
    connect(m_mouseConfigView, &DmouseConfigView::sigSaveFailed, this, &DDevicePage::showSaveFailed);
    ui->page_MouseDpiConfig->layout()->addWidget(m_mouseConfigView);
    m_mousePerformanceView = new DMousePerformanceView(ui->page_MousePerformance);
    connect(m_mousePerformanceView, &DMousePerformanceView::sigResetoreMouseCurrentProfile, this,
        &DDevicePage::onResetoreMouseCurrentProfile);
    connect(m_mousePerformanceView, &DMousePerformanceView::sigCurIndexChanged_MouseRateNumIndex, this,
        &DDevicePage::onCurIndexChanged_MouseRateNumIndex);
    ui->page_MousePerformance->layout()->addWidget(m_mousePerformanceView);

    connect(
        makeGroup({ { ui->pushButton_Custom, 0 }, { ui->pushButton_Led, 1 }, { ui->pushButton_PerformanceChang, 2 } }),
        &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChangedMainPage);
    ui->pushButton_Custom->setChecked(true);

    m_lightDealMain = new lightDealMain;
    m_mouseLightDealMain = new mouseLightDealMain;

    ui->frame_Custom->hide();
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    ui->toolButton_Explain->installEventFilter(this);
    connect(ui->comboBox_OnboardProfile, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        [this](int index) { selectOnboardConfig(index); });
    // Enter in the profile name confirms it and Escape cancels, as in the
    // other rename fields; Escape elsewhere in the editor and its Cancel
    // button cancel too.
    new RenameKeys(
        ui->textEdit_profileName, [this] { on_pushButton_OK_clicked(); }, [this] { cancelProfileEdit(); });
    connect(ui->textEdit_profileName, &QLineEdit::textEdited, this, &DDevicePage::onProfileNameEdited);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), ui->page_profileModify);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &DDevicePage::cancelProfileEdit);
    connect(ui->pushButton_Cancel, &QPushButton::clicked, this, &DDevicePage::cancelProfileEdit);
    new RenameKeys(
        ui->lineEdit_OnboardModifyProfileName, [this] { on_pushButton_OnboardSave_clicked(); },
        [this] { on_pushButton_OnboardCancel_clicked(); });

    initButtonTexts();

    m_tipInfoDia = new DTipInfoDia(this);
    connect(m_tipInfoDia, &DTipInfoDia::sigTipInfoDiaClose, this, &DDevicePage::onTipInfoDiaClose);

    createButtonGroups();

    m_colorWheelTool = new ColorWheelTool(ui->page);
    ui->page->layout()->addWidget(m_colorWheelTool);
    connectColorWheelTool();
    m_isLightOpen = true;
    ui->pushButton_Test->hide();

    connect(this, &DDevicePage::sigHomePageDeviceItemClicked, this, &DDevicePage::onHomePageDeviceItemClicked);
    connect(this, &DDevicePage::sigMacroListHaveChangedSendToDevice, this,
        &DDevicePage::onMacroListHaveChangedSendToDevice);
    connect(this, &DDevicePage::sigHookKeyboardRecviveStreamToDevice, this,
        &DDevicePage::onHookKeyboardRecviveStreamToDevice);

    // The movie decodes a frame every tenth of a second: only while it is
    // seen. A restart shows it from its first frame, as a new wait should.
    m_loadingMovie = new QMovie(":/images/Loading.gif", QByteArray(), this);
    ui->label_Loading->setMovie(m_loadingMovie);
    ui->label_Loading->hide();
    watchShown(ui->label_Loading, [movie = QPointer<QMovie>(m_loadingMovie)](bool shown) {
        if (movie && shown)
            movie->start();
        else if (movie)
            movie->stop();
    });
    // The lighting engines step their effects only while the pictures they
    // paint are seen (or their frames stream to the device). The engines go
    // before the page's widgets hide for the last time.
    watchShown(ui->hidDeviceShowFrame, [engine = QPointer<lightDealMain>(m_lightDealMain)](bool shown) {
        if (engine)
            engine->setViewShown(shown);
    });
    watchShown(ui->mouseLightFrame, [engine = QPointer<mouseLightDealMain>(m_mouseLightDealMain)](bool shown) {
        if (engine)
            engine->setViewShown(shown);
    });

    m_profileSwitchSave = new SettledSave([this] { onProfileSwitchesSettled(); }, this);
    m_profileSwitchSave->readAhead([this] { return profileSwitchFiles(); });
    m_dpiKeySave = new SettledSave([this] { onDpiKeysSettled(); }, this);
    m_dpiKeySave->readAhead(
        [this] { return m_dpiKeyLink ? QList<QByteArray> { m_dpiKeyLink->m_profileXmlPath } : QList<QByteArray> {}; });
    m_receiverFoundSave = new SettledSave([this] { onReceiverStatusesSettled(); }, this);
    m_chargingAnimationStep = 0;
    m_chargingTimer = new QTimer(this);
    m_chargingTimer->setInterval(50);
    connect(m_chargingTimer, &QTimer::timeout, this, &DDevicePage::onTimerChangingBatteryNum);

    m_deviceListLayout = ui->scrollAreaWidgetContents->layout();
    m_profileListLayout = ui->verticalLayout_30;
    m_customLightListLayout = ui->scrollAreaWidgetContents_3->layout();
    showNoDevice();
}

DDevicePage::~DDevicePage()
{
    for (DDeviceKeyboardLink *link : qAsConst(m_keyboardLinkMap))
        storePendingOf(link);
    m_lightDealMain->stopAllLightThread();
    m_lightDealMain->m_hidInterFace = nullptr; // the links take their channels with them
    qDeleteAll(m_keyboardLinkMap);
    delete m_lightDealMain;
    delete m_mouseLightDealMain;
    delete m_explainArrow;
    delete ui;
}

void DDevicePage::createKeyPages()
{
    const auto add = [this](auto *page, QWidget *formPage) {
        using Page = std::remove_pointer_t<decltype(page)>;
        if constexpr (std::is_same_v<Page, DResetDefaultPage>)
            connect(page, &DKeyFunctionPage::sigShoudUpdateKeyboard, this, &DDevicePage::onKeyboardAlreadyLoad);
        else
            connect(page, &DKeyFunctionPage::sigShoudUpdateKeyboard, this, &DDevicePage::onShoudUpdateKeyboard);
        connect(
            page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful, this, &DDevicePage::onCustomKeyInfoSaveSuccessful);
        connect(page, &DKeyFunctionPage::sigCustomKeyInfoSaveFailed, this, &DDevicePage::showSaveFailed);
        connect(page, &DKeyFunctionPage::sigNothingSaved, this, &DDevicePage::showPageNotice);
        if constexpr (std::is_same_v<Page, DChangeKeyPage>)
            connect(page, &DChangeKeyPage::sigChangKeyOrCombinationKeyFocusIn, this,
                &DDevicePage::onChangKeyOrCombinationKeyFocusIn);
        if constexpr (std::is_same_v<Page, DKeyCombinationPage>) {
            connect(page, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset, this,
                &DDevicePage::onSoftKeyboardClickedKeyReset);
            connect(page, &DKeyCombinationPage::sigChangKeyOrCombinationKeyFocusIn, this,
                &DDevicePage::onChangKeyOrCombinationKeyFocusIn);
        }
        connect(page, &DKeyFunctionPage::sigClickedCancel, this, &DDevicePage::onClickedCancel);
        if constexpr (std::is_same_v<Page, DKeyCombinationPage>)
            connect(page, &DKeyCombinationPage::sigResetSoftKeyStatusToDefault, this,
                &DDevicePage::onResetSoftKeyStatusToDefault);
        formPage->layout()->addWidget(page);
        // The column is 200 wide: an option too long for it breaks into
        // lines, so that every option shows whole; one too long for three
        // lines is cut and shows whole as its tool tip.
        const auto elide = [page] {
            for (QRadioButton *option : page->template findChildren<QRadioButton *>())
                ElidedText::setWrappedText(option, option->text());
        };
        // The on-board event pages make their options when first needed.
        if constexpr (std::is_base_of_v<DKeyEventPage, Page>)
            connect(page, &DKeyEventPage::sigFormBuilt, page, elide);
        else
            elide();
        return page;
    };
    m_resetDefaultPage = add(new DResetDefaultPage(ui->page_Default), ui->page_Default);
    m_macroCmdPage = add(new DMacroCmdPage(ui->page_Macro), ui->page_Macro);
    m_changeKeyPage = add(new DChangeKeyPage(ui->page_RemapKey), ui->page_RemapKey);
    m_mouseKeyPage = add(new DMouseKeyPage(ui->page_Mouse), ui->page_Mouse);
    m_keyWithTextPage = add(new DKeyWithTextPage(ui->page_Text), ui->page_Text);
    m_keyDisablePage = add(new DKeyDisablePage(ui->page_Disable), ui->page_Disable);
    m_multimediaPage = add(new DMultimediaPage(ui->page_Multimedia), ui->page_Multimedia);
    m_keyCombinationPage = add(new DKeyCombinationPage(ui->page_CombinationKey), ui->page_CombinationKey);
    m_hotKeyPage = add(new DHotKeyPage(ui->page_Shortcuts), ui->page_Shortcuts);
    m_changProfilePage = add(new DChangProfilePage(ui->page_SwitchProfile), ui->page_SwitchProfile);
    m_keyWithAppPage = add(new DKeyWithAppPage(ui->page_OpenApp), ui->page_OpenApp);
    m_keyboardLightCustomEventPage
        = add(new DKeyboardLightCustomEventPage(ui->page_KeyboardLightAbout), ui->page_KeyboardLightAbout);
    m_sideLightCustomEventPage = add(new DSideLightCustomEventPage(ui->page_SideLightAbout), ui->page_SideLightAbout);
    m_keyConfigFunctionPage
        = add(new DKeyConfigFunctionPage(ui->page_KeyConfigFunctionAbout), ui->page_KeyConfigFunctionAbout);
}

QList<DKeyFunctionPage *> DDevicePage::keyFunctionPages() const
{
    return { m_resetDefaultPage, m_macroCmdPage, m_changeKeyPage, m_mouseKeyPage, m_keyWithTextPage, m_keyDisablePage,
        m_multimediaPage, m_keyCombinationPage, m_hotKeyPage, m_changProfilePage, m_keyWithAppPage,
        m_keyboardLightCustomEventPage, m_sideLightCustomEventPage, m_keyConfigFunctionPage };
}

void DDevicePage::createToolPages()
{
    m_performancePage = new DPerformancePage(ui->page_Performance);
    ui->page_Performance->layout()->addWidget(m_performancePage);
    connect(
        m_performancePage, &DPerformancePage::sigResetoreCurrentProfile, this, &DDevicePage::onResetoreCurrentProfile);
    connect(m_performancePage, &DPerformancePage::sigLightAndKeyboardSleepTime, this,
        &DDevicePage::onLightAndKeyboardSleepTime);
    connect(m_performancePage, &DPerformancePage::sigShowNotice, this, &DDevicePage::showPageNotice);
    connect(m_performancePage, &DPerformancePage::sigSaveFailed, this, &DDevicePage::showSaveFailed);

    m_customEventListPage = new DCustomEventListPage(ui->page_CustomList);
    connect(m_customEventListPage, &DCustomEventListPage::sigCustomEventItemMouseClicked, this,
        &DDevicePage::onKeyboardClicked);
    ui->page_CustomList->layout()->addWidget(m_customEventListPage);

    m_softKeyboardPage = new DSoftKeyboardPage(ui->page_SoftKeyboard);
    ui->page_SoftKeyboard->layout()->addWidget(m_softKeyboardPage);
    connect(m_softKeyboardPage, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad, this,
        &DDevicePage::onSoftKeyboardAlreadyLoad);
    connect(m_softKeyboardPage, &DSoftKeyboardPage::sigSoftKeyboardClicked, this, &DDevicePage::onSoftKeyboardClicked);
    // A model no device list names: the soft keyboard falls back to its
    // default layout until a device is shown.
    m_softKeyboardPage->loadKeyboardInfo("BX441");
    m_softKeyMap = m_softKeyboardPage->m_keyNameMap;
}

void DDevicePage::fillDpiTable()
{
    int dpi = 200;
    for (const int code : kDpiCodes) {
        m_dpiValueToCodeMap.insert(dpi, code);
        dpi += 100;
    }
}

QButtonGroup *DDevicePage::makeGroup(const QList<QPair<QAbstractButton *, int>> &buttons)
{
    auto *group = new QButtonGroup(this);
    for (const auto &[button, id] : buttons)
        group->addButton(button, id);
    return group;
}

void DDevicePage::createButtonGroups()
{
    QButtonGroup *keys = makeGroup({ { ui->toolButton_Default, 0 }, { ui->toolButton_Macro, 1 },
        { ui->toolButton_RemapKey, 2 }, { ui->toolButton_Mouse, 3 }, { ui->toolButton_Text, 4 },
        { ui->toolButton_Disable, 5 }, { ui->toolButton_Multimedia, 6 }, { ui->toolButton_CombinationKey, 7 },
        { ui->toolButton_OpenApp, 8 }, { ui->toolButton_Shortcuts, 9 }, { ui->toolButton_SwitchProfile, 10 },
        { ui->toolButton_KeyConfigFunction, 19 }, { ui->toolButton_KBLightAbout, 20 },
        { ui->toolButton_SideLightAbout, 30 } });
    connect(keys, &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChanged_Key);
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
    ui->toolButton_OpenApp->hide();

    connect(makeGroup({ { ui->pushButton_KeyboardLed, 0 }, { ui->pushButton_SideLed, 1 } }), &QButtonGroup::idClicked,
        this, &DDevicePage::onCurIndexChanged_LedSelect);
    QButtonGroup *effects
        = makeGroup({ { ui->toolButton_Static, 0 }, { ui->toolButton_Neon, 1 }, { ui->toolButton_Breath, 2 },
            { ui->toolButton_Wave, 3 }, { ui->toolButton_Twinkle, 4 }, { ui->toolButton_Snack, 5 },
            { ui->toolButton_Radar, 6 }, { ui->toolButton_Aurora, 7 }, { ui->toolButton_Ripple, 8 },
            { ui->toolButton_SpeedRespond, 9 }, { ui->toolButton_Reactive, 10 }, { ui->toolButton_CustomLed, 11 },
            { ui->toolButton_Cross, 12 }, { ui->toolButton_MouseDPI, 13 }, { ui->toolButton_MusicalRhythm, 14 },
            { ui->toolButton_AutoRipple, 15 }, { ui->toolButton_Striation, 16 }, { ui->toolButton_Fireworks, 17 } });
    connect(effects, &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChanged_Led);
    connect(
        makeGroup({ { ui->toolButton_SideStatic, 0 }, { ui->toolButton_SideNeon, 1 }, { ui->toolButton_SideBreath, 2 },
            { ui->toolButton_SideWave, 3 }, { ui->toolButton_SideCollision, 4 }, { ui->toolButton_SideClose, 5 } }),
        &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChanged_SideLed);
    connect(makeGroup({ { ui->toolButton_MouseScrollAndLogoStatic, 0 }, { ui->toolButton_MouseScrollAndLogoNeon, 1 },
                { ui->toolButton_MouseScrollAndLogoBreath, 2 }, { ui->toolButton_MouseScrollAndLogoDPI, 3 } }),
        &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChanged_ScrollAndLogoLed);
    connect(makeGroup({ { ui->pushButton_Performance, 0 }, { ui->pushButton_CustomList, 1 },
                { ui->pushButton_SoftKeyboard, 2 }, { ui->pushButton_MousePerformance, 3 },
                { ui->pushButton_MouseDpiConfig, 4 } }),
        &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChangedOperate);
    connect(makeGroup({ { ui->pushButton_AppMode, 0 }, { ui->pushButton_OnboardMode, 1 } }), &QButtonGroup::idClicked,
        this, &DDevicePage::onCurIndexChangedSelMode);
    connect(makeGroup({ { ui->pushButton_Default, 0 }, { ui->pushButton_FN1, 1 }, { ui->pushButton_FN, 2 } }),
        &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChangedOn_board);
}

void DDevicePage::connectColorWheelTool()
{
    ColorWheelTool *tool = m_colorWheelTool;
    connect(tool, &ColorWheelTool::sigSendUpdataColorBuildUp, this, &DDevicePage::onSendUpdataColorBuildUp);
    connect(tool, &ColorWheelTool::sigInitColorOver, this, &DDevicePage::onInitColorOver);
    connect(tool, &ColorWheelTool::sigSendSetKeyboardColorData, this, &DDevicePage::onSendSetKeyboardColorData);
    connect(tool, &ColorWheelTool::sigSendSetSideColorData, this, &DDevicePage::onSendSetSideColorData);
    connect(tool, &ColorWheelTool::sigSelectKeyboardLightType, this, &DDevicePage::onSelectKeyboardLightType);
    connect(tool, &ColorWheelTool::sigSelectSideLightType, this, &DDevicePage::onSelectSideLightType);
    connect(tool, &ColorWheelTool::sigLightOpenOrCloseType, this, &DDevicePage::onLightOpenOrCloseType);
    connect(tool, &ColorWheelTool::sigSetLightEffectSuccessful, this, &DDevicePage::onSetLightEffectSuccessful);
    connect(tool, &ColorWheelTool::sigLightCancelSettings, this, &DDevicePage::onLightCancelSettings);
    connect(tool, &ColorWheelTool::sigSaveFailed, this, &DDevicePage::showSaveFailed);
    connect(tool, &ColorWheelTool::sigLightConfigHaveChanged, this, &DDevicePage::onLightConfigHaveChanged);
    // The keyboard's own light change waiting for its save is older than
    // what the user stores now: it is saved first, without reloading the
    // panel that holds the user's values.
    connect(tool, &ColorWheelTool::sigAboutToStoreLight, this, [this](int zone) {
        if (m_currentKeyboardLink)
            m_currentKeyboardLink->settleReportedLight(zone, false);
    });
    connect(tool, &ColorWheelTool::sigSelectightTypeMouseAround, this, &DDevicePage::onSelectMouseAroundLightType);
    connect(tool, &ColorWheelTool::sigSelectightTypeMouseScroll, this, &DDevicePage::onSelectMouseScrollLightType);
    connect(tool, &ColorWheelTool::sigSelectightTypeMouseLogo, this, &DDevicePage::onSelectMouseLogoLightType);
    connect(tool, &ColorWheelTool::sigSendSetMouseColorData, this, &DDevicePage::onSendSetMouseColorData);
}

void DDevicePage::setXmlPath(const char *macroXmlPath, xmlInterface *store)
{
    m_macroXmlPath = macroXmlPath ? QByteArray(macroXmlPath) : QByteArray();
    m_xmlInterface = store;
}

// --- Devices that arrive and leave -------------------------------------
// The full build of the strip (updateHidDeviceList) takes the first list
// and the first after the last entry went; this takes the devices that
// arrived or left since. A change that comes while a link waits for its
// lists, or a device loads, runs once that wait is over: the waits never
// nest, and no link goes while the page waits on it.
void DDevicePage::hidInsertOrOutPut(bool inserted, QString ignored)
{
    Q_UNUSED(ignored)
    if (isOpeningLinks()) {
        runAfterLinksOpened([this, inserted] { hidInsertOrOutPut(inserted, QString()); });
        return;
    }
    beginOpeningLinks();
    if (inserted) {
        qCDebug(lcDevicePage)
            << "------------------------------------------ ****************************** Keyboard [ Insert ] "
               "****************************** --------------------------------------------";
        // Every new path, not only the first: two devices plugged within one
        // poll come in one listing.
        for (const QString &path : QStringList(m_hidPathList)) {
            if (!m_oldHidPathList.contains(path) && m_hidStructInfoMap.contains(path))
                addArrivedDevice(path);
        }
    } else {
        qCDebug(lcDevicePage) << kOutPutLine;
        for (const QString &path : QStringList(m_oldHidPathList)) {
            if (!m_hidPathList.contains(path))
                dropDepartedDevice(path);
        }
    }
    endOpeningLinks();
}

// The arrived device gets its entry (a receiver's hidden, as in the full
// build) and its link; it is shown when nothing is, when it is of the
// other kind, or when the shown entry is a receiver's.
void DDevicePage::addArrivedDevice(const QString &hidPath)
{
    qCDebug(lcDevicePage) << "------------------------------------------ Insert---HidPath FindHidPath:" << hidPath;
    m_oldHidPathList.append(hidPath);
    const hidStructInfo record = m_hidStructInfoMap.value(hidPath);
    DDeviceListItem *item = addDeviceItem(record);
    item->changAppTheme();
    openKeyboardLink(record);
    m_deviceItemMap.insert(hidPath, item);
    if (m_oldDeviceItem && m_oldDeviceItem->m_type == record.type && !m_oldDeviceItem->isHidden())
        return;
    showHomePageDevice(hidPath, 1);
    // The tip page may still cover the picture (only a receiver was there).
    if (m_oldDeviceItem == item)
        ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
}

// The departed device's link goes whether it is shown or not (its players
// stop, its channel closes), and so do its entry and record: a stale entry
// would load a closed channel.
void DDevicePage::dropDepartedDevice(const QString &hidPath)
{
    m_oldHidPathList.removeAll(hidPath);
    qCDebug(lcDevicePage) << "------------------------------------------OutPut---HidPath FindHidPath:" << hidPath;
    if (m_keyboardPage)
        m_keyboardPage->hideKeyTool();
    const bool shown = m_oldDeviceItem && m_oldDeviceItem->m_hidPath == hidPath;
    // Told before the channel goes: the LCD window may be using it.
    if (shown)
        emit sigUsbHidConnectIsInvalid();
    dropLink(hidPath);
    qCDebug(lcDevicePage) << kOutPutLine << "AAAA";
    const DDeviceListItem *item = m_deviceItemMap.value(hidPath);
    const int kind = item ? item->m_type : m_hidStructInfoMap.value(hidPath).type;
    if (!shown) {
        qCDebug(lcDevicePage) << kOutPutLine << "EEEE";
        removeDeviceItem(hidPath);
        m_hidStructInfoMap.remove(hidPath);
        qCDebug(lcDevicePage) << kOutPutLine << "FFF";
        if (m_deviceItemMap.isEmpty())
            m_isDeviceListBuilt = m_isDeviceViewBuilt = false;
        leaveLightSyncIfLastOf(kind);
        qCDebug(lcDevicePage) << kOutPutLine << "HHHH";
        return;
    }
    qCDebug(lcDevicePage) << kOutPutLine << "BBBB";
    if (m_selectKeyButton) {
        m_selectKeyButton->setSelectStatus(false, true);
        m_selectKeyButton = nullptr;
    }
    m_isLightPageShown = false;
    m_selModeIndex = 0;
    on_pushButton_CloseKeyCustom_clicked();
    ui->frame_Custom->hide();
    stopLightSynchronize();
    removeDeviceItem(hidPath);
    m_hidStructInfoMap.remove(hidPath);
    if (m_deviceItemMap.isEmpty())
        m_isDeviceListBuilt = m_isDeviceViewBuilt = false;
    qCDebug(lcDevicePage) << kOutPutLine << "CCCC";
    if (m_hidPathList.isEmpty()) {
        m_hidStructInfoList.clear();
        showTipWithoutDevice();
    } else {
        showSuccessorOfKind(kind);
    }
    qCDebug(lcDevicePage) << kOutPutLine << "DDDD";
}

// After the shown device left: the first device of its kind, else the first
// device that can be shown at all (a receiver listed first must not leave
// the page without a device). With only receivers left the tip page shows
// rather than the departed device's views.
void DDevicePage::showSuccessorOfKind(int kind)
{
    const auto showable = [this](const QString &path) { return canShowDevice(path); };
    auto successor = std::find_if(m_hidPathList.cbegin(), m_hidPathList.cend(),
        [&](const QString &path) { return showable(path) && m_hidStructInfoMap.value(path).type == kind; });
    if (successor == m_hidPathList.cend())
        successor = std::find_if(m_hidPathList.cbegin(), m_hidPathList.cend(), showable);
    if (successor != m_hidPathList.cend())
        showHomePageDevice(*successor, 1);
    if (m_oldDeviceItem)
        ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
    else
        showTipWithoutDevice();
}

// A device with a visible entry that is not a receiver without its keyboard.
bool DDevicePage::canShowDevice(const QString &hidPath) const
{
    const DDeviceListItem *item = m_deviceItemMap.value(hidPath);
    return item && !item->isHidden() && !isReceiver(m_hidStructInfoMap.value(hidPath));
}

// The last device of a kind went: that kind's engine stops and leaves
// light synchronisation; the shown device is left as it is.
void DDevicePage::leaveLightSyncIfLastOf(int kind)
{
    const bool kindLeft = std::any_of(m_hidPathList.cbegin(), m_hidPathList.cend(),
        [&](const QString &path) { return m_hidStructInfoMap.value(path).type == kind; });
    qCDebug(lcDevicePage) << kOutPutLine << "GGG";
    if (kindLeft)
        return;
    if (kind == 1) {
        m_mouseLightDealMain->stopAllLightThread();
        m_mouseLightDealMain->setLightSynchronize(false);
    } else if (kind == 0) {
        m_lightDealMain->stopAllLightThread();
        m_lightDealMain->setMusicalRhythmStatus(false);
        m_lightDealMain->setLightSynchronize(false);
    }
}

void DDevicePage::showTipWithoutDevice()
{
    forgetDeviceEdits();
    showNoDevice();
    showHeaderProfileName(tr("Profile 1"));
}

void DDevicePage::removeDeviceItem(const QString &hidPath)
{
    DDeviceListItem *item = m_deviceItemMap.take(hidPath);
    if (!item)
        return;
    m_deviceItemList.removeAll(item);
    if (item == m_oldDeviceItem)
        m_oldDeviceItem = nullptr;
    m_deviceListLayout->removeWidget(item);
    delete item;
}

void DDevicePage::onKeyboardAlreadyLoad_Over()
{
    m_isKeyboardLoaded = true;
    if (m_keyboardPage)
        m_keyboardPage->hideKeyTool();
}

void DDevicePage::on_pushButton_Test_clicked() { }

// One overlay serves every question; it is hidden however the dialog ends
// (Escape too), or the main window would stay dimmed.
int DDevicePage::showTipInfoDia()
{
    QWidget *window = m_mainWidget ? m_mainWidget : this;
    if (!m_tipMaskWidget || m_tipMaskWidget->parentWidget() != window) {
        delete m_tipMaskWidget;
        m_tipMaskWidget = new QWidget(window, Qt::FramelessWindowHint);
        m_tipMaskWidget->setObjectName("widget");
        m_tipMaskWidget->setAttribute(Qt::WA_StyledBackground);
        m_tipMaskWidget->setStyleSheet("#widget {background-color:rgba(10, 10, 10, 120); border-radius:12px;}");
    }
    m_tipMaskWidget->resize(window->size());
    m_tipMaskWidget->move(0, 0);
    m_tipMaskWidget->show();
    m_tipMaskWidget->raise();

    m_tipInfoDia->changAppTheme();
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    m_tipInfoDia->move(origin.x() + (window->width() - m_tipInfoDia->width()) / 2,
        origin.y() + (window->height() - m_tipInfoDia->height()) / 2);
    m_tipInfoDia->setWindowModality(Qt::WindowModal);
    m_tipInfoDia->m_result = DTipInfoDia::Closed;
    m_tipInfoDia->exec();
    m_tipMaskWidget->hide();
    return m_tipInfoDia->m_result;
}

void DDevicePage::onTipInfoDiaClose()
{
    if (m_tipMaskWidget)
        m_tipMaskWidget->hide();
}

void DDevicePage::saveCurrentLightMode()
{
    m_colorWheelTool->saveCurrentLightMode();
}

QPoint DDevicePage::getNoticePos() const
{
    const int panel = ui->frame_Custom->isHidden() ? 0 : ui->frame_Custom->width() / 2;
    return QPoint((width() - 1) / 2 + ui->frame->width() / 2 + panel, 125);
}

void DDevicePage::showHeaderProfileName(const QString &name)
{
    ElidedText::setText(ui->label_currentProfileName, name);
}

void DDevicePage::showPageNotice(const QString &text)
{
    m_notice->showNoticeAt(text, getNoticePos());
}

void DDevicePage::showSaveFailed(const QString &reason)
{
    showFailureNotice(reason.isEmpty() ? tr("Operate failed") : tr("Operate failed: %1").arg(reason));
}

// Devices load while the home page is shown too: a failure then would only
// reach a page nobody sees.
void DDevicePage::showFailureNotice(const QString &text)
{
    showPageNotice(text);
    QWidget *top = window();
    if (top == this || isVisible())
        return;
    if (!m_windowNotice) {
        m_windowNotice = new CbNotice(top);
        m_windowNotice->setFontPixelSize(14);
    }
    m_windowNotice->followTheme(DDataManager::instance()->m_themeColor);
    m_windowNotice->showNoticeAt(text, QPoint(top->width() / 2, top->height() / 3));
}

QString DDevicePage::withSaveReason(const QString &failed, const QString &reason)
{
    return reason.isEmpty() ? failed : failed + QStringLiteral(": ") + reason;
}

void DDevicePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The on-board key rows stay centred on the keyboard area.
    updateOnboardMargins();
}

void DDevicePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        updataAllUI();
    QWidget::changeEvent(event);
}
