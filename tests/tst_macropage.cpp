// The MACRO page: recording into the macro file, key entry and the event rows.
#include "macro/dcatchkeyandmouseitem.h"
#include "macro/dmacropage.h"
#include "store/xmlinterface.h"
#include "storetestsupport.h"
#include "testsupport.h"
#include "widgets/cbnotice.h"
#include "widgets/guiresources.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A macro file with macro "1" holding stored key presses, the first of A
// (Dec 4) with delays 0 and 12, each followed by its release, and a page
// showing it.
struct pageRig
{
    ScopedDataHome home;
    QTemporaryDir dir;
    xmlInterface store;
    QByteArray path = QFile::encodeName(dir.filePath("zevrinMacro.xml"));
    DMacroPage page;
    bool ok = false;

    explicit pageRig(int storedPresses = 1)
    {
        QList<macroEventInfo> stored = { storetest::makeEvent("00000000000000aa", "0", "key", "4", "A", "down"),
            storetest::makeEvent("00000000000000aa", "12", "key", "4", "A", "up") };
        for (int press = 1; press < storedPresses; ++press) {
            const QByteArray mark = QByteArray::number(press, 16).rightJustified(16, '0');
            const QByteArray dec = QByteArray::number(4 + press);
            stored << storetest::makeEvent(mark.constData(), "5", "key", dec.constData(), "K", "down")
                   << storetest::makeEvent(mark.constData(), "5", "key", dec.constData(), "K", "up");
        }
        ok = store.createXmlFile(path.constData()) && store.addMacro(path.constData(), "1", "Alpha")
            && store.addMacroEvents(path.constData(), stored, "1");
        page.resize(1200, 791);
        page.setXmlPath(path.constData(), &store);
        page.m_isMacroPageCurrent = true;
        page.loadMacroList();
    }

    QList<macroEventInfo> fileEvents()
    {
        QList<macroEventInfo> events;
        store.getMacroEvents(path.constData(), "1", events);
        return events;
    }
    QString notice() { return page.findChild<CbNotice *>()->text(); }
    QFrame *recordButton() { return page.findChild<QFrame *>("frame_Record"); }
    QList<DCatchKeyAndMouseItem *> rows()
    {
        QList<DCatchKeyAndMouseItem *> shown;
        for (auto *row : page.findChildren<DCatchKeyAndMouseItem *>())
            if (!row->isHidden())
                shown << row;
        return shown;
    }
};

QStringList shapeOf(const QList<macroEventInfo> &events)
{
    QStringList words;
    for (const macroEventInfo &event : events)
        words << QString("%1 %2").arg(event.keyCode, event.operateExplain);
    return words;
}

} // namespace

class tst_macropage : public QObject
{
    Q_OBJECT
private slots:
    void stopAppendsToTheFile();
    void stopWithNothingRecorded();
    void failedSaveIsReported();
    void keysGoToTheDevicePageWhenHidden();
    void recordingStopsAtTheLimit();
    void keyTablesLoadAgainWhenEmpty();
    void keyEntry_data();
    void keyEntry();
    void keyEntryAtTheLimit();
    void row_data();
    void row();
    void rowDeleteButtonFollowsThePointer();
    void newRowLooksUnselected();
    void newestRowStaysInView();
};

void tst_macropage::stopAppendsToTheFile()
{
    pageRig rig;
    QVERIFY(rig.ok);
    QCOMPARE(rig.rows().size(), 2);
    QSignalSpy changed(&rig.page, &DMacroPage::sigMacroListHaveChanged);
    QSignalSpy capture(&rig.page, &DMacroPage::sigStartRecordMacro);

    // A click on the record button itself is not an event.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(rig.recordButton(), &enter);
    QTest::mouseRelease(rig.recordButton(), Qt::LeftButton);
    QVERIFY(rig.page.m_isRecordMacro);
    QCOMPARE(capture.value(0).value(0).toInt(), 1);
    rig.page.onMouseRecviveStream(0, 514, 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(rig.recordButton(), &leave);

    rig.page.onKeyboardRecviveStream(66, 0, 1, 1); // B
    rig.page.onMouseRecviveStream(0, 516, 1);
    rig.page.onKeyboardRecviveStream(66, 0, 0, 0);
    QCOMPARE(rig.rows().size(), 5);
    rig.page.startOrStopRecordMacro(); // right button still held

    QCOMPARE(shapeOf(rig.fileEvents()), QStringList({ "4 down", "4 up", "5 down", "516 down", "5 up", "517 up" }));
    QCOMPARE(rig.rows().size(), 6);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first(), QVariantList({ "1", "Alpha" }));
}

void tst_macropage::stopWithNothingRecorded()
{
    pageRig rig;
    QVERIFY(rig.ok);
    QSignalSpy changed(&rig.page, &DMacroPage::sigMacroListHaveChanged);
    rig.page.startOrStopRecordMacro();
    QCOMPARE(rig.notice(), QString("Start record macro"));
    rig.page.startOrStopRecordMacro();
    QCOMPARE(rig.notice(), QString("Stop record macro"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(shapeOf(rig.fileEvents()), QStringList({ "4 down", "4 up" }));
    QCOMPARE(rig.rows().size(), 2);
}

void tst_macropage::failedSaveIsReported()
{
    pageRig rig;
    QVERIFY(rig.ok);
    rig.page.startOrStopRecordMacro();
    rig.page.onKeyboardRecviveStream(66, 0, 1, 1);
    QCOMPARE(rig.rows().size(), 3);
    // The file goes away meanwhile: the store refuses, the rows show the file.
    QVERIFY(QFile::remove(QFile::decodeName(rig.path)));
    rig.page.startOrStopRecordMacro();
    QCOMPARE(rig.notice(), QString("Operate failed"));
    QVERIFY(rig.fileEvents().isEmpty());
    QCOMPARE(rig.rows().size(), 0);
}

void tst_macropage::keysGoToTheDevicePageWhenHidden()
{
    pageRig rig;
    QVERIFY(rig.ok);
    rig.page.m_isMacroPageCurrent = false;
    rig.page.startOrStopRecordMacro();
    QSignalSpy hook(&rig.page, &DMacroPage::sigHookKeyboardRecviveStream);
    rig.page.onKeyboardRecviveStream(65, 0, 1, 1);
    rig.page.onKeyboardRecviveStream(12345, 0, 0, 0);
    QCOMPARE(hook.size(), 2);
    QCOMPARE(hook.at(0), QVariantList({ 0, 4, 1 }));
    QCOMPARE(hook.at(1), QVariantList({ 0, -1, 0 }));
    QVERIFY(rig.page.recordedEvents().isEmpty());
}

// The 20th press of the macro still fits; the next is refused with the
// toast, while the release of the one held passes.
void tst_macropage::recordingStopsAtTheLimit()
{
    pageRig rig(19);
    QVERIFY(rig.ok);
    QCOMPARE(rig.rows().size(), 38);
    rig.page.startOrStopRecordMacro();
    rig.page.onKeyboardRecviveStream('Y', 0, 1, 1);
    QCOMPARE(rig.rows().size(), 39);
    rig.page.onKeyboardRecviveStream('Z', 0, 1, 1);
    QCOMPARE(rig.notice(), QString("The record of events has reached the limit"));
    rig.page.onMouseRecviveStream(0, 513, 1);
    rig.page.onMouseRecviveStream(0, 514, 1);
    rig.page.onKeyboardRecviveStream('Z', 0, 0, 0);
    QCOMPARE(rig.rows().size(), 39);
    rig.page.onKeyboardRecviveStream('Y', 0, 0, 0);
    QCOMPARE(rig.rows().size(), 40);
    rig.page.startOrStopRecordMacro();
    const QList<macroEventInfo> events = rig.fileEvents();
    QCOMPARE(events.size(), 40);
    const QString y = QString::number(rig.page.m_qtDecToDecMap.value('Y'));
    QCOMPARE(shapeOf(events.mid(38)), QStringList({ y + " down", y + " up" }));
    QCOMPARE(QByteArray(events.at(38).mark), QByteArray(events.at(39).mark));
}

// The tables stay empty when the layout could not be read; the next
// showing of the page, which asks again, fills them.
void tst_macropage::keyTablesLoadAgainWhenEmpty()
{
    pageRig rig;
    QVERIFY(rig.ok);
    const QMap<int, int> decs = rig.page.m_qtDecToDecMap;
    QCOMPARE(decs.value(65), 4);
    rig.page.m_qtDecToDecMap.clear();
    rig.page.m_qtDecToNameMap.clear();
    rig.page.loadKeyboardInfo();
    QCOMPARE(rig.page.m_qtDecToDecMap, decs);
    QCOMPARE(rig.page.m_qtDecToNameMap.value(160), QString("Left Shift"));
}

void tst_macropage::keyEntry_data()
{
    QTest::addColumn<int>("qtDec");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Left Shift") << 160 << "Left Shift";
    QTest::newRow("Enter") << 999 << "Enter";
    QTest::newRow("keypad Enter") << 998 << "Num Enter";
}

void tst_macropage::keyEntry()
{
    QFETCH(int, qtDec);
    QFETCH(QString, caption);
    pageRig rig;
    QVERIFY(rig.ok);
    rig.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.page));
    auto *edit = rig.page.findChild<QLineEdit *>("lineEdit_EnterKey");
    QSignalSpy capture(&rig.page, &DMacroPage::sigStartRecordMacro);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(capture.value(0).value(0).toInt(), 2);
    rig.page.onKeyboardRecviveStream(qtDec, 0, 1, 1);
    QTest::keyClick(edit, Qt::Key_X);
    QCOMPARE(edit->text(), caption);
    QVERIFY(rig.page.recordedEvents().isEmpty());
}

// With 20 presses in the shown macro a key's press is refused with the
// toast; its release still names the key in the field.
void tst_macropage::keyEntryAtTheLimit()
{
    pageRig rig(20);
    QVERIFY(rig.ok);
    rig.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.page));
    auto *edit = rig.page.findChild<QLineEdit *>("lineEdit_EnterKey");
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    rig.page.onKeyboardRecviveStream(160, 0, 1, 1);
    QCOMPARE(rig.notice(), QString("The record of events has reached the limit"));
    QCOMPARE(edit->text(), QString());
    rig.page.onKeyboardRecviveStream(160, 0, 0, 0);
    QCOMPARE(edit->text(), QString("Left Shift"));
}

void tst_macropage::row_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("codeName");
    QTest::addColumn<QString>("operate");
    QTest::addColumn<QString>("kindIcon");
    QTest::addColumn<QString>("statusIcon");
    QTest::addColumn<QString>("caption");
    QTest::newRow("key down") << "key" << 4 << "A"
                              << "down"
                              << "keyboardSel"
                              << "keyDownSel"
                              << "A";
    QTest::newRow("key up") << "key" << 4 << "A"
                            << "up"
                            << "keyboardSel"
                            << "keyUpDef"
                            << "A";
    QTest::newRow("left down") << "mouse" << 513 << "Left Click Down"
                               << "down"
                               << "mouseSel"
                               << "keyDownSel"
                               << "Left Click";
    QTest::newRow("left up") << "mouse" << 514 << "Left Click Up"
                             << "up"
                             << "mouseSel"
                             << "keyUpDef"
                             << "Left Click";
    QTest::newRow("unknown button") << "mouse" << 600 << "Other"
                                    << "down"
                                    << "mouseSel"
                                    << "keyDownSel"
                                    << "";
    QTest::newRow("another type") << "delay" << 0 << "wait"
                                  << "down"
                                  << "timeSel"
                                  << "keyUpDef"
                                  << "wait";
}

void tst_macropage::row()
{
    QFETCH(QString, type);
    QFETCH(int, code);
    QFETCH(QString, codeName);
    QFETCH(QString, operate);
    QFETCH(QString, kindIcon);
    QFETCH(QString, statusIcon);
    QFETCH(QString, caption);
    ScopedDataHome home;
    DCatchKeyAndMouseItem row("00000000000000ab");
    row.setEventInfo(250, type, code, codeName, operate);
    QVERIFY(row.findChild<QPushButton *>("pushButton_EventSelect")->styleSheet().contains(kindIcon + ".png"));
    QVERIFY(row.findChild<QPushButton *>("pushButton_EventStatus")->styleSheet().contains(statusIcon + ".png"));
    initZevrinGuiResources();
    for (const QString &icon : { kindIcon, statusIcon })
        QVERIFY2(!QImage(":/images/macro/" + icon + ".png").isNull(), qPrintable(icon + " is not compiled in"));
    QCOMPARE(row.findChild<QLabel *>("label_CatchEventExplain")->text(), caption);
    QCOMPARE(row.findChild<QLabel *>("label_DelayTime")->text(), QString("250 MS"));
    QCOMPARE(row.height(), 46);

    QSignalSpy click(&row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick);
    QTest::mousePress(&row, Qt::RightButton);
    QTest::mousePress(&row, Qt::LeftButton);
    QCOMPARE(click.size(), 2);
    QCOMPARE(click.first(), QVariantList({ "250", type, QString::number(code), codeName, operate }));
}

void tst_macropage::rowDeleteButtonFollowsThePointer()
{
    ScopedDataHome home;
    DCatchKeyAndMouseItem row("00000000000000ab");
    row.show();
    auto *remove = row.findChild<QPushButton *>("pushButton_Delete");
    QVERIFY(remove->isHidden());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&row, &enter);
    QVERIFY(remove->isVisible());
    QSignalSpy deleted(&row, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(deleted.size(), 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&row, &leave);
    QVERIFY(remove->isHidden());
}

// The delay column of a new row has the row's background, as it has after
// the row was selected and let go again.
void tst_macropage::newRowLooksUnselected()
{
    ScopedDataHome home;
    DCatchKeyAndMouseItem row("00000000000000ab");
    row.setEventInfo(250, "key", 4, "A", "down");
    row.resize(500, 46);
    const QImage fresh = row.grab().toImage();
    QCOMPARE(fresh.pixelColor(3, 3), fresh.pixelColor(fresh.width() - 60, 3));
    row.setItemSelected(true);
    row.setItemSelected(false);
    QCOMPARE(row.grab().toImage(), fresh);
}

// The row of the latest event scrolls into view as it is recorded, also
// when the list has long outgrown the area.
void tst_macropage::newestRowStaysInView()
{
    pageRig rig;
    QVERIFY(rig.ok);
    rig.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.page));
    QWidget *viewport = rig.page.findChild<QScrollArea *>("scrollArea_3")->viewport();
    const auto newestInView = [&rig, viewport] {
        DCatchKeyAndMouseItem *newest = rig.rows().last();
        const QRect shown(newest->mapTo(viewport, QPoint()), newest->size());
        return shown.top() >= 0 && shown.bottom() <= viewport->height() && shown.left() == 0;
    };
    rig.page.startOrStopRecordMacro();
    for (int key = 'B'; key <= 'T'; ++key) {
        rig.page.onKeyboardRecviveStream(key, 0, 1, 1);
        rig.page.onKeyboardRecviveStream(key, 0, 0, 0);
        QTRY_COMPARE(rig.rows().size(), 2 * (key - 'A' + 1));
        QTRY_VERIFY2(newestInView(), qPrintable(QString("row %1 is out of view").arg(rig.rows().size())));
    }
}

QTEST_MAIN(tst_macropage)
#include "tst_macropage.moc"
