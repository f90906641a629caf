// Tests of on-board mode against emulated keyboards: entering and leaving
// it, the configuration list and layer files it creates or keeps, choosing
// a configuration, the fast configurations, and a key edited on the
// on-board layout, down to the keyboard.
#include "devicepage/ddevicelistitem.h"
#include "devicepage/ddevicepage.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "onboardtestsupport.h"
#include "keys/dkeyfunctionpages.h"
#include "keys/softkeyboardbutcustom.h"
#include "mainwindow/dmainwidget.h"
#include "onboard/donboardpage.h"
#include "store/xmlinterface.h"
#include "testsupport.h"
#include "ui_ddevicepage.h"
#include "widgets/cbnotice.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {
using Device = std::shared_ptr<EmulatedDevice>;

using namespace onboardTest;

// Commands with which a keyboard's link answers a key.
int keyAnswers(const EmulatedDevice &device)
{
    int answers = 0;
    for (const QByteArray &report : device.receivedReports()) {
        // Byte 1 holds the command. A report shorter than two bytes reads as command 0, which
        // matches none of the four codes, so short reports are never counted.
        const int command = report.size() > 1 ? static_cast<unsigned char>(report[1]) : 0;
        // The comparison adds 1 or 0, so each matching report counts once, and only the total is
        // returned.
        answers += command == 0x04 || command == 0x05 || command == 0x06 || command == 0x13;
    }
    return answers;
}
} // namespace

// QtTest runs these slots in declaration order, with init() before each. The window, the emulator
// and the device handles are made once and shared by every test, so each test relies on init() to
// put the page back on m_bx415 in app mode with no on-board files.
class tst_OnboardMode : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void firstEntry_data();
    void firstEntry();
    void entryRefused_data();
    void entryRefused();
    void keyConfigConnectionOptions_data();
    void keyConfigConnectionOptions();
    void missingFnFileGetsFnKey();
    void missingListFileKeepsLayers();
    void configurationChoice_data();
    void configurationChoice();
    void reentryStartsOnDefaultLayer();
    void createdIndicesFillGaps_data();
    void createdIndicesFillGaps();
    void fastConfigReplacesLayer();
    void fastConfigTakesOutFn1Keys();
    void fastConfigKeepsFn1ModelKeysOnce();
    void fastConfigWithoutLayoutKeepsLayer();
    void remapReachesLayerNotEngine();
    void keyEventSelectorsBelongToTheMode_data();
    void keyEventSelectorsBelongToTheMode();
    void closingKeyPanelKeepsSoftKeyboard();

private:
    void show(const Device &device);
    void enter();
    void leave();
    QString folder() const;
    // kFileNames holds the list file at entry 0 and the layer files after it, hence n + 1.
    // layer(0) is the default layer, layer(1) the FN1 layer and layer(2) the FN layer. Paths are
    // encoded because the store takes const char* paths.
    QByteArray layer(int n) const { return QFile::encodeName(folder() + "/" + kFileNames[n + 1]); }
    QByteArray listFile() const { return QFile::encodeName(folder() + "/" + kFileNames[0]); }
    void removeOnboardFiles();

    // Reset last in cleanupTestCase, after the window and the emulator that run inside it.
    std::unique_ptr<ScopedDataHome> m_home;
    std::unique_ptr<EmulatorScope> m_emulator;
    // One emulated device per model. All of them are added to the emulator layer before the window
    // starts listing devices.
    Device m_bx415;
    Device m_bx404;
    Device m_bx352;
    Device m_bx459;
    Device m_bx410;
    std::unique_ptr<DMainWidget> m_window;
    // Both point into objects owned by m_window and stay valid only while it lives.
    DDevicePage *m_page = nullptr;
    xmlInterface *m_store = nullptr;
};

void tst_OnboardMode::initTestCase()
{
    // Set before the data home and the window are constructed, so everything made below sees these
    // names.
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    m_home = std::make_unique<ScopedDataHome>();
    // No listing delay and a short link wait keep each device switch quick.
    DMainWidget::setStartListingDelayMs(0);
    DDevicePage::setLinkWaitMs(300);
    quietHidLog();
    HidTimings timings = EmulatorScope::fastTimings();
    timings.handshakeMs = 40; // the mode travels in every handshake
    m_emulator = std::make_unique<EmulatorScope>(timings);
    m_bx415 = m_emulator->layer.addModel("BX415");
    m_bx404 = m_emulator->layer.addModel("BX404");
    m_bx352 = m_emulator->layer.addModel("BX352");
    m_bx459 = m_emulator->layer.addModel("BX459");
    m_bx410 = m_emulator->layer.addModel("BX410");
    m_window = std::make_unique<DMainWidget>();
    // The spy exists before the wait, so the first device list handed on cannot be missed. The
    // page and its store are read only after that.
    QSignalSpy listings(m_window.get(), &DMainWidget::sigDeviceListHandedOn);
    QVERIFY(listings.wait(20000));
    m_page = m_window->devicePage();
    m_store = m_page->m_xmlInterface;
    QVERIFY(m_store);
}

void tst_OnboardMode::cleanupTestCase()
{
    m_window.reset();
    m_emulator.reset();
    m_home.reset();
}

// Every test starts on BX415 in app mode without on-board files.
void tst_OnboardMode::init()
{
    // Showing m_bx415 first makes the mode check below apply to that keyboard's page.
    show(m_bx415);
    // m_selModeIndex 1 is on-board mode. A test that ended inside it is left through the same
    // helper the tests use.
    if (m_page->m_selModeIndex == 1)
        leave();
    // With the files gone, the next enter() is a first entry that creates them.
    removeOnboardFiles();
    // A known notice text shows whether an action raised a notice of its own: the text stays
    // "before" when none was shown.
    m_page->m_notice->showNoticeAt("before", QPoint());
}

void tst_OnboardMode::show(const Device &device)
{
    onboardTest::showDevice(m_page, device);
}

void tst_OnboardMode::enter()
{
    // Clicking the button, rather than calling a slot, runs the page's own entry checks, which
    // entryRefused depends on.
    m_page->ui->pushButton_OnboardMode->click();
}

void tst_OnboardMode::leave()
{
    onboardTest::leaveOnboard(m_page);
}

QString tst_OnboardMode::folder() const
{
    // The on-board files sit beside the current profile XML, so the folder changes with the device
    // shown.
    return QFileInfo(QFile::decodeName(m_page->m_profileXmlPath)).path();
}

void tst_OnboardMode::removeOnboardFiles()
{
    // QFile::remove only returns false for a missing file, so this works whether some, all or none
    // of the files exist.
    for (const char *name : kFileNames)
        QFile::remove(folder() + "/" + name);
}

void tst_OnboardMode::firstEntry_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("fnLayout"); // the FN layer's source: a resource, or "" for the Fn item alone
    // The exact items expected in configuration 1 of the FN1 layer file.
    QTest::addColumn<QStringList>("fn1Layer");
    QTest::newRow("BX415, with an FN layout") << "BX415" << "BX415_DefFN_MacOS.xml" << QStringList { "-10=-10" };
    QTest::newRow("BX404, without one") << "BX404" << "" << QStringList { "-10=-10" };
    // This row leaves fnLayout empty, and the test then expects no FN items at all, not even the
    // Fn item.
    QTest::newRow("BX352") << "BX352" << "" << QStringList { "251=-20", "41=41" };
}

// The first entry lays out configuration 1 in four new files, silently, and
// tells the keyboard with every handshake until app mode comes back.
void tst_OnboardMode::firstEntry()
{
    QFETCH(QString, model);
    QFETCH(QString, fnLayout);
    // Only the three row models are mapped. Any other name falls through to m_bx352.
    const Device device = model == "BX415" ? m_bx415 : model == "BX404" ? m_bx404 : m_bx352;
    show(device);
    // Removed again here, because the folder follows the shown device and init() cleared only
    // m_bx415's folder.
    removeOnboardFiles();
    m_page->m_notice->showNoticeAt("before", QPoint());
    // Waiting for host mode 0 first means the later change to 1 comes from this entry.
    QTRY_COMPARE_WITH_TIMEOUT(device->hostMode(), 0, 20000);

    enter();

    // The mode index, the link's flag and the interface's app-mode flag must all switch together.
    QCOMPARE(m_page->m_selModeIndex, 1);
    QCOMPARE(m_page->m_currentKeyboardLink->m_isOnboardMode, 1);
    QVERIFY(!m_page->m_mainHidInterFace->m_isAppMode);
    for (const char *name : kFileNames)
        QVERIFY2(QFileInfo(folder() + "/" + name).isFile(), name);
    // The list file holds just configuration 1, named NewConfig1, and records 1 as the current
    // index.
    indexNameList list;
    m_store->getMacroList(listFile().constData(), list);
    QCOMPARE(list, (indexNameList { { "1", "NewConfig1" } }));
    QCOMPARE(m_store->getProfileIndex(listFile().constData()), 1);
    QCOMPARE(m_page->ui->comboBox_OnboardProfile->currentText(), QString("NewConfig1"));
    QCOMPARE(m_page->m_onboardConfigIndex, 1);
    // The first entry shows no notice, so the text set in init() remains.
    QCOMPARE(m_page->m_notice->text(), QString("before"));

    const QStringList qwerty = resourceItems(*m_store, model + "_DefQWERTY.xml");
    // Checking the count guards against two empty lists passing the comparison below.
    QCOMPARE(qwerty.size(), 132);
    QCOMPARE(itemsOf(*m_store, layer(0), "1"), qwerty);
    // QTEST compares with the row's fn1Layer column.
    QTEST(itemsOf(*m_store, layer(1), "1"), "fn1Layer");
    const QStringList fnLayer = itemsOf(*m_store, layer(2), "1");
    if (fnLayout.isEmpty())
        QCOMPARE(fnLayer, model == "BX352" ? QStringList() : QStringList { "-10=-10" });
    else
        QCOMPARE(fnLayer, resourceItems(*m_store, fnLayout));
    QVERIFY(m_page->ui->pushButton_Default->isChecked());
    // Only a full on-board keyboard has the FN layer and the key-event selectors.
    const bool fullOnboard = model == "BX415";
    QCOMPARE(m_page->ui->pushButton_FN->isVisibleTo(m_page), fullOnboard);
    QCOMPARE(m_page->ui->toolButton_KBLightAbout->isVisibleTo(m_page), fullOnboard);
    QCOMPARE(m_page->ui->toolButton_KeyConfigFunction->isVisibleTo(m_page), fullOnboard);
    // The side-light selector also needs the link to report at least one side-light mode.
    QCOMPARE(m_page->ui->toolButton_SideLightAbout->isVisibleTo(m_page),
        fullOnboard && !m_page->m_currentKeyboardLink->m_sideLightTypeList.modes.isEmpty());
    QVERIFY(!m_page->ui->toolButton_Text->isVisibleTo(m_page));
    QCOMPARE(m_page->ui->stackedWidget_DeviceChang->currentWidget(), m_page->ui->page_Onboard);
    // Captions come from the default layer.
    QCOMPARE(m_page->m_onboardPage->m_keyButtonMap.value(41)->m_customKeyText, QString("Esc"));
    // The keyboard learns the mode only through handshakes, so the test polls until the emulator
    // reports 1.
    QTRY_COMPARE_WITH_TIMEOUT(device->hostMode(), 1, 20000);

    leave();
    // Leaving destroys the on-board page, so the pointer reads null.
    QVERIFY(!m_page->m_onboardPage);
    QVERIFY(!m_page->ui->toolButton_KBLightAbout->isVisibleTo(m_page));
    QVERIFY(m_page->ui->toolButton_Text->isVisibleTo(m_page));
    QCOMPARE(m_page->ui->stackedWidget_DeviceChang->currentWidget(), m_page->ui->page_deviceShow);
    QVERIFY(m_page->m_mainHidInterFace->m_isAppMode);
    QCOMPARE(m_page->m_currentKeyboardLink->m_isOnboardMode, 0);
    QTRY_COMPARE_WITH_TIMEOUT(device->hostMode(), 0, 20000);
}

void tst_OnboardMode::entryRefused_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("notice");
    QTest::newRow("channel closed") << "channel" << "Please open hid first!";
    QTest::newRow("no serial") << "serial" << "Please open hid first!";
    QTest::newRow("no on-board support") << "support" << "The device is not support On-board";
}

void tst_OnboardMode::entryRefused()
{
    QFETCH(QString, what);
    // Saved so that the serial can be put back after the refused entry.
    const QString serial = m_page->m_currentDeviceSnInfo;
    // Each row breaks exactly one entry precondition.
    if (what == "channel")
        m_page->m_mainHidInterFace->m_isOpen = false;
    else if (what == "serial")
        m_page->m_currentDeviceSnInfo.clear();
    else
        m_page->m_isSupportOnboard = false;

    enter();
    // Restored before any check, so a failing check, which returns early, cannot leave the shared
    // page broken for later tests.
    m_page->m_mainHidInterFace->m_isOpen = true;
    m_page->m_currentDeviceSnInfo = serial;
    m_page->m_isSupportOnboard = true;

    QTEST(m_page->m_notice->text(), "notice");
    QCOMPARE(m_page->m_selModeIndex, 0);
    QVERIFY(m_page->ui->pushButton_AppMode->isChecked());
    QVERIFY(m_page->m_mainHidInterFace->m_isAppMode);
    QVERIFY(!m_page->m_onboardPage);
    // A refused entry must not create any of the four files.
    for (const char *name : kFileNames)
        QVERIFY2(!QFileInfo(folder() + "/" + name).exists(), name);
}

void tst_OnboardMode::keyConfigConnectionOptions_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("offered");
    QTest::newRow("BX415") << "BX415" << true;
    QTest::newRow("BX459") << "BX459" << false;
}

// BX459's key config offers no USB and 2.4G switching; other full on-board
// keyboards do.
void tst_OnboardMode::keyConfigConnectionOptions()
{
    QFETCH(QString, model);
    show(model == "BX459" ? m_bx459 : m_bx415);
    removeOnboardFiles();
    enter();
    // Entry must succeed for both models; only the two options differ.
    QCOMPARE(m_page->m_selModeIndex, 1);
    // The page makes its options when they are first reached for.
    for (const char *name : { "radioButton_USB", "radioButton_24G" }) {
        // Options are looked up by object name.
        QWidget *option = m_page->m_keyConfigFunctionPage->option(name);
        QVERIFY2(option, name);
        // isHidden tells whether the option was hidden explicitly, which does not require the page
        // to be on screen.
        QTEST(!option->isHidden(), "offered");
    }
}

// A folder of the first three files only gets an FN layer file whose
// current configuration has the Fn key alone.
void tst_OnboardMode::missingFnFileGetsFnKey()
{
    // The first enter and leave write the four files for configuration 1. The calls below then add
    // configuration 2 to the default layer and the list, make 2 current, and delete the FN layer
    // file.
    enter();
    leave();
    QVERIFY(m_store->createProfile(layer(0).constData(), "2", "Profile2", "", "", 0));
    QVERIFY(m_store->addMacro(listFile().constData(), "2", "Second"));
    QVERIFY(m_store->setProfileIndex(listFile().constData(), 2));
    QVERIFY(QFile::remove(QFile::decodeName(layer(2))));

    enter();

    // Entry follows the stored choice of 2, even though not every layer file holds a configuration
    // 2.
    QCOMPARE(m_page->m_onboardConfigIndex, 2);
    // The recreated FN file holds only the current configuration, 2, with its single item.
    QCOMPARE(itemsOf(*m_store, layer(2), "2"), QStringList { "-10=-10" });
    indexNameList configs;
    m_store->getProfileList(layer(2).constData(), configs);
    // A count of one shows that configuration 1 is not recreated in the new file.
    QCOMPARE(configs.size(), 1);
}

// Without the list file only what is missing is made: layer files that are
// there keep every byte.
void tst_OnboardMode::missingListFileKeepsLayers()
{
    enter();
    leave();
    // The remap makes the default layer differ from what a fresh entry would write, so any rewrite
    // of the file would show in its bytes.
    QVERIFY(m_store->replaceCustomKeyInfo(layer(0).constData(), "1", "4", "A", "0", "1", "1", "5"));
    QByteArray before[3];
    for (int n = 0; n < 3; ++n)
        before[n] = fileBytes(QFile::decodeName(layer(n)));
    // Only the list file is removed, so entry must rebuild it and leave the layers alone.
    QVERIFY(QFile::remove(QFile::decodeName(listFile())));

    enter();

    for (int n = 0; n < 3; ++n)
        QCOMPARE(fileBytes(QFile::decodeName(layer(n))), before[n]);
    indexNameList list;
    m_store->getMacroList(listFile().constData(), list);
    // The rebuilt list has one entry, for configuration 1.
    QCOMPARE(list, (indexNameList { { "1", "NewConfig1" } }));
    // Key 4's caption follows the kept remap: the soft-key text for value 5.
    QCOMPARE(m_page->m_onboardPage->m_keyButtonMap.value(4)->m_customKeyText, m_page->m_softKeyMap.value(5));
}

void tst_OnboardMode::configurationChoice_data()
{
    QTest::addColumn<int>("storedIndex");
    QTest::addColumn<int>("startIndex"); // the configuration current after the entry
    QTest::addColumn<int>("startItem");
    QTest::newRow("second of two of one name") << 2 << 2 << 1;
    QTest::newRow("first of two of one name") << 1 << 1 << 0;
    // Index 7 is stored but not listed, so entry falls back to configuration 1, which is combo
    // item 0.
    QTest::newRow("stored index of no entry") << 7 << 1 << 0;
}

// Configurations of one name stay apart; the choice is written to the list
// file, and a stale choice gives way to the first configuration.
void tst_OnboardMode::configurationChoice()
{
    QFETCH(int, storedIndex);
    QFETCH(int, startIndex);
    QFETCH(int, startItem);
    enter();
    leave();
    // Both list entries get the name "Same". The combo count of 2 below shows that a shared name
    // does not merge them.
    QVERIFY(m_store->renameElement(listFile().constData(), "1", "Same"));
    QVERIFY(m_store->addMacro(listFile().constData(), "2", "Same"));
    // Each layer gets configuration 2 with key 4 set to 224, so key 4's caption tells which
    // configuration is shown.
    for (int n = 0; n < 3; ++n) {
        QVERIFY(m_store->createProfile(layer(n).constData(), "2", "Profile2", "", "", 0));
        QVERIFY(m_store->addCustomKeyInfo(layer(n).constData(), "2", "4", "A", "0", "1", "1", "224"));
    }
    QVERIFY(m_store->setProfileIndex(listFile().constData(), storedIndex));

    enter();
    QComboBox *combo = m_page->ui->comboBox_OnboardProfile;
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentIndex(), startItem);
    QCOMPARE(m_page->m_onboardConfigIndex, startIndex);
    QCOMPARE(m_store->getProfileIndex(listFile().constData()), startIndex);
    // The key editor page follows the starting configuration too.
    QCOMPARE(m_page->m_changeKeyPage->m_profileIndex, startIndex);

    // With two items, 1 - startItem swaps 0 and 1. Item i is configuration i + 1, so moving from
    // item 0 to item 1 selects configuration 2.
    const int other = 1 - startItem;
    combo->setCurrentIndex(other);
    const int otherIndex = other + 1;
    QCOMPARE(m_page->m_onboardConfigIndex, otherIndex);
    QCOMPARE(m_store->getProfileIndex(listFile().constData()), otherIndex);
    // The choice is written to the list file and passed on to the key config page.
    QCOMPARE(m_page->m_keyConfigFunctionPage->m_profileIndex, otherIndex);
    // Configuration 1 shows key 4's own text; configuration 2 shows the text for 224.
    QCOMPARE(m_page->m_onboardPage->m_keyButtonMap.value(4)->m_customKeyText,
        m_page->m_softKeyMap.value(otherIndex == 1 ? 4 : 224));
}

// A layer switch forgets the picked key, editor included; each entry starts
// on the default layer.
void tst_OnboardMode::reentryStartsOnDefaultLayer()
{
    enter();
    // Picks key 4 on the default layer.
    QTest::mouseClick(m_page->m_onboardPage->m_keyButtonMap.value(4), Qt::LeftButton);
    // Choosing item 2 of the key selector opens the editor, so m_selectPage becomes 1.
    m_page->onCurIndexChanged_Key(2);
    QCOMPARE(m_page->m_selectPage, 1);
    // The FN1 switch clears the picked key to -1, sets m_selectPage to 10 and returns the
    // customize stack to its default page.
    m_page->ui->pushButton_FN1->click();
    QCOMPARE(m_page->m_onboardLayer, 1);
    QCOMPARE(m_page->m_onboardKeyDec, -1);
    QCOMPARE(m_page->m_selectPage, 10);
    QCOMPARE(m_page->ui->stackedWidget_Customize->currentWidget(), m_page->ui->page_Default);
    // A fresh FN1 layer has no item for key 4, so its caption is empty.
    QVERIFY(m_page->m_onboardPage->m_keyButtonMap.value(4)->m_customKeyText.isEmpty());
    QTest::mouseClick(m_page->m_onboardPage->m_keyButtonMap.value(4), Qt::LeftButton);
    // A key picked on FN1 must still be forgotten by the next entry below.
    QCOMPARE(m_page->m_onboardKeyDec, 4);
    leave();

    enter();

    // Re-entry resets the layer, its button, the picked key and the selected button.
    QCOMPARE(m_page->m_onboardLayer, 0);
    QVERIFY(m_page->ui->pushButton_Default->isChecked());
    QCOMPARE(m_page->m_onboardKeyDec, -1);
    QVERIFY(!m_page->m_onboardPage->m_selectKeyButton);
}

void tst_OnboardMode::createdIndicesFillGaps_data()
{
    QTest::addColumn<QList<int>>("listed");
    QTest::addColumn<int>("created");
    QTest::newRow("after 1, 2, 3") << QList<int> { 1, 2, 3 } << 4;
    QTest::newRow("gap at 3") << QList<int> { 1, 2, 4 } << 3;
    QTest::newRow("no 1") << QList<int> { 2, 3 } << 1;
    // A listed 0 does not take the place of 1 or 2: after 0 and 1, the lowest free index is 2.
    QTest::newRow("an imported 0") << QList<int> { 0, 1 } << 2;
}

// A new configuration takes the lowest free index in all four files.
void tst_OnboardMode::createdIndicesFillGaps()
{
    QFETCH(QList<int>, listed);
    QFETCH(int, created);
    enter();
    leave();
    // The list is started again so that it holds only the row's indices. The "no 1" row depends on
    // configuration 1 not being listed.
    QVERIFY(m_store->createXmlFile(listFile().constData()));
    for (const int index : listed)
        QVERIFY(m_store->addMacro(listFile().constData(), QByteArray::number(index).constData(), "Listed"));
    // The first listed index is made current, so entry finds a listed configuration.
    QVERIFY(m_store->setProfileIndex(listFile().constData(), listed.first()));
    // The layer files hold configuration 1 from the first entry. When the row does not list 1, it
    // is removed from all three layers so index 1 is free in every file.
    if (!listed.contains(1)) {
        for (int n = 0; n < 3; ++n)
            QVERIFY(m_store->deleteElement(layer(n).constData(), "1"));
    }
    enter();

    // Creates a new configuration the way the page's create action does.
    m_page->onProfileCreateNew();

    const QByteArray config = QByteArray::number(created);
    QVERIFY(m_store->findElement(listFile().constData(), config.constData()));
    for (int n = 0; n < 3; ++n)
        QCOMPARE(itemsOf(*m_store, layer(n), config), QStringList { "-10=-10" });
    QCOMPARE(m_page->ui->comboBox_OnboardProfile->currentText(), QString("NewConfig%1").arg(created));
    QCOMPARE(m_page->m_onboardConfigIndex, created);
    QCOMPARE(m_page->m_notice->text(), QString("Create new config successful"));
}

// Mac on the default layer of configuration 2: the configuration is
// replaced by the layout's, under the layout's name, last in the file.
void tst_OnboardMode::fastConfigReplacesLayer()
{
    enter();
    // The new configuration, 2, becomes current.
    m_page->onProfileCreateNew();
    QCOMPARE(m_page->m_onboardConfigIndex, 2);
    // Configuration 3 is placed after 2 in the default layer only. Its position shows whether 2 is
    // replaced in place or written again at the end.
    QVERIFY(m_store->createProfile(layer(0).constData(), "3", "Profile3", "", "", 0));

    // Applies the Mac layout to the current layer, 0, and the current configuration, 2.
    m_page->onConfigMac();

    indexNameList configs;
    m_store->getProfileList(layer(0).constData(), configs);
    // Still three configurations: configuration 2 is replaced, not added.
    QCOMPARE(configs.size(), 3);
    const QByteArray bytes = fileBytes(QFile::decodeName(layer(0)));
    // The last tag for configuration 2 lies after the one for 3, so the replacement is written at
    // the end of the file.
    QVERIFY(bytes.lastIndexOf("<config index=\"2\"") > bytes.lastIndexOf("<config index=\"3\""));
    proFileInfo header {};
    m_store->getProfileInfo(layer(0).constData(), "2", header);
    QCOMPARE(QByteArray(header.name), QByteArray("Profile_Mac"));
    QCOMPARE(itemsOf(*m_store, layer(0), "2"), resourceItems(*m_store, "BX415_DefMac.xml"));
    // A known item guards against both sides of the comparison above being empty.
    QVERIFY(itemsOf(*m_store, layer(0), "2").contains("226=227"));
    // Configuration 1 of the same file keeps its QWERTY items.
    QCOMPARE(itemsOf(*m_store, layer(0), "1"), resourceItems(*m_store, "BX415_DefQWERTY.xml"));
    QCOMPARE(m_page->m_notice->text(), QString("Fast config successful"));
}

// An FN1 key the FN1 layer names leaves the FN1 and FN layers when the
// default layer gets a new layout.
void tst_OnboardMode::fastConfigTakesOutFn1Keys()
{
    enter();
    // Key 30 gets -20 in both the FN1 and FN layers of configuration 1. Key 31 gets it below in
    // the FN layer only.
    for (int n = 1; n < 3; ++n)
        QVERIFY(m_store->replaceCustomKeyInfo(layer(n).constData(), "1", "30", "1", "0", "1", "1", "-20"));
    QVERIFY(m_store->replaceCustomKeyInfo(layer(2).constData(), "1", "31", "2", "0", "1", "1", "-20"));

    // Applies QWERTY to the default layer, the current layer after entry.
    m_page->onConfigQWERTY();

    QVERIFY(!m_store->hasCustomKeyInfo(layer(1).constData(), "1", "30"));
    QVERIFY(!m_store->hasCustomKeyInfo(layer(2).constData(), "1", "30"));
    QVERIFY(m_store->hasCustomKeyInfo(layer(2).constData(), "1", "31")); // not named by the FN1 layer
    // The FN layer's own item survives the cleanup.
    QVERIFY(m_store->hasCustomKeyInfo(layer(2).constData(), "1", "-10"));
}

void tst_OnboardMode::fastConfigKeepsFn1ModelKeysOnce()
{
    // The model whose FN1 layer starts with two items of its own.
    show(m_bx352);
    removeOnboardFiles();
    enter();

    // Applying QWERTY twice must leave those two FN1 items exactly once each, not doubled or
    // removed.
    m_page->onConfigQWERTY();
    m_page->onConfigQWERTY();

    QCOMPARE(itemsOf(*m_store, layer(1), "1"), (QStringList { "251=-20", "41=41" }));
    QCOMPARE(itemsOf(*m_store, layer(0), "1"), resourceItems(*m_store, "BX352_DefQWERTY.xml"));
}

// BX404 has no FN layout: the FN layer stays and the user is told.
void tst_OnboardMode::fastConfigWithoutLayoutKeepsLayer()
{
    show(m_bx404);
    removeOnboardFiles();
    enter();
    // The FN layer is set directly, because this model does not show the FN button.
    m_page->m_onboardLayer = 2;
    // Saved to show that the failed fast config leaves the file byte for byte.
    const QByteArray before = fileBytes(QFile::decodeName(layer(2)));

    m_page->onConfigFN();

    QCOMPARE(fileBytes(QFile::decodeName(layer(2))), before);
    QCOMPARE(m_page->m_notice->text(), QString("Fast config failed"));
}

// A remap made on the on-board layout is saved in the layer and shown on the
// key; the keyboard carries it out itself, so the link no longer answers the
// key as the profile says.
void tst_OnboardMode::remapReachesLayerNotEngine()
{
    DDevicePage *page = m_page;
    // The remap sits in the app-mode profile, not an on-board file: key 4 to value 5 in the
    // current profile.
    QVERIFY(m_store->replaceCustomKeyInfo(page->m_profileXmlPath.constData(),
        QByteArray::number(page->m_currentProfileIndex).constData(), "4", "A", "0", "1", "1", "5"));
    // Presses and releases key 4, then returns the number of key answers the keyboard received. It
    // returns -1 when either wait times out.
    const auto pressA = [this]() {
        // Cleared so only reports caused by this press are counted.
        m_bx415->clearReceived();
        QSignalSpy status(m_page->m_currentKeyboardLink, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
        m_bx415->injectKeyReport(0, bytes({ 0x04 }));
        m_bx415->injectKeyReport(0, QByteArray());
        // Injected after the key reports. The wait for its signal lets the link handle the reports
        // that came before it.
        m_bx415->injectStatusReport();
        if (!status.wait(20000))
            return -1;
        // A marker command. Once the device has received it, any answers sent before it have
        // arrived too.
        unsigned char marker[64] = { 0x01, 0x7F };
        m_page->m_mainHidInterFace->sendCmd(marker, 64);
        if (!QTest::qWaitFor([this] { return !m_bx415->receivedReports(0x7F).isEmpty(); }, 20000))
            return -1;
        return keyAnswers(*m_bx415);
    };
    QVERIFY(pressA() > 0); // app mode: the profile's remap is carried out

    enter();
    // Picks key 4 on the on-board layout, opens the editor, then sets target 29.
    QTest::mouseClick(page->m_onboardPage->m_keyButtonMap.value(4), Qt::LeftButton);
    page->onCurIndexChanged_Key(2);
    QCOMPARE(page->m_selectPage, 1);
    page->m_changeKeyPage->setTargetKey(29);

    customKeyInfo item {};
    m_store->getCustomKeyInfo(layer(0).constData(), "1", "4", item);
    // The default layer's item for key 4 now holds 29.
    QCOMPARE(QByteArray(item.Value), QByteArray("29"));
    QCOMPARE(page->m_onboardPage->m_keyButtonMap.value(4)->m_customKeyText, page->m_softKeyMap.value(29));
    // Zero answers: in on-board mode the link no longer answers key 4, though the app profile
    // still remaps it.
    QCOMPARE(pressA(), 0);
}

void tst_OnboardMode::keyEventSelectorsBelongToTheMode_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("then");
    QTest::newRow("a mouse shown next") << "BX415" << "mouse";
    QTest::newRow("a language change without key events") << "BX404" << "language";
}

// KB light, side light and Key config are on-board selectors of keyboards
// with key events: a mouse shown after on-board mode, or a language change
// on a keyboard without them, shows none.
void tst_OnboardMode::keyEventSelectorsBelongToTheMode()
{
    QFETCH(QString, model);
    QFETCH(QString, then);
    show(model == "BX404" ? m_bx404 : m_bx415);
    enter();
    QCOMPARE(m_page->m_selModeIndex, 1);
    // The model without key events has the KB light selector hidden from the start.
    QCOMPARE(m_page->ui->toolButton_KBLightAbout->isHidden(), model == "BX404");
    if (then == "mouse") {
        // Emitting the mouse item's signal acts like pressing that item in the device list.
        emit m_page->m_deviceItemMap.value(m_bx410->vendorPath())->sigDeviceItemPressed();
        QCOMPARE(QString::fromLatin1(m_page->m_currentHidStructInfo.hidName), QString("BX410"));
        // Showing another device drops the on-board page.
        QVERIFY(!m_page->m_onboardPage);
    } else {
        // Rebuilds the whole UI, as a language change does.
        m_page->updataAllUI();
    }
    // None of the three selectors may come back after either path.
    for (QWidget *selector : { m_page->ui->toolButton_KBLightAbout, m_page->ui->toolButton_KeyConfigFunction,
             m_page->ui->toolButton_SideLightAbout })
        QVERIFY2(selector->isHidden(), qPrintable(selector->objectName()));
}

// On-board mode has the soft keyboard under the picture only: closing the
// key panel keeps it, never showing APP mode's profile and sleep settings.
void tst_OnboardMode::closingKeyPanelKeepsSoftKeyboard()
{
    enter();
    QCOMPARE(m_page->m_selModeIndex, 1);
    // In on-board mode, closing the key panel leaves the soft keyboard shown, with its button
    // checked.
    m_page->ui->pushButton_CloseKeyCustom->click();
    QCOMPARE(m_page->ui->stackedWidget_Tool->currentWidget(), m_page->ui->page_SoftKeyboard);
    QVERIFY(m_page->ui->pushButton_SoftKeyboard->isChecked());
    leave();
    // In app mode, the same click shows the performance page instead.
    m_page->ui->pushButton_CloseKeyCustom->click();
    QCOMPARE(m_page->ui->stackedWidget_Tool->currentWidget(), m_page->ui->page_Performance);
}

// Creates the application object and runs every slot of tst_OnboardMode.
QTEST_MAIN(tst_OnboardMode)

#include "tst_onboardmode.moc"
