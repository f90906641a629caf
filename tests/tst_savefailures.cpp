// What the user is told when a save does not reach the disk: the pages show
// the failure and its reason, never their success notice, and the file the
// save was for stays byte for byte as it was.
#include "app/ddatamanager.h"
#include "devicepage/ddevicepage.h"
#include "fulldisktestsupport.h"
#include "hidtestsupport.h"
#include "keys/dchangekeypage.h"
#include "keys/dkeydisablepage.h"
#include "mainwindow/dmainwidget.h"
#include "ui_ddevicepage.h"
#include "lighting/basiccolorarea.h"
#include "mouse/ddpiconfiglistitem.h"
#include "mouse/dmouseconfigview.h"
#include "mouse/dmouseperformanceview.h"
#include "linktestsupport.h"
#include "macrotestsupport.h"
#include "store/safefile.h"
#include "store/transactionjournal.h"
#include "store/xmlinterface.h"
#include "testsupport.h"
#include "widgets/cbnotice.h"
#include "widgets/userprompt.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

using namespace fulldisktest;

class tst_SaveFailures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void keyDisableTellsWhyItWasNotSaved_data();
    void keyDisableTellsWhyItWasNotSaved();
    void addMacroTellsWhyItWasNotSaved_data();
    void addMacroTellsWhyItWasNotSaved();
    void profileThatCannotBeCreatedIsTold_data();
    void profileThatCannotBeCreatedIsTold();
    void firstProfileKilledBeforeEachChange_data();
    void firstProfileKilledBeforeEachChange();
    void refusedOnboardRemapShowsStoredKey();
    void profileAddOnAFillingDiskAddsNothing_data();
    void profileAddOnAFillingDiskAddsNothing();
    void exportTellsWhyItFailed();
    void profileSwitchSaveFailureTold();
    void profileResetOnAFillingDiskKeepsProfile_data();
    void profileResetOnAFillingDiskKeepsProfile();
    void mouseViewSaveFailureTold_data();
    void mouseViewSaveFailureTold();
    void mouseRateSaveFailureTold();

private:
    QTemporaryDir m_runtime;
    ScopedDataHome m_home;
};

void tst_SaveFailures::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    DMainWidget::setStartListingDelayMs(0);
    DDevicePage::setLinkWaitMs(300);
    quietHidLog();
}

void tst_SaveFailures::cleanup()
{
    safeFile::setCommitHookForTests(nullptr);
}

void tst_SaveFailures::keyDisableTellsWhyItWasNotSaved_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QString>("notice");
    QTest::newRow("saved") << false << "Operate successful";
    QTest::newRow("disk full") << true << "Operate failed: No space left on device";
}

// "Disable" on a key, as the device page shows its key pages.
void tst_SaveFailures::keyDisableTellsWhyItWasNotSaved()
{
    QFETCH(bool, diskFull);
    QFETCH(QString, notice);
    DDevicePage page;
    linktest::ProfileFile profile;
    QVERIFY(profile.ok);
    const QByteArray before = storetest::readBytes(QFile::decodeName(profile.path));
    DKeyDisablePage *disable = page.m_keyDisablePage;
    disable->setInterface(nullptr, &profile.store);
    disable->setKeyInfo(30, "1");
    disable->setXmlPath("", profile.path);
    disable->loadCustomKeyInfo();
    if (diskFull)
        safeFile::setCommitHookForTests(&diskFullAtCommit);
    disable->findChild<QPushButton *>("pushButton_OK")->click();
    QCOMPARE(page.m_notice->text(), notice);
    const QByteArray after = storetest::readBytes(QFile::decodeName(profile.path));
    QCOMPARE(after == before, diskFull);
    QVERIFY(!after.isEmpty());
}

void tst_SaveFailures::addMacroTellsWhyItWasNotSaved_data()
{
    QTest::addColumn<int>("disk"); // 0 room, 1 full at commit, 2 full tmpfs
    QTest::addColumn<QString>("notice");
    QTest::newRow("saved") << 0 << "Add macro successful";
    QTest::newRow("disk full at commit") << 1 << "Operate failed: No space left on device";
    QTest::newRow("full tmpfs") << 2 << "Operate failed: " + qt_error_string(ENOSPC);
}

void tst_SaveFailures::addMacroTellsWhyItWasNotSaved()
{
    QFETCH(int, disk);
    QFETCH(QString, notice);
    SmallTmpfs tmpfs;
    if (disk == 2 && !tmpfs.mounted())
        QSKIP(qPrintable("no tmpfs can be mounted here: " + tmpfs.error()));
    macroPageRig rig;
    if (disk == 2)
        rig.path = QFile::encodeName(tmpfs.filePath("zevrinMacro.xml"));
    QVERIFY(rig.store.createXmlFile(rig.path.constData()));
    QVERIFY(rig.store.addMacro(rig.path.constData(), "1", "Macro1"));
    rig.open();
    const QByteArray before = rig.bytes();
    if (disk == 1)
        safeFile::setCommitHookForTests(&diskFullAtCommit);
    if (disk == 2)
        QVERIFY(tmpfs.fill());
    rig.click("pushButton_Add");
    QCOMPARE(rig.notice(), notice);
    QCOMPARE(rig.bytes() == before, disk != 0);
}

void tst_SaveFailures::profileThatCannotBeCreatedIsTold_data()
{
    QTest::addColumn<QString>("folder"); // below the data folder
    QTest::addColumn<QString>("blocked"); // what stands in the way
    QTest::addColumn<QString>("reason");
    QTest::newRow("a file where the model's folder goes")
        << "BX415/0123456789ABCDEF0123456789ABCDEF" << "BX415" << "BX415: " + qt_error_string(ENOTDIR);
    QTest::newRow("a folder that cannot be written")
        << "BX415/0123456789ABCDEF0123456789ABCDEF" << "" << "0123456789ABCDEF0123456789ABCDEF: "
            + qt_error_string(EACCES);
    QTest::newRow("a disk full at the first save")
        << "BX415/0123456789ABCDEF0123456789ABCDEF" << "" << "No space left on device";
}

// The device is not shown, the user hears why in the system's words, and no
// half-made profile stays for the next connection to take as the device's.
void tst_SaveFailures::profileThatCannotBeCreatedIsTold()
{
    QFETCH(QString, folder);
    QFETCH(QString, blocked);
    QFETCH(QString, reason);
    QTemporaryDir data;
    const bool readOnlyFolder = QString(QTest::currentDataTag()).contains("cannot be written");
    if (readOnlyFolder && ::geteuid() == 0)
        QSKIP("permissions do not hold for root");
    if (!blocked.isEmpty())
        QVERIFY(storetest::writeBytes(data.filePath(blocked), "x"));
    if (readOnlyFolder) {
        QVERIFY(QDir().mkpath(data.filePath("BX415")));
        QVERIFY(QFile::setPermissions(data.filePath("BX415"), QFile::ReadOwner | QFile::ExeOwner));
    }
    if (reason == "No space left on device")
        safeFile::setCommitHookForTests(&diskFullAtCommit);
    DDevicePage page;
    xmlInterface store;
    page.m_xmlInterface = &store;
    const QString path = data.filePath(folder + "/zevrinProFile.xml");
    page.m_profileXmlPath = QFile::encodeName(path);
    qstrncpy(page.m_currentHidStructInfo.hidName, "BX415", sizeof page.m_currentHidStructInfo.hidName);
    page.m_currentHidStructInfo.type = 0;
    const bool created = page.createDeviceProfile(QFileInfo(path));
    QFile::setPermissions(data.filePath("BX415"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!created);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY2(page.m_notice->text().startsWith("The device's profile could not be created: "),
        qPrintable(page.m_notice->text()));
    QVERIFY2(page.m_notice->text().endsWith(reason), qPrintable(page.m_notice->text()));
}

namespace {
// The file change (counted where a save is about to replace its file)
// before which the process is killed.
int g_changesBeforeKill = 0;
bool killBeforeChange(const QString &, QString *)
{
    if (g_changesBeforeKill-- == 0)
        ::kill(::getpid(), SIGKILL);
    return true;
}

// The files below folder, links followed, with their bytes.
QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), storetest::readBytes(path));
    }
    return files;
}
} // namespace

void tst_SaveFailures::firstProfileKilledBeforeEachChange_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("model");
    for (const char *layout : { "plain data folder", "data folder behind a link", "device folder linked back" }) {
        QTest::addRow("keyboard, %s", layout) << layout << "BX415";
        QTest::addRow("mouse, %s", layout) << layout << "BX410";
    }
}

// A device's first profile is made by many saves of one new file. The
// process is killed before each of them in turn: the next start removes the
// half-made file (a shell without the profile would pass for the device's
// profile from then on), and leaves no journal or old version behind. The
// data folder is plain, reached through a link, or has the model's folder
// moved elsewhere and linked back.
void tst_SaveFailures::firstProfileKilledBeforeEachChange()
{
    QFETCH(QString, layout);
    QFETCH(QString, model);
    QTemporaryDir dir;
    const QString real = dir.filePath("real");
    QVERIFY(QDir().mkpath(real));
    if (layout == "device folder linked back") {
        QVERIFY(QDir().mkpath(dir.filePath("elsewhere/" + model)));
        QVERIFY(QFile::link(dir.filePath("elsewhere/" + model), real + "/" + model));
    }
    QString root = real;
    if (layout == "data folder behind a link") {
        root = dir.filePath("home-link");
        QVERIFY(QFile::link(real, root));
    }
    QVERIFY(storetest::writeBytes(root + "/zevrinMacro.xml", "macros\n"));
    const QString path = root + "/" + model + "/0123456789ABCDEF/zevrinProFile.xml";
    const QMap<QString, QByteArray> before = filesBelow(real);
    // One page for every try; each runs in a copy of this process.
    DDevicePage page;
    xmlInterface store;
    page.m_xmlInterface = &store;
    page.m_profileXmlPath = QFile::encodeName(path);
    qstrncpy(page.m_currentHidStructInfo.hidName, model.toLatin1().constData(),
        sizeof page.m_currentHidStructInfo.hidName);
    page.m_currentHidStructInfo.type = model == "BX410" ? 1 : 0;
    int change = 0;
    // Killed before each of the first changes, then at ever wider steps up
    // to the end.
    for (;; change = nextSavesThatFit(change)) {
        QVERIFY2(change < 500, "the profile was never made");
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(60);
            transactionJournal::setFolder(root);
            g_changesBeforeKill = change;
            safeFile::setCommitHookForTests(&killBeforeChange);
            ::_exit(page.createDeviceProfile(QFileInfo(path)) ? 0 : 2);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        if (WIFEXITED(status)) {
            QCOMPARE(WEXITSTATUS(status), 0);
            break;
        }
        QVERIFY2(WTERMSIG(status) == SIGKILL, qPrintable(QString::number(status)));
        QCOMPARE(transactionJournal::recover(root), 1);
        QCOMPARE(filesBelow(real), before);
    }
    QVERIFY(change > 1);
    QCOMPARE(transactionJournal::recover(root), 0);
    indexNameList list;
    xmlInterface reader;
    reader.getProfileList(QFile::encodeName(path).constData(), list);
    QCOMPARE(list.size(), 1);
}

// On-board, a picked key is saved at once; when that save is refused the
// field goes back to the key the layer holds, also once the picked key's
// name was due to be shown again.
void tst_SaveFailures::refusedOnboardRemapShowsStoredKey()
{
    DDevicePage page;
    linktest::ProfileFile profile;
    QVERIFY(profile.ok);
    QVERIFY(profile.store.addCustomKeyInfo(profile.path, "1", "30", "1", "0", "1", "1", "5"));
    DChangeKeyPage *remap = page.m_changeKeyPage;
    remap->m_keyNameMap = { { 5, "B" }, { 6, "C" } };
    remap->setInterface(nullptr, &profile.store);
    remap->setKeyInfo(30, "1");
    remap->setXmlPath("", profile.path);
    remap->setOnboardMode(1);
    remap->loadCustomKeyInfo();
    auto *field = remap->findChild<QLineEdit *>("lineEdit_changForKey");
    QVERIFY(field);
    QCOMPARE(field->text(), QString("B"));
    const QByteArray before = storetest::readBytes(QFile::decodeName(profile.path));
    safeFile::setCommitHookForTests(&diskFullAtCommit);
    remap->setTargetKey(6);
    QCOMPARE(page.m_notice->text(), QString("Operate failed: No space left on device"));
    QCOMPARE(field->text(), QString("B"));
    remap->onSetTextToLineEdit(); // what the pick's timer does
    QCOMPARE(field->text(), QString("B"));
    QCOMPARE(storetest::readBytes(QFile::decodeName(profile.path)), before);

    safeFile::setCommitHookForTests(nullptr);
    remap->setTargetKey(6);
    QCOMPARE(field->text(), QString("C"));
    QCOMPARE(page.m_notice->text(), QString("Operate successful"));
}

namespace {
// The main window showing one emulated device with its profile panel.
struct DeviceShown
{
    explicit DeviceShown(const char *model)
        : device(emulator.layer.addModel(model))
    {
    }
    bool start()
    {
        QDir(DDataManager::instance()->m_userConfigDir).removeRecursively();
        QSignalSpy listings(&window, &DMainWidget::sigDeviceListHandedOn);
        if (!listings.wait(5000))
            return false;
        page->onHomePageDeviceItemClicked(device->vendorPath());
        return page->m_mainHidInterFace && page->m_xmlInterface && QFileInfo(path()).isFile();
    }
    QString path() const { return QFile::decodeName(page->m_profileXmlPath); }
    QStringList folderEntries() const
    {
        return QDir(QFileInfo(path()).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    EmulatorScope emulator;
    std::shared_ptr<EmulatedDevice> device;
    DMainWidget window;
    DDevicePage *page = window.devicePage();
};
} // namespace

void tst_SaveFailures::profileAddOnAFillingDiskAddsNothing_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("keyboard") << "BX427";
    QTest::newRow("mouse") << "BX410";
}

// The disk fills up after no save of the new profile, after one, two, ...
// and at its last save: the profile file stays byte for byte what it was
// until the whole profile fits.
void tst_SaveFailures::profileAddOnAFillingDiskAddsNothing()
{
    QFETCH(QString, model);
    DeviceShown shown(model.toLatin1().constData());
    QVERIFY(shown.start());
    const QByteArray before = storetest::readBytes(shown.path());
    const QStringList entries = shown.folderEntries();
    const auto add = [&shown](int fit) {
        shown.page->m_notice->showNoticeAt("before", QPoint());
        savesThatFit() = fit;
        safeFile::setCommitHookForTests(&diskFullAfterSaves);
        shown.page->ui->pushButton_Add->click();
        safeFile::setCommitHookForTests(nullptr);
        return shown.page->m_notice->text() == "Add profile successful";
    };
    int fit = 0;
    for (; !add(fit); fit = nextSavesThatFit(fit)) {
        QVERIFY2(fit < 1000, "the profile never got through");
        QCOMPARE(shown.page->m_notice->text(), QString("Add profile failed: No space left on device"));
        QCOMPARE(storetest::readBytes(shown.path()), before);
        QCOMPARE(shown.folderEntries(), entries);
    }
    const int saves = fit - savesThatFit();
    QVERIFY(saves > 1); // a profile with its defaults takes several saves
    indexNameList list;
    shown.page->m_xmlInterface->getProfileList(shown.page->m_profileXmlPath.constData(), list);
    QCOMPARE(list.size(), 2);
    QCOMPARE(shown.folderEntries(), entries);

    // The disk full at the very last save of the next profile.
    const QByteArray withTwo = storetest::readBytes(shown.path());
    QVERIFY(!add(saves - 1));
    QCOMPARE(shown.page->m_notice->text(), QString("Add profile failed: No space left on device"));
    QCOMPARE(storetest::readBytes(shown.path()), withTwo);
}

void tst_SaveFailures::exportTellsWhyItFailed()
{
    DeviceShown shown("BX427");
    QVERIFY(shown.start());
    QTemporaryDir folder;
    userPromptScript prompts;
    prompts.answerPath(folder.path());
    safeFile::setCommitHookForTests(&diskFullAtCommit);
    shown.page->onExportProfileChildList("1", "Profile1");
    safeFile::setCommitHookForTests(nullptr);
    QCOMPARE(shown.page->m_notice->text(), QString("Export profile failed: No space left on device"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// The device and the page follow a picked profile, but a profile file that
// did not keep the choice is told: the next start shows the old profile.
void tst_SaveFailures::profileSwitchSaveFailureTold()
{
    DeviceShown shown("BX427");
    QVERIFY(shown.start());
    xmlInterface *store = shown.page->m_xmlInterface;
    QVERIFY(store->createProfile(shown.page->m_profileXmlPath.constData(), "2", "Second", "", "", 0));
    const QByteArray before = storetest::readBytes(shown.path());
    safeFile::setCommitHookForTests(&diskFullAtCommit);
    shown.page->applyProfile(2, nullptr);
    safeFile::setCommitHookForTests(nullptr);
    QCOMPARE(shown.page->m_notice->text(), QString("Operate failed: No space left on device"));
    QCOMPARE(storetest::readBytes(shown.path()), before);
    QCOMPARE(store->getProfileIndex(shown.page->m_profileXmlPath.constData()), 1);
}

void tst_SaveFailures::profileResetOnAFillingDiskKeepsProfile_data()
{
    profileAddOnAFillingDiskAddsNothing_data();
}

// The reset profile comes back with all its defaults, or the old profile
// stays byte for byte.
void tst_SaveFailures::profileResetOnAFillingDiskKeepsProfile()
{
    QFETCH(QString, model);
    DeviceShown shown(model.toLatin1().constData());
    QVERIFY(shown.start());
    QVERIFY(shown.page->m_xmlInterface->replaceCustomKeyInfo(
        shown.page->m_profileXmlPath.constData(), "1", "30", "K", "0", "1", "1", "5"));
    const QByteArray before = storetest::readBytes(shown.path());
    const QStringList entries = shown.folderEntries();
    userPromptScript prompts;
    const auto reset = [&shown, &prompts, &model](int fit) {
        shown.page->m_notice->showNoticeAt("before", QPoint());
        prompts.answerYes(true);
        savesThatFit() = fit;
        safeFile::setCommitHookForTests(&diskFullAfterSaves);
        if (model == "BX410")
            shown.page->onResetoreMouseCurrentProfile();
        else
            shown.page->onResetoreCurrentProfile();
        safeFile::setCommitHookForTests(nullptr);
        return shown.page->m_notice->text() == "Reset the current profile successful";
    };
    int fit = 0;
    for (; !reset(fit); fit = nextSavesThatFit(fit)) {
        QVERIFY2(fit < 1000, "the reset never got through");
        QCOMPARE(shown.page->m_notice->text(), QString("Reset the current profile failed: No space left on device"));
        QCOMPARE(storetest::readBytes(shown.path()), before);
        QCOMPARE(shown.folderEntries(), entries);
    }
    QVERIFY(fit > 1);
    QVERIFY(!shown.page->m_xmlInterface->hasCustomKeyInfo(shown.page->m_profileXmlPath.constData(), "1", "30"));
}

namespace {
// A mouse profile with six DPI levels, level 3 (2200) in use.
bool writeMouseProfile(xmlInterface &store, const QByteArray &path)
{
    if (!store.createXmlFile(path.constData()) || !store.createProfile(path.constData(), "1", "P", "", "", 1))
        return false;
    for (int k = 1; k <= 6; ++k) {
        dpiConfigInfo info;
        info.index = k;
        info.selectStatus = 1;
        info.dpiX = info.dpiY = 700 * k + 100;
        info.dpiColorG = 200;
        if (!store.addDpiConfig(path.constData(), "1", info))
            return false;
    }
    return store.setDpiUsingIndex(path.constData(), "1", 3);
}
} // namespace

void tst_SaveFailures::mouseViewSaveFailureTold_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("X dragged") << "x";
    QTest::newRow("other level in use") << "level";
    QTest::newRow("colour added") << "colour";
}

// The DPI panel saves every change at once; one that does not reach the disk
// is told with its reason, nothing goes to the mouse, and the panel shows
// again what the profile holds.
void tst_SaveFailures::mouseViewSaveFailureTold()
{
    QFETCH(QString, change);
    QTemporaryDir dir;
    xmlInterface store;
    const QByteArray path = QFile::encodeName(dir.filePath("zevrinProFile.xml"));
    QVERIFY(writeMouseProfile(store, path));
    DDevicePage page;
    DmouseConfigView *view = page.m_mouseConfigView;
    view->setXmlPath(path.constData(), &store);
    view->loadDpiConfig();
    QCOMPARE(view->currentRow()->level().dpiX, 2200);
    const QByteArray before = storetest::readBytes(QFile::decodeName(path));
    QSignalSpy sent(view, &DmouseConfigView::sigDpiConfigChanged);
    safeFile::setCommitHookForTests(&diskFullAtCommit);
    auto *slider = view->findChild<QSlider *>("horizontalSlider_X");
    if (change == "x") {
        slider->setSliderDown(true);
        slider->setValue(35);
        slider->setSliderDown(false);
    } else if (change == "level") {
        view->rows().value(0)->emitSetToMouse();
    } else {
        emit view->swatchArea()->sigAddColor(2);
    }
    safeFile::setCommitHookForTests(nullptr);
    QCOMPARE(page.m_notice->text(), QString("Operate failed: No space left on device"));
    QCOMPARE(sent.count(), 0);
    QCOMPARE(storetest::readBytes(QFile::decodeName(path)), before);
    QCOMPARE(view->currentRow()->level().dpiX, 2200);
    QCOMPARE(slider->value(), 22);
    QCOMPARE(view->m_currentDpiIndex, 3);
    for (DDpiConfigListItem *row : view->rows())
        QCOMPARE(row->findChild<QRadioButton *>("radioButton_hasSet")->isChecked(), row->level().index == 3);
    QVERIFY(view->swatchArea()->addedItems().isEmpty());
}

// A polling rate the profile did not take is told and not sent; the slider
// shows the stored rate.
void tst_SaveFailures::mouseRateSaveFailureTold()
{
    QTemporaryDir dir;
    xmlInterface store;
    const QByteArray path = QFile::encodeName(dir.filePath("zevrinProFile.xml"));
    QVERIFY(writeMouseProfile(store, path));
    QVERIFY(store.setSettingFeature(path.constData(), "1", 0, 1));
    DDevicePage page;
    page.m_xmlInterface = &store;
    page.m_profileXmlPath = path;
    page.m_mousePerformanceView->setMouseRateNumIndex(1);
    const QByteArray before = storetest::readBytes(QFile::decodeName(path));
    safeFile::setCommitHookForTests(&diskFullAtCommit);
    page.m_mousePerformanceView->setMouseRateNumIndex(3);
    page.onCurIndexChanged_MouseRateNumIndex(3);
    safeFile::setCommitHookForTests(nullptr);
    QCOMPARE(page.m_notice->text(), QString("Operate failed: No space left on device"));
    QCOMPARE(storetest::readBytes(QFile::decodeName(path)), before);
    QCOMPARE(page.m_mousePerformanceView->mouseRateNumIndex(), 1);
}

QTEST_MAIN(tst_SaveFailures)
#include "tst_savefailures.moc"
