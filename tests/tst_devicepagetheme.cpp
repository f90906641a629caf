// Tests of the device page's colour theme and language refresh: what a
// change restyles or retranslates, and the selections it keeps.
#include "app/ddatamanager.h"
#include "devicepage/ddevicepage.h"
#include "devicepagetestsupport.h"
#include "keys/dchangprofilepage.h"
#include "keys/dmacrocmdpage.h"
#include "keys/keyboardpage.h"
#include "lcd/dlcdscreenabout.h"
#include "lighting/slidertoolarea.h"
#include "mouse/ddpiconfiglistitem.h"
#include "mouse/dmouseconfigview.h"
#include "mouse/dmouseviews.h"
#include "store/xmlinterface.h"
#include "testsupport.h"
#include "ui_ddevicepage.h"
#include "widgets/batteryitem.h"
#include "widgets/cbnotice.h"
#include "widgets/custombutton.h"
#include "widgets/themecolorparse.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>
#include <QDir>
#include <QTranslator>
#include <QPushButton>
#include <QtTest>

namespace {
// Every colour distinct, so a sheet shows which key filled it.
ThemeColor fixtureTheme()
{
    // Each key gets a counter k starting at 1 and the text "k,100+k,200-k,50+k"; the first key
    // gets "1,101,199,51", the fifth "5,105,195,55".
    ThemeColor theme;
    int k = 0;
#define ZEVRIN_FIXTURE_FIELD(name)                                                                                     \
    ++k;                                                                                                               \
    theme.name = QString("%1,%2,%3,%4").arg(k).arg(100 + k).arg(200 - k).arg(50 + k);
    // The key list macro expands ZEVRIN_FIXTURE_FIELD once per colour key, in the list's order.
    ZEVRIN_THEME_COLOR_KEYS(ZEVRIN_FIXTURE_FIELD)
#undef ZEVRIN_FIXTURE_FIELD
    theme.TextFont = "Fixture Sans";
    return theme;
}

// Looks a key up by its field name and gives an empty string for any name not in the key list,
// which lets sheetsTakeTheirKeys fail on a misspelt key.
QString field(const ThemeColor &theme, const QString &key)
{
#define ZEVRIN_FIXTURE_LOOKUP(name)                                                                                    \
    if (key == #name)                                                                                                  \
        return theme.name;
    ZEVRIN_THEME_COLOR_KEYS(ZEVRIN_FIXTURE_LOOKUP)
#undef ZEVRIN_FIXTURE_LOOKUP
    return QString();
}

// Everything a restyle writes: every sheet, the fonts the page sets, the
// selector colours. (Fonts that sheets give come with polishing, whenever
// the toolkit gets to it, so they are left out.)
QStringList look(DDevicePage &page)
{
    // One line per child widget, in findChildren order; comparing two of these lists also fails if
    // a restyle adds or drops child widgets.
    QStringList state;
    for (QWidget *w : page.findChildren<QWidget *>()) {
        QString line = w->objectName() + " " + w->styleSheet();
        if (auto *button = qobject_cast<CustomButton *>(w))
            line += QString(" %1 %2 %3 %4 %5 %6")
                        .arg(button->selectedBackground().name(QColor::HexArgb),
                            button->hoverBackground().name(QColor::HexArgb),
                            button->normalBackground().name(QColor::HexArgb),
                            button->captionColor().name(QColor::HexArgb),
                            button->selectedCaptionColor().name(QColor::HexArgb), button->fontFamily());
        state << line;
    }
    // Only these widgets' fonts are recorded, the ones the page sets directly.
    for (QWidget *w : std::initializer_list<QWidget *> { page.ui->label_currentProfileName, page.ui->label_ProductName,
             page.ui->label_DeviceName, page.ui->label_Mode, page.ui->checkBox_LightSynchronize, page.ui->label_2,
             page.ui->label_Tip, page.m_notice })
        state << w->objectName() + " " + w->font().toString();
    state << page.m_notice->backgroundColor().name(QColor::HexArgb) << page.m_notice->textColor().name(QColor::HexArgb);
    return state;
}

// The page's widgets the sheet table names (other forms inside the page
// reuse some of these names).
QWidget *styled(DDevicePage &page, const QString &name)
{
    // Names not in the table give a null pointer from QMap::value, which sheetsTakeTheirKeys
    // reports with the name.
    Ui::DDevicePage *ui = page.ui;
    const QMap<QString, QWidget *> widgets { { "frame_10", ui->frame_10 },
        { "scrollAreaWidgetContents", ui->scrollAreaWidgetContents }, { "frame", ui->frame },
        { "frame_31", ui->frame_31 }, { "frame_13", ui->frame_13 }, { "frame_9", ui->frame_9 },
        { "frame_StatusShow", ui->frame_StatusShow }, { "widget_profile", ui->widget_profile },
        { "frame_7", ui->frame_7 }, { "frame_ModeSelect", ui->frame_ModeSelect },
        { "lineEdit_OnboardModifyProfileName", ui->lineEdit_OnboardModifyProfileName },
        { "toolButton_OnboardDownload", ui->toolButton_OnboardDownload },
        { "comboBox_OnboardProfile", ui->comboBox_OnboardProfile }, { "label_Tip", ui->label_Tip },
        { "label_MacroGroup", ui->label_MacroGroup }, { "frame_16", ui->frame_16 } };
    return widgets.value(name);
}

struct TranslatorScope
{
    QTranslator translator;
    // Short-circuits, so a translation file that fails to load is never installed and load returns
    // false.
    bool load() { return translator.load(testTranslation()) && QCoreApplication::installTranslator(&translator); }
    // Removes the translator on every exit from the test, including after a failed check, so later
    // tests see the untranslated texts.
    ~TranslatorScope() { QCoreApplication::removeTranslator(&translator); }
};

// Stands in for the main window: the device page is see-through in places
// and shows the window's colour there.
struct windowHost : QWidget
{
    windowHost()
    {
        // The sheet is keyed to this name so it colours only the host itself and no child widget.
        setObjectName("host");
        // Reads the theme when the host is built, so a test must load its theme before creating
        // the host.
        setStyleSheet(QString("QWidget#host{background-color: rgb(%1);}")
                          .arg(DDataManager::instance()->m_themeColor.MainWidgetBgColor));
    }
};

// The most frequent colour of the area: what a text there is drawn on.
QColor backgroundOf(const QImage &image, const QRect &area)
{
    // Alpha is forced to opaque so pixels that differ only in alpha count as one colour.
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    // No key in counts is 0 once alpha is forced, so counts.value(0) is 0 and the first colour
    // seen replaces it; a tie keeps whichever colour the hash visits first.
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(most))
            most = it.key();
    return QColor(most);
}

// The contrast of a text widget's colour (from its style sheet) with what
// the window paints under it.
double shownContrast(QWidget *text, QWidget *window)
{
    // Polishing applies the style sheets, so the palette read next holds the sheet's text colour
    // rather than the default.
    window->ensurePolished();
    text->ensurePolished();
    const QColor ink = text->palette().color(text->foregroundRole());
    // The text's rectangle in the window's coordinates, matching the grabbed image.
    const QRect area(text->mapTo(window, QPoint(0, 0)), text->size());
    // Text pixels are usually fewer than the ground they sit on, so the most frequent colour in
    // the rectangle stands for the background.
    const QColor ground = backgroundOf(window->grab().toImage(), area);
    return themecolor::contrastRatio(ink, ground);
}
} // namespace

class tst_DevicePageTheme : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void textsReadableInEveryTheme_data();
    void textsReadableInEveryTheme();
    void comboPopupsAndSlidersTakeAccent_data();
    void comboPopupsAndSlidersTakeAccent();
    void bottomPanelHasNoLightFrame();
    void sheetsTakeTheirKeys_data();
    void sheetsTakeTheirKeys();
    void selectorColours_data();
    void selectorColours();
    void toastAndBattery();
    void sameThemeTwiceSameLook();
    void listAreasSeeThrough();
    void customKeysMarkedOnKeyTabs_data();
    void customKeysMarkedOnKeyTabs();
    void mouseCaptionsFollowProfile();
    void beforeAnyDevice();
    void languageKeepsSelections_data();
    void languageKeepsSelections();
    void languageOnboardButtons();
    void languageKeepsKeyboardKeyList();
    void languageRecaptionsMouse();

private:
    // A profile file with profile 1 under the test's data folder.
    QByteArray makeProfile(DDevicePage &page);

    // Shared by every test function in this class; makeProfile writes into it.
    ScopedDataHome m_home;
    // One store for all tests; pages built in a test point at it, and it outlives them as a member
    // of the test object.
    xmlInterface m_store;
    // Filled in initTestCase and put back in cleanupTestCase, so the shared data manager leaves
    // this test class with the theme it came in with.
    ThemeColor m_savedTheme;
};

void tst_DevicePageTheme::initTestCase()
{
    m_savedTheme = DDataManager::instance()->m_themeColor;
}

void tst_DevicePageTheme::init()
{
    // Runs before each test function, undoing any loadTheme call or field a previous test changed.
    DDataManager::instance()->m_themeColor = fixtureTheme();
    DDataManager::instance()->m_bgImageIsUsing = true;
}

void tst_DevicePageTheme::cleanupTestCase()
{
    DDataManager::instance()->m_themeColor = m_savedTheme;
}

QByteArray tst_DevicePageTheme::makeProfile(DDevicePage &page)
{
    // A millisecond timestamp gives each call its own folder, so profiles from earlier tests do
    // not carry over.
    const QString folder = m_home.path() + "/profile-" + QString::number(QDateTime::currentMSecsSinceEpoch());
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(folder + "/zevrinProFile.xml");
    // Returns an empty array if either step fails; callers check for that before using the path.
    if (!m_store.createXmlFile(path.constData())
        || !m_store.createProfile(path.constData(), "1", "Profile1", "", "", 0))
        return QByteArray();
    // The page keeps a pointer to the test's store, not a copy of it.
    page.m_xmlInterface = &m_store;
    page.m_profileXmlPath = path;
    // Matches the id "1" given to createProfile above.
    page.m_currentProfileIndex = 1;
    return path;
}

void tst_DevicePageTheme::textsReadableInEveryTheme_data()
{
    QTest::addColumn<int>("theme");
    const char *const names[] = { "Black", "Light", "Blue", "Pink", "Other" };
    // Theme numbers 0 to 4 in the order of names, so row "Black" loads theme 0.
    for (int theme = 0; theme < 5; ++theme)
        QTest::newRow(names[theme]) << theme;
}

// The on-board help, the sniper level, "Enable X/Y" and the LCD dialog's
// hovered buttons once drew the accent colour on a background of about its
// own lightness; every text reaches 4.5:1 in every built-in theme.
void tst_DevicePageTheme::textsReadableInEveryTheme()
{
    QFETCH(int, theme);
    DDataManager *data = DDataManager::instance();
    data->m_bgImageIsUsing = false;
    // Loaded before the host window is built so windowHost picks up this theme's window colour.
    data->loadTheme(theme);

    windowHost window;
    window.resize(1382, 844);
    DDevicePage page(&window);
    page.resize(1382, 844);
    page.changAppTheme();
    // These frames may start hidden, and a hidden widget is not painted by grab, so they are shown
    // before measuring.
    page.ui->frame_HidDeviceTypeChang->show();
    page.ui->frame_ModeSelect->show();
    page.ui->toolButton_Explain->show();
    page.ui->stackedWidget_KeyboardArea->setCurrentWidget(page.ui->page_KeyboardShow);
    // The help button must be visible within the page, or the contrast below would measure a spot
    // it is not painted on.
    QVERIFY(page.ui->toolButton_Explain->isVisibleTo(&page));
    QCOMPARE(page.ui->toolButton_Explain->text(), QString("?"));
    const double help = shownContrast(page.ui->toolButton_Explain, &window);
    // 4.5:1 is the threshold every text check in this file uses.
    QVERIFY2(help >= 4.5, qPrintable(QString("on-board help %1").arg(help)));

    windowHost viewWindow;
    DmouseConfigView view(&viewWindow);
    view.setSupportEnableXY(true);
    view.changAppTheme(); // rebuilds its rows (none without a profile)
    auto *rows = view.findChild<QWidget *>("scrollAreaWidgetContents");
    // A row built by hand and put at the top of the list, since the view has no rows without a
    // profile.
    auto *sniper = new DDpiConfigListItem(6, rows);
    // Assumes the contents widget's layout is a box layout.
    static_cast<QBoxLayout *>(rows->layout())->insertWidget(0, sniper);
    sniper->show(); // as the view's own rows are
    auto *sniperLabel = sniper->findChild<QLabel *>("label_Sniper");
    auto *enableXY = view.findChild<QLabel *>("label_EnableXY");
    // Laid out as on screen, so each caption is measured in its own place.
    viewWindow.resize(view.sizeHint().expandedTo(QSize(400, 300)));
    viewWindow.show();
    // The grab is taken only once the window is on screen, so the captions are measured where the
    // layout places them.
    QVERIFY(QTest::qWaitForWindowExposed(&viewWindow));
    QCOMPARE(sniperLabel->text(), QString("Sniper"));
    QVERIFY(sniperLabel->isVisibleTo(&viewWindow));
    QVERIFY(enableXY->isVisibleTo(&viewWindow));
    const double sniperContrast = shownContrast(sniperLabel, &viewWindow);
    QVERIFY2(sniperContrast >= 4.5, qPrintable(QString("Sniper %1").arg(sniperContrast)));
    const double enableContrast = shownContrast(enableXY, &viewWindow);
    QVERIFY2(enableContrast >= 4.5, qPrintable(QString("Enable X/Y %1").arg(enableContrast)));

    // A hovered button of the LCD dialog: the theme's accent, and a text
    // readable on it.
    DLcdScreenAbout lcd;
    // Group 1 captures the hover rule's text colour and group 2 its background, and the match
    // depends on this exact spacing and order.
    const QRegularExpression hover("pushButton_OpenPicture:hover[^{]*\\{\\s*color: rgb\\(([^)]*)\\); "
                                   "background-color: rgb\\(([^)]*)\\)");
    const QRegularExpressionMatch match = hover.match(lcd.styleSheet());
    QVERIFY2(match.hasMatch(), qPrintable(lcd.styleSheet()));
    // Spaces are removed from the captured text before it is turned into an opaque colour.
    const QColor accent = themecolor::opaque(match.captured(2).remove(' '));
    QCOMPARE(accent, themecolor::opaque(data->m_themeColor.AllThemeColor));
    const double hovered = themecolor::contrastRatio(themecolor::opaque(match.captured(1).remove(' ')), accent);
    QVERIFY2(hovered >= 4.5, qPrintable(QString("LCD hover %1").arg(hovered)));
}

void tst_DevicePageTheme::comboPopupsAndSlidersTakeAccent_data()
{
    textsReadableInEveryTheme_data();
}

// The highlighted row of a combo box's list is the theme's accent with a
// text readable on it: the key panel's lists once drew it light grey on
// near-white, and the other lists and the LCD dialog's sliders red in every
// theme.
void tst_DevicePageTheme::comboPopupsAndSlidersTakeAccent()
{
    QFETCH(int, theme);
    DDataManager *data = DDataManager::instance();
    data->m_bgImageIsUsing = false;
    data->loadTheme(theme);
    // The colour every combo list's highlighted row must take in this theme.
    const QColor accent = themecolor::opaque(data->m_themeColor.TextCheckedColor);

    windowHost window;
    window.resize(1382, 844);
    DDevicePage page(&window);
    page.resize(1382, 844);
    page.changAppTheme();
    DChangProfilePage profiles(&window);
    profiles.changAppTheme();
    DMacroCmdPage macros(&window);
    macros.changAppTheme();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Three combos from three forms, each restyled by its own changAppTheme above.
    const QList<QComboBox *> combos { page.ui->comboBox_OnboardProfile,
        profiles.findChild<QComboBox *>("comboBox_Profile"), macros.findChild<QComboBox *>("comboBox_Macro") };
    for (QComboBox *combo : combos) {
        QVERIFY(combo);
        combo->addItem("One");
        combo->addItem("Two");
        combo->show();
        // The palette is read while the list is visible, so it is the one the shown list uses.
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        // QTRY_VERIFY keeps polling until the list shows or the default timeout runs out.
        QTRY_VERIFY(list->isVisible());
        const QPalette colours = list->palette();
        // Closed before the comparisons, so a failing check does not leave the popup open for the
        // next combo.
        combo->hidePopup();
        QCOMPARE(colours.color(QPalette::Highlight), accent);
        const double contrast
            = themecolor::contrastRatio(colours.color(QPalette::HighlightedText), colours.color(QPalette::Highlight));
        QVERIFY2(contrast >= 4.5, qPrintable(QString("%1: %2").arg(combo->objectName()).arg(contrast)));
    }

    // The LCD dialog's sliders fill with the accent its buttons take.
    DLcdScreenAbout lcd;
    const QList<SliderToolArea *> sliders = lcd.findChildren<SliderToolArea *>();
    // The LCD dialog is expected to hold exactly two sliders, so an added or lost slider also
    // fails.
    QCOMPARE(sliders.size(), 2);
    for (SliderToolArea *slider : sliders) {
        const QString sheet = slider->slider()->styleSheet();
        // The slider's sheet must hold the accent's text unchanged inside rgb().
        QVERIFY2(sheet.contains(QString("rgb(%1)").arg(data->m_themeColor.AllThemeColor)), qPrintable(sheet));
    }
}

// The panel under the key, light and mouse pages sits flush on the dark
// page; a light 1-px outline once ran round it.
void tst_DevicePageTheme::bottomPanelHasNoLightFrame()
{
    DDataManager *data = DDataManager::instance();
    data->m_bgImageIsUsing = false;
    // Theme 0 is the first name in textsReadableInEveryTheme_data, "Black".
    data->loadTheme(0);
    windowHost window;
    window.resize(1382, 844);
    DDevicePage page(&window);
    page.resize(1382, 844);
    page.changAppTheme();
    page.ui->stackedWidget_KeyboardArea->setCurrentWidget(page.ui->page_KeyboardShow);
    page.ui->frame_6->show();
    QVERIFY(page.ui->frame_6->isVisibleTo(&window));
    const QImage shot = window.grab().toImage();
    const QRect panel(page.ui->frame_6->mapTo(&window, QPoint(0, 0)), page.ui->frame_6->size());
    const int midX = panel.center().x();
    const int midY = panel.center().y();
    // Checks one pixel at the middle of each edge of the panel, where a 1-px outline would show.
    for (const QPoint &edge : { QPoint(panel.left(), midY), QPoint(panel.right(), midY), QPoint(midX, panel.top()),
             QPoint(midX, panel.bottom()) }) {
        const QColor seen = shot.pixelColor(edge);
        // Any of the four pixels at lightness 128 or more fails, reporting its position and
        // colour.
        QVERIFY2(seen.lightness() < 128, qPrintable(QString("(%1,%2) %3").arg(edge.x()).arg(edge.y()).arg(seen.name())));
    }
}

void tst_DevicePageTheme::sheetsTakeTheirKeys_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("pattern"); // %1 the key's text
    // Each row names a widget, a theme key and the sheet text that key must appear in; "frame" is
    // checked twice, for its background and its border.
    QTest::newRow("device list bar") << "frame_10"
                                     << "DeviceListAreaDefaultBgColor"
                                     << "rgb(%1)";
    QTest::newRow("device list contents") << "scrollAreaWidgetContents"
                                          << "DeviceListAreaDefaultBgColor"
                                          << "rgb(%1)";
    QTest::newRow("side bar") << "frame"
                              << "DeviceLeftBgColor"
                              << "rgb(%1)";
    QTest::newRow("side bar border") << "frame"
                                     << "DeviceBorderColor"
                                     << "solid rgb(%1)";
    QTest::newRow("centre") << "frame_31"
                            << "DeviceCenterBgColor"
                            << "rgb(%1)";
    QTest::newRow("right panel") << "frame_13"
                                 << "DeviceRightBgColor"
                                 << "rgb(%1)";
    QTest::newRow("name bar") << "frame_9"
                              << "MainWidgetBgColor"
                              << "rgb(%1)";
    QTest::newRow("product name") << "frame_9"
                                  << "TextCheckedColor"
                                  << "label_ProductName{ color: rgb(%1)";
    QTest::newRow("status labels") << "frame_StatusShow"
                                   << "TextDefaultColor"
                                   << "QLabel{color: rgb(%1)";
    QTest::newRow("profile scroll bar") << "widget_profile"
                                        << "HomeScrollBarBgColor"
                                        << "background:rgb(%1)";
    // With the alpha stripped in sheetsTakeTheirKeys, a key holding "5,105,195,55" must show in
    // the sheet as "rgba(5,105,195,130)".
    QTest::newRow("tab hover") << "frame_7"
                               << "DeviceControlHoverColor"
                               << "rgba(%1,130)";
    QTest::newRow("mode bar") << "frame_ModeSelect"
                              << "DeviceControlDefaultColor"
                              << "rgb(%1)";
    QTest::newRow("on-board name") << "lineEdit_OnboardModifyProfileName"
                                   << "MacroLeftBgColor"
                                   << "rgb(%1)";
    QTest::newRow("download") << "toolButton_OnboardDownload"
                              << "DeviceControlHoverColor"
                              << "rgba(%1,130)";
    QTest::newRow("layer list") << "comboBox_OnboardProfile"
                                << "TextCheckedColor"
                                << "rgb(%1)";
    QTest::newRow("tip") << "label_Tip"
                         << "TextCheckedColor"
                         << "color:rgb(%1)";
    QTest::newRow("macro group font") << "label_MacroGroup"
                                      << "TextFont"
                                      << "75 12pt \"%1\"";
    QTest::newRow("colour panel") << "frame_16"
                                  << "DeviceRightBgColor"
                                  << "rgb(%1)";
}

void tst_DevicePageTheme::sheetsTakeTheirKeys()
{
    QFETCH(QString, widget);
    QFETCH(QString, key);
    QFETCH(QString, pattern);
    // Built without a parent and styled with the fixture theme that init put in place.
    DDevicePage page;
    page.changAppTheme();
    // Equal to the data manager's theme, since init set it from the same function.
    const ThemeColor theme = fixtureTheme();
    QString text = key == "TextFont" ? theme.TextFont : field(theme, key);
    QVERIFY(!text.isEmpty());
    // A hover shade takes the colour without its own alpha (a sheet colour
    // cannot take two).
    if (pattern.startsWith("rgba("))
        text = text.section(',', 0, 2);
    QWidget *target = styled(page, widget);
    QVERIFY2(target, qPrintable(widget));
    const QString sheet = target->styleSheet();
    // A plain substring search, so the expected text must match the sheet's spacing exactly.
    QVERIFY2(sheet.contains(pattern.arg(text)), qPrintable(sheet));
    // Scroll areas stay see-through whatever the theme says.
    QVERIFY(page.ui->scrollArea_2->styleSheet().contains(themecolor::clearBackground()));
    QVERIFY(page.ui->scrollAreaWidgetContents_3->styleSheet().contains(themecolor::clearBackground()));
}

void tst_DevicePageTheme::selectorColours_data()
{
    QTest::addColumn<bool>("bgImages");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("alpha");
    // With pictures on, a four-part colour keeps its alpha (44) and a three-part one gets alpha 0;
    // with pictures off both come out opaque (255).
    QTest::newRow("pictures on, own alpha") << true << "11,22,33,44" << 44;
    QTest::newRow("pictures on, three components") << true << "11,22,33" << 0;
    QTest::newRow("pictures off") << false << "11,22,33" << 255;
    QTest::newRow("pictures off, alpha ignored") << false << "11,22,33,44" << 255;
}

void tst_DevicePageTheme::selectorColours()
{
    QFETCH(bool, bgImages);
    QFETCH(QString, selected);
    QFETCH(int, alpha);
    DDataManager *data = DDataManager::instance();
    data->m_bgImageIsUsing = bgImages;
    data->m_themeColor.DeviceLeftAreaItemSelectedColor = selected;
    // The hover colour takes the selected colour's alpha part: "11,22,33,44".mid(8) is ",44",
    // giving "7,8,9,44", while a three-part colour adds nothing.
    data->m_themeColor.DeviceLeftAreaItemHoverColor = "7,8,9" + selected.mid(8);
    data->m_themeColor.DeviceLeftBgColor = "60,70,80,90";
    data->m_themeColor.DeviceLeftAreaItemTextDefaultColor = "1,2,3,4";
    data->m_themeColor.DeviceLeftAreaItemTextSelectedColor = "5,6,7";
    DDevicePage page;
    page.changAppTheme();

    const QList<CustomButton *> selectors = page.findChildren<CustomButton *>();
    // The page is expected to hold exactly 42 selector buttons, so adding or removing one also
    // fails this check.
    QCOMPARE(selectors.size(), 42);
    for (CustomButton *button : selectors) {
        QCOMPARE(button->selectedBackground(), QColor(11, 22, 33, alpha));
        QCOMPARE(button->hoverBackground(), QColor(7, 8, 9, alpha));
        // The normal background is expected at alpha 1 whatever alpha the side-bar colour carries.
        QCOMPARE(button->normalBackground(), QColor(60, 70, 80, 1));
        // The caption colours come out opaque, both from "1,2,3,4" and from the three-part
        // "5,6,7".
        QCOMPARE(button->captionColor(), QColor(1, 2, 3, 255));
        QCOMPARE(button->selectedCaptionColor(), QColor(5, 6, 7, 255));
        QCOMPARE(button->fontFamily(), QString("Fixture Sans"));
    }
}

void tst_DevicePageTheme::toastAndBattery()
{
    DDataManager::instance()->m_themeColor.AllBgColor = "10,20,30,40";
    // An accent that reads on the background (an unreadable one gives way).
    DDataManager::instance()->m_themeColor.TextCheckedColor = "200,210,220,80";
    DDevicePage page;
    page.changAppTheme();
    // The notice is expected at alpha 200 although the theme gives 40.
    QCOMPARE(page.m_notice->backgroundColor(), QColor(10, 20, 30, 200));
    // The text colour is expected opaque although the theme gives alpha 80.
    QCOMPARE(page.m_notice->textColor(), QColor(200, 210, 220, 255));
    QCOMPARE(page.m_notice->font().pixelSize(), 14);
    QCOMPARE(page.m_notice->font().family(), QString("Fixture Sans"));
    QCOMPARE(page.ui->label_Tip->font().pointSize(), 22);
    QCOMPARE(page.ui->label_currentProfileName->font().pointSize(), 12);
    QCOMPARE(page.ui->label_2->font().pointSize(), 11);
}

void tst_DevicePageTheme::sameThemeTwiceSameLook()
{
    DDevicePage page;
    page.changAppTheme();
    const QStringList once = look(page);
    // A second restyle with the same theme must leave every sheet, font and selector colour as the
    // first one left it, with nothing appended twice.
    page.changAppTheme();
    QCOMPARE(look(page), once);
}

// The profile and custom light lists sit on the page's own colour; their
// areas once painted opaque black over it.
void tst_DevicePageTheme::listAreasSeeThrough()
{
    DDevicePage page;
    page.changAppTheme();
    // The five scroll areas and contents widgets holding the profile and custom light lists.
    const QList<QWidget *> areas { page.ui->scrollArea, page.ui->scrollArea_2, page.ui->scrollAreaWidgetContents_2,
        page.ui->scrollArea_3, page.ui->scrollAreaWidgetContents_3 };
    for (QWidget *area : areas) {
        QWidget host;
        host.setObjectName("host");
        host.setStyleSheet("QWidget#host{background-color: rgb(255,255,255);}");
        host.resize(20, 20);
        // A fresh child takes the area's name and sheet, so selectors keyed to that name match as
        // they do on the page.
        QWidget copy(&host);
        copy.setObjectName(area->objectName());
        // Without this attribute a plain QWidget would not paint its sheet's background, and the
        // check would pass whatever the sheet said.
        copy.setAttribute(Qt::WA_StyledBackground);
        copy.setStyleSheet(area->styleSheet());
        copy.resize(20, 20);
        const QColor seen = host.grab().toImage().pixelColor(10, 10);
        // Only the white host showing through passes; lightness above 240 allows for slight
        // tinting.
        QVERIFY2(seen.lightness() > 240, qPrintable(area->objectName() + " " + seen.name()));
    }
}

void tst_DevicePageTheme::customKeysMarkedOnKeyTabs_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("marked");
    QTest::newRow("key tab") << 0 << true;
    QTest::newRow("light tab") << 1 << false;
    QTest::newRow("profile editor") << 2 << true;
}

// A theme change rebuilds the profile rows, which drops the marks; keys with
// a function show again, except on the light tab where keys show light.
void tst_DevicePageTheme::customKeysMarkedOnKeyTabs()
{
    QFETCH(int, tab);
    QFETCH(bool, marked);
    DDevicePage page;
    // Two keys are added, 30 and 31, and only 30 is in the custom list, so only it may come back
    // marked.
    page.m_keyboardPage = new keyboardPage(&page);
    auto *custom = new keyboardButCustom(page.m_keyboardPage);
    auto *plain = new keyboardButCustom(page.m_keyboardPage);
    page.m_keyboardPage->m_keyButtonMap.insert(30, custom);
    page.m_keyboardPage->m_keyButtonMap.insert(31, plain);
    page.m_customKeyCodeList = QStringList { "30" };
    page.m_currentHidStructInfo.type = 0;
    // The tab index is set directly, so the restyle acts as if this tab were the one shown.
    page.m_stopPageIndexp = tab;
    page.changAppTheme();
    QCOMPARE(custom->isCustomKey(), marked);
    QVERIFY(!plain->isCustomKey());
    // The restyle marks keys from the list but leaves the list itself as it was.
    QCOMPARE(page.m_customKeyCodeList, QStringList { "30" });
}

void tst_DevicePageTheme::mouseCaptionsFollowProfile()
{
    DDevicePage page;
    const QByteArray path = makeProfile(page);
    QVERIFY(!path.isEmpty());
    page.m_currentHidStructInfo.type = 1;
    page.m_mousePage = new DMousePage("BX410", &page);
    // Set to check that the restyle replaces the list from the profile file rather than keeping
    // it.
    page.m_customKeyCodeList = QStringList { "1", "2" }; // from an earlier profile

    page.m_mousePage->setButtonText(2, "stale");
    page.changAppTheme();
    // The new profile has no custom keys yet, so the list is emptied and the stale caption goes
    // back to "Right Click".
    QVERIFY(page.m_customKeyCodeList.isEmpty());
    QCOMPARE(page.m_mousePage->label(4)->text(), QString("Right Click"));

    // Two entries, for key codes "2" and "-1"; the list read back keeps the order they were added
    // in.
    QVERIFY(m_store.addCustomKeyInfo(path.constData(), "1", "2", "Right", "3", "1", "0", "5"));
    QVERIFY(m_store.addCustomKeyInfo(path.constData(), "1", "-1", "", "0", "0", "0", ""));
    page.changAppTheme();
    QCOMPARE(page.m_customKeyCodeList, (QStringList { "2", "-1" }));
    QCOMPARE(page.m_mousePage->label(4)->text(), QString("Prev track"));
    QCOMPARE(page.m_mousePage->label(0)->text(), QString("Left Click"));
}

// The main window restyles and retranslates before any device arrives:
// the page has a store but no profile file yet.
void tst_DevicePageTheme::beforeAnyDevice()
{
    DDevicePage page;
    page.m_xmlInterface = &m_store;
    page.m_customKeyCodeList = QStringList { "7" };
    // Lists the working folder so the test can prove that neither call writes a file there.
    const QStringList before = QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    page.changAppTheme();
    page.updataAllUI();
    page.m_currentHidStructInfo.type = 1;
    page.m_mousePage = new DMousePage("BX410", &page);
    page.changAppTheme();
    page.updataAllUI();
    // With no profile file the custom list stays as it was and the mouse captions keep their
    // defaults.
    QCOMPARE(page.m_customKeyCodeList, QStringList { "7" });
    QCOMPARE(page.m_mousePage->label(4)->text(), QString("Right Click"));
    QCOMPARE(QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
}

void tst_DevicePageTheme::languageKeepsSelections_data()
{
    QTest::addColumn<int>("keyFunction");
    QTest::addColumn<int>("led");
    QTest::addColumn<int>("sideLed");
    QTest::addColumn<QStringList>("selected");
    // Rows with -1 leave that index unset; each row names the selector buttons expected to be
    // selected after the language refresh, in findChildren order.
    QTest::newRow("key function 5") << 5 << -1 << -1 << QStringList { "toolButton_Disable" };
    QTest::newRow("key config") << 19 << -1 << -1 << QStringList { "toolButton_KeyConfigFunction" };
    QTest::newRow("keyboard light event") << 25 << -1 << -1 << QStringList { "toolButton_KBLightAbout" };
    QTest::newRow("side light event") << 33 << -1 << -1 << QStringList { "toolButton_SideLightAbout" };
    // Key function 28 is expected to select no button at all.
    QTest::newRow("no key event id") << 28 << -1 << -1 << QStringList {};
    QTest::newRow("musical rhythm") << -1 << 14 << -1 << QStringList { "toolButton_MusicalRhythm" };
    // LED index 13 is expected to stay unselected after the refresh.
    QTest::newRow("DPI effect not again") << -1 << 13 << -1 << QStringList {};
    QTest::newRow("side effect 3") << -1 << -1 << 3 << QStringList { "toolButton_SideWave" };
}

void tst_DevicePageTheme::languageKeepsSelections()
{
    QFETCH(int, keyFunction);
    QFETCH(int, led);
    QFETCH(int, sideLed);
    QFETCH(QStringList, selected);
    DDevicePage page;
    page.m_curKeyFunctionIndex = keyFunction;
    page.m_curLedIndex = led;
    page.m_curSideLedIndex = sideLed;
    page.m_currentProfileName = "Evening";
    TranslatorScope language;
    // Fails if the test translation file cannot be loaded or installed.
    QVERIFY(language.load());
    page.updataAllUI();

    QStringList nowSelected;
    for (CustomButton *button : page.findChildren<CustomButton *>())
        if (button->isSelected())
            nowSelected << button->objectName();
    QCOMPARE(nowSelected, selected);
    // The refresh must not change the stored indexes, even those that select no button.
    QCOMPARE(page.m_curKeyFunctionIndex, keyFunction);
    QCOMPARE(page.m_curLedIndex, led);
    QCOMPARE(page.m_curSideLedIndex, sideLed);
    // The "(test)" suffix shows the caption came through the installed test translation.
    QCOMPARE(page.ui->toolButton_Static->caption(), QString("Static (test)"));
    QCOMPARE(page.ui->label_Tip->text(), QString("Device not connected (test)"));
    // The profile name is user data and must come back unchanged, not translated.
    QCOMPARE(page.ui->label_currentProfileName->text(), QString("Evening"));
}

void tst_DevicePageTheme::languageOnboardButtons()
{
    DDevicePage page;
    page.updataAllUI();
    // On a page with no device these three buttons start hidden.
    for (QWidget *button : { static_cast<QWidget *>(page.ui->toolButton_KBLightAbout),
             static_cast<QWidget *>(page.ui->toolButton_SideLightAbout),
             static_cast<QWidget *>(page.ui->toolButton_KeyConfigFunction) })
        QVERIFY(button->isHidden());
    // On-board mode with no keyboard shown: nothing to pick key events for
    // (a keyboard that has them is shown in the device-road language test).
    page.m_selModeIndex = 1;
    page.updataAllUI();
    QVERIFY(page.ui->toolButton_KBLightAbout->isHidden());
    QVERIFY(page.ui->toolButton_KeyConfigFunction->isHidden());
    QVERIFY(page.ui->toolButton_SideLightAbout->isHidden());
}

void tst_DevicePageTheme::languageKeepsKeyboardKeyList()
{
    DDevicePage page;
    const QByteArray path = makeProfile(page);
    QVERIFY(m_store.addCustomKeyInfo(path.constData(), "1", "4", "A", "3", "1", "0", "5"));
    page.m_currentHidStructInfo.type = 0;
    // The profile holds key "4", but a language refresh on a keyboard keeps the list it already
    // had.
    page.m_customKeyCodeList = QStringList { "9", "10" };
    page.updataAllUI();
    QCOMPARE(page.m_customKeyCodeList, (QStringList { "9", "10" }));
}

void tst_DevicePageTheme::languageRecaptionsMouse()
{
    DDevicePage page;
    const QByteArray path = makeProfile(page);
    QVERIFY(m_store.addCustomKeyInfo(path.constData(), "1", "4", "Middle", "3", "1", "0", "5"));
    page.m_currentHidStructInfo.type = 1;
    page.m_mousePage = new DMousePage("BX410", &page);
    page.m_mousePage->setButtonText(4, "stale");
    page.updataAllUI();
    // Unlike the keyboard case, the mouse's list is reloaded from the profile, giving "4".
    QCOMPARE(page.m_customKeyCodeList, QStringList { "4" });
    // The caption set to "stale" is replaced from the profile's entry.
    QCOMPARE(page.m_mousePage->label(5)->text(), QString("Prev track"));
}

QTEST_MAIN(tst_DevicePageTheme)
#include "tst_devicepagetheme.moc"
