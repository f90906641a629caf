// The device page's mouse controls against an emulated mouse: the zones'
// links and effects on the wire and in the engine, and a button click
// opening its function's editor.
#include "app/ddatamanager.h"
#include "devicepage/ddevicepage.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "lighting/colorwheeltool.h"
#include "lighting/svcolorarea.h"
#include "mainwindow/dmainwidget.h"
#include "mouse/ddpiconfiglistitem.h"
#include "mouse/dmouselightpage.h"
#include "mouse/dmouseviews.h"
#include "mouse/mouselightdealmain.h"
#include "store/xmlinterface.h"
#include "testsupport.h"
#include "ui_ddevicepage.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QtTest>

namespace {
// The main window with an emulated mouse shown, its profile file written by
// its first load.
struct MouseShown
{
    EmulatorScope emulator;
    std::shared_ptr<EmulatedDevice> mouse = emulator.layer.addModel("BX410");
    DMainWidget window;
    DDevicePage *page = window.devicePage();
    xmlInterface *store = nullptr;

    bool start()
    {
        QDir(DDataManager::instance()->m_userConfigDir).removeRecursively();
        QSignalSpy listings(&window, &DMainWidget::sigDeviceListHandedOn);
        if (!listings.wait(5000))
            return false;
        page->onHomePageDeviceItemClicked(mouse->vendorPath());
        store = page->m_xmlInterface;
        return page->m_mainHidInterFace && store && page->m_isMouseProfileLoaded;
    }
    const char *path() const { return page->m_profileXmlPath.constData(); }
    // Waits until the channel has written a report queued after everything
    // before it.
    bool flush()
    {
        unsigned char report[64] = { 0x01, 0x7E };
        const int before = mouse->receivedReports(0x7E).size();
        return page->m_mainHidInterFace->sendCmd(report, 64) == 0
            && QTest::qWaitFor([&] { return mouse->receivedReports(0x7E).size() > before; }, 5000);
    }
    // The same, then forgets what the mouse received.
    bool flushAndClear()
    {
        if (!flush())
            return false;
        mouse->clearReceived();
        return true;
    }
    // The 0x42 reports of one zone received since the last clear.
    QList<QByteArray> zoneReports(int zone) const
    {
        QList<QByteArray> reports;
        for (const QByteArray &report : mouse->receivedReports(0x42))
            if (report.at(2) == zone)
                reports << report;
        return reports;
    }
    QWidget *lightStackPage() const { return page->ui->stackedWidget->currentWidget(); }
    // Presses and releases a mouse button (its bit in the 0x40 report) and
    // waits until the mouse got the DPI report that followed.
    bool pressButton(quint8 bit)
    {
        const int before = mouse->mouseSettings().dpiReports;
        mouse->injectMouseReport(bit, 0);
        mouse->injectMouseReport(0, 0);
        return QTest::qWaitFor([&] { return mouse->mouseSettings().dpiReports > before; }, 5000);
    }
};
} // namespace

class tst_MouseControl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void linkStatesGoToTheMouse_data();
    void linkStatesGoToTheMouse();
    void linkedZoneEditsAsAround();
    void dpiEffectTakesTheProfileColours();
    void buttonClickOpensItsEditor_data();
    void buttonClickOpensItsEditor();
    void rateSlider_data();
    void rateSlider();
    void storedRateOutOfRange_data();
    void storedRateOutOfRange();
    void defaultLevelsReachTheMouse();
    void dpiKeySteps_data();
    void dpiKeySteps();
    void dpiLightFollowsTheLevelTheMouseRuns_data();
    void dpiLightFollowsTheLevelTheMouseRuns();
    void sniperKeyHoldsLevelSix();
    void wheelColourAgreesEverywhere();
    void resizeCentresKeyRows();

private:
    ScopedDataHome m_home;
};

void tst_MouseControl::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    DMainWidget::setStartListingDelayMs(0);
    DDevicePage::setLinkWaitMs(300);
    quietHidLog();
}

void tst_MouseControl::linkStatesGoToTheMouse_data()
{
    QTest::addColumn<int>("scrollLink");
    QTest::addColumn<int>("logoLink");
    QTest::newRow("neither linked") << 0 << 0;
    QTest::newRow("scroll linked") << 1 << 0;
    QTest::newRow("logo linked") << 0 << 1;
}

// The stored link states reach the mouse with each zone's own light: a
// linked zone says so with 0 in byte 18, the engine follows.
void tst_MouseControl::linkStatesGoToTheMouse()
{
    QFETCH(int, scrollLink);
    QFETCH(int, logoLink);
    MouseShown shown;
    QVERIFY(shown.start());
    QVERIFY(shown.store->setLightLinkStatus(shown.path(), "1", 1, scrollLink));
    QVERIFY(shown.store->setLightLinkStatus(shown.path(), "1", 2, logoLink));
    QVERIFY(shown.flushAndClear());
    shown.page->m_mouseLightPage->loadLinkStatus();
    QVERIFY(shown.flush());
    QCOMPARE(shown.zoneReports(1).size(), 1);
    QCOMPARE(shown.zoneReports(2).size(), 1);
    QCOMPARE(int(shown.zoneReports(1).first().at(18)), scrollLink ? 0 : 1);
    QCOMPARE(int(shown.zoneReports(2).first().at(18)), logoLink ? 0 : 1);
    QVERIFY(shown.zoneReports(0).isEmpty());
    // The mouse keeps each zone's light with its link byte; the scroll and
    // logo zones have no direction (byte 15) and no switch (byte 17).
    const EmulatedMouseSettings::Summary settings = shown.mouse->mouseSettings();
    QCOMPARE(int(settings.zones[1].at(18 - 6)), scrollLink ? 0 : 1);
    QCOMPARE(int(settings.zones[2].at(18 - 6)), logoLink ? 0 : 1);
    for (int zone : { 1, 2 }) {
        QCOMPARE(int(settings.zones[zone].at(15 - 6)), 0);
        QCOMPARE(int(settings.zones[zone].at(17 - 6)), 0);
    }
    QCOMPARE(shown.page->m_mouseLightDealMain->m_isScrollLinked, scrollLink == 1);
    QCOMPARE(shown.page->m_mouseLightDealMain->m_isLogoLinked, logoLink == 1);
}

// While the scroll zone follows the around zone, choosing it edits the
// around zone; unlinked it gets its own page and its own light.
void tst_MouseControl::linkedZoneEditsAsAround()
{
    MouseShown shown;
    QVERIFY(shown.start());
    DDevicePage *page = shown.page;
    QSignalSpy asAround(page->m_colorWheelTool, &ColorWheelTool::sigSelectightTypeMouseAround);
    QSignalSpy asScroll(page->m_colorWheelTool, &ColorWheelTool::sigSelectightTypeMouseScroll);
    emit page->m_mouseLightPage->sigScrollLinkStatus(1);
    emit page->m_mouseLightPage->sigSelectMouseLightType(1);
    QCOMPARE(shown.lightStackPage(), page->ui->page_KeyboardLed);
    QCOMPARE(asAround.count(), 1);
    QCOMPARE(asScroll.count(), 0);

    emit page->m_mouseLightPage->sigScrollLinkStatus(0);
    emit page->m_mouseLightPage->sigSelectMouseLightType(1);
    QCOMPARE(shown.lightStackPage(), page->ui->page_MouseScrollAndLogo);
    QCOMPARE(asAround.count(), 1);
    QCOMPARE(asScroll.count(), 1);
}

// Choosing the DPI effect for the scroll zone hands the engine the
// profile's level colours first: the zone starts in the colour of the level
// in use as the profile has it now.
void tst_MouseControl::dpiEffectTakesTheProfileColours()
{
    MouseShown shown;
    QVERIFY(shown.start());
    DDevicePage *page = shown.page;
    QList<dpiConfigInfo> levels;
    shown.store->getDpiConfigList(shown.path(), "1", levels);
    QVERIFY(levels.size() >= 3);
    dpiConfigInfo inUse = levels.at(2); // level 3 is in use
    inUse.dpiColorR = 10;
    inUse.dpiColorG = 20;
    inUse.dpiColorB = 30;
    QVERIFY(shown.store->setDpiConfig(shown.path(), "1", 3, inUse));
    emit page->m_mouseLightPage->sigSelectMouseLightType(1);
    page->ui->toolButton_MouseScrollAndLogoDPI->click();
    const lightCellInfo cell = page->m_mouseLightDealMain->scrollCell();
    QCOMPARE(QColor(cell.red, cell.green, cell.blue), QColor(10, 20, 30));
    QCOMPARE(page->m_currentKeyboardLink->m_mouseScrollLedType, 3);
    QCOMPARE(page->m_colorWheelTool->m_colorInfoData.ledType, 3);
}

void tst_MouseControl::buttonClickOpensItsEditor_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QByteArray>("operateType"); // empty: no item
    QTest::addColumn<bool>("channelOpen");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<QString>("editor"); // empty: not looked at
    QTest::newRow("no item") << 0 << QByteArray() << true << 1 << "page_Default";
    QTest::newRow("macro") << 2 << QByteArray("1") << true << 16 << "page_Macro";
    QTest::newRow("mouse function") << 5 << QByteArray("4") << true << 4 << "page_Mouse";
    QTest::newRow("profile switch") << 4 << QByteArray("7") << true << 2 << "page_SwitchProfile";
    QTest::newRow("unknown function") << 3 << QByteArray("12") << true << 8 << "page_Default";
    QTest::newRow("right-hand twin") << 6 << QByteArray("4") << true << 16 << "page_Mouse";
    QTest::newRow("channel closed") << 5 << QByteArray("4") << false << 4 << "";
}

// A click on a button's label selects its key and opens the editor of its
// function; the key tab comes up only while the mouse can be written to.
void tst_MouseControl::buttonClickOpensItsEditor()
{
    QFETCH(int, slot);
    QFETCH(QByteArray, operateType);
    QFETCH(bool, channelOpen);
    QFETCH(int, keyCode);
    QFETCH(QString, editor);
    MouseShown shown;
    QVERIFY(shown.start());
    DDevicePage *page = shown.page;
    const QByteArray code = QByteArray::number(keyCode);
    if (!operateType.isEmpty())
        QVERIFY(shown.store->replaceCustomKeyInfo(shown.path(), "1", code, "K", operateType, "1", "0", "1"));
    page->ui->frame_Custom->hide();
    if (!channelOpen)
        page->m_mainHidInterFace->closeHid();
    emit page->m_mousePage->sigMouseButtonClicked(slot);
    QCOMPARE(page->m_curMouseKeyIndex, slot);
    QCOMPARE(page->m_curKeyDec, keyCode);
    if (!editor.isEmpty())
        QCOMPARE(page->ui->stackedWidget_Customize->currentWidget()->objectName(), editor);
    QCOMPARE(page->ui->frame_Custom->isHidden(), !channelOpen);
}

void tst_MouseControl::rateSlider_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("divider"); // byte 6 of 0x46: 1000 / rate
    QTest::newRow("125 Hz") << 0 << 8;
    QTest::newRow("250 Hz") << 1 << 4;
    QTest::newRow("1000 Hz") << 3 << 1;
}

// Moving the rate slider stores the rate in the profile and sends it; the
// button for the desktop's mouse settings has nothing to open here.
void tst_MouseControl::rateSlider()
{
    QFETCH(int, index);
    QFETCH(int, divider);
    MouseShown shown;
    QVERIFY(shown.start());
    auto *slider = shown.page->m_mousePerformanceView->findChild<QSlider *>("horizontalSlider_RateReturn");
    QVERIFY(slider);
    QCOMPARE(slider->value(), 2); // a new profile's 500 Hz
    QVERIFY(shown.flushAndClear());
    slider->setValue(index);
    QVERIFY(shown.flush());
    QCOMPARE(shown.mouse->receivedReports(0x46).size(), 1);
    QCOMPARE(int(shown.mouse->receivedReports(0x46).first().at(6)), divider);
    QCOMPARE(shown.store->getSettingFeature(shown.path(), "1", 0), index);
    QVERIFY(shown.page->m_mousePerformanceView->findChild<QPushButton *>("pushButton_MouseProperties")->isHidden());
}

void tst_MouseControl::storedRateOutOfRange_data()
{
    QTest::addColumn<int>("stored"); // feature1 as another program left it
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("divider");
    QTest::newRow("too big") << 7 << 3 << 1;
    QTest::newRow("negative") << -2 << 0 << 8;
}

// A rate index outside 0 to 3 is taken as the nearest end: slider, profile
// and mouse all get that one.
void tst_MouseControl::storedRateOutOfRange()
{
    QFETCH(int, stored);
    QFETCH(int, index);
    QFETCH(int, divider);
    MouseShown shown;
    QVERIFY(shown.start());
    QVERIFY(shown.store->setSettingFeature(shown.path(), "1", 0, stored));
    QVERIFY(shown.flushAndClear());
    shown.page->loadMouseProfile(1);
    QVERIFY(shown.flush());
    QCOMPARE(shown.page->m_mousePerformanceView->mouseRateNumIndex(), index);
    QCOMPARE(shown.store->getSettingFeature(shown.path(), "1", 0), index);
    QCOMPARE(shown.mouse->mouseSettings().rateDivider, divider);
    for (const QByteArray &report : shown.mouse->receivedReports(0x46))
        QCOMPARE(int(report.at(6)), divider);
}

// A new profile's levels reach the mouse at the first load: the table the
// mouse holds then is the one it left the factory with, level 3 in use.
void tst_MouseControl::defaultLevelsReachTheMouse()
{
    MouseShown shown;
    QVERIFY(shown.start());
    QVERIFY(shown.flush());
    const EmulatedMouseSettings::Summary settings = shown.mouse->mouseSettings();
    QVERIFY(settings.dpiReports >= 1);
    QCOMPARE(settings.levels, EmulatedMouseSettings::factorySettings().levels);
    QCOMPARE(settings.activeLevel, 2);
    QCOMPARE(settings.rateDivider, 2);
    const QByteArray report = shown.mouse->receivedReports(0x41).last();
    QCOMPARE(report.mid(0, 43).toHex(' '),
        QByteArray("01 41 00 00 00 26 02 01 12 12 ff 00 00 01 22 22 ff ff 00 01 32 32 00 ff 00 01 42 42 00 ff ff "
                   "01 53 53 00 00 ff 01 0d 0d 80 00 ff"));
    QCOMPARE(int(report.at(43)), 1);
    QCOMPARE(report.mid(44), QByteArray(20, '\0'));
}

void tst_MouseControl::dpiKeySteps_data()
{
    QTest::addColumn<QString>("enabled"); // levels 1 to 6, "1" enabled
    QTest::addColumn<int>("inUse");
    QTest::addColumn<QList<int>>("steps"); // level in use after each press; empty: nothing sent
    QTest::newRow("all on") << "111111" << 3 << QList<int> { 4, 5, 1, 2, 3 };
    QTest::newRow("level 4 off") << "111011" << 3 << QList<int> { 5, 1, 2, 3, 5 };
    QTest::newRow("only 2") << "010000" << 2 << QList<int> { 2, 2 };
    QTest::newRow("none") << "000001" << 3 << QList<int> {};
}

// The mouse's DPI button steps through the enabled levels 1 to 5; each step
// is stored and reaches the mouse, the sniper level never.
void tst_MouseControl::dpiKeySteps()
{
    QFETCH(QString, enabled);
    QFETCH(int, inUse);
    QFETCH(QList<int>, steps);
    MouseShown shown;
    QVERIFY(shown.start());
    for (int level = 1; level <= 6; ++level) {
        dpiConfigInfo info;
        info.index = level;
        info.selectStatus = enabled.at(level - 1) == '1' ? 1 : 0;
        info.dpiX = info.dpiY = 400 * level;
        QVERIFY(shown.store->setDpiConfig(shown.path(), "1", level, info));
    }
    QVERIFY(shown.store->setDpiUsingIndex(shown.path(), "1", inUse));
    shown.page->m_mouseConfigView->loadDpiConfig();
    QVERIFY(shown.flush());
    for (int level : steps) {
        QVERIFY(shown.pressButton(32));
        QCOMPARE(shown.mouse->mouseSettings().activeLevel, level - 1);
        QCOMPARE(shown.store->getDpiUsingIndex(shown.path(), "1"), level);
        QCOMPARE(shown.page->m_mouseConfigView->currentRow()->level().index, level);
    }
    if (steps.isEmpty()) {
        QSignalSpy handled(shown.page->m_currentKeyboardLink, &DDeviceKeyboardLink::sigMouseTriggeredDPIkey);
        const int before = shown.mouse->mouseSettings().dpiReports;
        shown.mouse->injectMouseReport(32, 0);
        shown.mouse->injectMouseReport(0, 0);
        QVERIFY(handled.wait(5000));
        QVERIFY(shown.flush());
        QCOMPARE(shown.mouse->mouseSettings().dpiReports, before);
        QCOMPARE(shown.store->getDpiUsingIndex(shown.path(), "1"), inUse);
    }
}

void tst_MouseControl::dpiLightFollowsTheLevelTheMouseRuns_data()
{
    QTest::addColumn<QString>("enabled"); // levels 1 to 6, "1" enabled
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("level"); // the level the mouse then runs, from level 3
    QTest::newRow("all on") << "111111" << 4 << 2;
    QTest::newRow("level 2 off") << "101111" << 4 << 3;
    QTest::newRow("levels 4 and 5 off") << "111001" << 2 << 2;
}

// The DPI light shows the colour of the level the mouse runs, also when the
// DPI key skips disabled levels.
void tst_MouseControl::dpiLightFollowsTheLevelTheMouseRuns()
{
    QFETCH(QString, enabled);
    QFETCH(int, presses);
    QFETCH(int, level);
    MouseShown shown;
    QVERIFY(shown.start());
    DDevicePage *page = shown.page;
    QList<QColor> colours;
    for (int index = 1; index <= 6; ++index) {
        dpiConfigInfo info;
        info.index = index;
        info.selectStatus = enabled.at(index - 1) == '1' ? 1 : 0;
        info.dpiX = info.dpiY = 400 * index;
        colours << QColor(40 * index, 255 - 40 * index, index);
        info.dpiColorR = colours.last().red();
        info.dpiColorG = colours.last().green();
        info.dpiColorB = colours.last().blue();
        QVERIFY(shown.store->setDpiConfig(shown.path(), "1", index, info));
    }
    QVERIFY(shown.store->setDpiUsingIndex(shown.path(), "1", 3));
    page->m_mouseConfigView->loadDpiConfig();
    emit page->m_mouseLightPage->sigSelectMouseLightType(1);
    page->ui->toolButton_MouseScrollAndLogoDPI->click();
    mouseLightDealMain *engine = page->m_mouseLightDealMain;
    QVERIFY(engine->isAroundLightRunning());
    QVERIFY(shown.flush());
    for (int press = 0; press < presses; ++press)
        QVERIFY(shown.pressButton(32));
    QCOMPARE(shown.mouse->mouseSettings().activeLevel, level - 1);
    QCOMPARE(engine->dpiColorIndex(), level - 1);
    engine->onDviceUpdateMouseScrollColor();
    QCOMPARE(QColor(engine->ledColor(mouseLightDealMain::kScrollColor).rgb()), colours.at(level - 1));
}

// A button with the sniper function makes the mouse use level 6 while it is
// held (active position 5); the release goes back to the level in use.
void tst_MouseControl::sniperKeyHoldsLevelSix()
{
    MouseShown shown;
    QVERIFY(shown.start());
    QVERIFY(shown.store->replaceCustomKeyInfo(shown.path(), "1", "16", "Forward", "4", "1", "0", "7"));
    QVERIFY(shown.flush());
    int before = shown.mouse->mouseSettings().dpiReports;
    shown.mouse->injectMouseReport(16, 0);
    QTRY_VERIFY_WITH_TIMEOUT(shown.mouse->mouseSettings().dpiReports > before, 5000);
    QCOMPARE(shown.mouse->mouseSettings().activeLevel, 5);
    QCOMPARE(shown.page->m_mouseLightDealMain->dpiColorIndex(), 5); // the DPI light shows it too
    before = shown.mouse->mouseSettings().dpiReports;
    shown.mouse->injectMouseReport(0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(shown.mouse->mouseSettings().dpiReports > before, 5000);
    QCOMPARE(shown.mouse->mouseSettings().activeLevel, 2);
    QCOMPARE(shown.page->m_mouseLightDealMain->dpiColorIndex(), 2);
    QCOMPARE(shown.store->getDpiUsingIndex(shown.path(), "1"), 3);
}

// After a press on the colour wheel's ring and its release, the mouse, the
// profile and the row show the same colour for the level in use.
void tst_MouseControl::wheelColourAgreesEverywhere()
{
    MouseShown shown;
    QVERIFY(shown.start());
    DmouseConfigView *view = shown.page->m_mouseConfigView;
    QTest::mousePress(view->colorArea(), Qt::LeftButton, Qt::NoModifier, QPoint(80, 152));
    QTest::mouseRelease(view->colorArea(), Qt::LeftButton, Qt::NoModifier, QPoint(80, 152));
    QVERIFY(shown.flush());
    const QColor row = view->currentRow()->color();
    QVERIFY(row != QColor(0, 255, 0));
    QList<dpiConfigInfo> levels;
    shown.store->getDpiConfigList(shown.path(), "1", levels);
    QCOMPARE(QColor(levels.at(2).dpiColorR, levels.at(2).dpiColorG, levels.at(2).dpiColorB), row);
    const EmulatedMouseSettings::Level onMouse = shown.mouse->mouseSettings().levels.at(2);
    QCOMPARE(QColor(onMouse.red, onMouse.green, onMouse.blue), row);
}

// A resized window keeps the on-board key rows centred on the key area.
void tst_MouseControl::resizeCentresKeyRows()
{
    MouseShown shown;
    QVERIFY(shown.start());
    shown.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    shown.window.findChild<QPushButton *>("pushButton_Device")->click();
    QTRY_VERIFY(shown.page->ui->stackedWidget_KeyboardArea->isVisible());
    Ui::DDevicePage *ui = shown.page->ui;
    const auto centred = [ui] {
        const int left = ui->stackedWidget_KeyboardArea->width() / 2 - 380;
        return ui->horizontalLayout_32->contentsMargins() == QMargins(left, 0, 9, 0)
            && ui->horizontalLayout_35->contentsMargins() == QMargins(left, 0, 36, 0);
    };
    for (int wider : { 240, 480 }) {
        const int before = ui->stackedWidget_KeyboardArea->width();
        shown.window.resize(shown.window.width() + wider, shown.window.height());
        QTRY_VERIFY(ui->stackedWidget_KeyboardArea->width() != before);
        QTRY_VERIFY(centred());
    }
}

QTEST_MAIN(tst_MouseControl)
#include "tst_mousecontrol.moc"
