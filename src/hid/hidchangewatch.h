// What tells the hot-plug poller that devices may have come or gone.
#pragma once

#include <memory>

#include <QByteArray>

// The hot-plug poller sleeps on fd() (with poll(2), beside its own stop
// signal) and lists the devices only when takeChanges() says something
// happened, so an idle machine costs it nothing. A layer that cannot tell
// gives no watch, and the poller then lists once a period.
class HidChangeWatch
{
public:
    virtual ~HidChangeWatch() = default;
    // Readable while something is left to take.
    virtual int fd() const = 0;
    // Consumes what happened since the last call, without waiting: true
    // when it may concern a device the layer lists.
    virtual bool takeChanges() = 0;
    // True once the watch can tell nothing more (its folder went): the
    // poller then lists once a period instead.
    virtual bool isLost() const { return false; }
};

// A flag that a layer raises itself when its devices change (the emulated
// devices), and that any number of watches share.
class HidChangeFlag
{
public:
    HidChangeFlag();
    ~HidChangeFlag();
    HidChangeFlag(const HidChangeFlag &) = delete;
    HidChangeFlag &operator=(const HidChangeFlag &) = delete;

    bool isValid() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    // Any thread.
    void raise();
    // Lowers the flag: true when it was raised.
    bool take();

private:
    int m_fd = -1;
};

// The watch of one flag; the layer keeps a weak reference to the flag and
// raises it for as long as the watch lives.
class HidFlagWatch : public HidChangeWatch
{
public:
    explicit HidFlagWatch(std::shared_ptr<HidChangeFlag> flag);
    int fd() const override { return m_flag->fd(); }
    bool takeChanges() override { return m_flag->take(); }

private:
    std::shared_ptr<HidChangeFlag> m_flag;
};

// Watches a folder of device nodes (/dev) for nodes whose names begin with
// a prefix ("hidraw") being made, removed or given other permissions (the
// system's device manager grants the user access just after making one).
class HidNodeWatch : public HidChangeWatch
{
public:
    // Null when the folder cannot be watched; the reason is logged.
    static std::unique_ptr<HidNodeWatch> create(const QByteArray &folder, const QByteArray &prefix);
    ~HidNodeWatch() override;
    HidNodeWatch(const HidNodeWatch &) = delete;
    HidNodeWatch &operator=(const HidNodeWatch &) = delete;

    int fd() const override { return m_fd; }
    bool takeChanges() override;
    // The folder was removed, moved away or unmounted.
    bool isLost() const override { return m_lost; }

private:
    HidNodeWatch(int fd, const QByteArray &prefix);

    int m_fd = -1;
    QByteArray m_prefix;
    bool m_lost = false;
};
