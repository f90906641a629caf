// Rules of the macro list and of macro files: numbering, names, import checks.
#include "macrofiles.h"

#include "store/fixedtext.h"
#include "store/importtext.h"
#include "store/macroevent.h"

#include <cstring>

#include <QFile>
#include <QFileInfo>

namespace macroFiles {

namespace {

// The longest UTF-8 prefix of text that fits in bytes, cut between characters.
QString cutToBytes(const QString &text, int bytes)
{
    // Chops one UTF-16 unit at a time until the UTF-8 encoding fits. If a chop leaves a high
    // surrogate at the end, that is chopped too, so no half pair is left. For example, "ab😀" cut
    // to 3 bytes is 6 bytes long; the low surrogate goes, then the high one, which gives "ab" (2
    // bytes). Empty text comes back empty.
    QString cut = text;
    while (cut.toUtf8().size() > bytes) {
        cut.chop(1);
        if (!cut.isEmpty() && cut.at(cut.size() - 1).isHighSurrogate())
            cut.chop(1);
    }
    return cut;
}

} // namespace

// Needs the list in ascending index order: expected climbs past each index equal to it, and the
// first index above it marks a gap. With indexes 1, 2, 4, expected goes 1→2→3, then 4 > 3 stops
// the loop, giving 3. Duplicates and indexes that toInt reads as 0 sit below expected and are
// passed over.
int nextFreeIndex(const indexNameList &macros)
{
    int expected = 1;
    for (const auto &macro : macros) {
        const int index = macro.first.toInt();
        if (index > expected)
            break;
        if (index == expected)
            ++expected;
    }
    return expected;
}

int nextImportIndex(const indexNameList &macros)
{
    // Reads only the last entry, so this is one above the highest only for an ascending list. qMax
    // makes a negative or non-numeric last index count as 0, so the result is 1. A last index "7"
    // gives 8.
    return macros.isEmpty() ? 1 : qMax(0, macros.last().first.toInt()) + 1;
}

bool nameFits(const QString &name)
{
    // Counts bytes, not characters: 21 three-byte characters make exactly 63 bytes and fit, 22 do
    // not.
    return name.toUtf8().size() <= kMaxNameBytes;
}

QString nameFromFileName(const QString &filePath)
{
    const QString fileName = QFileInfo(filePath).fileName();
    // section(…, 0, 0) keeps the text before the first dot, so "my.macro.xml" gives "my", and a
    // file name that starts with a dot gives an empty name.
    return cutToBytes(fileName.section(QLatin1Char('.'), 0, 0), kMaxNameBytes);
}

QString exportFileName(const QString &macroName)
{
    QString name;
    for (const QChar c : macroName)
        name += (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            ? QChar(QLatin1Char('_'))
            : c;
    // Repeats until no ".." is left: "a...b" becomes "a_.b", and "...." becomes "__".
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QLatin1String("_"));
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char(' ')))
        name.remove(0, 1);
    // A name that is empty or only whitespace after the stripping falls back to "Macro".
    if (name.trimmed().isEmpty())
        name = QStringLiteral("Macro");
    return name + QStringLiteral(".xml");
}

// Checks run in a fixed order (encoding, root and element, event count, event rules, field bytes),
// and the first failure returns. Events is assigned only after every check passes.
importFault readImport(xmlInterface &store, const QString &path, QList<macroEventInfo> &events, QString *why)
{
    QString fault;
    if (importText::check(path, &fault) != importText::Fault::None) {
        if (why)
            *why = fault;
        return importFault::NotUtf8;
    }
    const QByteArray file = QFile::encodeName(path);
    indexNameList macros;
    // The element checked and the events read both come from the last macro in the list. An empty
    // list leaves element empty, so the file fails as NotAMacro ("no macro", or "not an XML file"
    // when the root is empty too).
    store.getMacroList(file.constData(), macros);
    const QByteArray root = store.getRootName(file.constData());
    const QByteArray element
        = macros.isEmpty() ? QByteArray() : store.getElementName(file.constData(), macros.last().first.constData());
    if (root != "Parameters" || element != "macro") {
        if (why)
            *why = root.isEmpty()   ? QStringLiteral("not an XML file")
                : element.isEmpty() ? QStringLiteral("no macro")
                                    : QStringLiteral("a <%1> root holding <%2>, not a macro file")
                                          .arg(QString::fromUtf8(root), QString::fromUtf8(element));
        return importFault::NotAMacro;
    }
    QList<macroEventInfo> read;
    store.getMacroEvents(file.constData(), macros.last().first.constData(), read);
    // The count is checked before checkMacro, so an oversized macro is reported as TooManyEvents,
    // whatever else is wrong with it.
    if (read.size() > kMaxImportEvents) {
        if (why)
            *why = QStringLiteral("%1 events, more than %2").arg(read.size()).arg(kMaxImportEvents);
        return importFault::TooManyEvents;
    }
    fault = macroEvents::checkMacro(read);
    if (!fault.isEmpty()) {
        if (why)
            *why = fault;
        return importFault::NotAMacro;
    }
    // The texts as they will be saved: a character reference decodes to
    // bytes that the macro file's writer refuses.
    for (int i = 0; i < read.size(); ++i) {
        const macroEventInfo &event = read.at(i);
        for (const char *field : { event.mark, event.delay, event.type, event.keyCode, event.codeName,
                 event.operateExplain }) {
            // Each field is checked up to its first NUL byte, and the first invalid field stops
            // the check. The message counts events from 1.
            if (!isValidUtf8(field, std::strlen(field))) {
                if (why)
                    *why = QStringLiteral("event %1 refers to a character that is no Unicode character").arg(i + 1);
                return importFault::InvalidCharacter;
            }
        }
    }
    events = read;
    return importFault::None;
}

} // namespace macroFiles
