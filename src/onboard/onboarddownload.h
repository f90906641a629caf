// What a download to an on-board keyboard sends: key entries, key-data and macro-data reports, and the plan of one attempt.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

struct customKeyInfo;
struct macroEventInfo;
class KeyItemReader;

// Pure functions, no widgets and no device: the page reads the layer files once through them and then only
// sends what they built. Every number placed into a report keeps its low 8 bits, except where a value could
// be mistaken for another on the keyboard: those entries become zeros and say why (see keyEntry).
namespace onboardDownload {

constexpr int kReportSize = 64;
constexpr unsigned char kCmdKeyData = 0x18;
constexpr unsigned char kCmdMacroData = 0x19;
constexpr int kEntryBytes = 4; // one key on the keyboard
constexpr int kKeysPerReport = 14;
constexpr int kPayloadOffset = 6;
constexpr int kSlotHeaderBytes = 8;
constexpr int kSlotEventBytes = 248;
constexpr int kSlotImageBytes = kSlotHeaderBytes + kSlotEventBytes;
constexpr int kMaxMacroEvents = kSlotEventBytes / 4;
constexpr int kSubPackets = 5;
constexpr int kSubPacketBytes = 58; // sub-packets 0 to 3; the last carries the remaining 24
constexpr int kMaxSixteenBit = 0xFFFF;

// The keyboard's layers in sending order (default, FN1, FN): kind 3 keyboards have all three, others the
// first two. The FN layer's code on the wire is 3; there is no layer 2.
int layerCount(int deviceKind);
int layerCode(int layerIndex);
// Macro slots of the keyboard: 32 on kind 3, 10 on others.
int macroSlotCount(int deviceKind);

// The four bytes of a key's item. keyCode is the key's own code on the layout (a macro entry names it);
// macroSlot is the slot a macro key's events go into. An item the keyboard cannot carry as stored (a remap
// target beyond a byte, an Lcd option without a meaning) gives four zero bytes and, in *fault, the reason.
QByteArray keyEntry(const customKeyInfo &item, int keyCode, int macroSlot, QString *fault = nullptr);

// The key-data reports of one layer: 14 entries each, the last report shorter when the layer is not a
// multiple of 14 keys. entries holds four bytes per key, in layout order.
QList<QByteArray> keyDataReports(int layerCode, const QByteArray &entries);

// A macro's event bytes, four per event: code, flags (0x10 down, +0x01 mouse), delay high and low byte
// (delays beyond 65535 ms go out as 65535). An event the keyboard has no code for keeps its place as four
// zero bytes and adds a line to *faults.
QByteArray slotEventBytes(const QList<macroEventInfo> &events, QStringList *faults = nullptr);
// A slot's 256-byte image: header (play mode - 1 at byte 1, event byte count at 3, repeat count at 5) and
// the event bytes, zero-filled. At most kMaxMacroEvents events fit: callers refuse longer macros first.
QByteArray slotImage(int playMode, int repeatCount, const QByteArray &eventBytes);
// The five macro-data reports that carry a slot image (an empty image: a zero slot).
QList<QByteArray> macroDataReports(int slot, const QByteArray &image);

// What one attempt reads: taken once when the download starts, so that nothing the user or another
// device does meanwhile changes what is sent.
struct source
{
    int deviceKind = 1;
    QList<QByteArray> layerPaths; // default, FN1, FN; the first layerCount(deviceKind) are sent
    QByteArray configIndex; // decimal text of the on-board configuration
    QVector<int> keyCodes; // the on-board layout's slots in layout order, fillers (0) included
};

// Everything one attempt sends, in order, with a pause after the key data.
struct plan
{
    enum StepKind { KeyData, MacroData, Pause };
    struct step
    {
        StepKind kind = KeyData;
        QByteArray report; // empty for the pause
    };
    enum Refusal { NotRefused, TooManyMacroKeys, MacroTooLong };

    QList<step> steps;
    int reportCount = 0; // every report, key data and macro data
    int macroKeys = 0;
    int slotCount = 0;
    Refusal refusal = NotRefused;
    QByteArray refusedMacro; // the macro index of a MacroTooLong refusal
    QStringList faults; // entries and events sent as zeros, for the log
};

// Reads each key's item and each macro key's bound copy from the layer files and lays out the attempt:
// per layer its macro keys' slots (five macro-data reports each, before the key-data report holding the
// key) and its key-data reports, then the pause, then the zero-fill of the slots no key uses.
plan buildPlan(const source &from, KeyItemReader &reader);

} // namespace onboardDownload
