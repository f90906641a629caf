// Reads and edits INI files as plain text values, never turning a stored value into an object.
#include "plainini.h"

#include <QFile>
#include <QStringList>

#include "store/regularfile.h"

namespace {

// Used by readLine to skip blank lines and indentation before a logical line and after a comment
// line.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The only bytes readLine has to look at; the inner loop at 334 runs past every other byte.
bool isSpecial(char c)
{
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

// One logical line: a quoted value or an escaped line end goes on over
// several lines of the file, as QSettings reads them.
struct iniLine
{
    // Byte offset of the logical line in the whole text; start plus length is where the line ends,
    // before its line-end byte.
    int start = 0;
    int length = 0;
    // An absolute offset into the text, not one relative to start.
    int equals = -1; // the first '=' outside quotes, or -1
};

// The next logical line from pos (a comment line, which starts with ';', is
// skipped); false at the end of the text.
bool readLine(const QByteArray &data, int &pos, iniLine *line)
{
    // Example: for "a=1\nb=2" the first call gives start 0, length 3 and equals 1, and leaves pos
    // at the '\n', which the next call skips as leading whitespace.
    const int size = data.size();
    bool inQuotes = false;
    line->equals = -1;
    int start = pos;
    while (start < size && isSpace(data.at(start)))
        ++start;
    int i = start;
    while (i < size) {
        char ch = data.at(i);
        // Reaching the end of the data inside this loop ends the line there, with i equal to size.
        while (!isSpecial(ch)) {
            if (++i == size)
                goto end;
            ch = data.at(i);
        }
        // i now points past the special byte, so that byte is at i - 1.
        ++i;
        if (ch == '=') {
            if (!inQuotes && line->equals == -1)
                line->equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            // A line end as the line's first byte is left out of the line instead of ending it.
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                goto end;
            }
        } else if (ch == '\\') {
            // The escaped byte is taken whatever it is, so an escaped line end continues the line;
            // a CRLF or LFCR pair after the backslash counts as one line end.
            if (i < size) {
                const char escaped = data.at(i++);
                if (i < size) {
                    const char next = data.at(i);
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            // Between quotes, '=', ';' and line ends are ordinary bytes.
            inQuotes = !inQuotes;
        } else { // ';'
            // A ';' as the first byte makes a comment line: it is skipped with the whitespace
            // after it, and the line starts again there. A ';' later, outside quotes, ends the
            // line; the next call then finds it first and skips it as a comment.
            if (i == start + 1) {
                while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                while (i < size && isSpace(data.at(i)))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                goto end;
            }
        }
    }
end:
    pos = i;
    line->start = start;
    line->length = i - start;
    // False also when only whitespace and comments remained.
    return line->length > 0;
}

// A key or group name: '\' stands for '/', "%XX" and "%UXXXX" for a
// character.
QString unescapedKey(const QByteArray &key, int from, int to)
{
    // Example: "a%20b" gives "a b", "%U263A" gives one character, and "x\y" gives "x/y".
    QString result;
    int i = from;
    while (i < to) {
        const char ch = key.at(i);
        if (ch == '\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        // A '%' as the last byte is kept as it is, which also keeps key.at(i + 1) below inside the
        // range.
        if (ch != '%' || i == to - 1) {
            result += QLatin1Char(ch);
            ++i;
            continue;
        }
        int digits = 2;
        int first = i + 1;
        if (key.at(i + 1) == 'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        // With too few bytes left before to, ok stays false, and the '%' is kept as an ordinary
        // character while scanning goes on at the next byte.
        const int code = first + digits > to ? 0 : key.mid(first, digits).toInt(&ok, 16);
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

// Trailing spaces and tabs are removed, but never below limit, so text that came from escapes or
// quotes keeps its spaces.
void chopTrailingSpaces(QString &text, int limit)
{
    int n = text.size();
    while (n > limit && (text.at(n - 1) == QLatin1Char(' ') || text.at(n - 1) == QLatin1Char('\t')))
        --n;
    text.truncate(n);
}

// A value's text: quotes, backslash escapes ("\n", "\x263a", "\101") and
// spaces outside quotes read as QSettings reads them; the items of a list
// are joined by ", ".
QString unescapedValue(const QByteArray &str, int from, int to, plainIni::rawBytes raw)
{
    // Each pair holds the letter after a backslash and the character it stands for.
    static const char escapes[][2] = { { 'a', '\a' }, { 'b', '\b' }, { 'f', '\f' }, { 'n', '\n' }, { 'r', '\r' },
        { 't', '\t' }, { 'v', '\v' }, { '"', '"' }, { '?', '?' }, { '\'', '\'' }, { '\\', '\\' } };
    QStringList items;
    QString result;
    bool inQuotes = false;
    bool quoted = false;
    int i = from;
    auto skipSpaces = [&] {
        while (i < to && (str.at(i) == ' ' || str.at(i) == '\t'))
            ++i;
    };
    skipSpaces();
    // The length of result that chopTrailingSpaces must keep; it is raised after every escape and
    // closing quote.
    int chopLimit = 0;
    while (i < to) {
        const char ch = str.at(i);
        if (ch == '\\') {
            ++i;
            // A backslash as the last byte adds nothing.
            if (i >= to)
                break;
            const char code = str.at(i++);
            bool known = false;
            for (const auto &escape : escapes) {
                if (code == escape[0]) {
                    result += QLatin1Char(escape[1]);
                    known = true;
                    break;
                }
            }
            if (known) {
                chopLimit = result.size();
                continue;
            }
            // The first octal digit is part of code, so any is already true; "\x" with no hex
            // digit after it adds nothing. Example: "\101" reads 1, 0, 1 in base 8, giving 65,
            // 'A'.
            if (code == 'x' || (code >= '0' && code <= '7')) {
                const int base = code == 'x' ? 16 : 8;
                int value = code == 'x' ? 0 : code - '0';
                bool any = code != 'x';
                while (i < to) {
                    bool ok = false;
                    const int digit = QByteArray(1, str.at(i)).toInt(&ok, base);
                    if (!ok)
                        break;
                    value = value * base + digit;
                    any = true;
                    ++i;
                }
                if (any)
                    result += QChar(static_cast<ushort>(value));
            } else if (code == '\n' || code == '\r') {
                if (i < to && (str.at(i) == '\n' || str.at(i) == '\r') && str.at(i) != code)
                    ++i;
            }
            chopLimit = result.size();
        } else if (ch == '"') {
            ++i;
            // An item that held quotes keeps its trailing spaces; only the spaces after the
            // closing quote are skipped.
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipSpaces();
                chopLimit = result.size();
            }
        } else if (ch == ',' && !inQuotes) {
            if (!quoted)
                chopTrailingSpaces(result, chopLimit);
            items.append(result);
            result.clear();
            chopLimit = 0;
            quoted = false;
            ++i;
            skipSpaces();
        } else {
            // Starting one past i lets a ',' inside quotes go into the chunk without looping
            // forever.
            int j = i + 1;
            while (j < to && str.at(j) != '\\' && str.at(j) != '"' && str.at(j) != ',')
                ++j;
            const QByteArray chunk = str.mid(i, j - i);
            result += raw == plainIni::rawBytes::Utf8 ? QString::fromUtf8(chunk) : QString::fromLatin1(chunk);
            i = j;
        }
    }
    if (!quoted)
        chopTrailingSpaces(result, chopLimit);
    // A value without commas outside quotes is returned without any joining.
    if (items.isEmpty())
        return result;
    items.append(result);
    return items.join(QStringLiteral(", "));
}

// The text of a value QSettings would keep as text; false for one it would
// turn into an object (or into nothing: "@Invalid()").
bool plainText(const QString &value, QString *text)
{
    if (!value.startsWith(QLatin1Char('@'))) {
        *text = value;
        return true;
    }
    // "@@x" is a text that began with '@' and reads as "@x".
    if (value.startsWith(QLatin1String("@@"))) {
        *text = value.mid(1);
        return true;
    }
    if (value.endsWith(QLatin1Char(')'))) {
        if (value.startsWith(QLatin1String("@ByteArray("))) {
            *text = value.mid(11, value.size() - 12);
            return true;
        }
        if (value.startsWith(QLatin1String("@String("))) {
            *text = value.mid(8, value.size() - 9);
            return true;
        }
        // For these forms the caller drops the key; any other value starting with a single '@'
        // stays as the text it is.
        for (const char *object : { "@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point(", "@Invalid(" }) {
            if (value.startsWith(QLatin1String(object)))
                return false;
        }
    }
    *text = value;
    return true;
}

// Where each key and group of a text lies, for reading and for editing.
struct iniEntry
{
    QString key; // "Group/key"
    // Byte offsets of the whole logical line; valueStart is just past its '='.
    int lineStart = 0;
    int lineEnd = 0;
    int valueStart = 0;
};

struct iniGroup
{
    QString prefix; // "Group/", or empty for [General]
    // Updated by layoutOf as the group's lines are read.
    int end = 0; // after its header or its last line: where a new key goes
};

struct iniLayout
{
    QList<iniEntry> entries;
    QList<iniGroup> groups;
};

// Every header appends a group, so a group named twice is listed twice, and keys extend only the
// one added last.
iniLayout layoutOf(const QByteArray &data)
{
    iniLayout layout;
    QString prefix;
    int pos = 0;
    iniLine line;
    while (readLine(data, pos, &line)) {
        const int lineEnd = line.start + line.length;
        if (data.at(line.start) == '[') {
            int close = data.indexOf(']', line.start);
            // With no ']' on the line, the rest of the line is the name.
            if (close == -1 || close >= lineEnd)
                close = lineEnd;
            const QByteArray name = data.mid(line.start + 1, close - line.start - 1).trimmed();
            // "[General]" holds keys with no group; a group really named General is written
            // "[%General]" and gets the prefix "General/".
            if (qstricmp(name.constData(), "general") == 0)
                prefix.clear();
            else if (qstricmp(name.constData(), "%general") == 0)
                prefix = QString::fromLatin1(name.mid(1)) + QLatin1Char('/');
            else
                prefix = unescapedKey(name, 0, name.size()) + QLatin1Char('/');
            layout.groups.append({ prefix, lineEnd });
            continue;
        }
        // This is false only for lines before any header, which belong to no listed group.
        if (!layout.groups.isEmpty() && layout.groups.last().prefix == prefix)
            layout.groups.last().end = lineEnd;
        // A line with no '=' holds no key and is passed over.
        if (line.equals == -1)
            continue;
        int keyEnd = line.equals;
        while (keyEnd > line.start && (data.at(keyEnd - 1) == ' ' || data.at(keyEnd - 1) == '\t'))
            --keyEnd;
        layout.entries.append({ prefix + unescapedKey(data, line.start, keyEnd), line.start, lineEnd, line.equals + 1 });
    }
    return layout;
}

const char kHexDigits[] = "0123456789ABCDEF";

// The inverse of unescapedKey. Example: "é" (0xE9) becomes "%E9", U+263A becomes "%U263A", and a
// group "a/b" becomes "a\b".
QByteArray escapedKey(const QString &key)
{
    QByteArray result;
    for (const QChar c : key) {
        const ushort ch = c.unicode();
        if (ch == '/') {
            result += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'
            || ch == '-' || ch == '.') {
            result += static_cast<char>(ch);
        } else if (ch <= 0xFF) {
            result += '%';
            result += kHexDigits[ch / 16];
            result += kHexDigits[ch % 16];
        } else {
            result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                result += kHexDigits[(ch >> shift) & 0xF];
        }
    }
    return result;
}

// A text as QSettings writes it without a codec: escapes for quotes,
// backslashes, control and non-ASCII characters, in quotes when it holds
// ';', ',' or '=' or starts or ends with a space.
QByteArray escapedValue(const QString &text)
{
    QByteArray result;
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (const QChar c : text) {
        const ushort ch = c.unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        // A reader would take a hex digit after "\0" or "\xNN" as part of that escape, so such a
        // digit is escaped too; continue keeps the flag for a run of them. Example: NUL then '1'
        // gives "\0\x31".
        if (escapeNextIfDigit
            && ((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F'))) {
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0':
            result += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a': result += "\\a"; break;
        case '\b': result += "\\b"; break;
        case '\f': result += "\\f"; break;
        case '\n': result += "\\n"; break;
        case '\r': result += "\\r"; break;
        case '\t': result += "\\t"; break;
        case '\v': result += "\\v"; break;
        case '"':
        case '\\':
            result += '\\';
            result += static_cast<char>(ch);
            break;
        default:
            // Control and non-ASCII characters become lowercase hex escapes, which is why Latin-1
            // reading is enough for such files.
            if (ch <= 0x1F || ch >= 0x7F) {
                result += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else {
                result += static_cast<char>(ch);
            }
        }
    }
    // The test is on the escaped bytes, so a leading or trailing space is kept by the quotes.
    if (needsQuotes || (!result.isEmpty() && (result.startsWith(' ') || result.endsWith(' '))))
        result = '"' + result + '"';
    return result;
}

// The text a plain value is stored as; false for anything else.
bool valueText(const QVariant &value, QString *text)
{
    switch (static_cast<int>(value.type())) {
    case QMetaType::QString:
        *text = value.toString();
        // A text that starts with '@' is written "@@…", so that it never
        // reads as an object.
        if (text->startsWith(QLatin1Char('@')))
            text->prepend(QLatin1Char('@'));
        return true;
    // Written by toString, for example true as "true" and 3 as "3".
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        *text = value.toString();
        return true;
    default:
        return false;
    }
}

} // namespace

QVariantMap plainIni::parse(const QByteArray &text, rawBytes raw)
{
    QVariantMap values;
    for (const iniEntry &entry : layoutOf(text).entries) {
        QString value;
        // Entries come in file order, so a later line for a key overrides an earlier one; an
        // object value also removes an earlier plain one, so the last line decides.
        if (plainText(unescapedValue(text, entry.valueStart, entry.lineEnd, raw), &value))
            values.insert(entry.key, value);
        else
            values.remove(entry.key);
    }
    return values;
}

QVariantMap plainIni::readFile(const QString &path, rawBytes raw, QString *why)
{
    const qint64 maxBytes = kMaxFileBytes;
    QByteArray bytes;
    // Resources are read through QFile; asking for one byte more than the limit shows whether the
    // file is larger.
    if (path.startsWith(QLatin1Char(':'))) {
        QFile resource(path);
        if (!resource.open(QIODevice::ReadOnly)) {
            if (why)
                *why = resource.errorString();
            return {};
        }
        bytes = resource.read(maxBytes + 1);
        if (bytes.size() > maxBytes) {
            if (why)
                *why = QStringLiteral("it is larger than %1 bytes").arg(maxBytes);
            return {};
        }
    } else if (!regularFile::read(path, maxBytes, &bytes, nullptr, why)) {
        return {};
    }
    return parse(bytes, raw);
}

bool plainIni::withValues(const QByteArray &text, const valueList &values, QByteArray *result, QString *why)
{
    QByteArray edited = text;
    for (const auto &entry : values) {
        QString value;
        if (!valueText(entry.second, &value)) {
            if (why)
                *why = QStringLiteral("%1 is not a number, a flag or a text").arg(entry.first);
            return false;
        }
        // With no '/', slash is -1, so the prefix is empty and the key belongs to [General].
        const int slash = entry.first.lastIndexOf(QLatin1Char('/'));
        const QString prefix = entry.first.left(slash + 1);
        const QByteArray line = escapedKey(entry.first.mid(slash + 1)) + '=' + escapedValue(value);
        // Built again for each value, because the edits before it move the byte offsets.
        const iniLayout layout = layoutOf(edited);
        int replace = -1;
        for (int i = 0; i < layout.entries.size(); ++i) {
            if (layout.entries.at(i).key == entry.first)
                replace = i; // the last one is the one read
        }
        if (replace >= 0) {
            const iniEntry &old = layout.entries.at(replace);
            // Only the last line for the key is replaced; earlier lines for it stay as they were.
            edited.replace(old.lineStart, old.lineEnd - old.lineStart, line);
            continue;
        }
        int group = -1;
        for (int i = 0; i < layout.groups.size(); ++i) {
            if (layout.groups.at(i).prefix == prefix)
                group = i;
        }
        if (group >= 0) {
            // Inserted at the end of the last line of the group's last header, before that line's
            // line end.
            edited.insert(layout.groups.at(group).end, '\n' + line);
            continue;
        }
        if (!edited.isEmpty() && !edited.endsWith('\n'))
            edited += '\n';
        if (!edited.isEmpty())
            edited += '\n';
        const QString name = prefix.isEmpty() ? QStringLiteral("General") : prefix.left(prefix.size() - 1);
        // Example: on an empty text, "Look/size" set to 3 gives "[Look]\nsize=3\n"; on a text that
        // already holds lines, a blank line is put before the new group.
        edited += '[' + escapedKey(name) + "]\n" + line + '\n';
    }
    *result = edited;
    return true;
}
