// Operations on several files that a kill cut short: the next start puts every file back as it was, and
// leaves committed operations and the journals of live processes alone.
#include "store/filetransaction.h"
#include "store/safefile.h"
#include "store/transactionjournal.h"
#include "storetestsupport.h"

#include <csignal>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

#include "store/storelog.h"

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

QString journalOf(const QString &folder, const QString &run)
{
    return folder + QStringLiteral("/.zevrin-transaction.%1.0").arg(run);
}

// The run name of a process that has ended (its journals name it by its
// process number, as older versions did; no lock of that name is held).
QString endedRun()
{
    return QString::number(endedProcess());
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

// The Nth file change (counted where a save is about to replace its file)
// at which a child kills itself.
int g_killAtChange = 0;

bool killBeforeChange(const QString &, QString *)
{
    if (--g_killAtChange == 0)
        ::kill(::getpid(), SIGKILL);
    return true;
}

// A child that saves each file of writes in one operation and dies
// (SIGKILL) before the operation ends; true when it died so.
bool killedWhileSaving(const QString &root, const QList<QPair<QString, QByteArray>> &writes)
{
    const pid_t child = ::fork();
    if (child == 0) {
        transactionJournal::setFolder(root);
        fileTransaction change;
        for (const auto &write : writes) {
            if (!safeFile::write(write.first, write.second))
                ::_exit(2);
        }
        ::kill(::getpid(), SIGKILL);
        ::_exit(3);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// A process of a private pid namespace, forked so that it gets number want
// (the namespace's numbers are free to steer); -1 where they cannot be.
pid_t forkAt(pid_t want)
{
    const int fd = ::open("/proc/sys/kernel/ns_last_pid", O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const QByteArray last = QByteArray::number(want - 1);
    const bool set = ::write(fd, last.constData(), size_t(last.size())) == last.size();
    ::close(fd);
    return set ? ::fork() : -1;
}

// Exit codes of the namespace's first process.
constexpr int kNoNamespace = 77;
constexpr int kNumbersNotSteered = 78;

// Runs as the first process of a private pid namespace: a run with number
// 100 is killed half-way through an operation; then either another program
// holds number 100 while the program starts again, or the new start itself
// gets number 100 and reads a clock that is behind the crashed run's files
// (its clock is that of the process it was forked from, which began before
// the crash). That start saves b, as a user does, and quits; a later start
// with the number free finds nothing to do. 0 when every step did as it
// should.
int crashedNumberReused(const QString &root, bool sameNumber)
{
    const QString a = root + "/zevrinMacro.xml";
    const QString b = root + "/BX427/serial/zevrinProFile.xml";
    const QString c = root + "/BX427/serial/OnboardFN1ProFile.xml";
    const pid_t crashed = forkAt(100);
    if (crashed == 0) {
        transactionJournal::setFolder(root);
        fileTransaction change;
        if (!safeFile::write(a, QByteArray("new a\n")) || !safeFile::write(c, QByteArray("new c\n")))
            ::_exit(2);
        ::kill(::getpid(), SIGKILL);
        ::_exit(3);
    }
    int status = 0;
    if (crashed < 0)
        return kNumbersNotSteered;
    ::waitpid(crashed, &status, 0);
    if (crashed != 100)
        return kNumbersNotSteered;
    if (!WIFSIGNALED(status))
        return 4;
    int gate[2] = { -1, -1 };
    pid_t other = -1;
    if (!sameNumber) {
        if (::pipe(gate) != 0)
            return 5;
        other = forkAt(100);
        if (other == 0) {
            char byte = 0;
            ::close(gate[1]);
            (void)!::read(gate[0], &byte, 1);
            ::_exit(0);
        }
        ::close(gate[0]);
        if (other != 100)
            return kNumbersNotSteered;
    }
    const pid_t start = forkAt(sameNumber ? 100 : 200);
    if (start == 0) {
        const int undone = transactionJournal::recover(root);
        transactionJournal::setFolder(root);
        fileTransaction save;
        if (!safeFile::write(b, QByteArray("saved after\n")) || !save.commit())
            ::_exit(11);
        transactionJournal::setFolder(QString());
        ::_exit(undone == 1 ? 0 : 10);
    }
    ::waitpid(start, &status, 0);
    if (other > 0) {
        ::close(gate[1]);
        ::waitpid(other, nullptr, 0);
    }
    if (sameNumber && start != 100)
        return kNumbersNotSteered;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return WIFEXITED(status) ? WEXITSTATUS(status) : 12;
    const pid_t later = forkAt(300);
    if (later == 0)
        ::_exit(transactionJournal::recover(root) == 0 ? 0 : 13);
    ::waitpid(later, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 14;
}

// The day log's lines of the store, as a test sees them.
QStringList g_storeLines;
void collectStoreLine(const QString &line)
{
    g_storeLines.append(line);
}

// The uid and gid of "nobody": a user whom permissions bind.
constexpr uid_t kUnprivileged = 65534;

bool becomeUnprivileged()
{
    return ::setgroups(0, nullptr) == 0 && ::setgid(kUnprivileged) == 0 && ::setuid(kUnprivileged) == 0
        && ::geteuid() == kUnprivileged;
}

bool handTreeTo(const QString &folder, uid_t uid)
{
    if (::chown(QFile::encodeName(folder).constData(), uid, uid) != 0)
        return false;
    QDirIterator it(
        folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (::lchown(QFile::encodeName(it.next()).constData(), uid, uid) != 0)
            return false;
    }
    return true;
}
} // namespace

class tst_TransactionRecovery : public QObject
{
    Q_OBJECT
private slots:
    void killedOperationIsUndoneAtNextStart_data();
    void killedOperationIsUndoneAtNextStart();
    void killedOperationOnAHardLinkedFileIsUndone();
    void killedOperationOnNamesWithPercentSigns_data();
    void killedOperationOnNamesWithPercentSigns();
    void killedBetweenTheStepsLeavesNoTrace_data();
    void killedBetweenTheStepsLeavesNoTrace();
    void committedJournalOnlyDropsOldVersions_data();
    void committedJournalOnlyDropsOldVersions();
    void journalsThatMustNotBeFollowed_data();
    void journalsThatMustNotBeFollowed();
    void spareLinksOfEndedSavesGo();
    void journalThatCannotBeWrittenStopsTheSave();
    void crashedRunOfTheSameNumberIsUndone();
    void killedBeforeEachChange_data();
    void killedBeforeEachChange();
    void crashedNumberHeldByAnotherOrReused_data();
    void crashedNumberHeldByAnotherOrReused();
    void readOnlyFolderForOneStart();
    void namesTakenAreNeverReused();
    void oneStartReadsBoundedWork();
    void journalsLeftForLaterHoldTheirFiles_data();
    void journalsLeftForLaterHoldTheirFiles();
    void rollbackThatCannotPutBackKeepsItsJournal();
    void killedSaveThroughAFileLinkIsUndone_data();
    void killedSaveThroughAFileLinkIsUndone();
    void junkJournalsLeaveACrashUndone_data();
    void junkJournalsLeaveACrashUndone();
    void runLockIsHeldBeforeAnyStartSeesIt_data();
    void runLockIsHeldBeforeAnyStartSeesIt();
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

// A profile with another hard link (a backup made with links) is put back
// with the other files of a killed operation, and the other link keeps the
// old bytes.
void tst_TransactionRecovery::killedOperationOnAHardLinkedFileIsUndone()
{
    QTemporaryDir dir;
    const QString root = dir.path() + "/data";
    QVERIFY(QDir().mkpath(root));
    const QString a = root + "/zevrinMacro.xml";
    const QString b = root + "/zevrinProFile.xml";
    const QString backup = dir.path() + "/backup.xml";
    QVERIFY(writeBytes(a, "old a\n") && writeBytes(b, "old b\n"));
    QCOMPARE(::link(QFile::encodeName(b).constData(), QFile::encodeName(backup).constData()), 0);
    const QMap<QString, QByteArray> before = contentsOf(root);

    QVERIFY(killedWhileSaving(root, { { a, "new a\n" }, { b, "new b\n" } }));
    QCOMPARE(readBytes(b), QByteArray("new b\n"));

    QCOMPARE(transactionJournal::recover(root), 1);
    QCOMPARE(contentsOf(root), before);
    QCOMPARE(readBytes(backup), QByteArray("old b\n"));

    // A rollback in the same run puts it back too.
    {
        transactionJournal::setFolder(root);
        fileTransaction change;
        QVERIFY(safeFile::write(a, QByteArray("new a\n")) && safeFile::write(b, QByteArray("new b\n")));
    }
    transactionJournal::setFolder(QString());
    QCOMPARE(contentsOf(root), before);
}

void tst_TransactionRecovery::killedOperationOnNamesWithPercentSigns_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("%1 in a file name") << "profile%1.xml"
                                       << "zevrinMacro.xml";
    QTest::newRow("%3 in a file name") << "zevrinMacro.xml"
                                       << "profile%3.xml";
    QTest::newRow("%2 in both") << "a%2.xml"
                                << "b%2%1.xml";
}

// Files whose names hold what looks like a place marker get undo links the
// next start recognises as theirs: a killed operation on them is undone whole.
void tst_TransactionRecovery::killedOperationOnNamesWithPercentSigns()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QTemporaryDir dir;
    const QString root = dir.path();
    const QString a = root + "/" + first;
    const QString b = root + "/" + second;
    QVERIFY(writeBytes(a, "old a\n") && writeBytes(b, "old b\n"));
    const QMap<QString, QByteArray> before = contentsOf(root);

    const pid_t child = ::fork();
    if (child == 0) {
        transactionJournal::setFolder(root);
        // Twice, so that an undo link named the same both times shows.
        for (int round = 0; round < 2; ++round) {
            fileTransaction change;
            if (!safeFile::write(a, QByteArray("new a\n")) || !safeFile::write(b, QByteArray("new b\n")))
                ::_exit(2);
            if (round == 0 && !change.commit())
                ::_exit(4);
            if (round == 1)
                ::kill(::getpid(), SIGKILL);
            if (!writeBytes(a, "old a\n") || !writeBytes(b, "old b\n"))
                ::_exit(5);
        }
        ::_exit(3);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
        qPrintable(QString("exit %1").arg(WIFEXITED(status) ? WEXITSTATUS(status) : -1)));
    QCOMPARE(readBytes(a), QByteArray("new a\n"));

    QCOMPARE(transactionJournal::recover(root), 1);
    QCOMPARE(contentsOf(root), before);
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
    QTest::addColumn<bool>("dropped"); // the old version it names goes, and the journal with it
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
// A journal with a refused entry stays.
void tst_TransactionRecovery::committedJournalOnlyDropsOldVersions()
{
    QFETCH(QString, entry);
    QFETCH(bool, dropped);
    QTemporaryDir dir;
    const QString root = dir.path() + "/data";
    const QString outside = dir.path() + "/outside";
    QVERIFY(QDir().mkpath(root) && QDir().mkpath(outside));
    if (entry == "linked")
        QVERIFY(QFile::link(outside, root + "/linked"));
    if (entry == "live")
        transactionJournal::setFolder(root);
    const QString run = entry == "live" ? transactionJournal::runName() : endedRun();
    const QString otherRun = endedRun();
    const QString file = root + "/zevrinMacro.xml";
    const QString oldVersion = root + QStringLiteral("/.zevrinMacro.xml.%1.0.undo").arg(run);
    const QString outsideOldVersion = outside + QStringLiteral("/.victim.xml.%1.0.undo").arg(run);
    QVERIFY(writeBytes(file, "new\n") && writeBytes(oldVersion, "old\n") && writeBytes(root + "/other.xml", "other\n")
        && writeBytes(root + QStringLiteral("/.zevrinMacro.xml.%1.0.undo").arg(otherRun), "older\n")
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
        named.link = root + QStringLiteral("/.zevrinMacro.xml.%1.0.undo").arg(otherRun);
    } else if (entry == "outside") {
        named.path = outside + "/victim.xml";
        named.link = outsideOldVersion;
    } else if (entry == "linked") {
        named.path = root + "/linked/victim.xml";
        named.link = root + QStringLiteral("/linked/.victim.xml.%1.0.undo").arg(run);
    }
    QString reason;
    QVERIFY2(transactionJournal::write(journalOf(root, run), { named }, &reason), qPrintable(reason));
    const QString journal = transactionJournal::markCommitted(journalOf(root, run));
    QVERIFY(!journal.isEmpty() && !QFile::exists(journalOf(root, run)));
    QMap<QString, QByteArray> expected = contentsOf(dir.path());
    QVERIFY(expected.contains(QDir(dir.path()).relativeFilePath(journal)));

    QCOMPARE(transactionJournal::recover(root), 0);
    if (dropped || entry == "created")
        expected.remove(QDir(dir.path()).relativeFilePath(journal));
    if (dropped)
        expected.remove(QDir(dir.path()).relativeFilePath(oldVersion));
    QCOMPARE(contentsOf(dir.path()), expected);
    transactionJournal::setFolder(QString());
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
    QTest::newRow("an old version that is also a file outside") << "hardlinked" << false;
    QTest::newRow("not a journal at all") << "garbage" << false;
}

// The journal is read as input: whatever it names outside the data folder,
// through a link, or as an old version that is no undo link of that file
// (by its name, or because it is also a file elsewhere), stays as it is; so
// does everything a live process has under way. A journal that could not be
// finished stays for a later start, and the files it names are not saved
// over meanwhile.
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
    if (entry == "linked")
        QVERIFY(QFile::link(outside, root + "/linked"));
    if (ownProcess)
        transactionJournal::setFolder(root);
    const QString run = ownProcess ? transactionJournal::runName() : endedRun();

    transactionJournal::Entry named;
    named.kind = Kind::Created;
    if (entry == "own" || entry == "foreignlink" || entry == "hardlinked")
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
    } else if (entry == "hardlinked") {
        // Named as an undo link should be, but a second name of a file
        // outside: moved into place, the next start's day log would go there.
        named.kind = Kind::Replaced;
        named.link = root + QStringLiteral("/.zevrinMacro.xml.%1.0.undo").arg(run);
        QCOMPARE(
            ::link(QFile::encodeName(outside + "/victim.xml").constData(), QFile::encodeName(named.link).constData()),
            0);
    }
    const QString journal = journalOf(root, run);
    QString reason;
    if (entry == "garbage")
        QVERIFY(writeBytes(journal, "created /etc/passwd\n"));
    else
        QVERIFY2(transactionJournal::write(journal, { named }, &reason), qPrintable(reason));
    const QMap<QString, QByteArray> before = contentsOf(dir.path());

    QStringList unfinished;
    QCOMPARE(transactionJournal::recover(root, &unfinished), 0);
    QCOMPARE(contentsOf(dir.path()), before);
    QCOMPARE(unfinished, ownProcess || entry == "garbage" ? QStringList() : QStringList { journal });
    const bool held = entry == "foreignlink" || entry == "hardlinked";
    QCOMPARE(transactionJournal::mayReplace(root + "/zevrinMacro.xml", &reason), !held);
    QCOMPARE(safeFile::write(root + "/zevrinMacro.xml", QByteArray("saved\n")), !held);
    QCOMPARE(readBytes(root + "/zevrinMacro.xml"), QByteArray(held ? "current\n" : "saved\n"));
    // Once the journal is gone, a later start holds nothing.
    QFile::remove(journal);
    QCOMPARE(transactionJournal::recover(root), 0);
    QVERIFY(transactionJournal::mayReplace(root + "/zevrinMacro.xml", &reason));
    transactionJournal::setFolder(QString());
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
    const QString ended = endedRun();
    transactionJournal::setFolder(root);
    const QString spare = root + QStringLiteral("/BX427/serial/.zevrinProFile.xml.%1.0.undo").arg(ended);
    const QString oldVersion = root + QStringLiteral("/.zevrinMacro.xml.%1.1.undo").arg(ended);
    const QString live = root + QStringLiteral("/.zevrinMacro.xml.%1.2.undo").arg(transactionJournal::runName());
    QVERIFY(::link(QFile::encodeName(profile).constData(), QFile::encodeName(spare).constData()) == 0);
    QVERIFY(writeBytes(oldVersion, "older macros\n"));
    QVERIFY(::link(QFile::encodeName(macros).constData(), QFile::encodeName(live).constData()) == 0);

    QCOMPARE(transactionJournal::recover(root), 0);
    QVERIFY(!QFile::exists(spare));
    QVERIFY(QFile::exists(oldVersion) && QFile::exists(live));
    QCOMPARE(readBytes(profile), QByteArray("profile\n"));
    transactionJournal::setFolder(QString());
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
        char *const arguments[] = { const_cast<char *>("tst_transactionrecovery"), const_cast<char *>("--recover-in"),
            const_cast<char *>(rootName.constData()), nullptr };
        ::execv("/proc/self/exe", arguments);
        ::_exit(21);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 1); // one operation undone
    QCOMPARE(contentsOf(root), before);
}

void tst_TransactionRecovery::killedBeforeEachChange_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("change"); // killed before this file change; 0: after all of them, before the commit
    for (const char *layout : { "plain data folder", "data folder behind a link", "device folder linked back" }) {
        for (int change = 0; change <= 3; ++change)
            QTest::addRow("%s, killed %s", layout,
                change ? qPrintable(QStringLiteral("before change %1").arg(change)) : "before the commit")
                << QString(layout) << change;
    }
}

// An operation replaces two files and makes a third, and is killed before
// each of its file changes (or before it commits), with the data folder as
// it is, reached through a link (a home on another disk), or with the
// device folder moved elsewhere and linked back: the next start finds every
// file as it was, and nothing left for a later start.
void tst_TransactionRecovery::killedBeforeEachChange()
{
    QFETCH(QString, layout);
    QFETCH(int, change);
    QTemporaryDir dir;
    const QString real = dir.path() + "/real";
    QVERIFY(QDir().mkpath(real));
    if (layout == "device folder linked back") {
        QVERIFY(QDir().mkpath(dir.path() + "/elsewhere/BX427/serial"));
        QVERIFY(QFile::link(dir.path() + "/elsewhere/BX427", real + "/BX427"));
    } else {
        QVERIFY(QDir().mkpath(real + "/BX427/serial"));
    }
    QString root = real;
    if (layout == "data folder behind a link") {
        root = dir.path() + "/home-link";
        QVERIFY(QFile::link(real, root));
    }
    const QString a = root + "/zevrinMacro.xml";
    const QString b = root + "/BX427/serial/zevrinProFile.xml";
    const QString c = root + "/BX427/serial/OnboardFN1ProFile.xml";
    QVERIFY(writeBytes(a, "old a\n") && writeBytes(b, "old b\n"));
    const QMap<QString, QByteArray> before = contentsOf(dir.path());

    const pid_t child = ::fork();
    if (child == 0) {
        transactionJournal::setFolder(root);
        g_killAtChange = change;
        safeFile::setCommitHookForTests(killBeforeChange);
        fileTransaction operation;
        if (!safeFile::write(a, QByteArray("new a\n")) || !safeFile::write(b, QByteArray("new b\n"))
            || !safeFile::write(c, QByteArray("new c\n")))
            ::_exit(2);
        ::kill(::getpid(), SIGKILL);
        ::_exit(3);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, qPrintable(QString::number(status)));

    QStringList unfinished;
    QCOMPARE(transactionJournal::recover(root, &unfinished), 1);
    QCOMPARE(unfinished, QStringList());
    QCOMPARE(contentsOf(dir.path()), before);
    QCOMPARE(transactionJournal::recover(root), 0);
    QCOMPARE(contentsOf(dir.path()), before);
}

void tst_TransactionRecovery::crashedNumberHeldByAnotherOrReused_data()
{
    QTest::addColumn<bool>("sameNumber");
    QTest::newRow("another program holds the crashed run's number") << false;
    QTest::newRow("the new start has that number, its clock behind") << true;
}

// A run killed half-way through an operation, and a start while its
// number is taken (by another program, or by the start itself with a clock
// that is behind): the start undoes the operation before the user saves
// anything, and a later start finds nothing to undo over that save.
void tst_TransactionRecovery::crashedNumberHeldByAnotherOrReused()
{
    QFETCH(bool, sameNumber);
    if (::geteuid() != 0)
        QSKIP("a private pid namespace needs root");
    QTemporaryDir dir;
    const QString root = dir.path();
    QVERIFY(QDir(root).mkpath("BX427/serial"));
    QVERIFY(writeBytes(root + "/zevrinMacro.xml", "old a\n")
        && writeBytes(root + "/BX427/serial/zevrinProFile.xml", "old b\n"));
    QMap<QString, QByteArray> expected = contentsOf(root);
    expected["BX427/serial/zevrinProFile.xml"] = "saved after\n";

    const pid_t helper = ::fork();
    if (helper == 0) {
        if (::unshare(CLONE_NEWPID) != 0)
            ::_exit(kNoNamespace);
        const pid_t first = ::fork();
        if (first == 0)
            ::_exit(crashedNumberReused(root, sameNumber));
        int status = 0;
        ::waitpid(first, &status, 0);
        ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 99);
    }
    int status = 0;
    QCOMPARE(::waitpid(helper, &status, 0), helper);
    QVERIFY(WIFEXITED(status));
    if (WEXITSTATUS(status) == kNoNamespace || WEXITSTATUS(status) == kNumbersNotSteered)
        QSKIP("no private pid namespace with steerable numbers here");
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(contentsOf(root), expected);
}

// The device folder cannot be written at the start after a kill (root
// ignores that, so the start runs as an ordinary user): nothing is counted
// as undone, the journal stays, the files it names are not saved over, and
// the user learns it (the journal is listed as unfinished). The start after
// that, with the folder writable again, undoes the operation whole.
void tst_TransactionRecovery::readOnlyFolderForOneStart()
{
    QTemporaryDir dir;
    const QString root = dir.path() + "/data";
    const QString device = root + "/BX427/serial";
    QVERIFY(QDir().mkpath(device));
    const QString a = root + "/zevrinMacro.xml";
    const QString b = device + "/zevrinProFile.xml";
    const QString c = device + "/OnboardFN1ProFile.xml";
    QVERIFY(writeBytes(a, "old a\n") && writeBytes(b, "old b\n"));
    const QMap<QString, QByteArray> before = contentsOf(root);
    const bool dropping = ::geteuid() == 0;
    if (dropping) {
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        QVERIFY(handTreeTo(root, kUnprivileged));
    }

    const pid_t child = ::fork();
    if (child == 0) {
        if (dropping && !becomeUnprivileged())
            ::_exit(30);
        if (!killedWhileSaving(root, { { a, "new a\n" }, { b, "new b\n" }, { c, "new c\n" } }))
            ::_exit(31);
        const QByteArray folder = QFile::encodeName(device);
        if (::chmod(folder.constData(), 0555) != 0)
            ::_exit(32);
        QStringList unfinished;
        if (transactionJournal::recover(root, &unfinished) != 0)
            ::_exit(33);
        if (unfinished.size() != 1 || !QFile::exists(unfinished.first()))
            ::_exit(34);
        QString reason;
        if (safeFile::write(b, QByteArray("saved while held\n"), &reason) || reason.isEmpty())
            ::_exit(35);
        if (::chmod(folder.constData(), 0755) != 0)
            ::_exit(36);
        if (transactionJournal::recover(root, &unfinished) != 1 || transactionJournal::recover(root) != 0)
            ::_exit(37);
        if (!transactionJournal::mayReplace(b, &reason))
            ::_exit(38);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(contentsOf(root), before);
}

// A run's journals and undo links are names it makes itself: where one is
// already there (planted, or left by anyone), another name is taken; it is
// neither written over nor a reason to keep an old version only in memory,
// where a kill could not undo it. The run is a fresh process, whose names
// start from the first.
void tst_TransactionRecovery::namesTakenAreNeverReused()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QVERIFY(writeBytes(root + "/zevrinMacro.xml", "old a\n"));
    const QByteArray rootName = QFile::encodeName(root);
    const pid_t child = ::fork();
    if (child == 0) {
        char *const arguments[] = { const_cast<char *>("tst_transactionrecovery"),
            const_cast<char *>("--save-beside-taken-names"), const_cast<char *>(rootName.constData()), nullptr };
        ::execv("/proc/self/exe", arguments);
        ::_exit(21);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, qPrintable(QString::number(status)));
    QMap<QString, QByteArray> planted;
    const QMap<QString, QByteArray> afterKill = contentsOf(root);
    for (auto it = afterKill.cbegin(); it != afterKill.cend(); ++it) {
        if (it.value() == "planted\n")
            planted.insert(it.key(), it.value());
    }
    QCOMPARE(planted.size(), 8);
    QCOMPARE(transactionJournal::recover(root), 1);
    QMap<QString, QByteArray> expected = planted;
    expected.insert("zevrinMacro.xml", "old a\n");
    QCOMPARE(contentsOf(root), expected);
}

// However many journals lie there, one start reads a bounded number of them
// (the rest waits for the next), and a journal whose entries are all refused
// costs one line of the day log, not one per entry.
void tst_TransactionRecovery::oneStartReadsBoundedWork()
{
    QTemporaryDir dir;
    const QString root = dir.path() + "/data";
    const QString outside = dir.path() + "/outside";
    QVERIFY(QDir().mkpath(root) && QDir().mkpath(outside));
    constexpr int kJournals = 40;
    // Named as older versions named them, after process numbers that no
    // process has.
    QString reason;
    for (int i = 0; i < kJournals; ++i) {
        const QString made = root + QStringLiteral("/made%1.xml").arg(i);
        QVERIFY(writeBytes(made, "made\n"));
        transactionJournal::Entry entry;
        entry.path = made;
        QVERIFY(transactionJournal::write(journalOf(root, QString::number(2100000000 + i)), { entry }, &reason));
    }
    std::vector<transactionJournal::Entry> hostile;
    for (int i = 0; i < 3000; ++i) {
        transactionJournal::Entry entry;
        entry.path = outside + QStringLiteral("/victim%1.xml").arg(i);
        hostile.push_back(entry);
    }
    QVERIFY(transactionJournal::write(journalOf(root, "2100000999"), hostile, &reason));

    setStoreLogSink(collectStoreLine);
    g_storeLines.clear();
    const int first = transactionJournal::recover(root);
    const QStringList firstLines = g_storeLines;
    g_storeLines.clear();
    QStringList unfinished;
    const int second = transactionJournal::recover(root, &unfinished);
    const QStringList secondLines = g_storeLines;
    setStoreLogSink(nullptr);
    QVERIFY2(first > 0 && first < kJournals, qPrintable(QString::number(first)));
    QCOMPARE(first + second, kJournals);
    QVERIFY2(firstLines.size() <= first + 2, qPrintable(firstLines.join('\n')));
    QVERIFY2(secondLines.size() <= second + 2, qPrintable(QString::number(secondLines.size())));
    QCOMPARE(unfinished, QStringList { journalOf(root, "2100000999") });
    QCOMPARE(QDir(root).entryList(QDir::Files | QDir::Hidden), QStringList { ".zevrin-transaction.2100000999.0" });
}

void tst_TransactionRecovery::journalsLeftForLaterHoldTheirFiles_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("empty"); // killed before their first line
    QTest::newRow("one start's worth of journals before it") << 32 << false;
    QTest::newRow("ten starts' worth of journals before it") << 32 * 10 << false;
    QTest::newRow("one start's worth of empty journals before it") << 32 << true;
}

// A kill half-way through an operation, with so many journals of ended runs
// before its own (in the order a start reads them) that a start leaves it
// for the next one. That start must not save over the files it names: the
// next one undoes it, and would put the old versions back over the save.
// Journals a kill left empty (before their first line) name nothing: they go,
// and never keep a later start from a journal behind them.
void tst_TransactionRecovery::journalsLeftForLaterHoldTheirFiles()
{
    QFETCH(int, before);
    QFETCH(bool, empty);
    QTemporaryDir dir;
    const QString root = dir.path();
    QVERIFY(QDir(root).mkpath("BX427/serial"));
    const QString a = root + "/zevrinMacro.xml";
    const QString b = root + "/BX427/serial/zevrinProFile.xml";
    QVERIFY(writeBytes(a, "old a\n") && writeBytes(b, "old b\n"));
    const QMap<QString, QByteArray> old = contentsOf(root);

    QVERIFY(killedWhileSaving(root, { { a, "new a\n" }, { b, "new b\n" } }));
    // Run "0" was killed too: it left its lock (held by nobody) and journals
    // smaller than the child's, which a start reads first. Each makes a
    // file that is gone already.
    QString reason;
    QVERIFY(writeBytes(root + "/.zevrin-run.0", QByteArray()));
    for (int i = 0; i < before; ++i) {
        const QString journal = root + QStringLiteral("/.zevrin-transaction.0.%1").arg(i);
        transactionJournal::Entry made;
        made.path = root + "/gone.xml";
        QVERIFY(empty ? writeBytes(journal, QByteArray()) : transactionJournal::write(journal, { made }, &reason));
    }

    QStringList unfinished;
    transactionJournal::recover(root, &unfinished);
    const bool saved = safeFile::write(a, QByteArray("saved after\n"), &reason);
    // Later starts, until one finds nothing left.
    for (int start = 0;
         start < 20 && !QDir(root).entryList({ ".zevrin-transaction.*" }, QDir::Files | QDir::Hidden).isEmpty();
         ++start)
        transactionJournal::recover(root, &unfinished);
    QVERIFY2(!saved || readBytes(a) == "saved after\n", "a save of the start before was undone");
    QMap<QString, QByteArray> expected = old;
    if (saved)
        expected["zevrinMacro.xml"] = "saved after\n";
    QCOMPARE(contentsOf(root), expected);
}

// The folder made read-only while a save of rollbackThatCannotPutBackKeepsItsJournal runs.
QString g_lockedFolder;

bool lockFolderAndRefuse(const QString &, QString *reason)
{
    ::chmod(QFile::encodeName(g_lockedFolder).constData(), 0555);
    *reason = QStringLiteral("refused");
    return false;
}

// An operation replaces a file in a device folder, then that folder becomes
// read-only (as an unprivileged user) and the next save fails: the rollback
// cannot put the file back. Its journal stays, this run saves nothing over
// the file, and once the folder is writable again the next start undoes it.
void tst_TransactionRecovery::rollbackThatCannotPutBackKeepsItsJournal()
{
    QTemporaryDir dir;
    const QString root = dir.path() + "/data";
    const QString device = root + "/BX427/serial";
    QVERIFY(QDir().mkpath(device));
    const QString a = device + "/zevrinProFile.xml";
    const QString b = root + "/zevrinMacro.xml";
    QVERIFY(writeBytes(a, "old a\n") && writeBytes(b, "old b\n"));
    const QMap<QString, QByteArray> before = contentsOf(root);
    const bool dropping = ::geteuid() == 0;
    if (dropping) {
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        QVERIFY(handTreeTo(root, kUnprivileged));
    }

    const pid_t child = ::fork();
    if (child == 0) {
        if (dropping && !becomeUnprivileged())
            ::_exit(30);
        const pid_t run = ::fork();
        if (run == 0) {
            transactionJournal::setFolder(root);
            g_lockedFolder = device;
            fileTransaction change;
            if (!safeFile::write(a, QByteArray("new a\n")))
                ::_exit(2);
            safeFile::setCommitHookForTests(lockFolderAndRefuse);
            if (safeFile::write(b, QByteArray("new b\n")) || change.commit())
                ::_exit(3);
            safeFile::setCommitHookForTests(nullptr);
            QString reason;
            if (::chmod(QFile::encodeName(device).constData(), 0755) != 0)
                ::_exit(4);
            if (transactionJournal::mayReplace(a, &reason))
                ::_exit(5); // a save now would be undone by the next start
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(run, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            ::_exit(WIFEXITED(status) ? 40 + WEXITSTATUS(status) : 39);
        if (transactionJournal::recover(root) != 1 || transactionJournal::recover(root) != 0)
            ::_exit(50);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(contentsOf(root), before);
}

// A profile file that is a link to a file of the user's elsewhere (kept with
// other settings, say) is saved there. A kill half-way through an operation
// that saved it must be undone at the next start like any other, not left
// for good with the file never saved again; a link whose file is not
// there yet has that file made, and removed again.
void tst_TransactionRecovery::killedSaveThroughAFileLinkIsUndone_data()
{
    QTest::addColumn<bool>("dangling"); // the linked file is not there yet
    QTest::newRow("a link to a file") << false;
    QTest::newRow("a link to a file not there yet") << true;
}

void tst_TransactionRecovery::killedSaveThroughAFileLinkIsUndone()
{
    QFETCH(bool, dangling);
    QTemporaryDir dir;
    const QString root = dir.path() + "/data";
    const QString elsewhere = dir.path() + "/dotfiles";
    QVERIFY(QDir().mkpath(root + "/BX427/serial") && QDir().mkpath(elsewhere));
    const QString a = root + "/zevrinMacro.xml";
    const QString b = root + "/BX427/serial/zevrinProFile.xml";
    QVERIFY(writeBytes(a, "old a\n") && (dangling || writeBytes(elsewhere + "/profile.xml", "old b\n")));
    QVERIFY(QFile::link(elsewhere + "/profile.xml", b));
    const QMap<QString, QByteArray> before = contentsOf(dir.path());

    QVERIFY(killedWhileSaving(root, { { a, "new a\n" }, { b, "new b\n" } }));
    QCOMPARE(readBytes(elsewhere + "/profile.xml"), QByteArray("new b\n"));

    QStringList unfinished;
    QCOMPARE(transactionJournal::recover(root, &unfinished), 1);
    QCOMPARE(unfinished, QStringList());
    QString reason;
    QVERIFY2(transactionJournal::mayReplace(b, &reason), qPrintable(reason));
    QCOMPARE(contentsOf(dir.path()), before);
    QVERIFY(QFileInfo(b).isSymLink());
}

void tst_TransactionRecovery::junkJournalsLeaveACrashUndone_data()
{
    QTest::addColumn<QString>("junk");
    QTest::addColumn<bool>("unprivileged"); // the start runs as an ordinary user
    for (const bool unprivileged : { false, true }) {
        const char *const as = unprivileged ? ", start as an ordinary user" : "";
        QTest::addRow("not a journal%s", as) << "text" << unprivileged;
        QTest::addRow("every entry outside the data folder%s", as) << "outside" << unprivileged;
        QTest::addRow("larger than any journal%s", as) << "large" << unprivileged;
        QTest::addRow("a second link to one file%s", as) << "linked" << unprivileged;
    }
    QTest::addRow("another user's, start as an ordinary user") << "foreign" << true;
}

// A run killed half-way through an operation, and beside its journal more
// junk named as journals of ended runs than one start reads journals (and
// ahead of it, in name and size): the start still undoes the operation,
// leaves the junk alone and tells it in one line.
void tst_TransactionRecovery::junkJournalsLeaveACrashUndone()
{
    QFETCH(QString, junk);
    QFETCH(bool, unprivileged);
    const bool dropping = unprivileged && ::geteuid() == 0;
    if (junk == QLatin1String("foreign") && !dropping)
        QSKIP("a file of another user is made as root");
    QTemporaryDir dir;
    const QString root = dir.path() + "/data";
    const QString outside = dir.path() + "/outside";
    QVERIFY(QDir().mkpath(root + "/BX427/serial") && QDir().mkpath(outside));
    const QString a = root + "/zevrinMacro.xml";
    const QString b = root + "/BX427/serial/zevrinProFile.xml";
    QVERIFY(writeBytes(a, "old a\n") && writeBytes(b, "old b\n") && writeBytes(outside + "/victim.xml", "victim\n"));
    if (dropping) {
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        QVERIFY(handTreeTo(root, kUnprivileged));
    }
    // Run "0" sorts before any run a process makes; it left its lock behind,
    // as a killed run does, and its files are smaller than a real journal.
    constexpr int kJunk = 40;
    QStringList planted;
    for (int i = 0; i < kJunk; ++i) {
        const QString journal = root + QStringLiteral("/.zevrin-transaction.0.%1").arg(i);
        QString reason;
        if (junk == QLatin1String("outside")) {
            transactionJournal::Entry entry;
            entry.path = outside + "/victim.xml";
            QVERIFY(transactionJournal::write(journal, { entry }, &reason));
        } else if (junk == QLatin1String("large")) {
            QVERIFY(writeBytes(journal, "zevrin-transaction 1\n"));
            QCOMPARE(::truncate(QFile::encodeName(journal).constData(), 2 * 1024 * 1024 + 1), 0);
        } else if (junk == QLatin1String("linked")) {
            QVERIFY(writeBytes(outside + QStringLiteral("/j%1").arg(i), "zevrin-transaction 1\ncreated %2Fx\n"));
            QCOMPARE(::link(QFile::encodeName(outside + QStringLiteral("/j%1").arg(i)).constData(),
                         QFile::encodeName(journal).constData()),
                0);
        } else {
            QVERIFY(writeBytes(journal, junk == QLatin1String("foreign") ? "zevrin-transaction 1\n" : "junk\n"));
        }
        if (dropping && junk != QLatin1String("foreign"))
            QCOMPARE(::lchown(QFile::encodeName(journal).constData(), kUnprivileged, kUnprivileged), 0);
        planted.append(journal);
    }
    QVERIFY(writeBytes(root + "/.zevrin-run.0", QByteArray()));
    if (dropping)
        QCOMPARE(::lchown(QFile::encodeName(root + "/.zevrin-run.0").constData(), kUnprivileged, kUnprivileged), 0);

    int pipeFds[2];
    QCOMPARE(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        if (dropping && !becomeUnprivileged())
            ::_exit(30);
        const pid_t crashed = ::fork();
        if (crashed == 0) {
            transactionJournal::setFolder(root);
            fileTransaction change;
            if (!safeFile::write(a, QByteArray("new a\n")) || !safeFile::write(b, QByteArray("new b\n")))
                ::_exit(2);
            ::kill(::getpid(), SIGKILL);
            ::_exit(3);
        }
        int status = 0;
        ::waitpid(crashed, &status, 0);
        if (!WIFSIGNALED(status))
            ::_exit(31);
        setStoreLogSink(collectStoreLine);
        g_storeLines.clear();
        const int undone = transactionJournal::recover(root);
        setStoreLogSink(nullptr);
        const QByteArray lines = g_storeLines.join('\n').toUtf8();
        (void)!::write(pipeFds[1], lines.constData(), size_t(lines.size()));
        ::_exit(undone == 1 ? 0 : 40 + undone);
    }
    ::close(pipeFds[1]);
    QByteArray lines;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        lines.append(buffer, int(got));
    ::close(pipeFds[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QVERIFY2(WEXITSTATUS(status) == 0, lines.constData());
    QCOMPARE(readBytes(a), QByteArray("old a\n"));
    QCOMPARE(readBytes(b), QByteArray("old b\n"));
    QCOMPARE(readBytes(outside + "/victim.xml"), QByteArray("victim\n"));
    for (const QString &journal : qAsConst(planted))
        QVERIFY2(QFileInfo(journal).isFile(), qPrintable(journal));
    // One line for the operation undone, one for all the junk.
    QVERIFY2(lines.count('\n') + 1 <= 2, lines.constData());
    QVERIFY2(lines.contains(QByteArray::number(kJunk) + " file(s) named as journals of ended runs were refused"),
        lines.constData());
}

void tst_TransactionRecovery::runLockIsHeldBeforeAnyStartSeesIt_data()
{
    QTest::addColumn<bool>("killed"); // the start is killed in that moment
    QTest::newRow("another start recovers meanwhile") << false;
    QTest::newRow("killed meanwhile") << true;
}

// What runLockIsHeldBeforeAnyStartSeesIt does while a start is between
// making its run lock and locking it.
bool g_killInRunLock = false;
void recoverMeanwhile(const QString &folder)
{
    transactionJournal::setRunLockHookForTests(nullptr);
    if (g_killInRunLock)
        ::kill(::getpid(), SIGKILL);
    transactionJournal::recover(folder);
}

// Another start recovers (or the start is killed) while a start makes its
// run lock: the start's run still counts as alive afterwards, so its
// operation is not undone under it by a later start; a start killed then
// leaves nothing a later start does not remove.
void tst_TransactionRecovery::runLockIsHeldBeforeAnyStartSeesIt()
{
    QFETCH(bool, killed);
    QTemporaryDir dir;
    const QString root = dir.path();
    const QString a = root + "/zevrinMacro.xml";
    QVERIFY(writeBytes(a, "old a\n"));
    const QMap<QString, QByteArray> before = contentsOf(root);
    const pid_t child = ::fork();
    if (child == 0) {
        g_killInRunLock = killed;
        transactionJournal::setRunLockHookForTests(recoverMeanwhile);
        transactionJournal::setFolder(root);
        fileTransaction change;
        if (!safeFile::write(a, QByteArray("new a\n")))
            ::_exit(2);
        // A later start, while the operation runs.
        if (transactionJournal::recover(root) != 0)
            ::_exit(3);
        if (readBytes(a) != "new a\n")
            ::_exit(4);
        if (!change.commit())
            ::_exit(5);
        transactionJournal::setFolder(QString());
        ::_exit(readBytes(a) == "new a\n" ? 0 : 6);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    if (killed) {
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        QCOMPARE(transactionJournal::recover(root), 0);
        QCOMPARE(contentsOf(root), before);
        return;
    }
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(readBytes(a), QByteArray("new a\n"));
    QCOMPARE(QDir(root).entryList(QDir::Files | QDir::Hidden), QStringList { "zevrinMacro.xml" });
}

// The run of namesTakenAreNeverReused: its first journal and undo link names
// are taken before it saves; it is killed half-way through its operation.
int saveBesideTakenNames(const QString &root)
{
    transactionJournal::setFolder(root);
    const QString run = transactionJournal::runName();
    for (int n = 0; n < 4; ++n) {
        if (!writeBytes(root + QStringLiteral("/.zevrin-transaction.%1.%2").arg(run).arg(n), "planted\n")
            || !writeBytes(root + QStringLiteral("/.zevrinMacro.xml.%1.%2.undo").arg(run).arg(n), "planted\n"))
            return 2;
    }
    fileTransaction change;
    if (!safeFile::write(root + "/zevrinMacro.xml", QByteArray("new a\n"))
        || !safeFile::write(root + "/zevrinProFile.xml", QByteArray("new b\n")))
        return 3;
    ::kill(::getpid(), SIGKILL);
    return 4;
}

int main(int argc, char *argv[])
{
    // The new start of crashedRunOfTheSameNumberIsUndone: the number of
    // operations recovered is the exit status.
    if (argc == 3 && std::strcmp(argv[1], "--recover-in") == 0)
        return transactionJournal::recover(QFile::decodeName(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--save-beside-taken-names") == 0)
        return saveBesideTakenNames(QFile::decodeName(argv[2]));
    QCoreApplication app(argc, argv);
    tst_TransactionRecovery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_transactionrecovery.moc"
