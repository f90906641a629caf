// Saves XML files through a temporary file renamed over the target.
#include "xmlfilewriter.h"

#include <atomic>

#include <tinyxml.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "fixedtext.h"
#include "safefile.h"
#include "storelog.h"
#include "xmldocumentcache.h"
#include "xmlreadlimits.h"

namespace {
std::atomic<xmlFileWriter::commitHook> g_writerCommitHook { nullptr };

bool refuseSave(const QString &target, const QString &reason)
{
    storeLog(QStringLiteral("Saving XML file %1 failed (%2); the old file is kept").arg(target, reason));
    saveFailureWatch::report(reason);
    return false;
}
} // namespace

namespace {
// TinyXML's printer that stops once its text passes limit: a document whose
// indented text the reader would refuse as too large (an import of many
// deeply nested elements grows a hundredfold when indented) is refused
// without building all of that text. Below the limit the text is the
// printer's, byte for byte.
class boundedPrinter : public TiXmlVisitor
{
public:
    explicit boundedPrinter(std::size_t limit) : m_limit(limit) { }

    bool VisitEnter(const TiXmlDocument &doc) override { return within(m_printer.VisitEnter(doc)); }
    bool VisitExit(const TiXmlDocument &doc) override { return within(m_printer.VisitExit(doc)); }
    bool VisitEnter(const TiXmlElement &element, const TiXmlAttribute *first) override
    {
        return within(m_printer.VisitEnter(element, first));
    }
    bool VisitExit(const TiXmlElement &element) override { return within(m_printer.VisitExit(element)); }
    bool Visit(const TiXmlDeclaration &node) override { return within(m_printer.Visit(node)); }
    bool Visit(const TiXmlText &node) override { return within(m_printer.Visit(node)); }
    bool Visit(const TiXmlComment &node) override { return within(m_printer.Visit(node)); }
    bool Visit(const TiXmlUnknown &node) override { return within(m_printer.Visit(node)); }

    bool tooLarge() const { return m_tooLarge; }
    const char *text() { return m_printer.CStr(); }
    std::size_t size() { return m_printer.Size(); }

private:
    bool within(bool goOn)
    {
        m_tooLarge = m_tooLarge || m_printer.Size() > m_limit;
        return goOn && !m_tooLarge;
    }

    TiXmlPrinter m_printer;
    std::size_t m_limit;
    bool m_tooLarge = false;
};

// Why the store could not read text back, or empty when it could: a file
// that its reader refuses (too large, not UTF-8, nested too deep, not
// well-formed) would cost the user every profile or macro in it at the next
// read, so it is never committed. Read back by the reader's own function.
QString unreadableReason(const char *text, std::size_t size)
{
    if (!isValidUtf8(text, size))
        return QStringLiteral("it would not be valid UTF-8");
    TiXmlDocument check;
    QString why;
    if (xmlDocumentCache::parseBytes(QByteArray(text, static_cast<int>(size)), check, &why) != xmlLoadResult::Loaded)
        return QStringLiteral("it would not read back as XML: %1").arg(why);
    return QString();
}

bool writeAndCommit(const char *path, const TiXmlDocument &doc)
{
    const QString target = QFile::decodeName(path);

    boundedPrinter printer(static_cast<std::size_t>(xmlReadLimits::kMaxFileBytes));
    doc.Accept(&printer);
    if (printer.tooLarge()) {
        return refuseSave(target,
            QStringLiteral("it would be larger than the %1 MB the program reads back")
                .arg(xmlReadLimits::kMaxFileBytes / (1024 * 1024)));
    }
    const QString unreadable = unreadableReason(printer.text(), printer.size());
    if (!unreadable.isEmpty())
        return refuseSave(target, unreadable);

    return safeFile::write(target, printer.text(), static_cast<qint64>(printer.size()), nullptr,
        [path] { xmlDocumentCache::instance().beginSave(path); });
}

// The store's own hook, older than safeFile's, answers yes or no only.
bool callStoreHook(const QString &target, QString *)
{
    const xmlFileWriter::commitHook hook = g_writerCommitHook.load();
    return !hook || hook(target);
}
} // namespace

bool xmlFileWriter::save(const char *path, const TiXmlDocument &doc)
{
    if (!path || !*path)
        return false;
    const bool saved = writeAndCommit(path, doc);
    xmlFileStamp stamp;
    if (saved && xmlDocumentCache::stampOfPath(path, &stamp)) {
        // Not owned here: only the key index is taken from it, during the call.
        const std::shared_ptr<const TiXmlDocument> borrowed(&doc, [](const TiXmlDocument *) {});
        xmlDocumentCache::instance().adopt(path, borrowed, stamp, false);
    } else {
        xmlDocumentCache::instance().invalidate(path);
    }
    return saved;
}

bool xmlFileWriter::save(const char *path, std::shared_ptr<const TiXmlDocument> doc)
{
    if (!path || !*path || !doc)
        return false;
    const bool saved = writeAndCommit(path, *doc);
    xmlFileStamp stamp;
    if (saved && xmlDocumentCache::stampOfPath(path, &stamp))
        xmlDocumentCache::instance().adopt(path, std::move(doc), stamp);
    else
        xmlDocumentCache::instance().invalidate(path);
    return saved;
}

void xmlFileWriter::setCommitHookForTests(commitHook hook)
{
    g_writerCommitHook.store(hook);
    safeFile::setCommitHookForTests(hook ? &callStoreHook : nullptr);
}
