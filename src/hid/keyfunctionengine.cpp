// The key-function engine: turns key reports and key items into what is sent.
#include "keyfunctionengine.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "hid/hidlog.h"
#include "hid/lighteffects.h"
#include "keys/keyassignment.h"
#include "store/keyitemindex.h"
#include "store/keyitemreader.h"
#include "store/macroevent.h"

namespace {
// Bit n of the modifier byte is reported as usage 224 + n: bit 0 gives 224 (left Control) and bit
// 7 gives 231.
constexpr int kModifierUsage = 224;
constexpr int kLeftControl = 224;
constexpr int kLeftShift = 225;
constexpr int kLeftAlt = 226;
constexpr int kLeftGui = 227;
constexpr int kUsageV = 0x19;
constexpr int kUsageTab = 0x2B;
constexpr int kUsageF4 = 0x3D;
// Each mask covers the left and right key of one modifier in the buffer's modifier byte: GUI bits
// 3 and 7, Shift bits 1 and 5, Alt bits 2 and 6.
constexpr unsigned char kGuiBits = 0x08 | 0x80;
constexpr unsigned char kShiftBits = 0x02 | 0x20;
constexpr unsigned char kAltBits = 0x04 | 0x40;
// Button 32 is bit 5; the loops over kMouseButtonBits look at bits 0 to 5 only, so higher bits
// cause no events.
constexpr int kDpiButton = 32;
constexpr int kMouseButtonBits = 6; // codes 1 to 32

// Consumer key codes by report byte (group 1 to 3) and bit; a bit without a
// layout key keeps its bit value. Bits 0 and 7 of the first group both name
// Volume Up (128).
const int kConsumerCodes[3][8]
    = { { 128, 129, 127, 153, 154, 155, 64, 128 }, { 1, 2, 4, 8, 16, 32, 64, 128 }, { 1, 2, 215, 8, 16, 32, 64, 128 } };

// byteIndex selects one of the four consumer buffer bytes, and putConsumer puts value into it.
struct byteValue
{
    int byteIndex;
    unsigned char value;
};
// Multimedia function index -> consumer byte (A..D) and value.
const byteValue kMultimedia[16]
    = { { 0, 0x01 }, { 0, 0x02 }, { 0, 0x04 }, { 0, 0x08 }, { 0, 0x10 }, { 0, 0x20 }, { 0, 0x40 }, { 0, 0x80 },
          { 2, 0x01 }, { 2, 0x04 }, { 2, 0x10 }, { 1, 0x08 }, { 1, 0x01 }, { 3, 0x01 }, { 3, 0x02 }, { 1, 0x02 } };

// An entry either sets buttons with a wheel of 0 or moves the wheel one step with no buttons; a
// nonzero wheel is what selects putWheel.
struct mouseChange
{
    unsigned char buttons;
    int wheel;
};
// Mouse function index -> buttons or wheel step; 7 is the sniper key.
const mouseChange kMouseFunctions[7]
    = { { 0x01, 0 }, { 0x04, 0 }, { 0x02, 0 }, { 0, 1 }, { 0, -1 }, { 0x10, 0 }, { 0x08, 0 } };
// The sniper index is one past the table's last entry, so each lookup tests index < kSniperIndex
// before reading kMouseFunctions.
constexpr int kSniperIndex = 7;

struct shortcutChord
{
    int modifier;
    int secondModifier; // 0 for none
    int usage;
};
// Close window, switch window, show desktop, open the computer's files,
// lock, copy, cut, paste, find, new, print, save.
const shortcutChord kMacShortcuts[12] = { { kLeftGui, 0, 0x14 }, { kLeftGui, 0, 0x2B }, { kLeftGui, 0, 0x3C },
    { kLeftGui, kLeftShift, 0x06 }, { kLeftGui, kLeftControl, 0x14 }, { kLeftGui, 0, 0x06 }, { kLeftGui, 0, 0x1B },
    { kLeftGui, 0, 0x19 }, { kLeftGui, 0, 0x09 }, { kLeftGui, kLeftShift, 0x11 }, { kLeftGui, 0, 0x13 },
    { kLeftGui, 0, 0x16 } };
// Entries line up by index with kMacShortcuts; shortcutKey picks the table from
// settings.macShortcuts and keeps the same index.
const shortcutChord kPcShortcuts[12] = { { kLeftAlt, 0, 0x3D }, { kLeftAlt, 0, 0x2B }, { kLeftGui, 0, 0x07 },
    { kLeftGui, 0, 0x08 }, { kLeftGui, 0, 0x0F }, { kLeftControl, 0, 0x06 }, { kLeftControl, 0, 0x1B },
    { kLeftControl, 0, 0x19 }, { kLeftControl, 0, 0x09 }, { kLeftControl, 0, 0x11 }, { kLeftControl, 0, 0x13 },
    { kLeftControl, 0, 0x16 } };

// A zero usage would match every empty slot, so callers test that the usage is nonzero first; the
// count of 6 covers the six key bytes.
bool containsKey(const unsigned char *keys, unsigned char usage, int count = 6)
{
    return std::find(keys, keys + count, usage) != keys + count;
}

// A usage the report repeats in a later key position is one key: one press
// and one release, never a press the release cannot match.
bool repeatsEarlier(const unsigned char *keys, int position)
{
    // Only positions before the given one are searched: for keys {4, 4, 0, ...} position 0 is new
    // and position 1 repeats, so usage 4 gives one event.
    return containsKey(keys, keys[position], position);
}

int number(const char *text)
{
    return keyAssignment::decimalNumber(text);
}
} // namespace

void keyFunctionOutput::warnLater(const QString &line)
{
    // Writes the line to the lcHid warning category at once, without quotes.
    qCWarning(lcHid).noquote() << line;
}

keyFunctionEngine::keyFunctionEngine(keyFunctionOutput &output)
    : m_output(output)
{
    // Both start from the build's platform and are plain settings fields, read at each use.
    settings.pasteModifierUsage = hostPasteModifierUsage();
    settings.macShortcuts = hostUsesMacShortcuts();
}

bool keyFunctionEngine::hostUsesMacShortcuts()
{
#ifdef Q_OS_MACOS
    return true;
#else
    return false;
#endif
}

int keyFunctionEngine::hostPasteModifierUsage()
{
#ifdef Q_OS_MACOS
    return kLeftGui;
#else
    return kLeftControl;
#endif
}

int keyFunctionEngine::keyId(int source, int group, int bitOrCode)
{
    // Each source has its own id range, so takeHeld never pairs a release with another source's
    // press. A keyboard usage from a report byte stays below 0x100; consumer group 2 bit 3 gives
    // 0x100 + 8 + 3 = 0x10B; any other source gives 0x200 + code.
    if (source == ConsumerReportSource)
        return 0x100 + 8 * (group - 1) + bitOrCode;
    if (source == KeyReportSource)
        return bitOrCode;
    return 0x200 + bitOrCode;
}

void keyFunctionEngine::setProfile(KeyItemReader *store, const QByteArray &profilePath, int profileIndex,
    std::shared_ptr<const keyItemIndex> index)
{
    // A given index always replaces the current one. Without one, the current index is dropped
    // only when the store or path changed, so the next keyIndex() asks the store anew. The profile
    // index is kept as decimal text because the index lookups take text.
    if (index || store != m_store || profilePath != m_profilePath)
        replaceIndex(std::move(index));
    m_store = store;
    m_profilePath = profilePath;
    m_profileIndex = QByteArray::number(profileIndex);
}

void keyFunctionEngine::replaceIndex(std::shared_ptr<const keyItemIndex> index)
{
    // The same pointer returns early, so a live index is never handed away; the old one goes to
    // releaseLater instead of being destroyed here.
    if (index == m_index)
        return;
    if (m_index)
        m_output.releaseLater(std::move(m_index));
    m_index = std::move(index);
}

// The store's index as it is now. One being built or rebuilt is not there
// yet: the keys go on with the one they had, which is what the user last saw.
const keyItemIndex *keyFunctionEngine::keyIndex()
{
    // Without a store or path nothing is asked and m_index is kept, though nullptr is returned.
    if (!m_store || m_profilePath.isEmpty())
        return nullptr;
    bool pending = false;
    std::shared_ptr<const keyItemIndex> served
        = m_store->keyItemIndexOf(m_profilePath.constData(), m_mayReadFile, &pending);
    // A null index that is not pending means the profile has none, so the current one is dropped;
    // a null index while pending keeps the current one.
    if (served || !pending)
        replaceIndex(std::move(served));
    return m_index.get();
}

int keyFunctionEngine::consumerMask(int group) const
{
    // A group outside 1 to 3 reads as no mask.
    return group >= 1 && group <= 3 ? m_consumerMask[group - 1] : 0;
}

// ---- reports ----

void keyFunctionEngine::keyReport(const hidReport &report)
{
    // The payload holds the modifier byte at 0 and six key slots at 2 to 7; before is a snapshot,
    // so every comparison below uses the previous report.
    const unsigned char *now = report.data() + kHidPayloadOffset;
    const std::array<unsigned char, 8> before = m_lastKeyReport;
    const unsigned char *was = before.data();
    // Presses (modifiers, then keys) come before releases, so a roll from A to B in one report
    // presses B before A lets go.
    for (int bit = 0; bit < 8; ++bit) {
        if ((now[0] & (1 << bit)) && !(was[0] & (1 << bit)))
            keyEventAt(KeyReportSource, -1, 0, kModifierUsage + bit, 1);
    }
    for (int i = 2; i < 8; ++i) {
        if (now[i] && !containsKey(was + 2, now[i]) && !repeatsEarlier(now + 2, i - 2))
            keyEventAt(KeyReportSource, -1, 0, now[i], 1);
    }
    for (int bit = 0; bit < 8; ++bit) {
        if (!(now[0] & (1 << bit)) && (was[0] & (1 << bit)))
            keyEventAt(KeyReportSource, -1, 0, kModifierUsage + bit, 0);
    }
    for (int i = 2; i < 8; ++i) {
        if (was[i] && !containsKey(now + 2, was[i]) && !repeatsEarlier(was + 2, i - 2))
            keyEventAt(KeyReportSource, -1, 0, was[i], 0);
    }
    // Stored before the on-board return, so the next report is compared with this one in either
    // mode.
    std::copy(now, now + 8, m_lastKeyReport.begin());
    if (settings.onboardMode)
        return;
    if (settings.winLock)
        applyWinLock();
    // What is sent is the six-key buffer, not the report: a key reaches the host only through the
    // function it ran, and an unassigned key puts its own usage.
    m_output.writeSixKey(m_buffers.sixKey());
}

void keyFunctionEngine::consumerReport(const hidReport &report)
{
    // In on-board mode the device runs its own functions: the events only
    // release what was pressed before the mode changed, and nothing is
    // answered.
    for (int group = 1; group <= 3; ++group)
        consumerGroupEvents(group, report[kHidPayloadOffset + group - 1]);
    if (settings.onboardMode)
        return;
    // Bit operations: a key that carries a function is taken out of the
    // report, every other bit passes unchanged.
    const unsigned char payload[4] = { static_cast<unsigned char>(report[6] & ~m_consumerMask[0]),
        static_cast<unsigned char>(report[7] & ~m_consumerMask[1]),
        static_cast<unsigned char>(report[8] & ~m_consumerMask[2]), report[9] };
    // Example: report byte 6 = 0x03 with mask 0x01 sends 0x02; byte 9 passes without a mask. The
    // masks already hold this report's presses, because consumerGroupEvents ran first.
    m_output.writeConsumer(payload);
}

void keyFunctionEngine::consumerGroupEvents(int group, unsigned char now)
{
    // Compares with the group's byte from the previous report; presses of all eight bits come
    // before releases.
    const unsigned char was = m_lastConsumer[group - 1];
    for (int bit = 0; bit < 8; ++bit) {
        if ((now & (1 << bit)) && !(was & (1 << bit)))
            keyEventAt(ConsumerReportSource, group, bit, kConsumerCodes[group - 1][bit], 1);
    }
    for (int bit = 0; bit < 8; ++bit) {
        if (!(now & (1 << bit)) && (was & (1 << bit)))
            keyEventAt(ConsumerReportSource, group, bit, kConsumerCodes[group - 1][bit], 0);
    }
    m_lastConsumer[group - 1] = now;
}

void keyFunctionEngine::mouseReport(const hidReport &report)
{
    // The echo starts as the device's own report, with the buttons at byte 6 and the wheel at byte
    // 11.
    hidReport echo = report;
    const unsigned char buttons = report[6];
    const unsigned char wheel = report[11];
    const unsigned char was = m_lastMouseButtons;
    if (buttons != 0) {
        mouseButtonEvents(buttons, was);
        m_lastMouseButtons = buttons;
        qCDebug(lcHidInput) << "------------------------- *** [MouseKey] m_temporaryNum:" << m_temporaryNum;
        // Buttons that carry a function leave the report; a mouse function
        // adds its own buttons and wheel to the ones passing through.
        echo[6] = static_cast<unsigned char>(buttons & ~m_temporaryNum);
        // While the override is on, the buffer's buttons are added, and its wheel replaces the
        // report's only when nonzero.
        if (m_mouseOverride) {
            echo[6] |= m_buffers.mouse()[0];
            if (m_buffers.mouse()[1] != 0)
                echo[11] = m_buffers.mouse()[1];
        }
    } else {
        // A release ends its function whatever else the report carries: the
        // mouse may send the last button's release with a wheel tick.
        if (was != 0) {
            qCDebug(lcHidInput) << "-------- End Key release:" << was << "  data[6]:" << buttons;
            for (int bit = 0; bit < kMouseButtonBits; ++bit) {
                if (was & (1 << bit))
                    mouseButtonEvent(1 << bit, 0);
            }
            m_lastMouseButtons = 0;
        }
        // With no buttons the wheel byte passes unchanged in the echo; here it is only logged.
        if (wheel != 0)
            qCDebug(lcHidInput).noquote() << (wheel == 1 ? "-------------- MouseKey_Scroll Up 0x01 ------------"
                                                    : "-------------- MouseKey_Scroll Down 0xff ------------");
    }
    // The echo is sent for every report, with or without buttons.
    m_output.echoMouseReport(echo);
}

void keyFunctionEngine::mouseButtonEvents(unsigned char now, unsigned char was)
{
    for (int bit = 0; bit < kMouseButtonBits; ++bit) {
        if ((now & (1 << bit)) && !(was & (1 << bit))) {
            qCDebug(lcHidInput) << "-------- 1 Key Press:" << (1 << bit);
            mouseButtonEvent(1 << bit, 1);
        }
    }
    for (int bit = 0; bit < kMouseButtonBits; ++bit) {
        if (!(now & (1 << bit)) && (was & (1 << bit))) {
            qCDebug(lcHidInput) << "-------- 3 Key Release:" << (1 << bit);
            mouseButtonEvent(1 << bit, 0);
        }
    }
}

// ---- events ----

void keyFunctionEngine::keyEvent(int source, int group, int keyCode, int press)
{
    // Keyboard and other sources pass bit 0; their id comes from the key code.
    if (source != ConsumerReportSource) {
        keyEventAt(source, group, 0, keyCode, press);
        return;
    }
    if (group < 1 || group > 3)
        return;
    const int *codes = kConsumerCodes[group - 1];
    // The first bit with that code is taken, so code 128 in group 1 resolves to bit 0, never bit
    // 7; a code missing from the group's table does nothing.
    const int bit = int(std::find(codes, codes + 8, keyCode) - codes);
    if (bit < 8)
        keyEventAt(source, group, bit, keyCode, press);
}

void keyFunctionEngine::keyEventAt(int source, int group, int bit, int keyCode, int press)
{
    // The light reacts to every press and release, before the on-board and assignment checks.
    pressLight(keyCode, press);
    const int id = keyId(source, group, source == ConsumerReportSource ? bit : keyCode);
    heldKey held;
    if (press) {
        // An on-board press is not recorded, so its release finds nothing in takeHeld and stops at
        // the early return.
        if (settings.onboardMode)
            return;
        held.item = readItem(keyCode);
        // An unassigned consumer key is not held, so its bit stays out of the mask and reaches the
        // host in the passed-through consumer report.
        if (held.item.operateType == KeyOperateType::NoAssignment && source == ConsumerReportSource)
            return;
        held.keyId = id;
        // A fresh owner for each press lets the release take out exactly what this press put into
        // the buffers.
        held.owner = newOwner();
        held.source = source;
        if (source == ConsumerReportSource) {
            held.consumerGroup = group;
            held.consumerBit = 1 << bit;
        }
        m_held.push_back(held);
    } else if (!takeHeld(id, &held)) {
        return; // its press did nothing (on-board mode, or before this link)
    }
    runKeyFunction(held, press);
    // The masks are rebuilt after the function, so consumerReport, which reads them next, sees
    // this press or release.
    updateMasks();
    // The consumer path does not otherwise write the six-key buffer, so keys that functions put in
    // for consumer keys are sent here.
    if (source == ConsumerReportSource)
        m_output.writeSixKey(m_buffers.sixKey());
}

void keyFunctionEngine::mouseButtonEvent(int buttonCode, int press)
{
    // Without mouse light nothing is lit; the DPI light fires only on the press of button 32, when
    // any of the three zones uses its DPI effect.
    if (settings.hasMouseLight) {
        if (settings.mouseAroundLedType == kMouseAroundEffectButtonPress)
            m_output.mouseKeyLight();
        const bool dpiEffect = settings.mouseAroundLedType == kMouseAroundEffectDpi
            || settings.mouseScrollLedType == kMouseZoneEffectDpi || settings.mouseLogoLedType == kMouseZoneEffectDpi;
        if (dpiEffect && buttonCode == kDpiButton && press)
            m_output.mouseDpiLight();
    }
    const int id = keyId(0, 0, buttonCode);
    heldKey held;
    if (press) {
        held.item = readItem(buttonCode);
        // An unassigned button is not held, so its bit stays out of m_temporaryNum and passes
        // through the echo; button 32 also tells the output about the DPI press.
        if (held.item.operateType == KeyOperateType::NoAssignment) {
            if (buttonCode == kDpiButton) {
                qCDebug(lcHidInput) << "----------------------- *** [DPI is pressed] *** -----------------------";
                m_output.mouseDpiKey();
            }
            return;
        }
        held.keyId = id;
        held.owner = newOwner();
        held.mouseCode = buttonCode;
        m_held.push_back(held);
    } else if (!takeHeld(id, &held)) {
        return;
    }
    // Masks first: m_temporaryNum then holds this button, and mouseReport takes that bit out of
    // the echoed report.
    updateMasks();
    runMouseFunction(held, press);
}

void keyFunctionEngine::pressLight(int keyCode, int press)
{
    // Both the light and its key-press switch must be on.
    if (!settings.hasKeyboardLight || !settings.keyPressLightEnabled)
        return;
    const int effect = settings.keyboardLedType;
    const auto &reactive = kKeyboardKeyPressEffects;
    // A reactive effect lights the pressed key's cell, and only for keys found in keyButtonMap.
    // The from-first-key effect lights cell 0,0 on a mapped key's press and on every release,
    // mapped or not.
    if (press && std::find(std::begin(reactive), std::end(reactive), effect) != std::end(reactive)) {
        const auto cell = settings.keyButtonMap.constFind(keyCode);
        if (cell != settings.keyButtonMap.constEnd()) {
            if (effect == kKeyboardEffectFromFirstKey)
                m_output.keyPressLight(0, 0);
            else
                m_output.keyPressLight(cell->row, cell->column);
        }
    }
    if (effect == kKeyboardEffectFromFirstKey && !press)
        m_output.keyPressLight(0, 0);
}

keyFunctionEngine::keyItem keyFunctionEngine::readItem(int keyCode)
{
    keyItem item;
    const keyItemIndex *index = keyIndex();
    // Without an index a default item is returned.
    if (!index)
        return item;
    customKeyInfo info;
    // The info is preset before the lookup, so whatever the index does not set keeps the preset.
    keyAssignment::presetNoAssignment(info);
    // The lookup takes text keys: profile 2 and key code 4 ask for "2" and "4".
    index->keyItem(m_profileIndex.constData(), QByteArray::number(keyCode).constData(), info);
    // Read as the import's check read it; an item in another form reads Unknow and is swallowed.
    item.operateType = keyAssignment::operateType(info);
    item.mode = keyAssignment::modeNumber(info);
    item.repeatNum = keyAssignment::repeatNumber(info);
    item.value = QByteArray(info.Value);
    // A macro's play mode and count by the readers the check uses: one it
    // refuses (a count beyond 255, a mode beyond 4) plays nothing, as the
    // keyboard's own macro slot is sent empty for it.
    if (item.operateType == KeyOperateType::Macro
        && !(macroEvents::readPlayMode(info.mode, &item.mode)
            && macroEvents::readRepeatCount(info.repeatNum, &item.repeatNum)))
        item.operateType = KeyOperateType::Unknow;
    return item;
}

bool keyFunctionEngine::takeHeld(int keyId, heldKey *held)
{
    // The search starts at the newest press, so if one id is held twice the later press is taken
    // first; std::next(it).base() is the forward iterator to the same element.
    for (auto it = m_held.rbegin(); it != m_held.rend(); ++it) {
        if (it->keyId == keyId) {
            *held = *it;
            m_held.erase(std::next(it).base());
            return true;
        }
    }
    return false;
}

void keyFunctionEngine::updateMasks()
{
    // Rebuilt from scratch over every held key, so a release clears its bit unless another held
    // key carries it.
    m_consumerMask.fill(0);
    m_temporaryNum = 0;
    for (const heldKey &held : m_held) {
        if (held.consumerGroup >= 1 && held.consumerGroup <= 3)
            m_consumerMask[held.consumerGroup - 1] |= held.consumerBit;
        m_temporaryNum |= held.mouseCode;
    }
}

// A release repeats the function of its press with the recorded item; the
// functions take out what the press's owner put in.
void keyFunctionEngine::runKeyFunction(const heldKey &held, int press)
{
    const keyItem &item = held.item;
    const int owner = held.owner;
    switch (item.operateType) {
    case KeyOperateType::NoAssignment:
        // keyId equals the usage for keyboard keys, so an unassigned key is sent as itself.
        putOrRelease(owner, held.keyId, press);
        break;
    case KeyOperateType::RemapKey:
        putOrRelease(owner, number(item.value.constData()), press);
        break;
    case KeyOperateType::Macro:
        // The output receives the press and the key id; no buffer is touched here.
        m_output.macro(item.mode, item.repeatNum, number(item.value.constData()), held.keyId, press);
        break;
    case KeyOperateType::KeyCombination:
        keyCombination(owner, item.value, press);
        break;
    case KeyOperateType::Multimedia:
        multimediaKey(owner, number(item.value.constData()), press);
        break;
    case KeyOperateType::MouseKey:
        mouseKey(owner, number(item.value.constData()), press);
        break;
    case KeyOperateType::KeyWithText:
        textKey(owner, QString::fromUtf8(item.value), press);
        break;
    case KeyOperateType::ChangProfile:
        // Profile change and application launch act on the press only; their release does nothing.
        if (press)
            m_output.changeProfile(number(item.value.constData()));
        break;
    case KeyOperateType::KeyWithApp:
        if (press)
            m_output.launchApplication(QString::fromUtf8(item.value));
        break;
    case KeyOperateType::HotKey:
        shortcutKey(owner, number(item.value.constData()), press);
        break;
    default: // KeyDisable, and types of other pages: the key is swallowed
        break;
    }
}

void keyFunctionEngine::runMouseFunction(const heldKey &held, int press)
{
    // A mouse button runs a key's function, except that its mouse function
    // works on the echoed mouse report and what it puts in the six-key buffer
    // is sent at once (the mouse report does not carry keys).
    switch (held.item.operateType) {
    case KeyOperateType::NoAssignment:
        return;
    case KeyOperateType::MouseKey:
        mouseKeyOnMouse(held.owner, number(held.item.value.constData()), press);
        return;
    default:
        break;
    }
    runKeyFunction(held, press);
    // These four put keys into the six-key buffer; the multimedia and mouse functions write their
    // own reports.
    switch (held.item.operateType) {
    case KeyOperateType::RemapKey:
    case KeyOperateType::KeyCombination:
    case KeyOperateType::KeyWithText:
    case KeyOperateType::HotKey:
        m_output.writeSixKey(m_buffers.sixKey());
        break;
    default:
        break;
    }
}

void keyFunctionEngine::putOrRelease(int owner, int usage, int press)
{
    if (press)
        m_buffers.putKey(owner, usage);
    else
        m_buffers.release(owner);
}

// ---- functions ----

void keyFunctionEngine::keyCombination(int owner, const QByteArray &value, int press)
{
    // A release takes out everything this owner put in, modifiers included.
    if (!press) {
        m_buffers.release(owner);
        return;
    }
    const keyAssignment::numberPair modifiersKey = keyAssignment::splitNumberPair(value);
    if (!modifiersKey.hasSecond) {
        m_output.warnLater(QStringLiteral("Key combination without a key, ignored: ") + QString::fromUtf8(value));
        return;
    }
    // For each modifierKeys entry whose bit is set in first, its key code goes in before the key
    // itself, all under one owner.
    for (const keyAssignment::modifierKey &modifier : keyAssignment::modifierKeys) {
        if (modifiersKey.first & (1 << modifier.bit))
            m_buffers.putKey(owner, modifier.keyCode);
    }
    m_buffers.putKey(owner, modifiersKey.second);
}

void keyFunctionEngine::multimediaKey(int owner, int index, int press)
{
    if (!press)
        m_buffers.release(owner);
    else if (index >= 0 && index < 16)
        m_buffers.putConsumer(owner, kMultimedia[index].byteIndex, kMultimedia[index].value);
    // The consumer buffer is written on a release and on an out-of-range index too, so the host
    // always gets its current state.
    m_output.writeConsumer(m_buffers.consumer());
}

void keyFunctionEngine::mouseKey(int owner, int index, int press)
{
    if (!press) {
        m_buffers.release(owner);
    } else if (index >= 0 && index < kSniperIndex) {
        if (kMouseFunctions[index].wheel != 0)
            m_buffers.putWheel(owner, kMouseFunctions[index].wheel);
        else
            m_buffers.putMouseButtons(owner, kMouseFunctions[index].buttons);
    }
    m_output.writeMouseKey(m_buffers.mouse());
}

void keyFunctionEngine::mouseKeyOnMouse(int owner, int index, int press)
{
    if (press) {
        // Set on every press, the sniper index included, so mouseReport merges the buffer while
        // the button is held.
        m_mouseOverride = true;
        if (index >= 0 && index < kSniperIndex) {
            if (kMouseFunctions[index].wheel != 0)
                m_buffers.putWheel(owner, kMouseFunctions[index].wheel);
            else
                m_buffers.putMouseButtons(owner, kMouseFunctions[index].buttons);
        } else if (index == kSniperIndex) {
            m_output.sniperKey(true);
        }
        return;
    }
    m_buffers.release(owner);
    if (index == kSniperIndex)
        m_output.sniperKey(false);
    // Another held mouse function keeps the override on until the mouse part of the buffer is
    // empty.
    if (m_buffers.mouseIsEmpty())
        m_mouseOverride = false;
}

void keyFunctionEngine::textKey(int owner, const QString &text, int press)
{
    if (!press) {
        m_buffers.release(owner);
        return;
    }
    // The text goes to the clipboard, then the paste chord (Control+V, or Command+V on macOS) goes
    // into the buffer, so the host pastes it.
    m_output.putOnClipboard(text);
    m_buffers.putKey(owner, settings.pasteModifierUsage);
    m_buffers.putKey(owner, kUsageV);
}

void keyFunctionEngine::shortcutKey(int owner, int index, int press)
{
    qCDebug(lcHidInput) << "------------------------------------------ ***Start*** "
                      "------------------------------------------ flag:"
                   << press;
    if (!press) {
        m_buffers.release(owner);
        return;
    }
    // An index outside the twelve shortcuts puts nothing.
    if (index < 0 || index >= 12)
        return;
    // Example: index 5 (copy) gives left GUI + 0x06 from the Mac table and left Control + 0x06
    // from the other.
    const shortcutChord &chord = (settings.macShortcuts ? kMacShortcuts : kPcShortcuts)[index];
    m_buffers.putKey(owner, chord.modifier);
    if (chord.secondModifier)
        m_buffers.putKey(owner, chord.secondModifier);
    m_buffers.putKey(owner, chord.usage);
}

// ---- buffers ----

void keyFunctionEngine::setSixKey(int usage, int press)
{
    // Uses owner 0, and on release takes out only this usage.
    macroKeyEvent(0, usage, press);
}

int keyFunctionEngine::newOwner()
{
    const int owner = m_nextOwner;
    // Wraps to 1 at the int maximum instead of overflowing.
    m_nextOwner = m_nextOwner == std::numeric_limits<int>::max() ? 1 : m_nextOwner + 1;
    return owner;
}

void keyFunctionEngine::macroKeyEvent(int owner, int usage, int press)
{
    // A macro step's release takes out one usage rather than all of the owner's keys, so a macro
    // can hold several keys and let go of them one by one.
    if (press)
        m_buffers.putKey(owner, usage);
    else
        m_buffers.takeKey(owner, usage);
}

void keyFunctionEngine::macroMouseEvent(int owner, int buttons, int press)
{
    const auto bits = static_cast<unsigned char>(buttons);
    if (press)
        m_buffers.putMouseButtons(owner, bits);
    else
        m_buffers.takeMouseButtons(owner, bits);
    // Every macro mouse step, press or release, leaves the wheel at 0.
    m_buffers.clearWheel();
}

void keyFunctionEngine::releaseOwner(int owner)
{
    m_buffers.release(owner);
}

void keyFunctionEngine::clearSixKeyAndMouse()
{
    m_buffers.clearSixKey();
    m_buffers.clearMouse();
}

// While the keyboard reports Win Lock on, the profile's four switches take
// Alt+Tab, Alt+F4, Shift+Tab and the Windows keys out of what is sent.
void keyFunctionEngine::applyWinLock()
{
    // Zero-filled, so with no index every switch reads as off; switch n counts as on only when its
    // text is exactly "1".
    char feature[4][8] = {};
    if (const keyItemIndex *index = keyIndex())
        index->settingFeatures(m_profileIndex.constData(), feature[0], feature[1], feature[2], feature[3]);
    const auto on = [&](int n) { return std::strcmp(feature[n - 1], "1") == 0; };
    const unsigned char modifiers = m_buffers.sixKey()[0];
    // While a GUI key is in the buffer only switch 4 matters: it clears the GUI bits, and the Tab
    // and F4 rules are skipped.
    if (modifiers & kGuiBits) {
        if (on(4))
            m_buffers.clearModifiers(kGuiBits);
        return;
    }
    // Shift+Tab loses only the Tab; Shift stays in the buffer.
    if ((modifiers & kShiftBits) && on(3))
        m_buffers.removeUsage(kUsageTab);
    // Alt stays and only F4 or Tab leaves, so Alt+Tab with switch 1 on sends Alt alone.
    if (modifiers & kAltBits) {
        if (on(2) && m_buffers.hasUsage(kUsageF4))
            m_buffers.removeUsage(kUsageF4);
        if (on(1) && m_buffers.hasUsage(kUsageTab))
            m_buffers.removeUsage(kUsageTab);
    }
}
