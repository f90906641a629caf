// The caption and list texts of key items, kept as tables of source texts.
#include "keyassignmenttexts.h"

#include <QCoreApplication>

#include "keys/keyassignment.h"
#include "store/profilerecords.h"

namespace keyAssignment {

namespace {

// A value and its text in each context that shows it. A null text: that set has no text of its own for the
// value. The same source text appears once per context so that each context can be translated on its own.
struct valueTexts
{
    // The number matched against the item: its mode for kPlayModes, its Value for the other
    // tables.
    int value;
    const char *caption; // keyCaptionContext
    const char *list; // listTextContext
    const char *tool; // keyToolContext
};

// Looked up by the item's mode, not its Value; rows 1 to 4 match MacroPlayMode. A mode without a
// row gives an empty key caption but "Unknown" in the list and tooltip.
const valueTexts kPlayModes[] = {
    { 1, QT_TRANSLATE_NOOP("DDevicePage", "Play once"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Play once"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Play once") },
    { 2, QT_TRANSLATE_NOOP("DDevicePage", "Play multiple times"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Play multiple times"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Play multiple times") },
    { 3, QT_TRANSLATE_NOOP("DDevicePage", "Continous playback on/off"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Continous playback on/off"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Continous playback on/off") },
    { 4, QT_TRANSLATE_NOOP("DDevicePage", "Play while assigned key is pressed"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Play while assigned key is pressed"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Play while assigned key is pressed") },
};

// Value 7 (a consumer bit the pages never write) has no text.
const valueTexts kMultimedia[] = {
    { 0, QT_TRANSLATE_NOOP("DDevicePage", "Volume Up"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Volume Up"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Volume Up") },
    { 1, QT_TRANSLATE_NOOP("DDevicePage", "Volume Down"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Volume Down"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Volume Down") },
    { 2, QT_TRANSLATE_NOOP("DDevicePage", "Mute"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Mute"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Mute") },
    { 3, QT_TRANSLATE_NOOP("DDevicePage", "Play/Pause"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Play/Pause"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Play/Pause") },
    { 4, QT_TRANSLATE_NOOP("DDevicePage", "Next track"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Next track"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Next track") },
    { 5, QT_TRANSLATE_NOOP("DDevicePage", "Prev track"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Prev track"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Prev track") },
    { 6, QT_TRANSLATE_NOOP("DDevicePage", "Stop"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Stop"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Stop") },
    { 8, QT_TRANSLATE_NOOP("DDevicePage", "Player"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Player"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Player") },
    { 9, QT_TRANSLATE_NOOP("DDevicePage", "Calculator"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Calculator"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Calculator") },
    { 10, QT_TRANSLATE_NOOP("DDevicePage", "Computer"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Computer"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Computer") },
    { 11, QT_TRANSLATE_NOOP("DDevicePage", "Browser"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Browser"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Browser") },
    { 12, QT_TRANSLATE_NOOP("DDevicePage", "Email"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Email"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Email") },
    { 13, QT_TRANSLATE_NOOP("DDevicePage", "Screen brightness+"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Screen brightness+"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Screen brightness+") },
    { 14, QT_TRANSLATE_NOOP("DDevicePage", "Screen brightness-"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Screen brightness-"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Screen brightness-") },
    { 15, QT_TRANSLATE_NOOP("DDevicePage", "Search"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Search"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Search") },
};

// The key captions name the side buttons and the wheel as a mouse does; the list names them as the buttons
// of a keyboard's mouse function. The sniper key has a key caption only.
const valueTexts kMouseKeys[] = {
    { 0, QT_TRANSLATE_NOOP("DDevicePage", "Mouse Left"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Mouse Left"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Mouse Left") },
    { 1, QT_TRANSLATE_NOOP("DDevicePage", "Mouse Center"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Mouse Center"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Mouse Center") },
    { 2, QT_TRANSLATE_NOOP("DDevicePage", "Mouse Right"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Mouse Right"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Mouse Right") },
    { 3, QT_TRANSLATE_NOOP("DDevicePage", "Scroll Up"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Wheel Up"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Wheel Up") },
    { 4, QT_TRANSLATE_NOOP("DDevicePage", "Scroll Down"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Wheel Down"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Wheel Down") },
    { 5, QT_TRANSLATE_NOOP("DDevicePage", "Forward"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Mouse left side key-Go"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Mouse left side key-Go") },
    { 6, QT_TRANSLATE_NOOP("DDevicePage", "Backward"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Mouse left side key-Back"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Mouse left side key-Back") },
    { 7, QT_TRANSLATE_NOOP("DDevicePage", "Sniper Key"), nullptr, nullptr },
};

// System shortcuts have no key caption. Value 1 (switch window) has no page option and shows an empty text.
const valueTexts kShortcuts[] = {
    { 0, nullptr, QT_TRANSLATE_NOOP("DCustomEventListItem", "Close window"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Close window") },
    { 2, nullptr, QT_TRANSLATE_NOOP("DCustomEventListItem", "Show desktop"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Show desktop") },
    { 3, nullptr, QT_TRANSLATE_NOOP("DCustomEventListItem", "Open my computer"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Open my computer") },
    { 4, nullptr, QT_TRANSLATE_NOOP("DCustomEventListItem", "Lock computer"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Lock computer") },
    { 5, nullptr, QT_TRANSLATE_NOOP("DCustomEventListItem", "Copy"), QT_TRANSLATE_NOOP("keyboardKeyTool", "Copy") },
    { 6, nullptr, QT_TRANSLATE_NOOP("DCustomEventListItem", "Cut"), QT_TRANSLATE_NOOP("keyboardKeyTool", "Cut") },
    { 7, nullptr, QT_TRANSLATE_NOOP("DCustomEventListItem", "Stick"), QT_TRANSLATE_NOOP("keyboardKeyTool", "Stick") },
    { 8, nullptr, QT_TRANSLATE_NOOP("DCustomEventListItem", "Find"), QT_TRANSLATE_NOOP("keyboardKeyTool", "Find") },
    { 9, nullptr, QT_TRANSLATE_NOOP("DCustomEventListItem", "New"), QT_TRANSLATE_NOOP("keyboardKeyTool", "New") },
    { 10, nullptr, QT_TRANSLATE_NOOP("DCustomEventListItem", "Print"), QT_TRANSLATE_NOOP("keyboardKeyTool", "Print") },
    { 11, nullptr, QT_TRANSLATE_NOOP("DCustomEventListItem", "Save"), QT_TRANSLATE_NOOP("keyboardKeyTool", "Save") },
};
// For this shortcut Value, shortcutText returns an empty text instead of "Unknown"; kShortcuts has
// no row for it.
constexpr int kShortcutWithoutText = 1;

// Key-config options by mode and Value; kAnyValue: the mode has one caption whatever its Value. Modes 3
// (pressing time), 11 (connect mode) and 14 (logo light) are composed in code.
constexpr int kAnyValue = -1;
// One caption for a key-config mode. value is either the Value it matches or kAnyValue, which
// matches every Value.
struct keyConfigOption
{
    int mode;
    int value;
    const char *caption;
};
// Scanned in order, and the first row whose mode matches and whose value is kAnyValue or equal
// wins. Example: mode 9 with Value 1 reads "Mac OS"; mode 9 with Value 7 matches no row and reads
// "Unknow".
const keyConfigOption kKeyConfigOptions[] = {
    { 0, kAnyValue, QT_TRANSLATE_NOOP("DDevicePage", "Lock keyboard") },
    { 1, 0, QT_TRANSLATE_NOOP("DDevicePage", "Switch loop") },
    { 1, 1, QT_TRANSLATE_NOOP("DDevicePage", "Six key") },
    { 1, 2, QT_TRANSLATE_NOOP("DDevicePage", "Full key") },
    { 2, 0, QT_TRANSLATE_NOOP("DDevicePage", "Switch loop") },
    { 2, 1, QT_TRANSLATE_NOOP("DDevicePage", "Lock win") },
    { 2, 2, QT_TRANSLATE_NOOP("DDevicePage", "Unlock win") },
    { 4, 0, QT_TRANSLATE_NOOP("DDevicePage", "Close all") },
    { 4, 1, QT_TRANSLATE_NOOP("DDevicePage", "Close back light") },
    { 4, 2, QT_TRANSLATE_NOOP("DDevicePage", "Close side light") },
    { 5, kAnyValue, QT_TRANSLATE_NOOP("DDevicePage", "Stop back light") },
    { 6, kAnyValue, QT_TRANSLATE_NOOP("DDevicePage", "Stop side light") },
    { 7, kAnyValue, QT_TRANSLATE_NOOP("DDevicePage", "Macro key enable") },
    { 8, 0, QT_TRANSLATE_NOOP("DDevicePage", "Default layer") },
    { 8, 1, QT_TRANSLATE_NOOP("DDevicePage", "FN layer") },
    { 8, 2, QT_TRANSLATE_NOOP("DDevicePage", "FN1 layer") },
    { 9, 0, QT_TRANSLATE_NOOP("DDevicePage", "Windows") },
    { 9, 1, QT_TRANSLATE_NOOP("DDevicePage", "Mac OS") },
    { 9, 2, QT_TRANSLATE_NOOP("DDevicePage", "IOS") },
    { 9, 3, QT_TRANSLATE_NOOP("DDevicePage", "Android") },
    { 10, kAnyValue, QT_TRANSLATE_NOOP("DDevicePage", "Power query") },
    { 12, kAnyValue, QT_TRANSLATE_NOOP("DDevicePage", "Lock F1~F12") },
    { 13, 0, QT_TRANSLATE_NOOP("DDevicePage", "Lcd Open/Close") },
    { 13, 1, QT_TRANSLATE_NOOP("DDevicePage", "Lcd Home/View") },
};
// Indexed by the connect pattern 0 to 2. connectModeCaption checks that range before indexing.
const char *const kBluetoothPatterns[] = { QT_TRANSLATE_NOOP("DDevicePage", "Pattern 1"),
    QT_TRANSLATE_NOOP("DDevicePage", "Pattern 2"), QT_TRANSLATE_NOOP("DDevicePage", "Pattern 3") };

// Light-event captions by type and Value; type 27 always reads "Light recording".
struct lightEvent
{
    // The item's operateType, which in the rows below is 20 to 25 or 30 to 33.
    int type;
    int value;
    const char *caption;
};
// Matched on type and Value only; the mode is ignored. Types 26, 27 and 34 have no rows: 27 is
// captioned before the lookup, and 26 and 34 through kCloseEvents. Example: type 31 with Value 1
// reads "Brightness -", and Value 2 reads "Unknow".
const lightEvent kLightEvents[] = {
    { 20, 0, QT_TRANSLATE_NOOP("DDevicePage", "Overall light") },
    { 20, 1, QT_TRANSLATE_NOOP("DDevicePage", "Interaction light") },
    { 20, 2, QT_TRANSLATE_NOOP("DDevicePage", "All light") },
    { 20, 3, QT_TRANSLATE_NOOP("DDevicePage", "Static") },
    { 21, 0, QT_TRANSLATE_NOOP("DDevicePage", "Brightness +") },
    { 21, 1, QT_TRANSLATE_NOOP("DDevicePage", "Brightness -") },
    { 22, 0, QT_TRANSLATE_NOOP("DDevicePage", "Speed +") },
    { 22, 1, QT_TRANSLATE_NOOP("DDevicePage", "Speed -") },
    { 23, 0, QT_TRANSLATE_NOOP("DDevicePage", "Direction +1") },
    { 23, 1, QT_TRANSLATE_NOOP("DDevicePage", "Direction -1") },
    { 23, 2, QT_TRANSLATE_NOOP("DDevicePage", "Direction Loop") },
    { 24, 0, QT_TRANSLATE_NOOP("DDevicePage", "Into full color") },
    { 24, 1, QT_TRANSLATE_NOOP("DDevicePage", "Top color changed") },
    { 24, 2, QT_TRANSLATE_NOOP("DDevicePage", "Bottom color changed") },
    { 25, 0, QT_TRANSLATE_NOOP("DDevicePage", "Custom 1") },
    { 25, 1, QT_TRANSLATE_NOOP("DDevicePage", "Custom 2") },
    { 30, 0, QT_TRANSLATE_NOOP("DDevicePage", "Overall light") },
    { 30, 1, QT_TRANSLATE_NOOP("DDevicePage", "Interaction light") },
    { 30, 2, QT_TRANSLATE_NOOP("DDevicePage", "All light") },
    { 31, 0, QT_TRANSLATE_NOOP("DDevicePage", "Brightness +") },
    { 31, 1, QT_TRANSLATE_NOOP("DDevicePage", "Brightness -") },
    { 32, 0, QT_TRANSLATE_NOOP("DDevicePage", "Speed +") },
    { 32, 1, QT_TRANSLATE_NOOP("DDevicePage", "Speed -") },
    { 33, 0, QT_TRANSLATE_NOOP("DDevicePage", "Into full color") },
    { 33, 1, QT_TRANSLATE_NOOP("DDevicePage", "Top color changed") },
    { 33, 2, QT_TRANSLATE_NOOP("DDevicePage", "Bottom color changed") },
};

// Types 26 and 34 are captioned by mode first: mode 1 stops the light whatever the Value.
struct closeEvent
{
    int type;
    int mode;
    int value;
    const char *caption;
};
// Example: type 26, mode 0, Value 1 reads "Close back light". Mode 0 with Value 2 matches no row
// here or in kLightEvents and reads "Unknow". Mode 1 reads "Stop back light" for any Value.
const closeEvent kCloseEvents[] = {
    { 26, 1, kAnyValue, QT_TRANSLATE_NOOP("DDevicePage", "Stop back light") },
    { 26, 0, 0, QT_TRANSLATE_NOOP("DDevicePage", "Close all") },
    { 26, 0, 1, QT_TRANSLATE_NOOP("DDevicePage", "Close back light") },
    { 34, 0, kAnyValue, QT_TRANSLATE_NOOP("DDevicePage", "Close side light") },
    { 34, 1, kAnyValue, QT_TRANSLATE_NOOP("DDevicePage", "Stop side light") },
};

// Each context has its own source text, so the caption and the list can translate "Unknow"
// separately.
const char *const kCaptionUnknow = QT_TRANSLATE_NOOP("DDevicePage", "Unknow");
const char *const kListUnknow = QT_TRANSLATE_NOOP("DCustomEventListItem", "Unknow");
const char *const kUnknownPlain = "Unknown"; // the value fallback of the list and tooltip, never translated

// A linear scan that returns the first row with the value, or nullptr when no row has it.
const valueTexts *findValue(const valueTexts *begin, const valueTexts *end, int value)
{
    for (const valueTexts *row = begin; row != end; ++row) {
        if (row->value == value)
            return row;
    }
    return nullptr;
}

// N is deduced from the array, so callers pass the table itself.
template <std::size_t N> const valueTexts *findValue(const valueTexts (&table)[N], int value)
{
    return findValue(table, table + N, value);
}

// The caption column of a row, or fallback when the value has none.
assignmentText captionOr(const valueTexts *row, const char *fallback)
{
    // A row with a null caption falls back like a missing row. Example: mouse Value 7 reads
    // "Sniper Key", and Value 9 reads "Unknow".
    return assignmentText::source(row && row->caption ? row->caption : fallback);
}

// The list or tooltip column of a row, or the plain "Unknown".
assignmentText listOrUnknown(const valueTexts *row, const char *valueTexts::*column)
{
    // column is a pointer to member that picks the list or tool text of the same row. The fallback
    // is a plain piece, so translated() shows "Unknown" in every language. Example: mouse Value 7
    // has no list text and gives "Unknown".
    if (row && row->*column)
        return assignmentText::source(row->*column);
    return assignmentText::plain(QString::fromLatin1(kUnknownPlain));
}

assignmentText shortcutText(const customKeyInfo &info, const char *valueTexts::*column)
{
    const int value = valueNumber(info);
    // Value 1 is checked before the lookup, so it shows as empty. Any other value without a row,
    // such as 12, shows "Unknown".
    if (value == kShortcutWithoutText)
        return {};
    return listOrUnknown(findValue(kShortcuts, value), column);
}

assignmentText connectModeCaption(const customKeyInfo &info)
{
    // The Value is read up to its NUL. Without a comma, second is 0, so "0" reads as option 0,
    // pattern 0: "Bluetooth Pattern 1".
    const numberPair optionPattern = splitNumberPair(QByteArray(info.Value));
    switch (optionPattern.first) {
    case 0:
        // The range check comes before kBluetoothPatterns is indexed. "0,3" breaks out and reads
        // "Unknow".
        if (optionPattern.second < 0 || optionPattern.second > 2)
            break;
        // Built from three pieces, so "Bluetooth" and the pattern translate separately and the
        // space between them stays as is. Example: "0,1" reads "Bluetooth Pattern 2".
        return assignmentText::source(QT_TRANSLATE_NOOP("DDevicePage", "Bluetooth"))
            .addPlain(QStringLiteral(" "))
            .addSource(kBluetoothPatterns[optionPattern.second]);
    case 1:
        // Options 1 and 2 ignore the pattern.
        return assignmentText::source(QT_TRANSLATE_NOOP("DDevicePage", "2.4G switching"));
    case 2:
        return assignmentText::source(QT_TRANSLATE_NOOP("DDevicePage", "USB switching"));
    default:
        break;
    }
    return assignmentText::source(kCaptionUnknow);
}

} // namespace

// ---- assignmentText ----

assignmentText assignmentText::source(const char *text)
{
    // Both factories start from an empty text and append one piece; more pieces chain through the
    // add methods.
    return assignmentText().addSource(text);
}

assignmentText assignmentText::plain(const QString &text)
{
    return assignmentText().addPlain(text);
}

assignmentText &assignmentText::addSource(const char *text)
{
    // A source piece keeps the untranslated pointer. It is translated only in translated(), so one
    // built text can be shown again after the language changes.
    m_pieces.append(piece { text, QString() });
    return *this;
}

assignmentText &assignmentText::addPlain(const QString &text)
{
    // A plain piece has a null source, which is how translated() tells the two kinds apart.
    m_pieces.append(piece { nullptr, text });
    return *this;
}

assignmentText &assignmentText::add(const assignmentText &other)
{
    // Appends the other text's pieces after this one's, and each piece keeps its kind.
    m_pieces += other.m_pieces;
    return *this;
}

QString assignmentText::translated(const char *context) const
{
    QString text;
    // Every source piece is looked up in the one context given, so a text has to be built from
    // sources of that context. Pieces join with nothing between them, and a text without pieces
    // gives an empty string.
    for (const piece &p : m_pieces)
        text += p.source ? QCoreApplication::translate(context, p.source) : p.plain;
    return text;
}

// ---- key captions ----

assignmentText macroPlayModeCaption(const customKeyInfo &info)
{
    const valueTexts *row = findValue(kPlayModes, modeNumber(info));
    // Unlike the other captions, a mode without a row gives an empty caption, not "Unknow".
    return row ? assignmentText::source(row->caption) : assignmentText();
}

assignmentText multimediaCaption(const customKeyInfo &info)
{
    // Example: Value 7 has no row and reads "Unknow".
    return captionOr(findValue(kMultimedia, valueNumber(info)), kCaptionUnknow);
}

assignmentText mouseKeyCaption(const customKeyInfo &info)
{
    return captionOr(findValue(kMouseKeys, valueNumber(info)), kCaptionUnknow);
}

assignmentText keyConfigFunctionCaption(const customKeyInfo &info)
{
    // Modes 3, 11 and 14 are composed here; every other mode goes to kKeyConfigOptions.
    const int mode = modeNumber(info);
    switch (static_cast<KeyConfigFunction>(mode)) {
    case KeyConfigFunction::PressingTime:
        // Shown as stored: the page bounds what it writes, a layer file may hold anything.
        return assignmentText::source(QT_TRANSLATE_NOOP("DDevicePage", "Pressing time"))
            .addPlain(QStringLiteral(":%1MS").arg(valueNumber(info)));
    case KeyConfigFunction::ConnectMode:
        return connectModeCaption(info);
    case KeyConfigFunction::LogoAllLight:
        // "Logo " is a plain piece and stays untranslated; only "Overall light" is translated.
        return assignmentText::plain(QStringLiteral("Logo "))
            .addSource(QT_TRANSLATE_NOOP("DDevicePage", "Overall light"));
    default:
        break;
    }
    // Example: mode 0 reads "Lock keyboard" whatever its Value, because its row holds kAnyValue.
    const int value = valueNumber(info);
    for (const keyConfigOption &option : kKeyConfigOptions) {
        if (option.mode == mode && (option.value == kAnyValue || option.value == value))
            return assignmentText::source(option.caption);
    }
    return assignmentText::source(kCaptionUnknow);
}

assignmentText lightEventCaption(int type, const customKeyInfo &info)
{
    const int mode = modeNumber(info);
    const int value = valueNumber(info);
    if (type == static_cast<int>(KeyOperateType::KeyboardLightRecording))
        return assignmentText::source(QT_TRANSLATE_NOOP("DDevicePage", "Light recording"));
    // Close events are checked first, so for types 26 and 34 the mode decides before the Value.
    for (const closeEvent &event : kCloseEvents) {
        if (event.type == type && event.mode == mode && (event.value == kAnyValue || event.value == value))
            return assignmentText::source(event.caption);
    }
    // Only the type and Value count here; the mode is ignored.
    for (const lightEvent &event : kLightEvents) {
        if (event.type == type && event.value == value)
            return assignmentText::source(event.caption);
    }
    return assignmentText::source(kCaptionUnknow);
}

assignmentText keyCaption(const customKeyInfo &info, const keyNameMap &names)
{
    // An unreadable item reads Unknow (10), which falls to the default and gets an empty caption.
    const KeyOperateType type = operateType(info);
    switch (type) {
    case KeyOperateType::RemapKey:
        return remapTargetText(info, names);
    case KeyOperateType::Macro:
        return macroPlayModeCaption(info);
    case KeyOperateType::KeyCombination:
        return combinationText(info, names);
    case KeyOperateType::Multimedia:
        return multimediaCaption(info);
    case KeyOperateType::MouseKey:
        return mouseKeyCaption(info);
    case KeyOperateType::KeyConfigFunction:
        return keyConfigFunctionCaption(info);
    default:
        break;
    }
    // Disable, text, program, profile, shortcut, no-assignment and unknown types all get an empty
    // caption; only the light ranges reach lightEventCaption. Example: type 21 with Value 0 reads
    // "Brightness +".
    const int code = static_cast<int>(type);
    const bool lightEvent = (code >= 20 && code <= 27) || (code >= 30 && code <= 34);
    return lightEvent ? lightEventCaption(code, info) : assignmentText();
}

// ---- both sets ----

assignmentText combinationText(const customKeyInfo &info, const keyNameMap &names)
{
    // first is the modifier number and second is the key code.
    const numberPair modifiersKey = splitNumberPair(QByteArray(info.Value));
    QStringList parts;
    // Bits are tested in the table's order. Example: "3,4" sets bits 0 and 1, giving L_CTRL and
    // L_SHIFT, then the name of key 4 if names has it, all joined by "+".
    for (const modifierKey &modifier : modifierKeys) {
        if (modifiersKey.first & (1 << modifier.bit))
            parts << QString::fromLatin1(modifier.name);
    }
    // A key code missing from names is left out with no placeholder. With no modifier bits either,
    // the text is empty.
    const auto name = names.constFind(modifiersKey.second);
    if (name != names.constEnd())
        parts << *name;
    // The whole text is a plain piece: modifier and key names are shown untranslated.
    return parts.isEmpty() ? assignmentText() : assignmentText::plain(parts.join(QLatin1Char('+')));
}

assignmentText remapTargetText(const customKeyInfo &info, const keyNameMap &names)
{
    const QString name = names.value(valueNumber(info));
    // An empty name gives an empty text, not "Unknow".
    return name.isEmpty() ? assignmentText() : assignmentText::plain(name);
}

// ---- list texts ----

assignmentText listText(const customKeyInfo &info, const keyNameMap &names, const QString &profileName)
{
    // An unreadable item reads Unknow and reaches the default, as do no-assignment, key-config and
    // light items.
    switch (operateType(info)) {
    case KeyOperateType::RemapKey:
        return remapTargetText(info, names);
    case KeyOperateType::Macro: {
        const valueTexts *row = findValue(kPlayModes, modeNumber(info));
        // The prefix comes first, then the play mode's list text, or plain "Unknown" for a mode
        // without a row. Example: mode 2 reads "Macro:" followed by "Play multiple times".
        return assignmentText::source(QT_TRANSLATE_NOOP("DCustomEventListItem", "Macro:"))
            .add(listOrUnknown(row, &valueTexts::list));
    }
    case KeyOperateType::KeyCombination:
        return combinationText(info, names);
    case KeyOperateType::Multimedia:
        return listOrUnknown(findValue(kMultimedia, valueNumber(info)), &valueTexts::list);
    case KeyOperateType::MouseKey:
        return listOrUnknown(findValue(kMouseKeys, valueNumber(info)), &valueTexts::list);
    case KeyOperateType::KeyDisable:
        return assignmentText::source(QT_TRANSLATE_NOOP("DCustomEventListItem", "Disable"));
    case KeyOperateType::KeyWithText:
    case KeyOperateType::KeyWithApp:
        // The Value is shown as UTF-8 up to its NUL, with no lookup.
        return assignmentText::plain(QString::fromUtf8(info.Value));
    case KeyOperateType::ChangProfile:
        // The profile name comes from the caller, not from the item's Value.
        return assignmentText::source(QT_TRANSLATE_NOOP("DCustomEventListItem", "Profile:")).addPlain(profileName);
    case KeyOperateType::HotKey:
        return shortcutText(info, &valueTexts::list);
    default:
        return assignmentText::source(kListUnknow);
    }
}

// ---- tooltip details ----

assignmentText playModeDetail(const customKeyInfo &info)
{
    // The tooltip details use the tool column. A missing row or a null tool text gives plain
    // "Unknown", as mouse Value 7 does.
    return listOrUnknown(findValue(kPlayModes, modeNumber(info)), &valueTexts::tool);
}

assignmentText multimediaDetail(const customKeyInfo &info)
{
    return listOrUnknown(findValue(kMultimedia, valueNumber(info)), &valueTexts::tool);
}

assignmentText mouseKeyDetail(const customKeyInfo &info)
{
    return listOrUnknown(findValue(kMouseKeys, valueNumber(info)), &valueTexts::tool);
}

assignmentText shortcutDetail(const customKeyInfo &info)
{
    // Shortcut Value 1 gives an empty detail, as it does in the list.
    return shortcutText(info, &valueTexts::tool);
}

} // namespace keyAssignment
