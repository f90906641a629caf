// Tests of the painted widgets, by sampling their pixels.
#include "app/ddatamanager.h"
#include "testsupport.h"
#include "widgets/arrowwidget.h"
#include "widgets/seethrough.h"
#include "widgets/batteryitem.h"
#include "widgets/custombutton.h"
#include "widgets/guiresources.h"
#include "widgets/qtcustomshadoweffect.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QtTest>

#include <memory>

namespace {
const QColor kRed(255, 60, 0);
const QColor kOrange(200, 140, 0);
const QColor kGreen(100, 150, 100);

// grab() renders the widget off screen, and converting to ARGB32 lets pixelColor be compared with
// plain QColor values whatever the pixmap's own format is.
QImage grabbed(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

class tst_PaintedWidgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void battery_data();
    void battery();
    void batteryWhileCharging();
    void arrowDirection_data();
    void arrowDirection();
    void arrowColourFromTheme_data();
    void arrowColourFromTheme();
    void arrowHidesWhenDeactivated();
    void selectedPicturePath_data();
    void selectedPicturePath();
    void customButtonStates_data();
    void customButtonStates();
    void shadowEffect();

private:
    // Held by pointer so that it is built in initTestCase, after the organisation and application
    // names are set, and lives until the test object goes away.
    std::unique_ptr<ScopedDataHome> m_home;
};

// Runs once before every other slot, so each test below sees these names, this data home, the GUI
// resources and theme 0.
void tst_PaintedWidgets::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    m_home = std::make_unique<ScopedDataHome>();
    initZevrinGuiResources();
    // Theme 0 gives the colour checks their expected values, such as the background that
    // arrowDirection compares with.
    DDataManager::instance()->loadTheme(0);
}

// Columns are the reported value, the value the gauge keeps, its fill colour and the fill width in
// pixels; the 25/26 and 50/51 rows pin the points where the colour changes.
void tst_PaintedWidgets::battery_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("fillWidth");
    QTest::newRow("0") << 0 << 0 << kRed << 0;
    QTest::newRow("25") << 25 << 25 << kRed << 6;
    QTest::newRow("26") << 26 << 26 << kOrange << 6;
    QTest::newRow("50") << 50 << 50 << kOrange << 12;
    QTest::newRow("51") << 51 << 51 << kGreen << 12;
    // The widths match value * 25 / 100 rounded down: 25 gives 6.25, so 6; 51 gives 12.75, so 12;
    // 100 gives 25.
    QTest::newRow("100") << 100 << 100 << kGreen << 25;
    // Out-of-range reports are clamped, so the fill stays inside the outline.
    QTest::newRow("above 100") << 180 << 100 << kGreen << 25;
    QTest::newRow("negative") << -7 << 0 << kRed << 0;
}

void tst_PaintedWidgets::battery()
{
    QFETCH(int, value);
    QFETCH(int, shown);
    QFETCH(QColor, colour);
    QFETCH(int, fillWidth);

    BatteryItem gauge;
    // A fixed size keeps the fill widths and the sampled pixel positions the same on every run.
    gauge.resize(34, 16);
    gauge.setValue(value);
    QCOMPARE(gauge.value(), shown);
    QCOMPARE(gauge.fillColor(), colour);
    QCOMPARE(gauge.fillWidth(), fillWidth);

    // Row 2 is above the centred percentage: the fill shows there alone.
    const QImage image = grabbed(gauge);
    // The fill starts at x = 2, so that pixel has the fill colour exactly when the width is above
    // zero; at width 0 it must be some other colour.
    QCOMPARE(image.pixelColor(2, 2) == colour, fillWidth > 0);
    // The pixel just past the fill must differ and the last one inside must match, so a width of 6
    // covers x = 2 to 7 and x = 8 is outside.
    QVERIFY(image.pixelColor(2 + fillWidth, 2) != colour);
    if (fillWidth > 0)
        QCOMPARE(image.pixelColor(1 + fillWidth, 2), colour);
    // The left edge at mid-height is the outline in every row, whatever the value.
    QCOMPARE(image.pixelColor(0, 7), QColor(136, 205, 12)); // outline
}

void tst_PaintedWidgets::batteryWhileCharging()
{
    BatteryItem gauge;
    gauge.resize(34, 16);
    // With the percentage hidden, the test expects green for every value, even 3 and 30, which
    // battery expects to be red and orange.
    gauge.m_showText = false;
    for (int value : { 3, 30, 99 }) {
        gauge.setValue(value);
        QCOMPARE(gauge.fillColor(), kGreen);
    }
    // No percentage: the whole fill is one colour.
    const QImage image = grabbed(gauge);
    // After the loop the value is 99; every pixel of the fill rectangle, from x = 2 across
    // fillWidth columns and from y = 2 to 12, must be green.
    for (int x = 2; x < 2 + gauge.fillWidth(); ++x)
        for (int y = 2; y < 13; ++y)
            QCOMPARE(image.pixelColor(x, y), kGreen);
}

void tst_PaintedWidgets::arrowDirection_data()
{
    // Direction 0 puts the arrow on top, 1 at the bottom and 2 nowhere; only the top arrow raises
    // the top margin, from 15 to 25.
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("arrowUp");
    QTest::addColumn<bool>("arrowDown");
    QTest::addColumn<int>("topMargin");
    QTest::newRow("top") << 0 << true << false << 25;
    QTest::newRow("bottom") << 1 << false << true << 15;
    QTest::newRow("none") << 2 << false << false << 15;
}

void tst_PaintedWidgets::arrowDirection()
{
    QFETCH(int, direction);
    QFETCH(bool, arrowUp);
    QFETCH(bool, arrowDown);
    QFETCH(int, topMargin);

    // The rounded, see-through look of a desktop that composites windows.
    seeThrough::force(seeThrough::Force::Composited);
    // Composited is forced only while the pop-up is built and set back to Ask straight after, so
    // the forced mode does not carry over into later tests.
    ArrowWidget popup(direction);
    seeThrough::force(seeThrough::Force::Ask);
    popup.setSize(200, 200);
    popup.setStartPos(93);
    popup.setCenterWidget(new QLabel("content"));
    QCOMPARE(popup.layout()->contentsMargins(), QMargins(15, topMargin, 15, 15));

    const QColor fill(50, 50, 50); // AllBgColor of the dark theme
    QCOMPARE(popup.backgroundColor(), fill);
    const QImage image = grabbed(popup);
    // This point lies inside the panel for all three directions.
    QCOMPARE(image.pixelColor(30, 100), fill);
    // Just inside the tip of each arrow; beside the upper arrow the panel
    // only starts lower down when there is one.
    QCOMPARE(image.pixelColor(100, 19) == fill && image.pixelColor(30, 19) != fill, arrowUp);
    // Near the bottom edge, x = 100 is panel colour only when the arrow points down.
    QCOMPARE(image.pixelColor(100, 193) == fill, arrowDown);
}

void tst_PaintedWidgets::arrowColourFromTheme_data()
{
    // The theme colour is text of comma-separated parts: the first three give red, green and blue,
    // a fourth is ignored, and an empty text gives black.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("three parts") << "10,20,30" << QColor(10, 20, 30);
    QTest::newRow("alpha ignored") << "10,20,30,40" << QColor(10, 20, 30);
    QTest::newRow("missing") << "" << QColor(0, 0, 0);
}

void tst_PaintedWidgets::arrowColourFromTheme()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    DDataManager *data = DDataManager::instance();
    // Written straight into the manager's theme before the pop-up is made; the expected colour is
    // the one parsed from this text.
    data->m_themeColor.AllBgColor = text;
    ArrowWidget popup(0);
    data->loadTheme(0);
    QCOMPARE(popup.backgroundColor(), colour);
}

void tst_PaintedWidgets::arrowHidesWhenDeactivated()
{
    // The owner parents the pop-up and checks that it can show it again after it has hidden
    // itself.
    QWidget owner;
    ArrowWidget popup(1, &owner);
    popup.setSize(200, 200);
    popup.show();
    QVERIFY(popup.isVisible());
    QEvent deactivate(QEvent::WindowDeactivate);
    // sendEvent delivers the deactivation at once, so the hidden state can be checked on the next
    // line.
    QCoreApplication::sendEvent(&popup, &deactivate);
    QVERIFY(popup.isHidden());
    // Hidden, not deleted: the owner shows it again.
    popup.show();
    QVERIFY(popup.isVisible());
}

void tst_PaintedWidgets::selectedPicturePath_data()
{
    // The part just before the last dot changes from Def to Sel; paths without a dot, or with the
    // dot at index 2 as in "ab.png", come back unchanged.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("selected");
    QTest::newRow("resource") << ":/images/device/defaultDef.png"
                              << ":/images/device/defaultSel.png";
    // The dot in "device.v2" is not the last one, so only the file name changes.
    QTest::newRow("dot in a folder name") << "./images/device.v2/macroDef.png"
                                          << "./images/device.v2/macroSel.png";
    QTest::newRow("no dot") << "macroDef"
                            << "macroDef";
    QTest::newRow("dot too early") << "ab.png"
                                   << "ab.png";
}

void tst_PaintedWidgets::selectedPicturePath()
{
    QFETCH(QString, path);
    QFETCH(QString, selected);
    QCOMPARE(CustomButton::selectedImagePath(path), selected);
}

void tst_PaintedWidgets::customButtonStates_data()
{
    // The rows show that the selected state overrides hover, both in the colour and in isHovered.
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("hovered");
    QTest::newRow("normal") << false << false << QColor(35, 35, 35) << false;
    QTest::newRow("hovered") << false << true << QColor(40, 40, 40) << true;
    QTest::newRow("selected") << true << false << QColor(25, 25, 25) << false;
    QTest::newRow("selected ignores hover") << true << true << QColor(25, 25, 25) << false;
}

void tst_PaintedWidgets::customButtonStates()
{
    QFETCH(bool, selected);
    QFETCH(bool, enter);
    QFETCH(QColor, background);
    QFETCH(bool, hovered);

    CustomButton button;
    button.resize(200, 40);
    button.setImageAndText(":/images/device/defaultDef.png", "Default");
    button.setSelected(selected);
    if (enter) {
        // An Enter event sent straight to the button stands in for the pointer arriving, without
        // moving the real cursor.
        QEvent event(QEvent::Enter);
        QCoreApplication::sendEvent(&button, &event);
    }
    QCOMPARE(button.isHovered(), hovered);
    const QImage image = grabbed(button);
    // This point near the lower left corner lies away from the picture and the text, so it shows
    // only the background.
    QCOMPARE(image.pixelColor(5, 35), background);

    // The picture: the blue "Sel" twin when selected, the grey one otherwise.
    const QImage picture = QImage(selected ? ":/images/device/defaultSel.png" : ":/images/device/defaultDef.png")
                               .convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!picture.isNull());
    const QColor edge = image.pixelColor(17, 17);
    // The pixel at (17, 17) falls on the drawn picture, and its blue exceeds its red by more than
    // 80 only when the Sel picture is shown.
    QCOMPARE(edge.blue() > edge.red() + 80, selected);
}

void tst_PaintedWidgets::shadowEffect()
{
    QtCustomShadowEffect effect;
    // With the default settings the effect grows a 10 by 10 rectangle by 14 on each side: 10 + 2 *
    // 14 = 38.
    QCOMPARE(effect.boundingRectFor(QRectF(0, 0, 10, 10)), QRectF(-14, -14, 38, 38));

    QWidget plain;
    plain.setFixedSize(40, 30);
    plain.setAutoFillBackground(true);
    plain.setPalette(QPalette(QColor(200, 10, 10)));
    const QImage without = grabbed(plain);

    // setGraphicsEffect gives the widget ownership of the effect, so it is not deleted here.
    auto *none = new QtCustomShadowEffect;
    none->setDistance(0);
    none->setBlurRadius(0);
    plain.setGraphicsEffect(none);
    // With no distance and no blur the shadow must add nothing: the grab equals the one taken
    // without the effect, pixel for pixel.
    QCOMPARE(grabbed(plain), without);
}

QTEST_MAIN(tst_PaintedWidgets)
#include "tst_paintedwidgets.moc"
