// Saves XML files through a temporary file renamed over the target.
#include "xmlfilewriter.h"

#include <atomic>

#include <tinyxml.h>

#include <QFile>
#include <QString>

#include "fixedtext.h"
#include "safefile.h"
#include "storelog.h"
#include "xmldocumentcache.h"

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
// Why the store could not read text back, or empty when it could: a file
// that is not UTF-8 or does not parse would cost the user every profile or
// macro in it at the next read, so it is never committed.
QString unreadableReason(const char *text, std::size_t size)
{
    if (!isValidUtf8(text, size))
        return QStringLiteral("it would not be valid UTF-8");
    TiXmlDocument check;
    check.Parse(text, nullptr, TIXML_ENCODING_UTF8);
    if (check.Error() || !check.RootElement())
        return QStringLiteral("it would not read back as XML");
    return QString();
}

bool writeAndCommit(const char *path, const TiXmlDocument &doc)
{
    const QString target = QFile::decodeName(path);

    TiXmlPrinter printer;
    doc.Accept(&printer);
    const QString unreadable = unreadableReason(printer.CStr(), printer.Size());
    if (!unreadable.isEmpty())
        return refuseSave(target, unreadable);

    return safeFile::write(target, printer.CStr(), static_cast<qint64>(printer.Size()), nullptr,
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
