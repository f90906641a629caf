// The device page's road: device strip and links, first load of a device
// (its profile file and defaults), switching devices, and what applying a
// profile sends to the emulated keyboard and mouse.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include "app/ddatamanager.h"
#include "app/logcollectclass.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/ddevicepage.h"
#include "devicepage/keyboardimagepage.h"
#include "emulator/emulatedcommands.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "keys/keyboardpage.h"
#include "lighting/colorwheeltool.h"
#include "lighting/lightdealmain.h"
#include "linktestsupport.h"
#include "mouse/dmouseviews.h"
#include "mouse/mouselightdealmain.h"
#include "store/xmlinterface.h"
#include "testsupport.h"

using namespace linktest;

namespace {
struct Model
{
    const char *name;
    int keys;
    int transparentImg;
};
const Model kModels[] = { { "BX427", 104, 0 }, { "BX345", 87, 1 }, { "BX404", 87, 0 }, { "BX432", 69, 0 },
    { "BX410", 0, 0 }, { "Dongle", 0, 0 }, { "BX348", 82, 0 }, { "BX307", 82, 0 }, { "BX455", 99, 0 },
    { "BX413", 97, 0 }, { "BX372", 21, 0 } };

hidStructInfo recordOf(const std::shared_ptr<EmulatedDevice> &device)
{
    return linktest::recordOf(device->vendorPath(), device->model(), device->type());
}

QString profileFileOf(const std::shared_ptr<EmulatedDevice> &device)
{
    return DDataManager::instance()->m_userConfigDir + "/" + device->model() + "/"
        + QString::fromLatin1(device->serial()) + "/zevrinProFile.xml";
}

QList<QByteArray> settingsSent(const std::shared_ptr<EmulatedDevice> &device, quint8 command)
{
    QList<QByteArray> sent;
    for (const QByteArray &report : device->receivedReports(command))
        if (report.at(2) != 1) // byte 2 = 1 is a query
            sent << report;
    return sent;
}

// The commands after the greeting's last query, in order, handshakes aside.
QList<int> commandsAfterGreeting(const std::shared_ptr<EmulatedDevice> &device)
{
    QList<int> commands;
    for (const QByteArray &report : device->receivedReports()) {
        const int command = static_cast<unsigned char>(report.at(1));
        if (command != 0x01 && command != 0x0D && !(report.at(2) == 1 && (command == 7 || command == 8)))
            commands << command;
    }
    return commands.mid(commands.indexOf(0x02) + 1);
}

// The page's own label of that name (the strip's entries have theirs).
QLabel *pageLabel(DDevicePage &page, const char *name)
{
    for (QLabel *label : page.findChildren<QLabel *>(name)) {
        QObject *owner = label->parent();
        while (owner && !qobject_cast<DDeviceListItem *>(owner))
            owner = owner->parent();
        if (!owner)
            return label;
    }
    return nullptr;
}

// Reports reach the device from the channel's thread: a marker queued last
// shows that everything queued before it has arrived.
QList<int> commandsAfterFlush(DDevicePage &page, const std::shared_ptr<EmulatedDevice> &device)
{
    unsigned char marker[64] = { 0x01, 0x7E };
    const int markersBefore = device->receivedReports(0x7E).size();
    page.m_mainHidInterFace->sendCmd(marker, 64);
    if (!QTest::qWaitFor([&] { return device->receivedReports(0x7E).size() > markersBefore; }, 5000))
        return { -1 };
    QList<int> commands = commandsSent(*device);
    commands.removeAll(0x7E);
    return commands;
}

// Earlier sends may still sit in the channel's queue: let them arrive before
// the device forgets what it received, so they are not taken for the next
// step's reports.
void clearAfterFlush(DDevicePage &page, const std::shared_ptr<EmulatedDevice> &device)
{
    commandsAfterFlush(page, device);
    device->clearReceived();
}

QString currentPage(DDevicePage &page, const char *stack)
{
    return page.findChild<QStackedWidget *>(stack)->currentWidget()->objectName();
}
} // namespace

class tst_DeviceRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keyboardThenMouse();
    void keyboardDefaults_data();
    void keyboardDefaults();
    void customLightKeysByKeyCount_data();
    void customLightKeysByKeyCount();
    void restartKeepsTheProfile();
    void receiverOnly();
    void twoKeyboardsShowTheFirst();
    void linksOpenSideBySide();
    void noSerialLoadsNothing_data();
    void noSerialLoadsNothing();
    void lateDeviceGetsItsProfile_data();
    void lateDeviceGetsItsProfile();
    void switching_data();
    void switching();
    void keyboardApply();
    void keyboardApplyMusicalRhythm();
    void keyboardApplyCustomAndMarks();
    void mouseApply();
    void mouseRateOutOfRange();
    void keyboardApplyHoldsValuesInRange();
    void mouseApplyHoldsValuesInRange();
    void effectButtons_data();
    void effectButtons();
    void languageFollowsShownDevice();

private:
    // Opens the devices on a fresh page; true when the list was built.
    bool open(const QList<std::shared_ptr<EmulatedDevice>> &devices);

    ScopedDataHome m_home;
    xmlInterface m_store;
    std::unique_ptr<EmulatorScope> m_emulator;
    std::unique_ptr<DDevicePage> m_page;
};

void tst_DeviceRoad::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    quietHidLog();
    DDataManager *data = DDataManager::instance();
    QVERIFY(data->m_userConfigDir.startsWith(m_home.path()));
    for (const Model &model : kModels) {
        data->m_hidNameList << model.name;
        hidListInfo info;
        copyFixedText(info.hidName, model.name);
        info.keyNum = model.keys;
        info.transparentImg = model.transparentImg;
        info.SizeWidth = 600;
        info.SizeHeight = 240;
        data->m_hidListInfoMap.insert(model.name, info);
        data->m_hidKeyNumMap.insert(model.name, model.keys);
        data->m_hidLikeNameMap.insert(model.name, QString("%1 like").arg(model.name));
    }
    DDevicePage::setLinkWaitMs(5000);
}

void tst_DeviceRoad::init()
{
    QDir(DDataManager::instance()->m_userConfigDir).removeRecursively();
    QDir().mkpath(DDataManager::instance()->m_userConfigDir);
    HidTimings timings = EmulatorScope::fastTimings();
    timings.handshakeMs = 100;
    m_emulator = std::make_unique<EmulatorScope>(timings);
}

void tst_DeviceRoad::cleanup()
{
    if (m_page)
        m_page->closeAllLinks();
    m_page.reset();
    m_emulator.reset();
    DDevicePage::setLinkWaitMs(5000);
}

bool tst_DeviceRoad::open(const QList<std::shared_ptr<EmulatedDevice>> &devices)
{
    m_page = std::make_unique<DDevicePage>();
    m_page->setXmlPath("", &m_store);
    QList<hidStructInfo> records;
    for (const auto &device : devices)
        records << recordOf(device);
    return m_page->updateHidDeviceList(records);
}

// A keyboard and a mouse: two entries; the keyboard is loaded (file made,
// lights set), then the page ends on the mouse, loaded too.
void tst_DeviceRoad::keyboardThenMouse()
{
    const auto keyboard = m_emulator->layer.addModel("BX427");
    const auto mouse = m_emulator->layer.addModel("BX410");
    QVERIFY(open({ keyboard, mouse }));
    DDevicePage &page = *m_page;
    QCOMPARE(page.m_deviceItemList.size(), 2);
    QVERIFY(!page.m_deviceItemList.at(0)->isHidden() && !page.m_deviceItemList.at(1)->isHidden());
    QCOMPARE(page.m_oldDeviceItem, page.m_deviceItemList.at(1));
    QCOMPARE(page.m_mainHidInterFace, page.m_keyboardLinkMap.value(mouse->vendorPath())->m_hidInterFace);
    QVERIFY(page.m_mousePage && !page.m_keyboardPage);
    QCOMPARE(page.m_profileXmlPath, QFile::encodeName(profileFileOf(mouse)));
    QCOMPARE(pageLabel(page, "label_currentProfileName")->text(), QString("Profile1"));

    for (const auto &device : { keyboard, mouse }) {
        const QByteArray path = QFile::encodeName(profileFileOf(device));
        indexNameList profiles;
        m_store.getProfileList(path, profiles);
        QCOMPARE(profiles, (indexNameList { { "1", "Profile1" } }));
        QCOMPARE(page.m_keyboardLinkMap.value(device->vendorPath())->m_profileXmlPath, path);
    }
    const QByteArray keyboardFile = QFile::encodeName(profileFileOf(keyboard));
    QList<customLightInfo> lists;
    m_store.getCustomLightList(keyboardFile, "1", lists);
    QCOMPARE(lists.size(), 5);
    QCOMPARE(QByteArray(lists.at(0).name), QByteArray("Alphabets"));
    QCOMPARE(QByteArray(lists.at(1).name), QByteArray("WASD+Arrows"));
    QCOMPARE(QByteArray(lists.at(4).name), QByteArray("Custom 5"));
    QList<customLightKeyInfo> keys;
    m_store.getCustomLightKeys(keyboardFile, "1", "1", keys);
    QCOMPARE(keys.size(), 8);

    const QByteArray mouseFile = QFile::encodeName(profileFileOf(mouse));
    QList<dpiConfigInfo> levels;
    m_store.getDpiConfigList(mouseFile, "1", levels);
    QCOMPARE(levels.size(), 6);
    QCOMPARE(m_store.getDpiUsingIndex(mouseFile, "1"), 3);
    QCOMPARE(m_store.getSettingFeature(mouseFile, "1", 0), 2);

    // The keyboard got its key light, its sync state, then its side light; the mouse its
    // DPI level, polling rate and the three zones.
    QTRY_COMPARE(commandsAfterGreeting(keyboard), (QList<int> { 0x07, 0x17, 0x08 }));
    QCOMPARE(settingsSent(keyboard, 0x07).first().at(6), char(2));
    QTRY_VERIFY(mouse->receivedReports(0x41).size() >= 1);
    QCOMPARE(mouse->receivedReports(0x41).first().at(6), char(2));
    QTRY_VERIFY(mouse->receivedReports(0x46).size() >= 1);
    QCOMPARE(mouse->receivedReports(0x46).first().at(6), char(2));
    const auto zones = [&mouse] {
        QList<int> sent;
        for (const QByteArray &report : mouse->receivedReports(0x42))
            sent << report.at(2);
        return sent;
    };
    // The link states, read at the end of the load, send the scroll and logo
    // zones again with them.
    QTRY_COMPARE(zones(), (QList<int> { 0, 1, 2, 1, 2 }));

    // Every link is in application mode from its next handshake on.
    for (const auto &device : { keyboard, mouse }) {
        const int before = device->receivedReports(0x01).size();
        QTRY_VERIFY_WITH_TIMEOUT(device->receivedReports(0x01).size() > before, 5000);
        QCOMPARE(device->receivedReports(0x01).last().at(6), char(0));
    }
}

void tst_DeviceRoad::keyboardDefaults_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("sideInUse"); // light1's usingIndex, and the effect of its item
    QTest::newRow("BX427: wave") << "BX427" << 2;
    QTest::newRow("BX345: breath") << "BX345" << 1;
    QTest::newRow("BX404: breath") << "BX404" << 1;
    QTest::newRow("BX432: static") << "BX432" << 0;
}

// A new profile file's lights: wave for the keys and the third light, the
// side light by model.
void tst_DeviceRoad::keyboardDefaults()
{
    QFETCH(QString, model);
    QFETCH(int, sideInUse);
    const auto keyboard = m_emulator->layer.addModel(model);
    QVERIFY(open({ keyboard }));
    const QByteArray file = QFile::encodeName(profileFileOf(keyboard));
    QCOMPARE(m_store.getLightUsingIndex(file, "1", 0), 2);
    QCOMPARE(m_store.getLightUsingIndex(file, "1", 1), sideInUse);
    QCOMPARE(m_store.getLightUsingIndex(file, "1", 2), 2);
    colorInfoData side;
    QVERIFY(m_store.getLightInfo(file, "1", 1, sideInUse, side));
    QCOMPARE(QList<int>({ side.ledBrightness, side.ledSpeed, side.ledModeR, side.ledModeType }),
        QList<int>({ 3, 3, 255, 1 }));
    // The load sent the keys' light, the sync state and then the side light
    // in use, once, with the stored values.
    QVERIFY(!commandsAfterFlush(*m_page, keyboard).contains(-1));
    QList<int> applied = commandsAfterGreeting(keyboard);
    applied.removeAll(0x7E); // the flush's marker
    QCOMPARE(applied, (QList<int> { 0x07, 0x17, 0x08 }));
    const QList<QByteArray> sideSent = settingsSent(keyboard, 0x08);
    QCOMPARE(sideSent.size(), 1);
    QCOMPARE(
        sideSent.first().mid(6, 4).toHex(' '), QByteArray::number(sideInUse, 16).rightJustified(2, '0') + " 03 03 ff");
}

void tst_DeviceRoad::customLightKeysByKeyCount_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("up"); // row and column of Up in "WASD+Arrows"
    QTest::newRow("BX348, 82 keys: the 80-key board") << "BX348"
                                                      << "4 14";
    QTest::newRow("BX307, 82 keys") << "BX307"
                                    << "4 15";
    QTest::newRow("69 keys: the 84-key board") << "BX432"
                                               << "4 14";
    QTest::newRow("97 keys: the 98-key board") << "BX413"
                                               << "4 14";
    QTest::newRow("99 keys: the 98-key board") << "BX455"
                                               << "4 14";
    QTest::newRow("a count without a board: the full board") << "BX372"
                                                             << "4 16";
}

// A new profile's custom lights take the keys of the board of the device's
// key count.
void tst_DeviceRoad::customLightKeysByKeyCount()
{
    QFETCH(QString, model);
    QFETCH(QString, up);
    const auto keyboard = m_emulator->layer.addModel(model);
    QVERIFY(open({ keyboard }));
    QList<customLightKeyInfo> keys;
    m_store.getCustomLightKeys(m_page->m_profileXmlPath, "1", "1", keys);
    QString place;
    for (const customLightKeyInfo &key : qAsConst(keys))
        if (QByteArray(key.keyCode) == "82")
            place = QString("%1 %2").arg(key.indexX).arg(key.indexY);
    QCOMPARE(place, up);
    keys.clear();
    m_store.getCustomLightKeys(m_page->m_profileXmlPath, "1", "0", keys);
    QCOMPARE(keys.size(), 34);
}

// The program started again finds the device's file: nothing is made anew
// and the profile in use is applied.
void tst_DeviceRoad::restartKeepsTheProfile()
{
    const auto keyboard = m_emulator->layer.addModel("BX427");
    QVERIFY(open({ keyboard }));
    const QByteArray file = m_page->m_profileXmlPath;
    QVERIFY(m_store.createProfile(file, "2", "Evening", "", "", 0));
    colorInfoData breath;
    QVERIFY(m_store.getLightInfo(file, "1", 0, 2, breath));
    breath.ledType = 1;
    QVERIFY(m_store.addLightInfo(file, "2", breath));
    QVERIFY(m_store.setLightUsingIndex(file, "2", 0, 1));
    QVERIFY(m_store.setProfileIndex(file, 2));
    m_page->closeAllLinks();
    m_page.reset();

    keyboard->clearReceived();
    QVERIFY(open({ keyboard }));
    QCOMPARE(m_page->m_profileXmlPath, file);
    QCOMPARE(m_page->m_currentProfileIndex, 2);
    QCOMPARE(pageLabel(*m_page, "label_currentProfileName")->text(), QString("Evening"));
    indexNameList profiles;
    m_store.getProfileList(file, profiles);
    QCOMPARE(profiles.size(), 2);
    QVERIFY(commandsAfterFlush(*m_page, keyboard).contains(0x07));
    QCOMPARE(settingsSent(keyboard, 0x07).first().at(6), char(1));
}

// Only a receiver: a hidden entry and a link, no profile, the tip page.
void tst_DeviceRoad::receiverOnly()
{
    const auto receiver = m_emulator->layer.addModel("Dongle");
    QVERIFY(open({ receiver }));
    DDevicePage &page = *m_page;
    QCOMPARE(page.m_deviceItemList.size(), 1);
    QVERIFY(page.m_deviceItemList.first()->isHidden());
    DDeviceKeyboardLink *link = page.m_keyboardLinkMap.value(receiver->vendorPath());
    QVERIFY(link);
    QVERIFY(link->m_profileXmlPath.isEmpty());
    QVERIFY(!page.m_oldDeviceItem);
    QCOMPARE(currentPage(page, "stackedWidget_KeyboardArea"), QString("page_TipShow"));
    QCOMPARE(pageLabel(page, "label_currentProfileName")->text(), QString("Profile 1"));
    QVERIFY(
        QDir(DDataManager::instance()->m_userConfigDir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

void tst_DeviceRoad::twoKeyboardsShowTheFirst()
{
    const auto first = m_emulator->layer.addModel("BX427");
    const auto second = m_emulator->layer.addModel("BX345");
    QVERIFY(open({ first, second }));
    QCOMPARE(m_page->m_oldDeviceItem->m_hidPath, first->vendorPath());
    QCOMPARE(m_page->m_profileXmlPath, QFile::encodeName(profileFileOf(first)));
    // The second keyboard's link keeps its own file; it is not made yet.
    QCOMPARE(m_page->m_keyboardLinkMap.value(second->vendorPath())->m_profileXmlPath,
        QFile::encodeName(profileFileOf(second)));
    QVERIFY(!QFile::exists(profileFileOf(second)));
}

// A list's links are all open before the page waits for any device's
// light-mode lists: every keyboard is asked for them before any answers,
// and each link still gets its lists, then its own profile file.
void tst_DeviceRoad::linksOpenSideBySide()
{
    const QStringList models { "BX427", "BX345", "BX404" };
    auto meeting = std::make_shared<DeviceMeeting>(models.size());
    QList<std::shared_ptr<EmulatedDevice>> devices;
    for (int i = 0; i < models.size(); ++i) {
        const auto device = m_emulator->layer.addModel(models.at(i));
        const EmulatedDevice::CommandHandler answer = defaultEmulatedCommands(0).at(0x0A);
        device->setCommandHandler(0x0A, [meeting, answer, i](EmulatedDevice &d, const hidReport &request) {
            if (meeting->waitForAll())
                meeting->waitForTurn(i);
            answer(d, request);
            meeting->answeredOne();
        });
        devices << device;
    }
    QVERIFY(open(devices));

    QVERIFY2(!meeting->hasFailed(), "a keyboard was asked for its lists only after another had answered");
    for (const auto &device : devices) {
        const DDeviceKeyboardLink *link = m_page->m_keyboardLinkMap.value(device->vendorPath());
        QVERIFY(link->m_lightModeListReceived);
        QCOMPARE(link->m_profileXmlPath, QFile::encodeName(profileFileOf(device)));
    }
}

void tst_DeviceRoad::noSerialLoadsNothing_data()
{
    QTest::addColumn<QByteArray>("serial"); // empty: the device never answers
    QTest::newRow("serial later than the wait") << QByteArray();
    QTest::newRow("climbing serial") << QByteArray("../x").leftJustified(32, 'a');
}

// A device whose serial cannot name its folder is listed and shown, but
// nothing is loaded, made or sent; the page has no channel.
void tst_DeviceRoad::noSerialLoadsNothing()
{
    QFETCH(QByteArray, serial);
    const auto keyboard = m_emulator->layer.addModel("BX427");
    if (serial.isEmpty()) {
        keyboard->setCommandHandler(0x15, {});
        DDevicePage::setLinkWaitMs(200);
    } else {
        keyboard->setSerial(serial);
        keyboard->setCommandHandler(0x16, {}); // keeps its serial
    }
    QVERIFY(open({ keyboard }));
    DDevicePage &page = *m_page;
    QCOMPARE(page.m_deviceItemList.size(), 1);
    QVERIFY(!page.m_mainHidInterFace);
    QVERIFY(page.m_profileXmlPath.isEmpty());
    QVERIFY(!page.findChild<QWidget *>("hidDeviceShowFrame")->isEnabled());
    QVERIFY(
        QDir(DDataManager::instance()->m_userConfigDir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    QVERIFY(settingsSent(keyboard, 0x07).isEmpty());
}

void tst_DeviceRoad::lateDeviceGetsItsProfile_data()
{
    QTest::addColumn<int>("lostSerialReplies");
    QTest::addColumn<int>("refusedOpens"); // the device busy
    QTest::addColumn<int>("linkWaitMs"); // the page's wait for a device's first answers
    QTest::newRow("first serial reply lost") << 1 << 0 << 5000;
    QTest::newRow("first open refused") << 0 << 1 << 5000;
    QTest::newRow("serial replies lost past the wait") << 3 << 0 << 150;
    QTest::newRow("busy past the wait") << 0 << 3 << 150;
}

// A keyboard that misses its first chance, within the page's wait for it or
// past it, is loaded with its own profile once it answers: its file is made
// and in use on the page and its link (so its keys follow it), it gets its
// light, and the day log tells the story.
void tst_DeviceRoad::lateDeviceGetsItsProfile()
{
    QFETCH(int, lostSerialReplies);
    QFETCH(int, refusedOpens);
    QFETCH(int, linkWaitMs);
    QTemporaryDir logFolder;
    LogCollectClass dayLog;
    QCOMPARE(dayLog.openLogFile(QFile::encodeName(logFolder.path()).constData(), 1), 0);
    DDataManager::instance()->m_logCollect = &dayLog;
    const auto restoreLog = qScopeGuard([] { DDataManager::instance()->m_logCollect = nullptr; });
    HidTimings timings = hidTimings();
    timings.linkRetryMs = 100;
    setHidTimings(timings);
    DDevicePage::setLinkWaitMs(linkWaitMs);
    const auto keyboard = m_emulator->layer.addModel("BX427");
    keyboard->setLostReplies(0x15, lostSerialReplies);
    keyboard->setOpenFailures(refusedOpens);

    QVERIFY(open({ keyboard }));
    DDevicePage &page = *m_page;
    DDeviceKeyboardLink *link = page.m_keyboardLinkMap.value(keyboard->vendorPath());
    QVERIFY(link);
    const QByteArray file = QFile::encodeName(profileFileOf(keyboard));
    QTRY_COMPARE_WITH_TIMEOUT(page.m_profileXmlPath, file, 10000);
    QCOMPARE(link->m_profileXmlPath, file);
    QCOMPARE(page.m_mainHidInterFace, link->m_hidInterFace);
    QCOMPARE(page.m_currentDeviceSnInfo, QString::fromLatin1(keyboard->serial()));
    QVERIFY(page.findChild<QWidget *>("hidDeviceShowFrame")->isEnabled());
    QVERIFY(QFileInfo::exists(profileFileOf(keyboard)));
    QTRY_VERIFY(!settingsSent(keyboard, 0x07).isEmpty());

    dayLog.flush();
    QString text;
    for (const QFileInfo &log : QDir(logFolder.path()).entryInfoList(QDir::Files)) {
        QFile in(log.filePath());
        QVERIFY(in.open(QIODevice::ReadOnly));
        text += QString::fromLocal8Bit(in.readAll());
    }
    const QString tries = lostSerialReplies > 0 ? "answered its serial query at try %1" : "opened at try %1";
    QVERIFY2(text.contains(tries.arg(std::max(lostSerialReplies, refusedOpens) + 1)), qPrintable(text));
    // Past the wait the device was first listed without its serial.
    if (linkWaitMs < 1000)
        QVERIFY2(text.contains("Opened BX427 at " + keyboard->vendorPath() + ", serial (none)"), qPrintable(text));
}

void tst_DeviceRoad::switching_data()
{
    QTest::addColumn<int>("from"); // index into the devices: 0, 1 keyboards; 2, 3 mice
    QTest::addColumn<int>("to");
    QTest::newRow("keyboard to keyboard") << 0 << 1;
    QTest::newRow("keyboard to mouse") << 0 << 2;
    QTest::newRow("mouse to keyboard") << 2 << 0;
    QTest::newRow("mouse to mouse") << 2 << 3;
}

// A press on another entry rebuilds the views for its kind, makes the
// engine of that kind leave light sync, and moves labels, record, link and
// channel to it; every link goes back to application mode.
void tst_DeviceRoad::switching()
{
    QFETCH(int, from);
    QFETCH(int, to);
    const QList<std::shared_ptr<EmulatedDevice>> devices = { m_emulator->layer.addModel("BX427"),
        m_emulator->layer.addModel("BX345"), m_emulator->layer.addModel("BX410"), m_emulator->layer.addModel("BX410") };
    QVERIFY(open(devices));
    DDevicePage &page = *m_page;
    const auto press = [&](int index) {
        DDeviceListItem *item = page.m_deviceItemMap.value(devices.at(index)->vendorPath());
        emit item->sigDeviceItemPressed();
    };
    if (page.m_oldDeviceItem != page.m_deviceItemMap.value(devices.at(from)->vendorPath()))
        press(from);
    QCOMPARE(page.m_oldDeviceItem->m_hidPath, devices.at(from)->vendorPath());

    for (DDeviceKeyboardLink *link : qAsConst(page.m_keyboardLinkMap)) {
        link->m_isOnboardMode = 1;
        link->engineSettingsChanged();
        link->m_hidInterFace->m_isAppMode = false;
    }
    page.m_lightDealMain->setLightSynchronize(true);
    page.m_mouseLightDealMain->m_isLightSynchronize = true;
    QVERIFY(commandsAfterFlush(page, devices.at(from)) != QList<int> { -1 });
    const int syncReports = devices.at(0)->receivedReports(0x17).size();
    press(to);

    const auto &target = devices.at(to);
    DDeviceListItem *shown = page.m_deviceItemMap.value(target->vendorPath());
    QCOMPARE(page.m_oldDeviceItem, shown);
    QVERIFY(!shown->findChild<QFrame *>("frame")->isHidden());
    QCOMPARE(QString::fromLatin1(page.m_currentHidStructInfo.hidPath), target->vendorPath());
    QCOMPARE(page.m_mainHidInterFace, page.m_keyboardLinkMap.value(target->vendorPath())->m_hidInterFace);
    QCOMPARE(pageLabel(page, "label_DeviceName")->text(), target->model() + " like");
    const bool mouse = target->type() == 1;
    QCOMPARE(bool(page.m_mousePage), mouse);
    QCOMPARE(bool(page.m_keyboardPage), !mouse);
    QCOMPARE(page.m_lightDealMain->isLightSynchronize(), mouse);
    QCOMPARE(page.m_mouseLightDealMain->m_isLightSynchronize, !mouse);
    QCOMPARE(page.m_lightDealMain->m_isPreviewShown, !mouse);
    if (from == 0 && to == 1) { // the keyboard engine says so through its keyboard
        QTRY_VERIFY(devices.at(0)->receivedReports(0x17).size() > syncReports);
        QCOMPARE(devices.at(0)->receivedReports(0x17).last().at(6), char(0));
    }
    QCOMPARE(page.m_mouseLightDealMain->m_isPreviewShown, mouse);
    QCOMPARE(page.m_profileXmlPath, QFile::encodeName(profileFileOf(target)));
    QVERIFY(QFile::exists(profileFileOf(target)));
    for (DDeviceKeyboardLink *link : qAsConst(page.m_keyboardLinkMap)) {
        QCOMPARE(link->m_isOnboardMode, 0);
        QVERIFY(link->m_hidInterFace->m_isAppMode);
    }

    // The shown entry again, and entering the page again: nothing changes.
    QVERIFY(commandsAfterFlush(page, target) != QList<int> { -1 });
    target->clearReceived();
    QObject *views = mouse ? static_cast<QObject *>(page.m_mousePage) : page.m_keyboardPage;
    press(to);
    page.showFirstDevice();
    QCOMPARE(page.m_oldDeviceItem, shown);
    QCOMPARE(mouse ? static_cast<QObject *>(page.m_mousePage) : page.m_keyboardPage, views);
    QVERIFY(commandsAfterFlush(page, target).isEmpty());
}

// Applying sends the key light, the sync state, then the side light; the panel ends with
// the side light's configuration. A missing file changes only the index.
void tst_DeviceRoad::keyboardApply()
{
    const auto keyboard = m_emulator->layer.addModel("BX427");
    QVERIFY(open({ keyboard }));
    DDevicePage &page = *m_page;
    const QByteArray file = page.m_profileXmlPath;
    colorInfoData keys;
    QVERIFY(m_store.getLightInfo(file, "1", 0, 2, keys));
    keys.ledType = 0;
    keys.ledModeG = 77;
    QVERIFY(m_store.addLightInfo(file, "1", keys));
    QVERIFY(m_store.setLightUsingIndex(file, "1", 0, 0));
    clearAfterFlush(page, keyboard);
    page.loadKeyboardProfile(1);
    QCOMPARE(commandsAfterFlush(page, keyboard), (QList<int> { 0x07, 0x17, 0x08 }));
    const QByteArray sent = keyboard->receivedReports(0x07).first();
    QCOMPARE(sent.at(6), char(0));
    QCOMPARE(sent.at(10), char(77));
    QCOMPARE(sent.at(16), char(0)); // static has no colour cycle
    QCOMPARE(page.m_colorWheelTool->m_colorInfoData.ledKeyboardOrSide, 1);
    QVERIFY(!page.m_lightDealMain->isLightSynchronize());

    QVERIFY(QFile::remove(QFile::decodeName(file)));
    clearAfterFlush(page, keyboard);
    page.loadKeyboardProfile(3);
    QCOMPARE(page.m_currentProfileIndex, 3);
    QVERIFY(commandsAfterFlush(page, keyboard).isEmpty());
    QCOMPARE(page.m_colorWheelTool->m_colorInfoData.ledKeyboardOrSide, 1);
}

// Musical Rhythm runs on the program's light: no 0x07, and light sync is
// switched on and stored, whatever the profile said.
void tst_DeviceRoad::keyboardApplyMusicalRhythm()
{
    const auto keyboard = m_emulator->layer.addModel("BX427");
    QVERIFY(open({ keyboard }));
    DDevicePage &page = *m_page;
    const QByteArray file = page.m_profileXmlPath;
    colorInfoData rhythm;
    QVERIFY(m_store.getLightInfo(file, "1", 0, 2, rhythm));
    rhythm.ledType = 100;
    QVERIFY(m_store.addLightInfo(file, "1", rhythm));
    QVERIFY(m_store.setLightUsingIndex(file, "1", 0, 100));
    QVERIFY(m_store.setSynchronizeStatus(file, "1", 0));
    clearAfterFlush(page, keyboard);
    page.loadKeyboardProfile(1);
    QCOMPARE(commandsAfterFlush(page, keyboard), (QList<int> { 0x17, 0x08 }));
    QCOMPARE(keyboard->receivedReports(0x17).first().at(6), char(1));
    QCOMPARE(m_store.getSynchronizeStatus(file, "1"), 1);
    QVERIFY(page.findChild<QCheckBox *>("checkBox_LightSynchronize")->isChecked());
    QVERIFY(page.m_lightDealMain->isLightSynchronize());
    QCOMPARE(page.m_curLedIndex, 14);
}

// Custom lights put the keys above the picture even on a model whose
// picture lies over them; custom-key marks show only on the key and
// profile tabs.
void tst_DeviceRoad::keyboardApplyCustomAndMarks()
{
    const auto keyboard = m_emulator->layer.addModel("BX345"); // transparent picture
    QVERIFY(open({ keyboard }));
    DDevicePage &page = *m_page;
    const QByteArray file = page.m_profileXmlPath;
    QVERIFY(m_store.addCustomKeyInfo(file, "1", "4", "A", "0", "1", "0", "5"));
    QVERIFY(m_store.addCustomKeyInfo(file, "1", "250", "?", "0", "1", "0", "5"));
    const auto top = [&] {
        return page.m_deviceShowWidget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).last();
    };

    page.loadKeyboardProfile(1);
    QCOMPARE(top(), page.m_keyboardImagePage);
    for (int tab : { 1, -1, 0, 2 }) {
        page.m_stopPageIndexp = tab;
        page.loadKeyboardProfile(1);
        QCOMPARE(page.m_customKeyCodeList, (QStringList { "4", "250" }));
        QCOMPARE(page.m_keyboardPage->m_keyButtonMap.value(4)->isCustomKey(), tab == 0 || tab == 2);
    }

    colorInfoData custom;
    QVERIFY(m_store.getLightInfo(file, "1", 0, 2, custom));
    custom.ledType = 10;
    QVERIFY(m_store.addLightInfo(file, "1", custom));
    QVERIFY(m_store.setLightUsingIndex(file, "1", 0, 10));
    clearAfterFlush(page, keyboard);
    page.loadKeyboardProfile(1);
    // Custom puts the list in use into its slot (eight 0x09) before its 0x07.
    QCOMPARE(commandsAfterFlush(page, keyboard),
        (QList<int> { 0x09, 0x09, 0x09, 0x09, 0x09, 0x09, 0x09, 0x09, 0x07, 0x17, 0x08 }));
    QCOMPARE(keyboard->receivedReports(0x09).first().at(2), char(0));
    QCOMPARE(top(), page.m_keyboardPage);
}

// The mouse gets its DPI level, its polling rate (twice when the slider
// moves), each zone that has an item, and its sync state.
void tst_DeviceRoad::mouseApply()
{
    const auto mouse = m_emulator->layer.addModel("BX410");
    QVERIFY(open({ mouse }));
    DDevicePage &page = *m_page;
    const QByteArray file = page.m_profileXmlPath;
    QVERIFY(m_store.setDpiUsingIndex(file, "1", 5));
    QVERIFY(m_store.setSettingFeature(file, "1", 0, 3));
    QVERIFY(m_store.setLightUsingIndex(file, "1", 2, 7)); // no item for effect 7
    QVERIFY(m_store.addCustomKeyInfo(file, "1", "2", "Right", "4", "1", "0", "1"));
    QVERIFY(m_store.addCustomKeyInfo(file, "1", "-1", "", "4", "1", "0", "1"));
    clearAfterFlush(page, mouse);
    page.loadMouseProfile(1);
    QCOMPARE(commandsAfterFlush(page, mouse), (QList<int> { 0x41, 0x46, 0x46, 0x42, 0x42, 0x17 }));
    QCOMPARE(mouse->receivedReports(0x41).first().at(6), char(4));
    QCOMPARE(mouse->receivedReports(0x46).first().at(6), char(1));
    QCOMPARE(mouse->receivedReports(0x42).at(1).at(2), char(1));
    QCOMPARE(page.m_customKeyCodeList, (QStringList { "2", "-1" }));
    QCOMPARE(page.m_mouseKeyInfoMap.keys(), QList<int> { 2 });

    clearAfterFlush(page, mouse);
    page.loadMouseProfile(1);
    QCOMPARE(commandsAfterFlush(page, mouse), (QList<int> { 0x41, 0x46, 0x42, 0x42, 0x17 }));
}

// A rate index written by hand beyond 1000 Hz is taken as 1000 Hz: stored,
// shown and sent alike.
void tst_DeviceRoad::mouseRateOutOfRange()
{
    const auto mouse = m_emulator->layer.addModel("BX410");
    QVERIFY(open({ mouse }));
    DDevicePage &page = *m_page;
    const QByteArray file = page.m_profileXmlPath;
    QVERIFY(m_store.setSettingFeature(file, "1", 0, 7));
    clearAfterFlush(page, mouse);
    page.loadMouseProfile(1);
    QVERIFY(commandsAfterFlush(page, mouse).contains(0x46));
    for (const QByteArray &report : mouse->receivedReports(0x46))
        QCOMPARE(report.at(6), char(1));
    QCOMPARE(m_store.getSettingFeature(file, "1", 0), 3);
    QCOMPARE(page.m_mousePerformanceView->mouseRateNumIndex(), 3);
}

// A profile holding values out of range (a file edited by hand or
// imported) reaches the keyboard with each value held to its range, speed
// and brightness to the maxima the keyboard reported (4): what it keeps of
// its key and side light, and the slot its custom colours land in.
void tst_DeviceRoad::keyboardApplyHoldsValuesInRange()
{
    const auto keyboard = m_emulator->layer.addModel("BX345");
    QVERIFY(open({ keyboard }));
    DDevicePage &page = *m_page;
    const QByteArray file = page.m_profileXmlPath;
    colorInfoData keys;
    QVERIFY(m_store.getLightInfo(file, "1", 0, 2, keys));
    keys.ledType = 10; // Custom
    keys.ledBrightness = 999;
    keys.ledSpeed = -9;
    keys.ledModeR = 300;
    keys.ledModeG = -5;
    keys.ledModeB = 128;
    keys.ledBgR = 256;
    keys.ledBgB = -300;
    keys.ledDirection = 99;
    keys.ledModeType = 7;
    QVERIFY(m_store.addLightInfo(file, "1", keys));
    QVERIFY(m_store.setLightUsingIndex(file, "1", 0, 10));
    const int sideInUse = m_store.getLightUsingIndex(file, "1", 1);
    colorInfoData side;
    QVERIFY(m_store.getLightInfo(file, "1", 1, sideInUse, side));
    side.ledBrightness = -3;
    side.ledSpeed = 50;
    side.ledBgB = 1000;
    side.ledDirection = -1;
    side.ledModeType = -2;
    QVERIFY(m_store.setLightInfo(file, "1", 1, sideInUse, side));
    // No list in the keyboard's two slots; the first one "in use" in slot 999.
    for (const char *list : { "1", "2", "3", "4" })
        QVERIFY(m_store.setCustomLightUsing(file, "1", list, "UnUsing", -1));
    QVERIFY(m_store.setCustomLightUsing(file, "1", "0", "Using", 999));
    clearAfterFlush(page, keyboard);
    page.loadKeyboardProfile(1);
    QVERIFY(!commandsAfterFlush(page, keyboard).contains(-1));
    // effect, brightness, speed, colour, background, direction, full colour, on/off
    QCOMPARE(keyboard->queryReply(0x07).toHex(' '), QByteArray("0a 04 00 ff 00 80 ff 00 00 07 01 00"));
    QCOMPARE(keyboard->queryReply(0x08).toHex(' '),
        QByteArray::number(sideInUse).rightJustified(2, '0') + " 00 04 ff 00 00 00 00 ff 00 01 00");
    const EmulatedCustomLight::Summary custom = keyboard->customLight();
    QCOMPARE(custom.faults, QStringList());
    QCOMPARE(QList<int>({ custom.writes[0], custom.writes[1], custom.writes[2] }), QList<int>({ 0, 0, 1 }));
}

// The same for a mouse: its zones' brightness and speed to the mouse's
// maxima (3 and 4), its DPI levels' flags and colours, and a level in use
// the file names wrongly.
void tst_DeviceRoad::mouseApplyHoldsValuesInRange()
{
    const auto mouse = m_emulator->layer.addModel("BX410");
    QVERIFY(open({ mouse }));
    DDevicePage &page = *m_page;
    const QByteArray file = page.m_profileXmlPath;
    colorInfoData around;
    QVERIFY(m_store.getLightInfo(file, "1", 0, 2, around));
    around.ledBrightness = 999;
    around.ledSpeed = -9;
    around.ledModeR = 300;
    around.ledBgG = -1;
    around.ledDirection = 99;
    around.ledModeType = 7;
    around.ledOpenOrClose = 5;
    QVERIFY(m_store.setLightInfo(file, "1", 0, 2, around));
    colorInfoData logo;
    QVERIFY(m_store.getLightInfo(file, "1", 2, 2, logo));
    logo.ledBrightness = -7;
    logo.ledSpeed = 300;
    QVERIFY(m_store.setLightInfo(file, "1", 2, 2, logo));
    QList<dpiConfigInfo> levels;
    m_store.getDpiConfigList(file, "1", levels);
    QCOMPARE(levels.size(), 6);
    dpiConfigInfo second = levels.at(1);
    second.selectStatus = 5;
    second.dpiColorR = 300;
    second.dpiColorG = -1;
    QVERIFY(m_store.setDpiConfig(file, "1", 2, second));
    clearAfterFlush(page, mouse);
    page.loadMouseProfile(1);
    QVERIFY(!commandsAfterFlush(page, mouse).contains(-1));
    const EmulatedMouseSettings::Summary kept = mouse->mouseSettings();
    // effect, brightness, speed, colour, background, direction, full colour,
    // on/off, own light, 0
    QCOMPARE(kept.zones[0].toHex(' '), QByteArray("02 03 00 ff 00 00 00 00 00 07 01 01 00 00"));
    QCOMPARE(kept.zones[2].toHex(' '), QByteArray("02 00 04 ff 00 00 00 00 00 00 01 00 01 00"));
    QCOMPARE(kept.levels.at(1), (EmulatedMouseSettings::Level { 1, 0x22, 0x22, 255, 0, 0 }));
    QCOMPARE(kept.activeLevel, 2);

    // Releasing the sniper key sends the level in use again: none, as the
    // file has it, goes as the first level.
    QVERIFY(m_store.setDpiUsingIndex(file, "1", 0));
    page.onMouseActivatesSniperKey(false);
    QVERIFY(!commandsAfterFlush(page, mouse).contains(-1));
    QCOMPARE(mouse->mouseSettings().activeLevel, 0);
}

void tst_DeviceRoad::effectButtons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<QStringList>("visible");
    QTest::newRow("keyboard 1, 0, 10") << 0 << QList<int> { 1, 0, 10 }
                                       << QStringList { "toolButton_Breath", "toolButton_Static",
                                              "toolButton_CustomLed" };
    QTest::newRow("keyboard 13 and 17 ignored")
        << 0 << QList<int> { 13, 17, 2 } << QStringList { "toolButton_Wave", "toolButton_CustomLed" };
    QTest::newRow("keyboard empty") << 0 << QList<int> {} << QStringList { "toolButton_CustomLed" };
    QTest::newRow("mouse 7") << 1 << QList<int> { 7 } << QStringList { "toolButton_MouseDPI" };
    QTest::newRow("mouse empty") << 1 << QList<int> {} << QStringList {};
}

// Only the effects a device reported have visible buttons.
void tst_DeviceRoad::effectButtons()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, modes);
    QFETCH(QStringList, visible);
    const auto device = m_emulator->layer.addModel(kind == 0 ? "BX427" : "BX410");
    QVERIFY(open({ device }));
    DDevicePage &page = *m_page;
    if (kind == 0) {
        page.m_currentKeyboardLink->m_lightTypeList.modes = modes;
        page.loadKeyboardLightModeList();
    } else {
        page.m_currentKeyboardLink->m_aroundLightTypeList.modes = modes;
        page.loadMouseLightModeList();
    }
    QStringList shown;
    const QWidget *panel = page.findChild<QWidget *>("page_KeyboardLed");
    for (const QWidget *button : panel->findChildren<QWidget *>(QRegularExpression("^toolButton_")))
        if (!button->isHidden())
            shown << button->objectName();
    shown.sort();
    visible.sort();
    QCOMPARE(shown, visible);
}

// A language change names the shown entry and captions the mouse from its
// profile; in on-board mode on a keyboard with key events the side-light
// events show only when the keyboard reported side effects.
void tst_DeviceRoad::languageFollowsShownDevice()
{
    const auto keyboard = m_emulator->layer.addModel("BX427");
    const auto mouse = m_emulator->layer.addModel("BX410");
    QVERIFY(open({ keyboard, mouse }));
    DDevicePage &page = *m_page;
    QVERIFY(page.m_mousePage);
    QVERIFY(m_store.addCustomKeyInfo(page.m_profileXmlPath.constData(), "1", "2", "Right", "3", "1", "0", "5"));
    pageLabel(page, "label_DeviceName")->setText("stale");
    page.updataAllUI();
    QCOMPARE(pageLabel(page, "label_DeviceName")->text(), page.m_oldDeviceItem->m_likeName);
    QCOMPARE(pageLabel(page, "label_ProductName")->text(), page.m_oldDeviceItem->m_productName);
    QCOMPARE(page.m_customKeyCodeList, QStringList { "2" });
    QCOMPARE(page.m_mousePage->label(4)->text(), QString("Prev track"));

    emit page.m_deviceItemMap.value(keyboard->vendorPath())->sigDeviceItemPressed();
    QCOMPARE(page.m_oldDeviceItem->m_hidPath, keyboard->vendorPath());
    page.m_selModeIndex = 1;
    const int kind = page.m_hidDeviceType;
    page.m_hidDeviceType = 3; // a keyboard with key events
    DDeviceKeyboardLink *link = page.m_currentKeyboardLink;
    QVERIFY(link);
    link->m_sideLightTypeList.modes = { 0, 1 };
    page.updataAllUI();
    QVERIFY(!page.findChild<QWidget *>("toolButton_SideLightAbout")->isHidden());
    QVERIFY(!page.findChild<QWidget *>("toolButton_KBLightAbout")->isHidden());
    link->m_sideLightTypeList.modes.clear();
    page.updataAllUI();
    QVERIFY(page.findChild<QWidget *>("toolButton_SideLightAbout")->isHidden());
    page.m_hidDeviceType = kind;
    page.m_selModeIndex = 0;
}

QTEST_MAIN(tst_DeviceRoad)
#include "tst_deviceroad.moc"
