// Tests of the day log's files and lines.
#include "app/logcollectclass.h"
#include "app/startup.h"
#include "store/recordtext.h"
#include "testsupport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// Each slot opens a LogCollectClass on a fresh temporary folder, writes lines, waits on flush or
// polls, and then reads the folder's files back to check names, content, limits, pruning and
// refusals.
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
    void controlCharactersAreEscaped_data();
    void controlCharactersAreEscaped();
    void dayFileStopsAtItsLimit();
    void olderDayFilesArePruned();
    void foldersOfAnotherAreLeftAlone_data();
    void foldersOfAnotherAreLeftAlone();
    void stalledDiskHoldsUpNoWriter();
    void neverWaitingThreadLosesNoLine();
    void onlyARegularFileIsADayLog_data();
    void onlyARegularFileIsADayLog();
    void newDayStartsItsOwnFile_data();
    void newDayStartsItsOwnFile();
    void debugLogFollowsNoLink_data();
    void debugLogFollowsNoLink();

private:
    // Returns content only when the folder holds exactly one listed file, and an empty array
    // otherwise, so a stray second file fails the caller's endsWith check instead of being read in
    // place of the day file.
    static QByteArray dayFileContent(const QString &folder);
    // A missing file and an empty file both give an empty array, so tests that need to tell them
    // apart also check existence, as the last check of onlyARegularFileIsADayLog does.
    static QByteArray fileContent(const QString &path);
    // Builds the expected day file name with no zero padding, so a date of 2026-03-02 gives
    // "2026-3-2_Log.txt", the same form as the rows of fileNameAndLineFormat_data.
    static QString dayName(const QDate &date);
};

QByteArray tst_DayLog::fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString tst_DayLog::dayName(const QDate &date)
{
    return QString("%1-%2-%3_Log.txt").arg(date.year()).arg(date.month()).arg(date.day());
}

QByteArray tst_DayLog::dayFileContent(const QString &folder)
{
    // Lists only entries that QDir counts as files, not subfolders.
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

    // In these rows the date fields are unpadded in both the name and the line, while hour, minute
    // and second always take two digits, and the stamp ends in two underscores before the text.
    QTest::newRow("no zero padding in the date")
        << 2026 << 1 << 5 << 9 << 5 << 3 << QByteArray("2026-1-5_Log.txt") << QByteArray("2026-1-5 09:05:03__");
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

    // std::tm counts years from 1900 and months from zero, so 2026-1-5 becomes tm_year 126, tm_mon
    // 0, tm_mday 5; building the time by hand keeps the check independent of the clock and the
    // time zone.
    std::tm when {};
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = day;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    QCOMPARE(QByteArray::fromStdString(LogCollectClass::dayFileName(when)), fileName);
    // The line is the prefix, then the text unchanged, then a single line feed.
    QCOMPARE(QByteArray::fromStdString(LogCollectClass::formatLine(when, "Start")), linePrefix + "Start\n");
}

void tst_DayLog::appendsFlushedLines()
{
    QTemporaryDir dir;
    {
        // The inner scope destroys the first log before a second one opens the same folder on the
        // same day, which checks that reopening appends to the file rather than replacing it.
        LogCollectClass log;
        // openLogFile returns 0 on success; its second argument 1 turns writing on, as
        // disabledLogWritesNothing shows by passing 0.
        QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
        log.writeLog("first");
        // Written and flushed by the log's thread: visible before the log
        // object goes away.
        QTRY_VERIFY(dayFileContent(dir.path()).endsWith("__first\n"));
    }
    LogCollectClass again;
    QCOMPARE(again.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
    again.writeLog("second");
    // flush reports true once the queued lines are on disk, so the file can be read at once
    // without polling.
    QVERIFY(again.flush());
    const QList<QByteArray> lines = dayFileContent(dir.path()).split('\n');
    QCOMPARE(lines.size(), 3); // two lines and the empty rest after the last line feed
    QVERIFY(lines.at(0).endsWith("__first"));
    QVERIFY(lines.at(1).endsWith("__second"));

    const QDate today = QDate::currentDate();
    const QString expectedName = QString("%1-%2-%3_Log.txt").arg(today.year()).arg(today.month()).arg(today.day());
    QVERIFY(QFile::exists(dir.path() + "/" + expectedName));
}

void tst_DayLog::unwritableFolderTurnsLoggingOff()
{
    QTemporaryDir dir;
    const QString missing = dir.path() + "/no/such/folder";
    LogCollectClass log;
    // The result is compared as an int because openLogFile returns an int, not the enum.
    QCOMPARE(log.openLogFile(QFile::encodeName(missing).constData(), 1), int(LogCollectClass::OpenFailed));
    QVERIFY(!log.isEnabled());
    log.writeLog("lost");
    log.writeText("lost");
    // Neither the failed open nor the writes after it create the missing folder or any of its
    // parents.
    QVERIFY(!QDir(missing).exists());

    // A log that was on and then fails to reopen writes nothing more.
    QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
    // This line goes to the file of the folder that did open.
    log.writeLog("kept");
    // A failed reopen turns the log off again, so "dropped" must not reach the earlier file, whose
    // last line stays "kept".
    QCOMPARE(log.openLogFile(QFile::encodeName(missing).constData(), 1), int(LogCollectClass::OpenFailed));
    log.writeLog("dropped");
    QVERIFY(log.flush());
    QVERIFY(dayFileContent(dir.path()).endsWith("__kept\n"));
}

void tst_DayLog::disabledLogWritesNothing()
{
    QTemporaryDir dir;
    LogCollectClass log;
    // With 0 the open still succeeds, yet no file appears and the line is discarded.
    QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 0), 0);
    log.writeLog("nothing");
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
    log.writeLog("on");
    // Turning the log off after it was on keeps what was written and drops "off again".
    QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 0), 0);
    log.writeLog("off again");
    QVERIFY(log.flush());
    QVERIFY(dayFileContent(dir.path()).endsWith("__on\n"));
}

void tst_DayLog::longLineAndLongFolderAreWrittenWhole()
{
    QTemporaryDir dir;
    // A folder path of about 300 characters, past any fixed path buffer.
    QString folder = dir.path();
    // Each step adds 41 characters, so the loop ends past 300 whatever the length of the temporary
    // path, and mkpath then creates every level.
    while (folder.size() < 300)
        folder += "/" + QString(40, QChar('d'));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(folder.size() >= 300);

    // A 2000-byte text checks that a line is not cut at any fixed buffer size.
    const QByteArray text(2000, 'x');
    LogCollectClass log;
    QCOMPARE(log.openLogFile(QFile::encodeName(folder).constData(), 1), 0);
    log.writeLog(text.constData());
    QVERIFY(log.flush());
    const QByteArray content = dayFileContent(folder);
    QVERIFY(content.endsWith("__" + text + "\n"));
}

void tst_DayLog::controlCharactersAreEscaped_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("written");
    // The embedded line feed is followed by text shaped like a stamp; once escaped, it stays
    // inside the first line and cannot pass for a second entry.
    QTest::newRow("a device's line break")
        << QByteArray("AB\n2026-12-13 09:00:00__FORGED!!") << QByteArray("AB\\n2026-12-13 09:00:00__FORGED!!");
    QTest::newRow("carriage return and tab") << QByteArray("a\rb\tc") << QByteArray("a\\rb\\tc");
    QTest::newRow("terminal escape") << QByteArray("\x1b[2Jx") << QByteArray("\\x1b[2Jx");
    QTest::newRow("delete") << QByteArray("a\x7f") << QByteArray("a\\x7f");
    QTest::newRow("next line (C1)") << QByteArray("a\xc2\x85z") << QByteArray("a\\u0085z");
    QTest::newRow("line separator") << QByteArray("a\xe2\x80\xa8z") << QByteArray("a\\u2028z");
    QTest::newRow("not UTF-8") << QByteArray("a\xff\xc3") << QByteArray("a\\xff\\xc3");
    // Valid multibyte letters pass through unchanged.
    QTest::newRow("letters of any language stay")
        << QByteArray("\xe9\x94\xae\xe7\x9b\x98 \xed\x82\xa4") << QByteArray("\xe9\x94\xae\xe7\x9b\x98 \xed\x82\xa4");
}

// Whoever writes a line, and whatever text it holds, it stays one line.
void tst_DayLog::controlCharactersAreEscaped()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, written);
    QTemporaryDir dir;
    LogCollectClass log;
    QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
    log.writeLog(text.constData());
    QVERIFY(log.flush());
    const QByteArray content = dayFileContent(dir.path());
    // The one line feed is the line's own terminator, so nothing in the text started a new line.
    QCOMPARE(content.count('\n'), 1);
    QVERIFY2(content.endsWith("__" + written + "\n"), content.constData());
    // Log lines built elsewhere escape their device and user texts the same
    // way, and a line escaped twice reads as escaped once.
    QCOMPARE(QByteArray::fromStdString(printableUtf8(written.constData())), written);
    // Only rows that survive a round trip through QString are checked with printableText; the "not
    // UTF-8" row would be altered by the decoding, so it is skipped.
    if (QString::fromUtf8(text).toUtf8() == text)
        QCOMPARE(printableText(QString::fromUtf8(text)).toUtf8(), written);
}

// A day file grows to its limit, then gets one line saying so; a later start
// on the same day adds nothing to it.
void tst_DayLog::dayFileStopsAtItsLimit()
{
    QTemporaryDir dir;
    const QByteArray text(100, 'x');
    // Each line is a stamp of about 20 characters, 100 x's and a line feed, so roughly 33 lines
    // fit in 4096 bytes and the rest of the 100 are dropped.
    constexpr int limit = 4096;
    {
        LogCollectClass log;
        log.setDayFileLimit(limit);
        QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
        for (int i = 0; i < 100; ++i)
            log.writeLog(text.constData());
        QVERIFY(log.flush());
        // Lines refused at the limit are counted as dropped.
        QVERIFY(log.droppedLines() > 0);
    }
    const QByteArray full = dayFileContent(dir.path());
    // trimmed removes the final line feed so the last element is the notice line rather than an
    // empty rest.
    const QList<QByteArray> lines = full.trimmed().split('\n');
    QVERIFY2(lines.last().contains("The day log reached its limit"), lines.last().constData());
    QCOMPARE(full.count("reached its limit"), 1);
    // The file may pass the limit only by the notice line and its line feed.
    QVERIFY(full.size() <= limit + lines.last().size() + 1);
    // Every line before the notice is a whole text line; no line is cut to fit the limit.
    for (int i = 0; i + 1 < lines.size(); ++i)
        QVERIFY(lines.at(i).endsWith("__" + text));

    // A second log with the same limit on the same day must leave the full file byte for byte as
    // it was, adding neither its line nor a second notice.
    LogCollectClass again;
    again.setDayFileLimit(limit);
    QCOMPARE(again.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
    again.writeLog("after the limit");
    QVERIFY(again.flush());
    QCOMPARE(dayFileContent(dir.path()), full);
}

// Opening the log keeps the newest day files, today's among them, and
// leaves every other file alone.
void tst_DayLog::olderDayFilesArePruned()
{
    QTemporaryDir dir;
    const QDate today = QDate::currentDate();
    // Same unpadded naming as the dayName helper.
    const auto dayName = [](const QDate &date) {
        return QString("%1-%2-%3_Log.txt").arg(date.year()).arg(date.month()).arg(date.day());
    };
    // Names close to the day-file pattern, with a suffix, a non-date prefix or an impossible date,
    // must all survive pruning.
    const QStringList others { "notes.txt", "2026-1-5_Log.txt.old", "x_Log.txt", "2026-13-40_Log.txt" };
    // Fourteen empty day files for the days before today exist before the log opens.
    for (int daysAgo = 1; daysAgo <= 14; ++daysAgo) {
        QFile file(dir.filePath(dayName(today.addDays(-daysAgo))));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    for (const QString &name : others) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    LogCollectClass log;
    QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
    QStringList expected = others;
    expected << dayName(today);
    // Today counts as one of the kKeptDays, so only the kKeptDays - 1 days just before it are
    // expected to remain.
    for (int daysAgo = 1; daysAgo < LogCollectClass::kKeptDays; ++daysAgo)
        expected << dayName(today.addDays(-daysAgo));
    QStringList present = QDir(dir.path()).entryList(QDir::Files);
    expected.sort();
    // Both lists are sorted because entryList order and the order built here differ.
    present.sort();
    QCOMPARE(present, expected);
}

void tst_DayLog::foldersOfAnotherAreLeftAlone_data()
{
    QTest::addColumn<QString>("folder"); // what stands at the log folder's name
    QTest::addColumn<bool>("asNobody"); // the program runs unprivileged
    // Each folder case runs twice, with the log's user and the other owner swapped between root
    // and nobody.
    for (bool asNobody : { false, true }) {
        const char *who = asNobody ? ", as nobody" : ", as root";
        QTest::newRow(qPrintable(QString("a link to the user's folder") + who)) << "link" << asNobody;
        QTest::newRow(qPrintable(QString("another user's folder") + who)) << "another's" << asNobody;
        QTest::newRow(qPrintable(QString("links among the day files") + who)) << "mixed" << asNobody;
    }
}

// The log folder is the program's own: one that is a link (to a folder of
// the user's) or another user's gets no log file and loses no file, and in
// its own folder only its own day files are pruned, never a link or
// another user's file with a day file's name.
void tst_DayLog::foldersOfAnotherAreLeftAlone()
{
    QFETCH(QString, folder);
    QFETCH(bool, asNobody);
    // Changing a file's owner to another user needs root, so the test is skipped otherwise.
    if (::geteuid() != 0)
        QSKIP("handing files to another user needs root");
    const uid_t user = asNobody ? testsupport::kNobody : 0;
    const uid_t other = asNobody ? 0 : testsupport::kNobody;
    QTemporaryDir base;
    // The temporary base is opened up so that the unprivileged user can reach the folders inside
    // it.
    QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
    const QString userFolder = base.path() + "/documents";
    const QString logFolder = base.path() + "/LogCollect";
    QVERIFY(QDir().mkpath(userFolder));
    const QDate today = QDate::currentDate();
    const auto dayName = [](const QDate &date) {
        return QString("%1-%2-%3_Log.txt").arg(date.year()).arg(date.month()).arg(date.day());
    };
    // Day-file names older than what is kept.
    QStringList userNames;
    // Twelve names, from 20 to 31 days ago.
    for (int daysAgo = 20; daysAgo < 32; ++daysAgo)
        userNames << dayName(today.addDays(-daysAgo));
    for (const QString &name : userNames) {
        QFile file(userFolder + "/" + name);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("the user's") > 0);
    }
    QStringList ownOld;
    // In "link" the log folder's name itself is a symbolic link to the user's folder.
    if (folder == "link") {
        QVERIFY(QFile::link(userFolder, logFolder));
    } else {
        QVERIFY(QDir().mkpath(logFolder));
        if (folder == "mixed") {
            // In "mixed" six of the log folder's entries are links to the user's files, beside
            // twelve of the program's own files from 40 to 51 days ago.
            for (const QString &name : userNames.mid(0, 6))
                QVERIFY(QFile::link(userFolder + "/" + name, logFolder + "/" + name));
            for (int daysAgo = 40; daysAgo < 52; ++daysAgo) {
                ownOld << dayName(today.addDays(-daysAgo));
                QFile file(logFolder + "/" + ownOld.last());
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        }
    }
    // The whole tree first belongs to the user that runs the log.
    QVERIFY(testsupport::chownAll(base.path(), user));
    QString anothersFile;
    if (folder == "another's") {
        QVERIFY(testsupport::chownAll(logFolder, other));
        // The other owner's folder is made writable by everyone, so a refusal here comes from its
        // owner and not from its mode.
        QVERIFY(::chmod(QFile::encodeName(logFolder).constData(), 0777) == 0);
    } else if (folder == "mixed") {
        // The newest of the own old files, from 40 days ago, is handed to the other owner; it is a
        // regular file, so lchown changes the file itself.
        anothersFile = logFolder + "/" + ownOld.first();
        QVERIFY(::lchown(QFile::encodeName(anothersFile).constData(), other, other) == 0);
    }
    // Snapshot of the user's files, compared afterwards to show none was removed or added.
    const QStringList userBefore = QDir(userFolder).entryList(QDir::Files);

    // runAs passes when the lambda returns true: the open must succeed only in "mixed" and fail
    // for a linked folder or another owner's folder.
    QVERIFY(testsupport::runAs(user, [&] {
        LogCollectClass log;
        const bool opened = log.openLogFile(QFile::encodeName(logFolder).constData(), 1) == 0;
        log.writeLog("a line");
        log.flush();
        return opened == (folder == "mixed");
    }));
    QCOMPARE(QDir(userFolder).entryList(QDir::Files), userBefore);
    // Today's file must not land in the user's folder through the link.
    QVERIFY(!QFileInfo::exists(userFolder + "/" + dayName(today)));
    if (folder == "another's")
        QVERIFY(QDir(logFolder).entryList(QDir::Files).isEmpty());
    if (folder == "mixed") {
        // The links and the other user's file stay, and count for nothing:
        // of the program's own files, the newest are kept.
        const QStringList present = QDir(logFolder).entryList(QDir::Files | QDir::System);
        for (const QString &name : userNames.mid(0, 6))
            QVERIFY2(present.contains(name), qPrintable(name));
        QVERIFY(QFileInfo::exists(anothersFile));
        QVERIFY(present.contains(dayName(today)));
        // Without the other owner's file, the own files run from 41 to 51 days ago, newest first;
        // with today's file taking one slot, only the first kKeptDays - 1 of them stay.
        const QStringList own = ownOld.mid(1);
        for (int i = 0; i < own.size(); ++i)
            QCOMPARE(present.contains(own.at(i)), i < LogCollectClass::kKeptDays - 1);
    }
}

// A disk that does not answer holds up the log's own thread only: every
// writer goes on, lines past the queue's room are counted, and the count is
// written once the disk answers again.
void tst_DayLog::stalledDiskHoldsUpNoWriter()
{
    QTemporaryDir dir;
    LogCollectClass log;
    QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
    // Twice the queue's room, so at least half the lines cannot be queued while writing is held.
    const int lines = int(LogCollectClass::kQueueLimit) * 2;
    {
        // stallWriting returns a held lock that keeps the log's thread from writing until the
        // scope ends and the lock is released.
        const std::unique_lock<std::mutex> stalled = log.stallWriting();
        for (int i = 0; i < lines; ++i)
            log.writeLog("line");
        // Drops are already counted while the lock is still held, which shows writeLog returned
        // without waiting for the disk.
        QVERIFY(log.droppedLines() > 0);
    }
    QVERIFY(log.flush());
    const QByteArray content = dayFileContent(dir.path());
    const QByteArray note = "lines of the log were dropped";
    QCOMPARE(content.count(note), 1);
    // Every line is either in the file or counted as dropped, so the two add up to the number
    // written.
    QCOMPARE(quint64(content.count("__line\n")) + log.droppedLines(), quint64(lines));
    // The notice carries the dropped count as a number between the stamp and its words.
    QVERIFY(content.contains("__" + QByteArray::number(quint64(log.droppedLines())) + " " + note));
}

// The device reader's lines (a line per key press with --verbose) are taken
// without a lock: however busy the other threads, none is lost while there
// is room to wait in.
void tst_DayLog::neverWaitingThreadLosesNoLine()
{
    QTemporaryDir dir;
    LogCollectClass log;
    QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
    constexpr int kLines = 1000;
    constexpr int kOthers = 3;
    // All 4000 lines fit in the queue, so any drop would be a lost line and not a full queue.
    static_assert((kOthers + 1) * kLines < int(LogCollectClass::kQueueLimit), "room for every line");
    std::atomic<bool> go { false };
    std::vector<std::thread> threads;
    threads.emplace_back([&] {
        // Only the reader thread is marked to take lines without a lock; the other three write as
        // usual.
        LogCollectClass::neverWaitOnThisThread();
        // Every thread spins until go is set, so all four start writing at about the same moment.
        while (!go.load()) { }
        for (int i = 0; i < kLines; ++i)
            log.writeLog(("reader " + std::to_string(i)).c_str());
    });
    for (int t = 0; t < kOthers; ++t) {
        threads.emplace_back([&] {
            while (!go.load()) { }
            for (int i = 0; i < kLines; ++i)
                log.writeLog("other");
        });
    }
    go = true;
    for (std::thread &thread : threads)
        thread.join();
    QVERIFY(log.flush());
    QCOMPARE(log.droppedLines(), quint64(0));
    const QByteArray content = dayFileContent(dir.path());
    QVERIFY(!content.contains("were dropped"));
    QCOMPARE(content.count("__other\n"), kOthers * kLines);
    // In the order they were written.
    int at = 0;
    // Each search starts where the last match was found, so the reader's lines must appear in
    // rising order while other lines may fall between them; the trailing line feed keeps "reader
    // 1" from matching "reader 10".
    for (int i = 0; i < kLines; ++i) {
        at = content.indexOf("__reader " + QByteArray::number(i) + "\n", at);
        QVERIFY2(at >= 0, qPrintable(QString("reader line %1").arg(i)));
    }
}

void tst_DayLog::onlyARegularFileIsADayLog_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a symbolic link to a file outside") << "symlink";
    QTest::newRow("a symbolic link to no file yet") << "dangling";
    QTest::newRow("a hard link to a file outside") << "hardlink";
}

// Something else at today's name is refused, not waited for and not
// followed: no line of the log lands outside its folder.
void tst_DayLog::onlyARegularFileIsADayLog()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString folder = dir.filePath("LogCollect");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/" + dayName(QDate::currentDate());
    const QString target = outside.filePath("elsewhere.txt");
    const QByteArray native = QFile::encodeName(path);
    // A FIFO at today's name must be refused rather than opened, since no one reads from it.
    if (kind == "fifo") {
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    } else {
        // The dangling case creates no target, so the file would only appear outside if the link
        // were followed.
        if (kind != "dangling") {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A hard link shares the outside file's data under the day file's name.
        if (kind == "hardlink")
            QCOMPARE(::link(QFile::encodeName(target).constData(), native.constData()), 0);
        else
            QVERIFY(QFile::link(target, path));
    }
    LogCollectClass log;
    QCOMPARE(log.openLogFile(QFile::encodeName(folder).constData(), 1), int(LogCollectClass::OpenFailed));
    QVERIFY(!log.isEnabled());
    log.writeLog("sent away");
    QVERIFY(log.flush());
    QCOMPARE(fileContent(target), QByteArray());
    // The target exists only where the test created it, and stays empty.
    QCOMPARE(QFileInfo::exists(target), kind == "symlink" || kind == "hardlink");
}

void tst_DayLog::newDayStartsItsOwnFile_data()
{
    QTest::addColumn<QDateTime>("before");
    QTest::addColumn<QDateTime>("after");
    QTest::addColumn<bool>("firstDayFull");
    QTest::addColumn<bool>("newDayIsALink");
    // These times are local; toSecsSinceEpoch turns them into the seconds the clock returns.
    const QDateTime lateEvening(QDate(2026, 3, 1), QTime(23, 59, 58));
    const QDateTime afterMidnight(QDate(2026, 3, 2), QTime(0, 0, 1));
    QTest::newRow("past midnight") << lateEvening << afterMidnight << false << false;
    QTest::newRow("into a new year") << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))
                                     << QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0)) << false << false;
    // The later time is two calendar days after the first, and the first day's file is filled past
    // its limit.
    QTest::newRow("a day later, the first day's file full") << lateEvening << afterMidnight.addDays(1) << true << false;
    // The new day's name is a link to a target that is never created.
    QTest::newRow("the new day's name is a link") << lateEvening << afterMidnight << false << true;
}

// A program that stays in the tray for days writes each day's lines to that
// day's file: the day is read with each line, and the limit is each file's.
void tst_DayLog::newDayStartsItsOwnFile()
{
    QFETCH(QDateTime, before);
    QFETCH(QDateTime, after);
    QFETCH(bool, firstDayFull);
    QFETCH(bool, newDayIsALink);
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString firstDay = dir.filePath(dayName(before.date()));
    const QString nextDay = dir.filePath(dayName(after.date()));
    const QString target = outside.filePath("elsewhere.txt");
    if (newDayIsALink)
        QVERIFY(QFile::link(target, nextDay));
    // Atomic because the clock is read from the log's thread while the test thread moves it
    // forward.
    std::atomic<qint64> now { before.toSecsSinceEpoch() };
    constexpr int limit = 4096;
    LogCollectClass log;
    // The log takes its time from this clock, which turns the stored seconds into std::time_t.
    log.setClock([&now] { return std::time_t(now.load()); });
    log.setDayFileLimit(limit);
    QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
    log.writeLog("evening");
    // Only the full-file rows write the 100 long lines that pass the limit.
    for (int i = 0; firstDayFull && i < 100; ++i)
        log.writeLog(QByteArray(100, 'x').constData());
    QVERIFY(log.flush());
    const QByteArray firstContent = fileContent(firstDay);
    QCOMPARE(firstContent.contains("reached its limit"), firstDayFull);

    // Moving the clock to the next day before the next line makes that line pick the new day's
    // file.
    now = after.toSecsSinceEpoch();
    const quint64 droppedBefore = log.droppedLines();
    log.writeLog("morning");
    QVERIFY(log.flush());
    // The first day's file is left unchanged by the morning line.
    QCOMPARE(fileContent(firstDay), firstContent);
    // The first day's file begins with the evening line stamped with the earlier time, in the
    // unpadded date form.
    QVERIFY(firstContent.startsWith(before.toString("yyyy-M-d hh:mm:ss").toUtf8() + "__evening\n"));
    if (newDayIsALink) {
        QVERIFY(!QFileInfo::exists(target));
        // A link at the new day's name is not followed: the morning line is dropped and counted
        // once, and the target is never created.
        QCOMPARE(log.droppedLines(), droppedBefore + 1);
        return;
    }
    QCOMPARE(fileContent(nextDay), after.toString("yyyy-M-d hh:mm:ss").toUtf8() + "__morning\n");
    // The limit is per file, so the morning line is written even when the first day's file was
    // full.
    QCOMPARE(log.droppedLines(), droppedBefore);
}

void tst_DayLog::debugLogFollowsNoLink_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("appended");
    QTest::newRow("none yet") << "none" << true;
    QTest::newRow("a symbolic link to a file outside") << "symlink" << false;
    QTest::newRow("a hard link to a file outside") << "hardlink" << false;
}

// The debug log in the working folder is appended to as the day log is.
void tst_DayLog::debugLogFollowsNoLink()
{
    QFETCH(QString, kind);
    QFETCH(bool, appended);
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString path = dir.filePath("KaltrosenDebug.log");
    const QString target = outside.filePath("elsewhere.txt");
    if (kind != "none") {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (kind == "symlink")
        QVERIFY(QFile::link(target, path));
    else if (kind == "hardlink")
        QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
    // The debug log is written in the current folder, so the test moves into the temporary folder
    // and back.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    writeDebugLog("debug line");
    QVERIFY(QDir::setCurrent(previous));
    QCOMPARE(fileContent(target), QByteArray());
    // With no file yet, the line is appended to a new one; through either kind of link nothing is
    // written, so both names read empty.
    QCOMPARE(fileContent(path), appended ? QByteArray("debug line\n") : QByteArray());
}

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this file.
QTEST_GUILESS_MAIN(tst_DayLog)
#include "tst_daylog.moc"
