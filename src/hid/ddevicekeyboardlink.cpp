// The device link: dispatches a device's reports and sends its commands.
#include "ddevicekeyboardlink.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>

#include "app/ddatamanager.h"
#include "app/settledsave.h"
#include "hid/ddevicehidcmdsend.h"
#include "hid/hidcommands.h"
#include "hid/hidlog.h"
#include "hid/hidtimings.h"
#include "hid/identificationreply.h"
#include "hid/lighteffects.h"
#include "hid/mainhidinterface.h"
#include "hid/playmacrothread.h"
#include "store/deviceprofilepath.h"
#include "store/fixedtext.h"
#include "store/recordtext.h"
#include "store/xmlinterface.h"

namespace {
const char *const kDongleName = "Dongle";

// A stored program, started on its own: it outlives the key press and the
// program. An application bundle on macOS is opened as such.
bool startDetached(const QString &path)
{
    if (path.trimmed().isEmpty())
        return false;
#ifdef Q_OS_MACOS
    if (path.endsWith(QLatin1String(".app")))
        return QProcess::startDetached(QStringLiteral("open"), { path });
#endif
    return QProcess::startDetached(path, {});
}

bool sameLight(const colorInfoData &a, const colorInfoData &b)
{
    return a.ledKeyboardOrSide == b.ledKeyboardOrSide && a.ledType == b.ledType && a.ledBrightness == b.ledBrightness
        && a.ledSpeed == b.ledSpeed && a.ledModeR == b.ledModeR && a.ledModeG == b.ledModeG && a.ledModeB == b.ledModeB
        && a.ledBgR == b.ledBgR && a.ledBgG == b.ledBgG && a.ledBgB == b.ledBgB && a.ledDirection == b.ledDirection
        && a.ledModeType == b.ledModeType && a.ledOpenOrClose == b.ledOpenOrClose && a.ledUpdate == b.ledUpdate;
}
} // namespace

// What the key-function engine does, carried out by the link. Called under
// the engine lock, on the reader thread or the GUI thread: answers are
// queued on the channel at once (in the engine's order), everything else
// is collected as GUI work and run once the lock is released.
class DDeviceKeyboardLink::engineOutput : public keyFunctionOutput
{
public:
    explicit engineOutput(DDeviceKeyboardLink &link)
        : m_link(link)
    {
    }
    void writeSixKey(const unsigned char keys[8]) override
    {
        std::array<unsigned char, 8> copy;
        std::copy(keys, keys + copy.size(), copy.begin());
        answer([link = &m_link, copy] {
            if (link->m_hidCmdSend)
                link->m_hidCmdSend->writeSixKey(copy.data());
        });
    }
    void writeConsumer(const unsigned char mask[4]) override
    {
        std::array<unsigned char, 4> copy;
        std::copy(mask, mask + copy.size(), copy.begin());
        answer([link = &m_link, copy] {
            if (link->m_hidCmdSend)
                link->m_hidCmdSend->sendMultimediaWebToolData(copy.data());
        });
    }
    void writeMouseKey(const unsigned char data[2]) override
    {
        std::array<unsigned char, 2> copy { data[0], data[1] };
        answer([link = &m_link, copy] {
            if (link->m_hidCmdSend)
                link->m_hidCmdSend->writeMouseKey(copy.data());
        });
    }
    void echoMouseReport(const hidReport &report) override
    {
        answer([link = &m_link, report] {
            hidReport copy = report;
            if (link->m_hidInterFace)
                link->m_hidInterFace->sendCmd(copy.data(), kHidReportSize);
        });
    }
    void changeProfile(int profileIndex) override
    {
        gui([link = &m_link, profileIndex] { emit link->sigCustomEventChangProfile(profileIndex); });
    }
    void mouseDpiKey() override
    {
        gui([link = &m_link] { emit link->sigMouseTriggeredDPIkey(); });
    }
    void sniperKey(bool pressed) override
    {
        gui([link = &m_link, pressed] { emit link->sigMouseActivatesSniperKey(pressed); });
    }
    void macro(int mode, int repeatNum, int macroIndex, int keyId, int press) override
    {
        gui([=, link = &m_link] { link->startMacro(mode, repeatNum, macroIndex, keyId, press); });
    }
    // The paste chord the engine puts next is held back until the text is
    // on the clipboard, which only the GUI thread can do.
    void putOnClipboard(const QString &text) override
    {
        m_link.m_heldAnswers.emplace_back();
        gui([link = &m_link, text] {
            if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
                QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
            else
                qCWarning(lcHid) << "Text key: no clipboard in this process";
            link->releaseAnswersHeldForClipboard();
        });
    }
    bool launchApplication(const QString &path) override
    {
        gui([path] {
            if (startDetached(path))
                qCDebug(lcHid).noquote() << "Launch application started:" << path;
            else
                qCWarning(lcHid).noquote() << "Launch application failed:" << path;
        });
        return true;
    }
    void keyPressLight(int row, int column) override
    {
        gui([link = &m_link, row, column] {
            if (link->m_lightDealMain)
                link->m_lightDealMain->keyBoardPress(row, column);
        });
    }
    void mouseKeyLight() override
    {
        gui([link = &m_link] {
            if (link->m_mouseLightDealMain)
                link->m_mouseLightDealMain->mouseKeyPress();
        });
    }
    void mouseDpiLight() override
    {
        gui([link = &m_link] {
            if (link->m_mouseLightDealMain)
                link->m_mouseLightDealMain->mouseTriggeredDPIkey();
        });
    }
    void releaseLater(std::shared_ptr<const void> held) override
    {
        gui([held = std::move(held)] {});
    }
    void warnLater(const QString &line) override
    {
        gui([line] { qCWarning(lcHid).noquote() << line; });
    }

private:
    template <typename Write> void answer(Write &&write)
    {
        if (m_link.m_heldAnswers.empty())
            write();
        else
            m_link.m_heldAnswers.emplace_back(std::forward<Write>(write));
    }
    template <typename Work> void gui(Work &&work) { m_link.m_pendingEffects.emplace_back(std::forward<Work>(work)); }

    DDeviceKeyboardLink &m_link;
};

DDeviceKeyboardLink::DDeviceKeyboardLink(int threadIndex, QObject *parent)
    : QObject(parent)
    , m_threadIndex(threadIndex)
    , m_engineOutput(std::make_unique<engineOutput>(*this))
    , m_keyEngine(std::make_unique<keyFunctionEngine>(*m_engineOutput))
{
    for (int zone : { 0, 1 }) {
        m_lightSaves[zone] = new SettledSave([this, zone] { saveLightConfig(zone); }, this);
        m_lightSaves[zone]->readAhead([this] { return QList<QByteArray> { m_profileXmlPath }; });
    }
    m_keyEngine->neverReadFiles();
    m_firstKeysTimer = new QTimer(this);
    m_firstKeysTimer->setSingleShot(true);
    connect(m_firstKeysTimer, &QTimer::timeout, this, &DDeviceKeyboardLink::answerFirstKeys);
}

DDeviceKeyboardLink::~DDeviceKeyboardLink()
{
    stopAllMacroThread();
    if (m_hidInterFace) {
        m_hidInterFace->disconnect(this);
        m_hidInterFace->closeHid();
    }
    delete m_hidInterFace;
    delete m_hidCmdSend;
}

void DDeviceKeyboardLink::setXmlPath(xmlInterface *store, const char *profilePath)
{
    flushPendingSaves(); // into the file it was reported for
    m_xmlInterface = store;
    m_profileXmlPath = profilePath ? QByteArray(profilePath) : QByteArray();
    // Read outside the engine lock (keys keep being answered meanwhile) and
    // handed to the engine, which keeps it while the store rebuilds its own.
    std::shared_ptr<const keyItemIndex> index;
    if (m_xmlInterface && !m_profileXmlPath.isEmpty()) {
        bool pending = false;
        index = m_xmlInterface->keyItemIndexOf(m_profileXmlPath.constData(), true, &pending);
    }
    effectList effects;
    {
        std::lock_guard<inheritingMutex> lock(m_engineMutex);
        m_keyEngine->setProfile(m_xmlInterface, m_profileXmlPath, m_profileIndex, std::move(index));
        effects.swap(m_pendingEffects);
    }
    runEffects(std::move(effects));
    // The device page sets the profile index right after the file, and the
    // first keys wait for that (setProfileIndex answers them); a caller that
    // sets no index has them answered once back in the event loop. Without
    // a file there is nothing to wait for.
    if (m_profileXmlPath.isEmpty())
        answerFirstKeys();
    else if (m_firstKeysTimer->isActive())
        QMetaObject::invokeMethod(this, &DDeviceKeyboardLink::answerFirstKeys, Qt::QueuedConnection);
}

void DDeviceKeyboardLink::setProfileIndex(int profileIndex)
{
    if (profileIndex != m_profileIndex)
        flushPendingSaves(); // into the profile it was reported for
    m_profileIndex = profileIndex;
    effectList effects;
    {
        std::lock_guard<inheritingMutex> lock(m_engineMutex);
        m_keyEngine->setProfile(m_xmlInterface, m_profileXmlPath, m_profileIndex);
        // File and index known: the first keys are answered now, not when
        // the GUI thread next runs its queue, which may be long.
        if (m_holdingFirstKeys && !m_profileXmlPath.isEmpty()) {
            copyEngineSettings();
            releaseFirstKeys();
        }
        effects.swap(m_pendingEffects);
    }
    if (!m_holdingFirstKeys)
        m_firstKeysTimer->stop();
    runEffects(std::move(effects));
}

void DDeviceKeyboardLink::openHid(hidStructInfo info)
{
    if (m_hidInterFace) {
        qCWarning(lcHid).noquote() << "openHid: this link already has its channel on" << m_hidInterFace->m_hidPath;
        return;
    }
    m_hidStructInfo = info;
    m_answerType = info.type;
    m_hidInterFace = new MainHidInterFace(m_threadIndex, modelName());
    m_hidCmdSend = new DDeviceHidCmdSend;
    m_hidCmdSend->setHidInterFace(m_hidInterFace);
    engineSettingsChanged();
    if (!m_xmlInterface) {
        const int holdMs = hidTimings().firstKeysHoldMs;
        {
            std::lock_guard<inheritingMutex> lock(m_engineMutex);
            m_holdingFirstKeys = true;
            m_firstKeys.reserve(kFirstKeysHeld);
            m_firstKeysUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(holdMs);
        }
        m_firstKeysTimer->start(holdMs);
    }
    m_hidInterFace->setReportHook(
        [this](const hidReport &report, int count) { return answerOnReaderThread(report, count); });
    connect(m_hidInterFace, &MainHidInterFace::sigOpenHidSuccessful, this, &DDeviceKeyboardLink::onOpenHidSuccessful);
    connect(m_hidInterFace, &MainHidInterFace::sigHidDataArrived, this, &DDeviceKeyboardLink::onHidDataArrived);
    connect(m_hidInterFace, &MainHidInterFace::sigHidSnGetOver, this, &DDeviceKeyboardLink::onHidSNDataArrived);
    connect(m_hidInterFace, &MainHidInterFace::sigHidWriteErrorInfo, this, &DDeviceKeyboardLink::onHidWriteErrorInfo);
    m_reachTimer = new QTimer(this);
    m_reachTimer->setSingleShot(true);
    connect(m_reachTimer, &QTimer::timeout, this, &DDeviceKeyboardLink::retryReaching);
    if (!openChannel(recordText(info.hidPath)))
        logReach(QStringLiteral("could not be opened (busy?); trying again"));
    m_reachTimer->start(std::max(1, hidTimings().linkRetryMs));
}

bool DDeviceKeyboardLink::openChannel(const QString &path)
{
    // The channel asks for the serial as it opens.
    m_serialAsked = true;
    if (m_hidInterFace->openHid(path) != 0) {
        qCDebug(lcHid) << "------------------------- *** Open hid device failed *** --------------------------";
        m_openRefused = true;
        return false;
    }
    m_openRefused = false;
    qCDebug(lcHid).noquote()
        << "------------------------- *** Open hid device successful *** --------------------------hidInfo.hidPath:"
        << path;
    m_hidInterFace->start(QThread::InheritPriority);
    return true;
}

// Runs each time a pause is over while the device has not answered its
// serial query: the open or the query is tried again, and the next pause is
// twice as long; after kReachRetries tries the device is given up.
void DDeviceKeyboardLink::retryReaching()
{
    if (!m_hidInterFace || m_serialReplied || m_repliesStopped)
        return;
    ++m_reachMisses;
    if (m_reachMisses > kReachRetries) {
        logReach(m_openRefused
                ? QStringLiteral("could not be opened in %1 tries; it is not used until it is plugged in again")
                      .arg(kReachRetries + 1)
                : QStringLiteral("did not answer its serial query in %1 tries; it runs without its profile until "
                                 "it is plugged in again")
                      .arg(kReachRetries + 1));
        return;
    }
    const int pauseMs = std::max(1, hidTimings().linkRetryMs) << m_reachMisses;
    if (m_openRefused) {
        if (openChannel(recordText(m_hidStructInfo.hidPath)))
            logReach(QStringLiteral("opened at try %1").arg(m_reachMisses + 1));
        else
            logReach(QStringLiteral("could not be opened at try %1; trying again in %2 ms")
                         .arg(m_reachMisses + 1)
                         .arg(pauseMs));
    } else {
        logReach(QStringLiteral("did not answer its serial query; asking again (try %1)").arg(m_reachMisses + 1));
        inquireSerial();
    }
    m_reachTimer->start(pauseMs);
}

// Model and path are the device's words: escaped, neither can add a line.
void DDeviceKeyboardLink::logReach(const QString &what) const
{
    DDataManager::instance()->writeLog(
        QStringLiteral("Device %1 at %2 %3")
            .arg(printableText(modelName()), printableText(recordText(m_hidStructInfo.hidPath)), what));
}

void DDeviceKeyboardLink::inquireSerial()
{
    if (!m_hidCmdSend)
        return;
    m_serialAsked = true;
    m_hidCmdSend->inquireSerial();
}

void DDeviceKeyboardLink::inquireLightConfig()
{
    if (!m_hidCmdSend || m_hidStructInfo.type != 0)
        return;
    m_hidCmdSend->inquireKeyboardLightConfig();
    m_hidCmdSend->inquireSideLightConfig();
}

void DDeviceKeyboardLink::inquireLcdConfig()
{
    if (m_hidCmdSend)
        m_hidCmdSend->inquireLcdConfig();
}

// The first call (the device page, after loading the profile) makes the
// profile match what the keyboard shows; every later one is a change the
// user made on the keyboard, which the light page is told of once saved.
void DDeviceKeyboardLink::saveLightConfig(int ledKeyboardOrSide)
{
    if (ledKeyboardOrSide != 0 && ledKeyboardOrSide != 1)
        return;
    const colorInfoData &color = ledKeyboardOrSide == 0 ? m_keyboardColorInfo : m_sideColorInfo;
    const bool announce = m_lightConfigSaved;
    m_lightConfigSaved = true;
    // Before the device reported this light the record is all zeros: the
    // light is stored when its report arrives, never the zeros over the
    // user's light.
    if (!(ledKeyboardOrSide == 0 ? m_keyboardColorReceived : m_sideColorReceived))
        return;
    if (!m_xmlInterface || m_profileXmlPath.isEmpty()) {
        qCWarning(lcHid) << "USB serial port [Save Led] Failed ... no profile file";
        return;
    }
    const QByteArray index = QByteArray::number(m_profileIndex);
    colorInfoData inFile;
    if (m_xmlInterface->getLightInfo(m_profileXmlPath.constData(), index.constData(), ledKeyboardOrSide, color.ledType, inFile)
        && sameLight(inFile, color)
        && m_xmlInterface->getLightUsingIndex(m_profileXmlPath.constData(), index.constData(), ledKeyboardOrSide)
            == color.ledType)
        return; // the profile holds it so already: nothing to write or announce
    const bool stored
        = m_xmlInterface->hasLightInfo(m_profileXmlPath.constData(), index.constData(), ledKeyboardOrSide, color.ledType)
        ? m_xmlInterface->setLightInfo(m_profileXmlPath.constData(), index.constData(), ledKeyboardOrSide, color.ledType, color)
        : m_xmlInterface->addLightInfo(m_profileXmlPath.constData(), index.constData(), color);
    if (!stored
        || !m_xmlInterface->setLightUsingIndex(m_profileXmlPath.constData(), index.constData(), ledKeyboardOrSide, color.ledType)) {
        qCWarning(lcHid) << "USB serial port [Save Led] Failed ... ledType:" << color.ledType;
        return;
    }
    if (announce && m_announceLightSaves)
        emit sigLightConfigHaveChanged_HidSend(ledKeyboardOrSide, color.ledType);
}

void DDeviceKeyboardLink::flushPendingSaves()
{
    for (SettledSave *save : m_lightSaves)
        save->flush();
}

void DDeviceKeyboardLink::settleReportedLight(int zone, bool announce)
{
    if (zone != 0 && zone != 1)
        return;
    const bool announcing = std::exchange(m_announceLightSaves, announce);
    m_lightSaves[zone]->flush();
    m_announceLightSaves = announcing;
}

bool DDeviceKeyboardLink::hasPendingSaves() const
{
    return m_lightSaves[0]->isPending() || m_lightSaves[1]->isPending();
}

void DDeviceKeyboardLink::stopReplies()
{
    flushPendingSaves();
    m_repliesStopped = true;
}

// ---- macro players ----

QList<playMacroThread *> DDeviceKeyboardLink::players() const
{
    return findChildren<playMacroThread *>(QString(), Qt::FindDirectChildrenOnly);
}

int DDeviceKeyboardLink::runningPlayerCount() const
{
    int running = 0;
    for (const playMacroThread *player : players())
        running += player->isFinished() ? 0 : 1;
    return running;
}

// Players are children of the link: a finished one deletes itself later, and
// whatever is left goes with the link (after the destructor has stopped it).
playMacroThread *DDeviceKeyboardLink::newPlayer()
{
    auto *player = new playMacroThread(this, this);
    {
        std::lock_guard<inheritingMutex> lock(m_engineMutex);
        player->m_keyOwner = m_keyEngine->newOwner();
    }
    connect(player, &playMacroThread::sigPlayMacroKeyDecSend, this, &DDeviceKeyboardLink::onPlayMacroKeyDecSend);
    connect(player, &playMacroThread::sigClearnSixkeySendBuf, this, &DDeviceKeyboardLink::onClearnSixkeySendBuf);
    connect(player, &QThread::finished, this, &DDeviceKeyboardLink::onThreadFinished);
    player->setXmlPath(m_xmlInterface, m_profileXmlPath.constData(), m_profileIndex);
    return player;
}

void DDeviceKeyboardLink::startMacro(int mode, int repeatNum, int macroIndex, int keyCode, int press)
{
    if (!press) {
        if (mode == 4 && m_macroThreadMap.contains(keyCode))
            m_macroThreadMap.take(keyCode)->playMacro(4, repeatNum, macroIndex, 0);
        return;
    }
    if (mode == 1 || mode == 2) {
        playMacroThread *player = newPlayer();
        connect(player, &playMacroThread::sigPlayMacroThreadOver, this, &DDeviceKeyboardLink::onPlayMacroThreadOver);
        m_macroThreadList.append(player);
        player->playMacro(mode, repeatNum, macroIndex, 1);
    } else if (mode == 3 || mode == 4) {
        // A player already running for this key is stopped and waited for
        // before anything replaces it: a toggle's second press ends it, a
        // held key's new press starts afresh.
        if (playMacroThread *old = m_macroThreadMap.take(keyCode)) {
            old->stopPlaying();
            if (mode == 3)
                return;
        }
        playMacroThread *player = newPlayer();
        m_macroThreadMap.insert(keyCode, player);
        player->playMacro(mode, repeatNum, macroIndex, 1);
    }
}

void DDeviceKeyboardLink::stopAllMacroThread()
{
    for (playMacroThread *player : players())
        player->stopPlaying();
    m_macroThreadList.clear();
    m_macroThreadMap.clear();
    std::lock_guard<inheritingMutex> lock(m_engineMutex);
    m_keyEngine->clearSixKeyAndMouse();
    sendSixKeyAndMouse();
}

void DDeviceKeyboardLink::forgetPlayer(playMacroThread *player)
{
    m_macroThreadList.removeAll(player);
    for (auto it = m_macroThreadMap.begin(); it != m_macroThreadMap.end();) {
        if (it.value() == player)
            it = m_macroThreadMap.erase(it);
        else
            ++it;
    }
}

// Under the engine lock, so that these answers take their place among the
// reader thread's in the engine's order.
void DDeviceKeyboardLink::sendSixKeyAndMouse()
{
    m_engineOutput->writeSixKey(m_keyEngine->buffers().sixKey());
    m_engineOutput->writeMouseKey(m_keyEngine->buffers().mouse());
}

void DDeviceKeyboardLink::onPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags)
{
    const auto *player = qobject_cast<playMacroThread *>(sender());
    const int owner = player ? player->m_keyOwner : 0;
    std::lock_guard<inheritingMutex> lock(m_engineMutex);
    if (sendType == 0) {
        m_keyEngine->macroKeyEvent(owner, keyDec, keyFlags);
        m_engineOutput->writeSixKey(m_keyEngine->buffers().sixKey());
    } else {
        m_keyEngine->macroMouseEvent(owner, keyDec, keyFlags);
        m_engineOutput->writeMouseKey(m_keyEngine->buffers().mouse());
    }
}

// What a player left down is released when it ends; keys the user holds
// and keys of other players stay.
void DDeviceKeyboardLink::onClearnSixkeySendBuf()
{
    const auto *player = qobject_cast<playMacroThread *>(sender());
    std::lock_guard<inheritingMutex> lock(m_engineMutex);
    if (player)
        m_keyEngine->releaseOwner(player->m_keyOwner);
    else
        m_keyEngine->clearSixKeyAndMouse();
    sendSixKeyAndMouse();
}

void DDeviceKeyboardLink::onThreadFinished()
{
    auto *player = qobject_cast<playMacroThread *>(sender());
    if (!player)
        return;
    {
        std::lock_guard<inheritingMutex> lock(m_engineMutex);
        m_keyEngine->releaseOwner(player->m_keyOwner);
        sendSixKeyAndMouse();
    }
    forgetPlayer(player);
    player->deleteLater();
}

void DDeviceKeyboardLink::onPlayMacroThreadOver()
{
    m_macroThreadList.removeAll(qobject_cast<playMacroThread *>(sender()));
}

// ---- engine entries ----

void DDeviceKeyboardLink::engineSettingsChanged()
{
    std::lock_guard<inheritingMutex> lock(m_engineMutex);
    copyEngineSettings();
}

// Under the engine lock, in the GUI thread. Win Lock is not among them: the
// status reports set it in report order (answerKeyPath).
void DDeviceKeyboardLink::copyEngineSettings()
{
    keyEngineSettings &s = m_keyEngine->settings;
    s.onboardMode = m_isOnboardMode == 1;
    s.keyPressLightEnabled = m_keyPressLightEnabled;
    s.hasKeyboardLight = m_lightDealMain != nullptr;
    s.hasMouseLight = m_mouseLightDealMain != nullptr;
    s.keyboardLedType = m_keyboardLedType;
    s.mouseAroundLedType = m_mouseAroundLedType;
    s.mouseScrollLedType = m_mouseScrollLedType;
    s.mouseLogoLedType = m_mouseLogoLedType;
    s.keyButtonMap = m_keyButtonMap;
}

void DDeviceKeyboardLink::keyEvent(int source, int group, int keyCode, int press)
{
    effectList effects;
    {
        std::lock_guard<inheritingMutex> lock(m_engineMutex);
        copyEngineSettings();
        m_keyEngine->keyEvent(source, group, keyCode, press);
        effects.swap(m_pendingEffects);
    }
    runEffects(std::move(effects));
}

void DDeviceKeyboardLink::mouseButtonEvent(int buttonCode, int press)
{
    effectList effects;
    {
        std::lock_guard<inheritingMutex> lock(m_engineMutex);
        copyEngineSettings();
        m_keyEngine->mouseButtonEvent(buttonCode, press);
        effects.swap(m_pendingEffects);
    }
    runEffects(std::move(effects));
}

void DDeviceKeyboardLink::setSixKey(int usage, int press)
{
    std::lock_guard<inheritingMutex> lock(m_engineMutex);
    m_keyEngine->setSixKey(usage, press);
}

// ---- the key path ----

// The channel's reader thread, for every report the device sends. true for
// the key, consumer and mouse button reports, which are dealt with here, and
// for a mouse's status replies, which a mouse link does not use: the GUI
// thread has nothing to do for them, and an idle mouse's reply to each
// handshake then does not wake it. A report too short for its command is
// left to the GUI thread, which logs it.
bool DDeviceKeyboardLink::answerOnReaderThread(const hidReport &report, int count)
{
    const int length = std::clamp(count, 0, kHidReportSize);
    const unsigned char command = report[1];
    if (length < 2 || length < minimumReportLength(m_answerType, command))
        return false;
    answerKeyPath(zeroedFrom(report, length), m_answerType, false);
    return m_answerType == 0 ? command == kCmdKeyReport || command == kCmdConsumerReport
                             : m_answerType == 1 && (command == kCmdMouseButtons || command == kCmdStatus);
}

// Key (0x04), consumer (0x06) and mouse button (0x40) reports get their
// answer here, and a status report (0x01) its Win Lock bit, which the next
// key's answer depends on. In on-board mode keys only feed the key-press
// light and release what was held before (see keyFunctionEngine).
void DDeviceKeyboardLink::answerKeyPath(const hidReport &report, int deviceType, bool refreshSettings)
{
    const unsigned char command = report[1];
    const bool keyboard = deviceType == 0;
    const bool keyPath = (keyboard && (command == kCmdStatus || command == kCmdKeyReport || command == kCmdConsumerReport))
        || (deviceType == 1 && command == kCmdMouseButtons);
    // Other reports only end first keys held past their time: the timer
    // that ends them runs on the GUI thread, which may be busy.
    if (!keyPath && !m_holdingFirstKeys.load(std::memory_order_relaxed))
        return;
    effectList effects;
    {
        std::lock_guard<inheritingMutex> lock(m_engineMutex);
        if (refreshSettings)
            copyEngineSettings();
        if (!keyPath) {
            if (m_holdingFirstKeys && std::chrono::steady_clock::now() >= m_firstKeysUntil)
                releaseFirstKeys();
        } else {
            if (holdFirstKey(report, deviceType))
                return;
            runKeyPath(report, deviceType);
        }
        effects.swap(m_pendingEffects);
    }
    runEffects(std::move(effects));
}

// Under the engine lock.
void DDeviceKeyboardLink::runKeyPath(const hidReport &report, int deviceType)
{
    const unsigned char command = report[1];
    keyEngineSettings &settings = m_keyEngine->settings;
    if (deviceType != 0)
        m_keyEngine->mouseReport(report);
    else if (command == kCmdKeyReport)
        m_keyEngine->keyReport(report);
    else if (command == kCmdConsumerReport && !settings.onboardMode)
        m_keyEngine->consumerReport(report);
    else if (command == kCmdStatus && report[5] != 0 && !settings.onboardMode)
        settings.winLock = report[6] == 1;
}

// Under the engine lock. A key of a device whose profile file is not known
// yet waits for it, within bounds; a status report waits only behind keys
// (its Win Lock bit counts for the keys after it).
bool DDeviceKeyboardLink::holdFirstKey(const hidReport &report, int deviceType)
{
    if (!m_holdingFirstKeys)
        return false;
    if (deviceType == 0 && report[1] == kCmdStatus && m_firstKeys.empty())
        return false;
    if (int(m_firstKeys.size()) < kFirstKeysHeld && std::chrono::steady_clock::now() < m_firstKeysUntil) {
        m_firstKeys.push_back({ report, deviceType });
        return true;
    }
    // The profile is late: what waited goes as it is, ahead of this report.
    releaseFirstKeys();
    return false;
}

// Under the engine lock.
void DDeviceKeyboardLink::releaseFirstKeys()
{
    m_holdingFirstKeys = false;
    for (const firstKey &key : m_firstKeys)
        runKeyPath(key.report, key.deviceType);
    m_firstKeys.clear();
}

// GUI thread: the profile is set, or it is late.
void DDeviceKeyboardLink::answerFirstKeys()
{
    m_firstKeysTimer->stop();
    effectList effects;
    {
        std::lock_guard<inheritingMutex> lock(m_engineMutex);
        if (!m_holdingFirstKeys)
            return;
        copyEngineSettings();
        releaseFirstKeys();
        effects.swap(m_pendingEffects);
    }
    runEffects(std::move(effects));
}

// In the GUI thread, in report order: work posted from the reader thread
// reaches the GUI thread's queue ahead of every later report, as the
// report's own handling there once did.
void DDeviceKeyboardLink::runEffects(effectList effects)
{
    if (effects.empty())
        return;
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this,
            [effects = std::move(effects)] {
                for (const auto &work : effects)
                    work();
            },
            Qt::QueuedConnection);
        return;
    }
    for (const auto &work : effects)
        work();
}

// A text is on the clipboard: the answers held behind it go, up to the next
// text still waiting.
void DDeviceKeyboardLink::releaseAnswersHeldForClipboard()
{
    std::lock_guard<inheritingMutex> lock(m_engineMutex);
    if (!m_heldAnswers.empty() && !m_heldAnswers.front())
        m_heldAnswers.pop_front();
    while (!m_heldAnswers.empty() && m_heldAnswers.front()) {
        m_heldAnswers.front()();
        m_heldAnswers.pop_front();
    }
}

// ---- greeting ----

QString DDeviceKeyboardLink::modelName() const
{
    return recordText(m_hidStructInfo.hidName);
}

bool DDeviceKeyboardLink::mayWarnOfReply() const
{
    if (m_replyWarnings > kReplyWarnings)
        return false;
    if (++m_replyWarnings <= kReplyWarnings)
        return true;
    qCWarning(lcHid).noquote() << "Further faulty replies of" << printableText(modelName()) << "are not logged";
    return false;
}

void DDeviceKeyboardLink::onOpenHidSuccessful()
{
    qCDebug(lcHid).noquote() << "USB serial port [Open] successful ..."
                             << " Connect hidName:" << modelName();
    hidReport report = dateTimeReport(QDateTime::currentDateTime());
    if (m_hidInterFace)
        m_hidInterFace->sendCmd(report.data(), kHidReportSize);
}

void DDeviceKeyboardLink::onHidWriteErrorInfo(QString errorInfo)
{
    qCWarning(lcHid).noquote() << errorInfo;
}

// The serial is always what the device last reported. A missing or short
// one is written once per link and asked for again: it counts only when
// the device reports it back, so a device that ignores the write keeps no
// serial (and gets no profile) instead of a fresh one on every connect.
// Only the answer to the link's own question counts: a serial report that
// nobody asked for (a glitch, a confused device) would otherwise re-serial
// the device and leave the user's profiles filed under the old serial.
void DDeviceKeyboardLink::onHidSNDataArrived(void *handle, QByteArray data, QString strHidName)
{
    if (!m_hidCmdSend || (handle && handle != m_hidInterFace))
        return;
    const QString serial = serialFromReport(reportFromBytes(data));
    if (!m_serialAsked) {
        // A device slower than the pause before the question was repeated
        // answers it twice: the second answer changes nothing.
        if (m_serialReplied && serial == m_strCurrentSN)
            return;
        if (mayWarnOfReply())
            qCWarning(lcHid).noquote() << "Serial report" << printableText(serial)
                                       << "ignored: the program did not ask for it";
        return;
    }
    m_serialAsked = false;
    const bool isReceiver = strHidName == QLatin1String(kDongleName);
    const bool firstReply = !m_serialReplied;
    m_serialReplied = true;
    m_strCurrentSN = serial;
    if (m_hidInterFace)
        m_hidInterFace->m_strSN = m_strCurrentSN;
    // A serial that cannot name a profile folder (the wrong length, or not
    // letters and digits) is as good as none: the device would never get a
    // profile. The check is the one the profile path makes.
    if (!isReceiver && !isValidDeviceSerial(serial) && !m_serialWriteSent) {
        QString written;
        // A preset (the serial kept over a firmware upgrade) only when it could name a folder itself.
        m_serialWriteSent = m_hidCmdSend->writeSN(isValidDeviceSerial(m_presetSN) ? m_presetSN : QString(), &written);
        if (m_serialWriteSent) {
            qCDebug(lcHid).noquote() << "Serial" << written << "written; waiting for the device to report it";
            inquireSerial();
        }
    }
    if (!firstReply)
        return;
    if (m_reachTimer)
        m_reachTimer->stop();
    if (m_reachMisses > 0)
        logReach(QStringLiteral("answered its serial query at try %1").arg(m_reachMisses + 1));
    if (m_hidStructInfo.type == 1) {
        m_hidCmdSend->checkMouseLightModeList();
    } else if (m_hidStructInfo.type == 0) {
        if (!isReceiver) {
            m_hidCmdSend->inquireKeyboardLightConfig();
            m_hidCmdSend->inquireSideLightConfig();
        }
        m_hidCmdSend->inquireLightMode();
    }
    emit sigSerialArrived();
}

// ---- dispatch ----

void DDeviceKeyboardLink::onHidDataArrived(QByteArray data, int length, int /*threadIndex*/)
{
    if (m_repliesStopped)
        return;
    const int read = std::clamp(std::min(length, int(data.size())), 0, kHidReportSize);
    const hidReport report = reportFromBytes(data.left(read));
    // A report of the channel had its Win Lock bit applied on the reader
    // thread (which keeps its keys); one handed in otherwise is answered
    // here.
    const bool answered = m_hidInterFace && sender() == m_hidInterFace;
    if (m_hidStructInfo.type == 0)
        dispatchKeyboard(report, read, !answered);
    else if (m_hidStructInfo.type == 1)
        dispatchMouse(report, read, !answered);
}

bool DDeviceKeyboardLink::isLongEnough(const hidReport &report, int length) const
{
    const int needed = minimumReportLength(m_hidStructInfo.type, report[1]);
    if (length >= needed)
        return true;
    if (mayWarnOfReply())
        qCWarning(lcHid).noquote() << QStringLiteral("Report 0x%1 of %2 bytes refused: it needs %3")
                                          .arg(report[1], 2, 16, QLatin1Char('0'))
                                          .arg(length)
                                          .arg(needed);
    return false;
}

void DDeviceKeyboardLink::dispatchKeyboardReport(const hidReport &report, int length)
{
    dispatchKeyboard(report, length, true);
}

void DDeviceKeyboardLink::dispatchMouseReport(const hidReport &report, int length)
{
    dispatchMouse(report, length, true);
}

void DDeviceKeyboardLink::dispatchKeyboard(const hidReport &sent, int length, bool answerKeys)
{
    if (length < 2 || !isLongEnough(sent, length))
        return;
    const hidReport report = zeroedFrom(sent, length);
    if (answerKeys)
        answerKeyPath(report, 0, true);
    const bool onboard = m_isOnboardMode == 1;
    const unsigned char command = report[1];
    switch (command) {
    case kCmdStatus:
        handleStatusReport(report, onboard);
        break;
    case kCmdSideLightModes:
    case kCmdKeyboardLightModes:
        if (!onboard)
            handleLightModeList(report, length);
        break;
    case kCmdFullKeyReport:
        if (!onboard && m_hidCmdSend)
            m_hidCmdSend->writeFullKey(report.data());
        break;
    case kCmdKeyReport:
    case kCmdConsumerReport:
        break; // answered by answerKeyPath
    case kCmdKeyboardLightConfig:
    case kCmdSideLightConfig:
        handleLightConfig(report);
        break;
    case kCmdCustomLightList:
        m_usingCustomIndex = report[2];
        emit sigCustomLight_ConfigHaveChanged_HidSend0x09(0, kKeyboardEffectCustom, report[2]);
        break;
    case kCmdFirmwareMode:
        emit sigQN9080Recv0x0bCmd(report[2]);
        break;
    case kCmdIdentify:
        if (!onboard)
            handleIdentification(report, length);
        break;
    case kCmdWriteSerial:
        if (!onboard)
            qCDebug(lcHid) << "-------------------------- *** 0x16 write Successful *** -----------------------";
        break;
    case kCmdOnboard18:
        emit sigRuningOnboard0x18Cmd();
        break;
    case kCmdOnboard19:
        emit sigRuningOnboard0x19Cmd();
        break;
    case kCmdLcdScreen20:
    case kCmdLcdScreen23:
    case kCmdLcdScreen24:
        emit sigRecvedLcdScreenBack_Response01(command, report[2]);
        break;
    case kCmdLcdSettings:
        handleLcdSettings(report);
        break;
    case kCmdLcdScreen22:
        emit sigRecvedLcdScreenBack_Response01(kCmdLcdScreen22, 0);
        break;
    case kCmdLcdProduct:
        handleLcdProduct(report, length);
        break;
    default:
        break;
    }
}

void DDeviceKeyboardLink::dispatchMouse(const hidReport &sent, int length, bool answerKeys)
{
    if (length < 2 || !isLongEnough(sent, length))
        return;
    const hidReport report = zeroedFrom(sent, length);
    if (answerKeys)
        answerKeyPath(report, 1, true);
    switch (report[1]) {
    case kCmdMouseLightModes:
        handleMouseLightModeLists(report, length);
        break;
    case kCmdMouse47:
        emit sigRuningMouse0x47Cmd();
        break;
    default:
        break;
    }
}

void DDeviceKeyboardLink::handleStatusReport(const hidReport &report, bool onboard)
{
    if (report[5] == 0)
        return;
    if (!onboard)
        m_isWinLock = report[6] == 1; // the engine's copy was set in report order (answerKeyPath)
    emit sigSendChargingStatusAndElectricity(report[9], report[10], report[11], report[12], m_strCurrentSN);
    if (report[11] == 1)
        emit sigDongleStatus(report[12], recordText(m_hidStructInfo.hidPath), modelName());
    if (onboard) {
        if (report[13] != 0)
            emit sigRuningOnboardDownloadStatus(report[13]);
    } else if (report[17] == 1) {
        emit sigSleepTimeSetSuccessful();
    }
}

void DDeviceKeyboardLink::handleLightModeList(const hidReport &report, int length)
{
    qCDebug(lcHid) << "---------- *** Recvive [Light Mode Info] Successful *** ---------- ";
    lightModeList list;
    parseLightModeList(report, kHidPayloadOffset, &list, nullptr, length);
    const bool keyboard = report[1] == kCmdKeyboardLightModes;
    qCDebug(lcHid).noquote() << (keyboard ? "-------------[Keyboard] hidName:" : "-------------[Side] hidName:")
                             << modelName() << list.modes.size() << list.speedMax << list.brightnessMax;
    if (keyboard) {
        m_lightTypeList = list;
        if (m_hidCmdSend)
            m_hidCmdSend->inquireSideLightMode();
    } else {
        m_sideLightTypeList = list;
        m_lightModeListReceived = true;
        m_keyPressLightEnabled = true;
        engineSettingsChanged();
    }
}

void DDeviceKeyboardLink::handleMouseLightModeLists(const hidReport &report, int length)
{
    if (!parseMouseLightModeLists(report, &m_aroundLightTypeList, &m_scrollLightTypeList, &m_logoLightTypeList, length)
        && mayWarnOfReply())
        qCWarning(lcHid) << "Mouse light-mode lists: a list without its marker has no maxima";
    const auto logList = [](const char *head, const lightModeList &list) {
        qCDebug(lcHid).noquote() << head << list.modes.size() << " Speed:" << list.speedMax << "Brightness"
                                 << list.brightnessMax;
    };
    logList("----------------------------------- 01 lightTypeList.size:", m_aroundLightTypeList);
    logList("----------------------------------- 02 scrollLightTypeList.size:", m_scrollLightTypeList);
    logList("----------------------------------- 03 logoLightTypeList.size:", m_logoLightTypeList);
    m_lightModeListReceived = true;
    m_keyPressLightEnabled = true;
    engineSettingsChanged();
}

void DDeviceKeyboardLink::handleLightConfig(const hidReport &report)
{
    const int zone = report[1] == kCmdKeyboardLightConfig ? 0 : 1;
    (zone == 0 ? m_keyboardColorInfo : m_sideColorInfo) = lightConfigFromReport(report, zone);
    (zone == 0 ? m_keyboardColorReceived : m_sideColorReceived) = true;
    // A light key held on the keyboard reports many times a second, and
    // each save loads and writes the whole profile: the last one is saved
    // once they pause.
    if (m_lightConfigSaved)
        m_lightSaves[zone]->touch();
}

// The device answers the identification query with two reports: the six
// fields, then its firmware's build date ("Jul  5 2022,10:20:30"), which
// names no model and is no fault.
void DDeviceKeyboardLink::handleIdentification(const hidReport &report, int length)
{
    QString model;
    if (!modelFromIdentification(report, &model, length)) {
        QString buildDate;
        if (buildDateFromText(reportText(report.data(), length), &buildDate))
            qCDebug(lcHid).noquote() << "Firmware build date of" << printableText(modelName())
                                     << printableText(buildDate);
        else if (mayWarnOfReply())
            qCWarning(lcHid) << "Identification reply with fewer than five fields, ignored";
        return;
    }
    emit sigWaitForDataReturn_0x0d(recordText(m_hidStructInfo.hidPath), model);
}

void DDeviceKeyboardLink::handleLcdSettings(const hidReport &report)
{
    if (!lcdSettingsFromReport(report, DDataManager::instance()->m_lcdConfig) && mayWarnOfReply())
        qCWarning(lcHid) << "LCD settings reply without its ranges: the old ranges stay";
    emit sigRecvedLcdScreenBack_Response01(kCmdLcdSettings, 0);
}

void DDeviceKeyboardLink::handleLcdProduct(const hidReport &report, int length)
{
    if (report[2] == 0 && !lcdProductFromReport(report, &DDataManager::instance()->m_lcdProductInfo, length)
        && mayWarnOfReply())
        qCWarning(lcHid) << "LCD product reply with fewer than six fields: the product record stays";
    emit sigRecvedLcdScreenBack_Response01(kCmdLcdProduct, report[2]);
}
