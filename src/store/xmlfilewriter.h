// Saves XML files so that a failure never costs the old file.
#pragma once

#include <memory>

class QString;
class TiXmlDocument;

// Writes XML files through safeFile (safefile.h), so that a failure never
// costs the old file: the document goes to a temporary file beside the
// target, is flushed and synced to disk and checked, and only then renamed
// over the target. A crash or a full disk leaves either the old file or the
// new one, whole; the reason of a failure reaches the day log and every
// saveFailureWatch of the thread. GUI thread (the store's only writer).
class xmlFileWriter
{
public:
    // True when path now holds doc, in TinyXML's layout. On failure the old
    // file is untouched, the reason goes to the day log and the caller is told.
    static bool save(const char *path, const TiXmlDocument &doc);
    // The same, and doc then serves the readers of path until the file
    // changes by another hand: what was just written is not parsed again.
    static bool save(const char *path, std::shared_ptr<const TiXmlDocument> doc);

    // Tests stand in for a crash or a failing disk between writing the
    // temporary file and renaming it: a hook that returns false stops the
    // save there. Null restores normal saving.
    using commitHook = bool (*)(const QString &targetPath);
    static void setCommitHookForTests(commitHook hook);
};
