// The device page's light synchronisation box against an emulated keyboard
// and an emulated mouse: frames and 0x17 while checked, one 0x17 with 0 and
// no frames after unchecking, and the stored choice.
#include "devicepage/ddevicepage.h"
#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "lighting/lightdealmain.h"
#include "mainwindow/dmainwidget.h"
#include "mouse/mouselightdealmain.h"
#include "store/xmlinterface.h"
#include "testsupport.h"
#include "ui_ddevicepage.h"

#include <QCheckBox>
#include <QDir>
#include <QSignalSpy>
#include <QtTest>

namespace {
QList<int> syncStates(const EmulatedDevice &device)
{
    QList<int> states;
    for (const auto &r : device.lightFrames().syncReports)
        states.append(r.on);
    return states;
}

// The main window with an emulated keyboard or mouse shown on the light
// tab, its profile file created.
struct LightTab
{
    explicit LightTab(const QString &model = "BX427")
        : device(emulator.layer.addModel(model))
        , mouse(model == "BX410")
    {
    }

    EmulatorScope emulator;
    std::shared_ptr<EmulatedDevice> device; // the one shown
    bool mouse;
    DMainWidget window;
    DDevicePage *page = window.devicePage();

    bool start()
    {
        QSignalSpy listings(&window, &DMainWidget::sigDeviceListHandedOn);
        if (!listings.wait(5000) || !page->m_mainHidInterFace || page->m_profileXmlPath.isEmpty())
            return false;
        const QByteArray path = page->m_profileXmlPath;
        QDir().mkpath(QFileInfo(QFile::decodeName(path)).path());
        if (!page->m_xmlInterface->createXmlFile(path.constData())
            || !page->m_xmlInterface->createProfile(path.constData(), "1", "Profile1", "", "", mouse ? 1 : 0))
            return false;
        page->ui->pushButton_Led->click();
        // Loading the device applied its profile (light sync off): the
        // states that count come after it.
        if (!flush(0xEE))
            return false;
        syncBase = syncStates(*device).size();
        return effectRunning();
    }
    bool effectRunning() const
    {
        return mouse ? page->m_mouseLightDealMain->isAroundLightRunning() : page->m_lightDealMain->isKeyLightRunning();
    }
    // Whole frames the device received: a keyboard's counted per target.
    int wholeFrames() const { return mouse ? device->lightFrames().mouseFrames : device->lightFrames().wholeFrames; }
    int framePackets() const { return device->receivedReports(mouse ? 0x48 : 0x0F).size(); }
    QList<int> newSyncStates() const { return syncStates(*device).mid(syncBase); }
    int syncBase = 0;
    int storedStatus() const { return page->m_xmlInterface->getSynchronizeStatus(page->m_profileXmlPath, "1"); }
    // Waits until the channel has written a report queued after everything
    // before it.
    bool flush(unsigned char marker)
    {
        unsigned char report[64] = { 0x01, 0x30, marker };
        if (page->m_mainHidInterFace->sendCmd(report, 64) != 0)
            return false;
        return QTest::qWaitFor([&] {
            for (const QByteArray &r : device->receivedReports(0x30))
                if (static_cast<unsigned char>(r[2]) == marker)
                    return true;
            return false;
        });
    }
};
} // namespace

class tst_DevicePageLight : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void synchroniseBoxSwitchesFramesAndStoresTheChoice_data();
    void synchroniseBoxSwitchesFramesAndStoresTheChoice();
    void stopKeepsTheStoredChoice_data();
    void stopKeepsTheStoredChoice();

private:
    ScopedDataHome m_home;
};

void tst_DevicePageLight::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    DMainWidget::setStartListingDelayMs(0);
    DDevicePage::setLinkWaitMs(300);
    quietHidLog();
}

void tst_DevicePageLight::synchroniseBoxSwitchesFramesAndStoresTheChoice_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("keyboard") << "BX427";
    QTest::newRow("mouse") << "BX410";
}

void tst_DevicePageLight::synchroniseBoxSwitchesFramesAndStoresTheChoice()
{
    QFETCH(QString, model);
    LightTab tab(model);
    QVERIFY(tab.start());
    QCheckBox *box = tab.page->ui->checkBox_LightSynchronize;

    box->click();
    QVERIFY(box->isChecked());
    QCOMPARE(tab.storedStatus(), 1);
    QTRY_COMPARE(tab.newSyncStates(), (QList<int> { 1 }));
    QTRY_VERIFY_WITH_TIMEOUT(tab.wholeFrames() >= 6, 10000);

    box->click();
    QCOMPARE(tab.storedStatus(), 0);
    QTRY_COMPARE(tab.newSyncStates(), (QList<int> { 1, 0 }));
    QVERIFY(tab.flush(1));
    const int packets = tab.framePackets();
    QVERIFY(tab.flush(2));
    QCOMPARE(tab.framePackets(), packets);
    QCOMPARE(tab.newSyncStates(), (QList<int> { 1, 0 }));
    QVERIFY(tab.effectRunning()); // the picture keeps its effect
}

void tst_DevicePageLight::stopKeepsTheStoredChoice_data()
{
    synchroniseBoxSwitchesFramesAndStoresTheChoice_data();
}

// Leaving through the page's stop (a device came or went) unchecks the box
// and stops every tick, but the profile keeps the choice for its next load.
void tst_DevicePageLight::stopKeepsTheStoredChoice()
{
    QFETCH(QString, model);
    LightTab tab(model);
    QVERIFY(tab.start());
    tab.page->ui->checkBox_LightSynchronize->click();
    QTRY_COMPARE(tab.newSyncStates(), (QList<int> { 1 }));

    tab.page->stopLightSynchronize();
    QVERIFY(!tab.page->ui->checkBox_LightSynchronize->isChecked());
    QCOMPARE(tab.storedStatus(), 1);
    QVERIFY(!tab.effectRunning());
    QTRY_COMPARE(tab.newSyncStates(), (QList<int> { 1, 0 }));
}

QTEST_MAIN(tst_DevicePageLight)
#include "tst_devicepagelight.moc"
