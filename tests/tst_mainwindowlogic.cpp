// Tests of the main window's plain logic: resize zones, start position, macro codes.
#include "mainwindow/framelessgeometry.h"
#include "keys/macrocapture.h"

#include <QtTest>

// The main window's geometry rules and the codes macro capture hands on,
// tested without a window.
class tst_MainWindowLogic : public QObject
{
    Q_OBJECT
private slots:
    // Each _data slot fills a table, and QtTest runs the slot after it once per row, fetching the
    // columns by name with QFETCH.
    void edgeZone_data();
    void edgeZone();
    void resize_data();
    void resize();
    void startPosition_data();
    void startPosition();
    void startGeometry_data();
    void startGeometry();
    void captureKeyCodes_data();
    void captureKeyCodes();
    void captureMouseCodes_data();
    void captureMouseCodes();
};

// A window at (100, 200) of 1280 x 715: right edge 1379, bottom edge 914.
static const QRect kWindow(100, 200, 1280, 715);

void tst_MainWindowLogic::edgeZone_data()
{
    // The zone column holds the enum as an int, so the rows and the QCOMPARE below use one plain
    // type.
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("zone");
    // Against kWindow the resize band is five pixels deep: x 100 to 104 reads LEFT and 105 does
    // not; x 1375 to 1379 reads RIGHT and 1374 does not.
    QTest::newRow("4 inside the left edge") << QPoint(104, 500) << int(LEFT);
    QTest::newRow("5 inside the left edge") << QPoint(105, 500) << int(NONE);
    QTest::newRow("on the right edge") << QPoint(1379, 500) << int(RIGHT);
    QTest::newRow("4 inside the right edge") << QPoint(1375, 500) << int(RIGHT);
    QTest::newRow("5 inside the right edge") << QPoint(1374, 500) << int(NONE);
    QTest::newRow("top edge") << QPoint(500, 200) << int(UP);
    QTest::newRow("bottom edge") << QPoint(500, 914) << int(DOWN);
    // Where two bands meet, the corner zone is expected rather than either edge.
    QTest::newRow("left top corner") << QPoint(102, 203) << int(LEFTTOP);
    QTest::newRow("right bottom corner") << QPoint(1377, 912) << int(RIGHTBOTTOM);
    QTest::newRow("left bottom corner") << QPoint(100, 914) << int(LEFTBOTTOM);
    QTest::newRow("right top corner") << QPoint(1379, 200) << int(RIGHTTOP);
    QTest::newRow("middle") << QPoint(700, 500) << int(NONE);
    // y 50 lies above the window, yet x alone is expected to decide the left band, so the point
    // still reads LEFT.
    QTest::newRow("left band above the window still counts") << QPoint(101, 50) << int(LEFT);
}

void tst_MainWindowLogic::edgeZone()
{
    QFETCH(QPoint, point);
    QFETCH(int, zone);
    // edgeZoneAt's result is cast to int to match the column type.
    QCOMPARE(int(edgeZoneAt(kWindow, point)), zone);
}

void tst_MainWindowLogic::resize_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QRect>("expected");
    // Right and bottom edges land one pixel short of the cursor, while top and left land on it: x
    // 1500 gives right 1499, y 1000 gives bottom 999, y 150 gives top 150 and x 50 gives left 50.
    QTest::newRow("right edge out") << int(RIGHT) << QPoint(1500, 500) << QRect(QPoint(100, 200), QPoint(1499, 914));
    QTest::newRow("bottom edge out") << int(DOWN) << QPoint(500, 1000) << QRect(QPoint(100, 200), QPoint(1379, 999));
    QTest::newRow("top edge up") << int(UP) << QPoint(500, 150) << QRect(QPoint(100, 150), QPoint(1379, 914));
    // The size passed as the minimum below equals kWindow's own size, so any inward drag is
    // refused and the rect comes back unchanged.
    QTest::newRow("top edge down past the minimum stops") << int(UP) << QPoint(500, 210) << kWindow;
    QTest::newRow("left edge out") << int(LEFT) << QPoint(50, 500) << QRect(QPoint(50, 200), QPoint(1379, 914));
    QTest::newRow("left edge in past the minimum stops") << int(LEFT) << QPoint(120, 500) << kWindow;
    QTest::newRow("right bottom corner") << int(RIGHTBOTTOM) << QPoint(1400, 950)
                                         << QRect(QPoint(100, 200), QPoint(1399, 949));
    QTest::newRow("left top corner") << int(LEFTTOP) << QPoint(90, 190) << QRect(QPoint(90, 190), QPoint(1379, 914));
    // With NONE the rect stays as it is, whatever the point.
    QTest::newRow("no zone") << int(NONE) << QPoint(0, 0) << kWindow;
}

void tst_MainWindowLogic::resize()
{
    QFETCH(int, zone);
    QFETCH(QPoint, point);
    QFETCH(QRect, expected);
    // The QSize argument is the minimum window size, here the same 1280 x 715 as kWindow.
    QCOMPARE(resizedWindowRect(kWindow, zone, point, QSize(1280, 715)), expected);
}

void tst_MainWindowLogic::startPosition_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("position");
    // Worked through: x = (1920 - 1280) / 2 = 320; y = (1040 - 715) / 2 = 162, less 20 = 142.
    QTest::newRow("room to spare: centred, 20 px above the middle")
        << QRect(0, 0, 1920, 1040) << QSize(1280, 715) << QPoint(320, 142);
    // The window used to open 17 px above the top of this screen.
    QTest::newRow("1280 x 720 screen") << QRect(0, 0, 1280, 720) << QSize(1280, 715) << QPoint(0, 0);
    // y = 27 + (693 - 715) / 2 - 20 = -4, which lies above the area, so y is pulled down to the
    // area's top, 27.
    QTest::newRow("panel on top") << QRect(0, 27, 1280, 693) << QSize(1280, 715) << QPoint(0, 27);
    // x = 64 + (1216 - 1280) / 2 = 32 is pulled to the area's left edge, 64; y = (800 - 715) / 2 -
    // 20 = 22.
    QTest::newRow("panel on the left, window wider than the rest")
        << QRect(64, 0, 1216, 800) << QSize(1280, 715) << QPoint(64, 22);
    QTest::newRow("second screen right of the first")
        << QRect(1920, 0, 1280, 1024) << QSize(1280, 715) << QPoint(1920, 134);
    // The same centring holds in negative coordinates: -1080 + 182 - 20 = -918.
    QTest::newRow("screen above the origin")
        << QRect(0, -1080, 1920, 1080) << QSize(1280, 715) << QPoint(320, -918);
}

void tst_MainWindowLogic::startPosition()
{
    QFETCH(QRect, available);
    QFETCH(QSize, window);
    QFETCH(QPoint, position);
    // The global qualifier reaches the free function, which this slot of the same name would
    // otherwise hide inside the class.
    const QPoint at = ::startPosition(available, window);
    QCOMPARE(at, position);
    // Besides the exact point, the position must lie in the available area, so every row also
    // checks that the window starts on screen.
    QVERIFY(available.contains(at));
}

void tst_MainWindowLogic::startGeometry_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("room to spare: the window's own size")
        << QRect(0, 0, 1920, 1040) << QSize(1280, 715) << QRect(320, 142, 1280, 715);
    // The bottom 25 px used to lie under the panel of a 1280 x 720 screen.
    QTest::newRow("1280 x 720 with a panel at the bottom")
        << QRect(0, 0, 1280, 690) << QSize(1280, 715) << QRect(0, 0, 1280, 690);
    QTest::newRow("panel on top") << QRect(0, 27, 1280, 693) << QSize(1280, 715) << QRect(0, 27, 1280, 693);
    // Only the dimension that does not fit shrinks: width 1280 becomes 1216, height 715 stays, and
    // y is 22 as in startPosition.
    QTest::newRow("panel on the left") << QRect(64, 0, 1216, 800) << QSize(1280, 715) << QRect(64, 22, 1216, 715);
}

void tst_MainWindowLogic::startGeometry()
{
    QFETCH(QRect, available);
    QFETCH(QSize, window);
    QFETCH(QRect, geometry);
    const QRect at = ::startGeometry(available, window);
    QCOMPARE(at, geometry);
    // As with startPosition, the whole returned rect must lie inside the available area.
    QVERIFY(available.contains(at));
}

void tst_MainWindowLogic::captureKeyCodes_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("code");
    QTest::newRow("letter") << int(Qt::Key_A) << 65;
    QTest::newRow("digit") << int(Qt::Key_7) << 55;
    QTest::newRow("space") << int(Qt::Key_Space) << 32;
    QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << 222;
    QTest::newRow("grave") << int(Qt::Key_QuoteLeft) << 192;
    QTest::newRow("escape") << int(Qt::Key_Escape) << 27;
    // Return and keypad Enter are expected to give two different codes.
    QTest::newRow("return") << int(Qt::Key_Return) << 999;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << 998;
    QTest::newRow("shift") << int(Qt::Key_Shift) << 160;
    QTest::newRow("alt") << int(Qt::Key_Alt) << 164;
    QTest::newRow("F1") << int(Qt::Key_F1) << 112;
    QTest::newRow("F12") << int(Qt::Key_F12) << 123;
    // F13 and keys without a mapping come back as 0.
    QTest::newRow("F13 has no code") << int(Qt::Key_F13) << 0;
    QTest::newRow("menu") << int(Qt::Key_Menu) << 93;
    QTest::newRow("unknown key") << int(Qt::Key_VolumeUp) << 0;
#ifdef Q_OS_MACOS
    QTest::newRow("Command") << int(Qt::Key_Control) << 91;
    QTest::newRow("Control") << int(Qt::Key_Meta) << 162;
#else
    QTest::newRow("Control is Control") << int(Qt::Key_Control) << 162;
    QTest::newRow("Super is the GUI key") << int(Qt::Key_Meta) << 91;
#endif
}

void tst_MainWindowLogic::captureKeyCodes()
{
    QFETCH(int, qtKey);
    QFETCH(int, code);
    QCOMPARE(macrocapture::keyCode(qtKey), code);
}

void tst_MainWindowLogic::captureMouseCodes_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("press");
    QTest::addColumn<int>("code");
    // Left and middle release codes are one above their press codes, while the back button expects
    // the same code for press and release.
    QTest::newRow("left press") << int(Qt::LeftButton) << true << 513;
    QTest::newRow("left release") << int(Qt::LeftButton) << false << 514;
    QTest::newRow("right press") << int(Qt::RightButton) << true << 516;
    QTest::newRow("middle press") << int(Qt::MiddleButton) << true << 519;
    QTest::newRow("middle release") << int(Qt::MiddleButton) << false << 520;
    QTest::newRow("back press") << int(Qt::BackButton) << true << 523;
    QTest::newRow("back release") << int(Qt::BackButton) << false << 523;
    QTest::newRow("forward release") << int(Qt::ForwardButton) << false << 524;
    // A button other than left, right, middle, back or forward gives 0.
    QTest::newRow("other") << int(Qt::TaskButton) << true << 0;
}

void tst_MainWindowLogic::captureMouseCodes()
{
    QFETCH(int, button);
    QFETCH(bool, press);
    QFETCH(int, code);
    // mouseCode returns a value with a code member, and only that member is compared here.
    QCOMPARE(macrocapture::mouseCode(Qt::MouseButton(button), press).code, code);
}

// QTEST_GUILESS_MAIN builds a QCoreApplication, so these rows run without a display.
QTEST_GUILESS_MAIN(tst_MainWindowLogic)
#include "tst_mainwindowlogic.moc"
