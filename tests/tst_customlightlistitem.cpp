// One row of the custom light lists on a real profile file: renaming with
// its limits and failures, Cancel, and the presses that select the row.
#include "lighting/dcustomlightlistitem.h"
#include "store/xmlinterface.h"
#include "testsupport.h"
#include "ui_dcustomlightlistitem.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A profile with one list, "Alphabets" (index 0), and its row.
struct RowOnFile
{
    // dir is declared before path because members are initialised in declaration order, so path's
    // initialiser sees an already created directory.
    QTemporaryDir dir;
    QByteArray path = QFile::encodeName(dir.filePath("zevrinProFile.xml"));
    xmlInterface store;
    // Declared last, so the row is destroyed first, before the store and the directory it points
    // at.
    DCustomLightListItem row;

    // The || chain stops at the first failing store call. listIndex lets a test give the row a
    // list index the file lacks, such as "7", so that a save finds no list to rename.
    bool make(const QString &listIndex = "0")
    {
        if (!store.createXmlFile(path.constData()) || !store.createProfile(path.constData(), "1", "Profile1", "", "", 0)
            || !store.addCustomLight(path.constData(), "1", "0", "Alphabets", "Using", 0))
            return false;
        row.setXmlPath(path, &store);
        row.setCustomLightInfo("1", listIndex, "Alphabets", "Using", 0);
        return true;
    }
    // Reads the name back from the file rather than from the row, so the checks see what was
    // actually written. A file with no list gives empty bytes.
    QByteArray storedName()
    {
        QList<customLightInfo> lists;
        store.getCustomLightList(path.constData(), "1", lists);
        return lists.isEmpty() ? QByteArray() : QByteArray(lists.first().name);
    }
    // A double-click on the row is what opens the rename page.
    void startRename() { QTest::mouseDClick(&row, Qt::LeftButton); }
    // As the user puts it in: pasted, so any letters arrive as one edit.
    void type(const QString &text)
    {
        // The edit is cleared and the text pasted, so the whole text arrives as one insertion and
        // the edit's limit applies to it at once.
        row.ui->lineEdit_CustomItemName->clear();
        QGuiApplication::clipboard()->setText(text);
        row.ui->lineEdit_CustomItemName->paste();
    }
    // Renaming means the stacked widget shows the name-edit page.
    bool renaming() const { return row.ui->stackedWidget->currentWidget() == row.ui->page_ModifyName; }
};
} // namespace

class tst_CustomLightListItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rename_data();
    void rename();
    void cancelKeepsTheName();
    void anyPressSelects_data();
    void anyPressSelects();
    void boxReportsAndPageSetsItBack();

private:
    ScopedDataHome m_home;
};

void tst_CustomLightListItem::initTestCase()
{
    // Set before any row or store is made, since QSettings and Qt's standard paths build their
    // locations from these names.
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
}

void tst_CustomLightListItem::rename_data()
{
    QTest::addColumn<QString>("listIndex"); // the row's list; "7" is not in the file
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // the label afterwards
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("stillRenaming");
    QTest::addColumn<QString>("signal");
    // Worked number: 35 two-byte letters make 70 bytes. The edit keeps at most 63 bytes, which is
    // 31 letters (62 bytes), since 32 letters would need 64.
    const QString e = QString::fromUtf8("\xc3\xa9");
    QTest::newRow("new name") << "0"
                              << "Gaming"
                              << "Gaming" << QByteArray("Gaming") << false << "success";
    // An empty name keeps the edit page open, leaves the old name in the label and the file, and
    // emits only the empty signal.
    QTest::newRow("empty") << "0"
                           << ""
                           << "Alphabets" << QByteArray("Alphabets") << true << "empty";
    // A single blank is not treated as empty and is saved as the name.
    QTest::newRow("a blank") << "0"
                             << " "
                             << " " << QByteArray(" ") << false << "success";
    QTest::newRow("70 bytes of two-byte letters")
        << "0" << e.repeated(35) << e.repeated(31) << e.repeated(31).toUtf8() << false << "success";
    // The store cannot write list "7", so the edit page closes, the old name stays, and the failed
    // signal is emitted.
    QTest::newRow("the store cannot write it") << "7"
                                               << "Gaming"
                                               << "Alphabets" << QByteArray("Alphabets") << false << "failed";
}

void tst_CustomLightListItem::rename()
{
    QFETCH(QString, listIndex);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QByteArray, stored);
    QFETCH(bool, stillRenaming);
    QFETCH(QString, signal);
    RowOnFile f;
    QVERIFY(f.make(listIndex));
    QSignalSpy empty(&f.row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty);
    QSignalSpy success(&f.row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess);
    QSignalSpy failed(&f.row, &DCustomLightListItem::sigModifyCustomLightItemNameFailed);

    f.startRename();
    QVERIFY(f.renaming());
    QCOMPARE(f.row.ui->lineEdit_CustomItemName->text(), QString("Alphabets"));
    f.type(typed);
    // Whatever was pasted, the edit holds at most 63 UTF-8 bytes before Save.
    QVERIFY(f.row.ui->lineEdit_CustomItemName->text().toUtf8().size() <= 63);
    f.row.ui->pushButton_Save->click();

    QCOMPARE(f.renaming(), stillRenaming);
    QCOMPARE(f.row.ui->label_CustomItemName->text(), shown);
    // The row's cached name is expected to follow the label in every case.
    QCOMPARE(f.row.m_customLightName, shown);
    QCOMPARE(f.storedName(), stored);
    QCOMPARE(empty.count(), signal == "empty" ? 1 : 0);
    QCOMPARE(success.count(), signal == "success" ? 1 : 0);
    QCOMPARE(failed.count(), signal == "failed" ? 1 : 0);
}

void tst_CustomLightListItem::cancelKeepsTheName()
{
    RowOnFile f;
    QVERIFY(f.make());
    f.startRename();
    f.type("Gaming");
    f.row.ui->pushButton_Cancel->click();
    // Cancel closes the edit page without touching the label or the file.
    QVERIFY(!f.renaming());
    QCOMPARE(f.row.ui->label_CustomItemName->text(), QString("Alphabets"));
    QCOMPARE(f.storedName(), QByteArray("Alphabets"));
    // Reopening the rename shows the stored name again, not the cancelled text.
    f.startRename();
    QCOMPARE(f.row.ui->lineEdit_CustomItemName->text(), QString("Alphabets"));
}

void tst_CustomLightListItem::anyPressSelects_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
}

void tst_CustomLightListItem::anyPressSelects()
{
    QFETCH(int, button);
    RowOnFile f;
    QVERIFY(f.make());
    QSignalSpy clicked(&f.row, &DCustomLightListItem::sigCustomLightItemMouseClicked);
    // Either button is expected to select the row, reporting the list index and name as text.
    QTest::mousePress(&f.row, Qt::MouseButton(button));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first(), (QVariantList { "0", "Alphabets" }));
}

// The row reports its box; what the list's use becomes is the page's
// call, which may set the box back.
void tst_CustomLightListItem::boxReportsAndPageSetsItBack()
{
    RowOnFile f;
    QVERIFY(f.make());
    QSignalSpy status(&f.row, &DCustomLightListItem::sigCustomLightUsingStatus);
    f.row.ui->checkBox->click();
    QCOMPARE(status.count(), 1);
    // The box starts checked from "Using", so one click reports false.
    QCOMPARE(status.first().first().toBool(), false);
    // The row only reports the change. Its own use state stays "Using" until the page decides, and
    // setUsingChecked is how the page sets the box back.
    QCOMPARE(f.row.m_isUsing, QString("Using"));
    f.row.setUsingChecked(true);
    QVERIFY(f.row.ui->checkBox->isChecked());
}

QTEST_MAIN(tst_CustomLightListItem)
#include "tst_customlightlistitem.moc"
