// The device listing: matching the enumeration against the supported-device
// list, and the 0x0D identification of each new device.
#include "devicelisting.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include <QThread>
#include <QVector>

#include "app/ddatamanager.h"
#include "hid/hidcommands.h"
#include "hid/hidlayer.h"
#include "hid/hidlog.h"
#include "hid/hidreport.h"
#include "hid/hidtimings.h"
#include "hid/identificationreply.h"
#include "store/fixedtext.h"
#include "store/recordtext.h"

namespace {
const char *const kUnidentifiedName = "Hid Name";
const char *const kNoValidReply = "Keyboard Name";
const char *const kOpenError = "Open error";
constexpr int kOpenAttempts = 4;
// A first reply holding ":" is a build date left over from an earlier
// query; the query is repeated this many times, each costing the
// identification wait.
constexpr int kColonRetries = 3;
// Reports of other commands (status reports, key reports while the user
// types) read past on the listing's handle before giving up on a reply.
constexpr int kMaxSkippedReports = 16;

// A device's text (its path, its product string) for one log line: every
// byte outside printable ASCII and the backslash as \xHH, cut at 96 bytes.
QString logSafe(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    QString safe;
    for (int i = 0; i < bytes.size() && i < 96; ++i) {
        const auto byte = static_cast<unsigned char>(bytes.at(i));
        if (byte >= 0x20 && byte < 0x7F && byte != '\\')
            safe += QLatin1Char(char(byte));
        else
            safe += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
    }
    return bytes.size() > 96 ? safe + QStringLiteral("...") : safe;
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
    // Device texts quoted: control characters in them are shown escaped.
    qCDebug(lcHid) << "------------------------------- Key:" << reply.keyText << "  Value:" << value;
    setRecordText(record->keyText, reply.keyText);
    setRecordText(record->valueText, value);
    return BuildDateRead::Found;
}

// The first valid 0x0D reply text; false when none came.
bool queryIdentification(HidConnection &device, const QString &path, QByteArray *text)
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

hidFirmwareInfo firmwareInfoOf(const identificationReply &reply, const QString &path)
{
    hidFirmwareInfo info;
    const auto field = [&](int i) { return reply.fields.value(i); };
    setRecordText(info.section0, field(0));
    setRecordText(info.section1, field(1));
    setRecordText(info.section2, field(2));
    setRecordText(info.section3, field(3));
    setRecordText(info.hidName, field(4));
    setRecordText(info.version, field(5));
    setRecordText(info.hidPath, path);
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
    setRecordText(record.hidPath, info.path);
    setRecordText(record.manufacturer, info.manufacturer);
    setRecordText(record.product, info.product);
    copyFixedText(record.hidName, kUnidentifiedName);
    record.type = item.type;
    return record;
}
} // namespace

void hidDeviceListing::listDevices(int mode, const QList<supportHidInfo> &supported)
{
    if (mode == FullList) {
        m_hidStructInfoMap.clear();
        m_buildDateMap.clear();
        m_hidFirmwareInfoMap.clear();
        m_pathRank.clear();
    }
    const QStringList present = matchSupportedDevices(mode, supported);
    // Every listing forgets the devices that are gone; a full or insert
    // listing identifies every new one, a removal listing leaves new ones
    // for the insert listing that follows.
    if (mode != FullList)
        dropVanishedPaths(present);
    QStringList toIdentify;
    for (const QString &path : present) {
        if (mode == FullList || (mode == InsertList && !m_hidPathList.contains(path)))
            toIdentify.append(path);
    }
    QStringList missed;
    const QStringList identified = identifyPaths(toIdentify, &missed);
    countMisses(present, toIdentify, missed);
    QStringList settled;
    for (const QString &path : present) {
        if (identified.contains(path) || (mode != FullList && m_hidPathList.contains(path)))
            settled.append(path);
    }
    rebuildLists();
    m_hidPathList = settled;
    qCDebug(lcHid).noquote() << "\n\n---------------------------------------------------- ***** [ Main_thread Get hid "
                                "list over ] ****** ---------------------------------------------------- hid Num:"
                             << m_hidPathList.size() << "\n\n";
}

// The qualifying interfaces of supported devices, each path once, in
// enumeration order; records for the paths the mode will identify.
QStringList hidDeviceListing::matchSupportedDevices(int mode, const QList<supportHidInfo> &supported)
{
    QStringList present;
    if (!m_listingLayer)
        return present;
    for (const HidInterfaceInfo &info : m_listingLayer->enumerate()) {
        if (present.contains(info.path) || !hidInterfaceQualifies(info.path, info.interfaceNumber))
            continue;
        const supportHidInfo *item = findSupported(supported, info.vendorId, info.productId);
        if (!item)
            continue;
        if (info.path.toUtf8().size() >= int(sizeof(hidStructInfo::hidPath))) {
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
// Asks the paths side by side and keeps the answers in the paths' order;
// the paths that were identified as a known model.
QStringList hidDeviceListing::identifyPaths(const QStringList &paths, QStringList *missed)
{
    const int firstQuery = m_inquireNum + 1;
    m_inquireNum += paths.size();
    QVector<deviceIdentity> found(paths.size());
    // The first path is asked here, the others each on a thread of their
    // own; every thread writes only its own slot of found.
    std::vector<std::unique_ptr<QThread>> askers;
    for (int i = 1; i < paths.size(); ++i) {
        deviceIdentity *slot = &found[i];
        HidLayer *layer = m_listingLayer;
        const QString path = paths.at(i);
        const int query = firstQuery + i;
        askers.emplace_back(QThread::create([slot, layer, path, query] { *slot = queryDevice(layer, path, query); }));
        askers.back()->setObjectName(QStringLiteral("hidIdentify"));
        askers.back()->start();
    }
    if (!paths.isEmpty())
        found[0] = queryDevice(m_listingLayer, paths.first(), firstQuery);
    for (const auto &asker : askers)
        asker->wait();

    QStringList identified;
    for (int i = 0; i < paths.size(); ++i) {
        const QString record = m_hidStructInfoMap.contains(paths.at(i))
            ? recordText(m_hidStructInfoMap.value(paths.at(i)).product)
            : QString();
        if (settleIdentity(paths.at(i), found.at(i))) {
            identified.append(paths.at(i));
        } else if (found.at(i).answer == QLatin1String(kOpenError)
            || found.at(i).answer == QLatin1String(kNoValidReply)) {
            missed->append(paths.at(i));
            m_missedProducts.insert(paths.at(i), record);
        }
    }
    return identified;
}

// A device that may answer later (busy, still starting) is asked again
// after a pause; one that answered with a model the program does not know
// is not.
void hidDeviceListing::countMisses(const QStringList &present, const QStringList &asked, const QStringList &missed)
{
    for (auto it = m_missedPaths.begin(); it != m_missedPaths.end();) {
        const bool answered = asked.contains(it.key()) && !missed.contains(it.key());
        if (!present.contains(it.key()) || answered) {
            m_missedProducts.remove(it.key());
            it = m_missedPaths.erase(it);
        } else {
            ++it;
        }
    }
    for (const QString &path : missed) {
        const int misses = ++m_missedPaths[path];
        if (misses <= kListingRetries) {
            qCDebug(lcHid).noquote() << "Device" << logSafe(path) << "missed its identification; asked again later";
        } else if (misses == kListingRetries + 1) {
            qCWarning(lcHid).noquote() << "Device" << logSafe(m_missedProducts.value(path)) << "on" << logSafe(path)
                                       << "could not be opened or did not answer its identification; it is not "
                                          "listed until the devices change";
        }
    }
}

int hidDeviceListing::retryPauseMs() const
{
    int fewest = INT_MAX;
    for (int misses : m_missedPaths) {
        if (misses <= kListingRetries)
            fewest = std::min(fewest, misses);
    }
    if (fewest == INT_MAX)
        return -1;
    return std::max(1, hidTimings().listingRetryMs) << (fewest - 1);
}

bool hidDeviceListing::settleIdentity(const QString &path, const deviceIdentity &identity)
{
    keepIdentity(path, identity);
    const QString &model = identity.answer;
    const auto record = m_hidStructInfoMap.find(path);
    if (!m_hidNameList.contains(model) || record == m_hidStructInfoMap.end()) {
        qCDebug(lcHid) << "Device not listed:" << path << "answered" << model;
        forgetPath(path);
        return false;
    }
    QString idCode;
    const auto buildDate = m_buildDateMap.constFind(path);
    if (buildDate != m_buildDateMap.constEnd()) {
        const QString key = recordText(buildDate->keyText);
        const int dash = key.indexOf(QLatin1Char('-'));
        const int comma = key.indexOf(QLatin1Char(','));
        if (dash >= 0 && comma > dash)
            idCode = key.mid(dash + 1, comma - dash - 1);
    }
    setRecordText(record->hidName, model);
    setRecordText(record->idCode, idCode);
    if (!m_pathRank.contains(path)) {
        if (!m_arrivalKeys.contains(model))
            m_arrivalKeys.append(model);
        m_pathRank.insert(path, m_arrivalKeys.indexOf(model));
    }
    return true;
}

// A valid reply replaces what the path had; anything else leaves it.
void hidDeviceListing::keepIdentity(const QString &path, const deviceIdentity &identity)
{
    if (!identity.replied)
        return;
    m_hidFirmwareInfoMap.insert(path, identity.firmware);
    if (identity.hasBuildDate)
        m_buildDateMap.insert(path, identity.buildDate);
    else
        m_buildDateMap.remove(path);
}

void hidDeviceListing::forgetPath(const QString &path)
{
    m_hidStructInfoMap.remove(path);
    m_buildDateMap.remove(path);
    m_hidFirmwareInfoMap.remove(path);
    m_pathRank.remove(path);
}

void hidDeviceListing::dropVanishedPaths(const QStringList &present)
{
    for (const QString &path : qAsConst(m_hidPathList)) {
        if (!present.contains(path)) {
            qCDebug(lcHid).noquote() << "Device gone:" << path;
            forgetPath(path);
        }
    }
}

void hidDeviceListing::rebuildLists()
{
    m_hidStructInfoList = m_hidStructInfoMap.values();
    // Paths sort by how the system numbers them, which changes with every
    // replug; devices of the same kind keep their path order among themselves.
    std::stable_sort(
        m_hidStructInfoList.begin(), m_hidStructInfoList.end(), [this](const hidStructInfo &a, const hidStructInfo &b) {
            return m_pathRank.value(recordText(a.hidPath), INT_MAX) < m_pathRank.value(recordText(b.hidPath), INT_MAX);
        });
    m_hidFirmwareInfoList = m_hidFirmwareInfoMap.values();
    m_firmwareInfoMap.clear();
    for (const hidBuildDateInfo &date : qAsConst(m_buildDateMap))
        m_firmwareInfoMap.insert(recordText(date.keyText), recordText(date.valueText));
}

QString hidDeviceListing::getHidDeviceInfo(const QString &hidPath)
{
    const deviceIdentity identity = queryDevice(m_listingLayer, hidPath, m_inquireNum);
    keepIdentity(hidPath, identity);
    return identity.answer;
}

hidDeviceListing::deviceIdentity hidDeviceListing::queryDevice(HidLayer *layer, const QString &hidPath, int queryNumber)
{
    deviceIdentity identity;
    std::unique_ptr<HidConnection> device;
    for (int attempt = 0; attempt < kOpenAttempts && !device && layer; ++attempt)
        device = layer->open(hidPath);
    if (!device) {
        qCDebug(lcHid) << "\nUnable to open Hid\n";
        DDataManager::instance()->writeLog(
            QStringLiteral("Get hid device info start: [Open_path - Unable to open Hid]"));
        identity.answer = QString::fromLatin1(kOpenError);
        return identity;
    }
    identity.answer = QString::fromLatin1(kNoValidReply);
    QByteArray text;
    identificationReply reply;
    if (!queryIdentification(*device, hidPath, &text) || !identificationReply::parse(text, queryNumber, &reply)) {
        qCDebug(lcHid) << "No valid identification reply:" << hidPath << text;
        return identity;
    }
    const BuildDateRead dateRead = readBuildDate(*device, reply, &identity.buildDate);
    if (dateRead == BuildDateRead::Invalid) {
        qCDebug(lcHid).noquote() << "No valid build date after the identification of" << hidPath;
        return identity;
    }
    identity.replied = true;
    identity.firmware = firmwareInfoOf(reply, hidPath);
    identity.hasBuildDate = dateRead == BuildDateRead::Found;
    identity.answer = reply.model;
    return identity;
}

void hidDeviceListing::renameDevice(const QString &hidPath, const QString &hidName)
{
    const auto record = m_hidStructInfoMap.find(hidPath);
    if (record != m_hidStructInfoMap.end())
        setRecordText(record->hidName, hidName);
    else
        qCDebug(lcHid).noquote() << "updateInvalid24G_Hid: no device listed on" << hidPath;
    const auto firmware = m_hidFirmwareInfoMap.find(hidPath);
    if (firmware != m_hidFirmwareInfoMap.end())
        setRecordText(firmware->hidName, hidName);
    m_hidFirmwareInfoList = m_hidFirmwareInfoMap.values();
}
