// The children of a profile: key items and bound macros, light zones and
// items, DPI levels, function settings, custom colours and custom lights.
#include "store/xmlinterface.h"
#include "storetestsupport.h"
#include "testsupport.h"

#include <functional>

#include <tinyxml.h>

#include <QtTest>

using namespace storetest;

// An edit of the store on a file; true when it saved.
using storeEdit = std::function<bool(xmlInterface &, const QByteArray &path)>;
// Registers the edit type so that QTest::addColumn and QFETCH can carry it as a data column.
Q_DECLARE_METATYPE(storeEdit)

class tst_XmlStoreProfile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void keyItemsKeepDuplicatesAndMatchKeyCodeOnly();
    void missingKeyItemLeavesRecord_data();
    void missingKeyItemLeavesRecord();
    void replaceKeyItemAsDeleteThenAppend_data();
    void replaceKeyItemAsDeleteThenAppend();
    void replaceKeyItemWithoutProfile();
    void combinedKeyEditsWriteWhatSeparateSavesWrote_data();
    void combinedKeyEditsWriteWhatSeparateSavesWrote();
    void macroBindCount_data();
    void macroBindCount();
    void boundMacros();

    void newProfileZoneDefaults_data();
    void newProfileZoneDefaults();
    void lightItems();
    void zoneAttributesReadBack_data();
    void zoneAttributesReadBack();
    void dpiLevels();
    void functionSettingsOrder();
    void singleFeature_data();
    void singleFeature();
    void resetProfileInPlace_data();
    void resetProfileInPlace();

    void customColours();
    void customLightSchemes();
    void usingCustomLightIndex();
    void customLightKeysReplacedInOneSave();
    void customLightSchemesInOneSave();
    void attributeOrderDoesNotMatter();

private:
    // One temporary folder serves the whole run, and each test function gets its own file in it.
    QTemporaryDir m_dir;
    QByteArray m_path;
    xmlInterface m_store;

    QByteArrayList childNames(const char *profileIndex, const char *element);
    // A refusal logged by mistake lands here, never in the home folder.
    ScopedDataHome m_home;
};

// Sets the organization and application names on the application once, before the first init().
void tst_XmlStoreProfile::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
}

// Every test starts from a file holding keyboard profile 1 and mouse
// profile 2, as the device page creates them.
void tst_XmlStoreProfile::init()
{
    // The file is named after the test function, so all data rows of one function use the same
    // name.
    m_path = pathIn(m_dir, QStringLiteral("%1.xml").arg(QTest::currentTestFunction()));
    QVERIFY(m_store.createXmlFile(m_path));
    // The last argument is 0 for profile 1 and 1 for profile 2, the two kinds the comment above
    // calls keyboard and mouse.
    QVERIFY(m_store.createProfile(m_path, "1", "Profile1", "", "", 0));
    QVERIFY(m_store.createProfile(m_path, "2", "Profile2", "", "", 1));
}

// Names of the children of one element of a profile, in file order.
QByteArrayList tst_XmlStoreProfile::childNames(const char *profileIndex, const char *element)
{
    QByteArrayList names;
    TiXmlDocument doc;
    // Loads the file directly from disk with TinyXML instead of through the store; a file that
    // fails to load gives an empty list.
    if (!doc.LoadFile(m_path.constData()))
        return names;
    // Every profile whose index matches is visited, so two profiles with the same index would
    // return their children together in one list.
    for (const TiXmlElement *config = doc.RootElement()->FirstChildElement(); config;
         config = config->NextSiblingElement()) {
        // A profile with no index attribute yields a null pointer here; QByteArray turns that into
        // an empty array, which never matches.
        if (QByteArray(config->Attribute("index")) != profileIndex)
            continue;
        // A profile that lacks the named element adds nothing to the list.
        const TiXmlElement *parent = config->FirstChildElement(element);
        for (const TiXmlElement *child = parent ? parent->FirstChildElement() : nullptr; child;
             child = child->NextSiblingElement())
            names << child->Value();
    }
    return names;
}

void tst_XmlStoreProfile::keyItemsKeepDuplicatesAndMatchKeyCodeOnly()
{
    // keyChar and Value of key 5 read "4": only keyCode may match key 4.
    QVERIFY(m_store.addCustomKeyInfo(m_path, "1", "5", "4", "0", "1", "1", "4"));
    // Two items for key 4 follow key 5 and differ in operateType and Value, so the reads show
    // which of them is found.
    QVERIFY(m_store.addCustomKeyInfo(m_path, "1", "4", "A", "2", "1", "1", "first"));
    QVERIFY(m_store.addCustomKeyInfo(m_path, "1", "4", "A", "6", "1", "1", "second"));

    customKeyInfo key;
    // A read takes the first item of the key in file order, which has operateType 2 and Value
    // "first".
    m_store.getCustomKeyInfo(m_path, "1", "4", key);
    QCOMPARE(QByteArray(key.keyCode), QByteArray("4"));
    QCOMPARE(QByteArray(key.operateType), QByteArray("2"));
    QCOMPARE(QByteArray(key.Value), QByteArray("first"));
    QList<QByteArray> codes;
    m_store.getCustomKeyList(m_path, "1", codes);
    // The list gives every item's key code in file order, with duplicates kept.
    QCOMPARE(codes, QList<QByteArray>({ "5", "4", "4" }));

    // A delete removes only the key's first item, so the second one becomes the one that is read.
    QVERIFY(m_store.deleteCustomKeyInfo(m_path, "1", "4"));
    m_store.getCustomKeyInfo(m_path, "1", "4", key);
    QCOMPARE(QByteArray(key.Value), QByteArray("second"));
    QVERIFY(m_store.deleteCustomKeyInfo(m_path, "1", "4"));
    QVERIFY(!m_store.hasCustomKeyInfo(m_path, "1", "4"));
    // Once no item of key 4 is left, a delete returns false.
    QVERIFY(!m_store.deleteCustomKeyInfo(m_path, "1", "4"));
    QVERIFY(m_store.hasCustomKeyInfo(m_path, "1", "5"));
    // The other profile has no items of its own.
    QVERIFY(!m_store.hasCustomKeyInfo(m_path, "2", "5"));
}

void tst_XmlStoreProfile::missingKeyItemLeavesRecord_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QByteArray>("keyCode");
    // Four ways to find nothing: a file never written, profile 9, key 40 with no item, and an
    // empty key code.
    QTest::newRow("missing file") << QByteArray("missing.xml") << QByteArray("1") << QByteArray("4");
    QTest::newRow("missing profile") << QByteArray() << QByteArray("9") << QByteArray("4");
    QTest::newRow("missing key") << QByteArray() << QByteArray("1") << QByteArray("40");
    // An empty key code must not match any item, even though every item has a key code attribute.
    QTest::newRow("empty key code") << QByteArray() << QByteArray("1") << QByteArray("");
}

// The key-function engine presets every field to "-1" and takes an
// untouched record as "no custom function".
void tst_XmlStoreProfile::missingKeyItemLeavesRecord()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, profile);
    QFETCH(QByteArray, keyCode);
    // Key 4 has an item in profile 1, so only the row's own argument makes the lookup miss.
    QVERIFY(m_store.addCustomKeyInfo(m_path, "1", "4", "A", "1", "1", "1", "3"));
    const QByteArray path = file.isEmpty() ? m_path : pathIn(m_dir, file);

    customKeyInfo key;
    // Each field is a char array and is preset through a pointer to it; the read must leave every
    // one of them as "-1".
    for (char *field : { key.keyCode, key.keyChar, key.operateType, key.repeatNum, key.mode, key.Value })
        qstrcpy(field, "-1");
    m_store.getCustomKeyInfo(path, profile, keyCode, key);
    for (const char *field : { key.keyCode, key.keyChar, key.operateType, key.repeatNum, key.mode, key.Value })
        QCOMPARE(QByteArray(field), QByteArray("-1"));
    // hasCustomKeyInfo agrees with the read and returns false for the same arguments.
    QVERIFY(!m_store.hasCustomKeyInfo(path, profile, keyCode));
}

void tst_XmlStoreProfile::replaceKeyItemAsDeleteThenAppend_data()
{
    QTest::addColumn<QByteArrayList>("keysBefore");
    QTest::addColumn<QByteArray>("keyCode");
    // Each listed key gets an item with keyChar "4" and a Value of its code plus "0". Key 4 is
    // absent, alone, first, present twice, or appears only inside other codes and fields.
    QTest::newRow("new key") << QByteArrayList { "5", "6" } << QByteArray("4");
    QTest::newRow("only key") << QByteArrayList { "4" } << QByteArray("4");
    QTest::newRow("first of three") << QByteArrayList { "4", "5", "6" } << QByteArray("4");
    QTest::newRow("duplicated key") << QByteArrayList { "5", "4", "6", "4" } << QByteArray("4");
    // Keys 40 and 14 contain the digit 4 and every keyChar is "4", so only an exact key code match
    // may find key 4. Nothing matches, and the new item is appended.
    QTest::newRow("key code in other fields") << QByteArrayList { "40", "14" } << QByteArray("4");
}

// The pages used to delete the key's item and append the new one in two
// saves; the one save must leave the very file the two did.
void tst_XmlStoreProfile::replaceKeyItemAsDeleteThenAppend()
{
    QFETCH(QByteArrayList, keysBefore);
    QFETCH(QByteArray, keyCode);
    for (const QByteArray &key : keysBefore)
        QVERIFY(m_store.addCustomKeyInfo(m_path, "1", key, "4", "3", "1", "1", key + "0"));
    const QByteArray twoSaves = pathIn(m_dir, "twoSaves.xml");
    // QFile::copy does not overwrite an existing file, so a copy left by an earlier row is removed
    // first.
    QFile::remove(QFile::decodeName(twoSaves));
    QVERIFY(QFile::copy(QFile::decodeName(m_path), QFile::decodeName(twoSaves)));

    // The result is not checked, because in the "new key" row there is nothing to delete.
    m_store.deleteCustomKeyInfo(twoSaves, "1", keyCode);
    QVERIFY(m_store.addCustomKeyInfo(twoSaves, "1", keyCode, "A", "6", "1", "1", "text"));
    QVERIFY(m_store.replaceCustomKeyInfo(m_path, "1", keyCode, "A", "6", "1", "1", "text"));

    // The one save and the two saves must leave the same bytes, including attribute order and
    // indentation.
    QCOMPARE(readBytes(QFile::decodeName(m_path)), readBytes(QFile::decodeName(twoSaves)));
    QList<QByteArray> codes;
    m_store.getCustomKeyList(m_path, "1", codes);
    // After the replace, the key's item stands last in the list.
    QCOMPARE(codes.last(), keyCode);
    // Twice leaves it once more last, not twice.
    QVERIFY(m_store.replaceCustomKeyInfo(m_path, "1", keyCode, "A", "6", "1", "1", "again"));
    QList<QByteArray> again;
    m_store.getCustomKeyList(m_path, "1", again);
    QCOMPARE(again, codes);
}

void tst_XmlStoreProfile::replaceKeyItemWithoutProfile()
{
    QVERIFY(m_store.addCustomKeyInfo(m_path, "1", "4", "A", "3", "1", "1", "2"));
    const QByteArray before = readBytes(QFile::decodeName(m_path));
    // Profile 9 does not exist and missing.xml was never written, so both replaces return false.
    QVERIFY(!m_store.replaceCustomKeyInfo(m_path, "9", "4", "A", "6", "1", "1", "text"));
    QVERIFY(!m_store.replaceCustomKeyInfo(pathIn(m_dir, "missing.xml"), "1", "4", "A", "6", "1", "1", "text"));
    QCOMPARE(readBytes(QFile::decodeName(m_path)), before);
    // A refused replace on a missing file does not create that file.
    QVERIFY(!QFile::exists(m_dir.filePath("missing.xml")));
}

void tst_XmlStoreProfile::combinedKeyEditsWriteWhatSeparateSavesWrote_data()
{
    QTest::addColumn<storeEdit>("separate");
    QTest::addColumn<storeEdit>("combined");
    QTest::addColumn<bool>("changes");

    // Fresh events with a new mark, used for the bound macro that both forms of the edit write.
    const QList<macroEventInfo> fresh = { makeEvent("cccccccccccccccc", "15", "key", "6", "C", "down"),
        makeEvent("cccccccccccccccc", "25", "key", "6", "C", "up") };
    // The fixture (see the test) has key 4 playing bound macro 2 and key 5 remapped.
    const storeEdit bindSeparately = [fresh](xmlInterface &s, const QByteArray &p) {
        // The result is not checked; the add and replace that follow decide the outcome.
        s.deleteBindMacro(p, "1", "2");
        return s.addBindMacro(p, "1", fresh, "2", "Macro2")
            && s.replaceCustomKeyInfo(p, "1", "5", "B", "1", "3", "2", "2");
    };
    const storeEdit bindCombined = [fresh](xmlInterface &s, const QByteArray &p) {
        return s.replaceCustomKeyInfoBindingMacro(p, "1", "5", "B", "1", "3", "2", "2", fresh, "Macro2");
    };
    QTest::newRow("macro key replacing the old copy") << bindSeparately << bindCombined << true;
    // Macro 7 has no bound copy in the fixture, so here the macro is added instead of replaced,
    // and key 9 gets a new item.
    QTest::newRow("macro key with a first copy") << storeEdit([fresh](xmlInterface &s, const QByteArray &p) {
        return s.addBindMacro(p, "1", fresh, "7", "Macro7")
            && s.replaceCustomKeyInfo(p, "1", "9", "Z", "1", "1", "1", "7");
    }) << storeEdit([fresh](xmlInterface &s, const QByteArray &p) {
        return s.replaceCustomKeyInfoBindingMacro(p, "1", "9", "Z", "1", "1", "1", "7", fresh, "Macro7");
    }) << true;
    // Profile 9 does not exist. The separate form writes nothing and gives false, and the combined
    // call must refuse in the same way.
    QTest::newRow("macro key in a missing profile") << storeEdit([](xmlInterface &, const QByteArray &) {
        return false;
    }) << storeEdit([fresh](xmlInterface &s, const QByteArray &p) {
        return s.replaceCustomKeyInfoBindingMacro(p, "9", "5", "B", "1", "1", "1", "2", fresh, "Macro2");
    }) << false;
    // In the separate form, resetting key 4 drops both its item and its bound macro 2.
    QTest::newRow("reset of the last macro key") << storeEdit([](xmlInterface &s, const QByteArray &p) {
        return s.deleteCustomKeyInfo(p, "1", "4") && s.deleteBindMacro(p, "1", "2");
    }) << storeEdit([](xmlInterface &s, const QByteArray &p) {
        return s.deleteCustomKeyInfoAndBindMacro(p, "1", "4", "2");
    }) << true;
    // Key 8 has no item in the fixture, so the combined reset is refused and writes nothing.
    QTest::newRow("reset of a key without item") << storeEdit([](xmlInterface &, const QByteArray &) { return false; })
                                                 << storeEdit([](xmlInterface &s, const QByteArray &p) {
                                                        return s.deleteCustomKeyInfoAndBindMacro(p, "1", "8", "2");
                                                    })
                                                 << false;
}

// One save writes the very bytes the separate saves wrote, and nothing when
// it is refused.
void tst_XmlStoreProfile::combinedKeyEditsWriteWhatSeparateSavesWrote()
{
    QFETCH(storeEdit, separate);
    QFETCH(storeEdit, combined);
    QFETCH(bool, changes);
    // The fixture: bound macros 2 and 3 in profile 1, plus items for keys 4, 5 and 6.
    QVERIFY(m_store.addBindMacro(
        m_path, "1", { makeEvent("aaaaaaaaaaaaaaaa", "10", "key", "9", "F", "down") }, "2", "Macro2"));
    QVERIFY(m_store.addBindMacro(
        m_path, "1", { makeEvent("bbbbbbbbbbbbbbbb", "5", "key", "10", "G", "down") }, "3", "Macro3"));
    QVERIFY(m_store.addCustomKeyInfo(m_path, "1", "4", "A", "1", "1", "1", "2"));
    QVERIFY(m_store.addCustomKeyInfo(m_path, "1", "5", "B", "0", "1", "1", "6"));
    QVERIFY(m_store.addCustomKeyInfo(m_path, "1", "6", "C", "1", "1", "1", "3"));
    const QByteArray before = readBytes(QFile::decodeName(m_path));
    const QByteArray separately = pathIn(m_dir, "separately.xml");
    // The separate edits run on this copy of the same bytes.
    QVERIFY(writeBytes(QFile::decodeName(separately), before));

    // This runs before the watch exists, so the watch counts only the saves made by the combined
    // call.
    QCOMPARE(separate(m_store, separately), changes);
    SaveWatch watch;
    QCOMPARE(combined(m_store, m_path), changes);
    // Exactly one save when the edit goes through, and none when it is refused.
    QCOMPARE(watch.saves(), changes ? 1 : 0);
    // A refused edit must leave the file byte for byte as it was before.
    QCOMPARE(readBytes(QFile::decodeName(m_path)), changes ? readBytes(QFile::decodeName(separately)) : before);
}

void tst_XmlStoreProfile::macroBindCount_data()
{
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QByteArray>("macroIndex");
    QTest::addColumn<int>("count");
    // In profile 1, keys 4 and 6 have operateType 1 and Value 3, so macro 3 counts 2; key 5's
    // Value 13 counts only for macro 13.
    QTest::newRow("two keys play macro 3") << QByteArray("1") << QByteArray("3") << 2;
    QTest::newRow("macro 13 is not macro 3") << QByteArray("1") << QByteArray("13") << 1;
    // Profile 2's key 4 has Value 3 but operateType 0, which the row name calls a remap, so it is
    // not counted.
    QTest::newRow("a remap with Value 3 does not count") << QByteArray("2") << QByteArray("3") << 0;
    // Profile 3 exists but holds no items, giving 0; a missing profile gives -1 instead.
    QTest::newRow("profile without items") << QByteArray("3") << QByteArray("3") << 0;
    QTest::newRow("missing profile") << QByteArray("9") << QByteArray("3") << -1;
}

void tst_XmlStoreProfile::macroBindCount()
{
    QFETCH(QByteArray, profile);
    QFETCH(QByteArray, macroIndex);
    QFETCH(int, count);
    QVERIFY(m_store.addCustomKeyInfo(m_path, "1", "4", "A", "1", "1", "1", "3"));
    QVERIFY(m_store.addCustomKeyInfo(m_path, "1", "5", "B", "1", "1", "1", "13"));
    // Key 6 differs from key 4 in repeatNum and mode, and it still counts.
    QVERIFY(m_store.addCustomKeyInfo(m_path, "1", "6", "C", "1", "2", "4", "3"));
    QVERIFY(m_store.addCustomKeyInfo(m_path, "2", "4", "A", "0", "1", "1", "3"));
    QVERIFY(m_store.createProfile(m_path, "3", "Profile3", "", "", 0));
    QCOMPARE(m_store.getMacroBindCount(m_path, profile, macroIndex), count);
}

void tst_XmlStoreProfile::boundMacros()
{
    const QList<macroEventInfo> fire = { makeEvent("aaaaaaaaaaaaaaaa", "10", "key", "9", "F", "down"),
        makeEvent("aaaaaaaaaaaaaaaa", "20", "key", "9", "F", "up") };
    const QList<macroEventInfo> click
        = { makeEvent("bbbbbbbbbbbbbbbb", "5", "mouse", "513", "Left Click Down", "down") };
    QVERIFY(m_store.addBindMacro(m_path, "1", fire, "2", "Fire"));
    QVERIFY(m_store.addBindMacro(m_path, "1", click, "3", "Click"));
    // A bound macro with no events is accepted.
    QVERIFY(m_store.addBindMacro(m_path, "1", {}, "4", "Empty"));
    // Profile 9 does not exist, so the add is refused.
    QVERIFY(!m_store.addBindMacro(m_path, "9", fire, "2", "Fire"));

    QList<macroEventInfo> events;
    m_store.getBindMacroEvents(m_path, "1", "2", events);
    QCOMPARE(marksOf(events), QStringList({ "aaaaaaaaaaaaaaaa/down", "aaaaaaaaaaaaaaaa/up" }));
    QCOMPARE(QByteArray(events[1].delay), QByteArray("20"));
    QCOMPARE(QByteArray(events[1].codeName), QByteArray("F"));
    // Appended to, not replaced.
    m_store.getBindMacroEvents(m_path, "1", "3", events);
    QCOMPARE(events.size(), 3);
    QCOMPARE(QByteArray(events[2].type), QByteArray("mouse"));

    QVERIFY(m_store.deleteBindMacro(m_path, "1", "2"));
    // A second delete of the same bound macro finds nothing and returns false.
    QVERIFY(!m_store.deleteBindMacro(m_path, "1", "2"));
    events.clear();
    m_store.getBindMacroEvents(m_path, "1", "2", events);
    QVERIFY(events.isEmpty());
    m_store.getBindMacroEvents(m_path, "1", "3", events);
    QCOMPARE(events.size(), 1);
    // After the delete, two bound macros remain: 3 and 4.
    QCOMPARE(childNames("1", "bindMacro"), QByteArrayList({ "macro", "macro" }));

    // A new copy takes the old one's place; a macro without a copy gets one
    // at the end; a missing profile leaves the file as it was.
    QVERIFY(m_store.replaceBindMacro(m_path, "1", fire, "3", "Click again"));
    QVERIFY(m_store.replaceBindMacro(m_path, "1", click, "5", "New"));
    QFile file(QFile::decodeName(QByteArray(m_path)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    file.close();
    // The replaced copy of macro 3 still stands before the empty macro 4, the new macro 5 comes
    // after it, and the old name "Click" is gone.
    QVERIFY(text.indexOf("Click again") < text.indexOf("Empty"));
    QVERIFY(text.indexOf("Empty") < text.indexOf("\"New\""));
    QVERIFY(!text.contains("\"Click\""));
    events.clear();
    m_store.getBindMacroEvents(m_path, "1", "3", events);
    QCOMPARE(marksOf(events), QStringList({ "aaaaaaaaaaaaaaaa/down", "aaaaaaaaaaaaaaaa/up" }));
    // Profile 9 does not exist; the refused replace must leave the file text read above unchanged.
    QVERIFY(!m_store.replaceBindMacro(m_path, "9", click, "3", "Lost"));
    // The file was closed after the first read, so it is opened again for the comparison.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), text);
}

void tst_XmlStoreProfile::newProfileZoneDefaults_data()
{
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QList<int>>("usingIndex"); // zones 0, 1, 2
    QTest::addColumn<QList<int>>("linkStatus");
    // New profiles have usingIndex 2 and linkStatus 0 in zones 0 to 2; a missing profile reads
    // usingIndex 1 and linkStatus 0.
    QTest::newRow("keyboard") << QByteArray("1") << QList<int> { 2, 2, 2 } << QList<int> { 0, 0, 0 };
    QTest::newRow("mouse") << QByteArray("2") << QList<int> { 2, 2, 2 } << QList<int> { 0, 0, 0 };
    QTest::newRow("missing profile") << QByteArray("9") << QList<int> { 1, 1, 1 } << QList<int> { 0, 0, 0 };
}

void tst_XmlStoreProfile::newProfileZoneDefaults()
{
    QFETCH(QByteArray, profile);
    QFETCH(QList<int>, usingIndex);
    QFETCH(QList<int>, linkStatus);
    for (int zone = 0; zone < 3; ++zone) {
        QCOMPARE(m_store.getLightUsingIndex(m_path, profile, zone), usingIndex[zone]);
        QCOMPARE(m_store.getLightLinkStatus(m_path, profile, zone), linkStatus[zone]);
    }
    // Zone 3 reads 1 in every row, including the missing profile.
    QCOMPARE(m_store.getLightUsingIndex(m_path, profile, 3), 1);
    QCOMPARE(m_store.getLightOpenOrClose(m_path, profile), 0);
    QCOMPARE(m_store.getSynchronizeStatus(m_path, profile), 0);
    // `dpi` has no usingIndex until one is set.
    QCOMPARE(m_store.getDpiUsingIndex(m_path, profile), 1);
}

void tst_XmlStoreProfile::lightItems()
{
    colorInfoData keys;
    // ledKeyboardOrSide 0 sends the item to zone light0, and ledType 3 is its effect; the other
    // fields are set so they can be read back.
    keys.ledKeyboardOrSide = 0;
    keys.ledType = 3;
    keys.ledBrightness = 4;
    keys.ledSpeed = 2;
    keys.ledModeR = 255;
    keys.ledBgB = 9;
    keys.ledUpdate = 1;
    QVERIFY(m_store.addLightInfo(m_path, "1", keys));
    colorInfoData zone3 = keys;
    zone3.ledKeyboardOrSide = 3;
    // The same record aimed at zone 3 is refused.
    QVERIFY(!m_store.addLightInfo(m_path, "1", zone3));

    colorInfoData read;
    // The read names zone 0 and effect 3 and finds the item just added.
    QVERIFY(m_store.getLightInfo(m_path, "1", 0, 3, read));
    QCOMPARE(read.ledModeR, 255);
    QCOMPARE(read.ledBgB, 9);
    QCOMPARE(read.ledUpdate, 1);
    // Only light0 holds an item of effect 3.
    QVERIFY(!m_store.hasLightInfo(m_path, "1", 1, 3));
    colorInfoData untouched;
    untouched.ledSpeed = 77;
    // A read that finds no item returns false and leaves the record's fields as they were, here
    // ledSpeed 77.
    QVERIFY(!m_store.getLightInfo(m_path, "1", 1, 3, untouched));
    QCOMPARE(untouched.ledSpeed, 77);

    // The item keeps its place and attribute order; the zone argument picks
    // the item and the record's ledKeyboardOrSide is written as it is.
    colorInfoData side = keys;
    side.ledKeyboardOrSide = 1;
    side.ledSpeed = 5;
    QVERIFY(m_store.setLightInfo(m_path, "1", 0, 3, side));
    QVERIFY(m_store.getLightInfo(m_path, "1", 0, 3, read));
    QCOMPARE(read.ledKeyboardOrSide, 1);
    QCOMPARE(read.ledSpeed, 5);
    // Zone 0 holds no item of effect 4, so the write is refused.
    QVERIFY(!m_store.setLightInfo(m_path, "1", 0, 4, side));

    // The open or closed state belongs to a single item. Zone 1 has no item of effect 3, so
    // setting it fails and reading it gives 0.
    QVERIFY(m_store.setLightInfoOpenOrClose(m_path, "1", 0, 3, 1));
    QCOMPARE(m_store.getLightInfoOpenOrClose(m_path, "1", 0, 3), 1);
    QVERIFY(!m_store.setLightInfoOpenOrClose(m_path, "1", 1, 3, 1));
    QCOMPARE(m_store.getLightInfoOpenOrClose(m_path, "1", 1, 3), 0);
}

void tst_XmlStoreProfile::zoneAttributesReadBack_data()
{
    QTest::addColumn<int>("which"); // 0 usingIndex, 1 linkStatus, 2 ledOpenOrClose, 3 SynchronizeStatus
    QTest::addColumn<int>("zone");
    // Each row picks one attribute and a zone; the last two attributes belong to the whole
    // profile, so the zone is not used for them.
    QTest::newRow("usingIndex of light2") << 0 << 2;
    QTest::newRow("linkStatus of light1") << 1 << 1;
    QTest::newRow("ledOpenOrClose of light0") << 2 << 0;
    QTest::newRow("SynchronizeStatus of light0") << 3 << 0;
}

void tst_XmlStoreProfile::zoneAttributesReadBack()
{
    QFETCH(int, which);
    QFETCH(int, zone);
    // Dispatches to the getter the row picked, capturing which and zone by reference.
    auto get = [&](const char *profile) {
        switch (which) {
        case 0:
            return m_store.getLightUsingIndex(m_path, profile, zone);
        case 1:
            return m_store.getLightLinkStatus(m_path, profile, zone);
        case 2:
            return m_store.getLightOpenOrClose(m_path, profile);
        default:
            return m_store.getSynchronizeStatus(m_path, profile);
        }
    };
    auto set = [&](const char *profile, int value) {
        switch (which) {
        case 0:
            return m_store.setLightUsingIndex(m_path, profile, zone, value);
        case 1:
            return m_store.setLightLinkStatus(m_path, profile, zone, value);
        case 2:
            return m_store.setLightOpenOrClose(m_path, profile, value);
        default:
            return m_store.setSynchronizeStatus(m_path, profile, value);
        }
    };
    // Profile 2's value is read before profile 1 is changed.
    const int before = get("2");
    // 11 is not among the defaults shown above, so reading it back shows that the write landed.
    QVERIFY(set("1", 11));
    QCOMPARE(get("1"), 11);
    // Profile 2 keeps its value, so each profile holds its own attributes.
    QCOMPARE(get("2"), before);
    // Profile 9 does not exist, so the set returns false.
    QVERIFY(!set("9", 11));
}

void tst_XmlStoreProfile::dpiLevels()
{
    // Adds three levels to mouse profile 2, at 800, 1600 and 2400 dpi with red values 10, 20 and
    // 30, each with selectStatus 1.
    for (int level = 1; level <= 3; ++level) {
        dpiConfigInfo info;
        info.selectStatus = 1;
        info.index = level;
        info.dpiX = info.dpiY = 800 * level;
        info.dpiColorR = 10 * level;
        QVERIFY(m_store.addDpiConfig(m_path, "2", info));
    }
    // Level 3 is made the one in use and reads back as 3.
    QVERIFY(m_store.setMouseDpiUsingIndex(m_path, "2", 3));
    QCOMPARE(m_store.getDpiUsingIndex(m_path, "2"), 3);

    // Rewriting level 2 with a record of index 5 renumbers it.
    dpiConfigInfo changed;
    // The new record sets only index, isXY and the two DPI values.
    changed.index = 5;
    changed.isXY = 1;
    changed.dpiX = 1000;
    changed.dpiY = 2000;
    // Level 2 is found by its index and takes the record whole, index 5 included, so a second
    // write to level 2 finds nothing and fails.
    QVERIFY(m_store.setDpiConfig(m_path, "2", 2, changed));
    QVERIFY(!m_store.setDpiConfig(m_path, "2", 2, changed));

    QList<dpiConfigInfo> levels;
    m_store.getDpiConfigList(m_path, "2", levels);
    QCOMPARE(levels.size(), 3);
    QCOMPARE(levels[0].dpiX, 800);
    // Level 1 keeps the selectStatus it was added with.
    QCOMPARE(levels[0].selectStatus, 1);
    QCOMPARE(levels[1].index, 5);
    QCOMPARE(levels[1].isXY, 1);
    QCOMPARE(levels[1].dpiY, 2000);
    // The rewritten level no longer has the selectStatus 1 it was added with; the test expects 0.
    QCOMPARE(levels[1].selectStatus, 0);
    QCOMPARE(levels[2].dpiColorR, 30);

    // The file keeps index first.
    TiXmlDocument doc;
    QVERIFY(doc.LoadFile(m_path.constData()));
    // Walks from the root to the first profile, then its sibling profile 2, then that profile's
    // dpi element and its first item; every step assumes the element exists.
    const TiXmlElement *item
        = doc.RootElement()->FirstChildElement()->NextSiblingElement()->FirstChildElement("dpi")->FirstChildElement();
    // index must be the first attribute of the item as it is stored on disk.
    QCOMPARE(QByteArray(item->FirstAttribute()->Name()), QByteArray("index"));
}

// Replacing `Setting` or `SleepTime` appends the new element last, so the
// two trade places: after the sleep times change `Setting` comes first,
// after the features change `SleepTime` does.
void tst_XmlStoreProfile::functionSettingsOrder()
{
    QCOMPARE(childNames("1", "function"), QByteArrayList({ "Setting", "SleepTime" }));

    QVERIFY(m_store.setSettingFeatures(m_path, "1", "1", "0", "1", "0"));
    QCOMPARE(childNames("1", "function"), QByteArrayList({ "SleepTime", "Setting" }));
    QVERIFY(m_store.setSleepTime(m_path, "1", 300, 10));
    QCOMPARE(childNames("1", "function"), QByteArrayList({ "Setting", "SleepTime" }));

    // The outputs are preset so that a read which wrote nothing would show "x".
    char f1[8] = "x", f2[8] = "x", f3[8] = "x", f4[8] = "x";
    m_store.getSettingFeatures(m_path, "1", f1, f2, f3, f4);
    QCOMPARE(QByteArrayList({ f1, f2, f3, f4 }), QByteArrayList({ "1", "0", "1", "0" }));
    int light = -1, keyboard = -1;
    m_store.getSleepTime(m_path, "1", light, keyboard);
    QCOMPARE(light, 300);
    QCOMPARE(keyboard, 10);

    // The mouse profile keeps its defaults.
    m_store.getSleepTime(m_path, "2", light, keyboard);
    // Profile 2's sleep times keep their new-profile values, 600 and 30.
    QCOMPARE(light, 600);
    QCOMPARE(keyboard, 30);
    // n 3 names feature4, which a new mouse profile holds as 1.
    QCOMPARE(m_store.getSettingFeature(m_path, "2", 3), 1);

    // A missing profile leaves the outputs as the caller preset them.
    light = keyboard = -7;
    m_store.getSleepTime(m_path, "9", light, keyboard);
    QCOMPARE(light, -7);
    // Setting the sleep times of profile 9 is refused.
    QVERIFY(!m_store.setSleepTime(m_path, "9", 1, 1));
}

void tst_XmlStoreProfile::singleFeature_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("exists");
    QTest::newRow("feature1") << 0 << true;
    QTest::newRow("feature4") << 3 << true;
    // Only n from 0 to 3 names a feature; 4 and -1 are refused and read back as 0.
    QTest::newRow("n = 4 names nothing") << 4 << false;
    QTest::newRow("n = -1 names nothing") << -1 << false;
}

void tst_XmlStoreProfile::singleFeature()
{
    QFETCH(int, n);
    QFETCH(bool, exists);
    const QByteArray before = readBytes(QFile::decodeName(m_path));
    // The set returns true only for an n that names a feature. The read then gives 2 for that
    // feature and 0 otherwise.
    QCOMPARE(m_store.setSettingFeature(m_path, "1", n, 2), exists);
    QCOMPARE(m_store.getSettingFeature(m_path, "1", n), exists ? 2 : 0);
    // A refused set leaves the file byte for byte unchanged.
    if (!exists)
        QCOMPARE(readBytes(QFile::decodeName(m_path)), before);
}

void tst_XmlStoreProfile::resetProfileInPlace_data()
{
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<int>("deviceKind");
    QTest::newRow("first, keyboard") << QByteArray("1") << 0;
    // Both the first and the last profile are reset, so the profile's place in the file is checked
    // at both ends.
    QTest::newRow("last, mouse") << QByteArray("2") << 1;
}

// A reset profile is exactly a new one of its name, in its old place; the
// file holds nothing of what it had. An unknown profile changes nothing.
void tst_XmlStoreProfile::resetProfileInPlace()
{
    QFETCH(QByteArray, profile);
    QFETCH(int, deviceKind);
    const QString file = QFile::decodeName(m_path);
    // The bytes straight after init(), which a reset must bring back exactly.
    const QByteArray fresh = readBytes(file);
    // Edits of five kinds follow: a DPI level, a feature, a link status, the profile header and a
    // key item.
    dpiConfigInfo level;
    level.index = 1;
    level.dpiX = level.dpiY = 800;
    QVERIFY(m_store.addDpiConfig(m_path, profile, level));
    QVERIFY(m_store.setSettingFeature(m_path, profile, 0, 3));
    QVERIFY(m_store.setLightLinkStatus(m_path, profile, 1, 1));
    QVERIFY(m_store.setProfileInfo(m_path, profile, QByteArray("Profile" + profile), "/usr/bin/game", "ico"));
    QVERIFY(m_store.addCustomKeyInfo(m_path, profile, "16", "Forward", "4", "1", "0", "7"));

    const QByteArray edited = readBytes(file);
    // Profile 9 does not exist, so the reset returns false and leaves the edited bytes.
    QVERIFY(!m_store.resetProfile(m_path, "9", deviceKind));
    QCOMPARE(readBytes(file), edited);
    QVERIFY(m_store.resetProfile(m_path, profile, deviceKind));
    // The reset profile matches the one init() created, byte for byte and in the same place;
    // deviceKind matches the kind init() used for that profile.
    QCOMPARE(readBytes(file), fresh);
}

void tst_XmlStoreProfile::customColours()
{
    // Indexes 1, 2 and 1 give three swatches, the first and third sharing index 1. colorR is ten
    // times the index and colorG is one more, so index 2 has colorG 21.
    for (int index : { 1, 2, 1 }) {
        customColorInfo swatch;
        swatch.index = index;
        swatch.actionStatus = 1;
        swatch.colorR = index * 10;
        swatch.colorG = swatch.colorR + 1;
        swatch.transparentNum = 128;
        QVERIFY(m_store.addCustomColor(m_path, "1", swatch));
    }
    // Only the first of two swatches with index 1 goes.
    QVERIFY(m_store.deleteCustomColor(m_path, "1", "1"));
    // No swatch has index 7, so that delete returns false.
    QVERIFY(!m_store.deleteCustomColor(m_path, "1", "7"));
    QList<customColorInfo> swatches;
    m_store.getCustomColorList(m_path, "1", swatches);
    QCOMPARE(swatches.size(), 2);
    QCOMPARE(swatches[0].index, 2);
    QCOMPARE(swatches[0].colorG, 21);
    // The remaining index 1 swatch is the third one added, which now stands last.
    QCOMPARE(swatches[1].index, 1);
    QCOMPARE(swatches[1].transparentNum, 128);
}

void tst_XmlStoreProfile::customLightSchemes()
{
    // Creates five schemes, 0 to 4. The first two are Using with flags 0 and 1; the rest are
    // UnUsing with flag -1.
    for (int i = 0; i < 5; ++i) {
        const QByteArray index = QByteArray::number(i);
        QVERIFY(
            m_store.addCustomLight(m_path, "1", index, "Custom " + index, i < 2 ? "Using" : "UnUsing", i < 2 ? i : -1));
    }
    customLightKeyInfo key;
    copyFixedText(key.keyCode, "41");
    copyFixedText(key.codeName, "Esc");
    key.indexX = 0;
    key.indexY = 0;
    key.colorR = 255;
    key.transparentNum = 128;
    // Two keys go into scheme 1, the second at indexX 3; scheme 8 does not exist, so the third add
    // is refused.
    QVERIFY(m_store.addCustomLightKey(m_path, "1", "1", key));
    copyFixedText(key.keyCode, "4");
    copyFixedText(key.codeName, "A");
    key.indexX = 3;
    key.indexY = 1;
    QVERIFY(m_store.addCustomLightKey(m_path, "1", "1", key));
    QVERIFY(!m_store.addCustomLightKey(m_path, "1", "8", key));

    QList<customLightKeyInfo> keys;
    // Reads the keys of the scheme whose using flag is 1, which at this point is scheme 1 alone.
    m_store.getCustomLightKeysByUsingFlag(m_path, "1", "1", keys);
    QCOMPARE(keys.size(), 2);
    QCOMPARE(QByteArray(keys[1].codeName), QByteArray("A"));
    QCOMPARE(keys[1].indexX, 3);
    QCOMPARE(keys[1].colorR, 255);

    // Scheme 1 is renamed before its keys are cleared, and the new name must survive the clear.
    QVERIFY(m_store.setCustomLightName(m_path, "1", "1", "Desk"));
    // From here on, scheme 3 also holds flag 1.
    QVERIFY(m_store.setCustomLightUsing(m_path, "1", "3", "Using", 1));
    // Clearing scheme 1's keys leaves the scheme itself in place.
    QVERIFY(m_store.clearCustomLightKeys(m_path, "1", "1"));
    QVERIFY(!m_store.setCustomLightName(m_path, "1", "8", "x"));

    keys.clear();
    m_store.getCustomLightKeys(m_path, "1", "1", keys);
    QVERIFY(keys.isEmpty());
    QList<customLightInfo> schemes;
    m_store.getCustomLightList(m_path, "1", schemes);
    // All five schemes remain after the clear.
    QCOMPARE(schemes.size(), 5);
    // An emptied scheme keeps its name and state.
    QCOMPARE(QByteArray(schemes[1].name), QByteArray("Desk"));
    QCOMPARE(QByteArray(schemes[1].isUsing), QByteArray("Using"));
    QCOMPARE(schemes[1].usingFlagIndex, 1);
    QCOMPARE(QByteArray(schemes[3].isUsing), QByteArray("Using"));
    QCOMPARE(schemes[3].usingFlagIndex, 1);
    QCOMPARE(QByteArray(schemes[4].index), QByteArray("4"));
    // Scheme 4 was never changed and keeps flag -1.
    QCOMPARE(schemes[4].usingFlagIndex, -1);
}

namespace {
// Builds a key record with a code, a position, a red value and transparency 128; the caption is
// left as the record starts out.
customLightKeyInfo lightKey(const char *code, int row, int column, int red)
{
    customLightKeyInfo key;
    copyFixedText(key.keyCode, code);
    key.indexX = row;
    key.indexY = column;
    key.colorR = red;
    key.transparentNum = 128;
    return key;
}
} // namespace

// A list's keys change in one save, or not at all.
void tst_XmlStoreProfile::customLightKeysReplacedInOneSave()
{
    QVERIFY(m_store.addCustomLight(m_path, "1", "0", "Alphabets", "Using", 0));
    QVERIFY(m_store.addCustomLightKey(m_path, "1", "0", lightKey("41", 0, 0, 10)));
    QVERIFY(m_store.addCustomLightKey(m_path, "1", "0", lightKey("4", 3, 2, 20)));
    // The watch is built after the setup, so it counts only the replace below.
    SaveWatch watch;
    const QList<customLightKeyInfo> replacement { lightKey("26", 2, 2, 30), lightKey("22", 3, 3, 40),
        lightKey("7", 3, 4, 50) };
    // The results are kept and only checked after all three calls have run.
    const bool replaced = m_store.replaceCustomLightKeys(m_path, "1", "0", replacement);
    const int commits = watch.saves();

    // The bytes after the one successful replace; neither call below may change them.
    const QByteArray before = readBytes(QFile::decodeName(m_path));
    watch.setFailing(true);
    // An empty replacement made while saves fail returns false and keeps the three keys.
    const bool failed = m_store.replaceCustomLightKeys(m_path, "1", "0", {});
    watch.setFailing(false);
    // Scheme 8 does not exist, so this replace is refused.
    const bool missing = m_store.replaceCustomLightKeys(m_path, "1", "8", replacement);

    QVERIFY(replaced);
    QCOMPARE(commits, 1);
    QVERIFY(!failed);
    QVERIFY(!missing);
    QCOMPARE(readBytes(QFile::decodeName(m_path)), before);
    QList<customLightKeyInfo> keys;
    m_store.getCustomLightKeys(m_path, "1", "0", keys);
    QCOMPARE(keys.size(), 3);
    // The keys read back in the order of the replacement list.
    QCOMPARE(QByteArray(keys[0].keyCode), QByteArray("26"));
    QCOMPARE(keys[2].colorR, 50);
}

// A new profile's schemes and keys go in one save, and the file reads
// byte for byte as after the calls one scheme and one key at a time.
void tst_XmlStoreProfile::customLightSchemesInOneSave()
{
    // A folder of its own for the copy that the one-at-a-time calls edit.
    QTemporaryDir dir;
    const QByteArray oneByOne = pathIn(dir, "oneByOne.xml");
    QVERIFY(QFile::copy(QFile::decodeName(m_path), QFile::decodeName(oneByOne)));
    customLightKeyInfo marked = lightKey("4", 3, 2, 20);
    // A caption with characters XML must escape, so both paths have to escape it the same way for
    // the bytes to match.
    copyFixedText(marked.codeName, "<A & \"B\">");
    QVERIFY(m_store.addCustomLight(oneByOne, "1", "0", "Alphabets", "Using", 0));
    QVERIFY(m_store.addCustomLightKey(oneByOne, "1", "0", lightKey("41", 0, 0, 10)));
    QVERIFY(m_store.addCustomLightKey(oneByOne, "1", "0", marked));
    QVERIFY(m_store.addCustomLight(oneByOne, "1", "1", "WASD+Arrows", "Using", 1));
    QVERIFY(m_store.addCustomLightKey(oneByOne, "1", "1", lightKey("26", 2, 2, 30)));
    QVERIFY(m_store.addCustomLight(oneByOne, "1", "2", "Custom 3", "UnUsing", -1));

    // Builds one scheme, with its info and its keys, in the form addCustomLightSchemes takes.
    const auto scheme = [](const char *index, const char *name, const char *isUsing, int flag,
                            const QList<customLightKeyInfo> &keys) {
        xmlInterface::customLightScheme added;
        copyFixedText(added.info.index, index);
        copyFixedText(added.info.name, name);
        copyFixedText(added.info.isUsing, isUsing);
        added.info.usingFlagIndex = flag;
        added.keys = keys;
        return added;
    };
    // The three schemes match the calls above: the first with two keys, the second with one, and
    // the third with none.
    const QList<xmlInterface::customLightScheme> schemes { scheme("0", "Alphabets", "Using", 0,
                                                               { lightKey("41", 0, 0, 10), marked }),
        scheme("1", "WASD+Arrows", "Using", 1, { lightKey("26", 2, 2, 30) }), scheme("2", "Custom 3", "UnUsing", -1, {}) };
    SaveWatch watch;
    QVERIFY(m_store.addCustomLightSchemes(m_path, "1", schemes));
    // All the schemes and their keys are written in a single save.
    QCOMPARE(watch.saves(), 1);
    QCOMPARE(readBytes(QFile::decodeName(m_path)), readBytes(QFile::decodeName(oneByOne)));

    const QByteArray before = readBytes(QFile::decodeName(m_path));
    // Profile 9 does not exist, so the call is refused.
    QVERIFY(!m_store.addCustomLightSchemes(m_path, "9", schemes)); // no such profile
    watch.setFailing(true);
    // While saves fail the call returns false, and the file keeps the bytes written by the first
    // call.
    QVERIFY(!m_store.addCustomLightSchemes(m_path, "1", schemes));
    QCOMPARE(readBytes(QFile::decodeName(m_path)), before);
}

void tst_XmlStoreProfile::usingCustomLightIndex()
{
    // With no schemes the result is -1, and it stays -1 while every scheme is UnUsing.
    QCOMPARE(m_store.getUsingCustomLightIndex(m_path, "1"), -1);
    for (int i = 0; i < 5; ++i)
        QVERIFY(m_store.addCustomLight(m_path, "1", QByteArray::number(i), "x", "UnUsing", -1));
    QCOMPARE(m_store.getUsingCustomLightIndex(m_path, "1"), -1);
    QVERIFY(m_store.setCustomLightUsing(m_path, "1", "3", "Using", 1));
    // Marking scheme 3 as Using gives 3.
    QCOMPARE(m_store.getUsingCustomLightIndex(m_path, "1"), 3);
    QVERIFY(m_store.setCustomLightUsing(m_path, "1", "2", "Using", 0));
    // With schemes 2 and 3 both Using, with flags 0 and 1, the result is 2.
    QCOMPARE(m_store.getUsingCustomLightIndex(m_path, "1"), 2);
    // A missing profile gives -1.
    QCOMPARE(m_store.getUsingCustomLightIndex(m_path, "9"), -1);
}

// The scheme in use is named by its own index, and a key plays a macro
// whatever order its attributes stand in.
void tst_XmlStoreProfile::attributeOrderDoesNotMatter()
{
    const QByteArray path = QFile::encodeName(fixturePath("attribute_order.xml"));
    QCOMPARE(m_store.getUsingCustomLightIndex(path, "1"), 4);
    QCOMPARE(m_store.getMacroBindCount(path, "1", "3"), 1);
    customKeyInfo key;
    // Key 4's Value 3 and keyChar A are found by attribute name, not by position.
    m_store.getCustomKeyInfo(path, "1", "4", key);
    QCOMPARE(QByteArray(key.Value), QByteArray("3"));
    QCOMPARE(QByteArray(key.keyChar), QByteArray("A"));
}

// Creates a QCoreApplication rather than a GUI application and runs every slot of the class.
QTEST_GUILESS_MAIN(tst_XmlStoreProfile)
#include "tst_xmlstore_profile.moc"
