// The key-function engine: what a pressed key does under the profile's key items.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QMap>
#include <QString>

#include "hid/hidreport.h"
#include "hid/keyoutputbuffers.h"
#include "hid/lighteffects.h"
#include "keys/keyassignment.h"
#include "keys/keybuttoncell.h"

class KeyItemReader;
class keyItemIndex;

// What the key-function engine does to the world: the reports it sends back
// to the device, the signals it raises for the device page, the macros it
// starts and the light effects it feeds. The device link implements it; tests
// record it. Called in the engine's thread, under the link's engine lock:
// an implementation must not wait for another thread here.
class keyFunctionOutput
{
public:
    virtual ~keyFunctionOutput() = default;
    virtual void writeSixKey(const unsigned char keys[8]) = 0; // 0x04
    virtual void writeConsumer(const unsigned char mask[4]) = 0; // 0x06
    virtual void writeMouseKey(const unsigned char data[2]) = 0; // 0x13
    virtual void echoMouseReport(const hidReport &report) = 0; // a mouse's 0x40, sent back
    virtual void changeProfile(int profileIndex) = 0;
    virtual void mouseDpiKey() = 0;
    virtual void sniperKey(bool pressed) = 0;
    // keyId names the physical key (see keyFunctionEngine::keyId); a release
    // repeats the mode of its press.
    virtual void macro(int mode, int repeatNum, int macroIndex, int keyId, int press) = 0;
    virtual void putOnClipboard(const QString &text) = 0;
    virtual bool launchApplication(const QString &path) = 0;
    virtual void keyPressLight(int row, int column) = 0;
    virtual void mouseKeyLight() = 0;
    virtual void mouseDpiLight() = 0;
    // A key index the engine no longer reads: freeing one may take a while,
    // which the thread answering keys must not spend, so the link lets it go
    // on the GUI thread. By default it goes at once.
    virtual void releaseLater(std::shared_ptr<const void> /*held*/) { }
    // A warning about a key item; the link writes it outside its lock (a
    // terminal that does not take it would otherwise hold the keys up). By
    // default it is written at once.
    virtual void warnLater(const QString &line);
};

// The link's state the engine reads on every event: a copy of the link's
// members (written directly by the device page) that the link refreshes
// whenever one of them changes; winLock follows the status reports.
struct keyEngineSettings
{
    bool onboardMode = false;
    bool winLock = false;
    bool keyPressLightEnabled = false;
    bool hasKeyboardLight = false; // a keyboard lighting engine is attached
    bool hasMouseLight = false; // a mouse lighting engine is attached
    int keyboardLedType = -1;
    int mouseAroundLedType = kMouseEffectDefault;
    int mouseScrollLedType = kMouseEffectDefault;
    int mouseLogoLedType = kMouseEffectDefault;
    QMap<int, keyButtonCell> keyButtonMap;
    // The modifier of the host's paste chord: Left GUI (Command) on macOS,
    // Left Control elsewhere.
    int pasteModifierUsage = 0;
    // System shortcuts use the host's chords: Command-based on macOS,
    // Control, Alt and Windows-key based elsewhere.
    bool macShortcuts = false;
};

// Gives every key and mouse button the function the current profile assigns
// to it, while the device runs in software mode: turns key (0x04), consumer
// (0x06) and mouse button (0x40) reports into press and release events,
// carries out each key's function, and answers the device with the six-key
// report, the consumer report less the keys that carry a function, or the
// mouse report less the buttons that carry one.
//
// What a press did is kept until its release and undone exactly then, from
// that record and not from the profile: a profile switch, an edit of the
// key's item or a change of mode between press and release leaves nothing
// held.
//
// Thread: one at a time. The link calls it from the channel's reader thread
// (reports) and the GUI thread (macro players' events, stops, profile
// changes) under one lock. Reads the profile on every press from the
// store's key index (KeyItemReader::keyItemIndexOf); while the store
// rebuilds the index (dropped from its cache, or the file changed) keys are
// answered from the index the engine last read, never as if the profile had
// no items.
class keyFunctionEngine
{
public:
    enum Source { KeyReportSource = 4, ConsumerReportSource = 6 };

    explicit keyFunctionEngine(keyFunctionOutput &output);

    // index: the store's key index of profilePath if the caller has it (it
    // is kept until the store serves another); a new path without one
    // starts with none.
    void setProfile(KeyItemReader *store, const QByteArray &profilePath, int profileIndex,
        std::shared_ptr<const keyItemIndex> index = nullptr);

    keyEngineSettings settings;
    // From now on the engine never reads a file's content (it runs under a
    // lock the device reader waits for): an index the store has not built
    // yet is built on the application's thread, and the keys meanwhile
    // find the one the engine had, or none.
    void neverReadFiles() { m_mayReadFile = false; }

    // A 64-byte report from the device. keyReport and consumerReport send
    // their answer; mouseReport sends the report back, changed.
    void keyReport(const hidReport &report);
    void consumerReport(const hidReport &report);
    void mouseReport(const hidReport &report);

    // One event. source 4 (group -1, keyCode a usage) or 6 (group 1..3,
    // keyCode a consumer key code, taken at the first bit of the group that
    // has it); press 1, release 0.
    void keyEvent(int source, int group, int keyCode, int press);
    // buttonCode 1, 2, 4, 8, 16 or 32.
    void mouseButtonEvent(int buttonCode, int press);

    // The six-key buffer for the anonymous owner.
    void setSixKey(int usage, int press);
    // Owners of buffer entries for the macro players.
    int newOwner();
    void macroKeyEvent(int owner, int usage, int press);
    // Buttons pressed or released by a player; the wheel byte goes to 0.
    void macroMouseEvent(int owner, int buttons, int press);
    void releaseOwner(int owner);
    void clearSixKeyAndMouse();

    // The functions of the key items, for the owner of one press.
    void keyCombination(int owner, const QByteArray &value, int press);
    void multimediaKey(int owner, int index, int press);
    void mouseKey(int owner, int index, int press);
    void mouseKeyOnMouse(int owner, int index, int press);
    void textKey(int owner, const QString &text, int press);
    void shortcutKey(int owner, int index, int press);

    const keyOutputBuffers &buffers() const { return m_buffers; }
    int temporaryNum() const { return m_temporaryNum; }
    int consumerMask(int group) const;
    bool mouseOverride() const { return m_mouseOverride; }
    int heldCount() const { return int(m_held.size()); }

    // The identity of a physical key: a usage (0..255), a consumer bit
    // (0x100 + 8 x (group - 1) + bit) or a mouse button (0x200 + code).
    static int keyId(int source, int group, int bitOrCode);
    static int hostPasteModifierUsage();
    static bool hostUsesMacShortcuts();

private:
    struct keyItem
    {
        KeyOperateType operateType = KeyOperateType::NoAssignment;
        int mode = -1;
        int repeatNum = -1;
        QByteArray value;
    };
    struct heldKey
    {
        int keyId = 0;
        int owner = 0;
        int source = 0;
        keyItem item;
        int consumerGroup = 0; // with consumerBit: taken out of the pass-through report
        int consumerBit = 0;
        int mouseCode = 0; // taken out of the echoed mouse report
    };

    keyItem readItem(int keyCode);
    const keyItemIndex *keyIndex();
    void replaceIndex(std::shared_ptr<const keyItemIndex> index);
    void keyEventAt(int source, int group, int bit, int keyCode, int press);
    void pressLight(int keyCode, int press);
    void runKeyFunction(const heldKey &held, int press);
    void runMouseFunction(const heldKey &held, int press);
    void putOrRelease(int owner, int usage, int press);
    void mouseButtonEvents(unsigned char now, unsigned char was);
    bool takeHeld(int keyId, heldKey *held);
    void updateMasks();
    void applyWinLock();
    void consumerGroupEvents(int group, unsigned char now);

    keyFunctionOutput &m_output;
    KeyItemReader *m_store = nullptr;
    QByteArray m_profilePath;
    QByteArray m_profileIndex = "1";
    std::shared_ptr<const keyItemIndex> m_index; // of m_profilePath, as last served
    bool m_mayReadFile = true;
    keyOutputBuffers m_buffers;
    std::vector<heldKey> m_held; // in press order
    int m_nextOwner = 1;
    std::array<unsigned char, 8> m_lastKeyReport {}; // bytes 6 to 13 of the last key report
    unsigned char m_lastMouseButtons = 0;
    std::array<unsigned char, 3> m_lastConsumer {}; // bytes 6, 7, 8 of the last consumer report
    std::array<int, 3> m_consumerMask {};
    int m_temporaryNum = 0; // button bits with a function, held
    bool m_mouseOverride = false;
};
