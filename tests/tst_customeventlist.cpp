// Tests of the custom-event list: rows in the order the keys were last
// saved, the empty and missing states, profile-switch rows, elided texts and
// a row press that reloads the list under itself.
#include "keys/dcustomeventlistitem.h"
#include "keys/dcustomeventlistpage.h"
#include "keys/dcustomeventwidget.h"
#include "store/fixedtext.h"
#include "store/xmlinterface.h"
#include "testsupport.h"
#include "ui_dcustomeventlistitem.h"
#include "ui_dcustomeventlistpage.h"
#include "widgets/flowlayout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {
// Value-to-name map handed to every load. The tests expect a stored value of 5 to show as "B" and
// 30 as "1", so a row's event text shows which entry was used.
const QMap<int, QString> kNames { { 5, "B" }, { 30, "1" } };

// Reads the rows straight out of the page's flow layout, in layout order, because that order is
// what the assertions compare.
QList<DCustomEventListItem *> rows(const DCustomEventListPage &list)
{
    QList<DCustomEventListItem *> items;
    // A page with no row widget yields an empty list rather than dereferencing null.
    if (!list.m_customEventWidget)
        return items;
    FlowLayout *flow = list.m_customEventWidget->m_flowLayout;
    // Each layout item is cast with static_cast, so this relies on the flow layout holding nothing
    // but row widgets.
    for (int i = 0; i < flow->count(); ++i)
        items << static_cast<DCustomEventListItem *>(flow->itemAt(i)->widget());
    return items;
}

// Joins each row's two shown label texts as "key | event". For example, key "A" saved with value 5
// reads "A | B" through kNames.
QStringList rowTexts(const DCustomEventListPage &list)
{
    QStringList texts;
    for (DCustomEventListItem *row : rows(list))
        texts << row->ui->label_Key->text() + " | " + row->ui->label_CustomEvent->text();
    return texts;
}
} // namespace

// QTest runs init() before every slot, so each test starts from a freshly built profile file and
// no saved key leaks from one test into the next.
class tst_CustomEventList : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void rowsInLastSaveOrder();
    void emptyStates_data();
    void emptyStates();
    void profileSwitchRows();
    void elision_data();
    void elision();
    void cellsElideWithTooltip();
    void rowPressReloadingTheList();
    void keyItemsBeyondTheKeys_data();
    void keyItemsBeyondTheKeys();

private:
    void save(int key, const char *keyChar, const char *type, const char *value);
    // Every reload in these tests goes through here, so all of them pass the same kNames map.
    // Profile index 1 is the one save() writes into.
    void load(DCustomEventListPage &list, int profileIndex = 1)
    {
        list.loadCustomEventList(&m_store, m_path.constData(), profileIndex, kNames);
    }

    ScopedDataHome m_home;
    QTemporaryDir m_dir;
    xmlInterface m_store;
    // Kept as encoded bytes because the store and the page take the path as a const char pointer.
    QByteArray m_path;
};

void tst_CustomEventList::init()
{
    // The file is removed before it is recreated, so createXmlFile starts from nothing. Profile
    // "2" is named "Work", the name profileSwitchRows expects a value of 2 to show.
    m_path = QFile::encodeName(m_dir.filePath("profile.xml"));
    QFile::remove(QFile::decodeName(m_path));
    QVERIFY(m_store.createXmlFile(m_path.constData()));
    QVERIFY(m_store.createProfile(m_path.constData(), "1", "Game", "", "", 0));
    QVERIFY(m_store.createProfile(m_path.constData(), "2", "Work", "", "", 0));
}

void tst_CustomEventList::save(int key, const char *keyChar, const char *type, const char *value)
{
    // Writes into profile "1" only. rowsInLastSaveOrder relies on a second save of the same key
    // replacing the entry and moving it behind the others.
    QVERIFY(m_store.replaceCustomKeyInfo(
        m_path.constData(), "1", QByteArray::number(key).constData(), keyChar, type, "1", "1", value));
}

void tst_CustomEventList::rowsInLastSaveOrder()
{
    DCustomEventListPage list;
    // Key 41 with type "5" and value "0" is expected to read "Disable" instead of a kNames entry.
    save(4, "A", "0", "5");
    save(41, "Caps", "5", "0");
    load(list);
    QCOMPARE(rowTexts(list), (QStringList { "A | B", "Caps | Disable" }));
    QCOMPARE(rows(list).first()->size(), QSize(206, 32));

    // Re-saving key 4 with value 30 changes its text to "1" and moves it behind key 41. The order
    // is therefore the order of last saves, not key order.
    save(4, "A", "0", "30");
    load(list);
    QCOMPARE(rowTexts(list), (QStringList { "Caps | Disable", "A | 1" }));
    // A non-empty load is expected to leave the list page showing in the stacked widget.
    QCOMPARE(list.ui->stackedWidget->currentWidget(), list.ui->page_CustomList);
}

void tst_CustomEventList::emptyStates_data()
{
    QTest::addColumn<QString>("file"); // "missing", "empty profile" or "other profile"
    QTest::addColumn<QString>("shown");

    // A missing file keeps the list page but shows no rows. A profile with no items, or one the
    // file lacks, switches to page_NoHave.
    QTest::newRow("missing file") << "missing"
                                  << "page_CustomList";
    QTest::newRow("profile without items") << "empty profile"
                                           << "page_NoHave";
    QTest::newRow("profile that is not there") << "other profile"
                                               << "page_NoHave";
}

void tst_CustomEventList::emptyStates()
{
    QFETCH(QString, file);
    DCustomEventListPage list;
    // One row is loaded first, so each case proves the list is emptied by the second load, not
    // merely never filled.
    save(4, "A", "0", "5");
    load(list);
    QCOMPARE(rows(list).size(), 1);
    if (file == "missing")
        QVERIFY(QFile::remove(QFile::decodeName(m_path)));
    else if (file == "empty profile")
        QVERIFY(m_store.deleteCustomKeyInfo(m_path.constData(), "1", "4"));
    // Index 7 names no profile, since init() creates only 1 and 2.
    load(list, file == "other profile" ? 7 : 1);
    QVERIFY(rows(list).isEmpty());
    QTEST(list.ui->stackedWidget->currentWidget()->objectName(), "shown");

    // Without a store or a path the list keeps what it shows.
    list.loadCustomEventList(nullptr, m_path.constData(), 1, kNames);
    list.loadCustomEventList(&m_store, "", 1, kNames);
    QTEST(list.ui->stackedWidget->currentWidget()->objectName(), "shown");
}

// A switch to a profile that is gone names no profile, not the one of the
// row before.
void tst_CustomEventList::profileSwitchRows()
{
    DCustomEventListPage list;
    // With type "7" the value picks a profile by index. Value 2 gives "Work", while 9 matches no
    // profile, so the text stays "Profile:" without the "Work" of the row above.
    save(4, "A", "7", "2");
    save(5, "B", "7", "9");
    load(list);
    QCOMPARE(rowTexts(list), (QStringList { "A | Profile:Work", "B | Profile:" }));
}

void tst_CustomEventList::elision_data()
{
    // With 1 the limit is one pixel wider than the text, with 0 equal to it, and with -1 one pixel
    // narrower.
    QTest::addColumn<int>("extraWidth"); // limit = the text's own width + this
    QTest::addColumn<bool>("elided");

    QTest::newRow("narrower than the limit") << 1 << false;
    // A text exactly as wide as the limit is expected to be elided too, so only a strictly wider
    // limit keeps it whole.
    QTest::newRow("exactly the limit") << 0 << true;
    QTest::newRow("wider than the limit") << -1 << true;
}

void tst_CustomEventList::elision()
{
    QFETCH(int, extraWidth);
    QFETCH(bool, elided);
    DCustomEventListItem row;
    const QFont font = row.ui->label_CustomEvent->font();
    const QString text = "Play while assigned key is pressed";
    // Measured with the label's own font, so the limit matches the width elidedText computes.
    const int width = QFontMetrics(font).horizontalAdvance(text);
    // elidedText returns the text to show and also records on the row whether it cut it, which the
    // next line checks.
    const QString shown = row.elidedText(font, text, width + extraWidth);
    QCOMPARE(row.m_isElided, elided);
    QCOMPARE(shown == text, !elided);
    // The trailing-character check runs only in the cases where eliding is expected.
    if (elided)
        QVERIFY(shown.endsWith(QChar(0x2026)));
}

void tst_CustomEventList::cellsElideWithTooltip()
{
    DCustomEventListItem row;
    // Value-initialised, so any field not filled below stays zeroed.
    customKeyInfo info {};
    copyFixedText(info.keyCode, "4");
    copyFixedText(info.keyChar, "Context Menu Key");
    copyFixedText(info.operateType, "6");
    copyFixedText(info.repeatNum, "1");
    copyFixedText(info.mode, "1");
    copyFixedText(info.Value, "hi");
    // The long key text is expected to be shortened with its full text in the tooltip. The short
    // event text "hi" is shown whole with no tooltip, so a tooltip appears only on a cut label.
    row.setCustomKeyInfo(info, kNames);
    QVERIFY(row.ui->label_Key->text() != "Context Menu Key");
    QCOMPARE(row.ui->label_Key->toolTip(), QString("Context Menu Key"));
    QCOMPARE(row.ui->label_CustomEvent->text(), QString("hi"));
    QVERIFY(row.ui->label_CustomEvent->toolTip().isEmpty());
    // The key code text "4" is expected to reach the row as the number 4.
    QCOMPARE(row.m_keyDec, 4);
}

// The device page reloads the list from inside a row's press (the press
// selects the key, which shows the list again): the pressed row must live
// through its own press.
void tst_CustomEventList::rowPressReloadingTheList()
{
    DCustomEventListPage list;
    save(4, "A", "0", "5");
    save(41, "Caps", "5", "0");
    load(list);
    // The spy is connected before the reloading lambda, so it records the emission before the list
    // is rebuilt.
    QSignalSpy clicks(&list, &DCustomEventListPage::sigCustomEventItemMouseClicked);
    // The reload runs synchronously inside the emission, as the device page does, so the pressed
    // row's own handler is still on the stack when the list rebuilds.
    connect(&list, &DCustomEventListPage::sigCustomEventItemMouseClicked, &list, [&] { load(list); });
    // The QPointer clears when the old widget is destroyed, so the test can see the rebuild
    // without touching freed memory.
    QPointer<DCustomEventWidget> before = list.m_customEventWidget;

    // A right-button press on the second row's event label is expected to report key 41 with its
    // text "Caps".
    QTest::mousePress(rows(list).at(1)->ui->label_CustomEvent, Qt::RightButton);

    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.first().at(0).toInt(), 41);
    QCOMPARE(clicks.first().at(1).toString(), QString("Caps"));
    // QTRY_VERIFY spins the event loop until the pointer clears, which allows the old widget to be
    // deleted after the press returns rather than during it.
    QTRY_VERIFY(before.isNull());
    QCOMPARE(rowTexts(list), (QStringList { "A | B", "Caps | Disable" }));
}

void tst_CustomEventList::keyItemsBeyondTheKeys_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("shown");
    // 133 items fill the limit exactly, while 134 and 40,000 are both cut to 133.
    QTest::newRow("one per key of the grid") << 133 << 133;
    QTest::newRow("one more") << 134 << 133;
    QTest::newRow("40,000") << 40000 << 133;
}

// A profile edited by hand with more key items than a keyboard has keys shows
// rows for as many items as there are keys, and says so in a log line:
// one row widget per item would hold the window for minutes.
void tst_CustomEventList::keyItemsBeyondTheKeys()
{
    QFETCH(int, items);
    QFETCH(int, shown);
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n"
                      "<config index=\"1\" name=\"Big\" proFileAppName=\"\" proFileAppIco=\"\">\n<macro>\n";
    // Key codes count up from 1000, so every item has its own key and none replaces another.
    for (int i = 0; i < items; ++i)
        text += "<item keyCode=\"" + QByteArray::number(1000 + i)
            + "\" keyChar=\"K\" operateType=\"5\" repeatNum=\"1\" mode=\"1\" Value=\"0\" />\n";
    text += "</macro>\n</config>\n</Parameters>\n";
    QFile file(QFile::decodeName(m_path));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), qint64(text.size()));
    file.close();
    // ignoreMessage swallows the warning and fails the test if it never comes. For 134 items it
    // expects "holds 134 key items; the list shows the first 133".
    if (items > shown)
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QString("holds %1 key items; the list shows the first %2").arg(items).arg(shown)));
    DCustomEventListPage list;
    load(list);
    QCOMPARE(rows(list).size(), shown);
    // Pins the constant, so the 133 in the data rows stays in step with it.
    QCOMPARE(DCustomEventListPage::kMaxKeyItems, 133);
}

QTEST_MAIN(tst_CustomEventList)
#include "tst_customeventlist.moc"
