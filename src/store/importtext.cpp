// The check that a file offered for import holds UTF-8 text before the store reads it.
#include "importtext.h"

#include "fixedtext.h"
#include "regularfile.h"

#include <cctype>

#include <QByteArray>
#include <QRegularExpression>

namespace importText {

namespace {
// Beyond this the store refuses the file as too large; no need to read it.
constexpr qint64 kMaxBytes = 32 * 1024 * 1024;

// The encoding the XML declaration names, or an empty text when it names none.
// The XML parser takes a declaration after white space, and "<?XML" as
// "<?xml".
QByteArray declaredEncoding(const QByteArray &text)
{
    int start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text.at(start))))
        ++start;
    if (text.mid(start, 5).toLower() != "<?xml")
        return QByteArray();
    const int end = text.indexOf("?>", start);
    if (end < 0)
        return QByteArray();
    static const QRegularExpression encoding(QStringLiteral("\\sencoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    const QRegularExpressionMatch match = encoding.match(QString::fromLatin1(text.mid(start, end - start)));
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}
} // namespace

Fault check(const QString &path, QString *why)
{
    // A FIFO or a device is not read here (it would wait, or never end); the
    // store refuses it, like a file too large, when it is read next.
    QByteArray text;
    if (!regularFile::read(path, kMaxBytes, &text))
        return Fault::None;
    return checkBytes(text, why);
}

Fault checkBytes(QByteArray text, QString *why)
{
    if (text.startsWith("\xFF\xFE") || text.startsWith("\xFE\xFF")
        || text.startsWith(QByteArray("\x00\x00\xFE\xFF", 4))) {
        if (why)
            *why = QStringLiteral("it is UTF-16 or UTF-32 text");
        return Fault::OtherEncoding;
    }
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    const QByteArray declared = declaredEncoding(text);
    const QByteArray lower = declared.toLower();
    if (!declared.isEmpty() && lower != "utf-8" && lower != "utf8") {
        if (why)
            *why = QStringLiteral("it declares the encoding %1").arg(QString::fromLatin1(declared));
        return Fault::OtherEncoding;
    }
    // The same test the store puts what it writes to: a file that failed it
    // could be imported but never saved again.
    if (!isValidUtf8(text.constData(), std::size_t(text.size()))) {
        if (why)
            *why = QStringLiteral("it holds bytes that are not UTF-8");
        return Fault::InvalidUtf8;
    }
    return Fault::None;
}

} // namespace importText
