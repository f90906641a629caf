// The link between the program and one open keyboard, mouse or receiver.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include "hid/hidreport.h"
#include "hid/hidtypes.h"
#include "store/inheritingmutex.h"
#include "hid/keyfunctionengine.h"
#include "hid/lighteffects.h"
#include "hid/linklightlisteners.h"
#include "hid/linkreports.h"
#include "store/profilerecords.h"

class DDeviceHidCmdSend;
class MainHidInterFace;
class QTimer;
class SettledSave;
class playMacroThread;
class xmlInterface;

// The program's partner of one opened device (keyboard, mouse or 2.4G
// receiver): owns the device's channel and report builder, greets the device
// (date and time, serial number, light queries), dispatches every report the
// device sends by its command byte, answers key, consumer and mouse reports
// through the key-function engine, and owns the macro players the keys
// start.
//
// The device page creates one link per device path, writes the public
// members below directly (light effects, lighting engines, key button map,
// on-board mode, preset serial) and connects the signals to its slots.
//
// Threads: the link lives in the GUI thread. Key, consumer and mouse button
// reports are answered on the channel's reader thread as they arrive (so a
// key never waits for the GUI thread), and so is the status report's Win
// Lock bit those answers depend on; the key reports end there, every other
// report reaches the GUI thread queued, as before. What a key does beyond its
// answer (macro players, profile switch, clipboard, program launch, key-press
// light, signals to the device page) is posted to the GUI thread in report
// order. The key-function engine is used under one lock from either thread;
// it reads a copy of the members the device page writes, refreshed by
// engineSettingsChanged(). The players' events reach the link queued. The
// destructor stops and waits for its players and closes its channel.
//
// A device opened before its profile file is known holds its first keys
// (at most kFirstKeysHeld reports, for hidTimings().firstKeysHoldMs) until
// setXmlPath and setProfileIndex give it the file and the profile in use,
// and answers them then, in order, by the profile; keys the profile is too
// late for go as they are, at the end of that time or with the first report
// after it, whichever thread is free.
class DDeviceKeyboardLink : public QObject
{
    Q_OBJECT
public:
    DDeviceKeyboardLink(int threadIndex, QObject *parent = nullptr);
    ~DDeviceKeyboardLink() override;

    // Key, consumer or mouse button reports a device's first keys may hold.
    static constexpr int kFirstKeysHeld = 32;

    // The shared store and the device's profile file (copied); a null or
    // empty path when the device has none (its keys then go as they are).
    // Reads the file's key index first, outside the engine lock.
    void setXmlPath(xmlInterface *store, const char *profilePath);
    void setProfileIndex(int profileIndex);
    // Creates the channel and its builder, opens the device by path and
    // starts the channel's thread; a failed open leaves a closed channel that
    // refuses every report. Once per link.
    //
    // A device that misses its first chance gets more: an open refused (the
    // device busy) is tried again, and so is the serial query while no
    // answer came, after pauses that double from hidTimings().linkRetryMs,
    // kReachRetries times at most; the day log says so, and names a device
    // given up. sigSerialArrived tells when the first answer came.
    void openHid(hidStructInfo info);
    static constexpr int kReachRetries = 5;
    // Warnings of faulty replies a link logs at most (see mayWarnOfReply).
    static constexpr int kReplyWarnings = 20;
    // The channel is open and the device answered its serial query.
    bool isReached() const { return m_serialReplied; }
    // Asks the device for its serial; the reply counts as the answer.
    void inquireSerial();
    void inquireLightConfig(); // keyboards: 0x07 and 0x08
    void inquireLcdConfig(); // 0x21
    // Stores the last reported light configuration of the keys (0) or the
    // side light (1) in the current profile and makes it the one in use;
    // writes nothing when the profile already holds it so. Once the page
    // made this call, the light the device reports is saved the same way
    // when its reports settle (SettledSave), not per report.
    void saveLightConfig(int ledKeyboardOrSide);
    // Saves at once a reported light whose save waits for the reports to
    // settle; the settling ends too when the profile index or file changes.
    void flushPendingSaves();
    // The user is about to store a light of that zone (0 keys, 1 side
    // light): a light the device reported before, still waiting for its
    // save, is older than the user's and is saved now, so that the user's
    // store lands after it and not under it. announce false keeps the page
    // from being told (a panel about to store what the user set must not be
    // reloaded from the device's light first).
    void settleReportedLight(int zone, bool announce);
    bool hasPendingSaves() const;
    // The program quits: what waits is saved once, and the reports still
    // queued for the link are dropped unread.
    void stopReplies();
    // Stops and waits for every player, then sends the six-key and mouse
    // reports empty.
    void stopAllMacroThread();
    // The key-function engine's macro entry; keyCode is the physical key's
    // identity (keyFunctionEngine::keyId).
    void startMacro(int mode, int repeatNum, int macroIndex, int keyCode, int press);

    // Copies the members the key path reads (on-board mode, key-press light,
    // the lighting engines attached, the effects in use, the key button map)
    // for the reader thread. GUI thread, after writing any of them.
    void engineSettingsChanged();

    // One event for the key-function engine (see keyFunctionEngine).
    void keyEvent(int source, int group, int keyCode, int press);
    void mouseButtonEvent(int buttonCode, int press);
    void setSixKey(int usage, int press);
    // The dispatchers, by device type (0 keyboards and receivers, 1 mice).
    // length is the count the device sent: a report shorter than its
    // command needs is refused with a log line, and no byte past it is read.
    void dispatchKeyboardReport(const hidReport &report, int length = kHidReportSize);
    void dispatchMouseReport(const hidReport &report, int length = kHidReportSize);

    // GUI thread, while the device sends nothing (tests): the reader thread
    // changes the engine as keys arrive.
    const keyFunctionEngine &keyEngine() const { return *m_keyEngine; }
    // Players created and not yet finished.
    int runningPlayerCount() const;

    int32_t m_threadIndex = 0;
    MainHidInterFace *m_hidInterFace = nullptr; // owned
    hidStructInfo m_hidStructInfo;
    DDeviceHidCmdSend *m_hidCmdSend = nullptr; // owned
    xmlInterface *m_xmlInterface = nullptr;
    QByteArray m_profileXmlPath; // the device's profile file, local 8-bit
    int32_t m_profileIndex = 1;
    bool m_keyPressLightEnabled = false; // the last light-mode list arrived
    QString m_strCurrentSN; // as the device last reported it
    bool m_isWinLock = false; // the keyboard's Win Lock is on (as the GUI thread last saw it)
    bool m_lightModeListReceived = false; // the device page waits for it after opening
    QMap<int, playMacroThread *> m_macroThreadMap; // toggled and held players by key
    QList<playMacroThread *> m_macroThreadList; // once and N-times players
    lightModeList m_lightTypeList; // keyboard light modes (0x0A)
    lightModeList m_sideLightTypeList; // side light modes (0x02)
    lightModeList m_aroundLightTypeList; // mouse zones (0x43)
    lightModeList m_scrollLightTypeList;
    lightModeList m_logoLightTypeList;
    int32_t m_keyboardLedType = -1; // keyboard effect in use, written by the device page
    KeyboardLightListener *m_lightDealMain = nullptr; // not owned; keyboards
    QMap<int, keyButtonCell> m_keyButtonMap; // key code -> cell of the keyboard picture
    MouseLightListener *m_mouseLightDealMain = nullptr; // not owned; mice
    int32_t m_mouseAroundLedType = kMouseEffectDefault;
    int32_t m_mouseScrollLedType = kMouseEffectDefault;
    int32_t m_mouseLogoLedType = kMouseEffectDefault;
    int32_t m_isOnboardMode = 0; // 1 while the device page is in on-board mode
    QString m_presetSN; // serial to write instead of a fresh one
    colorInfoData m_keyboardColorInfo; // last 0x07
    colorInfoData m_sideColorInfo; // last 0x08
    bool m_lightConfigSaved = false; // the page had the device's light stored (once per link)
    bool m_keyboardColorReceived = false; // a 0x07 reply arrived
    bool m_sideColorReceived = false; // a 0x08 reply arrived
    int32_t m_usingCustomIndex = 0; // last 0x09

signals:
    void sigCustomEventChangProfile(int changeProfileIndex);
    void sigMouseTriggeredDPIkey();
    void sigMouseActivatesSniperKey(bool set);
    void sigRuningOnboard0x19Cmd();
    void sigRuningOnboard0x18Cmd();
    void sigRuningOnboardDownloadStatus(int statusNun);
    void sigRuningMouse0x47Cmd();
    void sigCloseWindowForThis();
    void sigSendChargingStatusAndElectricity(
        int ChargingStatus, int Electricity, int KeyboardMode, int is24GValid, QString strCurrentSN);
    void sigDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName);
    void sigWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName);
    void sigQN9080Recv0x0bCmd(int recvNum);
    void sigSleepTimeSetSuccessful();
    void sigLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void sigCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);
    void sigRecvedLcdScreenBack_Response01(int cmd, int backStatus);
    // The device's first serial reply came (m_strCurrentSN holds it): once
    // per link, late ones included.
    void sigSerialArrived();

public slots:
    void onOpenHidSuccessful();
    void onHidWriteErrorInfo(QString errorInfo);
    // length: the count the channel read (see the dispatchers).
    void onHidDataArrived(QByteArray data, int length, int threadIndex);
    void onHidSNDataArrived(void *handle, QByteArray data, QString strHidName);
    void onPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags);
    void onClearnSixkeySendBuf();
    void onThreadFinished();
    void onPlayMacroThreadOver();

private:
    class engineOutput;
    using effectList = std::vector<std::function<void()>>;

    void copyEngineSettings();
    bool answerOnReaderThread(const hidReport &report, int count);
    void answerKeyPath(const hidReport &report, int deviceType, bool refreshSettings);
    void runKeyPath(const hidReport &report, int deviceType);
    bool holdFirstKey(const hidReport &report, int deviceType);
    void releaseFirstKeys();
    void answerFirstKeys();
    void runEffects(effectList effects);
    void releaseAnswersHeldForClipboard();
    void dispatchKeyboard(const hidReport &report, int length, bool answerKeys);
    void dispatchMouse(const hidReport &report, int length, bool answerKeys);
    void sendSixKeyAndMouse();
    playMacroThread *newPlayer();
    void forgetPlayer(playMacroThread *player);
    QList<playMacroThread *> players() const;
    void handleStatusReport(const hidReport &report, bool onboard);
    bool isLongEnough(const hidReport &report, int length) const;
    void handleLightModeList(const hidReport &report, int length);
    void handleMouseLightModeLists(const hidReport &report, int length);
    void handleLightConfig(const hidReport &report);
    void handleIdentification(const hidReport &report, int length);
    void handleLcdSettings(const hidReport &report);
    void handleLcdProduct(const hidReport &report, int length);
    QString modelName() const;
    // Warnings of what the device sent (a report too short, a reply without
    // its fields, a serial nobody asked for): a device that repeats a faulty
    // reply must not fill the terminal and the day log. The first
    // kReplyWarnings of a link are logged, then one line says the rest are
    // not. GUI thread.
    bool mayWarnOfReply() const;
    mutable int m_replyWarnings = 0;

    SettledSave *m_lightSaves[2] = {}; // keys, side light; children of the link
    bool m_announceLightSaves = true; // false while settleReportedLight stores quietly
    bool m_repliesStopped = false; // stopReplies() was called
    bool m_serialReplied = false; // the first serial reply started the light queries
    bool m_serialWriteSent = false; // a serial was written; never twice per link
    bool m_serialAsked = false; // a serial query of the link's is waiting for its answer
    // A device that missed its first chance (see openHid): GUI thread.
    bool openChannel(const QString &path);
    void retryReaching();
    void logReach(const QString &what) const;
    QTimer *m_reachTimer = nullptr;
    int m_reachMisses = 0;
    bool m_openRefused = false; // the last open of the channel failed
    int m_answerType = -1; // device type the reader thread answers for; fixed before it starts

    // Guards the engine, its settings copy, the first keys and the two lists
    // below; held only while the engine runs and its answers are queued,
    // never while GUI work, file work or a wait runs. The reader, perhaps at
    // real-time priority, waits for it while the GUI thread or a player's
    // event holds it: the holder then runs at the reader's priority.
    inheritingMutex m_engineMutex;
    std::unique_ptr<engineOutput> m_engineOutput;
    std::unique_ptr<keyFunctionEngine> m_keyEngine;
    effectList m_pendingEffects; // GUI work of the report in hand
    // Answers that wait for the clipboard: a text key's paste chord must not
    // reach the host before its text is on the clipboard. An empty entry
    // marks a text waiting to be put there; the answers behind it go when
    // it is.
    std::deque<std::function<void()>> m_heldAnswers;
    // The first keys of a device opened without its profile file, in report
    // order (room for all of them is made before the reader starts).
    struct firstKey
    {
        hidReport report;
        int deviceType = 0;
    };
    std::vector<firstKey> m_firstKeys;
    std::atomic<bool> m_holdingFirstKeys { false }; // changed under the engine lock; read without it as a hint
    std::chrono::steady_clock::time_point m_firstKeysUntil;
    QTimer *m_firstKeysTimer = nullptr; // GUI thread; ends the hold when the profile is late
};
