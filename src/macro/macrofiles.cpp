// Rules of the macro list and of macro files: numbering, names, import checks.
#include "macrofiles.h"

#include "store/importtext.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace macroFiles {

namespace {

// The longest UTF-8 prefix of text that fits in bytes, cut between characters.
QString cutToBytes(const QString &text, int bytes)
{
    QString cut = text;
    while (cut.toUtf8().size() > bytes) {
        cut.chop(1);
        if (!cut.isEmpty() && cut.at(cut.size() - 1).isHighSurrogate())
            cut.chop(1);
    }
    return cut;
}

bool isNumber(const char *text, bool allowMinus)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,9}$"));
    static const QRegularExpression signedNumber(QStringLiteral("^-?[0-9]{1,9}$"));
    return (allowMinus ? signedNumber : number).match(QString::fromLatin1(text)).hasMatch();
}

// Why the events cannot be a macro, or an empty text when they can.
QString checkEvents(const QList<macroEventInfo> &events)
{
    QHash<QByteArray, int> seen; // mark -> 1 after its down, 2 after its up
    for (const macroEventInfo &event : events) {
        const QByteArray type(event.type);
        const QByteArray operate(event.operateExplain);
        const QByteArray mark(event.mark);
        if (type != "key" && type != "mouse")
            return QStringLiteral("an event of type \"%1\"").arg(QString::fromLatin1(type));
        if (!isNumber(event.keyCode, true))
            return QStringLiteral("a code \"%1\"").arg(QString::fromLatin1(event.keyCode));
        const int code = QByteArray(event.keyCode).toInt();
        // Key codes are one byte on every device; a mouse event is one of the
        // three buttons' press or release messages.
        const bool mouseDown = code == 513 || code == 516 || code == 519;
        const bool mouseUp = code == 514 || code == 517 || code == 520;
        if (type == "key" ? (code < 0 || code > 255) : operate == "down" ? !mouseDown : !mouseUp)
            return QStringLiteral("a %1 code %2").arg(QString::fromLatin1(type)).arg(code);
        if (!isNumber(event.delay, false) || QByteArray(event.delay).toInt() > 65535)
            return QStringLiteral("a delay \"%1\"").arg(QString::fromLatin1(event.delay));
        if (mark.isEmpty())
            return QStringLiteral("an event without a mark");
        const int state = seen.value(mark);
        if (operate == "down" && state == 0)
            seen.insert(mark, 1);
        else if (operate == "up" && state == 1)
            seen.insert(mark, 2);
        else
            return QStringLiteral("an unpaired \"%1\" of mark %2")
                .arg(QString::fromLatin1(operate), QString::fromLatin1(mark));
    }
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        if (it.value() != 2)
            return QStringLiteral("a press of mark %1 without its release").arg(QString::fromLatin1(it.key()));
    }
    return QString();
}

} // namespace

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
    return macros.isEmpty() ? 1 : qMax(0, macros.last().first.toInt()) + 1;
}

bool nameFits(const QString &name)
{
    return name.toUtf8().size() <= kMaxNameBytes;
}

QString nameFromFileName(const QString &filePath)
{
    const QString fileName = QFileInfo(filePath).fileName();
    return cutToBytes(fileName.section(QLatin1Char('.'), 0, 0), kMaxNameBytes);
}

QString exportFileName(const QString &macroName)
{
    QString name;
    for (const QChar c : macroName)
        name += (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            ? QChar(QLatin1Char('_'))
            : c;
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QLatin1String("_"));
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char(' ')))
        name.remove(0, 1);
    if (name.trimmed().isEmpty())
        name = QStringLiteral("Macro");
    return name + QStringLiteral(".xml");
}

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
    if (read.size() > kMaxImportEvents) {
        if (why)
            *why = QStringLiteral("%1 events, more than %2").arg(read.size()).arg(kMaxImportEvents);
        return importFault::TooManyEvents;
    }
    fault = checkEvents(read);
    if (!fault.isEmpty()) {
        if (why)
            *why = fault;
        return importFault::NotAMacro;
    }
    events = read;
    return importFault::None;
}

} // namespace macroFiles
