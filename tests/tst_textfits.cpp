// Walks the device page (a keyboard, a keyboard with an LCD screen and a
// mouse, in application and on-board mode), the macro page, the settings
// dialog and the LCD dialog in English, Simplified Chinese and Korean at the
// window's default size, and names every label, button, list item or combo
// box text that is wider than its widget without being shortened.
#include "devicepage/ddevicepage.h"
#include "hid/hidcommands.h"
#include "hidtestsupport.h"
#include "keys/softkeyboardbutcustom.h"
#include "lcd/dlcdscreenabout.h"
#include "macro/dmacropage.h"
#include "mainwindow/dmainwidget.h"
#include "mainwindow/dsettingsdia.h"
#include "onboard/donboardpage.h"
#include "testsupport.h"
#include "textfitsupport.h"
#include "ui_ddevicepage.h"
#include "widgets/custombutton.h"

#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <memory>

class tst_TextFits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void textsFit_data();
    void textsFit();

private:
    // Lays the window out and adds what does not fit, each under the view's name.
    void look(QWidget *window, const QString &view);
    // Every page of each stack under root in turn, nested stacks included.
    void walkStacks(QWidget *root, QWidget *window, const QString &view);
    void walkDevicePage(DDevicePage *page, const QString &model);

    QStringList m_misfits;
};

void tst_TextFits::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    DMainWidget::setStartListingDelayMs(0);
    DDevicePage::setLinkWaitMs(300);
    quietHidLog();
}

void tst_TextFits::textsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("Simplified Chinese") << "Zh_SM";
    QTest::newRow("Korean") << "Korean";
}

void tst_TextFits::look(QWidget *window, const QString &view)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    for (const QString &misfit : textfit::misfits(window)) {
        const QString line = view + ": " + misfit;
        if (!m_misfits.contains(line)) {
            m_misfits << line;
            qInfo().noquote() << "does not fit:" << line;
        }
    }
}

void tst_TextFits::walkStacks(QWidget *root, QWidget *window, const QString &view)
{
    for (QStackedWidget *stack : root->findChildren<QStackedWidget *>()) {
        // Only the outermost stacks here; the nested ones come with their page.
        bool nested = false;
        for (QWidget *parent = stack->parentWidget(); parent && parent != root; parent = parent->parentWidget())
            nested = nested || qobject_cast<QStackedWidget *>(parent);
        if (nested || !stack->isVisible())
            continue;
        const int shown = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            stack->setCurrentIndex(i);
            look(window, view);
            walkStacks(stack->widget(i), window, view);
        }
        stack->setCurrentIndex(shown);
    }
}

void tst_TextFits::walkDevicePage(DDevicePage *page, const QString &model)
{
    QWidget *window = page->window();
    look(window, model);
    page->ui->pushButton_Custom->click();
    look(window, model + " keys");
    // A key picked on the picture opens the function pages.
    page->m_curKeyDec = 4;
    page->m_curKeyCharacter = "A";
    for (int entry = 0; entry <= 10; ++entry) {
        page->onCurIndexChanged_Key(entry);
        look(window, model + QString(" key function %1").arg(entry));
    }
    page->ui->pushButton_Led->click();
    look(window, model + " light");
    for (CustomButton *effect : page->ui->stackedWidget->findChildren<CustomButton *>()) {
        if (!effect->isVisible())
            continue;
        effect->click();
        look(window, model + " light " + effect->objectName());
    }
    walkStacks(page->ui->frame_Custom, window, model + " side panel");
    walkStacks(page->ui->frame_6, window, model + " tools");
    if (!page->ui->pushButton_OnboardMode->isVisible())
        return;
    page->ui->pushButton_OnboardMode->click();
    QVERIFY(page->m_selModeIndex == 1 && page->m_onboardPage);
    look(window, model + " on-board");
    QTest::mouseClick(page->m_onboardPage->m_keyButtonMap.value(4), Qt::LeftButton);
    for (int entry : { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20, 30 }) {
        page->onCurIndexChanged_Key(entry);
        look(window, model + QString(" on-board key function %1").arg(entry));
    }
    page->ui->pushButton_AppMode->click();
}

void tst_TextFits::textsFit()
{
    QFETCH(QString, language);
    ScopedDataHome home;
    QTranslator translator;
    QVERIFY(translator.load(QString(ZEVRIN_RESOURCES_BUILD_DIR) + "/translation/" + language + ".qm"));
    QCoreApplication::installTranslator(&translator);
    m_misfits.clear();
    {
        EmulatorScope emulator;
        const auto keyboard = emulator.layer.addModel("BX427");
        const auto lcdKeyboard = emulator.layer.addModel("BX326");
        // Its screen: brightness, colour, speed, 160 x 96, seven levels each.
        lcdKeyboard->setQueryReply(kCmdLcdSettings, QByteArray::fromHex("030a141e0200a000600707"));
        const auto mouse = emulator.layer.addModel("BX410");
        DMainWidget window;
        QSignalSpy listings(&window, &DMainWidget::sigDeviceListHandedOn);
        // The window as it opens on a 1280 x 720 screen: the offscreen
        // screen is smaller, and the window would shrink to fit it.
        const QSize opened = DMainWidget::minimumSizeFor(QSize(1280, 720));
        window.setMinimumSize(opened);
        window.resize(opened);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(listings.count() > 0 || listings.wait(5000));
        DDevicePage *page = window.devicePage();
        window.findChild<QPushButton *>("pushButton_Device")->click();
        for (const auto &device : { keyboard, lcdKeyboard, mouse }) {
            page->onHomePageDeviceItemClicked(device->vendorPath());
            QTRY_VERIFY(page->m_mainHidInterFace && page->m_mainHidInterFace->m_isOpen);
            walkDevicePage(page, device->model());
            // The effects tried are not kept: no question about saving them.
            page->m_isLightModeChanged = false;
        }

        window.findChild<QPushButton *>("pushButton_Macro")->click();
        look(&window, "macro page");
        walkStacks(window.macroPage(), &window, "macro page");

        // Both dialogs delete themselves once closed.
        QPointer<DSettingsDia> settings = new DSettingsDia(&window);
        settings->show();
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        look(settings, "settings");
        walkStacks(settings, settings, "settings");
        delete settings.data();

        page->onHomePageDeviceItemClicked(lcdKeyboard->vendorPath());
        QPointer<DLcdScreenAbout> lcd = new DLcdScreenAbout(&window);
        lcd->setHidInterFace(page->m_mainHidInterFace);
        lcd->show();
        QVERIFY(QTest::qWaitForWindowExposed(lcd));
        QVERIFY(lcd);
        look(lcd, "LCD");
        walkStacks(lcd, lcd, "LCD");
        delete lcd.data();
    }
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(m_misfits.isEmpty(), qPrintable("\n" + m_misfits.join('\n')));
}

QTEST_MAIN(tst_TextFits)
#include "tst_textfits.moc"
