// Parsed XML files kept while the file on disk is unchanged.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include "inheritingmutex.h"

class TiXmlDocument;
class TiXmlElement;
class keyItemIndex;

// Identity of one version of a file on disk. The store replaces a file by
// renaming a new one over it, so each save gives a new inode (and drops the
// cached copy explicitly). Another program that rewrites a file in place
// changes its size or its times; the times are only as fine as the file
// system keeps them, so a same-size rewrite within one clock tick of the
// last read goes unseen until the file changes again.
struct xmlFileStamp
{
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = -1;
    int64_t modifiedNs = 0;
    int64_t changedNs = 0;

    bool operator==(const xmlFileStamp &other) const
    {
        return device == other.device && inode == other.inode && size == other.size && modifiedNs == other.modifiedNs
            && changedNs == other.changedNs;
    }
    bool operator!=(const xmlFileStamp &other) const { return !(*this == other); }
};

enum class xmlLoadResult {
    Loaded, // parsed whole, with a root element
    Missing, // no file at the path
    Unusable, // unreadable, empty, without a root, not UTF-8, not well-formed, too large or nested too deep
};

// Parsed XML files shared between the GUI thread, the key answering thread
// and the macro player threads. A snapshot is a read-only document; it is
// kept as long as the file on disk has the same stamp, and it stays valid for
// whoever holds it after the file changes. Every call is safe from any thread.
//
// Memory: a parsed document costs some nine bytes per byte of file. Pages
// read a file in bursts, so a document is kept only while it is being read:
// one nobody asked for during idleLifetime() is dropped (and its memory given
// back to the system). What keys and macro players read stays all the time,
// in the file's compact key index, which a save replaces in one step.
class xmlDocumentCache
{
public:
    static xmlDocumentCache &instance();

    // The file as it is now, parsed; null when it is missing or unusable. An
    // unusable file is reported to the day log once per version of the file.
    std::shared_ptr<const TiXmlDocument> snapshot(const char *path);
    // The key index of the file as it is now; null when the file is missing.
    // A file that cannot be read (another program writing it in place)
    // never replaces an index built before: that one is served until a
    // complete file is indexed.
    // Served without a parse while the file keeps the stamp it was built
    // from (on a thread that may not look at the file, as it was last seen), and while the store's own save of the file
    // is under way (the reader then gets the index of before the save). Built from the file otherwise, on the calling
    // thread, except on a thread marked with serveKeysWithoutFileWork (see there). mayReadFile false answers on any
    // thread as on a marked one (the key engine reads so under a lock the device reader waits for). pending, when
    // given, is set when the index is being built or rebuilt on the application's thread meanwhile; a null index
    // without pending means the file is missing.
    std::shared_ptr<const keyItemIndex> keyItems(const char *path, bool mayReadFile = true, bool *pending = nullptr);
    // Builds the key index of a file ahead of its first key (GUI thread).
    void prepareKeyItems(const char *path);
    // Marks the calling thread as one that answers keys in bounded time (the
    // device reader, which may run at real-time priority, where the kernel
    // ends the process if it runs too long without sleeping). On it keyItems
    // does not look at the file at all, not even its stamp: it serves the
    // index it has (or null when there is none yet) and has the application's
    // thread look whether the file changed and index it, whose index is then
    // swapped in.
    static void serveKeysWithoutFileWork();
    // Key indexes built so far in this process (tests count them).
    static uint64_t keyIndexBuildCount();
    // Drops the snapshot of a path; the store calls it after a save whose
    // document it does not hand over.
    void invalidate(const char *path);
    // Called by the store right before it renames a new version over path:
    // until adopt or invalidate, key readers keep the index they have.
    void beginSave(const char *path);
    // After the store saved doc to path: doc becomes the path's snapshot for
    // as long as the file keeps stamp, so the next read does not parse what
    // was just written; a key index of the path is rebuilt from doc and
    // swapped in. keepDocument false hands over the key index only.
    void adopt(const char *path, std::shared_ptr<const TiXmlDocument> doc, const xmlFileStamp &stamp,
        bool keepDocument = true);
    // After the store replaced the file by a version that differs from the
    // one of stamp before only where the key index does not look (the root's
    // profileIndex): doc becomes the snapshot of after, and a key index of
    // before stays, now for after, without being built again.
    void adoptKeepingKeys(const char *path, std::shared_ptr<const TiXmlDocument> doc, const xmlFileStamp &before,
        const xmlFileStamp &after);
    // The document kept for path when it is the version of that stamp; null
    // otherwise.
    std::shared_ptr<const TiXmlDocument> heldDocument(const char *path, const xmlFileStamp &stamp);
    // The document kept for path when it is the version of that stamp and
    // the cache is the only one holding it: taken out of the cache, so that
    // no reader can reach it any more, for the caller to change (after a
    // save, adopt it again). Null when it is not kept or someone reads it.
    std::shared_ptr<TiXmlDocument> takeSoleDocument(const char *path, const xmlFileStamp &stamp);
    // A private document of the file as it is now, for a writer to change:
    // a copy of the one kept for the file's version when there is one (no
    // parse), else the file loaded as load() does.
    xmlLoadResult editableCopy(const char *path, std::shared_ptr<TiXmlDocument> *doc, QString *error);
    // The file's bytes and the stamp of the very file read, by the rules
    // load() opens a file with (a regular file within the size bound);
    // Unusable for anything else. Nothing is parsed or reported.
    static xmlLoadResult readBytes(const char *path, QByteArray *bytes, xmlFileStamp *stamp, QString *error);
    // The same into memory of the caller's: reserve(size) returns where the
    // file's size bytes go (null refuses the read).
    static xmlLoadResult readBytesTo(
        const char *path, const std::function<char *(int64_t size)> &reserve, xmlFileStamp *stamp, QString *error);
    // The largest file the store reads; it never writes a larger one.
    static int64_t maxFileBytes();
    // The stamp of the file at path now; false when it cannot be examined.
    static bool stampOfPath(const char *path, xmlFileStamp *stamp);
    // Files parsed so far in this process (tests and benchmarks count them).
    static uint64_t parseCount();
    // Parses of files and of bytes done so far on the calling thread (tests
    // and benchmarks: what the GUI thread parsed itself).
    static uint64_t parsesOnThisThread();

    // How long a document nobody reads is kept; tests shorten it.
    std::chrono::milliseconds idleLifetime() const;
    void setIdleLifetime(std::chrono::milliseconds lifetime);
    // Drops every document not read during idleLifetime(); run by a timer on
    // the application's thread while documents are kept. Returns how many
    // documents are still kept (entries of unusable files, which hold none,
    // stay without keeping the timer going).
    std::size_t dropIdleDocuments();
    // Documents kept now (tests and benchmarks).
    std::size_t documentCount();

    // Parses a file into doc. stamp gets the identity of the very file that
    // was read (taken from the open file, so a rename during the read cannot
    // pair old content with a new stamp); error says why a file is unusable.
    // An unusable file is reported to unreadableFiles, for the user.
    static xmlLoadResult load(const char *path, TiXmlDocument &doc, xmlFileStamp *stamp, QString *error);
    // Parses bytes already read (a file offered for import) by the rules of
    // load: the same limits, the same parser. Never Missing; not reported to
    // unreadableFiles (the caller tells the user).
    static xmlLoadResult parseBytes(const QByteArray &bytes, TiXmlDocument &doc, QString *error);

private:
    static xmlLoadResult parse(const char *path, TiXmlDocument &doc, xmlFileStamp *stamp, QString *error);

    using clock = std::chrono::steady_clock;

    struct Entry
    {
        std::string path;
        xmlFileStamp stamp;
        std::shared_ptr<const TiXmlDocument> doc;
        clock::time_point lastRead;
    };

    struct KeyEntry
    {
        std::string path;
        xmlFileStamp stamp;
        std::shared_ptr<const keyItemIndex> index;
        bool saving = false;
        uint64_t version = 0; // counts replacements, so a slow build never overwrites a newer index
    };

    // The document and the stamp it was read with; null for a missing file.
    std::shared_ptr<const TiXmlDocument> snapshot(const char *path, xmlFileStamp *stamp, bool *missing);
    // Puts an entry first, dropping the path's old one and the oldest beyond
    // capacity into released. Under m_mutex.
    void keep(Entry entry, std::vector<Entry> &released);
    // Drops the entry of a path; saved counts a save (see m_generation).
    void forget(const char *path, bool saved);
    // Starts the idle timer on the application's thread, once.
    void scheduleDrop();
    // Has the key index of path built on the application's thread, once
    // until it ran.
    void scheduleKeyIndexBuild(const char *path);
    std::shared_ptr<const keyItemIndex> buildKeyIndex(const TiXmlElement *root);

    // A key press reads the device's profile file, a playing macro the same
    // file; the macro page and the on-board layers add a few more.
    static constexpr std::size_t kCapacity = 6;
    // Key indexes of the files keys were read from: a few devices' profiles
    // and their on-board layers.
    static constexpr std::size_t kKeyCapacity = 16;

    // The device reader takes it for every key (it may run at real-time
    // priority); every other holder is an ordinary thread, which a busy
    // machine could preempt while holding it. Nothing under it reads or
    // writes a file or frees a document.
    inheritingMutex m_mutex;
    std::vector<Entry> m_entries; // most recently used first
    // Counts invalidations. A parse that an invalidation overtook is handed
    // to its caller but not kept: its stamp may name an inode number that a
    // later save has already reused.
    uint64_t m_generation = 0;
    std::vector<KeyEntry> m_keyEntries; // most recently used first
    uint64_t m_keyVersions = 0;
    std::vector<std::string> m_keyBuildsQueued; // paths whose index the application's thread will build
    std::atomic<int64_t> m_idleLifetimeMs { 3000 };
    std::atomic<bool> m_dropScheduled { false };
};
