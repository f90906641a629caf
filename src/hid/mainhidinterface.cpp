#include "mainhidinterface.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <new>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QTimer>

#include "app/ddatamanager.h"
#include "hid/hidlog.h"
#include "hid/hidtimings.h"
#include "hid/identificationreply.h"
#include "store/fixedtext.h"

namespace {
const char *const kListingName = "mainThread";
const char *const kUnidentifiedName = "Hid Name";
const char *const kNoValidReply = "Keyboard Name";
const char *const kOpenError = "Open error";
constexpr unsigned char kCmdHandshake = 0x01;
constexpr unsigned char kCmdIdentify = 0x0D;
constexpr unsigned char kCmdSerial = 0x15;
constexpr int kOpenAttempts = 4;
// A first reply holding ":" is a build date left over from an earlier
// query; the query is repeated this many times, each blocking the GUI thread
// for the identification wait.
constexpr int kColonRetries = 3;
// Reports of other commands (status reports, key reports while the user
// types) read past on the listing's handle before giving up on a reply.
constexpr int kMaxSkippedReports = 16;
constexpr std::size_t kLightBacklogLimit = 30;

// Models whose light frames have 11 packets; every other keyboard sends 10.
bool hasElevenPacketFrames(const QString &model)
{
    static const QStringList models { "BX349", "BX390", "BX424", "BX403", "BX345", "BX404", "BX434", "BX409", "BX307" };
    return models.contains(model);
}

hidReport copyOf(const unsigned char *data, int length)
{
    hidReport packet {};
    std::memcpy(packet.data(), data, static_cast<std::size_t>(std::min(length, kHidReportSize)));
    return packet;
}

// The next report with the command, reading past others; false when the
// handle has nothing more (or only other commands).
bool readReportWithCommand(HidConnection &device, unsigned char command, hidReport *report, int *count)
{
    for (int i = 0; i <= kMaxSkippedReports; ++i) {
        report->fill(0);
        *count = device.read(report->data(), report->size(), 0);
        if (*count <= 0)
            return false;
        if ((*report)[1] == command)
            return true;
    }
    return false;
}

enum class BuildDateRead { Missing, Found, Invalid };

BuildDateRead readBuildDate(HidConnection &device, const identificationReply &reply, hidBuildDateInfo *record)
{
    hidReport report {};
    int count = 0;
    if (!readReportWithCommand(device, kCmdIdentify, &report, &count))
        return BuildDateRead::Missing;
    QString buildDate;
    if (!buildDateFromText(reportText(report.data(), count), &buildDate))
        return BuildDateRead::Invalid;
    const QString value = reply.valueText(buildDate);
    qCDebug(lcHid).noquote() << "------------------------------- Key:" << reply.keyText << "  Value:" << value;
    copyFixedText(record->keyText, reply.keyText.toLatin1().constData());
    copyFixedText(record->valueText, value.toLatin1().constData());
    return BuildDateRead::Found;
}

hidFirmwareInfo firmwareInfoOf(const identificationReply &reply, const QString &path)
{
    hidFirmwareInfo info;
    const auto field = [&](int i) { return reply.fields.value(i).toLatin1(); };
    copyFixedText(info.section0, field(0).constData());
    copyFixedText(info.section1, field(1).constData());
    copyFixedText(info.section2, field(2).constData());
    copyFixedText(info.section3, field(3).constData());
    copyFixedText(info.hidName, field(4).constData());
    copyFixedText(info.version, field(5).constData());
    copyFixedText(info.hidPath, path.toLatin1().constData());
    return info;
}

const supportHidInfo *findSupported(const QList<supportHidInfo> &supported, int vendorId, int productId)
{
    for (const supportHidInfo &item : supported) {
        if (parseHexId(item.Vid) == vendorId && parseHexId(item.Pid) == productId)
            return &item;
    }
    return nullptr;
}

hidStructInfo recordOf(const HidInterfaceInfo &info, const supportHidInfo &item)
{
    hidStructInfo record;
    record.vid = info.vendorId;
    record.pid = info.productId;
    copyFixedText(record.hidPath, info.path.toLatin1().constData());
    copyFixedText(record.manufacturer, info.manufacturer.toLatin1().constData());
    copyFixedText(record.product, info.product.toLatin1().constData());
    copyFixedText(record.hidName, kUnidentifiedName);
    record.type = item.type;
    return record;
}
} // namespace

MainHidInterFace::MainHidInterFace(int threadIndex, const QString &hidName, QObject *parent)
    : QThread(parent)
{
    if (!m_layerUse.isValid()) {
        qCWarning(lcHid) << "HID library could not be initialised:" << m_layerUse.initResult();
        return;
    }
    m_threadIndex = threadIndex;
    m_strHidName = hidName;
    setObjectName(QStringLiteral("hidChannel:%1").arg(hidName));
    if (hidName != QLatin1String(kListingName)) {
        m_shakeHandsTimer = new QTimer(this);
        connect(m_shakeHandsTimer, &QTimer::timeout, this, &MainHidInterFace::onShakeHandsRuning);
    }
}

MainHidInterFace::~MainHidInterFace()
{
    closeHid();
    wait();
}

int MainHidInterFace::openHid(const QString &hidPath)
{
    if (m_isOpen) {
        qCWarning(lcHid).noquote() << "openHid: the channel is already open on" << m_hidPath;
        return -1;
    }
    m_hidPath = hidPath;
    qCDebug(lcHid).noquote() << "________________________ MainHidInterFace hidOpenPath:" << hidPath;
    std::unique_ptr<HidConnection> handle = m_layerUse.isValid() ? m_layerUse.layer()->open(hidPath) : nullptr;
    if (!handle) {
        qCDebug(lcHid) << "Unable to open device\n";
        return -1;
    }
    qCDebug(lcHid) << "Open device success\n";
    {
        QMutexLocker writeTurn(&m_writeTurnMutex);
        QMutexLocker readTurn(&m_readTurnMutex);
        m_handle = std::move(handle);
    }
    m_reportId = reportIdForPath(hidPath);
    m_readSliceMs = std::max(1, hidTimings().readSliceMs);
    m_isOpen = true;

    unsigned char query[kHidReportSize] = { kReportIdDefault, kCmdSerial };
    if (sendCmd(query, kHidReportSize) == 0)
        qCDebug(lcHid)
            << "----------------------------------------- *** Inquire [Device SN  0x15] Successful *** ---------- ";
    else
        qCDebug(lcHid) << "---------- *** Inquire [Device SN] Failed *** ----------";
    m_ShakeHandsRunNum = 0;
    if (m_shakeHandsTimer)
        m_shakeHandsTimer->start(hidTimings().handshakeMs);
    emit sigOpenHidSuccessful();
    return 0;
}

int MainHidInterFace::sendCmd(unsigned char *report, int length)
{
    if (!m_isOpen || !report || length <= 0)
        return -1;
    if (m_reportId == kReportIdCollection6)
        report[0] = kReportIdCollection6;
    try {
        const hidReport packet = copyOf(report, length);
        QMutexLocker lock(&m_cmdMutex);
        m_cmdQueue.push_back(packet);
    } catch (const std::bad_alloc &) {
        qCWarning(lcHid) << "sendCmd: out of memory, report not queued";
        return -1;
    }
    wakeWriter();
    return 0;
}

bool MainHidInterFace::closesFrame(int pending) const
{
    if (m_lightingMode == 1)
        return pending >= 1;
    // ">=" rather than "==": a device type or model that changes while a
    // frame is open still ends that frame instead of growing it for ever.
    return pending >= (hasElevenPacketFrames(hidName()) ? 10 : 9);
}

int MainHidInterFace::sendLightData(unsigned char *packet, int length)
{
    if (!m_isOpen || !packet || length <= 0)
        return -1;
    if (m_reportId == kReportIdCollection6)
        packet[0] = kReportIdCollection6;
    QMutexLocker lock(&m_lightDataMutex);
    const int pending = static_cast<int>(m_lightDataQueue.size());
    if (pending == 0)
        m_isFrameOpen = true;
    if (!m_isLightDataOutput || !m_isFrameOpen)
        return pending;
    try {
        m_lightDataQueue.push_back(copyOf(packet, length));
    } catch (const std::bad_alloc &) {
        qCWarning(lcHid) << "sendLightData: out of memory, packet not queued";
        return -1;
    }
    if (closesFrame(pending))
        m_isFrameOpen = false;
    lock.unlock();
    wakeWriter();
    return 0;
}

int MainHidInterFace::closeHid()
{
    if (!m_isOpen)
        return 0;
    m_isOpen = false;
    {
        // No turn is using the handle while it goes.
        QMutexLocker writeTurn(&m_writeTurnMutex);
        QMutexLocker readTurn(&m_readTurnMutex);
        m_handle.reset();
    }
    m_isSnReceived = false;
    if (m_shakeHandsTimer && m_shakeHandsTimer->isActive()) {
        m_shakeHandsTimer->stop();
        m_ShakeHandsRunNum = 0;
    }
    wakeWriter();
    if (QThread::currentThread() != this)
        wait();
    return 0;
}

void MainHidInterFace::drainCommands(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (m_isOpen && pendingCommands() > 0 && clock.elapsed() < timeoutMs)
        QThread::msleep(2);
}

void MainHidInterFace::clearLightData()
{
    QMutexLocker lock(&m_lightDataMutex);
    m_lightDataQueue.clear();
}

int MainHidInterFace::pendingLightData() const
{
    QMutexLocker lock(&m_lightDataMutex);
    return static_cast<int>(m_lightDataQueue.size());
}

int MainHidInterFace::pendingCommands() const
{
    QMutexLocker lock(&m_cmdMutex);
    return static_cast<int>(m_cmdQueue.size());
}

QString MainHidInterFace::hidName() const
{
    QMutexLocker lock(&m_nameMutex);
    return m_strHidName;
}

void MainHidInterFace::setHidName(const QString &hidName)
{
    {
        QMutexLocker lock(&m_nameMutex);
        m_strHidName = hidName;
    }
    qCDebug(lcHid).noquote() << "---------- *** [updateInvalid24G_Hid] AAA *** ---------- m_threadIndex:"
                             << m_threadIndex << "  m_strHidName:" << hidName;
}

void MainHidInterFace::onShakeHandsRuning()
{
    unsigned char report[kHidReportSize]
        = { kReportIdDefault, kCmdHandshake, 0, 0, 0, 0x01, static_cast<unsigned char>(m_isAppMode ? 0 : 1) };
    if (sendCmd(report, kHidReportSize) < 0)
        qCDebug(lcHid).noquote() << "---------- *** ShakeHands Failed [MainHidInterFace] *** ---------- m_strHidName:"
                                 << hidName() << "  Stop_m_ShakeHandsRunNum:" << m_ShakeHandsRunNum;
}

void MainHidInterFace::onTimeout() { }

// ---- channel threads ----

void MainHidInterFace::run()
{
    QThread *writer = QThread::create([this] { writeLoop(); });
    writer->setObjectName(objectName() + QStringLiteral(":writer"));
    writer->start();
    readLoop();
    wakeWriter();
    writer->wait();
    delete writer;
}

// Read turns: each waits in the layer's read until the device sends a
// report or a slice passes, then hands the report out.
void MainHidInterFace::readLoop()
{
    while (m_isOpen) {
        hidReport report {};
        const int count = readTurn(&report);
        if (count > 0)
            deliverReport(report, count);
        else if (count < 0)
            waitAfterReadError();
    }
}

int MainHidInterFace::readTurn(hidReport *report)
{
    QMutexLocker turn(&m_readTurnMutex);
    if (!m_isOpen || !m_handle)
        return 0;
    return m_handle->read(report->data(), report->size(), m_readSliceMs);
}

// A failing read (an unplugged device fails at once) is ignored; the
// reader waits a slice before it tries again instead of spinning.
void MainHidInterFace::waitAfterReadError()
{
    QMutexLocker lock(&m_wakeMutex);
    if (m_isOpen)
        m_wakeCondition.wait(&m_wakeMutex, QDeadlineTimer(m_readSliceMs.load(), Qt::PreciseTimer));
}

// Emitted outside the turn mutexes, so a receiver connected directly may
// even close the channel.
void MainHidInterFace::deliverReport(const hidReport &report, int count)
{
    const QByteArray data = zeroFilledReport(report.data(), count);
    if (static_cast<unsigned char>(data[1]) == kCmdSerial) {
        m_isSnReceived = true;
        qCDebug(lcHid) << "------------------------------------ *** [hid_read  Read  0x15] *** "
                          "------------------------------------";
        emit sigHidSnGetOver(this, data, hidName());
    }
    emit sigHidDataArrived(data, count, m_threadIndex);
}

// Write turns, one packet each, for as long as there is something to write;
// then the writer sleeps until a report is queued or the channel closes.
void MainHidInterFace::writeLoop()
{
    while (m_isOpen) {
        const WriteOutcome outcome = writeTurn();
        if (outcome.lightWritten && outcome.result < 0)
            emit sigHidWriteErrorInfo(
                QStringLiteral("hid_write lightData ERROR:[%1] %2").arg(outcome.result).arg(outcome.errorText));
        if (!outcome.wrote)
            waitForWork();
    }
}

MainHidInterFace::WriteOutcome MainHidInterFace::writeTurn()
{
    WriteOutcome outcome;
    QMutexLocker turn(&m_writeTurnMutex);
    if (!m_isOpen || !m_handle)
        return outcome;
    hidReport packet;
    if (takeCommand(&packet)) {
        m_handle->write(packet.data(), packet.size()); // a failed command write is not reported
        outcome.wrote = true;
        return outcome;
    }
    if (!takeLightPacket(&packet))
        return outcome;
    outcome.wrote = outcome.lightWritten = true;
    outcome.result = m_handle->write(packet.data(), packet.size());
    if (outcome.result < 0)
        outcome.errorText = m_handle->errorText();
    afterLightWrite();
    return outcome;
}

bool MainHidInterFace::takeCommand(hidReport *packet)
{
    QMutexLocker lock(&m_cmdMutex);
    if (m_cmdQueue.empty())
        return false;
    *packet = m_cmdQueue.front();
    m_cmdQueue.pop_front();
    return true;
}

// Only packets of a complete frame leave, and only while light output is on.
bool MainHidInterFace::takeLightPacket(hidReport *packet)
{
    QMutexLocker lock(&m_lightDataMutex);
    if (m_lightDataQueue.empty() || !m_isLightDataOutput || m_isFrameOpen)
        return false;
    *packet = m_lightDataQueue.front();
    m_lightDataQueue.pop_front();
    return true;
}

void MainHidInterFace::afterLightWrite()
{
    QMutexLocker lock(&m_lightDataMutex);
    if (m_lightDataQueue.size() > kLightBacklogLimit)
        m_lightDataQueue.clear();
    if (m_isClearLightData.exchange(false))
        m_lightDataQueue.clear();
}

// Producers wake the writer. Light data held back (its frame still open, or
// light output switched off by a plain store) is looked at again after a
// slice, so a change of the output flag alone is noticed too.
void MainHidInterFace::waitForWork()
{
    const bool lightHeldBack = pendingLightData() > 0;
    QMutexLocker lock(&m_wakeMutex);
    if (!m_wakePending && m_isOpen) {
        if (lightHeldBack)
            m_wakeCondition.wait(&m_wakeMutex, QDeadlineTimer(m_readSliceMs.load(), Qt::PreciseTimer));
        else
            m_wakeCondition.wait(&m_wakeMutex);
    }
    m_wakePending = false;
}

void MainHidInterFace::wakeWriter()
{
    QMutexLocker lock(&m_wakeMutex);
    m_wakePending = true;
    m_wakeCondition.wakeAll();
}

// ---- device listing (GUI thread) ----

void MainHidInterFace::getHidList(int mode)
{
    if (mode != FullList && mode != InsertList && mode != RemoveList) {
        qCWarning(lcHid) << "getHidList: unknown mode" << mode;
        return;
    }
    m_isGetHidList = true;
    if (mode == FullList) {
        m_hidStructInfoMap.clear();
        m_buildDateMap.clear();
        m_hidFirmwareInfoMap.clear();
    }
    const QStringList present = matchSupportedDevices(mode);
    QStringList settled;
    if (mode == FullList) {
        for (const QString &path : present) {
            if (identifyPath(path))
                settled.append(path);
        }
    } else {
        // Every listing forgets the devices that are gone; an insert listing
        // identifies every new one, a removal listing leaves new ones for
        // the insert listing that follows.
        dropVanishedPaths(present);
        for (const QString &path : present) {
            if (m_hidPathList.contains(path) || (mode == InsertList && identifyPath(path)))
                settled.append(path);
        }
    }
    rebuildLists();
    m_hidPathList = settled;
    qCDebug(lcHid).noquote() << "\n\n---------------------------------------------------- ***** [ Main_thread Get hid "
                                "list over ] ****** ---------------------------------------------------- hid Num:"
                             << m_hidPathList.size() << "\n\n";
    emit sigGetHidListSuccessful();
    m_isGetHidList = false;
}

// The qualifying interfaces of supported devices, each path once, in
// enumeration order; records for the paths the mode will identify.
QStringList MainHidInterFace::matchSupportedDevices(int mode)
{
    QStringList present;
    if (!m_layerUse.isValid())
        return present;
    const QList<supportHidInfo> supported = DDataManager::instance()->m_supportHidList;
    for (const HidInterfaceInfo &info : m_layerUse.layer()->enumerate()) {
        if (present.contains(info.path) || !hidInterfaceQualifies(info.path, info.interfaceNumber))
            continue;
        const supportHidInfo *item = findSupported(supported, info.vendorId, info.productId);
        if (!item)
            continue;
        if (info.path.toLatin1().size() >= int(sizeof(hidStructInfo::hidPath))) {
            qCWarning(lcHid).noquote() << "Device path too long, device ignored:" << info.path;
            continue;
        }
        qCDebug(lcHid).noquote() << "-------------------------- ************** vidNum:" << info.vendorId
                                 << " pidNum : " << info.productId << "  nucName:" << item->nucName;
        present.append(info.path);
        if (mode == FullList || (mode == InsertList && !m_hidPathList.contains(info.path)))
            m_hidStructInfoMap.insert(info.path, recordOf(info, *item));
    }
    return present;
}

bool MainHidInterFace::identifyPath(const QString &path)
{
    ++m_inquireNum;
    const QString model = getHidDeviceInfo(path);
    const auto record = m_hidStructInfoMap.find(path);
    if (!m_hidNameList.contains(model) || record == m_hidStructInfoMap.end()) {
        qCDebug(lcHid).noquote() << "Device not listed:" << path << "answered" << model;
        forgetPath(path);
        return false;
    }
    QString idCode;
    const auto buildDate = m_buildDateMap.constFind(path);
    if (buildDate != m_buildDateMap.constEnd()) {
        const QString key = QString::fromLatin1(buildDate->keyText);
        const int dash = key.indexOf(QLatin1Char('-'));
        const int comma = key.indexOf(QLatin1Char(','));
        if (dash >= 0 && comma > dash)
            idCode = key.mid(dash + 1, comma - dash - 1);
    }
    copyFixedText(record->hidName, model.toLatin1().constData());
    copyFixedText(record->idCode, idCode.toLatin1().constData());
    return true;
}

void MainHidInterFace::forgetPath(const QString &path)
{
    m_hidStructInfoMap.remove(path);
    m_buildDateMap.remove(path);
    m_hidFirmwareInfoMap.remove(path);
}

void MainHidInterFace::dropVanishedPaths(const QStringList &present)
{
    for (const QString &path : qAsConst(m_hidPathList)) {
        if (!present.contains(path)) {
            qCDebug(lcHid).noquote() << "Device gone:" << path;
            forgetPath(path);
        }
    }
}

void MainHidInterFace::rebuildLists()
{
    m_hidStructInfoList = m_hidStructInfoMap.values();
    m_hidFirmwareInfoList = m_hidFirmwareInfoMap.values();
    m_firmwareInfoMap.clear();
    for (const hidBuildDateInfo &date : qAsConst(m_buildDateMap))
        m_firmwareInfoMap.insert(QString::fromLatin1(date.keyText), QString::fromLatin1(date.valueText));
}

QString MainHidInterFace::getHidDeviceInfo(const QString &hidPath)
{
    std::unique_ptr<HidConnection> device;
    for (int attempt = 0; attempt < kOpenAttempts && !device && m_layerUse.isValid(); ++attempt)
        device = m_layerUse.layer()->open(hidPath);
    if (!device) {
        qCDebug(lcHid) << "\nUnable to open Hid\n";
        DDataManager::instance()->writeLog(
            QStringLiteral("Get hid device info start: [Open_path - Unable to open Hid]"));
        return QString::fromLatin1(kOpenError);
    }
    QByteArray text;
    identificationReply reply;
    if (!queryIdentification(*device, hidPath, &text) || !identificationReply::parse(text, m_inquireNum, &reply)) {
        qCDebug(lcHid).noquote() << "No valid identification reply:" << hidPath << text;
        return QString::fromLatin1(kNoValidReply);
    }
    hidBuildDateInfo buildDate;
    const BuildDateRead dateRead = readBuildDate(*device, reply, &buildDate);
    if (dateRead == BuildDateRead::Invalid) {
        qCDebug(lcHid).noquote() << "No valid build date after the identification of" << hidPath;
        return QString::fromLatin1(kNoValidReply);
    }
    m_hidFirmwareInfoMap.insert(hidPath, firmwareInfoOf(reply, hidPath));
    if (dateRead == BuildDateRead::Found)
        m_buildDateMap.insert(hidPath, buildDate);
    else
        m_buildDateMap.remove(hidPath);
    return reply.model;
}

bool MainHidInterFace::queryIdentification(HidConnection &device, const QString &path, QByteArray *text)
{
    hidReport query {};
    query[0] = reportIdForPath(path);
    query[1] = kCmdIdentify;
    for (int attempt = 0; attempt <= kColonRetries; ++attempt) {
        device.write(query.data(), query.size());
        QThread::msleep(static_cast<unsigned long>(std::max(0, hidTimings().identificationWaitMs)));
        hidReport reply {};
        int count = 0;
        if (!readReportWithCommand(device, kCmdIdentify, &reply, &count))
            return false;
        *text = reportText(reply.data(), count);
        if (!text->contains(':'))
            return true;
        DDataManager::instance()->writeLog(
            QStringLiteral("Get hid device info start: [ReadFile 0x0d - Read_InfoError goto Loop]"));
    }
    return false;
}

void MainHidInterFace::updateInvalid24G_Hid(const QString &hidPath, const QString &hidName)
{
    const QByteArray name = hidName.toLatin1();
    const auto record = m_hidStructInfoMap.find(hidPath);
    if (record != m_hidStructInfoMap.end())
        copyFixedText(record->hidName, name.constData());
    else
        qCDebug(lcHid).noquote() << "updateInvalid24G_Hid: no device listed on" << hidPath;
    const auto firmware = m_hidFirmwareInfoMap.find(hidPath);
    if (firmware != m_hidFirmwareInfoMap.end())
        copyFixedText(firmware->hidName, name.constData());
    m_hidFirmwareInfoList = m_hidFirmwareInfoMap.values();
    {
        QMutexLocker lock(&m_nameMutex);
        m_strHidName = hidName;
    }
    qCDebug(lcHid).noquote() << "---------- *** [updateInvalid24G_Hid] *** ---------- m_threadIndex:" << m_threadIndex
                             << "  m_strHidName:" << hidName;
}
