// Tests of the on-board key-event pages (key config, key light, side light)
// as the device page opens them for a key of an on-board layer: the item each
// option writes, the choice kept for another key, and the options per model.
#include "app/ddatamanager.h"
#include "devicepage/ddevicepage.h"
#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "keys/dkeyfunctionpages.h"
#include "keys/softkeyboardbutcustom.h"
#include "mainwindow/dmainwidget.h"
#include "onboard/donboardpage.h"
#include "store/profilerecords.h"
#include "store/xmlinterface.h"
#include "testsupport.h"
#include "widgets/elidedtext.h"

#include <QFrame>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Drives the device page's on-board key-event pages against an emulated BX427 keyboard and reads
// back what they store in a layer file. initTestCase builds the emulator and main window once,
// waits for the device listing, opens the keyboard on the device page and borrows its xml store.
// Before each test, init recreates the layer file with one item for key 30 and points the device
// page's on-board state at it. Tests open a page by entry number (19, 20 or 30), click radio
// options by object name, and compare the stored item or the visible options.
class tst_KeyEventPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void optionWritesItem_data();
    void optionWritesItem();
    void bluetoothOpensPatterns();
    void choiceFollowsAnotherKey();
    void reopenedPageWritesNothingStale();
    void modelOptions_data();
    void modelOptions();
    void savedItemCaptionsOnboardKey();
    void formMadeWhenFirstNeeded_data();
    void formMadeWhenFirstNeeded();

private:
    DKeyEventPage *open(int entry);
    void click(DKeyEventPage *page, const QString &name);
    // keyCode, operateType, mode and Value of the key's item; "-1" fields when it has none.
    QStringList item(int key) const;
    QStringList keyCodes() const;

    ScopedDataHome m_home;
    // Holds layer0.xml; the directory and the file live for the whole run, and init rewrites the
    // file before every test.
    QTemporaryDir m_dir;
    std::unique_ptr<EmulatorScope> m_emulator;
    std::unique_ptr<DMainWidget> m_window;
    // Borrowed from m_window, which owns it; valid only until cleanupTestCase resets the window.
    DDevicePage *m_page = nullptr;
    // The device page's own store, so items read here are the ones its pages wrote.
    xmlInterface *m_store = nullptr;
    // Encoded file name, because the store takes paths as const char * via constData().
    QByteArray m_layer;
};

void tst_KeyEventPages::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    // A zero listing delay and a short link wait keep the suite off timers; the 5 s wait below
    // only bounds a stalled listing.
    DMainWidget::setStartListingDelayMs(0);
    DDevicePage::setLinkWaitMs(300);
    quietHidLog();
    m_emulator = std::make_unique<EmulatorScope>();
    // The model is added before the window exists, so the first listing already carries it.
    const auto keyboard = m_emulator->layer.addModel("BX427");
    m_window = std::make_unique<DMainWidget>();
    // The spy is attached before the event loop runs, and wait() spins that loop until the listing
    // is handed on.
    QSignalSpy listings(m_window.get(), &DMainWidget::sigDeviceListHandedOn);
    QVERIFY(listings.wait(5000));
    m_page = m_window->devicePage();
    m_page->onHomePageDeviceItemClicked(keyboard->vendorPath());
    // Opening the device must have produced a HID interface; without one the pages below have
    // nothing to act for.
    QVERIFY(m_page->m_mainHidInterFace);
    m_store = m_page->m_xmlInterface;
    QVERIFY(m_store);
    m_layer = QFile::encodeName(m_dir.filePath("layer0.xml"));
}

void tst_KeyEventPages::cleanupTestCase()
{
    // The window goes first, so the device page is torn down while the emulated device still
    // exists.
    m_window.reset();
    m_emulator.reset();
}

// Every test edits key 30 ("1") of the default layer, which starts with a
// remap item, in on-board mode.
void tst_KeyEventPages::init()
{
    // Removing the file lets createXmlFile start from nothing, so no item from an earlier test
    // survives.
    QFile::remove(QFile::decodeName(m_layer));
    QVERIFY(m_store->createXmlFile(m_layer.constData()));
    QVERIFY(m_store->createProfile(m_layer.constData(), "1", "Config1", "", "", 0));
    // Leaves key 30 with operateType 0, mode 1 and Value 5, the values the "untouched" rows expect
    // back.
    QVERIFY(m_store->replaceCustomKeyInfo(m_layer.constData(), "1", "30", "1", "0", "1", "1", "5"));
    // These members are set directly instead of through clicks on the layout: on-board mode, layer
    // 0, config 1, key 30 captioned "1".
    m_page->m_selModeIndex = 1;
    m_page->m_onboardDefaultXmlPath = m_layer;
    m_page->m_onboardLayer = 0;
    m_page->m_onboardConfigIndex = 1;
    m_page->m_onboardKeyDec = 30;
    m_page->m_onboardKeyCharacter = "1";
}

DKeyEventPage *tst_KeyEventPages::open(int entry)
{
    // Switching the device page's entry is what shows and prepares the page; 19 is key config, 20
    // key light, any other entry the side light page.
    m_page->onCurIndexChanged_Key(entry);
    if (entry == 19)
        return m_page->m_keyConfigFunctionPage;
    // The cast gives both branches of the conditional the common base type.
    return entry == 20 ? static_cast<DKeyEventPage *>(m_page->m_keyboardLightCustomEventPage)
                       : m_page->m_sideLightCustomEventPage;
}

void tst_KeyEventPages::click(DKeyEventPage *page, const QString &name)
{
    QRadioButton *button = page->option(name.toLatin1().constData());
    // On a missing option QVERIFY returns from this helper only; the calling test is already
    // marked failed.
    QVERIFY2(button, qPrintable(name));
    button->click();
}

QStringList tst_KeyEventPages::item(int key) const
{
    customKeyInfo info {};
    for (char *field : { info.keyCode, info.operateType, info.mode, info.Value })
        qstrcpy(field, "-1");
    // Profile "1" is the one init created; if the key has no item, the "-1" fields stay.
    m_store->getCustomKeyInfo(m_layer.constData(), "1", QByteArray::number(key).constData(), info);
    return { info.keyCode, info.operateType, info.mode, info.Value };
}

QStringList tst_KeyEventPages::keyCodes() const
{
    QList<QByteArray> codes;
    // Lists every key with an item in profile 1; optionWritesItem uses it to show no key other
    // than 30 gained one.
    m_store->getCustomKeyList(m_layer.constData(), "1", codes);
    QStringList texts;
    for (const QByteArray &code : qAsConst(codes))
        texts << QString::fromLatin1(code);
    return texts;
}

void tst_KeyEventPages::optionWritesItem_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("written"); // operateType, mode, Value of key 30

    const QStringList untouched { "0", "1", "5" };
    QTest::newRow("key config: opening writes nothing") << 19 << QStringList() << untouched;
    QTest::newRow("lock keyboard") << 19 << QStringList { "radioButton_LockKeyboard" }
                                   << QStringList { "19", "0", "0" };
    QTest::newRow("lock win") << 19 << QStringList { "radioButton_LockWin" } << QStringList { "19", "2", "1" };
    QTest::newRow("FN1 layer") << 19 << QStringList { "radioButton_FN1Layer" } << QStringList { "19", "8", "2" };
    QTest::newRow("Lcd home/view") << 19 << QStringList { "radioButton_Lcd_HomeOrView" }
                                   << QStringList { "19", "13", "1" };
    QTest::newRow("logo") << 19 << QStringList { "radioButton_LogoAllLight" } << QStringList { "19", "14", "2" };
    // Bluetooth on its own stores nothing; only a pattern click afterwards writes, as the next row
    // shows with "0,1".
    QTest::newRow("bluetooth alone writes nothing") << 19 << QStringList { "radioButton_Bluetooth" } << untouched;
    QTest::newRow("bluetooth pattern 2") << 19 << QStringList { "radioButton_Bluetooth", "radioButton_Pattern2" }
                                         << QStringList { "19", "11", "0,1" };
    // The last click wins: USB after a Bluetooth pattern replaces "0,1" with "2,0" under the same
    // mode 11.
    QTest::newRow("USB after bluetooth") << 19
                                         << QStringList { "radioButton_Bluetooth", "radioButton_Pattern2",
                                                "radioButton_USB" }
                                         << QStringList { "19", "11", "2,0" };
    QTest::newRow("2.4G") << 19 << QStringList { "radioButton_24G" } << QStringList { "19", "11", "1,0" };

    QTest::newRow("key light: opening writes nothing") << 20 << QStringList() << untouched;
    QTest::newRow("overall light") << 20 << QStringList { "radioButton_OverallLightList" }
                                   << QStringList { "20", "1", "0" };
    QTest::newRow("static") << 20 << QStringList { "radioButton_StaticMode" } << QStringList { "20", "1", "3" };
    // The key light page writes operateType 20 through 27 by option, so direction loop stores 23
    // though opened as entry 20.
    QTest::newRow("direction loop") << 20 << QStringList { "radioButton_DirectionLoop" }
                                    << QStringList { "23", "1", "2" };
    QTest::newRow("custom 2") << 20 << QStringList { "radioButton_IntoCustomLight02" }
                              << QStringList { "25", "1", "1" };
    QTest::newRow("close all") << 20 << QStringList { "radioButton_CloseAll" } << QStringList { "26", "0", "0" };
    QTest::newRow("close back light") << 20 << QStringList { "radioButton_CloseBackLight" }
                                      << QStringList { "26", "0", "1" };
    QTest::newRow("stop back light") << 20 << QStringList { "radioButton_StopBackLight" }
                                     << QStringList { "26", "1", "0" };
    QTest::newRow("light recording") << 20 << QStringList { "radioButton_LightRecording" }
                                     << QStringList { "27", "1", "0" };
    // Speed after stop writes 22 with mode 1 and Value 1, replacing the stop item rather than
    // adding one.
    QTest::newRow("stop, then speed -") << 20 << QStringList { "radioButton_StopBackLight", "radioButton_SpeedLessen" }
                                        << QStringList { "22", "1", "1" };

    QTest::newRow("side light: opening writes nothing") << 30 << QStringList() << untouched;
    QTest::newRow("side overall light") << 30 << QStringList { "radioButton_OverallLightList" }
                                        << QStringList { "30", "1", "0" };
    QTest::newRow("side brightness -") << 30 << QStringList { "radioButton_BrightnessDown" }
                                       << QStringList { "31", "1", "1" };
    QTest::newRow("side bottom colour") << 30 << QStringList { "radioButton_BottomColor" }
                                        << QStringList { "33", "1", "2" };
    QTest::newRow("close side light") << 30 << QStringList { "radioButton_CloseSideLight" }
                                      << QStringList { "34", "0", "2" };
    QTest::newRow("stop side light") << 30 << QStringList { "radioButton_StopSideLight" }
                                     << QStringList { "34", "1", "0" };
    // As on the key light page, speed + after close replaces the item with operateType 32.
    QTest::newRow("close side, then speed +")
        << 30 << QStringList { "radioButton_CloseSideLight", "radioButton_SpeedAdd" } << QStringList { "32", "1", "0" };
}

// Each click replaces the key's item: the key keeps exactly one.
void tst_KeyEventPages::optionWritesItem()
{
    QFETCH(int, entry);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, written);
    DKeyEventPage *page = open(entry);
    // The device page records the opened entry number as its selected page.
    QCOMPARE(m_page->m_selectPage, entry);
    QVERIFY(page->option(entry == 19 ? "radioButton_LockKeyboard" : "radioButton_OverallLightList")->isChecked());
    // The OK/Cancel row stays hidden here, so each click writes at once instead of waiting for OK.
    QVERIFY(page->findChild<QFrame *>("frame")->isHidden());
    for (const QString &name : clicks)
        click(page, name);
    QCOMPARE(item(30), QStringList { "30" } + written);
    // Exactly one code, 30, proves clicks replace the item instead of adding a second one.
    QCOMPARE(keyCodes(), QStringList { "30" });
}

void tst_KeyEventPages::bluetoothOpensPatterns()
{
    DKeyEventPage *page = open(19);
    auto *patterns = page->findChild<QFrame *>("frame_Bluetooth");
    QVERIFY(patterns->isHidden());
    click(page, "radioButton_Bluetooth");
    QVERIFY(!patterns->isHidden());
    QVERIFY(page->option("radioButton_Pattern1")->isChecked());
    click(page, "radioButton_Pattern3");
    QVERIFY(!patterns->isHidden());
    click(page, "radioButton_USB");
    QVERIFY(patterns->isHidden());
    // Reopening the same entry resets it: the pattern frame hides again and Bluetooth is no longer
    // checked.
    open(19);
    QVERIFY(patterns->isHidden());
    QVERIFY(!page->option("radioButton_Bluetooth")->isChecked());
}

// Picking another key while a page is shown hands it the new key only: the
// choice stays and the next click writes it for that key.
void tst_KeyEventPages::choiceFollowsAnotherKey()
{
    DKeyEventPage *page = open(19);
    click(page, "radioButton_Bluetooth");
    // Changing key while the page is shown keeps the Bluetooth choice; it still writes nothing
    // until a pattern is picked.
    m_page->onOnboardKeyboardClicked(31, "2");
    QVERIFY(page->option("radioButton_Bluetooth")->isChecked());
    click(page, "radioButton_Pattern3");
    QCOMPARE(item(31), (QStringList { "31", "19", "11", "0,2" }));
    // Key 30 keeps its init item because Bluetooth alone wrote nothing for it.
    QCOMPARE(item(30), (QStringList { "30", "0", "1", "5" }));

    DKeyEventPage *side = open(30);
    click(side, "radioButton_StopSideLight");
    m_page->onOnboardKeyboardClicked(32, "3");
    // Clicking the already checked option again still writes, now for key 32.
    click(side, "radioButton_StopSideLight");
    QCOMPARE(item(32), (QStringList { "32", "34", "1", "0" }));
}

// Opening the page again for another key starts a new choice: OK before any
// click writes nothing, not the entry id with the option of the key before.
void tst_KeyEventPages::reopenedPageWritesNothingStale()
{
    DKeyEventPage *page = open(19);
    click(page, "radioButton_LockWin");
    // The key is changed behind the page's back, and only reopening hands the page the new key.
    m_page->m_onboardKeyDec = 31;
    open(19);
    // The OK slot is called by name through the meta-object; invokeMethod returns false if no such
    // slot exists.
    QVERIFY(QMetaObject::invokeMethod(page, "on_pushButton_OK_clicked"));
    // keyCode "-1" is the helper's prefill, so key 31 got no item at all.
    QCOMPARE(item(31).at(0), QString("-1"));
}

void tst_KeyEventPages::modelOptions_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("lcd");
    QTest::addColumn<bool>("logo");
    QTest::addColumn<bool>("usbAnd24G");

    QTest::newRow("BX413") << "BX413" << false << true << true;
    QTest::newRow("BX326") << "BX326" << true << false << true;
    QTest::newRow("BX415") << "BX415" << true << false << true;
    QTest::newRow("BX459") << "BX459" << false << false << false;
    QTest::newRow("BX427") << "BX427" << false << false << true;
    // Matching is case-sensitive: "bx413" loses the logo option that "BX413" shows.
    QTest::newRow("lower case is another model") << "bx413" << false << false << true;
}

// The device page hides USB and 2.4G for BX459 when it enters on-board mode.
void tst_KeyEventPages::modelOptions()
{
    QFETCH(QString, model);
    // A page made alone, outside the device page; it is shown because isVisible() is false for
    // every child of a hidden window.
    DKeyConfigFunctionPage page;
    page.show();
    page.setDeviceModel(model);
    // The test does what the device page does on entering on-board mode, since no device page is
    // involved here.
    page.setUsbAnd24GHidden(model == "BX459");
    QTEST(page.option("radioButton_Lcd_OpenOrClose")->isVisible(), "lcd");
    QTEST(page.option("radioButton_Lcd_HomeOrView")->isVisible(), "lcd");
    QTEST(page.option("radioButton_LogoAllLight")->isVisible(), "logo");
    QTEST(page.option("radioButton_USB")->isVisible(), "usbAnd24G");
    QTEST(page.option("radioButton_24G")->isVisible(), "usbAnd24G");
    QVERIFY(page.option("radioButton_Bluetooth")->isVisible());
    QVERIFY(page.option("radioButton_LockF1toF12")->isVisible());
    QVERIFY(!page.option("radioButton_SixKey")->isVisible());
    QCOMPARE(page.option("radioButton_LogoAllLight")->text(), QString("Logo Overall light"));
}

// A saved event shows on the on-board layout as its key caption.
void tst_KeyEventPages::savedItemCaptionsOnboardKey()
{
    DOnboardPage onboard;
    onboard.setDeviceModel("BX415");
    SoftKeyboardButCustom *key = onboard.m_keyButtonMap.value(30);
    QVERIFY(key);
    // The on-board page is attached only for the click and detached before it goes out of scope,
    // so m_page keeps no dangling pointer.
    m_page->m_onboardPage = &onboard;
    click(open(20), "radioButton_LightRecording");
    m_page->m_onboardPage = nullptr;
    QCOMPARE(key->m_customKeyText, QString("Light recording"));
    // The caption and operateType 27 reach the layout button from the light recording click.
    QCOMPARE(key->m_operateType, 27);
}

void tst_KeyEventPages::formMadeWhenFirstNeeded_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("key config") << 19;
    QTest::newRow("key light") << 20;
    QTest::newRow("side light") << 30;
}

// The pages make their options when first shown or reached for: what they
// are told before (theme, on-board mode, the model's options) shows with
// the form. Opened by the device page, the options are shortened to its
// column as if made with it.
void tst_KeyEventPages::formMadeWhenFirstNeeded()
{
    QFETCH(int, entry);
    std::unique_ptr<DKeyEventPage> page;
    if (entry == 19)
        page = std::make_unique<DKeyConfigFunctionPage>();
    else if (entry == 20)
        page = std::make_unique<DKeyboardLightCustomEventPage>();
    else
        page = std::make_unique<DSideLightCustomEventPage>();
    // Before the first show the page has no child widgets at all.
    QVERIFY(page->findChildren<QWidget *>().isEmpty());
    QSignalSpy built(page.get(), &DKeyEventPage::sigFormBuilt);

    // Theme, on-board mode and model options are all set while the form does not yet exist.
    page->changAppTheme();
    page->setOnboardMode(1);
    if (auto *config = qobject_cast<DKeyConfigFunctionPage *>(page.get())) {
        config->setDeviceModel("BX326");
        config->setUsbAnd24GHidden(true);
    }
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // Showing builds the form once, and it must reflect everything set above.
    QCOMPARE(built.count(), 1);
    const QList<QRadioButton *> options = page->findChildren<QRadioButton *>();
    QVERIFY(!options.isEmpty());
    for (QRadioButton *option : options)
        QVERIFY2(!option->text().isEmpty(), qPrintable(option->objectName()));
    QVERIFY(page->findChild<QFrame *>("frame")->isHidden()); // the OK/Cancel row
    // The style sheet carries the theme's checked-text colour, proof the theme set before the
    // build was applied.
    QVERIFY(page->styleSheet().contains(DDataManager::instance()->m_themeColor.TextCheckedColor));
    if (entry == 19) {
        QVERIFY(page->option("radioButton_Lcd_OpenOrClose")->isVisible());
        QVERIFY(!page->option("radioButton_LogoAllLight")->isVisible());
        QVERIFY(!page->option("radioButton_USB")->isVisible());
        QVERIFY(page->option("radioButton_Bluetooth")->isVisible());
    }
    page->hide();
    page->show();
    // Hiding and showing again rebuilds nothing; the same radio buttons remain.
    QCOMPARE(built.count(), 1);
    QCOMPARE(page->findChildren<QRadioButton *>(), options);

    // This is the device page's own instance of the page, not the standalone one above.
    const DKeyEventPage *opened = open(entry);
    for (QRadioButton *option : opened->findChildren<QRadioButton *>())
        QVERIFY2(option->findChild<ElidedText *>(), qPrintable(option->objectName()));
}

QTEST_MAIN(tst_KeyEventPages)
#include "tst_keyeventpages.moc"
