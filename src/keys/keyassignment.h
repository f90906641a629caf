// What a key item (one key's function in a profile or on-board layer file) holds: the operation types, the
// modifier bits of a key combination and the text forms of the values. Every page that writes an item, the
// key-function engine that carries it out and every caption that shows it read the encoding from here.
#pragma once

#include <array>

#include <QByteArray>
#include <QString>

struct customKeyInfo;

// The operateType of a key item. Codes 11 to 18 and 28 to 29 are not used; a type the program does not know
// is kept in the file and shown as unknown, never rejected.
enum class KeyOperateType {
    NoAssignment = -1, // no item, or a placeholder of an on-board default file: the key's own function
    RemapKey = 0,
    Macro = 1,
    KeyCombination = 2,
    Multimedia = 3,
    MouseKey = 4,
    KeyDisable = 5,
    KeyWithText = 6,
    ChangProfile = 7,
    KeyWithApp = 8,
    HotKey = 9,
    Unknow = 10,
    KeyConfigFunction = 19, // the keyboard's own functions, on-board layers only
    KeyboardLightMode = 20,
    KeyboardLightBrightness = 21,
    KeyboardLightSpeed = 22,
    KeyboardLightDirection = 23,
    KeyboardLightColor = 24,
    KeyboardCustomLight = 25,
    KeyboardLightClose = 26,
    KeyboardLightRecording = 27,
    SideLightMode = 30,
    SideLightBrightness = 31,
    SideLightSpeed = 32,
    SideLightColor = 33,
    SideLightClose = 34
};

// The mode of a macro item; PlayMany plays repeatNum times.
enum class MacroPlayMode { PlayOne = 1, PlayMany = 2, PlayKeyPressRelStop = 3, PlayWhileKeyPress = 4 };

// The mode of a key-config item: which of the keyboard's functions the key triggers.
enum class KeyConfigFunction {
    LockKeyboard = 0,
    SwitchLoopKey = 1,
    SwitchLoopWin = 2,
    PressingTime = 3,
    CloseLight = 4,
    StopBackLight = 5,
    StopSideLight = 6,
    MacroKeyEnable = 7,
    Layer = 8,
    OsMode = 9,
    PowerQuery = 10,
    ConnectMode = 11,
    LockF1toF12 = 12,
    Lcd = 13,
    LogoAllLight = 14
};

namespace keyAssignment {

// One modifier of a key combination: its bit in the modifier number (the bit order of the USB keyboard
// modifier byte), its key code and its caption, which is shown untranslated.
struct modifierKey
{
    int bit;
    int keyCode;
    const char *name;
};
extern const std::array<modifierKey, 8> modifierKeys;
constexpr int firstModifierKeyCode = 224;
constexpr int lastModifierKeyCode = 231;

// The numbers of an item are decimal text. Reads an optional sign and the digits that follow leading blanks;
// a text without digits gives 0 and a number beyond int saturates, so a hand-edited file cannot make a
// reader misbehave.
int decimalNumber(const char *text);
inline int decimalNumber(const QByteArray &text)
{
    return decimalNumber(text.constData());
}

// Two numbers joined by a comma: the Value of a key combination (modifier bits, key code) and of a
// connect-mode key-config item (option, pattern).
struct numberPair
{
    int first = 0;
    int second = 0;
    bool hasSecond = false; // the writers always store the comma; a reader decides what its absence means
};
numberPair splitNumberPair(const QByteArray &value);
QByteArray joinNumberPair(int first, int second);

// Whether a stored item reads the one way every reader of it would read it: each number field in the form
// the program writes (decimal digits with an optional minus, no leading zero, no plus, no blank, nothing after,
// within int), the Value in the form and range its type takes (a key code, a function number, a modifier and
// key pair; a text or program path as it is), and no attribute longer than its field of the record. The key
// engine, the macro player it starts, the on-board and mouse encoders and the checks of an import all read an
// item through here, so a text that some lenient reader would take as another number ("08", "+8", " 8",
// "8abc") or that a field would cut is no function for any of them, and an import refuses it. why, when given,
// names what is wrong in a log line's words.
bool isReadable(const customKeyInfo &info, QString *why = nullptr);
// What an import takes: a readable item whose Value is in the form and range its type takes, so that the
// engine, the encoders and the captions act on the same number (a remap to 300 would be a key to one and
// nothing to another).
bool isImportable(const customKeyInfo &info, QString *why = nullptr);

// The item's fields as numbers. The operateType of an item that is not readable reads Unknow, which no reader
// carries out: the engine swallows the key, the encoders send no function, the captions say unknown.
KeyOperateType operateType(const customKeyInfo &info);
int modeNumber(const customKeyInfo &info);
int repeatNumber(const customKeyInfo &info);
int valueNumber(const customKeyInfo &info);

// Readers set every field to "-1" (and clear the record's cut mark) before asking the store, which leaves the
// record untouched when the key has no item.
void presetNoAssignment(customKeyInfo &info);
// False for a missing item (keyCode or operateType -1), as for a placeholder.
bool hasAssignment(const customKeyInfo &info);

// A key's text (the Value of a text item) as the text page keeps it: at most maxKeyTextLength UTF-16 units,
// and at most maxValueBytes in UTF-8 so that a reader's record holds all of it.
constexpr int maxKeyTextLength = 5000;
constexpr int maxValueBytes = 5119;
// Cuts text to both limits, whole characters only: first the characters that end at cursor (the end of what
// was just typed or pasted), then, should that not do, from the end. cursor moves with the text before it.
QString fitKeyText(const QString &text, int *cursor);

} // namespace keyAssignment
