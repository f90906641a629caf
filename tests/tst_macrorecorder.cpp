// Macro recording without widgets: delays, pairing, limits and the key tables.
#include "macro/macrokeytables.h"
#include "macro/macrorecorder.h"

#include <QtTest>

namespace {

// Plays a script on a recorder and writes what each step gave. Steps:
// "@ms" sets the clock, "+A"/"-A" press/release key A (Dec 4) or B (Dec 5),
// "+L"/"-L" the left button, "+R"/"-R" the right one, "+?" a key the tables
// lack. Results: R recorded, D dropped, X refused.
struct scriptRun
{
    // The clock the recorder reads; play sets it from "@" words, and it stays put between them.
    qint64 now = 0;
    // The lambda captures this, so a scriptRun must stay where it was made: a copy's recorder
    // would still read the original's clock.
    macroRecorder recorder { [this] { return now; } };

    // Words are split on spaces; an "@" word only moves the clock and adds no letter, so the
    // result has one letter per key or button step. For example, "@0 +A @50 -A" gives "RR" when
    // both steps are recorded.
    QString play(const QString &script)
    {
        QString results;
        for (const QString &word : script.split(' ', Qt::SkipEmptyParts)) {
            if (word.startsWith('@'))
                now = word.mid(1).toLongLong();
            else
                results += code(step(word));
        }
        return results;
    }

    macroRecorder::Result step(const QString &step)
    {
        // Anything but '+' counts as a release.
        const bool press = step.at(0) == '+';
        const QChar what = step.at(1);
        // Left uses 513 and 514, right uses 516 and 517: each press code plus one is its release.
        if (what == 'L' || what == 'R')
            return recorder.mouseButton((what == 'L' ? 513 : 516) + (press ? 0 : 1));
        // Only A and B have key numbers; any other letter, such as '?', is sent with -1.
        const int dec = what == 'A' ? 4 : what == 'B' ? 5 : -1;
        // A press also passes the letter as its caption, while a release passes only the number.
        return press ? recorder.keyPress(dec, QString(what)) : recorder.keyRelease(dec);
    }

    static QChar code(macroRecorder::Result result)
    {
        return result == macroRecorder::Recorded ? 'R' : result == macroRecorder::Dropped ? 'D' : 'X';
    }
};

// "dA uL" per event: operation, then the key caption or the button.
QString shape(const QList<macroEventInfo> &events)
{
    QStringList words;
    for (const macroEventInfo &event : events) {
        // Prints the operation's first letter ("d" or "u") and then the caption; captions starting
        // with "Left" or "Right" shrink to L or R, so "Right Click Up" prints as R.
        const QString op = QString::fromLatin1(event.operateExplain).left(1);
        const QString name = QString::fromUtf8(event.codeName);
        words << op + (name.startsWith("Left") ? "L" : name.startsWith("Right") ? "R" : name);
    }
    return words.join(' ');
}

QString delaysOf(const QList<macroEventInfo> &events)
{
    QStringList words;
    for (const macroEventInfo &event : events)
        words << QString::fromLatin1(event.delay);
    return words.join(' ');
}

// Every up carries the mark of the down of the same key or button, no two
// downs share one.
bool pairedByKey(const QList<macroEventInfo> &events)
{
    // markOfHeld maps each held key or button to its down's mark, and marks collects every down
    // mark seen so that reuse is caught.
    QMap<QByteArray, QByteArray> markOfHeld;
    QSet<QByteArray> marks;
    for (const macroEventInfo &event : events) {
        // Type plus L or R for button names, or plus the key code for keys, tells one key or
        // button from another.
        const QByteArray key = QByteArray(event.type)
            + (QByteArray(event.codeName).startsWith("Left")         ? "L"
                    : QByteArray(event.codeName).startsWith("Right") ? "R"
                                                                     : event.keyCode);
        if (QByteArray(event.operateExplain) == "down") {
            // A down fails when its mark is reused or is not exactly 16 bytes long.
            if (marks.contains(event.mark) || QByteArray(event.mark).size() != 16)
                return false;
            marks.insert(event.mark);
            markOfHeld.insert(key, event.mark);
        } else if (markOfHeld.take(key) != QByteArray(event.mark)) {
            // An up must match the mark of its held down; take removes the entry, so a second up
            // for the same key, or an up with nothing held, is compared against an empty array.
            return false;
        }
    }
    // Any entry left over is a down without an up.
    return markOfHeld.isEmpty();
}

} // namespace

class tst_macrorecorder : public QObject
{
    Q_OBJECT
private slots:
    void delays_data();
    void delays();
    void pairing_data();
    void pairing();
    void limits_data();
    void limits();
    void keyTables();
};

void tst_macrorecorder::delays_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("storedDowns");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");
    const int recorded = int(macroRecorder::DelayRule::Recorded);
    const int none = int(macroRecorder::DelayRule::None);
    const int fixed = int(macroRecorder::DelayRule::Fixed);
    // A at 1000 is the first event, so it gets 0; L at 1030 gives 30, A's release at 1100 gives
    // 70, and L's release at 1130 gives 30.
    QTest::newRow("first 0, then since the previous event of any kind")
        << recorded << "" << 0 << "@1000 +A @1030 +L @1100 -A @1130 -L"
        << "0 30 70 30";
    // 70000 ms since the press does not fit in 16 bits and is clamped to 65535.
    QTest::newRow("70 s stored as 65535") << recorded << "" << 0 << "@5 +A @70005 -A"
                                          << "0 65535";
    QTest::newRow("no delay") << none << "" << 0 << "@0 +A @400 -A"
                              << "0 0";
    QTest::newRow("default delay") << fixed << "250" << 0 << "@0 +A @400 -A"
                                   << "250 250";
    // The fixed rule stores 0 for an empty field and clamps 99999 to 65535, as recorded delays are
    // clamped.
    QTest::newRow("default delay, empty field") << fixed << "" << 0 << "@0 +A @400 -A"
                                                << "0 0";
    QTest::newRow("default delay, too long") << fixed << "99999" << 0 << "@0 +A @400 -A"
                                             << "65535 65535";
    // With 19 downs stored, A is the twentieth and last allowed; B at 50 is refused and does not
    // reset the clock, so A's release counts 80 from A.
    QTest::newRow("refused press keeps the clock") << recorded << "" << 19 << "@0 +A @50 +B @80 -A"
                                                   << "0 80";
}

void tst_macrorecorder::delays()
{
    QFETCH(int, rule);
    QFETCH(QString, field);
    QFETCH(int, storedDowns);
    QFETCH(QString, script);
    QFETCH(QString, expected);
    scriptRun run;
    run.recorder.setDelayRule(macroRecorder::DelayRule(rule), macroFixedDelay(field));
    // start takes the rows and downs the macro already holds, and the limits count against them.
    run.recorder.start(0, storedDowns);
    run.play(script);
    QCOMPARE(delaysOf(run.recorder.events()), expected);
}

void tst_macrorecorder::pairing_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");
    QTest::newRow("overlapping keys") << "+A +B -A -B"
                                      << "dA dB uA uB";
    QTest::newRow("button up takes its own down's mark") << "+L +A -L -A"
                                                         << "dL dA uL uA";
    // A release of a key that was down before start has no down to pair with, so it is dropped
    // from the events.
    QTest::newRow("key held before the start") << "-A +B -B"
                                               << "dB uB";
    QTest::newRow("button held before the start") << "-L +A -A"
                                                  << "dA uA";
    // -B releases nothing held and is dropped; stop then adds ups for A and R in that order.
    QTest::newRow("stop closes what is held") << "+A +R -B"
                                              << "dA dR uA uR";
    QTest::newRow("a key the tables lack") << "+? +A -? -A"
                                           << "dA uA";
}

void tst_macrorecorder::pairing()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);
    scriptRun run;
    run.recorder.start(0, 0);
    run.play(script);
    // stop hands back the events and empties the recorder, as the check below shows.
    const QList<macroEventInfo> events = run.recorder.stop();
    QCOMPARE(shape(events), expected);
    QVERIFY(pairedByKey(events));
    QVERIFY(run.recorder.events().isEmpty());
    if (expected == "dA dR uA uR") {
        // The ups that stop adds carry delay 0 and, for the right button, the same code and name a
        // recorded release would have.
        QCOMPARE(delaysOf(events.mid(2)), QString("0 0"));
        QCOMPARE(QByteArray(events.at(3).codeName), QByteArray("Right Click Up"));
        QCOMPARE(QByteArray(events.at(3).keyCode), QByteArray("517"));
    }
}

void tst_macrorecorder::limits_data()
{
    QTest::addColumn<int>("storedRows");
    QTest::addColumn<int>("storedDowns");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");
    // Twenty stored downs is the limit: any further press, key or button, is refused.
    QTest::newRow("20 stored downs refuse any press") << 20 << 20 << "+A +L"
                                                      << "XX";
    // With 19 downs stored, A is allowed, B and L are refused, and A's release is still recorded.
    QTest::newRow("releases pass the count") << 19 << 19 << "+A +B +L -A"
                                             << "RXXR";
    // Each press reserves a row for its up: 39 stored rows leave room for one row only, so the
    // press is refused, while 38 fit the pair.
    QTest::newRow("39 rows: no room for the up") << 39 << 0 << "+A"
                                                 << "X";
    QTest::newRow("38 rows: a pair fits") << 38 << 0 << "+A -A"
                                          << "RR";
    // From 37 rows, A takes one row and holds one for its up; B would need two more and is
    // refused, while A's release uses the reserved row.
    QTest::newRow("room kept for held ups") << 37 << 0 << "+A +B -A"
                                            << "RXR";
    // Pressing A again while it is held is dropped, not refused.
    QTest::newRow("a repeated press") << 0 << 0 << "+A +A"
                                      << "RD";
}

void tst_macrorecorder::limits()
{
    QFETCH(int, storedRows);
    QFETCH(int, storedDowns);
    QFETCH(QString, script);
    QFETCH(QString, expected);
    scriptRun run;
    run.recorder.start(storedRows, storedDowns);
    QCOMPARE(run.play(script), expected);
    const QList<macroEventInfo> events = run.recorder.stop();
    // Whatever the script, the events that stop returns never push the stored rows past kMaxRows.
    QVERIFY(storedRows + events.size() <= macroRecorder::kMaxRows);
    QVERIFY(pairedByKey(events));
    // After stop, codes 515 and 523 come back as Dropped, not refused.
    QCOMPARE(run.recorder.mouseButton(515), macroRecorder::Dropped);
    QCOMPARE(run.recorder.mouseButton(523), macroRecorder::Dropped);
}

void tst_macrorecorder::keyTables()
{
    macroKeyTables tables;
    // Text that is not JSON makes loadText return false and leaves both tables empty.
    QVERIFY(!tables.loadText("{ not json"));
    QVERIFY(tables.names.isEmpty() && tables.decs.isEmpty());

    QFile layout(QStringLiteral(ZEVRIN_TEST_DATA_DIR "/macro/keylayout.config"));
    QVERIFY(layout.open(QIODevice::ReadOnly));
    QVERIFY(tables.loadText(layout.readAll()));
    // names and decs are keyed by the same codes: 27 has a caption in names and a number in decs.
    QCOMPARE(tables.names.value(27), QString("Esc"));
    QCOMPARE(tables.decs.value(27), 41);
    QCOMPARE(tables.names.value(220), QString("\\|"));
    QCOMPARE(tables.names.value(222), QString("' \""));
    QCOMPARE(tables.decs.value(222), 52);
    QCOMPARE(tables.names.value(0), QString("-"));
    // value(0, -1) tells a stored 0 apart from a missing entry.
    QCOMPARE(tables.decs.value(0, -1), 0);
    QCOMPARE(tables.names.value(160), QString("Left Shift"));
    QCOMPARE(tables.names.value(226), QString("\\|")); // fixed entry wins over the file
    QCOMPARE(tables.decs.value(226), 100);
    QCOMPARE(tables.names.value(988), QString::fromUtf8("カタカナ/ひらかな"));
    QCOMPARE(tables.decs.value(988), 136);
    QVERIFY(!tables.decs.contains(255)); // Fn
    QVERIFY(!tables.decs.contains(77)); // side lights
    QVERIFY(!tables.decs.contains(88)); // row 07

    // A layout that is not there leaves the tables as they were; the next
    // load reads the real one.
    macroKeyTables missing;
    // A layout name with no file makes the call return false and leaves both tables untouched;
    // calling it without a name loads the default layout.
    QVERIFY(!missing.loadBuiltIn(QStringLiteral("KeyInfo_NONE.config")));
    QVERIFY(missing.names.isEmpty() && missing.decs.isEmpty());
    QVERIFY(missing.loadBuiltIn());
    QCOMPARE(missing.names.value(160), QString("Left Shift"));
    QCOMPARE(missing.decs.value(65), 4);
}

QTEST_GUILESS_MAIN(tst_macrorecorder)
#include "tst_macrorecorder.moc"
