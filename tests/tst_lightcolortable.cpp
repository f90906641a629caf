// Tests of the lighting colour table and of how the effects read it.
#include <QtTest>

#include "lighting/lightcolortable.h"
#include "lighting/lightcolortablereaders.h"

using namespace lightColorTable;
// Lets keyCountGroup be a column type in the data-driven tests below.
Q_DECLARE_METATYPE(lightColorTable::keyCountGroup)

namespace {
// "rrggbb", with "/aNN" appended when the colour is not opaque, so a wrong
// alpha fails a comparison as loudly as a wrong colour.
QString hex(const QColor &c)
{
    QString text = QString::asprintf("%02x%02x%02x", c.red(), c.green(), c.blue());
    // Alpha appears in decimal, so a half-transparent red with alpha 128 reads "ff0000/a128".
    if (c.alpha() != 255)
        text += QString::asprintf("/a%d", c.alpha());
    return text;
}

QStringList hexes(const QString &spaced)
{
    // Splits on spaces and drops empty pieces, so an expected row can be written as one spaced
    // string and wrapped across literals.
    return spaced.split(' ', Qt::SkipEmptyParts);
}

QStringList repeated(const QString &colour, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << colour;
    return out;
}

// Walks a strip whose cells carry these shown flags.
QStringList walk(validCellWave wave, const QList<bool> &valid)
{
    // Each cell's flag goes to next in strip order; the wave carries its place from cell to cell,
    // so a colour depends on every flag before it.
    QStringList out;
    for (bool v : valid)
        out << hex(wave.next(v));
    return out;
}

QList<bool> allValid(int n)
{
    return QVector<bool>(n, true).toList();
}

// Opaque black as hex writes it; most lookups outside a table's range are expected to return it.
const QString kBlack = QStringLiteral("000000");
} // namespace

class tst_LightColorTable : public QObject
{
    Q_OBJECT
private slots:
    void groupOfKeyCount_data();
    void groupOfKeyCount();
    void waveRunningDownRows_data();
    void waveRunningDownRows();
    void waveDirectionPairsAgree();
    void waveOutsideDirectionsAndGridIsBlack();
    void sweep18LeavesRightColumnsDark();
    void gridSpots_data();
    void gridSpots();
    void radar34FirstRow();
    void centre34Row3();
    void entriesReadBackOpaque();
    void sidePalettes_data();
    void sidePalettes();
    void sideWaveSkipsPlaceholders();
    void sideWaveWithoutPaletteOrPastItIsBlack();
    void sideWaveOnlyForSweepDirections();
    void mouseWaveWalk();
    void breathSequence();
    void twinkleOrder();
    void twinkleRecoversFromStrayCounters_data();
    void twinkleRecoversFromStrayCounters();
    void rippleDropColours();
    void musicBands_data();
    void musicBands();
    void fadeBlends_data();
    void fadeBlends();
};

void tst_LightColorTable::groupOfKeyCount_data()
{
    QTest::addColumn<int>("keyNum");
    QTest::addColumn<keyCountGroup>("group");
    // Counts without a group of their own, including 0, negatives, 80, 104, 109 and 200, fall to
    // Default; a nearby count can join a neighbour, as 83 and 91 go to Keys87 while 82 and 84 go
    // to Keys81.
    QTest::newRow("104") << 104 << keyCountGroup::Default;
    QTest::newRow("0") << 0 << keyCountGroup::Default;
    QTest::newRow("200") << 200 << keyCountGroup::Default;
    QTest::newRow("-1") << -1 << keyCountGroup::Default;
    QTest::newRow("20") << 20 << keyCountGroup::Default;
    QTest::newRow("109") << 109 << keyCountGroup::Default;
    QTest::newRow("80 (no group of its own)") << 80 << keyCountGroup::Default;
    QTest::newRow("83 is with 87, not 81") << 83 << keyCountGroup::Keys87;
    QTest::newRow("91") << 91 << keyCountGroup::Keys87;
    QTest::newRow("82") << 82 << keyCountGroup::Keys81;
    QTest::newRow("84") << 84 << keyCountGroup::Keys81;
    QTest::newRow("65") << 65 << keyCountGroup::Keys63;
    QTest::newRow("62") << 62 << keyCountGroup::Keys61;
    QTest::newRow("69") << 69 << keyCountGroup::Keys68;
    QTest::newRow("99") << 99 << keyCountGroup::Keys97;
    QTest::newRow("108") << 108 << keyCountGroup::Keys108;
    QTest::newRow("21") << 21 << keyCountGroup::Keys21;
    QTest::newRow("34") << 34 << keyCountGroup::Keys34;
}

void tst_LightColorTable::groupOfKeyCount()
{
    QFETCH(int, keyNum);
    QFETCH(keyCountGroup, group);
    QCOMPARE(lightColorTable::groupOfKeyCount(keyNum), group);
}

void tst_LightColorTable::waveRunningDownRows_data()
{
    QTest::addColumn<keyCountGroup>("group");
    QTest::addColumn<QStringList>("rows");
    // One colour per row, row 0 first: the default grid runs blue to red, the Keys87 grid magenta
    // to red.
    QTest::newRow("default") << keyCountGroup::Default << hexes("003fff 00ffff 00ff3f 7fff00 ffbf00 ff0000");
    QTest::newRow("87") << keyCountGroup::Keys87 << hexes("ff00ff 0000ff 00ffff 00ff00 ffff00 ff0000");
}

// Directions 2 and 3 give every key of a row one colour.
void tst_LightColorTable::waveRunningDownRows()
{
    QFETCH(keyCountGroup, group);
    QFETCH(QStringList, rows);
    // Every cell of all 6 rows and 22 columns is checked, so no column of a row may differ.
    for (int r = 0; r < kGridRows; ++r) {
        for (int c = 0; c < kGridColumns; ++c)
            QCOMPARE(hex(waveStartColor(group, 2, r, c)), rows[r]);
    }
}

void tst_LightColorTable::waveDirectionPairsAgree()
{
    // Directions 0 and 1, 2 and 3, 4 and 5 read the same grid for every group and cell; d steps by
    // two to compare each pair.
    for (int g = 0; g < kGroupCount; ++g) {
        const auto group = static_cast<keyCountGroup>(g);
        for (int r = 0; r < kGridRows; ++r) {
            for (int c = 0; c < kGridColumns; ++c) {
                for (int d = 0; d < 6; d += 2)
                    QCOMPARE(waveStartColor(group, d, r, c), waveStartColor(group, d + 1, r, c));
            }
        }
    }
    // The three pairs read different grids.
    QVERIFY(waveStartColor(keyCountGroup::Default, 0, 0, 0) != waveStartColor(keyCountGroup::Default, 2, 0, 0));
    QVERIFY(waveStartColor(keyCountGroup::Default, 0, 0, 1) != waveStartColor(keyCountGroup::Default, 4, 0, 1));
}

void tst_LightColorTable::waveOutsideDirectionsAndGridIsBlack()
{
    // Directions outside 0 to 5 give black, and so do rows outside 0 to 5 and columns outside 0 to
    // 21 in every grid.
    for (int d : { -1, 6, 7, 8, 1000 })
        QCOMPARE(hex(waveStartColor(keyCountGroup::Default, d, 2, 5)), kBlack);
    for (int d : { 0, 2, 4 }) {
        QCOMPARE(hex(waveStartColor(keyCountGroup::Default, d, 6, 0)), kBlack);
        QCOMPARE(hex(waveStartColor(keyCountGroup::Default, d, -1, 0)), kBlack);
        QCOMPARE(hex(waveStartColor(keyCountGroup::Default, d, 0, 22)), kBlack);
        QCOMPARE(hex(waveStartColor(keyCountGroup::Default, d, 0, -1)), kBlack);
    }
    QCOMPARE(hex(radarStartColor(keyCountGroup::Default, 0, 22)), kBlack);
    // A group number read from a corrupt store falls back to the default grids.
    QCOMPARE(waveStartColor(static_cast<keyCountGroup>(57), 0, 1, 3), waveStartColor(keyCountGroup::Default, 0, 1, 3));
}

void tst_LightColorTable::sweep18LeavesRightColumnsDark()
{
    // The Keys87 sweep is 18 columns wide: column 17 is lit and columns 18 to 21 are black.
    for (int r = 0; r < kGridRows; ++r) {
        QVERIFY(waveStartColor(keyCountGroup::Keys87, 0, r, 17) != QColor(Qt::black));
        for (int c = 18; c < kGridColumns; ++c)
            QCOMPARE(hex(waveStartColor(keyCountGroup::Keys87, 0, r, c)), kBlack);
    }
}

void tst_LightColorTable::gridSpots_data()
{
    QTest::addColumn<int>("kind"); // 0 sweep, 1 centre, 2 radar
    QTest::addColumn<keyCountGroup>("group");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("colour");
    // Points set by hand over the shifted centre pattern.
    QTest::newRow("centre 97 (2, 12)") << 1 << keyCountGroup::Keys97 << 2 << 12 << "00ff32";
    QTest::newRow("centre 97 (4, 13)") << 1 << keyCountGroup::Keys97 << 4 << 13 << "00ffbe";
    QTest::newRow("centre 87 (4, 13)") << 1 << keyCountGroup::Keys87 << 4 << 13 << "00ff5a";
    QTest::newRow("centre 81 (5, 19)") << 1 << keyCountGroup::Keys81 << 5 << 19 << "ff003f";
    QTest::newRow("centre 81 (3, 1)") << 1 << keyCountGroup::Keys81 << 3 << 1 << kBlack;
    QTest::newRow("centre 61 (4, 12)") << 1 << keyCountGroup::Keys61 << 4 << 12 << "00ff6e";
    QTest::newRow("centre 68 (4, 12)") << 1 << keyCountGroup::Keys68 << 4 << 12 << kBlack;
    QTest::newRow("centre 108 (2, 13)") << 1 << keyCountGroup::Keys108 << 2 << 13 << kBlack;
    QTest::newRow("centre default (2, 13)") << 1 << keyCountGroup::Default << 2 << 13 << "5aff00";
    // Shifted left: the pattern moves, the freed right columns are dark.
    QTest::newRow("centre 97 (1, 8) = base (1, 10)") << 1 << keyCountGroup::Keys97 << 1 << 8 << "ff0000";
    QTest::newRow("centre 97 (1, 20)") << 1 << keyCountGroup::Keys97 << 1 << 20 << kBlack;
    QTest::newRow("centre 61 (1, 7) = base (1, 10)") << 1 << keyCountGroup::Keys61 << 1 << 7 << "ff0000";
    QTest::newRow("centre 61 (1, 19)") << 1 << keyCountGroup::Keys61 << 1 << 19 << kBlack;
    // Rows chosen before the shift: 81's rows 4 and 5 repeat base row 1.
    QTest::newRow("centre 81 (4, 2) = base (1, 5)") << 1 << keyCountGroup::Keys81 << 4 << 2 << "00ffbe";
    QTest::newRow("centre 81 (5, 7) = base (1, 10)") << 1 << keyCountGroup::Keys81 << 5 << 7 << "ff0000";
    QTest::newRow("centre 63 (5, 6) = base (5, 9)") << 1 << keyCountGroup::Keys63 << 5 << 6 << "ff8c00";
    // Rotated: the pattern wraps round.
    QTest::newRow("centre 34 (0, 0) = base (0, 7)") << 1 << keyCountGroup::Keys34 << 0 << 0 << "00ff32";
    QTest::newRow("centre 34 (0, 15) = base (0, 0)") << 1 << keyCountGroup::Keys34 << 0 << 15 << "ff0081";
    QTest::newRow("centre 21 (2, 19)") << 1 << keyCountGroup::Keys21 << 2 << 19 << "ff1e00";
    // Radar.
    QTest::newRow("radar 97 (0, 0) = base (0, 2)") << 2 << keyCountGroup::Keys97 << 0 << 0 << "21ff00";
    QTest::newRow("radar 87 (5, 20)") << 2 << keyCountGroup::Keys87 << 5 << 20 << kBlack;
    QTest::newRow("radar 61 (1, 0) = base (0, 3)") << 2 << keyCountGroup::Keys61 << 1 << 0 << "14ff00";
    QTest::newRow("radar 61 (5, 0) = base (4, 3)") << 2 << keyCountGroup::Keys61 << 5 << 0 << "afff00";
    QTest::newRow("radar 81 (5, 0) = base (5, 3)") << 2 << keyCountGroup::Keys81 << 5 << 0 << "d7ff00";
    // The Keys21 radar keeps columns 0 to 17 and maps 18 to 21 onto base columns 8 to 11.
    QTest::newRow("radar 21 (0, 17) = base (0, 17)") << 2 << keyCountGroup::Keys21 << 0 << 17 << "2100ff";
    QTest::newRow("radar 21 (0, 18) = base (0, 8)") << 2 << keyCountGroup::Keys21 << 0 << 18 << "00ff5b";
    QTest::newRow("radar 21 (0, 21) = base (0, 11)") << 2 << keyCountGroup::Keys21 << 0 << 21 << "009dff";
    QTest::newRow("radar 21 (5, 18) = base (5, 8)") << 2 << keyCountGroup::Keys21 << 5 << 18 << "ff7f00";
    QTest::newRow("radar 21 (5, 21) = base (5, 11)") << 2 << keyCountGroup::Keys21 << 5 << 21 << "ff007f";
    QTest::newRow("radar 108 (3, 11)") << 2 << keyCountGroup::Keys108 << 3 << 11 << "ff00d3";
    // Sweeps: the bent first row of the full-size sweep, the 18-column one.
    QTest::newRow("sweep default (0, 7)") << 0 << keyCountGroup::Default << 0 << 7 << "5dff00";
    QTest::newRow("sweep 68 (3, 13)") << 0 << keyCountGroup::Keys68 << 3 << 13 << "7d00ff";
}

void tst_LightColorTable::gridSpots()
{
    QFETCH(int, kind);
    QFETCH(keyCountGroup, group);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, colour);
    // Direction 0 stands for the sweep and 4 for the centre pattern; by the pair rule, 1 and 5
    // would read the same.
    const QColor got = kind == 0 ? waveStartColor(group, 0, row, column)
        : kind == 1              ? waveStartColor(group, 4, row, column)
                                 : radarStartColor(group, row, column);
    QCOMPARE(hex(got), colour);
}

void tst_LightColorTable::radar34FirstRow()
{
    QStringList row;
    for (int c = 0; c < kGridColumns; ++c)
        row << hex(radarStartColor(keyCountGroup::Keys34, 0, c));
    // Only the two ends of the row are pinned: columns 0 and 1, and 19 to 21.
    QCOMPARE(row.mid(0, 2), hexes("00ff4c 00ff5b"));
    QCOMPARE(row.mid(19), hexes("0aff00 00ff21 00ff35"));
}

// The 34-key pad's row 3 is drawn for its own keys, not rotated.
void tst_LightColorTable::centre34Row3()
{
    QStringList row;
    for (int c = 0; c < kGridColumns; ++c)
        row << hex(waveStartColor(keyCountGroup::Keys34, 5, 3, c));
    QCOMPARE(row,
        hexes("ff0081 f100ff 6500ff ff0000 ff0000 ff8c00 e6ff00 5aff00 00ff32 00ffbe 00b3ff 0027ff 6500ff f100ff "
              "ff0081 00b3ff 00ffbe 00ff32 5aff00 e6ff00 ff8c00 ff0000"));
}

void tst_LightColorTable::entriesReadBackOpaque()
{
    const QColor c = radarStartColor(keyCountGroup::Keys34, 0, 0); // 00ff4c
    QCOMPARE(c.red(), 0x00);
    QCOMPARE(c.green(), 0xff);
    QCOMPARE(c.blue(), 0x4c);
    QCOMPARE(c.alpha(), 255);
    QCOMPARE(waveStartColor(keyCountGroup::Keys87, 0, 0, 20).alpha(), 255); // black is opaque too
    QCOMPARE(sideWavePalette("BX403").at(40).alpha(), 255);
    // A blend over opaque black stays opaque.
    QCOMPARE(fadeShownColor(QColor(10, 20, 30), 100, 3, QColor(Qt::black)).alpha(), 255);
    // An entry built from a value with stray high bits keeps only its colour.
    QCOMPARE(lightTableColor(0xAB123456u).toColor(), QColor(0x12, 0x34, 0x56));
}

void tst_LightColorTable::sidePalettes_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("colour");
    // Several models share a palette, named in each row; the palette's size and one sampled entry
    // pin each model.
    QTest::newRow("BX408, palette 1") << "BX408" << 14 << 13 << "ff0055";
    QTest::newRow("BX393, palette 2") << "BX393" << 14 << 7 << "ff0000";
    QTest::newRow("BX349, palette 3") << "BX349" << 49 << 48 << "ff0030";
    QTest::newRow("BX424: first 45 of 3") << "BX424" << 45 << 44 << "ff00ac";
    QTest::newRow("BX307: ramp twice") << "BX307" << 45 << 43 << "ff003f";
    QTest::newRow("BX409: then red") << "BX409" << 45 << 44 << "ff0000";
    QTest::newRow("BX409: second ramp") << "BX409" << 45 << 23 << "ff3f00";
    QTest::newRow("BX403, palette 6") << "BX403" << 41 << 27 << "0200ff";
    QTest::newRow("BX372: ramp then 0..10") << "BX372" << 33 << 32 << "00ff7f";
    QTest::newRow("BX372: ramp end") << "BX372" << 33 << 21 << "ff003f";
    QTest::newRow("BX434, palette 8") << "BX434" << 33 << 32 << "ff0000";
    QTest::newRow("BX396: ramp start") << "BX396" << 33 << 6 << "7fff00";
    QTest::newRow("BX396: middle") << "BX396" << 33 << 7 << "ff0000";
    QTest::newRow("BX396: middle end") << "BX396" << 33 << 23 << "ff0060";
    QTest::newRow("BX396: ramp from 2") << "BX396" << 33 << 24 << "ff7f00";
    QTest::newRow("BX396: ramp to 10") << "BX396" << 33 << 32 << "00ff7f";
    QTest::newRow("BX311, palette 10") << "BX311" << 27 << 26 << "ff0040";
    QTest::newRow("BX303, palette 11") << "BX303" << 16 << 2 << "0080ff";
    QTest::newRow("BX368, palette 12") << "BX368" << 8 << 6 << "8000ff";
    QTest::newRow("BX429, palette 13") << "BX429" << 6 << 5 << "8000ff";
}

void tst_LightColorTable::sidePalettes()
{
    QFETCH(QString, model);
    QFETCH(int, size);
    QFETCH(int, index);
    QFETCH(QString, colour);
    const lightColorSpan palette = sideWavePalette(model);
    QCOMPARE(palette.size(), size);
    QCOMPARE(hex(palette.at(index)), colour);
    // at() answers black for an index at or past the end and for one below zero.
    QCOMPARE(hex(palette.at(size)), kBlack);
    QCOMPARE(hex(palette.at(-1)), kBlack);
}

void tst_LightColorTable::sideWaveSkipsPlaceholders()
{
    const QStringList palette1
        = hexes("ff0000 ff5500 ffaa00 ffff00 7fff00 00ff21 00ffbf 00ffff 007fff 0000ff 5500ff ab00ff ff00bf ff0055");
    // Fifteen cells with cell 3 hidden: the hidden cell is black and uses no palette entry, so all
    // fourteen colours still land on the shown cells in order, for direction 0 and 1 alike.
    QList<bool> valid = allValid(14);
    valid.insert(3, false);
    QStringList expected = palette1;
    expected.insert(3, kBlack);
    QCOMPARE(walk(validCellWave::forSide("BX386", 0), valid), expected);
    QCOMPARE(walk(validCellWave::forSide("BX386", 1), valid), expected);
}

void tst_LightColorTable::sideWaveWithoutPaletteOrPastItIsBlack()
{
    // Model names match exactly: an unknown name, another case, a trailing space or an empty name
    // get no palette and a dark strip.
    QCOMPARE(walk(validCellWave::forSide("BX999", 0), allValid(5)), repeated(kBlack, 5));
    QCOMPARE(walk(validCellWave::forSide("bx386", 0), allValid(5)), repeated(kBlack, 5)); // case counts
    QCOMPARE(walk(validCellWave::forSide("BX386 ", 0), allValid(5)), repeated(kBlack, 5));
    QCOMPARE(walk(validCellWave::forSide(QString(), 0), allValid(5)), repeated(kBlack, 5));
    // A layout with more shown cells than its palette: the rest stay dark.
    const QStringList strip = walk(validCellWave::forSide("BX429", 0), allValid(60));
    // BX429's palette has six entries, and the 54 shown cells after them are black.
    QCOMPARE(strip.mid(0, 6), hexes("ff0000 ffff00 00ff00 00ffff 0000ff 8000ff"));
    QCOMPARE(strip.mid(6), repeated(kBlack, 54));
}

void tst_LightColorTable::sideWaveOnlyForSweepDirections()
{
    // Only directions 0 and 1 make a side wave; 2 to 5 and values out of range give black.
    for (int d : { 2, 3, 4, 5, -1, 9 })
        QCOMPARE(walk(validCellWave::forSide("BX386", d), allValid(14)), repeated(kBlack, 14));
}

void tst_LightColorTable::mouseWaveWalk()
{
    // Ten shown cells but eight mouse colours: hidden cells are black and take no colour, so the
    // two shown cells after the eighth colour stay dark. Direction 4 gives no wave at all.
    const QList<bool> valid = { true, false, true, true, false, true, true, true, true, true, true, true };
    QCOMPARE(walk(validCellWave::forMouse(1), valid),
        hexes("ff0000 000000 ff8000 ffff00 000000 00ff00 00ffff ff00ff 8000ff 0000ff 000000 000000"));
    QCOMPARE(walk(validCellWave::forMouse(4), valid), repeated(kBlack, valid.size()));
}

void tst_LightColorTable::breathSequence()
{
    QStringList sequence;
    // Seven entries, in this order, ending in white.
    for (const lightTableColor &c : breathColorList)
        sequence << hex(c.toColor());
    QCOMPARE(sequence, hexes("ff0000 ffff00 00ff00 00ffff 0000ff ff00ff ffffff"));
}

void tst_LightColorTable::twinkleOrder()
{
    // Starting from 0, each step advances the counter and the colour follows it; the ninth colour
    // repeats the first, so the cycle is eight colours long.
    int counter = 0; // a cell not lit yet
    QStringList shown;
    for (int i = 0; i < 9; ++i) {
        counter = twinkleNextCounter(counter);
        shown << hex(twinkleColor(counter));
    }
    QCOMPARE(shown, hexes("ffffff ff00ff 0000ff 00ffff 00ff00 ffff00 ff8000 ff0000 ffffff"));
}

void tst_LightColorTable::twinkleRecoversFromStrayCounters_data()
{
    QTest::addColumn<int>("counter");
    // Counters outside the cycle, 8, -1 and 2^30, show black and step to 7, back into the cycle.
    QTest::newRow("8") << 8;
    QTest::newRow("-1") << -1;
    QTest::newRow("huge") << (1 << 30);
}

void tst_LightColorTable::twinkleRecoversFromStrayCounters()
{
    QFETCH(int, counter);
    QCOMPARE(twinkleNextCounter(counter), 7);
    QCOMPARE(hex(twinkleColor(counter)), kBlack);
}

void tst_LightColorTable::rippleDropColours()
{
    // Drops use entries 0 to 6: any index from 6 up shows entry 6's magenta, and a negative one
    // black.
    QCOMPARE(hex(rippleDropColor(0)), QString("ff0000"));
    QCOMPARE(hex(rippleDropColor(6)), QString("ff00ff"));
    QCOMPARE(hex(rippleDropColor(7)), QString("ff00ff")); // never the white of entry 7
    QCOMPARE(hex(rippleDropColor(1000)), QString("ff00ff"));
    QCOMPARE(hex(rippleDropColor(-1)), kBlack);
}

void tst_LightColorTable::musicBands_data()
{
    QTest::addColumn<int>("keyNum");
    QTest::addColumn<int>("bands");
    QTest::addColumn<QStringList>("colours");
    // BX372: 22 bands, one per column; its keys sit in columns 18 to 21.
    QTest::newRow("21 keys") << 21 << 22 << repeated(kBlack, 18) + hexes("ff0000 ffff00 00ffff 8000ff");
    // The 34-key layout lights seven of its 11 bands and leaves the last four dark; 104 keys uses
    // all 11 palette entries.
    QTest::newRow("34 keys") << 34 << 11
                             << hexes("ff0000 ff8000 ffff00 00ff00 00ffff 0000ff 8000ff") + repeated(kBlack, 4);
    QTest::newRow("104 keys") << 104 << 11
                              << hexes("ff0000 ff8000 ffff00 80ff00 00ff00 00ff80 00ffff 0080ff 0000ff 8000ff ff00ff");
    // A 22-band model whose key count is not 21 must not read past the
    // 11-band palette.
    QTest::newRow("22 bands on 87 keys") << 87 << 22
                                         << hexes("ff0000 ff8000 ffff00 80ff00 00ff00 00ff80 00ffff 0080ff 0000ff "
                                                  "8000ff ff00ff")
            + repeated(kBlack, 11);
}

void tst_LightColorTable::musicBands()
{
    QFETCH(int, keyNum);
    QFETCH(int, bands);
    QFETCH(QStringList, colours);
    QStringList got;
    for (int b = 0; b < bands; ++b)
        got << hex(musicBandColor(keyNum, b));
    QCOMPARE(got, colours);
    // One below the first band and one past the band count are black; in the 22-band row, band 22
    // lies past both palettes.
    QCOMPARE(hex(musicBandColor(keyNum, -1)), kBlack);
    QCOMPARE(hex(musicBandColor(keyNum, bands)), kBlack);
}

void tst_LightColorTable::fadeBlends_data()
{
    QTest::addColumn<bool>("side");
    QTest::addColumn<int>("counter");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("shown");
    // Cell ff0000 over a background of 0000ff.
    QTest::newRow("key fresh: background") << false << 9 << 0 << "0000fe";
    // Full channels come out as fe rather than ff in every row, so these values pin the blend's
    // rounding; at rest, level 128 mixes about half of each, 7f red and 7e blue.
    QTest::newRow("key at rest: background") << false << 0 << 128 << "7f007e";
    QTest::newRow("key 3 -> entry 4 (007fff)") << false << 3 << 0 << "007efe";
    // Key counters 3 and 4 both show entry 4 and 7 shows entry 8; a level above 255 acts as 255,
    // and counter 12 lies outside and shows the background.
    QTest::newRow("key 4 -> entry 4") << false << 4 << 0 << "007efe";
    QTest::newRow("key 7 -> entry 8 (ffff00)") << false << 7 << 0 << "fefe00";
    QTest::newRow("key 1, full level: own colour") << false << 1 << 255 << "fe0000";
    QTest::newRow("key level clamped") << false << 1 << 999 << "fe0000";
    QTest::newRow("key stray counter: background") << false << 12 << 0 << "0000fe";
    // A side counter n shows entry n + 1, but counter 7 marks a fresh cell and shows the
    // background, not entry 8; a negative counter also shows the background.
    QTest::newRow("side fresh: background, not entry 8") << true << 7 << 0 << "0000fe";
    QTest::newRow("side 5 -> entry 6 (ff7f00)") << true << 5 << 0 << "fe7e00";
    QTest::newRow("side 1 -> entry 2 (007fff)") << true << 1 << 0 << "007efe";
    QTest::newRow("side stray counter: background") << true << -3 << 0 << "0000fe";
}

void tst_LightColorTable::fadeBlends()
{
    QFETCH(bool, side);
    QFETCH(int, counter);
    QFETCH(int, level);
    QFETCH(QString, shown);
    const QColor cell(0xff, 0, 0);
    const QColor background(0, 0, 0xff);
    // The side flag picks sideFadeShownColor, whose counter-to-entry mapping differs from the key
    // one.
    const QColor got = side ? sideFadeShownColor(cell, level, counter, background)
                            : fadeShownColor(cell, level, counter, background);
    QCOMPARE(hex(got), shown);
}

QTEST_GUILESS_MAIN(tst_LightColorTable)
#include "tst_lightcolortable.moc"
