// Parsed XML files kept while the file on disk is unchanged.
#include "xmldocumentcache.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include <sys/stat.h>

#include <tinyxml.h>

#include <QtGlobal>

#include "storelog.h"

namespace {
int64_t nanoseconds(const struct timespec &time)
{
    return static_cast<int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

xmlFileStamp stampOf(const struct stat &info)
{
    xmlFileStamp stamp;
    stamp.device = static_cast<uint64_t>(info.st_dev);
    stamp.inode = static_cast<uint64_t>(info.st_ino);
    stamp.size = static_cast<int64_t>(info.st_size);
#ifdef __APPLE__
    stamp.modifiedNs = nanoseconds(info.st_mtimespec);
    stamp.changedNs = nanoseconds(info.st_ctimespec);
#else
    stamp.modifiedNs = nanoseconds(info.st_mtim);
    stamp.changedNs = nanoseconds(info.st_ctim);
#endif
    return stamp;
}
} // namespace

xmlDocumentCache &xmlDocumentCache::instance()
{
    static xmlDocumentCache cache;
    return cache;
}

xmlLoadResult xmlDocumentCache::load(const char *path, TiXmlDocument &doc, xmlFileStamp *stamp, QString *error)
{
    if (!path || !*path)
        return xmlLoadResult::Missing;
    FILE *file = std::fopen(path, "rb");
    if (!file) {
        const int code = errno;
        if (code == ENOENT || code == ENOTDIR)
            return xmlLoadResult::Missing;
        if (error)
            *error = qt_error_string(code);
        return xmlLoadResult::Unusable;
    }
    struct stat info;
    const bool haveInfo = fstat(fileno(file), &info) == 0;
    if (haveInfo && stamp)
        *stamp = stampOf(info);
    if (haveInfo && S_ISDIR(info.st_mode)) {
        std::fclose(file);
        if (error)
            *error = QStringLiteral("it is a folder");
        return xmlLoadResult::Unusable;
    }
    const bool parsed = doc.LoadFile(file);
    std::fclose(file);
    if (!parsed) {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(doc.ErrorRow()).arg(QString::fromUtf8(doc.ErrorDesc()));
        return xmlLoadResult::Unusable;
    }
    if (!doc.RootElement()) {
        if (error)
            *error = QStringLiteral("it holds no element");
        return xmlLoadResult::Unusable;
    }
    return xmlLoadResult::Loaded;
}

std::shared_ptr<const TiXmlDocument> xmlDocumentCache::snapshot(const char *path)
{
    if (!path || !*path)
        return nullptr;
    struct stat info;
    if (::stat(path, &info) != 0) {
        forget(path, false);
        return nullptr;
    }
    const xmlFileStamp current = stampOf(info);
    uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        generation = m_generation;
        auto it = std::find_if(m_entries.begin(), m_entries.end(), [path](const Entry &e) { return e.path == path; });
        if (it != m_entries.end() && it->stamp == current) {
            std::rotate(m_entries.begin(), it, it + 1);
            return m_entries.front().doc;
        }
    }

    // Parsing happens outside the lock: a macro thread reading another file
    // must not wait for a large profile to parse.
    auto doc = std::make_shared<TiXmlDocument>();
    xmlFileStamp stamp = current;
    QString error;
    const xmlLoadResult result = load(path, *doc, &stamp, &error);
    if (result == xmlLoadResult::Missing)
        return nullptr;
    std::shared_ptr<const TiXmlDocument> kept;
    if (result == xmlLoadResult::Loaded)
        kept = std::move(doc);
    else
        storeLog(QStringLiteral("XML file %1 cannot be read (%2); it is treated as empty and will not be written")
                     .arg(QString::fromLocal8Bit(path), error));

    std::vector<Entry> released; // large documents are freed after the lock is released
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (generation != m_generation)
            return kept;
        auto it = std::find_if(m_entries.begin(), m_entries.end(), [path](const Entry &e) { return e.path == path; });
        if (it != m_entries.end()) {
            released.push_back(std::move(*it));
            m_entries.erase(it);
        }
        m_entries.insert(m_entries.begin(), Entry { path, stamp, kept });
        if (m_entries.size() > kCapacity) {
            released.push_back(std::move(m_entries.back()));
            m_entries.pop_back();
        }
    }
    return kept;
}

void xmlDocumentCache::invalidate(const char *path)
{
    forget(path, true);
}

void xmlDocumentCache::forget(const char *path, bool saved)
{
    if (!path)
        return;
    Entry dropped; // a large document is freed after the lock is released
    std::lock_guard<std::mutex> lock(m_mutex);
    if (saved)
        ++m_generation;
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [path](const Entry &e) { return e.path == path; });
    if (it != m_entries.end()) {
        dropped = std::move(*it);
        m_entries.erase(it);
    }
}
