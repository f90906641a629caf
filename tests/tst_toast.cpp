// Tests of the toast notices.
#include "app/ddatamanager.h"
#include "testsupport.h"
#include "widgets/cbgraphicsnotice.h"
#include "widgets/cbnotice.h"
#include "widgets/seethrough.h"
#include "widgets/themecolorparse.h"

#include <cmath>

#include <QFontMetrics>
#include <QGraphicsScene>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {
// A window that counts the mouse presses reaching it.
class PressCounter : public QWidget
{
public:
    int presses = 0;

protected:
    // Each press that reaches this window adds one; pressHides compares the total with the row's
    // expected count.
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        // The press is accepted here, so it stops at this window.
        event->accept();
    }
};

// Finds the notice's fade animation among its children by type, or returns null if it has none;
// the tests expect it to keep using one animation object from show to show.
QPropertyAnimation *animationOf(CbNotice &notice)
{
    return notice.findChild<QPropertyAnimation *>();
}

// Contrast ratio of two opaque colours, as the web's accessibility rules count it.
double contrast(const QColor &a, const QColor &b)
{
    // Relative luminance: each channel is scaled to 0..1, linearised, then weighted, with green
    // counting most.
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) {
            v /= 255.0;
            // Below 0.03928 the channel is linear; above it the power curve applies. For example,
            // 255 gives 1 and 0 gives 0.
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour always goes on top, so the ratio runs from 1 (same colour) to 21 (white
    // 1.05 over black 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

// Runs once under a temporary data home, so the theme read by each notice comes from that place
// and not the user's folders.
class tst_Toast : public QObject
{
    Q_OBJECT
private slots:
    void sizeAndPosition_data();
    void sizeAndPosition();
    void defaultCentreOfParentlessNotice();
    void animationTiming_data();
    void animationTiming();
    void hidesItselfAndSignals();
    void secondMessageRestarts();
    void pressHides_data();
    void pressHides();
    void cornerRadius_data();
    void cornerRadius();
    void paintsColours();
    void graphicsNotice();
    void staysOffWhatTheWindowShows_data();
    void staysOffWhatTheWindowShows();
    void twoNoticesNeverOverlap();
    void readableInEveryTheme_data();
    void readableInEveryTheme();

private:
    // The notices read the theme: the data manager's folders go to a temporary place.
    ScopedDataHome m_home;
};

void tst_Toast::sizeAndPosition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QPoint>("expectedCentre");

    // The parent is 700 x 460: the default centre is (350, 306).
    QTest::newRow("given point") << "Set config success" << QPoint(349, 229) << QPoint(349, 229);
    // A null point means "use the default centre": 700 / 2 = 350 and 2 * 460 / 3 = 920 / 3, which
    // integer division makes 306.
    QTest::newRow("null point: default centre") << "Operate successful" << QPoint(0, 0) << QPoint(350, 306);
    // A centre outside the parent is not clamped; the notice lands partly or wholly off it.
    QTest::newRow("outside the parent: used unchanged") << "x" << QPoint(-50, 900) << QPoint(-50, 900);
    // Empty text still gives a box of padding only: 0 + 36 = 36 wide, so it sits at (100 - 18, 100
    // - 20) = (82, 80).
    QTest::newRow("empty text") << "" << QPoint(100, 100) << QPoint(100, 100);
}

void tst_Toast::sizeAndPosition()
{
    QFETCH(QString, text);
    QFETCH(QPoint, centre);
    QFETCH(QPoint, expectedCentre);

    QWidget parent;
    parent.resize(700, 460);
    CbNotice notice(&parent);
    notice.setFontPixelSize(16);
    QCOMPARE(notice.defaultCenter(), QPoint(350, 306));
    notice.showNoticeAt(text, centre);

    // Width is the text's advance plus 36 pixels of padding (18 each side); height is fixed at 40.
    const int width = QFontMetrics(notice.font()).horizontalAdvance(text) + 36;
    QCOMPARE(notice.size(), QSize(width, 40));
    // The position is the centre minus half the size, using integer division. An odd width
    // therefore puts the extra pixel right of the centre.
    QCOMPARE(notice.pos(), QPoint(expectedCentre.x() - width / 2, expectedCentre.y() - 20));
    QVERIFY(!notice.isHidden());
    QCOMPARE(notice.text(), text);
}

void tst_Toast::defaultCentreOfParentlessNotice()
{
    CbNotice notice;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // A notice without a parent centres horizontally on the primary screen and sits two thirds of
    // the way down it.
    QCOMPARE(notice.defaultCenter(), QPoint(screen.x() + screen.width() / 2, screen.y() + 2 * screen.height() / 3));
    QVERIFY(notice.windowFlags() & Qt::FramelessWindowHint);
    // See-through only where the desktop composites windows (never offscreen).
    QCOMPARE(notice.testAttribute(Qt::WA_TranslucentBackground), seeThrough::isComposited());
}

void tst_Toast::animationTiming_data()
{
    QTest::addColumn<int>("hold");
    QTest::addColumn<int>("fade");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("duration");
    // The value falls by one per second; the effect clamps it at 1.
    QTest::newRow("defaults") << 1300 << 1000 << 2.3 << 0.0 << 2300;
    // With no fade the value runs from 1.3 down to 1.0 over 1300 ms, so the notice never turns
    // see-through before it hides.
    QTest::newRow("no fade: stays opaque, then hides") << 1300 << 0 << 1.3 << 1.0 << 1300;
    // 1300 + (-200) = 1100 ms gives a start of 1.1, and the end stays at 1.0, so there is no fade
    // at all.
    QTest::newRow("negative fade counts as none") << 1300 << -200 << 1.1 << 1.0 << 1100;
}

void tst_Toast::animationTiming()
{
    QFETCH(int, hold);
    QFETCH(int, fade);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(int, duration);

    QWidget parent;
    CbNotice notice(&parent);
    notice.setHoldTime(hold);
    notice.setFadeTime(fade);
    notice.showNotice("abc");
    QPropertyAnimation *animation = animationOf(notice);
    QVERIFY(animation);
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    // The start is checked within a tolerance because 2.3 has no exact binary form; the end values
    // 0 and 1 are exact.
    QVERIFY(qAbs(animation->startValue().toDouble() - start) < 1e-6);
    QCOMPARE(animation->endValue().toDouble(), end);
    QCOMPARE(animation->duration(), duration);
    QCOMPARE(animation->easingCurve().type(), QEasingCurve::Linear);
}

void tst_Toast::hidesItselfAndSignals()
{
    QWidget parent;
    CbNotice notice(&parent);
    // Short times keep the wait below short; the signal must come exactly once, after the notice
    // has hidden itself.
    notice.setHoldTime(60);
    notice.setFadeTime(60);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    notice.showNoticeAt("Operate successful", QPoint(50, 50));
    QVERIFY(!notice.isHidden());
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.count(), 1);
    QVERIFY(notice.isHidden());
}

void tst_Toast::secondMessageRestarts()
{
    QWidget parent;
    parent.resize(400, 300);
    CbNotice notice(&parent);
    notice.showNoticeAt("first", QPoint(100, 100));
    QPropertyAnimation *animation = animationOf(notice);
    // Jumping to 2000 ms puts the animation near the end of the default 2300 ms, so the reset to 0
    // below can be seen.
    animation->setCurrentTime(2000);
    notice.showNoticeAt("a much longer second message", QPoint(200, 150));
    QCOMPARE(notice.text(), QString("a much longer second message"));
    // The box is resized for the new text, not kept at the first message's width.
    QCOMPARE(notice.width(), QFontMetrics(notice.font()).horizontalAdvance(notice.text()) + 36);
    QCOMPARE(animation->currentTime(), 0);
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
}

void tst_Toast::pressHides_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("parentPresses");
    // Past the first five pixels the press also reaches the owning window.
    QTest::newRow("inside") << 20 << 1;
    // At x = 3 the press falls within the left five pixels, so only the notice sees it.
    QTest::newRow("left end") << 3 << 0;
}

void tst_Toast::pressHides()
{
    QFETCH(int, x);
    QFETCH(int, parentPresses);

    PressCounter parent;
    parent.resize(400, 300);
    CbNotice notice(&parent);
    notice.setHoldTime(60);
    notice.setFadeTime(60);
    parent.show();
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    notice.showNoticeAt("Operate successful", QPoint(200, 150));
    // y = 20 is the vertical middle of the 40-pixel notice.
    QTest::mousePress(&notice, Qt::LeftButton, Qt::NoModifier, QPoint(x, 20));
    QVERIFY(notice.isHidden());
    QCOMPARE(parent.presses, parentPresses);
    // The fade keeps running and still reports its end.
    QVERIFY(finished.wait(5000));
}

void tst_Toast::cornerRadius_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("radius");
    // The radius changes at two thresholds: heights below 25 get 3, 25 to 37 get 12, and 38 or
    // more get 22. Each threshold is tested on both sides.
    QTest::newRow("24") << 24 << 3;
    QTest::newRow("25") << 25 << 12;
    QTest::newRow("37") << 37 << 12;
    QTest::newRow("38") << 38 << 22;
    QTest::newRow("40") << 40 << 22;
}

void tst_Toast::cornerRadius()
{
    QFETCH(int, height);
    QFETCH(int, radius);
    QCOMPARE(CbNotice::cornerRadius(height), radius);

    // The corner is cut for the large radius and filled for the small one.
    QWidget parent;
    CbNotice notice(&parent);
    notice.setBackgroundColor(QColor(10, 200, 30));
    notice.setNoticeHeight(height);
    notice.showNoticeAt("", QPoint(100, 100));
    // After sizing for the empty text, the size is forced to 120 wide so the pixels below fall at
    // known places.
    notice.setFixedSize(120, height);
    const QImage image = notice.grab().toImage();
    QCOMPARE(image.pixelColor(60, height / 2), QColor(10, 200, 30));
    // Pixel (2, 2) has its centre about 0.7 from the centre (3, 3) of a radius-3 arc, so it is
    // filled. It is about 13.4 from (12, 12), outside a radius-12 arc, so it is cut.
    const bool cornerFilled = image.pixelColor(2, 2) == QColor(10, 200, 30);
    QCOMPARE(cornerFilled, radius == 3);
}

void tst_Toast::paintsColours()
{
    QWidget parent;
    CbNotice notice(&parent);
    notice.setBackgroundColor(QColor(20, 40, 60));
    notice.setTextColor(QColor(250, 250, 0));
    notice.showNoticeAt("WWWWWW", QPoint(100, 100));
    const QImage image = notice.grab().toImage();
    // The top middle row lies on the background, above the text.
    QCOMPARE(image.pixelColor(notice.width() / 2, 3), QColor(20, 40, 60));
    bool textSeen = false;
    // The scan skips the 18-pixel padding and looks for a strongly yellow pixel; it does not look
    // for the exact colour, because anti-aliased glyph edges blend with the box.
    for (int x = 18; x < notice.width() - 18 && !textSeen; ++x)
        for (int y = 10; y < 30 && !textSeen; ++y) {
            const QColor c = image.pixelColor(x, y);
            textSeen = c.red() > 200 && c.green() > 200 && c.blue() < 60;
        }
    QVERIFY(textSeen);
}

void tst_Toast::graphicsNotice()
{
    QGraphicsScene scene;
    // After addItem the scene owns the item and deletes it with itself.
    auto *notice = new CbGraphicsNotice;
    scene.addItem(notice);
    QVERIFY(!notice->isVisible());
    notice->setDuration(50);
    QSignalSpy finished(notice, &CbGraphicsNotice::sigFinished);
    notice->showNoticeAt("abc", QPoint(100, 50));
    // Width and position are real numbers here, so the half width is not rounded: y = 50 - 40 / 2
    // = 30.
    const qreal width = notice->noticeTextWidth() + 36;
    QCOMPARE(notice->size(), QSizeF(width, 40));
    QCOMPARE(notice->pos(), QPointF(100 - width / 2, 30));
    QVERIFY(notice->isVisible());
    QVERIFY(finished.wait(5000));
    QVERIFY(!notice->isVisible());
}

void tst_Toast::staysOffWhatTheWindowShows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("control");
    // The parent is 700 x 460; the notice is asked to stand at its centre.
    QTest::newRow("a text at the centre") << "label" << QRect(250, 215, 200, 30);
    QTest::newRow("a button at the centre") << "button" << QRect(300, 200, 100, 60);
    // This label spans 100..360 vertically, leaving 100 pixels above and 100 below, enough for the
    // 40-pixel notice only if it moves fully off.
    QTest::newRow("a tall text across the middle") << "label" << QRect(200, 100, 300, 260);
}

// A notice asked to stand on a text or a control moves up or down off it and
// stays inside its window; an empty label (a picture, a spacer) is no obstacle.
void tst_Toast::staysOffWhatTheWindowShows()
{
    QFETCH(QString, kind);
    QFETCH(QRect, control);
    QWidget parent;
    parent.resize(700, 460);
    // The cast gives both branches of the conditional one type.
    QWidget *shown = kind == "label" ? static_cast<QWidget *>(new QLabel("Record is empty", &parent))
                                     : new QPushButton("Record", &parent);
    shown->setGeometry(control);
    // An empty label is lowered under everything and covers the whole window; if it counted as an
    // obstacle, no place would be free.
    auto *picture = new QLabel(&parent);
    picture->setGeometry(0, 0, 700, 460);
    picture->lower();
    CbNotice notice(&parent);
    notice.showNoticeAt("Add macro successful", QPoint(350, 230));
    QVERIFY(!notice.geometry().intersects(control));
    QVERIFY(parent.rect().contains(notice.geometry()));
    // The notice moves only vertically: its horizontal centre stays at 350.
    QCOMPARE(notice.x() + notice.width() / 2, 350);
}

// Notices of one window stack rather than stand on each other.
void tst_Toast::twoNoticesNeverOverlap()
{
    QWidget window;
    window.resize(700, 460);
    auto *page = new QWidget(&window);
    page->setGeometry(0, 0, 700, 460);
    CbNotice first(&window);
    // The second notice has a different parent (a page filling the window), yet the two must still
    // avoid each other.
    CbNotice second(page);
    first.showNoticeAt("Record is empty", QPoint(350, 230));
    second.showNoticeAt("Add macro successful", QPoint(350, 230));
    QVERIFY(!first.isHidden() && !second.isHidden());
    // The second notice's position is mapped from page to window coordinates, so the two
    // rectangles are compared in one frame.
    const QRect other(page->mapTo(&window, second.pos()), second.size());
    QVERIFY(!first.geometry().intersects(other));
}

void tst_Toast::readableInEveryTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("black") << 0;
    QTest::newRow("light") << 1;
    QTest::newRow("blue") << 2;
    QTest::newRow("pink") << 3;
    QTest::newRow("other") << 4;
}

// A notice starts in the theme's colours and its text reads on its box in
// every theme, whether the window recolours it or not (the LCD dialog does not).
void tst_Toast::readableInEveryTheme()
{
    QFETCH(int, theme);
    DDataManager *data = DDataManager::instance();
    data->loadTheme(theme);
    // Contrast is measured against the opaque form of the background, since contrast() ignores
    // alpha.
    const QColor box = themecolor::opaque(data->m_themeColor.AllBgColor);
    QWidget parent;
    CbNotice fresh(&parent);
    // A fresh notice takes the theme background at alpha 200.
    QCOMPARE(fresh.backgroundColor(), themecolor::withAlpha(data->m_themeColor.AllBgColor, 200));
    // 4.5 is the minimum contrast ratio accepted; on failure the text colour's name is printed.
    QVERIFY2(contrast(fresh.textColor(), box) >= 4.5, qPrintable(fresh.textColor().name()));
    CbNotice recoloured(&parent);
    recoloured.followTheme(data->m_themeColor);
    // Following the theme must not change the text colour a fresh notice already chose.
    QCOMPARE(recoloured.textColor(), fresh.textColor());
    // Theme 0 is loaded again so the shared data manager does not carry this row's theme into the
    // rows and tests after it.
    data->loadTheme(0);
}

// Builds the application object these widget tests need, then runs every slot above in order.
QTEST_MAIN(tst_Toast)
#include "tst_toast.moc"
