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
    initZevrinResources();
    readResource("hidList.xml", [this](const QByteArray &path) { xmlInterface().readHidList(path, m_models); });
}

void tst_XmlStoreDeviceList::builtInSupportList()
{
    QList<supportHidInfo> list;
    readResource("hidListSupport.xml", [&](const QByteArray &path) { xmlInterface().readHidListSupport(path, list); });
    const QStringList expected = { "0416 B23C 0 NUC121", "0416 C345 0 M252", "0C45 A21C 1 BX410",
        "2E88 B30A 0 M252 HUADA", "0C45 7043 0 M252 SN", "0C45 B12B 0 M252 SN", "05AC 024F 0 M252",
        "1FC9 E8C7 0 QN9080 Keyboard", "1FC9 E8D8 0 QN9080 Dongle" };
    QStringList read;
    for (const supportHidInfo &item : list) {
        read << QStringLiteral("%1 %2 %3 %4").arg(item.Vid, item.Pid).arg(item.type).arg(item.nucName);
        QCOMPARE(QByteArray(item.hidType), QByteArray(item.type == 1 ? "mouse" : "keyboard"));
        QVERIFY(qstrlen(item.addTime) > 0);
    }
    QCOMPARE(read, expected);
}

void tst_XmlStoreDeviceList::builtInModels_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("hidType");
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
    const auto it = std::find_if(m_models.cbegin(), m_models.cend(),
        [&](const hidListInfo &info) { return model == QLatin1String(info.hidName); });
    QVERIFY(it != m_models.cend());
    QCOMPARE(QString(it->hidType), hidType);
    if (keyNum >= 0)
        QCOMPARE(it->keyNum, keyNum);
    QCOMPARE(it->LanguageNum, 31);
    QVERIFY(it->SizeWidth > 0 && it->SizeWidth <= 700);
    QVERIFY(it->SizeHeight >= 210 && it->SizeHeight <= 250);
    QVERIFY(qstrlen(it->productName) > 0 && qstrlen(it->likeName) > 0);
}

void tst_XmlStoreDeviceList::builtInModelListIsComplete()
{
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
    QCOMPARE(names.size(), m_models.size());
    // Placeholder names that must match no model.
    QVERIFY(!names.contains("BX441"));
    QVERIFY(!names.contains("BX302"));
}

void tst_XmlStoreDeviceList::readerTakesKnownAttributesOfAnyItem()
{
    xmlInterface store;
    QList<hidListInfo> models;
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
    QCOMPARE(QByteArray(ids[2].Vid), QByteArray("0c45"));
    QCOMPARE(ids[2].type, 1);
    QCOMPARE(QByteArray(ids[2].nucName), QByteArray(127, 'L'));
    QCOMPARE(QByteArray(ids[0].Vid), QByteArray());
}

void tst_XmlStoreDeviceList::missingListAppendsNothing()
{
    QTemporaryDir dir;
    xmlInterface store;
    QList<hidListInfo> models = { hidListInfo() };
    store.readHidList(pathIn(dir, "hidList.xml"), models);
    store.readHidList("", models);
    QCOMPARE(models.size(), 1);
}

void tst_XmlStoreDeviceList::defaultCustomLightFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("keys");
    for (int count : { 34, 61, 68, 80, 81, 82, 83, 84, 98 })
        QTest::newRow(qPrintable(QString::number(count)))
            << QStringLiteral("customLightDefaultConfig_%1.xml").arg(count) << count;
    QTest::newRow("any other count") << "customLightDefaultConfig.xml" << 104;
}

// Schemes 0 and 1 colour every key once, each inside the 6 x 22 grid;
// schemes 2 to 4 are empty.
void tst_XmlStoreDeviceList::defaultCustomLightFiles()
{
    QFETCH(QString, file);
    QFETCH(int, keys);
    readResource(file, [&](const QByteArray &path) {
        xmlInterface store;
        for (const char *scheme : { "0", "1", "2", "3", "4", "5" }) {
            QList<customLightKeyInfo> list;
            store.getDefaultCustomLightKeys(path, scheme, list);
            const int expected = qstrcmp(scheme, "2") < 0 ? keys : 0;
            QCOMPARE(list.size(), expected);
            QSet<QByteArray> codes;
            for (const customLightKeyInfo &key : list) {
                codes.insert(key.keyCode);
                QVERIFY(key.indexX >= 0 && key.indexX < 6);
                QVERIFY(key.indexY >= 0 && key.indexY < 22);
                QCOMPARE(key.transparentNum, 128);
            }
            QCOMPARE(codes.size(), expected);
        }
    });
}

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
