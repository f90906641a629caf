// Keeps the old versions of the files an operation replaces, and puts them back when it fails.
#include "filetransaction.h"

#include <atomic>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "storelog.h"
#include "xmldocumentcache.h"

namespace {
thread_local fileTransaction *t_innermost = nullptr;
std::atomic<unsigned> g_linkCounter { 0 };

QString linkNameFor(const QString &path)
{
    const QFileInfo info(path);
    return info.absolutePath()
        + QStringLiteral("/.%1.%2.%3.undo")
              .arg(info.fileName())
              .arg(QCoreApplication::applicationPid())
              .arg(g_linkCounter.fetch_add(1));
}

// The file a save of path replaces: a link is followed to the file it names.
QString realPathOf(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}
} // namespace

fileTransaction::fileTransaction()
    : m_outer(t_innermost)
{
    t_innermost = this;
}

fileTransaction::~fileTransaction()
{
    if (!m_finished)
        rollback();
}

bool fileTransaction::holds(const QString &path) const
{
    for (const Original &original : m_originals)
        if (original.path == path)
            return true;
    return false;
}

void fileTransaction::discard(Original &original)
{
    if (!original.link.isEmpty())
        ::unlink(QFile::encodeName(original.link).constData());
    original.link.clear();
    original.bytes.clear();
}

// The thread's saves go to the outer transaction from now on.
void fileTransaction::finish()
{
    m_finished = true;
    if (t_innermost == this)
        t_innermost = m_outer;
}

bool fileTransaction::commit()
{
    if (m_finished)
        return !failed();
    if (failed()) {
        rollback();
        return false;
    }
    for (Original &original : m_originals) {
        if (m_outer && !m_outer->m_finished && !m_outer->holds(original.path))
            m_outer->m_originals.push_back(std::move(original));
        else
            discard(original);
    }
    m_originals.clear();
    finish();
    return true;
}

void fileTransaction::rollback()
{
    if (m_finished)
        return;
    // Restoring is no save of this transaction: an outer one keeps the
    // versions it holds already, and a failure here is only logged.
    finish();
    fileTransaction *const outer = t_innermost;
    t_innermost = nullptr;
    for (auto it = m_originals.rbegin(); it != m_originals.rend(); ++it) {
        Original &original = *it;
        const QByteArray path = QFile::encodeName(original.path);
        bool restored = true;
        if (!original.existed)
            restored = ::unlink(path.constData()) == 0 || errno == ENOENT;
        else if (!original.link.isEmpty())
            restored = ::rename(QFile::encodeName(original.link).constData(), path.constData()) == 0;
        else
            restored = safeFile::write(original.path, original.bytes);
        if (restored) {
            // A file whose save failed is still the old one: rename() leaves
            // two links to one file as they are, so the spare one goes here.
            discard(original);
        } else {
            // The old version stays beside the file for the user to find.
            storeLog(QStringLiteral("%1 could not be put back as it was before the failed operation (%2)%3")
                         .arg(original.path, qt_error_string(errno),
                             original.link.isEmpty() ? QString() : QStringLiteral("; it is kept as ") + original.link));
        }
        xmlDocumentCache::instance().invalidate(path.constData());
        xmlDocumentCache::instance().invalidate(QFile::encodeName(original.target).constData());
    }
    m_originals.clear();
    t_innermost = outer;
}

bool fileTransaction::keepOldVersion(const QString &target, QString *reason)
{
    fileTransaction *const transaction = t_innermost;
    if (!transaction)
        return true;
    const QString path = realPathOf(target);
    if (transaction->holds(path))
        return true;
    Original original;
    original.path = path;
    original.target = target;
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0) {
        if (errno != ENOENT) {
            *reason = qt_error_string(errno);
            return false;
        }
        transaction->m_originals.push_back(std::move(original));
        return true;
    }
    original.existed = true;
    const QString link = linkNameFor(path);
    if (::link(name.constData(), QFile::encodeName(link).constData()) == 0) {
        original.link = link;
    } else {
        // A file system without hard links: the old bytes are kept instead.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *reason = file.errorString();
            return false;
        }
        original.bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            *reason = file.errorString();
            return false;
        }
    }
    transaction->m_originals.push_back(std::move(original));
    return true;
}
