// Turns a stream of changes into one save once the changes pause.
#include "app/settledsave.h"

#include <algorithm>

#include <QTimer>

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

// The timer runs from the first change; when it fires it looks at when the
// last change came and waits the rest of the pause, which is what a timer
// restarted per change does without a restart per change.
void SettledSave::touch()
{
    m_sinceTouch.start();
    if (m_pending)
        return;
    m_pending = true;
    m_sinceFirst.start();
    m_quiet->start(m_quietMs);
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
    flush();
}

void SettledSave::flush()
{
    m_quiet->stop();
    if (!m_pending)
        return;
    m_pending = false;
    m_save();
}

void SettledSave::cancel()
{
    m_quiet->stop();
    m_pending = false;
}
