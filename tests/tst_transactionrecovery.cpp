// Operations on several files that a kill cut short: the next start puts every file back as it was, and
// leaves committed operations and the journals of live processes alone.
#include "store/filetransaction.h"
#include "store/safefile.h"
#include "store/transactionjournal.h"
#include "storetestsupport.h"

#include <csignal>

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
} // namespace

class tst_TransactionRecovery : public QObject
{
    Q_OBJECT
private slots:
    void killedOperationIsUndoneAtNextStart_data();
    void killedOperationIsUndoneAtNextStart();
    void journalsThatMustNotBeFollowed_data();
    void journalsThatMustNotBeFollowed();
    void spareLinksOfEndedSavesGo();
    void journalThatCannotBeWrittenStopsTheSave();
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

QTEST_GUILESS_MAIN(tst_TransactionRecovery)
#include "tst_transactionrecovery.moc"
