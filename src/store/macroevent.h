// How the program reads one macro event, and the rules a macro and a macro key item must meet to be taken in.
#pragma once

#include <QList>
#include <QString>

#include "macrorecords.h"

// One macro event means one thing everywhere: the macro import and the profile import check it with read(),
// the software player plays what read() gives, and the keyboard's and the mouse's encoders send what it gives.
// Numbers are read only in the form the program writes them (decimal digits, no sign, blank, leading zero or
// trailing text), so no reader can take a text another reader would take differently; an event read() refuses
// is refused by the imports and left out by the player and the encoders.
struct macroEventReading
{
    bool mouse = false; // "mouse", else "key"
    bool down = false; // "down", else "up"
    // A key's usage 0 to 255, or kNoKey for a key the macro page's key tables lacked when it was recorded (it
    // presses nothing); a mouse button's message number: 513/514 left, 516/517 right, 519/520 middle.
    int code = 0;
    int delayMs = 0; // 0 to kMaxDelayMs; an empty delay text (the event page writes one) is 0

    // What goes to a device or to the key engine: the key's usage (0 for kNoKey), or the mouse button's bit,
    // 1 left, 2 right, 4 middle.
    int deviceCode() const;
};

namespace macroEvents {

constexpr int kMaxDelayMs = 65535;
constexpr int kNoKey = -1;
// The most events a macro brought in by an import may hold: what the macro page shows and edits whole
// without keeping the window waiting (a row is a widget of its own), above the 41 it writes itself (an insert
// at 39 rows) and the most a device holds (62 events in an on-board slot, 50 on a mouse button).
constexpr int kMaxEvents = 64;

// The event as every user of it reads it; false, with why in a log line's words, for an event nothing plays:
// another type or operation, a key code beyond one byte, a mouse message that is no button's press (on a
// "down") or release (on an "up"), a delay beyond 16 bits, a number in any other form, or a mark that fills
// its field (it may have been cut, and the page finds a press's rows by their whole mark).
bool read(const macroEventInfo &event, macroEventReading *reading, QString *why = nullptr);

// Why an imported macro cannot be taken (more than kMaxEvents events, or an event read() refuses), or an
// empty text when it can. Presses need not be paired: the macro page itself records releases without their
// press and presses whose release fell beyond its row limit.
QString checkMacro(const QList<macroEventInfo> &events);

// The play mode of a macro key item, 1 to 4 (once, repeatNum times, toggled, while held), and its repeat
// count, 0 to 255 (the macro binding page writes 1 to 255, and 0 for an empty field); false for anything
// else, as read() reads numbers.
bool readPlayMode(const char *text, int *mode);
bool readRepeatCount(const char *text, int *count);

} // namespace macroEvents
