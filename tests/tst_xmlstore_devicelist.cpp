// The built-in device lists and default custom-light files, and the readers
// of the device lists.
#include "app/ddatamanager.h"
#include "app/resources.h"
#include "store/xmlinterface.h"
#include "storetestsupport.h"
#include "testsupport.h"

#include <QSet>
#include <QtTest>

using namespace storetest;

// The built-in model list is read once for the whole run. Two tests then check it per model and as
// a whole. The other tests read their own files.
class tst_XmlStoreDeviceList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void builtInSupportList();
    void builtInModels_data();
    void builtInModels();
    void builtInModelListIsComplete();
    void readerTakesKnownAttributesOfAnyItem();
    void missingListAppendsNothing();

    void defaultCustomLightFiles_data();
    void defaultCustomLightFiles();
    void defaultCustomLightFileName_data();
    void defaultCustomLightFileName();

private:
    // Reads a built-in configDir file from a temporary copy, as the program
    // does (TinyXML reads only real files).
    template <typename Read> static void readResource(const QString &name, Read read);
    QList<hidListInfo> m_models;
    // A refusal logged by mistake lands here, never in the home folder.
    ScopedDataHome m_home;
};

// Copies a resource into a temporary file, hands its encoded path to read, and then removes the
// folder holding the copy together with everything in it. If the copy fails, QVERIFY2 returns from
// this helper only, and the test is still marked failed.
template <typename Read> void tst_XmlStoreDeviceList::readResource(const QString &name, Read read)
{
    const QString copy = DDataManager::copyConfigResource(name);
    QVERIFY2(!copy.isEmpty(), qPrintable(name));
    read(QFile::encodeName(copy));
    QDir(QFileInfo(copy).path()).removeRecursively();
}

void tst_XmlStoreDeviceList::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    // Resources must be registered before any configDir file can be copied out.
    initZevrinResources();
    readResource("hidList.xml", [this](const QByteArray &path) { xmlInterface().readHidList(path, m_models); });
}

void tst_XmlStoreDeviceList::builtInSupportList()
{
    QList<supportHidInfo> list;
    readResource("hidListSupport.xml", [&](const QByteArray &path) { xmlInterface().readHidListSupport(path, list); });
    // The order matters: the read list must match the file's entries one by one. Each entry is
    // formatted as Vid, Pid, type and nucName.
    const QStringList expected = { "0416 B23C 0 NUC121", "0416 C345 0 M252", "0C45 A21C 1 BX410",
        "2E88 B30A 0 M252 HUADA", "0C45 7043 0 M252 SN", "0C45 B12B 0 M252 SN", "05AC 024F 0 M252",
        "1FC9 E8C7 0 QN9080 Keyboard", "1FC9 E8D8 0 QN9080 Dongle" };
    QStringList read;
    for (const supportHidInfo &item : list) {
        read << QStringLiteral("%1 %2 %3 %4").arg(item.Vid, item.Pid).arg(item.type).arg(item.nucName);
        // The type number and the type text must agree: 1 goes with mouse, any other number with
        // keyboard.
        QCOMPARE(QByteArray(item.hidType), QByteArray(item.type == 1 ? "mouse" : "keyboard"));
        QVERIFY(qstrlen(item.addTime) > 0);
    }
    QCOMPARE(read, expected);
}

void tst_XmlStoreDeviceList::builtInModels_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("hidType");
    // The receiver is listed under the keyboard type but is not counted as a keyboard by
    // builtInModelListIsComplete.
    QTest::addColumn<int>("keyNum"); // -1: any
    // Key counts the per-model rules of the program rely on.
    QTest::newRow("BX352, the 34-key pad") << "BX352"
                                           << "keyboard" << 34;
    QTest::newRow("BX372, the 21-key pad") << "BX372"
                                           << "keyboard" << 21;
    QTest::newRow("BX348, 82 keys") << "BX348"
                                    << "keyboard" << 82;
    for (const char *model : { "BX427", "BX307", "BX345", "BX349", "BX390", "BX403", "BX404", "BX409", "BX413", "BX415",
             "BX424", "BX326", "BX432", "BX434", "BX455", "BX459" })
        QTest::newRow(model) << model << "keyboard" << -1;
    QTest::newRow("BX410, the mouse") << "BX410"
                                      << "mouse" << -1;
    QTest::newRow("the 2.4G receiver") << "Dongle"
                                       << "keyboard" << -1;
}

void tst_XmlStoreDeviceList::builtInModels()
{
    QFETCH(QString, model);
    QFETCH(QString, hidType);
    QFETCH(int, keyNum);
    // Only the first entry with the name is checked; builtInModelListIsComplete makes sure names
    // do not repeat.
    const auto it = std::find_if(m_models.cbegin(), m_models.cend(),
        [&](const hidListInfo &info) { return model == QLatin1String(info.hidName); });
    QVERIFY(it != m_models.cend());
    QCOMPARE(QString(it->hidType), hidType);
    if (keyNum >= 0)
        QCOMPARE(it->keyNum, keyNum);
    // Every model must carry the same LanguageNum, and its width and height must lie inside these
    // ranges.
    QCOMPARE(it->LanguageNum, 31);
    QVERIFY(it->SizeWidth > 0 && it->SizeWidth <= 700);
    QVERIFY(it->SizeHeight >= 210 && it->SizeHeight <= 250);
    QVERIFY(qstrlen(it->productName) > 0 && qstrlen(it->likeName) > 0);
}

void tst_XmlStoreDeviceList::builtInModelListIsComplete()
{
    // The 21 models are 19 keyboards, the BX410 mouse and the receiver. These are the same rows
    // listed in builtInModels_data: three with key counts and sixteen without.
    QCOMPARE(m_models.size(), 21);
    QSet<QByteArray> names;
    int keyboards = 0;
    for (const hidListInfo &info : m_models) {
        names.insert(info.hidName);
        if (QByteArray(info.hidType) == "keyboard" && QByteArray(info.hidName) != "Dongle") {
            ++keyboards;
            // Every keyboard's default custom-light file is built in.
            const QString file = xmlInterface::defaultCustomLightFileName(info.keyNum, info.hidName);
            QVERIFY2(QFile::exists(":/images/configDir/" + file), qPrintable(file));
        }
    }
    QCOMPARE(keyboards, 19);
    // Names are unique when the set is as large as the list.
    QCOMPARE(names.size(), m_models.size());
    // Placeholder names that must match no model.
    QVERIFY(!names.contains("BX441"));
    QVERIFY(!names.contains("BX302"));
}

void tst_XmlStoreDeviceList::readerTakesKnownAttributesOfAnyItem()
{
    xmlInterface store;
    QList<hidListInfo> models;
    // The odd fixture holds three items. The first has no key count, so keyNum reads as 0. The
    // second has texts too long for their fields.
    store.readHidList(QFile::encodeName(fixturePath("devicelist_odd.xml")), models);
    QCOMPARE(models.size(), 3);
    QCOMPARE(QByteArray(models[0].hidName), QByteArray("BX999"));
    QCOMPARE(models[0].keyNum, 0);
    QCOMPARE(models[0].transparentImg, 1);
    QCOMPARE(models[0].SizeWidth, 521);
    // Over-long texts are cut to their fields; numbers read like atoi.
    QCOMPARE(QByteArray(models[1].hidName), QByteArray(127, 'L'));
    QCOMPARE(QByteArray(models[1].hidType), QByteArray(63, 'L'));
    QCOMPARE(QByteArray(models[1].likeName), QByteArray(127, 'L'));
    QCOMPARE(models[1].keyNum, 87);

    QList<supportHidInfo> ids;
    store.readHidListSupport(QFile::encodeName(fixturePath("devicelist_odd.xml")), ids);
    QCOMPARE(ids.size(), 3);
    // The vendor id is kept in the case it was written in, and the first item yields an empty one.
    QCOMPARE(QByteArray(ids[2].Vid), QByteArray("0c45"));
    QCOMPARE(ids[2].type, 1);
    QCOMPARE(QByteArray(ids[2].nucName), QByteArray(127, 'L'));
    QCOMPARE(QByteArray(ids[0].Vid), QByteArray());
}

void tst_XmlStoreDeviceList::missingListAppendsNothing()
{
    QTemporaryDir dir;
    xmlInterface store;
    // The reader appends to the list. Starting with one entry shows that a missing file or an
    // empty path adds nothing and removes nothing.
    QList<hidListInfo> models = { hidListInfo() };
    store.readHidList(pathIn(dir, "hidList.xml"), models);
    store.readHidList("", models);
    QCOMPARE(models.size(), 1);
}

void tst_XmlStoreDeviceList::defaultCustomLightFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("firstKeys");
    QTest::addColumn<QByteArray>("firstKey"); // code, row and column of scheme 0's first key
    QTest::addColumn<QByteArray>("secondKeys"); // every key of scheme 1: code, row, column
    // Each triple is a key code followed by its two positions. The arrows sit one column further
    // right on the 82 and 83 files than on the 75-style ones, and further still on the 104 file.
    // The 61 file has only W, A, S and D.
    const QByteArray wasd = "26 2 2, 4 3 2, 22 3 3, 7 3 4";
    const QByteArray arrows75 = ", 82 4 14, 80 5 13, 81 5 14, 79 5 15";
    const QByteArray arrows82 = ", 82 4 15, 80 5 14, 81 5 15, 79 5 16";
    QTest::newRow("104") << "customLightDefaultConfig.xml" << 34 << QByteArray("20 2 1")
                         << wasd + ", 82 4 16, 80 5 15, 81 5 16, 79 5 17";
    QTest::newRow("34: keypad, arrows") << "customLightDefaultConfig_34.xml" << 11 << QByteArray("95 2 3")
                                        << QByteArray("82 4 1, 80 5 0, 81 5 1, 79 5 2");
    QTest::newRow("61: no arrows") << "customLightDefaultConfig_61.xml" << 34 << QByteArray("20 2 1") << wasd;
    for (int count : { 68, 80, 81, 84, 98 })
        QTest::newRow(qPrintable(QString::number(count)))
            << QStringLiteral("customLightDefaultConfig_%1.xml").arg(count) << 34 << QByteArray("20 2 1")
            << wasd + arrows75;
    for (int count : { 82, 83 })
        QTest::newRow(qPrintable(QString::number(count)))
            << QStringLiteral("customLightDefaultConfig_%1.xml").arg(count) << 34 << QByteArray("20 2 1")
            << wasd + arrows82;
}

// Scheme 0 (blue) holds the letter block, or the keypad of the 34-key pad;
// scheme 1 (red) W, A, S, D and the arrows at each board's places; schemes
// 2 to 4 are empty.
void tst_XmlStoreDeviceList::defaultCustomLightFiles()
{
    QFETCH(QString, file);
    QFETCH(int, firstKeys);
    QFETCH(QByteArray, firstKey);
    QFETCH(QByteArray, secondKeys);
    // Formats a key the way the data column is written, so that a whole scheme compares as one
    // string.
    const auto place = [](const customLightKeyInfo &key) {
        return QByteArray(key.keyCode) + ' ' + QByteArray::number(key.indexX) + ' ' + QByteArray::number(key.indexY);
    };
    readResource(file, [&](const QByteArray &path) {
        xmlInterface store;
        // Schemes 2 to 4 all read into one list, so a key in any of them makes its size non-zero.
        QList<customLightKeyInfo> first, second, empty;
        store.getDefaultCustomLightKeys(path, "0", first);
        store.getDefaultCustomLightKeys(path, "1", second);
        for (const char *scheme : { "2", "3", "4" })
            store.getDefaultCustomLightKeys(path, scheme, empty);
        QCOMPARE(empty.size(), 0);
        QCOMPARE(first.size(), firstKeys);
        QCOMPARE(place(first.first()), firstKey);
        QByteArrayList places;
        for (const customLightKeyInfo &key : qAsConst(second))
            places << place(key);
        QCOMPARE(places.join(", "), secondKeys);
        // Scheme 0 keys are blue and scheme 1 keys red; both have transparency 128.
        for (const customLightKeyInfo &key : qAsConst(first))
            QCOMPARE(QList<int>({ key.colorR, key.colorG, key.colorB, key.transparentNum }),
                QList<int>({ 0, 0, 255, 128 }));
        for (const customLightKeyInfo &key : qAsConst(second))
            QCOMPARE(QList<int>({ key.colorR, key.colorG, key.colorB, key.transparentNum }),
                QList<int>({ 255, 0, 0, 128 }));
    });
}

// Some key counts take a neighbouring file: 69 takes the 84 file, and 97 and 99 take the 98 file.
// The 82-key BX348 takes the 80 file, while another model with 80 keys gets the default. Both 104
// and 21 also fall back to the default file.
void tst_XmlStoreDeviceList::defaultCustomLightFileName_data()
{
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("file");
    QTest::newRow("34") << 34 << "BX352"
                        << "customLightDefaultConfig_34.xml";
    QTest::newRow("69 takes 84") << 69 << "BX432"
                                 << "customLightDefaultConfig_84.xml";
    QTest::newRow("82") << 82 << "BX307"
                        << "customLightDefaultConfig_82.xml";
    QTest::newRow("82 of BX348 takes 80") << 82 << "BX348"
                                          << "customLightDefaultConfig_80.xml";
    QTest::newRow("80 is only BX348's") << 80 << "BX999"
                                        << "customLightDefaultConfig.xml";
    QTest::newRow("97 takes 98") << 97 << "BX999"
                                 << "customLightDefaultConfig_98.xml";
    QTest::newRow("99 takes 98") << 99 << "BX455"
                                 << "customLightDefaultConfig_98.xml";
    QTest::newRow("104") << 104 << "BX427"
                         << "customLightDefaultConfig.xml";
    QTest::newRow("21") << 21 << "BX372"
                        << "customLightDefaultConfig.xml";
}

void tst_XmlStoreDeviceList::defaultCustomLightFileName()
{
    QFETCH(int, keyCount);
    QFETCH(QString, model);
    QFETCH(QString, file);
    QCOMPARE(xmlInterface::defaultCustomLightFileName(keyCount, model), file);
}

QTEST_GUILESS_MAIN(tst_XmlStoreDeviceList)
#include "tst_xmlstore_devicelist.moc"
