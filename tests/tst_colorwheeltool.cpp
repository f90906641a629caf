// Tests of the light settings panel on a real profile file: zones and
// effects, the controls each shows, applying, OK and Cancel, and colour
// editing with the wheel, the RGB edits and the swatches.
#include "app/ddatamanager.h"
#include "lighting/basiccolorarea.h"
#include "lighting/colorwheeltool.h"
#include "lighting/slidertoolarea.h"
#include "lighting/svcolorarea.h"
#include "store/xmlinterface.h"
#include "storetestsupport.h"
#include "testsupport.h"
#include "widgets/arrowwidget.h"
#include "widgets/guiresources.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <memory>

using namespace storetest;

namespace {
// Device kind for m_deviceType and createProfile. The rows below use keyboard zone 0 for the keys
// and zone 1 for the side light.
constexpr int kKeyboard = 0;

// The panel's controls by their object names, which other code relies on.
template <typename T> T *child(QWidget &panel, const char *name)
{
    // findChild searches recursively by object name. qFatal stops the whole run when a name is
    // missing, so a renamed control fails at once instead of giving a null pointer later in a
    // test.
    T *found = panel.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}
// Device kind for mouse profiles. The rows below use zone 0 for the light around the mouse, 1 for
// the scroll wheel and 2 for the logo.
constexpr int kMouse = 1;

// Every signal of the panel by name, in the order they come.
struct PanelLog
{
    // Only signals emitted after construction are recorded. Tests therefore build the log after
    // the setup steps they don't want to see.
    explicit PanelLog(ColorWheelTool &panel)
    {
        // Every lambda appends through note, so names keeps the order in which the panel emitted
        // its signals.
        auto note = [this](const QString &text) { names << text; };
        QObject::connect(&panel, &ColorWheelTool::sigSendSetKeyboardColorData, [=] { note("sendKeys"); });
        QObject::connect(&panel, &ColorWheelTool::sigSendSetSideColorData, [=] { note("sendSide"); });
        QObject::connect(&panel, &ColorWheelTool::sigSendSetMouseColorData,
            [=](int zone) { note(QString("sendMouse %1").arg(zone)); });
        // Each change report is logged as "changed <code> <zone>". In the tests, brightness on the
        // side light gives "changed 2 1", a colour gives "changed 0 <zone>" and a direction gives
        // "changed 4 0".
        QObject::connect(&panel, &ColorWheelTool::sigLightConfigHaveChanged,
            [=](int code, int zone) { note(QString("changed %1 %2").arg(code).arg(zone)); });
        QObject::connect(&panel, &ColorWheelTool::sigSelectKeyboardLightType,
            [=](int effect) { note(QString("keys %1").arg(effect)); });
        QObject::connect(
            &panel, &ColorWheelTool::sigSelectSideLightType, [=](int effect) { note(QString("side %1").arg(effect)); });
        // The signal names are spelled as the panel declares them.
        QObject::connect(&panel, &ColorWheelTool::sigSelectightTypeMouseAround,
            [=](int effect) { note(QString("around %1").arg(effect)); });
        QObject::connect(&panel, &ColorWheelTool::sigSelectightTypeMouseScroll,
            [=](int effect) { note(QString("scroll %1").arg(effect)); });
        QObject::connect(&panel, &ColorWheelTool::sigSelectightTypeMouseLogo,
            [=](int effect) { note(QString("logo %1").arg(effect)); });
        QObject::connect(
            &panel, &ColorWheelTool::sigLightOpenOrCloseType, [=](int state) { note(QString("onoff %1").arg(state)); });
        QObject::connect(&panel, &ColorWheelTool::sigSetLightEffectSuccessful, [=] { note("success"); });
        QObject::connect(
            &panel, &ColorWheelTool::sigLightCancelSettings, [=](int zone) { note(QString("cancel %1").arg(zone)); });
    }
    // Keeps only the change reports. No other logged name contains "changed".
    QStringList changes() const { return names.filter("changed"); }
    QStringList names;
};

// Returns "hidden" when the whole direction frame is hidden. Otherwise it returns the visible
// buttons in this fixed order, or an empty string when the frame shows but no button does.
// isVisibleTo works on a panel that was never shown.
QString visibleDirections(ColorWheelTool &panel)
{
    if (!child<QFrame>(panel, "frame_Direction")->isVisibleTo(&panel))
        return "hidden";
    QStringList shown;
    for (QPushButton *button :
        { child<QPushButton>(panel, "pushButton_Left"), child<QPushButton>(panel, "pushButton_Right"),
            child<QPushButton>(panel, "pushButton_Up"), child<QPushButton>(panel, "pushButton_Down"),
            child<QPushButton>(panel, "pushButton_Gather"), child<QPushButton>(panel, "pushButton_Dispersion"),
            child<QPushButton>(panel, "pushButton_CW"), child<QPushButton>(panel, "pushButton_UnCW") }) {
        // Strips the 11-character prefix, so "pushButton_Left" becomes "Left".
        if (button->isVisibleTo(&panel))
            shown << button->objectName().mid(int(strlen("pushButton_")));
    }
    return shown.join(' ');
}

// Unlike visibleDirections, this also includes hidden buttons, in the order findChildren returns
// them. It returns an empty string when no button is checked.
QString checkedDirections(ColorWheelTool &panel)
{
    QStringList checked;
    for (QPushButton *button : child<QFrame>(panel, "frame_Direction")->findChildren<QPushButton *>()) {
        if (button->isChecked())
            checked << button->objectName().mid(int(strlen("pushButton_")));
    }
    return checked.join(' ');
}

// Reads what the three edits display. Empty or non-numeric text reads as 0, because toInt fails on
// it.
QColor editsColor(ColorWheelTool &panel)
{
    return QColor(child<QLineEdit>(panel, "lineEdit_R")->text().toInt(),
        child<QLineEdit>(panel, "lineEdit_G")->text().toInt(), child<QLineEdit>(panel, "lineEdit_B")->text().toInt());
}

// Only the main colour. The bottom colour is kept in ledBgR/G/B, which
// bottomColorShowsWithoutApplying reads separately.
QColor modeColor(const colorInfoData &record)
{
    return QColor(record.ledModeR, record.ledModeG, record.ledModeB);
}

// Finds a custom swatch by the slot it was added to, not by its position in the list. Returns
// nullptr when no swatch has that slot.
BasicColorItem *swatchOfSlot(BasicColorArea *area, int slot)
{
    for (BasicColorItem *item : area->addedItems()) {
        if (item->m_index == slot)
            return item;
    }
    return nullptr;
}
} // namespace

// init gives each test a fresh profile file in a new temporary directory and a new panel. cleanup
// destroys both, so no state carries over between tests.
class tst_ColorWheelTool : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sliderBeforeSelectionDoesNothing();
    void sideLightOnlyWhileSelected();
    void zoneWithoutItemShowsDefaults();
    void newEffectAppendsItsDefaultItem();
    void loadingAppliesNothing();
    void rowsPerEffect_data();
    void rowsPerEffect();
    void okStoresSendsRecordsThenSucceeds_data();
    void okStoresSendsRecordsThenSucceeds();
    void cancelOnlySignals();
    void directionOutsideTheButtons();
    void handEditedValuesStayInRange();
    void missingFileLoadsNothing();
    void zoneOutsideTheDeviceStoresNothing_data();
    void zoneOutsideTheDeviceStoresNothing();

    void discPressAppliesOnRelease();
    void ringDarkensTheBase_data();
    void ringDarkensTheBase();
    void repaintsWriteNothing();
    void swatchAlwaysAppliesTypingOnlyOnChange();
    void editValues_data();
    void editValues();
    void bottomColorShowsWithoutApplying();
    void customColorKeptPerProfile();
    void colourButtonsShowTheTarget();

private:
    // Selects the zone and effect, then loads that effect, on whatever device kind is current
    // (keyboard unless a test changes it).
    void showKeyboard(int zone, int effect);
    // ledType is preset to -1. The tests read -1 as "no stored item for this zone and effect".
    colorInfoData stored(int zone, int effect, const char *profile = "1");
    // The raw bytes of the profile file. Tests compare them before and after to prove that nothing
    // was written.
    QByteArray fileBytes() const { return readBytes(QFile::decodeName(m_path)); }

    // Created once in initTestCase and kept for the whole run.
    std::unique_ptr<ScopedDataHome> m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
    // The store's API takes byte paths. Qt file calls get the path through QFile::decodeName.
    QByteArray m_path;
    // The same store object is handed to the panel by setCurrentProfile, so the test and the panel
    // read and write the same file.
    xmlInterface m_store;
    std::unique_ptr<ColorWheelTool> m_panel;
};

// Runs once. The application names are set before the data home is created, and theme 0 is loaded
// so colourButtonsShowTheTarget can read its accent colour.
void tst_ColorWheelTool::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    m_home = std::make_unique<ScopedDataHome>();
    initZevrinGuiResources();
    DDataManager::instance()->loadTheme(0);
}

// Keyboard profiles 1 and 2 and mouse profile 3, as the device page makes
// them; the panel shows a keyboard with maxima 4 (keys) and 3 (side).
void tst_ColorWheelTool::init()
{
    // Each test starts from an empty file that holds only profiles 1 and 2 (keyboard) and profile
    // 3 (mouse), with no light items.
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = pathIn(*m_dir, "zevrinProFile.xml");
    QVERIFY(m_store.createXmlFile(m_path));
    QVERIFY(m_store.createProfile(m_path, "1", "Profile1", "", "", kKeyboard));
    QVERIFY(m_store.createProfile(m_path, "2", "Profile2", "", "", kKeyboard));
    QVERIFY(m_store.createProfile(m_path, "3", "Profile3", "", "", kMouse));

    // The device kind and every maximum are set before setCurrentProfile, so the first load
    // already sees them.
    m_panel = std::make_unique<ColorWheelTool>();
    m_panel->m_deviceType = kKeyboard;
    m_panel->setSpeedAndBrightnessMaxNum(4, 4);
    m_panel->setSideLightSpeedAndBrightnessMaxNum(3, 3);
    m_panel->setMouseAroundSpeedAndBrightnessMaxNum(4, 4);
    m_panel->setMouseScrollSpeedAndBrightnessMaxNum(4, 4);
    m_panel->setMouseLogoSpeedAndBrightnessMaxNum(4, 4);
    m_panel->setCurrentProfile(m_path, &m_store, 1);
}

// The panel goes first. Pending deleteLater deletions are then flushed, so nothing queued for
// deletion outlives the test. Only after that is the temporary directory removed.
void tst_ColorWheelTool::cleanup()
{
    m_panel.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_dir.reset();
}

void tst_ColorWheelTool::showKeyboard(int zone, int effect)
{
    m_panel->setLedSelMode(zone, effect, 0);
    m_panel->setLedType(effect, 0);
}

colorInfoData tst_ColorWheelTool::stored(int zone, int effect, const char *profile)
{
    colorInfoData record;
    record.ledType = -1;
    m_store.getLightInfo(m_path, profile, zone, effect, record);
    return record;
}

// No zone or effect has been selected yet. Moving the sliders and toggling full-colour mode must
// therefore emit nothing and leave the file unchanged, even though profile 1 holds an item.
void tst_ColorWheelTool::sliderBeforeSelectionDoesNothing()
{
    QVERIFY(m_store.addLightInfo(m_path, "1", colorInfoData { 0, 0, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0 }));
    const QByteArray before = fileBytes();
    PanelLog log(*m_panel);
    m_panel->brightnessSlider()->setValue(1);
    m_panel->speedSlider()->setValue(0);
    child<QCheckBox>(*m_panel, "checkBox_FullColorMode")->click();
    QVERIFY(log.names.isEmpty());
    QCOMPARE(fileBytes(), before);
}

// Zone 1 is shown but m_isSideLightSelected is still false. Brightness, colour mode, a direction
// button and a swatch must all do nothing. Once the flag is set, brightness and a swatch each
// report once, and only the side item is stored.
void tst_ColorWheelTool::sideLightOnlyWhileSelected()
{
    showKeyboard(1, 1);
    const QByteArray before = fileBytes();
    PanelLog log(*m_panel);

    m_panel->brightnessSlider()->setValue(1);
    child<QCheckBox>(*m_panel, "checkBox_FullColorMode")->click();
    child<QPushButton>(*m_panel, "pushButton_Up")->click();
    QTest::mousePress(child<BasicColorArea>(*m_panel, "widget_BasicColor")->presetItems().at(2), Qt::LeftButton);
    QVERIFY(log.names.isEmpty());
    QCOMPARE(fileBytes(), before);

    m_panel->m_isSideLightSelected = true;
    m_panel->brightnessSlider()->setValue(2);
    // Preset 5 is the swatch the test expects to store pure blue.
    QTest::mousePress(child<BasicColorArea>(*m_panel, "widget_BasicColor")->presetItems().at(5), Qt::LeftButton);
    QCOMPARE(log.changes(), QStringList({ "changed 2 1", "changed 0 1" }));
    const colorInfoData side = stored(1, 1);
    QCOMPARE(side.ledBrightness, 2);
    QCOMPARE(modeColor(side), QColor(0, 0, 255));
    // The keys zone gains no item from edits to the side light.
    QCOMPARE(stored(0, 1).ledType, -1);
}

// Effect 3 has no stored item. The panel shows defaults (red, full colour, brightness and speed 3,
// no directions) only in memory, and the file stays unchanged.
void tst_ColorWheelTool::zoneWithoutItemShowsDefaults()
{
    const QByteArray before = fileBytes();
    PanelLog log(*m_panel);
    // The maxima are changed before the load, so the slider positions asserted below are taken
    // under these maxima rather than init's.
    m_panel->setSpeedAndBrightnessMaxNum(5, 4);
    m_panel->setLedSelMode(0, 3, 0);

    QCOMPARE(editsColor(*m_panel), QColor(255, 0, 0));
    QVERIFY(child<QCheckBox>(*m_panel, "checkBox_FullColorMode")->isChecked());
    QCOMPARE(m_panel->speedSlider()->value(), 4);
    QCOMPARE(m_panel->brightnessSlider()->value(), 3);
    const colorInfoData record = m_panel->m_colorInfoData;
    QCOMPARE(record.ledType, 3);
    QCOMPARE(record.ledBrightness, 3);
    QCOMPARE(record.ledSpeed, 3);
    QCOMPARE(modeColor(record), QColor(255, 0, 0));
    QCOMPARE(record.ledModeType, 1);
    QCOMPARE(visibleDirections(*m_panel), QString("hidden"));
    QCOMPARE(log.names, QStringList({ "keys 2" }));
    QCOMPARE(fileBytes(), before);
}

// Loading a new effect stores its default item. Loading it a second time must not store a
// duplicate, so the raw XML holds exactly one ledType="12".
void tst_ColorWheelTool::newEffectAppendsItsDefaultItem()
{
    PanelLog log(*m_panel);
    m_panel->setLedSelMode(0, 2, 0);
    m_panel->setLedType(12, 0);
    m_panel->setLedType(12, 0);

    // Counts the attribute text in the raw file, so a duplicate item would show up as 2.
    QCOMPARE(readBytes(QFile::decodeName(m_path)).count("ledType=\"12\""), 1);
    const colorInfoData item = stored(0, 12);
    QCOMPARE(item.ledBrightness, 3);
    QCOMPARE(item.ledSpeed, 3);
    QCOMPARE(item.ledDirection, 2);
    QCOMPARE(modeColor(item), QColor(255, 0, 0));
    QCOMPARE(visibleDirections(*m_panel), QString("Up Down"));
    QCOMPARE(checkedDirections(*m_panel), QString("Up"));
    // This effect hides the speed slider while still offering Up and Down, with Up checked by
    // default.
    QVERIFY(!child<QFrame>(*m_panel, "frame_SliderSpeed")->isVisibleTo(m_panel.get()));
    QVERIFY(log.names.contains("keys 12"));
    QCOMPARE(m_panel->m_colorInfoData.ledType, 12);
}

// A load shows the stored values; it neither stores nor reports a change,
// whatever the effect shown before.
void tst_ColorWheelTool::loadingAppliesNothing()
{
    QVERIFY(m_store.addLightInfo(m_path, "1", colorInfoData { 0, 2, 1, 2, 9, 8, 7, 6, 5, 4, 3, 0, 0, 0 }));
    showKeyboard(0, 1);
    // Typing into an edit applies while effect 1 is shown, so before is taken afterwards. That way
    // only the effect change is checked.
    child<QLineEdit>(*m_panel, "lineEdit_R")->setText("40");
    const QByteArray before = fileBytes();
    PanelLog log(*m_panel);

    // Effect 2 has a stored item: brightness 1, speed 2, direction 3 and colour 9,8,7. Direction 3
    // is expected to check the Down button.
    m_panel->setLedType(2, 0);
    QVERIFY(log.changes().isEmpty());
    QCOMPARE(fileBytes(), before);
    const colorInfoData shown = m_panel->m_colorInfoData;
    QCOMPARE(shown.ledBrightness, 1);
    QCOMPARE(shown.ledSpeed, 2);
    QCOMPARE(shown.ledDirection, 3);
    QCOMPARE(editsColor(*m_panel), QColor(9, 8, 7));
    QCOMPARE(checkedDirections(*m_panel), QString("Down"));
    QVERIFY(!child<QCheckBox>(*m_panel, "checkBox_FullColorMode")->isChecked());
    QCOMPARE(m_panel->brightnessSlider()->value(), 1);
}

// Each row gives a device kind, a zone and an effect. It then lists the expected visibleDirections
// text and whether the speed frame, brightness frame, full-colour box with the bottom-colour
// button, and the two colour frames are visible.
void tst_ColorWheelTool::rowsPerEffect_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("effect");
    QTest::addColumn<QString>("directions");
    QTest::addColumn<bool>("speed");
    QTest::addColumn<bool>("brightness");
    QTest::addColumn<bool>("colourMode");
    QTest::addColumn<bool>("colours");
    QTest::newRow("keys Static") << kKeyboard << 0 << 0 << "hidden" << false << true << false << true;
    QTest::newRow("keys Breath") << kKeyboard << 0 << 1 << "hidden" << true << true << true << true;
    QTest::newRow("keys Wave") << kKeyboard << 0 << 2 << "Left Right Up Down Gather Dispersion" << true << true << true
                               << true;
    QTest::newRow("keys Radar") << kKeyboard << 0 << 4 << "CW UnCW" << true << true << true << true;
    QTest::newRow("keys Aurora") << kKeyboard << 0 << 7 << "Gather Dispersion" << true << true << true << true;
    QTest::newRow("keys Custom") << kKeyboard << 0 << 10 << "hidden" << false << true << false << true;
    QTest::newRow("keys Striation") << kKeyboard << 0 << 15 << "CW UnCW" << true << true << true << true;
    QTest::newRow("keys Musical Rhythm") << kKeyboard << 0 << 100 << "hidden" << false << true << true << true;
    // An unknown effect shows the direction frame with no button in it, so the expected string is
    // empty rather than "hidden".
    QTest::newRow("keys unknown 13") << kKeyboard << 0 << 13 << "" << true << true << true << true;
    QTest::newRow("side Wave") << kKeyboard << 1 << 2 << "hidden" << true << true << true << true;
    QTest::newRow("side Neon") << kKeyboard << 1 << 4 << "hidden" << true << true << true << true;
    // The side light's Close hides speed, brightness and colour mode but keeps the colour frames.
    QTest::newRow("side Close") << kKeyboard << 1 << 5 << "hidden" << false << false << false << true;
    QTest::newRow("around Static") << kMouse << 0 << 0 << "hidden" << false << true << false << true;
    QTest::newRow("around Wave") << kMouse << 0 << 2 << "hidden" << true << true << true << true;
    // The DPI effects hide the colour frames as well.
    QTest::newRow("around DPI") << kMouse << 0 << 7 << "hidden" << false << true << false << false;
    QTest::newRow("around Ripple") << kMouse << 0 << 8 << "hidden" << false << true << true << true;
    QTest::newRow("scroll Static") << kMouse << 1 << 0 << "hidden" << false << true << false << true;
    QTest::newRow("scroll Neon") << kMouse << 1 << 1 << "hidden" << true << true << true << true;
    QTest::newRow("logo DPI") << kMouse << 2 << 3 << "hidden" << false << true << false << false;
}

// Mouse rows switch the device kind and load profile 3, because profiles 1 and 2 are keyboard
// profiles.
void tst_ColorWheelTool::rowsPerEffect()
{
    QFETCH(int, kind);
    QFETCH(int, zone);
    QFETCH(int, effect);
    QFETCH(QString, directions);
    QFETCH(bool, speed);
    QFETCH(bool, brightness);
    QFETCH(bool, colourMode);
    QFETCH(bool, colours);
    m_panel->m_deviceType = kind;
    m_panel->setCurrentProfile(m_path, &m_store, kind == kMouse ? 3 : 1);
    // From the side light's Close, so every row has to come back.
    if (kind == kKeyboard)
        showKeyboard(1, 5);
    m_panel->setLedSelMode(zone, effect, 0);
    m_panel->setLedType(effect, 0);

    ColorWheelTool *panel = m_panel.get();
    QCOMPARE(visibleDirections(*panel), directions);
    QCOMPARE(child<QFrame>(*panel, "frame_SliderSpeed")->isVisibleTo(panel), speed);
    QCOMPARE(child<QFrame>(*panel, "frame_SliderBrightness")->isVisibleTo(panel), brightness);
    QCOMPARE(child<QCheckBox>(*panel, "checkBox_FullColorMode")->isVisibleTo(panel), colourMode);
    QCOMPARE(child<QPushButton>(*panel, "pushButton_afterColor")->isVisibleTo(panel), colourMode);
    QCOMPARE(child<QFrame>(*panel, "frame_Color")->isVisibleTo(panel), colours);
    QCOMPARE(child<QFrame>(*panel, "frame_2")->isVisibleTo(panel), colours);
    // After any selection, the top-colour button is the checked one and the colour build-up frame
    // stays hidden.
    QVERIFY(child<QPushButton>(*panel, "pushButton_beforeColor")->isChecked());
    QVERIFY(!child<QFrame>(*panel, "frame_colorBuildUp")->isVisibleTo(panel));
}

// The send signal that OK is expected to emit for each zone. The mouse signal carries its zone.
void tst_ColorWheelTool::okStoresSendsRecordsThenSucceeds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("send");
    QTest::newRow("keys") << kKeyboard << 0 << "sendKeys";
    QTest::newRow("side light") << kKeyboard << 1 << "sendSide";
    QTest::newRow("mouse logo") << kMouse << 2 << "sendMouse 2";
}

// setLedSelMode with no stored item leaves the file empty for effect 1. OK must then store the
// item and emit the send and success signals in order.
void tst_ColorWheelTool::okStoresSendsRecordsThenSucceeds()
{
    QFETCH(int, kind);
    QFETCH(int, zone);
    QFETCH(QString, send);
    const char *profile = kind == kMouse ? "3" : "1";
    m_panel->m_deviceType = kind;
    m_panel->setCurrentProfile(m_path, &m_store, kind == kMouse ? 3 : 1);
    m_panel->setLedSelMode(zone, 1, 0); // no item yet
    QVERIFY(!m_store.hasLightInfo(m_path, profile, zone, 1));

    // What each signal's receiver finds in the file when it runs.
    QStringList seen;
    // Records, at the moment each receiver runs, whether effect 1's item exists and what
    // getLightUsingIndex returns. This pins down what OK has written before each signal.
    auto look = [&](const QString &name) {
        seen << QString("%1 item %2 using %3")
                    .arg(name)
                    .arg(m_store.hasLightInfo(m_path, profile, zone, 1))
                    .arg(m_store.getLightUsingIndex(m_path, profile, zone));
    };
    // The connections have this as context and are removed when cleanup destroys the panel.
    connect(m_panel.get(), &ColorWheelTool::sigSendSetKeyboardColorData, this, [&] { look("sendKeys"); });
    connect(m_panel.get(), &ColorWheelTool::sigSendSetSideColorData, this, [&] { look("sendSide"); });
    connect(m_panel.get(), &ColorWheelTool::sigSendSetMouseColorData, this,
        [&](int z) { look(QString("sendMouse %1").arg(z)); });
    connect(m_panel.get(), &ColorWheelTool::sigSetLightEffectSuccessful, this, [&] { look("success"); });

    child<QPushButton>(*m_panel, "pushButton_OK")->click();
    // The item already exists when the send signal runs, and the using index differs between the
    // send signal and success. This fixes the order of the writes relative to the two signals.
    QCOMPARE(seen, QStringList({ send + " item 1 using 2", "success item 1 using 1" }));
    const colorInfoData item = stored(zone, 1, profile);
    QCOMPARE(item.ledKeyboardOrSide, zone);
    QCOMPARE(item.ledBrightness, 3);
    QCOMPARE(modeColor(item), QColor(255, 0, 0));
}

// Cancel reports only the zone being cancelled. It writes nothing and leaves the in-memory
// direction as it was.
void tst_ColorWheelTool::cancelOnlySignals()
{
    showKeyboard(0, 2);
    const QByteArray before = fileBytes();
    const colorInfoData shown = m_panel->m_colorInfoData;
    PanelLog log(*m_panel);
    child<QPushButton>(*m_panel, "pushButton_Cancel")->click();
    QCOMPARE(log.names, QStringList({ "cancel 0" }));
    QCOMPARE(fileBytes(), before);
    QCOMPARE(m_panel->m_colorInfoData.ledDirection, shown.ledDirection);
}

// The stored direction 9 has no button, so none is checked. Clicking Gather checks only Gather,
// reports once and stores direction 5.
void tst_ColorWheelTool::directionOutsideTheButtons()
{
    QVERIFY(m_store.addLightInfo(m_path, "1", colorInfoData { 0, 2, 3, 3, 255, 0, 0, 0, 0, 0, 9, 1, 0, 0 }));
    m_panel->setLedSelMode(0, 2, 0);
    QCOMPARE(checkedDirections(*m_panel), QString());
    PanelLog log(*m_panel);
    child<QPushButton>(*m_panel, "pushButton_Gather")->click();
    QCOMPARE(checkedDirections(*m_panel), QString("Gather"));
    QCOMPARE(log.changes(), QStringList({ "changed 4 0" }));
    QCOMPARE(stored(0, 2).ledDirection, 5);
}

// A hand-edited profile with colours outside 0..255 and swatch slots the
// panel has no button for is shown within range, and nothing is lost.
void tst_ColorWheelTool::handEditedValuesStayInRange()
{
    // Main colour 999,-4,128 and bottom red 300 are outside 0..255. The test expects them shown as
    // 255,0,128 with bottom red 255.
    QVERIFY(m_store.addLightInfo(m_path, "1", colorInfoData { 0, 1, 3, 3, 999, -4, 128, 300, 0, 0, 0, 1, 0, 0 }));
    // Slot 40 and slot -3 are outside the nine add buttons, and the colour 300,-1,7 is out of
    // range. Both swatches must still be listed, with the colour clamped to 255,0,7.
    QVERIFY(m_store.addCustomColor(m_path, "1", customColorInfo { 40, 1, 300, -1, 7, 128 }));
    QVERIFY(m_store.addCustomColor(m_path, "1", customColorInfo { -3, 1, 1, 2, 3, 128 }));
    // Reloads the profile so the custom colours added after init are read in.
    m_panel->setCurrentProfile(m_path, &m_store, 1);
    showKeyboard(0, 1);
    QCOMPARE(editsColor(*m_panel), QColor(255, 0, 128));
    QCOMPARE(modeColor(m_panel->m_colorInfoData), QColor(255, 0, 128));
    QCOMPARE(m_panel->m_colorInfoData.ledBgR, 255);

    auto *swatches = child<BasicColorArea>(*m_panel, "widget_BasicColor");
    QCOMPARE(swatches->addedItems().size(), 2);
    QCOMPARE(swatchOfSlot(swatches, 40)->m_color, QColor(255, 0, 7));
    // Swatches in unknown slots must not hide any of the add buttons 0 to 8.
    for (int slot = 0; slot < 9; ++slot)
        QVERIFY(swatches->addButton(slot)->isVisibleTo(swatches));
}

// The profile path points to a file that doesn't exist. Each call in showKeyboard still reports
// the keyboard type, and OK still reports success without creating the file.
void tst_ColorWheelTool::missingFileLoadsNothing()
{
    const QByteArray missing = pathIn(*m_dir, "gone.xml");
    m_panel->setCurrentProfile(missing, &m_store, 1);
    PanelLog log(*m_panel);
    showKeyboard(0, 2);
    QCOMPARE(log.names, QStringList({ "keys 2", "keys 2" }));
    m_panel->brightnessSlider()->setValue(1);
    child<QPushButton>(*m_panel, "pushButton_OK")->click();
    QVERIFY(!QFile::exists(QFile::decodeName(missing)));
    QVERIFY(log.names.contains("success"));
}

// Zones outside the device: 2 and -1 on a keyboard, 3 on a mouse.
void tst_ColorWheelTool::zoneOutsideTheDeviceStoresNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("zone");
    QTest::newRow("keyboard zone 2") << kKeyboard << 2;
    QTest::newRow("keyboard zone -1") << kKeyboard << -1;
    QTest::newRow("mouse zone 3") << kMouse << 3;
}

// The profile has a light2 element for keyboards too; nothing fills it.
void tst_ColorWheelTool::zoneOutsideTheDeviceStoresNothing()
{
    QFETCH(int, kind);
    QFETCH(int, zone);
    m_panel->m_deviceType = kind;
    m_panel->setCurrentProfile(m_path, &m_store, kind == kMouse ? 3 : 1);
    const QByteArray before = fileBytes();
    PanelLog log(*m_panel);
    // Selecting, loading, moving brightness and pressing OK must leave the file unchanged and emit
    // no keyboard type signal, yet still end with success.
    m_panel->setLedSelMode(zone, 1, 0);
    m_panel->setLedType(1, 0);
    m_panel->brightnessSlider()->setValue(0);
    child<QPushButton>(*m_panel, "pushButton_OK")->click();
    QCOMPARE(fileBytes(), before);
    QVERIFY(log.names.filter("keys").isEmpty());
    QVERIFY(log.names.contains("success"));
}

// A press on the disc reports the picked colour through sigGetRGB and shows it in the edits.
// Nothing is applied until the release, which reports once and stores exactly that colour.
void tst_ColorWheelTool::discPressAppliesOnRelease()
{
    showKeyboard(0, 1);
    const QByteArray before = fileBytes();
    PanelLog log(*m_panel);
    SVColorArea *wheel = m_panel->colorWheel();
    QSignalSpy picked(wheel, &SVColorArea::sigGetRGB);

    QTest::mousePress(wheel, Qt::LeftButton, {}, QPoint(40, 70));
    QCOMPARE(picked.count(), 1);
    // The first emission's three arguments are the red, green and blue components.
    const QColor colour(picked.at(0).at(0).toInt(), picked.at(0).at(1).toInt(), picked.at(0).at(2).toInt());
    QCOMPARE(editsColor(*m_panel), colour);
    QVERIFY(log.changes().isEmpty());
    QCOMPARE(fileBytes(), before);

    QTest::mouseRelease(wheel, Qt::LeftButton, {}, QPoint(40, 70));
    QCOMPARE(log.changes(), QStringList({ "changed 0 0" }));
    QCOMPARE(modeColor(stored(0, 1)), colour);
}

// The preset swatch pressed first, and the colour the test expects after setting the ring to value
// 50.
void tst_ColorWheelTool::ringDarkensTheBase_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QColor>("darkened");
    // Red at half value: 255 becomes 127 after truncation.
    QTest::newRow("red") << 0 << QColor(127, 0, 0);
    QTest::newRow("white stays grey") << 8 << QColor(127, 127, 127);
    // The ring sets the value itself, so it lights black up to the same grey.
    QTest::newRow("black becomes grey") << 7 << QColor(127, 127, 127);
}

// The swatch press applies on its own, so the log is built after it and only counts the ring.
void tst_ColorWheelTool::ringDarkensTheBase()
{
    QFETCH(int, preset);
    QFETCH(QColor, darkened);
    showKeyboard(0, 1);
    QTest::mousePress(child<BasicColorArea>(*m_panel, "widget_BasicColor")->presetItems().at(preset), Qt::LeftButton);
    PanelLog log(*m_panel);

    SVColorArea *wheel = m_panel->colorWheel();
    QTest::mousePress(wheel, Qt::LeftButton, {}, QPoint(79, 150)); // ring value 50
    QCOMPARE(editsColor(*m_panel), darkened);
    QVERIFY(log.changes().isEmpty());
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, QPoint(79, 150));
    QCOMPARE(log.changes(), QStringList({ "changed 0 0" }));
    QCOMPARE(modeColor(stored(0, 1)), darkened);
}

// The panel is shown and the ring set to 75 first. Repeated repaints, grabs and event processing
// afterwards must emit nothing and leave the file as it was, so painting never applies a colour.
void tst_ColorWheelTool::repaintsWriteNothing()
{
    showKeyboard(0, 1);
    m_panel->show();
    SVColorArea *wheel = m_panel->colorWheel();
    QTest::mousePress(wheel, Qt::LeftButton, {}, QPoint(150, 79));
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, QPoint(150, 79));
    QCOMPARE(int(wheel->valueRotate()), 75);
    const QByteArray before = fileBytes();
    PanelLog log(*m_panel);

    for (int i = 0; i < 3; ++i) {
        wheel->repaint();
        m_panel->grab();
    }
    QCoreApplication::processEvents();
    QVERIFY(log.names.isEmpty());
    QCOMPARE(fileBytes(), before);
}

// Pressing a swatch applies even when its colour is already shown. An edit reporting its unchanged
// value does not apply.
void tst_ColorWheelTool::swatchAlwaysAppliesTypingOnlyOnChange()
{
    showKeyboard(0, 1); // red
    PanelLog log(*m_panel);
    QTest::mousePress(child<BasicColorArea>(*m_panel, "widget_BasicColor")->presetItems().at(0), Qt::LeftButton);
    QCOMPARE(log.changes(), QStringList({ "changed 0 0" }));

    // The value already shown, as the edit reports it, changes nothing.
    emit child<QLineEdit>(*m_panel, "lineEdit_R")->textChanged("255");
    QCOMPARE(log.changes().size(), 1);

    // A swatch of another colour applies once, not once per component.
    QTest::mousePress(child<BasicColorArea>(*m_panel, "widget_BasicColor")->presetItems().at(4), Qt::LeftButton);
    QCOMPARE(log.changes().size(), 2);
    // A swatch of another colour sets all three edits but counts one change, and the later edit of
    // blue counts one more.
    QCOMPARE(editsColor(*m_panel), QColor(0, 255, 255));
    child<QLineEdit>(*m_panel, "lineEdit_B")->setText("100");
    QCOMPARE(log.changes().size(), 3);
    QCOMPARE(modeColor(stored(0, 1)), QColor(0, 255, 100));
}

// What is typed into the green edit, the text the edit then shows, and the green that ends up
// stored and in the record.
void tst_ColorWheelTool::editValues_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("green");
    // Values outside 0..255 fall back to the previous 20. Empty or non-numeric text becomes 0.
    QTest::newRow("300 falls back") << "300"
                                    << "20" << 20;
    QTest::newRow("-5 falls back") << "-5"
                                   << "20" << 20;
    QTest::newRow("empty is 0") << ""
                                << "0" << 0;
    QTest::newRow("abc is 0") << "abc"
                              << "0" << 0;
    QTest::newRow("in range") << "77"
                              << "77" << 77;
}

// Each of the three setText calls applies on its own, so the stored colour is already 10,20,30
// before green is retyped.
void tst_ColorWheelTool::editValues()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, green);
    showKeyboard(0, 1);
    child<QLineEdit>(*m_panel, "lineEdit_R")->setText("10");
    child<QLineEdit>(*m_panel, "lineEdit_G")->setText("20");
    child<QLineEdit>(*m_panel, "lineEdit_B")->setText("30");
    QCOMPARE(modeColor(stored(0, 1)), QColor(10, 20, 30));

    QTest::mouseClick(child<QLineEdit>(*m_panel, "lineEdit_G"), Qt::LeftButton);
    child<QLineEdit>(*m_panel, "lineEdit_G")->setText(typed);
    QCOMPARE(child<QLineEdit>(*m_panel, "lineEdit_G")->text(), shown);
    // The file and the in-memory record must agree on the resulting green.
    QCOMPARE(modeColor(stored(0, 1)), QColor(10, green, 30));
    QCOMPARE(modeColor(m_panel->m_colorInfoData), QColor(10, green, 30));
}

// The stored item has main colour 200,0,0 and bottom colour 0,40,80. Clicking the bottom-colour
// button only shows that colour, with no signal and no write.
void tst_ColorWheelTool::bottomColorShowsWithoutApplying()
{
    QVERIFY(m_store.addLightInfo(m_path, "1", colorInfoData { 0, 1, 3, 3, 200, 0, 0, 0, 40, 80, 0, 0, 0, 0 }));
    showKeyboard(0, 1);
    const QByteArray before = fileBytes();
    PanelLog log(*m_panel);
    child<QPushButton>(*m_panel, "pushButton_afterColor")->click();
    QCOMPARE(editsColor(*m_panel), QColor(0, 40, 80));
    QVERIFY(log.names.isEmpty());
    QCOMPARE(fileBytes(), before);

    SVColorArea *wheel = m_panel->colorWheel();
    QSignalSpy picked(wheel, &SVColorArea::sigGetRGB);
    // With the bottom colour as the target, a disc pick is stored into ledBgR/G/B, and the main
    // colour stays 200,0,0.
    QTest::mousePress(wheel, Qt::LeftButton, {}, QPoint(110, 60));
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, QPoint(110, 60));
    const colorInfoData item = stored(0, 1);
    QCOMPARE(QColor(item.ledBgR, item.ledBgG, item.ledBgB),
        QColor(picked.at(0).at(0).toInt(), picked.at(0).at(1).toInt(), picked.at(0).at(2).toInt()));
    QCOMPARE(modeColor(item), QColor(200, 0, 0));
}

// Typing 10,20,30 and clicking add button 4 stores one custom colour with slot 4, status 1 and
// transparency 128 in profile 1. Profile 2 shows none, and reloading profile 1 brings the swatch
// back.
void tst_ColorWheelTool::customColorKeptPerProfile()
{
    showKeyboard(0, 1);
    child<QLineEdit>(*m_panel, "lineEdit_R")->setText("10");
    child<QLineEdit>(*m_panel, "lineEdit_G")->setText("20");
    child<QLineEdit>(*m_panel, "lineEdit_B")->setText("30");
    child<BasicColorArea>(*m_panel, "widget_BasicColor")->addButton(4)->click();

    QList<customColorInfo> colors;
    m_store.getCustomColorList(m_path, "1", colors);
    QCOMPARE(colors.size(), 1);
    const customColorInfo &c = colors.at(0);
    QCOMPARE(QList<int>({ c.index, c.actionStatus, c.colorR, c.colorG, c.colorB, c.transparentNum }),
        QList<int>({ 4, 1, 10, 20, 30, 128 }));

    m_panel->setCurrentProfile(m_path, &m_store, 2);
    // Flushes deleteLater deletions so the swatches of profile 1 are gone before the empty-list
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(child<BasicColorArea>(*m_panel, "widget_BasicColor")->addedItems().isEmpty());
    m_panel->setCurrentProfile(m_path, &m_store, 1);
    BasicColorItem *swatch = swatchOfSlot(child<BasicColorArea>(*m_panel, "widget_BasicColor"), 4);
    QVERIFY(swatch);
    QCOMPARE(swatch->m_color, QColor(10, 20, 30));

    // Deleting it removes it from the profile too.
    child<BasicColorArea>(*m_panel, "widget_BasicColor")->show();
    // A right-click on the swatch opens the delete popup. Its button removes the colour from the
    // profile file as well as from the panel.
    QTest::mousePress(swatch, Qt::RightButton);
    child<BasicColorArea>(*m_panel, "widget_BasicColor")
        ->deletePopup()
        ->findChild<deleteBasicColorItemTool *>()
        ->button()
        ->click();
    colors.clear();
    m_store.getCustomColorList(m_path, "1", colors);
    QVERIFY(colors.isEmpty());
}

// The button of the colour being edited wears the theme's accent frame.
void tst_ColorWheelTool::colourButtonsShowTheTarget()
{
    QVERIFY(m_store.addLightInfo(m_path, "1", colorInfoData { 0, 1, 3, 3, 200, 0, 0, 0, 40, 80, 0, 1, 0, 0 }));
    m_panel->changAppTheme();
    showKeyboard(0, 1);
    m_panel->show();
    const QStringList accentText = DDataManager::instance()->m_themeColor.TextCheckedColor.split(',');
    const QColor accent(accentText.value(0).toInt(), accentText.value(1).toInt(), accentText.value(2).toInt());
    // Samples one pixel inside the button (the fill) and one on its left edge (the frame).
    // Coordinates are scaled by the device pixel ratio, so high-DPI grabs hit the same logical
    // point.
    auto pixels = [this](const char *name) {
        const QImage image = child<QPushButton>(*m_panel, name)->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        return qMakePair(image.pixelColor(int(10 * ratio), int(10 * ratio)), image.pixelColor(0, int(10 * ratio)));
    };
    // Initially the top button is the target, so only it has the accent frame. The bottom button's
    // edge has the same colour as its fill.
    QCOMPARE(pixels("pushButton_beforeColor"), qMakePair(QColor(200, 0, 0), accent));
    QCOMPARE(pixels("pushButton_afterColor"), qMakePair(QColor(0, 40, 80), QColor(0, 40, 80)));

    // Switching to the bottom colour moves the accent frame to the bottom button.
    child<QPushButton>(*m_panel, "pushButton_afterColor")->click();
    QCOMPARE(pixels("pushButton_beforeColor"), qMakePair(QColor(200, 0, 0), QColor(200, 0, 0)));
    QCOMPARE(pixels("pushButton_afterColor"), qMakePair(QColor(0, 40, 80), accent));
}

// QTEST_MAIN builds the application and runs every private slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_ColorWheelTool)
#include "tst_colorwheeltool.moc"
