// The mouse button function report 0x47 and the key-combination split it shares with the on-board download.
#include "mousekeyreport.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "keys/keyassignment.h"
#include "store/macroevent.h"
#include "store/macrorecords.h"
#include "store/profilerecords.h"

combinationKeyDec getCombinationKeyDec(customKeyInfo info)
{
    // The first number of Value is a modifier bit mask, of which only the low 8 bits count; the
    // second is the key. A first number of 0 or below means no modifiers.
    const keyAssignment::numberPair pair = keyAssignment::splitNumberPair(QByteArray(info.Value));
    combinationKeyDec keys;
    keys.key = pair.second;
    const int bits = pair.first > 0 ? pair.first & 0xFF : 0;
    if (bits == 0)
        return keys;
    // Both loops end because bits is nonzero and lies within bits 0 to 7. For 0x05, lowest is 0
    // and highest is 2, giving the modifiers firstModifierKeyCode + 0 and + 2. Any bits between
    // the two are dropped; a single bit such as 0x02 sets only firstModifier.
    int lowest = 0;
    while (!(bits & (1 << lowest)))
        ++lowest;
    int highest = 7;
    while (!(bits & (1 << highest)))
        --highest;
    keys.firstModifier = keyAssignment::firstModifierKeyCode + lowest;
    if (highest != lowest)
        keys.secondModifier = keyAssignment::firstModifierKeyCode + highest;
    return keys;
}

namespace mouseKeyReport {

namespace {
constexpr unsigned char kSinglePacketLength = 0x3A;
constexpr unsigned char kEndMarker = 0xFF;
constexpr int kTableHeaderBytes = 8; // the function type and seven parameter bytes
constexpr int kFirstPacketBytes = 56;
constexpr int kMiddlePacketBytes = 48;
constexpr int kMiddlePackets = 2; // after them one packet takes the rest

// Function types of byte 6 by operateType 0 (remap) to 5 (disable).
constexpr std::array<unsigned char, 6> kFunctionTypes = { 3, 5, 4, 3, 1, 0 };
constexpr std::array<unsigned char, 16> kMultimediaCodes
    = { 16, 17, 18, 19, 20, 21, 22, 23, 48, 50, 52, 35, 32, 56, 57, 33 };
constexpr std::array<unsigned char, 7> kMouseCodes = { 1, 4, 2, 1, 255, 8, 16 };
// Indexed by button index; index 0 and any index outside the table give 0xFF.
constexpr std::array<unsigned char, 8> kButtonNumbers = { 0xFF, 4, 2, 3, 1, 0, 2, 3 };

bool isWheel(int mouseValue)
{
    return mouseValue == 3 || mouseValue == 4;
}

constexpr int kPayloadOffset = 6;

QByteArray reportHead(unsigned char button)
{
    // kReportSize zero bytes. Callers fill byte 3 on, so every unset byte stays 0.
    QByteArray report(kReportSize, '\0');
    report[0] = 0x01;
    report[1] = static_cast<char>(kCommand);
    report[2] = static_cast<char>(button);
    return report;
}

unsigned char low8(int value)
{
    return static_cast<unsigned char>(value & 0xFF);
}

// The parameter bytes that follow the function type of a single packet.
QByteArray parameterBytes(KeyOperateType type, const customKeyInfo &item)
{
    // Byte 0 of the result lands at report byte 7 and byte 7 at report byte 14, because
    // buildUpload copies it from kPayloadOffset + 1.
    const int value = keyAssignment::valueNumber(item);
    QByteArray bytes(8, '\0');
    switch (type) {
    case KeyOperateType::RemapKey:
        bytes[0] = 2;
        bytes[7] = static_cast<char>(low8(value));
        break;
    case KeyOperateType::KeyCombination: {
        const combinationKeyDec keys = getCombinationKeyDec(item);
        // A combination takes 3 here with a second modifier, else 2, and appends its extra bytes
        // after byte 7: modifier, optional second modifier, then key.
        bytes[0] = keys.secondModifier ? 3 : 2;
        bytes[7] = static_cast<char>(low8(keys.firstModifier));
        if (keys.secondModifier)
            bytes.append(static_cast<char>(low8(keys.secondModifier)));
        bytes.append(static_cast<char>(low8(keys.key)));
        break;
    }
    case KeyOperateType::Multimedia:
        bytes[0] = 3;
        bytes[7] = static_cast<char>(multimediaDeviceCode(value));
        break;
    case KeyOperateType::MouseKey:
        // Wheel values 3 and 4 take 1 here; other mouse values take 0.
        bytes[0] = isWheel(value) ? 1 : 0;
        bytes[7] = static_cast<char>(mouseDeviceCode(value));
        break;
    default: // disable: all zero
        break;
    }
    return bytes;
}

// The macro's table (function type, seven parameter bytes, events) cut into data packets, then the end packet.
// playMode 1 to 4 and repeatCount 0 to 255, as macroEvents reads them.
QList<QByteArray> macroReports(unsigned char button, int playMode, int repeatCount, const QByteArray &eventBytes)
{
    const unsigned char type = kFunctionTypes[static_cast<int>(KeyOperateType::Macro)];
    QByteArray table;
    table.append(static_cast<char>(type));
    // The table header: type, playMode - 1 (mode 1 gives 0), a zero, the low byte of the event
    // byte count, a zero, the repeat count and two zeros, which makes kTableHeaderBytes.
    table.append(static_cast<char>(low8(playMode - 1)));
    table.append('\0');
    table.append(static_cast<char>(low8(eventBytes.size())));
    table.append('\0');
    table.append(static_cast<char>(low8(repeatCount)));
    table.append(2, '\0');
    table.append(eventBytes);

    QList<QByteArray> reports;
    // Packet sizes run up to 56, 48 and 48, then one packet takes the rest. A 208-byte table goes
    // out as 56, 48, 48 and 56 at offsets 0, 56, 104 and 152. With no events, the 8 header bytes
    // go in one packet.
    for (int offset = 0, packet = 0; offset < table.size(); ++packet) {
        int count = table.size() - offset;
        if (packet == 0)
            count = std::min(count, kFirstPacketBytes);
        else if (packet <= kMiddlePackets)
            count = std::min(count, kMiddlePacketBytes);
        QByteArray report = reportHead(button);
        // Byte 4 holds the table offset and byte 5 the count; the payload starts at byte 6.
        report[4] = static_cast<char>(low8(offset));
        report[5] = static_cast<char>(low8(count));
        report.replace(kPayloadOffset, count, table.constData() + offset, count);
        reports.append(report);
        offset += count;
    }
    // The end packet marks bytes 3 and 4 with 0xFF and repeats the function type at byte 6.
    QByteArray end = reportHead(button);
    end[3] = static_cast<char>(kEndMarker);
    end[4] = static_cast<char>(kEndMarker);
    end[5] = static_cast<char>(kSinglePacketLength);
    end[6] = static_cast<char>(type);
    reports.append(end);
    return reports;
}
} // namespace

unsigned char buttonNumber(int buttonIndex)
{
    return buttonIndex >= 0 && buttonIndex < static_cast<int>(kButtonNumbers.size()) ? kButtonNumbers[buttonIndex]
                                                                                     : 0xFF;
}

unsigned char multimediaDeviceCode(int value)
{
    return value >= 0 && value < static_cast<int>(kMultimediaCodes.size()) ? kMultimediaCodes[value] : 0;
}

unsigned char mouseDeviceCode(int value)
{
    return value >= 0 && value < static_cast<int>(kMouseCodes.size()) ? kMouseCodes[value] : 0;
}

int macroEventCode(const macroEventInfo &event)
{
    macroEventReading read;
    // -1 when the event cannot be read, the same case in which macroEventBytes writes four zero
    // bytes.
    return macroEvents::read(event, &read) ? read.deviceCode() : -1;
}

QByteArray macroEventBytes(const QList<macroEventInfo> &events)
{
    QByteArray bytes;
    for (const macroEventInfo &event : events) {
        macroEventReading read;
        if (!macroEvents::read(event, &read)) {
            bytes.append(4, '\0'); // as the player, which leaves it out: presses nothing, waits nothing
            continue;
        }
        // Four bytes per event: device code, flags (0x01 mouse, 0x10 down) and the delay high byte
        // first. A 300 ms delay gives 0x01, 0x2C.
        const int flags = (read.mouse ? 0x01 : 0) + (read.down ? 0x10 : 0);
        bytes.append(static_cast<char>(read.deviceCode()));
        bytes.append(static_cast<char>(flags));
        bytes.append(static_cast<char>(read.delayMs >> 8));
        bytes.append(static_cast<char>(low8(read.delayMs)));
    }
    return bytes;
}

upload buildUpload(const customKeyInfo &item, const QList<macroEventInfo> &events, int buttonIndex)
{
    upload result;
    // With no assignment or an operate type outside the table, the default result comes back with
    // no reports.
    if (!keyAssignment::hasAssignment(item))
        return result;
    const KeyOperateType type = keyAssignment::operateType(item);
    const int typeCode = static_cast<int>(type);
    if (typeCode < 0 || typeCode >= static_cast<int>(kFunctionTypes.size()))
        return result;
    const unsigned char button = buttonNumber(buttonIndex);

    if (type == KeyOperateType::Macro) {
        // Read as the imports check them: a mode or count they refuse is not
        // cut to a byte the mouse would take for another.
        int playMode = 0;
        int repeatCount = 0;
        if (!macroEvents::readPlayMode(item.mode, &playMode) || !macroEvents::readRepeatCount(item.repeatNum, &repeatCount)) {
            result.outcome = upload::PlaySettingsRefused;
            return result;
        }
        const QByteArray eventBytes = macroEventBytes(events);
        // The cap is checked after encoding, so the refusal counts four bytes per event,
        // unreadable ones included.
        if (eventBytes.size() > kMaxMacroEventBytes) {
            result.outcome = upload::MacroTooLong;
            return result;
        }
        result.outcome = upload::Send;
        // Only macros are marked paced; every other type is a single report.
        result.paced = true;
        result.reports = macroReports(button, playMode, repeatCount, eventBytes);
        return result;
    }

    unsigned char function = kFunctionTypes[typeCode];
    // A wheel value replaces the table's function type with 3.
    if (type == KeyOperateType::MouseKey && isWheel(keyAssignment::valueNumber(item)))
        function = 3;
    QByteArray report = reportHead(button);
    report[5] = static_cast<char>(kSinglePacketLength);
    report[6] = static_cast<char>(function);
    const QByteArray parameters = parameterBytes(type, item);
    // The parameters go in after the function type at byte 6; a combination with two modifiers
    // writes ten bytes, through byte 16.
    report.replace(kPayloadOffset + 1, parameters.size(), parameters);
    result.outcome = upload::Send;
    result.reports.append(report);
    return result;
}

} // namespace mouseKeyReport
