// Tests of the key item encoding and of the texts that show an item, linked against the key library alone.
#include <QFile>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "keys/keyassignment.h"
#include "keys/keyassignmenttexts.h"
#include "store/fixedtext.h"
#include "store/profilerecords.h"

using namespace keyAssignment;

namespace {
// Builds a stored item for key code 30 with the given operate type, mode and Value text, each
// written as decimal text (type -1 becomes "-1"); keyChar and the repeat count are fixed at "1",
// so only the three given fields change the texts the tests compare.
customKeyInfo item(int type, const QByteArray &mode, const QByteArray &value)
{
    customKeyInfo info;
    copyFixedText(info.keyCode, "30");
    copyFixedText(info.keyChar, "1");
    copyFixedText(info.operateType, QByteArray::number(type).constData());
    copyFixedText(info.repeatNum, "1");
    copyFixedText(info.mode, mode.constData());
    copyFixedText(info.Value, value.constData());
    return info;
}

// Name table with two entries, code 4 as "A" and code -10 as "Fn"; any other code has no name, so
// a remap to 0 shows an empty caption. The static builds it once and every call returns the same
// map.
const keyNameMap &keyNames()
{
    static const keyNameMap names { { 4, QStringLiteral("A") }, { -10, QStringLiteral("Fn") } };
    return names;
}

// Remembers every (context, source) the texts ask for and answers nothing, so each text comes out as its
// source and the test learns which contexts must carry it.
class recordingTranslator : public QTranslator
{
public:
    // Records the context and source joined by '|' and answers with an empty string. With no text
    // from any installed translator, Qt falls back to the source text, so the loop below still
    // runs the normal code path while the set fills.
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        asked.insert(QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(source));
        return QString();
    }
    // The recorder loads no file, so the base class would report it as empty; it reports false
    // instead.
    bool isEmpty() const override { return false; }
    // Mutable because translate() is const but must still add to the set.
    mutable QSet<QString> asked;
};

// context|source of every message with a finished translation in a shipped .ts file.
QSet<QString> translatedMessages(const QString &path)
{
    // The set stays empty if the file cannot be opened, so a missing .ts file fails the QVERIFY2
    // in the caller rather than passing with nothing to check.
    QSet<QString> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    // The last <name> seen is the current context and the last <source> the current message; a
    // <translation> element pairs with both.
    QString context, source;
    while (!xml.atEnd()) {
        // End elements, text and other tokens are skipped; only the element names below matter.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The type attribute must be read before readElementText(), which moves the reader
            // past the element. A translation counts only if it has text and is not marked
            // unfinished.
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            if (!xml.readElementText().isEmpty() && !unfinished)
                messages.insert(context + QLatin1Char('|') + source);
        }
    }
    return messages;
}
} // namespace

// Each *_data slot fills a table that QtTest runs its matching slot over, once per row.
class tst_KeyAssignment : public QObject
{
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void tooltipDetails_data();
    void tooltipDetails();
    void decimalNumbers_data();
    void decimalNumbers();
    void numberPairs_data();
    void numberPairs();
    void noAssignmentPreset();
    void everyTextTranslatedInItsContext();
};

// Both caption sets of one item: the key caption of the on-board layout and the custom-event list's text.
void tst_KeyAssignment::texts_data()
{
    // One row per item: its operate type, mode and Value, then the expected key caption and
    // custom-event list text.
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("keyCaption");
    QTest::addColumn<QString>("listText");

    // Type 0 is a remap: Value is a key code looked up in keyNames(), so 4 gives "A", -10 gives
    // "Fn" and 0, with no entry, gives an empty text in both sets.
    QTest::newRow("remap named") << 0 << QByteArray("1") << QByteArray("4") << "A"
                                 << "A";
    QTest::newRow("remap to Fn") << 0 << QByteArray("1") << QByteArray("-10") << "Fn"
                                 << "Fn";
    QTest::newRow("remap unnamed") << 0 << QByteArray("1") << QByteArray("0") << ""
                                   << "";
    // A macro's caption names its play mode; the list adds "Macro:". Mode 5 has no caption but the
    // list still shows "Macro:Unknown".
    QTest::newRow("macro play many") << 1 << QByteArray("2") << QByteArray("3") << "Play multiple times"
                                     << "Macro:Play multiple times";
    QTest::newRow("macro mode 5") << 1 << QByteArray("5") << QByteArray("3") << ""
                                  << "Macro:Unknown";
    // A combination's Value is "bits,key": each low bit of the first number adds one modifier in
    // the order L_CTRL, L_SHIFT, L_ALT, L_WIN, R_CTRL, R_SHIFT, R_ALT, R_WIN, then the key name
    // follows. For 1,4 only bit 0 is set, giving L_CTRL+A.
    QTest::newRow("combination 1,4") << 2 << QByteArray("1") << QByteArray("1,4") << "L_CTRL+A"
                                     << "L_CTRL+A";
    const QString all = QStringLiteral("L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+R_ALT+R_WIN+A");
    // 255 sets all eight bits, so every modifier appears in the order above before the key name.
    QTest::newRow("combination 255,4") << 2 << QByteArray("1") << QByteArray("255,4") << all << all;
    // With no modifier bits the text is the key name alone; with key 0, as in 3,0, only the
    // modifiers remain, and 0,0 leaves nothing.
    QTest::newRow("combination 0,4") << 2 << QByteArray("1") << QByteArray("0,4") << "A"
                                     << "A";
    QTest::newRow("combination 3,0") << 2 << QByteArray("1") << QByteArray("3,0") << "L_CTRL+L_SHIFT"
                                     << "L_CTRL+L_SHIFT";
    QTest::newRow("combination 0,0") << 2 << QByteArray("1") << QByteArray("0,0") << ""
                                     << "";
    // 5 is bits 0 and 2, so L_CTRL and L_ALT, skipping L_SHIFT.
    QTest::newRow("combination 5,4") << 2 << QByteArray("1") << QByteArray("5,4") << "L_CTRL+L_ALT+A"
                                     << "L_CTRL+L_ALT+A";
    // 257 is 256 plus 1; only the low eight bits are read, leaving bit 0 and so L_CTRL.
    QTest::newRow("combination bits above 255") << 2 << QByteArray("1") << QByteArray("257,4") << "L_CTRL+A"
                                                << "L_CTRL+A";
    // Not the form the program writes: the engine would play nothing and an encoder a lone Shift, so no reader
    // takes it as a combination.
    QTest::newRow("combination without comma") << 2 << QByteArray("1") << QByteArray("2") << ""
                                               << "Unknow";
    // Multimedia values 0 through 15 have names, with 7 as a gap; a gap or 16 gives "Unknow" as
    // the key caption but "Unknown" in the list.
    QTest::newRow("multimedia 0") << 3 << QByteArray("1") << QByteArray("0") << "Volume Up"
                                  << "Volume Up";
    QTest::newRow("multimedia 7") << 3 << QByteArray("1") << QByteArray("7") << "Unknow"
                                  << "Unknown";
    QTest::newRow("multimedia 15") << 3 << QByteArray("1") << QByteArray("15") << "Search"
                                   << "Search";
    QTest::newRow("multimedia 16") << 3 << QByteArray("1") << QByteArray("16") << "Unknow"
                                   << "Unknown";
    // Mouse keys use different wording in the two sets for the same value, and value 7 has a
    // caption but no list name.
    QTest::newRow("mouse 3") << 4 << QByteArray("1") << QByteArray("3") << "Scroll Up"
                             << "Wheel Up";
    QTest::newRow("mouse 5") << 4 << QByteArray("1") << QByteArray("5") << "Forward"
                             << "Mouse left side key-Go";
    QTest::newRow("mouse 7") << 4 << QByteArray("1") << QByteArray("7") << "Sniper Key"
                             << "Unknown";
    QTest::newRow("mouse -1") << 4 << QByteArray("1") << QByteArray("-1") << "Unknow"
                              << "Unknown";
    // Disable shows nothing on the key and "Disable" in the list.
    QTest::newRow("disable") << 5 << QByteArray("1") << QByteArray("-1") << ""
                             << "Disable";
    // Text items show their Value in the list as UTF-8, with markup characters left as they are.
    QTest::newRow("text") << 6 << QByteArray("1") << QByteArray("h\xc3\xa9llo <b>") << ""
                          << QString::fromUtf8("h\xc3\xa9llo <b>");
    // The profile name in the list comes from the name passed to listText ("Work" in texts()), not
    // from Value.
    QTest::newRow("profile") << 7 << QByteArray("2") << QByteArray("2") << ""
                             << "Profile:Work";
    QTest::newRow("application") << 8 << QByteArray("1") << QByteArray("/usr/bin/x") << ""
                                 << "/usr/bin/x";
    // Shortcut 1 has an empty text, 7 a name, and 12 falls outside the names.
    QTest::newRow("shortcut 1") << 9 << QByteArray("1") << QByteArray("1") << ""
                                << "";
    QTest::newRow("shortcut 7") << 9 << QByteArray("1") << QByteArray("7") << ""
                                << "Stick";
    QTest::newRow("shortcut 12") << 9 << QByteArray("1") << QByteArray("12") << ""
                                 << "Unknown";
    // A type with no texts, and an item with no function (type -1), give an empty caption and
    // "Unknow" in the list.
    QTest::newRow("unknown type 10") << 10 << QByteArray("1") << QByteArray("0") << ""
                                     << "Unknow";
    QTest::newRow("no item") << -1 << QByteArray("-1") << QByteArray("-1") << ""
                             << "Unknow";
    // Type 19 items have key captions only; their list text is always "Unknow". Mode 11 reads
    // Value as a pair: first 0 with second 1 or 2 gives Bluetooth Pattern 2 or 3, second 3 has no
    // text, first 2 gives USB switching and first 3 nothing.
    QTest::newRow("config bluetooth 0,2") << 19 << QByteArray("11") << QByteArray("0,2") << "Bluetooth Pattern 3"
                                          << "Unknow";
    QTest::newRow("config bluetooth 0,1") << 19 << QByteArray("11") << QByteArray("0,1") << "Bluetooth Pattern 2"
                                          << "Unknow";
    QTest::newRow("config bluetooth 0,3") << 19 << QByteArray("11") << QByteArray("0,3") << "Unknow"
                                          << "Unknow";
    QTest::newRow("config usb 2,0") << 19 << QByteArray("11") << QByteArray("2,0") << "USB switching"
                                    << "Unknow";
    QTest::newRow("config option 3") << 19 << QByteArray("11") << QByteArray("3,0") << "Unknow"
                                     << "Unknow";
    // Mode 3 puts Value into the caption as a time: "1500" gives "Pressing time:1500MS". Mode 0
    // ignores Value.
    QTest::newRow("config pressing time") << 19 << QByteArray("3") << QByteArray("1500") << "Pressing time:1500MS"
                                          << "Unknow";
    QTest::newRow("config lock any value") << 19 << QByteArray("0") << QByteArray("9") << "Lock keyboard"
                                           << "Unknow";
    // Mode 8 names a layer: value 2 is the FN1 layer, value 3 has no text.
    QTest::newRow("config layer 2") << 19 << QByteArray("8") << QByteArray("2") << "FN1 layer"
                                    << "Unknow";
    QTest::newRow("config layer 3") << 19 << QByteArray("8") << QByteArray("3") << "Unknow"
                                    << "Unknow";
    QTest::newRow("config logo") << 19 << QByteArray("14") << QByteArray("2") << "Logo Overall light"
                                 << "Unknow";
    QTest::newRow("config mode 15") << 19 << QByteArray("15") << QByteArray("0") << "Unknow"
                                    << "Unknow";
    // Type 20 names value 3 "Static"; the same value under type 30 has no caption.
    QTest::newRow("light static") << 20 << QByteArray("1") << QByteArray("3") << "Static"
                                  << "Unknow";
    QTest::newRow("side light has no static") << 30 << QByteArray("1") << QByteArray("3") << "Unknow"
                                              << "Unknow";
    // Type 26 depends on both mode and value: mode 1 with value 1 stops the back light, mode 0
    // with value 1 closes it, and other pairs have no text.
    QTest::newRow("type 26 mode 1 value 1") << 26 << QByteArray("1") << QByteArray("1") << "Stop back light"
                                            << "Unknow";
    QTest::newRow("type 26 mode 0 value 1") << 26 << QByteArray("0") << QByteArray("1") << "Close back light"
                                            << "Unknow";
    QTest::newRow("type 26 mode 0 value 2") << 26 << QByteArray("0") << QByteArray("2") << "Unknow"
                                            << "Unknow";
    QTest::newRow("type 26 mode 2") << 26 << QByteArray("2") << QByteArray("0") << "Unknow"
                                    << "Unknow";
    QTest::newRow("type 27") << 27 << QByteArray("1") << QByteArray("5") << "Light recording"
                             << "Unknow";
    // Type 34 mirrors type 26 for the side light, but mode 0 with value 0 closes it and mode 1
    // stops it whatever the value.
    QTest::newRow("type 34 mode 0 value 0") << 34 << QByteArray("0") << QByteArray("0") << "Close side light"
                                            << "Unknow";
    QTest::newRow("type 34 mode 1") << 34 << QByteArray("1") << QByteArray("2") << "Stop side light"
                                    << "Unknow";
    // Type 28 has no caption at all, not even "Unknow".
    QTest::newRow("type 28 unused") << 28 << QByteArray("1") << QByteArray("0") << ""
                                    << "Unknow";
}

void tst_KeyAssignment::texts()
{
    QFETCH(int, type);
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, value);
    QFETCH(QString, keyCaption);
    QFETCH(QString, listText);

    // The expected strings are the English source texts of each set, looked up under the context
    // that shows them.
    const customKeyInfo info = item(type, mode, value);
    QCOMPARE(keyAssignment::keyCaption(info, keyNames()).translated(keyCaptionContext), keyCaption);
    // "Work" is handed as the profile name; only the profile row's list text uses it.
    QCOMPARE(keyAssignment::listText(info, keyNames(), QStringLiteral("Work")).translated(listTextContext), listText);
}

// The tooltip shows the list's value texts, but a macro without "Macro:".
void tst_KeyAssignment::tooltipDetails_data()
{
    // Each row names the item and the detail text the tooltip is expected to show in the tool
    // context.
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("detail");

    // Macro mode 2 shows its play mode bare, and mode 0 has none and shows "Unknown".
    QTest::newRow("macro mode 2") << 1 << QByteArray("2") << QByteArray("1") << "Play multiple times";
    QTest::newRow("macro mode 0") << 1 << QByteArray("0") << QByteArray("1") << "Unknown";
    QTest::newRow("multimedia 7") << 3 << QByteArray("1") << QByteArray("7") << "Unknown";
    QTest::newRow("mouse 7") << 4 << QByteArray("1") << QByteArray("7") << "Unknown";
    QTest::newRow("mouse 6") << 4 << QByteArray("1") << QByteArray("6") << "Mouse left side key-Back";
    // Shortcut 1 has an empty detail while shortcut 0 has a name, matching the list texts of the
    // shortcut rows above.
    QTest::newRow("shortcut 1") << 9 << QByteArray("1") << QByteArray("1") << "";
    QTest::newRow("shortcut 0") << 9 << QByteArray("1") << QByteArray("0") << "Close window";
}

void tst_KeyAssignment::tooltipDetails()
{
    QFETCH(int, type);
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, value);
    QFETCH(QString, detail);

    const customKeyInfo info = item(type, mode, value);
    assignmentText text;
    // Picks the detail function by type: macro, multimedia and mouse keys have their own; every
    // other type, shortcuts included, goes to shortcutDetail.
    switch (static_cast<KeyOperateType>(type)) {
    case KeyOperateType::Macro:
        text = playModeDetail(info);
        break;
    case KeyOperateType::Multimedia:
        text = multimediaDetail(info);
        break;
    case KeyOperateType::MouseKey:
        text = mouseKeyDetail(info);
        break;
    default:
        text = shortcutDetail(info);
        break;
    }
    QCOMPARE(text.translated(keyToolContext), detail);
}

void tst_KeyAssignment::decimalNumbers_data()
{
    // Each row gives the bytes to parse and the int expected back.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("number");

    // Empty text and text without digits both give 0; a sign is taken, leading blanks are skipped
    // and parsing stops at the first non-digit, so "12abc" gives 12.
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("no digits") << QByteArray("abc") << 0;
    QTest::newRow("minus one") << QByteArray("-1") << -1;
    QTest::newRow("plus") << QByteArray("+7") << 7;
    QTest::newRow("leading blanks") << QByteArray("  12") << 12;
    QTest::newRow("trailing text") << QByteArray("12abc") << 12;
    // Numbers beyond the int range clamp to INT_MAX or INT_MIN, while -2147483648 itself is read
    // exactly.
    QTest::newRow("too large") << QByteArray("99999999999999999999999") << INT_MAX;
    QTest::newRow("too small") << QByteArray("-99999999999999999999999") << INT_MIN;
    QTest::newRow("int min") << QByteArray("-2147483648") << INT_MIN;
}

void tst_KeyAssignment::decimalNumbers()
{
    QFETCH(QByteArray, text);
    QFETCH(int, number);
    QCOMPARE(decimalNumber(text), number);
}

void tst_KeyAssignment::numberPairs_data()
{
    // Each row gives a Value and the expected first number, second number and whether a second
    // part was present.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("hasSecond");

    QTest::newRow("pair") << QByteArray("5,4") << 5 << 4 << true;
    // Without a comma the second number is 0 and hasSecond is false; a trailing comma still counts
    // as a second part, with value 0. A third part is dropped.
    QTest::newRow("no comma") << QByteArray("5") << 5 << 0 << false;
    QTest::newRow("empty second") << QByteArray("5,") << 5 << 0 << true;
    QTest::newRow("three parts") << QByteArray("1,2,3") << 1 << 2 << true;
    QTest::newRow("empty") << QByteArray() << 0 << 0 << false;
}

void tst_KeyAssignment::numberPairs()
{
    QFETCH(QByteArray, value);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, hasSecond);

    const numberPair pair = splitNumberPair(value);
    QCOMPARE(pair.first, first);
    QCOMPARE(pair.second, second);
    QCOMPARE(pair.hasSecond, hasSecond);
    // Joining is checked only for well-formed "a,b" rows: "5,4" must come back as "5,4", while
    // "5," and "1,2,3" would join to "5,0" and "1,2" and so are skipped.
    if (hasSecond && !value.endsWith(',') && value.count(',') == 1)
        QCOMPARE(joinNumberPair(first, second), value);
}

void tst_KeyAssignment::noAssignmentPreset()
{
    // A multimedia item counts as an assignment before the preset.
    customKeyInfo info = item(3, "1", "2");
    QVERIFY(hasAssignment(info));
    presetNoAssignment(info);
    QVERIFY(!hasAssignment(info));
    // The preset writes the no-function type and sets Value and keyChar to "-1".
    QCOMPARE(operateType(info), KeyOperateType::NoAssignment);
    QCOMPARE(QByteArray(info.Value), QByteArray("-1"));
    QCOMPARE(QByteArray(info.keyChar), QByteArray("-1"));

    // A placeholder of an on-board default file stands for no function.
    customKeyInfo placeholder = item(-1, "1", "0");
    copyFixedText(placeholder.keyCode, "-1");
    QVERIFY(!hasAssignment(placeholder));
}

// Every text the three sets can show must be in each shipped translation under the context that shows it;
// a text marked in one context only would stay English in the others.
void tst_KeyAssignment::everyTextTranslatedInItsContext()
{
    // Installed before the loop so every lookup the texts make passes through the recorder.
    recordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    // Single numbers from -1 to 16 plus the pairs the type 19 items read, so pair-based captions
    // are reached too.
    const QByteArray values[] = { "-1", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
        "15", "16", "0,0", "0,1", "0,2", "1,0", "2,0" };
    // Types -1 through 35 and modes -1 through 15 give 37 by 17 by 23 items, each run through all
    // six text producers in the context its text is shown under.
    for (int type = -1; type <= 35; ++type) {
        for (int mode = -1; mode <= 15; ++mode) {
            for (const QByteArray &value : values) {
                const customKeyInfo info = item(type, QByteArray::number(mode), value);
                keyCaption(info, keyNames()).translated(keyCaptionContext);
                // An empty profile name is enough; the name is inserted into the text and is not
                // itself a source string.
                listText(info, keyNames(), QString()).translated(listTextContext);
                playModeDetail(info).translated(keyToolContext);
                multimediaDetail(info).translated(keyToolContext);
                mouseKeyDetail(info).translated(keyToolContext);
                shortcutDetail(info).translated(keyToolContext);
            }
        }
    }
    // Removed before any check so a failing QVERIFY cannot leave the recorder installed.
    QCoreApplication::removeTranslator(&recorder);
    // Guards against an empty set, which would make the checks below pass without comparing
    // anything.
    QVERIFY(recorder.asked.size() > 100);

    for (const char *language : { "Zh_SM", "Korean" }) {
        const QSet<QString> shipped
            = translatedMessages(QStringLiteral(ZEVRIN_TRANSLATION_DIR "/%1.ts").arg(QLatin1String(language)));
        // An empty set means the file was missing or held no finished translation; the message
        // names the language.
        QVERIFY2(!shipped.isEmpty(), language);
        QStringList missing;
        for (const QString &message : recorder.asked) {
            if (!shipped.contains(message))
                missing << message;
        }
        // Sorted so the failure message lists the missing messages in a stable order.
        missing.sort();
        QVERIFY2(
            missing.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(language, missing.join(QLatin1String(", ")))));
    }
}

// Runs without a GUI application object, since these tests make no widgets.
QTEST_GUILESS_MAIN(tst_KeyAssignment)
#include "tst_keyassignment.moc"
