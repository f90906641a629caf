// Tests of what device input leaves in the day log, through the program's message handler.
#include <algorithm>
#include <memory>
#include <mutex>

#include <QTemporaryDir>
#include <QtTest>

#include "app/logcollectclass.h"
#include "app/messagelog.h"
#include "hid/hidlog.h"
#include "linktestsupport.h"

using namespace linktest;

namespace {
QtMessageHandler g_qtHandler = nullptr;

// The terminal behind the program's handler: warnings as usual, trace lines
// asked for by a test not printed (thousands of them would bury the output).
void quietTerminal(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_qtHandler(type, context, text);
}

QByteArray contentOf(const QString &folder)
{
    QByteArray text;
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        QFile file(folder + "/" + name);
        if (file.open(QIODevice::ReadOnly))
            text += file.readAll();
    }
    return text;
}

// Presses and releases the left button `clicks` times, with a wheel tick
// after every tenth click, and waits until the device got every answer.
// The clicks go in rounds that the device's input queue holds, each
// answered before the next: a loaded reader would otherwise see the queue
// overflow and reports dropped, as a real device's would be.
bool click(LinkRig &rig, int clicks)
{
    constexpr int kRound = 100;
    const int before = rig.device->receivedReports(0x40).size();
    int reports = 0;
    for (int i = 0; i < clicks; ++i) {
        rig.device->injectMouseReport(0x01, 0);
        rig.device->injectMouseReport(0x00, 0);
        reports += 2;
        if (i % 10 == 9) {
            rig.device->injectMouseReport(0x00, 0x01);
            ++reports;
        }
        if ((i + 1) % kRound == 0 || i + 1 == clicks) {
            if (!QTest::qWaitFor(
                    [&] { return rig.device->receivedReports(0x40).size() >= before + reports; }, 60000))
                return false;
        }
    }
    return true;
}
} // namespace

class tst_InputLog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clicksLeaveTheDayLogAsItWas_data();
    void clicksLeaveTheDayLogAsItWas();
    void verboseKeepsEveryClick();
    void readerAnswersWhileTheDiskStalls();
    void deviceTextStaysOnItsLine();

private:
    QTemporaryDir m_folder;
    std::unique_ptr<LogCollectClass> m_log;
};

void tst_InputLog::initTestCase()
{
    g_qtHandler = qInstallMessageHandler(quietTerminal);
    messagelog::install(false);
}

void tst_InputLog::init()
{
    QDir(m_folder.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_folder.path()));
    m_log = std::make_unique<LogCollectClass>();
    QCOMPARE(m_log->openLogFile(QFile::encodeName(m_folder.path()).constData(), 1), 0);
    messagelog::setDayLog(m_log.get());
}

void tst_InputLog::cleanup()
{
    messagelog::install(false);
    messagelog::setDayLog(nullptr);
    m_log.reset();
}

void tst_InputLog::clicksLeaveTheDayLogAsItWas_data()
{
    QTest::addColumn<bool>("verbose");
    QTest::addColumn<int>("clicks");
    QTest::newRow("ordinary run") << false << 1000;
    QTest::newRow("--verbose") << true << 20;
}

// A storm of clicks and wheel ticks writes nothing to the disk unless the
// user asked for the trace.
void tst_InputLog::clicksLeaveTheDayLogAsItWas()
{
    QFETCH(bool, verbose);
    QFETCH(int, clicks);
    LinkRig rig("BX410");
    QVERIFY(rig.profile.ok);
    QVERIFY(rig.open());
    QVERIFY(rig.flush());
    messagelog::install(verbose);
    QVERIFY(m_log->flush());
    const QByteArray before = contentOf(m_folder.path());

    QVERIFY(click(rig, clicks));
    QVERIFY(rig.flush());
    QVERIFY(m_log->flush());
    const QByteArray after = contentOf(m_folder.path());
    if (verbose) {
        QVERIFY(after.startsWith(before));
        QVERIFY2(after.mid(before.size()).contains("[debug zevrin.hid.input]"), after.mid(before.size()).constData());
    } else {
        QVERIFY2(after == before, after.mid(before.size()).left(2000).constData());
    }
}

// With --verbose every click and wheel tick is a line of the day log: the
// reader's lines wait for no lock, so none is lost while the log keeps up.
void tst_InputLog::verboseKeepsEveryClick()
{
    LinkRig rig("BX410");
    QVERIFY(rig.profile.ok);
    QVERIFY(rig.open());
    QVERIFY(rig.flush());
    messagelog::install(true);
    QVERIFY(m_log->flush());
    const int before = contentOf(m_folder.path()).count("[debug zevrin.hid.input]");
    constexpr int kClicks = 2000;
    QVERIFY(click(rig, kClicks));
    QVERIFY(rig.flush());
    QVERIFY(m_log->flush());
    const QByteArray after = contentOf(m_folder.path());
    QCOMPARE(m_log->droppedLines(), quint64(0));
    QVERIFY(!after.contains("lines of the log were dropped"));
    // Each click a press and a release, and a wheel tick every tenth.
    QVERIFY2(after.count("[debug zevrin.hid.input]") - before >= kClicks * 2 + kClicks / 10,
        qPrintable(QString::number(after.count("[debug zevrin.hid.input]") - before)));
}

// With the trace asked for and the day log's disk not answering, keys are
// still answered: the reader hands its lines over and never waits for the
// disk. Lines that do not fit the queue are counted and said afterwards.
void tst_InputLog::readerAnswersWhileTheDiskStalls()
{
    LinkRig rig("BX410");
    QVERIFY(rig.profile.ok);
    QVERIFY(rig.open());
    messagelog::install(true);
    {
        const std::unique_lock<std::mutex> stalled = m_log->stallWriting();
        // Some three lines a click: more than the queue holds.
        QVERIFY(click(rig, int(LogCollectClass::kQueueLimit / 2)));
        QVERIFY(rig.flush());
    }
    QVERIFY(m_log->droppedLines() > 0);
    QVERIFY(m_log->flush());
    QVERIFY(contentOf(m_folder.path()).contains("lines of the log were dropped"));
}

// A device's text with a line break is written on the line of the message
// that carries it: the device cannot add a line of its choosing.
void tst_InputLog::deviceTextStaysOnItsLine()
{
    const QString serial = QStringLiteral("AB\n2026-12-13 09:00:00__FORGED!!");
    qCWarning(lcHid).noquote() << "Serial report" << serial << "ignored";
    qCDebug(lcHid).noquote() << "Identification:" << serial;
    QVERIFY(m_log->flush());
    const QList<QByteArray> lines = contentOf(m_folder.path()).split('\n');
    for (const QByteArray &line : lines)
        QVERIFY2(!line.startsWith("2026-12-13 09:00:00__FORGED"), line.constData());
    QCOMPARE(std::count_if(lines.begin(), lines.end(), [](const QByteArray &line) { return line.contains("FORGED!!"); }),
        2);
}

QTEST_MAIN(tst_InputLog)
#include "tst_inputlog.moc"
