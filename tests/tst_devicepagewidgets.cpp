// Tests of the device page's small widgets: the special-key mode dialog and
// the drag rectangle over the keyboard picture.
#include "keys/dragshowarea.h"
#include "devicepage/dsetingspecialkeymodedia.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>
#include <QtTest>

namespace {
// Looks up a child widget by object name and logs the name when it is absent. Callers dereference
// the result directly, so the warning names the missing widget.
template <typename T> T *child(QWidget *root, const char *name)
{
    T *widget = root->findChild<T *>(name);
    if (!widget)
        qWarning("missing %s", name);
    return widget;
}

// A move with the buttons held, as the window system reports it.
void moveWith(QWidget *widget, QPoint pos, Qt::MouseButtons buttons)
{
    // The event's own button is NoButton because a move is not caused by a button. The held
    // buttons go in the buttons argument, which is the state the widget reads during a drag.
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Turns the arguments of emission number index into ints. The sigDragArea checks below read them
// as press x, press y, release x, release y.
QList<int> points(const QSignalSpy &spy, int index)
{
    QList<int> values;
    for (const QVariant &value : spy.at(index))
        values << value.toInt();
    return values;
}
} // namespace

class tst_DevicePageWidgets : public QObject
{
    Q_OBJECT
private slots:
    void dialogLook();
    void dialogTextsTranslated();
    void submitSendsChosenMode();
    void closeDeletesDialog();
    void clickEmitsPressPointTwice();
    void dragDrawsToEdgeAndEmitsOutsidePoint();
    void upLeftDragKeepsPressFirst();
    void rightButtonChangesNothing();
};

void tst_DevicePageWidgets::dialogLook()
{
    DSetingSpecialKeyModeDia dialog;
    // Equal minimum and maximum sizes mean the 440x210 dialog cannot be resized.
    QCOMPARE(dialog.size(), QSize(440, 210));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(dialog.windowType(), Qt::Tool);
    QVERIFY(dialog.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(dialog.windowTitle(), QString("Mode"));
    QCOMPARE(child<QLabel>(&dialog, "label_Title")->text(), QString("Mode"));
    QCOMPARE(child<QPushButton>(&dialog, "pushButton_Close")->text(), QString());
    QCOMPARE(child<QRadioButton>(&dialog, "radioButton_Voice")->text(), QString("Voice"));
    QCOMPARE(child<QRadioButton>(&dialog, "radioButton_Brightness")->text(), QString("Brightness"));
    QCOMPARE(child<QPushButton>(&dialog, "pushButton_Submit")->text(), QString("Submit"));
    // Voice is the preselected mode, so a submit without any choice reports Voice.
    QVERIFY(child<QRadioButton>(&dialog, "radioButton_Voice")->isChecked());
    QVERIFY(!child<QRadioButton>(&dialog, "radioButton_Brightness")->isChecked());
}

void tst_DevicePageWidgets::dialogTextsTranslated()
{
    QTranslator translator;
    // The .qm file comes from the build's test data directory. The test expects it to turn "Voice"
    // into "Voice (test)".
    QVERIFY(translator.load(QString(ZEVRIN_TEST_BUILD_DATA_DIR) + "/translation/English.qm"));
    QCoreApplication::installTranslator(&translator);
    DSetingSpecialKeyModeDia dialog;
    // The translator is removed straight after construction, so the check passes only if the texts
    // are translated while the dialog is being built.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(child<QRadioButton>(&dialog, "radioButton_Voice")->text(), QString("Voice (test)"));
}

void tst_DevicePageWidgets::submitSendsChosenMode()
{
    DSetingSpecialKeyModeDia dialog;
    dialog.show();
    QSignalSpy modes(&dialog, &DSetingSpecialKeyModeDia::sigModeSelection);
    auto *submit = child<QPushButton>(&dialog, "pushButton_Submit");
    // This first submit happens before any choice, so it reports mode 1 (the default Voice). After
    // Brightness is picked, both later submits report 2, and submitting does not hide the dialog.
    submit->click();
    child<QRadioButton>(&dialog, "radioButton_Brightness")->click();
    submit->click();
    submit->click();
    QCOMPARE(modes.count(), 3);
    QCOMPARE(modes.at(0).first().toInt(), 1);
    QCOMPARE(modes.at(1).first().toInt(), 2);
    QCOMPARE(modes.at(2).first().toInt(), 2);
    QVERIFY(dialog.isVisible());
}

void tst_DevicePageWidgets::closeDeletesDialog()
{
    QPointer<DSetingSpecialKeyModeDia> dialog = new DSetingSpecialKeyModeDia;
    dialog->show();
    QSignalSpy modes(dialog.data(), &DSetingSpecialKeyModeDia::sigModeSelection);
    child<QPushButton>(dialog, "pushButton_Close")->click();
    // WA_DeleteOnClose deletes the dialog through the event loop rather than at once. QTRY keeps
    // spinning the loop for up to 10 s until the QPointer turns null, and closing must emit no
    // mode.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 10000);
    QCOMPARE(modes.count(), 0);
}

void tst_DevicePageWidgets::clickEmitsPressPointTwice()
{
    dragShowArea area;
    area.resize(100, 80);
    QSignalSpy drags(&area, &dragShowArea::sigDragArea);
    // A press alone emits nothing; the signal comes only on release. A click without a move
    // therefore reports the same point as both press and release.
    QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    QCOMPARE(drags.count(), 0);
    QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    QCOMPARE(drags.count(), 1);
    QCOMPARE(points(drags, 0), (QList<int> { 30, 20, 30, 20 }));
}

void tst_DevicePageWidgets::dragDrawsToEdgeAndEmitsOutsidePoint()
{
    dragShowArea area;
    area.resize(100, 80);
    // The fill colour is mostly green, which is why the check below compares green with red rather
    // than matching an exact pixel.
    area.setColor(10, 200, 30);
    const QImage before = area.grab().toImage();
    QSignalSpy drags(&area, &dragShowArea::sigDragArea);

    QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // (150,120) lies outside the 100x80 widget. The drawn rectangle should be clipped to column 99
    // and row 79, while (5,5), above and left of the press at (10,10), stays unpainted.
    moveWith(&area, QPoint(150, 120), Qt::LeftButton);
    const QImage during = area.grab().toImage();
    // Filled inside, up to the last column and row; untouched before the
    // press point.
    for (QPoint inside : { QPoint(50, 40), QPoint(99, 40), QPoint(50, 79) }) {
        QVERIFY2(during.pixel(inside) != before.pixel(inside), qPrintable(QString("%1,%2").arg(inside.x()).arg(inside.y())));
        QVERIFY(qGreen(during.pixel(inside)) > qRed(during.pixel(inside)));
    }
    QCOMPARE(during.pixel(5, 5), before.pixel(5, 5));

    QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, QPoint(150, 120));
    QCOMPARE(drags.count(), 1);
    // The emitted release point is the raw (150,120), not clamped to the widget.
    QCOMPARE(points(drags, 0), (QList<int> { 10, 10, 150, 120 }));
    // Once the button is released, the rectangle is no longer drawn.
    QCOMPARE(area.grab().toImage(), before);
}

void tst_DevicePageWidgets::upLeftDragKeepsPressFirst()
{
    dragShowArea area;
    area.resize(100, 80);
    QSignalSpy drags(&area, &dragShowArea::sigDragArea);
    QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, QPoint(60, 50));
    // The drag goes up and left past the left edge. The emitted points are not reordered, and the
    // negative x is kept.
    moveWith(&area, QPoint(-5, 10), Qt::LeftButton);
    QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, QPoint(-5, 10));
    QCOMPARE(drags.count(), 1);
    QCOMPARE(points(drags, 0), (QList<int> { 60, 50, -5, 10 }));
}

void tst_DevicePageWidgets::rightButtonChangesNothing()
{
    dragShowArea area;
    area.resize(100, 80);
    const QImage before = area.grab().toImage();
    QSignalSpy drags(&area, &dragShowArea::sigDragArea);
    // This left click records (10,10) as the press point.
    QTest::mouseClick(&area, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(drags.count(), 1);

    // Right-button presses, moves and releases neither draw nor emit.
    QTest::mousePress(&area, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    moveWith(&area, QPoint(90, 70), Qt::RightButton);
    QCOMPARE(area.grab().toImage(), before);
    QTest::mouseRelease(&area, Qt::RightButton, Qt::NoModifier, QPoint(90, 70));
    QCOMPARE(drags.count(), 1);

    // The right press left the last left press point where it was.
    QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, QPoint(20, 30));
    QCOMPARE(drags.count(), 2);
    QCOMPARE(points(drags, 1), (QList<int> { 10, 10, 20, 30 }));
}

QTEST_MAIN(tst_DevicePageWidgets)
#include "tst_devicepagewidgets.moc"
