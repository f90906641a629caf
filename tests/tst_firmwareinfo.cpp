// Tests of the firmware information dialog and its rows.
#include "app/ddatamanager.h"
#include "firmware/dfirwareinfoitem.h"
#include "firmware/dfirwareinfoshow.h"
#include "firmware/hidfirmwareinfotool.h"
#include "testsupport.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {
// The rows of the dialog top to bottom, as "shown text|value".
QStringList rowTexts(DFirwareInfoShow &dialog)
{
    // The layout is looked up by its object name, so the name must match the one the dialog uses;
    // any other name leaves a null pointer here.
    auto *layout = dialog.findChild<QVBoxLayout *>("verticalLayout_17");
    QStringList texts;
    // Every layout item is visited, but only widgets that cast to DFirwareInfoItem are kept, so
    // the closing spacer, whose widget() is null, adds no text.
    for (int i = 0; i < layout->count(); ++i)
        if (auto *row = qobject_cast<DFirwareInfoItem *>(layout->itemAt(i)->widget()))
            texts << row->hidInfoText() + "|" + row->dateTimeText();
    return texts;
}
} // namespace

class tst_FirmwareInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rowsInKeyOrder_data();
    void rowsInKeyOrder();
    void secondFillReplacesRows();
    void fixedSizeAndScrolling();
    void rowTool();

private:
    // Held by pointer so it is made inside initTestCase, after the organization and application
    // names are set, instead of when the test object is built.
    std::unique_ptr<ScopedDataHome> m_home;
};

void tst_FirmwareInfo::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    m_home = std::make_unique<ScopedDataHome>();
    // Touching the singleton here creates it once, under the scoped data home, before any test
    // builds a dialog.
    DDataManager::instance();
}

void tst_FirmwareInfo::rowsInKeyOrder_data()
{
    QTest::addColumn<firmwareInfoMap>("map");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("empty") << firmwareInfoMap {} << QStringList {};
    // The part of the key after its first dash becomes the shown text and the map value becomes
    // the date-time text, giving exactly one row.
    QTest::newRow("example device") << firmwareInfoMap { { "3-NUC01KBZV,BX427", "V1.0.0---2020/3/26 20:50:50" } }
                                    << QStringList { "NUC01KBZV,BX427|V1.0.0---2020/3/26 20:50:50" };
    // Keys compare as text: query 10 comes before query 9.
    QTest::newRow("text order") << firmwareInfoMap { { "9-A,BX1", "v9" }, { "10-B,BX2", "v10" }, { "3-C,BX3", "v3" } }
                                << QStringList { "B,BX2|v10", "C,BX3|v3", "A,BX1|v9" };
    // Keys that differ only in their query prefix both stay in the map, so the same model is shown
    // twice, in key order.
    QTest::newRow("same model twice") << firmwareInfoMap { { "1-NUC,BX427", "a" }, { "2-NUC,BX427", "b" } }
                                      << QStringList { "NUC,BX427|a", "NUC,BX427|b" };
    // Text order puts "4-NUC-2,BX9" before "NUC,BX427" because '4' sorts before 'N'; the first
    // shows "NUC-2,BX9", the second its whole key.
    QTest::newRow("no dash: whole key; two dashes: after the first") << firmwareInfoMap { { "NUC,BX427", "x" },
        { "4-NUC-2,BX9", "y" } } << QStringList { "NUC-2,BX9|y", "NUC,BX427|x" };
}

void tst_FirmwareInfo::rowsInKeyOrder()
{
    QFETCH(firmwareInfoMap, map);
    QFETCH(QStringList, rows);
    DFirwareInfoShow dialog;
    dialog.setFirmwareInfo(map);
    QCOMPARE(rowTexts(dialog), rows);
    // The closing spacer stays last, so rows stack at the top.
    auto *layout = dialog.findChild<QVBoxLayout *>("verticalLayout_17");
    QVERIFY(layout->itemAt(layout->count() - 1)->spacerItem());
}

void tst_FirmwareInfo::secondFillReplacesRows()
{
    DFirwareInfoShow dialog;
    dialog.setFirmwareInfo({ { "1-A,BX1", "v1" }, { "2-B,BX2", "v2" }, { "3-C,BX3", "v3" } });
    dialog.setFirmwareInfo({ { "5-D,BX4", "v4" } });
    // The rows of the first fill leave the layout at once, even while their widgets still exist as
    // children.
    QCOMPARE(rowTexts(dialog), QStringList { "D,BX4|v4" });
    // The old rows go through the event loop.
    QTRY_COMPARE(dialog.findChildren<DFirwareInfoItem *>().size(), 1);
    // An empty map clears every row and leaves only the spacer.
    dialog.setFirmwareInfo({});
    QCOMPARE(rowTexts(dialog), QStringList {});
    QTRY_COMPARE(dialog.findChildren<DFirwareInfoItem *>().size(), 0);
}

void tst_FirmwareInfo::fixedSizeAndScrolling()
{
    QWidget owner;
    // Parented to owner, so the dialog is deleted with it at the end of the test.
    auto *dialog = new DFirwareInfoShow(&owner);
    QCOMPARE(dialog->windowTitle(), QString("Firmware Info"));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
    firmwareInfoMap many;
    // Two-digit zero padding, as in "07-NUC01KBZV,BX07", keeps text order equal to numeric order
    // for these 20 rows; both %1 markers take the same number.
    for (int i = 0; i < 20; ++i)
        many.insert(QString("%1-NUC01KBZV,BX%1").arg(i, 2, 10, QChar('0')), "V1.0.0---2020/3/26 20:50:50");
    dialog->setFirmwareInfo(many);
    dialog->show();
    // The size stays 350 by 370 however many rows are added; the extra rows go into the scroll
    // area instead.
    QCOMPARE(dialog->size(), QSize(350, 370));
    auto *area = dialog->findChild<QScrollArea *>("scrollArea_2");
    // Polled because the scroll bar only turns visible once the shown dialog has been laid out.
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void tst_FirmwareInfo::rowTool()
{
    HidFirmwareInfoTool tool;
    tool.setInfo("NUC01KBZV,BX427", "V1.0.0");
    QCOMPARE(tool.upperLabel()->text(), QString("NUC01KBZV,BX427"));
    QCOMPARE(tool.lowerLabel()->text(), QString("V1.0.0"));
    QCOMPARE(tool.height(), 150);
}

QTEST_MAIN(tst_FirmwareInfo)
#include "tst_firmwareinfo.moc"
