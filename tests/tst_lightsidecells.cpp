// The built-in key layouts' side-light strips against the colour table's side
// palettes: a side Wave gives the k-th shown cell palette entry k, so a strip
// must not have more shown cells than its palette has colours.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include "app/ddatamanager.h"
#include "app/resources.h"
#include "keys/keylayout.h"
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

private:
    QList<hidListInfo> m_keyboards;
    ScopedDataHome m_home;
};

void tst_LightSideCells::initTestCase()
{
    initZevrinResources();
    const QString copy = DDataManager::copyConfigResource("hidList.xml");
    QVERIFY(!copy.isEmpty());
    QList<hidListInfo> all;
    xmlInterface().readHidList(QFile::encodeName(copy).constData(), all);
    QDir(QFileInfo(copy).path()).removeRecursively();
    for (const hidListInfo &info : all) {
        if (qstrcmp(info.hidType, "keyboard") == 0 && info.keyNum > 0)
            m_keyboards << info;
    }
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

QTEST_MAIN(tst_LightSideCells)
#include "tst_lightsidecells.moc"
