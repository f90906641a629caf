// The periodic ticks of the lighting engines, behind a seam so tests step
// them by hand.
#pragma once

#include <functional>
#include <memory>
#include <vector>

class QTimer;

// One periodic tick, called in the thread that owns it (the GUI thread).
// A tick not yet handled is never queued again: a stalled GUI thread gets one
// late tick, not a burst. start() after stop() runs again; destroying the
// tick ends it.
class lightTick
{
public:
    using Handler = std::function<void()>;

    virtual ~lightTick() = default;

    // Starts ticking (the first tick one interval from now); a running tick
    // keeps its rhythm.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    // Takes effect from the next tick on.
    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;

    void setHandler(Handler handler) { m_handler = std::move(handler); }

protected:
    void fire()
    {
        if (m_handler)
            m_handler();
    }

private:
    Handler m_handler;
};

// Makes the engine's ticks; name says which ("key", "side", "display",
// "send", "keepAlive") so a test can find the one to step.
using lightTickFactory = std::function<std::unique_ptr<lightTick>(const char *name, int intervalMs)>;

// The real ticks: precise timers of the calling thread's event loop.
std::unique_ptr<lightTick> makeTimerTick(const char *name, int intervalMs);

// A tick that runs only when told to: fire() calls the handler once while the
// tick runs, the way the timer would after its interval.
class lightManualTick : public lightTick
{
public:
    explicit lightManualTick(int intervalMs)
        : m_interval(intervalMs)
    {
    }
    void start() override
    {
        if (!m_running)
            ++m_startCount;
        m_running = true;
    }
    void stop() override { m_running = false; }
    bool isRunning() const override { return m_running; }
    void setInterval(int milliseconds) override { m_interval = milliseconds; }
    int interval() const override { return m_interval; }
    int startCount() const { return m_startCount; }

    // True when the tick ran (it was started).
    bool step()
    {
        if (!m_running)
            return false;
        fire();
        return true;
    }

private:
    int m_interval;
    bool m_running = false;
    int m_startCount = 0;
};

// Runs an engine's ticks only while their work is seen: the effect ticks
// while the picture shows the light or frames stream to the device, the
// display tick while the picture shows the light, the send tick while
// frames stream. The picture shows the light while it is on screen and the
// device's light is switched on (switched off, the picture shows the device
// dark). The engine says which ticks it wants; a wanted tick held back
// keeps its wish and starts when its work is seen again. Ticks are not
// owned.
class lightTickGate
{
public:
    enum class Role { Effect, Display, Send };

    void add(lightTick &tick, Role role) { m_entries.push_back({ &tick, role, false }); }
    // A tick that already runs keeps its rhythm.
    void want(const lightTick &tick, bool on);
    bool isWanted(const lightTick &tick) const;
    // True when this lets effect ticks run that were held back.
    bool setViewShown(bool shown);
    bool isViewShown() const { return m_isViewShown; }
    // Likewise for the device's light switched on or off.
    bool setLightOpen(bool open);
    bool isLightOpen() const { return m_isLightOpen; }
    // The picture is on screen and shows the light.
    bool isPictureLit() const { return m_isViewShown && m_isLightOpen; }
    // The effects' frames go somewhere: to the picture or to the device.
    bool framesUsed() const;

private:
    struct entry
    {
        lightTick *tick;
        Role role;
        bool wanted;
    };
    void apply();

    std::vector<entry> m_entries;
    bool m_isViewShown = true;
    bool m_isLightOpen = true;
};
