// The keyboard picture and its key buttons: loading, clicks, custom light
// picks and the looks of a key.
#include "app/ddatamanager.h"
#include "keys/dragshowarea.h"
#include "keys/keyboardbutcustom.h"
#include "keys/keyboardkeytool.h"
#include "keys/keyboardpage.h"
#include "keys/sidelightbuttoncustom.h"
#include "lighting/keyboardlightview.h"
#include "store/xmlinterface.h"
#include "testsupport.h"
#include "widgets/arrowwidget.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The widget's own painting on a transparent ground, without the window
// background a grab of a top-level widget adds.
QImage grabbed(QWidget &widget)
{
    // Paints into an ARGB image filled transparent, so any pixel the widget leaves unpainted reads
    // alpha 0; keyLooks takes that as see-through.
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps the window background out of the picture;
    // the empty QRegion renders the whole widget.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Sends a bare Enter event straight to the widget, so it reacts as to the pointer entering without
// a real cursor move or a shown window.
void hover(QWidget *widget)
{
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &enter);
}

// The matching Leave event; the key-tool tests use it to close the pop-up that a hover opened.
void leave(QWidget *widget)
{
    QEvent left(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &left);
}

// Counts the ArrowWidget pop-ups among all top-level widgets, visible or not, so a tool that was
// only hidden and not destroyed still counts.
int openKeyTools()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<ArrowWidget *>(widget) != nullptr;
    return count;
}

// A picture of BX352 on a temporary profile file with one profile, "Profile1".
struct ToolFixture
{
    // Order matters: the profile file and profile "1" exist before setXmlPath hands the store to
    // the picture, and setProfileIndex(1) then picks that profile for what the key tools read.
    ToolFixture()
    {
        // encodeName gives the local 8-bit path that the store's char-pointer calls take; the
        // member keeps the bytes alive for every later call.
        path = QFile::encodeName(dir.filePath("profile.xml"));
        store.createXmlFile(path.constData());
        store.createProfile(path.constData(), "1", "Profile1", "", "", 0);
        picture.resize(720, 260);
        picture.setDeviceModel("BX352");
        picture.setXmlPath(path.constData(), "", &store);
        picture.setProfileIndex(1);
        picture.changAppTheme();
    }
    // Looks the keyboardKeyTool up as a child of the current ArrowWidget; returns null while no
    // pop-up is open.
    keyboardKeyTool *content() const
    {
        return picture.m_currentKeyTool ? picture.m_currentKeyTool->findChild<keyboardKeyTool *>() : nullptr;
    }

    // Members are destroyed in reverse order: the picture goes first, before the store it was
    // handed, and the temporary directory with the profile file goes last.
    QTemporaryDir dir;
    QByteArray path;
    xmlInterface store;
    keyboardPage picture;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    // Watches the widget through an event filter, so only paints after the counter is made are
    // counted.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    // Returning false lets every event, paints included, still reach the widget.
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class tst_KeyboardPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loadsTheModelsLayout();
    void missingLayoutLeavesAUsablePicture_data();
    void missingLayoutLeavesAUsablePicture();
    void keyAssignmentClicks();
    void refusedKeys_data();
    void refusedKeys();
    void specialKeyReportsInEveryMode();
    void customLightClicks();
    void dragPicks();
    void dragWithTheMouse();
    void selectKeyColor();
    void sideLightVisible();
    void shortRowsLeaveEmptyCells();
    void keyLooks_data();
    void keyLooks();
    void enterMaskBeforePaint();
    void keyColourRepaintsOnlyInLightShow();
    void keyTool_data();
    void keyTool();
    void keyToolLightModeOpensNothing();
    void keyToolNeverOutlivesItsKey();
    void keyToolLeavesTheKeyInSight_data();
    void keyToolLeavesTheKeyInSight();

private:
    // Builds an unshown page for one model at 720 x 260; the caller owns it.
    std::unique_ptr<keyboardPage> picture(const QString &model);
    // Made in initTestCase and kept for the whole run, so every test works under the same scoped
    // data home.
    std::unique_ptr<ScopedDataHome> m_home;
};

// The application identity is set before the data home is made and the theme is loaded, so both
// see the same names.
void tst_KeyboardPage::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    m_home = std::make_unique<ScopedDataHome>();
    // Theme 0 is loaded once for the run; keyTool compares the detail label's style sheet with its
    // TextCheckedColor.
    DDataManager::instance()->loadTheme(0);
}

std::unique_ptr<keyboardPage> tst_KeyboardPage::picture(const QString &model)
{
    auto page = std::make_unique<keyboardPage>();
    // The same size that dragPicks covers with its full-area drag from 0,0 to 720,260.
    page->resize(720, 260);
    page->setDeviceModel(model);
    return page;
}

// Loading a model emits sigKeyboardAlreadyLoad once. It fills the code map and the row/column
// grid, and places each key at its own PosX/PosY, so a button's geometry starts at posX(), posY().
void tst_KeyboardPage::loadsTheModelsLayout()
{
    keyboardPage page;
    QSignalSpy loaded(&page, &keyboardPage::sigKeyboardAlreadyLoad);
    page.setDeviceModel("BX390");
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(page.m_sideLightList.size(), 45);
    QVERIFY(page.m_sideLightHave);
    keyboardButCustom *a = page.m_keyButtonMap.value(4);
    QVERIFY(a);
    // Key 4 sits at row 3, column 2 of the grid, and keyCells reports that same cell for it.
    QCOMPARE(page.m_keyButtons[3][2], a);
    QCOMPARE(a->geometry().topLeft(), QPoint(a->posX(), a->posY()));
    QCOMPARE(page.keyCells().value(4).row, 3);
    QCOMPARE(page.keyCells().value(4).column, 2);
    // A second layout would leave the first one's keys behind.
    page.setDeviceModel("BX427");
    QCOMPARE(loaded.count(), 1);
    // The count stayed at 1, so no second layout was loaded: only the stored model name follows
    // the second call, and the 45 side cells are still those of BX390.
    QCOMPARE(page.m_model, QString("BX427"));
    QCOMPARE(page.m_sideLightList.size(), 45);
}

// Neither row names a layout that may load: one is an unknown model, the other climbs out with
// ".." toward another model's file.
void tst_KeyboardPage::missingLayoutLeavesAUsablePicture_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("no such model") << "BX999";
    QTest::newRow("unsafe model name") << "../configDir/KeyInfo_BX427";
}

// With no layout loaded, every later page call must meet an empty map and grid and return; the
// last check shows that the pick list stays empty.
void tst_KeyboardPage::missingLayoutLeavesAUsablePicture()
{
    QFETCH(QString, model);
    keyboardPage page;
    QSignalSpy loaded(&page, &keyboardPage::sigKeyboardAlreadyLoad);
    page.setDeviceModel(model);
    QCOMPARE(loaded.count(), 0);
    QVERIFY(page.m_keyButtonMap.isEmpty());
    page.setKeyMode(1, 1);
    page.setLightMode(true);
    page.setCustomLightMode(true);
    page.onDragArea(0, 0, 700, 300);
    page.setSelectKeyColor(1, 2, 3);
    page.setSideLightVisible(true);
    page.changAppTheme();
    page.clearSelectKeyList();
    page.clearSelectKey();
    QVERIFY(page.m_selectKeyList.isEmpty());
}

// Outside light mode, a click on a key emits sigKeyboardClicked with its code and character. A
// second click on the current key emits nothing, and a click on another key moves the selection to
// it.
void tst_KeyboardPage::keyAssignmentClicks()
{
    auto page = picture("BX427");
    QSignalSpy clicked(page.get(), &keyboardPage::sigKeyboardClicked);
    keyboardButCustom *a = page->m_keyButtonMap.value(4);
    keyboardButCustom *b = page->m_keyButtonMap.value(5);
    a->click();
    a->click();
    b->click();
    // Three clicks give two signals, because the repeated click on A is not reported.
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(0), (QVariantList { 4, QString("A") }));
    QCOMPARE(clicked.at(1), (QVariantList { 5, QString("B") }));
    QVERIFY(!a->isSelected());
    QVERIFY(b->isSelected());
    QCOMPARE(page->m_currentKey, b);

    // In light mode clicks assign nothing, so the count stays at 2.
    page->setLightMode(true);
    a->click();
    QCOMPARE(clicked.count(), 2);
}

// Which keys are refused depends on the model: Fn on both models shown, and on BX352 also Esc, 9
// and 0. Esc on BX427 and FN1 on BX352 are accepted.
void tst_KeyboardPage::refusedKeys_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("refused");
    QTest::newRow("Fn") << "BX424" << -10 << true;
    QTest::newRow("BX352 Fn") << "BX352" << -10 << true;
    QTest::newRow("BX352 Esc") << "BX352" << 41 << true;
    QTest::newRow("BX352 9") << "BX352" << 38 << true;
    QTest::newRow("BX352 0") << "BX352" << 39 << true;
    QTest::newRow("BX352 FN1") << "BX352" << 251 << false;
    QTest::newRow("Esc elsewhere") << "BX427" << 41 << false;
}

// A refused key neither signals nor becomes selected; an accepted key does both.
void tst_KeyboardPage::refusedKeys()
{
    QFETCH(QString, model);
    QFETCH(int, code);
    QFETCH(bool, refused);
    auto page = picture(model);
    QSignalSpy clicked(page.get(), &keyboardPage::sigKeyboardClicked);
    keyboardButCustom *key = page->m_keyButtonMap.value(code);
    QVERIFY(key);
    key->click();
    QCOMPARE(clicked.count(), refused ? 0 : 1);
    QCOMPARE(key->isSelected(), !refused);
}

// BX432's special key is kept out of the code map and reports through its own signal in both light
// and assignment mode, never through sigKeyboardClicked.
void tst_KeyboardPage::specialKeyReportsInEveryMode()
{
    auto page = picture("BX432");
    QVERIFY(page->m_specialKey);
    QVERIFY(!page->m_keyButtonMap.values().contains(page->m_specialKey));
    QSignalSpy special(page.get(), &keyboardPage::sigKeyboardClicked_Special);
    QSignalSpy clicked(page.get(), &keyboardPage::sigKeyboardClicked);
    page->setLightMode(true);
    page->m_specialKey->click();
    page->setLightMode(false);
    page->m_specialKey->click();
    QCOMPARE(special.count(), 2);
    // It reports code 8889 with the character "Special".
    QCOMPARE(special.at(0), (QVariantList { 8889, QString("Special") }));
    QCOMPARE(clicked.count(), 0);
}

// While custom light is edited, a click toggles a key in the pick list. Every key clicked at least
// once stays in the marked list, in first-click order.
void tst_KeyboardPage::customLightClicks()
{
    auto page = picture("BX427");
    page->setLightMode(true);
    page->setCustomLightMode(true);
    keyboardButCustom *a = page->m_keyButtonMap.value(4);
    keyboardButCustom *b = page->m_keyButtonMap.value(5);
    a->click();
    b->click();
    a->click();
    // With the clicks A, B, A, key A is picked and then unpicked, so only B is picked while both
    // stay marked.
    QCOMPARE(page->m_selectKeyList, (QList<keyboardButCustom *> { b }));
    QCOMPARE(page->m_markedKeyList, (QList<keyboardButCustom *> { a, b }));
    QVERIFY(!a->isSelected());
    // clearSelectKeyList empties the marked list as well and unselects the keys.
    page->clearSelectKeyList();
    QVERIFY(page->m_markedKeyList.isEmpty());
    QVERIFY(!b->isSelected());

    // Once custom light editing ends, clicks pick nothing.
    page->setCustomLightMode(false);
    a->click();
    QVERIFY(page->m_selectKeyList.isEmpty());
}

// onDragArea picks the keys whose test point lies in the rectangle. The gaps of the top row are
// skipped, so each of the 68 picks has a width and a nonzero code.
void tst_KeyboardPage::dragPicks()
{
    auto page = picture("BX434"); // its top row is all gaps
    page->setLightMode(true);
    page->setCustomLightMode(true);
    page->onDragArea(0, 0, 720, 260);
    const QList<keyboardButCustom *> forward = page->m_selectKeyList;
    QCOMPARE(forward.size(), 68);
    for (keyboardButCustom *key : forward)
        QVERIFY(key->width() > 0 && key->keyDec() != 0);

    // The same corners given the other way round pick the same keys in the same order.
    page->onDragArea(720, 260, 0, 0);
    QCOMPARE(page->m_selectKeyList, forward);

    // Covering no test point: nothing picked, every earlier pick unmarked.
    page->onDragArea(0, 0, 5, 5);
    QVERIFY(page->m_selectKeyList.isEmpty());
    for (keyboardButCustom *key : forward)
        QVERIFY(!key->isSelected());
    // The earlier picks are unselected, yet all 68 are still held in the marked list.
    QCOMPARE(page->m_markedKeyList.size(), 68);
}

// A drag between the keys, through the overlay the picture shows while
// custom light is edited; the release lies outside the picture.
void tst_KeyboardPage::dragWithTheMouse()
{
    // The overlay's visibility and the mouse events need a shown, exposed window.
    auto page = picture("BX427");
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    page->setLightMode(true);
    page->setCustomLightMode(true);
    auto *overlay = page->findChild<dragShowArea *>();
    QVERIFY(overlay && overlay->isVisible());
    QSignalSpy dragged(overlay, &dragShowArea::sigDragArea);
    // The press is near the top-left corner, the move goes into the keys, and the release lies far
    // below the picture.
    QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseMove(overlay, QPoint(200, 90));
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, QPoint(200, 900));
    QCOMPARE(dragged.count(), 1);
    // The signal carries the press and release points unchanged, even though y = 900 lies below
    // the 260-pixel picture.
    QCOMPARE(dragged.at(0), (QVariantList { 1, 1, 200, 900 }));
    // The rectangle from 1,1 to 200,900 reaches the leftmost column and the bottom row but not the
    // keypad on the right.
    QVERIFY(page->m_selectKeyList.contains(page->m_keyButtonMap.value(4))); // A, left
    QVERIFY(page->m_selectKeyList.contains(page->m_keyButtonMap.value(224))); // Left Ctrl, bottom
    QVERIFY(!page->m_selectKeyList.contains(page->m_keyButtonMap.value(98))); // keypad 0, right
    QVERIFY(page->m_keyButtonMap.value(4)->isSelected());

    // Leaving custom light mode hides the overlay and drops the drag picks together with their
    // selection.
    page->setCustomLightMode(false);
    QVERIFY(!overlay->isVisible());
    QVERIFY(page->m_selectKeyList.isEmpty());
    QVERIFY(!page->m_keyButtonMap.value(4)->isSelected());
}

// setSelectKeyColor colours only picked keys; with custom light not edited and nothing picked, it
// emits nothing.
void tst_KeyboardPage::selectKeyColor()
{
    auto page = picture("BX427");
    QSignalSpy updated(page.get(), &keyboardPage::sigUpdateCustomLight);
    page->setSelectKeyColor(10, 20, 30);
    QCOMPARE(updated.count(), 0);

    page->setLightMode(true);
    page->setCustomLightMode(true);
    keyboardButCustom *a = page->m_keyButtonMap.value(4);
    keyboardButCustom *b = page->m_keyButtonMap.value(5);
    a->click();
    b->click();
    // One call emits sigUpdateCustomLight once for all picked keys together.
    page->setSelectKeyColor(10, 20, 30);
    QCOMPARE(updated.count(), 1);
    // The colour is stored with alpha 180, not the opaque colour passed in.
    QCOMPARE(a->keyColor(), QColor(10, 20, 30, 180));
    QCOMPARE(b->keyColor(), QColor(10, 20, 30, 180));
    // Key 6 was never picked, so its colour stays fully transparent.
    QCOMPARE(page->m_keyButtonMap.value(6)->keyColor().alpha(), 0);
}

void tst_KeyboardPage::sideLightVisible()
{
    auto page = picture("BX372"); // 23 of its 33 cells are real
    // Child cells only report isVisible once their parent page is shown.
    page->show();
    page->setSideLightVisible(true);
    int shown = 0;
    for (sideLightButtonCustom *cell : page->m_sideLightList)
        shown += cell->isVisible();
    QCOMPARE(shown, 23);
    page->setSideLightVisible(false);
    for (sideLightButtonCustom *cell : page->m_sideLightList)
        QVERIFY(!cell->isVisible());

    // For a model without side lights the list stays empty, and the call creates no cells.
    auto plain = picture("BX427");
    plain->setSideLightVisible(true);
    QVERIFY(plain->m_sideLightList.isEmpty());
}

// A short row leaves grid cells empty; every walk of the grid, the
// lighting engine's view included, steps over them.
void tst_KeyboardPage::shortRowsLeaveEmptyCells()
{
    // BX999 has no layout, so the page starts empty and the JSON below is its only layout. The spy
    // is made after setDeviceModel, so only the parse is counted.
    keyboardPage page;
    page.setDeviceModel("BX999");
    QSignalSpy loaded(&page, &keyboardPage::sigKeyboardAlreadyLoad);
    // The one key listed under "EveryKeyInfo_Row02" lands in grid row 1, column 0, which leaves
    // row 0 and the rest of row 1 empty.
    page.parseKeyboardInfo("{\"EveryKeyInfo_Row02\": [{\"PosX\": 5, \"PosY\": 6, \"Width\": 20, \"Height\": 20, "
                           "\"Dec\": 4, \"Character\": \"A\"}]}");
    QCOMPARE(loaded.count(), 1);
    QVERIFY(page.m_keyButtons[1][0]);
    QVERIFY(!page.m_keyButtons[1][1]);
    QVERIFY(!page.m_keyButtons[0][0]);

    // keyboardLightView walks the page's grid. hasKey is false for an empty cell, and the colour
    // set on the empty cell 1,1 must simply pass over it.
    keyboardLightView view;
    view.setKeyboardPage(&page);
    view.setSideCells(page.m_sideLightList);
    QVERIFY(view.hasKey(1, 0));
    QVERIFY(!view.hasKey(1, 1));
    view.setKeyColor(1, 0, QColor(9, 8, 7));
    view.setKeyColor(1, 1, QColor(9, 8, 7));
    // BX999 has no side cells, so cell 0 is set on an empty side list.
    view.setSideColor(0, Qt::red);
    QCOMPARE(page.m_keyButtons[1][0]->keyColor(), QColor(9, 8, 7));

    // Each of these calls walks the grid past its empty cells; the 100 x 100 drag finds only the
    // key at 5,6.
    page.setKeyMode(1, 1);
    page.setLightMode(true);
    page.setCustomLightMode(true);
    page.changAppTheme();
    page.onDragArea(0, 0, 100, 100);
    QCOMPARE(page.m_selectKeyList.size(), 1);
}

// The state column lists words, and keyLooks turns each word into one setter, so "custom hover"
// sets both.
void tst_KeyboardPage::keyLooks_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QColor>("centre"); // QColor() for see-through
    QTest::addColumn<QColor>("edge");

    // The rows use red as the custom outline and orange as the selected outline; the custom and
    // selected fills are the same colours at alpha 50.
    const QColor red(255, 49, 53), orange(255, 128, 0);
    QTest::newRow("custom") << 4 << "custom" << QColor(255, 49, 53, 50) << red;
    QTest::newRow("selected") << 4 << "selected" << QColor(255, 128, 0, 50) << orange;
    // The hover fill lies over the custom fill.
    QTest::newRow("hover over custom") << 4 << "custom hover" << QColor(255, 49, 53, 90) << red;
    // A plain key paints nothing at its centre or its edge.
    QTest::newRow("plain") << 4 << "" << QColor() << QColor();
    // While light is edited, a near-black key shows no fill, yet its selection still draws the red
    // edge.
    QTest::newRow("light edit, black, selected") << 4 << "lightedit black selected" << QColor() << red;
    QTest::newRow("light edit, coloured") << 4 << "lightedit" << QColor(0, 0, 255) << QColor(0, 0, 255);
    // A dragged key takes the red edge over its own blue.
    QTest::newRow("light edit, coloured, dragged") << 4 << "lightedit dragged" << QColor(0, 0, 255) << red;
    QTest::newRow("light look") << 4 << "light" << QColor(0, 0, 255) << QColor(0, 0, 255);
    // For the special key, the selected state draws only an orange outline with no fill.
    QTest::newRow("special key outline") << 8889 << "selected" << QColor() << orange;
}

// One key button alone, 40 x 40, in the built-in colours.
void tst_KeyboardPage::keyLooks()
{
    QFETCH(int, code);
    QFETCH(QString, state);
    QFETCH(QColor, centre);
    QFETCH(QColor, edge);
    // A standalone button with no page, so only the setters below decide its look.
    keyboardButCustom key;
    key.setButtonSize(40, 40);
    key.setKeyInfo(code, "k");
    key.setCustomKeyStatus(state.contains("custom"));
    key.setSelectStatus(state.contains("selected"), false);
    key.setCustomLightStatus(state.contains("lightedit"));
    // "lightedit" also contains "light", so the light-edit rows pass false to setKeyMode too.
    key.setKeyMode(!state.contains("light"));
    key.setDragSelectStatus(state.contains("dragged"));
    // Black at alpha 200 stands for the near-black case; every other row uses opaque blue.
    key.setKeyColor(state.contains("black") ? QColor(0, 0, 0, 200) : QColor(0, 0, 255));
    if (state.contains("hover"))
        hover(&key);

    const QImage image = grabbed(key);
    // A pixel matches when each channel is within 7 of the expected value; an invalid colour asks
    // for alpha 0 only.
    auto expect = [](QRgb pixel, const QColor &colour) {
        if (!colour.isValid())
            return qAlpha(pixel) == 0;
        return qAbs(qRed(pixel) - colour.red()) < 8 && qAbs(qGreen(pixel) - colour.green()) < 8
            && qAbs(qBlue(pixel) - colour.blue()) < 8 && qAbs(qAlpha(pixel) - colour.alpha()) < 8;
    };
    // On failure the message prints the pixel found as #AARRGGBB.
    QVERIFY2(
        expect(image.pixel(20, 20), centre), qPrintable(QColor::fromRgba(image.pixel(20, 20)).name(QColor::HexArgb)));
    // The outline's middle on the left edge: the ellipse of the special key
    // touches x = 2 there, the rounded rectangle x = 0.
    const int x = code == 8889 ? 2 : 0;
    QVERIFY2(expect(image.pixel(x, 20), edge), qPrintable(QColor::fromRgba(image.pixel(x, 20)).name(QColor::HexArgb)));
}

// A special Enter key gets its mask as soon as its size is set, before any paint; a plain key has
// none.
void tst_KeyboardPage::enterMaskBeforePaint()
{
    keyboardButCustom key;
    key.setButtonSize(60, 60);
    key.setSpecialEnterKey(true);
    key.setSpecialEnterKeySize(10, 30);
    // With a 60 x 60 button and size 10, 30, the mask holds 55,55 and 2,10 but not 2,55, so a
    // piece of the lower left is cut away.
    QVERIFY(key.mask().contains(QPoint(55, 55)));
    QVERIFY(!key.mask().contains(QPoint(2, 55)));
    QVERIFY(key.mask().contains(QPoint(2, 10)));

    keyboardButCustom plain;
    plain.setButtonSize(60, 60);
    QVERIFY(plain.mask().isEmpty());
}

// setKeyColor repaints a key only while it is in light-show status.
void tst_KeyboardPage::keyColourRepaintsOnlyInLightShow()
{
    auto page = picture("BX427");
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    keyboardButCustom *a = page->m_keyButtonMap.value(4);
    keyboardButCustom *b = page->m_keyButtonMap.value(5);
    b->setLightShowStatus(true);
    // The counters come after show and after b's status change, so earlier paints are not counted.
    PaintCounter paintsOfA(a);
    PaintCounter paintsOfB(b);
    a->setKeyColor(QColor(1, 2, 3));
    b->setKeyColor(QColor(1, 2, 3));
    // QTRY spins the event loop until b has painted; a, counted over the same wait, has not
    // painted at all.
    QTRY_VERIFY(paintsOfB.count > 0);
    QCOMPARE(paintsOfA.count, 0);
}

// Each row gives a key code, an optional stored item, the expected title and detail, and whether
// the detail takes the checked text colour.
void tst_KeyboardPage::keyTool_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("item"); // operateType, mode, Value; empty: no item
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("detail"); // "*caption*": the key's caption
    QTest::addColumn<bool>("checkedColour");

    const QStringList none;
    QTest::newRow("no item") << 58 << none << "Default"
                             << "*caption*" << false;
    // Fn, and BX352's 41 even with a remap stored, show "Cannot be remapped" in the checked
    // colour.
    QTest::newRow("Fn") << -10 << none << "Default"
                        << "Cannot be remapped" << true;
    QTest::newRow("BX352's 41, remapped") << 41 << QStringList { "0", "1", "5" } << "Remap key"
                                          << "Cannot be remapped" << true;
    QTest::newRow("remap") << 58 << QStringList { "0", "1", "59" } << "Remap key"
                           << "F2" << false;
    QTest::newRow("macro mode 2") << 58 << QStringList { "1", "2", "3" } << "Macro"
                                  << "Play multiple times" << false;
    QTest::newRow("shortcut 1") << 58 << QStringList { "9", "1", "1" } << "Shortcuts"
                                << "" << false;
    QTest::newRow("mouse 7") << 58 << QStringList { "4", "1", "7" } << "Mouse"
                             << "Unknown" << false;
    // A switch-profile item names the profile found at its Value; for Value 9 there is none, so
    // only "Profile:" shows.
    QTest::newRow("switch profile") << 58 << QStringList { "7", "1", "1" } << "Switch profile"
                                    << "Profile:Profile1" << false;
    QTest::newRow("switch to a missing profile") << 58 << QStringList { "7", "1", "9" } << "Switch profile"
                                                 << "Profile:" << false;
    // A type outside those handled falls back to the key's caption as the detail.
    QTest::newRow("unknown type") << 58 << QStringList { "10", "1", "0" } << "Unknow"
                                  << "*caption*" << false;
}

void tst_KeyboardPage::keyTool()
{
    QFETCH(int, code);
    QFETCH(QStringList, item);
    QFETCH(QString, detail);
    ToolFixture f;
    keyboardButCustom *key = f.picture.m_keyButtonMap.value(code);
    QVERIFY(key);
    // The item is written into profile 1 before the hover, so the tool reads it when it opens.
    if (!item.isEmpty())
        QVERIFY(f.store.replaceCustomKeyInfo(f.path.constData(), "1", QByteArray::number(code).constData(), "K",
            item[0].toUtf8().constData(), "1", item[1].toUtf8().constData(), item[2].toUtf8().constData()));
    hover(key);
    keyboardKeyTool *tool = f.content();
    QVERIFY(tool);
    // The caption is the key's character with every double quote removed.
    const QString caption = QString(key->keyCharacter()).remove('"');
    QCOMPARE(tool->captionLabel()->text(), caption);
    // QTEST fetches the "title" column itself and compares against it.
    QTEST(tool->typeLabel()->text(), "title");
    // Texts as wide as the limit are cut too, in the label's own font.
    const QString shown = detail == "*caption*" ? caption : detail;
    const QFont font = tool->detailLabel()->font();
    // The expected detail is the whole text while it is narrower than kDetailWidth, and otherwise
    // what elideText makes of it.
    QCOMPARE(tool->detailLabel()->text(),
        QFontMetrics(font).horizontalAdvance(shown) >= keyboardKeyTool::kDetailWidth
            ? keyboardKeyTool::elideText(font, shown, keyboardKeyTool::kDetailWidth)
            : shown);
    QFETCH(bool, checkedColour);
    const QString colour = DDataManager::instance()->m_themeColor.TextCheckedColor;
    // The checked colour appears as "rgb(" + colour + ")" in the style sheet only on the rows that
    // expect it.
    QCOMPARE(tool->detailLabel()->styleSheet().contains("rgb(" + colour + ")"), checkedColour);
    // Caption and detail always carry the same style sheet.
    QCOMPARE(tool->captionLabel()->styleSheet(), tool->detailLabel()->styleSheet());
}

// A long text is cut to 140 pixels in the detail label's own font; while the
// light settings are shown, keys open and close no pop-up.
void tst_KeyboardPage::keyToolLightModeOpensNothing()
{
    ToolFixture f;
    keyboardButCustom *key = f.picture.m_keyButtonMap.value(58);
    const QByteArray text = "A text far too long to stand on one line of the key's pop-up";
    // Type 6 with this long Value gives a detail far wider than kDetailWidth.
    QVERIFY(f.store.replaceCustomKeyInfo(f.path.constData(), "1", "58", "F1", "6", "1", "1", text.constData()));
    hover(key);
    // The tool marks itself elided, ends the text with U+2026, and the cut text fits the width.
    QVERIFY(f.content()->m_isElided);
    QLabel *detail = f.content()->detailLabel();
    QVERIFY(detail->text().endsWith(QChar(0x2026)));
    QVERIFY(QFontMetrics(detail->font()).horizontalAdvance(detail->text()) <= keyboardKeyTool::kDetailWidth);
    leave(key);

    // In light mode a hover opens no tool.
    f.picture.setLightMode(true);
    hover(key);
    QCOMPARE(openKeyTools(), 0);
    f.picture.setLightMode(false);
    // A tool opened outside light mode stays after light mode turns on and the key is left; only
    // hideKeyTool closes it.
    hover(key);
    f.picture.setLightMode(true);
    leave(key);
    QCOMPARE(openKeyTools(), 1); // the light settings close nothing either
    // Closes the tool, so the next test starts with no pop-up open.
    f.picture.hideKeyTool();
}

void tst_KeyboardPage::keyToolLeavesTheKeyInSight_data()
{
    QTest::addColumn<int>("pictureTop");
    QTest::addColumn<bool>("above");
    // At top 400 there is room above the key; at 0 the key sits at the top edge of the screen.
    QTest::newRow("room above the key") << 400 << true;
    QTest::newRow("key at the top of the screen") << 0 << false;
}

// The pop-up points at the key from above, or from below where the screen
// ends above it; it never covers the key or takes focus.
void tst_KeyboardPage::keyToolLeavesTheKeyInSight()
{
    QFETCH(int, pictureTop);
    QFETCH(bool, above);
    ToolFixture f;
    // The picture is moved before it is shown, so its first exposed position is the one under
    // test.
    f.picture.move(100, pictureTop);
    f.picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.picture));
    keyboardButCustom *key = f.picture.m_keyButtonMap.value(58);
    QVERIFY(key);
    hover(key);
    ArrowWidget *tool = f.picture.m_currentKeyTool;
    QVERIFY(tool && tool->isVisible());
    // The key's rectangle in global coordinates, the same system as the top-level tool's geometry.
    const QRect keyRect(key->mapToGlobal(QPoint(0, 0)), key->size());
    QVERIFY2(!tool->geometry().intersects(keyRect),
        qPrintable(QString("%1,%2 %3x%4").arg(tool->x()).arg(tool->y()).arg(tool->width()).arg(tool->height())));
    // direction() is 1 when the tool sits above the key and 0 when below, matching where its
    // centre lies.
    QCOMPARE(tool->direction(), above ? 1 : 0);
    QCOMPARE(tool->geometry().center().y() < keyRect.center().y(), above);
    QCOMPARE(tool->kind(), ArrowWidget::Balloon);
    leave(key);
}

void tst_KeyboardPage::keyToolNeverOutlivesItsKey()
{
    // Held by a pointer, so reset can destroy the picture while a tool is open.
    auto f = std::make_unique<ToolFixture>();
    keyboardButCustom *a = f->picture.m_keyButtonMap.value(58);
    keyboardButCustom *b = f->picture.m_keyButtonMap.value(59);
    QVERIFY(a && b);
    hover(a);
    QCOMPARE(openKeyTools(), 1);
    QVERIFY(f->picture.m_currentKeyTool->isVisible());
    leave(a);
    QCOMPARE(openKeyTools(), 0);

    hover(a);
    hover(b); // the leave of a never came
    QCOMPARE(openKeyTools(), 1);
    // The one open tool shows b's caption, so hovering b replaced a's tool.
    QCOMPARE(f->content()->captionLabel()->text(), QString(b->keyCharacter()).remove('"'));
    leave(b);
    QCOMPARE(openKeyTools(), 0);
    // After the leave, the picture's tool list is empty too.
    QVERIFY(f->picture.m_keyToolList.isEmpty());

    hover(a);
    f->picture.hideKeyTool();
    QCOMPARE(openKeyTools(), 0);
    // A late leave after hideKeyTool opens nothing again.
    leave(a);
    QCOMPARE(openKeyTools(), 0);

    hover(b);
    // Destroying the fixture destroys the picture, and no ArrowWidget is left behind.
    f.reset();
    QCOMPARE(openKeyTools(), 0);
}

QTEST_MAIN(tst_KeyboardPage)
#include "tst_keyboardpage.moc"
