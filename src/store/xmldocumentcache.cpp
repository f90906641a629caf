// Parsed XML files kept while the file on disk is unchanged.
#include "xmldocumentcache.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

#include <iterator>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

#include <tinyxml.h>

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QTimer>
#include <QtGlobal>

#include "fixedtext.h"
#include "keyitemindex.h"
#include "regularfile.h"
#include "storelog.h"
#include "unreadablefiles.h"
#include "xmlreadlimits.h"

namespace {
std::atomic<uint64_t> g_parses { 0 };
thread_local uint64_t t_parsesHere = 0;
std::atomic<uint64_t> g_keyIndexBuilds { 0 };
thread_local bool t_noFileWork = false;

int64_t nanoseconds(const struct timespec &time)
{
    return static_cast<int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// Files past these bounds are refused before TinyXML sees them (see
// xmlreadlimits.h); the writer holds what it writes to the same bounds.
constexpr int kMaxXmlDepth = xmlReadLimits::kMaxDepth;
constexpr int64_t kMaxXmlFileBytes = xmlReadLimits::kMaxFileBytes;

// Reads the whole file into text as TinyXML's LoadFile would have it, and
// checks its size, bytes and nesting; false with the reason when TinyXML
// must not be given it. The text is read once: what is checked is what is
// parsed.
bool readParsableText(FILE *file, int64_t size, std::string *text, QString *error)
{
    if (size > kMaxXmlFileBytes) {
        if (error)
            *error = QStringLiteral("it is larger than %1 MB").arg(kMaxXmlFileBytes / (1024 * 1024));
        return false;
    }
    std::string bytes(static_cast<std::size_t>(std::max<int64_t>(size, 0)), '\0');
    bytes.resize(std::fread(&bytes[0], 1, bytes.size(), file));
    // TinyXML does not check the bytes: a lone lead byte before a quote
    // swallows the quote and the rest of the file reads as something else.
    if (!isValidUtf8(bytes.data(), bytes.size())) {
        if (error)
            *error = QStringLiteral("it is not valid UTF-8");
        return false;
    }
    *text = xmlReadLimits::loadFileText(bytes);
    if (xmlReadLimits::nestingDepth(*text, kMaxXmlDepth) > kMaxXmlDepth) {
        if (error)
            *error = QStringLiteral("its elements nest deeper than %1 levels").arg(kMaxXmlDepth);
        return false;
    }
    return true;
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

// Parses the size bytes of file (a store file or bytes read before) into
// doc, after the shape check; closes file. countParse counts it in
// parseCount (files of the store are counted; bytes are not).
xmlLoadResult parseStream(FILE *file, int64_t size, TiXmlDocument &doc, QString *error, bool countParse)
{
    std::string text;
    const bool parsable = readParsableText(file, size, &text, error);
    std::fclose(file);
    if (!parsable)
        return xmlLoadResult::Unusable;
    if (countParse)
        g_parses.fetch_add(1, std::memory_order_relaxed);
    ++t_parsesHere;
    // As LoadFile parses what it read (an empty text is an error there too).
    doc.Clear();
    doc.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    if (doc.Error()) {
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
} // namespace

xmlDocumentCache &xmlDocumentCache::instance()
{
    static xmlDocumentCache cache;
    return cache;
}

xmlLoadResult xmlDocumentCache::load(const char *path, TiXmlDocument &doc, xmlFileStamp *stamp, QString *error)
{
    const xmlLoadResult result = parse(path, doc, stamp, error);
    if (result == xmlLoadResult::Unusable)
        unreadableFiles::instance().report(QFile::decodeName(path));
    return result;
}

xmlLoadResult xmlDocumentCache::parse(const char *path, TiXmlDocument &doc, xmlFileStamp *stamp, QString *error)
{
    if (!path || !*path)
        return xmlLoadResult::Missing;
    // A FIFO or a device in place of a file is refused, not waited for or
    // read without end; a file past the size bound is refused unread.
    regularFile::Refusal refusal = regularFile::Refusal::None;
    const int fd = regularFile::open(path, kMaxXmlFileBytes, &refusal, error);
    if (fd < 0)
        return refusal == regularFile::Refusal::Missing ? xmlLoadResult::Missing : xmlLoadResult::Unusable;
    FILE *file = fdopen(fd, "rb");
    if (!file) {
        if (error)
            *error = qt_error_string(errno);
        ::close(fd);
        return xmlLoadResult::Unusable;
    }
    struct stat info;
    const bool haveInfo = fstat(fileno(file), &info) == 0;
    if (haveInfo && stamp)
        *stamp = stampOf(info);
    if (!haveInfo) {
        if (error)
            *error = qt_error_string(errno);
        std::fclose(file);
        return xmlLoadResult::Unusable;
    }
    return parseStream(file, static_cast<int64_t>(info.st_size), doc, error, true);
}

xmlLoadResult xmlDocumentCache::parseBytes(const QByteArray &bytes, TiXmlDocument &doc, QString *error)
{
    // Through a stream over the bytes, so that the parser sees them exactly as
    // it sees a file of the store (its line-end handling included).
    QByteArray text = bytes;
    FILE *file = text.isEmpty() ? nullptr : fmemopen(text.data(), std::size_t(text.size()), "rb");
    if (!file) {
        if (error)
            *error = text.isEmpty() ? QStringLiteral("it is empty") : qt_error_string(errno);
        return xmlLoadResult::Unusable;
    }
    return parseStream(file, text.size(), doc, error, false);
}

std::shared_ptr<const TiXmlDocument> xmlDocumentCache::snapshot(const char *path)
{
    xmlFileStamp stamp;
    bool missing = false;
    return snapshot(path, &stamp, &missing);
}

std::shared_ptr<const TiXmlDocument> xmlDocumentCache::snapshot(const char *path, xmlFileStamp *stamp, bool *missing)
{
    *missing = true;
    if (!path || !*path)
        return nullptr;
    struct stat info;
    if (::stat(path, &info) != 0) {
        forget(path, false);
        return nullptr;
    }
    *missing = false;
    const xmlFileStamp current = stampOf(info);
    uint64_t generation = 0;
    {
        std::lock_guard<inheritingMutex> lock(m_mutex);
        generation = m_generation;
        auto it = std::find_if(m_entries.begin(), m_entries.end(), [path](const Entry &e) { return e.path == path; });
        if (it != m_entries.end() && it->stamp == current) {
            std::rotate(m_entries.begin(), it, it + 1);
            m_entries.front().lastRead = clock::now();
            *stamp = current;
            return m_entries.front().doc;
        }
    }

    // Parsing happens outside the lock: a macro thread reading another file
    // must not wait for a large profile to parse.
    auto doc = std::make_shared<TiXmlDocument>();
    *stamp = current;
    QString error;
    const xmlLoadResult result = load(path, *doc, stamp, &error);
    if (result == xmlLoadResult::Missing) {
        *missing = true;
        return nullptr;
    }
    std::shared_ptr<const TiXmlDocument> kept;
    if (result == xmlLoadResult::Loaded)
        kept = std::move(doc);
    else
        storeLog(QStringLiteral("XML file %1 cannot be read (%2); it is treated as empty and will not be written")
                     .arg(QString::fromLocal8Bit(path), error));

    std::vector<Entry> released; // large documents are freed after the lock is released
    {
        std::lock_guard<inheritingMutex> lock(m_mutex);
        if (generation != m_generation)
            return kept;
        keep(Entry { path, *stamp, kept, clock::now() }, released);
    }
    scheduleDrop();
    return kept;
}

void xmlDocumentCache::keep(Entry entry, std::vector<Entry> &released)
{
    auto it
        = std::find_if(m_entries.begin(), m_entries.end(), [&entry](const Entry &e) { return e.path == entry.path; });
    if (it != m_entries.end()) {
        released.push_back(std::move(*it));
        m_entries.erase(it);
    }
    m_entries.insert(m_entries.begin(), std::move(entry));
    if (m_entries.size() > kCapacity) {
        released.push_back(std::move(m_entries.back()));
        m_entries.pop_back();
    }
}

std::shared_ptr<const keyItemIndex> xmlDocumentCache::keyItems(const char *path, bool mayReadFile, bool *pending)
{
    const bool fileWork = mayReadFile && !t_noFileWork;
    if (pending)
        *pending = false;
    if (!path || !*path)
        return nullptr;
    if (!fileWork) {
        // Not even a stat here: on a slow or network home it can wait as
        // long as a read. The index the keys had is served, and the
        // application's thread looks whether the file changed (or was never
        // indexed) and swaps a new index in; a file of megabytes takes
        // seconds to parse, and keys go on with what the user last saw until
        // its successor is ready.
        std::shared_ptr<const keyItemIndex> served;
        bool known = false;
        {
            std::lock_guard<inheritingMutex> lock(m_mutex);
            auto it = std::find_if(
                m_keyEntries.begin(), m_keyEntries.end(), [path](const KeyEntry &e) { return e.path == path; });
            if (it != m_keyEntries.end()) {
                std::rotate(m_keyEntries.begin(), it, it + 1);
                served = m_keyEntries.front().index;
                known = true;
            }
        }
        scheduleKeyIndexBuild(path);
        if (pending && !known)
            *pending = true;
        return served;
    }

    xmlFileStamp current;
    const bool present = stampOfPath(path, &current);
    uint64_t version = 0;
    std::shared_ptr<const keyItemIndex> dropped; // freed after the lock is released
    {
        std::lock_guard<inheritingMutex> lock(m_mutex);
        auto it = std::find_if(
            m_keyEntries.begin(), m_keyEntries.end(), [path](const KeyEntry &e) { return e.path == path; });
        if (it != m_keyEntries.end()) {
            std::rotate(m_keyEntries.begin(), it, it + 1);
            KeyEntry &entry = m_keyEntries.front();
            // While the store renames its new version in, the file already
            // has the new stamp but the index is not swapped yet: the old
            // items are still what the user last saw, and no key waits for a
            // parse of what the store is about to hand over.
            if (entry.saving || (present && entry.stamp == current))
                return entry.index;
            if (!present) {
                // Gone: keys served without looking at the file find no
                // items from now on, as a reader that looks does. A file
                // put back later differs from this empty stamp.
                dropped = std::move(entry.index);
                entry.stamp = xmlFileStamp {};
                entry.index = nullptr;
                return nullptr;
            }
            version = entry.version;
        }
    }
    if (!present)
        return nullptr;

    // Another program changed the file, or keys were never read from it.
    xmlFileStamp stamp;
    bool missing = false;
    const std::shared_ptr<const TiXmlDocument> doc = snapshot(path, &stamp, &missing);
    if (missing)
        return nullptr;
    if (!doc) {
        // Read while another program rewrites it in place (cut short, not
        // yet well-formed): the index of the last complete file stays until
        // a complete new one is built. Its entry keeps its stamp, so the
        // next read looks at the file again.
        std::lock_guard<inheritingMutex> lock(m_mutex);
        auto it = std::find_if(
            m_keyEntries.begin(), m_keyEntries.end(), [path](const KeyEntry &e) { return e.path == path; });
        if (it != m_keyEntries.end() && it->index)
            return it->index;
    }
    std::shared_ptr<const keyItemIndex> index = buildKeyIndex(doc ? doc->RootElement() : nullptr);

    std::vector<KeyEntry> released;
    std::lock_guard<inheritingMutex> lock(m_mutex);
    auto it
        = std::find_if(m_keyEntries.begin(), m_keyEntries.end(), [path](const KeyEntry &e) { return e.path == path; });
    if (it != m_keyEntries.end()) {
        // A save swapped a newer index in meanwhile: that one stays.
        if (it->version != version)
            return index;
        released.push_back(std::move(*it));
        m_keyEntries.erase(it);
    }
    KeyEntry entry;
    entry.path = path;
    entry.stamp = stamp;
    entry.index = index;
    entry.version = ++m_keyVersions;
    m_keyEntries.insert(m_keyEntries.begin(), std::move(entry));
    if (m_keyEntries.size() > kKeyCapacity) {
        released.push_back(std::move(m_keyEntries.back()));
        m_keyEntries.pop_back();
    }
    return index;
}

void xmlDocumentCache::prepareKeyItems(const char *path)
{
    keyItems(path);
}

void xmlDocumentCache::serveKeysWithoutFileWork()
{
    t_noFileWork = true;
}

uint64_t xmlDocumentCache::keyIndexBuildCount()
{
    return g_keyIndexBuilds.load();
}

std::shared_ptr<const keyItemIndex> xmlDocumentCache::buildKeyIndex(const TiXmlElement *root)
{
    g_keyIndexBuilds.fetch_add(1, std::memory_order_relaxed);
    return std::make_shared<const keyItemIndex>(root);
}

void xmlDocumentCache::scheduleKeyIndexBuild(const char *path)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    std::string queued(path);
    {
        std::lock_guard<inheritingMutex> lock(m_mutex);
        if (std::find(m_keyBuildsQueued.begin(), m_keyBuildsQueued.end(), queued) != m_keyBuildsQueued.end())
            return;
        m_keyBuildsQueued.push_back(queued);
    }
    QMetaObject::invokeMethod(
        app,
        [this, queued] {
            {
                std::lock_guard<inheritingMutex> lock(m_mutex);
                m_keyBuildsQueued.erase(
                    std::remove(m_keyBuildsQueued.begin(), m_keyBuildsQueued.end(), queued), m_keyBuildsQueued.end());
            }
            keyItems(queued.c_str());
        },
        Qt::QueuedConnection);
}

void xmlDocumentCache::invalidate(const char *path)
{
    forget(path, true);
}

void xmlDocumentCache::beginSave(const char *path)
{
    if (!path)
        return;
    std::lock_guard<inheritingMutex> lock(m_mutex);
    for (KeyEntry &entry : m_keyEntries) {
        if (entry.path == path)
            entry.saving = true;
    }
}

void xmlDocumentCache::adopt(
    const char *path, std::shared_ptr<const TiXmlDocument> doc, const xmlFileStamp &stamp, bool keepDocument)
{
    if (!path || !doc)
        return;
    bool indexed = false;
    {
        std::lock_guard<inheritingMutex> lock(m_mutex);
        indexed = std::any_of(
            m_keyEntries.begin(), m_keyEntries.end(), [path](const KeyEntry &e) { return e.path == path; });
    }
    // Built before the swap, outside the lock: key readers go on with the
    // old index meanwhile.
    std::shared_ptr<const keyItemIndex> index;
    if (indexed)
        index = buildKeyIndex(doc->RootElement());

    std::vector<Entry> released; // the replaced document is freed after the lock is released
    std::shared_ptr<const keyItemIndex> replacedIndex;
    {
        std::lock_guard<inheritingMutex> lock(m_mutex);
        ++m_generation; // a parse of the old file still running must not come back in
        if (keepDocument) {
            keep(Entry { path, stamp, std::move(doc), clock::now() }, released);
        } else {
            auto it
                = std::find_if(m_entries.begin(), m_entries.end(), [path](const Entry &e) { return e.path == path; });
            if (it != m_entries.end()) {
                released.push_back(std::move(*it));
                m_entries.erase(it);
            }
        }
        for (KeyEntry &entry : m_keyEntries) {
            if (entry.path != path)
                continue;
            entry.saving = false;
            if (index) {
                replacedIndex = std::move(entry.index);
                entry.index = index;
                entry.stamp = stamp;
                entry.version = ++m_keyVersions;
            }
        }
    }
    if (keepDocument)
        scheduleDrop();
}

void xmlDocumentCache::adoptKeepingKeys(
    const char *path, std::shared_ptr<const TiXmlDocument> doc, const xmlFileStamp &before, const xmlFileStamp &after)
{
    if (!path || !doc)
        return;
    std::vector<Entry> released; // the replaced document is freed after the lock is released
    {
        std::lock_guard<inheritingMutex> lock(m_mutex);
        auto key = std::find_if(
            m_keyEntries.begin(), m_keyEntries.end(), [path](const KeyEntry &e) { return e.path == path; });
        const bool keysOfBefore = key != m_keyEntries.end() && key->index && key->stamp == before;
        if (key == m_keyEntries.end() || keysOfBefore) {
            if (keysOfBefore) {
                key->stamp = after;
                key->saving = false;
                key->version = ++m_keyVersions; // a build of the old file still running must not come back in
            }
            ++m_generation;
            keep(Entry { path, after, std::move(doc), clock::now() }, released);
            doc = nullptr;
        }
    }
    // The index is of another version (another program changed the file
    // before): built from the document, as after any save.
    if (doc)
        adopt(path, std::move(doc), after);
    else
        scheduleDrop();
}

std::shared_ptr<const TiXmlDocument> xmlDocumentCache::heldDocument(const char *path, const xmlFileStamp &stamp)
{
    if (!path)
        return nullptr;
    std::lock_guard<inheritingMutex> lock(m_mutex);
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [path](const Entry &e) { return e.path == path; });
    if (it == m_entries.end() || it->stamp != stamp || !it->doc)
        return nullptr;
    it->lastRead = clock::now();
    return it->doc;
}

std::shared_ptr<TiXmlDocument> xmlDocumentCache::takeSoleDocument(const char *path, const xmlFileStamp &stamp)
{
    if (!path)
        return nullptr;
    std::lock_guard<inheritingMutex> lock(m_mutex);
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [path](const Entry &e) { return e.path == path; });
    // A reader gets its reference under this lock, so with the entry's the
    // only one, no other thread can look at the document once it is out.
    if (it == m_entries.end() || it->stamp != stamp || !it->doc || it->doc.use_count() != 1)
        return nullptr;
    // The count is read relaxed: a reader's last look at the document, made
    // before it let its reference go, must be seen before the document is
    // changed here.
    std::atomic_thread_fence(std::memory_order_acquire);
    // Every kept document was parsed or adopted as a document of its own;
    // only the cache's handle is read-only.
    std::shared_ptr<TiXmlDocument> doc = std::const_pointer_cast<TiXmlDocument>(std::move(it->doc));
    m_entries.erase(it);
    return doc;
}

xmlLoadResult xmlDocumentCache::editableCopy(const char *path, std::shared_ptr<TiXmlDocument> *doc, QString *error)
{
    xmlFileStamp now;
    if (stampOfPath(path, &now)) {
        if (const std::shared_ptr<const TiXmlDocument> held = heldDocument(path, now)) {
            // Copying the nodes costs a fraction of parsing their text.
            const TiXmlNode &original = *held;
            doc->reset(static_cast<TiXmlDocument *>(original.Clone()));
            if (*doc)
                return xmlLoadResult::Loaded;
        }
    }
    auto loaded = std::make_shared<TiXmlDocument>();
    const xmlLoadResult result = load(path, *loaded, nullptr, error);
    if (result == xmlLoadResult::Loaded)
        *doc = std::move(loaded);
    return result;
}

xmlLoadResult xmlDocumentCache::readBytes(const char *path, QByteArray *bytes, xmlFileStamp *stamp, QString *error)
{
    return readBytesTo(
        path,
        [bytes](int64_t size) {
            bytes->resize(int(size));
            return bytes->data();
        },
        stamp, error);
}

xmlLoadResult xmlDocumentCache::readBytesTo(
    const char *path, const std::function<char *(int64_t size)> &reserve, xmlFileStamp *stamp, QString *error)
{
    if (!path || !*path)
        return xmlLoadResult::Missing;
    regularFile::Refusal refusal = regularFile::Refusal::None;
    const int fd = regularFile::open(path, kMaxXmlFileBytes, &refusal, error);
    if (fd < 0)
        return refusal == regularFile::Refusal::Missing ? xmlLoadResult::Missing : xmlLoadResult::Unusable;
    struct stat info;
    if (fstat(fd, &info) != 0 || info.st_size > kMaxXmlFileBytes) {
        if (error)
            *error = qt_error_string(errno);
        ::close(fd);
        return xmlLoadResult::Unusable;
    }
    *stamp = stampOf(info);
    const int64_t size = info.st_size;
    char *to = reserve(size);
    if (!to && size > 0) {
        if (error)
            *error = qt_error_string(ENOMEM);
        ::close(fd);
        return xmlLoadResult::Unusable;
    }
    int64_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, to + done, std::size_t(size - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    // Cut short or grown while read: another hand is writing it. So it is
    // when it was written in place meanwhile: the bytes are not those of
    // the stamp, and a caller pairs them with what it keeps for that stamp.
    char more = 0;
    struct stat after;
    const bool whole = done == size && ::read(fd, &more, 1) == 0 && fstat(fd, &after) == 0 && stampOf(after) == *stamp;
    ::close(fd);
    if (!whole) {
        if (error)
            *error = QStringLiteral("it changed while it was read");
        return xmlLoadResult::Unusable;
    }
    return xmlLoadResult::Loaded;
}

int64_t xmlDocumentCache::maxFileBytes()
{
    return kMaxXmlFileBytes;
}

bool xmlDocumentCache::stampOfPath(const char *path, xmlFileStamp *stamp)
{
    struct stat info;
    if (!path || ::stat(path, &info) != 0 || S_ISDIR(info.st_mode))
        return false;
    *stamp = stampOf(info);
    return true;
}

uint64_t xmlDocumentCache::parseCount()
{
    return g_parses.load(std::memory_order_relaxed);
}

uint64_t xmlDocumentCache::parsesOnThisThread()
{
    return t_parsesHere;
}

void xmlDocumentCache::forget(const char *path, bool saved)
{
    if (!path)
        return;
    Entry dropped; // a large document is freed after the lock is released
    std::lock_guard<inheritingMutex> lock(m_mutex);
    if (saved) {
        ++m_generation;
        // The save is over (or failed): a changed file now shows in its stamp.
        for (KeyEntry &entry : m_keyEntries) {
            if (entry.path == path)
                entry.saving = false;
        }
    }
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [path](const Entry &e) { return e.path == path; });
    if (it != m_entries.end()) {
        dropped = std::move(*it);
        m_entries.erase(it);
    }
}

std::chrono::milliseconds xmlDocumentCache::idleLifetime() const
{
    return std::chrono::milliseconds(m_idleLifetimeMs.load());
}

void xmlDocumentCache::setIdleLifetime(std::chrono::milliseconds lifetime)
{
    m_idleLifetimeMs.store(lifetime.count());
}

std::size_t xmlDocumentCache::dropIdleDocuments()
{
    std::vector<Entry> released;
    std::size_t left = 0;
    {
        std::lock_guard<inheritingMutex> lock(m_mutex);
        const clock::time_point oldest = clock::now() - idleLifetime();
        // An unusable file's entry holds no document; it stays, so that the
        // refusal is not logged again at every read.
        auto idle = std::stable_partition(
            m_entries.begin(), m_entries.end(), [oldest](const Entry &e) { return !e.doc || e.lastRead > oldest; });
        std::move(idle, m_entries.end(), std::back_inserter(released));
        m_entries.erase(idle, m_entries.end());
        left = static_cast<std::size_t>(
            std::count_if(m_entries.begin(), m_entries.end(), [](const Entry &e) { return e.doc != nullptr; }));
    }
    const bool freed
        = std::any_of(released.begin(), released.end(), [](const Entry &e) { return e.doc.use_count() == 1; });
    released.clear();
#ifdef __GLIBC__
    // A profile's document is thousands of small blocks; without a trim the
    // freed pages stay with the process.
    if (freed)
        malloc_trim(0);
#endif
    return left;
}

std::size_t xmlDocumentCache::documentCount()
{
    std::lock_guard<inheritingMutex> lock(m_mutex);
    return m_entries.size();
}

void xmlDocumentCache::scheduleDrop()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || m_dropScheduled.exchange(true))
        return;
    // The timer lives on the application's thread whoever kept the document;
    // it runs only while documents are kept, so an idle program sleeps.
    QMetaObject::invokeMethod(
        app,
        [this, app] {
            const auto lifetime = idleLifetime();
            QTimer::singleShot(lifetime + std::chrono::milliseconds(50), app, [this] {
                m_dropScheduled.store(false);
                if (dropIdleDocuments() > 0)
                    scheduleDrop();
            });
        },
        Qt::QueuedConnection);
}
