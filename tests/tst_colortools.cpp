// Tests of the colour tool widgets: wheel, swatch area, level slider,
// gradient editor and preview strip.
#include "app/ddatamanager.h"
#include "lighting/basiccolorarea.h"
#include "lighting/colorbuilduptoolarea.h"
#include "lighting/colortoolmath.h"
#include "lighting/slidertoolarea.h"
#include "lighting/svcolorarea.h"
#include "testsupport.h"
#include "widgets/arrowwidget.h"
#include "widgets/guiresources.h"

#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace {
// A move with the left button held, delivered like the window system does:
// to the widget under the press, passed on to its parents while ignored.
void dragTo(QWidget *widget, const QPoint &pos)
{
    // The event names no button of its own but has the left one among those held, which is how a
    // move during a drag differs from a hover.
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

QImage grabbed(QWidget &widget)
{
    // One pixel format, whatever the grab gives, so pixelColor reads the same way in every test.
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

void flushDeletes()
{
    // Only deferred deletes are delivered, so a popup sent away with deleteLater is gone before
    // the next count, and nothing else queued runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Records the wheel's signals by name, in the order they come.
struct WheelLog
{
    // Each connection is made before the test acts on the wheel, so names holds the whole sequence
    // in order, rgb and hex the latest pick, and ring every value and degree pair.
    explicit WheelLog(SVColorArea &wheel)
    {
        QObject::connect(
            &wheel, &SVColorArea::sigMouseIsPress, [this](bool down) { names << (down ? "press" : "release"); });
        QObject::connect(&wheel, &SVColorArea::svChangedSignal, [this](int, int, int) { names << "sv"; });
        QObject::connect(&wheel, &SVColorArea::sigGetRGB, [this](int r, int g, int b) {
            names << "rgb";
            rgb = QColor(r, g, b);
        });
        QObject::connect(&wheel, &SVColorArea::sigGetHexRGB, [this](const QString &text) {
            names << "hex";
            hex = text;
        });
        QObject::connect(&wheel, &SVColorArea::sigMoveingStatus, [this](int value, int degrees) {
            names << "ring";
            ring << qMakePair(value, degrees);
        });
    }
    QStringList names;
    QColor rgb;
    QString hex;
    QList<QPair<int, int>> ring;
};

QList<int> slotsOfRow(BasicColorArea &area)
{
    // A swatch reads as its slot, an add button as 100 + its slot.
    QList<int> row;
    // The row is read in its layout order, so the list shows which slot each place holds.
    for (QWidget *widget : area.addRowWidgets()) {
        if (auto *item = qobject_cast<BasicColorItem *>(widget))
            row << item->m_index;
        for (int slot = 0; slot < area.slotCount(); ++slot) {
            if (widget == area.addButton(slot))
                row << 100 + slot;
        }
    }
    return row;
}

BasicColorItem *swatchOfSlot(BasicColorArea &area, int slot)
{
    // Null when no swatch holds the slot, which the tests use to see a deletion.
    for (BasicColorItem *item : area.addedItems()) {
        if (item->m_index == slot)
            return item;
    }
    return nullptr;
}

int livingPopups()
{
    int count = 0;
    // Popups are top-level, so this counts each one still alive, shown or not; cleanup needs 0
    // once deletes are flushed.
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<ArrowWidget *>(widget) ? 1 : 0;
    return count;
}

QList<colorBuildUpInfo> sixStops()
{
    QList<colorBuildUpInfo> stops;
    for (const QColor &c : { QColor(255, 255, 0), QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
             QColor(255, 0, 255), QColor(0, 255, 255) }) {
        QColor stop = c;
        stop.setAlpha(180);
        // Every stop shares the same first colour; the second carries alpha 180, and it is that
        // colour the editor reports, as (255, 0, 0, 180) for stop 1.
        stops << colorBuildUpInfo { QColor(204, 0, 0, 255), stop };
    }
    return stops;
}
} // namespace

class tst_ColorTools : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void wheelPress_data();
    void wheelPress();
    void wheelPickIsThePicturesPixel();
    void wheelDragFromDiscKeepsRing();
    void wheelDragFromRingFollows();
    void wheelPaintReportsNothing();

    void swatchesKeepSlotOrder();
    void swatchClickReportsColour();
    void presetRightClickOpensNothing();
    void secondRightClickReplacesPopup();
    void clearWithPopupOpen();
    void fiveSlotAreaIgnoresLaterSlots();
    void addVisibility();

    void sliderSizes_data();
    void sliderSizes();
    void sliderSameValueSilent();
    void sliderTicks();

    void gradientMarkers();
    void gradientDrag();
    void gradientReleaseStopsDrag();
    void gradientFewStops_data();
    void gradientFewStops();
    void gradientPreview();

private:
    std::unique_ptr<ScopedDataHome> m_home;
};

void tst_ColorTools::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    // The names are set first, so that AppDataLocation resolves under the temporary home; the GUI
    // resources are registered before the theme is loaded.
    m_home = std::make_unique<ScopedDataHome>();
    initZevrinGuiResources();
    DDataManager::instance()->loadTheme(0);
}

void tst_ColorTools::cleanup()
{
    // Runs after each test: a popup still alive once deferred deletes are delivered has outlived
    // its area.
    flushDeletes();
    QCOMPARE(livingPopups(), 0);
}

void tst_ColorTools::wheelPress_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("picks");
    QTest::addColumn<int>("ring");
    // 59 from the centre is still the disc and picks a colour; 60 is the ring, just below the
    // right-hand point, so its value is a little under 75 and cut to 74.
    QTest::newRow("distance 59 picks") << QPoint(139, 80) << true << 0;
    QTest::newRow("distance 60 sets the ring") << QPoint(140, 80) << false << 74;
    QTest::newRow("down") << QPoint(79, 150) << false << 50;
    QTest::newRow("right") << QPoint(150, 79) << false << 75;
    QTest::newRow("up") << QPoint(79, 5) << false << 100;
    QTest::newRow("left") << QPoint(5, 79) << false << 25;
    // (0, 0) would be read by QTest as "the middle".
    QTest::newRow("top left corner") << QPoint(1, 1) << false << 12;
    QTest::newRow("bottom right corner") << QPoint(159, 159) << false << 62;
    QTest::newRow("top right corner") << QPoint(159, 1) << false << 87;
}

void tst_ColorTools::wheelPress()
{
    QFETCH(QPoint, point);
    QFETCH(bool, picks);
    QFETCH(int, ring);
    SVColorArea wheel;
    WheelLog log(wheel);
    QTest::mousePress(&wheel, Qt::LeftButton, {}, point);

    QCOMPARE(log.names.value(0), QString("press"));
    if (picks) {
        // A pick reports the colour three ways after the press and leaves the ring at 0; a ring
        // press reports only the ring.
        QCOMPARE(log.names, QStringList({ "press", "sv", "rgb", "hex" }));
        QCOMPARE(wheel.valueRotate(), 0.0);
    } else {
        QCOMPARE(log.names, QStringList({ "press", "ring" }));
        QCOMPARE(log.ring.value(0).first, ring);
        // The degrees come from the stored value, so 50 gives -180.
        QCOMPARE(log.ring.value(0).second, int(colortoolmath::pointerRotation(wheel.valueRotate())));
    }
    QTest::mouseRelease(&wheel, Qt::LeftButton, {}, point);
    QCOMPARE(log.names.last(), QString("release"));
}

void tst_ColorTools::wheelPickIsThePicturesPixel()
{
    SVColorArea wheel;
    WheelLog log(wheel);
    const QImage picture = wheel.wheelImage();
    const qreal ratio = picture.devicePixelRatio();
    // The scaled run of this test sets QT_SCALE_FACTOR: the picture follows.
    QCOMPARE(ratio, qApp->devicePixelRatio());
    for (const QPoint &point : { QPoint(80, 80), QPoint(40, 60), QPoint(110, 120), QPoint(122, 122) }) {
        QTest::mousePress(&wheel, Qt::LeftButton, {}, point);
        QTest::mouseRelease(&wheel, Qt::LeftButton, {}, point);
        // The point is scaled by the device pixel ratio: at ratio 2, (40, 60) reads pixel (80,
        // 120). Alpha is left out because the log builds its colour from red, green and blue only.
        const QColor pixel = picture.pixelColor(int(point.x() * ratio), int(point.y() * ratio));
        QCOMPARE(log.rgb, QColor(pixel.red(), pixel.green(), pixel.blue()));
        QCOMPARE(log.hex, colortoolmath::hexRgb(pixel.red(), pixel.green(), pixel.blue()));
    }
    // The centre is white, the rim holds the hues: the picture is the wheel.
    const QColor centre = picture.pixelColor(int(80 * ratio), int(80 * ratio));
    QVERIFY2(qMin(centre.red(), qMin(centre.green(), centre.blue())) >= 250, qPrintable(centre.name()));
    // (25, 80) is 55 from the centre: still the disc, near its rim.
    const QColor rim = picture.pixelColor(int(25 * ratio), int(80 * ratio));
    QVERIFY2(rim.hsvSaturation() > 200, qPrintable(rim.name()));
}

void tst_ColorTools::wheelDragFromDiscKeepsRing()
{
    SVColorArea wheel;
    WheelLog log(wheel);
    QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(80, 80));
    // A drag that began in the disc leaves the ring alone even across ring points, so no ring pair
    // is logged.
    dragTo(&wheel, QPoint(150, 79));
    dragTo(&wheel, QPoint(79, 150));
    QCOMPARE(wheel.valueRotate(), 0.0);
    QVERIFY(log.ring.isEmpty());
    QTest::mouseRelease(&wheel, Qt::LeftButton, {}, QPoint(79, 150));
}

void tst_ColorTools::wheelDragFromRingFollows()
{
    SVColorArea wheel;
    WheelLog log(wheel);
    QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(79, 150));
    dragTo(&wheel, QPoint(100, 79)); // across the disc: right of the pivot
    // A drag that began on the ring follows the pointer's angle about the pivot wherever it is, so
    // 21 right of it reads 75, like the ring's right-hand point.
    QCOMPARE(int(wheel.valueRotate()), 75);
    dragTo(&wheel, QPoint(60, 79));
    QCOMPARE(int(wheel.valueRotate()), 25);
    // The press's own 50 comes first, then one pair per move, each value times -3.6 degrees.
    QCOMPARE(log.ring, (QList<QPair<int, int>> { { 50, -180 }, { 75, -270 }, { 25, -90 } }));
    QVERIFY(!log.names.contains("rgb"));
    QTest::mouseRelease(&wheel, Qt::LeftButton, {}, QPoint(60, 79));

    // With no button held the wheel does not follow the pointer.
    dragTo(&wheel, QPoint(79, 150));
    // dragTo still reports the left button held, so it is the release that stopped the following.
    QCOMPARE(int(wheel.valueRotate()), 25);
}

void tst_ColorTools::wheelPaintReportsNothing()
{
    SVColorArea wheel;
    wheel.show();
    QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(79, 150));
    QTest::mouseRelease(&wheel, Qt::LeftButton, {}, QPoint(79, 150));
    // The log is attached only after the press and release, so only what the repaint and grab emit
    // would show.
    WheelLog log(wheel);
    wheel.repaint();
    wheel.grab();
    QCoreApplication::processEvents();
    QVERIFY(log.names.isEmpty());

    // The dot turned half way round: it now sits at the bottom of the ring.
    const QImage image = grabbed(wheel);
    // Points are taken as fractions of 160, so they land in the same place at any device pixel
    // ratio.
    const QColor bottom = image.pixelColor(image.width() * 78 / 160, image.height() * 150 / 160);
    const QColor top = image.pixelColor(image.width() * 78 / 160, image.height() * 10 / 160);
    QVERIFY2(bottom.red() > 200 && bottom.green() < 160, qPrintable(bottom.name()));
    QVERIFY2(!(top.red() > 200 && top.green() < 160), qPrintable(top.name()));
}

void tst_ColorTools::swatchesKeepSlotOrder()
{
    BasicColorArea area;
    area.setAreaType(1);
    // Type 1 gives nine slots, each showing its add button until a swatch takes it.
    QCOMPARE(slotsOfRow(area), QList<int>({ 100, 101, 102, 103, 104, 105, 106, 107, 108 }));
    area.addColorItem(5, 1, 2, 3);
    area.addColorItem(2, 4, 5, 6);
    area.addColorItem(7, 7, 8, 9);
    // Swatches go into their own slot's place, not at the end, whatever order they are added in.
    QCOMPARE(slotsOfRow(area), QList<int>({ 100, 101, 2, 103, 104, 5, 106, 7, 108 }));
    QVERIFY(!area.addButton(5)->isVisibleTo(&area));

    QSignalSpy deleted(&area, &BasicColorArea::sigDeleteColor);
    area.show();
    QTest::mousePress(swatchOfSlot(area, 5), Qt::RightButton);
    QVERIFY(area.deletePopup());
    auto *tool = area.deletePopup()->findChild<deleteBasicColorItemTool *>();
    QVERIFY(tool);
    // The bin in the popup emits the slot, here 5, and puts the slot's add button back.
    tool->button()->click();
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).toInt(), 5);
    QCOMPARE(slotsOfRow(area), QList<int>({ 100, 101, 2, 103, 104, 105, 106, 7, 108 }));
    QVERIFY(area.addButton(5)->isVisibleTo(&area));

    area.clearColorItem();
    QCOMPARE(slotsOfRow(area), QList<int>({ 100, 101, 102, 103, 104, 105, 106, 107, 108 }));
    // Clearing removes every swatch without emitting sigDeleteColor, and clearing an empty area
    // again leaves it empty.
    QCOMPARE(deleted.count(), 1);
    area.clearColorItem();
    QCOMPARE(area.addedItems().size(), 0);
}

void tst_ColorTools::swatchClickReportsColour()
{
    BasicColorArea area;
    area.setAreaType(1);
    area.addColorItem(3, 10, 20, 30);
    QSignalSpy picked(&area, &BasicColorArea::colorItemSelcSignal);
    QSignalSpy added(&area, &BasicColorArea::sigAddColor);

    // Preset 6 reports its fixed colour (128, 0, 255), and the swatch reports its own.
    QTest::mousePress(area.presetItems().at(6), Qt::LeftButton);
    QTest::mousePress(swatchOfSlot(area, 3), Qt::LeftButton);
    QCOMPARE(picked.count(), 2);
    QCOMPARE(picked.at(0).at(0).value<QColor>(), QColor(128, 0, 255));
    QCOMPARE(picked.at(1).at(0).value<QColor>(), QColor(10, 20, 30));

    // An add button only asks for a colour: the slot is emitted, but no swatch appears.
    area.addButton(8)->click();
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).toInt(), 8);
    QCOMPARE(area.addedItems().size(), 1);

    // The swatch shows its colour.
    BasicColorItem *swatch = swatchOfSlot(area, 3);
    // (6, 6) lies inside the swatch's painted colour.
    QCOMPARE(grabbed(*swatch).pixelColor(6, 6), QColor(10, 20, 30));
}

void tst_ColorTools::presetRightClickOpensNothing()
{
    BasicColorArea area;
    area.setAreaType(1);
    area.show();
    // Presets are fixed and offer no delete popup.
    for (BasicColorItem *preset : area.presetItems())
        QTest::mousePress(preset, Qt::RightButton);
    QVERIFY(!area.deletePopup());
    QCOMPARE(livingPopups(), 0);
}

void tst_ColorTools::secondRightClickReplacesPopup()
{
    BasicColorArea area;
    area.setAreaType(1);
    area.addColorItem(1, 1, 1, 1);
    area.addColorItem(4, 4, 4, 4);
    area.show();
    QSignalSpy deleted(&area, &BasicColorArea::sigDeleteColor);

    QTest::mousePress(swatchOfSlot(area, 1), Qt::RightButton);
    QPointer<ArrowWidget> first = area.deletePopup();
    // The second right click replaces the first popup, which goes by deferred deletion; QPointer
    // reads null once it is gone.
    QTest::mousePress(swatchOfSlot(area, 4), Qt::RightButton);
    flushDeletes();
    QVERIFY(!first);
    QCOMPARE(livingPopups(), 1);

    // The remaining popup belongs to slot 4, so only that swatch goes.
    area.deletePopup()->findChild<deleteBasicColorItemTool *>()->button()->click();
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).toInt(), 4);
    QVERIFY(swatchOfSlot(area, 1));
    QVERIFY(!swatchOfSlot(area, 4));
    flushDeletes();
    QCOMPARE(livingPopups(), 0);
}

void tst_ColorTools::clearWithPopupOpen()
{
    BasicColorArea area;
    area.setAreaType(1);
    area.addColorItem(2, 9, 9, 9);
    area.show();
    QSignalSpy deleted(&area, &BasicColorArea::sigDeleteColor);
    QTest::mousePress(swatchOfSlot(area, 2), Qt::RightButton);
    QPointer<QPushButton> bin = area.deletePopup()->findChild<deleteBasicColorItemTool *>()->button();

    // Clearing closes the open popup; its bin is deleted once deferred deletes run, and clicks
    // before that emit nothing for the cleared slot.
    area.clearColorItem();
    QVERIFY(!area.deletePopup());
    if (bin)
        bin->click();
    flushDeletes();
    if (bin)
        bin->click();
    QCOMPARE(deleted.count(), 0);
    QVERIFY(!bin);
    // 102 means slot 2 shows its add button again.
    QCOMPARE(slotsOfRow(area).value(2), 102);
}

void tst_ColorTools::fiveSlotAreaIgnoresLaterSlots()
{
    BasicColorArea area;
    area.setAreaType(0);
    // Type 0 has ten presets but only five slots; slots 5 to 8 are ignored when added.
    QCOMPARE(area.presetItems().size(), 10);
    QCOMPARE(area.slotCount(), 5);
    for (int slot = 0; slot <= 8; ++slot)
        area.addColorItem(slot, slot, slot, slot);
    QCOMPARE(slotsOfRow(area), QList<int>({ 0, 1, 2, 3, 4 }));

    area.show();
    QSignalSpy deleted(&area, &BasicColorArea::sigDeleteColor);
    QTest::mousePress(swatchOfSlot(area, 4), Qt::RightButton);
    area.deletePopup()->findChild<deleteBasicColorItemTool *>()->button()->click();
    QCOMPARE(deleted.at(0).at(0).toInt(), 4);
    area.clearColorItem();
    QCOMPARE(slotsOfRow(area), QList<int>({ 100, 101, 102, 103, 104 }));
}

void tst_ColorTools::addVisibility()
{
    BasicColorArea area;
    area.setAreaType(1);
    area.addColorItem(0, 1, 1, 1);
    area.setAddColorVisible(0);
    for (int slot = 0; slot < 9; ++slot)
        QVERIFY(!area.addButton(slot)->isVisibleTo(&area));
    area.setAddColorVisible(1);
    // The slot a swatch stands in keeps its button hidden.
    QVERIFY(!area.addButton(0)->isVisibleTo(&area));
    for (int slot = 1; slot < 9; ++slot)
        QVERIFY(area.addButton(slot)->isVisibleTo(&area));

    area.setAreaType(0);
    // A later setAreaType is ignored: the type, presets and slots of type 1 stay.
    QCOMPARE(area.areaType(), 1);
    QCOMPARE(area.presetItems().size(), 9);
    QCOMPARE(area.slotCount(), 9);

    BasicColorArea untyped;
    // An unknown type builds no presets, and adding to it or clearing it is still allowed.
    untyped.setAreaType(7);
    untyped.addColorItem(0, 1, 1, 1);
    untyped.clearColorItem();
    QCOMPARE(untyped.presetItems().size(), 0);
}

void tst_ColorTools::sliderSizes_data()
{
    QTest::addColumn<int>("startWidth");
    QTest::addColumn<QList<int>>("maxima");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("width");
    QTest::newRow("165 / 4") << 165 << QList<int> { 4 } << 37 << 166;
    QTest::newRow("166 / 5") << 166 << QList<int> { 5 } << 30 << 168;
    // Each setMaxNum starts from the current width: after 5 the width is 168, then (168 - 18) / 4
    // = 37.5 rounds to 38, and the width becomes 38 * 4 + 18 = 170.
    QTest::newRow("166, 5 then 4") << 166 << QList<int> { 5, 4 } << 38 << 170;
}

void tst_ColorTools::sliderSizes()
{
    QFETCH(int, startWidth);
    QFETCH(QList<int>, maxima);
    QFETCH(int, step);
    QFETCH(int, width);
    SliderToolArea slider;
    slider.setFixedSize(startWidth, 55);
    for (int maximum : maxima)
        slider.setMaxNum(maximum);
    QCOMPARE(slider.step(), step);
    QCOMPARE(slider.width(), width);
    // Only the width changes; the fixed height stays.
    QCOMPARE(slider.height(), 55);
    QCOMPARE(slider.maximum(), maxima.last());
}

void tst_ColorTools::sliderSameValueSilent()
{
    SliderToolArea slider;
    slider.setFixedSize(165, 55);
    slider.setMaxNum(4);
    slider.setValue(3);
    QSignalSpy changed(&slider, &SliderToolArea::sigValueChanged);
    // Setting the value it already has emits nothing.
    slider.setValue(3);
    QCOMPARE(changed.count(), 0);
    slider.setValue(1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 1);
    // A step by the inner slider counts as a change too: 1 becomes 2 and is emitted.
    slider.slider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(slider.value(), 2);
}

void tst_ColorTools::sliderTicks()
{
    SliderToolArea slider;
    slider.setFixedSize(166, 55);
    slider.setMaxNum(5);
    slider.setSliderStyle(255, 0, 0, "10,10,10", "20,20,20", "Sans");
    slider.setShowText("Brightness", "Dark", "Bright");
    const QImage image = grabbed(slider);
    const qreal ratio = image.devicePixelRatio();
    for (int k = 0; k <= 5; ++k) {
        // With width 166 and maximum 5 the step is 30, so ticks sit at 9 + 30k in the first colour
        // given; halfway between them, at 24 + 30k, the colour must differ.
        const QColor tick = image.pixelColor(int((9 + k * 30) * ratio), int(52 * ratio));
        QCOMPARE(tick, QColor(255, 0, 0));
        if (k < 5) {
            const QColor between = image.pixelColor(int((24 + k * 30) * ratio), int(52 * ratio));
            QVERIFY(between != QColor(255, 0, 0));
        }
    }
    QCOMPARE(slider.caption(), QString("Brightness"));
}

void tst_ColorTools::gradientMarkers()
{
    ColorBuildUpToolArea editor;
    editor.setFixedSize(185, 65);
    QSignalSpy updated(&editor, &ColorBuildUpToolArea::sigUpdataColorBuildUp);
    editor.setColorList(sixStops(), 6);

    QList<int> xs;
    for (int i = 0; i < 6; ++i)
        xs << editor.marker(i)->x();
    // The markers stand where gradientMarkerX puts six stops, and a single update carries their
    // positions, 0 to 1 in steps of 0.2, and their colours.
    QCOMPARE(xs, QList<int>({ 0, 34, 68, 102, 136, 170 }));
    QCOMPARE(updated.count(), 1);
    const QList<double> positions = updated.at(0).at(0).value<QList<double>>();
    QCOMPARE(positions.size(), 6);
    for (int i = 0; i < 6; ++i)
        QVERIFY(qFuzzyCompare(1 + positions.at(i), 1 + i * 0.2));
    QCOMPARE(updated.at(0).at(1).value<QList<QColor>>().at(1), QColor(255, 0, 0, 180));

    // A second list replaces the markers instead of piling them up.
    editor.setColorList(sixStops().mid(0, 3), 3);
    // The old markers go by deferred deletion, so deletes are flushed before the children are
    // counted.
    flushDeletes();
    QCOMPARE(editor.findChildren<ColorBuildUpSlider *>().size(), 3);
    QCOMPARE(editor.colorScales(), QList<double>({ 0, 0.5, 1 }));
    QCOMPARE(editor.colors().size(), 3);
}

void tst_ColorTools::gradientDrag()
{
    ColorBuildUpToolArea editor;
    editor.setFixedSize(185, 65);
    editor.setColorList(sixStops(), 6);
    QSignalSpy updated(&editor, &ColorBuildUpToolArea::sigUpdataColorBuildUp);
    ColorBuildUpSlider *marker = editor.marker(1);

    QTest::mousePress(marker, Qt::LeftButton, {}, QPoint(5, 5));
    // The target is given in the marker's own coordinates: editor x 120 less the marker's
    // position.
    dragTo(marker, QPoint(120, 5) - marker->pos());
    QCOMPARE(marker->x(), 120);
    QCOMPARE(updated.count(), 1);
    QList<double> positions = updated.last().at(0).value<QList<double>>();
    // 120 over the bar's 173 pixels, with one update for the move.
    QCOMPARE(positions.at(1), 120.0 / 173.0);
    // Index order, not position order: stop 1 now lies beyond stops 2 and 3.
    QVERIFY(positions.at(1) > positions.at(3));
    QCOMPARE(updated.last().at(1).value<QList<QColor>>(), editor.colors());
    QCOMPARE(editor.colors().at(1), QColor(255, 0, 0, 180));

    // The ends are never reached again: the marker stays where it was.
    for (int x : { 0, 173, 180, 186, -3 }) {
        // 0 and 173 are the bar's ends and the rest lie past them, so gradientDragPosition gives
        // -1, and neither the marker moves nor a signal comes.
        dragTo(marker, QPoint(x, 5) - marker->pos());
        QCOMPARE(marker->x(), 120);
    }
    QCOMPARE(updated.count(), 1);

    // An end stop moves inwards and stays strictly inside.
    ColorBuildUpSlider *last = editor.marker(5);
    QTest::mousePress(last, Qt::LeftButton, {}, QPoint(5, 5));
    dragTo(last, QPoint(172, 5) - last->pos());
    positions = editor.colorScales();
    // 172 is the last pixel before the end, so the end stop becomes 172 / 173.
    QVERIFY(positions.at(5) > 0 && positions.at(5) < 1);
    QTest::mouseRelease(last, Qt::LeftButton, {}, QPoint(5, 5));
}

void tst_ColorTools::gradientReleaseStopsDrag()
{
    ColorBuildUpToolArea editor;
    editor.setFixedSize(185, 65);
    editor.setColorList(sixStops(), 6);
    ColorBuildUpSlider *marker = editor.marker(2);
    QTest::mousePress(marker, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(marker, Qt::LeftButton, {}, QPoint(5, 5));
    QSignalSpy updated(&editor, &ColorBuildUpToolArea::sigUpdataColorBuildUp);
    // After the release, a move over the editor moves no marker; stop 2 stays at 68, its 0.4
    // place.
    dragTo(&editor, QPoint(90, 20));
    QCOMPARE(updated.count(), 0);
    QCOMPARE(marker->x(), 68);

    // Right clicks add no stops.
    QTest::mousePress(&editor, Qt::RightButton, {}, QPoint(90, 40));
    QTest::mousePress(marker, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(editor.findChildren<ColorBuildUpSlider *>().size(), 6);
}

void tst_ColorTools::gradientFewStops_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<double>>("positions");
    QTest::newRow("one") << 1 << 1 << QList<double> { 1 };
    QTest::newRow("none") << 0 << 0 << QList<double>();
    // With fewer stops than the count, only the given stops are placed; a negative count places
    // none, and one update is emitted either way.
    QTest::newRow("count beyond the stops") << 2 << 6 << QList<double> { 0, 1 };
    QTest::newRow("negative count") << 6 << -1 << QList<double>();
}

void tst_ColorTools::gradientFewStops()
{
    QFETCH(int, given);
    QFETCH(int, count);
    QFETCH(QList<double>, positions);
    ColorBuildUpToolArea editor;
    editor.setFixedSize(185, 65);
    QSignalSpy updated(&editor, &ColorBuildUpToolArea::sigUpdataColorBuildUp);
    editor.setColorList(sixStops().mid(0, given), count);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(editor.colorScales(), positions);
    QCOMPARE(editor.colors().size(), positions.size());
    QCOMPARE(editor.findChildren<ColorBuildUpSlider *>().size(), positions.size());
    editor.grab(); // paints without a stop or with one
}

void tst_ColorTools::gradientPreview()
{
    buildUpColorShowArea strip;
    strip.resize(100, 10);
    // Before any stops the strip paints nothing: alpha 0.
    QCOMPARE(grabbed(strip).pixelColor(50, 5).alpha(), 0);
    strip.setColorBuildUp({ 0, 1 }, { QColor(255, 0, 0), QColor(0, 0, 255) });
    const QImage image = grabbed(strip);
    const qreal ratio = image.devicePixelRatio();
    const QColor left = image.pixelColor(0, int(5 * ratio));
    const QColor right = image.pixelColor(image.width() - 1, int(5 * ratio));
    QVERIFY2(left.red() > 240 && left.blue() < 15, qPrintable(left.name()));
    QVERIFY2(right.blue() > 240 && right.red() < 15, qPrintable(right.name()));
    // Lists of unequal length paint what pairs up and nothing more.
    strip.setColorBuildUp({ 0, 0.5, 1 }, { QColor(0, 255, 0) });
    // Only the pair (0, green) lines up, so the whole strip is that green.
    QCOMPARE(grabbed(strip).pixelColor(50, 5), QColor(0, 255, 0));
}

QTEST_MAIN(tst_ColorTools)
#include "tst_colortools.moc"
