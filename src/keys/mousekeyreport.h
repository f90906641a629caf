// The mouse button function report 0x47: how one button's key item, and a bound macro's events, travel to a
// mouse that carries its button functions itself. Pure functions, shared with the on-board download.
#pragma once

#include <QByteArray>
#include <QList>

struct customKeyInfo;
struct macroEventInfo;

// The modifiers and the key of a key combination item, as key codes: the first modifier is the lowest set bit
// of the modifier number (224 + bit), the second the highest when two or more are set, else 0; both 0 for a
// modifier number of 0 or below. Bits above 7 lie outside the encoding and are ignored.
struct combinationKeyDec
{
    int firstModifier = 0;
    int secondModifier = 0;
    int key = 0;
};
combinationKeyDec getCombinationKeyDec(customKeyInfo info);

namespace mouseKeyReport {

constexpr unsigned char kCommand = 0x47;
constexpr int kReportSize = 64; // every report to a device
// A macro's event bytes fill at most four packets: 48 in the first (after the function type and its seven
// parameter bytes), 48 in each of the next two and 58 in the last.
constexpr int kMaxMacroEventBytes = 202;

// The button number of byte 2 for the button's place on the mouse picture (0 to 7); 0xFF for the left
// button and any place outside the picture.
unsigned char buttonNumber(int buttonIndex);
// A multimedia Value (0-15) and a mouse-key Value (0-6) as the mouse codes them; 0 for the rest.
unsigned char multimediaDeviceCode(int value);
unsigned char mouseDeviceCode(int value);

// Four bytes per event in file order, each event as the macro reader (store/macroevent.h) reads it, as the
// software player plays it: code, flags (0x10 down, +0x01 for a mouse event), delay high, delay low. A key
// event's code is its usage (0 for a key the key tables lacked), a mouse button's 1 left, 4 middle, 2 right.
// An event the reader refuses, which the player leaves out, is four zero bytes: nothing pressed, no wait.
QByteArray macroEventBytes(const QList<macroEventInfo> &events);
// The device code of one event as above; -1 for an event the reader refuses (the on-board download sends
// such an event as zeros and names it).
int macroEventCode(const macroEventInfo &event);

// What a save sends to the mouse.
struct upload
{
    enum Outcome {
        Send, // reports hold what to send
        NotCarried, // no item, or a function the program carries out itself: nothing to send
        MacroTooLong, // more event bytes than the packets hold: refused, nothing to send
        // a macro's play mode or repeat count that macroEvents::readPlayMode or readRepeatCount refuses (the
        // imports refuse it too): nothing to send
        PlaySettingsRefused
    };
    Outcome outcome = NotCarried;
    // A macro is sent packet by packet, each after the mouse's reply to the one before (or a timeout); its
    // last report is the end packet. Any other function is one report, sent without waiting.
    bool paced = false;
    QList<QByteArray> reports; // kReportSize bytes each, report id 0x01
};

// The reports for the button at buttonIndex carrying item; events are those of the macro a macro item plays
// (ignored for other items).
upload buildUpload(const customKeyInfo &item, const QList<macroEventInfo> &events, int buttonIndex);

} // namespace mouseKeyReport
