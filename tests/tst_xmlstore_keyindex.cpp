// What keys read of a profile: the key index a save swaps in whole, reads
// from another thread during saves, changes by other programs, and parsed
// files let go when nobody reads them.
#include "store/xmldocumentcache.h"
#include "store/xmlinterface.h"
#include "storetestsupport.h"
#include "testsupport.h"

#include <tinyxml.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include <QtTest>

using namespace storetest;

namespace {
// A profile file the size keys are read from: profiles of many key items
// and a bound macro of 50 events each.
QByteArray profileFile(int profiles, int keys)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n";
    for (int p = 1; p <= profiles; ++p) {
        xml += "<config index=\"" + QByteArray::number(p)
            + "\" name=\"P\" proFileAppName=\"\" proFileAppIco=\"\"><macro>";
        for (int k = 0; k < keys; ++k)
            xml += "<item keyCode=\"" + QByteArray::number(k + 4)
                + "\" keyChar=\"K\" operateType=\"0\" repeatNum=\"1\" " + "mode=\"1\" Value=\"" + QByteArray::number(k)
                + "\" />";
        xml += "</macro><function><Setting feature1=\"0\" feature2=\"0\" feature3=\"0\" feature4=\"1\" /></function>"
               "<bindMacro><macro index=\"2\" name=\"Macro2\">";
        for (int e = 0; e < 50; ++e)
            xml += "<item mark=\"0123456789abcdef\" delay=\"10\" type=\"key\" keyCode=\"4\" codeName=\"A\" "
                   "operateExplain=\"down\" />";
        xml += "</macro></bindMacro></config>\n";
    }
    return xml + "</Parameters>\n";
}

QByteArray valueOf(xmlInterface &store, const QByteArray &path, const char *profile, const char *key)
{
    customKeyInfo info;
    qstrcpy(info.Value, "none");
    store.getCustomKeyInfo(path, profile, key, info);
    return QByteArray(info.Value);
}
} // namespace

class tst_XmlStoreKeyIndex : public QObject
{
    Q_OBJECT
private slots:
    void keyReadsDuringSavesSeeOldOrNew();
    void firstKeyAfterSaveNeedsNoParse();
    void keyReadsSeeChangesByOtherPrograms();
    void idleDocumentsAreLetGo();
    void profileSwitchLeavesReadersTheirDocument_data();
    void profileSwitchLeavesReadersTheirDocument();

private:
    ScopedDataHome m_home;
};

// A key thread reads while the GUI thread saves: each read gives the whole
// item of before or after a save, and no read parses the file.
void tst_XmlStoreKeyIndex::keyReadsDuringSavesSeeOldOrNew()
{
    QTemporaryDir dir;
    const QByteArray path = pathIn(dir, "zevrinProFile.xml");
    QVERIFY(writeBytes(QFile::decodeName(path), profileFile(8, 100)));
    xmlInterface store;
    QVERIFY(store.replaceCustomKeyInfo(path, "8", "50", "Old", "0", "1", "1", "1"));
    store.prepareKeyItems(path);
    const uint64_t parsesBefore = xmlDocumentCache::parseCount();

    std::atomic<bool> stop { false };
    std::atomic<int> reads { 0 };
    std::atomic<int> torn { 0 };
    std::thread keyThread([&] {
        xmlInterface reader;
        while (!stop.load()) {
            customKeyInfo info;
            reader.getCustomKeyInfo(path, "8", "50", info);
            char f1[8] = "x", f2[8] = "x", f3[8] = "x", f4[8] = "x";
            reader.getSettingFeatures(path, "8", f1, f2, f3, f4);
            const QByteArray item = QByteArray(info.keyChar) + '/' + QByteArray(info.Value);
            const QByteArray features = QByteArray(f1) + QByteArray(f2) + QByteArray(f3) + QByteArray(f4);
            if ((item != "Old/1" && item != "New/2") || (features != "0001" && features != "1231"))
                ++torn;
            ++reads;
        }
    });
    constexpr int kSaves = 40;
    for (int i = 0; i < kSaves / 2; ++i) {
        const bool odd = i % 2;
        QVERIFY(store.replaceCustomKeyInfo(path, "8", "50", odd ? "Old" : "New", "0", "1", "1", odd ? "1" : "2"));
        QVERIFY(odd ? store.setSettingFeatures(path, "8", "0", "0", "0", "1")
                    : store.setSettingFeatures(path, "8", "1", "2", "3", "1"));
    }
    QTRY_VERIFY(reads.load() > kSaves);
    stop = true;
    keyThread.join();
    QCOMPARE(torn.load(), 0);
    // Each save copies the document the store keeps of the file it changes
    // (the one it wrote before), and the readers parse nothing.
    QCOMPARE(xmlDocumentCache::parseCount() - parsesBefore, uint64_t(0));
}

// The index of a file is ready before its first key, and each save hands
// its successor over: no key waits for a parse, even once the parsed file
// itself was let go.
void tst_XmlStoreKeyIndex::firstKeyAfterSaveNeedsNoParse()
{
    QTemporaryDir dir;
    const QByteArray path = pathIn(dir, "zevrinProFile.xml");
    QVERIFY(writeBytes(QFile::decodeName(path), profileFile(2, 20)));
    xmlInterface store;
    store.prepareKeyItems(path);
    const uint64_t prepared = xmlDocumentCache::parseCount();
    QCOMPARE(valueOf(store, path, "2", "10"), QByteArray("6"));

    QVERIFY(store.replaceCustomKeyInfo(path, "2", "10", "K", "0", "1", "1", "77"));
    QCOMPARE(xmlDocumentCache::parseCount(), prepared); // the save copies the document kept since
    xmlDocumentCache::instance().setIdleLifetime(std::chrono::milliseconds(0));
    xmlDocumentCache::instance().dropIdleDocuments();
    xmlDocumentCache::instance().setIdleLifetime(std::chrono::seconds(60));
    QCOMPARE(xmlDocumentCache::instance().documentCount(), std::size_t(0));

    QCOMPARE(valueOf(store, path, "2", "10"), QByteArray("77"));
    QList<macroEventInfo> events;
    store.getBindMacroEvents(path, "2", "2", events);
    QCOMPARE(events.size(), 50);
    char f1[8] = {}, f2[8] = {}, f3[8] = {}, f4[8] = {};
    store.getSettingFeatures(path, "2", f1, f2, f3, f4);
    QCOMPARE(QByteArray(f4), QByteArray("1"));
    QCOMPARE(xmlDocumentCache::parseCount(), prepared);
}

void tst_XmlStoreKeyIndex::keyReadsSeeChangesByOtherPrograms()
{
    QTemporaryDir dir;
    const QByteArray path = pathIn(dir, "zevrinProFile.xml");
    const QString file = QFile::decodeName(path);
    QVERIFY(writeBytes(file, profileFile(1, 10)));
    xmlInterface store;
    store.prepareKeyItems(path);
    QCOMPARE(valueOf(store, path, "1", "5"), QByteArray("1"));

    const QByteArray original = readBytes(file);
    const QByteArray key5 = "keyCode=\"5\" keyChar=\"K\" operateType=\"0\" repeatNum=\"1\" mode=\"1\" Value=\"1\"";
    auto withValue = [&](const QByteArray &value) {
        return QByteArray(original).replace(key5, key5.left(key5.size() - 2) + value + '"');
    };

    // Rewritten in place by another program.
    QVERIFY(writeBytes(file, withValue("19")));
    QCOMPARE(valueOf(store, path, "1", "5"), QByteArray("19"));

    // Replaced by another file, also after the store's own save.
    QVERIFY(store.replaceCustomKeyInfo(path, "1", "5", "K", "0", "1", "1", "30"));
    QCOMPARE(valueOf(store, path, "1", "5"), QByteArray("30"));
    QVERIFY(writeBytes(dir.filePath("other.xml"), withValue("8")));
    QVERIFY(std::rename(qPrintable(dir.filePath("other.xml")), path.constData()) == 0);
    QCOMPARE(valueOf(store, path, "1", "5"), QByteArray("8"));

    // Gone, then back.
    QVERIFY(QFile::remove(file));
    QCOMPARE(valueOf(store, path, "1", "5"), QByteArray("none"));
    QVERIFY(writeBytes(file, profileFile(1, 10)));
    QCOMPARE(valueOf(store, path, "1", "5"), QByteArray("1"));
}

// A parsed file nobody reads goes after a while, by a timer of the
// application; the next read parses it again.
void tst_XmlStoreKeyIndex::idleDocumentsAreLetGo()
{
    QTemporaryDir dir;
    const QByteArray path = pathIn(dir, "zevrinProFile.xml");
    QVERIFY(writeBytes(QFile::decodeName(path), profileFile(2, 20)));
    xmlInterface store;
    xmlDocumentCache &cache = xmlDocumentCache::instance();
    cache.setIdleLifetime(std::chrono::milliseconds(20));
    proFileInfo header;
    store.getProfileInfo(path, "2", header);
    QCOMPARE(QByteArray(header.name), QByteArray("P"));
    QVERIFY(cache.documentCount() > 0);
    QTRY_COMPARE(cache.documentCount(), std::size_t(0));

    const uint64_t parses = xmlDocumentCache::parseCount();
    QCOMPARE(store.getProfileIndex(path), 1);
    QCOMPARE(xmlDocumentCache::parseCount(), parses + 1);
    cache.setIdleLifetime(std::chrono::seconds(3));
}

void tst_XmlStoreKeyIndex::profileSwitchLeavesReadersTheirDocument_data()
{
    QTest::addColumn<bool>("reading"); // another reader holds the kept document during the switch
    QTest::newRow("nobody reads") << false;
    QTest::newRow("a reader holds it") << true;
}

// A profile switch changes the kept document itself only when nobody else
// holds it; a reader that does keeps reading the version it got, whole.
// Either way the next read sees the new profile without a parse.
void tst_XmlStoreKeyIndex::profileSwitchLeavesReadersTheirDocument()
{
    QFETCH(bool, reading);
    QTemporaryDir dir;
    const QByteArray path = pathIn(dir, "zevrinProFile.xml");
    QVERIFY(writeBytes(QFile::decodeName(path), profileFile(3, 20)));
    xmlInterface store;
    xmlDocumentCache &cache = xmlDocumentCache::instance();
    QCOMPARE(store.getProfileIndex(path), 1); // parsed and kept
    std::shared_ptr<const TiXmlDocument> held;
    if (reading)
        held = cache.snapshot(path.constData());
    const uint64_t parses = xmlDocumentCache::parsesOnThisThread();

    QVERIFY(store.setProfileIndex(path, 3));
    QCOMPARE(store.getProfileIndex(path), 3);
    QCOMPARE(xmlDocumentCache::parsesOnThisThread(), parses);
    QVERIFY(readBytes(QFile::decodeName(path)).contains("profileIndex=\"3\""));
    if (reading) {
        QCOMPARE(QByteArray(held->RootElement()->Attribute("profileIndex")), QByteArray("1"));
        QVERIFY(cache.snapshot(path.constData()) != held);
    }
}

QTEST_GUILESS_MAIN(tst_XmlStoreKeyIndex)
#include "tst_xmlstore_keyindex.moc"
