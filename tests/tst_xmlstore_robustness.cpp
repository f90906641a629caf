// What keeps user data safe: files that do not parse are never written
// back, saves are atomic and report failure, over-long attributes are cut to
// their fields, long paths work, and readers on other threads see whole
// files while the GUI thread saves.
#include "store/importtext.h"
#include "store/recordtext.h"
#include "store/regularfile.h"
#include "store/storelog.h"
#include "store/unreadablefiles.h"
#include "store/xmldocumentcache.h"
#include "store/xmlfilewriter.h"
#include "store/xmlinterface.h"
#include "storetestsupport.h"
#include "testsupport.h"

#include <atomic>
#include <climits>
#include <cstdio>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <tinyxml.h>

#include <QtTest>

using namespace storetest;

using fieldRead = std::function<QByteArray(xmlInterface &, const QByteArray &path)>;
Q_DECLARE_METATYPE(fieldRead)

namespace {
// What the commit hook saw when it stopped a save.
struct interruptedSave
{
    QString target;
    QByteArray targetContent;
} g_interrupted;

bool stopBeforeRename(const QString &target)
{
    g_interrupted.target = target;
    g_interrupted.targetContent = readBytes(target);
    return false;
}

// A profile file of the size the key-function engine works on: profiles
// with many key items and a bound macro of 50 events each.
QByteArray largeProfileFile(int profiles, int keys)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n";
    for (int p = 1; p <= profiles; ++p) {
        xml += "<config index=\"" + QByteArray::number(p)
            + "\" name=\"Alpha\" proFileAppName=\"\" proFileAppIco=\"\">"
              "<macro>";
        for (int k = 0; k < keys; ++k)
            xml += "<item keyCode=\"" + QByteArray::number(k + 4)
                + "\" keyChar=\"K\" operateType=\"1\" repeatNum=\"1\" mode=\"1\" Value=\"2\" />";
        xml += "</macro><bindMacro><macro index=\"2\" name=\"Macro2\">";
        for (int e = 0; e < 50; ++e)
            xml += "<item mark=\"0123456789abcdef\" delay=\"10\" type=\"key\" keyCode=\"4\" codeName=\"A\" "
                   "operateExplain=\"down\" />";
        xml += "</macro></bindMacro></config>\n";
    }
    return xml + "</Parameters>\n";
}
} // namespace

class tst_XmlStoreRobustness : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void bytesWrittenInPlaceWhileReadAreNotPassedForTheOldStamp();
    void unusableFileIsNeverWritten_data();
    void unusableFileIsNeverWritten();
    void nestingWithinBoundsLoads();
    void interruptedSaveKeepsOldFile();
    void saveIntoMissingFolderFails();
    void overLongAttributesAreCut_data();
    void overLongAttributesAreCut();
    void unterminatedRecordFieldsStayInTheirField();
    void cutsEndBetweenCharacters_data();
    void cutsEndBetweenCharacters();
    void longMultiByteCaptionsSurviveARoundTrip_data();
    void longMultiByteCaptionsSurviveARoundTrip();
    void documentsThatCannotBeReadBackAreNotSaved_data();
    void documentsThatCannotBeReadBackAreNotSaved();
    void documentsTheReaderWouldRefuseAreNotSaved_data();
    void documentsTheReaderWouldRefuseAreNotSaved();
    void longPathsWork();
    void readersOnOtherThreadsSeeWholeFiles();
    void changesMadeOutsideTheStoreAreSeen();
    void ownSaveIsNotParsedAgain();
    void foundElementOutlivesChanges();
    void specialFilesAreRefusedAtOnce_data();
    void specialFilesAreRefusedAtOnce();
    void regularFilesAreReadUpToTheirBound_data();
    void regularFilesAreReadUpToTheirBound();

private:
    // Every line the store logged since the test case began.
    QString storeLines() const;

    ScopedDataHome m_home;
};

namespace {
QStringList g_storeLines;
QMutex g_storeLinesMutex;

void captureStoreLine(const QString &text)
{
    QMutexLocker lock(&g_storeLinesMutex);
    g_storeLines.append(text);
}
} // namespace

void tst_XmlStoreRobustness::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    setStoreLogSink(&captureStoreLine);
}

void tst_XmlStoreRobustness::cleanup()
{
    xmlFileWriter::setCommitHookForTests(nullptr);
}

QString tst_XmlStoreRobustness::storeLines() const
{
    QMutexLocker lock(&g_storeLinesMutex);
    return g_storeLines.join('\n');
}

void tst_XmlStoreRobustness::unusableFileIsNeverWritten_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("cut off in the second profile") << readBytes(fixturePath("truncated_profile.xml"));
    QTest::newRow("mismatched end tag") << QByteArray(
        "<?xml version=\"1.0\" ?>\n<Parameters profileIndex=\"1\">\n"
        "<config index=\"5\" name=\"A\"><macro></config></macro>\n</Parameters>\n");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("not XML") << QByteArray("\x00\x01garbage\xff", 11);
    // TinyXML takes the quote after the lead byte as part of the character
    // and reads the rest of the file as something else.
    QTest::newRow("a lone UTF-8 lead byte in a name")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n"
                      "<config index=\"5\" name=\"A\xC3\" proFileAppName=\"\" proFileAppIco=\"\" />\n"
                      "<config index=\"6\" name=\"B\" proFileAppName=\"\" proFileAppIco=\"\" />\n</Parameters>\n");
    QTest::newRow("Latin-1 bytes in a file that declares it")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n<Parameters profileIndex=\"1\">\n"
                      "<config index=\"5\" name=\"Gr\xFC\xDF\" proFileAppName=\"\" proFileAppIco=\"\" />\n"
                      "</Parameters>\n");
    // TinyXML would recurse once per level and overflow the stack.
    QTest::newRow("nested 100000 levels deep")
        << QByteArray("<?xml version=\"1.0\" ?>\n<Parameters profileIndex=\"1\">")
            + QByteArray("<config>").repeated(100000) + QByteArray("</config>").repeated(100000) + "</Parameters>\n";
    // TinyXML ends a node that opens with "<?" or "<1" at the first ">",
    // whatever follows: what comes after is parsed, and nests.
    const QByteArray deep = QByteArray("<config>").repeated(200000) + QByteArray("</config>").repeated(200000);
    QTest::newRow("\"<?x >\" then 200000 levels") << QByteArray("<?xml version=\"1.0\" ?>\n<?x >") + deep;
    QTest::newRow("\"<?x >\" inside the root then 200000 levels")
        << QByteArray("<?xml version=\"1.0\" ?>\n<Parameters profileIndex=\"1\"><?x >") + deep + "</Parameters>\n";
    QTest::newRow("a quote in an unknown node then 200000 levels")
        << QByteArray("<?xml version=\"1.0\" ?>\n<Parameters profileIndex=\"1\"><1 '>") + deep + "'</Parameters>\n";
    QTest::newRow("larger than 32 MB") << QByteArray("<?xml version=\"1.0\" ?>\n<Parameters profileIndex=\"1\"><!--")
            + QByteArray(32 * 1024 * 1024, 'x') + "--></Parameters>\n";
}

// A writer that saved what TinyXML managed to read of a broken file would
// throw away everything after the damage. The file stays as it is, readers
// see no profile, and the refusal is logged.
void tst_XmlStoreRobustness::unusableFileIsNeverWritten()
{
    QFETCH(QByteArray, content);
    unreadableFiles::instance().forgetForTests();
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath("zevrinProFile.xml"), content));
    const QByteArray path = pathIn(dir, "zevrinProFile.xml");
    const QByteArray source = copyFixture(dir, "index_vs_name.xml");
    xmlInterface store;
    QVERIFY(!store.isReadable(path));
    QVERIFY(store.isReadable(source));

    QVERIFY(!store.setProfileIndex(path, 3));
    QVERIFY(!store.createProfile(path, "6", "Profile6", "", "", 0));
    QVERIFY(!store.deleteElement(path, "5"));
    QVERIFY(!store.renameElement(path, "5", "x"));
    QVERIFY(!store.addCustomKeyInfo(path, "5", "4", "A", "0", "1", "1", "4"));
    QVERIFY(!store.replaceCustomKeyInfo(path, "5", "4", "A", "0", "1", "1", "4"));
    QVERIFY(!store.setLightUsingIndex(path, "5", 0, 1));
    QVERIFY(!store.setSleepTime(path, "5", 1, 1));
    QVERIFY(!store.addMacro(path, "1", "Macro1"));
    QVERIFY(!store.importElement(path, source, "2"));
    QCOMPARE(readBytes(QFile::decodeName(path)), content);

    QCOMPARE(store.getProfileIndex(path), 1);
    indexNameList list;
    store.getProfileList(path, list);
    QVERIFY(list.isEmpty());
    QCOMPARE(store.getMacroBindCount(path, "5", "2"), -1);
    // Nor does it serve as a source.
    QVERIFY(!store.exportElement(path, source, "5", false, 0));

    const QString log = storeLines();
    QVERIFY2(log.contains(QString("%1 cannot be read").arg(QFile::decodeName(path))), qPrintable(log.right(500)));
    QVERIFY(log.contains("addCustomKeyInfo refused to change it"));
    // Told to the user once, however often it was read.
    QCOMPARE(unreadableFiles::instance().takeNew(), QStringList { QFile::decodeName(path) });
}

// The nesting count is no parser: comments, declarations, self-closing
// elements and quoted ">" and "/" must not make a sound file look deep.
void tst_XmlStoreRobustness::nestingWithinBoundsLoads()
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<!DOCTYPE Parameters>\n"
                     "<Parameters profileIndex=\"4\">";
    for (int i = 0; i < 300; ++i)
        xml += "<!-- <a><b><c> --><![CDATA[<d><e>]]><item Value=\"a>b/\" keyChar='/>' />";
    xml += QByteArray("<config index=\"1\">").repeated(250) + QByteArray("</config>").repeated(250);
    xml += "</Parameters>\n";
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath("zevrinProFile.xml"), xml));
    const int linesBefore = storeLines().size();
    xmlInterface store;
    QCOMPARE(store.getProfileIndex(pathIn(dir, "zevrinProFile.xml")), 4);
    QVERIFY(!storeLines().mid(linesBefore).contains("cannot be read"));
}

// The hook stops the save after the new content is written to its
// temporary file and before that file replaces the target, as a crash or a
// full disk would: the old file is whole, the caller hears of it and no
// temporary file stays behind.
void tst_XmlStoreRobustness::interruptedSaveKeepsOldFile()
{
    QTemporaryDir dir;
    const QByteArray path = copyFixture(dir, "index_vs_name.xml", "zevrinProFile.xml");
    const QByteArray before = readBytes(QFile::decodeName(path));
    xmlInterface store;
    proFileInfo header;
    store.getProfileInfo(path, "2", header);

    xmlFileWriter::setCommitHookForTests(&stopBeforeRename);
    QVERIFY(!store.setProfileInfo(path, "2", "Changed", "", ""));
    QVERIFY(!store.replaceCustomKeyInfo(path, "2", "4", "A", "6", "1", "1", "text"));
    QVERIFY(!store.createXmlFile(path));
    QCOMPARE(g_interrupted.target, QFile::decodeName(path));
    QCOMPARE(g_interrupted.targetContent, before);
    QCOMPARE(readBytes(QFile::decodeName(path)), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    store.getProfileInfo(path, "2", header);
    QCOMPARE(QByteArray(header.name), QByteArray("Second"));
    QVERIFY(storeLines().contains("interrupted before the rename"));

    xmlFileWriter::setCommitHookForTests(nullptr);
    QVERIFY(store.setProfileInfo(path, "2", "Changed", "", ""));
    store.getProfileInfo(path, "2", header);
    QCOMPARE(QByteArray(header.name), QByteArray("Changed"));
}

void tst_XmlStoreRobustness::saveIntoMissingFolderFails()
{
    QTemporaryDir dir;
    xmlInterface store;
    QVERIFY(!store.createXmlFile(pathIn(dir, "no/such/folder/zevrinProFile.xml")));
    // A folder where the file should be is unusable, not a file to replace.
    QVERIFY(QDir(dir.path()).mkdir("zevrinMacro.xml"));
    QVERIFY(!store.addMacro(pathIn(dir, "zevrinMacro.xml"), "1", "Macro1"));
    QVERIFY(QFileInfo(dir.filePath("zevrinMacro.xml")).isDir());
}

void tst_XmlStoreRobustness::overLongAttributesAreCut_data()
{
    QTest::addColumn<fieldRead>("read");
    QTest::addColumn<QByteArray>("expected");
    const char *const profile = "123456789012";
    auto header = [profile](int field) {
        return fieldRead([profile, field](xmlInterface &s, const QByteArray &p) {
            proFileInfo info;
            s.getProfileInfo(p, profile, info);
            const char *fields[] = { info.index, info.name, info.proFileAppName, info.proFileAppIco };
            return QByteArray(fields[field]);
        });
    };
    QTest::newRow("profile index") << header(0) << QByteArray("1234567");
    QTest::newRow("profile name") << header(1) << QByteArray(127, 'N');
    QTest::newRow("profile application") << header(2) << QByteArray(255, 'A');
    QTest::newRow("profile icon") << header(3) << QByteArray(255, 'I');

    auto key = [profile](int field) {
        return fieldRead([profile, field](xmlInterface &s, const QByteArray &p) {
            customKeyInfo info;
            s.getCustomKeyInfo(p, profile, "4", info);
            const char *fields[] = { info.keyChar, info.operateType, info.repeatNum, info.mode, info.Value };
            return QByteArray(fields[field]);
        });
    };
    QTest::newRow("key caption") << key(0) << QByteArray(63, 'k');
    QTest::newRow("operate type") << key(1) << QByteArray(7, 'o');
    QTest::newRow("repeat count") << key(2) << QByteArray(7, 'r');
    QTest::newRow("mode") << key(3) << QByteArray(7, 'm');
    QTest::newRow("value") << key(4) << QByteArray(5119, 'V');

    auto event = [profile](int field) {
        return fieldRead([profile, field](xmlInterface &s, const QByteArray &p) {
            QList<macroEventInfo> events;
            s.getBindMacroEvents(p, profile, "2", events);
            if (events.size() != 1)
                return QByteArray("wrong count");
            const macroEventInfo &e = events.first();
            const char *fields[] = { e.mark, e.delay, e.type, e.keyCode, e.codeName, e.operateExplain };
            return QByteArray(fields[field]);
        });
    };
    QTest::newRow("event mark") << event(0) << QByteArray(63, 'M');
    QTest::newRow("event delay") << event(1) << QByteArray(15, 'd');
    QTest::newRow("event type") << event(2) << QByteArray(15, 't');
    QTest::newRow("event key code") << event(3) << QByteArray(15, 'c');
    QTest::newRow("event name") << event(4) << QByteArray(63, 'n');
    QTest::newRow("event direction") << event(5) << QByteArray(63, 'e');

    QTest::newRow("macro name") << fieldRead([](xmlInterface &s, const QByteArray &p) {
        macroInfo info;
        s.getMacroInfo(p, "2", info);
        return QByteArray(info.name);
    }) << QByteArray(47, 'x');
    QTest::newRow("list name") << fieldRead([](xmlInterface &s, const QByteArray &p) {
        indexNameList list;
        s.getMacroList(p, list);
        return list.size() == 2 ? list.first().second : QByteArray("wrong count");
    }) << QByteArray(63, 'x');
    QTest::newRow("feature text") << fieldRead([profile](xmlInterface &s, const QByteArray &p) {
        char f1[8] = {}, f2[8] = {}, f3[8] = {}, f4[8] = {};
        s.getSettingFeatures(p, profile, f1, f2, f3, f4);
        return QByteArray(f1);
    }) << QByteArray(7, 'f');

    auto scheme = [profile](int field) {
        return fieldRead([profile, field](xmlInterface &s, const QByteArray &p) {
            QList<customLightInfo> list;
            s.getCustomLightList(p, profile, list);
            if (list.size() != 1)
                return QByteArray("wrong count");
            const char *fields[] = { list.first().index, list.first().name, list.first().isUsing };
            return field < 3 ? QByteArray(fields[field]) : QByteArray::number(list.first().usingFlagIndex);
        });
    };
    QTest::newRow("scheme index") << scheme(0) << QByteArray("000000000000000");
    QTest::newRow("scheme name") << scheme(1) << QByteArray(63, 'S');
    QTest::newRow("scheme state") << scheme(2) << QByteArray(15, 'U');
    QTest::newRow("number beyond int saturates") << scheme(3) << QByteArray::number(INT_MAX);

    auto lightKey = [profile](int field) {
        return fieldRead([profile, field](xmlInterface &s, const QByteArray &p) {
            QList<customLightKeyInfo> keys;
            s.getCustomLightKeys(p, profile, "0000000000000000001", keys);
            if (keys.size() != 1)
                return QByteArray("wrong count");
            return field == 0 ? QByteArray(keys.first().keyCode)
                : field == 1  ? QByteArray(keys.first().codeName)
                              : QByteArray::number(keys.first().indexX);
        });
    };
    QTest::newRow("light key code") << lightKey(0) << QByteArray(15, 'K');
    QTest::newRow("light key name") << lightKey(1) << QByteArray(63, 'C');
    QTest::newRow("negative number beyond int saturates") << lightKey(2) << QByteArray::number(INT_MIN);
}

void tst_XmlStoreRobustness::overLongAttributesAreCut()
{
    QFETCH(fieldRead, read);
    QFETCH(QByteArray, expected);
    xmlInterface store;
    QCOMPARE(read(store, QFile::encodeName(fixturePath("overlong.xml"))), expected);
}

// A caller's record whose field has no NUL (filled to the brim) writes the
// field's bytes, not whatever follows it in memory.
void tst_XmlStoreRobustness::unterminatedRecordFieldsStayInTheirField()
{
    QTemporaryDir dir;
    const QByteArray path = pathIn(dir, "zevrinMacro.xml");
    xmlInterface store;
    QVERIFY(store.createXmlFile(path));
    QVERIFY(store.addMacro(path, "1", "Macro1"));
    macroEventInfo event = makeEvent("", "10", "key", "4", "A", "down");
    memset(event.mark, 'm', sizeof event.mark);
    QVERIFY(store.addMacroEvents(path, { event }, "1"));

    TiXmlDocument doc;
    QVERIFY(doc.LoadFile(path.constData()));
    const TiXmlElement *item = doc.RootElement()->FirstChildElement()->FirstChildElement();
    QCOMPARE(QByteArray(item->Attribute("mark")), QByteArray(sizeof event.mark, 'm'));
    QCOMPARE(QByteArray(item->Attribute("delay")), QByteArray("10"));
}

void tst_XmlStoreRobustness::cutsEndBetweenCharacters_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray umlauts = QString(40, QChar(0xC4)).toUtf8(); // "Ä", two bytes each
    QTest::newRow("two-byte character across the end") << umlauts << 64 << umlauts.left(62);
    QTest::newRow("two-byte characters that fit") << umlauts << 63 << umlauts.left(62);
    QTest::newRow("three-byte character across the end")
        << QString(50, QChar(0x20AC)).toUtf8() << 128 << QString(42, QChar(0x20AC)).toUtf8();
    const QByteArray emoji = QString::fromUtf8("\xF0\x9F\x8E\xB9").toUtf8().repeated(5);
    QTest::newRow("four-byte character across the end") << emoji << 8 << emoji.left(4);
    QTest::newRow("one character that never fits") << emoji << 4 << QByteArray();
    QTest::newRow("ASCII") << QByteArray(70, 'a') << 64 << QByteArray(63, 'a');
    QTest::newRow("short text") << QByteArray("\xC3\x84x") << 64 << QByteArray("\xC3\x84x");
}

// Every record field of the store is filled here: a field cut inside a
// character holds a lone lead byte, which the next save writes to the file.
void tst_XmlStoreRobustness::cutsEndBetweenCharacters()
{
    QFETCH(QByteArray, text);
    QFETCH(int, size);
    QFETCH(QByteArray, expected);
    QByteArray field(size, 'x');
    copyFixedText(field.data(), std::size_t(size), text.constData());
    QCOMPARE(QByteArray(field.constData()), expected);
    QCOMPARE(utf8Fitting(QString::fromUtf8(text), std::size_t(size)), expected);
}

void tst_XmlStoreRobustness::longMultiByteCaptionsSurviveARoundTrip_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("kept");
    QTest::newRow("40 two-byte A-umlauts in a 64-byte field") << QString(40, QChar(0xC4)) << QString(31, QChar(0xC4));
    QTest::newRow("30 three-byte euro signs in a 64-byte field")
        << QString(30, QChar(0x20AC)) << QString(21, QChar(0x20AC));
}

// A macro's events are read into records and written back whenever the page
// changes the macro: what comes back is the caption cut to its field, and
// the file still reads, with every macro in it.
void tst_XmlStoreRobustness::longMultiByteCaptionsSurviveARoundTrip()
{
    QFETCH(QString, caption);
    QFETCH(QString, kept);
    QTemporaryDir dir;
    const QByteArray path = pathIn(dir, "zevrinMacro.xml");
    const QByteArray eventXml = "<item mark=\"aaaaaaaaaaaaaaaa\" delay=\"10\" type=\"key\" keyCode=\"4\" codeName=\""
        + caption.toUtf8() + "\" operateExplain=\"down\" />";
    QVERIFY(writeBytes(QFile::decodeName(path),
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n<macro index=\"1\" "
        "name=\"Long\">"
            + eventXml + "</macro>\n<macro index=\"2\" name=\"Other\" />\n</Parameters>\n"));
    xmlInterface store;
    QList<macroEventInfo> events;
    store.getMacroEvents(path, "1", events);
    QCOMPARE(events.size(), 1);
    QCOMPARE(QString::fromUtf8(events.first().codeName), kept);

    QVERIFY(store.replaceMacroEvents(path, "1", events));
    const QByteArray saved = readBytes(QFile::decodeName(path));
    QVERIFY(isValidUtf8(saved.constData(), std::size_t(saved.size())));
    QVERIFY(store.addMacro(path, "3", "Third"));
    indexNameList list;
    store.getMacroList(path, list);
    QCOMPARE(list.size(), 3);
    events.clear();
    store.getMacroEvents(path, "1", events);
    QCOMPARE(events.size(), 1);
    QCOMPARE(QString::fromUtf8(events.first().codeName), kept);
}

void tst_XmlStoreRobustness::documentsThatCannotBeReadBackAreNotSaved_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("lone lead byte") << QByteArray("Ab\xC3");
    QTest::newRow("lead byte before a quote") << QByteArray("\xC3\"");
    QTest::newRow("stray continuation byte") << QByteArray("\x84x");
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF");
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80");
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80");
    QTest::newRow("Latin-1") << QByteArray("Gr\xFC\xDF");
}

// Writers take bytes as they come. A value that is not UTF-8 would make the
// whole file unreadable at the next read, so the save is refused: the caller
// hears of it, the old file stays byte for byte and nothing is left beside it.
void tst_XmlStoreRobustness::documentsThatCannotBeReadBackAreNotSaved()
{
    QFETCH(QByteArray, name);
    QTemporaryDir dir;
    const QByteArray path = copyFixture(dir, "index_vs_name.xml", "zevrinProFile.xml");
    const QByteArray before = readBytes(QFile::decodeName(path));
    xmlInterface store;

    QVERIFY(!store.setProfileInfo(path, "2", name, "", ""));
    QVERIFY(!store.renameElement(path, "2", name));
    QVERIFY(!store.replaceCustomKeyInfo(path, "2", "4", name, "0", "1", "1", "4"));
    QCOMPARE(readBytes(QFile::decodeName(path)), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    QVERIFY(storeLines().contains("would not be valid UTF-8"));

    proFileInfo header;
    store.getProfileInfo(path, "2", header);
    QCOMPARE(QByteArray(header.name), QByteArray("Second"));
    QVERIFY(store.setProfileInfo(path, "2", "Gr\xC3\xBC\xC3\x9F", "", ""));
}

void tst_XmlStoreRobustness::documentsTheReaderWouldRefuseAreNotSaved_data()
{
    QTest::addColumn<int>("levels");
    QTest::addColumn<int>("siblings");
    QTest::addColumn<QString>("reason");
    QTest::newRow("nested 300 levels") << 300 << 1 << "nest deeper than 256 levels";
    QTest::newRow("250 levels and 40,000 elements, 40 MB once indented")
        << 250 << 40000 << "larger than the 32 MB the program reads back";
    QTest::newRow("250 levels and 100 elements") << 250 << 100 << QString();
}

// A save the store's reader would refuse at the next read (too large once
// indented, nested too deep) would cost every profile of the file then: it
// is refused whole now, the old file stays, and the reason is logged.
void tst_XmlStoreRobustness::documentsTheReaderWouldRefuseAreNotSaved()
{
    QFETCH(int, levels);
    QFETCH(int, siblings);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QByteArray path = copyFixture(dir, "index_vs_name.xml", "zevrinProFile.xml");
    const QByteArray before = readBytes(QFile::decodeName(path));
    auto doc = std::make_shared<TiXmlDocument>();
    QVERIFY(xmlDocumentCache::load(path.constData(), *doc, nullptr, nullptr) == xmlLoadResult::Loaded);
    TiXmlElement *inner = doc->RootElement();
    for (int i = 0; i < levels; ++i)
        inner = inner->LinkEndChild(new TiXmlElement("a"))->ToElement();
    for (int i = 0; i < siblings; ++i)
        inner->LinkEndChild(new TiXmlElement("b"));
    const int linesBefore = storeLines().size();
    const bool saved = xmlFileWriter::save(path.constData(), doc);
    if (reason.isEmpty()) {
        // Within the bounds: saved, and read back.
        QVERIFY(saved);
        xmlDocumentCache::instance().invalidate(path.constData());
        TiXmlDocument read;
        QVERIFY(xmlDocumentCache::load(path.constData(), read, nullptr, nullptr) == xmlLoadResult::Loaded);
        return;
    }
    QVERIFY(!saved);
    QCOMPARE(readBytes(QFile::decodeName(path)), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    QVERIFY2(storeLines().mid(linesBefore).contains(reason), qPrintable(storeLines().right(300)));
}

void tst_XmlStoreRobustness::longPathsWork()
{
    QTemporaryDir dir;
    QString folder = dir.path();
    while (folder.size() < 1500)
        folder += "/" + QString(200, QLatin1Char('p'));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray path = QFile::encodeName(folder + "/zevrinProFile.xml");
    QVERIFY(path.size() > 1500);

    xmlInterface store;
    QVERIFY(store.createXmlFile(path));
    QVERIFY(store.createProfile(path, "1", "Profile1", "", "", 0));
    QVERIFY(store.addCustomKeyInfo(path, "1", "4", "A", "0", "1", "1", "5"));
    customKeyInfo key;
    store.getCustomKeyInfo(path, "1", "4", key);
    QCOMPARE(QByteArray(key.Value), QByteArray("5"));
    const QByteArray exported = QFile::encodeName(folder + "/export.xml");
    QVERIFY(store.createXmlFile(exported));
    QVERIFY(store.exportElement(path, exported, "1", false, 0));
    QVERIFY(store.findElement(exported, "1"));
}

// A macro player reads its bound macro while the GUI thread saves the same
// profile file over and over: every read sees the file before or after a
// save, never a part of it.
void tst_XmlStoreRobustness::readersOnOtherThreadsSeeWholeFiles()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath("zevrinProFile.xml"), largeProfileFile(8, 100)));
    const QByteArray path = pathIn(dir, "zevrinProFile.xml");
    xmlInterface store;

    std::atomic<bool> stop { false };
    std::atomic<int> reads { 0 };
    std::atomic<int> torn { 0 };
    std::thread player([&] {
        xmlInterface reader;
        while (!stop.load()) {
            proFileInfo header;
            qstrcpy(header.name, "unset");
            reader.getProfileInfo(path, "8", header);
            QList<macroEventInfo> events;
            reader.getBindMacroEvents(path, "8", "2", events);
            const QByteArray name(header.name);
            if ((name != "Alpha" && name != "Omega") || events.size() != 50)
                ++torn;
            ++reads;
        }
    });
    for (int i = 0; i < 60; ++i)
        QVERIFY(store.setProfileInfo(path, "8", i % 2 ? "Alpha" : "Omega", "", ""));
    QTRY_VERIFY(reads.load() > 60);
    stop = true;
    player.join();
    QCOMPARE(torn.load(), 0);
}

void tst_XmlStoreRobustness::changesMadeOutsideTheStoreAreSeen()
{
    QTemporaryDir dir;
    const QByteArray path = copyFixture(dir, "index_vs_name.xml", "zevrinProFile.xml");
    xmlInterface store;
    auto nameOf2 = [&] {
        proFileInfo header;
        qstrcpy(header.name, "none");
        store.getProfileInfo(path, "2", header);
        return QByteArray(header.name);
    };
    QCOMPARE(nameOf2(), QByteArray("Second"));

    // Rewritten in place by another program.
    QByteArray content = readBytes(QFile::decodeName(path));
    QVERIFY(writeBytes(QFile::decodeName(path), content.replace("name=\"Second\"", "name=\"Rewritten\"")));
    QCOMPARE(nameOf2(), QByteArray("Rewritten"));

    // Replaced by another file of the same size.
    QVERIFY(writeBytes(dir.filePath("other.xml"), content.replace("name=\"Rewritten\"", "name=\"Replaced!\"")));
    QVERIFY(::rename(qPrintable(dir.filePath("other.xml")), path.constData()) == 0);
    QCOMPARE(nameOf2(), QByteArray("Replaced!"));

    QVERIFY(QFile::remove(QFile::decodeName(path)));
    QCOMPARE(nameOf2(), QByteArray("none"));
}

// What the store just saved serves the next reads as it is; a change by
// another hand after the save is still seen.
void tst_XmlStoreRobustness::ownSaveIsNotParsedAgain()
{
    QTemporaryDir dir;
    const QByteArray path = copyFixture(dir, "index_vs_name.xml", "zevrinProFile.xml");
    xmlInterface store;
    QVERIFY(store.setProfileIndex(path, 3));
    const uint64_t parsesAfterSave = xmlDocumentCache::parseCount();
    QCOMPARE(store.getProfileIndex(path), 3);
    proFileInfo header;
    store.getProfileInfo(path, "2", header);
    QCOMPARE(QByteArray(header.name), QByteArray("Second"));
    QCOMPARE(xmlDocumentCache::parseCount(), parsesAfterSave);

    QByteArray content = readBytes(QFile::decodeName(path));
    QVERIFY(writeBytes(QFile::decodeName(path), content.replace("profileIndex=\"3\"", "profileIndex=\"12\"")));
    QCOMPARE(store.getProfileIndex(path), 12);
    QCOMPARE(xmlDocumentCache::parseCount(), parsesAfterSave + 1);
}

// The element findElement hands out stays readable while its file changes
// or goes away; its document is freed with the last pointer.
void tst_XmlStoreRobustness::foundElementOutlivesChanges()
{
    QTemporaryDir dir;
    const QByteArray path = copyFixture(dir, "index_vs_name.xml");
    xmlInterface store;
    const std::shared_ptr<const TiXmlElement> profile = store.findElement(path, "2");
    QVERIFY(profile);
    QVERIFY(store.deleteElement(path, "2"));
    QVERIFY(QFile::remove(QFile::decodeName(path)));
    QVERIFY(!store.findElement(path, "2"));
    QCOMPARE(QByteArray(profile->Attribute("name")), QByteArray("Second"));
}

void tst_XmlStoreRobustness::specialFilesAreRefusedAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link to a FIFO") << "link:fifo";
    QTest::newRow("a link to /dev/zero") << "link:/dev/zero";
    QTest::newRow("a link to /dev/urandom") << "link:/dev/urandom";
    QTest::newRow("a folder") << "folder";
}

// A FIFO named like a profile would hold the reader until some writer came,
// and /dev/zero would be read without end. The store and the import check
// read in another thread here, so that a reader that waits shows as a
// failure, not as a test that never ends; the file is refused, reported,
// and left as it is.
void tst_XmlStoreRobustness::specialFilesAreRefusedAtOnce()
{
    QFETCH(QString, kind);
    unreadableFiles::instance().forgetForTests();
    QTemporaryDir dir;
    const QString path = dir.filePath("zevrinProFile.xml");
    const QString fifo = dir.filePath("pipe");
    if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir("zevrinProFile.xml"));
    if (kind.endsWith("fifo"))
        QCOMPARE(mkfifo(QFile::encodeName(kind == "fifo" ? path : fifo).constData(), 0600), 0);
    if (kind.startsWith("link:"))
        QVERIFY(QFile::link(kind == "link:fifo" ? fifo : kind.mid(5), path));
    const QByteArray encoded = QFile::encodeName(path);

    std::atomic<bool> done { false };
    bool readable = true;
    importText::Fault fault = importText::Fault::OtherEncoding;
    std::thread reader([&] {
        xmlInterface store;
        readable = store.isReadable(encoded);
        fault = importText::check(path);
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done.load(), 10000);
    // A reader that waited in spite of all is released, so the test can end.
    for (const QString &pipe : { path, fifo }) {
        const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    reader.join();
    QVERIFY(!readable);
    QCOMPARE(int(fault), int(importText::Fault::None));
    QCOMPARE(unreadableFiles::instance().takeNew(), QStringList { path });
    QVERIFY2(storeLines().contains(QString("%1 cannot be read (it is").arg(path)), qPrintable(storeLines().right(300)));
    const QFileInfo info(path);
    QVERIFY(kind == "folder" ? info.isDir() : !info.isFile());

    regularFile::Refusal refusal = regularFile::Refusal::None;
    QByteArray bytes("kept");
    QVERIFY(!regularFile::read(path, 1024, &bytes, &refusal));
    QCOMPARE(int(refusal), int(regularFile::Refusal::NotRegular));
    QCOMPARE(bytes, QByteArray("kept"));

    // Nor is a new document renamed over it. Not tried through a link to a
    // real device: a store that regressed would replace the device itself
    // when the tests run as root.
    if (kind.startsWith("link:/dev/"))
        return;
    xmlInterface store;
    QVERIFY(!store.createXmlFile(encoded.constData()));
    QCOMPARE(QFileInfo(path).isSymLink(), kind.startsWith("link:"));
    QVERIFY(kind == "folder" ? QFileInfo(path).isDir() : !QFileInfo(path).isFile());
    if (kind == "fifo") {
        struct stat after {};
        QVERIFY(::lstat(encoded.constData(), &after) == 0 && S_ISFIFO(after.st_mode));
    }
}

void tst_XmlStoreRobustness::regularFilesAreReadUpToTheirBound_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("refusal");
    QTest::newRow("empty") << 0 << int(regularFile::Refusal::None);
    QTest::newRow("at the bound") << 4096 << int(regularFile::Refusal::None);
    QTest::newRow("one byte over") << 4097 << int(regularFile::Refusal::TooLarge);
    QTest::newRow("missing") << -1 << int(regularFile::Refusal::Missing);
}

void tst_XmlStoreRobustness::regularFilesAreReadUpToTheirBound()
{
    QFETCH(int, size);
    QFETCH(int, refusal);
    QTemporaryDir dir;
    const QString path = dir.filePath("file.xml");
    const QByteArray content(qMax(size, 0), 'x');
    if (size >= 0)
        QVERIFY(writeBytes(path, content));
    regularFile::Refusal got = regularFile::Refusal::Failed;
    QString why;
    QByteArray bytes;
    QCOMPARE(regularFile::read(path, 4096, &bytes, &got, &why), refusal == int(regularFile::Refusal::None));
    QCOMPARE(int(got), refusal);
    QCOMPARE(bytes, refusal == int(regularFile::Refusal::None) ? content : QByteArray());
    QCOMPARE(why.isEmpty(), refusal == int(regularFile::Refusal::None));
}

// Another program rewrites the file in place, at its size, while the store
// reads its bytes (a profile switch patches them and pairs them with the
// document it keeps for the stamp): the bytes are refused, or come with the
// stamp of the version they are of, never with that of the version before.
void tst_XmlStoreRobustness::bytesWrittenInPlaceWhileReadAreNotPassedForTheOldStamp()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("zevrinProFile.xml");
    const QByteArray before = "<Parameters profileIndex=\"1\"><config index=\"1\" name=\"Old\"/></Parameters>\n";
    const QByteArray rewritten = "<Parameters profileIndex=\"1\"><config index=\"1\" name=\"New\"/></Parameters>\n";
    QCOMPARE(before.size(), rewritten.size());
    QVERIFY(storetest::writeBytes(path, before));
    // A version of long ago, so that the rewrite shows in the times however
    // coarse the clock of the file system is.
    const QByteArray native = QFile::encodeName(path);
    const struct timespec old[2] = { { 1000000000, 0 }, { 1000000000, 0 } };
    QCOMPARE(::utimensat(AT_FDCWD, native.constData(), old, 0), 0);
    xmlFileStamp stampBefore;
    QVERIFY(xmlDocumentCache::stampOfPath(native.constData(), &stampBefore));

    QByteArray bytes;
    xmlFileStamp stamp;
    QString error;
    const xmlLoadResult result = xmlDocumentCache::readBytesTo(
        native.constData(),
        [&](int64_t size) -> char * {
            QFile other(path);
            if (!other.open(QIODevice::ReadWrite) || other.write(rewritten) != rewritten.size())
                return nullptr;
            other.close();
            bytes.resize(int(size));
            return bytes.data();
        },
        &stamp, &error);
    xmlFileStamp now;
    QVERIFY(xmlDocumentCache::stampOfPath(native.constData(), &now));
    QVERIFY(now != stampBefore);
    if (result == xmlLoadResult::Loaded) {
        QCOMPARE(bytes, rewritten);
        QVERIFY2(stamp == now, "bytes of the new version passed with the stamp of the old one");
    } else {
        QCOMPARE(result, xmlLoadResult::Unusable);
    }
}

QTEST_GUILESS_MAIN(tst_XmlStoreRobustness)
#include "tst_xmlstore_robustness.moc"
