// Tests of the common widgets: pop-ups, veils, moving text, buttons.
#include "mainwindow/mainmenutoolwidget.h"
#include "widgets/elidedtext.h"
#include "widgets/maskform.h"
#include "widgets/maskwidget.h"
#include "widgets/shownwatch.h"
#include "widgets/textmovewidget.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>

namespace {
// Runs the widget's movement step by hand; its own timer is parked.
void ticks(TextMoveWidget &widget, int count, QList<int> *positions = nullptr)
{
    // The method is called by name through the meta-object system, so the widget must expose
    // updatePos as a slot or invokable. If this QVERIFY fails, it returns only from this helper;
    // the calling test records the failure and keeps running.
    for (int i = 0; i < count; ++i) {
        QVERIFY(QMetaObject::invokeMethod(&widget, "updatePos"));
        // Positions are recorded after each step, so the starting position is never in the list
        // and there is exactly one entry per step.
        if (positions)
            positions->append(widget.xPosition());
    }
}

// Measures with the widget's own font, so the expected limits use the same pixel widths as the
// positions the widget reports.
int textWidth(const TextMoveWidget &widget, const QString &text)
{
    return QFontMetrics(widget.font()).horizontalAdvance(text);
}
} // namespace

// Each slot with a matching _data function runs once for every row that function adds.
class tst_CommonWidgets : public QObject
{
    Q_OBJECT
private slots:
    void bounceRange_data();
    void bounceRange();
    void runStyles_data();
    void runStyles();
    void frozenMotion_data();
    void frozenMotion();
    void hoverStop();
    void maskFormFollowsWatchedObject();
    void maskFormIgnoresInvalidColour();
    void maskWidgetFollowsNamedDialogs();
    void menuPressSignals_data();
    void menuPressSignals();
    void elidedTextFollowsRoom_data();
    void elidedTextFollowsRoom();
    void shortenCutsOnlyWhatIsTooWide();
    void shortenCutsBetweenCharacters_data();
    void shortenCutsBetweenCharacters();
    void wrapBreaksIntoLines_data();
    void wrapBreaksIntoLines();
    void wrappedOptionGrowsTaller();
    void breaksBetweenWordsOnly_data();
    void breaksBetweenWordsOnly();
    void styleSheetWhenShown_data();
    void styleSheetWhenShown();
};

void tst_CommonWidgets::bounceRange_data()
{
    QTest::addColumn<int>("widgetWidth");
    QTest::addColumn<QString>("text");
    QTest::newRow("text fits") << 300 << "short";
    // The text is far wider than 40 px, so the test expects the overhang limits rather than the
    // in-widget ones.
    QTest::newRow("text wider than the widget") << 40 << "If the firmware is being upgraded, do not unplug";
}

// Expected range: text that fits bounces between 0 and widgetWidth - w; wider text swings between
// widgetWidth - w - 10 and 10. For example, with width 300 and a 30 px text, the limits are 0 and
// 270.
void tst_CommonWidgets::bounceRange()
{
    QFETCH(int, widgetWidth);
    QFETCH(QString, text);

    TextMoveWidget widget;
    // A one-hour interval keeps the widget's own timer from firing during the test, so only
    // ticks() moves the text.
    widget.setInterval(3600 * 1000);
    widget.resize(widgetWidth, 30);
    widget.setText(text);
    QCOMPARE(widget.xPosition(), 0);
    const int w = textWidth(widget, text);
    const int limitLeft = w > widgetWidth ? widgetWidth - w - 10 : 0;
    const int limitRight = w > widgetWidth ? 10 : widgetWidth - w;

    QList<int> positions;
    // Each step moves 2 px, so one trip across the range takes about half its width in steps.
    // Twice the span plus 40 covers more than one full trip, so both turning points are seen. With
    // 300 px and 30 px, that is 2 * (270 + 40) = 620 steps against about 135 per trip.
    ticks(widget, 2 * (qAbs(widgetWidth - w) + 40), &positions);
    const auto [low, high] = std::minmax_element(positions.cbegin(), positions.cend());
    // Each turning point is reached and passed by at most one step.
    QVERIFY2(*low >= limitLeft - 2 && *low <= limitLeft + 2, qPrintable(QString::number(*low)));
    // The ±2 tolerance is one step, since a turn may be reached just before or just after the
    // exact limit.
    QVERIFY2(*high >= limitRight - 2 && *high <= limitRight + 2, qPrintable(QString::number(*high)));
    // Every step is exactly 2 px, so the bounce reverses without pausing and without skipping a
    // step.
    for (int i = 1; i < positions.size(); ++i)
        QCOMPARE(qAbs(positions[i] - positions[i - 1]), 2);
    // The label's x must match the last reported position, so xPosition and the drawn label stay
    // in step.
    QCOMPARE(widget.label()->pos().x(), positions.last());
}

void tst_CommonWidgets::runStyles_data()
{
    QTest::addColumn<int>("style");
    // Styles travel through the data table as ints and are cast back to MoveStyle in the test.
    QTest::newRow("run right") << int(TextMoveWidget::MoveStyleRight);
    QTest::newRow("run left") << int(TextMoveWidget::MoveStyleLeft);
}

void tst_CommonWidgets::runStyles()
{
    QFETCH(int, style);
    TextMoveWidget widget;
    widget.setInterval(3600 * 1000);
    widget.resize(100, 30);
    widget.setMoveStyle(TextMoveWidget::MoveStyle(style));
    widget.setText("abc");
    const int w = textWidth(widget, "abc");
    // Expected sign of every ordinary step: +2 when running right and -2 when running left.
    const int direction = style == TextMoveWidget::MoveStyleRight ? 1 : -1;

    QList<int> positions;
    // 200 steps of 2 px cover 400 px. That is more than the 100 px widget plus the short text, so
    // at least one wrap-around must happen.
    ticks(widget, 200, &positions);
    // The text leaves on one side and comes back fully hidden on the other.
    bool reentered = false;
    for (int i = 1; i < positions.size(); ++i) {
        const int step = positions[i] - positions[i - 1];
        // A step of exactly 2 * direction is ordinary movement; any other difference is treated as
        // a wrap.
        if (step == 2 * direction)
            continue;
        reentered = true;
        // After a wrap, the text is expected one step past its hidden start. Running right, that
        // is -w + 2. Running left in the 100 px widget, it is 100 - 2 = 98.
        QCOMPARE(positions[i], direction > 0 ? -w + 2 : 100 - 2);
    }
    // Without this check, a widget that never wraps would pass the loop without a single
    // comparison.
    QVERIFY(reentered);
}

void tst_CommonWidgets::frozenMotion_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("step");
    // The row names describe 0 as bounce and 1 as run right; 3 is labelled unknown. Each row
    // expects no movement at all.
    QTest::newRow("unknown style") << 3 << 2;
    QTest::newRow("step 0, bounce") << 0 << 0;
    QTest::newRow("step 0, run right") << 1 << 0;
}

void tst_CommonWidgets::frozenMotion()
{
    QFETCH(int, style);
    QFETCH(int, step);
    TextMoveWidget widget;
    widget.setInterval(3600 * 1000);
    widget.resize(100, 30);
    widget.setText("abc");
    // Here the style is set after the text, the reverse of the order used in runStyles.
    widget.setMoveStyle(TextMoveWidget::MoveStyle(style));
    widget.setStep(step);
    const int before = widget.xPosition();
    ticks(widget, 30);
    // After 30 steps, the position must be exactly where it started.
    QCOMPARE(widget.xPosition(), before);
}

void tst_CommonWidgets::hoverStop()
{
    TextMoveWidget widget;
    widget.setInterval(3600 * 1000);
    widget.resize(200, 30);
    widget.setText("abc");
    widget.setMouseHoverStop(true);
    // Five steps move the text away from its start before hovering, so a later lack of movement is
    // meaningful.
    ticks(widget, 5);
    const int x = widget.xPosition();

    // The Enter event is delivered directly with sendEvent, with no real mouse. With hover stop
    // on, steps must then leave the text still, underlined, and under a pointing-hand cursor.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&widget, &enter);
    ticks(widget, 5);
    QCOMPARE(widget.xPosition(), x);
    QVERIFY(widget.label()->font().underline());
    QCOMPARE(widget.cursor().shape(), Qt::PointingHandCursor);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &leave);
    QVERIFY(!widget.label()->font().underline());
    // After Leave, motion resumes from the stopped position in the same direction, so one step
    // gives exactly x + 2.
    ticks(widget, 1);
    QCOMPARE(widget.xPosition(), x + 2);
}

void tst_CommonWidgets::maskFormFollowsWatchedObject()
{
    // The mask is expected to copy this main widget's geometry when it appears.
    QWidget mainWindow;
    mainWindow.setGeometry(40, 50, 300, 200);
    MaskForm mask;
    mask.setMainWidget(&mainWindow);
    // The dialog is created on the heap so it can be deleted while watched. The mask must then
    // report no watched object.
    auto *dialog = new QWidget;
    mask.setWatchedObject(dialog);

    // Showing the watched object shows the mask over the main widget, and hiding it hides the
    // mask.
    dialog->show();
    QVERIFY(mask.isVisible());
    QCOMPARE(mask.geometry(), mainWindow.geometry());
    dialog->hide();
    QVERIFY(mask.isHidden());

    delete dialog;
    QCOMPARE(mask.watchedObject(), nullptr);
    // Passing nullptr afterwards leaves the watched object null and does not fail.
    mask.setWatchedObject(nullptr); // ignored
    QCOMPARE(mask.watchedObject(), nullptr);
}

void tst_CommonWidgets::maskFormIgnoresInvalidColour()
{
    MaskForm mask;
    const QColor before = mask.palette().color(QPalette::Window);
    // The default veil is orange (245, 125, 0) at about 0.6 opacity.
    QCOMPARE(before, QColor(245, 125, 0));
    // Window opacity is kept in steps of 1/255.
    QVERIFY(qAbs(mask.windowOpacity() - 0.6) < 0.01);
    // An invalid colour is ignored as a whole: neither the colour nor the opacity changes, even
    // though 0.2 is passed.
    mask.setMaskColor(QColor(), 0.2f);
    QCOMPARE(mask.palette().color(QPalette::Window), before);
    QVERIFY(qAbs(mask.windowOpacity() - 0.6) < 0.01);
    // A valid colour replaces both the palette's window colour and the opacity.
    mask.setMaskColor(QColor(0, 0, 255), 0.3f);
    QCOMPARE(mask.palette().color(QPalette::Window), QColor(0, 0, 255));
    QVERIFY(qAbs(mask.windowOpacity() - 0.3) < 0.01);
}

// The mask shows only while a widget whose objectName is in its list is shown.
void tst_CommonWidgets::maskWidgetFollowsNamedDialogs()
{
    MaskWidget mask;
    QWidget dialog;
    dialog.setObjectName("DSettingsDia");
    dialog.show();
    QVERIFY(mask.isHidden()); // no names: never shows
    dialog.hide();

    mask.setDialogNames({ "DSettingsDia" });
    dialog.show();
    QVERIFY(mask.isVisible());
    dialog.hide();
    QVERIFY(mask.isHidden());

    QWidget other;
    other.setObjectName("dsettingsdia"); // names compare case-sensitively
    other.show();
    QVERIFY(mask.isHidden());
}

void tst_CommonWidgets::menuPressSignals_data()
{
    QTest::addColumn<QString>("label");
    // Each row names the objectName of a label inside the menu.
    QTest::newRow("Setting") << "label_Setting";
    QTest::newRow("About Zevrin") << "label_AboutZevrin";
}

void tst_CommonWidgets::menuPressSignals()
{
    QFETCH(QString, label);
    mainMenuToolWidget menu;
    // The menu is expected to have a fixed 212 × 124 size from construction.
    QCOMPARE(menu.size(), QSize(212, 124));
    QSignalSpy closeMenu(&menu, &mainMenuToolWidget::sigCloseMenuWidow);
    auto *entry = menu.findChild<QLabel *>(label);
    QVERIFY(entry);

    // The press is built by hand and passed straight to eventFilter, rather than sent, so the test
    // can check the filter's return value.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The filter reports without consuming: the press still reaches the label.
    QCOMPARE(static_cast<QObject &>(menu).eventFilter(entry, &press), false);
    // One press emits the close signal exactly once.
    QCOMPARE(closeMenu.count(), 1);
    // A release must not emit the signal again; the count stays at one.
    QTest::mouseRelease(entry, Qt::LeftButton);
    QCOMPARE(closeMenu.count(), 1);
}

void tst_CommonWidgets::elidedTextFollowsRoom_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("label") << "label";
    QTest::newRow("check box") << "check box";
    QTest::newRow("radio button") << "radio button";
    QTest::newRow("push button") << "push button";
}

// A text wider than its widget shows shortened with an ellipsis and whole as
// the tool tip, re-shortened as the widget narrows and whole again once it
// has room; a tool tip of the widget's own comes back.
void tst_CommonWidgets::elidedTextFollowsRoom()
{
    QFETCH(QString, kind);
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    QWidget *widget = nullptr;
    // The last branch covers the push-button row.
    if (kind == "label")
        widget = new QLabel;
    else if (kind == "check box")
        widget = new QCheckBox;
    else if (kind == "radio button")
        widget = new QRadioButton;
    else
        widget = new QPushButton;
    // In a layout, resizing the window changes the room the widget has for its text.
    layout->addWidget(widget);
    // This tool tip is set before the text so the test can check it comes back once the text fits.
    widget->setToolTip("own tip");
    const QString text = "Mouse left side key-Back and more";
    ElidedText::setText(widget, text);
    // At 60 px, the window is narrower than the text, so it must be shortened.
    window.resize(60, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A button shows a literal '&' doubled, because a single one marks a shortcut. Undoubling
    // gives the text as the user reads it; labels are read as they are.
    const auto shown = [widget] {
        auto *button = qobject_cast<QAbstractButton *>(widget);
        return button ? QString(button->text()).replace("&&", "&") : qobject_cast<QLabel *>(widget)->text();
    };
    // QTRY waits for the layout and resize events that trigger shortening. U+2026 is the ellipsis
    // character.
    QTRY_VERIFY2(shown().endsWith(QChar(0x2026)), qPrintable(shown()));
    QVERIFY(ElidedText::isElided(widget));
    // The shortened text must fit the room ElidedText reports for the widget.
    QVERIFY(widget->fontMetrics().horizontalAdvance(shown()) <= ElidedText::textRoom(widget));
    QCOMPARE(widget->toolTip(), text);
    QCOMPARE(ElidedText::fullText(widget), text);

    const QString narrow = shown();
    // Thirty more pixels must let more of the text show.
    window.resize(window.width() + 30, 40);
    QTRY_VERIFY(shown().size() > narrow.size());

    // Giving the text's own width plus 200 px leaves ample room, so the full text returns and the
    // own tool tip is restored.
    window.resize(widget->fontMetrics().horizontalAdvance(text) + 200, 40);
    QTRY_COMPARE(shown(), text);
    QVERIFY(!ElidedText::isElided(widget));
    QCOMPARE(widget->toolTip(), QString("own tip"));
}

void tst_CommonWidgets::shortenCutsOnlyWhatIsTooWide()
{
    // The metrics are only self-consistent, so the test holds whichever font is actually matched.
    const QFontMetrics metrics(QFont("DejaVu Sans", 10));
    const QString text = "Kaltrosen keyboard";
    const int width = metrics.horizontalAdvance(text);
    // At exactly its own width, the text is kept unchanged; one pixel less forces a cut.
    QCOMPARE(ElidedText::shorten(metrics, text, width), text);
    QVERIFY(ElidedText::shorten(metrics, text, width - 1) != text);
    // With the mode left at its default, the ellipsis comes at the end.
    QVERIFY(ElidedText::shorten(metrics, text, width / 2).endsWith(QChar(0x2026)));
}

void tst_CommonWidgets::shortenCutsBetweenCharacters_data()
{
    QTest::addColumn<QString>("text");
    // Each row holds characters made of several UTF-16 units: surrogate pairs, modifiers, joiner
    // sequences, combining marks, conjoining jamo, and paired indicators.
    QTest::newRow("emoji") << QString::fromUtf8(u8"ab\U0001F600\U0001F600\U0001F600cd");
    QTest::newRow("emoji with skin tone") << QString::fromUtf8(u8"\U0001F44D\U0001F3FDok\U0001F44D\U0001F3FD");
    QTest::newRow("family sequence") << QString::fromUtf8(u8"\U0001F468\u200D\U0001F469\u200D\U0001F467 name");
    QTest::newRow("combining marks") << QString::fromUtf8(u8"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301");
    QTest::newRow("Korean jamo") << QString::fromUtf8(u8"\u1100\u1161\u11A8\u1100\u1161\u11A8\u1100\u1161\u11A8");
    QTest::newRow("flags") << QString::fromUtf8(u8"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7\U0001F1EE\U0001F1F9");
}

// Whatever the room and the side cut, what is kept of a text are whole
// characters as a reader sees them, and it fits the room.
void tst_CommonWidgets::shortenCutsBetweenCharacters()
{
    QFETCH(QString, text);
    const QFontMetrics metrics(QFont("DejaVu Sans", 10));
    // This is true when a position falls between grapheme clusters, that is, between characters as
    // a reader sees them.
    const auto atEdge = [&text](int position) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        finder.setPosition(position);
        return finder.isAtBoundary();
    };
    const QChar ellipsis(0x2026);
    for (Qt::TextElideMode mode : { Qt::ElideRight, Qt::ElideLeft, Qt::ElideMiddle }) {
        // Rooms run from the width of the ellipsis alone up to one pixel short of the full text,
        // so every room forces a cut.
        for (int room = metrics.horizontalAdvance(ellipsis); room < metrics.horizontalAdvance(text); ++room) {
            const QString shown = ElidedText::shorten(metrics, text, room, mode);
            const int cut = shown.indexOf(ellipsis);
            QVERIFY2(cut >= 0, qPrintable(shown));
            // The kept head must end on a boundary, and the kept tail must start on one. The
            // tail's start is the text length minus the tail length. For example, with 10 units
            // shown as "ab…cd", cut is 2, the tail is 5 - 2 - 1 = 2 units, and it starts at 8.
            QVERIFY2(atEdge(cut) && atEdge(text.size() - (shown.size() - cut - 1)),
                qPrintable(QString("%1 at %2 px: %3").arg(text).arg(room).arg(shown)));
            // Nothing is rewritten: the head is a true prefix of the text, and the tail is a true
            // suffix.
            QVERIFY(text.startsWith(shown.left(cut)) && text.endsWith(shown.mid(cut + 1)));
            QVERIFY2(metrics.horizontalAdvance(shown) <= room, qPrintable(shown));
        }
    }
}

// Where a line may break in Korean and Chinese texts: between Korean words
// (a blank or a slash), and between the two-character words of Chinese.
void tst_CommonWidgets::breaksBetweenWordsOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("splits");
    const QString playPause = QString::fromUtf8(u8"\uC7AC\uC0DD/\uC77C\uC2DC\uC815\uC9C0"); // 재생/일시정지
    // Both sides of the slash are word edges, so neither splits.
    QTest::newRow("Korean, after the slash") << playPause << 3 << false;
    QTest::newRow("Korean, before the slash") << playPause << 2 << false;
    QTest::newRow("Korean, inside a word") << playPause << 5 << true;
    QTest::newRow("Korean, inside the first word") << playPause << 1 << true;
    const QString volume = QString::fromUtf8(u8"\uBCFC\uB968 \uB0AE\uCD94\uAE30"); // 볼륨 낮추기
    QTest::newRow("Korean, at the blank") << volume << 3 << false;
    const QString brightness = QString::fromUtf8(u8"\u5C4F\u5E55\u4EAE\u5EA6+"); // 屏幕亮度+
    QTest::newRow("Chinese, between words") << brightness << 2 << false;
    QTest::newRow("Chinese, inside the first word") << brightness << 1 << true;
    QTest::newRow("Chinese, inside the second word") << brightness << 3 << true;
    const QString calculator = QString::fromUtf8(u8"\u8BA1\u7B97\u5668"); // 计算器
    // A break after two of the three characters is expected to split a word.
    QTest::newRow("Chinese, one character left over") << calculator << 2 << true;
    QTest::newRow("Latin") << QStringLiteral("Play/Pause") << 3 << false;
    // The very start and end of a text never split a word.
    QTest::newRow("at the start") << playPause << 0 << false;
    QTest::newRow("at the end") << playPause << int(playPause.size()) << false;
}

void tst_CommonWidgets::breaksBetweenWordsOnly()
{
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(bool, splits);
    // splitsWord reports whether a break at index at would fall inside a word.
    QCOMPARE(ElidedText::splitsWord(text, at), splits);
}

void tst_CommonWidgets::wrapBreaksIntoLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<bool>("cut"); // the text needs more lines than it may have
    QTest::newRow("words") << "Play while assigned key is pressed" << 3 << false;
    // The same text allowed only two lines must be cut.
    QTest::newRow("words, two lines") << "Play while assigned key is pressed" << 2 << true;
    QTest::newRow("Chinese") << QString::fromUtf8(u8"\u6309\u952E\u5F00\u59CB\u540E\u5FAA\u73AF\u64AD\u653E") << 3
                             << false;
    // Korean breaks between any two syllables, but a word split so reads as two.
    QTest::newRow("Korean") << QString::fromUtf8(u8"\uD0A4\uB97C \uB204\uB974\uB294 \uB3D9\uC548 \uC7AC\uC0DD") << 3
                            << false;
    // A single word with no blanks must still break, inside the word but between whole characters.
    QTest::newRow("one long word") << QString::fromUtf8(u8"Mouse\U0001F600\U0001F600\U0001F600\U0001F600Back") << 3
                                   << false;
}

// Lines no wider than the room, at most maxLines, broken between words (or
// between Chinese characters where there are no blanks, or inside a word too long
// for a line, never inside a character); every letter is shown unless the
// text needs more lines, when the last one is cut.
void tst_CommonWidgets::wrapBreaksIntoLines()
{
    QFETCH(QString, text);
    QFETCH(int, maxLines);
    QFETCH(bool, cut);
    const QFontMetrics metrics(QFont("DejaVu Sans", 10));
    // The room is a third of the text's width plus two "M"s, so the text needs about three lines.
    // For example, a 300 px text and a 20 px "MM" give a room of 120 px.
    const int room = metrics.horizontalAdvance(text) / 3 + metrics.horizontalAdvance("MM");
    const QString shown = ElidedText::wrap(metrics, text, room, maxLines);
    const QStringList lines = shown.split('\n');
    // The text must really wrap, into more than one line but no more than maxLines.
    QVERIFY2(lines.size() > 1 && lines.size() <= maxLines, qPrintable(shown));
    for (const QString &line : lines) {
        QVERIFY2(!line.isEmpty() && metrics.horizontalAdvance(line) <= room, qPrintable(shown));
        // A line starting with a low surrogate would mean a surrogate pair was split across lines.
        QVERIFY2(!line.at(0).isLowSurrogate(), qPrintable(shown));
    }
    // Whitespace is stripped from both sides, because wrapping turns blanks into line breaks.
    const QString letters = QString(shown).remove(QRegularExpression("\\s"));
    const QString whole = QString(text).remove(QRegularExpression("\\s"));
    if (cut) {
        QVERIFY2(lines.last().endsWith(QChar(0x2026)), qPrintable(shown));
    } else {
        QCOMPARE(letters, whole);
        // Where there are blanks, lines break only there.
        if (text.contains(' '))
            QCOMPARE(shown.split(QRegularExpression("\\s")), text.split(' '));
    }
}

// A radio option given a text too long for its column shows it in lines and
// grows as tall as they are, with no tool tip; shortened only beyond three
// lines, and then whole as its tool tip.
void tst_CommonWidgets::wrappedOptionGrowsTaller()
{
    QWidget column;
    // The fixed 120 px column is narrower than the text, forcing it to wrap.
    column.setFixedWidth(120);
    auto *layout = new QVBoxLayout(&column);
    auto *option = new QRadioButton;
    layout->addWidget(option);
    // The stretch takes the spare height, so the option's height reflects its own lines.
    layout->addStretch();
    const QString text = "Mouse left side key-Back";
    ElidedText::setWrappedText(option, text);
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));
    // QTRY waits for the layout pass that gives the option its width and triggers wrapping.
    QTRY_VERIFY2(option->text().contains('\n'), qPrintable(option->text()));
    QVERIFY(!ElidedText::isElided(option));
    // Turning the line breaks back into blanks gives the original text, so nothing was dropped or
    // cut.
    QCOMPARE(QString(option->text()).replace('\n', ' '), text);
    QVERIFY(option->toolTip().isEmpty());
    // The option must grow to at least two lines of height.
    QTRY_VERIFY(option->height() >= 2 * option->fontMetrics().lineSpacing());

    // Six copies joined by blanks, with the trailing blank trimmed. This is far more than three
    // lines in 120 px.
    const QString longer = QString("Mouse left side key-Back ").repeated(6).trimmed();
    ElidedText::setWrappedText(option, longer);
    QTRY_VERIFY2(option->text().endsWith(QChar(0x2026)), qPrintable(option->text()));
    // Two line breaks mean three lines, the most a wrapped option shows.
    QCOMPARE(option->text().count('\n'), 2);
    QVERIFY(ElidedText::isElided(option));
    QCOMPARE(option->toolTip(), longer);
}

void tst_CommonWidgets::styleSheetWhenShown_data()
{
    QTest::addColumn<bool>("onScreen"); // the frame's page is shown when the sheets are set
    QTest::addColumn<QStringList>("sheets"); // set one after the other
    QTest::addColumn<QString>("before"); // the frame's sheet until its page is shown
    const QString red = "QFrame{background:red;}";
    const QString blue = "QFrame{background:blue;}";
    QTest::newRow("on screen") << true << QStringList { red } << red;
    QTest::newRow("on a hidden page") << false << QStringList { red } << QString();
    QTest::newRow("set twice while hidden") << false << QStringList { red, blue } << QString();
}

// A sheet set while the frame's page is hidden waits for the page; the last
// one set wins, and one set after the page was seen and hidden again waits
// too.
void tst_CommonWidgets::styleSheetWhenShown()
{
    QFETCH(bool, onScreen);
    QFETCH(QStringList, sheets);
    QFETCH(QString, before);
    QWidget window;
    // The stack is owned by the window, and the pages are reparented into the stack by addWidget.
    auto *stack = new QStackedWidget(&window);
    auto *otherPage = new QWidget;
    auto *page = new QWidget;
    auto *frame = new QFrame(page);
    stack->addWidget(otherPage);
    stack->addWidget(page);
    // The chosen page decides whether the frame is on screen when the sheets are set.
    stack->setCurrentWidget(onScreen ? page : otherPage);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (const QString &sheet : sheets)
        setStyleSheetWhenShown(frame, sheet);
    // Before the page is shown, the frame holds either the sheet already applied or nothing.
    QCOMPARE(frame->styleSheet(), before);
    // Showing the page applies the last sheet set.
    stack->setCurrentWidget(page);
    QCOMPARE(frame->styleSheet(), sheets.last());

    // Hiding the page again makes the next sheet wait too; the frame keeps the previous one until
    // the page returns.
    stack->setCurrentWidget(otherPage);
    const QString green = "QFrame{background:green;}";
    setStyleSheetWhenShown(frame, green);
    QCOMPARE(frame->styleSheet(), sheets.last());
    stack->setCurrentWidget(page);
    QCOMPARE(frame->styleSheet(), green);
}

// QTEST_MAIN supplies main() and creates the application object these widgets need. The generated
// .moc is included after it because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_CommonWidgets)
#include "tst_commonwidgets.moc"
