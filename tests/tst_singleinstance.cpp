/*
 * Runs the built program as separate processes that share one private data folder and one
 * temporary folder per test, and uses the socket file the first start leaves in the temporary
 * folder as the sign that it is listening. A second start must then end normally with exit code 1,
 * while the first keeps running and prints that it raises its main window. A socket file left
 * behind by a killed process must not stop the next start from taking the name over. init makes
 * fresh folders before each test and cleanup drops them after it.
 */
#include "testsupport.h"

#include <QFileInfo>
#include <QProcess>
#include <QtTest>

// Starts the real program (offscreen, private data and temporary folders)
// to check the single-instance guard between two processes.
class tst_SingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void secondStartExitsAndRaisesFirst_data();
    void secondStartExitsAndRaisesFirst();
    void staleSocketDoesNotBlockNextStart();

private:
    void start(QProcess &process, const QStringList &args = {});
    bool waitListening(QProcess &process);
    QString socketPath() const;

    // Recreated by init for each test and handed to every process that test starts, so the
    // processes of one test find each other's socket.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_temp;
    // Collects the first process's merged output across the retries of the wait, since each
    // readAll returns only what arrived after the previous read.
    QByteArray m_output;
};

void tst_SingleInstance::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    m_temp = std::make_unique<QTemporaryDir>();
    m_output.clear();
}

void tst_SingleInstance::cleanup()
{
    m_temp.reset();
    m_data.reset();
}

QString tst_SingleInstance::socketPath() const
{
    // The socket file is expected in the program's temporary folder, named like the program's
    // file.
    return m_temp->path() + "/" + QFileInfo(testsupport::programPath()).fileName();
}

void tst_SingleInstance::start(QProcess &process, const QStringList &args)
{
    process.setProcessEnvironment(testsupport::programEnvironment(m_data->path(), m_temp->path()));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(testsupport::programPath(), args);
    QVERIFY(process.waitForStarted(30000));
}

// Polls every 50 ms for up to 30 s and returns false as soon as the process is no longer running,
// so a program that dies at start fails the test at once.
bool tst_SingleInstance::waitListening(QProcess &process)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000) {
        if (process.state() != QProcess::Running)
            return false;
        if (QFileInfo(socketPath()).exists())
            return true;
        QTest::qWait(50);
    }
    return false;
}

void tst_SingleInstance::secondStartExitsAndRaisesFirst_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no argument") << QStringList();
    QTest::newRow("two arguments") << QStringList{"a", "b"};
}

void tst_SingleInstance::secondStartExitsAndRaisesFirst()
{
    QFETCH(QStringList, args);
    QProcess first;
    start(first);
    QVERIFY(waitListening(first));

    QProcess second;
    start(second, args);
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    // A normal exit with code 1 is how a start that found a running instance ends, with or without
    // arguments.
    QCOMPARE(second.exitCode(), 1);

    QTRY_VERIFY_WITH_TIMEOUT(
        (m_output += first.readAll()).contains("second start: raising the main window"), 10000);
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

void tst_SingleInstance::staleSocketDoesNotBlockNextStart()
{
    {
        QProcess crashed;
        start(crashed);
        QVERIFY(waitListening(crashed));
        crashed.kill(); // SIGKILL: the socket file stays behind
        crashed.waitForFinished();
    }
    // The file outlives the killed process, so the next start meets a name that nothing answers.
    QVERIFY(QFileInfo(socketPath()).exists());

    QProcess next;
    start(next);
    // It takes the name over and answers the next start.
    QTest::qWait(200);
    QCOMPARE(next.state(), QProcess::Running);
    QProcess third;
    start(third);
    QVERIFY(third.waitForFinished(30000));
    QCOMPARE(third.exitCode(), 1);
    QCOMPARE(next.state(), QProcess::Running);
    next.kill();
    next.waitForFinished();
}

QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_singleinstance.moc"
