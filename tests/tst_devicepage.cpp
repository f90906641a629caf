// Tests of the DEVICE page's shell: its form, button groups, selector
// buttons, navigation, sleep times (against an emulated keyboard) and the
// unsaved-light question.
#include "app/ddatamanager.h"
#include "devicepage/ddevicepage.h"
#include "devicepage/dperformancepage.h"
#include "devicepage/dtipinfodia.h"
#include "devicepagetestsupport.h"
#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "keys/dkeyfunctionpages.h"
#include "mainwindow/dmainwidget.h"
#include "store/fixedtext.h"
#include "store/xmlinterface.h"
#include "testsupport.h"
#include "ui_ddevicepage.h"
#include "ui_dperformancepage.h"
#include "widgets/cbnotice.h"
#include "widgets/custombutton.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {
// Everything of a form that a language change must leave alone.
QStringList formState(QWidget *root)
{
    // Collects one line per descendant widget: its object name, its own hidden flag, and its
    // minimum and maximum size. It adds the current page of each stacked widget and the checked
    // state of each button. Captions are left out, so two lists differ only when something beyond
    // text changed.
    QStringList state;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        QString line = QString("%1 hidden=%2 min=%3x%4 max=%5x%6")
                           .arg(w->objectName())
                           .arg(w->isHidden())
                           .arg(w->minimumWidth())
                           .arg(w->minimumHeight())
                           .arg(w->maximumWidth())
                           .arg(w->maximumHeight());
        if (auto *stack = qobject_cast<QStackedWidget *>(w))
            line += QString(" page=%1").arg(stack->currentIndex());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            line += QString(" checked=%1").arg(button->isChecked());
        state << line;
    }
    return state;
}

QList<QByteArray> sleepReports(const std::shared_ptr<EmulatedDevice> &device)
{
    QList<QByteArray> reports;
    // Keeps the output reports with id 0x01 whose bytes 14 to 17 are not all zero, and the sleep
    // tests count these as sleep-time requests. A valid request always has a non-zero keyboard
    // part, since the shortest keyboard time, 5 minutes, is sent as 0x012c.
    for (const QByteArray &report : device->receivedReports(0x01))
        if (report.mid(14, 4) != QByteArray(4, '\0'))
            reports << report;
    return reports;
}

QByteArray fileBytes(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    // A missing or unreadable file gives an empty array, so callers comparing before and after
    // first check that the earlier read is non-empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The main window with an emulated keyboard and mouse, the keyboard shown
// and its profile file made anew.
struct ShownDevices
{
    // Members are built in declaration order. The emulator comes first, so both addModel calls can
    // use its layer; the window follows once both models exist; the page is taken last from that
    // window. Reordering these lines would build the window before the models are added, or read
    // the page from a window not yet built.
    EmulatorScope emulator;
    std::shared_ptr<EmulatedDevice> keyboard = emulator.layer.addModel("BX427");
    std::shared_ptr<EmulatedDevice> mouse = emulator.layer.addModel("BX410");
    DMainWidget window;
    DDevicePage *page = window.devicePage();

    bool start()
    {
        // The spy exists before the wait, so an emission delivered while wait() runs the event
        // loop is caught. start() fails if none comes within 5 seconds.
        QSignalSpy listings(&window, &DMainWidget::sigDeviceListHandedOn);
        if (!listings.wait(5000))
            return false;
        // The list ends on the mouse (the first device of the other kind).
        page->onHomePageDeviceItemClicked(pathOf(keyboard));
        // Type 0 is what the keyboard reports here; the navigation test expects 1 once the mouse
        // is shown.
        if (!page->m_mainHidInterFace || page->m_currentHidStructInfo.type != 0 || page->m_profileXmlPath.isEmpty())
            return false;
        // BX427's layout offers on-board mode; the key page does not read
        // layout headers yet.
        page->m_isSupportOnboard = true;
        // Writes the keyboard's profile file fresh for each test.
        return createProfile(page->m_profileXmlPath);
    }
    bool createProfile(const QByteArray &path)
    {
        // Makes the file's directory first. Profile "1" is only added when the file itself was
        // created.
        QDir().mkpath(QFileInfo(QFile::decodeName(path)).path());
        return page->m_xmlInterface->createXmlFile(path.constData())
            && page->m_xmlInterface->createProfile(path.constData(), "1", "Profile1", "", "", 0);
    }
    // The vendor path is the value the page takes to pick a device.
    QString pathOf(const std::shared_ptr<EmulatedDevice> &device) const { return device->vendorPath(); }
    void submit(const QString &light, const QString &keyboardMinutes)
    {
        // The light time is in seconds and the keyboard time in minutes, going by the page's own
        // refusal messages. Clicking the real button runs the page's checks and its send path.
        page->m_performancePage->ui->lineEdit_LightSleep->setText(light);
        page->m_performancePage->ui->lineEdit_KeyboardSleep->setText(keyboardMinutes);
        page->m_performancePage->ui->pushButton_SubmitSleepTime->click();
    }
};
} // namespace

class tst_DevicePage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void formTree_data();
    void formTree();
    void hiddenAtConstruction();
    void loadingMovieRunsOnlyWhileSeen();
    void retranslateChangesCaptionsOnly();
    void initialMembers();
    void groupIds_data();
    void groupIds();
    void toolTabsInBarOrder();
    void dpiTable();
    void resetsShowDefaultLook();
    void navigation_data();
    void navigation();
    void navigationWithoutChannel();
    void variant789HidesModeBar();
    void restoreMainPageSelect_data();
    void restoreMainPageSelect();
    void toastPoint();
    void sleepTimeAcknowledged_data();
    void sleepTimeAcknowledged();
    void sleepTimeUnanswered();
    void sleepTimeRefused_data();
    void sleepTimeRefused();
    void sleepTimeStaysWithItsDevice();
    void performancePageShowsProfile();
    void hookRegistersItself();
    void tipDialogAnswers_data();
    void tipDialogAnswers();
    void keyPageSaveFailureNotice();
    void keyCaptionsInPageContext();
    void keyPageNothingSavedNotice();
    void themeReachesKeyPages();

private:
    // Lives as long as the test object, so its setup spans every slot.
    ScopedDataHome m_home;
};

// Process-wide settings, made once before any window or page is built.
void tst_DevicePage::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    DMainWidget::setStartListingDelayMs(0);
    DDevicePage::setLinkWaitMs(300);
    quietHidLog();
}

// Each row names a widget, its exact class and its parent widget's object name. For pages it also
// gives their index in the stacked parent, and -1 skips that check.
void tst_DevicePage::formTree_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("pageIndex"); // in its stacked widget, -1 when it is none
    QTest::newRow("top bar") << "frame_10"
                             << "QFrame"
                             << "DDevicePage" << -1;
    QTest::newRow("profile name") << "label_currentProfileName"
                                  << "QLabel"
                                  << "frame_ConfigSelect" << -1;
    QTest::newRow("side bar button") << "pushButton_Led"
                                     << "QPushButton"
                                     << "frame" << -1;
    QTest::newRow("side panel") << "frame_Custom"
                                << "QFrame"
                                << "frame_11" << -1;
    QTest::newRow("key page") << "page_CustomKey"
                              << "QWidget"
                              << "stackedWidget_CustomAll" << 0;
    QTest::newRow("profile page") << "page_ProfileOperate"
                                  << "QWidget"
                                  << "stackedWidget_CustomAll" << 2;
    QTest::newRow("selector") << "toolButton_Default"
                              << "CustomButton"
                              << "frame_2" << -1;
    QTest::newRow("open app page") << "page_OpenApp"
                                   << "QWidget"
                                   << "stackedWidget_Customize" << 10;
    QTest::newRow("shortcuts page") << "page_Shortcuts"
                                    << "QWidget"
                                    << "stackedWidget_Customize" << 8;
    QTest::newRow("key config page") << "page_KeyConfigFunctionAbout"
                                     << "QWidget"
                                     << "stackedWidget_Customize" << 13;
    QTest::newRow("DPI effect") << "toolButton_MouseDPI"
                                << "CustomButton"
                                << "frame_18" << -1;
    QTest::newRow("light panel page") << "page"
                                      << "QWidget"
                                      << "stackedWidget_CustomizeLight" << 0;
    QTest::newRow("battery") << "label_ElectricityNum"
                             << "BatteryItem"
                             << "frame_34" << -1;
    QTest::newRow("mouse light page") << "page_MouseLight"
                                      << "QWidget"
                                      << "stackedWidget_DeviceChang" << 1;
    QTest::newRow("light switch page") << "page_LightOffOrOpen"
                                       << "QWidget"
                                       << "stackedWidget_Tool" << 3;
    QTest::newRow("DPI page") << "page_MouseDpiConfig"
                              << "QWidget"
                              << "stackedWidget_Tool" << 5;
    QTest::newRow("no device page") << "page_TipShow"
                                    << "QWidget"
                                    << "stackedWidget_KeyboardArea" << 1;
    QTest::newRow("explain button") << "toolButton_Explain"
                                    << "QToolButton"
                                    << "frame_ModeSelect" << -1;
}

// Other code reaches the widgets by these names, so the tree is binding.
void tst_DevicePage::formTree()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parent);
    QFETCH(int, pageIndex);
    DDevicePage page;
    // The name DDevicePage stands for the page itself; any other name is looked up among the
    // page's widgets.
    QWidget *widget = name == "DDevicePage" ? &page : ownWidget(&page, name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(QString(widget->metaObject()->className()), className);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    if (pageIndex >= 0)
        QCOMPARE(qobject_cast<QStackedWidget *>(widget->parentWidget())->indexOf(widget), pageIndex);
}

void tst_DevicePage::hiddenAtConstruction()
{
    // The page is never shown, so isHidden reads each widget's own hide flag, set by the page's
    // setup, rather than whether it is on screen.
    DDevicePage page;
    const QStringList hidden { "frame_Custom", "stackedWidget_Onboard", "frame_OnboardProfile", "frame_OnboardDownload",
        "label_Loading", "frame_24", "frame_33", "label_5", "label_6", "toolButton_OpenApp", "pushButton_Test",
        "pushButton_MoreOperate", "pushButton_PerformanceChang", "toolButton_KBLightAbout", "toolButton_SideLightAbout",
        "toolButton_KeyConfigFunction" };
    for (const QString &name : hidden)
        QVERIFY2(ownWidget(&page, name)->isHidden(), qPrintable(name));
    for (const char *name : { "frame_6", "frame_HidDeviceTypeChang", "toolButton_Default", "pushButton_Custom" })
        QVERIFY2(!ownWidget(&page, name)->isHidden(), name);
    QVERIFY(page.ui->pushButton_Custom->isChecked());
    QVERIFY(!page.ui->checkBox_LightSynchronize->isChecked());
    QCOMPARE(page.ui->stackedWidget_CustomAll->currentWidget(), page.ui->page_CustomLed);
    QCOMPARE(page.ui->stackedWidget_Customize->currentWidget(), page.ui->page_Default);
    QCOMPARE(page.ui->stackedWidget_KeyboardArea->currentWidget(), page.ui->page_TipShow);
}

// The loading picture decodes frames only while it can be seen: not under a
// page that is not shown, and no longer once it or the page hides.
void tst_DevicePage::loadingMovieRunsOnlyWhileSeen()
{
    DDevicePage page;
    QLabel *label = page.ui->label_Loading;
    QMovie *movie = label->movie();
    QVERIFY(movie);
    QCOMPARE(movie->state(), QMovie::NotRunning);
    // Shows every ancestor between the label and the page, but not the page itself. The page is
    // then the only thing keeping the label from view.
    for (QWidget *widget = label->parentWidget(); widget != &page; widget = widget->parentWidget())
        widget->show();
    label->show();
    // The label and its ancestors are shown, yet the movie stays stopped because the page itself
    // is not shown.
    QCOMPARE(movie->state(), QMovie::NotRunning);
    page.show();
    QCOMPARE(movie->state(), QMovie::Running);
    page.hide();
    QCOMPARE(movie->state(), QMovie::NotRunning);
    page.show();
    QCOMPARE(movie->state(), QMovie::Running);
    label->hide();
    QCOMPARE(movie->state(), QMovie::NotRunning);
}

void tst_DevicePage::retranslateChangesCaptionsOnly()
{
    DDevicePage page;
    // A non-default tool page and a checked on-board button, so a retranslation that reset either
    // would show up in formState.
    page.ui->stackedWidget_Tool->setCurrentIndex(3);
    page.ui->pushButton_OnboardMode->setChecked(true);
    const QStringList before = formState(&page);

    QTranslator translator;
    QVERIFY(translator.load(testTranslation()));
    QCoreApplication::installTranslator(&translator);
    // The translator is installed only around this call and removed at once, so no other test sees
    // translated texts.
    page.ui->retranslateUi(&page);
    QCoreApplication::removeTranslator(&translator);

    // Changed captions prove the translation applied. The equal form state that follows therefore
    // does not come from a retranslation that did nothing.
    QCOMPARE(page.ui->pushButton_Custom->toolTip(), QString("Key Custom (test)"));
    QCOMPARE(page.ui->label_Tip->text(), QString("Device not connected (test)"));
    QCOMPARE(page.ui->pushButton_AppMode->text(), QString("APP mode (test)"));
    QCOMPARE(formState(&page), before);
}

void tst_DevicePage::initialMembers()
{
    DDevicePage page;
    QCOMPARE(page.m_currentProfileIndex, 1);
    // -1 marks an index with nothing chosen yet. The first row of restoreMainPageSelect starts
    // from this -1 in m_stopPageIndexp.
    for (int value : { page.m_selectPage, page.m_curKeyDec, page.m_curKeyFunctionIndex, page.m_curLedIndex,
             page.m_curSideLedIndex, page.m_curScrollAndLogoLedIndex, page.m_stopPageIndexp })
        QCOMPARE(value, -1);
    for (int value : { page.m_mouseAroundLightUsingIndex, page.m_mouseScrollLightUsingIndex,
             page.m_mouseLogoLightUsingIndex, page.m_keyboardLightUsingIndex, page.m_sideLightUsingIndex })
        QCOMPARE(value, 2);
    QCOMPARE(page.m_keyboardLanguageNum, 31);
    QVERIFY(page.m_isLightOpen);
    QVERIFY(!page.m_isLightModeChanged);
    QVERIFY(page.m_profileXmlPath.isEmpty());
    QCOMPARE(page.m_linkIndex, 0);
}

// The id each button reports through its own group's idClicked. Ids belong to their group, so the
// LCD tab, remap and FN can all use 2 without clashing.
void tst_DevicePage::groupIds_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("id");
    QTest::newRow("LCD tab") << "pushButton_PerformanceChang" << 2;
    QTest::newRow("remap") << "toolButton_RemapKey" << 2;
    QTest::newRow("open app") << "toolButton_OpenApp" << 8;
    QTest::newRow("shortcuts") << "toolButton_Shortcuts" << 9;
    QTest::newRow("key config") << "toolButton_KeyConfigFunction" << 19;
    QTest::newRow("keyboard light events") << "toolButton_KBLightAbout" << 20;
    QTest::newRow("side light events") << "toolButton_SideLightAbout" << 30;
    QTest::newRow("auto ripple") << "toolButton_AutoRipple" << 15;
    QTest::newRow("mouse DPI effect") << "toolButton_MouseDPI" << 13;
    QTest::newRow("custom light") << "toolButton_CustomLed" << 11;
    QTest::newRow("side close") << "toolButton_SideClose" << 5;
    QTest::newRow("scroll and logo DPI") << "toolButton_MouseScrollAndLogoDPI" << 3;
    QTest::newRow("FN1 layer") << "pushButton_FN1" << 1;
    QTest::newRow("FN layer") << "pushButton_FN" << 2;
}

void tst_DevicePage::groupIds()
{
    QFETCH(QString, button);
    QFETCH(int, id);
    DDevicePage page;
    auto *clicked = page.findChild<QAbstractButton *>(button);
    QVERIFY(clicked && clicked->group());
    // Spying on the button's own group shows that one click emits idClicked once, carrying that
    // button's id.
    QSignalSpy ids(clicked->group(), &QButtonGroup::idClicked);
    clicked->click();
    QCOMPARE(ids.count(), 1);
    QCOMPARE(ids.first().first().toInt(), id);
}

// The tab bar's order differs from the ids the tabs report.
void tst_DevicePage::toolTabsInBarOrder()
{
    DDevicePage page;
    QLayout *bar = page.ui->frame_7->layout();
    QList<QPair<int, int>> positionAndId;
    // Pairs each tab's place in frame_7's layout with its group id. Sorting by place reads the ids
    // left to right, so the third tab reports 3 and the fifth reports 2. A tab missing from the
    // layout would have place -1 and sort first.
    for (QAbstractButton *tab : page.ui->pushButton_Performance->group()->buttons())
        positionAndId.append({ bar->indexOf(tab), tab->group()->id(tab) });
    std::sort(positionAndId.begin(), positionAndId.end());
    QList<int> ids;
    for (const auto &entry : positionAndId)
        ids << entry.second;
    QCOMPARE(ids, (QList<int> { 0, 1, 3, 4, 2 }));
}

void tst_DevicePage::dpiTable()
{
    DDevicePage page;
    const QMap<int, int> &table = page.m_dpiValueToCodeMap;
    // 49 matches the count of multiples of 100 from 200 to 5000, which is (5000 − 200) / 100 + 1.
    // The values 100, 250 and 5100 are absent, and value() on a missing key gives 0.
    QCOMPARE(table.size(), 49);
    QCOMPARE(table.value(200), 4);
    QCOMPARE(table.value(1000), 22);
    QCOMPARE(table.value(4900), 113);
    QCOMPARE(table.value(5000), 115);
    for (int missing : { 100, 250, 5100 })
        QVERIFY(!table.contains(missing));
}

void tst_DevicePage::resetsShowDefaultLook()
{
    DDevicePage page;
    // Sets a stale image, caption and selection first, so the checks below prove the resets put
    // them back.
    page.ui->toolButton_Static->setImageAndText(":/images/deviceLed/CrossDef.png", "stale");
    page.ui->toolButton_Static->setSelected(true);
    page.ui->toolButton_Default->setSelected(true);

    QTranslator translator;
    QVERIFY(translator.load(testTranslation()));
    QCoreApplication::installTranslator(&translator);
    // Both resets run under the test translation. Static and Default take its captions, while
    // Wave's caption stays as written.
    page.resetLedButtons();
    page.resetKeyButtons();
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(page.ui->toolButton_Static->imagePath(), QString(":/images/deviceLed/StaticDef.png"));
    QCOMPARE(page.ui->toolButton_Static->caption(), QString("Static (test)"));
    QCOMPARE(page.ui->toolButton_Default->caption(), QString("Default (test)"));
    QCOMPARE(page.ui->toolButton_Wave->caption(), QString("Wave"));
    // Every button in toolButton_Static's group ends unselected on its Def.png image, and both
    // that file and its selected variant exist among the resources.
    for (QAbstractButton *button : page.ui->toolButton_Static->group()->buttons()) {
        auto *selector = qobject_cast<CustomButton *>(button);
        QVERIFY(!selector->isSelected());
        QVERIFY2(selector->imagePath().endsWith("Def.png"), qPrintable(selector->imagePath()));
        QVERIFY(QFile::exists(selector->imagePath()));
        QVERIFY(QFile::exists(CustomButton::selectedImagePath(selector->imagePath())));
    }
    QVERIFY(!page.ui->toolButton_Default->isSelected());

    // A second reset changes nothing.
    const auto look = [&page] {
        QStringList looks;
        for (CustomButton *button : page.findChildren<CustomButton *>())
            looks << button->imagePath() + button->caption() + QString::number(button->isSelected());
        return looks;
    };
    page.resetLedButtons();
    page.resetKeyButtons();
    page.resetSideLedButtons();
    page.resetScrollAndLogoLedButtons();
    const QStringList once = look();
    // A second round of all four resets must leave the fingerprint unchanged. Like the round
    // before it, this one runs without the translator.
    page.resetLedButtons();
    page.resetKeyButtons();
    page.resetSideLedButtons();
    page.resetScrollAndLogoLedButtons();
    QCOMPARE(look(), once);
}

// Each row picks a device and a main tab, with mode 1 meaning on-board. It lists the pages,
// checked tab, stop index, frame_6 height and bars that should result.
void tst_DevicePage::navigation_data()
{
    QTest::addColumn<bool>("mouse");
    QTest::addColumn<int>("tab"); // 0 keys, 1 lighting, 2 the profile name
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("sidePage");
    QTest::addColumn<QString>("devicePage");
    QTest::addColumn<QString>("toolPage");
    QTest::addColumn<QString>("checkedTab"); // of the tool tabs, empty when the bar is hidden
    QTest::addColumn<int>("stopIndex");
    QTest::addColumn<int>("toolHeight");
    QTest::addColumn<int>("modeBar"); // 1 shown, 0 hidden, -1 left as the device view set it
    QTest::addColumn<bool>("onboardBars");

    QTest::newRow("keyboard keys") << false << 0 << 0 << "page_CustomKey"
                                   << "page_deviceShow"
                                   << "page_CustomList"
                                   << "pushButton_CustomList" << 0 << 200 << 1 << false;
    QTest::newRow("keyboard keys on-board") << false << 0 << 1 << "page_CustomKey"
                                            << "page_Onboard"
                                            << "page_SoftKeyboard"
                                            << "pushButton_SoftKeyboard" << 0 << 200 << 1 << true;
    QTest::newRow("keyboard light") << false << 1 << 0 << "page_CustomLed"
                                    << "page_deviceShow"
                                    << "page_LightOffOrOpen"
                                    << "" << 1 << 100 << 0 << false;
    QTest::newRow("keyboard profile") << false << 2 << 0 << "page_ProfileOperate"
                                      << "page_deviceShow"
                                      << "page_Performance"
                                      << "pushButton_Performance" << 2 << 200 << -1 << false;
    QTest::newRow("mouse keys") << true << 0 << 0 << "page_CustomKey"
                                << "page_deviceShow"
                                << "page_MouseDpiConfig"
                                << "pushButton_MouseDpiConfig" << 0 << 240 << 0 << false;
    QTest::newRow("mouse light") << true << 1 << 0 << "page_CustomLed"
                                 << "page_MouseLight"
                                 << "page_LightOffOrOpen"
                                 << "" << 1 << 100 << 0 << false;
    QTest::newRow("mouse profile") << true << 2 << 0 << "page_ProfileOperate"
                                   << "page_deviceShow"
                                   << "page_MouseDpiConfig"
                                   << "pushButton_MouseDpiConfig" << 2 << 240 << -1 << false;
}

void tst_DevicePage::navigation()
{
    QFETCH(bool, mouse);
    QFETCH(int, tab);
    QFETCH(int, mode);
    QFETCH(QString, sidePage);
    QFETCH(QString, devicePage);
    QFETCH(QString, toolPage);
    QFETCH(QString, checkedTab);
    QFETCH(int, stopIndex);
    QFETCH(int, toolHeight);
    QFETCH(int, modeBar);
    QFETCH(bool, onboardBars);
    ShownDevices devices;
    QVERIFY(devices.start());
    DDevicePage *page = devices.page;
    if (mouse) {
        page->onHomePageDeviceItemClicked(devices.pathOf(devices.mouse));
        // Switching to the mouse must make the page report type 1 before its tab is opened.
        QCOMPARE(page->m_currentHidStructInfo.type, 1);
    }
    // Set before the click, so the click's handler reads the row's mode.
    page->m_selModeIndex = mode;
    if (tab == 2)
        QTest::mouseClick(page->ui->label_currentProfileName, Qt::LeftButton);
    else
        page->findChild<QAbstractButton *>(tab == 0 ? "pushButton_Custom" : "pushButton_Led")->click();

    QCOMPARE(page->ui->stackedWidget_CustomAll->currentWidget()->objectName(), sidePage);
    QCOMPARE(page->ui->stackedWidget_DeviceChang->currentWidget()->objectName(), devicePage);
    QCOMPARE(page->ui->stackedWidget_Tool->currentWidget()->objectName(), toolPage);
    QCOMPARE(page->ui->frame_7->isHidden(), checkedTab.isEmpty());
    if (!checkedTab.isEmpty())
        QVERIFY(page->findChild<QAbstractButton *>(checkedTab)->isChecked());
    QCOMPARE(page->m_stopPageIndexp, stopIndex);
    // frame_6's maximum height follows the device and tab: 200 for the keyboard, 240 for the
    // mouse, and 100 on the lighting tab for either.
    QCOMPARE(page->ui->frame_6->maximumHeight(), toolHeight);
    QVERIFY(!page->ui->frame_Custom->isHidden()); // lights are on in a new profile
    if (modeBar >= 0)
        QCOMPARE(!page->ui->frame_HidDeviceTypeChang->isHidden(), modeBar == 1);
    QCOMPARE(!page->ui->frame_OnboardProfile->isHidden(), onboardBars);
    // The light operations frame and the lighting tab's checked state both belong to the lighting
    // tab alone.
    QCOMPARE(!page->ui->lightOperateFrame->isHidden(), tab == 1);
    QCOMPARE(page->ui->pushButton_Led->isChecked(), tab == 1);
}

void tst_DevicePage::navigationWithoutChannel()
{
    ShownDevices devices;
    QVERIFY(devices.start());
    DDevicePage *page = devices.page;
    // The channel is taken away only for the two clicks and put back before any check. A failing
    // QCOMPARE returns from the function, and would otherwise leave it null.
    MainHidInterFace *channel = page->m_mainHidInterFace;
    page->m_mainHidInterFace = nullptr;
    // The stop index and side page are recorded first, so the checks show that neither click moved
    // them.
    const int stop = page->m_stopPageIndexp;
    QWidget *sidePage = page->ui->stackedWidget_CustomAll->currentWidget();
    page->ui->pushButton_Led->click();
    QTest::mouseClick(page->ui->label_currentProfileName, Qt::LeftButton);
    page->m_mainHidInterFace = channel;

    QCOMPARE(page->m_notice->text(), QString("Please open hid first!"));
    QCOMPARE(page->m_stopPageIndexp, stop);
    QVERIFY(page->ui->frame_Custom->isHidden());
    QCOMPARE(page->ui->stackedWidget_CustomAll->currentWidget(), sidePage);

    // In on-board mode the profile name answers with its own message.
    page->m_selModeIndex = 1;
    QTest::mouseClick(page->ui->label_currentProfileName, Qt::LeftButton);
    QCOMPARE(page->m_notice->text(), QString("Currently in On-board mode, please exit first"));
    QVERIFY(page->ui->frame_Custom->isHidden());
}

void tst_DevicePage::variant789HidesModeBar()
{
    ShownDevices devices;
    QVERIFY(devices.start());
    DDataManager *data = DDataManager::instance();
    // The shared DDataManager value is changed only for the click and restored before the checks,
    // so a failure cannot leave it at 789 for later tests.
    const int saved = data->m_currentAppIndexNum;
    data->m_currentAppIndexNum = 789;
    devices.page->ui->pushButton_Custom->click();
    data->m_currentAppIndexNum = saved;
    QVERIFY(devices.page->ui->frame_HidDeviceTypeChang->isHidden());
    // The keys tab still opened, as stop index 0 shows.
    QCOMPARE(devices.page->m_stopPageIndexp, 0);
}

void tst_DevicePage::restoreMainPageSelect_data()
{
    QTest::addColumn<int>("stopIndex");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<bool>("led");
    QTest::addColumn<bool>("lcd");
    // Stop index -1 and 2 both leave the LCD tab checked, 0 checks the keys tab, and 1 checks the
    // lighting tab.
    QTest::newRow("nothing opened yet") << -1 << false << false << true;
    QTest::newRow("keys") << 0 << true << false << false;
    QTest::newRow("lighting") << 1 << false << true << false;
    QTest::newRow("profile editor") << 2 << false << false << true;
}

// After the LCD window: the tab that was open before is checked again.
void tst_DevicePage::restoreMainPageSelect()
{
    QFETCH(int, stopIndex);
    QFETCH(bool, custom);
    QFETCH(bool, led);
    QFETCH(bool, lcd);
    DDevicePage page;
    page.ui->pushButton_PerformanceChang->setChecked(true); // the LCD tab was clicked
    // Set directly to the value the tabs would have left; the page need not be shown.
    page.m_stopPageIndexp = stopIndex;
    page.restoreMainPageSelect();
    QCOMPARE(page.ui->pushButton_Custom->isChecked(), custom);
    QCOMPARE(page.ui->pushButton_Led->isChecked(), led);
    QCOMPARE(page.ui->pushButton_PerformanceChang->isChecked(), lcd);
}

void tst_DevicePage::toastPoint()
{
    DDevicePage page;
    // A fixed size makes the expected point exact. 1381 is the width minus one, halved to 690;
    // adding 22, half the 45-pixel side bar, gives x 712, and y is 125.
    page.setFixedSize(1382, 844);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.ui->frame->width(), 45);
    QCOMPARE(page.getNoticePos(), QPoint(1381 / 2 + 22, 125));
    page.ui->frame_Custom->show();
    // The panel only gets its width once the layout runs, so the check retries until the width is
    // non-zero.
    QTRY_VERIFY(page.ui->frame_Custom->width() > 0);
    const int panel = page.ui->frame_Custom->width();
    // Showing the side panel moves the point right by half the panel's width.
    QCOMPARE(page.getNoticePos(), QPoint(1381 / 2 + 22 + panel / 2, 125));

    page.showPageNotice("x");
    QTRY_VERIFY(page.m_notice->isVisible());
    // Integer halving can put the toast's centre one pixel off the point.
    QVERIFY(qAbs(page.m_notice->geometry().center().x() - (1381 / 2 + 22 + panel / 2)) <= 1);
}

void tst_DevicePage::sleepTimeAcknowledged_data()
{
    QTest::addColumn<QString>("light");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QByteArray>("bytes14to17");
    // Bytes 14–15 hold the light time in seconds and bytes 16–17 the keyboard time converted to
    // seconds, both big-endian. For example, 5 minutes is 300 = 0x012c, and both 60000 seconds and
    // 1000 minutes give 0xea60. The rows hit the lower bounds, the upper bounds, and a light time
    // equal to the keyboard time.
    QTest::newRow("shortest") << "0"
                              << "5" << QByteArray::fromHex("0000012c");
    QTest::newRow("longest") << "60000"
                             << "1000" << QByteArray::fromHex("ea60ea60");
    QTest::newRow("light as long as the keyboard") << "300"
                                                   << "5" << QByteArray::fromHex("012c012c");
}

void tst_DevicePage::sleepTimeAcknowledged()
{
    QFETCH(QString, light);
    QFETCH(QString, minutes);
    QFETCH(QByteArray, bytes14to17);
    ShownDevices devices;
    QVERIFY(devices.start());
    devices.submit(light, minutes);

    const QList<QByteArray> sent = sleepReports(devices.keyboard);
    // Exactly one sleep request reached the emulated keyboard.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().mid(14, 4), bytes14to17);
    QCOMPARE(sent.first().at(5), char(1));
    QCOMPARE(devices.page->m_notice->text(), QString("Sleep time has been set"));
    // Starting at -1 makes the comparisons fail if getSleepTime writes nothing.
    int storedLight = -1;
    int storedMinutes = -1;
    devices.page->m_xmlInterface->getSleepTime(
        devices.page->m_profileXmlPath.constData(), "1", storedLight, storedMinutes);
    // Both times are saved into profile "1" as entered.
    QCOMPARE(storedLight, light.toInt());
    QCOMPARE(storedMinutes, minutes.toInt());
    // The button is usable again once the exchange ends.
    QVERIFY(devices.page->m_performancePage->ui->pushButton_SubmitSleepTime->isEnabled());
}

void tst_DevicePage::sleepTimeUnanswered()
{
    ShownDevices devices;
    QVERIFY(devices.start());
    // A silent keyboard takes the request but never acknowledges it.
    devices.keyboard->setSleepTimeSilent(true);
    const QByteArray before = fileBytes(devices.page->m_profileXmlPath);
    // Guards the comparison below, since two empty reads of an unreadable file would compare
    // equal.
    QVERIFY(!before.isEmpty());
    devices.submit("100", "10");
    QCOMPARE(sleepReports(devices.keyboard).size(), 1);
    QCOMPARE(devices.page->m_notice->text(), QString("Sleep time set failed"));
    // Without an acknowledgement, the profile file stays the same byte for byte.
    QCOMPARE(fileBytes(devices.page->m_profileXmlPath), before);
    QVERIFY(devices.page->m_performancePage->ui->pushButton_SubmitSleepTime->isEnabled());
}

void tst_DevicePage::sleepTimeRefused_data()
{
    QTest::addColumn<QString>("light");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<bool>("channel");
    QTest::addColumn<QString>("toast");
    // Each row breaks one rule just past its bound. The light-longer row sets 301 seconds against
    // 5 minutes, which is 300 seconds. The no-channel row is otherwise valid, so only the missing
    // channel refuses it.
    QTest::newRow("empty light field") << ""
                                       << "30" << true << "The light sleep time must be 0 to 60000 seconds";
    QTest::newRow("light too long") << "60001"
                                    << "1000" << true << "The light sleep time must be 0 to 60000 seconds";
    QTest::newRow("keyboard unfinished") << "100"
                                         << "4" << true << "The keyboard sleep time must be 5 to 1000 minutes";
    QTest::newRow("keyboard too long") << "100"
                                       << "1001" << true << "The keyboard sleep time must be 5 to 1000 minutes";
    QTest::newRow("light longer than keyboard") << "301"
                                                << "5" << true
                                                << "The time when the light enters sleep cannot be longer than the "
                                                   "keyboard enters sleep";
    QTest::newRow("no channel") << "100"
                                << "10" << false << "Please open hid first!";
}

void tst_DevicePage::sleepTimeRefused()
{
    QFETCH(QString, light);
    QFETCH(QString, minutes);
    QFETCH(bool, channel);
    QFETCH(QString, toast);
    ShownDevices devices;
    QVERIFY(devices.start());
    const QByteArray before = fileBytes(devices.page->m_profileXmlPath);
    MainHidInterFace *shown = devices.page->m_mainHidInterFace;
    if (!channel)
        devices.page->m_mainHidInterFace = nullptr;
    devices.submit(light, minutes);
    // Restored right after submit, before any check can return early.
    devices.page->m_mainHidInterFace = shown;
    QCOMPARE(devices.page->m_notice->text(), toast);
    // A refused request sends nothing and writes nothing.
    QVERIFY(sleepReports(devices.keyboard).isEmpty());
    QCOMPARE(fileBytes(devices.page->m_profileXmlPath), before);
}

// The acknowledgement comes after another device was shown: the times go
// into the profile of the keyboard they were sent to.
void tst_DevicePage::sleepTimeStaysWithItsDevice()
{
    ShownDevices devices;
    QVERIFY(devices.start());
    // Kept so the times can be read back after the page has moved to the mouse's profile.
    const QByteArray keyboardProfile = devices.page->m_profileXmlPath;
    // The keyboard answers only once the page shows the mouse: the answer
    // comes while another device is shown, whatever the machine's speed.
    devices.keyboard->setSleepTimeSilent(true);
    // Returns true once a sleep request has reached the keyboard, using the same test as
    // sleepReports.
    const auto sleepTimeArrived = [&] {
        for (const QByteArray &report : devices.keyboard->receivedReports(0x01))
            if (report.mid(14, 4) != QByteArray(4, '\0'))
                return true;
        return false;
    };
    // Polls every millisecond. Once the request has arrived, it stops, shows the mouse, and only
    // then makes the keyboard send a status report with sleepAck set, so the acknowledgement
    // always lands after the switch.
    QTimer switcher;
    QObject::connect(&switcher, &QTimer::timeout, [&] {
        if (!sleepTimeArrived())
            return;
        switcher.stop();
        devices.page->onHomePageDeviceItemClicked(devices.pathOf(devices.mouse));
        EmulatedStatus status = devices.keyboard->status();
        status.sleepAck = 1;
        devices.keyboard->sendReport(devices.keyboard->statusReport(status));
    });
    switcher.start(1);
    devices.submit("120", "20");
    // The timer has stopped, so the switch and the acknowledgement both happened before the submit
    // click returned.
    QVERIFY(!switcher.isActive());

    QCOMPARE(devices.page->m_currentHidStructInfo.type, 1);
    QVERIFY(devices.page->m_profileXmlPath != keyboardProfile);
    QCOMPARE(devices.page->m_notice->text(), QString("Sleep time has been set"));
    int light = -1;
    int minutes = -1;
    // The times went into the keyboard's profile, the one they were sent for.
    devices.page->m_xmlInterface->getSleepTime(keyboardProfile.constData(), "1", light, minutes);
    QCOMPARE(light, 120);
    QCOMPARE(minutes, 20);
    devices.page->m_xmlInterface->getSleepTime(devices.page->m_profileXmlPath.constData(), "1", light, minutes);
    // light and minutes still hold 120 and 20 from the read above, so this passes only if the
    // mouse profile's read replaces both with other values.
    QVERIFY(light != 120 && minutes != 20);
}

void tst_DevicePage::performancePageShowsProfile()
{
    // A throwaway profile file with two profiles. Only profile 2 gets the sleep times 45 and 7, so
    // reading them back proves the page follows m_currentProfileIndex.
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("profile.xml"));
    xmlInterface store;
    QVERIFY(store.createXmlFile(path.constData()));
    QVERIFY(store.createProfile(path.constData(), "1", "Profile1", "", "", 0));
    QVERIFY(store.createProfile(path.constData(), "2", "Profile2", "", "", 0));
    QVERIFY(store.setSleepTime(path.constData(), "2", 45, 7));

    DPerformancePage page;
    // No profile yet: nothing is read or written.
    page.loadProfileSettings();
    page.ui->checkBox_disableALT_TAB->click();
    QCOMPARE(page.ui->lineEdit_LightSleep->text(), QString("600"));

    page.setHidAndXmlInterface(nullptr, &store);
    page.setXmlPath("macro.xml", path.constData());
    // Set directly; loadProfileSettings reads whichever profile this names.
    page.m_currentProfileIndex = 2;
    page.loadProfileSettings();
    QCOMPARE(page.ui->lineEdit_LightSleep->text(), QString("45"));
    QCOMPARE(page.ui->lineEdit_KeyboardSleep->text(), QString("7"));
    QVERIFY(page.ui->checkBox_disableWindowsKey->isChecked()); // feature4 starts as 1
    QVERIFY(!page.ui->checkBox_disableALT_TAB->isChecked());

    // The second click writes profile 2's features to the store.
    page.ui->checkBox_disableALT_TAB->click();
    // Zero-filled, so each buffer is a terminated string even if the store leaves it untouched.
    // The four buffers are joined so they can be compared as one string.
    char features[4][8] = {};
    store.getSettingFeatures(path.constData(), "2", features[0], features[1], features[2], features[3]);
    QByteArray flags;
    for (const char *feature : features)
        flags.append(feature);
    QCOMPARE(flags, QByteArray("1001"));

    // Type 1 hides frame_8, while type 3 shows it but hides the keyboard properties button.
    page.setHidDeviceType(1);
    QVERIFY(page.ui->frame_8->isHidden());
    page.setHidDeviceType(3);
    QVERIFY(!page.ui->frame_8->isHidden());
    QVERIFY(page.ui->pushButton_keyboardProperties->isHidden());
}

void tst_DevicePage::hookRegistersItself()
{
    // Made with new so it outlives the inner hook and is deleted only at the end.
    auto *page = new DDevicePage;
    // A hook made with the page holds the name: the last one made, which is a key-picking page's.
    QVERIFY(WindowsHookInterface::registeredObject("HOOK"));
    {
        // A hook made later takes the name. When that hook is destroyed, the name maps to nullptr,
        // not back to the page's hook.
        WindowsHookInterface later;
        QCOMPARE(WindowsHookInterface::registeredObject("HOOK"), &later);
    }
    QCOMPARE(WindowsHookInterface::registeredObject("HOOK"), nullptr);
    delete page;
}

void tst_DevicePage::tipDialogAnswers_data()
{
    // Close answers 0, save 1 and discard 2, and Escape answers as close does.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::newRow("close") << "pushButton_Close" << 0;
    QTest::newRow("save") << "pushButton_SaveChanged" << 1;
    QTest::newRow("discard") << "pushButton_Discard" << 2;
    QTest::newRow("escape") << "escape" << 0;
}

void tst_DevicePage::tipDialogAnswers()
{
    QFETCH(QString, how);
    QFETCH(int, answer);
    QWidget window;
    window.resize(900, 600);
    // m_mainWidget is the window, so the dimming overlay is expected to cover exactly the window's
    // size.
    auto *page = new DDevicePage(&window);
    page->m_mainWidget = &window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QWidget *firstOverlay = nullptr;
    // Two rounds check the answer each time, and that the second dialog reuses the first round's
    // overlay.
    for (int round = 0; round < 2; ++round) {
        bool dimmed = false;
        // Queued before showTipInfoDia blocks, so it runs inside the dialog's own event loop. It
        // finds the dialog as the active modal widget, notes whether the overlay is visible and
        // window-sized, then answers.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<DTipInfoDia *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dimmed = page->m_tipMaskWidget->isVisible() && page->m_tipMaskWidget->size() == window.size();
            if (how == "escape")
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                dialog->findChild<QPushButton *>(how)->click();
        });
        QCOMPARE(page->showTipInfoDia(), answer);
        QVERIFY(dimmed);
        // The overlay is hidden again once the answer is returned.
        QVERIFY(page->m_tipMaskWidget->isHidden());
        if (!firstOverlay)
            firstOverlay = page->m_tipMaskWidget;
        QCOMPARE(page->m_tipMaskWidget, firstOverlay); // one overlay, reused
    }
}

// A key page that could not save its item is answered with a notice instead of the success toast.
void tst_DevicePage::keyPageSaveFailureNotice()
{
    DDevicePage page;
    QTemporaryDir dir;
    xmlInterface store;
    DHotKeyPage *shortcuts = page.m_hotKeyPage;
    shortcuts->setInterface(nullptr, &store);
    shortcuts->setKeyInfo(30, "1");
    // The profile path lies in a subdirectory that is never made, so saving the chosen item fails.
    shortcuts->setXmlPath("", QFile::encodeName(dir.filePath("missing/zevrinProFile.xml")));
    shortcuts->loadCustomKeyInfo();
    // Picking an item gives OK something to save, so the click reaches the save itself.
    shortcuts->findChild<QRadioButton *>("radioButton_Paste")->click();
    shortcuts->findChild<QPushButton *>("pushButton_OK")->click();
    QCOMPARE(page.m_notice->text(), QString("Operate failed"));
}

// OK on a key page that has nothing to save is answered on the page, with the page's reason.
void tst_DevicePage::keyPageNothingSavedNotice()
{
    DDevicePage page;
    QTemporaryDir dir;
    xmlInterface store;
    DChangeKeyPage *remap = page.m_changeKeyPage;
    remap->setInterface(nullptr, &store);
    remap->setKeyInfo(30, "1");
    remap->setXmlPath("", QFile::encodeName(dir.filePath("zevrinProFile.xml")));
    // No key has been entered yet, so the key page's own reason appears in the device page's
    // notice.
    remap->findChild<QPushButton *>("pushButton_OK")->click();
    QCOMPARE(page.m_notice->text(), QString("Please enter a key"));
    // With the key forgotten, the reason changes.
    remap->forgetKey();
    remap->findChild<QPushButton *>("pushButton_OK")->click();
    QCOMPARE(page.m_notice->text(), QString("Please select one Key first!"));
}

void tst_DevicePage::themeReachesKeyPages()
{
    DDevicePage page;
    // Theme 1 is loaded only to read its border colour and apply it, and theme 0 is restored
    // before the checks.
    DDataManager::instance()->loadTheme(1);
    const QString border = DDataManager::instance()->m_themeColor.DeviceBorderColor;
    page.changAppTheme();
    DDataManager::instance()->loadTheme(0);
    // The casts give the initializer list one element type for the two different page classes.
    for (DKeyFunctionPage *keyPage : { static_cast<DKeyFunctionPage *>(page.m_multimediaPage),
             static_cast<DKeyFunctionPage *>(page.m_keyWithAppPage) })
        QVERIFY(keyPage->findChild<QFrame *>("frame")->styleSheet().contains("rgb(" + border + ")"));
}

// The captions of the on-board layout's keys come from the shared tables, translated as this page's texts.
void tst_DevicePage::keyCaptionsInPageContext()
{
    DDevicePage page;
    // Code 4 is named A here, so the combination 1,4 ends in +A.
    page.m_softKeyMap = { { 4, "A" } };
    customKeyInfo &info = page.m_currentCustomKeyInfo;
    copyFixedText(info.mode, "1");
    copyFixedText(info.Value, "1");
    // With mode 1 and value 1, the shared tables give these captions as source text, since no
    // translator is installed.
    QCOMPARE(page.getMultimediaText(), QString("Volume Down"));
    QCOMPARE(page.getKeyboardLightCloseText(), QString("Stop back light"));
    copyFixedText(info.Value, "1,4");
    QCOMPARE(page.getKeyCombinationText(), QString("L_CTRL+A"));

    QTranslator chinese;
    // The translation file is read from the build's resource directory.
    QVERIFY(chinese.load(QString(ZEVRIN_RESOURCES_BUILD_DIR) + "/translation/Zh_SM.qm"));
    // Installed only while the two captions are read and removed before comparing, so a failure
    // leaves no translator behind.
    QCoreApplication::installTranslator(&chinese);
    copyFixedText(info.Value, "1");
    const QString volumeDown = page.getMultimediaText();
    const QString stopBackLight = page.getKeyboardLightCloseText();
    QCoreApplication::removeTranslator(&chinese);
    QCOMPARE(volumeDown, QString::fromUtf8("\xe9\x9f\xb3\xe9\x87\x8f\xe5\x87\x8f"));
    QCOMPARE(stopBackLight, QString::fromUtf8("\xe6\x9a\x82\xe5\x81\x9c\xe8\x83\x8c\xe5\x85\x89"));
}

// Builds the application object and runs every slot in declaration order.
QTEST_MAIN(tst_DevicePage)
#include "tst_devicepage.moc"
