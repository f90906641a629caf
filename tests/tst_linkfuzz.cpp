// Short, long and hostile reports through the device link.
#include <QRandomGenerator>
#include <QtTest>

#include "hid/ddevicekeyboardlink.h"
#include "hid/keyfunctionengine.h"
#include "hidtestsupport.h"
#include "linktestsupport.h"
#include "testsupport.h"

using namespace linktest;

namespace {
// Commands the dispatchers know, so random reports reach every handler.
const int kCommands[] = { 0x01, 0x02, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0D, 0x15, 0x16, 0x18, 0x19,
    0x20, 0x21, 0x22, 0x23, 0x24, 0x26, 0x40, 0x43, 0x47 };

// The length is 0 to 64 bytes, so empty and one-byte reports occur too.
QByteArray randomReport(QRandomGenerator &random)
{
    QByteArray report(random.bounded(65), '\0');
    for (char &byte : report) {
        // Mostly small values and the list markers, so lists, texts and
        // key bits look like real ones often enough.
        const int kind = random.bounded(4);
        // A quarter of the bytes are any value, a quarter are 0xA5 and half are 0 to 7.
        byte = static_cast<char>(kind == 0 ? random.bounded(256) : kind == 1 ? 0xA5 : random.bounded(8));
    }
    // Three in four reports long enough to have a command byte get a known command at byte 1; the
    // rest keep a random one.
    if (report.size() > 1 && random.bounded(4) != 0)
        report[1] = static_cast<char>(kCommands[random.bounded(int(sizeof kCommands / sizeof kCommands[0]))]);
    if (report.size() > 6 && random.bounded(3) == 0)
        report.replace(6, 12, "a,b,,c,d,e,f");
    return report;
}

// Items of every function (no launch: it would start programs) with
// values the key pages never write.
QStringList randomItems(QRandomGenerator &random)
{
    // The values include empty, negative, overlong, comma-separated and out-of-range texts.
    static const char *values[] = { "", "0", "1", "4", "7", "15", "16", "-1", "abc", "99999999999", "5,4", "255,300",
        ",", "1,", "hello", "224", "231" };
    static const int types[] = { -1, 0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 19 };
    QStringList items;
    // Each of the 60 items is "code|type|value|a|b"; a third of the codes come from a fixed list,
    // the rest are 0 to 255, and the last two fields are 0 to 5 and 0 to 2.
    for (int i = 0; i < 60; ++i) {
        const int code = random.bounded(3) == 0
            ? QList<int> { 1, 2, 4, 8, 16, 32, 127, 128, 129, 215 }.value(random.bounded(10))
            : random.bounded(256);
        items << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(code)
                     .arg(types[random.bounded(int(sizeof types / sizeof types[0]))])
                     .arg(values[random.bounded(int(sizeof values / sizeof values[0]))])
                     .arg(random.bounded(6))
                     .arg(random.bounded(3));
    }
    return items;
}
} // namespace

class tst_LinkFuzz : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void randomReportsToTheDispatchers_data();
    void randomReportsToTheDispatchers();
    void randomReportsToTheEngine();

private:
    ScopedDataHome m_home;
};

void tst_LinkFuzz::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    // Both HID log categories are turned off so that thousands of hostile reports do not flood the
    // test output.
    QLoggingCategory::setFilterRules(QStringLiteral("zevrin.hid.debug=false\nzevrin.hid.warning=false"));
}

void tst_LinkFuzz::randomReportsToTheDispatchers_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("onboard");
    QTest::newRow("keyboard") << "BX427" << false;
    QTest::newRow("keyboard in on-board mode") << "BX427" << true;
    QTest::newRow("mouse") << "BX410" << false;
    QTest::newRow("receiver") << "Dongle" << false;
}

// Random and short reports of every command, and random serial replies:
// nothing crashes, and all-zero reports afterwards leave nothing held.
void tst_LinkFuzz::randomReportsToTheDispatchers()
{
    QFETCH(QString, model);
    QFETCH(bool, onboard);
    // The seed depends on the model and on on-board mode, so each row sends a different stream of
    // reports.
    QRandomGenerator random(20240917u + quint32(qHash(model)) + (onboard ? 1 : 0));
    LinkRig rig(model);
    QVERIFY(rig.profile.addItems(randomItems(random)));
    QVERIFY(rig.open());
    RecordingLight light;
    RecordingMouseLight mouseLight;
    rig.link->m_lightDealMain = &light;
    rig.link->m_mouseLightDealMain = &mouseLight;
    rig.link->m_keyboardLedType = 12;
    rig.link->m_mouseAroundLedType = 8;
    rig.link->m_keyButtonMap.insert(4, keyButtonCell { 1, 1 });
    rig.link->m_isOnboardMode = onboard ? 1 : 0;
    // The link's fields reach the key engine only through engineSettingsChanged, which is why it
    // is called again after m_isOnboardMode is reset below.
    rig.link->engineSettingsChanged();

    for (int i = 0; i < 4000; ++i) {
        const QByteArray report = randomReport(random);
        // Every 50th report also arrives as a serial reply, naming either the rig's model or the
        // receiver.
        if (i % 50 == 0)
            rig.link->onHidSNDataArrived(nullptr, report, random.bounded(2) ? "Dongle" : model);
        rig.link->onHidDataArrived(report, report.size(), 1);
        // Every 500th round runs the event loop, so work queued to this thread also meets the
        // hostile state.
        if (i % 500 == 0)
            QCoreApplication::processEvents();
    }
    rig.link->m_isOnboardMode = 0;
    rig.link->engineSettingsChanged();
    // All-zero keyboard, consumer and mouse reports, padded to 64 bytes, release whatever the
    // random stream left pressed.
    for (const char *idle : { "K 00", "C 00 00 00 00", "M 00 00" }) {
        hidReport report = reportOf(idle);
        rig.link->onHidDataArrived(QByteArray(reinterpret_cast<const char *>(report.data()), 64), 64, 1);
    }
    // Macro threads are stopped before counting, since a running player would keep the count above
    // 0.
    rig.link->stopAllMacroThread();
    QCOMPARE(rig.link->keyEngine().heldCount(), 0);
    QCOMPARE(rig.link->keyEngine().temporaryNum(), 0);
    QCOMPARE(rig.link->runningPlayerCount(), 0);
}

// The engine alone, with hostile items and random reports: it stays within
// its buffers and a release of everything leaves it idle.
void tst_LinkFuzz::randomReportsToTheEngine()
{
    for (quint32 seed = 1; seed <= 20; ++seed) {
        QRandomGenerator random(seed);
        ProfileFile profile;
        QStringList items = randomItems(random);
        // Items whose type field is 1 are removed before the profile is written.
        items.erase(
            std::remove_if(items.begin(), items.end(), [](const QString &i) { return i.section('|', 1, 1) == "1"; }),
            items.end());
        QVERIFY(profile.addItems(items));
        RecordingOutput output;
        keyFunctionEngine engine(output);
        engine.setProfile(&profile.store, profile.path, 1);
        // Odd seeds run with Win Lock on, even seeds with it off.
        engine.settings.winLock = seed % 2;
        for (int i = 0; i < 2000; ++i) {
            hidReport report = reportFromBytes(randomReport(random));
            const int kind = random.bounded(3);
            if (kind == 0)
                engine.keyReport(report);
            else if (kind == 1)
                engine.consumerReport(report);
            else
                engine.mouseReport(report);
            // The six-key buffer's length must stay between 2 and 8 after every single report, not
            // only at the end.
            QVERIFY(engine.buffers().sixKeyLength() >= 2 && engine.buffers().sixKeyLength() <= 8);
            // Every 100th report, the profile index is set again to 1 or 2, so the item lookup
            // changes while keys are held.
            if (i % 100 == 0)
                engine.setProfile(&profile.store, profile.path, 1 + random.bounded(2));
        }
        engine.keyReport(reportOf("K 00"));
        engine.consumerReport(reportOf("C 00 00 00 00"));
        engine.mouseReport(reportOf("M 00 00"));
        QCOMPARE(engine.heldCount(), 0);
        // After the release the six-key buffer is back to its minimum length of 2, with a first
        // byte of 0.
        QCOMPARE(engine.buffers().sixKeyLength(), 2);
        QCOMPARE(int(engine.buffers().sixKey()[0]), 0);
        QVERIFY(engine.buffers().mouseIsEmpty());
        QVERIFY(!engine.mouseOverride());
    }
}

QTEST_MAIN(tst_LinkFuzz)
#include "tst_linkfuzz.moc"
