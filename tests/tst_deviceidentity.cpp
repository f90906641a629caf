// Device identity and profile folders: which model and serial may name a
// profile path, and that the device page reads and writes nothing for a
// device whose identity cannot.

#include <QDirIterator>
#include <QSignalSpy>
#include <QtTest>

#include "app/ddatamanager.h"
#include "app/logcollectclass.h"
#include "devicepage/ddevicepage.h"
#include "hid/ddevicekeyboardlink.h"
#include "hidtestsupport.h"
#include "linktestsupport.h"
#include "store/deviceprofilepath.h"
#include "store/xmlinterface.h"
#include "testsupport.h"

using namespace linktest;

namespace {
const QString kGoodSerial = QStringLiteral("0123456789abcdefABCDEF0123456789");
// Climbs out of <user folder>/<model> into the data folder above it.
const QString kClimbingSerial = QStringLiteral("../../aaaaaaaaaaaaaaaaaaaaaaaaaa");
const QStringList kModels { "BX427", "BX410", "Dongle" };

QStringList profileFilesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, { QString::fromLatin1(kDeviceProfileFileName) }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

QByteArray storeBytes(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString modelOf(const hidStructInfo &info)
{
    return QString::fromUtf8(info.hidName, int(qstrnlen(info.hidName, sizeof info.hidName)));
}
} // namespace

class tst_DeviceIdentity : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void profilePath_data();
    void profilePath();
    void climbingSerialGetsNoProfile();
    void receiverRenamed_data();
    void receiverRenamed();
    void unaskedIdentificationKeepsModel();
    void deviceTextsEscapedInLog();

private:
    ScopedDataHome m_home;
    xmlInterface m_store;
};

void tst_DeviceIdentity::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    quietHidLog();
    DDataManager *data = DDataManager::instance();
    data->m_hidNameList = kModels;
    QVERIFY(data->m_userConfigDir.startsWith(m_home.path()));
    DDevicePage::setLinkWaitMs(5000);
}

void tst_DeviceIdentity::profilePath_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QStringList>("knownModels");
    QTest::addColumn<QString>("expected"); // below the user folder; empty: refused
    QTest::addColumn<QString>("why"); // part of the refusal

    QTest::newRow("good serial") << "BX427" << kGoodSerial << kModels << "BX427/" + kGoodSerial + "/zevrinProFile.xml"
                                 << "";
    QTest::newRow("../ serial") << "BX427" << kClimbingSerial << kModels << ""
                                << "letters and digits";
    QTest::newRow("32 dots and slashes") << "BX427" << QString("../").repeated(10) + ".." << kModels << ""
                                         << "letters and digits";
    QTest::newRow("empty serial") << "BX427"
                                  << "" << kModels << ""
                                  << "no serial";
    QTest::newRow("31 characters") << "BX427" << kGoodSerial.left(31) << kModels << ""
                                   << "letters and digits";
    QTest::newRow("33 characters") << "BX427" << kGoodSerial + "0" << kModels << ""
                                   << "letters and digits";
    QTest::newRow("letters beyond ASCII") << "BX427" << QString(32, QChar(0xE4)) << kModels << ""
                                          << "letters and digits";
    QTest::newRow("line breaks beyond ASCII")
        << "BX427" << kGoodSerial.left(29) + QChar(0x2028) + QChar(0x85) + QChar('\n') << kModels << ""
        << "serial number \"" + kGoodSerial.left(29) + "\\u2028\\u0085\\n\" is";
    QTest::newRow("unknown model") << "BX999" << kGoodSerial << kModels << ""
                                   << "not in the device list";
    QTest::newRow("receiver renamed to an unknown model") << "../../BX427" << kGoodSerial << kModels << ""
                                                          << "not in the device list";
    QTest::newRow("listed model that climbs") << ".." << kGoodSerial << (QStringList(kModels) << "..") << ""
                                              << "cannot name a folder";
    QTest::newRow("listed model with a slash") << "BX/427" << kGoodSerial << (QStringList(kModels) << "BX/427") << ""
                                               << "cannot name a folder";
}

void tst_DeviceIdentity::profilePath()
{
    QFETCH(QString, model);
    QFETCH(QString, serial);
    QFETCH(QStringList, knownModels);
    QFETCH(QString, expected);
    QFETCH(QString, why);
    const QString userFolder = m_home.path() + "/UserConfig";
    QString refusal;
    const QByteArray path = deviceProfilePath(userFolder, model, serial, knownModels, &refusal);
    if (expected.isEmpty()) {
        QVERIFY2(path.isEmpty(), path.constData());
        QVERIFY2(refusal.contains(why), qPrintable(refusal));
        QVERIFY(!refusal.contains('\n') && !refusal.contains(QChar(0x85)) && !refusal.contains(QChar::LineSeparator));
    } else {
        QCOMPARE(QFile::decodeName(path), userFolder + "/" + expected);
        QVERIFY(refusal.isEmpty());
    }
}

// The way out of the user folder that a hostile serial once opened: the
// model folder exists, a profile file sits where the serial points, and
// the profile-switch key of the device is pressed. The device is listed,
// but nothing is read or written for it.
void tst_DeviceIdentity::climbingSerialGetsNoProfile()
{
    DDataManager *data = DDataManager::instance();
    QVERIFY(QDir().mkpath(data->m_userConfigDir + "/BX427"));
    const QString outside = QDir::cleanPath(data->m_userConfigDir + "/BX427/" + kClimbingSerial);
    QVERIFY(QDir().mkpath(outside));
    const QByteArray outsideFile = QFile::encodeName(outside + "/zevrinProFile.xml");
    QVERIFY(m_store.createXmlFile(outsideFile));
    QVERIFY(m_store.createProfile(outsideFile, "1", "Profile1", "", "", 0));
    const QByteArray before = storeBytes(outsideFile);

    EmulatorScope emulator;
    const auto keyboard = emulator.layer.addModel("BX427");
    keyboard->setSerial(kClimbingSerial.toLatin1());
    // Such a serial is replaced by a fresh one; this keyboard does not take
    // it, so the climbing serial is all the program ever hears.
    keyboard->setCommandHandler(0x16, {});
    const QString devicePath = keyboard->vendorPath();
    {
        DDevicePage page;
        page.setXmlPath("", &m_store);
        page.updateHidDeviceList({ recordOf(devicePath, "BX427", 0) });
        DDeviceKeyboardLink *link = page.m_keyboardLinkMap.value(devicePath);
        QVERIFY(link);
        QCOMPARE(link->m_strCurrentSN, kClimbingSerial);
        QCOMPARE(page.m_hidStructInfoList.size(), 1);
        QVERIFY(link->m_profileXmlPath.isEmpty());
        page.onCustomEventChangProfile(2);
        page.closeAllLinks();
    }
    QCOMPARE(storeBytes(outsideFile), before);
    QCOMPARE(profileFilesBelow(m_home.path()), QStringList { QFile::decodeName(outsideFile) });
    QVERIFY(QDir(outside).removeRecursively());
}

void tst_DeviceIdentity::receiverRenamed_data()
{
    QTest::addColumn<QString>("reported");
    QTest::addColumn<bool>("hasProfile");
    QTest::newRow("to a listed keyboard") << "BX427" << true;
    QTest::newRow("to an unknown model") << "BX999" << false;
    QTest::newRow("to a model that climbs") << "../../BX427" << false;
    QTest::newRow("to no name") << "" << false;
}

// A receiver names the keyboard it serves in its identification reply; the
// name is taken (and becomes the model folder) only when the device list
// has it. Any other name leaves the receiver as it was.
void tst_DeviceIdentity::receiverRenamed()
{
    QFETCH(QString, reported);
    QFETCH(bool, hasProfile);
    EmulatorScope emulator;
    const auto receiver = emulator.layer.addModel("Dongle");
    receiver->setSerial(kGoodSerial.toLatin1());
    const QString devicePath = receiver->vendorPath();
    DDevicePage page;
    page.setXmlPath("", &m_store);
    page.updateHidDeviceList({ recordOf(devicePath, "Dongle", 0) });
    DDeviceKeyboardLink *link = page.m_keyboardLinkMap.value(devicePath);
    QVERIFY(link);
    QVERIFY(link->m_profileXmlPath.isEmpty()); // a receiver has none of its own

    QSignalSpy renamed(&page, &DDevicePage::sigHidDeviceListUpdate);
    QSignalSpy replied(link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d); // after the page's slot
    receiver->sendReport(receiver->makeReport(0x0D, "NUC,01,KB,ZV," + reported.toLatin1() + ",V1.0.3"));
    QVERIFY(replied.wait(5000));
    QCOMPARE(renamed.count(), hasProfile ? 1 : 0);
    QCOMPARE(modelOf(page.m_hidStructInfoList.value(0)), hasProfile ? reported : QString("Dongle"));
    page.onHomePageDeviceItemClicked(devicePath);

    const QString expected = DDataManager::instance()->m_userConfigDir + "/BX427/" + kGoodSerial + "/zevrinProFile.xml";
    QCOMPARE(QFile::decodeName(link->m_profileXmlPath), hasProfile ? expected : QString());
    page.closeAllLinks();
}

// An identification reply from a keyboard, which the page never asks, names
// no new model: the device keeps its record, its channel's name and its
// profile folder, and the list is not republished.
void tst_DeviceIdentity::unaskedIdentificationKeepsModel()
{
    DDataManager *data = DDataManager::instance();
    const QStringList listed = data->m_hidNameList;
    data->m_hidNameList << "BX326";
    EmulatorScope emulator;
    const auto keyboard = emulator.layer.addModel("BX427");
    keyboard->setSerial(kGoodSerial.toLatin1());
    const QString devicePath = keyboard->vendorPath();
    DDevicePage page;
    page.setXmlPath("", &m_store);
    page.updateHidDeviceList({ recordOf(devicePath, "BX427", 0) });
    DDeviceKeyboardLink *link = page.m_keyboardLinkMap.value(devicePath);
    QVERIFY(link);
    const QByteArray profilePath = link->m_profileXmlPath;
    QVERIFY(QFile::decodeName(profilePath).contains("/BX427/"));

    QSignalSpy listed326(&page, &DDevicePage::sigHidDeviceListUpdate);
    QSignalSpy renamed(&page, &DDevicePage::sig24GDongleIsInvalid);
    QSignalSpy replied(link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d); // after the page's slot
    keyboard->sendReport(keyboard->makeReport(0x0D, "NUC,01,KB,ZV,BX326,V1.0.3"));
    QVERIFY(replied.wait(5000));
    QCOMPARE(replied.value(0).value(1).toString(), QString("BX326"));
    QCOMPARE(renamed.count(), 0);
    QCOMPARE(listed326.count(), 0);
    QCOMPARE(modelOf(page.m_hidStructInfoMap.value(devicePath)), QString("BX427"));
    QCOMPARE(modelOf(link->m_hidStructInfo), QString("BX427"));
    QCOMPARE(link->m_hidInterFace->hidName(), QString("BX427"));
    page.onHomePageDeviceItemClicked(devicePath);
    QCOMPARE(link->m_profileXmlPath, profilePath);
    QVERIFY(!QFileInfo::exists(data->m_userConfigDir + "/BX326"));
    page.closeAllLinks();
    data->m_hidNameList = listed;
}

// What a device reports goes into the day log escaped: a serial holding a
// line break (a receiver's, which is never rewritten) cannot start a line.
void tst_DeviceIdentity::deviceTextsEscapedInLog()
{
    QTemporaryDir logFolder;
    LogCollectClass log;
    QCOMPARE(log.openLogFile(QFile::encodeName(logFolder.path()).constData(), 1), 0);
    DDataManager *data = DDataManager::instance();
    data->m_logCollect = &log;
    {
        EmulatorScope emulator;
        const auto receiver = emulator.layer.addModel("Dongle");
        receiver->setSerial("0123456789abcdefghij\nforged line");
        DDevicePage page;
        page.setXmlPath("", &m_store);
        page.updateHidDeviceList({ recordOf(receiver->vendorPath(), "Dongle", 0) });
        QVERIFY(page.m_keyboardLinkMap.value(receiver->vendorPath()));
        page.closeAllLinks();
    }
    data->m_logCollect = nullptr;
    QString text;
    for (const QFileInfo &file : QDir(logFolder.path()).entryInfoList(QDir::Files)) {
        QFile in(file.filePath());
        QVERIFY(in.open(QIODevice::ReadOnly));
        text += QString::fromLocal8Bit(in.readAll());
    }
    QVERIFY2(text.contains("forged line"), qPrintable(text));
    for (const QString &line : text.split('\n'))
        QVERIFY2(!line.startsWith("forged"), qPrintable(line));
}

QTEST_MAIN(tst_DeviceIdentity)
#include "tst_deviceidentity.moc"
