// The light configuration record on a real profile file: default items,
// set-or-add, duplicate items and zones that do not exist.
#include "store/lightconfigrecord.h"
#include "store/xmlinterface.h"
#include "storetestsupport.h"
#include "testsupport.h"

#include <QtTest>

using namespace storetest;

// Each test function gets a fresh profile file from init; m_path names that file and m_store reads
// and writes it.
class tst_LightConfigRecord : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void defaultItems_data();
    void defaultItems();
    void appendOnceThenOverwrite();
    void duplicatesActOnTheFirst();
    void zoneThreeAddsNothing();

private:
    // Counts items by searching the file's text rather than by parsing it, so a test can see
    // whether a call added an item or changed one in place.
    int itemCount(int zone);

    ScopedDataHome m_home;
    QTemporaryDir m_dir;
    // Kept as bytes for the store calls; file operations turn it back into a QString with
    // QFile::decodeName.
    QByteArray m_path;
    xmlInterface m_store;
};

// Keyboard profile 1 and mouse profile 2, as the device page creates them.
void tst_LightConfigRecord::init()
{
    // The file is named after the test function, so every data row of defaultItems reuses
    // defaultItems.xml; the remove below clears the previous row's file so that createXmlFile
    // starts from nothing.
    m_path = pathIn(m_dir, QStringLiteral("%1.xml").arg(QTest::currentTestFunction()));
    QFile::remove(QFile::decodeName(m_path));
    QVERIFY(m_store.createXmlFile(m_path));
    // The last argument is 0 here and 1 for profile "2", matching the kind column the tests pass
    // alongside each profile.
    QVERIFY(m_store.createProfile(m_path, "1", "Profile1", "", "", 0));
    QVERIFY(m_store.createProfile(m_path, "2", "Profile2", "", "", 1));
}

int tst_LightConfigRecord::itemCount(int zone)
{
    const QByteArray file = readBytes(QFile::decodeName(m_path));
    const QByteArray open = "<light" + QByteArray::number(zone);
    const int start = file.indexOf(open);
    const int end = file.indexOf("</light" + QByteArray::number(zone) + ">", start);
    // Only the text from the first "<lightN" up to the next "</lightN>" is searched; a missing
    // open or close tag counts as 0 items, for example on a zone the file never had.
    return start < 0 || end < 0 ? 0 : file.mid(start, end - start).count("<item ");
}

void tst_LightConfigRecord::defaultItems_data()
{
    // Each row gives the effect type added to a profile's zone and the defaults expected back: the
    // mode red and the direction both change with zone and effect, and the side Close effect has
    // red 0.
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("ledType");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("direction");
    QTest::newRow("keys Static") << QByteArray("1") << 0 << 0 << 0 << 255 << 0;
    QTest::newRow("keys Snake turns") << QByteArray("1") << 0 << 0 << 5 << 255 << 6;
    QTest::newRow("side Close is black") << QByteArray("1") << 0 << 1 << 5 << 0 << 6;
    QTest::newRow("keys Ripple spreads") << QByteArray("1") << 0 << 0 << 8 << 255 << 4;
    QTest::newRow("keys Musical Rhythm rises") << QByteArray("1") << 0 << 0 << 100 << 255 << 2;
    QTest::newRow("side Wave moves right") << QByteArray("1") << 0 << 1 << 2 << 255 << 0;
    QTest::newRow("mouse never turns") << QByteArray("2") << 1 << 0 << 4 << 255 << 0;
    QTest::newRow("mouse scroll 5") << QByteArray("2") << 1 << 1 << 5 << 255 << 0;
}

void tst_LightConfigRecord::defaultItems()
{
    QFETCH(QByteArray, profile);
    QFETCH(int, kind);
    QFETCH(int, zone);
    QFETCH(int, ledType);
    QFETCH(int, red);
    QFETCH(int, direction);
    // The profile is new, so the item does not exist yet and ensureItem must report that it added
    // one.
    QVERIFY(lightConfigRecord::ensureItem(m_store, m_path, profile, kind, zone, ledType));
    colorInfoData read;
    // Starts at -1 so that a read which left the field untouched cannot pass the check against 3.
    read.ledBrightness = -1;
    QVERIFY(m_store.getLightInfo(m_path, profile, zone, ledType, read));
    QCOMPARE(read.ledKeyboardOrSide, zone);
    QCOMPARE(read.ledType, ledType);
    QCOMPARE(read.ledBrightness, 3);
    QCOMPARE(read.ledSpeed, 3);
    QCOMPARE(read.ledModeR, red);
    // One comparison expects the mode green and blue and the three background channels to add up
    // to 0.
    QCOMPARE(read.ledModeG + read.ledModeB + read.ledBgR + read.ledBgG + read.ledBgB, 0);
    QCOMPARE(read.ledDirection, direction);
    QCOMPARE(read.ledModeType, 1);
    QCOMPARE(read.ledOpenOrClose, 0);
    QCOMPARE(read.ledUpdate, 0);
}

void tst_LightConfigRecord::appendOnceThenOverwrite()
{
    QVERIFY(lightConfigRecord::ensureItem(m_store, m_path, "1", 0, 0, 9));
    // The second call finds the item the first one added, so it returns false and the zone still
    // holds one item.
    QVERIFY(!lightConfigRecord::ensureItem(m_store, m_path, "1", 0, 0, 9));
    QCOMPARE(itemCount(0), 1);

    colorInfoData edited = lightConfigRecord::defaultItem(0, 0, 9);
    edited.ledModeG = 77;
    // store on an effect that already has an item overwrites it: the count stays 1 and the read
    // sees green 77.
    QVERIFY(lightConfigRecord::store(m_store, m_path, "1", edited));
    QCOMPARE(itemCount(0), 1);
    colorInfoData read;
    QVERIFY(m_store.getLightInfo(m_path, "1", 0, 9, read));
    QCOMPARE(read.ledModeG, 77);

    // A record of an effect without an item is appended, in its own zone.
    colorInfoData side = lightConfigRecord::defaultItem(0, 1, 3);
    QVERIFY(lightConfigRecord::store(m_store, m_path, "1", side));
    QCOMPARE(itemCount(0), 1);
    QCOMPARE(itemCount(1), 1);
}

// Only an edited file holds two items of one effect: reads and writes take
// the first and leave the second as it was.
void tst_LightConfigRecord::duplicatesActOnTheFirst()
{
    colorInfoData first = lightConfigRecord::defaultItem(0, 0, 1);
    first.ledSpeed = 1;
    colorInfoData second = first;
    second.ledSpeed = 2;
    // addLightInfo appends without checking, which is how two items of effect 1 come to exist;
    // ensureItem then finds one and adds nothing.
    QVERIFY(m_store.addLightInfo(m_path, "1", first));
    QVERIFY(m_store.addLightInfo(m_path, "1", second));
    QVERIFY(!lightConfigRecord::ensureItem(m_store, m_path, "1", 0, 0, 1));

    first.ledSpeed = 4;
    QVERIFY(lightConfigRecord::store(m_store, m_path, "1", first));
    // Both items are still there; the read below sees the first one's new speed, 4, and the file
    // text still holds the second one's speed, 2.
    QCOMPARE(itemCount(0), 2);
    colorInfoData read;
    QVERIFY(m_store.getLightInfo(m_path, "1", 0, 1, read));
    QCOMPARE(read.ledSpeed, 4);
    QVERIFY(readBytes(QFile::decodeName(m_path)).contains("ledSpeed=\"2\""));
}

void tst_LightConfigRecord::zoneThreeAddsNothing()
{
    const QByteArray before = readBytes(QFile::decodeName(m_path));
    QVERIFY(!lightConfigRecord::ensureItem(m_store, m_path, "1", 0, 3, 0));
    QVERIFY(!lightConfigRecord::store(m_store, m_path, "1", lightConfigRecord::defaultItem(0, 3, 0)));
    // A byte-for-byte match proves that neither refused call wrote anything to the file.
    QCOMPARE(readBytes(QFile::decodeName(m_path)), before);
}

QTEST_GUILESS_MAIN(tst_LightConfigRecord)
#include "tst_lightconfigrecord.moc"
