// Rules of the macro list and of macro files: numbering, names, import checks.
#pragma once

#include "store/macroevent.h"
#include "store/macrorecords.h"
#include "store/xmlinterface.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The macro file keeps every macro under a decimal `index` and a UTF-8
// `name`; the list reads at most 63 bytes of either, so a longer name would
// come back cut. These rules keep what the page writes readable again.
namespace macroFiles {

// The longest name the macro list reads back whole, in UTF-8 bytes.
constexpr int kMaxNameBytes = 63;

// The index Add gives a new macro: the first number from 1 up that the
// list (ascending) lacks.
int nextFreeIndex(const indexNameList &macros);
// The index Import gives: one above the highest, 1 for an empty list.
int nextImportIndex(const indexNameList &macros);

// Whether the macro list would read the name back whole.
bool nameFits(const QString &name);
// The name Import takes from a file: its name without folders up to the
// first ".", cut at a character boundary to what the list reads back.
QString nameFromFileName(const QString &filePath);
// The file name Export writes a macro to: the macro name without path
// separators, "..", leading dots or control characters, and ".xml";
// "Macro.xml" when nothing is left.
QString exportFileName(const QString &macroName);

// The longest macro Import takes, in events: what the page shows and edits
// whole (the page itself writes up to 41 events: an insert at 39 rows).
constexpr int kMaxImportEvents = macroEvents::kMaxEvents;

enum class importFault {
    None,
    NotUtf8, // the file is in another encoding or holds bytes that are no UTF-8
    TooManyEvents, // more than kMaxImportEvents
    NotAMacro, // not a macro file, or events that would not play as stored
    // a character reference to no Unicode character ("&#xD800;", "&#x110000;"),
    // or one read in the Latin-1 a declaration named: the macro file could
    // not save it
    InvalidCharacter,
};

// Reads the macro Import takes from a file (the one with the highest index)
// and checks it: the file is UTF-8 text whose root is `Parameters`, the
// element is a `macro` of at most kMaxImportEvents events, each event one
// the player and the device encoders read alike (store/macroevent.h). Presses
// need not be paired, as the page's own recordings are not always. Anything
// but None leaves events untouched; why then says which check failed.
importFault readImport(xmlInterface &store, const QString &path, QList<macroEventInfo> &events, QString *why = nullptr);

} // namespace macroFiles
