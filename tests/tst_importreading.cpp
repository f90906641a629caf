// What an import's check, the key engine and the on-board encoder each read of one stored key item: the same
// thing, or the import refuses the item. And every key item the program ships reads as its import takes it.
#include <QDirIterator>
#include <QtTest>

#include "hid/keyfunctionengine.h"
#include "hidtestsupport.h"
#include "keys/keyassignment.h"
#include "keys/mousekeyreport.h"
#include "linktestsupport.h"
#include "onboard/onboarddownload.h"
#include "store/importsource.h"
#include "testsupport.h"

using namespace linktest;

namespace {
const QByteArray kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n";

QByteArray profileWith(const QByteArray &keyCode, const QByteArray &type, const QByteArray &value)
{
    return kHead + "<config index=\"1\" name=\"Shared\" proFileAppName=\"\" proFileAppIco=\"\">\n<macro>\n"
        + "<item keyCode=\"" + keyCode + "\" keyChar=\"K\" operateType=\"" + type
        + "\" repeatNum=\"1\" mode=\"1\" Value=\"" + value + "\" />\n</macro>\n</config>\n</Parameters>\n";
}

customKeyInfo preset()
{
    customKeyInfo info;
    keyAssignment::presetNoAssignment(info);
    return info;
}

// What the import's check says of the file's one key item: refused, the program it would name in its
// question, or the type it takes.
QString checkSays(const QByteArray &file)
{
    importSource doc;
    if (doc.loadBytes(file) != importSource::Fault::None)
        return QStringLiteral("unreadable file");
    const QList<customKeyInfo> items = doc.keyItems("1", preset());
    if (items.size() != 1)
        return QStringLiteral("%1 items").arg(items.size());
    if (!keyAssignment::isImportable(items.first()))
        return QStringLiteral("refused");
    if (keyAssignment::operateType(items.first()) == KeyOperateType::KeyWithApp)
        return QStringLiteral("asks for ") + QString::fromUtf8(items.first().Value);
    return QStringLiteral("type %1").arg(static_cast<int>(keyAssignment::operateType(items.first())));
}

// A profile whose key 30 plays bound macro 1 (one key press) in the given mode and repeat count.
QByteArray profileWithMacroKey(const QByteArray &mode, const QByteArray &repeat)
{
    return kHead + "<config index=\"1\" name=\"Shared\" proFileAppName=\"\" proFileAppIco=\"\">\n<macro>\n"
        + "<item keyCode=\"30\" keyChar=\"K\" operateType=\"1\" repeatNum=\"" + repeat + "\" mode=\"" + mode
        + "\" Value=\"1\" />\n</macro>\n<bindMacro>\n<macro index=\"1\" name=\"Macro1\">\n"
        + "<item mark=\"0000000000000001\" delay=\"10\" type=\"key\" keyCode=\"4\" codeName=\"A\" "
          "operateExplain=\"down\" />\n</macro>\n</bindMacro>\n</config>\n</Parameters>\n";
}

// A path that is longer than the engine's field, and what the field keeps of it.
// As if the profile were the user's own file.
bool writeWhole(const QByteArray &path, const QByteArray &file)
{
    QFile out(QFile::decodeName(path));
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}

QByteArray longPath(const QByteArray &end)
{
    return '/' + QByteArray(5119 - 8, 'a') + "/bin/sh" + end;
}
} // namespace

class tst_ImportReading : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyReaderReadsTheSame_data();
    void everyReaderReadsTheSame();
    void shippedItemsImport();
    void macroPlaySettingsReadAsChecked_data();
    void macroPlaySettingsReadAsChecked();

private:
    ScopedDataHome m_home;
};

void tst_ImportReading::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    quietHidLog();
}

void tst_ImportReading::everyReaderReadsTheSame_data()
{
    QTest::addColumn<QByteArray>("keyCode");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QStringList>("engine"); // what one press and release of key 30 gives
    QTest::addColumn<QByteArray>("encoder"); // the key's on-board entry, hex

    const QStringList swallowed { "K 00", "K 00" };
    const QStringList launches { "launch /usr/bin/xcalc", "K 00", "K 00" };
    const QByteArray noFunction = "00000000";
    // Read as 8 by every reader: asked about, launched, and no on-board function.
    QTest::newRow("8") << QByteArray("30") << QByteArray("8") << QByteArray("/usr/bin/xcalc")
                       << "asks for /usr/bin/xcalc" << launches << noFunction;
    // Read whole by a lenient check as 89 or 8123 but as 8 through the engine's 8-byte field, or as 8 by
    // readers that skip blanks, zeros or signs: refused, and no reader carries them out.
    for (const QByteArray &type :
        { QByteArray("00000089"), QByteArray("\t\t\t\t\t\t89"), QByteArray("+000008123"), QByteArray("08"),
            QByteArray("+8"), QByteArray(" 8"), QByteArray("8 "), QByteArray("8abc"), QByteArray("") }) {
        QTest::newRow(("operateType \"" + type + "\"").constData())
            << QByteArray("30") << type << QByteArray("/usr/bin/xcalc") << "refused" << swallowed << noFunction;
    }
    // A path longer than the engine's field: the question would name it whole, the engine keep /bin/sh.
    const QByteArray cut = longPath("-harmless-viewer");
    QVERIFY(cut.left(5119).endsWith("/bin/sh"));
    QTest::newRow("Value longer than its field")
        << QByteArray("30") << QByteArray("8") << cut << "refused" << swallowed << noFunction;
    const QByteArray fits = longPath("");
    QTest::newRow("Value filling its field")
        << QByteArray("30") << QByteArray("8") << fits << "asks for " + QString::fromLatin1(fits)
        << QStringList { "launch " + QString::fromLatin1(fits), "K 00", "K 00" } << noFunction;
    QTest::newRow("program path with a line break")
        << QByteArray("30") << QByteArray("8") << QByteArray("/usr/bin/xcalc&#10;/usr/bin/harmless") << "refused"
        << QStringList { "launch /usr/bin/xcalc\n/usr/bin/harmless", "K 00", "K 00" } << noFunction;
    // A key code the engine would never look up, but a list or a reader by number would.
    QTest::newRow("keyCode \"030\"") << QByteArray("030") << QByteArray("8") << QByteArray("/usr/bin/xcalc")
                                     << "refused" << QStringList { "K 00 1e", "K 00" } << noFunction;
    // Numbers in Value: the same for engine and encoder, or refused.
    QTest::newRow("remap to A") << QByteArray("30") << QByteArray("0") << QByteArray("4") << "type 0"
                                << QStringList { "K 00 04", "K 00" } << QByteArray("00040000");
    QTest::newRow("remap \"04\"") << QByteArray("30") << QByteArray("0") << QByteArray("04") << "refused" << swallowed
                                  << noFunction;
    QTest::newRow("remap beyond a key code")
        << QByteArray("30") << QByteArray("0") << QByteArray("260") << "refused" << swallowed << noFunction;
    QTest::newRow("multimedia Mute") << QByteArray("30") << QByteArray("3") << QByteArray("2") << "type 3"
                                     << QStringList { "C 04 00 00 00", "K 00", "C 00 00 00 00", "K 00" }
                                     << QByteArray("07120000");
    QTest::newRow("multimedia beyond the table")
        << QByteArray("30") << QByteArray("3") << QByteArray("16") << "refused"
        << QStringList { "C 00 00 00 00", "K 00", "C 00 00 00 00", "K 00" } << QByteArray("07000000");
    QTest::newRow("combination Ctrl+Alt+A") << QByteArray("30") << QByteArray("2") << QByteArray("5,4") << "type 2"
                                            << QStringList { "K 05 04", "K 00" } << QByteArray("13e0e204");
    QTest::newRow("combination \"5, 4\"")
        << QByteArray("30") << QByteArray("2") << QByteArray("5, 4") << "refused" << swallowed << noFunction;
    QTest::newRow("combination of three")
        << QByteArray("30") << QByteArray("2") << QByteArray("5,4,6") << "refused" << swallowed << noFunction;
    QTest::newRow("macro \"01\"") << QByteArray("30") << QByteArray("1") << QByteArray("01") << "refused" << swallowed
                                  << noFunction;
}

// One stored key item, read by the import's check, by the key engine from the profile file and by the
// on-board encoder from the same file: either the check refuses it, or all three read the same function.
void tst_ImportReading::everyReaderReadsTheSame()
{
    QFETCH(QByteArray, keyCode);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, value);
    QFETCH(QString, check);
    QFETCH(QStringList, engine);
    QFETCH(QByteArray, encoder);

    const QByteArray file = profileWith(keyCode, type, value);
    QCOMPARE(checkSays(file), check);

    // As if the item were in the user's own profile file.
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("zevrinProFile.xml"));
    QVERIFY(writeWhole(path, file));
    xmlInterface store;
    RecordingOutput output;
    keyFunctionEngine keys(output);
    keys.setProfile(&store, path, 1);
    for (const char *report : { "K 00 1e", "K 00" }) {
        const hidReport key = reportOf(QString::fromLatin1(report));
        keys.keyReport(key);
    }
    QCOMPARE(output.out, engine);

    customKeyInfo item = preset();
    store.getCustomKeyInfo(path.constData(), "1", "30", item);
    QCOMPARE(onboardDownload::keyEntry(item, 30, 0).toHex(), encoder);
}

// What the program writes it must import again: every key item of the on-board layouts, fast configurations
// and defaults it ships reads as the import's check takes it.
void tst_ImportReading::shippedItemsImport()
{
    int checked = 0;
    QDirIterator files(QStringLiteral(ZEVRIN_CONFIG_DIR), { "*.xml" }, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        importSource doc;
        QString why;
        QVERIFY2(doc.load(path, &why) == importSource::Fault::None, qPrintable(path + ": " + why));
        for (const auto &entry : doc.profileList()) {
            const QList<customKeyInfo> items = doc.keyItems(entry.first, preset());
            for (int i = 0; i < items.size(); ++i) {
                QVERIFY2(keyAssignment::isImportable(items.at(i), &why),
                    qPrintable(QStringLiteral("%1 config %2 item %3: %4")
                                   .arg(path, QString::fromLatin1(entry.first))
                                   .arg(i + 1)
                                   .arg(why)));
                ++checked;
            }
        }
    }
    QVERIFY(checked > 1000);
}

void tst_ImportReading::macroPlaySettingsReadAsChecked_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("repeat");
    QTest::addColumn<bool>("taken");
    QTest::newRow("3 times") << QByteArray("2") << QByteArray("3") << true;
    QTest::newRow("255 times") << QByteArray("2") << QByteArray("255") << true;
    QTest::newRow("while held") << QByteArray("4") << QByteArray("1") << true;
    QTest::newRow("256 times") << QByteArray("2") << QByteArray("256") << false;
    QTest::newRow("a huge count") << QByteArray("2") << QByteArray("9999999") << false;
    QTest::newRow("-1 times") << QByteArray("2") << QByteArray("-1") << false;
    QTest::newRow("\" 3\" times") << QByteArray("2") << QByteArray(" 3") << false;
    QTest::newRow("\"03\" times") << QByteArray("2") << QByteArray("03") << false;
    QTest::newRow("\"+3\" times") << QByteArray("2") << QByteArray("+3") << false;
    QTest::newRow("mode 0") << QByteArray("0") << QByteArray("1") << false;
    QTest::newRow("mode 5") << QByteArray("5") << QByteArray("1") << false;
}

// A macro key's play mode and repeat count: the import's check takes them, and then the software player
// (through the key engine) and the mouse's macro table get the same numbers; or it refuses them, and neither
// plays nor sends anything for the key.
void tst_ImportReading::macroPlaySettingsReadAsChecked()
{
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, repeat);
    QFETCH(bool, taken);
    const QByteArray file = profileWithMacroKey(mode, repeat);
    importSource doc;
    QCOMPARE(int(doc.loadBytes(file)), int(importSource::Fault::None));
    QCOMPARE(doc.macroFault("1").isEmpty(), taken);

    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("zevrinProFile.xml"));
    QVERIFY(writeWhole(path, file));
    xmlInterface store;
    RecordingOutput output;
    keyFunctionEngine keys(output);
    keys.setProfile(&store, path, 1);
    keys.keyReport(reportOf("K 00 1e"));
    const QStringList started = output.out.filter("macro");
    if (taken)
        QCOMPARE(started, QStringList { QStringLiteral("macro %1 %2 1 30 1").arg(mode.toInt()).arg(repeat.toInt()) });
    else
        QCOMPARE(started, QStringList());

    customKeyInfo item = preset();
    store.getCustomKeyInfo(path.constData(), "1", "30", item);
    QList<macroEventInfo> events;
    store.getBindMacroEvents(path.constData(), "1", "1", events);
    const mouseKeyReport::upload upload = mouseKeyReport::buildUpload(item, events, 4);
    QCOMPARE(upload.outcome == mouseKeyReport::upload::Send, taken);
    if (taken) {
        QCOMPARE(int(quint8(upload.reports.first().at(7))), mode.toInt() - 1);
        QCOMPARE(int(quint8(upload.reports.first().at(11))), repeat.toInt());
    }
}

QTEST_MAIN(tst_ImportReading)
#include "tst_importreading.moc"
