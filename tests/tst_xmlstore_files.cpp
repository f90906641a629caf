// What every file of the store shares: creation, profileIndex, the
// (index, name) list, lookup by index, copies between files, and the profile
// file's layout and header.
#include "store/xmldocumentcache.h"
#include "store/xmlinterface.h"
#include "storetestsupport.h"
#include "testsupport.h"

#include <functional>

#include <tinyxml.h>

#include <QtTest>

using namespace storetest;

namespace {
// "index:name,index:name" of a file's list.
QByteArray listed(xmlInterface &store, const QByteArray &path)
{
    indexNameList list;
    store.getProfileList(path.constData(), list);
    // Fills the list from the file, then joins each pair as index:name with commas; for example
    // the pairs (1, Gaming) and (2, Office) give "1:Gaming,2:Office", so a whole list can be
    // checked with one QCOMPARE.
    QByteArrayList pairs;
    for (const auto &pair : list)
        pairs << pair.first + ":" + pair.second;
    return pairs.join(',');
}
} // namespace

using storeAction = std::function<void(xmlInterface &, const QByteArray &path)>;
using storeObserve = std::function<QByteArray(xmlInterface &, const QByteArray &path)>;
// QTest::addColumn and QFETCH can only carry types known to the meta-type system, so both
// std::function aliases are declared here to serve as data columns in lookupIsByIndexOnly.
Q_DECLARE_METATYPE(storeAction)
Q_DECLARE_METATYPE(storeObserve)

class tst_XmlStoreFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void newProfileEqualsGolden_data();
    void newProfileEqualsGolden();
    void createXmlFileReplacesExistingFile();
    void profileIndex_data();
    void profileIndex();
    void profileSwitchChangesOnlyItsValue_data();
    void profileSwitchChangesOnlyItsValue();
    void listSortsByNumberAndSkipsDuplicates();
    void listOfMissingFileIsEmpty();
    void lookupIsByIndexOnly_data();
    void lookupIsByIndexOnly();
    void importNumbering_data();
    void importNumbering();
    void importOfExportFileKeepsNamesAndOrder();
    void exportOfMissingKeyLeavesTargetUntouched();
    void exportRenumbersOnlyWhenAsked();
    void copyElementWithIndexForOnboardExport();
    void profileHeader();
    void resetProfileMovesToEnd();
    void duplicateIndexFindsTheFirst();
    void noOperationCreatesAFile();

private:
    // Turns an element into its printed XML so that two snapshots of the same profile can be
    // compared byte for byte; a null element gives an empty array.
    static QByteArray printed(const std::shared_ptr<const TiXmlElement> &element);
    // Only the index half of each pair, in the order getProfileList returns them.
    static QList<QByteArray> indexesOf(xmlInterface &store, const QByteArray &path);
    // A refusal logged by mistake lands here, never in the home folder.
    ScopedDataHome m_home;
};

QByteArray tst_XmlStoreFiles::printed(const std::shared_ptr<const TiXmlElement> &element)
{
    // The empty result for a missing element is what lookupIsByIndexOnly relies on when it checks
    // that the decoy profile exists before acting.
    if (!element)
        return QByteArray();
    TiXmlPrinter printer;
    // Accept walks the element and all its children, so the printed text covers the whole subtree
    // and not just the opening tag.
    element->Accept(&printer);
    return QByteArray(printer.CStr());
}

QList<QByteArray> tst_XmlStoreFiles::indexesOf(xmlInterface &store, const QByteArray &path)
{
    indexNameList list;
    // The indexes come back in the list's own order, which is the numeric order checked in
    // listSortsByNumberAndSkipsDuplicates.
    store.getProfileList(path.constData(), list);
    QList<QByteArray> indexes;
    for (const auto &pair : list)
        indexes << pair.first;
    return indexes;
}

void tst_XmlStoreFiles::initTestCase()
{
    // The names are set before any test touches the store; Qt classes such as QSettings and
    // QStandardPaths derive their locations from them.
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
}

void tst_XmlStoreFiles::newProfileEqualsGolden_data()
{
    // The kind is passed as the last argument of createProfile; the row names tie 0 to the
    // keyboard golden file and 1 to the mouse one.
    QTest::addColumn<int>("deviceKind");
    QTest::addColumn<QString>("golden");
    QTest::newRow("keyboard") << 0 << "golden_keyboard_profile.xml";
    QTest::newRow("mouse") << 1 << "golden_mouse_profile.xml";
}

void tst_XmlStoreFiles::newProfileEqualsGolden()
{
    QFETCH(int, deviceKind);
    QFETCH(QString, golden);
    QTemporaryDir dir;
    const QByteArray path = pathIn(dir, "zevrinProFile.xml");
    xmlInterface store;
    QVERIFY(store.createXmlFile(path));
    // The comparison is on raw bytes, so indentation, attribute order and the declaration line of
    // a freshly created file must all match the empty golden file.
    QCOMPARE(readBytes(dir.filePath("zevrinProFile.xml")), readBytes(fixturePath("golden_empty.xml")));
    // The same file must then equal the golden file for the device kind, which pins down the exact
    // default children that createProfile writes.
    QVERIFY(store.createProfile(path, "1", "Profile1", "", "", deviceKind));
    QCOMPARE(readBytes(dir.filePath("zevrinProFile.xml")), readBytes(fixturePath(golden)));
}

void tst_XmlStoreFiles::createXmlFileReplacesExistingFile()
{
    QTemporaryDir dir;
    const QByteArray path = copyFixture(dir, "index_vs_name.xml");
    xmlInterface store;
    // The fixture already holds profiles; after createXmlFile the file must equal the empty golden
    // bytes and list no index at all, so nothing of the old content survives.
    QVERIFY(store.createXmlFile(path));
    QCOMPARE(readBytes(QFile::decodeName(path)), readBytes(fixturePath("golden_empty.xml")));
    QVERIFY(indexesOf(store, path).isEmpty());
}

void tst_XmlStoreFiles::profileIndex_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("setSaves");
    // No file: the read gives 1, the write reports false, the read after it still gives 1, and the
    // last check of the test proves the failed write created no file.
    QTest::newRow("missing file") << QByteArray() << 1 << false;
    QTest::newRow("root without profileIndex") << QByteArray("<?xml version=\"1.0\" ?>\n<Parameters />\n") << 1 << true;
    QTest::newRow("stored value") << QByteArray("<Parameters profileIndex=\"4\" />") << 4 << true;
    // Non-numeric text reads as 0, yet the write still succeeds because the root element exists.
    QTest::newRow("not a number reads 0") << QByteArray("<Parameters profileIndex=\"x\" />") << 0 << true;
}

void tst_XmlStoreFiles::profileIndex()
{
    QFETCH(QByteArray, content);
    QFETCH(int, before);
    QFETCH(bool, setSaves);
    QTemporaryDir dir;
    const QByteArray path = pathIn(dir, "profile.xml");
    // An empty content column means no file is written, which is how the missing-file row is made.
    if (!content.isEmpty())
        QVERIFY(writeBytes(dir.filePath("profile.xml"), content));
    xmlInterface store;
    QCOMPARE(store.getProfileIndex(path), before);
    QCOMPARE(store.setProfileIndex(path, 7), setSaves);
    // A refused write leaves the default of 1, the same value a missing file reads as.
    QCOMPARE(store.getProfileIndex(path), setSaves ? 7 : 1);
    QCOMPARE(QFile::exists(dir.filePath("profile.xml")), !content.isEmpty());
}

void tst_XmlStoreFiles::profileSwitchChangesOnlyItsValue_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("read"); // read (and so kept) before the switch
    QTest::addColumn<QByteArray>("outside"); // written by another program after the read; empty: none
    QTest::addColumn<bool>("failing"); // the disk refuses the save
    QTest::addColumn<QByteArray>("expected"); // the file after switching to 12
    QTest::addColumn<QByteArray>("value"); // the key item's Value read after it; empty: no item
    // %1 stands for the root's profileIndex and %2 for the Value of the one key item, so rows can
    // vary just those two numbers.
    const QByteArray layout = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"%1\">\n"
                              "    <config index=\"1\" name=\"A\" proFileAppName=\"\" proFileAppIco=\"\">\n"
                              "        <macro>\n"
                              "            <item keyCode=\"30\" keyChar=\"K\" operateType=\"0\" repeatNum=\"1\" "
                              "mode=\"1\" Value=\"%2\" />\n"
                              "        </macro>\n    </config>\n</Parameters>\n";
    const auto file = [&layout](int index, const char *value) {
        // QByteArray::replace changes its object in place, so a copy of layout is taken first;
        // file(12, "4") is the same text with profileIndex="12".
        return QByteArray(layout).replace("%1", QByteArray::number(index)).replace("%2", value);
    };
    QTest::newRow("kept document") << file(1, "4") << true << QByteArray() << false << file(12, "4")
                                   << QByteArray("4");
    QTest::newRow("not read before") << file(1, "4") << false << QByteArray() << false << file(12, "4")
                                     << QByteArray("4");
    // The outside write makes the file one byte longer because "55" replaces "4"; the expected
    // file(12, "55") shows that the switch edits the newer bytes on disk and not the content read
    // earlier.
    QTest::newRow("changed by another program after the read")
        << file(1, "4") << true << file(2, "55") << false << file(12, "55") << QByteArray("55");
    // A hand-written file with a leading mark, a comment, a '>' inside a quoted value, spaces
    // around '=' and single quotes; only the 3 inside the quotes may become 12, everything else
    // must stay byte for byte, and with no macro under config 1 the key lookup returns an empty
    // Value.
    QTest::newRow("written elsewhere: mark, comment, quotes")
        << QByteArray("\xEF\xBB\xBF<!-- made by hand -->\n<Parameters tag=\"a>b\"  profileIndex = '3'><config "
                      "index=\"1\"/></Parameters>")
        << true << QByteArray() << false
        << QByteArray("\xEF\xBB\xBF<!-- made by hand -->\n<Parameters tag=\"a>b\"  profileIndex = '12'><config "
                      "index=\"1\"/></Parameters>")
        << QByteArray();
    // When the stored value is a character reference the expected output is a freshly printed
    // document with a trailing newline, not the original bytes with one value swapped.
    QTest::newRow("value written as a reference") << QByteArray("<Parameters profileIndex=\"&#51;\" />") << true
                                                  << QByteArray() << false
                                                  << QByteArray("<Parameters profileIndex=\"12\" />\n")
                                                  << QByteArray();
    // A refused save leaves the file exactly as written, and the index read afterwards is still
    // the 1 stored in it.
    QTest::newRow("save refused") << file(1, "4") << true << QByteArray() << true << file(1, "4") << QByteArray("4");
}

// A profile switch changes the one value in the file and leaves every other
// byte as it was; a document the store keeps is not parsed again and the
// key index stays; what another program wrote meanwhile is what is changed.
void tst_XmlStoreFiles::profileSwitchChangesOnlyItsValue()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, read);
    QFETCH(QByteArray, outside);
    QFETCH(bool, failing);
    QFETCH(QByteArray, expected);
    QFETCH(QByteArray, value);
    QTemporaryDir dir;
    const QString file = dir.filePath("profile.xml");
    const QByteArray path = QFile::encodeName(file);
    QVERIFY(writeBytes(file, content));
    xmlInterface store;
    // Reading a key through getCustomKeyInfo loads the document into the store before the switch;
    // the index check confirms the switch will really change something.
    if (read) {
        customKeyInfo key;
        store.getCustomKeyInfo(path, "1", "30", key);
        QVERIFY(store.getProfileIndex(path) != 12);
    }
    if (!outside.isEmpty())
        QVERIFY(writeBytes(file, outside)); // in place, a byte longer
    // The counters are only checked when nothing could force a reload: the document was read,
    // nobody changed it, it holds no '&' reference and the save is not refused.
    const bool kept = read && outside.isEmpty() && !content.contains('&') && !failing;
    const uint64_t parses = xmlDocumentCache::parseCount();
    // Snapshots of the global parse and key-index counters, taken just before the switch so only
    // work done by setProfileIndex can move them.
    const uint64_t indexes = xmlDocumentCache::keyIndexBuildCount();
    // Built with the row's failing flag and alive until the end of the test, so every write below
    // runs under the same condition.
    SaveWatch watch(failing);
    QCOMPARE(store.setProfileIndex(path, 12), !failing);
    QCOMPARE(readBytes(file), expected);
    QCOMPARE(store.getProfileIndex(path), failing ? 1 : 12);
    if (kept) {
        // Equal counts prove the switch neither parsed the file again nor rebuilt the key index of
        // the document the store already had.
        QCOMPARE(xmlDocumentCache::parseCount(), parses);
        QCOMPARE(xmlDocumentCache::keyIndexBuildCount(), indexes);
    }
    customKeyInfo key;
    // The key is read after the switch to show the key data survived the rewrite; rows whose file
    // has no such item expect an empty Value.
    store.getCustomKeyInfo(path, "1", "30", key);
    QCOMPARE(QByteArray(key.Value), value);
}

void tst_XmlStoreFiles::listSortsByNumberAndSkipsDuplicates()
{
    QTemporaryDir dir;
    const QByteArray path = copyFixture(dir, "list_order.xml");
    xmlInterface store;
    indexNameList list;
    // The expected list is in numeric order, 9 before 10, which a plain text sort would reverse,
    // and each index appears once.
    store.getMacroList(path, list);
    const indexNameList expected = { { "1", "One" }, { "2", "Two" }, { "9", "Nine" }, { "10", "Ten" } };
    QCOMPARE(list, expected);
}

void tst_XmlStoreFiles::listOfMissingFileIsEmpty()
{
    QTemporaryDir dir;
    xmlInterface store;
    // The list starts with a stale entry so the test proves getProfileList clears it rather than
    // appending to it.
    indexNameList list = { { "1", "stale" } };
    store.getProfileList(pathIn(dir, "missing.xml"), list);
    QVERIFY(list.isEmpty());
}

void tst_XmlStoreFiles::lookupIsByIndexOnly_data()
{
    QTest::addColumn<storeAction>("action");
    QTest::addColumn<storeObserve>("observe");
    QTest::addColumn<QByteArray>("expected");

    // Rows that only read use this do-nothing action, so their observer sees the untouched
    // fixture.
    const storeAction none = [](xmlInterface &, const QByteArray &) {};

    // Key "2" must return the profile whose index is 2 and whose name is Second, not the profile
    // named "2" that has index 5.
    QTest::newRow("getProfileInfo") << none << storeObserve([](xmlInterface &s, const QByteArray &p) {
        proFileInfo info;
        s.getProfileInfo(p, "2", info);
        return QByteArray(info.name);
    }) << QByteArray("Second");
    QTest::newRow("findElement") << none << storeObserve([](xmlInterface &s, const QByteArray &p) {
        const auto element = s.findElement(p, "2");
        return QByteArray(element ? element->Attribute("name") : "none");
    }) << QByteArray("Second");
    QTest::newRow("getCustomKeyInfo") << none << storeObserve([](xmlInterface &s, const QByteArray &p) {
        customKeyInfo info;
        s.getCustomKeyInfo(p, "2", "2", info);
        return QByteArray(info.keyChar);
    }) << QByteArray("B");
    QTest::newRow("getMacroBindCount") << none << storeObserve([](xmlInterface &s, const QByteArray &p) {
        return QByteArray::number(s.getMacroBindCount(p, "2", "2"));
    }) << QByteArray("0");
    // Two events are expected, together with the mark of the first; the row name says the binding
    // named "2" is passed over in favour of index 2.
    QTest::newRow("getBindMacroEvents skips a copy named 2")
        << none << storeObserve([](xmlInterface &s, const QByteArray &p) {
               QList<macroEventInfo> events;
               s.getBindMacroEvents(p, "2", "2", events);
               return QByteArray::number(events.size()) + ":" + (events.isEmpty() ? "" : events.first().mark);
           })
        << QByteArray("2:aaaaaaaaaaaaaaaa");
    QTest::newRow("getLightUsingIndex") << none << storeObserve([](xmlInterface &s, const QByteArray &p) {
        return QByteArray::number(s.getLightUsingIndex(p, "2", 0));
    }) << QByteArray("3");
    QTest::newRow("getDpiUsingIndex") << none << storeObserve([](xmlInterface &s, const QByteArray &p) {
        return QByteArray::number(s.getDpiUsingIndex(p, "2"));
    }) << QByteArray("4");
    QTest::newRow("getSettingFeature") << none << storeObserve([](xmlInterface &s, const QByteArray &p) {
        return QByteArray::number(s.getSettingFeature(p, "2", 3));
    }) << QByteArray("1");
    QTest::newRow("getCustomColorList") << none << storeObserve([](xmlInterface &s, const QByteArray &p) {
        QList<customColorInfo> colours;
        s.getCustomColorList(p, "2", colours);
        // Any count other than one is reported as text so that the failure message shows it.
        return colours.size() == 1 ? QByteArray::number(colours.first().colorR) : QByteArray("wrong count");
    }) << QByteArray("20");
    QTest::newRow("getCustomLightKeys skips a scheme named 2")
        << none << storeObserve([](xmlInterface &s, const QByteArray &p) {
               QList<customLightKeyInfo> keys;
               s.getCustomLightKeys(p, "2", "2", keys);
               // Exactly one key of the scheme with index 2 is expected, and its code name is B;
               // the scheme whose name is "2" is passed over.
               return keys.size() == 1 ? QByteArray(keys.first().codeName) : QByteArray("wrong count");
           })
        << QByteArray("B");
    QTest::newRow("getUsingCustomLightIndex") << none << storeObserve([](xmlInterface &s, const QByteArray &p) {
        return QByteArray::number(s.getUsingCustomLightIndex(p, "2"));
    }) << QByteArray("2");

    // Shared by the rows that change the header of profile 2 and then read its name back.
    const storeObserve nameOf2 = [](xmlInterface &s, const QByteArray &p) {
        proFileInfo info;
        s.getProfileInfo(p, "2", info);
        return QByteArray(info.name);
    };
    QTest::newRow("renameElement") << storeAction([](xmlInterface &s, const QByteArray &p) {
        QVERIFY(s.renameElement(p, "2", "Renamed"));
    }) << nameOf2 << QByteArray("Renamed");
    QTest::newRow("setProfileInfo") << storeAction([](xmlInterface &s, const QByteArray &p) {
        QVERIFY(s.setProfileInfo(p, "2", "Header", "app", "ico"));
    }) << nameOf2 << QByteArray("Header");
    // After deleting key "2" only the profile with index 5 remains, and it is still named "2",
    // which lists as "5:2".
    QTest::newRow("deleteElement") << storeAction([](xmlInterface &s, const QByteArray &p) {
        QVERIFY(s.deleteElement(p, "2"));
    }) << storeObserve([](xmlInterface &s, const QByteArray &p) { return listed(s, p); })
                                   << QByteArray("5:2");
    QTest::newRow("addCustomKeyInfo") << storeAction([](xmlInterface &s, const QByteArray &p) {
        QVERIFY(s.addCustomKeyInfo(p, "2", "7", "D", "0", "1", "1", "7"));
    }) << storeObserve([](xmlInterface &s, const QByteArray &p) {
        return QByteArray::number(s.hasCustomKeyInfo(p, "2", "7"));
    }) << QByteArray("1");
    // Deleting binding 2 must leave it with no events while the binding looked up by key 9 still
    // has its one event, giving "0,1".
    QTest::newRow("deleteBindMacro") << storeAction([](xmlInterface &s, const QByteArray &p) {
        QVERIFY(s.deleteBindMacro(p, "2", "2"));
    }) << storeObserve([](xmlInterface &s, const QByteArray &p) {
        QList<macroEventInfo> fire, named2;
        s.getBindMacroEvents(p, "2", "2", fire);
        s.getBindMacroEvents(p, "2", "9", named2);
        return QByteArray::number(fire.size()) + "," + QByteArray::number(named2.size());
    }) << QByteArray("0,1");
    QTest::newRow("setLightUsingIndex") << storeAction([](xmlInterface &s, const QByteArray &p) {
        QVERIFY(s.setLightUsingIndex(p, "2", 0, 5));
    }) << storeObserve([](xmlInterface &s, const QByteArray &p) {
        return QByteArray::number(s.getLightUsingIndex(p, "2", 0));
    }) << QByteArray("5");
    QTest::newRow("deleteCustomColor") << storeAction([](xmlInterface &s, const QByteArray &p) {
        QVERIFY(s.deleteCustomColor(p, "2", "2"));
    }) << storeObserve([](xmlInterface &s, const QByteArray &p) {
        QList<customColorInfo> colours;
        s.getCustomColorList(p, "2", colours);
        return QByteArray::number(colours.size());
    }) << QByteArray("0");
    // Of the two schemes, the one already named "2" keeps its name and the one with index 2
    // becomes Renamed, giving "2;Renamed;".
    QTest::newRow("setCustomLightName") << storeAction([](xmlInterface &s, const QByteArray &p) {
        QVERIFY(s.setCustomLightName(p, "2", "2", "Renamed"));
    }) << storeObserve([](xmlInterface &s, const QByteArray &p) {
        QList<customLightInfo> schemes;
        s.getCustomLightList(p, "2", schemes);
        QByteArray names;
        for (const customLightInfo &scheme : schemes)
            names += QByteArray(scheme.name) + ";";
        return names;
    }) << QByteArray("2;Renamed;");
}

// The first profile of the fixture has index 5 and is named "2"; an
// operation given the key "2" must leave it alone and reach profile 2.
void tst_XmlStoreFiles::lookupIsByIndexOnly()
{
    QFETCH(storeAction, action);
    QFETCH(storeObserve, observe);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const QByteArray path = copyFixture(dir, "index_vs_name.xml");
    xmlInterface store;
    // The profile with index 5 is printed before the action and again after the observer;
    // identical text proves the operation never touched it.
    const QByteArray decoy = printed(store.findElement(path, "5"));
    QVERIFY(!decoy.isEmpty());

    action(store, path);
    QCOMPARE(observe(store, path), expected);
    QCOMPARE(printed(store.findElement(path, "5")), decoy);
}

void tst_XmlStoreFiles::importNumbering_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("expectedIndex");
    // The shared opening of the target files that hold profiles; each row adds its own config
    // elements and the closing tag.
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n";
    // The new index is the highest present plus one; an empty target behaves as if the highest
    // were -1, so the import gets 0.
    QTest::newRow("empty target starts at 0")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\" />\n")
        << QByteArray("0");
    // The configs are out of order on purpose; the highest is 3 wherever it sits, so the import
    // gets 4.
    QTest::newRow("after the highest index 3") << QByteArray(head
        + "<config index=\"1\" name=\"A\" /><config index=\"3\" name=\"C\" />"
          "<config index=\"2\" name=\"B\" /></Parameters>")
                                               << QByteArray("4");
    // A highest of -5 is raised to -1, so the import again gets 0.
    QTest::newRow("a negative highest counts as -1")
        << QByteArray(head + "<config index=\"-5\" name=\"N\" /></Parameters>") << QByteArray("0");
    // An index that is not a number counts as 0, so the import gets 1.
    QTest::newRow("text that is not a number counts as 0")
        << QByteArray(head + "<config index=\"x\" name=\"X\" /></Parameters>") << QByteArray("1");
}

void tst_XmlStoreFiles::importNumbering()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, expectedIndex);
    QTemporaryDir dir;
    const QByteArray source = copyFixture(dir, "index_vs_name.xml");
    const QByteArray sourceBytes = readBytes(QFile::decodeName(source));
    QVERIFY(writeBytes(dir.filePath("target.xml"), target));
    const QByteArray targetPath = pathIn(dir, "target.xml");
    xmlInterface store;
    // Profile 2 of the fixture, named Second, is imported into the target under a new index.
    QVERIFY(store.importElement(targetPath, source, "2"));

    proFileInfo info;
    // The name is read through the expected new index, so a wrong number leaves the name empty and
    // fails the comparison.
    store.getProfileInfo(targetPath, expectedIndex, info);
    QCOMPARE(QByteArray(info.name), QByteArray("Second"));
    // Importing must not change a single byte of the source file.
    QCOMPARE(readBytes(QFile::decodeName(source)), sourceBytes);
}

// A profile import walks the imported file's list and imports each entry:
// the profiles follow the highest index present and keep their names, even
// a name the target already has.
void tst_XmlStoreFiles::importOfExportFileKeepsNamesAndOrder()
{
    QTemporaryDir dir;
    const QByteArray exported = pathIn(dir, "export.xml");
    const QByteArray target = pathIn(dir, "zevrinProFile.xml");
    xmlInterface store;
    QVERIFY(store.createXmlFile(exported));
    QVERIFY(store.createProfile(exported, "4", "Gaming", "", "", 0));
    QVERIFY(store.createProfile(exported, "2", "Office", "", "", 0));
    QVERIFY(store.createXmlFile(target));
    QVERIFY(store.createProfile(target, "1", "Gaming", "", "", 0));

    indexNameList imported;
    store.getProfileList(exported, imported);
    // The list is sorted by number, so Office (index 2) is imported first and gets 2 after the
    // target's 1, then Gaming (index 4) gets 3, even though the target already has a Gaming.
    for (const auto &pair : imported)
        QVERIFY(store.importElement(target, exported, pair.first));
    QCOMPARE(listed(store, target), QByteArray("1:Gaming,2:Office,3:Gaming"));
}

void tst_XmlStoreFiles::exportOfMissingKeyLeavesTargetUntouched()
{
    QTemporaryDir dir;
    const QByteArray source = copyFixture(dir, "index_vs_name.xml");
    const QByteArray target = copyFixture(dir, "golden_keyboard_profile.xml", "target.xml");
    const QByteArray before = readBytes(QFile::decodeName(target));
    xmlInterface store;
    // Key 42 does not exist in the source, so the export, import and indexed copy must all fail.
    QVERIFY(!store.exportElement(source, target, "42", false, 0));
    QVERIFY(!store.importElement(target, source, "42"));
    QVERIFY(!store.copyElementWithIndex(target, 3, source, "42"));
    // The target's bytes must match the snapshot, proving none of the failed calls saved a partial
    // write.
    QCOMPARE(readBytes(QFile::decodeName(target)), before);

    // An existing profile exported to a file that does not exist also fails, and the file is not
    // created.
    QVERIFY(!store.exportElement(source, pathIn(dir, "missing.xml"), "2", false, 0));
    QVERIFY(!QFile::exists(dir.filePath("missing.xml")));
}

void tst_XmlStoreFiles::exportRenumbersOnlyWhenAsked()
{
    QTemporaryDir dir;
    const QByteArray source = copyFixture(dir, "index_vs_name.xml");
    const QByteArray sourceBytes = readBytes(QFile::decodeName(source));
    const QByteArray target = pathIn(dir, "export.xml");
    xmlInterface store;
    QVERIFY(store.createXmlFile(target));
    // Without renumbering the export keeps index 2; the 8 is ignored.
    QVERIFY(store.exportElement(source, target, "2", false, 8));
    // With renumbering the same profile lands under index 8, so the target lists both copies,
    // "2:Second,8:Second".
    QVERIFY(store.exportElement(source, target, "2", true, 8));
    QCOMPARE(listed(store, target), QByteArray("2:Second,8:Second"));
    // The whole profile travels, children included.
    QList<macroEventInfo> events;
    // Two events under profile 8 show the macro binding came along with the renumbered copy.
    store.getBindMacroEvents(target, "8", "2", events);
    QCOMPARE(events.size(), 2);
    QCOMPARE(readBytes(QFile::decodeName(source)), sourceBytes);
}

// An on-board export copies one configuration of each layer file with the
// indexes 1, 2 and 3.
void tst_XmlStoreFiles::copyElementWithIndexForOnboardExport()
{
    QTemporaryDir dir;
    xmlInterface store;
    const QByteArray target = pathIn(dir, "export.xml");
    QVERIFY(store.createXmlFile(target));
    // Each layer file gets its own profile 1 with key -10 whose Value is the loop counter, so each
    // copy can be traced back to its layer.
    const char *layers[] = { "OnboardDefaultProFile.xml", "OnboardFN1ProFile.xml", "OnboardNewFNProFile.xml" };
    for (int i = 0; i < 3; ++i) {
        const QByteArray layer = pathIn(dir, layers[i]);
        QVERIFY(store.createXmlFile(layer));
        QVERIFY(store.createProfile(layer, "1", "Profile1", "", "", 0));
        QVERIFY(store.addCustomKeyInfo(layer, "1", "-10", "Fn", "0", "1", "1", QByteArray::number(i)));
        // The copy from layer i goes to index i + 1, so the layers end up as profiles 1, 2 and 3
        // of the export.
        QVERIFY(store.copyElementWithIndex(target, i + 1, layer, "1"));
    }
    QCOMPARE(listed(store, target), QByteArray("1:Profile1,2:Profile1,3:Profile1"));
    customKeyInfo key;
    store.getCustomKeyInfo(target, "3", "-10", key);
    // Profile 3 came from the third layer, where the loop counter was 2, so its key Value must be
    // "2".
    QCOMPARE(QByteArray(key.Value), QByteArray("2"));
    // copyElement succeeds, yet the list reads the same afterwards, so this copy adds no new index
    // to the export.
    QVERIFY(store.copyElement(target, pathIn(dir, layers[0]), "1"));
    QCOMPARE(listed(store, target), QByteArray("1:Profile1,2:Profile1,3:Profile1"));
}

void tst_XmlStoreFiles::profileHeader()
{
    QTemporaryDir dir;
    const QByteArray path = copyFixture(dir, "index_vs_name.xml");
    xmlInterface store;

    proFileInfo untouched;
    // A preset name shows whether a lookup that finds nothing leaves the caller's fields alone.
    copyFixedText(untouched.name, "preset");
    store.getProfileInfo(path, "42", untouched);
    QCOMPARE(QByteArray(untouched.name), QByteArray("preset"));
    // The index stays empty because nothing was found to copy into it.
    QCOMPARE(QByteArray(untouched.index), QByteArray());

    const QByteArray before = readBytes(QFile::decodeName(path));
    // Setting the header of a missing profile fails and leaves the file byte-identical.
    QVERIFY(!store.setProfileInfo(path, "42", "x", "y", "z"));
    QCOMPARE(readBytes(QFile::decodeName(path)), before);

    // All three header fields are written and then read back one by one, along with the index,
    // which stays 2.
    QVERIFY(store.setProfileInfo(path, "2", "Work", "/Applications/Editor.app", "editor.png"));
    proFileInfo info;
    store.getProfileInfo(path, "2", info);
    QCOMPARE(QByteArray(info.index), QByteArray("2"));
    QCOMPARE(QByteArray(info.name), QByteArray("Work"));
    QCOMPARE(QByteArray(info.proFileAppName), QByteArray("/Applications/Editor.app"));
    QCOMPARE(QByteArray(info.proFileAppIco), QByteArray("editor.png"));
}

// Resetting a profile reads its header, deletes it and creates it again:
// it comes back last in the file with its index, name and default children.
void tst_XmlStoreFiles::resetProfileMovesToEnd()
{
    QTemporaryDir dir;
    const QByteArray path = pathIn(dir, "zevrinProFile.xml");
    xmlInterface store;
    QVERIFY(store.createXmlFile(path));
    for (const char *index : { "1", "2", "3" })
        QVERIFY(store.createProfile(path, index, (QByteArray("Profile") + index).constData(), "", "", 0));
    // A custom key is added to profile 1 so the test can show that the reset drops it.
    QVERIFY(store.addCustomKeyInfo(path, "1", "4", "A", "5", "1", "1", "0"));

    proFileInfo header;
    store.getProfileInfo(path, "1", header);
    QVERIFY(store.deleteElement(path, "1"));
    // The profile is rebuilt from the saved header; the custom key is not carried over, only the
    // header fields.
    QVERIFY(store.createProfile(path, header.index, header.name, header.proFileAppName, header.proFileAppIco, 0));

    // The file is loaded with TinyXML directly rather than through the store, so the check sees
    // the element order as it is on disk.
    TiXmlDocument doc;
    QVERIFY(doc.LoadFile(path.constData()));
    QByteArrayList order;
    for (const TiXmlElement *e = doc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement())
        order << e->Attribute("index");
    // Profile 1 was deleted and created again, so it now comes last, after 2 and 3.
    QCOMPARE(order, QByteArrayList({ "2", "3", "1" }));
    QVERIFY(!store.hasCustomKeyInfo(path, "1", "4"));
    // The recreated profile has default children again; its light index at position 0 reads 2.
    QCOMPARE(store.getLightUsingIndex(path, "1", 0), 2);
}

void tst_XmlStoreFiles::duplicateIndexFindsTheFirst()
{
    QTemporaryDir dir;
    const QByteArray path = pathIn(dir, "zevrinProFile.xml");
    xmlInterface store;
    QVERIFY(store.createXmlFile(path));
    QVERIFY(store.createProfile(path, "1", "First", "", "", 0));
    // A second profile with the same index is accepted, but the list shows only the first one per
    // index.
    QVERIFY(store.createProfile(path, "1", "Second", "", "", 0));
    QCOMPARE(listed(store, path), QByteArray("1:First"));
    // Rename reaches only the first profile with index 1.
    QVERIFY(store.renameElement(path, "1", "Renamed"));
    QCOMPARE(listed(store, path), QByteArray("1:Renamed"));
    QVERIFY(store.deleteElement(path, "1"));
    // Deleting index 1 removes only the first profile, which makes the second one, named Second,
    // visible.
    QCOMPARE(listed(store, path), QByteArray("1:Second"));
}

void tst_XmlStoreFiles::noOperationCreatesAFile()
{
    QTemporaryDir dir;
    const QByteArray path = pathIn(dir, "missing.xml");
    const QByteArray source = copyFixture(dir, "index_vs_name.xml");
    xmlInterface store;
    // Every writer targets the missing path; the import has a valid source, so its failure comes
    // from the missing target alone.
    const QList<std::function<bool()>> writers = {
        [&] { return store.setProfileIndex(path, 2); },
        [&] { return store.deleteElement(path, "1"); },
        [&] { return store.renameElement(path, "1", "x"); },
        [&] { return store.createProfile(path, "1", "Profile1", "", "", 0); },
        [&] { return store.importElement(path, source, "2"); },
        [&] { return store.addMacro(path, "1", "Macro1"); },
        [&] { return store.addCustomKeyInfo(path, "1", "4", "A", "0", "1", "1", "4"); },
        [&] { return store.setSleepTime(path, "1", 1, 2); },
    };
    for (const auto &writer : writers)
        QVERIFY(!writer());
    // None of the eight writers may have created the file, whether it returned early or not.
    QVERIFY(!QFile::exists(dir.filePath("missing.xml")));
}

// Runs the tests under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(tst_XmlStoreFiles)
#include "tst_xmlstore_files.moc"
