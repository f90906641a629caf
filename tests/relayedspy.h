// A signal spy for signals emitted on the program's other threads, recorded in the test's thread.
#pragma once

#include <type_traits>

#include <QList>
#include <QObject>
#include <QTestEventLoop>
#include <QVariant>

// QSignalSpy connects directly, so a signal emitted on a channel's reader or
// writer thread, a hot-plug poller or a macro player fills it on that thread
// while the test reads it on its own: a data race, and a count read before
// the emitting thread has finished its step. This spy is fed through the
// test's thread instead: its slot runs there (queued from another thread,
// at once when the test's thread emits), so a test sees a signal once its
// event loop has delivered it (wait(), QTRY_COMPARE) and never while it is
// being recorded. It reads like a QSignalSpy: count(), at(), first(),
// takeFirst(), wait(). The signal's argument types must be known to Qt's
// meta-type system, as for any queued connection.
class RelayedSpy : public QObject, public QList<QList<QVariant>>
{
public:
    template <typename Sender, typename Object, typename... Args>
    RelayedSpy(const Sender *sender, void (Object::*signal)(Args...))
    {
        static_assert(std::is_base_of<Object, Sender>::value, "the signal is not the sender's");
        m_connected = static_cast<bool>(QObject::connect(static_cast<const Object *>(sender), signal, this,
            [this](Args... args) { record({ QVariant::fromValue(std::decay_t<Args>(args))... }); }));
    }
    RelayedSpy(const RelayedSpy &) = delete;
    RelayedSpy &operator=(const RelayedSpy &) = delete;

    bool isValid() const { return m_connected; }
    // True when a signal arrived within the time, as QSignalSpy::wait.
    bool wait(int timeoutMs = 5000)
    {
        const int before = size();
        m_waiting = true;
        m_loop.enterLoopMSecs(timeoutMs);
        m_waiting = false;
        return size() > before;
    }

private:
    void record(QList<QVariant> &&arguments)
    {
        append(std::move(arguments));
        if (m_waiting) {
            m_waiting = false;
            m_loop.exitLoop();
        }
    }

    QTestEventLoop m_loop;
    bool m_connected = false;
    bool m_waiting = false;
};
