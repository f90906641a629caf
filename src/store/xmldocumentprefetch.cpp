// Parses a file on a worker thread ahead of its use.
#include "xmldocumentprefetch.h"

#include <QRunnable>

#include <atomic>

#include "xmldocumentcache.h"

namespace {
std::atomic<xmlDocumentPrefetch::readHook> g_readHook { nullptr };
} // namespace

void xmlDocumentPrefetch::setReadHookForTests(readHook hook)
{
    g_readHook.store(hook);
}

xmlDocumentPrefetch::xmlDocumentPrefetch(QObject *parent)
    : QObject(parent)
{
    // One file at a time: the reads are of the same few profiles, and a
    // second thread would only compete with the first for the disk and the
    // allocator.
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(5000);
}

xmlDocumentPrefetch::~xmlDocumentPrefetch()
{
    m_pool.waitForDone();
}

void xmlDocumentPrefetch::prefetch(const QByteArray &path)
{
    if (path.isEmpty() || m_running.contains(path))
        return;
    m_running.insert(path);
    m_pool.start(QRunnable::create([this, path] {
        if (const readHook hook = g_readHook.load())
            hook(path);
        xmlDocumentCache::instance().snapshot(path.constData());
        // The object outlives the task (its destructor waits for the pool);
        // the result is told on its own thread.
        QMetaObject::invokeMethod(
            this, [this, path] { onRead(path); }, Qt::QueuedConnection);
    }));
}

void xmlDocumentPrefetch::onRead(const QByteArray &path)
{
    m_running.remove(path);
    if (m_running.isEmpty())
        emit finished();
}
