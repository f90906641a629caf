// The built-in key layouts against the lighting tables: a side Wave gives the
// k-th shown cell palette entry k, so a strip must not have more shown cells
// than its palette has colours; and Wave's rings and Radar's sweep must
// reach every key of a board, not leave a column of keys dark.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include "app/ddatamanager.h"
#include "app/resources.h"
#include "keys/keylayout.h"
#include "lighting/keywavetables.h"
#include "lighting/lightcolortable.h"
#include "store/xmlinterface.h"
#include "testsupport.h"

class tst_LightSideCells : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void shownCellsMatchPalette_data();
    void shownCellsMatchPalette();
    void keysLieInLitColumns_data();
    void keysLieInLitColumns();

private:
    QList<hidListInfo> m_keyboards;
    ScopedDataHome m_home;
};

void tst_LightSideCells::initTestCase()
{
    initZevrinResources();
    m_keyboards = testsupport::builtInKeyboards();
    QVERIFY(!m_keyboards.isEmpty());
}

void tst_LightSideCells::shownCellsMatchPalette_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("shown"); // shown side cells the layout must have
    for (const hidListInfo &info : m_keyboards) {
        const QString model = info.hidName;
        const int paletteSize = lightColorTable::sideWavePalette(model).size();
        if (paletteSize == 0)
            continue;
        // Two strips are shorter than their palette; their Wave simply
        // leaves the palette's last colours unused.
        int shown = paletteSize;
        if (model == "BX372")
            shown = 23;
        else if (model == "BX413")
            shown = 26;
        QTest::newRow(info.hidName) << model << shown;
    }
}

void tst_LightSideCells::shownCellsMatchPalette()
{
    QFETCH(QString, model);
    QFETCH(int, shown);
    QByteArray text;
    QVERIFY(keylayout::loadKeyboardInfo(model, false, QString(), &text));
    keyLayoutInfo layout;
    QVERIFY(keylayout::parseKeyboardInfo(text, model, 31, &layout));
    QVERIFY(layout.header.sideLightHave);

    int valid = 0;
    for (const keyLayoutSideCell &cell : layout.sideCells)
        valid += cell.validStatus == 1 ? 1 : 0;
    QCOMPARE(valid, shown);
}

void tst_LightSideCells::keysLieInLitColumns_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("keyNum");
    for (const hidListInfo &info : m_keyboards)
        QTest::newRow(info.hidName) << QString(info.hidName) << info.keyNum;
}

void tst_LightSideCells::keysLieInLitColumns()
{
    QFETCH(QString, model);
    QFETCH(int, keyNum);
    QByteArray text;
    QVERIFY(keylayout::loadKeyboardInfo(model, false, QString(), &text));
    keyLayoutInfo layout;
    QVERIFY(keylayout::parseKeyboardInfo(text, model, 31, &layout));
    const auto group = lightColorTable::groupOfKeyCount(keyNum);
    const auto columnIsDark = [](const keyWaveTables::levelGrid &grid, int column) {
        for (const auto &row : grid.level)
            if (row[static_cast<std::size_t>(column)] != 0)
                return false;
        return true;
    };
    int keys = 0;
    for (const keyLayoutKey &key : layout.keys) {
        if (!key.isVisible() || key.row >= keyWaveTables::kRows)
            continue;
        ++keys;
        QVERIFY2(!columnIsDark(keyWaveTables::ringTable(group), key.column), qPrintable(key.caption));
        QVERIFY2(!columnIsDark(keyWaveTables::radarTable(group), key.column), qPrintable(key.caption));
    }
    QVERIFY(keys > 0);
}

QTEST_MAIN(tst_LightSideCells)
#include "tst_lightsidecells.moc"
