// Renders the home page (with 0 to 3 devices), the settings dialog, the
// firmware information dialog, the unsaved-light question, the light panel
// and the whole window in every built-in theme, the key-function pages in
// two, the device page's special-key dialog and drag rectangle, the light
// tab synchronised to an emulated keyboard (printing the keyboard's last
// frame), the software key effects on two emulated keyboards, the profile
// panel and devices that come and go (a receiver's keyboard charging, lost
// and back; all unplugged), the mouse's button labels, DPI levels and rate,
// an on-board download to an emulated keyboard
// and the device firmware upgrade window before, during and after an
// upgrade, into PNG files, to look at the shell as a user sees it: the
// program's font and the language stored for the user. Uses a temporary
// per-user folder otherwise, and removes its temporary folders however it
// ends. A view it cannot shoot (a widget missing, a state that never comes,
// a translation that does not load) is named on the error output and makes
// the exit status 1; the other views are still shot.
//   build-test/bin/zevrin_shellshots <output folder> [lcd|quick]
#include "app/ddatamanager.h"
#include "app/qtlinguist.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/ddevicepage.h"
#include "devicepage/dsetingspecialkeymodedia.h"
#include "devicepage/dtipinfodia.h"
#include "devicepage/profilelistitem.h"
#include "emulator/emulatedhidlayer.h"
#include "firmware/dfirwareinfoshow.h"
#include "firmware/dupdatefirmwaredia.h"
#include "firmware/updatefirmwareinfoitem.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/hidlayer.h"
#include "hid/mainhidinterface.h"
#include "keys/dchangekeypage.h"
#include "keys/dchangprofilepage.h"
#include "keys/dhotkeypage.h"
#include "keys/dkeyboardlightcustomeventpage.h"
#include "keys/dkeycombinationpage.h"
#include "keys/dkeyconfigfunctionpage.h"
#include "keys/dkeydisablepage.h"
#include "keys/dkeywithapppage.h"
#include "keys/dkeywithtextpage.h"
#include "keys/dmacrocmdpage.h"
#include "keys/dmousekeypage.h"
#include "keys/dmultimediapage.h"
#include "keys/dragshowarea.h"
#include "keys/dresetdefaultpage.h"
#include "keys/dsidelightcustomeventpage.h"
#include "keys/dsoftkeyboardpage.h"
#include "keys/keyboardpage.h"
#include "keys/softkeyboardbutcustom.h"
#include "lcd/dlcdscreenabout.h"
#include "lcd/widgetimageoperate.h"
#include "lighting/basiccolorarea.h"
#include "lighting/colorwheeltool.h"
#include "lighting/keyboardlightview.h"
#include "lighting/lightdealmain.h"
#include "lighting/lighttick.h"
#include "lighting/svcolorarea.h"
#include "macro/dcatchkeyandmouseitem.h"
#include "macro/dmacropage.h"
#include "mainwindow/dappllication.h"
#include "mainwindow/dhomepage.h"
#include "mainwindow/dmainwidget.h"
#include "mainwindow/dsettingsdia.h"
#include "mouse/dmouselightpage.h"
#include "mouse/dmouseviews.h"
#include "mouse/mouselightdealmain.h"
#include "onboard/donboardpage.h"
#include "store/fixedtext.h"
#include "store/xmlinterface.h"
#include "widgets/arrowwidget.h"
#include "widgets/batteryitem.h"
#include "widgets/guiresources.h"
#include "widgets/userprompt.h"

#include <algorithm>
#include <cstdio>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>
#include <QTimer>
#include <QProgressBar>
#include <QPainter>
#include <QProcess>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include <signal.h>
#include <sys/types.h>

namespace {
// Every view that could not be shot: each is named on the error output as
// it happens, and the run goes on with the next view but ends with a
// non-zero status.
int g_failures = 0;

void fail(const QString &what)
{
    ++g_failures;
    std::fprintf(stderr, "shellshots: %s\n", qPrintable(what));
}

// The object a lookup found, or a failure named after what was looked up.
template <typename T> T *need(T *found, const QString &what)
{
    if (!found)
        fail("missing " + what);
    return found;
}

// The child of parent with that object name, or a failure.
template <typename T> T *child(const QObject *parent, const QString &name)
{
    return need(parent ? parent->findChild<T *>(name) : nullptr, name);
}

// Clicks the named button (a failure when it is missing); whether it could.
bool click(const QObject *parent, const QString &name)
{
    QAbstractButton *button = child<QAbstractButton>(parent, name);
    if (button)
        button->click();
    return button;
}

// Clicks a button a lookup found (a failure, named what, when it found none).
bool clickFound(QAbstractButton *button, const QString &what)
{
    if (need(button, what))
        button->click();
    return button;
}

// A quick run (the tests') shoots each view's code once, in fewer themes
// and effects, waits less for the running effects, whose pictures then
// show earlier moments, and packs its pictures less.
bool g_quick = false;
double g_waitScale = 1.0;

void waitEffect(int ms)
{
    QTest::qWait(qMax(1, int(ms * g_waitScale)));
}

// The themes (of the first count) a group of views is shot in: all of them,
// or in a quick run the last only, which still runs each view's code.
QVector<int> themesToShoot(int count, int first = 0)
{
    QVector<int> themes;
    for (int theme = g_quick ? count - 1 : first; theme < count; ++theme)
        themes << theme;
    return themes;
}

// Whether the shot at index of a list of effects is taken: all of them, or
// in a quick run every fourth and the last.
bool effectToShoot(int index, int count)
{
    return !g_quick || index % 4 == 0 || index == count - 1;
}

// The run's status: 1 when any view failed.
int finish()
{
    if (g_failures == 0)
        return 0;
    std::fprintf(stderr, "shellshots: %d view(s) failed\n", g_failures);
    return 1;
}

// A wait for a state; a failure, named what, when it does not come.
bool waitFor(const char *what, const std::function<bool()> &state, int timeoutMs = 10000)
{
    if (QTest::qWaitFor(state, timeoutMs))
        return true;
    fail(QString("no %1").arg(what));
    return false;
}

// Loads the second language a view is shot in (Korean, or English when the
// run's language is Korean); a translation that cannot be loaded is a view
// not shot.
bool loadOtherLanguage(QtLinguist &linguist, int language)
{
    const int other = language == QtLinguist::English ? QtLinguist::Korean : QtLinguist::English;
    if (linguist.loadLanguage(other))
        return true;
    fail(QString("translation %1 not loaded").arg(other));
    return false;
}

void restoreLanguage(QtLinguist &linguist, int language)
{
    if (!linguist.loadLanguage(language))
        fail(QString("translation %1 not loaded back").arg(language));
}

// Puts an emulated layer in use for a scope, however the scope is left; it
// goes out of use before the layer (declared after it) is destroyed.
struct layerInUse
{
    explicit layerInUse(HidLayer *layer) { HidLayer::setInstance(layer); }
    ~layerInUse() { HidLayer::setInstance(nullptr); }
    layerInUse(const layerInUse &) = delete;
    layerInUse &operator=(const layerInUse &) = delete;
};

hidStructInfo device(const char *path, const char *name, int type)
{
    hidStructInfo info;
    copyFixedText(info.hidPath, path);
    copyFixedText(info.hidName, name);
    info.type = type;
    return info;
}

// Writes a picture, a line naming it on the output. A quick run packs the
// files less (zlib level 1): packing them at the default level took a
// twentieth of its time.
void writePicture(const QPixmap &picture, const QString &folder, const QString &name)
{
    const QString path = folder + "/" + name + ".png";
    QImageWriter writer(path, "png");
    if (g_quick)
        writer.setCompression(1);
    if (!writer.write(picture.toImage()))
        fail("cannot write " + path + ": " + writer.errorString());
    else
        std::printf("%s\n", qPrintable(path));
}

void save(QWidget &widget, const QString &folder, const QString &name)
{
    widget.show();
    QApplication::processEvents();
    writePicture(widget.grab(), folder, name);
}

// A dialog over its window, as the user sees it: the window with its mask
// and the dialog painted on top where it stands.
void saveInPlace(QWidget &window, QWidget &dialog, const QString &folder, const QString &name)
{
    QApplication::processEvents();
    QPixmap shot = window.grab();
    QPainter painter(&shot);
    painter.drawPixmap(window.mapFromGlobal(dialog.mapToGlobal(QPoint())), dialog.grab());
    painter.end();
    writePicture(shot, folder, name);
}

// In the program a page sits in the main window's frame, whose background
// shows through the page's margins; alone, those margins stayed unpainted.
void saveInFrame(QWidget &page, const QString &folder, const QString &name)
{
    QWidget frame;
    frame.setObjectName("frame_Main");
    frame.setStyleSheet(QString("QWidget#frame_Main{background-color: rgb(%1);}")
                            .arg(DDataManager::instance()->m_themeColor.MainWidgetBgColor));
    auto *layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&page);
    frame.resize(page.size());
    save(frame, folder, name);
    layout->removeWidget(&page);
    page.setParent(nullptr);
}
// The whole window with an emulated keyboard and mouse, on each page and in
// each theme; the device page also with the background pictures switched
// the other way, and in a second language.
// Shows the main window at its shot size once it has listed the devices.
void showListed(DMainWidget &window)
{
    window.resize(1280, 715);
    window.show();
    QSignalSpy listed(&window, &DMainWidget::sigDeviceListHandedOn);
    if (!listed.wait(10000))
        fail("no device list in the main window");
}

// Shows the device at hidPath on the device page, once the page has opened
// it: its entry chosen, its links open and answering.
void showDevice(DDevicePage *page, const QString &hidPath)
{
    page->onHomePageDeviceItemClicked(hidPath);
    const DDeviceListItem *entry = page->m_deviceItemMap.value(hidPath);
    waitFor(qPrintable("device page of " + hidPath), [page, entry] {
        return entry && page->m_oldDeviceItem == entry && !page->isOpeningLinks() && page->m_mainHidInterFace
            && page->m_mainHidInterFace->m_isOpen;
    });
}

// Runs body on the main window, in the first theme, once it lists the
// emulated models (a BX427 and a BX410 unless told otherwise).
void withEmulatedWindow(
    const std::function<void(DMainWidget &)> &body, const QStringList &models = { "BX427", "BX410" })
{
    EmulatedHidLayer layer;
    for (const QString &model : models)
        layer.addModel(model);
    const layerInUse inUse(&layer);
    {
        DDataManager::instance()->loadTheme(0);
        DMainWidget window;
        showListed(window);
        body(window);
    }
}

void renderMainWindow(const QString &out, QtLinguist &linguist, int language)
{
    withEmulatedWindow([&](DMainWidget &window) {
        DDataManager *data = DDataManager::instance();
        const char *themes[] = { "black", "light", "blue", "pink" };
        const char *pages[] = { "pushButton_Home", "pushButton_Device", "pushButton_Macro" };
        const auto restyle = [&window, data](int theme) {
            data->loadTheme(theme);
            QMetaObject::invokeMethod(&window, "onChangAppTheme", Q_ARG(int, theme));
        };
        const bool bgImages = data->m_bgImageIsUsing;
        const QVector<int> kept = themesToShoot(4);
        for (int theme = 0; theme < 4; ++theme) {
            // A quick run still restyles the window in every theme and paints
            // each page in it, but keeps only the last theme's pictures.
            data->m_bgImageIsUsing = bgImages;
            restyle(theme);
            for (const char *page : pages) {
                click(&window, page);
                if (kept.contains(theme))
                    save(window, out, QString("main_%1_%2").arg(QString(page).mid(11).toLower(), themes[theme]));
                else
                    window.repaint();
            }
            if (!kept.contains(theme))
                continue;
            data->m_bgImageIsUsing = !bgImages;
            restyle(theme);
            click(&window, "pushButton_Device");
            save(window, out, QString("main_device_%1_pictures%2").arg(themes[theme], bgImages ? "off" : "on"));
        }
        data->m_bgImageIsUsing = bgImages;
        // Restyling the whole window is slow: a quick run shows the second
        // language in the theme it has.
        if (!g_quick)
            restyle(0);
        if (loadOtherLanguage(linguist, language)) {
            QMetaObject::invokeMethod(&window, "omUpdataAllUI");
            click(&window, "pushButton_Device");
            save(window, out, "main_device_other_language");
            restoreLanguage(linguist, language);
            QMetaObject::invokeMethod(&window, "omUpdataAllUI");
        }
        data->loadTheme(0);
    });
}

// The shown device's profile file with its first profile, made when the
// device has none yet.
QByteArray ensureProfileFile(DDevicePage *page)
{
    const QByteArray path = page->m_profileXmlPath;
    if (!path.isEmpty() && !QFile::exists(QFile::decodeName(path))) {
        QDir().mkpath(QFileInfo(QFile::decodeName(path)).path());
        page->m_xmlInterface->createXmlFile(path.constData());
        page->m_xmlInterface->createProfile(path.constData(), "1", "Profile1", "", "", 0);
    }
    return path;
}

// A key pressed and released on an emulated keyboard (a HID usage).
void tapKey(EmulatedDevice &keyboard, unsigned char usage)
{
    hidReport report {};
    report[0] = 0x01;
    report[1] = 0x04;
    report[5] = 0x08;
    report[8] = usage;
    keyboard.sendReport(report);
    report[8] = 0;
    keyboard.sendReport(report);
}

// The keys running Snake, Reactive, Cross, Speed Respond, Striation, Wave in
// every direction and Radar on an emulated BX427 and BX459, each shot twice a
// few ticks apart; keys are tapped on the keyboard for the effects that
// answer presses.
void renderKeyEffects(const QString &out)
{
    struct effectShot
    {
        const char *name;
        int ledType;
        int direction;
        int modeType; // 1 full colour
        bool pressed;
        int settleMs = 600; // before the first shot
    };
    const effectShot shots[] = { { "snake", 5, 0, 1, false, 2200 }, { "snake_single", 5, 1, 0, false, 2200 },
        { "reactive", 6, 0, 1, true }, { "cross", 11, 0, 1, true }, { "speedrespond", 12, 0, 1, true },
        { "striation", 15, 0, 1, false }, { "wave_right", 2, 0, 1, false }, { "wave_left", 2, 1, 1, false },
        { "wave_up", 2, 2, 1, false }, { "wave_down", 2, 3, 1, false }, { "wave_out", 2, 4, 1, false },
        { "wave_in", 2, 5, 1, false }, { "wave_cw", 2, 6, 1, false }, { "wave_uncw", 2, 7, 1, false },
        { "wave_out_single", 2, 4, 0, false }, { "radar", 4, 0, 1, false }, { "radar_single", 4, 0, 0, false } };
    const unsigned char taps[] = { 0x04, 0x16, 0x1e, 0x2c, 0x0b, 0x11 }; // A, S, 1, space, H, N

    EmulatedHidLayer layer;
    const auto bx427 = layer.addModel("BX427");
    const auto bx459 = layer.addModel("BX459");
    layer.addModel("BX410");
    const layerInUse inUse(&layer);
    {
        DDataManager::instance()->loadTheme(0);
        DMainWidget window;
        showListed(window);
        DDevicePage *page = window.devicePage();
        click(&window, "pushButton_Device");
        for (const auto &keyboard : { bx427, bx459 }) {
            showDevice(page, keyboard->vendorPath());
            const QByteArray path = ensureProfileFile(page);
            click(page, "pushButton_Led");
            for (const effectShot &shot : shots) {
                if (!effectToShoot(int(&shot - shots), int(std::size(shots))))
                    continue;
                page->keyBoardLedType(shot.ledType); // makes the effect's item
                colorInfoData record;
                page->m_xmlInterface->getLightInfo(path.constData(), "1", 0, shot.ledType, record);
                record.ledDirection = shot.direction;
                record.ledModeType = shot.modeType;
                page->m_xmlInterface->setLightInfo(path.constData(), "1", 0, shot.ledType, record);
                page->keyBoardLedType(shot.ledType);
                for (int i = 0; shot.pressed && i < 3; ++i)
                    tapKey(*keyboard, taps[i]);
                waitEffect(shot.pressed ? 150 : shot.settleMs); // Snake: past its first turn
                const QString name = QString("keyeffect_%1_%2").arg(keyboard->model(), shot.name);
                save(window, out, name + "_a");
                for (int i = 3; shot.pressed && i < 6; ++i)
                    tapKey(*keyboard, taps[i]);
                waitEffect(250);
                save(window, out, name + "_b");
            }
        }
    }
}

// A button event of an emulated mouse (0x40, byte 6 the buttons held).
void mouseButtons(EmulatedDevice &mouse, unsigned char buttons)
{
    hidReport report {};
    report[0] = 0x01;
    report[1] = 0x40;
    report[5] = 0x08;
    report[6] = buttons;
    mouse.sendReport(report);
}

// The mouse's light tab on an emulated BX410 with each around effect, the
// DPI key pressed under the DPI effect and buttons under Ripple, then with
// the scroll zone linked; each shot twice a few ticks apart.
void renderMouseEffects(const QString &out)
{
    EmulatedHidLayer layer;
    layer.addModel("BX427");
    const auto mouse = layer.addModel("BX410");
    const layerInUse inUse(&layer);
    {
        DDataManager::instance()->loadTheme(0);
        DMainWidget window;
        showListed(window);
        DDevicePage *page = window.devicePage();
        click(&window, "pushButton_Device");
        showDevice(page, mouse->vendorPath());
        ensureProfileFile(page);
        mouseLightDealMain *engine = need(page->m_mouseLightDealMain, "mouse light engine");
        if (!engine || !need(page->m_currentKeyboardLink, "mouse link") || !need(page->m_mouseLightPage, "mouse light page"))
            return;
        engine->setDpiColorList({ Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta }, 1);
        const char *names[] = { "static", "breath", "wave", "neon", "snack", "reactive", "twinkle", "dpi", "ripple" };
        click(page, "pushButton_Led");
        for (int effect = 0; effect < 9; ++effect) {
            if (!effectToShoot(effect, 9))
                continue;
            colorInfoData around;
            around.ledType = effect;
            around.ledBrightness = 3;
            around.ledModeType = 1;
            around.ledModeR = 255;
            engine->setAroundLightConfig(around);
            page->m_currentKeyboardLink->m_mouseAroundLedType = effect; // the link passes on the presses
            waitEffect(400);
            for (int press = 0; press < 2; ++press) {
                mouseButtons(*mouse, effect == 7 ? 32 : 1);
                mouseButtons(*mouse, 0);
            }
            waitEffect(120);
            save(window, out, QString("mouseeffect_%1_a").arg(names[effect]));
            waitEffect(300);
            save(window, out, QString("mouseeffect_%1_b").arg(names[effect]));
        }
        colorInfoData scroll;
        scroll.ledType = 0;
        scroll.ledBrightness = 3;
        scroll.ledModeG = 255;
        engine->setScrollLightConfig(scroll);
        waitEffect(200);
        save(window, out, "mouseeffect_scroll_own");
        click(page->m_mouseLightPage, "pushButton_LinkScroll");
        engine->m_isScrollLinked = true;
        waitEffect(200);
        save(window, out, "mouseeffect_scroll_linked");
    }
}

// The mouse's key tab on an emulated BX410: the button labels with a
// function on the right button and label 3 clicked, the DPI levels after a
// DPI key press and a colour pick, and the polling rate; in two themes.
void renderMouseConfig(const QString &out)
{
    EmulatedHidLayer layer;
    const auto mouse = layer.addModel("BX410");
    const layerInUse inUse(&layer);
    for (int theme : themesToShoot(3)) {
        if (theme == 1)
            continue; // dark and blue
        DDataManager::instance()->loadTheme(theme);
        const QString suffix = theme == 0 ? "_black" : "_blue";
        DMainWidget window;
        showListed(window);
        DDevicePage *page = window.devicePage();
        click(&window, "pushButton_Device");
        showDevice(page, mouse->vendorPath());
        customKeyInfo media {};
        copyFixedText(media.operateType, "3");
        copyFixedText(media.Value, "3");
        if (!need(page->m_mousePage, "mouse page") || !need(page->m_mouseConfigView, "DPI view"))
            return;
        page->m_mousePage->setKeyInfo(2, media);
        clickFound(page->m_mousePage->label(3), "mouse label 3");
        click(page, "pushButton_MouseDpiConfig");
        mouseButtons(*mouse, 32);
        mouseButtons(*mouse, 0);
        waitEffect(300);
        if (QWidget *colors = need(page->m_mouseConfigView->colorArea(), "DPI colour area"))
            QTest::mouseClick(colors, Qt::LeftButton, Qt::NoModifier, QPoint(60, 50));
        save(window, out, "mouseconfig_dpi" + suffix);
        click(page, "pushButton_MousePerformance");
        save(window, out, "mouseconfig_rate" + suffix);
    }
}

// The device page's light tab with light synchronisation on and Breath on
// the keys of an emulated BX427; prints the last whole key frame the keyboard
// received, 6 rows of 22 colours, and keeps it beside the screenshot.
void renderLightSync(const QString &out)
{
    EmulatedHidLayer layer;
    const auto keyboard = layer.addModel("BX427");
    const layerInUse inUse(&layer);
    {
        DDataManager::instance()->loadTheme(0);
        DMainWidget window;
        showListed(window);
        DDevicePage *page = window.devicePage();
        const QByteArray path = ensureProfileFile(page);
        page->m_xmlInterface->setLightUsingIndex(path.constData(), "1", 0, 1); // Breath
        click(&window, "pushButton_Device");
        click(page, "pushButton_Led");
        click(page, "checkBox_LightSynchronize");
        waitEffect(1500);
        save(window, out, "light_sync_breath");

        const QByteArray frame = keyboard->lightFrames().lastKeyFrame;
        QString text = QString("whole frames %1, torn %2\n")
                           .arg(keyboard->lightFrames().wholeFrames)
                           .arg(keyboard->lightFrames().tornFrames);
        for (int row = 0; row < 6 && frame.size() >= 3 * 132; ++row) {
            for (int column = 0; column < 22; ++column) {
                const int at = 3 * (22 * row + column);
                text += QString("%1%2%3 ")
                            .arg(quint8(frame[at]), 2, 16, QChar('0'))
                            .arg(quint8(frame[at + 1]), 2, 16, QChar('0'))
                            .arg(quint8(frame[at + 2]), 2, 16, QChar('0'));
            }
            text += "\n";
        }
        std::printf("%s", qPrintable(text));
        QFile file(out + "/light_sync_breath.txt");
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toLatin1());
        click(page, "checkBox_LightSynchronize");
    }
}

// The profile panel of an emulated keyboard and mouse after adding, renaming,
// choosing, deleting, exporting and importing through a temporary folder, and
// a row's menu.
void renderProfilePanel(const QString &out)
{
    EmulatedHidLayer layer;
    const auto keyboard = layer.addModel("BX427");
    const auto mouse = layer.addModel("BX410");
    const layerInUse inUse(&layer);
    {
        DDataManager::instance()->loadTheme(0);
        DMainWidget window;
        showListed(window);
        DDevicePage *page = window.devicePage();
        click(&window, "pushButton_Device");
        QTemporaryDir folder;
        userPromptScript prompts;
        for (const auto &device : { keyboard, mouse }) {
            const QString kind = device == keyboard ? "keyboard" : "mouse";
            showDevice(page, device->vendorPath());
            if (auto *name = child<QLabel>(page, "label_currentProfileName"))
                QTest::mouseClick(name, Qt::LeftButton);
            for (int i = 0; i < 3; ++i)
                click(page, "pushButton_Add");
            if (auto *name = child<QLineEdit>(page, "textEdit_profileName"))
                name->setText("Game " + kind);
            // The key pages have OK buttons of their own.
            click(child<QWidget>(page, "page_profileModify"), "pushButton_OK");
            if (auto *third = need(page->m_profileItemList.value(2), "third profile row"))
                QTest::mousePress(third, Qt::LeftButton);
            if (auto *fourth = need(page->m_profileItemList.value(3), "fourth profile row"))
                fourth->onProfileDelete();
            prompts.answerPath(folder.path());
            if (auto *first = need(page->m_profileItemList.value(0), "first profile row"))
                first->onProfileExport();
            prompts.answerPath(folder.filePath("Game " + kind + ".xml"));
            click(page, "pushButton_Import");
            QApplication::processEvents();
            save(window, out, "profiles_" + kind);
            profileListItem *row = need(page->m_profileItemList.value(1), "second profile row");
            if (!click(row, "pushButton_ProfileOperate") || !need(row->m_arrowWidget, "profile row menu"))
                continue;
            save(*row->m_arrowWidget, out, "profiles_menu_" + kind);
            row->m_arrowWidget->hide();
        }
    }
}

// The MACRO page with an emulated keyboard and mouse, as a user records:
// the macro file holds one macro, the record button is clicked, keys are
// typed and the window clicked, the button clicked again; shot while
// recording, after the stop in every theme, and in a second language.
void renderMacroRecording(const QString &out, QtLinguist &linguist, int language)
{
    withEmulatedWindow([&](DMainWidget &window) {
        DDataManager *data = DDataManager::instance();
        const QByteArray macros = QFile::encodeName(data->m_userConfigDir + "/zevrinMacro.xml");
        xmlInterface store;
        QFile::remove(QFile::decodeName(macros));
        store.createXmlFile(macros.constData());
        store.addMacro(macros.constData(), "1", "Reload");
        click(&window, "pushButton_Macro");
        DMacroPage *macro = window.macroPage();
        auto *record = child<QFrame>(macro, "frame_Record");
        if (!record)
            return;
        QTest::mouseMove(record);
        QTest::mouseClick(record, Qt::LeftButton);
        const auto tap = [&window](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyPress(&window, key, modifiers);
            QTest::keyRelease(&window, key, modifiers);
        };
        tap(Qt::Key_R);
        QTest::keyPress(&window, Qt::Key_Shift);
        tap(Qt::Key_1, Qt::ShiftModifier);
        QTest::keyRelease(&window, Qt::Key_Shift);
        tap(Qt::Key_Return);
        const QPoint inside(window.width() / 2, window.height() - 3);
        QTest::mouseMove(&window, inside);
        QMouseEvent press(QEvent::MouseButtonPress, inside, window.mapToGlobal(inside), Qt::RightButton,
            Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, inside, window.mapToGlobal(inside), Qt::RightButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &release);
        save(window, out, "macro_recording");
        QTest::mouseMove(record);
        QTest::mouseClick(record, Qt::LeftButton);
        save(window, out, "macro_recorded");
        const char *themes[] = { "black", "light", "blue", "pink" };
        for (int theme : themesToShoot(4, 1)) {
            data->loadTheme(theme);
            QMetaObject::invokeMethod(&window, "onChangAppTheme", Q_ARG(int, theme));
            save(window, out, QString("macro_recorded_%1").arg(themes[theme]));
        }
        // As on the main window: a quick run keeps the theme it has.
        if (!g_quick) {
            data->loadTheme(0);
            QMetaObject::invokeMethod(&window, "onChangAppTheme", Q_ARG(int, 0));
        }
        if (loadOtherLanguage(linguist, language)) {
            QMetaObject::invokeMethod(&window, "omUpdataAllUI");
            // The rows rebuilt in the new language show on a later pass.
            waitFor("macro rows after the language change", [macro] {
                const auto rows = macro->findChildren<DCatchKeyAndMouseItem *>();
                return std::any_of(rows.begin(), rows.end(), [](QWidget *row) { return row->isVisible(); });
            });
            save(window, out, "macro_recorded_other_language");
            restoreLanguage(linguist, language);
            QMetaObject::invokeMethod(&window, "omUpdataAllUI");
        }
    });
}

// The LCD dialog over the window of an emulated BX326: as it opens, with a
// picture cropped, with a GIF's frames, in the middle of a download and after
// it, and in a second language.
void renderLcdDialog(const QString &out, QtLinguist &linguist, int language)
{
    EmulatedHidLayer layer;
    layer.addModel("BX326");
    const layerInUse inUse(&layer);
    QTemporaryDir files;
    QImage picture(480, 300, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 255 / 480, y * 255 / 300, 160));
    const QString picturePath = files.filePath("picture.png");
    picture.save(picturePath);
    {
        DDataManager::instance()->loadTheme(0);
        DMainWidget window;
        showListed(window);
        QTimer::singleShot(0, &window, [&] {
            auto *dialog = need(qobject_cast<DLcdScreenAbout *>(QApplication::activeModalWidget()), "LCD dialog");
            if (!dialog)
                return;
            waitFor("end of the LCD dialog's start-up", [dialog] { return dialog->m_isRecvBack && !dialog->isBusy(); });
            saveInPlace(window, *dialog, out, "lcd_open");
            {
                userPromptScript prompts;
                prompts.answerPath(picturePath);
                QMetaObject::invokeMethod(dialog, "on_pushButton_OpenPicture_clicked");
            }
            // The picture is read on the loader thread.
            waitFor("picture in the LCD dialog",
                [dialog] { return !dialog->isLoading() && !dialog->isBusy() && dialog->m_imageType == 1; });
            saveInPlace(window, *dialog, out, "lcd_picture");
            // The download waits for each packet's answer in a loop of its
            // own; the watch shoots it from there, once it is under way.
            bool downloading = false;
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, dialog, [&] {
                if (dialog->ui->progressBar->value() >= 40) {
                    watch.stop();
                    downloading = true;
                    saveInPlace(window, *dialog, out, "lcd_downloading");
                }
            });
            watch.start(1);
            QMetaObject::invokeMethod(dialog, "on_pushButton_DownloadImage_clicked");
            watch.stop();
            if (!downloading)
                fail("no LCD download under way");
            saveInPlace(window, *dialog, out, "lcd_downloaded");
            {
                userPromptScript prompts;
                prompts.answerPath(QStringLiteral(ZEVRIN_SHOT_GIF));
                QMetaObject::invokeMethod(dialog, "on_pushButton_OpenGif_clicked");
            }
            waitFor("GIF in the LCD dialog", [dialog] {
                return !dialog->isLoading() && !dialog->isBusy() && dialog->m_imageType == 2
                    && !dialog->m_gifFrameList.isEmpty();
            });
            for (int i = 0; i < 6; ++i) {
                QWheelEvent wheel(QPointF(100, 70), QPointF(100, 70), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(dialog->m_imageOperate, &wheel);
            }
            saveInPlace(window, *dialog, out, "lcd_gif");
            if (loadOtherLanguage(linguist, language)) {
                saveInPlace(window, *dialog, out, "lcd_gif_other_language");
                restoreLanguage(linguist, language);
            }
            dialog->closeWindowForThis();
        });
        QMetaObject::invokeMethod(&window, "onOpenLedScreen");
    }
}

// Devices that come and go through the emulator: a cabled keyboard and a
// receiver whose keyboard charges, switches off and comes back, then both
// unplugged at once. Each state is waited for (the devices answer on the
// channels' threads) and then saved.
void renderDeviceChanges(const QString &out)
{
    EmulatedHidLayer layer;
    const auto cabled = layer.addModel("BX427");
    EmulatedDeviceConfig config = EmulatedDeviceConfig::forModel("Dongle", 1);
    config.servedModel = "BX455"; // a keyboard that shows the status row
    const auto receiver = layer.addDevice(config);
    receiver->setServedKeyboardOn(true);
    const layerInUse inUse(&layer);
    {
        DDataManager::instance()->loadTheme(0);
        DMainWidget window;
        showListed(window);
        click(&window, "pushButton_Device");
        DDevicePage *page = window.devicePage();
        DDeviceListItem *entry = page->m_deviceItemMap.value(receiver->vendorPath());
        if (need(entry, "receiver's device list entry"))
            emit entry->sigDeviceItemPressed();
        EmulatedStatus status = receiver->status();
        status.chargingStatus = 1;
        status.electricity = 60;
        receiver->setStatus(status);
        receiver->injectStatusReport();
        auto *gauge = child<BatteryItem>(page, "label_ElectricityNum");
        waitFor("charging sweep", [&] { return gauge && !gauge->m_showText && gauge->value() > 40; });
        save(window, out, "device_receiver_charging");

        receiver->setServedKeyboardOn(false);
        receiver->injectStatusReport();
        waitFor("lost keyboard", [&] { return entry && entry->isHidden() && page->m_oldDeviceItem != entry; });
        save(window, out, "device_receiver_lost");

        receiver->setServedKeyboardOn(true);
        receiver->injectStatusReport();
        // Shown again, and its status row is its own again (the next status report).
        page->m_keyboardMode = 0;
        waitFor("keyboard back",
            [&] { return entry && !entry->isHidden() && page->m_oldDeviceItem == entry && page->m_keyboardMode == 1; });
        save(window, out, "device_receiver_back");

        layer.unplug({ cabled, receiver });
        waitFor("tip page", [&] { return page->m_deviceItemMap.isEmpty() && !page->m_mainHidInterFace; });
        save(window, out, "device_unplugged");
    }
}

// The drop effects on the light tab of an emulated BX349 (with a BX410
// beside it), each after a burst of key taps: A, L, 5, Enter and the space
// bar. The chip named in the keyboard's identification picks Ripple's rings:
// bars on NUC, a diamond on any other.
void renderDropEffects(const QString &out, const QByteArray &chip, const QList<int> &effects)
{
    EmulatedHidLayer layer;
    const auto keyboard = layer.addModel("BX349");
    layer.addModel("BX410");
    keyboard->setIdentification(chip + ",01,KB,KS,BX349,V1.0.3");
    const layerInUse inUse(&layer);
    {
        DDataManager::instance()->loadTheme(0);
        DMainWidget window;
        showListed(window);
        DDevicePage *page = window.devicePage();
        click(&window, "pushButton_Device");
        showDevice(page, keyboard->vendorPath());
        ensureProfileFile(page);
        click(page, "pushButton_Led");
        const QMap<int, QString> names { { 7, "aurora" }, { 8, "ripple" }, { 14, "autoripple" }, { 16, "fireworks" } };
        for (int effect : effects) {
            page->keyBoardLedType(effect);
            for (const unsigned char usage : { 0x04, 0x0f, 0x22, 0x28, 0x2c }) {
                tapKey(*keyboard, usage);
                waitEffect(120);
            }
            waitEffect(200);
            save(window, out, QString("light_drop_%1_%2").arg(names.value(effect), QString(chip).toLower()));
        }
    }
}

// The ticks of an engine the run made, stepped by the run instead of timers:
// a picture shows its effect a set time after the start, however loaded the
// machine, and without waiting that time. Declared before the engine, whose
// ticks these are.
class steppedTicks
{
public:
    lightTickFactory factory()
    {
        return [this](const char *, int intervalMs) {
            auto tick = std::make_unique<lightManualTick>(intervalMs);
            m_ticks.push_back(tick.get());
            return std::unique_ptr<lightTick>(std::move(tick));
        };
    }
    // Steps the running ticks as their timers would in the next ms, in the
    // order they would come.
    void advance(int ms)
    {
        std::vector<int> due;
        for (const lightManualTick *tick : m_ticks)
            due.push_back(qMax(1, tick->interval()));
        for (;;) {
            const auto next = std::min_element(due.begin(), due.end());
            if (next == due.end() || *next > ms)
                return;
            lightManualTick *tick = m_ticks[std::size_t(next - due.begin())];
            tick->step();
            *next += qMax(1, tick->interval());
        }
    }

private:
    std::vector<lightManualTick *> m_ticks;
};

// The side-light effects on the BX349 picture's strip of 49 cells, each a
// while after it starts, keys a still grey; Wave and Collision in both
// colour modes.
void renderSideEffects(const QString &out)
{
    DDataManager::instance()->loadTheme(0);
    QWidget frame;
    frame.resize(760, 300);
    frame.setStyleSheet("background-color: rgb(35, 35, 35);");
    keyboardPage picture(&frame);
    picture.setGeometry(0, 0, 760, 300);
    picture.setDeviceModel("BX349");
    picture.setLightMode(true);
    picture.setSideLightVisible(true);
    keyboardLightView view;
    view.setKeyboardPage(&picture);
    view.setSideCells(picture.m_sideLightList);
    steppedTicks ticks;
    lightDealMain engine(nullptr, ticks.factory());
    engine.setLightView(&view);
    engine.m_deviceModelName = "BX349";
    engine.m_hasSideLight = true;
    engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
    colorInfoData keys;
    keys.ledType = 0; // Static grey: the keys stay in the background
    keys.ledBrightness = 4;
    keys.ledModeR = keys.ledModeG = keys.ledModeB = 70;
    engine.setKeyboardLightConfig(keys);
    struct shot
    {
        const char *name;
        int ledType;
        int modeType;
    };
    const shot shots[] = { { "static", 0, 0 }, { "breath", 1, 1 }, { "wave_single", 2, 0 }, { "wave_full", 2, 1 },
        { "collision_single", 3, 0 }, { "collision_full", 3, 1 }, { "neon", 4, 1 }, { "close", 5, 0 } };
    for (const shot &s : shots) {
        colorInfoData side;
        side.ledType = s.ledType;
        side.ledSpeed = 4;
        side.ledBrightness = 4;
        side.ledModeR = 0;
        side.ledModeG = 160;
        side.ledModeB = 255;
        side.ledModeType = s.modeType;
        engine.setSideLightConfig(side);
        ticks.advance(1200);
        save(frame, out, QString("light_side_%1").arg(s.name));
    }
    engine.stopAllLightThread();
}

// The special-key mode dialog, and the drag rectangle over a key area.
void renderDeviceWidgets(const QString &out)
{
    auto *dialog = new DSetingSpecialKeyModeDia;
    save(*dialog, out, "specialkey_mode");
    delete dialog;

    QWidget keys;
    keys.resize(400, 160);
    keys.setStyleSheet("background-color: rgb(35, 35, 35);");
    dragShowArea area(&keys);
    area.resize(keys.size());
    QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    QMouseEvent move(QEvent::MouseMove, QPoint(260, 120), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&area, &move);
    save(keys, out, "drag_overlay");
    QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, QPoint(260, 120));
}

// The device firmware upgrade window with two emulated keyboards behind
// their links: before an upgrade, during one, after success and after a
// failure, in two themes.
void renderUpgradeWindow(const QString &out)
{
    EmulatedHidLayer layer;
    const layerInUse inUse(&layer);
    {
        QMap<QString, DDeviceKeyboardLink *> links;
        QList<hidFirmwareInfo> records;
        const char *models[][3] = { { "BX427", "V1.0.3", "V1.0.4" }, { "BX413", "V2.1.0", "V2.2.0" } };
        for (int i = 0; i < 2; ++i) {
            const auto keyboard = layer.addModel(models[i][0]);
            keyboard->setCommandHandler(0x0B, nullptr); // no answer: the window waits for the transfer
            auto *link = new DDeviceKeyboardLink(i + 1);
            link->openHid(device(qPrintable(keyboard->vendorPath()), models[i][0], 0));
            links.insert(keyboard->vendorPath(), link);
            hidFirmwareInfo info;
            copyFixedText(info.hidPath, qPrintable(keyboard->vendorPath()));
            copyFixedText(info.hidName, models[i][0]);
            copyFixedText(info.version, models[i][1]);
            copyFixedText(info.reserved, models[i][2]);
            records << info;
        }
        const char *themes[] = { "black", "light" };
        for (int theme : themesToShoot(2)) {
            DDataManager::instance()->loadTheme(theme);
            const QString suffix = QString("_%1").arg(themes[theme]);
            DUpdateFirmwareDia window;
            window.setDeviceList(records, links);
            save(window, out, "upgrade_before" + suffix);
            click(window.items().value(0), "pushButton_Update");
            window.upgradeProgress(100, 42);
            save(window, out, "upgrade_during" + suffix);
            window.upgradeProgress(100, 100);
            window.upgradeFirmwareSuc();
            save(window, out, "upgrade_success" + suffix);
            click(window.items().value(window.items().size() - 1), "pushButton_Update");
            window.upgradeProgress(10, 3);
            window.upgradeFirmwareFailed();
            save(window, out, "upgrade_failed" + suffix);
        }
        qDeleteAll(links);
    }
}

// The light panel for the keys, the side light and the three mouse zones with
// several effects, the wheel held on its ring and a swatch's delete pop-up,
// in each theme.
void renderLightPanel(const QString &out)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("zevrinProFile.xml"));
    xmlInterface store;
    store.createXmlFile(path.constData());
    store.createProfile(path.constData(), "1", "Profile1", "", "", 0);
    store.createProfile(path.constData(), "2", "Profile2", "", "", 1);
    for (const char *profile : { "1", "2" }) {
        store.addCustomColor(path.constData(), profile, customColorInfo { 2, 1, 40, 200, 120, 128 });
        store.addCustomColor(path.constData(), profile, customColorInfo { 5, 1, 250, 90, 10, 128 });
    }

    struct Shot
    {
        int kind;
        int zone;
        int effect;
        const char *name;
    };
    const Shot shots[] = { { 0, 0, 0, "keys_static" }, { 0, 0, 2, "keys_wave" }, { 0, 0, 4, "keys_radar" },
        { 0, 0, 12, "keys_speedrespond" }, { 0, 0, 7, "keys_aurora" }, { 0, 1, 1, "side_breath" },
        { 0, 1, 5, "side_close" }, { 1, 0, 2, "around_wave" }, { 1, 0, 7, "around_dpi" }, { 1, 0, 8, "around_ripple" },
        { 1, 1, 1, "scroll_neon" }, { 1, 2, 0, "logo_static" } };
    const char *themes[] = { "black", "light", "blue", "pink" };
    for (int theme : themesToShoot(4)) {
        DDataManager::instance()->loadTheme(theme);
        const QString suffix = QString("_%1").arg(themes[theme]);
        for (const Shot &shot : shots) {
            ColorWheelTool panel;
            panel.m_deviceType = shot.kind;
            panel.setSpeedAndBrightnessMaxNum(4, 4);
            panel.setSideLightSpeedAndBrightnessMaxNum(3, 3);
            panel.setMouseAroundSpeedAndBrightnessMaxNum(4, 4);
            panel.setMouseScrollSpeedAndBrightnessMaxNum(4, 4);
            panel.setMouseLogoSpeedAndBrightnessMaxNum(4, 4);
            panel.setCurrentProfile(path, &store, shot.kind + 1);
            panel.changAppTheme();
            panel.setLedSelMode(shot.zone, shot.effect, 0);
            panel.setLedType(shot.effect, 0);
            saveInFrame(panel, out, QString("lightpanel_%1%2").arg(shot.name, suffix));
            if (shot.kind != 0 || shot.effect != 2)
                continue;

            QTest::mousePress(panel.colorWheel(), Qt::LeftButton, {}, QPoint(150, 110));
            saveInFrame(panel, out, "lightpanel_wheelpressed" + suffix);
            QTest::mouseRelease(panel.colorWheel(), Qt::LeftButton, {}, QPoint(150, 110));

            auto *swatches = child<BasicColorArea>(&panel, "widget_BasicColor");
            if (!swatches)
                continue;
            panel.show();
            if (QWidget *swatch = need(swatches->addedItems().value(0), "added swatch"))
                QTest::mousePress(swatch, Qt::RightButton);
            if (ArrowWidget *popup = swatches->deletePopup())
                save(*popup, out, "lightpanel_deletepopup" + suffix);
            swatches->clearColorItem();
        }
    }
}
// The key-function pages, each showing a stored item of key 30, on the device page's right-hand
// background, in the dark and the light theme.
void renderKeyPages(const QString &out)
{
    QTemporaryDir dir;
    const QByteArray profile = QFile::encodeName(dir.filePath("zevrinProFile.xml"));
    const QString app = dir.filePath("Editor.app");
    QFile(app).open(QIODevice::WriteOnly);
    xmlInterface store;
    store.createXmlFile(profile);
    store.createProfile(profile, "1", "Profile1", "", "", 0);
    store.createProfile(profile, "2", "Gaming", "", "", 0);
    const QByteArray macros = QFile::encodeName(dir.filePath("zevrinMacro.xml"));
    store.createXmlFile(macros);
    store.addMacro(macros, "1", "Reload");
    store.addMacro(macros, "5", "Combo strike");
    struct shot
    {
        const char *name;
        std::function<DKeyFunctionPage *()> make;
        const char *type;
        QByteArray value;
        const char *mode = "1";
        const char *repeat = "1";
    };
    const shot shots[] = { { "profile", [] { return new DChangProfilePage; }, "7", "2" },
        { "shortcut", [] { return new DHotKeyPage; }, "9", "7" },
        { "disable", [] { return new DKeyDisablePage; }, "5", "-1" },
        { "application", [] { return new DKeyWithAppPage; }, "8", QFile::encodeName(app) },
        { "text", [] { return new DKeyWithTextPage; }, "6", "Good game,\nwell played!" },
        { "mouse", [] { return new DMouseKeyPage; }, "4", "5" },
        { "multimedia", [] { return new DMultimediaPage; }, "3", "4" },
        { "remap", [] { return new DChangeKeyPage; }, "0", "4" },
        { "combination", [] { return new DKeyCombinationPage; }, "2", "1,4" },
        { "macro", [] { return new DMacroCmdPage; }, "1", "5", "2", "3" },
        { "default", [] { return new DResetDefaultPage; }, "0", "4" } };
    const char *themes[] = { "black", "light" };
    for (int theme : themesToShoot(2)) {
        DDataManager::instance()->loadTheme(theme);
        // The soft keyboard names the keys, and shows a combination half entered: Ctrl clicked.
        DSoftKeyboardPage softKeyboard;
        softKeyboard.loadKeyboardInfo("BX441");
        softKeyboard.setSelectMode(1);
        softKeyboard.setKeyFocusIn(true);
        // It builds its key buttons when first shown.
        softKeyboard.show();
        clickFound(softKeyboard.m_keyButtonMap.value(224), "soft keyboard key 224 (left Ctrl)");
        save(softKeyboard, out, QString("softkeyboard_%1").arg(themes[theme]));
        for (const shot &s : shots) {
            store.replaceCustomKeyInfo(profile, "1", "30", "1", s.type, s.repeat, s.mode, s.value);
            QWidget frame;
            frame.setStyleSheet(QStringLiteral("QWidget#keyPageFrame{background-color:rgb(%1);}")
                                    .arg(DDataManager::instance()->m_themeColor.DeviceRightBgColor));
            frame.setObjectName("keyPageFrame");
            frame.setAttribute(Qt::WA_StyledBackground);
            auto *layout = new QVBoxLayout(&frame);
            DKeyFunctionPage *page = s.make();
            layout->addWidget(page);
            page->setInterface(nullptr, &store);
            page->setKeyInfo(30, "1");
            page->setXmlPath(macros, profile);
            if (auto *capture = qobject_cast<DKeyCapturePage *>(page))
                capture->m_keyNameMap = softKeyboard.m_keyNameMap;
            page->loadCustomKeyInfo();
            frame.resize(page->size() + QSize(18, 18));
            save(frame, out, QString("keypage_%1_%2").arg(s.name, themes[theme]));
        }
    }
}
// The on-board key-event pages as on-board editing opens them: the key-config
// page of BX459 (Bluetooth only, its patterns opened) and of BX413 (with the
// logo option), the key-light and the side-light page, in both themes.
void renderKeyEventPages(const QString &out)
{
    QTemporaryDir dir;
    const QByteArray layer = QFile::encodeName(dir.filePath("onboardDefault.xml"));
    xmlInterface store;
    store.createXmlFile(layer);
    store.createProfile(layer, "1", "Config1", "", "", 0);
    struct shot
    {
        const char *name;
        std::function<DKeyEventPage *()> make;
        int entry;
        const char *model;
        const char *click;
    };
    const shot shots[] = { { "keyconfig_BX459", [] { return new DKeyConfigFunctionPage; }, 19, "BX459",
                               "radioButton_Bluetooth" },
        { "keyconfig_BX413", [] { return new DKeyConfigFunctionPage; }, 19, "BX413", "radioButton_LogoAllLight" },
        { "keylight", [] { return new DKeyboardLightCustomEventPage; }, 20, "BX427", "radioButton_StopBackLight" },
        { "sidelight", [] { return new DSideLightCustomEventPage; }, 30, "BX427", "radioButton_SpeedAdd" } };
    const char *themes[] = { "black", "light" };
    for (int theme : themesToShoot(2)) {
        DDataManager::instance()->loadTheme(theme);
        for (const shot &s : shots) {
            QWidget frame;
            frame.setStyleSheet(QStringLiteral("QWidget#keyPageFrame{background-color:rgb(%1);}")
                                    .arg(DDataManager::instance()->m_themeColor.DeviceRightBgColor));
            frame.setObjectName("keyPageFrame");
            frame.setAttribute(Qt::WA_StyledBackground);
            auto *layout = new QVBoxLayout(&frame);
            DKeyEventPage *page = s.make();
            layout->addWidget(page);
            page->setEventType(s.entry);
            page->setInterface(nullptr, &store);
            page->setKeyInfo(30, "1");
            page->setXmlPath(QByteArray(), layer);
            if (auto *config = qobject_cast<DKeyConfigFunctionPage *>(page)) {
                config->setDeviceModel(s.model);
                config->setUsbAnd24GHidden(QByteArray(s.model) == "BX459");
            }
            page->resetSelect();
            page->setOnboardMode(1);
            frame.resize(300, 560);
            frame.show();
            clickFound(page->option(s.click), s.click);
            save(frame, out, QString("keyeventpage_%1_%2").arg(s.name, themes[theme]));
        }
    }
}
// An on-board download to an emulated BX415 from the whole window: a macro
// bound to a key of the default layer, the window while the download runs
// (caught in the pause after the key data) and
// once the keyboard has stored it, in two themes.
void renderOnboardDownload(const QString &out)
{
    withEmulatedWindow(
        [&](DMainWidget &window) {
            click(&window, "pushButton_Device");
            DDevicePage *page = window.devicePage();
            for (auto it = page->m_hidStructInfoMap.cbegin(); it != page->m_hidStructInfoMap.cend(); ++it)
                if (QByteArray(it->hidName) == "BX415")
                    showDevice(page, it.key());
            click(page, "pushButton_OnboardMode");
            if (!page->m_onboardPage || page->m_onboardPage->m_keyButtonList.size() < 2) {
                fail("on-board mode did not open");
                return;
            }
            xmlInterface &store = *page->m_xmlInterface;
            const QByteArray layer = page->m_onboardDefaultXmlPath;
            QList<macroEventInfo> events;
            for (int i = 0; i < 8; ++i) {
                macroEventInfo event {};
                copyFixedText(event.mark, "00000000000000a1");
                copyFixedText(event.delay, "30");
                copyFixedText(event.type, "key");
                copyFixedText(event.keyCode, QByteArray::number(4 + i / 2).constData());
                copyFixedText(event.operateExplain, i % 2 ? "up" : "down");
                events << event;
            }
            const int key = page->m_onboardPage->m_keyButtonList.at(1)->m_keyDec;
            store.replaceCustomKeyInfo(layer.constData(), "1", QByteArray::number(key).constData(), "Q", "1", "1",
                "1", "1");
            store.replaceBindMacro(layer.constData(), "1", events, "1", "Reload");
            page->onCurIndexChangedOn_board(0);
            click(page, "toolButton_OnboardDownload");
            // The pause after the key data holds the progress still for a moment.
            const QLabel *log = child<QLabel>(page, "label_LogMsg");
            waitFor("progress of the download", [log] {
                return log && log->text().startsWith("Write ") && log->text().endsWith('%');
            });
            save(window, out, "onboard_downloading");
            waitFor("end of the download", [page] { return !page->m_isOnboardDownloading; }, 20000);
            save(window, out, "onboard_downloaded");
            DDataManager::instance()->loadTheme(1);
            QMetaObject::invokeMethod(&window, "onChangAppTheme", Q_ARG(int, 1));
            save(window, out, "onboard_downloaded_light");
            // The window goes now; the next views start from the first theme.
            DDataManager::instance()->loadTheme(0);
        },
        { "BX415", "BX410" });
}
} // namespace

// On-board mode of a full on-board keyboard (BX415, on its default and FN
// layers) and of one with the default and FN1 layers only (BX404), each
// with a key remapped, in the first two themes.
void renderOnboardMode(const QString &out)
{
    EmulatedHidLayer layer;
    const auto full = layer.addModel("BX415");
    const auto twoLayers = layer.addModel("BX404");
    const layerInUse inUse(&layer);
    for (const int theme : themesToShoot(2)) {
        DDataManager::instance()->loadTheme(theme);
        DMainWidget window;
        showListed(window);
        DDevicePage *page = window.devicePage();
        click(&window, "pushButton_Device");
        for (const auto &device : { full, twoLayers }) {
            showDevice(page, device->vendorPath());
            click(page, "pushButton_OnboardMode");
            if (!need(page->m_onboardPage, "on-board page of " + device->model()))
                continue;
            if (QWidget *key = need(page->m_onboardPage->m_keyButtonMap.value(4), "on-board key 4"))
                QTest::mouseClick(key, Qt::LeftButton);
            page->onCurIndexChanged_Key(2);
            if (need(page->m_changeKeyPage, "remap page"))
                page->m_changeKeyPage->setTargetKey(5);
            const QString name = QString("onboard_%1_%2").arg(device->model(), theme == 0 ? "black" : "light");
            save(window, out, name);
            if (device == full) {
                click(page, "pushButton_FN");
                save(window, out, name + "_fnlayer");
            }
            click(page, "pushButton_AppMode");
        }
    }
}

namespace {
// Set in the process that takes the shots (see supervise).
const char *const kWorkerVariable = "ZEVRIN_SHOTS_WORKER";
pid_t g_workerPid = 0;

void forwardToWorker(int signalNumber)
{
    if (g_workerPid > 0)
        ::kill(g_workerPid, signalNumber);
}

// The shots are taken by a second run of this program whose temporary
// folders (its per-user data, profiles, pictures) all lie in one folder of
// this process: that folder goes however the run ends, a crash or a signal
// included. Returns the run's status; a crash is a failure.
int supervise(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "shellshots: no temporary folder: %s\n", qPrintable(scratch.errorString()));
        return 1;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kWorkerVariable, "1");
    env.insert("TMPDIR", scratch.path());
    QProcess worker;
    worker.setProcessEnvironment(env);
    worker.setProcessChannelMode(QProcess::ForwardedChannels);
    worker.start(QCoreApplication::applicationFilePath(), app.arguments().mid(1));
    if (!worker.waitForStarted(-1)) {
        std::fprintf(stderr, "shellshots: cannot start the run: %s\n", qPrintable(worker.errorString()));
        return 1;
    }
    // Ctrl+C, a hang-up or a termination ends the run, and then this
    // process after cleaning up.
    g_workerPid = pid_t(worker.processId());
    struct sigaction forward {};
    forward.sa_handler = forwardToWorker;
    sigemptyset(&forward.sa_mask);
    for (int signalNumber : { SIGINT, SIGTERM, SIGHUP })
        sigaction(signalNumber, &forward, nullptr);
    worker.waitForFinished(-1);
    g_workerPid = 0;
    if (worker.exitStatus() == QProcess::CrashExit) {
        std::fprintf(stderr, "shellshots: the run crashed; its temporary folders are removed\n");
        return 1;
    }
    return worker.exitCode();
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3 || (argc == 3 && qstrcmp(argv[2], "lcd") != 0 && qstrcmp(argv[2], "quick") != 0)) {
        std::fprintf(stderr,
            "usage: %s <output folder> [lcd|quick]\n"
            "  lcd: the LCD dialog only; quick: every view once, in one theme, with\n"
            "  shorter waits for the running effects and faster PNG packing (the\n"
            "  tests use it)\n",
            argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty(kWorkerVariable))
        return supervise(argc, argv);
    // A line per picture as it is written, in step with the error lines.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    app.setFont(DAppllication::programFont(app.font()));
    if (argc == 3 && qstrcmp(argv[2], "quick") == 0) {
        g_quick = true;
        g_waitScale = 0.2;
    }
    // Read from the user's own folder before the temporary one takes over.
    const int storedLanguage = DAppllication::storedLanguage();
    QTemporaryDir dataHome;
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!dataHome.isValid() || !QDir().mkpath(out)) {
        std::fprintf(stderr, "shellshots: cannot make the folders of the run\n");
        return 1;
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    // The windows are shot once they list the devices, not after a pause.
    DMainWidget::setStartListingDelayMs(0);
    initZevrinGuiResources();

    DDataManager *data = DDataManager::instance();
    QtLinguist linguist;
    const int language = linguist.loadStartLanguage(storedLanguage);
    // The settings dialog shows the language it finds in the settings.
    QSettings(data->userSettingsPath(), QSettings::IniFormat).setValue("Language/selectLanguageIndex", language);
    data->m_useLocalFont = true;
    data->m_hidProductNameMap = { { "BX427", "Kaltrosen" }, { "BM300", "Kaltrosen" }, { "BX413", "" } };
    data->m_hidLikeNameMap = { { "BX427", "Vortex 87" }, { "BM300", "Glide M3" }, { "BX413", "" } };
    data->m_hidKeyNumMap = { { "BX427", 87 }, { "BM300", 6 }, { "BX413", 104 } };
    const QList<hidStructInfo> all = { device("/dev/hidraw1", "BX427", 0), device("/dev/hidraw2", "Dongle", 0),
        device("/dev/hidraw3", "BM300", 1), device("/dev/hidraw4", "BX413", 0) };

    if (argc == 3 && qstrcmp(argv[2], "lcd") == 0) {
        renderLcdDialog(out, linguist, language);
        return finish();
    }
    const char *themes[] = { "black", "light", "blue", "pink" };
    for (int theme : themesToShoot(4)) {
        data->loadTheme(theme);
        const QString suffix = QString("_%1").arg(themes[theme]);
        for (int count : { 0, 1, 2, 3 }) {
            // A receiver rides along from the first device on.
            const QList<hidStructInfo> list = all.mid(0, count == 0 ? 0 : count + 1);
            DHomePage page;
            page.resize(1200, 700);
            page.changAppTheme();
            page.showDeviceList(list);
            saveInFrame(page, out, QString("home_%1%2").arg(count).arg(suffix));
        }
        auto *settings = new DSettingsDia;
        settings->setFirmwareInfoMap({ { "3-NUC01KBZV,BX427", "V1.0.0---2020/3/26 20:50:50" },
            { "4-NUC01MSZV,BM300", "V1.2.0---2021/11/2 09:10:11" } });
        save(*settings, out, "settings_general" + suffix);
        click(settings, "pushButton_About");
        save(*settings, out, "settings_about" + suffix);
        delete settings;

        DTipInfoDia question;
        question.changAppTheme();
        save(question, out, "tipquestion" + suffix);

        DFirwareInfoShow firmware;
        firmware.setFirmwareInfo({ { "3-NUC01KBZV,BX427", "V1.0.0---2020/3/26 20:50:50" },
            { "4-NUC01MSZV,BM300", "V1.2.0---2021/11/2 09:10:11" } });
        save(firmware, out, "firmware" + suffix);
    }
    renderDropEffects(out, "NUC121", { 7, 8, 16, 14 });
    renderDropEffects(out, "GD32F350", { 8 });
    renderSideEffects(out);
    renderLightPanel(out);
    renderKeyPages(out);
    renderKeyEventPages(out);
    renderDeviceWidgets(out);
    renderUpgradeWindow(out);
    renderMainWindow(out, linguist, language);
    renderLightSync(out);
    renderDeviceChanges(out);
    renderKeyEffects(out);
    renderMouseEffects(out);
    renderMouseConfig(out);
    renderProfilePanel(out);
    renderMacroRecording(out, linguist, language);
    renderOnboardMode(out);
    renderLcdDialog(out, linguist, language);
    renderOnboardDownload(out);
    return finish();
}
