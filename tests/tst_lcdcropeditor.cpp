// The LCD dialog's crop editor and GIF frame tiles, without a device.
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "lcd/dgifframelistitem.h"
#include "lcd/widgetimageoperate.h"

namespace {
// Screen shape used in every test here: 160/96 ≈ 1.667, so a crop area 150 px high is 250 px wide.
constexpr float kScreenRatio = 160.0f / 96.0f;

// Saves a solid picture into dir and returns its path, or an empty string when saving fails, which
// setImage then refuses. A one-bit picture is filled with index 0 instead of the colour.
QString writePicture(const QTemporaryDir &dir, const QString &name, int width, int height, QRgb colour,
    QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    if (format == QImage::Format_Mono)
        image.fill(0);
    else
        image.fill(colour);
    const QString path = dir.filePath(name);
    return image.save(path) ? path : QString();
}

// Sends one wheel event at the widget's centre with an angle delta of delta; 120 is one notch in
// and -120 one notch out.
void wheel(QWidget *widget, int delta)
{
    const QPointF centre = QRectF(widget->rect()).center();
    QWheelEvent event(centre, widget->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
}

void mouse(QWidget *widget, QEvent::Type type, const QPoint &at)
{
    // Press and move report the left button as held and a release reports none; a move has no
    // triggering button.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// A whole drag is one press, a single move by `by`, then a release at the same point, so the
// editor clamps the full distance in one go.
void drag(QWidget *widget, const QPoint &from, const QPoint &by)
{
    mouse(widget, QEvent::MouseButtonPress, from);
    mouse(widget, QEvent::MouseMove, from + by);
    mouse(widget, QEvent::MouseButtonRelease, from + by);
}

// Alpha is forced opaque so the comparison with qRgb, which always carries full alpha, does not
// depend on whether the capture has an alpha channel.
QRgb pixelOf(const QPixmap &pixmap, int x, int y)
{
    return pixmap.toImage().pixel(x, y) | 0xFF000000u;
}
} // namespace

class tst_LcdCropEditor : public QObject
{
    Q_OBJECT
private slots:
    void cropArea();
    void zoomSteps_data();
    void zoomSteps();
    void dragKeepsThePictureInside_data();
    void dragKeepsThePictureInside();
    void smallPictureIsFramedInBlack();
    void nothingBeforeALoad();
    void unreadableFilesChangeNothing();
    void framesModeDeliversOneListPerStep();
    void hugePictureStaysWithinTheCap();
    void tileShape();

private:
    // One folder for every test function; pictures written under the same name replace each other.
    QTemporaryDir m_dir;
};

void tst_LcdCropEditor::cropArea()
{
    // The crop area is always 150 px high. At 160/96 it is 150 × 1.667 = 250 wide, and at 240/135
    // it is 150 × 1.778 ≈ 266.7, truncated to 266. The expected grid step matches a third of each
    // side: 250/3 → 83 and 150/3 = 50.
    WidgetImageOperate editor;
    editor.setCropRatio(kScreenRatio);
    QCOMPARE(editor.cropRect(), QRect(0, 0, 250, 150));
    QCOMPARE(editor.size(), QSize(250, 150));
    QCOMPARE(editor.gridStep(), QSize(83, 50));
    editor.setCropRatio(240.0f / 135.0f);
    QCOMPARE(editor.cropRect(), QRect(0, 0, 266, 150));
}

void tst_LcdCropEditor::zoomSteps_data()
{
    QTest::addColumn<int>("stepsOut");
    QTest::addColumn<int>("stepsIn");
    QTest::addColumn<float>("scale");
    // The rows expect 1.1 per step in and 0.9 per step out: 1.1^10 ≈ 2.5937424 and 0.9^38 ≈
    // 0.018248. The limits are reached one step before the bare product would cross them: 1.1^11 ≈
    // 2.853 already reads 3.0, and 0.9^39 ≈ 0.0164 already reads 0.01.
    QTest::newRow("ten in") << 0 << 10 << 2.5937424f;
    QTest::newRow("eleventh in caps at 3") << 0 << 11 << 3.0f;
    QTest::newRow("more in stay at 3") << 0 << 14 << 3.0f;
    QTest::newRow("38 out") << 38 << 0 << 0.018248f;
    QTest::newRow("39th out floors at 0.01") << 39 << 0 << 0.01f;
    QTest::newRow("more out stay at 0.01") << 45 << 0 << 0.01f;
    // From the floor, one step in multiplies again: 0.01 × 1.1 = 0.011.
    QTest::newRow("one in from 0.01") << 39 << 1 << 0.011f;
}

// Each step delivers one capture, always of the crop area's size.
void tst_LcdCropEditor::zoomSteps()
{
    QFETCH(int, stepsOut);
    QFETCH(int, stepsIn);
    QFETCH(float, scale);
    WidgetImageOperate editor;
    editor.setCropRatio(kScreenRatio);
    // The spy is attached before setImage, so the capture delivered by the load counts as the
    // first.
    QSignalSpy crops(&editor, &WidgetImageOperate::sigBackDealAfterImage);
    QVERIFY(editor.setImage(writePicture(m_dir, "wide.png", 500, 250, qRgb(0, 128, 255))));
    for (int i = 0; i < stepsOut; ++i)
        wheel(&editor, -120);
    for (int i = 0; i < stepsIn; ++i)
        wheel(&editor, 120);
    // A tolerance is used because the scale is built by repeated float multiplication.
    QVERIFY(qAbs(editor.scale() - scale) < 1e-5f);
    // There is one capture for the load and one per wheel step, including steps that hit a limit
    // and leave the scale where it was.
    QCOMPARE(crops.count(), 1 + stepsOut + stepsIn);
    QCOMPARE(crops.last().first().value<QPixmap>().size(), QSize(250, 150));
}

void tst_LcdCropEditor::dragKeepsThePictureInside_data()
{
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QPoint>("inside"); // a capture pixel the picture still covers
    QTest::addColumn<QPoint>("outside"); // one it has left
    // Worked case: the 500 x 250 picture centred in the 250 x 150 crop starts at (-125, -50).
    // Offset (365, 190) moves its top-left to (240, 140), so x 240–249 and y 140–149 stay green
    // and (234, 134) is black.
    QTest::newRow("far right and down") << QPoint(2000, 2000) << QPoint(365, 190) << QPoint(244, 144)
                                        << QPoint(234, 134);
    // Mirror case: the right edge ends at -125 + 500 - 365 = 10 and the bottom at -50 + 250 - 190
    // = 10. Pixels below 10 stay green and (15, 15) is black.
    QTest::newRow("far left and up") << QPoint(-2000, -2000) << QPoint(-365, -190) << QPoint(5, 5) << QPoint(15, 15);
    // A drag inside the limits is taken unchanged. The -1 in outside skips the black check,
    // because the picture still covers the whole crop.
    QTest::newRow("within reach") << QPoint(30, -20) << QPoint(30, -20) << QPoint(125, 75) << QPoint(-1, -1);
}

// A 500 x 250 picture at zoom 1 in a 250 x 150 crop area: the offset stops at
// +-365 and +-190, leaving 10 px of the picture inside.
void tst_LcdCropEditor::dragKeepsThePictureInside()
{
    QFETCH(QPoint, by);
    QFETCH(QPoint, offset);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, outside);
    WidgetImageOperate editor;
    editor.setCropRatio(kScreenRatio);
    QSignalSpy crops(&editor, &WidgetImageOperate::sigBackDealAfterImage);
    QVERIFY(editor.setImage(writePicture(m_dir, "green.png", 500, 250, qRgb(0, 200, 0))));
    // The drag starts at the crop's centre, which lies on the picture.
    drag(&editor, QPoint(125, 75), by);
    QCOMPARE(editor.offset(), offset);
    // Only the release delivers a capture; the move before it delivers none.
    QCOMPARE(crops.count(), 2); // the load and the end of the drag
    const QPixmap crop = crops.last().first().value<QPixmap>();
    QCOMPARE(crop.size(), QSize(250, 150));
    QCOMPARE(pixelOf(crop, inside.x(), inside.y()), qRgb(0, 200, 0));
    if (outside.x() >= 0)
        QCOMPARE(pixelOf(crop, outside.x(), outside.y()), qRgb(0, 0, 0));
}

void tst_LcdCropEditor::smallPictureIsFramedInBlack()
{
    WidgetImageOperate editor;
    editor.setCropRatio(kScreenRatio);
    QSignalSpy crops(&editor, &WidgetImageOperate::sigBackDealAfterImage);
    // The 20 x 10 picture is far smaller than the crop at zoom 1. Its pixels sit at the centre and
    // the rest of the capture is black.
    QVERIFY(editor.setImage(writePicture(m_dir, "small.png", 20, 10, qRgb(255, 0, 0))));
    QCOMPARE(crops.count(), 1);
    const QPixmap crop = crops.first().first().value<QPixmap>();
    QCOMPARE(crop.size(), QSize(250, 150));
    QCOMPARE(pixelOf(crop, 125, 75), qRgb(255, 0, 0));
    QCOMPARE(pixelOf(crop, 2, 2), qRgb(0, 0, 0));
    // A press outside the picture but inside the crop area drags too; one outside the widget does not.
    mouse(&editor, QEvent::MouseButtonPress, QPoint(300, 200));
    mouse(&editor, QEvent::MouseMove, QPoint(320, 220));
    mouse(&editor, QEvent::MouseButtonRelease, QPoint(320, 220));
    QCOMPARE(editor.offset(), QPoint());
    QCOMPARE(crops.count(), 1);
}

void tst_LcdCropEditor::nothingBeforeALoad()
{
    WidgetImageOperate editor;
    editor.setCropRatio(kScreenRatio);
    QSignalSpy crops(&editor, &WidgetImageOperate::sigBackDealAfterImage);
    QSignalSpy lists(&editor, &WidgetImageOperate::sigBackDealAfterImageGif);
    // Wheel, drag and cut are all tried with nothing loaded; none may emit either signal or move
    // the zoom or offset.
    wheel(&editor, 120);
    drag(&editor, QPoint(100, 100), QPoint(40, 40));
    editor.onCutImageClicked();
    QCOMPARE(crops.count() + lists.count(), 0);
    QCOMPARE(editor.scale(), 1.0f);
    QCOMPARE(editor.offset(), QPoint());
    QVERIFY(!editor.isLoaded());
    // While unloaded, imageSize still reports the 500 x 250 built-in picture and isLoaded stays
    // false.
    QCOMPARE(editor.imageSize(), QSize(500, 250)); // the built-in picture
}

// An unreadable picture or frame, or no frames at all, keeps what was shown.
void tst_LcdCropEditor::unreadableFilesChangeNothing()
{
    WidgetImageOperate editor;
    editor.setCropRatio(kScreenRatio);
    // One notch in before the spies gives scale 1.1, which every failed load below must leave
    // alone.
    QVERIFY(editor.setImage(writePicture(m_dir, "kept.png", 300, 200, qRgb(9, 9, 9))));
    wheel(&editor, 120);
    QSignalSpy crops(&editor, &WidgetImageOperate::sigBackDealAfterImage);
    QSignalSpy lists(&editor, &WidgetImageOperate::sigBackDealAfterImageGif);

    QFile broken(m_dir.filePath("broken.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // A real PNG signature followed by junk, so the file looks like a PNG but cannot be decoded.
    broken.write("\x89PNG\r\n\x1a\n not really");
    broken.close();
    QVERIFY(!editor.setImage(broken.fileName()));
    QVERIFY(!editor.setImage(m_dir.filePath("missing.png")));
    // An empty frame list is refused just like an unreadable file.
    QVERIFY(!editor.setGifFrames({}));
    // One good frame plus the broken file: the whole list is refused, not only the bad frame.
    QVERIFY(!editor.setGifFrames({ writePicture(m_dir, "f0.png", 40, 24, qRgb(1, 2, 3)), broken.fileName() }));
    QCOMPARE(crops.count() + lists.count(), 0);
    QVERIFY(!editor.isGif());
    QCOMPARE(editor.imageSize(), QSize(300, 200));
    QVERIFY(qAbs(editor.scale() - 1.1f) < 1e-6f);
}

// A wheel step in frames mode delivers one list with every frame at the same
// zoom; the zoom grows by one step, not one per frame.
void tst_LcdCropEditor::framesModeDeliversOneListPerStep()
{
    WidgetImageOperate editor;
    editor.setCropRatio(kScreenRatio);
    const QStringList frames { writePicture(m_dir, "a.png", 40, 24, qRgb(255, 0, 0)),
        writePicture(m_dir, "b.png", 40, 24, qRgb(0, 255, 0)), writePicture(m_dir, "c.png", 40, 24, qRgb(0, 0, 255)) };
    QSignalSpy crops(&editor, &WidgetImageOperate::sigBackDealAfterImage);
    QSignalSpy lists(&editor, &WidgetImageOperate::sigBackDealAfterImageGif);
    // Frames mode emits only the list signal, while the single-picture signal stays silent, as
    // checked below.
    QVERIFY(editor.setGifFrames(frames));
    QCOMPARE(lists.count(), 1);
    wheel(&editor, 120);
    QCOMPARE(lists.count(), 2);
    QCOMPARE(crops.count(), 0);
    QVERIFY(qAbs(editor.scale() - 1.1f) < 1e-6f);
    // Each frame keeps its own colour at the centre, so the list comes in the same order as the
    // frame paths.
    const QList<QPixmap> cut = lists.last().first().value<QList<QPixmap>>();
    QCOMPARE(cut.size(), 3);
    const QList<QRgb> colours { qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255) };
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(cut[i].size(), QSize(250, 150));
        QCOMPARE(pixelOf(cut[i], 125, 75), colours[i]);
    }
    // A 5 px drag also delivers exactly one list.
    drag(&editor, QPoint(125, 75), QPoint(5, 0));
    QCOMPARE(lists.count(), 3);
}

// An 8000 x 4000 picture in 8-bit colour (the most pixels the dialog
// decodes) is kept at most kMaxSourceSide a side, and zoom 3.0 of it draws
// only the crop area.
void tst_LcdCropEditor::hugePictureStaysWithinTheCap()
{
    WidgetImageOperate editor;
    editor.setCropRatio(kScreenRatio);
    QSignalSpy crops(&editor, &WidgetImageOperate::sigBackDealAfterImage);
    // An empty path here would mean the save failed, so that case is caught before setImage is
    // blamed.
    const QString huge = writePicture(m_dir, "huge.png", 8000, 4000, qRgb(20, 40, 60));
    QVERIFY(!huge.isEmpty());
    QVERIFY(editor.setImage(huge));
    // Eleven notches reach the 3.0 cap, as in zoomSteps.
    for (int i = 0; i < 11; ++i)
        wheel(&editor, 120);
    QCOMPARE(editor.scale(), 3.0f);
    QVERIFY(editor.keptSize().width() <= WidgetImageOperate::kMaxSourceSide);
    QVERIFY(editor.keptSize().height() <= WidgetImageOperate::kMaxSourceSide);
    // Twelve captures: one for the load and one per notch.
    QCOMPARE(crops.count(), 12);
    QCOMPARE(crops.last().first().value<QPixmap>().size(), QSize(250, 150));
}

void tst_LcdCropEditor::tileShape()
{
    // A fresh tile shows placeholder texts at 147 x 115. setRatio changes only the width: 150 at
    // 160/96 and 160 at 240/135.
    DGifFrameListItem tile;
    QCOMPARE(tile.size(), QSize(147, 115));
    QCOMPARE(tile.imageLabel()->text(), QString("Image"));
    QCOMPARE(tile.nameLabel()->text(), QString("Frame 1"));
    tile.setRatio(1.6666666f);
    QCOMPARE(tile.size(), QSize(150, 115));
    tile.setRatio(240.0f / 135.0f);
    QCOMPARE(tile.size(), QSize(160, 115));

    // The 10 x 40 picture is far taller than the tile's image area. With scaled contents it still
    // fills the label edge to edge, so pixels one in from the left and right at mid-height are
    // red.
    QPixmap tall(10, 40);
    tall.fill(Qt::red);
    tile.setFrameImage(tall, "Frame 7");
    QCOMPARE(tile.nameLabel()->text(), QString("Frame 7"));
    QVERIFY(tile.imageLabel()->hasScaledContents()); // stretched, not letterboxed
    tile.show();
    // The tile must be exposed before grab() renders what the label really shows.
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    const QImage shot = tile.imageLabel()->grab().toImage();
    QCOMPARE(shot.pixel(1, shot.height() / 2) | 0xFF000000u, qRgb(255, 0, 0));
    QCOMPARE(shot.pixel(shot.width() - 2, shot.height() / 2) | 0xFF000000u, qRgb(255, 0, 0));
}

QTEST_MAIN(tst_LcdCropEditor)
#include "tst_lcdcropeditor.moc"
