// Checks that the pictures of the device page and its light panel are
// compiled in under the names the widgets ask for, at the drawn sizes, with a
// selected look for every button that has one.
#include "testsupport.h"
#include "widgets/custombutton.h"
#include "widgets/guiresources.h"

#include <QImageReader>
#include <QtTest>

#include <memory>

namespace {
// Returns true as soon as one pixel is more than half opaque (alpha above 128), so a picture that
// is fully or almost fully transparent counts as blank. An empty image runs no loop and gives
// false.
bool hasInk(const QImage &image)
{
    // Converting first means qAlpha reads a real alpha whatever format the file decoded to;
    // formats without alpha come out fully opaque.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) > 128)
                return true;
    return false;
}
} // namespace

class tst_DevicePagePictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void picture_data();
    void picture();
    void loadingAnimation();

private:
    // Created in initTestCase and held until the test object goes away, so every test function
    // runs under the same data home.
    std::unique_ptr<ScopedDataHome> m_home;
};

void tst_DevicePagePictures::initTestCase()
{
    m_home = std::make_unique<ScopedDataHome>();
    // Must run before any row builds a ":/" path, since every picture below is read from the
    // compiled-in resources.
    initZevrinGuiResources();
}

void tst_DevicePagePictures::picture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("hasSelectedLook");

    // Selector buttons on the device and light pages are drawn at 32×32, the side-bar entries at
    // 56×56.
    const QSize selector(32, 32), sideBar(56, 56);
    for (const char *name : { "customMade", "led", "capability" })
        QTest::newRow(name) << QString(":/images/%1Def.png").arg(name) << sideBar << true;
    // Names with a folder in them land in a subfolder, e.g. "onboardLight/keyConfig" gives
    // ":/images/device/onboardLight/keyConfigDef.png".
    for (const char *name : { "macro", "RemapKey", "mouse", "text", "disable", "multimedia", "combinationKey",
             "openApp", "Shortcuts", "SwitchProfile", "onboardLight/keyConfig", "onboardLight/KBLightModeChanged",
             "onboardLight/SideLightModeChanged" })
        QTest::newRow(name) << QString(":/images/device/%1Def.png").arg(name) << selector << true;
    for (const char *name : { "Static", "Neon", "Breath", "Wave", "Twinkle", "Snack", "Radar", "Aurora", "Ripple",
             "SpeedRespond", "MusicalRhythm", "Dpi", "Cross", "Reactive", "CustomLed", "AutoRipple", "Striation",
             "Fireworks", "Collision", "Close" })
        QTest::newRow(name) << QString(":/images/deviceLed/%1Def.png").arg(name) << selector << true;

    for (const char *name : { "Left", "Right", "Up", "Down", "Gather", "Dispersion", "Cw", "Uncw" })
        QTest::newRow(name) << QString(":/images/deviceLed/Light%1Def.png").arg(name) << QSize(36, 36) << true;
    QTest::newRow("addColor") << ":/images/deviceLed/addColorDef.png" << QSize(24, 24) << true;
    QTest::newRow("delete") << ":/images/macro/deleteDef.png" << QSize(36, 36) << true;
    // False rows check only the normal picture's presence, size and ink; no selected counterpart
    // is looked up.
    QTest::newRow("fullColor") << ":/images/deviceLed/fullColor.png" << QSize(40, 40) << false;
    QTest::newRow("slider") << ":/images/deviceLed/sliderDef.png" << QSize(40, 32) << false;

    QTest::newRow("dian") << ":/images/publicIco/dianDef.png" << QSize(40, 40) << true;
    QTest::newRow("sure") << ":/images/macro/sureDef.png" << QSize(32, 32) << true;
    QTest::newRow("cancel") << ":/images/macro/cancelDef.png" << QSize(32, 32) << true;
    QTest::newRow("download") << ":/images/macro/downloadDef.png" << QSize(36, 36) << true;
    QTest::newRow("add") << ":/images/macro/addDef.png" << QSize(36, 36) << true;
    QTest::newRow("record") << ":/images/macro/recordDef.png" << QSize(36, 36) << true;
    QTest::newRow("time") << ":/images/macro/timeDef.png" << QSize(36, 36) << true;
    for (const char *name : { "clearMacro", "moveUp", "moveDown" })
        QTest::newRow(name) << QString(":/images/macro/%1Def.png").arg(name) << QSize(40, 40) << true;
    // The event rows ask for one look only of these.
    QTest::newRow("keyboard") << ":/images/macro/keyboardSel.png" << QSize(36, 36) << false;
    // Named "mouse row" to keep it apart from the "mouse" selector row added above.
    QTest::newRow("mouse row") << ":/images/macro/mouseSel.png" << QSize(36, 36) << false;
    QTest::newRow("key down") << ":/images/macro/keyDownSel.png" << QSize(32, 32) << false;
    QTest::newRow("key up") << ":/images/macro/keyUpDef.png" << QSize(32, 32) << false;
    QTest::newRow("Charging") << ":/images/publicIco/Charging.png" << QSize(24, 44) << false;
    QTest::newRow("question") << ":/images/publicIco/question.png" << QSize(28, 28) << false;
    QTest::newRow("ledOn") << ":/images/deviceLed/ledOn.png" << QSize(90, 52) << false;
    QTest::newRow("ledOff") << ":/images/deviceLed/ledOff.png" << QSize(90, 52) << false;
}

// The selected look is found the way the selector buttons find it, so a
// misnamed pair fails here rather than as a blank button on the page.
void tst_DevicePagePictures::picture()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, hasSelectedLook);

    // A path missing from the resources gives a null image, which the next check reports with the
    // path as its message.
    const QImage normal(path);
    QVERIFY2(!normal.isNull(), qPrintable(path));
    QCOMPARE(normal.size(), size);
    QVERIFY2(hasInk(normal), qPrintable(path + " is blank"));
    if (!hasSelectedLook)
        return;
    // A path that selectedImagePath cannot turn into a different name fails here, before the later
    // checks would compare the picture with itself.
    const QString selectedPath = CustomButton::selectedImagePath(path);
    QVERIFY(selectedPath != path);
    const QImage selected(selectedPath);
    QVERIFY2(!selected.isNull(), qPrintable(selectedPath));
    QCOMPARE(selected.size(), size);
    // QImage comparison is by pixels, so a selected file that is a copy of the normal one fails
    // even under its own name.
    QVERIFY2(selected != normal, qPrintable(selectedPath + " looks like the normal picture"));
}

void tst_DevicePagePictures::loadingAnimation()
{
    // The reader gives the delays as stored; a movie's delay shrinks by the
    // time it took to decode the frame, which varies on a loaded machine.
    QImageReader reader(":/images/Loading.gif");
    // Fails if the resource is missing or the reader finds no handler for its format.
    QVERIFY(reader.canRead());
    QCOMPARE(reader.imageCount(), 8);
    QCOMPARE(reader.loopCount(), -1); // for ever
    QVector<QImage> frames;
    for (int i = 0; i < 8; ++i) {
        QImage image;
        QVERIFY(reader.read(&image));
        // Checked right after each read, so all eight stored delays must be 100 ms.
        QCOMPARE(reader.nextImageDelay(), 100);
        // Converted so that both the alpha read below and the repeat check compare pixels in one
        // format.
        const QImage frame = image.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(frame.size(), QSize(22, 22));
        QVERIFY(hasInk(frame));
        // The top-left corner must be fully transparent in every frame.
        QCOMPARE(qAlpha(frame.pixel(0, 0)), 0); // the label's background shows through
        // Comparing against all earlier frames, not just the previous one, also catches an
        // animation that cycles back early.
        QVERIFY2(!frames.contains(frame), qPrintable(QString("frame %1 repeats an earlier one").arg(i)));
        frames.append(frame);
    }
}

QTEST_MAIN(tst_DevicePagePictures)
#include "tst_devicepagepictures.moc"
