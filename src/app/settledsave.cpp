// Turns a stream of changes into one save once the changes pause.
#include "app/settledsave.h"

#include <algorithm>

#include <QTimer>

#include "store/xmldocumentprefetch.h"

SettledSave::SettledSave(std::function<void()> save, QObject *parent, int quietMs, int maxMs)
    : QObject(parent)
    , m_save(std::move(save))
    , m_quiet(new QTimer(this))
    , m_quietMs(quietMs)
    , m_maxMs(std::max(quietMs, maxMs))
{
    m_quiet->setSingleShot(true);
    connect(m_quiet, &QTimer::timeout, this, &SettledSave::onQuietTimer);
}

void SettledSave::readAhead(std::function<QList<QByteArray>()> files)
{
    m_files = std::move(files);
    if (!m_prefetch && m_files) {
        m_prefetch = new xmlDocumentPrefetch(this);
        connect(m_prefetch, &xmlDocumentPrefetch::finished, this, &SettledSave::onFilesRead);
    }
}

// The timer runs from the first change; when it fires it looks at when the
// last change came and waits the rest of the pause, which is what a timer
// restarted per change does without a restart per change.
void SettledSave::touch()
{
    m_sinceTouch.start();
    if (m_waitingForFiles) {
        // Not settled any more: the quiet starts again (the read goes on),
        // unless the changes went on for maxMs already, which the save waits
        // no longer than its read.
        if (m_sinceFirst.elapsed() < m_maxMs) {
            m_waitingForFiles = false;
            m_quiet->start(m_quietMs);
        }
        return;
    }
    if (m_pending)
        return;
    m_pending = true;
    m_sinceFirst.start();
    m_quiet->start(m_quietMs);
    startReading();
}

bool SettledSave::startReading()
{
    if (!m_prefetch)
        return false;
    for (const QByteArray &file : m_files())
        m_prefetch->prefetch(file);
    return m_prefetch->isBusy();
}

void SettledSave::onQuietTimer()
{
    if (!m_pending)
        return;
    const qint64 quietLeft = m_quietMs - m_sinceTouch.elapsed();
    const qint64 maxLeft = m_maxMs - m_sinceFirst.elapsed();
    if (quietLeft > 0 && maxLeft > 0) {
        m_quiet->start(int(std::min(quietLeft, maxLeft)));
        return;
    }
    // The files once more: a read that ended long ago may have been let go
    // again meanwhile (only a check of the file when it was not).
    if (startReading()) {
        m_waitingForFiles = true;
        return;
    }
    flush();
}

void SettledSave::onFilesRead()
{
    if (m_waitingForFiles)
        flush();
}

void SettledSave::flush()
{
    m_waitingForFiles = false;
    m_quiet->stop();
    if (!m_pending)
        return;
    m_pending = false;
    m_save();
}

void SettledSave::cancel()
{
    m_waitingForFiles = false;
    m_quiet->stop();
    m_pending = false;
}
