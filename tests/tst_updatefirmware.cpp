// The device firmware upgrade window and its rows, with emulated keyboards
// behind real device links.
#include "app/ddatamanager.h"
#include "firmware/dupdatefirmwaredia.h"
#include "firmware/updatefirmwareinfoitem.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/hidcommands.h"
#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "store/fixedtext.h"
#include "testsupport.h"
#include "widgets/cbnotice.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// Builds the record a window row is made from. The reserved field carries the version the device
// would be upgraded to, and the row shows it as its new version, as rowShowsTheDevice checks.
hidFirmwareInfo firmwareRecord(const QString &path, const char *model, const char *version, const char *newVersion)
{
    hidFirmwareInfo info;
    copyFixedText(info.hidPath, path.toUtf8().constData());
    copyFixedText(info.hidName, model);
    copyFixedText(info.version, version);
    copyFixedText(info.reserved, newVersion);
    return info;
}

// Two emulated keyboards, each behind an opened device link whose 0x0B
// statuses reach the window as the main window relays them, and the window
// listing both.
struct WindowFixture
{
    // Each device's vendor path is written into its link's info, used as the link's key in links,
    // and used as the record's hidPath. setDeviceList can then pair every row with its link
    // through that one string. The window is shown only after both links are open and the list is
    // set.
    WindowFixture()
    {
        const char *models[] = { "BX427", "BX326" };
        for (int i = 0; i < 2; ++i) {
            devices.append(emulator.layer.addModel(models[i]));
            auto *link = new DDeviceKeyboardLink(i + 1);
            hidStructInfo info;
            copyFixedText(info.hidPath, devices[i]->vendorPath().toUtf8().constData());
            copyFixedText(info.hidName, models[i]);
            link->openHid(info);
            // Without this connection no status from the device reaches recv0x0bCmd, so the window
            // never sends its second step.
            QObject::connect(link, &DDeviceKeyboardLink::sigQN9080Recv0x0bCmd, &window,
                &DUpdateFirmwareDia::recv0x0bCmd);
            // Tests that delete a link take it out of this map first, so the destructor's
            // qDeleteAll does not delete it again.
            links.insert(devices[i]->vendorPath(), link);
            records.append(firmwareRecord(devices[i]->vendorPath(), models[i], "V1.0.3", "V1.0.4"));
        }
        window.setDeviceList(records, links);
        window.show();
    }
    // The destructor body runs before any member is destroyed, so every link still in the map goes
    // while the window and the emulated devices still exist.
    ~WindowFixture() { qDeleteAll(links); }

    UpdateFirmwareInfoItem *row(int i) const { return window.items().at(i); }
    // The button is found by object name inside the row, so a row built without that child would
    // make this a null dereference.
    void press(int i) const { row(i)->findChild<QPushButton *>("pushButton_Update")->click(); }
    // One report per step the window sent to that device; byte 2 of each report holds the step
    // number.
    QList<QByteArray> steps(int i) const { return devices[i]->receivedReports(kCmdFirmwareMode); }
    // The device answers nothing to 0x0B, so the test gives its statuses.
    void silence(int i) const { devices[i]->setCommandHandler(kCmdFirmwareMode, nullptr); }
    // Gives an empty string while the notice is hidden, so a test can tell that no message was
    // shown from a message with some text.
    QString toast() const { return window.notice()->isHidden() ? QString() : window.notice()->text(); }

    // Declared first, so it is destroyed last, after the window and the devices it serves.
    EmulatorScope emulator;
    QList<std::shared_ptr<EmulatedDevice>> devices;
    QMap<QString, DDeviceKeyboardLink *> links;
    QList<hidFirmwareInfo> records;
    DUpdateFirmwareDia window;
};
} // namespace

// Each slot builds its own fixture, so windows, links and devices never carry over between tests.
// Only the data manager singleton and the data home last for the whole run.
class tst_UpdateFirmware : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rowShowsTheDevice_data();
    void rowShowsTheDevice();
    void secondListReplacesTheRows();
    void upgradeSwitchesTheDeviceIntoItsUpgradeMode();
    void upgradePressedTwiceSendsOneStep();
    void everyStatusThreeGetsTheSecondStep();
    void progress_data();
    void progress();
    void newStartAnnouncesZeroAgain();
    void closeRefusedWhileUpgrading();
    void successCompletesTheRow();
    void failureLetsTheRowsTryAgain_data();
    void failureLetsTheRowsTryAgain();
    void departedDeviceFailsItsRow();
    void deviceLeavingMidUpgradeFails();

private:
    std::unique_ptr<ScopedDataHome> m_home;
};

// The application names are set before the data home and the data manager are created. The
// singleton is made once here, so every later row finds it.
void tst_UpdateFirmware::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    m_home = std::make_unique<ScopedDataHome>();
    quietHidLog();
    DDataManager::instance();
}

// The shown name joins the product name and the marketing name with a space. With an empty product
// name only the marketing name is shown, with no leading space.
void tst_UpdateFirmware::rowShowsTheDevice_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("likeName");
    QTest::addColumn<QString>("shown");
    QTest::newRow("product and marketing name") << "Kaltrosen" << "Vortex 96" << "Kaltrosen Vortex 96";
    QTest::newRow("marketing name alone") << "" << "Vortex 96" << "Vortex 96";
}

void tst_UpdateFirmware::rowShowsTheDevice()
{
    QFETCH(QString, productName);
    QFETCH(QString, likeName);
    QFETCH(QString, shown);
    DDataManager *data = DDataManager::instance();
    // These entries stay in the singleton after the row is gone. The second data row overwrites
    // what the first one inserted for the same model.
    data->m_hidProductNameMap.insert("BX326", productName);
    data->m_hidLikeNameMap.insert("BX326", likeName);
    UpdateFirmwareInfoItem row;
    // The row is built with no channel, which is enough for everything it shows.
    row.setInfo(nullptr, firmwareRecord("/dev/hidraw3", "BX326", "V1.02.07", "V1.03.00"));
    QCOMPARE(row.likeName(), shown);
    QCOMPARE(row.oldVersion(), QString("V1.02.07"));
    QCOMPARE(row.newVersion(), QString("V1.03.00"));
    QCOMPARE(row.hidPath(), QString("/dev/hidraw3"));
    QCOMPARE(row.hidName(), QString("BX326"));
    // A new row starts at 0% and is not complete.
    QCOMPARE(row.progressText(), QString("0%"));
    QVERIFY(!row.isComplete());
}

void tst_UpdateFirmware::secondListReplacesTheRows()
{
    WindowFixture f;
    QCOMPARE(f.window.items().size(), 2);
    QPointer<UpdateFirmwareInfoItem> old = f.row(0);
    f.window.setDeviceList({ f.records[1] }, f.links);
    QCOMPARE(f.window.items().size(), 1);
    QCOMPARE(f.row(0)->hidName(), QString("BX326"));
    // QTRY lets the old row be deleted on a later pass of the event loop rather than at once.
    QTRY_VERIFY(old.isNull());
    auto *layout = f.window.findChild<QVBoxLayout *>("verticalLayout_17");
    // A count of two shows that the old row's layout item was removed, not just hidden.
    QCOMPARE(layout->count(), 2); // the row and the closing spacer
}

// The emulated keyboard answers step 0 with status 3 and gets step 1.
void tst_UpdateFirmware::upgradeSwitchesTheDeviceIntoItsUpgradeMode()
{
    WindowFixture f;
    // This waits until the link has read the device serial, because the start signal carries it as
    // its second argument.
    QTRY_VERIFY(!f.links.first()->m_strCurrentSN.isEmpty());
    QSignalSpy started(&f.window, &DUpdateFirmwareDia::sigStartHidUpgrade);
    f.press(0);
    QCOMPARE(started.size(), 1);
    QCOMPARE(started[0][0].toString(), f.devices[0]->vendorPath());
    QCOMPARE(started[0][1].toString(), QString::fromLatin1(f.devices[0]->serial()));
    QCOMPARE(started[0][2].toString(), QString("BX427"));
    // Step 0 goes out on the press. The device's handler answers with status 3, the link relays it
    // to the window, and the window sends step 1.
    QTRY_COMPARE(f.steps(0).size(), 2);
    QCOMPARE(f.steps(0)[0], report64({ 0x01, 0x0B, 0x00 }));
    QCOMPARE(f.steps(0)[1], report64({ 0x01, 0x0B, 0x01 }));
    QCOMPARE(f.window.upgradeChannel(), f.links.first()->m_hidInterFace);
    // While one row upgrades, only that row's button stays enabled, and the other device receives
    // no report.
    QVERIFY(f.row(0)->isUpgradeEnabled());
    QVERIFY(!f.row(1)->isUpgradeEnabled());
    QVERIFY(f.steps(1).isEmpty());
}

void tst_UpdateFirmware::upgradePressedTwiceSendsOneStep()
{
    WindowFixture f;
    // With the device silent, only the step sent by the press is ever received.
    f.silence(0);
    QSignalSpy started(&f.window, &DUpdateFirmwareDia::sigStartHidUpgrade);
    f.press(0);
    f.press(0);
    QTRY_COMPARE(f.steps(0).size(), 1);
    QCOMPARE(started.size(), 1);
    // After draining the channel the count is still one, so the second press queued nothing and
    // emitted no second start.
    f.links.first()->m_hidInterFace->drainCommands(2000);
    QCOMPARE(f.steps(0).size(), 1);
}

// A status before any start is not for anyone; during an upgrade each
// status 3 gets its own second step and other statuses nothing.
void tst_UpdateFirmware::everyStatusThreeGetsTheSecondStep()
{
    WindowFixture f;
    f.silence(0);
    f.window.recv0x0bCmd(3);
    f.press(0);
    f.window.recv0x0bCmd(3);
    f.window.recv0x0bCmd(0);
    f.window.recv0x0bCmd(1);
    f.window.recv0x0bCmd(3);
    // The three reports are step 0 from the press, then step 1 for each status 3 that came after
    // it. The statuses 0 and 1 add nothing, and the 3 sent before the press adds nothing either.
    QTRY_COMPARE(f.steps(0).size(), 3);
    f.links.first()->m_hidInterFace->drainCommands(2000);
    const QList<QByteArray> steps = f.steps(0);
    QCOMPARE(steps.size(), 3);
    QCOMPARE(int(steps[0][2]), 0);
    QCOMPARE(int(steps[1][2]), 1);
    QCOMPARE(int(steps[2][2]), 1);
    QVERIFY(f.steps(1).isEmpty());
}

// Percent is done*100/total, truncated. So 1 of 3 gives 33, and 3 of 200 gives 1 (rounding would
// give 2). A lower value such as 20 after 33 is neither announced nor shown. A repeat of the same
// percent is announced once, and a report with total 0 is skipped.
void tst_UpdateFirmware::progress_data()
{
    QTest::addColumn<QList<QPoint>>("reports"); // (total, done)
    QTest::addColumn<QList<int>>("announced");
    QTest::addColumn<int>("shown");
    QTest::newRow("a third") << QList<QPoint> { { 3, 1 } } << QList<int> { 33 } << 33;
    QTest::newRow("never backwards") << QList<QPoint> { { 3, 1 }, { 100, 20 }, { 100, 34 } } << QList<int> { 33, 34 }
                                     << 34;
    QTest::newRow("same percentage once") << QList<QPoint> { { 200, 1 }, { 200, 2 }, { 200, 3 } } << QList<int> { 0, 1 }
                                          << 1;
    QTest::newRow("total 0 ignored") << QList<QPoint> { { 0, 5 }, { 4, 1 } } << QList<int> { 25 } << 25;
    QTest::newRow("all done") << QList<QPoint> { { 7, 7 } } << QList<int> { 100 } << 100;
}

void tst_UpdateFirmware::progress()
{
    QFETCH(QList<QPoint>, reports);
    QFETCH(QList<int>, announced);
    QFETCH(int, shown);
    WindowFixture f;
    f.silence(0);
    f.press(0);
    // The spy starts after the press; newStartAnnouncesZeroAgain shows that a press alone
    // announces nothing.
    QSignalSpy spy(&f.window, &DUpdateFirmwareDia::sigUpgradeProgress);
    for (const QPoint &r : reports)
        f.window.upgradeProgress(r.x(), r.y());
    QList<int> got;
    for (const QList<QVariant> &args : spy)
        got << args[0].toInt();
    QCOMPARE(got, announced);
    QCOMPARE(f.row(0)->progress(), shown);
    QCOMPARE(f.row(0)->progressText(), QString::number(shown) + "%");
    // Progress goes to the upgrading row only.
    QCOMPARE(f.row(1)->progressText(), QString("0%"));
}

void tst_UpdateFirmware::newStartAnnouncesZeroAgain()
{
    WindowFixture f;
    f.silence(0);
    f.silence(1);
    QSignalSpy spy(&f.window, &DUpdateFirmwareDia::sigUpgradeProgress);
    f.press(0);
    f.window.upgradeProgress(10, 0);
    f.window.upgradeProgress(10, 5);
    f.window.upgradeFirmwareFailed();
    f.press(1);
    f.window.upgradeProgress(10, 0);
    // The signals are 0 and 50 from the first attempt, then 0 from the second. That second 0 is
    // announced even though it is below 50, so the never-backwards tracking starts over with each
    // start.
    QCOMPARE(spy.size(), 3);
    QCOMPARE(spy[2][0].toInt(), 0);
    QCOMPARE(f.row(1)->progress(), 0);
}

void tst_UpdateFirmware::closeRefusedWhileUpgrading()
{
    WindowFixture f;
    f.silence(0);
    QSignalSpy closing(&f.window, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose);
    f.press(0);
    // The close button, Escape and close() are all refused while a row upgrades. The window stays
    // visible and no close signal is emitted.
    QVERIFY(!f.window.canClose());
    f.window.findChild<QPushButton *>("pushButton_Close")->click();
    QTest::keyClick(&f.window, Qt::Key_Escape);
    f.window.close();
    QVERIFY(f.window.isVisible());
    QCOMPARE(closing.size(), 0);

    // Once the upgrade has succeeded, the same button hides the window and emits the close signal
    // once.
    f.window.upgradeFirmwareSuc();
    f.window.findChild<QPushButton *>("pushButton_Close")->click();
    QVERIFY(!f.window.isVisible());
    QCOMPARE(closing.size(), 1);
}

void tst_UpdateFirmware::successCompletesTheRow()
{
    WindowFixture f;
    f.silence(0);
    f.press(0);
    // Four of four gives 100%.
    f.window.upgradeProgress(4, 4);
    f.window.upgradeFirmwareSuc();
    QVERIFY(f.window.canClose());
    QVERIFY(f.row(0)->isComplete());
    QVERIFY(!f.row(0)->isUpgrading());
    QVERIFY(!f.row(1)->isComplete());
    for (UpdateFirmwareInfoItem *row : f.window.items())
        QVERIFY(row->isUpgradeEnabled());
    // Success ends the upgrade: the row is complete and every row's button is enabled again.
    QCOMPARE(f.toast(), QString("Upgrade successful"));
    // A late second result changes nothing.
    QSignalSpy failed(&f.window, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    f.window.upgradeFirmwareFailed();
    QCOMPARE(failed.size(), 0);
}

// The three causes are these. In reported, the window is told of a failure. In refused, the
// channel is closed before the press, so sending the first step fails. In timeout, the result
// timer is cut to 100 ms and no progress arrives.
void tst_UpdateFirmware::failureLetsTheRowsTryAgain_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("reported") << "reported";
    QTest::newRow("refused send") << "refused";
    QTest::newRow("no progress in time") << "timeout";
}

// Whatever failed, every row is enabled again and the failed row sends its
// first step anew when pressed.
void tst_UpdateFirmware::failureLetsTheRowsTryAgain()
{
    QFETCH(QString, cause);
    WindowFixture f;
    f.silence(0);
    QSignalSpy failed(&f.window, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    MainHidInterFace *channel = f.links.first()->m_hidInterFace;
    if (cause == "refused")
        channel->closeHid();
    if (cause == "timeout")
        f.window.setResultTimeoutMs(100);
    f.press(0);
    if (cause == "reported")
        f.window.upgradeFirmwareFailed();
    // Up to ten seconds are allowed because in the timeout case the failure comes only when the
    // timer fires.
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
    QCOMPARE(f.toast(), QString("Upgrade failed"));
    QVERIFY(f.window.canClose());
    QVERIFY(!f.row(0)->isUpgrading());
    QVERIFY(!f.row(0)->isComplete());
    for (UpdateFirmwareInfoItem *row : f.window.items())
        QVERIFY(row->isUpgradeEnabled());

    if (cause == "refused") {
        // With the channel closed, the failure comes within the press itself, so the count is
        // checked without waiting.
        f.press(0); // tried again, refused again
        QCOMPARE(failed.size(), 2);
        return;
    }
    // The step count rises from 1 to 2 and the new report is step 0 again, so a retry restarts the
    // sequence rather than continuing it.
    QTRY_COMPARE(f.steps(0).size(), 1);
    f.press(0);
    QVERIFY(f.row(0)->isUpgrading());
    QTRY_COMPARE(f.steps(0).size(), 2);
    QCOMPARE(int(f.steps(0).last()[2]), 0);
}

void tst_UpdateFirmware::departedDeviceFailsItsRow()
{
    WindowFixture f;
    QSignalSpy failed(&f.window, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    // Deleting the link leaves the row with no channel. Pressing then fails within the press,
    // sends nothing, and leaves the other row usable.
    delete f.links.take(f.devices[0]->vendorPath());
    QCOMPARE(f.row(0)->channel(), nullptr);
    f.press(0);
    QCOMPARE(failed.size(), 1);
    QVERIFY(f.window.canClose());
    QVERIFY(f.row(1)->isUpgradeEnabled());
    QVERIFY(f.steps(0).isEmpty());
    // A record whose path has no link at all fails the same way.
    f.window.setDeviceList({ firmwareRecord("/dev/hidraw77", "BX427", "V1", "V2") }, f.links);
    f.press(0);
    QCOMPARE(failed.size(), 2);
}

void tst_UpdateFirmware::deviceLeavingMidUpgradeFails()
{
    WindowFixture f;
    f.silence(0);
    QSignalSpy failed(&f.window, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    f.press(0);
    f.window.upgradeProgress(10, 3);
    QVERIFY(f.window.upgradeChannel());
    // The device is unplugged and then its link is deleted. The failure is emitted during that
    // deletion and the window's channel is cleared.
    f.emulator.layer.unplug(f.devices[0]);
    delete f.links.take(f.devices[0]->vendorPath());
    QCOMPARE(failed.size(), 1);
    QCOMPARE(f.window.upgradeChannel(), nullptr);
    // With no channel left, a late status 3 sends nothing and does no harm.
    f.window.recv0x0bCmd(3); // nothing left to send to
    QVERIFY(f.window.canClose());
    QVERIFY(f.row(1)->isUpgradeEnabled());
}

QTEST_MAIN(tst_UpdateFirmware)
#include "tst_updatefirmware.moc"
