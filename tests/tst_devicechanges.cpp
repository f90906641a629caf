// Devices that come and go on the device page: arrivals and removals, the
// battery and connection row, a 2.4G receiver losing and finding its
// keyboard, the devices' own profile-switch and DPI keys, and the replies
// the page relays, against emulated devices.

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>

#include <sys/inotify.h>
#include <unistd.h>

#include "app/ddatamanager.h"
#include "app/settledsave.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/ddevicepage.h"
#include "emulator/emulatedcommands.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/mainhidinterface.h"
#include "hid/playmacrothread.h"
#include "hidtestsupport.h"
#include "lighting/lightdealmain.h"
#include "mouse/ddpiconfiglistitem.h"
#include "mouse/dmouseviews.h"
#include "mouse/mouselightdealmain.h"
#include "store/recordtext.h"
#include "store/xmldocumentcache.h"
#include "storetestsupport.h"
#include "store/xmlinterface.h"
#include "testsupport.h"
#include "widgets/batteryitem.h"
#include "ui_ddevicepage.h"

namespace {
using Device = std::shared_ptr<EmulatedDevice>;

const char *const kModels[] = { "BX427", "BX345", "BX410", "Dongle" };

// The record a listing makes of the device; a receiver whose keyboard is on
// is listed under that keyboard's model.
hidStructInfo recordOf(const Device &device, const QString &model = QString())
{
    hidStructInfo info;
    info.vid = device->vendorId();
    info.pid = device->productId();
    setRecordText(info.hidPath, device->vendorPath());
    setRecordText(info.manufacturer, device->manufacturer());
    setRecordText(info.product, device->product());
    setRecordText(info.hidName, model.isEmpty() ? device->model() : model);
    info.type = device->type();
    return info;
}

// Counts how often a file was written in place or renamed into place.
class FileWrites
{
public:
    explicit FileWrites(const QString &path)
        : m_name(QFile::encodeName(QFileInfo(path).fileName()))
        , m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        m_watching = m_fd >= 0
            && ::inotify_add_watch(
                   m_fd, QFile::encodeName(QFileInfo(path).absolutePath()).constData(), IN_CLOSE_WRITE | IN_MOVED_TO)
                >= 0;
    }
    ~FileWrites()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isWatching() const { return m_watching; }
    // The kernel queues an event before the write returns.
    int count()
    {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len && QByteArray(event->name) == m_name)
                    ++m_count;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return m_count;
    }

private:
    QByteArray m_name;
    int m_fd = -1;
    bool m_watching = false;
    int m_count = 0;
};

// Counts the lines logged while it lives, from any thread, and their
// warnings of a kind.
class LogLineCount
{
public:
    explicit LogLineCount(const QString &warning)
        : m_warning(warning)
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&LogLineCount::handle);
    }
    ~LogLineCount()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    LogLineCount(const LogLineCount &) = delete;
    LogLineCount &operator=(const LogLineCount &) = delete;
    int lines() const { return m_lines.load(); }
    int warnings() const { return m_warnings.load(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        LogLineCount *count = s_current;
        if (!count)
            return;
        ++count->m_lines;
        if (type >= QtWarningMsg && text.contains(count->m_warning))
            ++count->m_warnings;
    }
    static inline std::atomic<LogLineCount *> s_current { nullptr };
    const QString m_warning;
    QtMessageHandler m_previous = nullptr;
    std::atomic<int> m_lines { 0 };
    std::atomic<int> m_warnings { 0 };
};

QString pathOf(const Device &device)
{
    return device->vendorPath();
}

// The page's own widget of that name (the strip's entries have theirs).
template <typename T> T *pageWidget(DDevicePage &page, const char *name)
{
    for (T *widget : page.findChildren<T *>(name)) {
        QObject *owner = widget->parent();
        while (owner && !qobject_cast<DDeviceListItem *>(owner))
            owner = owner->parent();
        if (!owner)
            return widget;
    }
    return nullptr;
}

QString shownPath(const DDevicePage &page)
{
    return page.m_oldDeviceItem ? page.m_oldDeviceItem->m_hidPath : QString();
}

QString currentPage(DDevicePage &page)
{
    return page.findChild<QStackedWidget *>("stackedWidget_KeyboardArea")->currentWidget()->objectName();
}

// Reports reach the device from the channel's thread: a marker queued last
// shows that everything queued before it has arrived.
bool flush(MainHidInterFace *channel, const Device &device)
{
    unsigned char marker[64] = { 0x01, 0x7E };
    const int before = device->receivedReports(0x7E).size();
    return channel->sendCmd(marker, 64) == 0
        && QTest::qWaitFor([&] { return device->receivedReports(0x7E).size() > before; }, 5000);
}
} // namespace

class tst_DeviceChanges : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void arrivalsAndRemovals_data();
    void arrivalsAndRemovals();
    void hotPlugDuringALinkWaitRunsAfterIt();
    void arrivalTakesItsListedPlace();
    void everyEntryTakesTheTheme();
    void departedDeviceStopsItsMacro_data();
    void departedDeviceStopsItsMacro();
    void upgradeSerialGoesToTheNewLinkOnce();
    void batteryAndConnection();
    void receiverLosesAndFindsItsKeyboard_data();
    void receiverLosesAndFindsItsKeyboard();
    void flappingReceiverIsAskedOnce_data();
    void flappingReceiverIsAskedOnce();
    void receiverAsksAgainForAnUnnamedKeyboard_data();
    void receiverAsksAgainForAnUnnamedKeyboard();
    void profileSwitchKey_data();
    void profileSwitchKey();
    void keysFollowTheProfileInUseUnshown();
    void profileSwitchFloodSavesOnce_data();
    void profileSwitchFloodSavesOnce();
    void profileSwitchAfterIdleParsesOnAWorker_data();
    void profileSwitchAfterIdleParsesOnAWorker();
    void dpiKey_data();
    void dpiKey();
    void dpiKeyFloodSavesOnce();
    void dpiKeySteps_data();
    void dpiKeySteps();
    void dpiLevelPickedAfterKeyPresses();
    void dpiKeyPressesOutliveARefresh_data();
    void dpiKeyPressesOutliveARefresh();
    void departedDeviceKeepsWhatItAskedFor_data();
    void departedDeviceKeepsWhatItAskedFor();
    void otherKeyboardsLightLeavesTheShownPanel();
    void sniperKey();
    void relays();

private:
    // A fresh page that lists the devices; true when the list was built.
    bool open(const QList<Device> &devices, const QStringList &models = {});
    // The listing after devices were plugged or unplugged, handed on as the
    // main window does.
    void relist(const QList<Device> &devices, bool inserted, const QStringList &models = {});
    void press(const Device &device);
    // A profile file with profiles 1 and 2 for a device that is not shown.
    bool makeProfileFile(const QByteArray &path);

    ScopedDataHome m_home;
    QTemporaryDir m_runtime;
    xmlInterface m_store;
    std::unique_ptr<EmulatorScope> m_emulator;
    std::unique_ptr<DDevicePage> m_page;
};

void tst_DeviceChanges::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    quietHidLog();
    DDataManager *data = DDataManager::instance();
    QVERIFY(data->m_userConfigDir.startsWith(m_home.path()));
    for (const char *model : kModels) {
        data->m_hidNameList << model;
        hidListInfo info;
        copyFixedText(info.hidName, model);
        info.keyNum = 104;
        info.SizeWidth = 600;
        info.SizeHeight = 240;
        data->m_hidListInfoMap.insert(model, info);
        data->m_hidKeyNumMap.insert(model, 104);
    }
    DDevicePage::setLinkWaitMs(5000);
}

void tst_DeviceChanges::init()
{
    QDir(DDataManager::instance()->m_userConfigDir).removeRecursively();
    QDir().mkpath(DDataManager::instance()->m_userConfigDir);
    m_emulator = std::make_unique<EmulatorScope>();
}

void tst_DeviceChanges::cleanup()
{
    if (m_page)
        m_page->closeAllLinks();
    m_page.reset();
    m_emulator.reset();
}

bool tst_DeviceChanges::open(const QList<Device> &devices, const QStringList &models)
{
    m_page = std::make_unique<DDevicePage>();
    m_page->setXmlPath("", &m_store);
    QList<hidStructInfo> records;
    for (int i = 0; i < devices.size(); ++i)
        records << recordOf(devices.at(i), models.value(i));
    return m_page->updateHidDeviceList(records);
}

void tst_DeviceChanges::relist(const QList<Device> &devices, bool inserted, const QStringList &models)
{
    QList<hidStructInfo> records;
    for (int i = 0; i < devices.size(); ++i)
        records << recordOf(devices.at(i), models.value(i));
    QVERIFY(!m_page->updateHidDeviceList(records));
    m_page->hidInsertOrOutPut(inserted, "hidPath");
}

void tst_DeviceChanges::press(const Device &device)
{
    emit m_page->m_deviceItemMap.value(pathOf(device))->sigDeviceItemPressed();
}

bool tst_DeviceChanges::makeProfileFile(const QByteArray &path)
{
    return QDir().mkpath(QFileInfo(QFile::decodeName(path)).path()) && m_store.createXmlFile(path)
        && m_store.createProfile(path, "1", "Profile1", "", "", 0)
        && m_store.createProfile(path, "2", "Profile2", "", "", 0);
}

void tst_DeviceChanges::arrivalsAndRemovals_data()
{
    QTest::addColumn<QStringList>("before"); // the models listed at first
    QTest::addColumn<int>("shownBefore"); // pressed before the change (-1: as the list shows)
    QTest::addColumn<QString>("change"); // "+model" plugged, "-i" unplugged
    QTest::addColumn<int>("shownAfter"); // index among before + the plugged one; -1: none
    QTest::addColumn<int>("engineLeft"); // the kind whose engine left light sync; -1: neither

    QTest::newRow("mouse plugged while a keyboard is shown") << QStringList { "BX427" } << 0 << "+BX410" << 1 << -1;
    QTest::newRow("second keyboard plugged") << QStringList { "BX427" } << 0 << "+BX345" << 0 << -1;
    QTest::newRow("receiver plugged") << QStringList { "BX427" } << 0 << "+Dongle" << 0 << -1;
    QTest::newRow("shown keyboard out, keyboard and mouse left")
        << QStringList { "BX410", "BX427", "BX345" } << 1 << "-1" << 2 << -1;
    QTest::newRow("shown keyboard out, receiver and mouse left")
        << QStringList { "Dongle", "BX427", "BX410" } << 1 << "-1" << 2 << -1;
    QTest::newRow("shown mouse out, keyboard left") << QStringList { "BX427", "BX410" } << 1 << "-1" << 0 << -1;
    QTest::newRow("only device out") << QStringList { "BX427" } << 0 << "-0" << -1 << -1;
    QTest::newRow("last mouse out, not shown") << QStringList { "BX427", "BX410" } << 0 << "-1" << 0 << 1;
    QTest::newRow("last keyboard out, not shown") << QStringList { "BX427", "BX410" } << 1 << "-0" << 1 << 0;
    QTest::newRow("removal while nothing is shown") << QStringList { "Dongle" } << -1 << "-0" << -1 << -1;
}

// One device comes or goes; the shown device follows the page's rules, the
// entries and links follow the devices, and a departed device's link goes
// whether it was shown or not.
void tst_DeviceChanges::arrivalsAndRemovals()
{
    QFETCH(QStringList, before);
    QFETCH(int, shownBefore);
    QFETCH(QString, change);
    QFETCH(int, shownAfter);
    QFETCH(int, engineLeft);

    QList<Device> devices;
    for (const QString &model : before)
        devices << m_emulator->layer.addModel(model);
    QVERIFY(open(devices));
    DDevicePage &page = *m_page;
    if (shownBefore >= 0 && shownPath(page) != pathOf(devices.at(shownBefore)))
        press(devices.at(shownBefore));
    const QString wasShown = shownPath(page);
    const QByteArray fileBefore = page.m_profileXmlPath;
    // Both engines run and are synchronised, as with a light effect on.
    page.m_lightDealMain->setMusicalRhythmStatus(true);
    page.m_lightDealMain->setLightSynchronize(true);
    page.m_mouseLightDealMain->setAroundLightConfig(colorInfoData {});
    page.m_mouseLightDealMain->setLightSynchronize(true);
    const bool keysRunBefore = page.m_lightDealMain->isKeyLightRunning();
    QSignalSpy invalid(&page, &DDevicePage::sigUsbHidConnectIsInvalid);

    QList<Device> after = devices;
    Device departed;
    if (change.startsWith('+')) {
        after << m_emulator->layer.addModel(change.mid(1));
        relist(after, true);
    } else {
        departed = after.takeAt(change.mid(1).toInt());
        m_emulator->layer.unplug(departed);
        relist(after, false);
    }

    QList<Device> all = devices;
    if (!departed)
        all << after.last();
    const QString expected = shownAfter >= 0 ? pathOf(all.at(shownAfter)) : QString();
    QCOMPARE(shownPath(page), expected);
    QCOMPARE(invalid.count(), departed && pathOf(departed) == wasShown ? 1 : 0);
    QStringList paths;
    for (const Device &device : after)
        paths << pathOf(device);
    paths.sort();
    QCOMPARE(page.m_keyboardLinkMap.keys(), paths);
    QCOMPARE(page.m_deviceItemMap.keys(), paths);
    QCOMPARE(page.m_deviceItemList.size(), paths.size());
    for (const Device &device : after) // a receiver's entry is hidden
        QCOMPARE(page.m_deviceItemMap.value(pathOf(device))->isHidden(), device->model() == "Dongle");
    QCOMPARE(page.m_oldHidPathList.size(), paths.size());
    if (expected.isEmpty()) {
        QVERIFY(!page.m_mainHidInterFace);
        QCOMPARE(currentPage(page), QString("page_TipShow"));
        QCOMPARE(pageWidget<QLabel>(page, "label_currentProfileName")->text(), QString("Profile 1"));
        QCOMPARE(page.m_isDeviceListBuilt, !paths.isEmpty());
    } else {
        QCOMPARE(page.m_mainHidInterFace, page.m_keyboardLinkMap.value(expected)->m_hidInterFace);
        QCOMPARE(currentPage(page), QString("page_KeyboardShow"));
    }
    if (expected == wasShown && !expected.isEmpty())
        QCOMPARE(page.m_profileXmlPath, fileBefore);

    // Only the engine of a kind that has no device left stops; the shown
    // device's engine runs on.
    if (engineLeft == 0) {
        QVERIFY(!page.m_lightDealMain->isLightSynchronize());
        QVERIFY(!page.m_lightDealMain->isMusicalRhythm());
        QVERIFY(!page.m_lightDealMain->isKeyLightRunning());
        QVERIFY(page.m_mouseLightDealMain->m_isLightSynchronize);
    } else if (engineLeft == 1) {
        QVERIFY(!page.m_mouseLightDealMain->m_isLightSynchronize);
        QVERIFY(!page.m_mouseLightDealMain->isAroundLightRunning());
        QVERIFY(page.m_lightDealMain->isLightSynchronize());
        QCOMPARE(page.m_lightDealMain->isKeyLightRunning(), keysRunBefore);
    }
}

// A removal listing that comes while an arriving device's link waits for
// its lists is handed on after that wait, not inside it.
void tst_DeviceChanges::hotPlugDuringALinkWaitRunsAfterIt()
{
    const Device mouse = m_emulator->layer.addModel("BX410");
    const Device keyboard = m_emulator->layer.addModel("BX427");
    QVERIFY(open({ mouse, keyboard }));
    const Device slow = m_emulator->layer.addModel("BX345");
    // The new keyboard holds back its first light-mode list until the
    // removal below has been listed: its link waits for it all that time.
    const auto asked = std::make_shared<std::atomic<bool>>(false);
    slow->setCommandHandler(0x0A, [asked](EmulatedDevice &device, const hidReport &request) {
        if (asked->exchange(true))
            device.sendReport(device.makeReport(request[1], device.queryReply(request[1]), request[2]));
    });
    bool removedDuringWait = false;
    QTimer remover;
    connect(&remover, &QTimer::timeout, this, [&] {
        if (!*asked)
            return;
        remover.stop();
        m_emulator->layer.unplug(mouse);
        relist({ keyboard, slow }, false);
        removedDuringWait = !m_page->m_keyboardLinkMap.contains(pathOf(mouse));
        slow->sendReport(slow->makeReport(0x0A, slow->queryReply(0x0A)));
    });
    remover.start(1);
    relist({ mouse, keyboard, slow }, true);
    QVERIFY(!remover.isActive());
    QVERIFY(!removedDuringWait);
    QTRY_VERIFY(!m_page->m_keyboardLinkMap.contains(pathOf(mouse)));
    QVERIFY(m_page->m_keyboardLinkMap.value(pathOf(slow))->m_lightModeListReceived);
    QCOMPARE(m_page->m_deviceItemMap.keys(), QStringList({ pathOf(keyboard), pathOf(slow) }));
}

// A device plugged again goes where the listing puts it, not at the end of
// the strip: the tabs keep their order.
void tst_DeviceChanges::arrivalTakesItsListedPlace()
{
    Device keyboard = m_emulator->layer.addModel("BX427");
    const Device mouse = m_emulator->layer.addModel("BX410");
    QVERIFY(open({ keyboard, mouse }));
    m_emulator->layer.unplug(keyboard);
    relist({ mouse }, false);
    keyboard = m_emulator->layer.addModel("BX427");
    relist({ keyboard, mouse }, true);

    QStringList strip;
    for (const DDeviceListItem *item : qAsConst(m_page->m_deviceItemList))
        strip << item->m_hidPath;
    QCOMPARE(strip, QStringList({ pathOf(keyboard), pathOf(mouse) }));
    auto *layout = m_page->m_deviceListLayout;
    QCOMPARE(layout->itemAt(0)->widget(), m_page->m_deviceItemMap.value(pathOf(keyboard)));
    QCOMPARE(layout->itemAt(1)->widget(), m_page->m_deviceItemMap.value(pathOf(mouse)));
}

// Every entry of the strip hovers in the theme's colour, not only the one
// shown first: the others kept their form's red in every theme.
void tst_DeviceChanges::everyEntryTakesTheTheme()
{
    DDataManager *data = DDataManager::instance();
    const ThemeColor saved = data->m_themeColor;
    data->m_themeColor.DeviceListItemHoverBgColor = "1,2,3";
    const Device keyboard = m_emulator->layer.addModel("BX427");
    const Device mouse = m_emulator->layer.addModel("BX410");
    const bool opened = open({ keyboard, mouse });
    data->m_themeColor = saved;
    QVERIFY(opened);
    QCOMPARE(m_page->m_deviceItemList.size(), 2);
    for (DDeviceListItem *item : qAsConst(m_page->m_deviceItemList)) {
        const QString sheet = item->findChild<QFrame *>("frame_Device")->styleSheet();
        QVERIFY2(sheet.contains("rgb(1,2,3)") && !sheet.contains("199, 38, 43"), qPrintable(sheet));
    }
}

void tst_DeviceChanges::departedDeviceStopsItsMacro_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown keyboard") << true;
    QTest::newRow("keyboard not shown") << false;
}

// A macro that a departed keyboard started stops with its link: nothing
// keeps playing against the closed channel.
void tst_DeviceChanges::departedDeviceStopsItsMacro()
{
    QFETCH(bool, shown);
    const Device first = m_emulator->layer.addModel("BX427");
    const Device second = m_emulator->layer.addModel("BX345");
    QVERIFY(open({ first, second }));
    const Device player = shown ? first : second;
    DDeviceKeyboardLink *link = m_page->m_keyboardLinkMap.value(pathOf(player));
    const QByteArray path = link->m_profileXmlPath;
    if (!QFile::exists(QFile::decodeName(path)))
        QVERIFY(makeProfileFile(path));
    QVERIFY(m_store.addCustomKeyInfo(path, "1", "30", "K", "1", "1", "3", "1"));
    QList<macroEventInfo> events { macroEventInfo {}, macroEventInfo {} };
    copyFixedText(events[0].mark, "0000000000000001");
    copyFixedText(events[0].delay, "5000");
    copyFixedText(events[1].mark, "0000000000000002");
    copyFixedText(events[1].delay, "0");
    for (macroEventInfo &event : events) {
        copyFixedText(event.type, "key");
        copyFixedText(event.keyCode, "4");
        copyFixedText(event.codeName, "A");
    }
    copyFixedText(events[0].operateExplain, "down");
    copyFixedText(events[1].operateExplain, "up");
    QVERIFY(m_store.addBindMacro(path, "1", events, "1", "Macro"));
    player->injectKeyReport(0, bytes({ 0x1e }));
    player->injectKeyReport(0, QByteArray());
    QTRY_COMPARE(link->runningPlayerCount(), 1);
    QPointer<playMacroThread> thread = link->m_macroThreadMap.value(30);
    QVERIFY(thread);

    m_emulator->layer.unplug(player);
    relist({ shown ? second : first }, false);
    QTRY_VERIFY(thread.isNull());
    QVERIFY(!m_page->m_keyboardLinkMap.contains(pathOf(player)));
}

// After a firmware upgrade the device comes back without its serial: the
// new link writes the old one, once; a later link of that path writes a
// fresh serial.
void tst_DeviceChanges::upgradeSerialGoesToTheNewLinkOnce()
{
    const Device mouse = m_emulator->layer.addModel("BX410");
    QVERIFY(open({ mouse }));
    const QByteArray kept = QByteArray("0123456789abcdef").repeated(2);
    const Device keyboard = m_emulator->layer.addModel("BX427");
    keyboard->setSerial("short");
    m_page->setHidUpgradeInfo(true, pathOf(keyboard), kept);
    relist({ mouse, keyboard }, true);
    QTRY_COMPARE(keyboard->serial(), kept);
    QVERIFY(!m_page->m_isHidUpgrading);

    m_emulator->layer.unplug(keyboard);
    relist({ mouse }, false);
    keyboard->setSerial("short");
    m_emulator->layer.plug(keyboard);
    relist({ mouse, keyboard }, true);
    QTRY_COMPARE(keyboard->serial().size(), 32);
    QVERIFY(keyboard->serial() != kept);
}

// The status row of the shown keyboard through a sequence of reports.
void tst_DeviceChanges::batteryAndConnection()
{
    const Device keyboard = m_emulator->layer.addModel("BX427");
    const Device other = m_emulator->layer.addModel("BX345");
    QVERIFY(open({ keyboard, other }));
    DDevicePage &page = *m_page;
    QCOMPARE(shownPath(page), pathOf(keyboard));
    QLabel *mark = pageWidget<QLabel>(page, "label_State");
    QLabel *mode = pageWidget<QLabel>(page, "label_Mode");
    auto *gauge = pageWidget<BatteryItem>(page, "label_ElectricityNum");
    const auto report = [&](const Device &device, int charging, int battery, int keyboardMode, int valid) {
        QSignalSpy handled(
            m_page->m_keyboardLinkMap.value(pathOf(device)), &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
        EmulatedStatus status;
        status.chargingStatus = quint8(charging);
        status.electricity = quint8(battery);
        status.keyboardMode = quint8(keyboardMode);
        status.is24GValid = quint8(valid);
        device->sendReport(device->statusReport(status));
        return handled.wait(5000);
    };

    // Charging: the mark, and the gauge sweeping without its text.
    QVERIFY(report(keyboard, 1, 40, 0, 0));
    QVERIFY(!mark->isHidden());
    QVERIFY(!gauge->m_showText);
    QTRY_VERIFY(gauge->value() >= 3);
    QCOMPARE(gauge->fillColor(), QColor(100, 150, 100));
    QCOMPARE(mode->text(), QString("USB"));

    // Charged: full with its text, the mark kept, the sweep over.
    QVERIFY(report(keyboard, 2, 40, 0, 0));
    QCOMPARE(gauge->value(), 100);
    QVERIFY(gauge->m_showText);
    QVERIFY(!mark->isHidden());
    QVERIFY(!page.m_chargingTimer->isActive());

    // Not charging: the battery level with its text, no mark; through the receiver.
    QVERIFY(report(keyboard, 0, 80, 1, 0));
    QCOMPARE(gauge->value(), 80);
    QVERIFY(gauge->m_showText);
    QVERIFY(mark->isHidden());
    QCOMPARE(mode->text(), QString("2.4G"));
    QCOMPARE(page.m_keyboardMode, 1);

    // Ignored: the receiver without its keyboard, and another keyboard.
    QVERIFY(report(keyboard, 1, 20, 1, 1));
    QVERIFY(report(other, 1, 20, 0, 0));
    QCOMPARE(gauge->value(), 80);
    QVERIFY(mark->isHidden());
    QVERIFY(!page.m_chargingTimer->isActive());
    QCOMPARE(mode->text(), QString("2.4G"));
}

void tst_DeviceChanges::receiverLosesAndFindsItsKeyboard_data()
{
    QTest::addColumn<bool>("cabled"); // a keyboard on a cable is there too
    QTest::newRow("with a cabled keyboard") << true;
    QTest::newRow("alone") << false;
}

// The receiver's keyboard switches off: its entry hides and the page moves
// to the cabled keyboard, or to the tip page. It comes back: the receiver is
// asked for its serial, 250 ms later for the keyboard, and once that is
// named the entry shows again under the name and is shown.
void tst_DeviceChanges::receiverLosesAndFindsItsKeyboard()
{
    QFETCH(bool, cabled);
    const Device receiver = m_emulator->layer.addModel("Dongle");
    receiver->setServedKeyboardOn(true);
    QList<Device> devices { receiver };
    if (cabled)
        devices << m_emulator->layer.addModel("BX345");
    QVERIFY(open(devices, { "BX427" }));
    DDevicePage &page = *m_page;
    const QString path = pathOf(receiver);
    DDeviceListItem *entry = page.m_deviceItemMap.value(path);
    DDeviceKeyboardLink *link = page.m_keyboardLinkMap.value(path);
    QCOMPARE(shownPath(page), path);
    QSignalSpy invalid(&page, &DDevicePage::sig24GDongleIsInvalid);
    QSignalSpy published(&page, &DDevicePage::sigHidDeviceListUpdate);
    QSignalSpy statusHandled(link, &DDeviceKeyboardLink::sigDongleStatus); // after the page's slot

    receiver->setServedKeyboardOn(false);
    receiver->injectStatusReport();
    QVERIFY(statusHandled.wait(5000));
    QCOMPARE(invalid.count(), 1);
    QCOMPARE(invalid.first(), (QVariantList { path, "Dongle" }));
    QVERIFY(entry->isHidden());
    QCOMPARE(published.count(), 1);
    QCOMPARE(recordText(published.first().first().value<QList<hidStructInfo>>().first().hidName), QString("Dongle"));
    if (cabled) {
        QCOMPARE(shownPath(page), pathOf(devices.last()));
        QCOMPARE(page.m_mainHidInterFace, page.m_keyboardLinkMap.value(pathOf(devices.last()))->m_hidInterFace);
        QCOMPARE(currentPage(page), QString("page_KeyboardShow"));
    } else {
        QVERIFY(!page.m_mainHidInterFace);
        QCOMPARE(currentPage(page), QString("page_TipShow"));
        QCOMPARE(pageWidget<QLabel>(page, "label_currentProfileName")->text(), QString("Profile 1"));
        QVERIFY(pageWidget<QAbstractButton>(page, "pushButton_Custom")->isChecked());
    }

    // A second loss report changes nothing.
    const QString shownAfterLoss = shownPath(page);
    receiver->injectStatusReport();
    QVERIFY(statusHandled.wait(5000));
    QCOMPARE(invalid.count(), 1);
    QCOMPARE(published.count(), 1);
    QCOMPARE(shownPath(page), shownAfterLoss);

    // Back: the serial query at once, the identification query 250 ms later,
    // while the window runs on (the slot returned before the second query).
    receiver->setCommandHandler(0x0D, {}); // the test answers it
    receiver->clearReceived();
    const QByteArray servedSerial("00112233445566778899aabbccddeeff");
    receiver->setSerial(servedSerial);
    receiver->setServedKeyboardOn(true);
    QString nameWhenHandled;
    connect(link, &DDeviceKeyboardLink::sigDongleStatus, this,
        [&] { nameWhenHandled = recordText(page.m_hidStructInfoMap.value(path).hidName); });
    receiver->injectStatusReport();
    QVERIFY(statusHandled.wait(5000));
    QCOMPARE(nameWhenHandled, QString("Dongle"));
    receiver->injectStatusReport(); // a second comeback report asks nothing more
    QVERIFY(statusHandled.wait(5000));
    QTRY_COMPARE(recordText(page.m_hidStructInfoMap.value(path).hidName), QString("DongleWait"));
    QVERIFY(flush(link->m_hidInterFace, receiver));
    qint64 serialAt = -1, identifyAt = -1;
    int serialQueries = 0, identifyQueries = 0;
    for (const EmulatedDevice::Received &received : receiver->receivedLog()) {
        const int command = static_cast<unsigned char>(received.report.at(1));
        if (command == 0x15 && ++serialQueries == 1)
            serialAt = received.timeNs;
        if (command == 0x0D && ++identifyQueries == 1)
            identifyAt = received.timeNs;
    }
    QCOMPARE(serialQueries, 1);
    QCOMPARE(identifyQueries, 1);
    // The page's own question: its answer is the serial now.
    QTRY_COMPARE(link->m_strCurrentSN, QString::fromLatin1(servedSerial));
    QVERIFY2(identifyAt - serialAt >= 250 * 1000000LL, qPrintable(QString::number(identifyAt - serialAt)));
    QVERIFY(entry->isHidden());

    // Named: the entry shows under the keyboard's name and is shown.
    receiver->sendIdentification();
    QTRY_VERIFY(!entry->isHidden());
    QCOMPARE(entry->m_hidName, QString("BX427"));
    QCOMPARE(shownPath(page), path);
    QCOMPARE(page.m_mainHidInterFace, link->m_hidInterFace);
    QCOMPARE(currentPage(page), QString("page_KeyboardShow"));
    QCOMPARE(invalid.last(), (QVariantList { path, "BX427" }));
    QCOMPARE(recordText(link->m_hidStructInfo.hidName), QString("BX427"));
    QCOMPARE(published.count(), 2);
}

void tst_DeviceChanges::flappingReceiverIsAskedOnce_data()
{
    QTest::addColumn<int>("flips"); // lost, found, lost, ... from a connected keyboard
    QTest::newRow("400 flips, found at the end") << 400;
    QTest::newRow("401 flips, lost at the end") << 401;
}

// A receiver whose keyboard link flaps reports lost and found hundreds of
// times a second. Each found used to ask the keyboard again (0x07, 0x08,
// 0x15, then 0x0D): thousands of commands and log lines. They settle into
// one question once the statuses pause, and only when the keyboard is there
// by then; its ordinary identification replies warn of nothing.
void tst_DeviceChanges::flappingReceiverIsAskedOnce()
{
    QFETCH(int, flips);
    const Device receiver = m_emulator->layer.addModel("Dongle");
    receiver->setServedKeyboardOn(true);
    QVERIFY(open({ receiver }, { "BX427" }));
    DDevicePage &page = *m_page;
    const QString path = pathOf(receiver);
    DDeviceListItem *entry = page.m_deviceItemMap.value(path);
    DDeviceKeyboardLink *link = page.m_keyboardLinkMap.value(path);
    QVERIFY(entry && link && !entry->isHidden());
    QVERIFY(flush(link->m_hidInterFace, receiver));
    receiver->clearReceived();
    QSignalSpy statusHandled(link, &DDeviceKeyboardLink::sigDongleStatus); // after the page's slot
    QLoggingCategory::setFilterRules(QStringLiteral("zevrin.*.debug=true")); // every line the day log would get
    LogLineCount logged("Identification reply with fewer than five fields");

    QList<QByteArray> statuses;
    for (int flip = 0; flip < flips; ++flip) {
        EmulatedStatus status = receiver->status();
        status.is24GValid = flip % 2 == 0 ? 1 : 0;
        const hidReport report = receiver->statusReport(status);
        statuses << QByteArray(reinterpret_cast<const char *>(report.data()), int(report.size()));
    }
    receiver->setServedKeyboardOn(flips % 2 == 0);
    receiver->sendReports(statuses);
    QTRY_VERIFY_WITH_TIMEOUT(statusHandled.count() >= flips, 30000);
    const bool foundAtTheEnd = flips % 2 == 0;
    if (foundAtTheEnd) {
        // Asked once the statuses settled, and named: shown again.
        QTRY_VERIFY_WITH_TIMEOUT(!entry->isHidden(), 10000);
        QCOMPARE(entry->m_hidName, QString("BX427"));
    } else {
        QTRY_VERIFY(!page.m_receiverFoundSave->isPending());
        QVERIFY(entry->isHidden());
    }
    QVERIFY(flush(link->m_hidInterFace, receiver));
    QLoggingCategory::setFilterRules(QStringLiteral("zevrin.hid.debug=false"));

    // Counted on the device: one question at most for all those statuses.
    const int asked = foundAtTheEnd ? 1 : 0;
    QCOMPARE(receiver->receivedReports(0x15).size(), asked);
    QCOMPARE(receiver->receivedReports(0x0D).size(), asked);
    const auto lightQueries = [&receiver](quint8 command) {
        int queries = 0;
        for (const QByteArray &report : receiver->receivedReports(command))
            queries += report.at(2) == 1 ? 1 : 0; // byte 2 = 1: a query, not a setting
        return queries;
    };
    QCOMPARE(lightQueries(0x07), asked);
    QCOMPARE(lightQueries(0x08), asked);
    // A handful of lines per question and per loss the page acted on, not
    // lines per status.
    QVERIFY2(logged.lines() < 60, qPrintable(QString::number(logged.lines())));
    QCOMPARE(logged.warnings(), 0);
}

void tst_DeviceChanges::receiverAsksAgainForAnUnnamedKeyboard_data()
{
    QTest::addColumn<int>("lostReplies"); // identification replies lost on the way
    QTest::addColumn<bool>("named"); // the keyboard is named in the end
    QTest::newRow("first reply lost") << 1 << true;
    QTest::newRow("every reply lost") << 1000 << false;
}

// The keyboard behind a receiver came back, and the reply naming it was
// lost: the receiver waited ("DongleWait") until the keyboard went and came
// again. The next statuses that find the keyboard ask again, four times in
// all, then the receiver is left until it finds its keyboard anew.
void tst_DeviceChanges::receiverAsksAgainForAnUnnamedKeyboard()
{
    QFETCH(int, lostReplies);
    QFETCH(bool, named);
    const Device receiver = m_emulator->layer.addModel("Dongle");
    receiver->setServedKeyboardOn(true);
    QVERIFY(open({ receiver }, { "BX427" }));
    DDevicePage &page = *m_page;
    const QString path = pathOf(receiver);
    DDeviceListItem *entry = page.m_deviceItemMap.value(path);
    DDeviceKeyboardLink *link = page.m_keyboardLinkMap.value(path);
    QSignalSpy statusHandled(link, &DDeviceKeyboardLink::sigDongleStatus);
    receiver->setServedKeyboardOn(false);
    receiver->injectStatusReport();
    QVERIFY(statusHandled.wait(5000));
    QVERIFY(entry->isHidden());

    receiver->setLostReplies(0x0D, lostReplies);
    receiver->setServedKeyboardOn(true);
    QVERIFY(flush(link->m_hidInterFace, receiver));
    receiver->clearReceived();
    const auto name = [&] { return recordText(page.m_hidStructInfoMap.value(path).hidName); };
    // A status that finds the keyboard (as every handshake's answer does),
    // then the question it leads to, up to its identification query.
    const auto findAndAsk = [&](int asked) {
        receiver->injectStatusReport();
        return statusHandled.wait(5000) && QTest::qWaitFor([&] { return !page.m_receiverFoundSave->isPending(); })
            && flush(link->m_hidInterFace, receiver)
            && (receiver->receivedReports(0x15).size() < asked || QTest::qWaitFor([&] {
                   return receiver->receivedReports(0x0D).size() >= asked || !entry->isHidden();
               }));
    };
    for (int asked = 1; asked <= 6 && entry->isHidden(); ++asked)
        QVERIFY(findAndAsk(asked));
    QVERIFY(flush(link->m_hidInterFace, receiver));
    QCOMPARE(!entry->isHidden(), named);
    QCOMPARE(receiver->receivedReports(0x15).size(), named ? 2 : 4);
    QCOMPARE(receiver->receivedReports(0x0D).size(), named ? 2 : 4);
    if (named) {
        QCOMPARE(name(), QString("BX427"));
        return;
    }
    QCOMPARE(name(), QString("DongleWait"));
    // Lost and found again: asked afresh.
    receiver->setLostReplies(0x0D, 0);
    receiver->setServedKeyboardOn(false);
    receiver->injectStatusReport();
    QVERIFY(statusHandled.wait(5000));
    receiver->setServedKeyboardOn(true);
    receiver->injectStatusReport();
    QVERIFY(statusHandled.wait(5000));
    QTRY_VERIFY(!entry->isHidden());
    QCOMPARE(name(), QString("BX427"));
}

void tst_DeviceChanges::profileSwitchKey_data()
{
    QTest::addColumn<bool>("shown"); // the key is on the shown keyboard
    QTest::addColumn<int>("bound"); // the profile the key switches to
    QTest::addColumn<int>("stored"); // the keyboard file's profile afterwards
    QTest::newRow("shown keyboard") << true << 2 << 2;
    QTest::newRow("another keyboard") << false << 2 << 2;
    QTest::newRow("missing profile") << true << 5 << 1;
}

// A profile-switch key acts on its own keyboard's file; the page follows
// only for the shown keyboard.
void tst_DeviceChanges::profileSwitchKey()
{
    QFETCH(bool, shown);
    QFETCH(int, bound);
    QFETCH(int, stored);
    const Device first = m_emulator->layer.addModel("BX427");
    const Device second = m_emulator->layer.addModel("BX345");
    QVERIFY(open({ first, second }));
    DDevicePage &page = *m_page;
    const QByteArray shownFile = page.m_profileXmlPath;
    QVERIFY(m_store.createProfile(shownFile, "2", "Profile2", "", "", 0));
    const Device keyboard = shown ? first : second;
    DDeviceKeyboardLink *link = page.m_keyboardLinkMap.value(pathOf(keyboard));
    const QByteArray file = link->m_profileXmlPath;
    if (!shown)
        QVERIFY(makeProfileFile(file));
    QVERIFY(m_store.addCustomKeyInfo(file, "1", "30", "K", "7", "0", "0", QByteArray::number(bound)));
    // Written behind the page's back after the link opened: its keys are
    // indexed as a start indexes them (else the first press would find no
    // index, as when run on its own).
    if (!shown)
        m_store.prepareKeyItems(file);

    QSignalSpy handled(link, &DDeviceKeyboardLink::sigCustomEventChangProfile); // after the page's slot
    keyboard->injectKeyReport(0, bytes({ 0x1e }));
    keyboard->injectKeyReport(0, QByteArray());
    QVERIFY(handled.wait(5000));
    QTRY_VERIFY(page.m_pendingProfileSwitches.isEmpty()); // applied once the switches settle
    QCOMPARE(m_store.getProfileIndex(file), stored);
    QCOMPARE(link->m_profileIndex, stored);
    const int pageProfile = shown ? stored : 1;
    QCOMPARE(page.m_currentProfileIndex, pageProfile);
    QCOMPARE(page.m_profileXmlPath, shownFile);
    QCOMPARE(m_store.getProfileIndex(shownFile), pageProfile);
    QCOMPARE(pageWidget<QLabel>(page, "label_currentProfileName")->text(), QString("Profile%1").arg(pageProfile));
    if (shown && bound == stored) {
        QCOMPARE(page.m_currentProfileIndexText, QString::number(stored));
        QCOMPARE(page.m_currentProfileName, QString("Profile%1").arg(stored));
    }
}

// A keyboard that is not shown answers its keys by the profile its file has
// in use, from the start: the one a switch key chose there before.
void tst_DeviceChanges::keysFollowTheProfileInUseUnshown()
{
    const Device first = m_emulator->layer.addModel("BX427");
    const Device second = m_emulator->layer.addModel("BX345");
    QVERIFY(open({ first, second }));
    const QByteArray file = m_page->m_keyboardLinkMap.value(pathOf(second))->m_profileXmlPath;
    QVERIFY(!file.isEmpty());
    QVERIFY(makeProfileFile(file));
    QVERIFY(m_store.addCustomKeyInfo(file, "2", "30", "K", "0", "1", "1", "4"));
    QVERIFY(m_store.setProfileIndex(file, 2));
    m_page->closeAllLinks();
    m_page.reset();

    QVERIFY(open({ first, second }));
    QCOMPARE(shownPath(*m_page), pathOf(first));
    DDeviceKeyboardLink *link = m_page->m_keyboardLinkMap.value(pathOf(second));
    QCOMPARE(link->m_profileIndex, 2);
    const auto remapped = [&] {
        for (const QByteArray &report : second->receivedReports(0x04)) {
            if (report.size() > 8 && report[8] == 0x04)
                return true;
        }
        return false;
    };
    second->injectKeyReport(0, bytes({ 0x1e }));
    second->injectKeyReport(0, QByteArray());
    QTRY_VERIFY(remapped());
}

void tst_DeviceChanges::profileSwitchFloodSavesOnce_data()
{
    QTest::addColumn<bool>("shown"); // the key is on the shown keyboard
    QTest::addColumn<bool>("quit"); // the program quits before the switches settle
    QTest::newRow("shown keyboard") << true << false;
    QTest::newRow("another keyboard") << false << false;
    QTest::newRow("shown keyboard, quit at once") << true << true;
    QTest::newRow("another keyboard, quit at once") << false << true;
}

// A device that sends a thousand profile switches at once gets the last one
// applied once, when they settle, not a save per press; a quit stores the
// last one without waiting; presses that end on the profile in use store
// nothing.
void tst_DeviceChanges::profileSwitchFloodSavesOnce()
{
    QFETCH(bool, shown);
    QFETCH(bool, quit);
    const Device first = m_emulator->layer.addModel("BX427");
    const Device second = m_emulator->layer.addModel("BX345");
    QVERIFY(open({ first, second }));
    DDevicePage &page = *m_page;
    QVERIFY(m_store.createProfile(page.m_profileXmlPath, "2", "Profile2", "", "", 0));
    DDeviceKeyboardLink *link = page.m_keyboardLinkMap.value(pathOf(shown ? first : second));
    const QByteArray file = link->m_profileXmlPath;
    if (!shown)
        QVERIFY(makeProfileFile(file));

    // What one switch writes.
    FileWrites writes(QFile::decodeName(file));
    QVERIFY(writes.isWatching());
    emit link->sigCustomEventChangProfile(2);
    QCOMPARE(writes.count(), 0); // not at once
    QTRY_COMPARE(m_store.getProfileIndex(file), 2);
    QVERIFY(page.m_pendingProfileSwitches.isEmpty());
    const int perSwitch = writes.count();
    QVERIFY(perSwitch > 0);
    QCOMPARE(page.m_currentProfileIndex, shown ? 2 : 1);

    // 2, 1, 2, ... 2, 1: only the last is applied.
    for (int press = 0; press < 1000; ++press)
        emit link->sigCustomEventChangProfile(press % 2 == 0 ? 2 : 1);
    QCOMPARE(writes.count(), perSwitch);
    QCOMPARE(link->m_profileIndex, 2);
    if (quit)
        page.closeAllLinks();
    else
        QTRY_COMPARE(link->m_profileIndex, 1);
    QCOMPARE(m_store.getProfileIndex(file), 1);
    QCOMPARE(link->m_profileIndex, 1);
    QCOMPARE(writes.count(), 2 * perSwitch);
    QCOMPARE(page.m_currentProfileIndex, 1);
    // Nothing is left to apply after the quit's.
    QVERIFY(page.m_pendingProfileSwitches.isEmpty());
    if (quit)
        return;

    // Presses that end where they began store nothing.
    for (int press = 0; press < 1000; ++press)
        emit link->sigCustomEventChangProfile(press % 2 == 0 ? 2 : 1);
    QTRY_VERIFY(page.m_pendingProfileSwitches.isEmpty());
    QCOMPARE(writes.count(), 2 * perSwitch);
    QCOMPARE(m_store.getProfileIndex(file), 1);
}

void tst_DeviceChanges::profileSwitchAfterIdleParsesOnAWorker_data()
{
    QTest::addColumn<bool>("shown"); // the key is on the shown keyboard
    QTest::newRow("shown keyboard") << true;
    QTest::newRow("another keyboard") << false;
}

// After a pause in which the store let the profile's document go, a
// switch pressed on the keyboard has the file read on a worker while the
// presses settle: the GUI thread applies it without parsing anything.
void tst_DeviceChanges::profileSwitchAfterIdleParsesOnAWorker()
{
    QFETCH(bool, shown);
    const Device first = m_emulator->layer.addModel("BX427");
    const Device second = m_emulator->layer.addModel("BX345");
    QVERIFY(open({ first, second }));
    DDevicePage &page = *m_page;
    DDeviceKeyboardLink *link = page.m_keyboardLinkMap.value(pathOf(shown ? first : second));
    const QByteArray file = link->m_profileXmlPath;
    if (!shown)
        QVERIFY(makeProfileFile(file));
    QVERIFY(m_store.createProfile(file, "2", "Profile2", "", "", 0));

    const storetest::KeptDocumentsDropped paused;
    QCOMPARE(xmlDocumentCache::instance().documentCount(), std::size_t(0));
    const uint64_t parsesBefore = xmlDocumentCache::parsesOnThisThread();

    emit link->sigCustomEventChangProfile(2);
    QTRY_VERIFY(page.m_pendingProfileSwitches.isEmpty());
    QCOMPARE(xmlDocumentCache::parsesOnThisThread(), parsesBefore);
    QCOMPARE(m_store.getProfileIndex(file), 2);
    QCOMPARE(link->m_profileIndex, 2);
    QCOMPARE(page.m_currentProfileIndex, shown ? 2 : 1);
}

void tst_DeviceChanges::dpiKey_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown mouse") << true;
    QTest::newRow("mouse not shown") << false;
}

// The DPI key steps the shown mouse's level and sends it; a mouse that is
// not shown sends nothing, and nothing is sent to the shown one for it.
void tst_DeviceChanges::dpiKey()
{
    QFETCH(bool, shown);
    const Device first = m_emulator->layer.addModel("BX410");
    const Device second = m_emulator->layer.addModel("BX410");
    QVERIFY(open({ first, second }));
    DDevicePage &page = *m_page;
    QCOMPARE(shownPath(page), pathOf(first));
    QVERIFY(flush(page.m_mainHidInterFace, first));
    first->clearReceived();
    const Device mouse = shown ? first : second;
    DDeviceKeyboardLink *link = page.m_keyboardLinkMap.value(pathOf(mouse));
    QSignalSpy handled(link, &DDeviceKeyboardLink::sigMouseTriggeredDPIkey); // after the page's slot
    mouse->injectMouseReport(32, 0);
    mouse->injectMouseReport(0, 0);
    QVERIFY(handled.wait(5000));
    if (shown) // applied once the presses settle
        QTRY_COMPARE(m_store.getDpiUsingIndex(page.m_profileXmlPath, "1"), 4);
    QVERIFY(!page.m_dpiKeySave->isPending());
    QVERIFY(flush(page.m_mainHidInterFace, first));
    QVERIFY(flush(link->m_hidInterFace, mouse));
    const int level = m_store.getDpiUsingIndex(page.m_profileXmlPath, "1");
    if (shown) {
        QCOMPARE(level, 4);
        QCOMPARE(first->receivedReports(0x41).size(), 1);
        QCOMPARE(first->receivedReports(0x41).first().at(6), char(3)); // the level, from 0
    } else {
        QCOMPARE(level, 3);
        QVERIFY(first->receivedReports(0x41).isEmpty());
        QVERIFY(second->receivedReports(0x41).isEmpty());
    }
}

// Presses of the DPI key faster than a save are applied as one step of
// that many levels once they settle; presses that go round to the level in
// use send and save nothing.
void tst_DeviceChanges::dpiKeyFloodSavesOnce()
{
    const Device mouse = m_emulator->layer.addModel("BX410");
    QVERIFY(open({ mouse }));
    DDevicePage &page = *m_page;
    DDeviceKeyboardLink *link = page.m_keyboardLinkMap.value(pathOf(mouse));
    QVERIFY(flush(page.m_mainHidInterFace, mouse));
    QCOMPARE(m_store.getDpiUsingIndex(page.m_profileXmlPath, "1"), 3);
    const QString file = QFile::decodeName(page.m_profileXmlPath);
    FileWrites writes(file);
    QVERIFY(writes.isWatching());
    mouse->clearReceived();
    for (int press = 0; press < 7; ++press)
        emit link->sigMouseTriggeredDPIkey();
    QCOMPARE(writes.count(), 0);
    QTRY_COMPARE(m_store.getDpiUsingIndex(page.m_profileXmlPath, "1"), 5); // 3 + 7 of 5 levels
    QVERIFY(flush(page.m_mainHidInterFace, mouse));
    QCOMPARE(mouse->receivedReports(0x41).size(), 1);
    QCOMPARE(mouse->receivedReports(0x41).first().at(6), char(4));
    const int perStep = writes.count();
    QVERIFY(perStep > 0);

    for (int press = 0; press < 10; ++press)
        emit link->sigMouseTriggeredDPIkey();
    QTRY_VERIFY(!page.m_dpiKeySave->isPending());
    QVERIFY(flush(page.m_mainHidInterFace, mouse));
    QCOMPARE(mouse->receivedReports(0x41).size(), 1);
    QCOMPARE(writes.count(), perStep);
    QCOMPARE(m_store.getDpiUsingIndex(page.m_profileXmlPath, "1"), 5);
}

void tst_DeviceChanges::dpiKeyPressesOutliveARefresh_data()
{
    QTest::addColumn<bool>("language");
    QTest::newRow("language change") << true;
    QTest::newRow("theme change") << false;
}

// A change of language or theme redraws the DPI view from the profile while
// the mouse's own DPI key presses wait to settle: the presses land first,
// and the level the redraw sends back to the mouse is the one they chose.
void tst_DeviceChanges::dpiKeyPressesOutliveARefresh()
{
    QFETCH(bool, language);
    const Device mouse = m_emulator->layer.addModel("BX410");
    QVERIFY(open({ mouse }));
    DDevicePage &page = *m_page;
    DDeviceKeyboardLink *link = page.m_keyboardLinkMap.value(pathOf(mouse));
    QVERIFY(flush(page.m_mainHidInterFace, mouse));
    QCOMPARE(m_store.getDpiUsingIndex(page.m_profileXmlPath, "1"), 3);
    mouse->clearReceived();
    emit link->sigMouseTriggeredDPIkey();
    emit link->sigMouseTriggeredDPIkey();
    QVERIFY(page.m_dpiKeySave->isPending());
    if (language)
        page.updataAllUI();
    else
        page.changAppTheme();
    QTRY_VERIFY(!page.m_dpiKeySave->isPending());
    QCOMPARE(m_store.getDpiUsingIndex(page.m_profileXmlPath, "1"), 5);
    QVERIFY(flush(page.m_mainHidInterFace, mouse));
    const QList<QByteArray> sent = mouse->receivedReports(0x41);
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent.last().at(6), char(4)); // the level, from 0
}

void tst_DeviceChanges::dpiKeySteps_data()
{
    QTest::addColumn<QString>("enabled"); // levels 1 to 6, "1" enabled
    QTest::addColumn<int>("inUse");
    QTest::addColumn<int>("next"); // 0: nothing chosen, nothing announced
    QTest::newRow("next level") << "111111" << 3 << 4;
    QTest::newRow("after 5 back to 1") << "111111" << 5 << 1;
    QTest::newRow("disabled level skipped") << "110101" << 2 << 4;
    QTest::newRow("single level sent again") << "001000" << 3 << 3;
    QTest::newRow("never the sniper level") << "000001" << 6 << 0;
    QTest::newRow("none enabled") << "000000" << 2 << 0;
    QTest::newRow("in use unknown") << "011111" << 0 << 2;
}

void tst_DeviceChanges::dpiKeySteps()
{
    QFETCH(QString, enabled);
    QFETCH(int, inUse);
    QFETCH(int, next);
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("zevrinProFile.xml"));
    QVERIFY(m_store.createXmlFile(path) && m_store.createProfile(path, "1", "Profile1", "", "", 1));
    for (int level = 1; level <= 6; ++level) {
        dpiConfigInfo info;
        info.index = level;
        info.selectStatus = enabled.at(level - 1) == '1' ? 1 : 0;
        info.dpiX = info.dpiY = 400 * level;
        QVERIFY(m_store.addDpiConfig(path, "1", info));
    }
    QVERIFY(m_store.setDpiUsingIndex(path, "1", inUse));
    DmouseConfigView view;
    view.setXmlPath(path.constData(), &m_store);
    view.loadDpiConfig();
    QCOMPARE(view.m_currentDpiIndex, inUse);
    QSignalSpy announced(&view, &DmouseConfigView::sigDpiConfigChanged);
    view.selectNextDpi();
    QCOMPARE(announced.count(), next ? 1 : 0);
    QCOMPARE(m_store.getDpiUsingIndex(path, "1"), next ? next : inUse);
    QCOMPARE(view.m_currentDpiIndex, next ? next : inUse);
}

// While a button with the sniper function is held the mouse is told to use
// the sixth level; the release names the level in use again, which stays.
// A level the user picks in the DPI view while the mouse's DPI key presses
// still settle replaces them: it is what the mouse is sent last and what the
// profile keeps.
void tst_DeviceChanges::dpiLevelPickedAfterKeyPresses()
{
    const Device mouse = m_emulator->layer.addModel("BX410");
    QVERIFY(open({ mouse }));
    DDevicePage &page = *m_page;
    DDeviceKeyboardLink *link = page.m_keyboardLinkMap.value(pathOf(mouse));
    QVERIFY(flush(page.m_mainHidInterFace, mouse));
    QCOMPARE(m_store.getDpiUsingIndex(page.m_profileXmlPath, "1"), 3);
    emit link->sigMouseTriggeredDPIkey();
    emit link->sigMouseTriggeredDPIkey();
    QVERIFY(page.m_dpiKeySave->isPending());

    const QList<DDpiConfigListItem *> rows = page.m_mouseConfigView->rows();
    const auto first = std::find_if(
        rows.cbegin(), rows.cend(), [](const DDpiConfigListItem *row) { return row->level().index == 1; });
    QVERIFY(first != rows.cend());
    auto *choice = (*first)->findChild<QRadioButton *>("radioButton_hasSet");
    QVERIFY(choice && choice->isEnabled());
    choice->click();
    QCOMPARE(m_store.getDpiUsingIndex(page.m_profileXmlPath, "1"), 1);
    QTRY_VERIFY(!page.m_dpiKeySave->isPending());
    QVERIFY(flush(page.m_mainHidInterFace, mouse));
    QCOMPARE(m_store.getDpiUsingIndex(page.m_profileXmlPath, "1"), 1);
    QCOMPARE(mouse->receivedReports(0x41).last().at(6), char(0)); // level 1, counted from 0
}

void tst_DeviceChanges::departedDeviceKeepsWhatItAskedFor_data()
{
    QTest::addColumn<bool>("unplugged"); // else the page closes (no quit first)
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("light"); // a light the keyboard reported waits; else a profile switch
    QTest::newRow("shown keyboard unplugged, switch waiting") << true << true << false;
    QTest::newRow("other keyboard unplugged, switch waiting") << true << false << false;
    QTest::newRow("page closed, switch waiting") << false << true << false;
    QTest::newRow("page closed, light waiting") << false << true << true;
}

// What a keyboard asked for with its own keys (a profile switch, a light)
// and the page still waits to store when the keyboard goes, or the page
// with it, is stored in the keyboard's file first.
void tst_DeviceChanges::departedDeviceKeepsWhatItAskedFor()
{
    QFETCH(bool, unplugged);
    QFETCH(bool, shown);
    QFETCH(bool, light);
    const Device first = m_emulator->layer.addModel("BX427");
    const Device second = m_emulator->layer.addModel("BX345");
    QVERIFY(open({ first, second }));
    const Device keyboard = shown ? first : second;
    DDeviceKeyboardLink *link = m_page->m_keyboardLinkMap.value(pathOf(keyboard));
    const QByteArray file = link->m_profileXmlPath;
    if (shown)
        QVERIFY(m_store.createProfile(file, "2", "Profile2", "", "", 0));
    else
        QVERIFY(makeProfileFile(file));

    if (light) {
        link->saveLightConfig(0); // the page keeps the keyboard's own light from now on
        QByteArray values(12, 0); // effect 9, brightness 1, speed 2, red
        values[0] = 9;
        values[1] = 1;
        values[2] = 2;
        values[3] = char(0xff);
        reportLightChange(*keyboard, 0x07, values);
        QTRY_VERIFY(link->hasPendingSaves());
    } else {
        emit link->sigCustomEventChangProfile(2);
        QVERIFY(!m_page->m_pendingProfileSwitches.isEmpty());
    }

    if (unplugged) {
        m_emulator->layer.unplug(keyboard);
        relist({ shown ? second : first }, false);
        QVERIFY(!m_page->m_keyboardLinkMap.contains(pathOf(keyboard)));
    } else {
        m_page.reset();
    }
    if (light) {
        QCOMPARE(m_store.getLightUsingIndex(file, "1", 0), 9);
        colorInfoData stored;
        QVERIFY(m_store.getLightInfo(file, "1", 0, 9, stored));
        QCOMPARE(stored.ledBrightness, 1);
    } else {
        QCOMPARE(m_store.getProfileIndex(file), 2);
    }
    if (m_page) // nothing waits any more
        QTRY_VERIFY(!m_page->m_profileSwitchSave->isPending());
    QCOMPARE(m_store.getProfileIndex(file), light ? 1 : 2);
}

// Two keyboards of one model: the one not shown changes its side light, and
// its settled save lands in its own file. The light tab shows the other
// keyboard's profile and stays on the zone it was on.
void tst_DeviceChanges::otherKeyboardsLightLeavesTheShownPanel()
{
    const Device first = m_emulator->layer.addModel("BX345");
    const Device second = m_emulator->layer.addModel("BX345");
    QVERIFY(open({ first, second }));
    DDevicePage &page = *m_page;
    QCOMPARE(shownPath(page), pathOf(first));
    DDeviceKeyboardLink *other = page.m_keyboardLinkMap.value(pathOf(second));
    QVERIFY(other && other != page.m_currentKeyboardLink);
    QVERIFY(!page.m_currentKeyboardLink->m_sideLightTypeList.modes.isEmpty());
    const QByteArray file = other->m_profileXmlPath;
    QVERIFY(file != page.m_profileXmlPath);
    QVERIFY(makeProfileFile(file));
    page.m_hidDeviceType = 3; // a keyboard that reports its own light changes
    page.ui->pushButton_Led->click();
    QVERIFY(page.m_isLightPageShown);
    QVERIFY(!page.ui->pushButton_SideLed->isChecked());
    other->saveLightConfig(1); // the page keeps the keyboard's own light from now on

    QSignalSpy saved(other, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
    QByteArray values(12, 0); // effect 2, brightness 1, speed 2, red
    values[0] = 2;
    values[1] = 1;
    values[2] = 2;
    values[3] = char(0xff);
    reportLightChange(*second, 0x08, values);
    QVERIFY(saved.wait(5000));
    QCOMPARE(m_store.getLightUsingIndex(file, "1", 1), 2);
    QVERIFY(!page.ui->pushButton_SideLed->isChecked());
    QVERIFY(page.ui->stackedWidget->currentWidget() != page.ui->page_SideLed);
}

void tst_DeviceChanges::sniperKey()
{
    const Device mouse = m_emulator->layer.addModel("BX410");
    QVERIFY(open({ mouse }));
    DDevicePage &page = *m_page;
    DDeviceKeyboardLink *link = page.m_keyboardLinkMap.value(pathOf(mouse));
    QVERIFY(m_store.replaceCustomKeyInfo(link->m_profileXmlPath, "1", "16", "Forward", "4", "1", "0", "7"));
    QVERIFY(flush(page.m_mainHidInterFace, mouse));
    mouse->clearReceived();
    mouse->injectMouseReport(16, 0);
    QTRY_COMPARE(mouse->receivedReports(0x41).size(), 1);
    QCOMPARE(mouse->receivedReports(0x41).last().at(6), char(5));
    mouse->injectMouseReport(0, 0);
    QTRY_COMPARE(mouse->receivedReports(0x41).size(), 2);
    QCOMPARE(mouse->receivedReports(0x41).last().at(6), char(2));
    QCOMPARE(m_store.getDpiUsingIndex(page.m_profileXmlPath, "1"), 3);
}

// The firmware upgrade's 0x0B reply and the LCD replies go to the main
// window as they came.
void tst_DeviceChanges::relays()
{
    const Device keyboard = m_emulator->layer.addModel("BX427");
    QVERIFY(open({ keyboard }));
    QSignalSpy upgrade(m_page.get(), &DDevicePage::sigQN9080Recv0x0bCmd_MainPage);
    QSignalSpy lcd(m_page.get(), &DDevicePage::sigRecvedLcdScreenBack_Response02);
    keyboard->sendReport(keyboard->makeReport(0x0B, QByteArray(), 7));
    keyboard->sendReport(keyboard->makeReport(0x23, QByteArray(), 2));
    QTRY_COMPARE(lcd.count(), 1);
    QCOMPARE(upgrade.count(), 1);
    QCOMPARE(upgrade.first(), QVariantList { 7 });
    QCOMPARE(lcd.first(), (QVariantList { 0x23, 2 }));
}

QTEST_MAIN(tst_DeviceChanges)
#include "tst_devicechanges.moc"
