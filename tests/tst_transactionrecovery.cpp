// Operations on several files that a kill cut short: the next start puts every file back as it was, and
// leaves committed operations and the journals of live processes alone.
#include "store/filetransaction.h"
#include "store/safefile.h"
#include "store/transactionjournal.h"
#include "storetestsupport.h"

#include <csignal>
#include <cstring>
#include <ctime>

#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

using namespace storetest;

namespace {
using Kind = transactionJournal::Entry::Kind;

// Every file below folder, with its bytes; hidden ones too.
QMap<QString, QByteArray> contentsOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readBytes(path));
    }
    return files;
}

// The id of a process that has ended and was reaped.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

QString journalOf(const QString &folder, qint64 pid)
{
    return folder + QStringLiteral("/.zevrin-transaction.%1.0").arg(pid);
}

// The step of a save or of its end at which a child kills itself, and how
// many times it passes there before.
fileTransaction::Step g_killStep = fileTransaction::Step::OldVersionKept;
int g_killPassage = 0;

void killAtStep(fileTransaction::Step step)
{
    if (step == g_killStep && --g_killPassage == 0)
        ::kill(::getpid(), SIGKILL);
}
} // namespace

class tst_TransactionRecovery : public QObject
{
    Q_OBJECT
private slots:
    void killedOperationIsUndoneAtNextStart_data();
    void killedOperationIsUndoneAtNextStart();
    void killedBetweenTheStepsLeavesNoTrace_data();
    void killedBetweenTheStepsLeavesNoTrace();
    void committedJournalOnlyDropsOldVersions_data();
    void committedJournalOnlyDropsOldVersions();
    void journalsThatMustNotBeFollowed_data();
    void journalsThatMustNotBeFollowed();
    void spareLinksOfEndedSavesGo();
    void journalThatCannotBeWrittenStopsTheSave();
    void crashedRunOfTheSameNumberIsUndone();
};

void tst_TransactionRecovery::killedOperationIsUndoneAtNextStart_data()
{
    QTest::addColumn<bool>("committed");
    QTest::addColumn<bool>("nested");
    QTest::newRow("killed before the commit") << false << false;
    QTest::newRow("killed before the outer commit, inner committed") << false << true;
    QTest::newRow("killed after the commit") << true << false;
}

// A child replaces two files and makes a third, in a device folder below the
// data folder, and is killed: the next start gives back the old bytes and
// removes the new file, or keeps a committed operation as it is.
void tst_TransactionRecovery::killedOperationIsUndoneAtNextStart()
{
    QFETCH(bool, committed);
    QFETCH(bool, nested);
    QTemporaryDir dir;
    const QString root = dir.path();
    QVERIFY(QDir(root).mkpath("BX427/serial"));
    const QString a = root + "/zevrinMacro.xml";
    const QString b = root + "/BX427/serial/zevrinProFile.xml";
    const QString c = root + "/BX427/serial/OnboardFN1ProFile.xml";
    QVERIFY(writeBytes(a, "old a\n") && writeBytes(b, "old b\n"));
    const QMap<QString, QByteArray> before = contentsOf(root);

    const pid_t child = ::fork();
    if (child == 0) {
        transactionJournal::setFolder(root);
        fileTransaction change;
        bool written = safeFile::write(a, QByteArray("new a\n"));
        if (nested) {
            fileTransaction inner;
            written = written && safeFile::write(b, QByteArray("new b\n")) && inner.commit();
        } else {
            written = written && safeFile::write(b, QByteArray("new b\n"));
        }
        written = written && safeFile::write(c, QByteArray("new c\n"));
        if (!written)
            ::_exit(2);
        if (committed)
            change.commit();
        ::kill(::getpid(), SIGKILL);
        ::_exit(3);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    QCOMPARE(readBytes(a), QByteArray("new a\n"));
    QCOMPARE(readBytes(c), QByteArray("new c\n"));

    QCOMPARE(transactionJournal::recover(root), committed ? 0 : 1);
    if (committed) {
        const QMap<QString, QByteArray> after { { "zevrinMacro.xml", "new a\n" },
            { "BX427/serial/zevrinProFile.xml", "new b\n" }, { "BX427/serial/OnboardFN1ProFile.xml", "new c\n" } };
        QCOMPARE(contentsOf(root), after);
    } else {
        QCOMPARE(contentsOf(root), before);
    }
    // A second start finds nothing more to do.
    QCOMPARE(transactionJournal::recover(root), 0);
}

void tst_TransactionRecovery::killedBetweenTheStepsLeavesNoTrace_data()
{
    using Step = fileTransaction::Step;
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("passage");
    QTest::addColumn<bool>("nested");
    QTest::addColumn<bool>("rollback");
    QTest::addColumn<bool>("kept"); // the new versions stay
    QTest::newRow("killed after the commit mark, before the old versions go")
        << int(Step::JournalCommitted) << 1 << false << false << true;
    QTest::newRow("killed after the commit mark of a nested operation")
        << int(Step::JournalCommitted) << 1 << true << false << true;
    QTest::newRow("killed after the rollback, before the journal goes")
        << int(Step::FilesPutBack) << 1 << false << true << false;
    QTest::newRow("killed after an inner rollback, before the journal is rewritten")
        << int(Step::FilesPutBack) << 1 << true << true << false;
    QTest::newRow("killed before the journal names the second old version")
        << int(Step::OldVersionKept) << 2 << false << false << false;
}

// A child replaces two files and makes a third, and is killed where the
// files, their old versions and the journal disagree: the next start leaves
// the committed new files or the old ones, and neither an old version beside
// them nor a journal; a committed operation is never undone, and a second
// start changes nothing.
void tst_TransactionRecovery::killedBetweenTheStepsLeavesNoTrace()
{
    QFETCH(int, step);
    QFETCH(int, passage);
    QFETCH(bool, nested);
    QFETCH(bool, rollback);
    QFETCH(bool, kept);
    QTemporaryDir dir;
    const QString root = dir.path();
    QVERIFY(QDir(root).mkpath("BX427/serial"));
    const QString a = root + "/zevrinMacro.xml";
    const QString b = root + "/BX427/serial/zevrinProFile.xml";
    const QString c = root + "/BX427/serial/OnboardFN1ProFile.xml";
    QVERIFY(writeBytes(a, "old a\n") && writeBytes(b, "old b\n"));
    const QMap<QString, QByteArray> before = contentsOf(root);

    const pid_t child = ::fork();
    if (child == 0) {
        transactionJournal::setFolder(root);
        g_killStep = fileTransaction::Step(step);
        g_killPassage = passage;
        fileTransaction::setStepHookForTests(killAtStep);
        fileTransaction change;
        bool written = safeFile::write(a, QByteArray("new a\n"));
        if (nested) {
            fileTransaction inner;
            written = written && safeFile::write(b, QByteArray("new b\n"));
            if (rollback)
                inner.rollback();
            else
                written = written && inner.commit();
        } else {
            written = written && safeFile::write(b, QByteArray("new b\n"));
        }
        written = written && safeFile::write(c, QByteArray("new c\n"));
        if (!written)
            ::_exit(2);
        if (rollback)
            change.rollback();
        else
            change.commit();
        ::_exit(3);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, qPrintable(QString::number(status)));

    QCOMPARE(transactionJournal::recover(root), kept ? 0 : 1);
    const QMap<QString, QByteArray> committed { { "zevrinMacro.xml", "new a\n" },
        { "BX427/serial/zevrinProFile.xml", "new b\n" }, { "BX427/serial/OnboardFN1ProFile.xml", "new c\n" } };
    QCOMPARE(contentsOf(root), kept ? committed : before);
    QCOMPARE(transactionJournal::recover(root), 0);
    QCOMPARE(contentsOf(root), kept ? committed : before);
}

void tst_TransactionRecovery::committedJournalOnlyDropsOldVersions_data()
{
    QTest::addColumn<QString>("entry"); // what the committed journal names
    QTest::addColumn<bool>("dropped"); // the old version it names goes
    QTest::newRow("the file's own old version") << "own" << true;
    QTest::newRow("a file it made") << "created" << false;
    QTest::newRow("a journal of this running process") << "live" << false;
    QTest::newRow("another file as the old version") << "foreign" << false;
    QTest::newRow("the old version of another process") << "otherprocess" << false;
    QTest::newRow("an old version outside the data folder") << "outside" << false;
    QTest::newRow("an old version in a folder that links outside") << "linked" << false;
}

// A journal marked committed belongs to an operation whose new files stand:
// the next start removes the old versions it names beside them, with the
// same refusals as an undo, and never puts anything back or removes a file.
void tst_TransactionRecovery::committedJournalOnlyDropsOldVersions()
{
    QFETCH(QString, entry);
    QFETCH(bool, dropped);
    QTemporaryDir dir;
    const QString root = dir.path() + "/data";
    const QString outside = dir.path() + "/outside";
    QVERIFY(QDir().mkpath(root) && QDir().mkpath(outside));
    QVERIFY(QFile::link(outside, root + "/linked"));
    const qint64 pid = entry == "live" ? ::getpid() : endedProcess();
    const qint64 otherPid = endedProcess();
    const QString file = root + "/zevrinMacro.xml";
    const QString oldVersion = root + QStringLiteral("/.zevrinMacro.xml.%1.0.undo").arg(pid);
    const QString outsideOldVersion = outside + QStringLiteral("/.victim.xml.%1.0.undo").arg(pid);
    QVERIFY(writeBytes(file, "new\n") && writeBytes(oldVersion, "old\n") && writeBytes(root + "/other.xml", "other\n")
        && writeBytes(root + QStringLiteral("/.zevrinMacro.xml.%1.0.undo").arg(otherPid), "older\n")
        && writeBytes(outside + "/victim.xml", "new victim\n") && writeBytes(outsideOldVersion, "old victim\n"));

    transactionJournal::Entry named;
    named.kind = Kind::Replaced;
    named.path = file;
    named.link = oldVersion;
    if (entry == "created") {
        named.kind = Kind::Created;
        named.link.clear();
    } else if (entry == "foreign") {
        named.link = root + "/other.xml";
    } else if (entry == "otherprocess") {
        named.link = root + QStringLiteral("/.zevrinMacro.xml.%1.0.undo").arg(otherPid);
    } else if (entry == "outside") {
        named.path = outside + "/victim.xml";
        named.link = outsideOldVersion;
    } else if (entry == "linked") {
        named.path = root + "/linked/victim.xml";
        named.link = root + QStringLiteral("/linked/.victim.xml.%1.0.undo").arg(pid);
    }
    QString reason;
    QVERIFY2(transactionJournal::write(journalOf(root, pid), { named }, &reason), qPrintable(reason));
    const QString journal = transactionJournal::markCommitted(journalOf(root, pid));
    QVERIFY(!journal.isEmpty() && !QFile::exists(journalOf(root, pid)));
    QMap<QString, QByteArray> expected = contentsOf(dir.path());
    QVERIFY(expected.contains(QDir(dir.path()).relativeFilePath(journal)));

    QCOMPARE(transactionJournal::recover(root), 0);
    if (entry != "live")
        expected.remove(QDir(dir.path()).relativeFilePath(journal));
    if (dropped)
        expected.remove(QDir(dir.path()).relativeFilePath(oldVersion));
    QCOMPARE(contentsOf(dir.path()), expected);
}

void tst_TransactionRecovery::journalsThatMustNotBeFollowed_data()
{
    QTest::addColumn<QString>("entry"); // what the journal names, in the data folder or beside it
    QTest::addColumn<bool>("ownProcess");
    QTest::newRow("a journal of this running process") << "own" << true;
    QTest::newRow("a new file outside the data folder") << "outside" << false;
    QTest::newRow("a path that climbs out with ..") << "dotdot" << false;
    QTest::newRow("a folder that links outside") << "linked" << false;
    QTest::newRow("another file as the old version") << "foreignlink" << false;
    QTest::newRow("not a journal at all") << "garbage" << false;
}

// The journal is read as input: whatever it names outside the data folder,
// through a link, or as an old version that is no undo link of that file,
// stays as it is; so does everything a live process has under way.
void tst_TransactionRecovery::journalsThatMustNotBeFollowed()
{
    QFETCH(QString, entry);
    QFETCH(bool, ownProcess);
    QTemporaryDir dir;
    const QString root = dir.path() + "/data";
    const QString outside = dir.path() + "/outside";
    QVERIFY(QDir().mkpath(root) && QDir().mkpath(outside));
    QVERIFY(writeBytes(outside + "/victim.xml", "keep me\n"));
    QVERIFY(writeBytes(root + "/zevrinMacro.xml", "current\n"));
    QVERIFY(writeBytes(root + "/other.xml", "other\n"));
    QVERIFY(QFile::link(outside, root + "/linked"));
    const qint64 pid = ownProcess ? ::getpid() : endedProcess();

    transactionJournal::Entry named;
    named.kind = Kind::Created;
    if (entry == "own" || entry == "foreignlink")
        named.path = root + "/zevrinMacro.xml";
    else if (entry == "outside")
        named.path = outside + "/victim.xml";
    else if (entry == "dotdot")
        named.path = root + "/../outside/victim.xml";
    else if (entry == "linked")
        named.path = root + "/linked/victim.xml";
    if (entry == "foreignlink") {
        named.kind = Kind::Replaced;
        named.link = root + "/other.xml";
    }
    const QString journal = journalOf(root, pid);
    QString reason;
    if (entry == "garbage")
        QVERIFY(writeBytes(journal, "created /etc/passwd\n"));
    else
        QVERIFY2(transactionJournal::write(journal, { named }, &reason), qPrintable(reason));
    const QMap<QString, QByteArray> before = contentsOf(dir.path());

    QCOMPARE(transactionJournal::recover(root), 0 + (ownProcess || entry == "garbage" ? 0 : 1));
    QMap<QString, QByteArray> expected = before;
    if (!ownProcess && entry != "garbage")
        expected.remove(QDir(dir.path()).relativeFilePath(journal)); // handled, its refusals logged
    QCOMPARE(contentsOf(dir.path()), expected);
}

// A kill between keeping the old version and journalling it leaves a second
// link to the unchanged file: it goes. An old version whose file has
// changed since stays, as does the link of a live process.
void tst_TransactionRecovery::spareLinksOfEndedSavesGo()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QVERIFY(QDir(root).mkpath("BX427/serial"));
    const QString profile = root + "/BX427/serial/zevrinProFile.xml";
    const QString macros = root + "/zevrinMacro.xml";
    QVERIFY(writeBytes(profile, "profile\n") && writeBytes(macros, "macros\n"));
    const qint64 ended = endedProcess();
    const QString spare = root + QStringLiteral("/BX427/serial/.zevrinProFile.xml.%1.0.undo").arg(ended);
    const QString oldVersion = root + QStringLiteral("/.zevrinMacro.xml.%1.1.undo").arg(ended);
    const QString live = root + QStringLiteral("/.zevrinMacro.xml.%1.2.undo").arg(::getpid());
    QVERIFY(::link(QFile::encodeName(profile).constData(), QFile::encodeName(spare).constData()) == 0);
    QVERIFY(writeBytes(oldVersion, "older macros\n"));
    QVERIFY(::link(QFile::encodeName(macros).constData(), QFile::encodeName(live).constData()) == 0);

    QCOMPARE(transactionJournal::recover(root), 0);
    QVERIFY(!QFile::exists(spare));
    QVERIFY(QFile::exists(oldVersion) && QFile::exists(live));
    QCOMPARE(readBytes(profile), QByteArray("profile\n"));
}

// Without its journal a kill could not undo the change: the save fails with
// the reason and the file stays as it was.
void tst_TransactionRecovery::journalThatCannotBeWrittenStopsTheSave()
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/zevrinMacro.xml";
    QVERIFY(writeBytes(file, "old\n"));
    transactionJournal::setFolder(dir.path() + "/missing");
    QString reason;
    {
        fileTransaction change;
        QVERIFY(!safeFile::write(file, QByteArray("new\n"), &reason));
        QVERIFY(!change.commit());
    }
    transactionJournal::setFolder(QString());
    QCOMPARE(reason, QString("No such file or directory"));
    QCOMPARE(contentsOf(dir.path()), (QMap<QString, QByteArray> { { "zevrinMacro.xml", "old\n" } }));
}

// A start after a reboot often gets the process number the crashed run had.
// A child saves half an operation, then, as if it had crashed and the
// program started again with its number, replaces itself with this test
// program (same process number, a new start), which recovers the folder.
void tst_TransactionRecovery::crashedRunOfTheSameNumberIsUndone()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    const QString a = root + "/zevrinMacro.xml";
    const QString b = root + "/zevrinProFile.xml";
    QVERIFY(writeBytes(a, "old a\n"));
    const QMap<QString, QByteArray> before = contentsOf(root);
    const QByteArray rootName = QFile::encodeName(root);

    const pid_t child = ::fork();
    if (child == 0) {
        transactionJournal::setFolder(root);
        fileTransaction change;
        if (!safeFile::write(a, QByteArray("new a\n")) || !safeFile::write(b, QByteArray("new b\n")))
            ::_exit(20);
        // The new start must come after the crashed run's files on the
        // clock the file system stamps them with.
        timespec written {};
        timespec now {};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &written);
        do {
            const timespec pause { 0, 1000000 };
            ::nanosleep(&pause, nullptr);
            ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        } while (now.tv_sec == written.tv_sec && now.tv_nsec == written.tv_nsec);
        char *const arguments[] = { const_cast<char *>("tst_transactionrecovery"),
            const_cast<char *>("--recover-in"), const_cast<char *>(rootName.constData()), nullptr };
        ::execv("/proc/self/exe", arguments);
        ::_exit(21);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 1); // one operation undone
    QCOMPARE(contentsOf(root), before);
}

int main(int argc, char *argv[])
{
    // The new start of crashedRunOfTheSameNumberIsUndone: the number of
    // operations recovered is the exit status.
    if (argc == 3 && std::strcmp(argv[1], "--recover-in") == 0)
        return transactionJournal::recover(QFile::decodeName(argv[2]));
    QCoreApplication app(argc, argv);
    tst_TransactionRecovery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_transactionrecovery.moc"
