// Tests that start the real program: single instance, quit, day log.
#include "testsupport.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocalServer>
#include <QLockFile>
#include <QSettings>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

// Starts the real program (offscreen, private data and temporary folders):
// the language chosen at first start and the single-instance guard between
// two processes.
class tst_ProgramStart : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void secondStartExitsAndRaisesFirst_data();
    void secondStartExitsAndRaisesFirst();
    void staleSocketDoesNotBlockNextStart();
    void twoStartsAtOnceOneRuns();
    void unusableLockIsNamedAtOnce_data();
    void unusableLockIsNamedAtOnce();
    void noUsableLockRefusesToRun_data();
    void noUsableLockRefusesToRun();
    void otherRuntimeFolderRunsItsOwn();
    void foreignInstanceFolderIsPassedOver_data();
    void foreignInstanceFolderIsPassedOver();
    void staleLockNamingThisStartsNumber();
    void startLanguage_data();
    void startLanguage();
    void emulatedDevicesEndToEnd();
    void terminalShowsWhatWasAskedFor_data();
    void terminalShowsWhatWasAskedFor();
    void staleTemporariesGoAtNextStart();
    void interruptedGifSplitGoesAtNextStart();
    void gifFolderOfAnotherIsLeftAlone_data();
    void gifFolderOfAnotherIsLeftAlone();
    void fifoInPlaceOfAProfileIsReported();
    void specialFileInPlaceOfTheSettingsIsSetAside_data();
    void specialFileInPlaceOfTheSettingsIsSetAside();
    void commandLineAnsweredOnTheTerminal_data();
    void commandLineAnsweredOnTheTerminal();
    void helpWhileAnInstanceRunsRaisesNothing();
    void manualPageSaysWhatHelpSays();
    void noDisplayIsToldAndEnds_data();
    void noDisplayIsToldAndEnds();
    void autoStartEntryStartsMinimised();
    void unknownEmulatedModelIsNamed_data();
    void unknownEmulatedModelIsNamed();

private:
    void start(QProcess &process, const QStringList &args = {}, const QString &locale = QString(),
               const QString &emulate = QString(), const QString &runtimeDir = QString());
    QByteArray dayLog() const;
    bool waitListening(QProcess &process);
    static bool waitOutput(QProcess &process, QByteArray &output, const char *marker);
    // Runs the program to its end with separate standard output and error.
    void runToEnd(QProcess &process, const QStringList &args);
    QString socketPath() const;

    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_temp;
    QByteArray m_output;
    // Changes to the program's environment for the current test.
    QProcessEnvironment m_extraEnv;
    QStringList m_removedEnv;
    QStringList m_runAs; // a command that runs the program as another user
};

void tst_ProgramStart::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    m_temp = std::make_unique<QTemporaryDir>();
    m_output.clear();
    m_extraEnv.clear();
    m_removedEnv.clear();
    m_runAs.clear();
}

void tst_ProgramStart::cleanup()
{
    m_temp.reset();
    m_data.reset();
}

QString tst_ProgramStart::socketPath() const
{
    return m_temp->path() + "/" + QFileInfo(testsupport::programPath()).fileName();
}

void tst_ProgramStart::start(QProcess &process, const QStringList &args, const QString &locale,
                             const QString &emulate, const QString &runtimeDir)
{
    QProcessEnvironment env = testsupport::programEnvironment(m_data->path(), m_temp->path());
    if (!runtimeDir.isEmpty())
        env.insert("XDG_RUNTIME_DIR", runtimeDir);
    for (const QString &name : qAsConst(m_removedEnv))
        env.remove(name);
    env.insert(m_extraEnv);
    if (!emulate.isEmpty())
        env.insert("ZEVRIN_EMULATE", emulate);
    // The instance lines these tests wait for are trace lines of the shell.
    if (!env.contains("QT_LOGGING_RULES"))
        env.insert("QT_LOGGING_RULES", "zevrin.mainwindow.debug=true");
    if (!locale.isEmpty()) {
        env.remove("LANGUAGE");
        env.remove("LC_MESSAGES");
        env.insert("LC_ALL", locale);
        env.insert("LANG", locale);
    }
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (m_runAs.isEmpty())
        process.start(testsupport::programPath(), args);
    else
        process.start(m_runAs.first(), m_runAs.mid(1) + QStringList { testsupport::programPath() } + args);
    QVERIFY(process.waitForStarted(30000));
}

bool tst_ProgramStart::waitListening(QProcess &process)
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

void tst_ProgramStart::secondStartExitsAndRaisesFirst_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no argument") << QStringList();
    QTest::newRow("two arguments") << QStringList{"a", "b"};
}

void tst_ProgramStart::secondStartExitsAndRaisesFirst()
{
    QFETCH(QStringList, args);
    QProcess first;
    start(first);
    QVERIFY(waitListening(first));

    QProcess second;
    start(second, args);
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 1);

    QTRY_VERIFY_WITH_TIMEOUT(
        (m_output += first.readAll()).contains("second start: raising the main window"), 10000);
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

bool tst_ProgramStart::waitOutput(QProcess &process, QByteArray &output, const char *marker)
{
    QElapsedTimer clock;
    clock.start();
    while (!output.contains(marker) && clock.elapsed() < 30000) {
        if (process.state() != QProcess::Running && !process.bytesAvailable())
            return false;
        process.waitForReadyRead(100);
        output += process.readAll();
    }
    return output.contains(marker);
}

void tst_ProgramStart::staleSocketDoesNotBlockNextStart()
{
    {
        QProcess crashed;
        start(crashed);
        QByteArray output;
        QVERIFY(waitOutput(crashed, output, "listening as the first instance"));
        crashed.kill(); // SIGKILL: the socket and lock files stay behind
        crashed.waitForFinished();
    }
    QVERIFY(QFileInfo(socketPath()).exists());
    QVERIFY(QFileInfo(socketPath() + ".lock").exists());

    // It takes the name over and answers the next start.
    QProcess next;
    start(next);
    QByteArray nextOutput;
    QVERIFY2(waitOutput(next, nextOutput, "listening as the first instance"), nextOutput.constData());
    QProcess third;
    start(third);
    QVERIFY(third.waitForFinished(30000));
    QCOMPARE(third.exitCode(), 1);
    QVERIFY(waitOutput(next, nextOutput, "second start: raising the main window"));
    QCOMPARE(next.state(), QProcess::Running);
    next.kill();
    next.waitForFinished();
}

// Started in the same moment, both find no instance; the lock lets exactly
// one of them run, and the other hands over to it.
void tst_ProgramStart::twoStartsAtOnceOneRuns()
{
    QProcess first;
    QProcess second;
    start(first);
    start(second);
    QByteArray firstOutput;
    QByteArray secondOutput;
    QTRY_VERIFY_WITH_TIMEOUT(first.state() != QProcess::Running || second.state() != QProcess::Running, 30000);
    QProcess &ended = first.state() == QProcess::Running ? second : first;
    QProcess &running = first.state() == QProcess::Running ? first : second;
    QByteArray &runningOutput = first.state() == QProcess::Running ? firstOutput : secondOutput;
    QCOMPARE(ended.exitStatus(), QProcess::NormalExit);
    QCOMPARE(ended.exitCode(), 1);
    QVERIFY(waitOutput(running, runningOutput, "second start: raising the main window"));
    QVERIFY(runningOutput.contains("listening as the first instance"));
    QCOMPARE(running.state(), QProcess::Running);
    running.kill();
    running.waitForFinished();
}

void tst_ProgramStart::unusableLockIsNamedAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a file that cannot be read") << "unreadable" << "Permission denied";
    QTest::newRow("a folder") << "folder" << "it is not a regular file";
    QTest::newRow("a pipe") << "pipe" << "it is not a regular file";
    QTest::newRow("a link to nowhere") << "link" << "it is not a regular file";
}

// A lock whose owner cannot be read never looks stale, so no start could
// ever take it over: the start says what is wrong with which file at once
// (instead of waiting for an instance that is not there, or, at a pipe,
// hanging in the read) and takes the guard in the per-user data folder,
// where a second start finds it and hands over instead of running beside.
void tst_ProgramStart::unusableLockIsNamedAtOnce()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString lock = socketPath() + ".lock";
    const QByteArray native = QFile::encodeName(lock);
    if (kind == "unreadable") {
        QFile file(lock);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
        if (::geteuid() == 0) {
            // Root reads any file: the program runs as nobody, in folders
            // handed to nobody, beside root's lock it may not read.
            const QString setpriv = QStandardPaths::findExecutable("setpriv");
            if (setpriv.isEmpty())
                QSKIP("root reads any file, and setpriv is missing");
            constexpr uid_t nobody = 65534;
            for (const QString &folder : { m_temp->path(), m_data->path() })
                QCOMPARE(::chown(QFile::encodeName(folder).constData(), nobody, nobody), 0);
            m_runAs = QStringList { setpriv, "--reuid=65534", "--regid=65534", "--clear-groups" };
            m_extraEnv.insert("HOME", m_data->path());
        }
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(lock));
    } else if (kind == "pipe") {
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    } else {
        QVERIFY(QFile::link(m_temp->path() + "/nowhere", lock));
    }
    QProcess program;
    start(program);
    QByteArray output;
    QVERIFY2(waitOutput(program, output, "listening as the first instance"), output.constData());
    QVERIFY2(output.contains(native + " cannot be read: " + reason.toUtf8()), output.constData());
    QVERIFY2(output.contains("single-instance guard in the data folder"), output.constData());
    QVERIFY(!output.contains("does not answer"));
    const QString dataFolder = m_data->path() + "/Kaltrosen/Zevrin/" + QFileInfo(socketPath()).fileName();
    QVERIFY(QFileInfo::exists(dataFolder + ".lock"));

    QProcess second;
    start(second);
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitCode(), 1);
    QVERIFY(waitOutput(program, output, "second start: raising the main window"));
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished();
}

// When neither the runtime folder nor the data folder can hold the lock,
// the start refuses and says why, instead of running unguarded.
void tst_ProgramStart::noUsableLockRefusesToRun_data()
{
    QTest::addColumn<QString>("locale"); // empty: the test's own
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("reason");
    QTest::newRow("English") << QString() << "Zevrin does not start: the single-instance lock"
                             << "the lock in the data folder cannot be used either";
    QTest::newRow("Chinese system") << "zh_CN.UTF-8" << QString::fromUtf8("Zevrin 未启动：无法使用单实例锁")
                                    << QString::fromUtf8("数据文件夹中的锁也无法使用");
    QTest::newRow("Korean system") << "ko_KR.UTF-8" << QString::fromUtf8("Zevrin을 시작하지 않습니다: 단일 실행 잠금")
                                   << QString::fromUtf8("데이터 폴더의 잠금도 사용할 수 없습니다");
}

// The refusal is told in the language of the start, which it shows before
// any window.
void tst_ProgramStart::noUsableLockRefusesToRun()
{
    QFETCH(QString, locale);
    QFETCH(QString, refusal);
    QFETCH(QString, reason);
    QVERIFY(QDir().mkdir(socketPath() + ".lock"));
    const QString dataFolder = m_data->path() + "/Kaltrosen/Zevrin";
    QVERIFY(QDir().mkpath(dataFolder + "/" + QFileInfo(socketPath()).fileName() + ".lock"));
    QProcess program;
    start(program, {}, locale);
    QVERIFY(program.waitForFinished(30000));
    const QString output = QString::fromUtf8(program.readAll());
    QCOMPARE(program.exitCode(), 1);
    QVERIFY2(output.contains(refusal), qPrintable(output));
    QVERIFY2(output.contains(reason), qPrintable(output));
    QVERIFY(!output.contains("listening as the first instance"));
}

// The guard is per user: another runtime folder (another user, or another
// session) is not blocked by this one's instance.
void tst_ProgramStart::otherRuntimeFolderRunsItsOwn()
{
    QTemporaryDir otherRuntime;
    QProcess first;
    start(first);
    QByteArray firstOutput;
    QVERIFY(waitOutput(first, firstOutput, "listening as the first instance"));
    QProcess other;
    start(other, {}, QString(), QString(), otherRuntime.path());
    QByteArray otherOutput;
    QVERIFY2(waitOutput(other, otherOutput, "listening as the first instance"), otherOutput.constData());
    QVERIFY(QFileInfo(otherRuntime.path() + "/" + QFileInfo(testsupport::programPath()).fileName()).exists());
    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(!firstOutput.contains("second start"));
    for (QProcess *process : {&first, &other}) {
        process->kill();
        process->waitForFinished();
    }
}

void tst_ProgramStart::foreignInstanceFolderIsPassedOver_data()
{
    QTest::addColumn<bool>("otherOwner");
    QTest::newRow("open to all") << false;
    QTest::newRow("another user's") << true;
}

// Without a runtime folder (su, ssh, cron) the program keeps its lock and
// socket in a folder of its own in the temporary folder. Another local user
// who made that folder first, holds the lock in it and listens on the
// socket name must neither keep the program from starting nor receive its
// argument: the program runs from a private folder in its own home.
void tst_ProgramStart::foreignInstanceFolderIsPassedOver()
{
    QFETCH(bool, otherOwner);
    if (::geteuid() != 0)
        QSKIP("handing folders to another user needs root");
    constexpr uid_t otherUser = 65534;
    const QString ownName = QString("zevrin-%1").arg(::getuid());
    const QString exeName = QFileInfo(testsupport::programPath()).fileName();
    // The other user takes every private-looking name of this user there.
    const passwd *me = ::getpwuid(::geteuid());
    QVERIFY(me);
    const QString qtRuntimeName = m_temp->path() + "/runtime-" + QFile::decodeName(me->pw_name);
    QVERIFY(QDir().mkdir(qtRuntimeName));
    QCOMPARE(::chown(QFile::encodeName(qtRuntimeName).constData(), otherUser, otherUser), 0);
    const QString foreign = m_temp->path() + "/" + ownName;
    QVERIFY(QDir().mkdir(foreign));
    QCOMPARE(::chmod(QFile::encodeName(foreign).constData(), 0777), 0);
    QLockFile lock(foreign + "/" + exeName + ".lock");
    QVERIFY(lock.tryLock(0));
    QLocalServer trap;
    QVERIFY(trap.listen(foreign + "/" + exeName));
    if (otherOwner)
        QCOMPARE(::chown(QFile::encodeName(foreign).constData(), otherUser, otherUser), 0);

    QTemporaryDir home;
    m_removedEnv << "XDG_RUNTIME_DIR";
    m_extraEnv.insert("HOME", home.path());
    QProcess program;
    start(program, {"secret-argument"});
    QByteArray output;
    QVERIFY2(waitOutput(program, output, "listening as the first instance"), output.constData());
    QVERIFY2(output.contains(QFile::encodeName(foreign) + " not used"), output.constData());
    QVERIFY(QFileInfo::exists(home.path() + "/.cache/" + ownName + "/" + exeName));
    QVERIFY(!trap.waitForNewConnection(0));
    QVERIFY(!trap.hasPendingConnections());
    program.kill();
    program.waitForFinished();
}

// After a reboot a start often gets the number of the run that was killed,
// whose lock file stays where the runtime folder survives. That file names
// this very number and program; nobody holds the lock, so the start runs.
// The start runs as the first process of a private pid namespace (number 1,
// which the lock file names).
void tst_ProgramStart::staleLockNamingThisStartsNumber()
{
    if (::geteuid() != 0)
        QSKIP("a private pid namespace needs root");
    const QStringList inNamespace { "unshare", "--pid", "--fork", "--mount-proc", "--kill-child" };
    if (QProcess::execute(inNamespace.first(), inNamespace.mid(1) + QStringList { "true" }) != 0)
        QSKIP("no private pid namespace here");
    const QByteArray exeName = QFile::encodeName(QFileInfo(testsupport::programPath()).fileName());
    QFile lock(socketPath() + ".lock");
    QVERIFY(lock.open(QIODevice::WriteOnly));
    QVERIFY(lock.write("1\n" + exeName + "\n" + QSysInfo::machineHostName().toUtf8() + "\n") > 0);
    lock.close();
    m_runAs = inNamespace;
    QProcess program;
    start(program);
    QByteArray output;
    QVERIFY2(waitOutput(program, output, "listening as the first instance"), output.constData());
    QVERIFY(!output.contains("does not answer"));
    program.kill();
    program.waitForFinished();
}

void tst_ProgramStart::startLanguage_data()
{
    QTest::addColumn<QString>("storedIndex"); // empty: no settings file yet
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("expected");
    QTest::newRow("first start, Korean system") << QString() << "ko_KR.UTF-8" << 5;
    QTest::newRow("first start, Chinese system") << QString() << "zh_CN.UTF-8" << 1;
    QTest::newRow("first start, Japanese system: no translation, English") << QString() << "ja_JP.UTF-8" << 3;
    QTest::newRow("stored -1 counts as missing") << "-1" << "ko_KR.UTF-8" << 5;
    QTest::newRow("stored choice wins") << "1" << "ko_KR.UTF-8" << 1;
}

void tst_ProgramStart::startLanguage()
{
    QFETCH(QString, storedIndex);
    QFETCH(QString, locale);
    QFETCH(int, expected);

    const QString settingsPath = m_data->path() + "/Kaltrosen/Zevrin/UserConfig/ZevrinConfig.ini";
    if (!storedIndex.isEmpty()) {
        QDir().mkpath(QFileInfo(settingsPath).path());
        QSettings settings(settingsPath, QSettings::IniFormat);
        settings.setValue("Language/selectLanguageIndex", storedIndex.toInt());
    }
    QProcess program;
    start(program, {}, locale);
    QVERIFY(waitListening(program));
    QSettings settings(settingsPath, QSettings::IniFormat);
    QCOMPARE(settings.value("Language/selectLanguageIndex").toInt(), expected);
    program.kill();
    program.waitForFinished();
}

QByteArray tst_ProgramStart::dayLog() const
{
    const QString folder = m_data->path() + "/Kaltrosen/Zevrin/LogCollect";
    QByteArray all;
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        QFile file(folder + "/" + name);
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}

// The real program with an emulated keyboard and mouse: it starts, lists
// both devices, opens and greets each, and a second start still exits 1.
void tst_ProgramStart::emulatedDevicesEndToEnd()
{
    QProcess program;
    start(program, {}, QString(), "BX427,BX410");
    QVERIFY(waitListening(program));
    QTRY_VERIFY_WITH_TIMEOUT(dayLog().contains("Opened BX410"), 30000);
    const QByteArray log = dayLog();
    QVERIFY(log.contains("__********************--------------------Start collect log:"));
    QVERIFY(log.contains("Into DMainWidget INIT:"));
    QVERIFY(log.contains("END DMainWidget INIT:"));
    QVERIFY2(log.contains("Device listing (mode 10): 2 device(s) BX427, BX410"), log.constData());
    QVERIFY2(log.contains("Opened BX427 at"), log.constData());
    QVERIFY(log.contains("light-mode lists received"));
    QVERIFY(!log.contains("light-mode lists not received"));
    QVERIFY(!log.contains("serial (none)"));

    QProcess second;
    start(second, {}, QString(), "BX427,BX410");
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitCode(), 1);
    program.kill();
    program.waitForFinished();
}

void tst_ProgramStart::terminalShowsWhatWasAskedFor_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("rules"); // QT_LOGGING_RULES, empty: unset
    QTest::addColumn<QStringList>("shownTrace"); // categories whose trace reaches the terminal
    QTest::newRow("as a user starts it") << QStringList() << QString() << QStringList();
    QTest::newRow("--verbose") << QStringList { "--verbose" } << QString()
                               << QStringList { "zevrin.hid", "zevrin.devicepage" };
    QTest::newRow("one category by the rules")
        << QStringList() << "zevrin.hid.debug=true" << QStringList { "zevrin.hid" };
}

// A user sees warnings and errors only: no trace line, no style sheet the
// program wrote that Qt warns about, and no failed write to a device that
// is gone when the program quits. The trace goes to the day log, and to the
// terminal when asked for.
void tst_ProgramStart::terminalShowsWhatWasAskedFor()
{
    QFETCH(QStringList, args);
    QFETCH(QString, rules);
    QFETCH(QStringList, shownTrace);
    m_extraEnv.insert("QT_MESSAGE_PATTERN", "%{type} %{category}: %{message}");
    m_extraEnv.insert("QT_LOGGING_RULES", rules);
    QProcess program;
    start(program, args, QString(), "BX427,BX410");
    QTRY_VERIFY_WITH_TIMEOUT(dayLog().contains("Opened BX410"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(dayLog().contains("Opened BX427"), 30000);
    program.terminate(); // quits in order: held keys released, channels closed
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    const QList<QByteArray> lines = program.readAll().split('\n');

    QStringList traced;
    for (const QByteArray &line : lines) {
        QVERIFY2(!line.contains("QCssParser"), line.constData());
        const bool trace = line.startsWith("debug ") || line.startsWith("info ");
        QVERIFY2(trace || !line.contains("Failed"), line.constData());
        if (trace) {
            const QString category = QString::fromUtf8(line.split(' ').value(1)).remove(':');
            if (!traced.contains(category))
                traced << category;
        }
    }
    for (const QString &category : traced)
        QVERIFY2(category.startsWith("zevrin.") && (args.contains("--verbose") || shownTrace.contains(category)),
            qPrintable(category));
    for (const QString &category : shownTrace)
        QVERIFY2(traced.contains(category), qPrintable(traced.join(' ')));
    // The day log has the trace whatever the terminal showed.
    QVERIFY(dayLog().contains("[debug zevrin.hid]"));
    QVERIFY(dayLog().contains("[debug zevrin.devicepage]"));
}

namespace {
bool plant(const QString &path, const QByteArray &content = "left by a save")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
} // namespace

// A kill at a save's rename leaves its temporary copy. The next first
// instance removes such copies, in every per-user folder, and nothing else:
// a user's file named like one of the program's with another ending (older
// versions' copies were named so too), a link or a folder of a copy's name,
// an undo link, a copy a save still holds, and what a second start finds
// all stay.
void tst_ProgramStart::staleTemporariesGoAtNextStart()
{
    const QString config = m_data->path() + "/Kaltrosen/Zevrin/UserConfig";
    const QString device = config + "/BX427/0123456789";
    const QStringList stale { config + "/.ZevrinConfig.ini.0123456789abcdef.zevrin-save",
        config + "/.zevrinMacro.xml.fedcba9876543210.zevrin-save",
        device + "/.zevrinProFile.xml.00000000000000aa.zevrin-save",
        device + "/.OnboardDefaultProFile.xml.a1b2c3d4e5f60789.zevrin-save" };
    const QString elsewhere = m_temp->path() + "/mine.xml";
    const QString held = device + "/.zevrinOnboardProFile.xml.1111111111111111.zevrin-save";
    const QStringList kept { config + "/notes.txt.Ab3xYz", config + "/zevrinMacro.xml.backup",
        config + "/ZevrinConfig.ini.Ab3xYz", device + "/zevrinProFile.xml.old123", device + "/zevrinProFile.xml.bak",
        device + "/zevrinProFile.xml", device + "/OnboardDefaultProFile.xml.aaaaaa",
        device + "/.zevrinProFile.xml.0123456789abcdef.1.undo", device + "/.zevrinProFile.xml.0123456789ABCDEF.zevrin-save",
        device + "/zevrinProFile.xml.0123456789abcdef.zevrin-save", held, elsewhere };
    for (const QString &path : stale + kept)
        QVERIFY(plant(path));
    // A link and a folder with a copy's name.
    const QString link = device + "/.zevrinMacro.xml.2222222222222222.zevrin-save";
    const QString folder = device + "/.zevrinMacro.xml.3333333333333333.zevrin-save";
    QVERIFY(QFile::link(elsewhere, link));
    QVERIFY(QDir().mkpath(folder));
    // A save that is writing its copy holds its lock.
    const int holder = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(holder >= 0);
    QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);

    QProcess first;
    start(first);
    QVERIFY(waitListening(first));
    for (const QString &path : stale)
        QTRY_VERIFY2_WITH_TIMEOUT(!QFileInfo::exists(path), qPrintable(path), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(
        dayLog().contains("Removed the temporary copy left by an interrupted save: " + stale.first().toUtf8()), 10000);
    for (const QString &path : kept)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QVERIFY(QFileInfo(link).isSymLink() && QFileInfo(folder).isDir());
    ::close(holder);

    // What the running instance may be writing right now is not the second
    // start's to remove.
    const QString writing = device + "/.zevrinProFile.xml.4444444444444444.zevrin-save";
    QVERIFY(plant(writing));
    QProcess second;
    start(second);
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitCode(), 1);
    QVERIFY(QFileInfo::exists(writing));
    first.kill();
    first.waitForFinished();
}

// A kill while a GIF is split in the LCD dialog leaves the frames written so
// far in the staging folder; the next first instance removes them, and the
// frames of a split whose clean-up a kill cut short.
void tst_ProgramStart::interruptedGifSplitGoesAtNextStart()
{
    const QString gifFolder = m_data->path() + "/Kaltrosen/Zevrin/UserGifTempDir";
    const QStringList left { gifFolder + "/.incoming/0.png", gifFolder + "/.incoming/1.png", gifFolder + "/0.png" };
    for (const QString &path : left)
        QVERIFY(plant(path, "part of a frame"));
    QProcess program;
    start(program);
    QVERIFY(waitListening(program));
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(gifFolder + "/.incoming"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(gifFolder + "/0.png"), 10000);
    QVERIFY(QFileInfo(gifFolder).isDir());
    QTRY_VERIFY_WITH_TIMEOUT(dayLog().contains("Removed the GIF frames left by an interrupted split"), 10000);
    program.kill();
    program.waitForFinished();
}

void tst_ProgramStart::gifFolderOfAnotherIsLeftAlone_data()
{
    QTest::addColumn<QString>("folder"); // a link, another user's folder, or the program's own with links in it
    QTest::addColumn<bool>("asNobody"); // the program runs as an ordinary user
    QTest::newRow("a link to a folder of the user's") << "link" << false;
    QTest::newRow("a folder of another user") << "another's" << false;
    QTest::newRow("links in the program's folder") << "links in it" << false;
    QTest::newRow("a link, the program as an ordinary user") << "link" << true;
    QTest::newRow("a folder of another user, the program as an ordinary user") << "another's" << true;
    QTest::newRow("links in the program's folder, the program as an ordinary user") << "links in it" << true;
}

// The start empties the GIF frame folder: where that is a link to a folder
// of the user's (pictures, say) or another user's folder, nothing in it goes;
// in its own folder only its own leftovers go, not links to the user's files.
void tst_ProgramStart::gifFolderOfAnotherIsLeftAlone()
{
    QFETCH(QString, folder);
    QFETCH(bool, asNobody);
    const bool link = folder == "link";
    if ((folder == "another's" || asNobody) && ::geteuid() != 0)
        QSKIP("handing a folder to another user needs root");
    constexpr uid_t nobody = 65534;
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (asNobody && setpriv.isEmpty())
        QSKIP("setpriv is missing");
    const QString gifFolder = m_data->path() + "/Kaltrosen/Zevrin/UserGifTempDir";
    const QString pictures = folder == "another's" ? gifFolder : m_temp->path() + "/pictures";
    const QStringList files { pictures + "/0.png", pictures + "/holiday.png", pictures + "/.incoming/1.png" };
    for (const QString &path : files)
        QVERIFY(plant(path, "a picture"));
    if (link)
        QVERIFY(QDir().mkpath(QFileInfo(gifFolder).path()) && QFile::link(pictures, gifFolder));
    // The program's own leftovers, among links to the user's pictures and a note of the user's.
    const QStringList leftovers { gifFolder + "/0.png", gifFolder + "/.incoming/0.png" };
    if (folder == "links in it") {
        for (const QString &path : leftovers + QStringList { gifFolder + "/notes.txt" })
            QVERIFY(plant(path, "left over"));
        QVERIFY(QFile::link(pictures + "/holiday.png", gifFolder + "/1.png"));
        QVERIFY(QFile::link(pictures + "/0.png", gifFolder + "/.incoming/2.png"));
    }
    if (asNobody) {
        for (const QString &owned : { m_temp->path(), m_data->path() }) {
            QCOMPARE(::chown(QFile::encodeName(owned).constData(), nobody, nobody), 0);
            QDirIterator it(owned, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext())
                QCOMPARE(::lchown(QFile::encodeName(it.next()).constData(), nobody, nobody), 0);
        }
        m_runAs = QStringList { setpriv, "--reuid=65534", "--regid=65534", "--clear-groups" };
        m_extraEnv.insert("HOME", m_data->path());
    }
    if (folder == "another's") {
        // Another user's, though the program could remove what is in it.
        const uid_t other = asNobody ? 0 : nobody;
        QCOMPARE(::chown(QFile::encodeName(gifFolder).constData(), other, other), 0);
        QCOMPARE(::chmod(QFile::encodeName(gifFolder).constData(), 0777), 0);
    }
    QProcess program;
    start(program);
    QVERIFY(waitListening(program));
    if (folder == "links in it") {
        // Told once the folder has been gone through.
        QTRY_VERIFY_WITH_TIMEOUT(dayLog().contains("that the program does not write there"), 10000);
        for (const QString &path : leftovers)
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        QVERIFY(QFileInfo(gifFolder + "/1.png").isSymLink());
        QVERIFY(QFileInfo::exists(gifFolder + "/notes.txt"));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(dayLog().contains("is not a folder of the program's own"), 10000);
    }
    for (const QString &path : files)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    program.kill();
    program.waitForFinished();
}

// A FIFO named like the keyboard's profile would hold the store's read, and
// the window with it, until some program wrote to it. The program comes up,
// serves the keyboard, and reports the file as unreadable, leaving it as it is.
void tst_ProgramStart::fifoInPlaceOfAProfileIsReported()
{
    const QByteArray serial = QCryptographicHash::hash("BX4270", QCryptographicHash::Md5).toHex();
    const QString device = m_data->path() + "/Kaltrosen/Zevrin/UserConfig/BX427/" + QString::fromLatin1(serial);
    QVERIFY(QDir().mkpath(device));
    const QString profile = device + "/zevrinProFile.xml";
    QCOMPARE(mkfifo(QFile::encodeName(profile).constData(), 0600), 0);
    // The device page's trace says when it has loaded the keyboard: by then
    // a profile would have been made in the FIFO's place.
    m_extraEnv.insert("QT_LOGGING_RULES", "zevrin.mainwindow.debug=true;zevrin.devicepage.debug=true");
    QProcess program;
    start(program, {}, QString(), "BX427");
    const bool listening = waitListening(program);
    QTRY_VERIFY_WITH_TIMEOUT(dayLog().contains("Opened BX427"), 30000);
    const QByteArray reported = profile.toUtf8() + " cannot be read (it is not a regular file";
    QTRY_VERIFY2_WITH_TIMEOUT(dayLog().contains(reported), qPrintable(QString::fromUtf8(dayLog().right(2000))), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(dayLog().contains("*** Light 01 ***"), 30000);
    // A program that waited in spite of all is released, so the test can end.
    const int writer = ::open(QFile::encodeName(profile).constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0)
        ::close(writer);
    QVERIFY(listening);
    struct stat info;
    QCOMPARE(::lstat(QFile::encodeName(profile).constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
    program.kill();
    program.waitForFinished();
}

void tst_ProgramStart::specialFileInPlaceOfTheSettingsIsSetAside_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::newRow("a FIFO") << true;
    QTest::newRow("a folder") << false;
}

// Every reader of the settings would wait on a FIFO for ever (the start
// first of all): it is moved aside, kept, and the program starts on its
// defaults with a settings file of its own.
void tst_ProgramStart::specialFileInPlaceOfTheSettingsIsSetAside()
{
    QFETCH(bool, fifo);
    const QString folder = m_data->path() + "/Kaltrosen/Zevrin/UserConfig";
    QVERIFY(QDir().mkpath(folder));
    const QString settings = folder + "/ZevrinConfig.ini";
    if (fifo)
        QCOMPARE(mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkpath(settings + "/inside"));
    QProcess program;
    start(program);
    const bool listening = waitListening(program);
    // A program that waited in spite of all is released, so the test can end.
    const int writer = ::open(QFile::encodeName(settings).constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0)
        ::close(writer);
    QVERIFY(listening);

    struct stat info;
    QCOMPARE(::lstat(QFile::encodeName(settings + ".not-a-file").constData(), &info), 0);
    QVERIFY(fifo ? S_ISFIFO(info.st_mode) : S_ISDIR(info.st_mode));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(settings).isFile(), 30000); // the defaults stored
    QVERIFY(::lstat(QFile::encodeName(settings).constData(), &info) == 0 && S_ISREG(info.st_mode));
    if (!fifo)
        QVERIFY(QFileInfo::exists(settings + ".not-a-file/inside"));
    QByteArray output;
    QVERIFY2(waitOutput(program, output, "it was moved to"), output.constData());
    program.kill();
    program.waitForFinished();
}

void tst_ProgramStart::runToEnd(QProcess &process, const QStringList &args)
{
    process.setProcessEnvironment(testsupport::programEnvironment(m_data->path(), m_temp->path()));
    process.start(testsupport::programPath(), args);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
}

namespace {
// The About page's version of the built-in defaults ("V_1.06.02"), as the
// package writes it ("1.6.2").
QString packageVersion()
{
    const QSettings defaults(ZEVRIN_DEFAULTS_INI, QSettings::IniFormat);
    const QStringList parts = defaults.value("AppVersion/Version").toString().mid(2).split('.');
    QStringList numbers;
    for (const QString &part : parts)
        numbers << QString::number(part.toInt());
    return numbers.join('.');
}
} // namespace

void tst_ProgramStart::commandLineAnsweredOnTheTerminal_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("out"); // on the standard output, in this order
    QTest::addColumn<QStringList>("err"); // on the standard error
    const QStringList help { "Usage:", "--help", "--version", "--verbose", "--AutoUp", "ZEVRIN_EMULATE",
        "QT_LOGGING_RULES", "UserConfig/ZevrinConfig.ini", "LogCollect", "DISPLAY", "WAYLAND_DISPLAY", "status 1",
        "xvfb-run zevrin", "zevrin -platform offscreen" };
    QTest::newRow("--help") << QStringList { "--help" } << 0 << help << QStringList();
    QTest::newRow("-h") << QStringList { "-h" } << 0 << help << QStringList();
    QTest::newRow("--version") << QStringList { "--version" } << 0 << QStringList { "zevrin " + packageVersion() }
                               << QStringList();
    // Qt's own options, and their values, are the toolkit's.
    QTest::newRow("a Qt option before") << QStringList { "-platform", "offscreen", "--version" } << 0
                                        << QStringList { "zevrin " + packageVersion() } << QStringList();
    QTest::newRow("unknown option") << QStringList { "--bogus" } << 2 << QStringList()
                                    << QStringList { "zevrin: Unknown option 'bogus'.", "Usage: zevrin", "--help" };
    QTest::newRow("--verbose with a value") << QStringList { "--verbose=yes" } << 2 << QStringList()
                                            << QStringList { "verbose", "Usage: zevrin" };
}

// Help, the version and a mistyped option answer on the terminal and end:
// no window, no instance lock or socket, no day log.
void tst_ProgramStart::commandLineAnsweredOnTheTerminal()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QStringList, out);
    QFETCH(QStringList, err);
    QProcess program;
    runToEnd(program, args);
    if (QTest::currentTestFailed())
        return;
    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitCode(), exitCode);
    int at = 0;
    for (const QString &text : out) {
        at = output.indexOf(text, at);
        QVERIFY2(at >= 0, qPrintable(text + " not in:\n" + output));
    }
    for (const QString &text : err)
        QVERIFY2(errors.contains(text), qPrintable(text + " not in:\n" + errors));
    if (out.isEmpty())
        QCOMPARE(output, QString());
    if (err.isEmpty())
        QCOMPARE(errors, QString());
    QVERIFY(QDir(m_temp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty());
    QVERIFY(!QFileInfo::exists(m_data->path() + "/Kaltrosen"));
}

// A running instance is not asked to show itself by a start that only asks
// for help: that one answers, and only a plain second start raises the
// window.
void tst_ProgramStart::helpWhileAnInstanceRunsRaisesNothing()
{
    QProcess first;
    start(first);
    QVERIFY(waitListening(first));

    QProcess help;
    runToEnd(help, { "--help" });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(help.exitCode(), 0);
    QVERIFY(help.readAllStandardOutput().contains("ZEVRIN_EMULATE"));

    QProcess second;
    runToEnd(second, {});
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(second.exitCode(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(
        (m_output += first.readAll()).contains("second start: raising the main window"), 10000);
    QCOMPARE(m_output.count("second start: raising the main window"), 1);
    first.kill();
    first.waitForFinished();
}

// The installed manual page names every option and environment variable
// that the program's help names.
void tst_ProgramStart::manualPageSaysWhatHelpSays()
{
    QProcess program;
    runToEnd(program, { "--help" });
    if (QTest::currentTestFailed())
        return;
    const QString help = QString::fromLocal8Bit(program.readAllStandardOutput());
    QFile file(ZEVRIN_MANUAL_PAGE);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // roff writes a minus as "\-".
    const QString page = QString::fromUtf8(file.readAll()).replace("\\-", "-");
    QStringList named;
    QRegularExpression names(R"((?<![\w-])(--?[a-z][a-z-]*|[A-Z][A-Z_]{3,}(?==)))");
    for (auto it = names.globalMatch(help); it.hasNext();)
        named << it.next().captured(1);
    named.removeDuplicates();
    QVERIFY(named.contains("--verbose"));
    QVERIFY(named.contains("ZEVRIN_EMULATE"));
    for (const QString &name : qAsConst(named))
        QVERIFY2(page.contains(name), qPrintable(name + " is not in the manual page"));
}

void tst_ProgramStart::noDisplayIsToldAndEnds_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("env"); // NAME=value; the display variables are unset first
    QTest::addColumn<QString>("why"); // empty: the program starts
    QTest::newRow("no display at all") << QStringList() << QStringList()
                                       << "neither DISPLAY nor WAYLAND_DISPLAY is set";
    QTest::newRow("Wayland asked for, none there")
        << QStringList() << QStringList { "QT_QPA_PLATFORM=wayland" } << "WAYLAND_DISPLAY is not set";
    QTest::newRow("X11 asked for by argument")
        << QStringList { "-platform", "xcb" } << QStringList { "QT_QPA_PLATFORM=offscreen" } << "DISPLAY is not set";
    // Named, but no server answers there: the toolkit finds out.
    QTest::newRow("a display nobody serves") << QStringList() << QStringList { "QT_QPA_PLATFORM=xcb", "DISPLAY=:4097" }
                                             << "the display \":4097\" could not be opened";
    QTest::newRow("offscreen needs none") << QStringList { "-platform", "offscreen" } << QStringList() << QString();
}

// Without a display the program says so, says how to run it without one,
// and ends with status 1, before it makes any file: no abort, no core.
void tst_ProgramStart::noDisplayIsToldAndEnds()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, env);
    QFETCH(QString, why);
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY" })
        m_removedEnv << name;
    for (const QString &entry : env)
        m_extraEnv.insert(entry.section('=', 0, 0), entry.section('=', 1));
    QProcess program;
    QProcessEnvironment environment = testsupport::programEnvironment(m_data->path(), m_temp->path());
    for (const QString &name : qAsConst(m_removedEnv))
        environment.remove(name);
    environment.insert(m_extraEnv);
    environment.insert("QT_LOGGING_RULES", "zevrin.mainwindow.debug=true");
    program.setProcessEnvironment(environment);
    if (why.isEmpty())
        program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(testsupport::programPath(), args);
    QVERIFY(program.waitForStarted(30000));
    if (why.isEmpty()) {
        QByteArray output;
        QVERIFY2(waitOutput(program, output, "listening as the first instance"), output.constData());
        program.kill();
        program.waitForFinished();
        return;
    }
    QVERIFY(program.waitForFinished(30000));
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QVERIFY2(errors.contains("zevrin: no display was found (" + why + ")"), qPrintable(errors));
    QVERIFY2(errors.contains("  xvfb-run zevrin\n"), qPrintable(errors));
    QVERIFY2(errors.contains("  zevrin -platform offscreen\n"), qPrintable(errors));
    QVERIFY2(!errors.contains("Reinstalling"), qPrintable(errors));
    QVERIFY(!QFileInfo::exists(m_data->path() + "/Kaltrosen"));
}

// The auto-start entry starts the program with "--AutoUp": it runs, with
// its window minimised (the offscreen platform has no tray to hide it in).
void tst_ProgramStart::autoStartEntryStartsMinimised()
{
    QProcess program;
    start(program, { "--AutoUp" });
    QByteArray output;
    QVERIFY2(waitOutput(program, output, "started by the auto-start entry: minimised"), output.constData());
    QVERIFY(waitOutput(program, output, "listening as the first instance"));
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished();
}

void tst_ProgramStart::unknownEmulatedModelIsNamed_data()
{
    QTest::addColumn<QString>("emulate");
    QTest::addColumn<QString>("named"); // as the terminal shows it; empty: none
    QTest::newRow("a mistyped model") << "BX472" << "\"BX472\"";
    QTest::newRow("known models, a mouse and a receiver") << "BX427, BX410,Dongle" << QString();
    QTest::newRow("names are compared whole and case-sensitively") << "BX427,bx410" << "\"bx410\"";
    QTest::newRow("a terminal escape in the name") << "BX\x1b[2J" << "\"BX\\x1b[2J\"";
}

// An emulated model the program does not know would only show "Device not
// connected": the terminal names it and lists the models there are.
void tst_ProgramStart::unknownEmulatedModelIsNamed()
{
    QFETCH(QString, emulate);
    QFETCH(QString, named);
    QProcess program;
    start(program, {}, QString(), emulate);
    QByteArray output;
    // The models are looked at before the application object, so before
    // the instance listens; a named one is told on a line of its own.
    QVERIFY2(waitOutput(program, output, named.isEmpty() ? "listening as the first instance" : "a 2.4G receiver).\n"),
        output.constData());
    program.kill();
    program.waitForFinished();
    const QString text = QString::fromUtf8(output);
    const int at = text.indexOf("ZEVRIN_EMULATE: ");
    if (named.isEmpty()) {
        QVERIFY2(at < 0, qPrintable(text));
        return;
    }
    QVERIFY2(at >= 0, qPrintable(text));
    const QString line = text.mid(at, text.indexOf('\n', at) - at);
    QVERIFY2(line.startsWith("ZEVRIN_EMULATE: " + named + " is no model the program knows"), qPrintable(line));
    QVERIFY2(line.contains("Known models: BX427, BX307,"), qPrintable(line));
    QVERIFY2(line.contains(", BX410, Dongle (BX410 is a mouse"), qPrintable(line));
    QVERIFY(!output.contains('\x1b'));
    QCOMPARE(text.count("ZEVRIN_EMULATE: "), 1);
}

QTEST_GUILESS_MAIN(tst_ProgramStart)
#include "tst_programstart.moc"

