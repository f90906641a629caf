// The program's only way to the system's HID devices, and what every connection offers.
#pragma once

#include <cstddef>
#include <memory>

#include <QList>
#include <QMutex>
#include <QString>

class HidChangeWatch;

// One HID interface as the system enumerates it. A keyboard shows several
// interfaces; the program talks to one of them (see hidInterfaceQualifies).
struct HidInterfaceInfo
{
    QString path; // the system's path, read as Latin-1
    int vendorId = 0;
    int productId = 0;
    int interfaceNumber = -1; // -1 when the system does not know it
    QString manufacturer;
    QString product;
};

// One open device interface. Closing is destruction. One thread may read
// while another writes (the channel's reader and writer); each of read and
// write is used by one thread at a time.
class HidConnection
{
public:
    virtual ~HidConnection() = default;
    // Up to length bytes of the next input report: the count read, 0 when no
    // report came within timeoutMs (0 = do not wait, -1 = wait for one),
    // -1 on error (for example an unplugged device).
    virtual int read(unsigned char *data, std::size_t length, int timeoutMs) = 0;
    // The count written, or -1.
    virtual int write(const unsigned char *data, std::size_t length) = 0;
    // The last error of this connection, for log lines.
    virtual QString errorText() = 0;
    // Whether interruptReads() works: a reader may then wait without a
    // timeout and rely on the close to wake it.
    virtual bool canInterruptReads() const { return false; }
    // Makes the read waiting now, and every later one, return 0 at once.
    // Any thread, while another reads; the channel calls it when it closes.
    virtual void interruptReads() { }
};

// The program's only way to the system's HID devices: everything in src/hid
// goes through here. The process-wide layer is the hidapi one unless another
// is installed: the program installs emulated devices when asked to, tests
// install their own.
//
// Users (channels, the poller) bracket their use with acquire() and release()
// (HidLayerUse does it): the library is initialised when the first user comes
// and shut down when the last one goes, never while another still uses it.
// enumerate() and open() may be called from any thread.
class HidLayer
{
public:
    virtual ~HidLayer() = default;

    virtual QList<HidInterfaceInfo> enumerate() = 0;
    // Null when the path cannot be opened; openErrorText() says why.
    virtual std::unique_ptr<HidConnection> open(const QString &path) = 0;
    virtual QString openErrorText() = 0;
    // Whether the program may open the path now, without opening it: a
    // device node appears before the system's device manager grants the
    // user access to it. True where the layer cannot tell.
    virtual bool mayOpen(const QString &path);
    // What wakes the hot-plug poller when devices may have come or gone;
    // null when the layer cannot tell, and the poller then lists once a
    // period. Each poller has its own.
    virtual std::unique_ptr<HidChangeWatch> watchChanges();

    // 0 on success; the library's result otherwise (the use then does not
    // count and nothing is to be released).
    int acquire();
    void release();
    int userCount() const;

    // The layer of this process: the installed one, else the hidapi one.
    // Never null.
    static HidLayer *instance();
    // Tests and benchmarks install their own layer before creating channels
    // or pollers (which keep the layer they were created with); null goes
    // back to the default. The caller keeps ownership.
    static void setInstance(HidLayer *layer);

protected:
    virtual int init() = 0;
    virtual int exit() = 0;

private:
    mutable QMutex m_useMutex;
    int m_users = 0;
};

// Holds one use of a layer for as long as it lives.
class HidLayerUse
{
public:
    HidLayerUse();
    ~HidLayerUse();
    HidLayerUse(const HidLayerUse &) = delete;
    HidLayerUse &operator=(const HidLayerUse &) = delete;

    HidLayer *layer() const { return m_layer; }
    // 0 when the layer was initialised for this use.
    int initResult() const { return m_result; }
    bool isValid() const { return m_result == 0; }

private:
    HidLayer *m_layer = nullptr;
    int m_result = -1;
};
