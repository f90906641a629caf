// The MACRO page: recording into the macro file, key entry and the event rows.
#include "app/ddatamanager.h"
#include "macro/dcatchkeyandmouseitem.h"
#include "macro/dmacrolistitem.h"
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
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

namespace {

// A macro file with macro "1" holding stored key presses, the first of A
// (Dec 4) with delays 0 and 12, each followed by its release, and a page
// showing it.
struct pageRig
{
    // Members are destroyed in reverse order of declaration, so this is destroyed last: after the
    // page, the store and the temporary directory.
    ScopedDataHome home;
    QTemporaryDir dir;
    xmlInterface store;
    // This initializer runs after dir is constructed, since it is declared later, so filePath
    // points inside the live temporary directory. encodeName gives the local 8-bit form that the
    // store's const char * calls take.
    QByteArray path = QFile::encodeName(dir.filePath("zevrinMacro.xml"));
    // Declared after store, so the page is destroyed before the store whose address setXmlPath
    // hands it.
    DMacroPage page;
    // Stays false unless every store call in the constructor succeeds. Each test checks it before
    // relying on the file.
    bool ok = false;

    // storedPresses counts key presses, each stored as a down and an up event. For example, 19
    // presses give 38 rows and 25 give 50.
    explicit pageRig(int storedPresses = 1)
    {
        QList<macroEventInfo> stored = { storetest::makeEvent("00000000000000aa", "0", "key", "4", "A", "down"),
            storetest::makeEvent("00000000000000aa", "12", "key", "4", "A", "up") };
        // Starts at 1 because the A press is already in the list, so storedPresses - 1 more
        // presses are added.
        for (int press = 1; press < storedPresses; ++press) {
            // The press number in hex, zero-padded to 16 characters (press 10 gives
            // "000000000000000a"). It gives each pair its own mark, distinct from the A pair's.
            const QByteArray mark = QByteArray::number(press, 16).rightJustified(16, '0');
            // Each extra press gets its own Dec code: press 1 uses 5, press 2 uses 6, and so on.
            const QByteArray dec = QByteArray::number(4 + press);
            stored << storetest::makeEvent(mark.constData(), "5", "key", dec.constData(), "K", "down")
                   << storetest::makeEvent(mark.constData(), "5", "key", dec.constData(), "K", "up");
        }
        // The && chain stops at the first failing store call, and ok stays false. The page is
        // still set up, so the test's QVERIFY is what stops a bad run.
        ok = store.createXmlFile(path.constData()) && store.addMacro(path.constData(), "1", "Alpha")
            && store.addMacroEvents(path.constData(), stored, "1");
        page.resize(1200, 791);
        page.setXmlPath(path.constData(), &store);
        // With the page marked current, incoming keys are recorded or typed into fields.
        // keysGoToTheDevicePageWhenHidden shows that with false they are forwarded instead.
        page.m_isMacroPageCurrent = true;
        // Reads the file and shows macro "1", so a fresh rig shows 2 * storedPresses rows.
        page.loadMacroList();
    }

    // Reads back from the file rather than the page, so a test sees what was actually saved.
    QList<macroEventInfo> fileEvents()
    {
        QList<macroEventInfo> events;
        store.getMacroEvents(path.constData(), "1", events);
        return events;
    }
    // Takes the first CbNotice child the page has and returns the text it last showed.
    QString notice() { return page.findChild<CbNotice *>()->text(); }
    QFrame *recordButton() { return page.findChild<QFrame *>("frame_Record"); }
    // Rows the page has hidden are skipped, so counts match what is on screen.
    QList<DCatchKeyAndMouseItem *> rows()
    {
        QList<DCatchKeyAndMouseItem *> shown;
        for (auto *row : page.findChildren<DCatchKeyAndMouseItem *>())
            if (!row->isHidden())
                shown << row;
        return shown;
    }
};

// The theme colours a test changes, put back however the test ends.
struct themeScope
{
    // Bound to the singleton's live theme, so edits through it reach every page. saved is declared
    // after it, so it copies the values as they were on entry.
    ThemeColor &theme = DDataManager::instance()->m_themeColor;
    const ThemeColor saved = theme;
    // Runs however the test ends, including the early return of a failed QCOMPARE, so later tests
    // see the original colours.
    ~themeScope() { theme = saved; }
};

// Reduces events to "keyCode operate" words, such as "4 down", so whole sequences compare as one
// string list.
QStringList shapeOf(const QList<macroEventInfo> &events)
{
    QStringList words;
    for (const macroEventInfo &event : events)
        words << QString("%1 %2").arg(event.keyCode, event.operateExplain);
    return words;
}

} // namespace

// Each _data slot fills the table QtTest runs against the slot of the same name without that
// suffix. Every row runs the slot once, with a fresh rig.
class tst_macropage : public QObject
{
    Q_OBJECT
private slots:
    void stopAppendsToTheFile();
    void stopWithNothingRecorded();
    void recordWithoutAMacroSaysSo();
    void failedSaveIsReported();
    void keysGoToTheDevicePageWhenHidden();
    void recordingStopsAtTheLimit();
    void keyTablesLoadAgainWhenEmpty();
    void keyEntry_data();
    void keyEntry();
    void keyEntryAtTheLimit();
    void delayUnitFollowsTheLanguage_data();
    void delayUnitFollowsTheLanguage();
    void choosingARowShowsItsEvent_data();
    void choosingARowShowsItsEvent();
    void row_data();
    void row();
    void rowDeleteButtonFollowsThePointer();
    void newRowLooksUnselected();
    void newestRowStaysInView();
    void columnWidths_data();
    void columnWidths();
    void delayEditsTakeWholeNumbers_data();
    void delayEditsTakeWholeNumbers();
    void themeRestyles();
    void themeChangeShowsTheFirstMacro();
    void languageChangeRechecksTheInsertDefaults();
    void propertyBoxFollowsTheSelection_data();
    void propertyBoxFollowsTheSelection();
};

void tst_macropage::stopAppendsToTheFile()
{
    // The rig starts with the A pair (2 rows).
    pageRig rig;
    QVERIFY(rig.ok);
    QCOMPARE(rig.rows().size(), 2);
    QSignalSpy changed(&rig.page, &DMacroPage::sigMacroListHaveChanged);
    QSignalSpy capture(&rig.page, &DMacroPage::sigStartRecordMacro);

    // A click on the record button itself is not an event.
    QEvent enter(QEvent::Enter);
    // The pointer is over the record button while it is released, which starts recording. The
    // capture signal carries 1 here; keyEntry sees 2 when the key field takes focus.
    QApplication::sendEvent(rig.recordButton(), &enter);
    QTest::mouseRelease(rig.recordButton(), Qt::LeftButton);
    QVERIFY(rig.page.m_isRecordMacro);
    QCOMPARE(capture.value(0).value(0).toInt(), 1);
    // A left button release (514) arriving while the pointer is still over the button is not
    // recorded. The row count below shows it left out.
    rig.page.onMouseRecviveStream(0, 514, 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(rig.recordButton(), &leave);

    // B (Qt code 66) is stored under Dec 5, as the expected file shape shows.
    rig.page.onKeyboardRecviveStream(66, 0, 1, 1); // B
    // 516 is the right button press, the same code as "Right Click Down" in
    // choosingARowShowsItsEvent.
    rig.page.onMouseRecviveStream(0, 516, 1);
    rig.page.onKeyboardRecviveStream(66, 0, 0, 0);
    // 2 stored rows plus B down, right down and B up make 5.
    QCOMPARE(rig.rows().size(), 5);
    // Stopping while the right button is still down appends its release (517 up). So the file ends
    // with six events and the page shows six rows.
    rig.page.startOrStopRecordMacro(); // right button still held

    QCOMPARE(shapeOf(rig.fileEvents()), QStringList({ "4 down", "4 up", "5 down", "516 down", "5 up", "517 up" }));
    QCOMPARE(rig.rows().size(), 6);
    QCOMPARE(changed.size(), 1);
    // The change signal carries the macro's index and name.
    QCOMPARE(changed.first(), QVariantList({ "1", "Alpha" }));
}

void tst_macropage::stopWithNothingRecorded()
{
    pageRig rig;
    QVERIFY(rig.ok);
    QSignalSpy changed(&rig.page, &DMacroPage::sigMacroListHaveChanged);
    // The first call starts recording and the second stops it, each with its own notice.
    rig.page.startOrStopRecordMacro();
    QCOMPARE(rig.notice(), QString("Start record macro"));
    rig.page.startOrStopRecordMacro();
    QCOMPARE(rig.notice(), QString("Stop record macro"));
    // Even an empty recording emits the change signal once and leaves the stored pair untouched.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(shapeOf(rig.fileEvents()), QStringList({ "4 down", "4 up" }));
    QCOMPARE(rig.rows().size(), 2);
}

// With no macro chosen there is nothing to record into: the page says so
// instead of ignoring the click.
void tst_macropage::recordWithoutAMacroSaysSo()
{
    // The file is created but holds no macro, so the page has nothing chosen.
    ScopedDataHome home;
    QTemporaryDir dir;
    xmlInterface store;
    const QByteArray path = QFile::encodeName(dir.filePath("zevrinMacro.xml"));
    QVERIFY(store.createXmlFile(path.constData()));
    DMacroPage page;
    page.setXmlPath(path.constData(), &store);
    page.m_isMacroPageCurrent = true;
    page.loadMacroList();
    QSignalSpy capture(&page, &DMacroPage::sigStartRecordMacro);
    QTest::mouseRelease(page.findChild<QFrame *>("frame_Record"), Qt::LeftButton);
    QVERIFY(!page.m_isRecordMacro);
    // No capture request goes out, so the key and mouse streams never start.
    QCOMPARE(capture.size(), 0);
    QCOMPARE(page.findChild<CbNotice *>()->text(), QString("Please select a macro first"));
}

void tst_macropage::failedSaveIsReported()
{
    pageRig rig;
    QVERIFY(rig.ok);
    // Recording starts and one B press is shown as a third row before the file disappears.
    rig.page.startOrStopRecordMacro();
    rig.page.onKeyboardRecviveStream(66, 0, 1, 1);
    QCOMPARE(rig.rows().size(), 3);
    // The file goes away meanwhile: the store refuses, the rows show the file.
    QVERIFY(QFile::remove(QFile::decodeName(rig.path)));
    // The store cannot append to a file that is gone. The page then shows "Operate failed" and
    // reloads its rows from the empty result.
    rig.page.startOrStopRecordMacro();
    QCOMPARE(rig.notice(), QString("Operate failed"));
    QVERIFY(rig.fileEvents().isEmpty());
    QCOMPARE(rig.rows().size(), 0);
}

void tst_macropage::keysGoToTheDevicePageWhenHidden()
{
    pageRig rig;
    QVERIFY(rig.ok);
    // Recording is started while the page is not current, so the streams below are not recorded.
    rig.page.m_isMacroPageCurrent = false;
    rig.page.startOrStopRecordMacro();
    QSignalSpy hook(&rig.page, &DMacroPage::sigHookKeyboardRecviveStream);
    // Each key is forwarded through the hook signal as (0, Dec, state). 65 is looked up as Dec 4,
    // and a code missing from the table, 12345, goes out as -1.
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
    // 19 stored presses are 38 rows. The Y press below is the 20th press, the last one that fits.
    pageRig rig(19);
    QVERIFY(rig.ok);
    QCOMPARE(rig.rows().size(), 38);
    rig.page.startOrStopRecordMacro();
    rig.page.onKeyboardRecviveStream('Y', 0, 1, 1);
    QCOMPARE(rig.rows().size(), 39);
    // Z would be the 21st press, so it is refused with the limit notice.
    rig.page.onKeyboardRecviveStream('Z', 0, 1, 1);
    QCOMPARE(rig.notice(), QString("The record of events has reached the limit"));
    // The mouse press and release are also refused at the limit. The Z release is dropped because
    // its press never made it in, so the count stays 39.
    rig.page.onMouseRecviveStream(0, 513, 1);
    rig.page.onMouseRecviveStream(0, 514, 1);
    rig.page.onKeyboardRecviveStream('Z', 0, 0, 0);
    QCOMPARE(rig.rows().size(), 39);
    // The release of Y, whose press was taken, still passes and completes the pair: 40 rows.
    rig.page.onKeyboardRecviveStream('Y', 0, 0, 0);
    QCOMPARE(rig.rows().size(), 40);
    rig.page.startOrStopRecordMacro();
    const QList<macroEventInfo> events = rig.fileEvents();
    QCOMPARE(events.size(), 40);
    // Y's Dec code is taken from the page's own table rather than written out, so the check
    // follows the layout in use.
    const QString y = QString::number(rig.page.m_qtDecToDecMap.value('Y'));
    QCOMPARE(shapeOf(events.mid(38)), QStringList({ y + " down", y + " up" }));
    // A press and its release share one mark, which is how the pair stays linked in the file.
    QCOMPARE(QByteArray(events.at(38).mark), QByteArray(events.at(39).mark));
}

// The tables stay empty when the layout could not be read; the next
// showing of the page, which asks again, fills them.
void tst_macropage::keyTablesLoadAgainWhenEmpty()
{
    pageRig rig;
    QVERIFY(rig.ok);
    // A copy taken before clearing. It shows A (65) as Dec 4, matching the rig's stored events.
    const QMap<int, int> decs = rig.page.m_qtDecToDecMap;
    QCOMPARE(decs.value(65), 4);
    rig.page.m_qtDecToDecMap.clear();
    rig.page.m_qtDecToNameMap.clear();
    // With both tables empty, asking again refills them to the same contents, including the name
    // table (160 is "Left Shift").
    rig.page.loadKeyboardInfo();
    QCOMPARE(rig.page.m_qtDecToDecMap, decs);
    QCOMPARE(rig.page.m_qtDecToNameMap.value(160), QString("Left Shift"));
}

void tst_macropage::keyEntry_data()
{
    // Each row pairs a Qt key code from the stream with the caption the key field must show.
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
    // Focus is only given to a shown, exposed window, hence the wait before focusing the field.
    rig.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.page));
    auto *edit = rig.page.findChild<QLineEdit *>("lineEdit_EnterKey");
    QSignalSpy capture(&rig.page, &DMacroPage::sigStartRecordMacro);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    // Focusing the key field starts capture with 2, where the record button used 1.
    QCOMPARE(capture.value(0).value(0).toInt(), 2);
    rig.page.onKeyboardRecviveStream(qtDec, 0, 1, 1);
    // A real key click after the streamed key leaves the caption in place, so the field is filled
    // from the stream, not from typing.
    QTest::keyClick(edit, Qt::Key_X);
    QCOMPARE(edit->text(), caption);
    // Key entry records nothing.
    QVERIFY(rig.page.recordedEvents().isEmpty());
}

// Key entry records nothing: in a macro of 50 events, past both limits of a
// recording, a key typed into the Property box's field is taken without a
// word about the limit, and Modify stores it. The insert panel's field takes
// a key too; only the insertion past the row limit says so.
void tst_macropage::keyEntryAtTheLimit()
{
    // 25 presses are 50 rows, past both the 20-press and the row limit seen in
    // recordingStopsAtTheLimit.
    pageRig rig(25);
    QVERIFY(rig.ok);
    rig.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.page));
    const QList<DCatchKeyAndMouseItem *> rows = rig.rows();
    QCOMPARE(rows.size(), 50);
    // Row 2 is the down event of the second pair.
    QTest::mousePress(rows.at(2), Qt::LeftButton); // the press of the second key
    auto *press = rig.page.findChild<QLineEdit *>("lineEdit_PressKey");
    press->setFocus();
    QTRY_VERIFY(press->hasFocus());
    // Left Shift is pressed and released on the stream while the Property box's key field has
    // focus. Neither event counts toward a limit.
    rig.page.onKeyboardRecviveStream(160, 0, 1, 1);
    rig.page.onKeyboardRecviveStream(160, 0, 0, 0);
    QCOMPARE(press->text(), QString("Left Shift"));
    QCOMPARE(rig.notice(), QString());
    // Modify writes the new key into the file. The press at index 2 and its release at index 3
    // both change, and the count stays 50.
    rig.page.findChild<QPushButton *>("pushButton_ModifyMacro")->click();
    const QList<macroEventInfo> stored = rig.fileEvents();
    QCOMPARE(stored.size(), 50);
    QCOMPARE(QByteArray(stored.at(2).codeName), QByteArray("Left Shift"));
    QCOMPARE(QByteArray(stored.at(3).codeName), QByteArray("Left Shift"));
    QVERIFY(rig.page.recordedEvents().isEmpty());

    auto *enter = rig.page.findChild<QLineEdit *>("lineEdit_EnterKey");
    enter->setFocus();
    QTRY_VERIFY(enter->hasFocus());
    // The insert panel's key field also takes B without a limit notice.
    rig.page.onKeyboardRecviveStream(66, 0, 1, 1);
    QCOMPARE(enter->text(), QString("B"));
    QVERIFY(rig.notice() != QString("The record of events has reached the limit"));
    // Only inserting a new pair, with row 2 chosen as the position, hits the limit. The file stays
    // at 50 events.
    QTest::mousePress(rig.rows().at(2), Qt::LeftButton);
    rig.page.findChild<QPushButton *>("pushButton_InsertMacro")->click();
    QCOMPARE(rig.notice(), QString("The record of events has reached the limit"));
    QCOMPARE(rig.fileEvents().size(), 50);
}

void tst_macropage::delayUnitFollowsTheLanguage_data()
{
    // Each row pairs a translation file name with the unit its delay label should read.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("unit");
    QTest::newRow("English") << "English" << "ms";
    QTest::newRow("Simplified Chinese") << "Zh_SM" << QString::fromUtf8("毫秒");
    QTest::newRow("Korean") << "Korean" << "ms";
}

// The delays of the rows and their total are written with the unit the
// Property box's delay field names, in the language in force, also after the
// language changes while the page is open.
void tst_macropage::delayUnitFollowsTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, unit);
    // Two presses give delays 0, 12, 5 and 5, which sum to 22.
    pageRig rig(2); // delays 0, 12, 5 and 5
    QVERIFY(rig.ok);
    QTranslator translator;
    // The .qm file is loaded from the build tree's translation folder, and the test fails if it is
    // missing.
    QVERIFY(translator.load(QString(ZEVRIN_RESOURCES_BUILD_DIR) + "/translation/" + language + ".qm"));
    QCoreApplication::installTranslator(&translator);
    // Delivers the LanguageChange events that installing the translator posts, so the open page
    // retranslates before it is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(rig.page.findChild<QLabel *>("label_9")->text(), unit);
    QStringList delays;
    for (DCatchKeyAndMouseItem *row : rig.rows())
        delays << row->findChild<QLabel *>("label_DelayTime")->text();
    const QString total = rig.page.findChild<QLabel *>("label_TotalTime")->text();
    // The translator is removed before any compare, so a failing compare cannot leave it installed
    // for later slots.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(delays, QStringList({ "0 " + unit, "12 " + unit, "5 " + unit, "5 " + unit }));
    QCOMPARE(total, "22 " + unit);
}

void tst_macropage::choosingARowShowsItsEvent_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("partner");
    QTest::addColumn<QString>("delay");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("checked");
    // Rows 0 and 1 are the A pair. Rows 2 and 3 are the right button pair added in the slot, and
    // choosing either member of a pair also marks the other.
    QTest::newRow("key down") << 0 << 1 << "0"
                              << "page_1"
                              << "radioButton_KeyboardEvent";
    QTest::newRow("key up") << 1 << 0 << "12"
                            << "page_1"
                            << "radioButton_KeyboardEvent";
    QTest::newRow("right button up") << 3 << 2 << "8"
                                     << "page_2"
                                     << "radioButton_3right";
}

// The property panel shows the chosen event; it and its partner take the
// selected colour, no other row does.
void tst_macropage::choosingARowShowsItsEvent()
{
    QFETCH(int, chosen);
    QFETCH(int, partner);
    QFETCH(QString, delay);
    QFETCH(QString, page);
    QFETCH(QString, checked);
    themeScope scope;
    ThemeColor &theme = scope.theme;
    // A colour no other style uses, so a selected row can be found by "rgb(9,9,9)" in its frame's
    // style sheet.
    theme.MacroListItemSelectedColor = "9,9,9";
    pageRig rig;
    QVERIFY(rig.ok);
    const QList<macroEventInfo> right
        = { storetest::makeEvent("00000000000000bb", "7", "mouse", "516", "Right Click Down", "down"),
              storetest::makeEvent("00000000000000bb", "8", "mouse", "517", "Right Click Up", "up") };
    // Appended to macro "1" after the rig loaded it, so loadMacroList must read the file again to
    // show 4 rows.
    QVERIFY(rig.store.addMacroEvents(rig.path.constData(), right, "1"));
    rig.page.loadMacroList();
    const QList<DCatchKeyAndMouseItem *> rows = rig.rows();
    QCOMPARE(rows.size(), 4);

    QTest::mousePress(rows.at(chosen), Qt::LeftButton);
    QCOMPARE(rig.page.findChild<QLineEdit *>("lineEdit_DelayNum")->text(), delay);
    QCOMPARE(rig.page.findChild<QStackedWidget *>("stackedWidget_Property")->currentWidget()->objectName(), page);
    QVERIFY(rig.page.findChild<QRadioButton *>(checked)->isChecked());
    // Only keyboard events show a key in the Property box's key field.
    if (page == "page_1")
        QCOMPARE(rig.page.findChild<QLineEdit *>("lineEdit_PressKey")->text(), QString("A"));
    // Every row is checked. Exactly the chosen row and its partner carry the selected colour.
    for (int i = 0; i < rows.size(); ++i) {
        const bool selected = rows.at(i)->findChild<QFrame *>("frame")->styleSheet().contains("rgb(9,9,9)");
        QVERIFY2(selected == (i == chosen || i == partner), qPrintable(QString("row %1").arg(i)));
    }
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
    // Each row gives an event, the kind and status icons its buttons must use, and the caption it
    // shows. Mouse captions drop Down or Up, so an unknown code (600) shows nothing and another
    // type shows its name as is.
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
    // A single row built on its own, outside any page.
    DCatchKeyAndMouseItem row("00000000000000ab");
    row.setEventInfo(250, type, code, codeName, operate);
    QVERIFY(row.findChild<QPushButton *>("pushButton_EventSelect")->styleSheet().contains(kindIcon + ".png"));
    QVERIFY(row.findChild<QPushButton *>("pushButton_EventStatus")->styleSheet().contains(statusIcon + ".png"));
    // The icons are checked twice: once by name in the style sheets, and once, after the resources
    // are registered, by loading the image itself.
    initZevrinGuiResources();
    for (const QString &icon : { kindIcon, statusIcon })
        QVERIFY2(!QImage(":/images/macro/" + icon + ".png").isNull(), qPrintable(icon + " is not compiled in"));
    QCOMPARE(row.findChild<QLabel *>("label_CatchEventExplain")->text(), caption);
    // A row on its own writes "MS", unlike the translated unit on the page.
    QCOMPARE(row.findChild<QLabel *>("label_DelayTime")->text(), QString("250 MS"));
    QCOMPARE(row.height(), 46);

    QSignalSpy click(&row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick);
    // The right button also emits the click, so two presses give two signals. The code and delay
    // come back as strings.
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
    // The delete button is hidden until the pointer enters the row and hidden again when it
    // leaves.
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
    // The row gets a width, so the delay column sits near the right edge and can be sampled 60
    // pixels in from it.
    row.resize(500, 46);
    const QImage fresh = row.grab().toImage();
    // A pixel of the row's left corner and one in the delay column must match on a fresh row.
    QCOMPARE(fresh.pixelColor(3, 3), fresh.pixelColor(fresh.width() - 60, 3));
    row.setItemSelected(true);
    row.setItemSelected(false);
    // After selecting and deselecting, the whole row must look exactly as it did when new.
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
    // The newest row must lie fully inside the viewport's height and start at its left edge.
    const auto newestInView = [&rig, viewport] {
        DCatchKeyAndMouseItem *newest = rig.rows().last();
        const QRect shown(newest->mapTo(viewport, QPoint()), newest->size());
        return shown.top() >= 0 && shown.bottom() <= viewport->height() && shown.left() == 0;
    };
    rig.page.startOrStopRecordMacro();
    // 19 keys, B to T, each pressed and released. After key k the count is 2 * (k - 'A' + 1): B
    // gives 4 (2 stored + 2) and T gives 40.
    for (int key = 'B'; key <= 'T'; ++key) {
        rig.page.onKeyboardRecviveStream(key, 0, 1, 1);
        rig.page.onKeyboardRecviveStream(key, 0, 0, 0);
        QTRY_COMPARE(rig.rows().size(), 2 * (key - 'A' + 1));
        // QTRY waits for the scroll to land, since the area may move only after later events.
        QTRY_VERIFY2(newestInView(), qPrintable(QString("row %1 is out of view").arg(rig.rows().size())));
    }
}

void tst_macropage::columnWidths_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("center");
    QTest::addColumn<int>("right");
    // The expected widths take the width in whole tenths, truncated, times 2.8, 4.4 and 2.8. For
    // example, 1234 gives 123 tenths, so 344, 541 and 344; 9 gives 0 tenths, so all three are 0.
    QTest::newRow("1200") << 1200 << 336 << 528 << 336;
    QTest::newRow("1234, tenths truncated") << 1234 << 344 << 541 << 344;
    QTest::newRow("below 10") << 9 << 0 << 0 << 0;
}

void tst_macropage::columnWidths()
{
    QFETCH(int, width);
    QFETCH(int, left);
    QFETCH(int, center);
    QFETCH(int, right);
    ScopedDataHome home;
    QWidget holder; // inside a window, the page takes any size
    holder.resize(1300, 800);
    // Parented to holder, which deletes it.
    auto *page = new DMacroPage(&holder);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    page->resize(width, 791);
    // QTRY because the new maximum widths arrive through event processing after the resize.
    QTRY_COMPARE(page->findChild<QFrame *>("frame_Left")->maximumWidth(), left);
    QCOMPARE(page->findChild<QFrame *>("frame_Center")->maximumWidth(), center);
    QCOMPARE(page->findChild<QFrame *>("frame_Right")->maximumWidth(), right);
}

void tst_macropage::delayEditsTakeWholeNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Each row gives what is typed and what the field keeps. The minus sign and letters are
    // dropped, and the final 0 of 70000 is refused because 70000 would pass 65535, the largest
    // value accepted.
    QTest::newRow("minus sign") << "-5"
                                << "5";
    QTest::newRow("letters") << "1a2b"
                             << "12";
    QTest::newRow("above 65535") << "70000"
                                 << "7000";
    QTest::newRow("65535") << "65535"
                           << "65535";
}

void tst_macropage::delayEditsTakeWholeNumbers()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    ScopedDataHome home;
    DMacroPage page;
    // All three delay fields follow the same rule.
    for (const char *name : { "lineEdit_EnterDelayNum", "lineEdit_DelayNum", "lineEdit_DefaultDelayNum" }) {
        auto *edit = page.findChild<QLineEdit *>(name);
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), kept);
    }
}

// The toast, the columns, the fonts and the bars follow the theme; the
// macro list's bar only once its wait is over, with the latest theme's
// colour.
void tst_macropage::themeRestyles()
{
    ScopedDataHome home;
    themeScope scope;
    ThemeColor &theme = scope.theme;
    // The fourth component here is 40, yet the notice below is expected with alpha 200. The
    // accent's 80 comes back as 255.
    theme.AllBgColor = "10,20,30,40";
    // An accent that reads on the background (an unreadable one gives way).
    theme.TextCheckedColor = "200,210,220,80";
    theme.MacroCenterBgColor = "1,2,3";
    theme.HomeScrollBarBgColor = "4,5,6";
    theme.TextFont = "Fixture Sans";
    DMacroPage page;
    auto *notice = page.findChild<CbNotice *>();
    auto *listBars = page.findChild<QWidget *>("widget_4");
    // The list's bar style as designed. The first theme change must leave it untouched.
    const QString designBars = listBars->styleSheet();
    page.changAppTheme();
    QCOMPARE(notice->backgroundColor(), QColor(10, 20, 30, 200));
    QCOMPARE(notice->textColor(), QColor(200, 210, 220, 255));
    QCOMPARE(notice->font().pixelSize(), 14);
    QCOMPARE(notice->font().family(), QString("Fixture Sans"));
    QVERIFY(page.findChild<QFrame *>("frame_Center")->styleSheet().contains("rgb(1,2,3)"));
    QVERIFY(page.findChild<QWidget *>("widget_5")->styleSheet().contains("rgb(4,5,6)"));
    QCOMPARE(listBars->styleSheet(), designBars);
    QCOMPARE(page.findChild<QLabel *>("label_MacroGroup")->font().pointSize(), 12);
    QCOMPARE(page.findChild<QLabel *>("label_14")->font().pointSize(), 18);
    QCOMPARE(page.findChild<QLabel *>("label_5")->font().pointSize(), 10);
    QCOMPARE(page.findChild<QPushButton *>("pushButton_InsertMacro")->font().pointSize(), 11);
    // The record button keeps its font when recording changes its caption.
    page.startOrStopRecordMacro();
    QCOMPARE(page.findChild<QLabel *>("label")->font().pointSize(), 11);

    // A second theme with a new bar colour. The list's bar must end up with this latest colour
    // within 5 seconds.
    theme.HomeScrollBarBgColor = "7,8,9";
    page.changAppTheme();
    QTRY_VERIFY_WITH_TIMEOUT(listBars->styleSheet().contains("rgb(7,8,9)"), 5000);
}

void tst_macropage::themeChangeShowsTheFirstMacro()
{
    pageRig rig;
    QVERIFY(rig.ok);
    const QList<macroEventInfo> beta
        = { storetest::makeEvent("00000000000000bb", "3", "mouse", "513", "Left Click Down", "down"),
              storetest::makeEvent("00000000000000bb", "4", "mouse", "514", "Left Click Up", "up"),
              storetest::makeEvent("00000000000000cc", "5", "key", "5", "B", "down"),
              storetest::makeEvent("00000000000000cc", "6", "key", "5", "B", "up") };
    // A second macro with a mouse pair and a key pair, 4 events in all.
    QVERIFY(rig.store.addMacro(rig.path.constData(), "2", "Beta"));
    QVERIFY(rig.store.addMacroEvents(rig.path.constData(), beta, "2"));
    rig.page.loadMacroList();
    // QTRY waits until both list items exist before the second one is clicked.
    QTRY_COMPARE(rig.page.findChildren<DMacroListItem *>().size(), 2);
    QTest::mousePress(rig.page.findChildren<DMacroListItem *>().last(), Qt::LeftButton);
    QCOMPARE(rig.rows().size(), 4);
    QSignalSpy changed(&rig.page, &DMacroPage::sigMacroListHaveChanged);
    // A theme change shows the first macro again (its 2 rows) and makes it the macro in use.
    rig.page.changAppTheme();
    QCOMPARE(rig.rows().size(), 2);
    // A stop now saves into the first macro.
    rig.page.startOrStopRecordMacro();
    // Start then stop. The change signal names macro "1", so the save went into the first macro,
    // not the one clicked before.
    rig.page.startOrStopRecordMacro();
    QCOMPARE(changed.value(0), QVariantList({ "1", "Alpha" }));
}

// Whatever was chosen, a language change checks the insert panel's
// defaults again; the delay typed for recording stays.
void tst_macropage::languageChangeRechecksTheInsertDefaults()
{
    pageRig rig;
    QVERIFY(rig.ok);
    // Non-default choices in the insert panel, which the language change must undo.
    for (const char *name : { "radioButton_InsertBefore", "radioButton_Mouse", "radioButton_MouseRight" })
        rig.page.findChild<QRadioButton *>(name)->setChecked(true);
    auto *defaultDelay = rig.page.findChild<QLineEdit *>("lineEdit_DefaultDelayNum");
    defaultDelay->setText("250");
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&rig.page, &change);
    // After the change, insert after, key and left button are checked again, whatever was chosen
    // before.
    for (const char *name : { "radioButton_InsertAfter", "radioButton_Key", "radioButton_MouseLeft" })
        QVERIFY2(rig.page.findChild<QRadioButton *>(name)->isChecked(), name);
    QCOMPARE(defaultDelay->text(), QString("250"));
    QCOMPARE(rig.page.findChild<QPushButton *>("pushButton_MoveDown")->toolTip(), QString("Down"));
    QCOMPARE(rig.rows().size(), 2);
    // Shown, the rows come back in sight, also when the window asks again.
    rig.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.page));
    QApplication::sendEvent(&rig.page, &change);
    rig.page.updataAllUI();
    QTRY_COMPARE(rig.rows().size(), 2);
    QVERIFY(rig.rows().first()->isVisible() && rig.rows().last()->isVisible());
}

void tst_macropage::propertyBoxFollowsTheSelection_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("delayShown");
    // Rows give what happens after choosing the A release, what the delay field then shows, and
    // the notice Modify gives.
    QTest::addColumn<QString>("notice"); // after Modify with the delay field set to 30
    QTest::newRow("another macro chosen") << "another macro" << ""
                                          << "Please select a specific location first";
    QTest::newRow("a language change") << "language" << "12"
                                       << "Modify successful";
}

// The Property box shows the chosen event only while it is chosen: another
// macro empties it (Modify then says why it does nothing), a language change
// keeps the event chosen with its values.
void tst_macropage::propertyBoxFollowsTheSelection()
{
    QFETCH(QString, then);
    QFETCH(QString, delayShown);
    QFETCH(QString, notice);
    pageRig rig;
    QVERIFY(rig.ok);
    // Beta's first delay, 74, differs from every delay in macro "1", so any write into it would
    // show.
    const QList<macroEventInfo> beta = { storetest::makeEvent("00000000000000cc", "74", "key", "14", "K", "down"),
        storetest::makeEvent("00000000000000cc", "3", "key", "14", "K", "up") };
    QVERIFY(rig.store.addMacro(rig.path.constData(), "2", "Beta"));
    QVERIFY(rig.store.addMacroEvents(rig.path.constData(), beta, "2"));
    rig.page.loadMacroList();
    QTest::mousePress(rig.rows().at(1), Qt::LeftButton); // A up, 12 ms
    auto *delay = rig.page.findChild<QLineEdit *>("lineEdit_DelayNum");
    auto *key = rig.page.findChild<QLineEdit *>("lineEdit_PressKey");
    QCOMPARE(delay->text(), QString("12"));
    QCOMPARE(key->text(), QString("A"));

    if (then == "another macro") {
        // The click signal is emitted directly for the item whose index is "2", switching the page
        // to Beta (2 rows).
        for (DMacroListItem *item : rig.page.findChildren<DMacroListItem *>())
            if (item->macroIndex() == "2")
                emit item->sigMacroItemMouseClicked("2", "Beta");
        QCOMPARE(rig.rows().size(), 2);
    } else {
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&rig.page, &change);
    }
    QCOMPARE(delay->text(), delayShown);
    // The key field empties together with the delay field, or keeps "A" with it.
    QCOMPARE(key->text(), delayShown.isEmpty() ? QString() : QString("A"));

    // Both macros are read before and after Modify, so a write into the wrong one is caught.
    QList<macroEventInfo> before[2];
    rig.store.getMacroEvents(rig.path.constData(), "1", before[0]);
    rig.store.getMacroEvents(rig.path.constData(), "2", before[1]);
    delay->setText("30");
    rig.page.findChild<QPushButton *>("pushButton_ModifyMacro")->click();
    QCOMPARE(rig.notice(), notice);
    QList<macroEventInfo> after[2];
    rig.store.getMacroEvents(rig.path.constData(), "1", after[0]);
    rig.store.getMacroEvents(rig.path.constData(), "2", after[1]);
    QCOMPARE(QByteArray(after[1][0].delay), QByteArray(before[1][0].delay));
    // Beta is never changed. Macro "1"'s release gets 30 only when the selection survived the
    // language change, and keeps 12 otherwise.
    QCOMPARE(QByteArray(after[0][1].delay), QByteArray(then == "language" ? "30" : "12"));
}

// Supplies main, which creates the application object the widgets need and runs each private slot
// in turn.
QTEST_MAIN(tst_macropage)
#include "tst_macropage.moc"
