// The device page's light tab against emulated devices: effect buttons,
// OK, Cancel and the light switch on the wire, the keyboard's own light
// changes, the custom per-key light lists and their slots, and the light
// synchronisation box of a keyboard and a mouse (frames and 0x17 while
// checked, one 0x17 with 0 and no frames after unchecking, the stored choice).
#include "app/ddatamanager.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/ddevicepage.h"
#include "devicepage/dtipinfodia.h"
#include "emulator/emulatedcommands.h"
#include "fulldisktestsupport.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "keys/keyboardpage.h"
#include "mouse/dmouselightpage.h"
#include "keys/keyboardbutcustom.h"
#include "devicepage/dperformancepage.h"
#include "lighting/basiccolorarea.h"
#include "lighting/colorwheeltool.h"
#include "lighting/dcustomlightlistitem.h"
#include "lighting/lightdealmain.h"
#include "mainwindow/dmainwidget.h"
#include "mouse/mouselightdealmain.h"
#include "store/lightconfigrecord.h"
#include "store/safefile.h"
#include "store/xmlinterface.h"
#include "storetestsupport.h"
#include "testsupport.h"
#include "ui_dcustomlightlistitem.h"
#include "ui_ddevicepage.h"
#include "widgets/arrowwidget.h"
#include "widgets/cbnotice.h"
#include "widgets/custombutton.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using storetest::SaveWatch;

namespace {
QList<int> syncStates(const EmulatedDevice &device)
{
    QList<int> states;
    for (const auto &r : device.lightFrames().syncReports)
        states.append(r.on);
    return states;
}

// The main window with an emulated device (a keyboard unless named) shown
// on the light tab, its profile file created.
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

    // withDefaults: the profile holds what a new profile gets (light items
    // of every effect kind, five custom light lists).
    bool start(bool withDefaults = false)
    {
        QSignalSpy listings(&window, &DMainWidget::sigDeviceListHandedOn);
        if (!listings.wait(5000) || !page->m_mainHidInterFace || page->m_profileXmlPath.isEmpty())
            return false;
        const QByteArray path = page->m_profileXmlPath;
        QDir().mkpath(QFileInfo(QFile::decodeName(path)).path());
        if (!page->m_xmlInterface->createXmlFile(path.constData())
            || !page->m_xmlInterface->createProfile(path.constData(), "1", "Profile1", "", "", mouse ? 1 : 0))
            return false;
        if (withDefaults) {
            if (isKeyboard()) {
                page->addKeyboardLightDefaultConfig(1);
                page->addKeyboardCustomLightDefaultConfig(1);
            } else {
                page->addMouseDefaultConfig(1);
            }
        }
        page->ui->pushButton_Led->click();
        // Loading the device applied its profile (light sync off): the
        // states that count come after it.
        if (!flush(0xEE))
            return false;
        syncBase = syncStates(*device).size();
        return effectRunning();
    }
    bool isKeyboard() const { return !mouse; }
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
    // The commands the device received from now on (after a flush).
    QList<int> commandsSince(int from) const
    {
        QList<int> commands;
        const QList<QByteArray> all = device->receivedReports();
        for (int i = from; i < all.size(); ++i)
            if (static_cast<unsigned char>(all[i][1]) != 0x30 && all[i][1] != 0x01)
                commands << static_cast<unsigned char>(all[i][1]);
        return commands;
    }
    colorInfoData storedLight(int zone, int ledType) const
    {
        colorInfoData record;
        page->m_xmlInterface->getLightInfo(page->m_profileXmlPath.constData(), "1", zone, ledType, record);
        return record;
    }
    void setUsingIndex(int zone, int ledType)
    {
        page->m_xmlInterface->setLightUsingIndex(page->m_profileXmlPath.constData(), "1", zone, ledType);
    }
    DCustomLightListItem *row(int index) const
    {
        for (DCustomLightListItem *row : page->m_customLightItemList)
            if (row->m_customLightIndex == QString::number(index))
                return row;
        return nullptr;
    }
    // Shows the Custom effect with its lists.
    bool showCustom()
    {
        page->onCurIndexChanged_Led(11);
        return page->m_customLightItemList.size() == 5 && page->ui->frame_CustomLight->isVisibleTo(page);
    }
    void addListKey(int list, int row, int column, int r, int g, int b)
    {
        customLightKeyInfo key;
        qstrcpy(key.keyCode, "1");
        key.indexX = row;
        key.indexY = column;
        key.colorR = r;
        key.colorG = g;
        key.colorB = b;
        page->m_xmlInterface->addCustomLightKey(
            page->m_profileXmlPath.constData(), "1", QByteArray::number(list).constData(), key);
    }
    QList<customLightKeyInfo> listKeys(int list) const
    {
        QList<customLightKeyInfo> keys;
        page->m_xmlInterface->getCustomLightKeys(
            page->m_profileXmlPath.constData(), "1", QByteArray::number(list).constData(), keys);
        return keys;
    }
    customLightInfo list(int index) const
    {
        QList<customLightInfo> lists;
        page->m_xmlInterface->getCustomLightList(page->m_profileXmlPath.constData(), "1", lists);
        for (const customLightInfo &info : lists)
            if (QByteArray(info.index) == QByteArray::number(index))
                return info;
        return customLightInfo();
    }
};

// Two keyboards on the main window; show() puts one on the light tab with a
// profile whose keys run the given effect.
struct TwoKeyboards
{
    EmulatorScope emulator;
    std::shared_ptr<EmulatedDevice> first = emulator.layer.addModel("BX427");
    std::shared_ptr<EmulatedDevice> second = emulator.layer.addModel("BX326");
    DMainWidget window;
    DDevicePage *page = window.devicePage();

    bool start()
    {
        QSignalSpy listings(&window, &DMainWidget::sigDeviceListHandedOn);
        return listings.wait(5000) && page->m_mainHidInterFace;
    }
    QString shown() const { return QString::fromLatin1(page->m_currentHidStructInfo.hidName); }
    void press(const std::shared_ptr<EmulatedDevice> &device)
    {
        emit page->m_deviceItemMap.value(device->vendorPath())->sigDeviceItemPressed();
    }
    bool show(const std::shared_ptr<EmulatedDevice> &device, int effect)
    {
        if (shown() != device->model())
            press(device);
        const QByteArray path = page->m_profileXmlPath;
        if (shown() != device->model() || path.isEmpty() || !QDir().mkpath(QFileInfo(QFile::decodeName(path)).path()))
            return false;
        // The profile the keyboard reports in use.
        const QByteArray index = QByteArray::number(page->m_currentProfileIndex);
        if (!page->m_xmlInterface->createXmlFile(path.constData())
            || !page->m_xmlInterface->createProfile(path.constData(), index.constData(), "Profile", "", "", 0))
            return false;
        page->addKeyboardLightDefaultConfig(page->m_currentProfileIndex);
        lightConfigRecord::ensureItem(*page->m_xmlInterface, path.constData(), index.constData(), 0, 0, effect);
        page->m_xmlInterface->setLightUsingIndex(path.constData(), index.constData(), 0, effect);
        page->ui->pushButton_Led->click();
        page->ui->pushButton_KeyboardLed->click(); // the keys' zone, read from the profile
        return page->m_stopPageIndexp == 1;
    }
    // The effect buttons drawn as chosen, by name.
    QStringList chosenEffects() const
    {
        QStringList chosen;
        for (CustomButton *button : { page->ui->toolButton_Static, page->ui->toolButton_Neon, page->ui->toolButton_Breath,
                 page->ui->toolButton_Wave, page->ui->toolButton_Twinkle, page->ui->toolButton_Snack,
                 page->ui->toolButton_Radar, page->ui->toolButton_Aurora, page->ui->toolButton_Ripple,
                 page->ui->toolButton_SpeedRespond, page->ui->toolButton_Reactive, page->ui->toolButton_CustomLed,
                 page->ui->toolButton_Cross, page->ui->toolButton_MouseDPI, page->ui->toolButton_MusicalRhythm,
                 page->ui->toolButton_AutoRipple, page->ui->toolButton_Striation, page->ui->toolButton_Fireworks })
            if (button->isSelected())
                chosen << button->objectName();
        return chosen;
    }
};

// Answers the light question about to open: a button of it by name, or Escape.
void answerLightQuestion(const QString &how, bool *asked)
{
    QTimer::singleShot(0, [how, asked] {
        auto *dialog = qobject_cast<DTipInfoDia *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        *asked = true;
        if (how == "escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->findChild<QPushButton *>(how)->click();
    });
}

QByteArray slotColour(const QByteArray &slot, int row, int column)
{
    return slot.mid((row * 22 + column) * 3, 3);
}

QByteArray rgb(int r, int g, int b)
{
    QByteArray bytes;
    bytes.append(char(r)).append(char(g)).append(char(b));
    return bytes;
}

// count copies of value, then the rest.
QList<int> repeated(int count, int value, const QList<int> &rest = {})
{
    QList<int> list;
    for (int i = 0; i < count; ++i)
        list << value;
    return list + rest;
}
} // namespace

class tst_DevicePageLight : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void effectButtons_data();
    void effectButtons();
    void sideLightTabAsTheKeyboardLists_data();
    void sideLightTabAsTheKeyboardLists();
    void dpiButtonOnKeyboardOnlyResetsLooks();
    void okAndSwitchOnTheWire();
    void sideOkOnTheWire();
    void refusedSwitchChangesNothing();
    void lightSaveFailureTold_data();
    void lightSaveFailureTold();
    void okOnAFillingDiskTold_data();
    void okOnAFillingDiskTold();
    void thirdListOnAFillingDiskChangesNothing_data();
    void thirdListOnAFillingDiskChangesNothing();
    void listRenameFailureTold_data();
    void listRenameFailureTold();
    void swatchAndBoxSaveFailureTold_data();
    void swatchAndBoxSaveFailureTold();
    void cancelRestoresTheEffectInUse_data();
    void cancelRestoresTheEffectInUse();
    void reportedLightChange_data();
    void reportedLightChange();
    void lightReportFloodSavesOnce_data();
    void lightReportFloodSavesOnce();
    void userLightLandsAfterTheReportedOne_data();
    void userLightLandsAfterTheReportedOne();
    void keyCountOfTheModel_data();
    void keyCountOfTheModel();
    void thirdListInUseTakesSlotOne();
    void listOutOfUseBlanksItsSlot();
    void slotReportShowsItsList_data();
    void slotReportShowsItsList();
    void editedListGoesToTheEditSlot();
    void refusedSaveSendsNothing_data();
    void refusedSaveSendsNothing();
    void synchroniseBoxSwitchesFramesAndStoresTheChoice_data();
    void synchroniseBoxSwitchesFramesAndStoresTheChoice();
    void stopKeepsTheStoredChoice_data();
    void stopKeepsTheStoredChoice();
    void effectsStepOnlyWhileThePictureIsSeen_data();
    void effectsStepOnlyWhileThePictureIsSeen();
    void lightSwitchDarkensThePicture_data();
    void lightSwitchDarkensThePicture();
    void storedLightOffDarkensThePicture_data();
    void storedLightOffDarkensThePicture();
    void lightSwitchStaysWithItsKeyboard();
    void oneEffectChosenAcrossDevices();
    void choosingTheEffectInUseIsNoChange_data();
    void choosingTheEffectInUseIsNoChange();
    void deviceSwitchAsksAboutUnsavedLight_data();
    void deviceSwitchAsksAboutUnsavedLight();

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

void tst_DevicePageLight::effectButtons_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("effect");
    QTest::newRow("keyboard Neon") << "BX427" << 1 << 3;
    QTest::newRow("keyboard Twinkle") << "BX427" << 4 << 9;
    QTest::newRow("keyboard Snake") << "BX427" << 5 << 5;
    QTest::newRow("keyboard Radar") << "BX427" << 6 << 4;
    QTest::newRow("keyboard Speed Respond") << "BX427" << 9 << 12;
    QTest::newRow("keyboard Reactive") << "BX427" << 10 << 6;
    QTest::newRow("keyboard Fireworks") << "BX427" << 17 << 16;
    QTest::newRow("mouse Twinkle") << "BX410" << 4 << 6;
    QTest::newRow("mouse Snake") << "BX410" << 5 << 4;
    QTest::newRow("mouse Radar") << "BX410" << 6 << 4;
    QTest::newRow("mouse Speed Respond") << "BX410" << 9 << 8;
    QTest::newRow("mouse Reactive") << "BX410" << 10 << 5;
    QTest::newRow("mouse DPI") << "BX410" << 13 << 7;
}

// A button runs its effect on the picture and the panel and marks itself;
// nothing is sent before OK.
void tst_DevicePageLight::effectButtons()
{
    QFETCH(QString, model);
    QFETCH(int, id);
    QFETCH(int, effect);
    LightTab tab(model);
    QVERIFY(tab.start(true));
    const int sent = tab.device->receivedCount();

    tab.page->onCurIndexChanged_Led(id);
    QCOMPARE(tab.page->m_curLedIndex, id);
    QCOMPARE(tab.page->m_colorWheelTool->m_colorInfoData.ledType, effect);
    if (tab.isKeyboard()) {
        QCOMPARE(tab.page->m_lightDealMain->keyLedType(), effect);
        QCOMPARE(tab.page->m_currentKeyboardLink->m_keyboardLedType, effect);
    } else {
        QCOMPARE(tab.page->m_mouseLightDealMain->m_aroundLedType, effect);
        QCOMPARE(tab.page->m_mouseLightDealMain->m_aroundConfig.ledType, effect);
        QCOMPARE(tab.page->m_currentKeyboardLink->m_mouseAroundLedType, effect);
    }
    // The effect buttons in the order of their ids.
    const QStringList names { "toolButton_Static", "toolButton_Neon", "toolButton_Breath", "toolButton_Wave",
        "toolButton_Twinkle", "toolButton_Snack", "toolButton_Radar", "toolButton_Aurora", "toolButton_Ripple",
        "toolButton_SpeedRespond", "toolButton_Reactive", "toolButton_CustomLed", "toolButton_Cross",
        "toolButton_MouseDPI", "toolButton_MusicalRhythm", "toolButton_AutoRipple", "toolButton_Striation",
        "toolButton_Fireworks" };
    QStringList selected;
    for (const QString &name : names)
        if (tab.page->findChild<CustomButton *>(name)->isSelected())
            selected << name;
    QVERIFY(selected.contains(names.at(id)));
    // A mouse's around effect also marks the button it is shown by, which
    // for Radar (never shown on a mouse) is Snake's.
    QCOMPARE(selected.size(), tab.isKeyboard() || id != 6 ? 1 : 2);
    QVERIFY(tab.flush(1));
    QCOMPARE(tab.commandsSince(sent), QList<int>());
}

void tst_DevicePageLight::sideLightTabAsTheKeyboardLists_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("sideLight"); // the model's layout has side light
    QTest::newRow("BX427, no side light") << "BX427" << false;
    QTest::newRow("BX432, no side light") << "BX432" << false;
    QTest::newRow("BX345, side light") << "BX345" << true;
}

// The "Side Light" tab is there when the keyboard lists side-light effects,
// and a keyboard lists them when it has side light.
void tst_DevicePageLight::sideLightTabAsTheKeyboardLists()
{
    QFETCH(QString, model);
    QFETCH(bool, sideLight);
    LightTab tab(model);
    QVERIFY(tab.start());
    QCOMPARE(tab.page->m_currentKeyboardLink->m_sideLightTypeList.modes.isEmpty(), !sideLight);
    QCOMPARE(tab.page->ui->pushButton_SideLed->isVisibleTo(tab.page), sideLight);
    QCOMPARE(tab.page->ui->toolButton_SideStatic->isHidden(), !sideLight);
}

void tst_DevicePageLight::dpiButtonOnKeyboardOnlyResetsLooks()
{
    LightTab tab;
    QVERIFY(tab.start(true));
    tab.page->onCurIndexChanged_Led(2); // Breath
    tab.page->onCurIndexChanged_Led(13);
    QCOMPARE(tab.page->m_lightDealMain->keyLedType(), 1);
    QCOMPARE(tab.page->m_colorWheelTool->m_colorInfoData.ledType, 1);
    QVERIFY(!tab.page->ui->toolButton_Breath->isSelected());
    QVERIFY(!tab.page->ui->toolButton_MouseDPI->isSelected());
}

// Static has no colour cycle, so OK sends its full-colour flag as 0; the
// light switch sends the item as stored.
void tst_DevicePageLight::okAndSwitchOnTheWire()
{
    LightTab tab;
    QVERIFY(tab.start(true));
    tab.page->onCurIndexChanged_Led(0);
    QCOMPARE(tab.storedLight(0, 0).ledModeType, 1);
    const int sent = tab.device->receivedCount();
    tab.page->m_colorWheelTool->saveCurrentLightMode();
    tab.page->ui->pushButton_LightOnOff->click();
    QVERIFY(tab.page->ui->frame_Custom->isHidden());
    QCOMPARE(tab.page->m_notice->text(), QString("Close light successful"));
    tab.page->ui->pushButton_LightOnOff->click();
    QVERIFY(!tab.page->ui->frame_Custom->isHidden());
    QCOMPARE(tab.page->m_notice->text(), QString("Open light successful"));
    QVERIFY(tab.flush(1));

    QCOMPARE(tab.commandsSince(sent), (QList<int> { 0x07, 0x07, 0x07 }));
    const QList<QByteArray> reports = tab.device->receivedReports(0x07);
    const QList<QByteArray> ours = reports.mid(reports.size() - 3);
    QCOMPARE(ours[0].at(6), char(0));
    QCOMPARE(ours[0].at(16), char(0));
    QCOMPARE(ours[1].at(16), char(1));
    QCOMPARE(ours[1].at(17), char(1));
    QCOMPARE(ours[2].at(17), char(0));
    QCOMPARE(tab.page->m_xmlInterface->getLightOpenOrClose(tab.page->m_profileXmlPath.constData(), "1"), 0);
}

void tst_DevicePageLight::sideOkOnTheWire()
{
    LightTab tab("BX345"); // a keyboard with side light
    QVERIFY(tab.start(true));
    tab.page->ui->pushButton_SideLed->click();
    QCOMPARE(tab.page->ui->stackedWidget->currentWidget(), tab.page->ui->page_SideLed);
    tab.page->onCurIndexChanged_SideLed(4); // Collision
    const int sent = tab.device->receivedCount();
    tab.page->m_colorWheelTool->saveCurrentLightMode();
    QVERIFY(tab.flush(1));
    QCOMPARE(tab.commandsSince(sent), (QList<int> { 0x08 }));
    const QByteArray report = tab.device->receivedReports(0x08).last();
    QCOMPARE(report.left(7), QByteArray::fromHex("01080000000d03"));
    QCOMPARE(report.at(18), char(0));
}

// The new state is kept only once the report is queued.
void tst_DevicePageLight::refusedSwitchChangesNothing()
{
    LightTab tab;
    QVERIFY(tab.start(true));
    const QByteArray before = storetest::readBytes(QFile::decodeName(tab.page->m_profileXmlPath));
    MainHidInterFace *channel = tab.page->m_mainHidInterFace;
    tab.page->m_mainHidInterFace = nullptr;
    tab.page->ui->pushButton_LightOnOff->click();
    tab.page->m_mainHidInterFace = channel;
    QCOMPARE(tab.page->m_notice->text(), QString("Operate failed"));
    QCOMPARE(storetest::readBytes(QFile::decodeName(tab.page->m_profileXmlPath)), before);
    QVERIFY(!tab.page->ui->frame_Custom->isHidden());
    QCOMPARE(tab.page->m_lightOpenOrClose, 0);
}

void tst_DevicePageLight::lightSaveFailureTold_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("fit"); // saves that reach the disk
    QTest::newRow("keyboard switch, first save") << "BX427" << "switch" << 0;
    QTest::newRow("keyboard switch, second save") << "BX427" << "switch" << 1;
    QTest::newRow("mouse switch") << "BX410" << "switch" << 0;
    QTest::newRow("keyboard light sync") << "BX427" << "sync" << 0;
    QTest::newRow("mouse light sync") << "BX410" << "sync" << 0;
}

// The light switch and the light sync box save at once: a save that does not
// reach the disk is told with its reason, nothing goes to the device, and the
// control shows again what the profile holds.
void tst_DevicePageLight::lightSaveFailureTold()
{
    QFETCH(QString, model);
    QFETCH(QString, control);
    QFETCH(int, fit);
    LightTab tab(model);
    QVERIFY(tab.start(true));
    QCheckBox *sync = tab.page->ui->checkBox_LightSynchronize;
    QVERIFY(!sync->isChecked());
    const QByteArray before = storetest::readBytes(QFile::decodeName(tab.page->m_profileXmlPath));
    const int sent = tab.device->receivedCount();
    fulldisktest::savesThatFit() = fit;
    safeFile::setCommitHookForTests(&fulldisktest::diskFullAfterSaves);
    if (control == "switch")
        tab.page->ui->pushButton_LightOnOff->click();
    else
        sync->click();
    safeFile::setCommitHookForTests(nullptr);

    QCOMPARE(tab.page->m_notice->text(), QString("Operate failed: No space left on device"));
    QCOMPARE(storetest::readBytes(QFile::decodeName(tab.page->m_profileXmlPath)), before);
    QVERIFY(!tab.page->ui->frame_Custom->isHidden() || tab.mouse);
    QCOMPARE(tab.page->m_lightOpenOrClose, 0);
    QVERIFY(tab.page->m_isLightOpen);
    QVERIFY(!sync->isChecked());
    QVERIFY(tab.flush(2));
    QCOMPARE(tab.commandsSince(sent), QList<int>());
    QCOMPARE(tab.newSyncStates(), QList<int>());
}

void tst_DevicePageLight::okOnAFillingDiskTold_data()
{
    QTest::addColumn<int>("button"); // the effect button clicked before OK
    QTest::addColumn<int>("fit"); // saves that reach the disk
    QTest::newRow("the effect not stored") << 0 << 0;
    QTest::newRow("the effect not marked in use") << 0 << 1;
    QTest::newRow("the custom list not stored") << 11 << 1;
}

// OK stores the effect, sends it and marks it in use: a save that fails on
// the way is told with its reason, never as success, and one that fails
// before the sending sends nothing.
void tst_DevicePageLight::okOnAFillingDiskTold()
{
    QFETCH(int, button);
    QFETCH(int, fit);
    LightTab tab;
    QVERIFY(tab.start(true));
    DDevicePage *page = tab.page;
    page->onCurIndexChanged_Led(button);
    const int inUse = page->m_xmlInterface->getLightUsingIndex(page->m_profileXmlPath.constData(), "1", 0);
    const QList<customLightKeyInfo> keys = tab.listKeys(0);
    const QByteArray before = storetest::readBytes(QFile::decodeName(page->m_profileXmlPath));
    const int sent = tab.device->receivedCount();
    fulldisktest::savesThatFit() = fit;
    safeFile::setCommitHookForTests(&fulldisktest::diskFullAfterSaves);
    page->ui->page->findChild<QPushButton *>("pushButton_OK")->click();
    safeFile::setCommitHookForTests(nullptr);

    QCOMPARE(page->m_notice->text(), QString("Operate failed: No space left on device"));
    QCOMPARE(page->m_xmlInterface->getLightUsingIndex(page->m_profileXmlPath.constData(), "1", 0), inUse);
    QCOMPARE(tab.listKeys(0).size(), keys.size());
    if (fit == 0) {
        QCOMPARE(storetest::readBytes(QFile::decodeName(page->m_profileXmlPath)), before);
        QVERIFY(tab.flush(1));
        QCOMPARE(tab.commandsSince(sent), QList<int>());
    }
}

void tst_DevicePageLight::cancelRestoresTheEffectInUse_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("inUse");
    QTest::addColumn<int>("clicked"); // button id
    QTest::addColumn<int>("restoredButton");
    QTest::newRow("keys: Wave in use, Breath clicked") << 0 << 2 << 2 << 3;
    QTest::newRow("side: Breath in use, Wave clicked") << 1 << 1 << 3 << 2;
}

void tst_DevicePageLight::cancelRestoresTheEffectInUse()
{
    QFETCH(int, zone);
    QFETCH(int, inUse);
    QFETCH(int, clicked);
    QFETCH(int, restoredButton);
    LightTab tab(zone == 0 ? "BX427" : "BX345"); // the side light on a keyboard that has one
    QVERIFY(tab.start(true));
    tab.setUsingIndex(zone, inUse);
    DDevicePage *page = tab.page;
    (zone == 0 ? page->ui->pushButton_KeyboardLed : page->ui->pushButton_SideLed)->click();
    zone == 0 ? page->onCurIndexChanged_Led(clicked) : page->onCurIndexChanged_SideLed(clicked);
    const int sent = tab.device->receivedCount();

    page->ui->page->findChild<QPushButton *>("pushButton_Cancel")->click();
    QCOMPARE(page->m_colorWheelTool->m_colorInfoData.ledType, inUse);
    if (zone == 0) {
        QCOMPARE(page->m_lightDealMain->keyLedType(), inUse);
        QCOMPARE(page->m_curLedIndex, restoredButton);
        QVERIFY(page->ui->toolButton_Wave->isSelected());
        QVERIFY(!page->ui->toolButton_Breath->isSelected());
    } else {
        QCOMPARE(page->m_lightDealMain->sideLedType(), inUse);
        QCOMPARE(page->m_curSideLedIndex, restoredButton);
        QVERIFY(page->ui->toolButton_SideBreath->isSelected());
        QVERIFY(!page->ui->toolButton_SideWave->isSelected());
    }
    QVERIFY(tab.flush(1));
    QCOMPARE(tab.commandsSince(sent), QList<int>());
}

void tst_DevicePageLight::reportedLightChange_data()
{
    QTest::addColumn<int>("deviceType"); // the layout's hidDeviceType
    QTest::addColumn<bool>("lightTab");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("followed");
    QTest::newRow("side light on a self-reporting keyboard") << 3 << true << 0x08 << true;
    QTest::newRow("keys on a self-reporting keyboard") << 3 << true << 0x07 << true;
    QTest::newRow("another kind of keyboard") << 1 << true << 0x08 << false;
    QTest::newRow("key tab shown") << 3 << false << 0x08 << false;
}

// The link stores what the keyboard reports; the page shows it only where
// the keyboard is known to change it and the light tab is up.
void tst_DevicePageLight::reportedLightChange()
{
    QFETCH(int, deviceType);
    QFETCH(bool, lightTab);
    QFETCH(int, command);
    QFETCH(bool, followed);
    LightTab tab("BX345"); // a keyboard with side light
    QVERIFY(tab.start(true));
    DDevicePage *page = tab.page;
    QVERIFY(!page->m_currentKeyboardLink->m_sideLightTypeList.modes.isEmpty());
    page->m_hidDeviceType = deviceType;
    if (!page->m_currentKeyboardLink->m_lightConfigSaved)
        page->m_currentKeyboardLink->saveLightConfig(0);
    if (!lightTab)
        page->ui->pushButton_Custom->click();
    const int keysBefore = page->m_lightDealMain->keyLedType();
    const int sent = tab.device->receivedCount();

    QSignalSpy reported(page->m_currentKeyboardLink, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
    reportLightChange(*tab.device, quint8(command), QByteArray::fromHex("090302ff000000000000") + QByteArray(2, 0));
    QVERIFY(reported.wait(5000));

    const bool side = command == 0x08;
    const bool onSidePage = page->ui->stackedWidget->currentWidget() == page->ui->page_SideLed;
    QCOMPARE(onSidePage, followed && side);
    QCOMPARE(page->ui->pushButton_SideLed->isChecked(), followed && side);
    if (followed)
        QCOMPARE(page->m_colorWheelTool->m_colorInfoData.ledType, 9);
    if (followed && !side)
        QCOMPARE(page->m_lightDealMain->keyLedType(), 9);
    else
        QCOMPARE(page->m_lightDealMain->keyLedType(), keysBefore);
    QVERIFY(tab.flush(1));
    QCOMPARE(tab.commandsSince(sent), QList<int>());
}

void tst_DevicePageLight::lightReportFloodSavesOnce_data()
{
    QTest::addColumn<bool>("quit"); // the program quits during the flood
    QTest::addColumn<bool>("same"); // every report repeats the light stored
    QTest::newRow("settles") << false << false;
    QTest::newRow("quit during the flood") << true << false;
    QTest::newRow("same light as stored") << false << true;
}

// A light key held on a full on-board keyboard makes it report its light
// thousands of times. The last light is saved once when the reports settle,
// or once at quit (and the reports still queued then do nothing), and not
// at all when the profile holds that light already.
void tst_DevicePageLight::lightReportFloodSavesOnce()
{
    QFETCH(bool, quit);
    QFETCH(bool, same);
    LightTab tab("BX326");
    QVERIFY(tab.start(true));
    DDeviceKeyboardLink *link = tab.page->m_currentKeyboardLink;
    QVERIFY(link->m_lightConfigSaved); // the page stored the keyboard's own light
    QTRY_VERIFY(!link->hasPendingSaves());
    const auto light = [](int effect, int brightness) {
        QByteArray values(12, 0); // effect, brightness, speed, red ...
        values[0] = char(effect);
        values[1] = char(brightness);
        values[2] = 2;
        values[3] = char(0xff);
        return values;
    };
    const auto storedNow = [&] {
        const QByteArray path = tab.page->m_profileXmlPath;
        return tab.storedLight(0, tab.page->m_xmlInterface->getLightUsingIndex(path.constData(), "1", 0));
    };

    // What one settled report costs.
    SaveWatch watch;
    reportLightChange(*tab.device, 0x07, light(2, 1));
    QTRY_VERIFY(link->hasPendingSaves());
    QTRY_VERIFY(!link->hasPendingSaves());
    const int perSave = watch.saves();
    QVERIFY(perSave > 0);
    QCOMPARE(storedNow().ledType, 2);
    QCOMPARE(storedNow().ledBrightness, 1);

    QList<QByteArray> flood;
    for (int i = 0; i < 3000; ++i) {
        const QByteArray values = same ? light(2, 1) : light(i % 2 ? 3 : 4, i % 4 + 1);
        const hidReport report = tab.device->makeReport(0x07, values);
        flood << QByteArray(reinterpret_cast<const char *>(report.data()), int(report.size()));
    }
    tab.device->sendReports(flood);
    QTRY_VERIFY(link->hasPendingSaves());
    if (quit) {
        tab.page->closeAllLinks();
        QVERIFY(!link->hasPendingSaves());
        const colorInfoData atQuit = link->m_keyboardColorInfo;
        QCOMPARE(watch.saves(), 2 * perSave);
        QCOMPARE(storedNow().ledBrightness, atQuit.ledBrightness);
        QCOMPARE(storedNow().ledType, atQuit.ledType);
        // Whatever was still queued is dropped unread.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(link->m_keyboardColorInfo.ledBrightness, atQuit.ledBrightness);
        QVERIFY(!link->hasPendingSaves());
        QCOMPARE(watch.saves(), 2 * perSave);
        return;
    }
    QTRY_VERIFY(!link->hasPendingSaves());
    QCOMPARE(link->m_keyboardColorInfo.ledBrightness, same ? 1 : 4); // the last report was handled
    QCOMPARE(watch.saves(), same ? perSave : 2 * perSave);
    QCOMPARE(storedNow().ledType, same ? 2 : 3);
    QCOMPARE(storedNow().ledBrightness, same ? 1 : 4);
}

void tst_DevicePageLight::userLightLandsAfterTheReportedOne_data()
{
    QTest::addColumn<int>("zone"); // 0 keys (report 0x07), 1 side light (0x08)
    QTest::addColumn<bool>("lightSwitch"); // the user presses the light switch; else OK on an effect
    QTest::addColumn<int>("userEffect"); // the effect OK stores
    QTest::newRow("light switch") << 0 << true << -1;
    QTest::newRow("keys' effect") << 0 << false << 0;
    QTest::newRow("side light's effect") << 1 << false << 4;
}

// The keyboard reports a light of its own and, before that report's save
// settles, the user stores a light of the same zone: the user's is the
// newer state and what the keyboard was sent last, so it is what the
// profile holds once everything settled, not the keyboard's older light.
void tst_DevicePageLight::userLightLandsAfterTheReportedOne()
{
    QFETCH(int, zone);
    QFETCH(bool, lightSwitch);
    QFETCH(int, userEffect);
    LightTab tab("BX345"); // a keyboard with side light
    QVERIFY(tab.start(true));
    DDevicePage *page = tab.page;
    DDeviceKeyboardLink *link = page->m_currentKeyboardLink;
    page->m_hidDeviceType = 3; // a keyboard that reports its own light changes
    if (!link->m_lightConfigSaved)
        link->saveLightConfig(0);
    QTRY_VERIFY(!link->hasPendingSaves());
    if (zone == 1) {
        page->ui->pushButton_SideLed->click();
        QCOMPARE(page->ui->stackedWidget->currentWidget(), page->ui->page_SideLed);
    }
    const unsigned char command = zone == 0 ? 0x07 : 0x08;
    const int reportedEffect = zone == 0 ? 9 : 2;
    QByteArray values(12, 0); // effect, brightness, speed, red ... on (0)
    values[0] = char(reportedEffect);
    values[1] = 1;
    values[2] = 2;
    values[3] = char(0xff);
    reportLightChange(*tab.device, command, values);
    QTRY_VERIFY(link->hasPendingSaves());

    if (lightSwitch) {
        page->ui->pushButton_LightOnOff->click();
        QCOMPARE(page->m_notice->text(), QString("Close light successful"));
    } else {
        if (zone == 0)
            page->onCurIndexChanged_Led(userEffect);
        else
            page->onCurIndexChanged_SideLed(userEffect);
        page->m_colorWheelTool->saveCurrentLightMode();
    }
    QTRY_VERIFY(!link->hasPendingSaves());
    QVERIFY(tab.flush(1));

    // What the keyboard got last for the zone is what the profile holds in use.
    const QByteArray sent = tab.device->receivedReports(command).last();
    const QByteArray path = page->m_profileXmlPath;
    const int inUse = page->m_xmlInterface->getLightUsingIndex(path.constData(), "1", zone);
    QCOMPARE(inUse, int(static_cast<unsigned char>(sent.at(6))));
    if (lightSwitch) {
        QCOMPARE(sent.at(17), char(1)); // off
        QCOMPARE(tab.storedLight(zone, inUse).ledOpenOrClose, 1);
        QCOMPARE(page->m_xmlInterface->getLightOpenOrClose(path.constData(), "1"), 1);
    } else {
        QVERIFY(inUse != reportedEffect);
    }
}

void tst_DevicePageLight::keyCountOfTheModel_data()
{
    QTest::addColumn<int>("keyCount"); // 0: the model is not counted
    QTest::addColumn<int>("lastSnakePosition");
    QTest::addColumn<int>("bandColumns");
    QTest::newRow("87 keys") << 87 << 107 << 18;
    QTest::newRow("not counted") << 0 << 131 << 22;
}

void tst_DevicePageLight::keyCountOfTheModel()
{
    QFETCH(int, keyCount);
    QFETCH(int, lastSnakePosition);
    QFETCH(int, bandColumns);
    LightTab tab;
    QVERIFY(tab.start());
    QMap<QString, int> &counts = DDataManager::instance()->m_hidKeyNumMap;
    const QMap<QString, int> saved = counts;
    counts.remove("BX427");
    if (keyCount)
        counts.insert("BX427", keyCount);
    tab.page->onCurIndexChanged_LedSelect(0);
    counts = saved;
    QCOMPARE(tab.page->m_lightDealMain->snakePathLength(), lastSnakePosition);
    int columns = 0;
    for (int width : tab.page->m_lightDealMain->musicBandWidths())
        columns += width;
    QCOMPARE(columns, bandColumns);
    QCOMPARE(tab.page->m_lightDealMain->musicBandCount(), 11);
}

// Lists 0 and 1 are in use (slots 0 and 1); a third one takes slot 1.
void tst_DevicePageLight::thirdListInUseTakesSlotOne()
{
    LightTab tab;
    QVERIFY(tab.start(true));
    tab.addListKey(2, 1, 0, 10, 20, 30); // `, key 22: packet 1
    tab.addListKey(2, 5, 16, 40, 50, 60); // Down, key 126: the first of packet 7
    QVERIFY(tab.showCustom());
    const int sent = tab.device->receivedCount();

    tab.row(2)->ui->checkBox->click();
    QCOMPARE(QByteArray(tab.list(1).isUsing), QByteArray("UnUsing"));
    QCOMPARE(tab.list(1).usingFlagIndex, -1);
    QCOMPARE(QByteArray(tab.list(2).isUsing), QByteArray("Using"));
    QCOMPARE(tab.list(2).usingFlagIndex, 1);
    QCOMPARE(tab.list(0).usingFlagIndex, 0);
    QVERIFY(!tab.row(1)->ui->checkBox->isChecked());
    QVERIFY(tab.row(2)->ui->checkBox->isChecked());
    QCOMPARE(tab.page->m_currentCustomLightItem, tab.row(2));

    QVERIFY(tab.flush(1));
    QCOMPARE(tab.commandsSince(sent), repeated(8, 0x09, { 0x07 }));
    const QList<QByteArray> packets = tab.device->receivedReports(0x09).mid(0, 8);
    QCOMPARE(packets[1].mid(6 + 4 * 3, 3), rgb(10, 20, 30));
    QCOMPARE(packets[7].mid(6, 3), rgb(40, 50, 60));
    const EmulatedCustomLight::Summary written = tab.device->customLight();
    QCOMPARE(written.faults, QStringList());
    QCOMPARE(written.writes[1], 1);
    QCOMPARE(slotColour(written.slotColours[1], 1, 0), rgb(10, 20, 30));
}

void tst_DevicePageLight::thirdListOnAFillingDiskChangesNothing_data()
{
    QTest::addColumn<int>("fit"); // saves that reach the disk
    QTest::newRow("the released list not stored") << 0;
    QTest::newRow("the new list not stored") << 1;
}

// Taking slot 1 for a third list writes two lists: when the disk fills up
// after either, both stay as they were, on disk and on screen, the reason is
// told and nothing is sent.
void tst_DevicePageLight::thirdListOnAFillingDiskChangesNothing()
{
    QFETCH(int, fit);
    LightTab tab;
    QVERIFY(tab.start(true));
    QVERIFY(tab.showCustom());
    const QByteArray before = storetest::readBytes(QFile::decodeName(tab.page->m_profileXmlPath));
    const int sent = tab.device->receivedCount();
    fulldisktest::savesThatFit() = fit;
    safeFile::setCommitHookForTests(&fulldisktest::diskFullAfterSaves);
    tab.row(2)->ui->checkBox->click();
    safeFile::setCommitHookForTests(nullptr);

    QCOMPARE(tab.page->m_notice->text(), QString("Operate failed: No space left on device"));
    QCOMPARE(storetest::readBytes(QFile::decodeName(tab.page->m_profileXmlPath)), before);
    QVERIFY(tab.row(0)->ui->checkBox->isChecked());
    QVERIFY(tab.row(1)->ui->checkBox->isChecked());
    QVERIFY(!tab.row(2)->ui->checkBox->isChecked());
    QCOMPARE(tab.row(1)->m_usingFlagIndex, 1);
    QVERIFY(tab.flush(1));
    QCOMPARE(tab.commandsSince(sent), QList<int>());
}

void tst_DevicePageLight::listRenameFailureTold_data()
{
    QTest::addColumn<QString>("disk");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full at the commit") << "full" << "No space left on device";
    QTest::newRow("no file may grow") << "no room" << qt_error_string(EFBIG);
}

// A custom light list's new name that does not reach the disk is told with
// the system's reason; the row and the list read again show the stored name,
// and the file is as it was.
void tst_DevicePageLight::listRenameFailureTold()
{
    QFETCH(QString, disk);
    QFETCH(QString, reason);
    LightTab tab;
    QVERIFY(tab.start(true));
    QVERIFY(tab.showCustom());
    const QString stored = QString::fromUtf8(tab.list(1).name);
    QVERIFY(!stored.isEmpty());
    const QByteArray before = storetest::readBytes(QFile::decodeName(tab.page->m_profileXmlPath));
    DCustomLightListItem *row = tab.row(1);
    QTest::mouseDClick(row, Qt::LeftButton);
    QCOMPARE(row->ui->stackedWidget->currentWidget(), row->ui->page_ModifyName);
    QTest::keyClicks(row->ui->lineEdit_CustomItemName, "Gaming");
    {
        std::unique_ptr<fulldisktest::NoRoomForGrowth> noRoom;
        if (disk == "full")
            safeFile::setCommitHookForTests(&fulldisktest::diskFullAtCommit);
        else
            noRoom.reset(new fulldisktest::NoRoomForGrowth);
        QVERIFY(!noRoom || noRoom->ok());
        row->ui->pushButton_Save->click();
        safeFile::setCommitHookForTests(nullptr);
    }

    QCOMPARE(tab.page->m_notice->text(), "Operate failed: " + reason);
    QCOMPARE(storetest::readBytes(QFile::decodeName(tab.page->m_profileXmlPath)), before);
    QCOMPARE(row->ui->stackedWidget->currentWidget(), row->ui->page_Default);
    QCOMPARE(row->ui->label_CustomItemName->text(), stored);
    QCOMPARE(row->m_customLightName, stored);
    tab.page->loadCustomLightList();
    QCOMPARE(tab.row(1)->ui->label_CustomItemName->text(), stored);
}

void tst_DevicePageLight::swatchAndBoxSaveFailureTold_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("swatch added") << "add swatch";
    QTest::newRow("swatch deleted") << "delete swatch";
    QTest::newRow("key-disable box") << "box";
}

// The colour panel's swatch row and the key-disable boxes save as they are
// used: a save that does not reach the disk is told with its reason, they
// show again what the profile holds, and the file is as it was.
void tst_DevicePageLight::swatchAndBoxSaveFailureTold()
{
    QFETCH(QString, control);
    LightTab tab;
    QVERIFY(tab.start(true));
    DDevicePage *page = tab.page;
    const QByteArray path = page->m_profileXmlPath;
    auto *swatches = page->m_colorWheelTool->findChild<BasicColorArea *>("widget_BasicColor");
    auto *box = page->m_performancePage->findChild<QCheckBox *>("checkBox_disableALT_TAB");
    QVERIFY(swatches && box);
    const auto storedSlots = [&] {
        QList<customColorInfo> colors;
        page->m_xmlInterface->getCustomColorList(path.constData(), "1", colors);
        QList<int> found;
        for (const customColorInfo &color : colors)
            found << color.index;
        std::sort(found.begin(), found.end());
        return found;
    };
    const auto shownSlots = [&] {
        QList<int> found;
        for (const BasicColorItem *item : swatches->addedItems())
            found << item->m_index;
        std::sort(found.begin(), found.end());
        return found;
    };
    const auto storedFlag = [&] {
        char features[4][8] = {};
        page->m_xmlInterface->getSettingFeatures(
            path.constData(), "1", features[0], features[1], features[2], features[3]);
        return QByteArray(features[0]).toInt() != 0;
    };
    if (control == "delete swatch") {
        swatches->addButton(0)->click();
        QCOMPARE(storedSlots(), QList<int>({ 0 }));
    }
    const QList<int> slotsBefore = storedSlots();
    QCOMPARE(shownSlots(), slotsBefore);
    QVERIFY(!storedFlag());
    QVERIFY(!box->isChecked());
    const QByteArray before = storetest::readBytes(QFile::decodeName(path));

    safeFile::setCommitHookForTests(&fulldisktest::diskFullAtCommit);
    if (control == "add swatch") {
        swatches->addButton(0)->click();
    } else if (control == "delete swatch") {
        QTest::mousePress(swatches->addedItems().first(), Qt::RightButton);
        QVERIFY(swatches->deletePopup());
        swatches->deletePopup()->findChild<deleteBasicColorItemTool *>()->button()->click();
    } else {
        box->click();
    }
    safeFile::setCommitHookForTests(nullptr);

    QCOMPARE(page->m_notice->text(), QString("Operate failed: No space left on device"));
    QCOMPARE(storetest::readBytes(QFile::decodeName(path)), before);
    QCOMPARE(storedSlots(), slotsBefore);
    QTRY_COMPARE(shownSlots(), slotsBefore);
    QCOMPARE(box->isChecked(), storedFlag());
}

void tst_DevicePageLight::listOutOfUseBlanksItsSlot()
{
    LightTab tab;
    QVERIFY(tab.start(true));
    QVERIFY(tab.showCustom());
    QVERIFY(!tab.listKeys(0).isEmpty());
    const int sent = tab.device->receivedCount();

    tab.row(0)->ui->checkBox->click();
    QCOMPARE(QByteArray(tab.list(0).isUsing), QByteArray("UnUsing"));
    QCOMPARE(tab.list(0).usingFlagIndex, -1);
    QVERIFY(tab.flush(1));
    QCOMPARE(tab.commandsSince(sent), repeated(8, 0x09, { 0x07 }));
    QList<int> lengths;
    for (const QByteArray &packet : tab.device->receivedReports(0x09)) {
        QCOMPARE(packet.at(2), char(0));
        lengths << packet.at(5);
    }
    QCOMPARE(lengths, repeated(7, 54, { 18 }));
    const EmulatedCustomLight::Summary written = tab.device->customLight();
    QCOMPARE(written.faults, QStringList());
    QCOMPARE(written.slotColours[0], QByteArray(132 * 3, '\0'));
    // The list keeps its keys and the picture shows them.
    QVERIFY(!tab.listKeys(0).isEmpty());
    const customLightKeyInfo first = tab.listKeys(0).first();
    const lightCellInfo cell = tab.page->m_lightDealMain->keyCell(first.indexX, first.indexY);
    QCOMPARE(QColor(cell.red, cell.green, cell.blue), QColor(first.colorR, first.colorG, first.colorB));
}

void tst_DevicePageLight::slotReportShowsItsList_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("list"); // -1: none
    QTest::newRow("slot 1") << 1 << 1;
    QTest::newRow("a slot no list is in") << 5 << -1;
}

void tst_DevicePageLight::slotReportShowsItsList()
{
    QFETCH(int, slot);
    QFETCH(int, list);
    LightTab tab;
    QVERIFY(tab.start(true));
    QVERIFY(tab.showCustom());
    QCOMPARE(tab.page->m_currentCustomLightItem, tab.row(0));
    const int sent = tab.device->receivedCount();

    QSignalSpy reported(
        tab.page->m_currentKeyboardLink, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);
    reportCustomLightSlot(*tab.device, slot);
    QVERIFY(reported.wait(5000));
    QCOMPARE(tab.page->m_currentCustomLightItem, list < 0 ? nullptr : tab.row(list));
    for (DCustomLightListItem *row : tab.page->m_customLightItemList)
        QCOMPARE(row->m_isSelected, row == tab.row(list));
    QSet<QPair<int, int>> lit;
    for (const customLightKeyInfo &key : tab.listKeys(list))
        lit.insert({ key.indexX, key.indexY });
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 22; ++c) {
            if (!tab.page->m_keyboardPage->m_keyButtons[r][c])
                continue;
            const lightCellInfo cell = tab.page->m_lightDealMain->keyCell(r, c);
            QCOMPARE(cell.red + cell.green + cell.blue > 0, lit.contains({ r, c }));
        }
    }
    QVERIFY(tab.flush(1));
    QCOMPARE(tab.commandsSince(sent), QList<int>());
}

// A list not in use is edited through the keyboard's third slot; its black
// keys are off and not stored, and the keys are stored in one save.
void tst_DevicePageLight::editedListGoesToTheEditSlot()
{
    LightTab tab;
    QVERIFY(tab.start(true));
    QVERIFY(tab.showCustom());
    DDevicePage *page = tab.page;
    keyboardPage *picture = page->m_keyboardPage;
    const auto paint = [&](const QList<QPair<int, int>> &keys, const QColor &colour) {
        picture->clearSelectKeyList();
        for (const auto &key : keys)
            picture->m_keyButtons[key.first][key.second]->click();
        picture->setSelectKeyColor(colour.red(), colour.green(), colour.blue());
    };
    const auto save = [&] {
        SaveWatch watch;
        page->m_colorWheelTool->saveCurrentLightMode();
        return watch.saves();
    };

    QTest::mouseClick(tab.row(3), Qt::LeftButton);
    QCOMPARE(page->m_currentCustomLightItem, tab.row(3));
    paint({ { 2, 1 } }, QColor(1, 2, 3));
    const int savesForOneKey = save();
    paint({ { 2, 2 }, { 2, 3 }, { 3, 2 } }, QColor(200, 100, 50));
    paint({ { 2, 1 } }, QColor(0, 0, 0));
    const int sent = tab.device->receivedCount();
    QCOMPARE(save(), savesForOneKey);

    QList<QPair<int, int>> stored;
    for (const customLightKeyInfo &key : tab.listKeys(3)) {
        stored << qMakePair(key.indexX, key.indexY);
        QCOMPARE(QColor(key.colorR, key.colorG, key.colorB), QColor(200, 100, 50));
    }
    QCOMPARE(stored, (QList<QPair<int, int>> { { 2, 2 }, { 2, 3 }, { 3, 2 } }));
    QCOMPARE(QByteArray(tab.listKeys(3).first().codeName), QByteArray("W"));
    QVERIFY(tab.flush(1));
    QCOMPARE(tab.commandsSince(sent), repeated(8, 0x09, { 0x07 }));
    const EmulatedCustomLight::Summary written = tab.device->customLight();
    QCOMPARE(written.faults, QStringList());
    QCOMPARE(slotColour(written.slotColours[2], 2, 2), rgb(200, 100, 50));
    QCOMPARE(slotColour(written.slotColours[2], 2, 1), rgb(0, 0, 0));
}

void tst_DevicePageLight::refusedSaveSendsNothing_data()
{
    QTest::addColumn<bool>("failingStore");
    QTest::newRow("the store cannot save") << true;
    QTest::newRow("no list is selected") << false;
}

void tst_DevicePageLight::refusedSaveSendsNothing()
{
    QFETCH(bool, failingStore);
    LightTab tab;
    QVERIFY(tab.start(true));
    QVERIFY(tab.showCustom());
    DDevicePage *page = tab.page;
    if (!failingStore) {
        QSignalSpy reported(
            page->m_currentKeyboardLink, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);
        reportCustomLightSlot(*tab.device, 5);
        QVERIFY(reported.wait(5000));
        QVERIFY(!page->m_currentCustomLightItem);
    }
    page->m_keyboardPage->m_keyButtons[2][1]->click();
    page->m_keyboardPage->setSelectKeyColor(9, 9, 9);
    const QList<customLightKeyInfo> before = tab.listKeys(0);
    const int sent = tab.device->receivedCount();
    {
        SaveWatch watch(failingStore);
        page->onSendSetKeyboardColorData();
    }
    // A save that failed says why.
    QCOMPARE(page->m_notice->text(),
        failingStore ? QString("Operate failed: interrupted before the rename") : QString("Operate failed"));
    QCOMPARE(tab.listKeys(0).size(), before.size());
    QVERIFY(tab.flush(1));
    QCOMPARE(tab.commandsSince(sent), QList<int>());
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

// Each keyboard's light tab draws the effect it runs, and that one alone,
// whatever the other keyboard's tab drew or was clicked.
void tst_DevicePageLight::oneEffectChosenAcrossDevices()
{
    TwoKeyboards rig;
    QVERIFY(rig.start());
    QVERIFY(rig.show(rig.first, 2)); // Wave
    QCOMPARE(rig.chosenEffects(), QStringList { "toolButton_Wave" });
    QVERIFY(rig.show(rig.second, 1)); // Breath
    QCOMPARE(rig.chosenEffects(), QStringList { "toolButton_Breath" });
    rig.page->onCurIndexChanged_Led(0); // Static clicked, then the one in use again
    rig.page->onCurIndexChanged_Led(2);
    QVERIFY(rig.show(rig.first, 2));
    QCOMPARE(rig.chosenEffects(), QStringList { "toolButton_Wave" });
}

void tst_DevicePageLight::choosingTheEffectInUseIsNoChange_data()
{
    QTest::addColumn<QList<int>>("clicks"); // effect buttons; -1 the panel's Cancel
    QTest::addColumn<bool>("changed");
    QTest::newRow("the effect in use") << QList<int> { 2 } << false;
    QTest::newRow("another effect") << QList<int> { 1 } << true;
    QTest::newRow("another, then the one in use") << QList<int> { 1, 2 } << false;
    QTest::newRow("another, then Cancel") << QList<int> { 1, -1 } << false;
    QTest::newRow("the one in use, then another") << QList<int> { 2, 4 } << true;
}

// Only an effect other than the one in use is an unsaved change, which the
// page switch asks about.
void tst_DevicePageLight::choosingTheEffectInUseIsNoChange()
{
    QFETCH(QList<int>, clicks);
    QFETCH(bool, changed);
    LightTab tab;
    QVERIFY(tab.start(true));
    tab.setUsingIndex(0, 1); // Breath, button 2
    DDevicePage *page = tab.page;
    page->ui->pushButton_KeyboardLed->click();
    QCOMPARE(page->m_isLightModeChanged, false);
    for (const int id : clicks) {
        if (id < 0)
            page->ui->page->findChild<QPushButton *>("pushButton_Cancel")->click();
        else
            page->onCurIndexChanged_Led(id);
    }
    QCOMPARE(page->m_isLightModeChanged, changed);
}

void tst_DevicePageLight::deviceSwitchAsksAboutUnsavedLight_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("shown"); // the keyboard shown afterwards
    QTest::addColumn<int>("stored");    // the first keyboard's effect in use afterwards
    QTest::newRow("escape stays") << "escape" << "BX427" << 1;
    QTest::newRow("close stays") << "pushButton_Close" << "BX427" << 1;
    QTest::newRow("discard switches") << "pushButton_Discard" << "BX326" << 1;
    QTest::newRow("save saves and switches") << "pushButton_SaveChanged" << "BX326" << 2;
}

// Another keyboard is shown only after the question a page switch asks
// about an unsaved light change; backing out of it stays on the keyboard
// with the change still pending.
void tst_DevicePageLight::deviceSwitchAsksAboutUnsavedLight()
{
    QFETCH(QString, how);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    TwoKeyboards rig;
    QVERIFY(rig.start());
    QVERIFY(rig.show(rig.first, 1)); // Breath
    const QByteArray firstProfile = rig.page->m_profileXmlPath;
    const QByteArray firstIndex = QByteArray::number(rig.page->m_currentProfileIndex);
    rig.page->onCurIndexChanged_Led(3); // Wave, not saved
    QVERIFY(rig.page->m_isLightModeChanged);
    bool asked = false;
    answerLightQuestion(how, &asked);
    rig.press(rig.second);
    QVERIFY(asked);
    QCOMPARE(rig.shown(), shown);
    QCOMPARE(rig.page->m_isLightModeChanged, shown == "BX427");
    QCOMPARE(rig.page->m_xmlInterface->getLightUsingIndex(firstProfile.constData(), firstIndex.constData(), 0), stored);
}

QTEST_MAIN(tst_DevicePageLight)
// The shown device's effect runs while its page is on screen and holds
// while another page of the window is.
void tst_DevicePageLight::effectsStepOnlyWhileThePictureIsSeen_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("keyboard") << "BX427";
    QTest::newRow("mouse") << "BX410";
}

void tst_DevicePageLight::effectsStepOnlyWhileThePictureIsSeen()
{
    QFETCH(QString, model);
    LightTab tab(model);
    QVERIFY(tab.start(true));
    const auto stepping = [&tab] {
        return tab.mouse ? tab.page->m_mouseLightDealMain->isStepping() : tab.page->m_lightDealMain->isStepping();
    };
    const auto displaying = [&tab] {
        return tab.mouse ? tab.page->m_mouseLightDealMain->isDisplaying() : tab.page->m_lightDealMain->isDisplaying();
    };
    // An earlier profile of the device may have kept synchronisation on.
    QCheckBox *sync = tab.page->ui->checkBox_LightSynchronize;
    if (sync->isChecked())
        sync->click();
    tab.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab.window));
    QCOMPARE(tab.window.currentPageIndex(), 10); // the home page
    QVERIFY(tab.effectRunning());
    QVERIFY(!stepping());
    QVERIFY(!displaying());

    // Frames streamed to the device need the effect, not the picture.
    sync->click();
    QVERIFY(stepping());
    QVERIFY(!displaying());
    QTRY_VERIFY(tab.wholeFrames() > 0);
    sync->click();
    QVERIFY(!stepping());

    tab.window.findChild<QPushButton *>("pushButton_Device")->click();
    QVERIFY(tab.page->isVisible());
    QVERIFY(stepping());
    QVERIFY(displaying());

    tab.window.findChild<QPushButton *>("pushButton_Home")->click();
    QVERIFY(!stepping());
    QVERIFY(!displaying());
    QVERIFY(tab.effectRunning());
}

namespace {
// What the light tab's picture shows of the light: the keys' light colours
// (a keyboard) or the LED cells' colours (a mouse).
QList<QColor> pictureLight(const LightTab &tab)
{
    QList<QColor> colors;
    if (tab.mouse) {
        for (const mouseLightButtonCustom *cell : tab.page->m_mouseLightPage->m_ledButtonList)
            colors << cell->color();
        return colors;
    }
    for (const auto &row : tab.page->m_keyboardPage->m_keyButtons)
        for (const keyboardButCustom *key : row)
            if (key)
                colors << key->shownLightColor();
    return colors;
}

bool isUnlit(const QList<QColor> &colors)
{
    return !colors.isEmpty()
        && std::all_of(colors.begin(), colors.end(), [](const QColor &c) { return c.alpha() == 0; });
}

bool showsSwitchOff(const DDevicePage *page)
{
    return page->ui->pushButton_LightOnOff->styleSheet().contains("ledOff.png");
}
} // namespace

void tst_DevicePageLight::lightSwitchDarkensThePicture_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("streaming"); // light synchronisation on
    QTest::newRow("keyboard") << "BX427" << false;
    QTest::newRow("keyboard, frames streamed") << "BX427" << true;
    QTest::newRow("mouse") << "BX410" << false;
    QTest::newRow("mouse, frames streamed") << "BX410" << true;
}

// Switched off, the light tab's picture shows the device dark and spends
// nothing on the effect; what the device is sent goes on as before (the
// streamed frames carry the effect, the keep-alive repeats). Switched on,
// the effect runs on the picture again.
void tst_DevicePageLight::lightSwitchDarkensThePicture()
{
    QFETCH(QString, model);
    QFETCH(bool, streaming);
    LightTab tab(model);
    QVERIFY(tab.start(true));
    const auto stepping = [&tab] {
        return tab.mouse ? tab.page->m_mouseLightDealMain->isStepping() : tab.page->m_lightDealMain->isStepping();
    };
    const auto displaying = [&tab] {
        return tab.mouse ? tab.page->m_mouseLightDealMain->isDisplaying() : tab.page->m_lightDealMain->isDisplaying();
    };
    const auto lastFrame = [&tab] {
        return tab.mouse ? tab.device->lightFrames().lastMouseFrame : tab.device->lightFrames().lastKeyFrame;
    };
    QCheckBox *sync = tab.page->ui->checkBox_LightSynchronize;
    if (sync->isChecked() != streaming)
        sync->click();
    tab.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab.window));
    tab.window.findChild<QPushButton *>("pushButton_Device")->click();
    tab.page->onCurIndexChanged_Led(2); // Breath: the picture changes all the time
    QVERIFY(stepping());
    QVERIFY(displaying());
    QList<QColor> shown = pictureLight(tab);
    QTRY_VERIFY(pictureLight(tab) != shown);

    tab.page->ui->pushButton_LightOnOff->click();
    QCOMPARE(tab.page->m_notice->text(), QString("Close light successful"));
    QVERIFY(showsSwitchOff(tab.page));
    QVERIFY(!displaying());
    QCOMPARE(stepping(), streaming);
    QVERIFY(isUnlit(pictureLight(tab)));
    if (streaming) {
        const QByteArray frame = lastFrame();
        QTRY_VERIFY(lastFrame() != frame);
        const int keptAlive = tab.newSyncStates().count(1);
        QTRY_VERIFY_WITH_TIMEOUT(tab.newSyncStates().count(1) > keptAlive, 6000);
        QVERIFY(!tab.newSyncStates().contains(0));
    }
    // An effect chosen while the light is off waits too.
    tab.page->onCurIndexChanged_Led(3); // Wave
    QVERIFY(!displaying());
    QCOMPARE(stepping(), streaming);
    QVERIFY(isUnlit(pictureLight(tab)));

    tab.page->ui->pushButton_LightOnOff->click();
    QCOMPARE(tab.page->m_notice->text(), QString("Open light successful"));
    QVERIFY(!showsSwitchOff(tab.page));
    QVERIFY(stepping());
    QVERIFY(displaying());
    QVERIFY(!isUnlit(pictureLight(tab)));
    shown = pictureLight(tab);
    QTRY_VERIFY(pictureLight(tab) != shown);
}

void tst_DevicePageLight::storedLightOffDarkensThePicture_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("stored"); // light0's ledOpenOrClose of the second profile
    QTest::newRow("keyboard, 1") << "BX427" << 1;
    QTest::newRow("keyboard, any other value") << "BX427" << 2;
    QTest::newRow("mouse, 1") << "BX410" << 1;
}

// The light switch is the profile's: switching to a profile that keeps the
// light off shows the switch off and the picture dark, also after another
// effect is chosen there; switching back shows them on again.
void tst_DevicePageLight::storedLightOffDarkensThePicture()
{
    QFETCH(QString, model);
    QFETCH(int, stored);
    LightTab tab(model);
    QVERIFY(tab.start(true));
    const QByteArray path = tab.page->m_profileXmlPath;
    QVERIFY(tab.page->m_xmlInterface->createProfile(path.constData(), "2", "Profile2", "", "", tab.mouse ? 1 : 0));
    if (tab.mouse)
        tab.page->addMouseDefaultConfig(2);
    else
        tab.page->addKeyboardLightDefaultConfig(2);
    QVERIFY(tab.page->m_xmlInterface->setLightOpenOrClose(path.constData(), "2", stored));
    const auto lightOpen = [&tab] {
        return tab.mouse ? tab.page->m_mouseLightDealMain->isLightOpen() : tab.page->m_lightDealMain->isLightOpen();
    };
    QVERIFY(lightOpen());
    tab.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab.window));
    tab.window.findChild<QPushButton *>("pushButton_Device")->click();

    tab.page->applyProfile(2);
    QVERIFY(showsSwitchOff(tab.page));
    QVERIFY(!lightOpen());
    QVERIFY(isUnlit(pictureLight(tab)));
    QVERIFY(tab.page->ui->frame_Custom->isHidden());
    tab.page->onCurIndexChanged_Led(2);
    QVERIFY(showsSwitchOff(tab.page));
    QVERIFY(!lightOpen());
    QVERIFY(isUnlit(pictureLight(tab)));

    tab.page->applyProfile(1);
    QVERIFY(!showsSwitchOff(tab.page));
    QVERIFY(lightOpen());
    QVERIFY(!tab.page->ui->frame_Custom->isHidden());
    QTRY_VERIFY(!isUnlit(pictureLight(tab)));
}

// One keyboard's light switched off leaves another keyboard's picture lit,
// and is dark again when that keyboard is shown again.
void tst_DevicePageLight::lightSwitchStaysWithItsKeyboard()
{
    TwoKeyboards two;
    QVERIFY(two.start());
    QVERIFY(two.show(two.first, 1));
    two.page->ui->pushButton_LightOnOff->click();
    QVERIFY(!two.page->m_lightDealMain->isLightOpen());
    QVERIFY(two.page->m_keyboardLightView.isLightOff());

    QVERIFY(two.show(two.second, 1));
    QVERIFY(!showsSwitchOff(two.page));
    QVERIFY(two.page->m_lightDealMain->isLightOpen());
    QVERIFY(!two.page->m_keyboardLightView.isLightOff());
    for (const auto &row : two.page->m_keyboardPage->m_keyButtons)
        for (const keyboardButCustom *key : row)
            QVERIFY(!key || !key->isLightOff());

    two.press(two.first);
    QCOMPARE(two.shown(), QString("BX427"));
    QVERIFY(showsSwitchOff(two.page));
    QVERIFY(!two.page->m_lightDealMain->isLightOpen());
    two.page->ui->pushButton_Led->click();
    for (const auto &row : two.page->m_keyboardPage->m_keyButtons)
        for (const keyboardButCustom *key : row)
            QVERIFY(!key || key->isLightOff());
}

#include "tst_devicepagelight.moc"
