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
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_timer.interval() != m_interval)
                m_timer.setInterval(m_interval);
            fire();
        });
    }

    void start() override
    {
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
