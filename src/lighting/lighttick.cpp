// The lighting engines' periodic ticks: a precise timer behind the seam.
#include "lighttick.h"

#include <QTimer>

namespace {
// A precise timer. An interval change waits for the next timeout, so the
// running rhythm is not restarted by every speed change of the panel.
class timerTick : public lightTick
{
public:
    timerTick(const char *name, int intervalMs)
        : m_interval(intervalMs)
    {
        m_timer.setObjectName(QString::fromLatin1(name));
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(intervalMs);
        // The pending interval is applied only at a timeout, because setting it on the running
        // QTimer would restart the countdown; the tick after a change already uses the new
        // interval.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_timer.interval() != m_interval)
                m_timer.setInterval(m_interval);
            fire();
        });
    }

    void start() override
    {
        // A running timer is left alone to keep its rhythm; a stopped one takes the pending
        // interval before it starts.
        if (m_timer.isActive())
            return;
        m_timer.setInterval(m_interval);
        m_timer.start();
    }
    void stop() override { m_timer.stop(); }
    bool isRunning() const override { return m_timer.isActive(); }
    void setInterval(int milliseconds) override { m_interval = milliseconds; }
    int interval() const override { return m_interval; }

private:
    QTimer m_timer;
    int m_interval;
};
} // namespace

std::unique_ptr<lightTick> makeTimerTick(const char *name, int intervalMs)
{
    return std::make_unique<timerTick>(name, intervalMs);
}

void lightTickGate::want(const lightTick &tick, bool on)
{
    // A tick that was never added matches no entry, so its wish is dropped, but apply still runs.
    for (entry &e : m_entries) {
        if (e.tick == &tick)
            e.wanted = on;
    }
    apply();
}

bool lightTickGate::isWanted(const lightTick &tick) const
{
    for (const entry &e : m_entries) {
        if (e.tick == &tick)
            return e.wanted;
    }
    return false;
}

bool lightTickGate::framesUsed() const
{
    if (isPictureLit())
        return true;
    for (const entry &e : m_entries) {
        if (e.role == Role::Send && e.wanted)
            return true;
    }
    return false;
}

bool lightTickGate::setViewShown(bool shown)
{
    // Comparing before and after makes the result true only on the change from unused to used,
    // e.g. showing the view while the light is open and no send tick is wanted.
    const bool wasUsed = framesUsed();
    m_isViewShown = shown;
    apply();
    return !wasUsed && framesUsed();
}

bool lightTickGate::setLightOpen(bool open)
{
    const bool wasUsed = framesUsed();
    m_isLightOpen = open;
    apply();
    return !wasUsed && framesUsed();
}

void lightTickGate::apply()
{
    const bool used = framesUsed();
    for (const entry &e : m_entries) {
        // Effect ticks need their wish and frames going somewhere, Display ticks their wish and a
        // lit picture, Send ticks only their wish; every entry is started or stopped on each call.
        bool run = e.wanted;
        if (e.role == Role::Effect)
            run = run && used;
        else if (e.role == Role::Display)
            run = run && isPictureLit();
        if (run)
            e.tick->start();
        else
            e.tick->stop();
    }
}
