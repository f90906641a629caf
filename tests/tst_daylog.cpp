// Tests of the day log's files and lines.
#include "app/logcollectclass.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_DayLog : public QObject
{
    Q_OBJECT
private slots:
    void fileNameAndLineFormat_data();
    void fileNameAndLineFormat();
    void appendsFlushedLines();
    void unwritableFolderTurnsLoggingOff();
    void disabledLogWritesNothing();
    void longLineAndLongFolderAreWrittenWhole();

private:
    static QByteArray dayFileContent(const QString &folder);
};

QByteArray tst_DayLog::dayFileContent(const QString &folder)
{
    const QStringList files = QDir(folder).entryList(QDir::Files);
    if (files.size() != 1)
        return QByteArray();
    QFile file(folder + "/" + files.first());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_DayLog::fileNameAndLineFormat_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<QByteArray>("fileName");
    QTest::addColumn<QByteArray>("linePrefix");

    QTest::newRow("no zero padding in the date") << 2026 << 1 << 5 << 9 << 5 << 3 << QByteArray("2026-1-5_Log.txt")
                                                 << QByteArray("2026-1-5 09:05:03__");
    QTest::newRow("two-digit fields") << 2026 << 12 << 31 << 23 << 59 << 59 << QByteArray("2026-12-31_Log.txt")
                                      << QByteArray("2026-12-31 23:59:59__");
    QTest::newRow("midnight") << 2027 << 10 << 1 << 0 << 0 << 0 << QByteArray("2027-10-1_Log.txt")
                              << QByteArray("2027-10-1 00:00:00__");
}

void tst_DayLog::fileNameAndLineFormat()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(QByteArray, fileName);
    QFETCH(QByteArray, linePrefix);

    std::tm when{};
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = day;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    QCOMPARE(QByteArray::fromStdString(LogCollectClass::dayFileName(when)), fileName);
    QCOMPARE(QByteArray::fromStdString(LogCollectClass::formatLine(when, "Start")), linePrefix + "Start\n");
}

void tst_DayLog::appendsFlushedLines()
{
    QTemporaryDir dir;
    {
        LogCollectClass log;
        QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
        log.writeLog("first");
        // Flushed at once: visible before the log object goes away.
        QVERIFY(dayFileContent(dir.path()).endsWith("__first\n"));
    }
    LogCollectClass again;
    QCOMPARE(again.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
    again.writeLog("second");
    const QList<QByteArray> lines = dayFileContent(dir.path()).split('\n');
    QCOMPARE(lines.size(), 3); // two lines and the empty rest after the last line feed
    QVERIFY(lines.at(0).endsWith("__first"));
    QVERIFY(lines.at(1).endsWith("__second"));

    const QDate today = QDate::currentDate();
    const QString expectedName =
        QString("%1-%2-%3_Log.txt").arg(today.year()).arg(today.month()).arg(today.day());
    QVERIFY(QFile::exists(dir.path() + "/" + expectedName));
}

void tst_DayLog::unwritableFolderTurnsLoggingOff()
{
    QTemporaryDir dir;
    const QString missing = dir.path() + "/no/such/folder";
    LogCollectClass log;
    QCOMPARE(log.openLogFile(QFile::encodeName(missing).constData(), 1), int(LogCollectClass::OpenFailed));
    QVERIFY(!log.isEnabled());
    log.writeLog("lost");
    log.writeText("lost");
    QVERIFY(!QDir(missing).exists());

    // A log that was on and then fails to reopen writes nothing more.
    QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
    log.writeLog("kept");
    QCOMPARE(log.openLogFile(QFile::encodeName(missing).constData(), 1), int(LogCollectClass::OpenFailed));
    log.writeLog("dropped");
    QVERIFY(dayFileContent(dir.path()).endsWith("__kept\n"));
}

void tst_DayLog::disabledLogWritesNothing()
{
    QTemporaryDir dir;
    LogCollectClass log;
    QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 0), 0);
    log.writeLog("nothing");
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
    log.writeLog("on");
    QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 0), 0);
    log.writeLog("off again");
    QVERIFY(dayFileContent(dir.path()).endsWith("__on\n"));
}

void tst_DayLog::longLineAndLongFolderAreWrittenWhole()
{
    QTemporaryDir dir;
    // A folder path of about 300 characters, past any fixed path buffer.
    QString folder = dir.path();
    while (folder.size() < 300)
        folder += "/" + QString(40, QChar('d'));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(folder.size() >= 300);

    const QByteArray text(2000, 'x');
    LogCollectClass log;
    QCOMPARE(log.openLogFile(QFile::encodeName(folder).constData(), 1), 0);
    log.writeLog(text.constData());
    const QByteArray content = dayFileContent(folder);
    QVERIFY(content.endsWith("__" + text + "\n"));
}

QTEST_GUILESS_MAIN(tst_DayLog)
#include "tst_daylog.moc"
