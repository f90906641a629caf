// Tests of which warnings the program's message handler puts on the terminal.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "app/logcollectclass.h"
#include "app/messagelog.h"

namespace {
QtMessageHandler g_qtHandler = nullptr;
QStringList g_terminalLines;

// The terminal behind the program's handler: records what would be printed.
void recordingTerminal(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_terminalLines << text;
}
} // namespace

class tst_MessageLog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void platformErrorsOnTheTerminal_data();
    void platformErrorsOnTheTerminal();
};

void tst_MessageLog::initTestCase()
{
    g_qtHandler = qInstallMessageHandler(recordingTerminal);
    messagelog::install(false);
}

void tst_MessageLog::cleanupTestCase()
{
    qInstallMessageHandler(g_qtHandler);
}

void tst_MessageLog::platformErrorsOnTheTerminal_data()
{
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    const QString race = "QXcbConnection: XCB error: 3 (BadWindow), sequence: 4454, resource id: 2099007, major "
                         "code: 40 (TranslateCoords), minor code: 0";
    // Qt's X plugin prints this when the window manager destroys a hidden
    // modal dialog's frame while the plugin walks the window tree.
    QTest::newRow("frame gone during the walk") << QByteArray("qt.qpa.xcb") << race << false;
    QTest::newRow("another request on a gone window")
        << QByteArray("qt.qpa.xcb")
        << "QXcbConnection: XCB error: 3 (BadWindow), sequence: 12, resource id: 77, major code: 12 "
           "(ConfigureWindow), minor code: 0"
        << true;
    QTest::newRow("another error of the same request")
        << QByteArray("qt.qpa.xcb")
        << "QXcbConnection: XCB error: 8 (BadMatch), sequence: 12, resource id: 77, major code: 40 "
           "(TranslateCoords), minor code: 0"
        << true;
    QTest::newRow("the same words from elsewhere") << QByteArray("zevrin.app") << race << true;
    QTest::newRow("a warning of the program") << QByteArray("zevrin.app") << QString("Disk full") << true;
}

// Every warning reaches the terminal but the X plugin's report of that race,
// which the day log still keeps.
void tst_MessageLog::platformErrorsOnTheTerminal()
{
    QFETCH(QByteArray, category);
    QFETCH(QString, text);
    QFETCH(bool, shown);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    auto log = std::make_unique<LogCollectClass>();
    QCOMPARE(log->openLogFile(QFile::encodeName(folder.path()).constData(), 1), 0);
    messagelog::setDayLog(log.get());

    g_terminalLines.clear();
    QMessageLogger(nullptr, 0, nullptr, category.constData()).warning().noquote() << text;
    QCOMPARE(g_terminalLines.contains(text), shown);

    messagelog::setDayLog(nullptr);
    log->flush(5000);
    log.reset();
    QByteArray written;
    for (const QString &name : QDir(folder.path()).entryList(QDir::Files)) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        written += file.readAll();
    }
    QVERIFY2(written.contains(text.toUtf8()), written.constData());
}

QTEST_GUILESS_MAIN(tst_MessageLog)
#include "tst_messagelog.moc"
