// Tests of the device page's profile panel against emulated devices: the rows, choosing a profile, the row
// menu, and adding, importing, exporting, deleting, renaming and resetting profiles.
#include "app/ddatamanager.h"
#include "app/settledsave.h"
#include "devicepage/ddevicepage.h"
#include "devicepage/dperformancepage.h"
#include "devicepage/profilelistitem.h"
#include "devicepage/profileoperatemenutoolwidget.h"
#include "devicepagetestsupport.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "linktestsupport.h"
#include "mainwindow/dmainwidget.h"
#include "keys/dchangprofilepage.h"
#include "mouse/dmouseviews.h"
#include "store/xmlinterface.h"
#include "testsupport.h"
#include "ui_ddevicepage.h"
#include "widgets/arrowwidget.h"
#include "widgets/cbnotice.h"
#include "widgets/elidedtext.h"
#include "widgets/userprompt.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {
using Profiles = QList<QPair<QByteArray, QByteArray>>; // (index, name) as written, in file order

Profiles numbered(int count)
{
    Profiles profiles;
    for (int i = 1; i <= count; ++i)
        profiles.append({ QByteArray::number(i), "P" + QByteArray::number(i) });
    return profiles;
}

// What the toolkit delivers to a widget for a double click: press, release, double click, release.
void doubleClick(QWidget *widget)
{
    const QPoint at = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &twice);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// What a label draws: rich text is what the toolkit makes of markup.
QString shown(const QLabel *label)
{
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The light items of each zone (light0 to light2) of profile 1, as the file holds them.
QList<int> lightItemsPerZone(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<int> items { 0, 0, 0 };
    QXmlStreamReader xml(&file);
    bool inProfile = false;
    int zone = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringRef name = xml.name();
        if (xml.isStartElement() && name == QLatin1String("config"))
            inProfile = xml.attributes().value(QLatin1String("index")) == QLatin1String("1");
        else if (xml.isStartElement() && inProfile && name.startsWith(QLatin1String("light")))
            zone = name.mid(5).toInt();
        else if (xml.isEndElement() && name.startsWith(QLatin1String("light")))
            zone = -1;
        else if (xml.isStartElement() && name == QLatin1String("item") && zone >= 0 && zone < 3)
            ++items[zone];
    }
    return xml.hasError() ? QList<int> {} : items;
}

// The main window with an emulated keyboard and mouse, one of them shown with its profile panel.
struct Panel
{
    EmulatorScope emulator;
    std::shared_ptr<EmulatedDevice> keyboard = emulator.layer.addModel("BX427");
    std::shared_ptr<EmulatedDevice> mouse = emulator.layer.addModel("BX410");
    DMainWidget window;
    DDevicePage *page = window.devicePage();
    xmlInterface *store = nullptr;
    userPromptScript prompts;
    QTemporaryDir folder;

    // Shows the device; its first load has written its profile file anew.
    bool start(bool showMouse = false)
    {
        QDir(DDataManager::instance()->m_userConfigDir).removeRecursively();
        QSignalSpy listings(&window, &DMainWidget::sigDeviceListHandedOn);
        if (!listings.wait(5000))
            return false;
        page->onHomePageDeviceItemClicked((showMouse ? mouse : keyboard)->vendorPath());
        store = page->m_xmlInterface;
        return page->m_mainHidInterFace && store && QFileInfo(path()).isFile()
            && page->m_currentHidStructInfo.type == (showMouse ? 1 : 0);
    }
    const std::shared_ptr<EmulatedDevice> &device() const
    {
        return page->m_currentHidStructInfo.type == 1 ? mouse : keyboard;
    }
    QString path() const { return QFile::decodeName(page->m_profileXmlPath); }
    const char *cpath() const { return page->m_profileXmlPath.constData(); }

    // The shown device's file holds exactly these profiles, with current one current, as after a load.
    bool write(const Profiles &profiles, int current)
    {
        if (!store->createXmlFile(cpath()))
            return false;
        const int kind = page->m_currentHidStructInfo.type;
        for (const auto &profile : profiles) {
            if (!store->createProfile(cpath(), profile.first, profile.second, "", "", kind))
                return false;
            if (kind == 0)
                page->addKeyboardLightDefaultConfig(profile.first.toInt());
        }
        store->setProfileIndex(cpath(), current);
        page->m_currentKeyboardLink->setProfileIndex(current);
        page->m_currentProfileIndex = current;
        page->m_currentProfileIndexText = QString::number(current);
        return true;
    }
    void open() { QTest::mouseClick(page->ui->label_currentProfileName, Qt::LeftButton); }

    QStringList rowNames() const
    {
        QStringList names;
        for (profileListItem *row : page->m_profileItemList)
            names << row->m_profileName;
        return names;
    }
    QList<int> highlighted() const
    {
        QList<int> rows;
        for (int i = 0; i < page->m_profileItemList.size(); ++i)
            if (page->m_profileItemList[i]->isSelected())
                rows << i;
        return rows;
    }
    profileListItem *row(const QString &index) const
    {
        for (profileListItem *row : page->m_profileItemList)
            if (row->m_profileIndex == index)
                return row;
        return nullptr;
    }
    Profiles profiles() const
    {
        indexNameList list;
        store->getProfileList(cpath(), list);
        Profiles out;
        for (const auto &entry : list)
            out.append(entry);
        return out;
    }
    QString name(const char *index) const
    {
        proFileInfo header;
        store->getProfileInfo(cpath(), index, header);
        return QString::fromUtf8(header.name);
    }
    QString toast() const { return page->m_notice->text(); }
    // The panel's own button of that name: the key pages have an OK of their own.
    QPushButton *button(const QString &name) const { return qobject_cast<QPushButton *>(ownWidget(page, name)); }
    void setEditorName(const QString &name) { page->ui->textEdit_profileName->setText(name); }
    // Waits until the channel has written a report queued after everything before it.
    bool flush(unsigned char marker)
    {
        unsigned char report[64] = { 0x01, 0x30, marker };
        if (page->m_mainHidInterFace->sendCmd(report, 64) != 0)
            return false;
        return QTest::qWaitFor([&] {
            for (const QByteArray &r : device()->receivedReports(0x30))
                if (static_cast<unsigned char>(r[2]) == marker)
                    return true;
            return false;
        });
    }
    int sideLightReports() const { return keyboard->receivedReports(0x08).size(); }
};
} // namespace

class tst_ProfilePanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rows_data();
    void rows();
    void choosing();
    void rowMenu();
    void add_data();
    void add();
    void addOnMissingFile_data();
    void addOnMissingFile();
    void import_data();
    void import();
    void exportReplacesOnlyWhenAgreed();
    void exportNameStaysInFolder();
    void exportNeverWritesThroughAPlantedName();
    void deleteProfile_data();
    void deleteProfile();
    void okName_data();
    void okName();
    void nameLimitSaidWhileTyping_data();
    void nameLimitSaidWhileTyping();
    void okAfterDeviceKeySwitch();
    void pickAfterDeviceKeySwitch();
    void programPickedBeforeDeviceKeySwitch();
    void nameIsOneLine_data();
    void nameIsOneLine();
    void cancelLeavesProfileAsStored_data();
    void cancelLeavesProfileAsStored();
    void reset();
    void resetRefusedByChannel();
    void resetOfTheProfileAskedAbout_data();
    void resetOfTheProfileAskedAbout();
    void mouseReset_data();
    void mouseReset();
    void unreadableFile_data();
    void unreadableFile();
    void withoutChannel_data();
    void withoutChannel();
    void namesShownAsWritten();
    void longNamesShortened_data();
    void longNamesShortened();

private:
    ScopedDataHome m_home;
};

void tst_ProfilePanel::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    DMainWidget::setStartListingDelayMs(0);
    DDevicePage::setLinkWaitMs(300);
    quietHidLog();
}

void tst_ProfilePanel::rows_data()
{
    QTest::addColumn<Profiles>("profiles");
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("highlighted");
    QTest::newRow("sorted, current marked") << Profiles { { "1", "One" }, { "3", "Three" }, { "2", "Two" } } << true
                                            << QStringList { "One", "Two", "Three" } << QList<int> { 1 };
    QTest::newRow("empty file") << Profiles {} << true << QStringList {} << QList<int> {};
    QTest::newRow("keyboard without picture")
        << Profiles { { "2", "Two" } } << false << QStringList {} << QList<int> {};
}

// The rows follow the profiles' numbers, not their order in the file; only the current one is marked and the
// editor shows it.
void tst_ProfilePanel::rows()
{
    QFETCH(Profiles, profiles);
    QFETCH(bool, withPicture);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, highlighted);
    Panel panel;
    QVERIFY(panel.start());
    QVERIFY(panel.write(profiles, 2));
    keyboardPage *picture = panel.page->m_keyboardPage;
    if (!withPicture)
        panel.page->m_keyboardPage = nullptr;
    panel.page->rebuildProfileList(0);
    panel.page->m_keyboardPage = picture;

    QCOMPARE(panel.rowNames(), names);
    QCOMPARE(panel.highlighted(), highlighted);
    if (!names.isEmpty())
        QCOMPARE(panel.page->ui->textEdit_profileName->text(), QString("Two"));
}

// A press on a row applies its profile once: to the file, the link and the keyboard's lights. After a rebuild
// the marked row applies again; pressing the chosen row again does nothing.
void tst_ProfilePanel::choosing()
{
    Panel panel;
    QVERIFY(panel.start());
    QVERIFY(panel.write({ { "1", "One" }, { "2", "Two" }, { "3", "Three" } }, 2));
    panel.open();
    QCOMPARE(panel.highlighted(), QList<int> { 1 });

    int sent = panel.sideLightReports();
    QTest::mousePress(panel.row("2"), Qt::LeftButton);
    QTRY_COMPARE(panel.sideLightReports(), sent + 1);
    QTest::mousePress(panel.row("2"), Qt::LeftButton);
    QVERIFY(panel.flush(1));
    QCOMPARE(panel.sideLightReports(), sent + 1);

    QTest::mousePress(panel.row("3"), Qt::RightButton);
    QCOMPARE(panel.store->getProfileIndex(panel.cpath()), 3);
    QCOMPARE(panel.page->m_currentKeyboardLink->m_profileIndex, 3);
    QCOMPARE(panel.highlighted(), QList<int> { 2 });
    QCOMPARE(panel.page->ui->label_currentProfileName->text(), QString("Three"));

    QVERIFY(panel.flush(2));
    sent = panel.sideLightReports();
    doubleClick(panel.row("1"));
    QVERIFY(panel.flush(3));
    QCOMPARE(panel.sideLightReports(), sent + 1);
    QCOMPARE(panel.page->m_currentProfileIndex, 1);
    QCOMPARE(panel.page->m_currentProfileName, QString("One"));
}

// The operate button shows one pop-up per row; a release over Export closes it, then asks for a folder.
void tst_ProfilePanel::rowMenu()
{
    Panel panel;
    QVERIFY(panel.start());
    QVERIFY(panel.write({ { "1", "One" } }, 1));
    panel.open();
    profileListItem *row = panel.row("1");
    auto *operate = row->findChild<QPushButton *>("pushButton_ProfileOperate");
    operate->click();
    ArrowWidget *popup = row->m_arrowWidget;
    QVERIFY(popup && popup->isVisible());
    QVERIFY(row->menu()->findChild<QLabel *>("label_ModifyNanme")->isHidden());

    QTest::mouseRelease(row->menu()->findChild<QLabel *>("label_Export"), Qt::LeftButton);
    QVERIFY(!popup->isVisible());
    QCOMPARE(panel.prompts.askedKinds(), QList<userPrompt::Kind> { userPrompt::Kind::ExistingDirectory });
    QCOMPARE(panel.toast(), QString("Please select save directory first"));

    operate->click();
    QCOMPARE(row->m_arrowWidget, popup);
    QVERIFY(popup->isVisible());

    // The kept menu follows a language change.
    QTranslator translator;
    QVERIFY(translator.load(testTranslation()) && QCoreApplication::installTranslator(&translator));
    QTRY_COMPARE(row->menu()->findChild<QLabel *>("label_Export")->text(), QString("Export (test)"));
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(row->menu()->findChild<QLabel *>("label_ModifyNanme")->isHidden());
}

void tst_ProfilePanel::add_data()
{
    QTest::addColumn<Profiles>("profiles");
    QTest::addColumn<QByteArray>("added"); // empty: refused
    QTest::newRow("after the highest") << Profiles { { "1", "P1" }, { "2", "P2" }, { "5", "P5" } } << QByteArray("6");
    QTest::newRow("the tenth") << numbered(9) << QByteArray("10");
    QTest::newRow("full") << numbered(10) << QByteArray();
}

// Add appends the next number after the highest with its defaults and a row, up to ten profiles; the current
// profile stays.
void tst_ProfilePanel::add()
{
    QFETCH(Profiles, profiles);
    QFETCH(QByteArray, added);
    Panel panel;
    QVERIFY(panel.start());
    QVERIFY(panel.write(profiles, 1));
    panel.open();
    const QByteArray before = fileBytes(panel.path());
    panel.page->ui->pushButton_Add->click();

    if (added.isEmpty()) {
        QCOMPARE(panel.toast(), QString("The number of profile has reached the maximum"));
        QCOMPARE(fileBytes(panel.path()), before);
        return;
    }
    QCOMPARE(panel.toast(), QString("Add profile successful"));
    QCOMPARE(panel.profiles().last(), qMakePair(added, "Profile" + added));
    QCOMPARE(panel.rowNames().last(), "Profile" + added);
    colorInfoData light;
    QVERIFY(panel.store->getLightInfo(panel.cpath(), added.constData(), 0, 2, light));
    QCOMPARE(panel.page->m_currentProfileIndex, 1);
    QCOMPARE(panel.highlighted(), QList<int> { 0 });
}

void tst_ProfilePanel::addOnMissingFile_data()
{
    QTest::addColumn<bool>("mouse");
    QTest::newRow("keyboard") << false;
    QTest::newRow("mouse") << true;
}

// Without a file, Add writes what the device's first load writes: the defaults of its own kind.
void tst_ProfilePanel::addOnMissingFile()
{
    QFETCH(bool, mouse);
    Panel panel;
    QVERIFY(panel.start(mouse));
    const QByteArray firstLoad = fileBytes(panel.path());
    QVERIFY(QFile::remove(panel.path()));
    panel.page->ui->pushButton_Add->click();
    QCOMPARE(fileBytes(panel.path()), firstLoad);
    QCOMPARE(lightItemsPerZone(panel.path()), (QList<int> { 1, 1, 1 }));
}

void tst_ProfilePanel::import_data()
{
    QTest::addColumn<Profiles>("source");
    QTest::addColumn<int>("deviceProfiles");
    QTest::addColumn<QString>("toast");
    QTest::newRow("highest of two") << Profiles { { "1", "Low" }, { "3", "High" } } << 2 << "Import profile successful";
    QTest::newRow("file of ten") << numbered(10) << 1 << "The number of profile has reached the maximum";
    QTest::newRow("device at ten") << Profiles { { "1", "Low" } } << 10
                                   << "The number of profile has reached the maximum";
    QTest::newRow("no profile in it") << Profiles {} << 2 << "Import profile failed";
}

// Import copies the file's highest profile under the device's next number; it refuses a file or a device
// that already holds ten.
void tst_ProfilePanel::import()
{
    QFETCH(Profiles, source);
    QFETCH(int, deviceProfiles);
    QFETCH(QString, toast);
    Panel panel;
    QVERIFY(panel.start());
    QVERIFY(panel.write(numbered(deviceProfiles), 1));
    const QString file = panel.folder.filePath("shared.xml");
    const QByteArray sourcePath = QFile::encodeName(file);
    QVERIFY(panel.store->createXmlFile(sourcePath.constData()));
    for (const auto &profile : source)
        QVERIFY(panel.store->createProfile(sourcePath.constData(), profile.first, profile.second, "", "", 0));
    const QByteArray before = fileBytes(panel.path());
    panel.prompts.answerPath(file);
    panel.open();
    panel.page->ui->pushButton_Import->click();

    QCOMPARE(panel.toast(), toast);
    if (toast != "Import profile successful") {
        QCOMPARE(fileBytes(panel.path()), before);
        return;
    }
    const QByteArray next = QByteArray::number(deviceProfiles + 1);
    QCOMPARE(panel.profiles().size(), deviceProfiles + 1);
    QCOMPARE(panel.profiles().last(), qMakePair(next, QByteArray("High")));
    QCOMPARE(panel.rowNames().last(), QString("High"));
}

// A second export into the same folder replaces the file only when the user agrees, and then the file holds
// the one profile.
void tst_ProfilePanel::exportReplacesOnlyWhenAgreed()
{
    Panel panel;
    QVERIFY(panel.start());
    QVERIFY(panel.write({ { "1", "One" }, { "2", "Game" } }, 1));
    panel.open();
    const QString exported = panel.folder.filePath("Game.xml");
    for (int i = 0; i < 3; ++i)
        panel.prompts.answerPath(panel.folder.path());
    panel.prompts.answerYes(false);
    panel.prompts.answerYes(true);

    panel.row("2")->onProfileExport();
    QCOMPARE(panel.toast(), QString("Export profile successful"));
    const QByteArray first = fileBytes(exported);
    panel.row("2")->onProfileExport(); // answered No
    QCOMPARE(fileBytes(exported), first);
    panel.row("2")->onProfileExport(); // answered Yes
    QCOMPARE(panel.toast(), QString("Export profile successful"));
    QCOMPARE(panel.prompts.askedKinds().count(userPrompt::Kind::Question), 2);

    indexNameList inFile;
    panel.store->getProfileList(QFile::encodeName(exported).constData(), inFile);
    QCOMPARE(inFile.size(), 1);
    QCOMPARE(inFile.first(), qMakePair(QByteArray("2"), QByteArray("Game")));
    QCOMPARE(QDir(panel.folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "Game.xml" });
    // Made to be shared: as readable as any new file of the user's.
    QFile fresh(panel.folder.filePath("fresh"));
    QVERIFY(fresh.open(QIODevice::WriteOnly));
    QCOMPARE(QFileInfo(exported).permissions(), fresh.permissions());
}

// A name that looks like a path still gives one file inside the chosen folder.
void tst_ProfilePanel::exportNameStaysInFolder()
{
    Panel panel;
    QVERIFY(panel.start());
    QVERIFY(panel.write({ { "1", "a/../b" } }, 1));
    panel.open();
    const QString inner = panel.folder.filePath("inner");
    QVERIFY(QDir().mkpath(inner));
    panel.prompts.answerPath(inner);
    panel.row("1")->onProfileExport();
    QCOMPARE(panel.toast(), QString("Export profile successful"));
    const QStringList files = QDir(inner).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(files.size(), 1);
    QVERIFY(!files.first().contains(".."));
    QCOMPARE(QDir(panel.folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList {});
}

// The export is written beside its target under a name it makes afresh: a
// link put in the chosen folder under the name a run of this number would
// have used is not written through, and the file it names stays as it was.
void tst_ProfilePanel::exportNeverWritesThroughAPlantedName()
{
    Panel panel;
    QVERIFY(panel.start());
    QVERIFY(panel.write({ { "1", "One" }, { "2", "Game" } }, 1));
    panel.open();
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath("victim.xml");
    QFile file(victim);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("mine\n") == 5);
    file.close();
    const QString planted
        = panel.folder.filePath(QStringLiteral(".Game.xml.%1.part").arg(QCoreApplication::applicationPid()));
    QVERIFY(QFile::link(victim, planted));
    panel.prompts.answerPath(panel.folder.path());
    panel.row("2")->onProfileExport();
    QCOMPARE(panel.toast(), QString("Export profile successful"));
    QCOMPARE(fileBytes(victim), QByteArray("mine\n"));
    QVERIFY(QFileInfo(planted).isSymLink());
    QCOMPARE(QDir(panel.folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
        (QStringList { planted.mid(panel.folder.path().size() + 1), "Game.xml" }));
}

void tst_ProfilePanel::deleteProfile_data()
{
    QTest::addColumn<int>("profiles");
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<int>("current"); // afterwards
    QTest::addColumn<QString>("toast");
    QTest::newRow("the current") << 3 << "2" << 1 << "Delete profile successful";
    QTest::newRow("another") << 3 << "3" << 2 << "Delete profile successful";
    QTest::newRow("the last one") << 1 << "1" << 1 << "Need keep at least one profile";
}

// Deleting the current profile hands the current role to the lowest one left and applies it; deleting
// another keeps the current; the last profile stays.
void tst_ProfilePanel::deleteProfile()
{
    QFETCH(int, profiles);
    QFETCH(QString, deleted);
    QFETCH(int, current);
    QFETCH(QString, toast);
    Panel panel;
    QVERIFY(panel.start());
    QVERIFY(panel.write(numbered(profiles), profiles == 1 ? 1 : 2));
    panel.open();
    const int before = panel.page->m_currentProfileIndex;
    const QString labelBefore = panel.page->ui->label_currentProfileName->text();
    QPointer<profileListItem> row = panel.row(deleted);
    row->onProfileDelete();

    QCOMPARE(panel.toast(), toast);
    QCOMPARE(panel.page->m_currentProfileIndex, current);
    QCOMPARE(panel.store->getProfileIndex(panel.cpath()), current);
    QCOMPARE(panel.page->m_currentKeyboardLink->m_profileIndex, current);
    QCOMPARE(panel.page->ui->label_currentProfileName->text(),
        current == before ? labelBefore : "P" + QString::number(current));
    const bool refused = profiles == 1;
    QCOMPARE(panel.profiles().size(), refused ? 1 : profiles - 1);
    if (!refused)
        QTRY_VERIFY(row.isNull());
    QCOMPARE(panel.rowNames().size(), panel.profiles().size());
    QCOMPARE(panel.highlighted(), QList<int> { current - 1 });
}

void tst_ProfilePanel::okName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("stored");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blanks") << QString("   ") << true;
    QTest::newRow("63 bytes, two-byte letters") << QString(31, QChar(0xE9)) + "a" << true;
    QTest::newRow("64 bytes") << QString(32, QChar(0xE9)) << false;
}

// OK stores the editor's name for the current profile when it is not empty and fits the list's 63 bytes.
void tst_ProfilePanel::okName()
{
    QFETCH(QString, name);
    QFETCH(bool, stored);
    Panel panel;
    QVERIFY(panel.start());
    QVERIFY(panel.write({ { "1", "One" }, { "2", "Two" } }, 2));
    panel.open();
    const QByteArray before = fileBytes(panel.path());
    panel.setEditorName(name);
    panel.page->ui->pushButton_OK->click();

    if (!stored) {
        QVERIFY(panel.toast() == "Profile name can't empty" || panel.toast() == "Profile name is too long");
        QCOMPARE(fileBytes(panel.path()), before);
        return;
    }
    QCOMPARE(panel.toast(), QString("Modify profile info successful"));
    QCOMPARE(panel.name("2"), name);
    QCOMPARE(panel.rowNames(), (QStringList { "One", name }));
    QCOMPARE(ElidedText::fullText(panel.page->ui->label_currentProfileName), name);
}

void tst_ProfilePanel::nameLimitSaidWhileTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("said");
    QTest::newRow("63 Latin letters") << QString(63, 'a') << false;
    QTest::newRow("64 Latin letters") << QString(64, 'a') << true;
    QTest::newRow("21 Chinese characters") << QString(21, QChar(0x6E38)) << false;
    QTest::newRow("22 Chinese characters") << QString(22, QChar(0x6E38)) << true;
}

// The editor says the name's limit as soon as a typed name passes it, in
// bytes as the list stores them, before OK refuses it.
void tst_ProfilePanel::nameLimitSaidWhileTyping()
{
    QFETCH(QString, typed);
    QFETCH(bool, said);
    Panel panel;
    QVERIFY(panel.start());
    QVERIFY(panel.write({ { "1", "One" } }, 1));
    panel.open();
    QLineEdit *field = panel.page->ui->textEdit_profileName;
    field->clear();
    const QString limit = "A profile name holds at most 63 bytes: 63 Latin letters, or 21 Chinese or Korean characters";
    // Letter by letter, as a keyboard or an input method gives them (the
    // test library's key clicks take ASCII only).
    for (const QChar letter : typed) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(field, &press);
    }
    QCOMPARE(field->text(), typed);
    QCOMPARE(panel.toast() == limit, said);
    if (said)
        QVERIFY(!panel.page->m_notice->isHidden());
}

// After the keyboard's profile key switched profiles, the page knows the new current profile: OK renames it
// and not the one chosen before.
void tst_ProfilePanel::okAfterDeviceKeySwitch()
{
    Panel panel;
    QVERIFY(panel.start());
    QVERIFY(panel.write({ { "1", "One" }, { "2", "Two" } }, 1));
    panel.open();
    QTest::mousePress(panel.row("1"), Qt::LeftButton);
    emit panel.page->m_currentKeyboardLink->sigCustomEventChangProfile(2);
    QTRY_COMPARE(panel.page->m_currentProfileName, QString("Two")); // once the key's switches settle
    QCOMPARE(panel.page->ui->textEdit_profileName->text(), QString("Two"));

    panel.setEditorName("Renamed");
    panel.page->ui->pushButton_OK->click();
    QCOMPARE(panel.name("1"), QString("One"));
    QCOMPARE(panel.name("2"), QString("Renamed"));
}

// A profile the user picks while the keyboard's profile key presses still
// settle is the newer choice: those presses are not applied over it.
void tst_ProfilePanel::pickAfterDeviceKeySwitch()
{
    Panel panel;
    QVERIFY(panel.start());
    QVERIFY(panel.write({ { "1", "One" }, { "2", "Two" }, { "3", "Three" } }, 1));
    panel.open();
    DDeviceKeyboardLink *link = panel.page->m_currentKeyboardLink;
    emit link->sigCustomEventChangProfile(2);
    QVERIFY(!panel.page->m_pendingProfileSwitches.isEmpty());
    QTest::mousePress(panel.row("3"), Qt::LeftButton);
    QCOMPARE(panel.page->m_currentProfileIndex, 3);
    QTRY_VERIFY(!panel.page->m_profileSwitchSave->isPending());
    QCOMPARE(panel.store->getProfileIndex(panel.cpath()), 3);
    QCOMPARE(panel.page->m_currentProfileIndex, 3);
    QCOMPARE(link->m_profileIndex, 3);
    QCOMPARE(panel.page->m_currentProfileName, QString("Three"));
}

// The keyboard's profile key switches the profile while the user picks a
// program for the profile shown: the editor shows the new profile, and the
// program picked for the old one does not go into it.
void tst_ProfilePanel::programPickedBeforeDeviceKeySwitch()
{
    Panel panel;
    QVERIFY(panel.start());
    QVERIFY(panel.write({ { "1", "One" }, { "2", "Two" } }, 1));
    QVERIFY(panel.store->setProfileInfo(panel.cpath(), "2", "Two", "/usr/bin/game", "ico"));
    panel.open();
    QTest::mousePress(panel.row("1"), Qt::LeftButton);
    DDevicePage *page = panel.page;
    emit page->m_currentKeyboardLink->sigCustomEventChangProfile(2);
    QVERIFY(page->m_profileSwitchSave->isPending());
    const QString picked = QCoreApplication::applicationFilePath();
    panel.prompts.answerWith([page, picked](const userPrompt::Request &) {
        // The file dialog's own loop runs until the key's switch has settled.
        const bool settled = QTest::qWaitFor([page] { return !page->m_profileSwitchSave->isPending(); });
        Q_UNUSED(settled) // what the page did after the dialog tells
        return userPrompt::Answer { picked, true };
    });
    page->on_pushButton_selectAppPath_clicked();
    QCOMPARE(page->m_currentProfileIndex, 2);
    QCOMPARE(page->ui->textEdit_profileLinkProgram->toPlainText(), QString("/usr/bin/game"));
    page->ui->pushButton_OK->click();
    proFileInfo header;
    panel.store->getProfileInfo(panel.cpath(), "2", header);
    QCOMPARE(QByteArray(header.proFileAppName), QByteArray("/usr/bin/game"));
}

void tst_ProfilePanel::nameIsOneLine_data()
{
    QTest::addColumn<QByteArray>("stored"); // the name in the file before
    QTest::addColumn<QString>("typed"); // put in the editor, then Enter; none: nothing typed
    QTest::addColumn<QString>("shown"); // on the row, the profile button, the editor and the switch list
    QTest::addColumn<QByteArray>("storedAfter");
    QTest::newRow("Enter confirms") << QByteArray("Two") << "Renamed" << "Renamed" << QByteArray("Renamed");
    QTest::newRow("pasted line break") << QByteArray("Two") << "Game\nMode" << "Game Mode" << QByteArray("Game Mode");
    QTest::newRow("pasted breaks at the ends") << QByteArray("Two") << "\r\nGame\r\n" << "Game" << QByteArray("Game");
    QTest::newRow("stored line break") << QByteArray("Game\nMode") << QString() << "Game Mode"
                                       << QByteArray("Game\nMode");
    QTest::newRow("stored breaks") << QByteArray("A\r\n\r\nB\n") << QString() << "A B" << QByteArray("A\r\n\r\nB\n");
}

// The profile name is edited on one line: Enter in the editor confirms it as OK does, and a line break that
// gets in (pasted, or in a file written elsewhere) shows as one space wherever the name is shown.
void tst_ProfilePanel::nameIsOneLine()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QByteArray, storedAfter);
    Panel panel;
    QVERIFY(panel.start());
    QVERIFY(panel.write({ { "1", "One" }, { "2", stored } }, 2));
    panel.page->applyProfile(2, nullptr);
    panel.open();
    auto *editor = qobject_cast<QLineEdit *>(panel.page->ui->textEdit_profileName);
    QVERIFY(editor);
    if (!typed.isEmpty()) {
        editor->setText(typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(panel.toast(), QString("Modify profile info successful"));
    }
    QCOMPARE(panel.profiles().value(1).second, storedAfter);
    QVERIFY(panel.row("2"));
    QCOMPARE(panel.row("2")->findChild<QLabel *>("label_ProfileName")->text(), shown);
    QCOMPARE(panel.page->ui->label_currentProfileName->text(), shown);
    QCOMPARE(editor->text(), shown);
    panel.page->onKeyboardClicked(4, "A");
    panel.page->onCurIndexChanged_Key(10); // Switch profile
    auto *switchList = panel.page->m_changProfilePage->findChild<QComboBox *>("comboBox_Profile");
    QCOMPARE(switchList->itemText(1), shown);
}

void tst_ProfilePanel::cancelLeavesProfileAsStored_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "cancel";
    QTest::newRow("Escape in the name") << "name";
    QTest::newRow("Escape elsewhere in the editor") << "elsewhere";
}

// The editor's Cancel, and Escape in it, leave the profile as stored, as in
// every rename: nothing typed reaches the file or the names shown, the editor
// closes, and it opens again on the stored name and program.
void tst_ProfilePanel::cancelLeavesProfileAsStored()
{
    QFETCH(QString, how);
    Panel panel;
    QVERIFY(panel.start());
    QVERIFY(panel.write({ { "1", "One" }, { "2", "Two" } }, 2));
    QVERIFY(panel.store->setProfileInfo(panel.cpath(), "2", "Two", "/usr/bin/game", ""));
    panel.page->applyProfile(2, nullptr);
    panel.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&panel.window));
    auto *pages = panel.window.findChild<QStackedWidget *>("stackedWidget_Main");
    QVERIFY(pages);
    pages->setCurrentWidget(pages->findChild<QWidget *>("page_Device"));
    panel.open();
    QTRY_VERIFY(panel.page->ui->textEdit_profileName->isVisible());
    QWidget *editorPanel = panel.page->ui->frame_Custom;
    QTRY_VERIFY(!editorPanel->isHidden());
    auto *name = qobject_cast<QLineEdit *>(panel.page->ui->textEdit_profileName);
    QTextEdit *program = panel.page->ui->textEdit_profileLinkProgram;
    QVERIFY(name && program);
    const QByteArray before = fileBytes(panel.path());
    name->setText("Typed");
    program->setPlainText("/usr/bin/other");

    if (how == "cancel") {
        QTest::mouseClick(panel.page->ui->pushButton_Cancel, Qt::LeftButton);
    } else {
        QWidget *field = how == "name" ? static_cast<QWidget *>(name) : panel.page->ui->pushButton_OK;
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_Escape);
    }
    QTRY_VERIFY(editorPanel->isHidden());
    QCOMPARE(fileBytes(panel.path()), before);
    QCOMPARE(name->text(), QString("Two"));
    QCOMPARE(program->toPlainText(), QString("/usr/bin/game"));
    QCOMPARE(panel.page->ui->label_currentProfileName->text(), QString("Two"));
    QCOMPARE(panel.row("2")->m_profileName, QString("Two"));
    panel.open();
    QTRY_VERIFY(!editorPanel->isHidden());
    QCOMPARE(name->text(), QString("Two"));
}

// Reset asks first; on Yes the current profile keeps its number and name, loses its application link, gets
// its defaults back and the keyboard the reset report.
void tst_ProfilePanel::reset()
{
    Panel panel;
    QVERIFY(panel.start());
    QVERIFY(panel.write({ { "1", "One" }, { "2", "Two" } }, 2));
    QVERIFY(panel.store->setProfileInfo(panel.cpath(), "2", "Two", "/usr/bin/game", "ico"));
    QVERIFY(panel.store->setLightUsingIndex(panel.cpath(), "2", 0, 5));
    const QByteArray before = fileBytes(panel.path());
    panel.prompts.answerYes(false);
    panel.prompts.answerYes(true);

    emit panel.page->m_performancePage->sigResetoreCurrentProfile();
    QCOMPARE(fileBytes(panel.path()), before);
    QVERIFY(panel.flush(1));
    QVERIFY(panel.keyboard->receivedReports(0x14).isEmpty());

    emit panel.page->m_performancePage->sigResetoreCurrentProfile();
    QCOMPARE(panel.toast(), QString("Reset the current profile successful"));
    QTRY_COMPARE(panel.keyboard->receivedReports(0x14), (QList<QByteArray> { report64({ 1, 0x14, 0, 0, 0, 1, 1 }) }));
    proFileInfo header;
    panel.store->getProfileInfo(panel.cpath(), "2", header);
    QCOMPARE(QByteArray(header.name), QByteArray("Two"));
    QCOMPARE(QByteArray(header.proFileAppName), QByteArray());
    QCOMPARE(panel.store->getLightUsingIndex(panel.cpath(), "2", 0), 2);
    colorInfoData light;
    QVERIFY(panel.store->getLightInfo(panel.cpath(), "2", 1, 2, light));
    QCOMPARE(panel.page->m_currentProfileIndex, 2);
    QCOMPARE(panel.profiles().size(), 2);
}

// A channel that closed while the question was open refuses the report, and the toast says so.
void tst_ProfilePanel::resetRefusedByChannel()
{
    Panel panel;
    QVERIFY(panel.start());
    QVERIFY(panel.write({ { "1", "One" } }, 1));
    MainHidInterFace *channel = panel.page->m_mainHidInterFace;
    panel.prompts.answerWith([channel](const userPrompt::Request &) {
        channel->closeHid();
        return userPrompt::Answer { QString(), true };
    });
    emit panel.page->m_performancePage->sigResetoreCurrentProfile();
    QCOMPARE(panel.toast(), QString("Reset the current profile failed"));
}

void tst_ProfilePanel::resetOfTheProfileAskedAbout_data()
{
    QTest::addColumn<bool>("mouse");
    QTest::newRow("keyboard") << false;
    QTest::newRow("mouse") << true;
}

// The device's profile key switches the profile while the reset question
// is open: the profile the user agreed to reset is no longer the current
// one, and the one that is now is not reset in its place.
void tst_ProfilePanel::resetOfTheProfileAskedAbout()
{
    QFETCH(bool, mouse);
    Panel panel;
    QVERIFY(panel.start(mouse));
    QVERIFY(panel.write({ { "1", "One" }, { "2", "Two" } }, 1));
    if (mouse) {
        for (int index = 1; index <= 2; ++index)
            panel.page->addMouseDefaultConfig(index);
    }
    QVERIFY(panel.store->setProfileInfo(panel.cpath(), "2", "Two", "/usr/bin/game", "ico"));
    DDevicePage *page = panel.page;
    emit page->m_currentKeyboardLink->sigCustomEventChangProfile(2);
    QVERIFY(page->m_profileSwitchSave->isPending());
    panel.prompts.answerWith([page](const userPrompt::Request &) {
        // The question's own loop runs until the key's switch has settled.
        const bool settled = QTest::qWaitFor([page] { return !page->m_profileSwitchSave->isPending(); });
        Q_UNUSED(settled) // what the page did after the dialog tells
        return userPrompt::Answer { QString(), true };
    });
    if (mouse)
        emit page->m_mousePerformanceView->sigResetoreMouseCurrentProfile();
    else
        emit page->m_performancePage->sigResetoreCurrentProfile();
    QCOMPARE(panel.prompts.asked().size(), 1);
    QCOMPARE(page->m_currentProfileIndex, 2);
    proFileInfo header;
    panel.store->getProfileInfo(panel.cpath(), "2", header);
    QCOMPARE(QByteArray(header.proFileAppName), QByteArray("/usr/bin/game"));
    QVERIFY(panel.toast() != QString("Reset the current profile successful"));
}

void tst_ProfilePanel::mouseReset_data()
{
    QTest::addColumn<QString>("answer"); // "No", box closed, "Yes", or Yes while the channel closes
    QTest::newRow("No") << "no";
    QTest::newRow("box closed") << "closed";
    QTest::newRow("Yes") << "yes";
    QTest::newRow("Yes, 0x14 refused") << "refused";
}

// Only Yes resets the mouse's profile, in its place: number and name kept,
// application link gone, 500 Hz again, and the reset report after the
// reports of the new state. Anything else leaves the file byte for byte.
void tst_ProfilePanel::mouseReset()
{
    QFETCH(QString, answer);
    Panel panel;
    QVERIFY(panel.start(true));
    QVERIFY(panel.write({ { "1", "One" }, { "2", "Two" }, { "3", "Three" } }, 2));
    for (int index = 1; index <= 3; ++index)
        panel.page->addMouseDefaultConfig(index);
    QVERIFY(panel.store->setProfileInfo(panel.cpath(), "2", "Two", "/usr/bin/game", "ico"));
    QVERIFY(panel.store->setSettingFeature(panel.cpath(), "2", 0, 3));
    QVERIFY(panel.store->setDpiUsingIndex(panel.cpath(), "2", 5));
    const QByteArray before = fileBytes(panel.path());
    QVERIFY(panel.flush(1));
    panel.mouse->clearReceived();
    MainHidInterFace *channel = panel.page->m_mainHidInterFace;
    if (answer == "no")
        panel.prompts.answerYes(false);
    else if (answer == "yes")
        panel.prompts.answerYes(true);
    else if (answer == "refused")
        panel.prompts.answerWith([channel](const userPrompt::Request &) {
            channel->closeHid();
            return userPrompt::Answer { QString(), true };
        });

    emit panel.page->m_mousePerformanceView->sigResetoreMouseCurrentProfile();
    QCOMPARE(panel.prompts.asked().size(), 1);
    if (answer == "no" || answer == "closed") {
        QCOMPARE(fileBytes(panel.path()), before);
        QVERIFY(panel.flush(2));
        QCOMPARE(linktest::commandsSent(*panel.mouse), QList<int> { 0x30 });
        return;
    }
    proFileInfo header;
    panel.store->getProfileInfo(panel.cpath(), "2", header);
    QCOMPARE(QByteArray(header.name), QByteArray("Two"));
    QCOMPARE(QByteArray(header.proFileAppName), QByteArray());
    QCOMPARE(panel.store->getSettingFeature(panel.cpath(), "2", 0), 2);
    QCOMPARE(panel.store->getDpiUsingIndex(panel.cpath(), "2"), 3);
    QCOMPARE(panel.profiles(), (Profiles { { "1", "One" }, { "2", "Two" }, { "3", "Three" } }));
    if (answer == "refused") {
        QCOMPARE(panel.toast(), QString("Reset the current profile failed"));
        return;
    }
    QCOMPARE(panel.toast(), QString("Reset the current profile successful"));
    QVERIFY(panel.flush(3));
    const QList<int> sent = linktest::commandsSent(*panel.mouse);
    QCOMPARE(sent.last(), 0x30);
    QCOMPARE(sent.at(sent.size() - 2), 0x14);
    QVERIFY(sent.contains(0x41) && sent.contains(0x42));
    QCOMPARE(panel.mouse->receivedReports(0x14), (QList<QByteArray> { report64({ 1, 0x14, 0, 0, 0, 0, 1 }) }));
    QCOMPARE(panel.mouse->receivedReports(0x46).last().at(6), char(2));
}

void tst_ProfilePanel::unreadableFile_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("toast");
    QTest::newRow("add") << "pushButton_Add"
                         << "Add profile failed";
    QTest::newRow("import") << "pushButton_Import"
                            << "Import profile failed";
    QTest::newRow("ok") << "pushButton_OK"
                        << "Modify profile info failed";
}

// A profile file the store cannot parse is left exactly as it is, and the toast says the operation failed.
void tst_ProfilePanel::unreadableFile()
{
    QFETCH(QString, button);
    QFETCH(QString, toast);
    Panel panel;
    QVERIFY(panel.start());
    const QString source = panel.folder.filePath("source.xml");
    const QByteArray sourcePath = QFile::encodeName(source);
    QVERIFY(panel.store->createXmlFile(sourcePath.constData()));
    QVERIFY(panel.store->createProfile(sourcePath.constData(), "1", "In", "", "", 0));
    panel.prompts.answerPath(source);
    const QByteArray broken = "<?xml version=\"1.0\"?><Parameters profileIndex=\"1\"><config index=\"1\" name";
    {
        QFile file(panel.path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(broken);
    }
    panel.setEditorName("Name");
    panel.button(button)->click();
    QCOMPARE(panel.toast(), toast);
    QCOMPARE(fileBytes(panel.path()), broken);
}

void tst_ProfilePanel::withoutChannel_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("add") << "pushButton_Add";
    QTest::newRow("import") << "pushButton_Import";
    QTest::newRow("ok") << "pushButton_OK";
    QTest::newRow("reset") << QString();
}

// Without an open channel no operation writes or asks anything.
void tst_ProfilePanel::withoutChannel()
{
    QFETCH(QString, button);
    Panel panel;
    QVERIFY(panel.start());
    QVERIFY(panel.write({ { "1", "One" } }, 1));
    const QByteArray before = fileBytes(panel.path());
    panel.page->m_mainHidInterFace->closeHid();
    panel.prompts.answerYes(true);
    panel.setEditorName("Name");
    if (button.isEmpty())
        emit panel.page->m_performancePage->sigResetoreCurrentProfile();
    else
        panel.button(button)->click();
    QCOMPARE(panel.toast(), QString("Please open hid first!"));
    QCOMPARE(fileBytes(panel.path()), before);
    QVERIFY(panel.prompts.asked().isEmpty());
}

// Names from the file and names the user types are shown as written, never as markup: the rows, the
// current profile's label and the device's name above the picture.
void tst_ProfilePanel::namesShownAsWritten()
{
    Panel panel;
    QMap<QString, QString> &likeNames = DDataManager::instance()->m_hidLikeNameMap;
    const QString listedName = likeNames.value("BX427");
    likeNames.insert("BX427", "Vanta <b>TKL</b>");
    const bool started = panel.start();
    likeNames.insert("BX427", listedName);
    QVERIFY(started);
    QVERIFY(panel.write({ { "1", "<img src=x>" }, { "2", "Two" } }, 2));
    panel.open();
    panel.setEditorName("a<b>c");
    panel.page->ui->pushButton_OK->click();
    QCOMPARE(panel.toast(), QString("Modify profile info successful"));

    QStringList rows;
    for (profileListItem *row : panel.page->m_profileItemList)
        rows << shown(row->findChild<QLabel *>("label_ProfileName"));
    QCOMPARE(rows, (QStringList { "<img src=x>", "a<b>c" }));
    QCOMPARE(shown(panel.page->ui->label_currentProfileName), QString("a<b>c"));
    QCOMPARE(shown(panel.page->ui->label_DeviceName), QString("Vanta <b>TKL</b>"));
}

void tst_ProfilePanel::longNamesShortened_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("left to right") << QString(31, QChar('W'));
    QTest::newRow("right to left") << QString::fromUtf8("שלום עולם ").repeated(3).trimmed();
    QTest::newRow("Chinese, 9 characters") << QString::fromUtf8("我的游戏专用配置文");
    QTest::newRow("Korean, 10 syllables") << QString::fromUtf8("나의게임전용설정파일");
}

// The row and the header show a profile's name whole when it fits the room
// they have once laid out; a name wider than that is shortened with an
// ellipsis at its end, in either writing direction, and gives the whole name
// as its tool tip. (The row once shortened a fitting Chinese name to a bare
// ellipsis before it had its width, and the header cut long names at both
// ends.)
void tst_ProfilePanel::longNamesShortened()
{
    QFETCH(QString, name);
    Panel panel;
    QVERIFY(panel.start());
    QVERIFY(panel.write({ { "1", name.toUtf8() }, { "2", "Two" } }, 2));
    panel.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel.window));
    auto *pages = panel.window.findChild<QStackedWidget *>("stackedWidget_Main");
    QVERIFY(pages);
    pages->setCurrentWidget(pages->findChild<QWidget *>("page_Device"));
    panel.open();
    QVERIFY(panel.row("1"));
    QTest::mousePress(panel.row("1"), Qt::LeftButton);
    QTRY_COMPARE(panel.page->m_currentProfileName, name);

    auto *label = panel.row("1")->findChild<QLabel *>("label_ProfileName");
    QTRY_VERIFY(label->isVisible());
    auto *header = panel.page->ui->label_currentProfileName;
    const QWidget *headerFrame = header->parentWidget();
    const QMargins headerMargins = headerFrame->layout()->contentsMargins();
    const struct
    {
        QLabel *label;
        int room; // what the label has once laid out
    } places[] = { { label, label->maximumWidth() },
        { header, headerFrame->contentsRect().width() - headerMargins.left() - headerMargins.right() } };
    for (const auto &place : places) {
        const QString where = place.label->objectName();
        const int needed = place.label->fontMetrics().horizontalAdvance(name);
        if (needed <= place.room) {
            QTRY_COMPARE(place.label->text(), name);
            QVERIFY2(place.label->toolTip().isEmpty(), qPrintable(where));
            QVERIFY2(place.label->width() >= needed, qPrintable(where));
            continue;
        }
        QTRY_VERIFY2(place.label->text().contains(QChar(0x2026)), qPrintable(where + ": " + place.label->text()));
        // Shortened to the room it has, not to less.
        QVERIFY2(place.label->width() >= place.room - 1, qPrintable(where));
        QVERIFY2(place.label->fontMetrics().horizontalAdvance(place.label->text()) <= place.label->width(),
            qPrintable(where));
        QVERIFY2(place.label->text().size() > 3, qPrintable(where + ": " + place.label->text()));
        QCOMPARE(place.label->toolTip(), name);
    }
    QCOMPARE(panel.row("1")->m_profileName, name);
    QCOMPARE(ElidedText::fullText(header), name);
}

QTEST_MAIN(tst_ProfilePanel)
#include "tst_profilepanel.moc"
