// The folder of the single-instance lock and socket: only a folder that no
// other local user can reach is used, whatever another user made first.
#include "app/startup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// What another local user (or an earlier mistake) left under a name.
enum class Found { Nothing, Private, OpenToAll, OtherUsers, LinkToPrivate };

// The uid of "nobody", standing in for another local user.
constexpr uid_t kOtherUser = 65534;

bool prepare(const QString &path, Found found)
{
    // Each case builds what Found names at the path and reports whether every system call
    // succeeded. Nothing touches no file and returns true. OpenToAll makes the folder first and
    // only then calls chmod, because mkdir's mode is reduced by the umask and chmod's is not.
    // OtherUsers needs chown, which only root may do. LinkToPrivate puts a symbolic link at the
    // path pointing to a private folder named "<path>-target", so the link's target would pass the
    // check if it were followed.
    const QByteArray native = QFile::encodeName(path);
    switch (found) {
    case Found::Nothing:
        return true;
    case Found::Private:
        return ::mkdir(native.constData(), 0700) == 0;
    case Found::OpenToAll:
        return ::mkdir(native.constData(), 0700) == 0 && ::chmod(native.constData(), 0777) == 0;
    case Found::OtherUsers:
        return ::mkdir(native.constData(), 0700) == 0 && ::chown(native.constData(), kOtherUser, kOtherUser) == 0;
    case Found::LinkToPrivate: {
        const QByteArray target = native + "-target";
        return ::mkdir(target.constData(), 0700) == 0 && ::symlink(target.constData(), native.constData()) == 0;
    }
    }
    return false;
}

// lstat describes a link itself rather than its target, so a link is never reported as a
// directory. The call's result is not checked.
struct stat statOf(const QString &path)
{
    struct stat info = {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

// Saves one environment variable and restores it when the object is destroyed. The variable is set
// back to its old value if it was set before, and unset otherwise. m_had tells an empty value from
// an unset one, which qgetenv alone returns the same for.
class ScopedEnv
{
public:
    explicit ScopedEnv(const char *name)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};
} // namespace

// Needed so that Found can be the type of a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Found)

class tst_InstanceFolder : public QObject
{
    Q_OBJECT
private slots:
    void onlyAPrivateFolderOfOurOwnIsUsed_data();
    void onlyAPrivateFolderOfOurOwnIsUsed();
    void debugLogNeverFollowsALink();
};

// The runtime folder is taken only when it is private and our own. Otherwise the choice falls to
// "zevrin-<uid>" in TMPDIR, which is either made or reused when private. A temp folder that is
// open to all, owned by another user or a link sends the choice on to HOME/.cache.
void tst_InstanceFolder::onlyAPrivateFolderOfOurOwnIsUsed_data()
{
    QTest::addColumn<bool>("runtimeSet");
    QTest::addColumn<Found>("runtime");
    QTest::addColumn<Found>("inTemp");
    // The expected value is a key of the folders map built in the test.
    QTest::addColumn<QString>("expected"); // "runtime", "temp" or "home"

    QTest::newRow("private runtime folder") << true << Found::Private << Found::Nothing << "runtime";
    QTest::newRow("runtime folder open to all") << true << Found::OpenToAll << Found::Nothing << "temp";
    QTest::newRow("runtime folder of another user") << true << Found::OtherUsers << Found::Nothing << "temp";
    QTest::newRow("runtime folder is a link") << true << Found::LinkToPrivate << Found::Nothing << "temp";
    QTest::newRow("runtime folder missing") << true << Found::Nothing << Found::Nothing << "temp";
    QTest::newRow("no runtime folder: made in temp") << false << Found::Nothing << Found::Nothing << "temp";
    QTest::newRow("no runtime folder: ours in temp") << false << Found::Nothing << Found::Private << "temp";
    QTest::newRow("no runtime folder: temp one open to all") << false << Found::Nothing << Found::OpenToAll << "home";
    QTest::newRow("no runtime folder: temp one of another user")
        << false << Found::Nothing << Found::OtherUsers << "home";
    QTest::newRow("no runtime folder: temp one is a link") << false << Found::Nothing << Found::LinkToPrivate << "home";
}

void tst_InstanceFolder::onlyAPrivateFolderOfOurOwnIsUsed()
{
    QFETCH(bool, runtimeSet);
    QFETCH(Found, runtime);
    QFETCH(Found, inTemp);
    QFETCH(QString, expected);
    // Rows that need chown are skipped unless the test runs as root.
    if ((runtime == Found::OtherUsers || inTemp == Found::OtherUsers) && ::geteuid() != 0)
        QSKIP("handing a folder to another user needs root");

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString tempDir = root.path() + "/tmp";
    const QString homeDir = root.path() + "/home";
    QVERIFY(QDir().mkpath(tempDir) && QDir().mkpath(homeDir));
    const QString runtimeDir = root.path() + "/runtime";
    const QString ownName = QString("zevrin-%1").arg(::getuid());
    const QMap<QString, QString> folders { { "runtime", runtimeDir }, { "temp", tempDir + "/" + ownName },
        { "home", homeDir + "/.cache/" + ownName } };
    QVERIFY(prepare(runtimeDir, runtime));
    QVERIFY(prepare(folders["temp"], inTemp));
    // Recorded so that the test can show afterwards that a folder passed over kept its mode and
    // owner.
    const struct stat runtimeBefore = statOf(runtimeDir);
    const struct stat tempBefore = statOf(folders["temp"]);

    // The guards are made before any variable changes. They restore the variables when the test
    // returns, including an early return from a failed QCOMPARE.
    ScopedEnv keepRuntime("XDG_RUNTIME_DIR");
    ScopedEnv keepTemp("TMPDIR");
    ScopedEnv keepHome("HOME");
    if (runtimeSet)
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir));
    else
        qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(tempDir));
    qputenv("HOME", QFile::encodeName(homeDir));

    // Each folder passed over is named in the log.
    if (runtimeSet && expected != "runtime")
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(runtimeDir)));
    // QTest also fails the test if a message declared as ignored never arrives, so these calls
    // require the warning for each folder passed over.
    if (expected == "home")
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(folders["temp"])));

    const QString folder = singleInstanceFolder();
    QCOMPARE(folder, folders[expected]);
    // statOf uses lstat, so a link fails S_ISDIR. The owner must be the effective user, and no
    // group or other permission bits may be set.
    const struct stat chosen = statOf(folder);
    QVERIFY(S_ISDIR(chosen.st_mode));
    QCOMPARE(chosen.st_uid, ::geteuid());
    QCOMPARE(chosen.st_mode & 077, 0u);

    // A folder passed over is left as it was found.
    const struct stat runtimeAfter = statOf(runtimeDir);
    const struct stat tempAfter = statOf(folders["temp"]);
    QCOMPARE(runtimeAfter.st_mode, runtimeBefore.st_mode);
    QCOMPARE(runtimeAfter.st_uid, runtimeBefore.st_uid);
    // When temp is the expected folder it may have been made during the call, so its before and
    // after records are not compared.
    if (expected != "temp") {
        QCOMPARE(tempAfter.st_mode, tempBefore.st_mode);
        QCOMPARE(tempAfter.st_uid, tempBefore.st_uid);
    }
}

// The debug log is appended to in the working folder: a link at its name
// (to a file of the user's elsewhere) gets nothing, a plain file the line.
void tst_InstanceFolder::debugLogNeverFollowsALink()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("work"));
    const QString outside = dir.path() + "/elsewhere.txt";
    QFile target(outside);
    QVERIFY(target.open(QIODevice::WriteOnly) && target.write("mine\n") == 5);
    target.close();
    // The link carries the debug log's name and points to a file outside the working folder.
    QVERIFY(QFile::link(outside, dir.path() + "/work/KaltrosenDebug.log"));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path() + "/work"));
    // Restores the working folder however the test ends.
    const auto back = qScopeGuard([&previous] { QDir::setCurrent(previous); });
    writeDebugLog("through the link");
    QVERIFY(target.open(QIODevice::ReadOnly));
    // The outside file still holds only its own line, so the write did not go through the link.
    QCOMPARE(target.readAll(), QByteArray("mine\n"));
    target.close();
    // Removes the link itself, so the next write finds no file at that name.
    QVERIFY(QFile::remove("KaltrosenDebug.log"));
    writeDebugLog("plain");
    QFile log("KaltrosenDebug.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The file holds exactly "plain\n": one line, with a line break added after the text.
    QCOMPARE(log.readAll(), QByteArray("plain\n"));
}

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(tst_InstanceFolder)
#include "tst_instancefolder.moc"
