// Parsed XML files kept while the file on disk is unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <QString>

class TiXmlDocument;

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

// Parsed XML files shared between the GUI thread and the macro player
// threads. A snapshot is a read-only document; it is kept as long as the file
// on disk has the same stamp, and it stays valid for whoever holds it after
// the file changes. Every call is safe from any thread.
class xmlDocumentCache
{
public:
    static xmlDocumentCache &instance();

    // The file as it is now, parsed; null when it is missing or unusable. An
    // unusable file is reported to the day log once per version of the file.
    std::shared_ptr<const TiXmlDocument> snapshot(const char *path);
    // Drops the snapshot of a path; the store calls it after a save whose
    // document it does not hand over.
    void invalidate(const char *path);
    // After the store saved doc to path: doc becomes the path's snapshot for
    // as long as the file keeps stamp, so the next read does not parse what
    // was just written.
    void adopt(const char *path, std::shared_ptr<const TiXmlDocument> doc, const xmlFileStamp &stamp);
    // The stamp of the file at path now; false when it cannot be examined.
    static bool stampOfPath(const char *path, xmlFileStamp *stamp);
    // Files parsed so far in this process (tests and benchmarks count them).
    static uint64_t parseCount();

    // Parses a file into doc. stamp gets the identity of the very file that
    // was read (taken from the open file, so a rename during the read cannot
    // pair old content with a new stamp); error says why a file is unusable.
    // An unusable file is reported to unreadableFiles, for the user.
    static xmlLoadResult load(const char *path, TiXmlDocument &doc, xmlFileStamp *stamp, QString *error);

private:
    static xmlLoadResult parse(const char *path, TiXmlDocument &doc, xmlFileStamp *stamp, QString *error);

    struct Entry
    {
        std::string path;
        xmlFileStamp stamp;
        std::shared_ptr<const TiXmlDocument> doc;
    };

    // Drops the entry of a path; saved counts a save (see m_generation).
    void forget(const char *path, bool saved);

    // A key press reads the device's profile file, a playing macro the same
    // file; the macro page and the on-board layers add a few more.
    static constexpr std::size_t kCapacity = 6;

    std::mutex m_mutex;
    std::vector<Entry> m_entries; // most recently used first
    // Counts invalidations. A parse that an invalidation overtook is handed
    // to its caller but not kept: its stamp may name an inode number that a
    // later save has already reused.
    uint64_t m_generation = 0;
};
