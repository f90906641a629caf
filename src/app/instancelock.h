// The single-instance lock: held by a live process, free the moment it ends.
#pragma once

#include <QString>

// The lock a start takes to be the one instance of the user. It is an flock
// on the lock file: the system drops it when the holding process ends,
// however it ends, so a lock file left by a crashed run never looks held,
// whatever process number it names and whichever process has that number
// now (after a reboot, often this very start). What the file holds (the
// holder's process number and program) is only for a person to read.
class instanceLock
{
public:
    enum class Result {
        Taken, // this process holds the lock now
        Held, // a live process holds it
        Unusable, // the lock file cannot be opened or locked; reason() says why
    };

    explicit instanceLock(const QString &path);
    ~instanceLock();
    instanceLock(const instanceLock &) = delete;
    instanceLock &operator=(const instanceLock &) = delete;

    // Takes the lock without waiting.
    Result tryLock();
    // Gives it up and removes the file.
    void unlock();
    bool isLocked() const { return m_fd >= 0; }
    QString reason() const { return m_reason; }

private:
    QString m_path;
    int m_fd = -1;
    QString m_reason;
};
