// Rules of the macro list and of macro files: numbering, names, import checks.
#include "macrofiles.h"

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

bool readImport(xmlInterface &store, const QByteArray &path, QList<macroEventInfo> &events, QString *why)
{
    indexNameList macros;
    store.getMacroList(path.constData(), macros);
    if (macros.isEmpty() || !store.findElement(path.constData(), macros.last().first.constData())) {
        if (why)
            *why = QStringLiteral("no macro (or not a macro file)");
        return false;
    }
    QList<macroEventInfo> read;
    store.getMacroEvents(path.constData(), macros.last().first.constData(), read);
    const QString fault = checkEvents(read);
    if (!fault.isEmpty()) {
        if (why)
            *why = fault;
        return false;
    }
    events = read;
    return true;
}

} // namespace macroFiles
