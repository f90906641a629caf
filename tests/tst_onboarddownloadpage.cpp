// The device page's download to emulated on-board keyboards: what reaches the keyboard's memory, the
// acknowledgement and status waits, failures, refusals and what the page shows and locks meanwhile.
#include <algorithm>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "app/ddatamanager.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/ddevicepage.h"
#include "devicepagetestsupport.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "keys/softkeyboardbutcustom.h"
#include "linktestsupport.h"
#include "onboard/donboardpage.h"
#include "store/xmlinterface.h"
#include "testsupport.h"
#include "ui_ddevicepage.h"
#include "widgets/cbnotice.h"

using namespace linktest;

namespace {
using Device = std::shared_ptr<EmulatedDevice>;

// Builds one macro event as the macro store holds it: every field is fixed-size text, so the delay
// and key code go in as decimal strings (300 becomes "300"), and "down"/"up" marks the direction.
macroEventInfo eventOf(const char *type, int code, bool down, int delay)
{
    macroEventInfo event;
    copyFixedText(event.mark, "00000000000000a1");
    copyFixedText(event.delay, QByteArray::number(delay).constData());
    copyFixedText(event.type, type);
    copyFixedText(event.keyCode, QByteArray::number(code).constData());
    copyFixedText(event.codeName, "K");
    copyFixedText(event.operateExplain, down ? "down" : "up");
    return event;
}

// Key 4 down after 300 ms, the left button down and up, key 4 up.
QList<macroEventInfo> testMacro()
{
    return { eventOf("key", 4, true, 300), eventOf("mouse", 513, true, 0), eventOf("mouse", 514, false, 20),
        eventOf("key", 4, false, 255) };
}

// Produces `events` key-4 events that alternate down and up, each 1 ms apart, starting with a
// down. The test store keeps 64 of them as macro "5", which the refusal case uses to go past the
// keyboard's event limit.
QList<macroEventInfo> longMacro(int events)
{
    QList<macroEventInfo> list;
    for (int i = 0; i < events; ++i)
        list << eventOf("key", 4, i % 2 == 0, 1);
    return list;
}

// The slot image the test macro gives with play mode 2 and three repeats.
QByteArray testMacroImage()
{
    // The expected contents of one 256-byte macro slot. The encoded events are padded with zeros
    // to the full slot size, because the emulated memory reports whole slots.
    QByteArray image = bytes({ 0, 1, 0, 16, 0, 3, 0, 0, 4, 0x10, 0x01, 0x2C, 1, 0x11, 0, 0, 1, 0x01, 0, 20, 4, 0, 0, 0xFF });
    return image + QByteArray(256 - image.size(), '\0');
}

// (byte 2, byte 4) of the device's reports of a command, as "slot.sub" or "layer.packet".
QStringList heads(const Device &device, quint8 command)
{
    QStringList list;
    // Reports keep the order in which the device received them, so comparisons against this list
    // also check the sending order and count resends.
    for (const QByteArray &report : device->receivedReports(command))
        list << QStringLiteral("%1.%2").arg(quint8(report[2])).arg(quint8(report[4]));
    return list;
}
} // namespace

class tst_OnboardDownloadPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fullKeyboardStoresLayersAndMacro();
    void smallKeyboardSharedMacro();
    void failures_data();
    void failures();
    void otherKeyboardRepliesCountNothing();
    void unplugMidDownload();
    void controlsLockedWhileRunning();
    void refusals_data();
    void refusals();
    void damagedLayerIsNamedAndNotSent_data();
    void damagedLayerIsNamedAndNotSent();

private:
    // Shows the first device on a fresh page and puts it into on-board mode on configuration 1, whose layers
    // are then emptied.
    bool open(const QList<Device> &devices);
    bool addItem(int layer, int keyCode, const QByteArray &type, const QByteArray &value, const QByteArray &mode = "1",
        const QByteArray &repeat = "1");
    bool bindMacro(int layer, const QByteArray &index, const QList<macroEventInfo> &events);
    QByteArray layerPath(int layer) const;
    bool enterOnboard();
    // The key codes of the on-board layout, fillers (0) included.
    QList<int> layoutCodes() const;
    // A layer's expected memory: zeros with the given entries at the keys' places.
    QByteArray memoryWith(const QMap<int, QByteArray> &entries) const;
    void download();
    bool waitForEnd(int timeoutMs = 20000);

    // Redirects the application's data directory for the whole run. initTestCase checks that the
    // data manager's config directory falls under it.
    ScopedDataHome m_home;
    // Shared by the page (through setXmlPath) and the helpers, so edits made here are what the
    // download reads.
    xmlInterface m_store;
    QByteArray m_macroPath;
    std::unique_ptr<EmulatorScope> m_emulator;
    Device m_device;
    std::unique_ptr<DDevicePage> m_page;
};

void tst_OnboardDownloadPage::initTestCase()
{
    // Set before DDataManager::instance() is first used, so the config directory it derives lies
    // inside m_home. The QVERIFY below checks this.
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    quietHidLog();
    DDataManager *data = DDataManager::instance();
    QVERIFY(data->m_userConfigDir.startsWith(m_home.path()));
    // Registers the two emulated models used by every case. BX415 comes out as a kind-3 keyboard
    // and BX404 as a kind-1 keyboard, as the type checks in the cases show.
    listTestModel("BX415", 81);
    listTestModel("BX404", 87);
    // Caps the page's wait on a keyboard link at 5 s so a stuck case ends well inside the 20 s
    // waitForEnd default.
    DDevicePage::setLinkWaitMs(5000);
}

void tst_OnboardDownloadPage::init()
{
    // Starts each case from an empty config directory so layer files and macros from the previous
    // case cannot leak in.
    QDir(DDataManager::instance()->m_userConfigDir).removeRecursively();
    QDir().mkpath(DDataManager::instance()->m_userConfigDir);
    m_macroPath = QFile::encodeName(DDataManager::instance()->m_userConfigDir + "/zevrinMacro.xml");
    // Macro "3" is the four-event test macro and macro "5" has 64 events. Every case binds one of
    // these two indexes, and a failed store write aborts the case here.
    QVERIFY(m_store.createXmlFile(m_macroPath) && m_store.addMacro(m_macroPath, "3", "Three")
        && m_store.addMacroEvents(m_macroPath, testMacro(), "3") && m_store.addMacro(m_macroPath, "5", "Long")
        && m_store.addMacroEvents(m_macroPath, longMacro(64), "5"));
    // The handshake tells the keyboard the mode; it must come while the test runs.
    HidTimings timings = EmulatorScope::fastTimings();
    // Overrides the fast handshake timing with 100 ms, short enough that open() sees host mode 1
    // within its 5 s wait.
    timings.handshakeMs = 100;
    // Created fresh per case so devices added by one case are gone in the next.
    m_emulator = std::make_unique<EmulatorScope>(timings);
}

void tst_OnboardDownloadPage::cleanup()
{
    // Links are closed while the page still exists, and the page is destroyed before the emulator,
    // so no link outlives the device it talks to.
    if (m_page)
        m_page->closeAllLinks();
    m_page.reset();
    m_device.reset();
    m_emulator.reset();
}

bool tst_OnboardDownloadPage::open(const QList<Device> &devices)
{
    // Only the first device becomes m_device and is shown. The other records only populate the
    // page's device list and link map.
    m_device = devices.first();
    m_page = std::make_unique<DDevicePage>();
    m_page->resize(1400, 900);
    m_page->setXmlPath(m_macroPath.constData(), &m_store);
    QList<hidStructInfo> records;
    for (const Device &device : devices)
        records << recordOf(device->vendorPath(), device->model(), device->type());
    // All three must hold: the list update succeeds, a HID interface exists, and a current
    // keyboard link exists. Otherwise later steps would dereference null.
    if (!m_page->updateHidDeviceList(records) || !m_page->m_mainHidInterFace || !m_page->m_currentKeyboardLink)
        return false;
    if (!enterOnboard())
        return false;
    // Rewrites each layer file with a single empty profile "1". After this, only the addItem and
    // bindMacro calls of the case give keys a function.
    for (int layer = 0; layer < 3; ++layer) {
        const QByteArray path = layerPath(layer);
        if (!m_store.createXmlFile(path.constData())
            || !m_store.createProfile(path.constData(), "1", "Profile1", "", "", 0))
            return false;
    }
    // Succeeds only once the emulated keyboard reports host mode 1, which arrives with the 100 ms
    // handshake set up in init().
    return QTest::qWaitFor([&] { return m_device->hostMode() == 1; }, 5000);
}

QByteArray tst_OnboardDownloadPage::layerPath(int layer) const
{
    // Index 2 selects the FN file. Note that on a full keyboard the FN layer arrives in device
    // memory as layer 3, not 2.
    return layer == 0 ? m_page->m_onboardDefaultXmlPath
        : layer == 1  ? m_page->m_onboardFN1XmlPath
                      : m_page->m_onboardFNXmlPath;
}

bool tst_OnboardDownloadPage::enterOnboard()
{
    // Selecting mode 1 builds the on-board page. The checks that follow confirm it has keys and
    // that configuration 1 is active.
    m_page->onCurIndexChangedSelMode(1);
    return m_page->m_onboardPage && !m_page->m_onboardPage->m_keyButtonList.isEmpty()
        && m_page->m_onboardConfigIndex == 1;
}

bool tst_OnboardDownloadPage::addItem(int layer, int keyCode, const QByteArray &type, const QByteArray &value,
    const QByteArray &mode, const QByteArray &repeat)
{
    // Writes into profile "1" of the layer file, replacing any earlier entry for the same key
    // code. mode and repeat default to "1".
    return m_store.replaceCustomKeyInfo(layerPath(layer).constData(), "1", QByteArray::number(keyCode).constData(), "K",
        type.constData(), repeat.constData(), mode.constData(), value.constData());
}

bool tst_OnboardDownloadPage::bindMacro(int layer, const QByteArray &index, const QList<macroEventInfo> &events)
{
    // The macro events are stored inside the layer file under `index`, the same value that addItem
    // passes for macro keys.
    return m_store.replaceBindMacro(layerPath(layer).constData(), "1", events, index.constData(), "M");
}

QList<int> tst_OnboardDownloadPage::layoutCodes() const
{
    QList<int> codes;
    // Keeps the on-board page's button order. A code's position in this list is its place in layer
    // memory, and memoryWith depends on that.
    for (const SoftKeyboardButCustom *key : m_page->m_onboardPage->m_keyButtonList)
        codes << key->m_keyDec;
    return codes;
}

QByteArray tst_OnboardDownloadPage::memoryWith(const QMap<int, QByteArray> &entries) const
{
    const QList<int> codes = layoutCodes();
    // Four bytes per layout position. For example, a key at position 5 occupies bytes 20 to 23.
    QByteArray memory(codes.size() * 4, '\0');
    for (auto it = entries.begin(); it != entries.end(); ++it)
        memory.replace(codes.indexOf(it.key()) * 4, 4, it.value());
    return memory;
}

void tst_OnboardDownloadPage::download()
{
    // Clearing first means every later count and order check sees only the reports of this
    // download.
    m_device->clearReceived();
    QTest::mouseClick(m_page->ui->toolButton_OnboardDownload, Qt::LeftButton);
}

bool tst_OnboardDownloadPage::waitForEnd(int timeoutMs)
{
    // Polls the page's downloading flag. A false result means the download was still running after
    // `timeoutMs`.
    return QTest::qWaitFor([&] { return !m_page->m_isOnboardDownloading; }, timeoutMs);
}

// One macro key on the default layer of a kind-3 keyboard, a remap on FN1, the Fn key on FN.
void tst_OnboardDownloadPage::fullKeyboardStoresLayersAndMacro()
{
    QVERIFY(open({ m_emulator->layer.addModel("BX415") }));
    QCOMPARE(m_page->m_hidDeviceType, 3);
    const QList<int> codes = layoutCodes();
    // 132 positions at 4 bytes each. At 14 keys per 0x18 report, as `place / 14` below assumes,
    // each layer needs 10 reports, which gives the 30 counted for three layers.
    QCOMPARE(codes.size(), 132);
    // Uses code 41 if the layout has it, otherwise the code at position 1. The later check
    // requires the chosen code to be positive, that is, not a filler.
    const int macroKey = codes.at(codes.indexOf(41) >= 0 ? codes.indexOf(41) : 1);
    const int remapKey = codes.at(codes.lastIndexOf(4) >= 0 ? codes.lastIndexOf(4) : 2);
    QVERIFY(macroKey > 0 && remapKey > 0 && codes.contains(-10));
    // Type "1" with value "3" binds macro 3, with play mode 2 and 3 repeats to match
    // testMacroImage. Type "0" with value "5" is a plain remap.
    QVERIFY(addItem(0, macroKey, "1", "3", "2", "3") && bindMacro(0, "3", testMacro()));
    QVERIFY(addItem(1, remapKey, "0", "5"));
    QVERIFY(addItem(2, -10, "0", "-10"));
    QVERIFY(addItem(2, remapKey, "2", "5,4"));

    download();
    QVERIFY(!m_page->ui->label_Loading->isHidden());
    QVERIFY(!m_page->ui->label_LogMsg->isHidden());
    QVERIFY(waitForEnd());
    QCOMPARE(m_page->ui->label_LogMsg->text(), QString("Write Over"));
    QCOMPARE(m_page->m_notice->text(), QString("Download config successful"));
    QVERIFY(m_page->ui->label_Loading->isHidden());

    // On the wire: the macro's five reports before the key data holding its key; layers 0, 1, 3; then
    // the 31 other slots zero-filled.
    const QList<QByteArray> sent = m_device->receivedReports();
    QList<int> order;
    for (const QByteArray &report : sent)
        if (report[1] == 0x18 || report[1] == 0x19)
            order << (quint8(report[1]) << 16 | quint8(report[2]) << 8 | quint8(report[4]));
    const int place = codes.indexOf(macroKey);
    // Finds the layer-0 packet holding the macro key: position 20 would be packet 1. The five
    // slot-0 macro reports (0x190000 to 0x190004) must come right before it.
    const int holding = order.indexOf(0x180000 | (place / 14));
    QVERIFY(holding >= 5);
    for (int sub = 0; sub < 5; ++sub)
        QCOMPARE(order.at(holding - 5 + sub), 0x190000 | sub);
    QStringList layers;
    for (const QString &head : heads(m_device, 0x18))
        if (!layers.contains(head.section('.', 0, 0)))
            layers << head.section('.', 0, 0);
    // The FN layer, index 2 in the files, is sent as layer 3. This order also shows the layers go
    // out in ascending order.
    QCOMPARE(layers, (QStringList { "0", "1", "3" }));
    QCOMPARE(heads(m_device, 0x18).size(), 30);
    // 32 slots × 5 reports: slot 0 carries the macro, and the other 31 slots are sent as
    // zero-filled reports (155).
    QCOMPARE(heads(m_device, 0x19).size(), 5 + 155);

    const EmulatedOnboardMemory::Summary memory = m_device->onboardMemory();
    QCOMPARE(memory.faults, QStringList());
    // The third entry byte is the macro's slot number, 0 here. The small-keyboard case shows the
    // second key getting slot 1.
    QCOMPARE(memory.layers.value(0).toHex(' '), memoryWith({ { macroKey, bytes({ 16, macroKey, 0, 0 }) } }).toHex(' '));
    QCOMPARE(memory.layers.value(1).toHex(' '), memoryWith({ { remapKey, bytes({ 0, 5, 0, 0 }) } }).toHex(' '));
    QCOMPARE(memory.layers.value(3).toHex(' '),
        memoryWith({ { -10, bytes({ 1, 0, 0, 0 }) }, { remapKey, bytes({ 19, 224, 226, 4 }) } }).toHex(' '));
    QCOMPARE(memory.macroSlots.size(), 32);
    QCOMPARE(memory.macroSlots.value(0).toHex(' '), testMacroImage().toHex(' '));
    for (int slot = 1; slot < 32; ++slot)
        QCOMPARE(memory.macroSlots.value(slot), QByteArray(256, '\0'));
}

// A kind-1 keyboard: two layers, slots up to 9, no status wait; two keys on one macro take two slots.
void tst_OnboardDownloadPage::smallKeyboardSharedMacro()
{
    QVERIFY(open({ m_emulator->layer.addModel("BX404") }));
    QCOMPARE(m_page->m_hidDeviceType, 1);
    // Queued status replies that would make the download fail. The success check below shows a
    // kind-1 keyboard never reads them.
    m_device->setOnboardStatusReplies({ 2, 2, 2 }); // never asked for
    const QList<int> codes = layoutCodes();
    QList<int> keys;
    for (int code : codes)
        if (code > 0 && keys.size() < 2)
            keys << code;
    // Both keys bind the same macro 3, yet each gets its own slot (0 and 1) with identical images,
    // as the checks below require.
    QVERIFY(addItem(0, keys.at(0), "1", "3", "2", "3") && addItem(0, keys.at(1), "1", "3", "2", "3"));
    QVERIFY(bindMacro(0, "3", testMacro()));

    download();
    QVERIFY(waitForEnd());
    QCOMPARE(m_page->m_notice->text(), QString("Download config successful"));
    QCOMPARE(m_page->ui->label_LogMsg->text(), QString("Write Over"));
    const EmulatedOnboardMemory::Summary memory = m_device->onboardMemory();
    QCOMPARE(memory.faults, QStringList());
    QCOMPARE(memory.layers.keys(), (QList<int> { 0, 1 }));
    QCOMPARE(memory.layers.value(0).toHex(' '),
        memoryWith({ { keys.at(0), bytes({ 16, keys.at(0), 0, 0 }) }, { keys.at(1), bytes({ 16, keys.at(1), 1, 0 }) } })
            .toHex(' '));
    // Exactly ten slots, 0 to 9. That is why this model refuses eleven macro keys, and why 10 × 5
    // = 50 macro reports are sent.
    QCOMPARE(memory.macroSlots.keys(), (QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    QCOMPARE(memory.macroSlots.value(0).toHex(' '), testMacroImage().toHex(' '));
    QCOMPARE(memory.macroSlots.value(1), memory.macroSlots.value(0));
    QCOMPARE(heads(m_device, 0x19).size(), 50);
}

void tst_OnboardDownloadPage::failures_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("keyboard"); // "silent", "last unacknowledged", "status 2", "status 2 once", "refused"
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("macroHeads"); // the 0x19 reports received; empty: not checked
    QTest::addColumn<int>("attempts"); // layer 0 packet 0 received this often

    // A kind-1 keyboard gives up after one attempt: the first macro report is sent and then resent
    // three times.
    QTest::newRow("silent keyboard") << "BX404" << "silent" << false << QStringList { "0.0", "0.0", "0.0", "0.0" } << 1;
    // The full keyboard repeats the whole attempt once: the four sends of slot 0 occur twice, and
    // layer 0 packet 0 appears twice.
    QTest::newRow("silent full keyboard")
        << "BX415" << "silent" << false << QStringList { "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0" } << 2;
    QTest::newRow("last unacknowledged") << "BX404"
                                         << "last unacknowledged" << false << QStringList() << 1;
    QTest::newRow("status 2 twice") << "BX415" << "status 2" << false << QStringList() << 2;
    // A single status 2 reply is survived by the second attempt, so the download succeeds after
    // two attempts.
    QTest::newRow("status 2 once") << "BX415" << "status 2 once" << true << QStringList() << 2;
    QTest::newRow("refused send") << "BX404" << "refused" << false << QStringList { "0.0", "0.0" } << 1;
}

void tst_OnboardDownloadPage::failures()
{
    QFETCH(QString, model);
    QFETCH(QString, keyboard);
    QFETCH(bool, ok);
    QFETCH(QStringList, macroHeads);
    QFETCH(int, attempts);

    QVERIFY(open({ m_emulator->layer.addModel(model) }));
    const int lastSlot = model == "BX415" ? 31 : 9;
    // Both keyboards store macro data but never acknowledge it. "refused" additionally closes the
    // channel once the first resend has arrived.
    if (keyboard == "silent" || keyboard == "refused") {
        m_device->setCommandHandler(
            0x19, [](EmulatedDevice &device, const hidReport &report) { device.receiveOnboardMacroData(report); });
    } else if (keyboard == "last unacknowledged") {
        // Echoes each macro report as its acknowledgement, except sub-report 4 of the last slot
        // (31 on BX415, 9 on BX404), which is stored but never acknowledged.
        m_device->setCommandHandler(0x19, [lastSlot](EmulatedDevice &device, const hidReport &report) {
            device.receiveOnboardMacroData(report);
            if (report[2] != lastSlot || report[4] != 4)
                device.sendReport(report);
        });
    } else if (keyboard == "status 2") {
        m_device->setOnboardStatusReplies({ 2, 2 });
    } else if (keyboard == "status 2 once") {
        m_device->setOnboardStatusReplies({ 2 });
    }

    download();
    if (keyboard == "refused") {
        QTRY_COMPARE_WITH_TIMEOUT(m_device->receivedReports(0x19).size(), 2, 5000); // the first resend
        // Closing the HID channel here makes every later send fail, so exactly the first send and
        // one resend of 0.0 reach the device.
        m_page->m_mainHidInterFace->closeHid();
    }
    QVERIFY(waitForEnd());
    QCOMPARE(m_page->m_notice->text(),
        ok ? QString("Download config successful") : QString("Download config failed, Please try again"));
    if (!macroHeads.isEmpty())
        QCOMPARE(heads(m_device, 0x19), macroHeads);
    // Counts attempts: each attempt sends layer 0 packet 0 once. Even failing cases send it, so
    // key data goes out in every attempt.
    QCOMPARE(heads(m_device, 0x18).count("0.0"), attempts);
    if (keyboard == "last unacknowledged") {
        const QString last = QStringLiteral("%1.4").arg(lastSlot);
        QCOMPARE(heads(m_device, 0x19).count(last), 4); // sent, then resent three times
        QCOMPARE(m_page->ui->label_LogMsg->text(), QString("Onboard Download [Failed]"));
    }
    if (keyboard == "silent")
        QCOMPARE(m_page->ui->label_LogMsg->text(), QString("Onboard Download [Failed]"));
    // On every outcome the button is re-enabled, so a failed download can be retried.
    QVERIFY(m_page->ui->toolButton_OnboardDownload->isEnabled());
}

// A second keyboard's acknowledgements while the shown, silent one downloads move nothing on.
void tst_OnboardDownloadPage::otherKeyboardRepliesCountNothing()
{
    // Added to the emulator first but listed second, so the BX404 is the shown device and the
    // BX415 only sends stray replies.
    const Device other = m_emulator->layer.addModel("BX415");
    QVERIFY(open({ m_emulator->layer.addModel("BX404"), other }));
    QCOMPARE(m_page->m_keyboardLinkMap.size(), 2);
    // The shown keyboard swallows macro reports, so only the other keyboard's replies could move
    // the download forward.
    m_device->setCommandHandler(0x19, [](EmulatedDevice &, const hidReport &) {});
    download();
    QTRY_COMPARE_WITH_TIMEOUT(m_device->receivedReports(0x19).size(), 1, 5000);
    for (int i = 0; i < 6; ++i)
        other->sendReport(other->makeReport(0x19, QByteArray(58, '\0')));
    EmulatedStatus status = other->status();
    status.onboardStatus = 1;
    other->sendReport(other->statusReport(status));
    QVERIFY(waitForEnd());
    QCOMPARE(m_page->m_notice->text(), QString("Download config failed, Please try again"));
    QCOMPARE(heads(m_device, 0x19), (QStringList { "0.0", "0.0", "0.0", "0.0" }));
}

// The keyboard goes mid-transfer: nothing more is sent, the failure shows, the page lives on.
void tst_OnboardDownloadPage::unplugMidDownload()
{
    QVERIFY(open({ m_emulator->layer.addModel("BX415") }));
    m_device->setCommandHandler(0x19, [](EmulatedDevice &, const hidReport &) {});
    download();
    // Waits until the transfer has really started before pulling the device.
    QTRY_COMPARE_WITH_TIMEOUT(m_device->receivedReports(0x19).size(), 1, 5000);
    m_emulator->layer.unplug(m_device);
    // With no devices listed, the update reports failure. The removal notice that follows must end
    // the running download within 5 s.
    QVERIFY(!m_page->updateHidDeviceList({}));
    m_page->hidInsertOrOutPut(false, "hidPath");
    QVERIFY(waitForEnd(5000));
    QCOMPARE(m_page->m_notice->text(), QString("Download config failed, Please try again"));
    const int received = m_device->receivedCount();
    QCoreApplication::processEvents(); // nothing is waited for: only the events already queued run
    QCOMPARE(m_device->receivedCount(), received);
}

// While it runs, the mode, layer and configuration controls do nothing, nor do device entries.
void tst_OnboardDownloadPage::controlsLockedWhileRunning()
{
    const Device other = m_emulator->layer.addModel("BX404");
    QVERIFY(open({ m_emulator->layer.addModel("BX415"), other }));
    m_device->setCommandHandler(0x19, [](EmulatedDevice &, const hidReport &) {});
    // Remembers the shown device's path so the device-entry clicks below can be checked to change
    // nothing.
    const QString shown = m_page->m_currentKeyboardLink->m_hidInterFace->m_hidPath;
    download();
    QTRY_COMPARE_WITH_TIMEOUT(m_device->receivedReports(0x19).size(), 1, 5000);
    QVERIFY(m_page->m_isOnboardDownloading);

    const QList<QWidget *> locked = { m_page->ui->pushButton_AppMode, m_page->ui->pushButton_FN1,
        m_page->ui->pushButton_FN, m_page->ui->comboBox_OnboardProfile, m_page->ui->pushButton_OnboardMoreOperate,
        m_page->ui->pushButton_OnboardConfigMoreOperate, m_page->ui->pushButton_Fn1Key,
        m_page->ui->toolButton_RestoreFactorySettings, m_page->ui->toolButton_OnboardDownload, m_page->m_onboardPage };
    // Each control is named in the failure message, so a control left enabled is identified
    // directly.
    for (QWidget *control : locked)
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    const int onboardMode = m_page->m_selModeIndex;
    QTest::mouseClick(m_page->ui->pushButton_AppMode, Qt::LeftButton);
    QTest::mouseClick(m_page->ui->pushButton_FN1, Qt::LeftButton);
    // A second click on Download while running must start nothing. The 0x18 count at the end
    // confirms only one download ran.
    QTest::mouseClick(m_page->ui->toolButton_OnboardDownload, Qt::LeftButton);
    DDeviceListItem *otherItem = m_page->m_deviceItemMap.value(other->vendorPath());
    QVERIFY(otherItem);
    emit otherItem->sigDeviceItemPressed();
    // Both the item's signal and the direct handler call are tried, and neither may switch the
    // shown keyboard.
    m_page->onHomePageDeviceItemClicked(other->vendorPath());
    QCOMPARE(m_page->m_selModeIndex, onboardMode);
    QCOMPARE(m_page->m_onboardLayer, 0);
    QCOMPARE(m_page->m_currentKeyboardLink->m_hidInterFace->m_hidPath, shown);

    QVERIFY(waitForEnd());
    for (QWidget *control : locked)
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    // A silent full keyboard makes two attempts, and each attempt sends all 30 key-data reports.
    QCOMPARE(m_device->receivedReports(0x18).size(), 2 * 30); // one download of two attempts, not two
}

void tst_OnboardDownloadPage::refusals_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("setup"); // "closed", "eleven macro keys", "long macro"
    QTest::addColumn<QString>("notice");

    QTest::newRow("no open channel") << "BX404" << "closed" << "Please open hid first!";
    QTest::newRow("more macro keys than slots") << "BX404" << "eleven macro keys" << "Too many macro keys, at most 10";
    QTest::newRow("macro over 62 events") << "BX415" << "long macro" << "Macro Long is too long for the keyboard";
}

void tst_OnboardDownloadPage::refusals()
{
    QFETCH(QString, model);
    QFETCH(QString, setup);
    QFETCH(QString, notice);

    QVERIFY(open({ m_emulator->layer.addModel(model) }));
    const QList<int> codes = layoutCodes();
    if (setup == "closed") {
        m_page->m_mainHidInterFace->closeHid();
    } else if (setup == "eleven macro keys") {
        int placed = 0;
        // Alternates between layers 0 and 1 by position parity, skipping fillers until 11 keys are
        // bound. That is one more than the ten slots of a BX404.
        for (int i = 0; i < codes.size() && placed < 11; ++i)
            if (codes.at(i) > 0 && addItem(i % 2, codes.at(i), "1", "3"))
                ++placed;
        QCOMPARE(placed, 11);
        QVERIFY(bindMacro(0, "3", testMacro()) && bindMacro(1, "3", testMacro()));
    } else {
        // Macro "5" has 64 events. The full keyboard takes at most 62, so the download is refused
        // before anything is sent.
        QVERIFY(addItem(2, codes.at(1), "1", "5") && bindMacro(2, "5", longMacro(64)));
    }

    download();
    // Refusals are checked immediately after the click: the notice must already be set and no
    // download flag left raised.
    QCOMPARE(m_page->m_notice->text(), notice);
    QVERIFY(!m_page->m_isOnboardDownloading);
    QVERIFY(m_page->ui->toolButton_OnboardDownload->isEnabled());
    if (setup != "closed") {
        // Anything sent would have reached the device before this marker.
        unsigned char marker[64] = { 0x01, 0x7E };
        // Reports reach the device in order, so once this marker has arrived, any report sent by
        // the refused download would already have been counted.
        QCOMPARE(m_page->m_mainHidInterFace->sendCmd(marker, 64), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_device->receivedReports(0x7E).size(), 1, 5000);
    }
    QCOMPARE(m_device->receivedReports(0x18).size(), 0);
    QCOMPARE(m_device->receivedReports(0x19).size(), 0);
}

void tst_OnboardDownloadPage::damagedLayerIsNamedAndNotSent_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("layer");
    QTest::newRow("default layer of a full keyboard") << "BX415" << 0;
    QTest::newRow("FN layer of a full keyboard") << "BX415" << 2;
    QTest::newRow("FN1 layer of a small keyboard") << "BX404" << 1;
}

// A layer file cut short (a crash, a full disk) reads as empty. Shown, every
// key would look free; sent, every key of the keyboard would lose its
// function. The layout names the file instead, and Download sends nothing:
// the keyboard keeps what the last download gave it.
void tst_OnboardDownloadPage::damagedLayerIsNamedAndNotSent()
{
    QFETCH(QString, model);
    QFETCH(int, layer);
    QVERIFY(open({ m_emulator->layer.addModel(model) }));
    const QList<int> codes = layoutCodes();
    // The first non-filler code. The same key is remapped on every layer the model has (3 on
    // BX415, 2 on BX404) so that every layer holds data.
    const int key = *std::find_if(codes.begin(), codes.end(), [](int code) { return code > 0; });
    for (int l = 0; l < (model == "BX415" ? 3 : 2); ++l)
        QVERIFY(addItem(l, key, "0", "5"));
    download();
    QVERIFY(waitForEnd());
    QCOMPARE(m_page->m_notice->text(), QString("Download config successful"));
    const EmulatedOnboardMemory::Summary before = m_device->onboardMemory();
    // Memory after a good download. It must survive unchanged after the damaged-file download
    // below.
    QVERIFY(!before.layers.isEmpty());

    const QString path = QFile::decodeName(layerPath(layer));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Keeps the first half of the file, which leaves the XML truncated and unreadable.
    const QByteArray damaged = file.readAll().left(int(file.size() / 2));
    file.close();
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(damaged) == damaged.size());
    file.close();

    // Entering on-board mode shows the default layer; the others by their buttons.
    m_page->onCurIndexChangedSelMode(0);
    QVERIFY(enterOnboard());
    m_page->onCurIndexChangedOn_board(layer);
    QVERIFY2(m_page->m_onboardPage->unreadableLayerNotice().contains(QDir::toNativeSeparators(path)),
        qPrintable(m_page->m_onboardPage->unreadableLayerNotice()));
    // Switching to any other, intact layer clears the notice. That layer still shows the remapped
    // key as type 0, as stored.
    m_page->onCurIndexChangedOn_board(layer == 0 ? 1 : 0);
    QCOMPARE(m_page->m_onboardPage->unreadableLayerNotice(), QString());
    QCOMPARE(m_page->m_onboardPage->m_keyButtonMap.value(key)->m_operateType, 0);

    download();
    QCOMPARE(m_page->m_notice->text(),
        QString("Layer file %1 cannot be read; nothing was downloaded").arg(QFileInfo(path).fileName()));
    QVERIFY(!m_page->m_isOnboardDownloading);
    unsigned char marker[64] = { 0x01, 0x7E };
    // Same ordering marker as in refusals: once it arrives, no key or macro report can still be on
    // its way.
    QCOMPARE(m_page->m_mainHidInterFace->sendCmd(marker, 64), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_device->receivedReports(0x7E).size(), 1, 5000);
    QCOMPARE(m_device->receivedReports(0x18).size(), 0);
    QCOMPARE(m_device->receivedReports(0x19).size(), 0);
    QCOMPARE(m_device->onboardMemory().layers, before.layers);
    QCOMPARE(m_device->onboardMemory().macroSlots, before.macroSlots);
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    // The download must not rewrite the damaged file, so its bytes stay exactly as they were cut.
    QCOMPARE(after.readAll(), damaged);
}

QTEST_MAIN(tst_OnboardDownloadPage)
#include "tst_onboarddownloadpage.moc"
