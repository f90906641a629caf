// Saves into a full disk: every file the program replaces (store documents,
// the settings file) is either whole on disk afterwards or byte for byte as
// it was, and the failure reaches the caller with the system's reason.
#include "app/settingsfile.h"
#include "store/filetransaction.h"
#include "store/safefile.h"
#include "store/xmlfilewriter.h"
#include "store/xmlinterface.h"
#include "fulldisktestsupport.h"
#include "storetestsupport.h"
#include "testsupport.h"

#include <cerrno>
#include <csignal>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <thread>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

using namespace storetest;
using namespace fulldisktest;

namespace {
// Qt's QSaveFile keeps up to 16 KB in its buffer: a document below that
// reaches the file only inside commit(), one above it while it is written.
constexpr qint64 kQtWriteBuffer = 16 * 1024;

// The profile file of a row: small enough to sit in Qt's buffer, or larger.
QByteArray profileOfSize(bool large)
{
    // One profile of 20 macro items, about 1.7 KB, for the small case, and 40 such profiles for
    // the large one, which lands well above the 16 KB buffer.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n";
    const int profiles = large ? 40 : 1;
    for (int p = 1; p <= profiles; ++p) {
        xml += "<config index=\"" + QByteArray::number(p) + "\" name=\"Profile" + QByteArray::number(p)
            + "\" proFileAppName=\"\" proFileAppIco=\"\"><macro>";
        for (int k = 0; k < 20; ++k)
            xml += "<item keyCode=\"" + QByteArray::number(k + 4)
                + "\" keyChar=\"K\" operateType=\"6\" repeatNum=\"1\" mode=\"1\" Value=\"text\" />";
        xml += "</macro></config>\n";
    }
    return xml + "</Parameters>\n";
}

QStringList filesIn(const QString &folder)
{
    // Hidden files are listed too, so a leftover dot-named copy beside the file shows up in the
    // comparisons.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class tst_FullDisk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void storeSaveWithoutRoomKeepsOldFile_data();
    void storeSaveWithoutRoomKeepsOldFile();
    void storeSaveIntoFullTmpfsKeepsOldFile_data();
    void storeSaveIntoFullTmpfsKeepsOldFile();
    void failureAtCommitKeepsOldFileAndSaysWhy();
    void diskFillingMidWriteSaysWhy_data();
    void diskFillingMidWriteSaysWhy();
    void transactionKeepsAllOrNothing_data();
    void transactionKeepsAllOrNothing();
    void nestedTransactionAnswersToOuter();
    void watchesCollectFailuresOfTheirThread();
    void folderThatCannotBeMadeSaysWhy();
    void saveKeepsPermissionsAndLinks_data();
    void saveKeepsPermissionsAndLinks();
    void saveKeepsTheOwner_data();
    void saveKeepsTheOwner();
    void killedSaveLeavesACopyAStartRecognises_data();
    void killedSaveLeavesACopyAStartRecognises();
    void settingsWriteKeepsOtherValues();
    void settingsWriteWithoutRoomKeepsOldFile();
    void settingsWriteIntoFullTmpfsKeepsOldFile();
    void settingsWriteFailingAtCommitKeepsOldFile();
    void rangedSettingsRead_data();
    void rangedSettingsRead();
    void storedLanguageRange();

private:
    ScopedDataHome m_home;
};

void tst_FullDisk::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
}

void tst_FullDisk::cleanup()
{
    // Runs after every test function, so a hook left set by a test that stopped early on a failed
    // check never reaches the next test.
    safeFile::setCommitHookForTests(nullptr);
}

void tst_FullDisk::storeSaveWithoutRoomKeepsOldFile_data()
{
    QTest::addColumn<bool>("large");
    QTest::newRow("small document, buffered by Qt") << false;
    QTest::newRow("large document") << true;
}

void tst_FullDisk::storeSaveWithoutRoomKeepsOldFile()
{
    QFETCH(bool, large);
    QTemporaryDir dir;
    const QString path = dir.filePath("zevrinProFile.xml");
    const QByteArray before = profileOfSize(large);
    // Guards the data rows: the small document must fit in Qt's buffer and the large one must
    // exceed it, or both rows would test the same path.
    QCOMPARE(before.size() > kQtWriteBuffer, large);
    QVERIFY(writeBytes(path, before));
    xmlInterface store;
    const QByteArray local = QFile::encodeName(path);
    proFileInfo header;
    // The header is read once before the failing save; the same read afterwards must still give
    // the old name Profile1.
    store.getProfileInfo(local, "1", header);

    bool saved = true;
    // Created before the save, the watch collects the failure reported on this thread while it
    // lives.
    saveFailureWatch watch;
    {
        NoRoomForGrowth noRoom;
        QVERIFY(noRoom.ok());
        // The save is the only call made while noRoom exists; the checks run after its scope has
        // closed.
        saved = store.setProfileInfo(local, "1", "Changed", "", "");
    }
    QVERIFY(!saved);
    QVERIFY(watch.failed());
    // The reason must be the system's text for EFBIG, the error of a write past the file size
    // limit.
    QCOMPARE(watch.reason(), qt_error_string(EFBIG));
    QCOMPARE(readBytes(path), before);
    // No temporary copy is left beside the file after the failure.
    QCOMPARE(filesIn(dir.path()), QStringList { "zevrinProFile.xml" });
    store.getProfileInfo(local, "1", header);
    QCOMPARE(QByteArray(header.name), QByteArray("Profile1"));
}

void tst_FullDisk::storeSaveIntoFullTmpfsKeepsOldFile_data()
{
    // Same two rows as the save without room: a small and a large document.
    storeSaveWithoutRoomKeepsOldFile_data();
}

void tst_FullDisk::storeSaveIntoFullTmpfsKeepsOldFile()
{
    QFETCH(bool, large);
    SmallTmpfs disk;
    if (!disk.mounted())
        QSKIP(qPrintable("no tmpfs can be mounted here: " + disk.error()));
    const QString path = disk.filePath("zevrinProFile.xml");
    const QByteArray before = profileOfSize(large);
    QVERIFY(writeBytes(path, before));
    // The document is written first and the disk filled afterwards, so the old file is whole
    // before any save is tried.
    QVERIFY(disk.fill());
    xmlInterface store;
    const QByteArray local = QFile::encodeName(path);

    saveFailureWatch watch;
    QVERIFY(!store.setProfileInfo(local, "1", "Changed", "", ""));
    // A second kind of change fails the same way; the watch then holds ENOSPC, the system's reason
    // for a full file system.
    QVERIFY(!store.addMacro(local, "9", "Macro9"));
    QCOMPARE(watch.reason(), qt_error_string(ENOSPC));
    QCOMPARE(readBytes(path), before);
    // Sorted names: the filler file made by fill() stays, and beside the document there is no
    // temporary copy.
    QCOMPARE(filesIn(QFileInfo(path).path()), (QStringList { "filler", "zevrinProFile.xml" }));

    disk.makeRoom();
    // Once there is room again the same save succeeds, so an earlier failure does not block later
    // saves.
    QVERIFY(store.setProfileInfo(local, "1", "Changed", "", ""));
    proFileInfo header;
    store.getProfileInfo(local, "1", header);
    QCOMPARE(QByteArray(header.name), QByteArray("Changed"));
}

// The seam fails every save once the new file is written, as a disk that
// fills up at the last moment: the old file stays and the reason travels up.
void tst_FullDisk::failureAtCommitKeepsOldFileAndSaysWhy()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("zevrinProFile.xml");
    const QByteArray before = profileOfSize(false);
    QVERIFY(writeBytes(path, before));
    // From here every safeFile commit fails as if the disk were full; cleanup() removes the hook.
    safeFile::setCommitHookForTests(&diskFullAtCommit);

    QString reason;
    // A direct safeFile::write reports the reason through its out parameter.
    QVERIFY(!safeFile::write(path, QByteArray("new"), &reason));
    QCOMPARE(reason, QString("No space left on device"));
    xmlInterface store;
    saveFailureWatch watch;
    QVERIFY(!store.setProfileInfo(QFile::encodeName(path), "1", "Changed", "", ""));
    QCOMPARE(watch.reason(), QString("No space left on device"));
    QCOMPARE(readBytes(path), before);
    QCOMPARE(filesIn(dir.path()), QStringList { "zevrinProFile.xml" });
}

void tst_FullDisk::diskFillingMidWriteSaysWhy_data()
{
    QTest::addColumn<bool>("large");
    QTest::newRow("small document, buffered by Qt") << false;
    QTest::newRow("large document") << true;
}

// Room for part of the new file: the system takes the first bytes without
// an error and refuses the rest; the reason is its own, never "Unknown error".
void tst_FullDisk::diskFillingMidWriteSaysWhy()
{
    QFETCH(bool, large);
    QTemporaryDir dir;
    const QString path = dir.filePath("zevrinProFile.xml");
    const QByteArray before = profileOfSize(large);
    QVERIFY(writeBytes(path, before));
    xmlInterface store;
    saveFailureWatch watch;
    bool saved = true;
    {
        // Room for half the size of the old document, so the new one, of nearly the same size, is
        // cut short partway through its write.
        NoRoomForGrowth partly(before.size() / 2);
        QVERIFY(partly.ok());
        saved = store.setProfileInfo(QFile::encodeName(path), "1", "Changed", "", "");
    }
    QVERIFY(!saved);
    QCOMPARE(watch.reason(), qt_error_string(EFBIG));
    QCOMPARE(readBytes(path), before);
    QCOMPARE(filesIn(dir.path()), QStringList { "zevrinProFile.xml" });
}

void tst_FullDisk::transactionKeepsAllOrNothing_data()
{
    QTest::addColumn<int>("fit"); // saves that reach the disk; -1 all of them
    // Rows for 0 to 3 saves fitting; of the four saves in the transaction at most three get
    // through, so each of these rows fails somewhere.
    for (int fit = 0; fit < 4; ++fit)
        QTest::addRow("disk full after %d saves", fit) << fit;
    QTest::newRow("room for all") << -1;
}

// Four saves into three files (one new), the disk filling up after some of
// them: every file is what it was and the new one is gone, or all changed.
void tst_FullDisk::transactionKeepsAllOrNothing()
{
    QFETCH(int, fit);
    QTemporaryDir dir;
    const QByteArray a = QFile::encodeName(dir.filePath("a.xml"));
    const QByteArray b = QFile::encodeName(dir.filePath("b.xml"));
    const QByteArray c = QFile::encodeName(dir.filePath("c.xml"));
    xmlInterface store;
    QVERIFY(store.createXmlFile(a) && store.createProfile(a, "1", "A", "", "", 0));
    QVERIFY(store.createXmlFile(b) && store.createProfile(b, "1", "B", "", "", 0));
    const QByteArray beforeA = readBytes(QFile::decodeName(a));
    const QByteArray beforeB = readBytes(QFile::decodeName(b));
    // With fit -1 no hook is set and all four saves and the commit reach the disk.
    if (fit >= 0) {
        // savesThatFit() returns a reference: the hook lets this many saves through and fails the
        // next one.
        savesThatFit() = fit;
        safeFile::setCommitHookForTests(&diskFullAfterSaves);
    }
    bool done = false;
    QString reason;
    {
        fileTransaction change;
        // The && chain stops at the first failed save, so later saves and change.commit() never
        // run; the test then expects every earlier save undone once this scope ends.
        done = store.createProfile(a, "2", "A2", "", "", 0) && store.setProfileInfo(b, "1", "B1", "", "")
            && store.createXmlFile(c) && store.createProfile(a, "3", "A3", "", "", 0) && change.commit();
        // The reason is read while the transaction still exists.
        reason = change.reason();
    }
    safeFile::setCommitHookForTests(nullptr);
    QCOMPARE(done, fit < 0);
    if (fit >= 0) {
        QCOMPARE(reason, QString("No space left on device"));
        QCOMPARE(readBytes(QFile::decodeName(a)), beforeA);
        QCOMPARE(readBytes(QFile::decodeName(b)), beforeB);
        // c.xml, created inside the transaction, is gone as well.
        QCOMPARE(filesIn(dir.path()), QStringList({ "a.xml", "b.xml" }));
        // The store reads what is on disk again, not what it last wrote.
        QVERIFY(!store.findElement(a, "2"));
        // Reading b again gives the old name B, so its header comes from the restored file.
        proFileInfo header;
        store.getProfileInfo(b, "1", header);
        QCOMPARE(QByteArray(header.name), QByteArray("B"));
    } else {
        QVERIFY(reason.isEmpty());
        QVERIFY(store.findElement(a, "3"));
        // All three files exist and a.xml holds the last profile added.
        QCOMPARE(filesIn(dir.path()), QStringList({ "a.xml", "b.xml", "c.xml" }));
    }
}

// An inner operation that succeeded is still taken back when the one it is
// part of fails; its own failure is the outer one's too.
void tst_FullDisk::nestedTransactionAnswersToOuter()
{
    QTemporaryDir dir;
    const QByteArray a = QFile::encodeName(dir.filePath("a.xml"));
    xmlInterface store;
    QVERIFY(store.createXmlFile(a) && store.createProfile(a, "1", "A", "", "", 0));
    const QByteArray before = readBytes(QFile::decodeName(a));
    {
        fileTransaction outer;
        {
            fileTransaction inner;
            QVERIFY(store.createProfile(a, "2", "A2", "", "", 0));
            // The inner commit succeeds, yet its change still answers to the outer transaction.
            QVERIFY(inner.commit());
        }
        QVERIFY(store.findElement(a, "2"));
        // Rolling back the outer transaction also undoes what the inner one committed.
        outer.rollback();
    }
    QCOMPARE(readBytes(QFile::decodeName(a)), before);
    QCOMPARE(filesIn(dir.path()), QStringList { "a.xml" });
    {
        fileTransaction outer;
        QVERIFY(store.createProfile(a, "2", "A2", "", "", 0));
        // Set after the outer transaction's own save, so only the inner save fails.
        safeFile::setCommitHookForTests(&diskFullAtCommit);
        {
            fileTransaction inner;
            QVERIFY(!store.createProfile(a, "3", "A3", "", "", 0));
            QVERIFY(!inner.commit());
        }
        safeFile::setCommitHookForTests(nullptr);
        // The outer commit fails because of the inner failure, and carries its reason.
        QVERIFY(!outer.commit());
        QCOMPARE(outer.reason(), QString("No space left on device"));
    }
    // Profile 2, which succeeded on its own, is undone too.
    QCOMPARE(readBytes(QFile::decodeName(a)), before);
    QCOMPARE(filesIn(dir.path()), QStringList { "a.xml" });
}

void tst_FullDisk::saveKeepsPermissionsAndLinks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a file readable by its group") << "existing";
    QTest::newRow("a new file") << "new";
    QTest::newRow("a link to a file elsewhere") << "link";
}

// A save writes its own temporary copy and renames it over the file: the
// file keeps its permissions (a new one gets those of any new file), a link
// stays a link with its file replaced, and no copy stays behind.
void tst_FullDisk::saveKeepsPermissionsAndLinks()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString folder = dir.path() + "/data";
    const QString elsewhere = dir.path() + "/elsewhere.xml";
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/zevrinProFile.xml";
    // In the link row the bytes live in elsewhere.xml, and path is only a symbolic link to it.
    const QString file = kind == QLatin1String("link") ? elsewhere : path;
    if (kind != QLatin1String("new")) {
        QVERIFY(storetest::writeBytes(file, "old\n"));
        // Mode 0640, readable by the group, lets the check tell a kept mode from a freshly made
        // one.
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    }
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(elsewhere, path));
    // umask can only be read by setting it, so the old mask is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);

    QString reason;
    QVERIFY2(safeFile::write(path, QByteArray("new\n"), &reason), qPrintable(reason));
    QCOMPARE(storetest::readBytes(file), QByteArray("new\n"));
    struct stat info {};
    QCOMPARE(::lstat(QFile::encodeName(file).constData(), &info), 0);
    // A new file gets 0666 less the mask, for example 0644 under a mask of 022; an existing or
    // linked file keeps 0640.
    QCOMPARE(info.st_mode & 07777, kind == QLatin1String("new") ? (0666 & ~mask) : mode_t(0640));
    // In the link row path is still a link, not a regular file put in its place.
    QCOMPARE(QFileInfo(path).isSymLink(), kind == QLatin1String("link"));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList { "zevrinProFile.xml" });
    // The top folder holds only data, plus elsewhere.xml in the link row: no copy was left beside
    // either file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
        kind == QLatin1String("link") ? 2 : 1);
}

void tst_FullDisk::saveKeepsTheOwner_data()
{
    QTest::addColumn<bool>("asOwner");
    QTest::newRow("saved by root") << false;
    QTest::newRow("saved by its owner, unprivileged") << true;
}

// A file of another user's that root saves (a program started with sudo)
// stays that user's, with its mode: otherwise a profile of mode 0600 could
// not be read by its user any more. Its owner, unprivileged, saves it as
// before.
void tst_FullDisk::saveKeepsTheOwner()
{
    QFETCH(bool, asOwner);
    if (::geteuid() != 0)
        QSKIP("needs root to give the file to another user");
    // Used as both user and group id, for a file root does not own.
    constexpr uid_t kOther = 65534;
    QTemporaryDir dir;
    const QString folder = dir.path() + "/data";
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/zevrinProFile.xml";
    QVERIFY(storetest::writeBytes(path, "old\n"));
    const QByteArray native = QFile::encodeName(path);
    QCOMPARE(::chmod(native.constData(), 0600), 0);
    QCOMPARE(::chown(native.constData(), kOther, kOther), 0);
    // The temporary folder is opened to others so the unprivileged child can reach the data folder
    // inside it.
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    // The data folder belongs to the other user, so that user, without root, can create files in
    // it during a save.
    QCOMPARE(::chown(QFile::encodeName(folder).constData(), kOther, kOther), 0);

    // The save runs in a child so that dropping to the other user's ids leaves the test process as
    // it was.
    const pid_t child = ::fork();
    if (child == 0) {
        // Supplementary groups and group id are dropped before the user id, since after setuid the
        // process can no longer change them; exit code 2 marks that failure.
        if (asOwner && (::setgroups(0, nullptr) != 0 || ::setgid(kOther) != 0 || ::setuid(kOther) != 0))
            ::_exit(2);
        ::_exit(safeFile::write(path, QByteArray("new\n")) ? 0 : 3);
    }
    int status = 0;
    // Exit code 0 means the child's save succeeded; 3 would mean it failed.
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(storetest::readBytes(path), QByteArray("new\n"));
    struct stat info {};
    QCOMPARE(::lstat(native.constData(), &info), 0);
    // Both rows must leave the other user as owner and group, with mode 0600, whoever did the
    // save.
    QCOMPARE(info.st_uid, kOther);
    QCOMPARE(info.st_gid, gid_t(kOther));
    QCOMPARE(info.st_mode & 07777, mode_t(0600));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList { "zevrinProFile.xml" });
}

void tst_FullDisk::killedSaveLeavesACopyAStartRecognises_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("unnamed");
    for (const bool unnamed : { true, false }) {
        const char *how = unnamed ? "unnamed copy" : "copy named from the start";
        // Names holding %1, %2 and %3 check that place markers in a file name reach the copy's
        // name unchanged.
        for (const char *name : { "zevrinProFile.xml", "profile%1.xml", "profile%2.xml", "profile%3.xml" })
            QTest::newRow(qPrintable(QString("%1, %2").arg(QLatin1String(how), QLatin1String(name))))
                << QString::fromLatin1(name) << unnamed;
    }
}

// A save killed right before its rename leaves the old file, and at most a
// copy that a later start recognises by its name (one of the file's) and
// cleans, also when the file's name holds what looks like a place marker.
// Without /proc (a private mount of the test's own) the copy has its name
// from the start.
void tst_FullDisk::killedSaveLeavesACopyAStartRecognises()
{
    QFETCH(QString, fileName);
    QFETCH(bool, unnamed);
    QTemporaryDir dir;
    const QString path = dir.path() + "/" + fileName;
    QVERIFY(storetest::writeBytes(path, "old\n"));

    const pid_t child = ::fork();
    if (child == 0) {
        if (!unnamed) {
            // A new mount namespace with / made private recursively keeps the tmpfs over /proc
            // inside the child, leaving /proc empty for the save; exit code 77 marks that this
            // could not be set up.
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || ::mount("none", "/proc", "tmpfs", 0, nullptr) != 0)
                ::_exit(77);
        }
        const QByteArray bytes("new\n");
        // The callback runs right before the rename and kills the child with SIGKILL, so nothing
        // after it in the save gets to run.
        safeFile::write(path, bytes.constData(), bytes.size(), nullptr, [] { ::kill(::getpid(), SIGKILL); });
        ::_exit(3);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // Code 77 from the child means no private /proc could be set up, so the test is skipped.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        QSKIP("no private mount of /proc here (needs root)");
    // Any end other than SIGKILL means the callback never ran and the child reached _exit(3).
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    QCOMPARE(storetest::readBytes(path), QByteArray("old\n"));
    QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QVERIFY(left.removeOne(fileName));
    // The unnamed case leaves nothing once the process dies; the named case leaves exactly one
    // entry.
    QCOMPARE(left.size(), unnamed ? 0 : 1);
    for (const QString &copy : qAsConst(left))
        QVERIFY2(safeFile::isTemporaryName(copy) && copy.startsWith("." + fileName + "."), qPrintable(copy));
}

void tst_FullDisk::watchesCollectFailuresOfTheirThread()
{
    QTemporaryDir dir;
    safeFile::setCommitHookForTests(&diskFullAtCommit);
    // outer lives across both saves, so it also sees the failure that inner saw.
    saveFailureWatch outer;
    {
        saveFailureWatch inner;
        QVERIFY(!safeFile::write(dir.filePath("a"), QByteArray("a")));
        QCOMPARE(inner.reason(), QString("No space left on device"));
    }
    safeFile::setCommitHookForTests(nullptr);
    saveFailureWatch later;
    // With the hook removed the write succeeds, and a watch made after the failure reports none.
    QVERIFY(safeFile::write(dir.filePath("b"), QByteArray("b")));
    QVERIFY(!later.failed());
    QVERIFY(outer.failed());

    // Another thread's failure is not this thread's.
    safeFile::setCommitHookForTests(&diskFullAtCommit);
    // The write on the other thread fails under the hook, but this thread's watches do not record
    // it.
    std::thread other([&dir] { safeFile::write(dir.filePath("c"), QByteArray("c")); });
    other.join();
    QVERIFY(!later.failed());
}

void tst_FullDisk::folderThatCannotBeMadeSaysWhy()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath("file"), "x"));
    QString reason;
    // file is a regular file, so no folder can be made beneath it.
    QVERIFY(!safeFile::makeFolder(dir.filePath("file/Model/Serial"), &reason));
    // The reason names the part of the path that failed, followed by the system's ENOTDIR text.
    QCOMPARE(reason, dir.filePath("file") + ": " + qt_error_string(ENOTDIR));
    QVERIFY(safeFile::makeFolder(dir.filePath("one/two"), &reason));
    QVERIFY(QFileInfo(dir.filePath("one/two")).isDir());
    // Making a folder that already exists counts as success.
    QVERIFY(safeFile::makeFolder(dir.filePath("one/two"), &reason));
}

void tst_FullDisk::settingsWriteKeepsOtherValues()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ZevrinConfig.ini");
    QVERIFY(writeBytes(path, "[Theme]\nselectThemeIndex=1\n\n[CloseToTray]\nisCloseToTray=true\n"));
    // Two keys in one write; sections already in the file, such as Theme, keep their values.
    QVERIFY(settingsFile::write(path, { { "CloseToTray/isCloseToTray", false }, { "Language/selectLanguageIndex", 3 } }));
    const QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(settings.value("Theme/selectThemeIndex").toInt(), 1);
    QCOMPARE(settings.value("CloseToTray/isCloseToTray").toBool(), false);
    QCOMPARE(settings.value("Language/selectLanguageIndex").toInt(), 3);
    // Only the settings file remains, with no temporary copy beside it.
    QCOMPARE(filesIn(dir.path()), QStringList { "ZevrinConfig.ini" });

    // A value of the same size, written within the same millisecond, is seen.
    QVERIFY(settingsFile::write(path, "Language/selectLanguageIndex", 5));
    QCOMPARE(settingsFile::storedLanguageIndex(path), std::optional<int>(5));
    // 5 and 1 are both one digit, so the file keeps its size between the two writes.
    QVERIFY(settingsFile::write(path, "Language/selectLanguageIndex", 1));
    QCOMPARE(settingsFile::storedLanguageIndex(path), std::optional<int>(1));

    // The first write of a first start makes the folder, as QSettings did.
    const QString fresh = dir.filePath("UserConfig/ZevrinConfig.ini");
    // The UserConfig folder does not exist yet; the write has to create it.
    QVERIFY(settingsFile::write(fresh, "Language/selectLanguageIndex", 3));
    QCOMPARE(settingsFile::storedLanguageIndex(fresh), std::optional<int>(3));
}

void tst_FullDisk::settingsWriteWithoutRoomKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ZevrinConfig.ini");
    const QByteArray before = "[CloseToTray]\nisCloseToTray=true\n";
    QVERIFY(writeBytes(path, before));
    QString reason;
    bool written = true;
    {
        NoRoomForGrowth noRoom;
        QVERIFY(noRoom.ok());
        // The write is the only call made while the file is kept from growing.
        written = settingsFile::write(path, "CloseToTray/isCloseToTray", false, &reason);
    }
    QVERIFY(!written);
    // The reason comes back through the out parameter as the system's EFBIG text.
    QCOMPARE(reason, qt_error_string(EFBIG));
    QCOMPARE(readBytes(path), before);
}

void tst_FullDisk::settingsWriteIntoFullTmpfsKeepsOldFile()
{
    SmallTmpfs disk;
    if (!disk.mounted())
        QSKIP(qPrintable("no tmpfs can be mounted here: " + disk.error()));
    const QString path = disk.filePath("ZevrinConfig.ini");
    const QByteArray before = "[Theme]\nselectThemeIndex=1\n\n[CloseToTray]\nisCloseToTray=true\n";
    QVERIFY(writeBytes(path, before));
    QVERIFY(disk.fill());
    QString reason;
    QVERIFY(!settingsFile::write(path, "CloseToTray/isCloseToTray", false, &reason));
    // A full tmpfs gives ENOSPC here, unlike the size limit of the test above.
    QCOMPARE(reason, qt_error_string(ENOSPC));
    QCOMPARE(readBytes(path), before);
    disk.makeRoom();
    // With room again the same write succeeds and the value reads back as false.
    QVERIFY(settingsFile::write(path, "CloseToTray/isCloseToTray", false, &reason));
    QCOMPARE(QSettings(path, QSettings::IniFormat).value("CloseToTray/isCloseToTray").toBool(), false);
}

void tst_FullDisk::settingsWriteFailingAtCommitKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ZevrinConfig.ini");
    const QByteArray before = "[CloseToTray]\nisCloseToTray=true\n";
    QVERIFY(writeBytes(path, before));
    // Every commit fails from here; cleanup() clears the hook after this test.
    safeFile::setCommitHookForTests(&diskFullAtCommit);
    QString reason;
    QVERIFY(!settingsFile::write(path, "CloseToTray/isCloseToTray", false, &reason));
    QCOMPARE(reason, QString("No space left on device"));
    QCOMPARE(readBytes(path), before);
    QCOMPARE(filesIn(dir.path()), QStringList { "ZevrinConfig.ini" });
}

void tst_FullDisk::rangedSettingsRead_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("read"); // -1: nothing usable
    // Theme indexes 0 to 4 are accepted; values outside that range, non-numeric text, trailing
    // text, an empty value or a missing key all read as nothing.
    QTest::newRow("in range") << QByteArray("selectThemeIndex=3") << 3;
    QTest::newRow("lowest") << QByteArray("selectThemeIndex=0") << 0;
    QTest::newRow("highest") << QByteArray("selectThemeIndex=4") << 4;
    QTest::newRow("999") << QByteArray("selectThemeIndex=999") << -1;
    QTest::newRow("negative") << QByteArray("selectThemeIndex=-1") << -1;
    QTest::newRow("one above") << QByteArray("selectThemeIndex=5") << -1;
    QTest::newRow("not a number") << QByteArray("selectThemeIndex=dark") << -1;
    QTest::newRow("trailing text") << QByteArray("selectThemeIndex=2x") << -1;
    QTest::newRow("empty") << QByteArray("selectThemeIndex=") << -1;
    QTest::newRow("missing") << QByteArray("other=1") << -1;
}

void tst_FullDisk::rangedSettingsRead()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, read);
    QTemporaryDir dir;
    const QString path = dir.filePath("ZevrinConfig.ini");
    QVERIFY(writeBytes(path, "[Theme]\n" + stored + "\n"));
    // storedThemeIndex gives an empty optional when no usable value is found; value_or(-1) maps
    // that to the data's -1.
    const std::optional<int> theme = settingsFile::storedThemeIndex(path);
    QCOMPARE(theme.value_or(-1), read);
}

void tst_FullDisk::storedLanguageRange()
{
    QTemporaryDir dir;
    // 0 and 16 sit just outside the accepted range of 1 to 15, and 999 lies far outside it.
    for (int language : { 0, 1, 15, 16, 999 }) {
        // A file each: QSettings would not see a change of the same size
        // within the same millisecond.
        const QString path = dir.filePath(QString("ZevrinConfig%1.ini").arg(language));
        QVERIFY(writeBytes(path, "[Language]\nselectLanguageIndex=" + QByteArray::number(language) + "\n"));
        const bool usable = language >= 1 && language <= 15;
        QCOMPARE(settingsFile::storedLanguageIndex(path).value_or(-1), usable ? language : -1);
    }
}

QTEST_GUILESS_MAIN(tst_FullDisk)
#include "tst_fulldisk.moc"
