// The LCD firmware upgrade against an emulated keyboard's screen, through a
// real device link.
#include <QDirIterator>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/ddatamanager.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/hidcommands.h"
#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "lcd/dlcdscreenabout.h"
#include "lcd/lcdfirmwareupgrade.h"
#include "lcd/lcdpackets.h"
#include "testsupport.h"
#include "widgets/cbnotice.h"
#include "widgets/guiresources.h"
#include "widgets/userprompt.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

using Result = LcdFirmwareUpgrade::Result;
// Drives an LcdFirmwareUpgrade, alone or inside the LCD dialog, against an emulated BX326 reached
// through an opened DDeviceKeyboardLink, then checks the HID reports the emulator recorded.
// UpgradeFixture routes the link's LCD replies into the upgrade and the upgrade's settings request
// back to the link, gives the upgrade the link's HID channel, and supplies a patterned image
// through an image-source callback. Each test sets the emulated screen's product reply, status and
// loader behaviour, calls run() and compares the Result. commandsFrom and packetIndex read back
// which LCD commands and packet numbers went out, while the version, percentage and packet helpers
// are checked without a device. The macro registers Result with Qt's meta-type system so it can be
// held in a QVariant.
Q_DECLARE_METATYPE(LcdFirmwareUpgrade::Result)

namespace {
// A stand-in image: no byte value repeats at a 48-byte or 256-byte stride,
// so a packet sent out of place shows.
QByteArray patternImage(int size)
{
    // Qt::Uninitialized skips the zero fill, since the loop below writes every byte.
    QByteArray image(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        image[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return image;
}

int packetIndex(const QByteArray &packet)
{
    // Bytes 3 and 4 carry the packet number high byte first: 0x09, 0xFF gives 9 * 256 + 255 =
    // 2559, the last data packet, and the end packet's 0xFF, 0xFF gives 65535.
    return quint8(packet[3]) * 256 + quint8(packet[4]);
}

// The LCD commands (0x20 to 0x26) the keyboard received, in order, from
// report first on; the link's own greeting and queries are left out.
QList<int> commandsFrom(const EmulatedDevice &device, int first)
{
    QList<int> commands;
    const QList<QByteArray> all = device.receivedReports();
    // Byte 1 of each report holds the command code. Starting at a later index lets a caller look
    // only at what followed a given report.
    for (int i = first; i < all.size(); ++i)
        if (quint8(all[i][1]) >= kCmdLcdScreen20 && quint8(all[i][1]) <= kCmdLcdProduct)
            commands << quint8(all[i][1]);
    return commands;
}

// An emulated BX326 behind an opened device link whose LCD replies reach the
// upgrade and which asks for the screen's settings when the upgrade says
// so, as the LCD dialog wires them.
struct UpgradeFixture
{
    // With 48 bytes per packet, 2560 packets take 122880 bytes, so the default 130000 leaves a
    // tail that must never be sent. A size of 0 or less installs no image source, and the upgrade
    // falls back to the program's resources.
    explicit UpgradeFixture(int imageSize = 130000)
        : device(emulator.layer.addModel("BX326"))
        , link(new DDeviceKeyboardLink(1))
    {
        hidStructInfo info;
        copyFixedText(info.hidPath, device->vendorPath().toUtf8().constData());
        copyFixedText(info.hidName, "BX326");
        link->openHid(info);
        // Without this connection the upgrade never sees the screen's acknowledgements.
        QObject::connect(link, &DDeviceKeyboardLink::sigRecvedLcdScreenBack_Response01, &upgrade,
            &LcdFirmwareUpgrade::onLcdReply);
        QObject::connect(
            &upgrade, &LcdFirmwareUpgrade::settingsQueryRequested, link, &DDeviceKeyboardLink::inquireLcdConfig);
        // The upgrade writes straight to the link's HID interface, not through the link's own
        // methods.
        upgrade.setChannel(link->m_hidInterFace);
        upgrade.setModel("BX326");
        if (imageSize > 0) {
            image = patternImage(imageSize);
            // Every model the upgrade asks for is recorded, so a test can check that exactly one
            // request was made.
            upgrade.setImageSource([this](const QString &model) {
                requested << model;
                return image;
            });
        }
        // The link sets the serial number once its greeting is done. Waiting for the single
        // date-time report and then clearing the log means each test's report lists start from its
        // own traffic, with index 0.
        QTRY_VERIFY(!link->m_strCurrentSN.isEmpty()); // the greeting is over
        QTRY_VERIFY(device->receivedReports(kCmdDateTime).size() == 1);
        device->clearReceived();
    }
    // The link is a raw pointer owned here. deviceLeavingMidUpgrade may delete it early and set it
    // to nullptr, which makes this delete a no-op.
    ~UpgradeFixture() { delete link; }

    // Status 2 is the screen asking for an upgrade, which the version-gate rows show bypasses the
    // version check.
    void setScreen(const QByteArray &product, int status)
    {
        device->setQueryReply(kCmdLcdProduct, product);
        device->setLcdProductStatus(status);
    }

    // Members are built in declaration order, and the device's initializer uses emulator.layer, so
    // the emulator must stay declared first.
    EmulatorScope emulator;
    std::shared_ptr<EmulatedDevice> device;
    DDeviceKeyboardLink *link;
    LcdFirmwareUpgrade upgrade;
    QByteArray image;
    QStringList requested;
};

// The LCD dialog on the fixture's link, wired as the main window wires it;
// its upgrade takes the fixture's image. Returns once the dialog's start-up
// exchange (with its question, if asked) is over.
DLcdScreenAbout *openDialog(UpgradeFixture &f, bool withImage)
{
    // The dialog has no parent. The caller owns it and wraps it in a unique_ptr.
    auto *dialog = new DLcdScreenAbout;
    QObject::connect(f.link, &DDeviceKeyboardLink::sigRecvedLcdScreenBack_Response01, dialog,
        &DLcdScreenAbout::dealLcdScreenBackResponse);
    QObject::connect(
        dialog, &DLcdScreenAbout::sigInitUiIsOver_LCD, f.link, &DDeviceKeyboardLink::inquireLcdConfig);
    dialog->setHidInterFace(f.link->m_hidInterFace);
    // A 60-second hold keeps the toast on screen long enough for toastOf to read it after the
    // exchange ends.
    dialog->m_notice->setHoldTime(60000);
    if (withImage)
        dialog->firmwareUpgrade()->setImageSource([&f](const QString &) { return f.image; });
    dialog->show();
    // Returns null after 60 seconds without a reply or while the dialog is still busy; callers
    // QVERIFY the pointer.
    if (QTest::qWaitFor([dialog] { return dialog->m_isRecvBack && !dialog->isBusy(); }, 60000))
        return dialog;
    delete dialog;
    return nullptr;
}

QString toastOf(DLcdScreenAbout *dialog)
{
    // A hidden notice reads as an empty string, so a comparison with an expected text fails rather
    // than passing on a stale message.
    return dialog->m_notice->isHidden() ? QString() : dialog->m_notice->text();
}
} // namespace

class tst_LcdFirmware : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void versions_data();
    void versions();
    void percentages_data();
    void percentages();
    void packets();
    void versionGate_data();
    void versionGate();
    void noImageSendsNoStart_data();
    void noImageSendsNoStart();
    void resourcesHoldNoImage();
    void wholeUpgrade();
    void screenStillAskingFails();
    void silentStartFails();
    void lostAcknowledgementFails();
    void refusedThroughTheReceiver();
    void secondRunIsRefused();
    void deviceLeavingMidUpgrade_data();
    void deviceLeavingMidUpgrade();
    void dialogButtonWithoutImage();
    void dialogUpgradeAsked_data();
    void dialogUpgradeAsked();

private:
    std::unique_ptr<ScopedDataHome> m_home;
};

void tst_LcdFirmware::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    // The organisation and application names are set before the data home is created, so
    // everything made after them sees the same names.
    m_home = std::make_unique<ScopedDataHome>();
    quietHidLog();
    useBuiltInSupportList();
}

void tst_LcdFirmware::versions_data()
{
    QTest::addColumn<QString>("reported");
    QTest::addColumn<bool>("newer");
    // The baseline is V5.00.01. "V10.00.00" being newer shows the comparison is numeric, since
    // text order would rank "1" below "5". An extra component counts as newer, while empty and
    // non-numeric strings never do.
    QTest::newRow("next build") << "V5.00.02" << true;
    QTest::newRow("two digits") << "V10.00.00" << true;
    QTest::newRow("equal") << "V5.00.01" << false;
    QTest::newRow("older") << "V4.99.99" << false;
    QTest::newRow("none") << "" << false;
    QTest::newRow("not a number") << "Vx.1" << false;
    QTest::newRow("longer") << "V5.00.01.1" << true;
    QTest::newRow("lower case") << "v6" << true;
}

void tst_LcdFirmware::versions()
{
    QFETCH(QString, reported);
    QFETCH(bool, newer);
    QCOMPARE(lcdFirmwareIsNewer(reported), newer);
}

void tst_LcdFirmware::percentages_data()
{
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("percentage");
    // The percentage is rounded down: 25 * 100 / 2560 = 0.98 gives 0, 26 gives 1.02, so 1, and
    // 2559 gives 99.96, so 99.
    QTest::newRow("packet 1") << 1 << 0;
    QTest::newRow("packet 25") << 25 << 0;
    QTest::newRow("packet 26 passes 1 %") << 26 << 1;
    QTest::newRow("packet 2,559") << 2559 << 99;
    QTest::newRow("packet 2,560") << 2560 << 100;
}

void tst_LcdFirmware::percentages()
{
    QFETCH(int, sent);
    QFETCH(int, percentage);
    QCOMPARE(lcdTransferPercentage(sent, kLcdFirmwarePackets), percentage);
}

void tst_LcdFirmware::packets()
{
    const QByteArray image = patternImage(kLcdFirmwareBytes);
    // The last data packet, index 2559, carries 0x09, 0xFF in bytes 3 and 4. Its 48 payload bytes,
    // from 6 to 53, are the bitwise complements of the image's final 48 bytes. Bytes 54 and 55
    // only have to fall between 1 and 200.
    const hidReport last = lcdFirmwarePacket(image, kLcdFirmwarePackets - 1);
    QCOMPARE(int(last[1]), 0x23);
    QCOMPARE(int(last[3]), 0x09);
    QCOMPARE(int(last[4]), 0xFF);
    QCOMPARE(int(last[5]), 0x32);
    for (int i = 0; i < 48; ++i)
        QCOMPARE(quint8(~last[6 + i]), quint8(image[kLcdFirmwareBytes - 48 + i]));
    QVERIFY(last[54] >= 1 && last[54] <= 200);
    QVERIFY(last[55] >= 1 && last[55] <= 200);
    // The end packet has byte 2 set to zero and packet number 0xFFFF, padded to the full 64-byte
    // report.
    const hidReport end = lcdFirmwareEndPacket();
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(end.data()), kHidReportSize),
        report64({ 0x01, 0x23, 0x00, 0xFF, 0xFF, 0x32 }));
}

void tst_LcdFirmware::versionGate_data()
{
    QTest::addColumn<QByteArray>("product");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("upgrades");
    // A newer screen yields UpToDate after the product query (0x26) alone. Any other row also
    // sends the start (0x22), which the silent loader leaves unanswered, so run() returns Failed.
    QTest::newRow("V5.00.02") << QByteArray("LCD,01,KB,KS,BX326,V5.00.02") << 0 << false;
    QTest::newRow("V10.00.00") << QByteArray("LCD,01,KB,KS,BX326,V10.00.00") << 0 << false;
    QTest::newRow("V5.00.01") << QByteArray("LCD,01,KB,KS,BX326,V5.00.01") << 0 << true;
    QTest::newRow("V4.99.99") << QByteArray("LCD,01,KB,KS,BX326,V4.99.99") << 0 << true;
    QTest::newRow("no version") << QByteArray("LCD,01,KB,KS,BX326") << 0 << true;
    QTest::newRow("status 2 skips the check") << QByteArray("LCD,01,KB,KS,BX326,V10.00.00") << 2 << true;
}

// A screen with a newer version gets nothing after the inquiry; otherwise
// the upgrade starts (the screen here does not answer the start, so it
// fails right after).
void tst_LcdFirmware::versionGate()
{
    QFETCH(QByteArray, product);
    QFETCH(int, status);
    QFETCH(bool, upgrades);
    UpgradeFixture f;
    f.setScreen(product, status);
    f.device->updateLcdFirmware([](EmulatedLcdFirmware &loader) { loader.setStartSilent(true); });
    const Result result = f.upgrade.run();
    QCOMPARE(result, upgrades ? Result::Failed : Result::UpToDate);
    if (!upgrades)
        QCOMPARE(LcdFirmwareUpgrade::resultText(result), QString("Latest version, no update required"));
    // Queued commands are drained before counting, so any report still waiting to go out shows up
    // in the list.
    f.link->m_hidInterFace->drainCommands(2000);
    QCOMPARE(commandsFrom(*f.device, 0), (upgrades ? QList<int> { 0x26, 0x22 } : QList<int> { 0x26 }));
}

void tst_LcdFirmware::noImageSendsNoStart_data()
{
    QTest::addColumn<int>("imageSize"); // 0: the program's own resources
    QTest::addColumn<int>("status");
    QTest::newRow("resources, version check") << 0 << 0;
    QTest::newRow("resources, screen asks") << 0 << 2;
    // Both 100000 and one byte short of 122880 count as no image, so an image must cover the whole
    // transfer. Only the product query goes out, and transferRunning is never emitted.
    QTest::newRow("100,000 bytes, version check") << 100000 << 0;
    QTest::newRow("100,000 bytes, screen asks") << 100000 << 2;
    QTest::newRow("one byte short") << kLcdFirmwareBytes - 1 << 2;
}

void tst_LcdFirmware::noImageSendsNoStart()
{
    QFETCH(int, imageSize);
    QFETCH(int, status);
    UpgradeFixture f(imageSize);
    f.device->setLcdProductStatus(status);
    QSignalSpy transfer(&f.upgrade, &LcdFirmwareUpgrade::transferRunning);
    const Result result = f.upgrade.run();
    QCOMPARE(result, Result::NoFirmware);
    QCOMPARE(LcdFirmwareUpgrade::resultText(result), QString("No firmware for this model"));
    f.link->m_hidInterFace->drainCommands(2000);
    QCOMPARE(commandsFrom(*f.device, 0), QList<int> { 0x26 });
    QCOMPARE(transfer.size(), 0);
}

// The program carries no LCD firmware image: a made-up one must never
// reach a real screen.
void tst_LcdFirmware::resourcesHoldNoImage()
{
    initZevrinGuiResources();
    // Finding the logo proves the resource tree is registered, so the loop below does not pass
    // merely by iterating over nothing.
    QVERIFY(QFile::exists(":/images/zevrinLogo.png")); // the resources are there
    QDirIterator it(":/", QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QVERIFY2(!path.startsWith(":/images/UpdateHex/"), qPrintable(path));
    }
    // The path-like and empty model names check that lookup cannot reach outside the model's own
    // entries.
    for (const char *model : { "BX326", "BX427", "../BX326", "" })
        QVERIFY(lcdFirmwareFromResources(model).isEmpty());
}

void tst_LcdFirmware::wholeUpgrade()
{
    UpgradeFixture f;
    QList<int> progress;
    // Every emitted percentage is collected in order, so both the first reset to 0 and any skipped
    // or repeated value show up.
    connect(&f.upgrade, &LcdFirmwareUpgrade::progressChanged, this, [&](int percentage) { progress << percentage; });
    QSignalSpy transfer(&f.upgrade, &LcdFirmwareUpgrade::transferRunning);
    const Result result = f.upgrade.run();
    QCOMPARE(result, Result::Upgraded);
    QCOMPARE(LcdFirmwareUpgrade::resultText(result), QString("Upgrade successful"));
    QCOMPARE(f.requested, QStringList { "BX326" });

    const EmulatedLcdFirmware::Summary loader = f.device->lcdFirmware().summary();
    QCOMPARE(loader.faults, QStringList());
    QCOMPARE(loader.startCommands, 1);
    QCOMPARE(loader.dataPackets, kLcdFirmwarePackets);
    QCOMPARE(loader.endPackets, 1);
    QVERIFY(loader.image == f.image.left(kLcdFirmwareBytes));
    QCOMPARE(loader.endPacket, report64({ 0x01, 0x23, 0x00, 0xFF, 0xFF, 0x32 }));

    const QList<QByteArray> sent = f.device->receivedReports(kCmdLcdScreen23);
    QCOMPARE(sent.size(), kLcdFirmwarePackets + 1);
    QCOMPARE(packetIndex(sent[kLcdFirmwarePackets - 1]), 0x09FF);
    // Reset to 0, then every percentage once, up to 100 with the last packet.
    QList<int> expected { 0 };
    for (int percentage = 0; percentage <= 100; ++percentage)
        expected << percentage;
    QCOMPARE(progress, expected);

    // After the end packet the screen's settings and product are asked for.
    f.link->m_hidInterFace->drainCommands(2000);
    const QList<QByteArray> all = f.device->receivedReports();
    int end = all.size() - 1;
    // Walks back to the end packet (command 0x23, number 0xFFFF). If none were found, end would be
    // -1 and the whole log would be compared.
    while (end >= 0 && !(quint8(all[end][1]) == 0x23 && packetIndex(all[end]) == 0xFFFF))
        --end;
    QCOMPARE(commandsFrom(*f.device, end + 1), (QList<int> { 0x21, 0x26 }));
    // transferRunning goes true when sending starts and false when it ends, once each.
    QCOMPARE(transfer.size(), 2);
    QCOMPARE(transfer[0][0].toBool(), true);
    QCOMPARE(transfer[1][0].toBool(), false);
}

// The screen took every packet but still asks for an upgrade: a failure,
// and no second upgrade starts by itself.
void tst_LcdFirmware::screenStillAskingFails()
{
    UpgradeFixture f;
    // The screen keeps asking after the end packet. The product is then queried twice, before and
    // after, yet only one start goes out, so the upgrade does not retry by itself.
    f.device->setLcdProductStatus(2);
    f.device->updateLcdFirmware([](EmulatedLcdFirmware &loader) { loader.setKeepsUpgradeRequest(true); });
    const Result result = f.upgrade.run();
    QCOMPARE(result, Result::Failed);
    QCOMPARE(LcdFirmwareUpgrade::resultText(result), QString("Upgrade failed"));
    f.link->m_hidInterFace->drainCommands(2000);
    QCOMPARE(f.device->lcdFirmware().summary().startCommands, 1);
    QCOMPARE(f.device->lcdFirmware().summary().endPackets, 1);
    QCOMPARE(f.device->receivedReports(kCmdLcdProduct).size(), 2);
}

void tst_LcdFirmware::silentStartFails()
{
    UpgradeFixture f;
    f.device->updateLcdFirmware([](EmulatedLcdFirmware &loader) { loader.setStartSilent(true); });
    QSignalSpy transfer(&f.upgrade, &LcdFirmwareUpgrade::transferRunning);
    QCOMPARE(f.upgrade.run(), Result::Failed);
    // The start went unanswered, so no data packet followed it.
    QCOMPARE(f.device->receivedReports(kCmdLcdScreen23).size(), 0);
    QCOMPARE(transfer.size(), 2); // covered and uncovered again
}

// Status 1 to packet 10: packet 10 is resent three times, then the upgrade
// ends without an end packet.
void tst_LcdFirmware::lostAcknowledgementFails()
{
    UpgradeFixture f;
    // Per the test's comment, the loader answers packet 10 with status 1 instead of acknowledging
    // it.
    f.device->updateLcdFirmware([](EmulatedLcdFirmware &loader) { loader.setPacketReply(1, 10); });
    QCOMPARE(f.upgrade.run(), Result::Failed);
    f.link->m_hidInterFace->drainCommands(2000);
    const QList<QByteArray> sent = f.device->receivedReports(kCmdLcdScreen23);
    QCOMPARE(sent.size(), 14); // 0 to 10, and 10 three times more
    QCOMPARE(packetIndex(sent.last()), 10);
    QCOMPARE(f.device->lcdFirmware().summary().endPackets, 0);
}

void tst_LcdFirmware::refusedThroughTheReceiver()
{
    UpgradeFixture f;
    // In 2.4G mode run() refuses before any LCD command is sent or any progress reported.
    f.upgrade.set24GMode(true);
    QSignalSpy progress(&f.upgrade, &LcdFirmwareUpgrade::progressChanged);
    const Result result = f.upgrade.run();
    QCOMPARE(result, Result::NotIn24GMode);
    QCOMPARE(LcdFirmwareUpgrade::resultText(result), QString("Is not support firmware upgrade in 2.4G mode"));
    f.link->m_hidInterFace->drainCommands(2000);
    QCOMPARE(commandsFrom(*f.device, 0), QList<int>());
    QCOMPARE(progress.size(), 0);
}

void tst_LcdFirmware::secondRunIsRefused()
{
    UpgradeFixture f;
    // Failing at packet 5 ends the outer run() early. The nested run(), made from inside the
    // transferRunning(true) handler, must return Busy with an empty result text, and only one
    // start goes out.
    f.device->updateLcdFirmware([](EmulatedLcdFirmware &loader) { loader.setPacketReply(1, 5); });
    Result nested = Result::Upgraded;
    connect(&f.upgrade, &LcdFirmwareUpgrade::transferRunning, this, [&](bool running) {
        if (running)
            nested = f.upgrade.run();
    });
    QCOMPARE(f.upgrade.run(), Result::Failed);
    QCOMPARE(nested, Result::Busy);
    QCOMPARE(LcdFirmwareUpgrade::resultText(nested), QString());
    QCOMPARE(f.device->lcdFirmware().summary().startCommands, 1);
}

void tst_LcdFirmware::deviceLeavingMidUpgrade_data()
{
    QTest::addColumn<bool>("linkDeleted"); // else the dialog is told to close
    QTest::newRow("dialog closes") << false;
    QTest::newRow("link and channel gone") << true;
}

// At 50 % the keyboard is unplugged: the upgrade stops, nothing is sent
// after, and no end packet.
void tst_LcdFirmware::deviceLeavingMidUpgrade()
{
    QFETCH(bool, linkDeleted);
    UpgradeFixture f;
    int sentAtStop = -1;
    connect(&f.upgrade, &LcdFirmwareUpgrade::progressChanged, this, [&](int percentage) {
        // The sentAtStop guard makes only the first 50 % report unplug the device.
        if (percentage != 50 || sentAtStop >= 0)
            return;
        f.emulator.layer.unplug(f.device);
        sentAtStop = f.device->receivedReports(kCmdLcdScreen23).size();
        // The stop or deletion is deferred to the event loop that run() is spinning, rather than
        // made inside the progress signal.
        QTimer::singleShot(0, this, [&f, linkDeleted] {
            if (linkDeleted) {
                // Deleting the link takes its HID channel with it. Nulling the pointer keeps the
                // fixture's destructor from deleting it again.
                delete f.link;
                f.link = nullptr;
            } else {
                f.upgrade.stop();
            }
        });
    });
    QCOMPARE(f.upgrade.run(), Result::Failed);
    QVERIFY(!f.upgrade.isRunning());
    QCOMPARE(f.device->receivedReports(kCmdLcdScreen23).size(), sentAtStop);
    QCOMPARE(f.device->lcdFirmware().summary().endPackets, 0);
}

// The program's own resources hold no image: the button tells the user so
// and nothing is started.
void tst_LcdFirmware::dialogButtonWithoutImage()
{
    // Without an image source, the dialog's upgrade looks in the program's resources, which hold
    // none.
    UpgradeFixture f(0);
    std::unique_ptr<DLcdScreenAbout> dialog(openDialog(f, false));
    QVERIFY(dialog);
    dialog->findChild<QPushButton *>("pushButton_LcdFirmwareUpgrade")->click();
    QCOMPARE(toastOf(dialog.get()), QString("No firmware for this model"));
    // The progress label stays at 0 %, and the mask never covers the dialog.
    QCOMPARE(dialog->findChild<QLabel *>("label_LcdUpgradeProgressNum")->text(), QString("0%"));
    QVERIFY(!dialog->m_maskWidget->isVisible());
    f.link->m_hidInterFace->drainCommands(2000);
    QCOMPARE(f.device->receivedReports(kCmdLcdScreen22).size(), 0);
}

void tst_LcdFirmware::dialogUpgradeAsked_data()
{
    QTest::addColumn<bool>("screenKeepsAsking");
    QTest::addColumn<QString>("toast");
    QTest::newRow("screen took the image") << false << "Upgrade successful";
    QTest::newRow("screen still asks") << true << "Upgrade failed";
}

// The screen asks for an upgrade at start-up and the user says Yes: the
// image goes out with the bar rising to 100 %, then the screen is asked
// again, without a second question.
void tst_LcdFirmware::dialogUpgradeAsked()
{
    QFETCH(bool, screenKeepsAsking);
    QFETCH(QString, toast);
    UpgradeFixture f;
    f.device->setLcdProductStatus(2);
    f.device->updateLcdFirmware(
        [screenKeepsAsking](EmulatedLcdFirmware &loader) { loader.setKeepsUpgradeRequest(screenKeepsAsking); });
    userPromptScript prompts;
    // Two Yes answers are queued so that a second question would not block. asked() having one
    // entry shows the dialog put only one.
    prompts.answerYes(true);
    prompts.answerYes(true);
    std::unique_ptr<DLcdScreenAbout> dialog(openDialog(f, true));
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(toastOf(dialog.get()), toast, 60000);
    QCOMPARE(prompts.asked().size(), 1);
    QCOMPARE(f.device->lcdFirmware().summary().endPackets, 1);
    QVERIFY(f.device->lcdFirmware().summary().image == f.image.left(kLcdFirmwareBytes));
    QCOMPARE(dialog->findChild<QLabel *>("label_LcdUpgradeProgressNum")->text(), QString("100%"));
    QVERIFY(!dialog->m_maskWidget->isVisible());
    QVERIFY(dialog->isVisible());
    f.link->m_hidInterFace->drainCommands(2000);
    // Exactly one start command shows the re-query after the upgrade did not begin a second
    // transfer.
    QCOMPARE(f.device->receivedReports(kCmdLcdScreen22).size(), 1);
}

QTEST_MAIN(tst_LcdFirmware)
#include "tst_lcdfirmware.moc"
