// The LCD dialog against an emulated keyboard with a screen: settings, the
// start-up question, pictures and GIFs, downloads and a keyboard that leaves.
#include "app/ddatamanager.h"
#include "devicepage/ddevicepage.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/hidcommands.h"
#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "lcd/dgifframelistitem.h"
#include "lcd/dlcdscreenabout.h"
#include "lcd/lcdpackets.h"
#include "lcd/lcdpictureload.h"
#include "lcd/widgetimageoperate.h"
#include "lcdpicturefixtures.h"
#include "lighting/basiccolorarea.h"
#include "lighting/slidertoolarea.h"
#include "mainwindow/dmainwidget.h"
#include "store/fixedtext.h"
#include "testsupport.h"
#include "widgets/cbnotice.h"
#include "widgets/userprompt.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Folder of prepared GIF files; the macro and the literal are joined at compile time.
const QString kData = QStringLiteral(ZEVRIN_TEST_DATA_DIR "/lcd/");

// The 0x21 reply from byte 6: brightness, red, green, blue, speed, width and
// height big-endian, brightness and speed level counts.
QByteArray lcdSettings(int width, int height, int brightnessLevels = 7, int speedLevels = 7)
{
    // The five fixed bytes are the brightness, colour and speed that settingsReply reads back in
    // every row. Only the size and the level counts vary.
    QByteArray bytes = QByteArray::fromHex("030a141e02");
    // Each side is written big-endian in two bytes: 240 becomes 0x00 0xF0 and 5000 becomes 0x13
    // 0x88.
    for (const int side : { width, height }) {
        bytes.append(char(side >> 8));
        bytes.append(char(side & 0xFF));
    }
    bytes.append(char(brightnessLevels));
    bytes.append(char(speedLevels));
    return bytes;
}

int packetIndex(const QByteArray &packet)
{
    // The packet index is big-endian in bytes 3 and 4; bytes 0x00 0x3B give 59.
    return quint8(packet[3]) * 256 + quint8(packet[4]);
}

bool invoke(QObject *object, const char *slot)
{
    // A direct connection runs the slot before returning, so later checks see its full effect. A
    // false return means no slot of that name exists, and QVERIFY turns that into a failure.
    return QMetaObject::invokeMethod(object, slot, Qt::DirectConnection);
}

QString writePicture(const QString &folder, int width, int height)
{
    // Every pixel's colour depends on its position, so crops taken at different places or zooms
    // differ, which a solid fill would hide.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 5) & 0xFF, ((x + y) * 3) & 0xFF));
    // The file name is always the same, so a second call in the same folder replaces the first
    // picture.
    const QString path = folder + "/picture.png";
    return image.save(path) ? path : QString();
}

// Everything in folder, hidden entries included.
QStringList entriesOf(const QString &folder)
{
    // Used to prove a folder is empty; counting hidden entries keeps a dotfile from passing as
    // nothing.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray screenStream(const QPixmap &crop, int width, int height)
{
    // What the screen should rebuild: the crop stretched to the screen's size without smoothing,
    // then turned into the pixel stream.
    return lcdPixelStream(crop.toImage().scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// The process is still there (a zombie is gone).
bool processAlive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // A missing stat file means no such process.
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The command name in parentheses may itself contain ')', so the last one is taken. The state
    // letter sits two bytes after it, past the space.
    const int end = line.lastIndexOf(')');
    return end > 0 && line.size() > end + 2 && line[end + 2] != 'Z';
}

// An emulated BX326 opened by its device link, and a dialog wired to the link
// as the main window wires them.
struct ScreenRig
{
    // Defaults to a 40 x 24 screen, which keeps image transfers short.
    explicit ScreenRig(const QByteArray &settings = lcdSettings(40, 24))
    {
        // The emulated keyboard answers the settings query with settings, so the dialog learns the
        // screen shape from it.
        device = emulator.layer.addModel("BX326");
        device->setQueryReply(kCmdLcdSettings, settings);
        link = std::make_unique<DDeviceKeyboardLink>(1, nullptr);
        hidStructInfo info;
        copyFixedText(info.hidPath, device->vendorPath().toLatin1().constData());
        copyFixedText(info.hidName, "BX326");
        // Opening may finish later; open() waits for it.
        link->openHid(info);
    }
    // The dialog may already have deleted itself, in which case the QPointer is null and the
    // delete does nothing. This runs before the link and the emulator members are destroyed.
    ~ScreenRig() { delete dialog.data(); }

    // Opens the dialog and waits for its start-up exchange to end (or for the
    // dialog to close). before() sees the dialog ahead of that exchange.
    bool open(int is24GMode = 0, const std::function<void(DLcdScreenAbout *)> &before = {})
    {
        // Waits up to 5 s for the link's HID interface to exist and report open.
        if (!QTest::qWaitFor([this] { return link->m_hidInterFace && link->m_hidInterFace->m_isOpen; }, 5000))
            return false;
        dialog = new DLcdScreenAbout;
        // Same wiring as the main window: device replies reach the dialog, and the end of the
        // dialog's start-up makes the link ask for the screen config.
        QObject::connect(link.get(), &DDeviceKeyboardLink::sigRecvedLcdScreenBack_Response01, dialog.data(),
            &DLcdScreenAbout::dealLcdScreenBackResponse);
        QObject::connect(dialog.data(), &DLcdScreenAbout::sigInitUiIsOver_LCD, link.get(),
            &DDeviceKeyboardLink::inquireLcdConfig);
        dialog->setHidInterFace(link->m_hidInterFace);
        dialog->m_is24GMode = is24GMode;
        // A one-minute hold keeps the notice text readable while the checks wait.
        dialog->m_notice->setHoldTime(60000);
        if (before)
            before(dialog);
        dialog->show();
        // A null dialog counts as done, for cases where the start-up question closes it.
        return QTest::qWaitFor([this] { return !dialog || (dialog->m_isRecvBack && !dialog->isBusy()); }, 5000);
    }

    // Picks path in the file dialog and waits for the file to be read.
    bool openFile(const char *slot, const QString &path)
    {
        // The script answers the file dialog with path. Exactly one question must be asked; zero
        // would mean the slot refused before showing the file dialog.
        userPromptScript prompts;
        prompts.answerPath(path);
        // Reading a large GIF can take time, hence up to 30 s.
        return invoke(dialog, slot) && prompts.asked().size() == 1
            && QTest::qWaitFor([this] { return !dialog || !dialog->isLoading(); }, 30000);
    }

    // Declared first so it is destroyed last, after the link and the dialog that use its emulated
    // device.
    EmulatorScope emulator;
    std::shared_ptr<EmulatedDevice> device;
    std::unique_ptr<DDeviceKeyboardLink> link;
    QPointer<DLcdScreenAbout> dialog;
    // Per-rig folder for generated pictures.
    QTemporaryDir files;
};
} // namespace

class tst_LcdDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void settingsGoOut_data();
    void settingsGoOut();
    void configReplyToast_data();
    void configReplyToast();
    void settingsReply_data();
    void settingsReply();
    void startUpQuestion_data();
    void startUpQuestion();
    void closing_data();
    void closing();
    void foldersOfAnotherAreLeftAlone_data();
    void foldersOfAnotherAreLeftAlone();
    void pictureIsRebuiltOnTheScreen();
    void gifGoesOutFrameByFrame();
    void failedTransfers_data();
    void failedTransfers();
    void refusedDownloads_data();
    void refusedDownloads();
    void gifFrameLimit();
    void oversizedFilesAreRefused_data();
    void oversizedFilesAreRefused();
    void unreadablePictureKeepsTheState();
    void unplugMidDownload();
    void pictureReadOffTheGuiThread_data();
    void pictureReadOffTheGuiThread();
    void closedWhileReading_data();
    void closedWhileReading();
    void quitDuringSlowLoad();

private:
    ScopedDataHome m_home;
};

void tst_LcdDialog::initTestCase()
{
    // Set before DDataManager is first created, since it builds the per-user folders the tests
    // below use.
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    quietHidLog();
    DDataManager::instance();
    // The picture loader runs a separate worker program, whose process quitDuringSlowLoad watches.
    // This points the loader at the worker built with the tests.
    LcdPictureLoad::setWorkerPath(QStringLiteral(ZEVRIN_PICTURE_WORKER));
}

void tst_LcdDialog::settingsGoOut_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<QByteArray>("sent"); // bytes 0 to 9 of the last 0x20
    // Each row gives the expected bytes 0–9 of the last 0x20 report; control picks which widget
    // the test changes. In the last row the field keeps only 30 of the typed 300.
    QTest::newRow("brightness slider") << 0 << QByteArray::fromHex("01200000001000010000");
    QTest::newRow("speed slider") << 1 << QByteArray::fromHex("01200000001002050000");
    QTest::newRow("colour swatch") << 2 << QByteArray::fromHex("01200000001001ff0000");
    QTest::newRow("R field") << 3 << QByteArray::fromHex("012000000010010c141e");
    QTest::newRow("300 is not accepted") << 4 << QByteArray::fromHex("012000000010011e141e");
}

// Each control sends its own 0x20; filling the controls from the keyboard's
// settings reply sent nothing before.
void tst_LcdDialog::settingsGoOut()
{
    QFETCH(int, control);
    QFETCH(QByteArray, sent);
    ScreenRig rig;
    QVERIFY(rig.open());
    DLcdScreenAbout *dialog = rig.dialog;
    QCOMPARE(dialog->ui->lineEdit_G->text(), QString("20"));
    // The reply has already filled the fields (G reads 20), yet no 0x20 has gone out. Filling from
    // the reply must not echo settings back.
    QVERIFY(rig.device->receivedReports(kCmdLcdScreen20).isEmpty());

    switch (control) {
    case 0:
        dialog->m_brightnessSlider->setValue(1);
        break;
    case 1:
        dialog->m_speedSlider->setValue(5);
        break;
    case 2:
        // The first preset swatch switches the fields to pure red.
        QTest::mouseClick(dialog->ui->widget_BasicColor->presetItems().first(), Qt::LeftButton);
        QCOMPARE(dialog->ui->lineEdit_R->text(), QString("255"));
        QCOMPARE(dialog->ui->lineEdit_B->text(), QString("0"));
        break;
    default:
        // Clears the field, then types: control 3 types 12, and control 4 types 300, of which the
        // field accepts only 30.
        dialog->ui->lineEdit_R->selectAll();
        QTest::keyClick(dialog->ui->lineEdit_R, Qt::Key_Backspace);
        QTest::keyClicks(dialog->ui->lineEdit_R, control == 3 ? "12" : "300");
        QCOMPARE(dialog->ui->lineEdit_R->text(), QString(control == 3 ? "12" : "30"));
        break;
    }
    QTRY_VERIFY(!rig.device->receivedReports(kCmdLcdScreen20).isEmpty());
    QTRY_COMPARE(rig.device->receivedReports(kCmdLcdScreen20).last().left(10), sent);
    // The report is 64 bytes, and everything after byte 9 must be zero.
    QCOMPARE(rig.device->receivedReports(kCmdLcdScreen20).last().mid(10), QByteArray(54, '\0'));
    // The keyboard's acknowledgment of the 0x20 produces the success notice.
    QTRY_COMPARE(dialog->m_notice->text(), QString("Set config success"));
}

void tst_LcdDialog::configReplyToast_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("toast");
    // Statuses 0 and 3 read as success, and 1 and 2 as failure.
    QTest::newRow("status 0") << 0 << "Set config success";
    QTest::newRow("status 3") << 3 << "Set config success";
    QTest::newRow("status 1") << 1 << "Set config failed";
    QTest::newRow("status 2") << 2 << "Set config failed";
}

void tst_LcdDialog::configReplyToast()
{
    QFETCH(int, status);
    QFETCH(QString, toast);
    DLcdScreenAbout dialog;
    // The dialog lives on the stack here, so closing must not make it delete itself.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    // A response is fed in directly, with no device at all.
    dialog.dealLcdScreenBackResponse(kCmdLcdScreen20, status);
    QCOMPARE(dialog.m_notice->text(), toast);
}

void tst_LcdDialog::settingsReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("cropWidth");
    QTest::addColumn<int>("brightnessMax");
    QTest::addColumn<int>("speedMax");
    // Crop width is 150 × width/height, truncated: 150 × 240/135 ≈ 266.7 → 266, and 160/96 gives
    // 250. Slider maxima are the level counts minus one: 7 → 6, 5 → 4, 3 → 2.
    QTest::newRow("240 x 135") << lcdSettings(240, 135) << QSize(240, 135) << 266 << 6 << 6;
    QTest::newRow("three speed levels") << lcdSettings(160, 96, 5, 3) << QSize(160, 96) << 250 << 4 << 2;
    // Refused sizes keep the default 160 x 96 shape and its 250 px crop, while the sliders still
    // follow the reply.
    QTest::newRow("height 0 refused") << lcdSettings(240, 0) << QSize(160, 96) << 250 << 6 << 6;
    QTest::newRow("width 0 refused") << lcdSettings(0, 135) << QSize(160, 96) << 250 << 6 << 6;
    QTest::newRow("400 x 400 refused") << lcdSettings(400, 400) << QSize(160, 96) << 250 << 6 << 6;
    QTest::newRow("a sliver refused") << lcdSettings(5000, 10) << QSize(160, 96) << 250 << 6 << 6;
}

// The sliders, colour and screen shape follow the reply; a size the screen's
// buffers or the editor cannot take leaves the shape as it was.
void tst_LcdDialog::settingsReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(QSize, screen);
    QFETCH(int, cropWidth);
    QFETCH(int, brightnessMax);
    QFETCH(int, speedMax);
    ScreenRig rig(reply);
    QVERIFY(rig.open());
    DLcdScreenAbout *dialog = rig.dialog;
    QTRY_COMPARE(dialog->m_speedSlider->maximum(), speedMax);
    QCOMPARE(dialog->m_brightnessSlider->maximum(), brightnessMax);
    // Brightness 3, speed 2 and B 30 come from the fixed bytes that lcdSettings puts in every row.
    QCOMPARE(dialog->m_brightnessSlider->value(), 3);
    QCOMPARE(dialog->m_speedSlider->value(), 2);
    QCOMPARE(dialog->ui->lineEdit_B->text(), QString("30"));
    QCOMPARE(QSize(dialog->m_lcdWidth, dialog->m_lcdHeight), screen);
    QCOMPARE(dialog->ui->frame_ImageView->size(), QSize(cropWidth, 150));
    QCOMPARE(dialog->m_imageOperate->size(), QSize(cropWidth, 150));
    // Applying the reply sends nothing back to the keyboard.
    QVERIFY(rig.device->receivedReports(kCmdLcdScreen20).isEmpty());
}

void tst_LcdDialog::startUpQuestion_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("answer"); // 1 Yes, 0 No, -1 the box closed
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("upgrade");
    // Only status 2 asks. Statuses 0 and 1 go straight through, with no question and no upgrade.
    QTest::newRow("must upgrade: Yes") << 2 << 1 << true << true;
    QTest::newRow("must upgrade: No") << 2 << 0 << true << false;
    QTest::newRow("must upgrade: box closed") << 2 << -1 << true << false;
    QTest::newRow("up to date") << 0 << 1 << false << false;
    QTest::newRow("status 1") << 1 << 1 << false << false;
}

// Only Yes starts an upgrade; No or closing the box closes the dialog.
void tst_LcdDialog::startUpQuestion()
{
    QFETCH(int, status);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, upgrade);
    ScreenRig rig;
    rig.device->setLcdProductStatus(status);
    userPromptScript prompts;
    // The -1 row scripts no answer, which the test treats as the question box being closed.
    if (answer >= 0)
        prompts.answerYes(answer == 1);
    std::unique_ptr<QSignalSpy> upgrades;
    std::unique_ptr<QSignalSpy> closes;
    // Spies made in before() exist ahead of the start-up exchange, so an upgrade request or a
    // close emitted during it is counted.
    QVERIFY(rig.open(0, [&](DLcdScreenAbout *dialog) {
        upgrades = std::make_unique<QSignalSpy>(dialog, &DLcdScreenAbout::sigLcdFirmwareUpgradeRequested);
        closes = std::make_unique<QSignalSpy>(dialog, &DLcdScreenAbout::sigSettingsWindowClose);
    }));
    QCOMPARE(prompts.asked().size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(prompts.asked().first().kind, userPrompt::Kind::Question);
        QCOMPARE(prompts.asked().first().filter, QString("Please upgrade firmware first"));
    }
    QCOMPARE(upgrades->count(), upgrade ? 1 : 0);
    // Every row that asked without upgrading must close. The dialog then deletes itself, which the
    // QPointer sees as null.
    const bool closed = asked && !upgrade;
    if (closed) {
        QTRY_COMPARE(closes->count(), 1);
        QTRY_VERIFY(!rig.dialog);
    } else {
        QCOMPARE(closes->count(), 0);
        QVERIFY(rig.dialog && rig.dialog->isVisible());
    }
}

void tst_LcdDialog::closing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("close button") << false;
    QTest::newRow("Escape") << true;
}

// Either way the opener hears of it (and hides its mask) and the GIF frames go.
void tst_LcdDialog::closing()
{
    QFETCH(bool, escape);
    ScreenRig rig;
    QVERIFY(rig.open());
    // The GIF is split into frame files under m_gifTempDir. The path is kept because the dialog is
    // gone by the end.
    QVERIFY(rig.openFile("on_pushButton_OpenGif_clicked", kData + "frames3.gif"));
    const QString frames = rig.dialog->m_gifTempDir;
    // The frame files went once the editor had read them; one left over
    // (a GIF split when the program was killed) goes with the dialog.
    QCOMPARE(entriesOf(frames), QStringList());
    // A planted file proves that closing empties the folder.
    QVERIFY(lcdfixtures::writeFile(frames + "/0.png", "left over"));
    QSignalSpy closes(rig.dialog.data(), &DLcdScreenAbout::sigSettingsWindowClose);
    if (escape)
        QTest::keyClick(rig.dialog, Qt::Key_Escape);
    else
        QTest::mouseClick(rig.dialog->ui->pushButton_Close, Qt::LeftButton);
    // The close signal fires at once, while deletion follows through the event loop, hence QTRY.
    QCOMPARE(closes.count(), 1);
    QTRY_VERIFY(!rig.dialog);
    QCOMPARE(QDir(frames).entryList(QDir::Files), QStringList());
    // Only the files go; the folder itself stays.
    QVERIFY(QDir(frames).exists());
}

void tst_LcdDialog::foldersOfAnotherAreLeftAlone_data()
{
    QTest::addColumn<bool>("link"); // else a folder of another user
    QTest::newRow("links to a folder of the user's") << true;
    QTest::newRow("folders of another user") << false;
}

// The dialog empties its frame folder when it starts and closes and its
// download folder around a download, and splits a GIF into the frame folder.
// Where these are links to a folder of the user's (pictures, say) or another
// user's folders, nothing in them goes and no GIF is split there.
void tst_LcdDialog::foldersOfAnotherAreLeftAlone()
{
    QFETCH(bool, link);
    // Handing a folder to another user needs root; the link rows run for anyone.
    if (!link && ::geteuid() != 0)
        QSKIP("handing a folder to another user needs root");
    DDataManager *data = DDataManager::instance();
    QTemporaryDir pictures;
    // Frame and download file names that the dialog would otherwise remove.
    const QStringList names { "0.png", "1.png", "Temp.jpg", "Temp0.jpg" };
    QStringList aside; // the data manager's folders, put back at the end
    // Runs on any exit, including a failed QVERIFY. It removes the planted link or folder and
    // renames the originals back.
    const auto putBack = qScopeGuard([&aside] {
        for (const QString &folder : qAsConst(aside)) {
            // A link is removed as a file, so the folder it points to keeps its contents.
            if (QFileInfo(folder).isSymLink())
                QFile::remove(folder);
            else
                QDir(folder).removeRecursively();
            QFile::rename(folder + ".aside", folder);
        }
    });
    QStringList kept;
    // The data manager's frame folder and download folder are both set aside and replaced.
    for (const QString &folder : { data->m_userGifTempDir, data->m_userDownloadingTempDir }) {
        QVERIFY(QFile::rename(folder, folder + ".aside"));
        aside << folder;
        // In link mode both folders point at the same pictures folder, so its files appear twice
        // in kept; checking them twice changes nothing.
        const QString files = link ? pictures.path() : folder;
        QVERIFY(QDir().mkpath(files));
        for (const QString &name : names) {
            QVERIFY(lcdfixtures::writeFile(files + "/" + name, "the user's"));
            kept << files + "/" + name;
        }
        if (link) {
            QVERIFY(QFile::link(pictures.path(), folder));
        } else {
            // Hands the folder to another user id and opens its permissions fully, so permissions
            // alone would not stop the dialog from writing there.
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        }
    }
    ScreenRig rig;
    QVERIFY(rig.open());
    DLcdScreenAbout *dialog = rig.dialog;
    // Even with the download folder replaced, the download itself must still succeed.
    QVERIFY(rig.openFile("on_pushButton_OpenPicture_clicked", writePicture(rig.files.path(), 300, 180)));
    QVERIFY(invoke(dialog, "on_pushButton_DownloadImage_clicked"));
    QCOMPARE(dialog->m_notice->text(), QString("Lcd image downloaded successfully"));
    QVERIFY(rig.openFile("on_pushButton_OpenGif_clicked", kData + "frames3.gif"));
    // Splitting the GIF is refused, so the picture loaded before stays and the notice reads
    // Unsupported picture.
    QCOMPARE(dialog->m_imageType, 1); // the picture stays loaded
    QCOMPARE(dialog->m_notice->text(), QString("Unsupported picture"));
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!rig.dialog);
    // Every planted file must still hold its original bytes.
    for (const QString &path : kept) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly) && file.readAll() == "the user's", qPrintable(path));
    }
}

// A cropped picture goes out as one stream, to the chosen target, that the
// screen rebuilds into exactly the crop's conversion.
void tst_LcdDialog::pictureIsRebuiltOnTheScreen()
{
    ScreenRig rig;
    QVERIFY(rig.open());
    DLcdScreenAbout *dialog = rig.dialog;
    // A 300 x 180 picture; the crop delivered at load is the 250 x 150 editor area.
    QVERIFY(rig.openFile("on_pushButton_OpenPicture_clicked", writePicture(rig.files.path(), 300, 180)));
    QCOMPARE(dialog->m_imageType, 1);
    QCOMPARE(dialog->m_picture.size(), QSize(250, 150));
    // For a single picture the Background target is offered and the GIF target is hidden.
    QVERIFY(dialog->ui->radioButton_Background->isVisibleTo(dialog));
    QVERIFY(!dialog->ui->radioButton_Gif->isVisibleTo(dialog));
    QTest::mouseClick(dialog->ui->radioButton_Background, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(dialog->m_downImageSel, 1);
    // Another picture keeps the Background choice.
    QVERIFY(rig.openFile("on_pushButton_OpenPicture_clicked", writePicture(rig.files.path(), 200, 200)));
    QCOMPARE(dialog->m_downImageSel, 1);

    QVERIFY(invoke(dialog, "on_pushButton_DownloadImage_clicked"));
    QCOMPARE(dialog->m_notice->text(), QString("Lcd image downloaded successfully"));
    // The notice leaves the colour swatches and the buttons in sight.
    const QRect notice = dialog->m_notice->geometry();
    QVERIFY(!dialog->findChildren<BasicColorItem *>().isEmpty());
    for (const QWidget *control : dialog->findChildren<QWidget *>()) {
        // Every visible swatch or button must lie outside the notice's rectangle, in dialog
        // coordinates; a failure names the control.
        if ((qobject_cast<const BasicColorItem *>(control) || qobject_cast<const QAbstractButton *>(control))
            && control->isVisibleTo(dialog))
            QVERIFY2(!notice.intersects(QRect(control->mapTo(dialog, QPoint(0, 0)), control->size())),
                qPrintable(control->objectName()));
    }
    // The emulated screen's record of the streams it rebuilt and of any protocol faults it saw.
    const EmulatedLcd::Summary screen = rig.device->lcdScreen();
    QCOMPARE(screen.faults, QStringList());
    QCOMPARE(screen.streams.size(), 1);
    // Target 1 is the Background choice made above.
    QCOMPARE(screen.streams[0].target, 1);
    QCOMPARE(screen.streams[0].frameCount, 1);
    // The rebuilt pixels must equal the crop converted at the 40 x 24 screen size.
    QCOMPARE(screen.streams[0].pixels, screenStream(dialog->m_picture, 40, 24));
    QCOMPARE(screen.imagePackets, 61); // 60 data packets and the end packet, none resent
    QCOMPARE(dialog->ui->progressBar->value(), 100);
    QCOMPARE(dialog->ui->label_ProgressNum->text(), QString("100%"));
    // The mask shown during the download is hidden again.
    QVERIFY(!dialog->m_maskWidget->isVisible());
}

// Three frames: three streams with count 3 and indexes 0 to 2, and one bar
// over all of them.
void tst_LcdDialog::gifGoesOutFrameByFrame()
{
    ScreenRig rig;
    QVERIFY(rig.open());
    DLcdScreenAbout *dialog = rig.dialog;
    QVERIFY(rig.openFile("on_pushButton_OpenGif_clicked", kData + "frames3.gif"));
    // Opening a GIF switches the target to GIF (2) and shows the GIF page.
    QCOMPARE(dialog->m_imageType, 2);
    QCOMPARE(dialog->m_downImageSel, 2);
    QVERIFY(dialog->ui->radioButton_Gif->isChecked());
    QCOMPARE(dialog->ui->stackedWidget->currentWidget(), dialog->ui->page_Gif);
    QCOMPARE(dialog->m_gifFramePathList.size(), 3);
    // The frames are held in memory; their files have already been removed.
    QCOMPARE(entriesOf(dialog->m_gifTempDir), QStringList()); // the editor holds the frames
    QCOMPARE(dialog->m_gifFrameList.size(), 3);
    QTRY_COMPARE(dialog->ui->scrollAreaWidgetContents->findChildren<DGifFrameListItem *>().size(), 3);
    // 40/24 equals 160/96, so tiles get the 150 px width that tileShape finds for that ratio.
    QCOMPARE(dialog->ui->scrollAreaWidgetContents->findChildren<DGifFrameListItem *>().first()->size(),
        QSize(150, 115));

    QList<int> progress;
    // Records every value the bar takes during the download.
    connect(dialog->ui->progressBar, &QProgressBar::valueChanged, this, [&progress](int v) { progress << v; });
    QVERIFY(invoke(dialog, "on_pushButton_DownloadImage_clicked"));
    QCOMPARE(dialog->m_notice->text(), QString("Lcd image downloaded successfully"));
    const EmulatedLcd::Summary screen = rig.device->lcdScreen();
    QCOMPARE(screen.faults, QStringList());
    QCOMPARE(screen.streams.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(screen.streams[i].target, 2);
        QCOMPARE(screen.streams[i].frameCount, 3);
        QCOMPARE(screen.streams[i].frameIndex, i);
        // Each stream must match its own frame, in order.
        QCOMPARE(screen.streams[i].pixels, screenStream(dialog->m_gifFrameList[i], 40, 24));
    }
    // Guards against every stream carrying the same frame.
    QVERIFY(screen.streams[0].pixels != screen.streams[1].pixels);
    QVERIFY(progress.size() > 10);
    // Strictly rising across all three frames, so the bar covers the whole GIF instead of
    // restarting per frame.
    for (int i = 1; i < progress.size(); ++i)
        QVERIFY2(progress[i] > progress[i - 1], "the bar only rises");
    QCOMPARE(progress.last(), 100);
}

void tst_LcdDialog::failedTransfers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("fromPacket");
    QTest::addColumn<int>("repeatedIndex"); // the packet sent four times
    QTest::addColumn<int>("streams"); // what the screen rebuilt anyway
    // Worked case: status 1 from packet 5 means packets 0–4 are acknowledged and packet 5 goes out
    // four times, 9 packets in all. The last row stops answering at the end packet, whose index
    // the row expects to be 0xFFFF; by then the screen has rebuilt one stream.
    QTest::newRow("status 1 to packet 5") << 1 << 5 << 5 << 0;
    QTest::newRow("silence after the last data packet") << int(EmulatedLcd::kSilent) << 59 << 59 << 0;
    QTest::newRow("silence after the end packet") << int(EmulatedLcd::kSilent) << 60 << 0xFFFF << 1;
}

// An unacknowledged packet is resent three times, one per 200 ms window;
// then the transfer fails, sends nothing more and tidies up.
void tst_LcdDialog::failedTransfers()
{
    QFETCH(int, status);
    QFETCH(int, fromPacket);
    QFETCH(int, repeatedIndex);
    QFETCH(int, streams);
    ScreenRig rig;
    QVERIFY(rig.open());
    DLcdScreenAbout *dialog = rig.dialog;
    QVERIFY(rig.openFile("on_pushButton_OpenPicture_clicked", writePicture(rig.files.path(), 300, 180)));
    const QString downloading = DDataManager::instance()->m_userDownloadingTempDir;
    // An empty stray file in the download folder, which the failed transfer must remove.
    QFile stray(downloading + "/Temp.jpg");
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.close();
    // From packet fromPacket on, the emulated screen answers with status or stays silent.
    rig.device->setLcdImageReply(status, fromPacket);

    QVERIFY(invoke(dialog, "on_pushButton_DownloadImage_clicked"));
    // The slot returns only when the transfer has ended, so the notice can be read at once.
    QCOMPARE(dialog->m_notice->text(), QString("Lcd image downloaded failed"));
    QVERIFY(!dialog->m_maskWidget->isVisible());
    QCOMPARE(QDir(downloading).entryList(QDir::Files), QStringList());
    QVERIFY(!dialog->ackSender()->isRunning());
    // The acknowledged packets, plus the failing one sent once and resent three times.
    QTRY_COMPARE(rig.device->lcdScreen().imagePackets, fromPacket + 4);
    QList<int> indexes;
    for (const QByteArray &packet : rig.device->receivedReports(kCmdLcdScreen24))
        indexes << packetIndex(packet);
    // From fromPacket on, the same index four times and nothing after it.
    QCOMPARE(indexes.mid(fromPacket), (QList<int> { repeatedIndex, repeatedIndex, repeatedIndex, repeatedIndex }));
    QCOMPARE(rig.device->lcdScreen().streams.size(), streams);
    QVERIFY(dialog->ui->progressBar->value() <= 100);
}

void tst_LcdDialog::refusedDownloads_data()
{
    QTest::addColumn<int>("is24GMode");
    QTest::addColumn<bool>("load");
    QTest::addColumn<QString>("toast");
    // 2.4G mode is refused even with a picture loaded; with nothing loaded, the other message
    // shows.
    QTest::newRow("2.4G receiver") << 1 << true << "Is not support download image in 2.4G mode";
    QTest::newRow("nothing loaded") << 0 << false << "Please load the image resource first";
}

void tst_LcdDialog::refusedDownloads()
{
    QFETCH(int, is24GMode);
    QFETCH(bool, load);
    QFETCH(QString, toast);
    ScreenRig rig;
    QVERIFY(rig.open(is24GMode));
    DLcdScreenAbout *dialog = rig.dialog;
    if (load)
        QVERIFY(rig.openFile("on_pushButton_OpenPicture_clicked", writePicture(rig.files.path(), 300, 180)));
    QVERIFY(invoke(dialog, "on_pushButton_DownloadImage_clicked"));
    QCOMPARE(dialog->m_notice->text(), toast);
    QVERIFY(!dialog->m_maskWidget->isVisible());
    // Nothing was handed to the acknowledgment sender, and no 0x24 reached the device.
    QCOMPARE(dialog->ackSender()->handedCount(), 0);
    QVERIFY(rig.device->receivedReports(kCmdLcdScreen24).isEmpty());
}

// 101 frames are the most a GIF may have; a longer one is refused and the
// frames loaded before stay the download's source.
void tst_LcdDialog::gifFrameLimit()
{
    ScreenRig rig;
    QVERIFY(rig.open());
    DLcdScreenAbout *dialog = rig.dialog;
    QVERIFY(rig.openFile("on_pushButton_OpenGif_clicked", kData + "frames101.gif"));
    QCOMPARE(dialog->m_gifFrameList.size(), 101);
    // The label counts frames read out of the total.
    QCOMPARE(dialog->ui->label_GifAnalysisLoading->text(), QString("101/101"));
    QCOMPARE(entriesOf(dialog->m_gifTempDir), QStringList());
    // Kept to prove the refused GIF replaces no frame.
    const QPixmap lastFrame = dialog->m_gifFrameList.last();

    // One frame over the limit.
    QVERIFY(rig.openFile("on_pushButton_OpenGif_clicked", kData + "frames102.gif"));
    QCOMPARE(dialog->m_notice->text(), QString("Gif image resources are too large, please reselect"));
    QCOMPARE(dialog->m_gifFrameList.size(), 101);
    QCOMPARE(dialog->m_gifFrameList.last().toImage(), lastFrame.toImage());
    QCOMPARE(dialog->m_gifFramePathList.size(), 101);
    QCOMPARE(entriesOf(dialog->m_gifTempDir), QStringList());
    QCOMPARE(dialog->ui->stackedWidget->currentWidget(), dialog->ui->page_Gif);
    QTRY_COMPARE(dialog->ui->scrollAreaWidgetContents->findChildren<DGifFrameListItem *>().size(), 101);

    // A picture after the GIF: the target goes back to Picture.
    QVERIFY(rig.openFile("on_pushButton_OpenPicture_clicked", writePicture(rig.files.path(), 100, 60)));
    // Loading a picture resets the target from GIF to Picture (0).
    QCOMPARE(dialog->m_downImageSel, 0);
    QVERIFY(dialog->ui->radioButton_Picture->isChecked());
}

void tst_LcdDialog::oversizedFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QByteArray picture("on_pushButton_OpenPicture_clicked");
    const QByteArray gif("on_pushButton_OpenGif_clicked");
    const QString pictureTooLarge("Picture is too large, please reselect");
    const QString gifTooLarge("Gif image resources are too large, please reselect");
    // The PNG bodies stop after 16 rows: read whole, they would only fail.
    QTest::newRow("PNG declaring 60000 x 60000")
        << picture << "huge.png" << lcdfixtures::blankPng(60000, 60000, 0, 1, 16) << pictureTooLarge;
    QTest::newRow("PNG declaring 22000 x 22000")
        << picture << "big.png" << lcdfixtures::blankPng(22000, 22000, 0, 8, 16) << pictureTooLarge;
    QTest::newRow("picture: a GIF on a 4000 x 3000 canvas")
        << picture << "canvas.png" << lcdfixtures::gifOnCanvas(4000, 3000, 1) << pictureTooLarge;
    QTest::newRow("picture: an icon whose PNG declares 16000 x 16000")
        << picture << "icon.png" << lcdfixtures::iconWithPng(lcdfixtures::blankPng(16000, 16000, 2, 8, 16))
        << pictureTooLarge;
    QTest::newRow("GIF on a 4000 x 3000 canvas")
        << gif << "canvas.gif" << lcdfixtures::gifOnCanvas(4000, 3000, 3) << gifTooLarge;
    QTest::newRow("GIF whose frames reach 3000 x 3000")
        << gif << "reach.gif" << lcdfixtures::gifOnCanvas(0, 0, 3, 2999, 2999) << gifTooLarge;
    // What the decoder keeps and spends besides the picture.
    QTest::newRow("progressive CMYK JPEG 5792 x 5792")
        << picture << "cmyk.jpg" << lcdfixtures::progressiveJpegOf(5792, 5792, 4, 18) << pictureTooLarge;
    QTest::newRow("PNG 4096 x 4096, 16-bit")
        << picture << "deep.png" << lcdfixtures::blankPng(4096, 4096, 2, 16, 16) << pictureTooLarge;
    QTest::newRow("PNG 5792 x 5792, interlaced")
        << picture << "interlaced.png" << lcdfixtures::blankPng(5792, 5792, 2, 8, 16, true) << pictureTooLarge;
    QTest::newRow("PNG whose pixel data goes on with 1 GB of zeros")
        << picture << "zeros.png" << lcdfixtures::pngWithZeroTail(64, 64, qint64(1) << 30) << pictureTooLarge;
    QTest::newRow("PNG declaring 0x7FFFFFFF x 0x7FFFFFFF")
        << picture << "endless.png" << lcdfixtures::pngHeaderOnly(0x7FFFFFFF, 0x7FFFFFFF) << pictureTooLarge;
    QTest::newRow("icon entry declaring 1 GB around a 1 x 1 PNG")
        << picture << "declares.png" << lcdfixtures::iconDeclaringBytes(lcdfixtures::blankPng(1, 1, 2, 8), 1u << 30)
        << QString("Unsupported picture");
    // 101 frames pass gifFrameLimit on their own, yet this GIF is refused for its size.
    QTest::newRow("GIF of 101 frames on a 1920 x 1080 screen")
        << gif << "frames.gif" << lcdfixtures::gifOnCanvas(1920, 1080, 101) << gifTooLarge;
}

// A picture or GIF canvas beyond what the dialog decodes is refused with its
// message by its header alone; the picture loaded before stays the crop and
// no frame file is written.
void tst_LcdDialog::oversizedFilesAreRefused()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    ScreenRig rig;
    QVERIFY(rig.open());
    DLcdScreenAbout *dialog = rig.dialog;
    // A good picture is loaded first, so the refusal can be shown to leave it in place.
    QVERIFY(rig.openFile("on_pushButton_OpenPicture_clicked", writePicture(rig.files.path(), 300, 180)));
    const QImage crop = dialog->m_picture.toImage();
    const QString path = rig.files.filePath(name);
    QVERIFY(lcdfixtures::writeFile(path, bytes));

    QVERIFY(rig.openFile(slot.constData(), path));
    QCOMPARE(dialog->m_notice->text(), message);
    QCOMPARE(dialog->m_imageType, 1);
    QCOMPARE(dialog->m_picture.toImage(), crop);
    // The editor still holds the 300 x 180 source.
    QCOMPARE(dialog->m_imageOperate->imageSize(), QSize(300, 180));
    QCOMPARE(dialog->ui->stackedWidget->currentWidget(), dialog->ui->page_Picture);
    QCOMPARE(entriesOf(dialog->m_gifTempDir), QStringList());
}

void tst_LcdDialog::unreadablePictureKeepsTheState()
{
    ScreenRig rig;
    QVERIFY(rig.open());
    DLcdScreenAbout *dialog = rig.dialog;
    // Starts from a loaded GIF with three frames.
    QVERIFY(rig.openFile("on_pushButton_OpenGif_clicked", kData + "frames3.gif"));
    QFile broken(rig.files.filePath("broken.jpg"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    // Neither slot can read the file. The GIF type, its three frames and its page all stay.
    QVERIFY(rig.openFile("on_pushButton_OpenPicture_clicked", broken.fileName()));
    QCOMPARE(dialog->m_notice->text(), QString("Unsupported picture"));
    QVERIFY(rig.openFile("on_pushButton_OpenGif_clicked", broken.fileName()));
    QCOMPARE(dialog->m_notice->text(), QString("Unsupported picture"));
    QCOMPARE(dialog->m_imageType, 2);
    QCOMPARE(dialog->m_gifFrameList.size(), 3);
    QCOMPARE(dialog->ui->stackedWidget->currentWidget(), dialog->ui->page_Gif);
}

// A picture is read on the loader thread: the slot returns with nothing
// changed yet and the buttons that start something refused; the crop comes
// once the picture is read.
void tst_LcdDialog::pictureReadOffTheGuiThread_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("path");
    QTest::newRow("picture") << QByteArray("on_pushButton_OpenPicture_clicked") << QString();
    QTest::newRow("GIF") << QByteArray("on_pushButton_OpenGif_clicked") << kData + "frames101.gif";
}

void tst_LcdDialog::pictureReadOffTheGuiThread()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, path);
    ScreenRig rig;
    QVERIFY(rig.open());
    DLcdScreenAbout *dialog = rig.dialog;
    // The picture row writes its file here; the GIF row uses the fixture.
    if (path.isEmpty())
        path = writePicture(rig.files.path(), 300, 180);
    QSignalSpy finished(dialog, &DLcdScreenAbout::sigLoadFinished);
    {
        userPromptScript prompts;
        prompts.answerPath(path);
        QVERIFY(invoke(dialog, slot.constData()));
        QCOMPARE(prompts.asked().size(), 1);
    }
    // The slot has returned while the loader is still reading: nothing is loaded yet and the three
    // buttons are disabled.
    QVERIFY(dialog->isLoading());
    QCOMPARE(dialog->m_imageType, 0);
    QVERIFY(dialog->m_picture.isNull());
    QVERIFY(!dialog->ui->pushButton_OpenPicture->isEnabled());
    QVERIFY(!dialog->ui->pushButton_OpenGif->isEnabled());
    QVERIFY(!dialog->ui->pushButton_DownloadImage->isEnabled());
    {
        // Another pick meanwhile is refused before the file dialog.
        userPromptScript prompts;
        prompts.answerPath(path);
        QVERIFY(invoke(dialog, "on_pushButton_OpenPicture_clicked"));
        QVERIFY(invoke(dialog, "on_pushButton_DownloadImage_clicked"));
        // Both calls returned without asking anything.
        QCOMPARE(prompts.asked().size(), 0);
    }
    // Waits up to 30 s for the load, which must finish exactly once.
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.count(), 1);
    QVERIFY(!dialog->isLoading());
    QVERIFY(dialog->ui->pushButton_OpenPicture->isEnabled());
    QVERIFY(dialog->ui->pushButton_DownloadImage->isEnabled());
    // Loading a file sends nothing to the screen.
    QVERIFY(rig.device->receivedReports(kCmdLcdScreen24).isEmpty());
    if (path.endsWith(".gif")) {
        QCOMPARE(dialog->m_imageType, 2);
        QCOMPARE(dialog->m_gifFrameList.size(), 101);
        QCOMPARE(dialog->ui->label_GifAnalysisLoading->text(), QString("101/101"));
    } else {
        QCOMPARE(dialog->m_imageType, 1);
        QCOMPARE(dialog->m_picture.size(), QSize(250, 150));
    }
}

void tst_LcdDialog::closedWhileReading_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::newRow("picture") << QByteArray("on_pushButton_OpenPicture_clicked");
    QTest::newRow("GIF") << QByteArray("on_pushButton_OpenGif_clicked");
}

// A close while a file is read closes at once; what the loader still reads
// is dropped and no frame file is left behind.
void tst_LcdDialog::closedWhileReading()
{
    QFETCH(QByteArray, slot);
    ScreenRig rig;
    QVERIFY(rig.open());
    // Read now, because the close deletes the dialog.
    const QString frames = rig.dialog->m_gifTempDir;
    const QString path = slot.contains("Gif") ? kData + "frames101.gif" : writePicture(rig.files.path(), 300, 180);
    {
        userPromptScript prompts;
        prompts.answerPath(path);
        QVERIFY(invoke(rig.dialog, slot.constData()));
    }
    // The close happens while the file is still being read.
    QVERIFY(rig.dialog->isLoading());
    QSignalSpy closes(rig.dialog.data(), &DLcdScreenAbout::sigSettingsWindowClose);
    QTest::mouseClick(rig.dialog->ui->pushButton_Close, Qt::LeftButton);
    // The close signal comes at once, not after the load.
    QCOMPARE(closes.count(), 1);
    QTRY_VERIFY(!rig.dialog);
    // loadsRunning counts loads still going on; waiting for zero lets the loader's last delivery
    // arrive.
    QTRY_COMPARE_WITH_TIMEOUT(DLcdScreenAbout::loadsRunning(), 0, 30000);
    QCoreApplication::processEvents(); // what the loader delivered last goes to no one
    QCOMPARE(entriesOf(frames), QStringList());
}

// A quit while a picture is decoded ends the program without waiting for
// the load (here one given minutes), and the worker goes with it.
void tst_LcdDialog::quitDuringSlowLoad()
{
    QTemporaryDir data;
    QTemporaryDir temp;
    const QString picture = temp.filePath("codes.gif");
    // A GIF whose decoding takes minutes, so the load is surely still running when the probe
    // quits.
    QVERIFY(lcdfixtures::writeFile(picture, lcdfixtures::gifExpandingCodes(3000000)));
    QProcess probe;
    // The probe runs with its own data and temporary folders.
    probe.setProcessEnvironment(testsupport::programEnvironment(data.path(), temp.path()));
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QStringLiteral(ZEVRIN_LCD_QUIT_PROBE), { picture });
    QByteArray output;
    const QByteArray loading("probe: loading in ");
    // Collects output until the probe prints the marker followed by the worker's process id.
    QTRY_VERIFY_WITH_TIMEOUT((output += probe.readAll()).contains(loading), 60000);
    // The id is the text between the marker and the next newline.
    const qint64 worker = output.mid(output.indexOf(loading) + loading.size()).split('\n').first().toLongLong();
    QVERIFY(worker > 0);
    // The probe must end within 30 s, far sooner than the load would take; its output is appended
    // so a failure shows it.
    QTRY_VERIFY2_WITH_TIMEOUT(probe.state() == QProcess::NotRunning, (output += probe.readAll()).constData(), 30000);
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0, output.constData());
    // The worker must be gone, or left only as a zombie.
    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(worker), 30000);
}

// The keyboard leaves while a picture goes out: the transfer stops, nothing
// is sent after, the failure is shown, and the dialog closes only once the
// download's slot has returned; the main window's mask goes.
void tst_LcdDialog::unplugMidDownload()
{
    EmulatorScope emulator;
    // A 160 x 96 keyboard driven through the real main window instead of ScreenRig.
    const auto keyboard = emulator.layer.addModel("BX326");
    keyboard->setQueryReply(kCmdLcdSettings, lcdSettings(160, 96));
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(window.devicePage()->m_mainHidInterFace
            && window.devicePage()->m_mainHidInterFace->m_isOpen,
        10000);
    QTemporaryDir files;
    const QString picture = writePicture(files.path(), 320, 200);

    QPointer<DLcdScreenAbout> dialog;
    bool downloadReturned = false;
    // Starts true, so a dialog that never emits its close signal fails the check below.
    bool closedWhileBusy = true;
    bool returnedBeforeClose = false;
    QString toastAtClose;
    // -1 means the count was never recorded.
    int handedAtStop = -1;
    int handedAtEnd = -1;
    // Records how many packets the sender had been handed when the device page reports the link
    // invalid.
    connect(window.devicePage(), &DDevicePage::sigUsbHidConnectIsInvalid, this, [&] {
        if (dialog)
            handedAtStop = dialog->ackSender()->handedCount();
    });
    // Runs inside onOpenLedScreen, once its dialog is the active modal widget. The invoke below
    // returns only after this lambda and the dialog's close.
    QTimer::singleShot(0, this, [&] {
        dialog = qobject_cast<DLcdScreenAbout *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->m_notice->setHoldTime(60000);
        connect(dialog, &DLcdScreenAbout::sigSettingsWindowClose, this, [&] {
            closedWhileBusy = dialog->isBusy();
            returnedBeforeClose = downloadReturned;
            toastAtClose = dialog->m_notice->text();
        });
        // Waits for the dialog to learn the 160 x 96 screen and finish start-up.
        QTRY_VERIFY(dialog->m_lcdWidth == 160 && dialog->m_isRecvBack && !dialog->isBusy());
        {
            userPromptScript prompts;
            prompts.answerPath(picture);
            QVERIFY(invoke(dialog, "on_pushButton_OpenPicture_clicked"));
        }
        QTRY_VERIFY(!dialog->isLoading());
        // Parented to the dialog so it goes with it. It polls every 1 ms and unplugs the keyboard
        // once 20 0x24 reports have arrived, mid-transfer.
        auto *watch = new QTimer(dialog);
        connect(watch, &QTimer::timeout, this, [&, watch] {
            if (keyboard->receivedReports(kCmdLcdScreen24).size() >= 20) {
                watch->stop();
                emulator.layer.unplug({ keyboard });
            }
        });
        watch->start(1);
        QVERIFY(dialog->m_maskWidget);
        // Blocks until the transfer stops; the unplug fires from the event processing during it.
        invoke(dialog, "on_pushButton_DownloadImage_clicked");
        downloadReturned = true;
        // The dialog may already be gone here.
        if (dialog)
            handedAtEnd = dialog->ackSender()->handedCount();
    });
    QVERIFY(invoke(&window, "onOpenLedScreen"));

    QVERIFY(downloadReturned);
    // The close came after the download slot had returned, with the dialog no longer busy.
    QVERIFY(!closedWhileBusy);
    QVERIFY(returnedBeforeClose);
    QCOMPARE(toastAtClose, QString("Lcd image downloaded failed"));
    QVERIFY(handedAtStop > 0);
    // Nothing was handed to the sender after the stop.
    QCOMPARE(handedAtEnd, handedAtStop);
    QVERIFY(keyboard->receivedReports(kCmdLcdScreen24).size() < 960);
    // The main window's mask is its one direct child named widget, and it must be hidden again.
    const QList<QWidget *> masks = window.findChildren<QWidget *>("widget", Qt::FindDirectChildrenOnly);
    QCOMPARE(masks.size(), 1);
    QVERIFY(!masks.first()->isVisible());
    // Deleting the dialog may trail its close.
    QTRY_VERIFY(!dialog);
}

QTEST_MAIN(tst_LcdDialog)
#include "tst_lcddialog.moc"
