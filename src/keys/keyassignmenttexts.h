// The texts that show a key item: the captions written on the keys of the on-board layout, the function texts
// of the custom-event list and the tooltip's detail line. One table per kind of value holds them; the widget
// that shows a text translates it in its own context.
#pragma once

#include <QMap>
#include <QString>
#include <QVector>

struct customKeyInfo;

namespace keyAssignment {

// The translation contexts of the three sets of texts: key captions, list texts, tooltip details.
constexpr const char keyCaptionContext[] = "DDevicePage";
constexpr const char listTextContext[] = "DCustomEventListItem";
constexpr const char keyToolContext[] = "keyboardKeyTool";

// Key code to key name, the soft keyboard's table of the shown layout; it names remap targets and the key of
// a combination.
using keyNameMap = QMap<int, QString>;

// A text as its pieces in order: source texts, which the caller's context translates, and plain texts (key
// and modifier names, the item's own Value, the untranslated "Unknown").
class assignmentText
{
public:
    assignmentText() = default;
    static assignmentText source(const char *text);
    static assignmentText plain(const QString &text);

    assignmentText &addSource(const char *text);
    assignmentText &addPlain(const QString &text);
    assignmentText &add(const assignmentText &other);

    bool isEmpty() const { return m_pieces.isEmpty(); }
    QString translated(const char *context) const;

private:
    struct piece
    {
        const char *source = nullptr; // null for a plain piece
        QString plain;
    };
    QVector<piece> m_pieces;
};

// --- Key captions (the on-board layout), translated in keyCaptionContext ---------------------------------------

// The caption of whatever the item is: the operation of its operateType below, the target's name for a remap,
// "Light recording" for type 27, and nothing for types that show no caption (5 to 18).
assignmentText keyCaption(const customKeyInfo &info, const keyNameMap &names);

assignmentText macroPlayModeCaption(const customKeyInfo &info); // empty for an unknown mode
assignmentText multimediaCaption(const customKeyInfo &info);
assignmentText mouseKeyCaption(const customKeyInfo &info);
assignmentText keyConfigFunctionCaption(const customKeyInfo &info);
// Types 20 to 27 and 30 to 34; type picks the table, whatever the item's own operateType says.
assignmentText lightEventCaption(int type, const customKeyInfo &info);

// --- Both sets ------------------------------------------------------------------------------------------------

// Modifier names of the set bits 0 to 7, then the key's name when the map has one, joined by "+"; all plain,
// empty when nothing is named. The key-config connect mode and the remap target are plain names too.
assignmentText combinationText(const customKeyInfo &info, const keyNameMap &names);
assignmentText remapTargetText(const customKeyInfo &info, const keyNameMap &names);

// --- List texts (custom-event list), translated in listTextContext ----------------------------------------------

// profileName is the name of the profile a switch item names (read by the caller from the same file).
assignmentText listText(const customKeyInfo &info, const keyNameMap &names, const QString &profileName);

// --- Tooltip details, translated in keyToolContext ---------------------------------------------------------------

// The value texts of the list set, each with the plain "Unknown" for a value without one (a shortcut of
// value 1 is empty). playModeDetail has no "Macro:" in front.
assignmentText playModeDetail(const customKeyInfo &info);
assignmentText multimediaDetail(const customKeyInfo &info);
assignmentText mouseKeyDetail(const customKeyInfo &info);
assignmentText shortcutDetail(const customKeyInfo &info);

} // namespace keyAssignment
