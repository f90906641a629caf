// Reads a Linux hidraw node with a wait that another thread can end.
#pragma once

#include <cstddef>

#include <QByteArray>

// The system's HID library can only wait for a report with a timeout, so a
// reader built on it must wake now and then to see whether its channel
// closed. On Linux the node is read directly instead, waiting on the node
// and on a wake-up descriptor together: the reader sleeps until the device
// sends or interrupt() is called. Each open node gets every input report,
// so this reader sees what the library's handle would.
class hidrawReader
{
public:
    // Opens the node (the path as the system gives it) for reading; isOpen()
    // is false where that cannot be done (not Linux, no such node, no
    // permission).
    explicit hidrawReader(const QByteArray &nativePath);
    ~hidrawReader();
    hidrawReader(const hidrawReader &) = delete;
    hidrawReader &operator=(const hidrawReader &) = delete;

    bool isOpen() const { return m_fd >= 0 && m_wakeFd >= 0; }
    // As HidConnection::read: the count read, 0 when nothing came within
    // timeoutMs (0 = do not wait, -1 = wait for a report) or after
    // interrupt(), -1 when the node failed or went away.
    int read(unsigned char *data, std::size_t length, int timeoutMs);
    // Ends the read waiting now and makes every later one return 0 at once.
    // Any thread.
    void interrupt();

private:
    int m_fd = -1;
    int m_wakeFd = -1;
};
