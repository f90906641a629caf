// The key entries, reports and attempt plan of a download to an on-board keyboard.
#include "onboarddownload.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "keys/keyassignment.h"
#include "keys/mousekeyreport.h"
#include "store/keyitemreader.h"
#include "store/macroevent.h"
#include "store/macrorecords.h"
#include "store/profilerecords.h"

namespace onboardDownload {

namespace {
// Maps a layer index to the code sent to the keyboard: index 0 gives 0, 1 gives 1 and 2 gives 3.
constexpr std::array<int, 3> kLayerCodes = { 0, 1, 3 };
constexpr int kFnKeyValue = -10;
constexpr int kFn1KeyValue = -20;

// Keeps only the low byte: 300 gives 44, and -1 gives 0xFF.
char low8(int value)
{
    return static_cast<char>(value & 0xFF);
}

// Every entry is kEntryBytes long; only the first four bytes carry values, and the rest stay zero.
QByteArray entry(int b0, int b1 = 0, int b2 = 0, int b3 = 0)
{
    QByteArray bytes(kEntryBytes, '\0');
    bytes[0] = low8(b0);
    bytes[1] = low8(b1);
    bytes[2] = low8(b2);
    bytes[3] = low8(b3);
    return bytes;
}

// A blank entry whose reason is recorded when the caller asked for one; the download still goes
// ahead with the key unset.
QByteArray zeroEntry(QString *fault, const QString &why)
{
    if (fault)
        *fault = why;
    return entry(0);
}

// Clamps to 0..kMaxSixteenBit, then writes the high byte before the low byte. For example 300
// gives bytes 1 and 44, and -5 gives 0 and 0.
QByteArray sixteenBit(int b0, int b1, int value)
{
    const int clamped = std::clamp(value, 0, kMaxSixteenBit);
    return entry(b0, b1, clamped >> 8, clamped);
}

// The two Fn values become their own codes 1 and 20. Any other value must fit in one byte, so 256
// or -3 becomes a blank entry with a fault.
QByteArray remapEntry(int value, QString *fault)
{
    if (value == kFnKeyValue)
        return entry(1);
    if (value == kFn1KeyValue)
        return entry(20);
    if (value < 0 || value > 0xFF)
        return zeroEntry(fault, QStringLiteral("remap target %1 is no key code").arg(value));
    return entry(0, value);
}

QByteArray keyConfigEntry(const customKeyInfo &item, QString *fault)
{
    // Mode selects the key-config function and value its setting. Modes outside the cases handled
    // below give a blank entry without a fault.
    const int mode = keyAssignment::modeNumber(item);
    const int value = keyAssignment::valueNumber(item);
    switch (mode) {
    case static_cast<int>(KeyConfigFunction::LockKeyboard):
        return entry(17);
    case static_cast<int>(KeyConfigFunction::PressingTime):
        return sixteenBit(17, mode, value);
    case static_cast<int>(KeyConfigFunction::ConnectMode): {
        // The connect mode stores two numbers in its value text, split here into bytes 2 and 3.
        const keyAssignment::numberPair pair = keyAssignment::splitNumberPair(QByteArray(item.Value));
        return entry(17, mode, pair.first, pair.second);
    }
    case static_cast<int>(KeyConfigFunction::Lcd):
        // Only 0 and 1 are Lcd options; any other value gives a blank entry with a fault.
        if (value == 1)
            return entry(17, mode, 8, 101);
        if (value == 0)
            return entry(17, mode, 6, 1);
        return zeroEntry(fault, QStringLiteral("Lcd option %1 has no meaning").arg(value));
    case static_cast<int>(KeyConfigFunction::LogoAllLight):
        return entry(25, 2);
    default:
        // The remaining modes from 1 up to LockF1toF12 share one layout: 17, the mode, then the
        // value.
        if (mode > 0 && mode <= static_cast<int>(KeyConfigFunction::LockF1toF12))
            return entry(17, mode, value);
        return entry(0);
    }
}

// The light switches: mode 0 the keys' light, mode 1 the zone's own.
QByteArray lightCloseEntry(const customKeyInfo &item, int ownCode)
{
    const int mode = keyAssignment::modeNumber(item);
    const int value = keyAssignment::valueNumber(item);
    if (mode == 0)
        return entry(17, 4, value);
    if (mode == 1)
        return entry(17, ownCode, value);
    // Modes other than 0 and 1 give a blank entry.
    return entry(0);
}

QByteArray eventEntry(const macroEventInfo &event, int index, QStringList *faults)
{
    QString why;
    // An event the reader rejects keeps its place as a zero entry, so later events stay at the
    // same offsets; its index and reason go to the faults.
    if (!macroEvents::read(event, nullptr, &why)) {
        if (faults)
            faults->append(QStringLiteral("macro event %1 is left out: %2").arg(index).arg(why));
        return QByteArray(kEntryBytes, '\0');
    }
    return mouseKeyReport::macroEventBytes({ event });
}

// Every report starts with 0x01 and the command. Byte 2 carries the layer or slot, byte 4 the
// packet number and byte 5 the payload length, and byte 3 stays zero.
QByteArray reportHead(unsigned char command, int byte2, int byte4, int length)
{
    QByteArray report(kReportSize, '\0');
    report[0] = 0x01;
    report[1] = static_cast<char>(command);
    report[2] = low8(byte2);
    report[4] = low8(byte4);
    report[5] = low8(length);
    return report;
}

void addReports(plan &result, plan::StepKind kind, const QList<QByteArray> &reports)
{
    for (const QByteArray &report : reports)
        result.steps.append({ kind, report });
    // reportCount follows every appended report, so it can be compared with the steps later.
    result.reportCount += reports.size();
}
} // namespace

int layerCount(int deviceKind)
{
    // Kind 3 has three layers and any other kind has two; buildPlan also stops at the number of
    // layer files given.
    return deviceKind == 3 ? 3 : 2;
}

int layerCode(int layerIndex)
{
    return layerIndex >= 0 && layerIndex < static_cast<int>(kLayerCodes.size()) ? kLayerCodes[layerIndex] : -1;
}

int macroSlotCount(int deviceKind)
{
    return deviceKind == 3 ? 32 : 10;
}

// A key with no assignment, and any type only the program carries out, becomes a blank entry. Only
// remap and key-config can set fault.
QByteArray keyEntry(const customKeyInfo &item, int keyCode, int macroSlot, QString *fault)
{
    if (!keyAssignment::hasAssignment(item))
        return entry(0);
    const int value = keyAssignment::valueNumber(item);
    switch (keyAssignment::operateType(item)) {
    case KeyOperateType::RemapKey:
        return remapEntry(value, fault);
    case KeyOperateType::Macro:
        return entry(16, keyCode, macroSlot);
    case KeyOperateType::KeyCombination: {
        const combinationKeyDec keys = getCombinationKeyDec(item);
        // A zero second modifier selects the shorter form, where the key moves up into byte 2.
        if (keys.secondModifier)
            return entry(19, keys.firstModifier, keys.secondModifier, keys.key);
        return entry(19, keys.firstModifier, keys.key);
    }
    case KeyOperateType::Multimedia:
        return entry(7, mouseKeyReport::multimediaDeviceCode(value));
    case KeyOperateType::MouseKey:
        // Values outside 0 to 6 send bare code 18. Values 3 and 4 set byte 1 to 1.
        if (value < 0 || value > 6)
            return entry(18);
        return entry(18, value == 3 || value == 4 ? 1 : 0, mouseKeyReport::mouseDeviceCode(value));
    case KeyOperateType::KeyConfigFunction:
        return keyConfigEntry(item, fault);
    case KeyOperateType::KeyboardLightMode:
        return entry(2, value);
    case KeyOperateType::KeyboardLightBrightness:
        return entry(3, value);
    case KeyOperateType::KeyboardLightSpeed:
        return entry(4, value);
    case KeyOperateType::KeyboardLightDirection:
        return entry(5, value);
    case KeyOperateType::KeyboardLightColor:
        return entry(6, value);
    case KeyOperateType::KeyboardCustomLight:
        return entry(8, value);
    case KeyOperateType::KeyboardLightClose:
        return lightCloseEntry(item, 5);
    case KeyOperateType::KeyboardLightRecording:
        return entry(9);
    case KeyOperateType::SideLightMode:
        return entry(10, value);
    case KeyOperateType::SideLightBrightness:
        return entry(11, value);
    case KeyOperateType::SideLightSpeed:
        return entry(12, value);
    case KeyOperateType::SideLightColor:
        return entry(13, value);
    case KeyOperateType::SideLightClose:
        return lightCloseEntry(item, 6);
    default: // the functions only the program carries out
        return entry(0);
    }
}

// Cuts the entries into reports of kKeysPerReport entries each, and the last one may be shorter.
// Packets count from 0 within each call, and empty input gives no reports.
QList<QByteArray> keyDataReports(int layerCode, const QByteArray &entries)
{
    constexpr int fullBytes = kKeysPerReport * kEntryBytes;
    QList<QByteArray> reports;
    for (int offset = 0, packet = 0; offset < entries.size(); offset += fullBytes, ++packet) {
        const int count = std::min(fullBytes, static_cast<int>(entries.size()) - offset);
        QByteArray report = reportHead(kCmdKeyData, layerCode, packet, count);
        report.replace(kPayloadOffset, count, entries.constData() + offset, count);
        reports.append(report);
    }
    return reports;
}

QByteArray slotEventBytes(const QList<macroEventInfo> &events, QStringList *faults)
{
    QByteArray bytes;
    bytes.reserve(events.size() * kEntryBytes);
    for (int index = 0; index < events.size(); ++index)
        bytes.append(eventEntry(events.at(index), index, faults));
    return bytes;
}

// The play mode is stored one lower than given. Events beyond kSlotEventBytes are cut off, and the
// stored count is the number of bytes kept.
QByteArray slotImage(int playMode, int repeatCount, const QByteArray &eventBytes)
{
    QByteArray image(kSlotImageBytes, '\0');
    const int count = std::min(static_cast<int>(eventBytes.size()), kSlotEventBytes);
    image[1] = low8(playMode - 1);
    image[3] = low8(count);
    image[5] = low8(repeatCount);
    image.replace(kSlotHeaderBytes, count, eventBytes.constData(), count);
    return image;
}

// The image is cut or zero-padded to exactly kSlotImageBytes, so an empty image clears the slot.
// It is then split into kSubPackets reports, and the last one carries whatever bytes remain.
QList<QByteArray> macroDataReports(int slot, const QByteArray &image)
{
    QByteArray whole = image.left(kSlotImageBytes);
    whole.append(QByteArray(kSlotImageBytes - whole.size(), '\0'));
    QList<QByteArray> reports;
    for (int sub = 0; sub < kSubPackets; ++sub) {
        const int offset = sub * kSubPacketBytes;
        const int length = std::min(kSubPacketBytes, kSlotImageBytes - offset);
        QByteArray report = reportHead(kCmdMacroData, slot, sub, length);
        report.replace(kPayloadOffset, length, whole.constData() + offset, length);
        reports.append(report);
    }
    return reports;
}

// Walks every layer's keys in layout order, reading each key's assignment from its layer file.
// Each macro key's slot reports are added at once, so they come before the key-data report that
// holds the key's entry. Faults are collected and the first refusal is kept, but the plan is still
// built in full.
plan buildPlan(const source &from, KeyItemReader &reader)
{
    plan result;
    result.slotCount = macroSlotCount(from.deviceKind);
    // Only as many layers as both the device kind allows and layer files are given.
    const int layers = std::min(layerCount(from.deviceKind), static_cast<int>(from.layerPaths.size()));
    int nextSlot = 0;
    for (int layer = 0; layer < layers; ++layer) {
        const QByteArray &path = from.layerPaths.at(layer);
        const int code = layerCode(layer);
        QByteArray entries;
        int packet = 0;
        // keyDataReports numbers its packets from 0 on every call, and flush runs once per full
        // report. The running counter rewrites byte 4 so packets count on across the whole layer:
        // 0, 1, 2 and so on.
        const auto flush = [&] {
            const QList<QByteArray> reports = keyDataReports(code, entries);
            for (QByteArray report : reports) {
                report[4] = low8(packet++);
                result.steps.append({ plan::KeyData, report });
                ++result.reportCount;
            }
            entries.clear();
        };
        for (const int keyCode : from.keyCodes) {
            customKeyInfo item {};
            // Code 0 marks a filler slot; it is never read and always gets a blank entry.
            if (keyCode != 0) {
                // The item starts as no assignment, so a key the reader does not fill is sent
                // blank.
                keyAssignment::presetNoAssignment(item);
                const QByteArray codeText = QByteArray::number(keyCode);
                reader.getCustomKeyInfo(path.constData(), from.configIndex.constData(), codeText.constData(), item);
            }
            int slot = 0;
            if (keyCode != 0 && keyAssignment::hasAssignment(item)
                && keyAssignment::operateType(item) == KeyOperateType::Macro) {
                // Slots are numbered across all layers, so a macro key on layer 1 follows those on
                // layer 0.
                slot = nextSlot++;
                ++result.macroKeys;
                QList<macroEventInfo> events;
                reader.getBindMacroEvents(path.constData(), from.configIndex.constData(), item.Value, events);
                // Only the first refusal is kept. The macro is still written with its events cut
                // to what one slot holds.
                if (events.size() > kMaxMacroEvents && result.refusal == plan::NotRefused) {
                    result.refusal = plan::MacroTooLong;
                    result.refusedMacro = QByteArray(item.Value);
                }
                // Read as the imports check them: a mode or count they refuse
                // is not cut to a byte the keyboard would take for another.
                int playMode = 0;
                int repeatCount = 0;
                QByteArray image;
                if (macroEvents::readPlayMode(item.mode, &playMode)
                    && macroEvents::readRepeatCount(item.repeatNum, &repeatCount))
                    image = slotImage(playMode, repeatCount, slotEventBytes(events, &result.faults));
                else
                    result.faults.append(QStringLiteral("layer %1 key %2: macro mode \"%3\" or repeat count \"%4\" "
                                                        "is not one the program writes; its slot is sent empty")
                                             .arg(code)
                                             .arg(keyCode)
                                             .arg(QString::fromUtf8(item.mode), QString::fromUtf8(item.repeatNum)));
                addReports(result, plan::MacroData, macroDataReports(slot, image));
            }
            QString fault;
            entries.append(keyCode == 0 ? entry(0) : keyEntry(item, keyCode, slot, &fault));
            if (!fault.isEmpty())
                result.faults.append(QStringLiteral("layer %1 key %2: %3").arg(code).arg(keyCode).arg(fault));
            // Flushing at exactly one report's worth gives keyDataReports one report per call,
            // which flush then renumbers.
            if (entries.size() == kKeysPerReport * kEntryBytes)
                flush();
        }
        if (!entries.isEmpty())
            flush();
    }
    // Checked only after every layer is walked. Slots past slotCount have already been planned by
    // then.
    if (result.macroKeys > result.slotCount && result.refusal == plan::NotRefused)
        result.refusal = plan::TooManyMacroKeys;
    // The pause separates the planned key and macro data from the clearing of unused slots.
    result.steps.append({ plan::Pause, QByteArray() });
    // Every slot no macro key took is sent empty, so no old macro stays on the keyboard. When
    // nextSlot has reached slotCount, nothing is added.
    for (int slot = nextSlot; slot < result.slotCount; ++slot)
        addReports(result, plan::MacroData, macroDataReports(slot, QByteArray()));
    return result;
}

} // namespace onboardDownload
