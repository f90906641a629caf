// Small helpers of the XML store tests.
#pragma once

// Small helpers of the XML store tests: fixtures, byte-exact file reads and
// macro event records.

#include <chrono>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include "store/fixedtext.h"
#include "store/macrorecords.h"
#include "store/xmldocumentcache.h"
#include "store/xmlfilewriter.h"

namespace storetest {

inline QString fixturePath(const QString &name)
{
    return QStringLiteral(ZEVRIN_TEST_DATA_DIR "/store/") + name;
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Copies a fixture into dir (writable) and returns the copy's path as the
// store takes it.
inline QByteArray copyFixture(const QTemporaryDir &dir, const QString &name, const QString &as = QString())
{
    const QString target = dir.filePath(as.isEmpty() ? name : as);
    QFile::remove(target);
    if (!QFile::copy(fixturePath(name), target))
        return QByteArray();
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return QFile::encodeName(target);
}

// Lets go of every document the store keeps, as a pause of the program
// does, then keeps what is read from now on for as long as the object
// lives; the store's idle lifetime comes back at its end.
class KeptDocumentsDropped
{
public:
    KeptDocumentsDropped()
        : m_lifetime(xmlDocumentCache::instance().idleLifetime())
    {
        xmlDocumentCache &cache = xmlDocumentCache::instance();
        cache.setIdleLifetime(std::chrono::milliseconds(0));
        cache.dropIdleDocuments();
        cache.setIdleLifetime(std::chrono::minutes(10));
    }
    ~KeptDocumentsDropped() { xmlDocumentCache::instance().setIdleLifetime(m_lifetime); }
    KeptDocumentsDropped(const KeptDocumentsDropped &) = delete;
    KeptDocumentsDropped &operator=(const KeptDocumentsDropped &) = delete;

private:
    const std::chrono::milliseconds m_lifetime;
};

inline QByteArray pathIn(const QTemporaryDir &dir, const QString &name)
{
    return QFile::encodeName(dir.filePath(name));
}

inline macroEventInfo makeEvent(const char *mark, const char *delay, const char *type, const char *keyCode,
    const char *codeName, const char *operateExplain)
{
    macroEventInfo e;
    copyFixedText(e.mark, mark);
    copyFixedText(e.delay, delay);
    copyFixedText(e.type, type);
    copyFixedText(e.keyCode, keyCode);
    copyFixedText(e.codeName, codeName);
    copyFixedText(e.operateExplain, operateExplain);
    return e;
}

// "mark/explain" of each event, for comparing event orders at a glance.
inline QStringList marksOf(const QList<macroEventInfo> &events)
{
    QStringList marks;
    for (const macroEventInfo &e : events)
        marks << QString::fromLatin1(e.mark) + "/" + QString::fromLatin1(e.operateExplain);
    return marks;
}

// Counts the store's saves, or makes every save fail, while it lives.
class SaveWatch
{
public:
    explicit SaveWatch(bool failing = false)
    {
        s_saves = 0;
        s_failing = failing;
        xmlFileWriter::setCommitHookForTests(&commit);
    }
    ~SaveWatch() { xmlFileWriter::setCommitHookForTests(nullptr); }
    SaveWatch(const SaveWatch &) = delete;
    SaveWatch &operator=(const SaveWatch &) = delete;
    int saves() const { return s_saves; }
    void setFailing(bool failing) { s_failing = failing; }

private:
    static bool commit(const QString &)
    {
        ++s_saves;
        return !s_failing;
    }
    static inline int s_saves = 0;
    static inline bool s_failing = false;
};

} // namespace storetest
