// Tests of the main window with emulated devices.
#include "app/ddatamanager.h"
#include "devicepage/ddevicepage.h"
#include "devicepage/dtipinfodia.h"
#include "hid/gethidlistthread.h"
#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "lcd/dlcdscreenabout.h"
#include "macro/dmacropage.h"
#include "mainwindow/dhomedevicelistwidget.h"
#include "mainwindow/dhomepage.h"
#include "mainwindow/dloginwidget.h"
#include "mainwindow/dmainwidget.h"
#include "mainwindow/framelessgeometry.h"
#include "store/safefile.h"
#include "store/transactionjournal.h"
#include "store/unreadablefiles.h"
#include "store/xmlinterface.h"
#include "testsupport.h"
#include "widgets/flowlayout.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <functional>

namespace {
// Shows a test every event of an object, ahead of the filters installed
// before it.
class EventWatch : public QObject
{
public:
    EventWatch(QObject *watched, std::function<void(QEvent *)> seen)
        : m_seen(std::move(seen))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        m_seen(event);
        return false;
    }

private:
    std::function<void(QEvent *)> m_seen;
};
} // namespace

// The main window built offscreen against emulated devices: start-up,
// hot-plug, page switching, theme and language, macro capture and the
// frameless moving and resizing.
class tst_MainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startWritesDefaultsAndListsOnce();
    void splashMakesItsFormOnlyWhenShown();
    void hotPlugReachesDevicePageAndHomePage();
    void busyDeviceListedWhenItAnswers();
    void devicePageComesAfterTheFirstPaint();
    void macroPageComesWhenFirstOpened_data();
    void macroPageComesWhenFirstOpened();
    void hotPlugDuringListingIsFollowedUp();
    void devicePressDuringLinkWaitIsAnsweredAfter();
    void unsavedLightQuestion_data();
    void unsavedLightQuestion();
    void switchingStopsRecording();
    void dialogsShareOneOverlay();
    void themeReachesEveryPage();
    void languageReachesEveryPage_data();
    void languageReachesEveryPage();
    void keyCapture();
    void mouseCapture_data();
    void mouseCapture();
    void recordingReachesTheMacroFile();
    void titleDragMovesWindow();
    void edgeDragResizes();
    void maximisedIgnoresDrags();
    void withoutTrayMinimiseMinimises();
    void minimumSize_data();
    void minimumSize();
    void quitEndsInOrder_data();
    void quitEndsInOrder();
    void quitDuringLinkWaitFollowsIt();
    void unreadableFilesAreToldOnce();
    void operationNotUndoneIsToldOnScreen();

private:
    static bool invoke(QObject *object, const char *slot, QGenericArgument a = QGenericArgument(),
        QGenericArgument b = QGenericArgument());
    static int deviceTiles(DMainWidget &window);
    static void sendMouse(QWidget *window, QEvent::Type type, const QPoint &global, Qt::MouseButton button);
    static void answerNextQuestion(const char *buttonName);

    ScopedDataHome m_home;
};

bool tst_MainWindow::invoke(QObject *object, const char *slot, QGenericArgument a, QGenericArgument b)
{
    return QMetaObject::invokeMethod(object, slot, Qt::DirectConnection, a, b);
}

int tst_MainWindow::deviceTiles(DMainWidget &window)
{
    return window.homePage()->deviceListWidget()->flowLayout()->count();
}

void tst_MainWindow::sendMouse(QWidget *window, QEvent::Type type, const QPoint &global, Qt::MouseButton button)
{
    const QPoint local = window->mapFromGlobal(global);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, local, local, global, button, held, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

// Answers the modal question that is about to open, after checking that the
// main window is dimmed behind it.
void tst_MainWindow::answerNextQuestion(const char *buttonName)
{
    QTimer::singleShot(0, [buttonName] {
        auto *dialog = qobject_cast<DTipInfoDia *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *page = qobject_cast<DDevicePage *>(dialog->parentWidget());
        QVERIFY(page && page->m_tipMaskWidget && page->m_tipMaskWidget->isVisible());
        QCOMPARE(page->m_tipMaskWidget->size(), page->m_mainWidget->size());
        if (qstrcmp(buttonName, "escape") == 0) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        dialog->findChild<QPushButton *>(buttonName)->click();
    });
}

void tst_MainWindow::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
}

void tst_MainWindow::startWritesDefaultsAndListsOnce()
{
    EmulatorScope emulator;
    const auto keyboard = emulator.layer.addModel("BX427");
    emulator.layer.addModel("BX410");
    const int startDelayMs = 900;
    DMainWidget::setStartListingDelayMs(startDelayMs);
    QElapsedTimer sinceStart;
    sinceStart.start();
    DMainWidget window;
    DMainWidget::setStartListingDelayMs(600);
    QSignalSpy listings(&window, &DMainWidget::sigDeviceListHandedOn);

    DDataManager *data = DDataManager::instance();
    const QSettings settings(data->m_userConfigDir + "/ZevrinConfig.ini", QSettings::IniFormat);
    QCOMPARE(settings.value("AutoStart/isAutoStart").toBool(), false);
    QCOMPARE(settings.value("MinimizeToTray/isMinimizeToTray").toBool(), true);
    QCOMPARE(settings.value("CloseToTray/isCloseToTray").toBool(), true);
    QVERIFY(settings.contains("MainWinID/MainWinIdNum"));
    QVERIFY(QFileInfo(data->m_userConfigDir + "/zevrinMacro.xml").isFile());

    // The device tables come from the built-in lists.
    QVERIFY(data->m_hidNameList.contains("BX427"));
    QVERIFY(data->m_hidNameList.contains("BX410"));
    QVERIFY(data->m_hidNameList.contains("Dongle"));
    QCOMPARE(data->m_supportHidList.size(), 9);
    QVERIFY(!data->m_hidLikeNameMap.value("BX427").isEmpty());
    QCOMPARE(window.listingChannel()->m_hidNameList, data->m_hidNameList);

    // Typed keys find their key codes, and the soft keyboard has named the keys.
    const QMap<int, int> &virtualKeys = window.devicePage()->m_qtDecToDecMap;
    QCOMPARE(virtualKeys.value(65), 4);
    QCOMPARE(virtualKeys.value(999), 40);
    QCOMPARE(virtualKeys.value(998), 88);
    QCOMPARE(virtualKeys.value(226), 100);
    QCOMPARE(window.macroPage()->m_qtDecToNameMap.value(226), QStringLiteral("\\|"));
    QCOMPARE(window.macroPage()->m_qtDecToNameMap.value(222), QStringLiteral("' \""));
    QCOMPARE(window.devicePage()->m_softKeyMap.value(231), QStringLiteral("Win/Command"));

    // Its top-left corner, with the window buttons, is on the screen even
    // where the screen is smaller than the window.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(available.contains(window.pos()), qPrintable(QString("%1,%2").arg(window.x()).arg(window.y())));

    QVERIFY(!window.trayIcon()); // no system tray offscreen
    QCOMPARE(window.trayMenu()->actions().size(), 5);
    QVERIFY(!window.pageAnimation());

    // The first listing waits for its start delay, then reaches the device
    // page and the home page once.
    QVERIFY(listings.wait(10000));
    QVERIFY2(sinceStart.elapsed() >= startDelayMs, qPrintable(QString::number(sinceStart.elapsed())));
    QCOMPARE(listings.first().first().toInt(), int(MainHidInterFace::FullList));
    QCOMPARE(window.devicePage()->m_hidStructInfoList.size(), 2);
    QCOMPARE(deviceTiles(window), 2);

    // One link per device, opened and greeted; the keyboard is loaded (its
    // lights and sync state set), then the page ends on the device of the
    // other kind.
    DDevicePage *page = window.devicePage();
    QCOMPARE(page->m_keyboardLinkMap.size(), 2);
    QVERIFY(page->m_mainHidInterFace);
    QCOMPARE(page->m_mainHidInterFace->hidName(), QString("BX410"));
    QList<int> greeting;
    for (const QByteArray &report : keyboard->receivedReports())
        if (report.at(1) != 0x01 && report.at(1) != 0x0D)
            greeting.append(static_cast<unsigned char>(report.at(1)));
    QCOMPARE(greeting, (QList<int> { 0x15, 0x25, 0x07, 0x08, 0x0A, 0x02, 0x07, 0x17, 0x08 }));
    QCOMPARE(keyboard->receivedReports(0x07).last().at(2), char(0)); // a setting, not a query
    QTest::qWait(300);
    QCOMPARE(listings.count(), 1);
}

void tst_MainWindow::hotPlugReachesDevicePageAndHomePage()
{
    EmulatorScope emulator;
    const auto keyboard = emulator.layer.addModel("BX427");
    DMainWidget window;
    QSignalSpy listings(&window, &DMainWidget::sigDeviceListHandedOn);
    QSignalSpy invalid(window.devicePage(), &DDevicePage::sigUsbHidConnectIsInvalid);
    QVERIFY(listings.wait(5000));
    QCOMPARE(deviceTiles(window), 1);

    const auto mouse = emulator.layer.addModel("BX410");
    QVERIFY(listings.wait(5000));
    QCOMPARE(listings.last().first().toInt(), int(MainHidInterFace::InsertList));
    QCOMPARE(window.devicePage()->m_hidStructInfoList.size(), 2);
    QTRY_COMPARE(deviceTiles(window), 2);
    // A device of the other kind takes the page over when it arrives.
    QCOMPARE(window.devicePage()->m_mainHidInterFace->hidName(), QString("BX410"));

    emulator.layer.unplug(keyboard);
    QVERIFY(listings.wait(5000));
    QCOMPARE(listings.last().first().toInt(), int(MainHidInterFace::RemoveList));
    QCOMPARE(window.devicePage()->m_hidStructInfoList.size(), 1);
    QTRY_COMPARE(deviceTiles(window), 1);
    QCOMPARE(invalid.count(), 0); // the keyboard was no longer shown
    QCOMPARE(window.devicePage()->m_keyboardLinkMap.size(), 1);
    QCOMPARE(window.devicePage()->m_mainHidInterFace->hidName(), QString("BX410"));
}

// A device busy at the start (every open of the first listing fails) is
// listed once it can be opened, without any other device coming.
void tst_MainWindow::busyDeviceListedWhenItAnswers()
{
    EmulatorScope emulator;
    const auto keyboard = emulator.layer.addModel("BX427");
    keyboard->setOpenFailures(4); // the first listing's tries
    DMainWidget window;
    QSignalSpy listings(&window, &DMainWidget::sigDeviceListHandedOn);
    QVERIFY(listings.wait(5000));
    QCOMPARE(window.devicePage()->m_hidStructInfoList.size(), 0);
    QVERIFY(listings.wait(5000)); // asked again after a pause
    QCOMPARE(listings.last().first().toInt(), int(MainHidInterFace::InsertList));
    QCOMPARE(window.devicePage()->m_hidStructInfoList.size(), 1);
    QTRY_COMPARE(deviceTiles(window), 1);
}

// The window is painted before the device page is built; the page follows
// at once, styled as if built with the window, and devices open on it.
void tst_MainWindow::devicePageComesAfterTheFirstPaint()
{
    EmulatorScope emulator;
    emulator.layer.addModel("BX427");
    // Room for a slow machine to paint before the first listing.
    DMainWidget::setStartListingDelayMs(3000);
    const auto restoreDelay = qScopeGuard([] { DMainWidget::setStartListingDelayMs(600); });
    DMainWidget window;
    QVERIFY(!window.isDevicePageBuilt());
    QSignalSpy listings(&window, &DMainWidget::sigDeviceListHandedOn);
    int builtAtFirstPaint = -1;
    EventWatch watch(&window, [&](QEvent *event) {
        if (event->type() == QEvent::Paint && builtAtFirstPaint < 0)
            builtAtFirstPaint = window.isDevicePageBuilt();
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.isDevicePageBuilt());
    QCOMPARE(builtAtFirstPaint, 0);
    QCOMPARE(listings.count(), 0); // built before the first listing

    QLabel *tip = window.devicePage()->findChild<QLabel *>("label_Tip");
    const QString styled = tip->styleSheet();
    QVERIFY(!styled.isEmpty());
    window.devicePage()->changAppTheme();
    QCOMPARE(tip->styleSheet(), styled);

    QVERIFY(listings.wait(10000));
    QTRY_COMPARE(deviceTiles(window), 1);
    window.findChild<QPushButton *>("pushButton_Device")->click();
    QVERIFY(window.devicePage()->isVisible());
    QVERIFY(window.devicePage()->m_mainHidInterFace);
    QCOMPARE(window.devicePage()->m_mainHidInterFace->hidName(), QString("BX427"));
}

// The macro page is shown by neither the first window nor the device page:
// it comes when first opened, wired and styled as if built with the window,
// whichever of the two pages is built first.
void tst_MainWindow::macroPageComesWhenFirstOpened_data()
{
    QTest::addColumn<bool>("devicePageFirst");
    QTest::newRow("device page first") << true;
    QTest::newRow("macro page first") << false;
}

void tst_MainWindow::macroPageComesWhenFirstOpened()
{
    QFETCH(bool, devicePageFirst);
    EmulatorScope emulator;
    DMainWidget::setStartListingDelayMs(3000);
    const auto restoreDelay = qScopeGuard([] { DMainWidget::setStartListingDelayMs(600); });
    DMainWidget window;
    QVERIFY(!window.isMacroPageBuilt());
    if (!devicePageFirst)
        QVERIFY(window.macroPage());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.isDevicePageBuilt());
    QCOMPARE(window.isMacroPageBuilt(), !devicePageFirst);
    // The device page codes recorded keys without the macro page.
    QVERIFY(!window.devicePage()->m_qtDecToDecMap.isEmpty());

    // Opening the page shows it.
    window.findChild<QPushButton *>("pushButton_Macro")->click();
    QVERIFY(window.isMacroPageBuilt());
    DMacroPage *macro = window.macroPage();
    QVERIFY(macro->isVisible());
    QVERIFY(macro->m_isMacroPageCurrent);

    QLabel *title = macro->findChild<QLabel *>("label_MacroGroup");
    const QString styled = title->styleSheet();
    QVERIFY(styled.contains(DDataManager::instance()->m_themeColor.TextCheckedColor));
    macro->changAppTheme();
    QCOMPARE(title->styleSheet(), styled);

    // Its requests reach the window, its macro list and key codes the device
    // page, each once.
    emit macro->sigStartRecordMacro(1);
    QCOMPARE(window.captureState(), 1);
    emit macro->sigStopRecordMacro();
    QCOMPARE(window.captureState(), 0);
    QSignalSpy toDevice(window.devicePage(), &DDevicePage::sigMacroListHaveChangedSendToDevice);
    emit macro->sigMacroListHaveChanged("1", "Alpha");
    QCOMPARE(toDevice.count(), 1);
    QSignalSpy keysToDevice(window.devicePage(), &DDevicePage::sigHookKeyboardRecviveStreamToDevice);
    emit macro->sigHookKeyboardRecviveStream(0, 4, 0); // a release: the page picks no key
    QCOMPARE(keysToDevice.count(), 1);
    QVERIFY(!macro->m_qtDecToDecMap.isEmpty());
    QCOMPARE(window.devicePage()->m_qtDecToDecMap, macro->m_qtDecToDecMap);
}

void tst_MainWindow::hotPlugDuringListingIsFollowedUp()
{
    EmulatorScope emulator;
    emulator.layer.addModel("BX427");
    DMainWidget window;
    window.hotPlugPoller()->setRunning(false); // the test plays the poller
    QSignalSpy listings(&window, &DMainWidget::sigDeviceListHandedOn);
    QVERIFY(listings.wait(5000));

    // A device arrives while the next listing hands its result on; the
    // poller's insert event reaches the window during that hand-on.
    bool injected = false;
    connect(window.listingChannel(), &MainHidInterFace::sigGetHidListSuccessful, this, [&] {
        if (injected)
            return;
        injected = true;
        emulator.layer.addModel("BX410");
        QVERIFY(invoke(&window, "onInsetOneDevice"));
    });
    QVERIFY(invoke(&window, "onGetHidList"));
    QTRY_COMPARE(listings.count(), 3);
    QCOMPARE(listings.last().first().toInt(), int(MainHidInterFace::InsertList));
    QCOMPARE(window.devicePage()->m_hidStructInfoList.size(), 2);
    QTRY_COMPARE(deviceTiles(window), 2);
}

// The keyboard's link waits for its side-light list; the user presses the
// mouse meanwhile. The press is answered once both links are open, so the
// opening's own choice of the first device does not override it.
void tst_MainWindow::devicePressDuringLinkWaitIsAnsweredAfter()
{
    EmulatorScope emulator;
    const auto keyboard = emulator.layer.addModel("BX427");
    const auto mouse = emulator.layer.addModel("BX410");
    keyboard->setCommandHandler(0x02, nullptr);
    std::atomic<bool> pressed { false };
    DDevicePage::setLinkWaitMs(30000);
    const auto restore = qScopeGuard([&] {
        keyboard->setReportObserver(nullptr);
        DDevicePage::setLinkWaitMs(1500);
    });
    DMainWidget::setStartListingDelayMs(0);
    DMainWidget window;
    DMainWidget::setStartListingDelayMs(600);
    DDevicePage *page = window.devicePage();
    keyboard->setReportObserver([&](const hidReport &request) {
        if (request[1] != 0x02 || pressed.exchange(true))
            return;
        QMetaObject::invokeMethod(
            page,
            [&] {
                QVERIFY(page->isOpeningLinks());
                emit page->sigHomePageDeviceItemClicked(mouse->vendorPath());
                keyboard->sendReport(keyboard->makeReport(0x02, keyboard->queryReply(0x02)));
            },
            Qt::QueuedConnection);
    });
    QSignalSpy listings(&window, &DMainWidget::sigDeviceListHandedOn);
    QVERIFY(listings.wait(20000));
    QVERIFY(pressed);
    QTRY_VERIFY(page->m_mainHidInterFace && page->m_mainHidInterFace->hidName() == "BX410");
    QVERIFY(!page->isOpeningLinks());
}

void tst_MainWindow::unsavedLightQuestion_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("stillChanged");
    QTest::newRow("save keeps the device page") << QByteArray("pushButton_SaveChanged") << 11 << false;
    QTest::newRow("discard switches") << QByteArray("pushButton_Discard") << 12 << false;
    QTest::newRow("closing asks again next time") << QByteArray("pushButton_Close") << 11 << true;
    QTest::newRow("escape is a close") << QByteArray("escape") << 11 << true;
}

void tst_MainWindow::unsavedLightQuestion()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, page);
    QFETCH(bool, stillChanged);
    EmulatorScope emulator;
    DMainWidget window;
    window.show();
    QVERIFY(invoke(&window, "onCurIndexChanged", Q_ARG(int, 11)));
    window.devicePage()->m_isLightModeChanged = true;

    // The page shown already: no question.
    QVERIFY(invoke(&window, "onCurIndexChanged", Q_ARG(int, 11)));
    QCOMPARE(window.currentPageIndex(), 11);

    answerNextQuestion(answer.constData());
    QVERIFY(invoke(&window, "onCurIndexChanged", Q_ARG(int, 12)));
    QCOMPARE(window.currentPageIndex(), page);
    QCOMPARE(window.devicePage()->m_isLightModeChanged, stillChanged);
    QVERIFY(window.devicePage()->m_tipMaskWidget->isHidden()); // the window is not left dimmed
    QCOMPARE(window.findChild<QPushButton *>("pushButton_Device")->isChecked(), page == 11);
}

void tst_MainWindow::switchingStopsRecording()
{
    EmulatorScope emulator;
    DMainWidget window;
    DMacroPage *macro = window.macroPage();
    QVERIFY(invoke(&window, "onCurIndexChanged", Q_ARG(int, 12)));
    QVERIFY(macro->m_isMacroPageCurrent);
    macro->m_isRecordMacro = true;
    emit macro->sigStartRecordMacro(1);
    QCOMPARE(window.captureState(), 1);

    QVERIFY(invoke(&window, "onCurIndexChanged", Q_ARG(int, 10)));
    QVERIFY(!macro->m_isRecordMacro);
    QVERIFY(!macro->m_isMacroPageCurrent);
    QCOMPARE(window.captureState(), 0);
    QCOMPARE(window.currentPageIndex(), 10);
}

// The settings and LCD dialogs run over one dimming overlay: it covers the
// window while either runs and goes when the dialog reports its close.
void tst_MainWindow::dialogsShareOneOverlay()
{
    EmulatorScope emulator;
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<QWidget *> overlays;
    const auto closeWhenShown = [&](std::function<void(QWidget *)> close) {
        QTimer::singleShot(0, &window, [&window, &overlays, close] {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            const QList<QWidget *> shown = window.findChildren<QWidget *>("widget", Qt::FindDirectChildrenOnly);
            QCOMPARE(shown.size(), 1);
            QVERIFY(shown.first()->isVisible());
            QCOMPARE(shown.first()->geometry(), window.rect());
            overlays.append(shown.first());
            close(dialog);
        });
    };

    closeWhenShown([](QWidget *dialog) { dialog->findChild<QPushButton *>("pushButton_Close")->click(); });
    QVERIFY(invoke(&window, "on_pushButton_Setting_clicked"));
    closeWhenShown([](QWidget *dialog) { qobject_cast<DLcdScreenAbout *>(dialog)->closeWindowForThis(); });
    QVERIFY(invoke(&window, "onOpenLedScreen"));
    QVERIFY(!overlays.last()->isVisible());
    // Escape ends either dialog without its close button: the overlay goes too.
    closeWhenShown([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QVERIFY(invoke(&window, "on_pushButton_Setting_clicked"));
    QVERIFY(!overlays.last()->isVisible());
    closeWhenShown([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QVERIFY(invoke(&window, "onOpenLedScreen"));

    QCOMPARE(overlays.size(), 4);
    for (QWidget *overlay : overlays)
        QCOMPARE(overlay, overlays[0]);
    QVERIFY(!overlays[0]->isVisible());
}

void tst_MainWindow::themeReachesEveryPage()
{
    EmulatorScope emulator;
    DMainWidget window;
    DDataManager *data = DDataManager::instance();
    data->loadTheme(1); // Light: checked text 255,49,53
    QVERIFY(invoke(&window, "onChangAppTheme", Q_ARG(int, 1)));
    const QString accent = "255,49,53";
    QVERIFY(window.findChild<QLabel *>("label_AppName")->styleSheet().contains(accent));
    QVERIFY(window.findChild<QPushButton *>("pushButton")->styleSheet().contains("leftTopLogo_Light.png"));
    QVERIFY(window.macroPage()->findChild<QFrame *>("frame_Record")->styleSheet().contains(accent));
    // The device page styles its own widgets, not itself.
    QVERIFY(window.devicePage()->findChild<QLabel *>("label_Tip")->styleSheet().contains(accent));
    QVERIFY(window.findChild<QWidget *>("frame_Bg")->styleSheet().contains("240,240,240"));

    // An index outside the themes leaves an empty name in the picture.
    QVERIFY(invoke(&window, "onChangAppTheme", Q_ARG(int, 9)));
    QVERIFY(window.findChild<QPushButton *>("pushButton")->styleSheet().contains("leftTopLogo_.png"));
    data->loadTheme(0);
}

void tst_MainWindow::languageReachesEveryPage_data()
{
    QTest::addColumn<bool>("builtBefore");
    QTest::newRow("pages built before the change") << true;
    QTest::newRow("pages built after the change") << false;
}

void tst_MainWindow::languageReachesEveryPage()
{
    QFETCH(bool, builtBefore);
    EmulatorScope emulator;
    DMainWidget window;
    if (builtBefore) {
        window.devicePage();
        window.macroPage();
    }
    QTranslator korean;
    QVERIFY(korean.load(QString(ZEVRIN_RESOURCES_BUILD_DIR) + "/translation/Korean.qm"));
    QCoreApplication::installTranslator(&korean);
    const auto removeKorean = qScopeGuard([&korean] { QCoreApplication::removeTranslator(&korean); });
    QVERIFY(invoke(&window, "omUpdataAllUI"));
    QCOMPARE(window.isMacroPageBuilt(), builtBefore);

    const QString quit = window.trayMenu()->actions().last()->text();
    QVERIFY2(quit != "Quit(&Q)", qPrintable(quit));
    QCOMPARE(window.windowTitle(), QString("Kaltrosen"));
    QCOMPARE(window.findChild<QLabel *>("label_AppName")->text(), QString("Kaltrosen"));
    QVERIFY(window.macroPage()->findChild<QLabel *>("label_MacroGroup")->text() != "Macro Group ");
}

void tst_MainWindow::keyCapture()
{
    EmulatorScope emulator;
    DMainWidget window;
    DMacroPage *macro = window.macroPage();
    macro->m_isMacroPageCurrent = true;
    macro->m_isRecordMacro = true;

    QTest::keyPress(&window, Qt::Key_B); // pressed before the recording
    emit macro->sigStartRecordMacro(1);
    QTest::keyPress(&window, Qt::Key_Shift);
    QTest::keyPress(&window, Qt::Key_A);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QString(), true);
    QApplication::sendEvent(&window, &repeat);
    QTest::keyRelease(&window, Qt::Key_B);
    QTest::keyRelease(&window, Qt::Key_A);
    QTest::keyRelease(&window, Qt::Key_Shift);
    QTest::keyPress(&window, Qt::Key_Return);
    QTest::keyRelease(&window, Qt::Key_Return);

    // Keys are stored by their device code.
    const auto dec = [macro](int qtDec) { return QByteArray::number(macro->m_qtDecToDecMap.value(qtDec)); };
    QList<QPair<QByteArray, QByteArray>> got;
    for (const auto &event : macro->recordedEvents())
        got.append({ QByteArray(event.keyCode), QByteArray(event.operateExplain) });
    const QList<QPair<QByteArray, QByteArray>> expected = { { dec(160), "down" }, { dec(65), "down" },
        { dec(65), "up" }, { dec(160), "up" }, { dec(999), "down" }, { dec(999), "up" } };
    QCOMPARE(got, expected);

    // While a key field of the macro page has focus only its own keys count.
    const int before = macro->recordedEvents().size();
    emit macro->sigStartRecordMacro(2);
    QTest::keyPress(&window, Qt::Key_C);
    QCOMPARE(macro->recordedEvents().size(), before);
    emit macro->sigEventFilterKeyboardRecviveStream(0, 0, Qt::Key_Enter, 1);
    QCOMPARE(macro->recordedEvents().size(), before + 1);
    QCOMPARE(QByteArray(macro->recordedEvents().last().keyCode), dec(998));
}

void tst_MainWindow::mouseCapture_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("codes");
    QTest::newRow("left") << int(Qt::LeftButton) << QList<int> { 513, 514 };
    QTest::newRow("middle") << int(Qt::MiddleButton) << QList<int> { 519, 520 };
    QTest::newRow("right") << int(Qt::RightButton) << QList<int> { 516, 517 };
}

void tst_MainWindow::mouseCapture()
{
    QFETCH(int, button);
    QFETCH(QList<int>, codes);
    EmulatorScope emulator;
    DMainWidget window;
    window.show();
    DMacroPage *macro = window.macroPage();
    macro->m_isRecordMacro = true;
    emit macro->sigStartRecordMacro(1);
    const QPoint inside = window.mapToGlobal(QPoint(window.width() / 2, window.height() - 3));
    sendMouse(&window, QEvent::MouseButtonPress, inside, Qt::MouseButton(button));
    sendMouse(&window, QEvent::MouseButtonRelease, inside, Qt::MouseButton(button));
    QList<int> got;
    for (const auto &event : macro->recordedEvents())
        got.append(QByteArray(event.keyCode).toInt());
    QCOMPARE(got, codes);
}

// Keys and a click on the window during a recording end up in the macro file.
void tst_MainWindow::recordingReachesTheMacroFile()
{
    EmulatorScope emulator;
    DMainWidget window;
    window.show();
    const QByteArray path = QFile::encodeName(DDataManager::instance()->m_userConfigDir + "/zevrinMacro.xml");
    xmlInterface store;
    QVERIFY(store.addMacro(path.constData(), "1", "Alpha"));
    QVERIFY(invoke(&window, "onCurIndexChanged", Q_ARG(int, 12)));
    DMacroPage *macro = window.macroPage();
    macro->startOrStopRecordMacro();
    QVERIFY(macro->m_isRecordMacro);
    QTest::keyPress(&window, Qt::Key_A);
    QTest::keyRelease(&window, Qt::Key_A);
    const QPoint inside = window.mapToGlobal(QPoint(window.width() / 2, window.height() - 3));
    sendMouse(&window, QEvent::MouseButtonPress, inside, Qt::LeftButton);
    sendMouse(&window, QEvent::MouseButtonRelease, inside, Qt::LeftButton);
    macro->startOrStopRecordMacro();
    QList<macroEventInfo> events;
    store.getMacroEvents(path.constData(), "1", events);
    QStringList got;
    for (const macroEventInfo &event : events)
        got << QString("%1 %2").arg(event.keyCode, event.operateExplain);
    const QString a = QString::number(macro->m_qtDecToDecMap.value(65));
    QCOMPARE(got, QStringList({ a + " down", a + " up", "513 down", "514 up" }));
}

void tst_MainWindow::titleDragMovesWindow()
{
    EmulatorScope emulator;
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(100, 100);
    QWidget *title = window.findChild<QWidget *>("frame_4");
    const QPoint start = title->mapToGlobal(QPoint(title->width() / 2, title->height() / 2));
    const QPoint before = window.pos();
    sendMouse(&window, QEvent::MouseButtonPress, start, Qt::LeftButton);
    sendMouse(&window, QEvent::MouseMove, start + QPoint(40, 25), Qt::LeftButton);
    sendMouse(&window, QEvent::MouseButtonRelease, start + QPoint(40, 25), Qt::LeftButton);
    QCOMPARE(window.pos(), before + QPoint(40, 25));
}

void tst_MainWindow::edgeDragResizes()
{
    EmulatorScope emulator;
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // 15 px above the minimum, which the screen's free area may lower.
    window.setGeometry(50, 50, 1300, window.minimumHeight() + 15);
    const QRect before = window.geometry();

    // Right edge: hover sets the zone, a drag outward widens the window.
    const QPoint rightEdge = window.mapToGlobal(QPoint(window.width() - 2, window.height() / 2));
    sendMouse(&window, QEvent::MouseMove, rightEdge, Qt::NoButton);
    QCOMPARE(window.edgeZone(), int(RIGHT));
    QCOMPARE(window.cursor().shape(), Qt::SizeHorCursor);
    sendMouse(&window, QEvent::MouseButtonPress, rightEdge, Qt::LeftButton);
    sendMouse(&window, QEvent::MouseMove, rightEdge + QPoint(60, 0), Qt::LeftButton);
    sendMouse(&window, QEvent::MouseButtonRelease, rightEdge + QPoint(60, 0), Qt::LeftButton);
    QCOMPARE(window.geometry().right(), rightEdge.x() + 60 - 1); // one pixel left of the pointer
    QCOMPARE(window.x(), before.x());
    QCOMPARE(window.edgeZone(), int(NONE));
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);

    // Top edge dragged down stops at the minimum height.
    const QPoint topEdge = window.mapToGlobal(QPoint(window.width() / 2, 1));
    sendMouse(&window, QEvent::MouseMove, topEdge, Qt::NoButton);
    QCOMPARE(window.edgeZone(), int(UP));
    sendMouse(&window, QEvent::MouseButtonPress, topEdge, Qt::LeftButton);
    sendMouse(&window, QEvent::MouseMove, topEdge + QPoint(0, 100), Qt::LeftButton);
    sendMouse(&window, QEvent::MouseButtonRelease, topEdge + QPoint(0, 100), Qt::LeftButton);
    QCOMPARE(window.height(), before.height());
    QVERIFY(window.height() >= window.minimumHeight());
}

void tst_MainWindow::maximisedIgnoresDrags()
{
    EmulatorScope emulator;
    DMainWidget window;
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.isMaximized());
    const QRect before = window.geometry();
    QWidget *title = window.findChild<QWidget *>("frame_4");
    const QPoint start = title->mapToGlobal(QPoint(title->width() / 2, title->height() / 2));
    sendMouse(&window, QEvent::MouseButtonPress, start, Qt::LeftButton);
    sendMouse(&window, QEvent::MouseMove, start + QPoint(40, 25), Qt::LeftButton);
    sendMouse(&window, QEvent::MouseButtonRelease, start + QPoint(40, 25), Qt::LeftButton);
    QCOMPARE(window.geometry(), before);
}

// A window hidden to a tray that does not exist could not be brought back:
// minimising to the tray iconifies it. (Closing to a missing tray quits: see
// quitEndsInOrder.)
void tst_MainWindow::withoutTrayMinimiseMinimises()
{
    EmulatorScope emulator;
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.trayIcon());
    window.findChild<QPushButton *>("pushButton_Min")->click();
    QTRY_VERIFY(window.isMinimized());
    QVERIFY(window.isVisible());
}

void tst_MainWindow::minimumSize_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("minimum");
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QSize(1280, 715);
    QTest::newRow("1921 wide") << QSize(1921, 1080) << QSize(1550, 850);
    QTest::newRow("1081 high") << QSize(1920, 1081) << QSize(1550, 850);
    // Never more than the room between the panels: the window can always be
    // made to fit.
    QTest::newRow("1280 x 720 with a 30 px panel") << QSize(1280, 690) << QSize(1280, 690);
    QTest::newRow("panel on the left") << QSize(1216, 800) << QSize(1216, 715);
    QTest::newRow("small screen") << QSize(1024, 600) << QSize(1024, 600);
}

void tst_MainWindow::minimumSize()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, minimum);
    QCOMPARE(DMainWidget::minimumSizeFor(screen), minimum);
}

void tst_MainWindow::quitEndsInOrder_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("signal"); // sent once the key is held; 0: none
    QTest::newRow("close button, close to tray off") << "close" << 0;
    // Without a system tray closing quits whatever the setting says, or the
    // window would be lost under a window manager without a task bar.
    QTest::newRow("close button, close to tray on, no tray") << "closetotray" << 0;
    QTest::newRow("window system's close, close to tray on, no tray") << "windowclose" << 0;
    QTest::newRow("tray menu Quit") << "quit" << 0;
    QTest::newRow("SIGTERM") << "signal" << int(SIGTERM);
    QTest::newRow("SIGINT") << "signal" << int(SIGINT);
}

// The probe runs the program's application object with an emulated
// keyboard whose key is held, then ends it; the process must end with 0
// after the closing line, with a running recording stopped, the keyboard
// released and no single-instance file left in the runtime folder.
void tst_MainWindow::quitEndsInOrder()
{
    QFETCH(QString, how);
    QFETCH(int, signal);
    QTemporaryDir data;
    QTemporaryDir temp;
    QProcess probe;
    probe.setProcessEnvironment(testsupport::programEnvironment(data.path(), temp.path()));
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QStringLiteral(ZEVRIN_QUIT_PROBE), { how });
    QByteArray output;
    if (signal != 0) {
        QTRY_VERIFY_WITH_TIMEOUT((output += probe.readAll()).contains("probe: key held"), 60000);
        QCOMPARE(::kill(static_cast<pid_t>(probe.processId()), signal), 0);
    }
    QVERIFY(probe.waitForFinished(60000));
    output += probe.readAll();
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QVERIFY2(probe.exitCode() == 0, output.constData());
    if (signal == 0)
        QVERIFY2(output.contains("probe: recording stopped"), output.constData());
    QVERIFY2(output.contains("probe: key answered held, last key report empty"), output.constData());
    QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList());

    const QString logDir = data.path() + "/Kaltrosen/Zevrin/LogCollect";
    const QStringList logs = QDir(logDir).entryList(QDir::Files);
    QCOMPARE(logs.size(), 1);
    QFile log(logDir + "/" + logs.first());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().trimmed().split('\n');
    QVERIFY2(lines.last().contains("*** Stop collect log:"), lines.last().constData());
}

// A quit that arrives while a link waits for its light-mode lists (events
// are processed meanwhile) must not close the channels under the opening:
// it runs once the link is opened.
void tst_MainWindow::quitDuringLinkWaitFollowsIt()
{
    QTemporaryDir data;
    QTemporaryDir temp;
    QProcess probe;
    probe.setProcessEnvironment(testsupport::programEnvironment(data.path(), temp.path()));
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QStringLiteral(ZEVRIN_QUIT_PROBE), { "wait" });
    QVERIFY(probe.waitForFinished(60000));
    const QByteArray output = probe.readAll();
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0, output.constData());
    QVERIFY2(output.contains("probe: quit during the wait"), output.constData());

    const QString logDir = data.path() + "/Kaltrosen/Zevrin/LogCollect";
    const QStringList logs = QDir(logDir).entryList(QDir::Files);
    QCOMPARE(logs.size(), 1);
    QFile log(logDir + "/" + logs.first());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    const int opened = text.indexOf("Opened BX427");
    const int stopped = text.indexOf("*** Stop collect log:");
    QVERIFY2(opened >= 0 && stopped > opened, text.constData());
    QVERIFY(text.mid(opened).contains("light-mode lists not received"));
}

// The store reads a file it cannot parse as empty: the user is told which
// file, once, in a notice that stays until closed and does not hold up the
// window. The file stays as it was. A broken file outside the user's folders
// (one picked for an import) is the importing page's to report.
void tst_MainWindow::unreadableFilesAreToldOnce()
{
    unreadableFiles::instance().forgetForTests();
    const QString macroPath = DDataManager::instance()->m_userConfigDir + "/zevrinMacro.xml";
    const QByteArray damaged
        = "<?xml version=\"1.0\" ?>\n<Parameters profileIndex=\"1\">\n<macro index=\"1\" name=\"Ke";
    QVERIFY(QDir().mkpath(DDataManager::instance()->m_userConfigDir));
    const auto writeFile = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    };
    QVERIFY(writeFile(macroPath, damaged));
    const auto restore = qScopeGuard([&macroPath] {
        QFile::remove(macroPath);
        unreadableFiles::instance().forgetForTests();
    });

    EmulatorScope emulator;
    DMainWidget window;
    QTRY_VERIFY(window.findChild<QMessageBox *>("unreadableFilesNotice"));
    auto *notice = window.findChild<QMessageBox *>("unreadableFilesNotice");
    QVERIFY2(notice->text().contains(QDir::toNativeSeparators(macroPath)), qPrintable(notice->text()));
    QCOMPARE(notice->textFormat(), Qt::PlainText);
    QVERIFY(notice->isVisible());
    QVERIFY(!notice->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    notice->close();
    QTRY_VERIFY(!window.findChild<QMessageBox *>("unreadableFilesNotice"));

    QTemporaryDir elsewhere;
    const QString picked = elsewhere.filePath("import.xml");
    QVERIFY(writeFile(picked, damaged));
    QSignalSpy reports(&unreadableFiles::instance(), &unreadableFiles::fileReported);
    xmlInterface store;
    indexNameList list;
    store.getMacroList(QFile::encodeName(macroPath), list);
    QVERIFY(!store.addMacro(QFile::encodeName(macroPath), "2", "Macro2"));
    store.getMacroList(QFile::encodeName(picked), list);
    QCOMPARE(reports.count(), 1); // the picked file; the macro file was told already
    QCoreApplication::processEvents(); // delivers the queued report
    QVERIFY(!window.findChild<QMessageBox *>("unreadableFilesNotice"));
    QFile file(macroPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), damaged);
}

// The splash is normally never shown: it makes its widgets only if it is.
void tst_MainWindow::splashMakesItsFormOnlyWhenShown()
{
    DLoginWidget splash;
    QSignalSpy finished(&splash, &DLoginWidget::sigLoginFinished);
    splash.finishLogin();
    QCOMPARE(finished.count(), 1);
    QVERIFY(!splash.findChild<QPushButton *>("pushButton_Login"));
    splash.show();
    QPushButton *login = splash.findChild<QPushButton *>("pushButton_Login");
    QVERIFY(login);
    QCOMPARE(splash.size(), QSize(300, 400));
    login->click();
    QCOMPARE(finished.count(), 2);
}

QTEST_MAIN(tst_MainWindow)
// An interrupted operation that the start cannot undo (here its old version
// is not that file's own) is told on screen, with its record; the file it
// names stays as it is, and the program does not save over it.
void tst_MainWindow::operationNotUndoneIsToldOnScreen()
{
    DDataManager *data = DDataManager::instance();
    const QString folder = data->m_appDataDir;
    const QString macroPath = data->m_userConfigDir + "/zevrinMacro.xml";
    QVERIFY(QDir().mkpath(data->m_userConfigDir));
    const QString journal = folder + "/.zevrin-transaction.1.0";
    const QString notOwn = folder + "/UserConfig/other.xml";
    const auto restore = qScopeGuard([&] {
        QFile::remove(journal);
        QFile::remove(notOwn);
        QFile::remove(macroPath);
        transactionJournal::recover(folder);
    });
    QVERIFY(safeFile::write(macroPath, QByteArray("<?xml version=\"1.0\" ?>\n<Parameters />\n")));
    QVERIFY(safeFile::write(notOwn, QByteArray("other\n")));
    transactionJournal::Entry entry;
    entry.kind = transactionJournal::Entry::Kind::Replaced;
    entry.path = transactionJournal::canonicalPath(macroPath);
    entry.link = transactionJournal::canonicalPath(notOwn);
    QString reason;
    QVERIFY2(transactionJournal::write(journal, { entry }, &reason), qPrintable(reason));

    EmulatorScope emulator;
    DMainWidget window;
    QTRY_VERIFY(window.findChild<QMessageBox *>("unfinishedOperationsNotice"));
    auto *notice = window.findChild<QMessageBox *>("unfinishedOperationsNotice");
    QVERIFY2(notice->text().contains(QDir::toNativeSeparators(transactionJournal::canonicalPath(journal))),
        qPrintable(notice->text()));
    QVERIFY(!notice->isModal());
    QVERIFY(QFile::exists(journal));
    QVERIFY(!safeFile::write(macroPath, QByteArray("<Parameters />\n"), &reason));
    notice->close();
}

#include "tst_mainwindow.moc"
