// Parses a file on a worker thread ahead of its use, so that the GUI thread
// finds its document kept by the store's cache instead of parsing it.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QThreadPool>

// A device's key switches its profile; the switch is applied once the
// presses settle, and applying it reads the whole profile file. A large
// file whose document the cache let go while idle would be parsed on the
// GUI thread then, freezing the window. The page asks for the document at
// the first press instead: it is parsed here meanwhile, and the switch waits
// (without blocking) until the parse ended.
class xmlDocumentPrefetch : public QObject
{
    Q_OBJECT
public:
    explicit xmlDocumentPrefetch(QObject *parent = nullptr);
    // Waits for a parse under way: it holds no lock anyone else waits for
    // and cannot be interrupted.
    ~xmlDocumentPrefetch() override;

    // Has the cache read path's document on the worker (a parse when it is
    // not kept, else only a stamp check that marks it as in use). Nothing
    // when a read of path is under way already.
    void prefetch(const QByteArray &path);
    // A read is under way.
    bool isBusy() const { return !m_running.isEmpty(); }

    // Tests hold a read back: the hook runs on the worker before each read.
    // Null restores normal reading.
    using readHook = void (*)(const QByteArray &path);
    static void setReadHookForTests(readHook hook);

signals:
    // Every read asked for has ended; the documents are kept by the cache.
    void finished();

private:
    void onRead(const QByteArray &path);

    QThreadPool m_pool;
    QSet<QByteArray> m_running;
};
