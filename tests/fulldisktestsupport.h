// Full disks for tests: a file size limit, a small tmpfs, a failing commit.
#pragma once

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace fulldisktest {

// While it lives, no file of this process may grow beyond zero bytes, as on
// a disk without a free block; needs no privileges, so it runs everywhere.
class NoRoomForGrowth
{
public:
    // room: the bytes a file may still hold (none by default).
    explicit NoRoomForGrowth(rlim_t room = 0)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        m_ok = ::getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        rlimit none = m_old;
        none.rlim_cur = room;
        m_ok = m_ok && ::setrlimit(RLIMIT_FSIZE, &none) == 0;
    }
    ~NoRoomForGrowth()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool ok() const { return m_ok; }

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
    bool m_ok = false;
};

// A small tmpfs of its own, where the test may mount one (as root, outside a
// confined container); filled up with fill().
class SmallTmpfs
{
public:
    SmallTmpfs()
    {
        m_mounted = m_dir.isValid()
            && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                   "size=512k,mode=0700")
                == 0;
        if (!m_mounted)
            m_error = qt_error_string(errno);
    }
    ~SmallTmpfs()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString error() const { return m_error; }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Takes every free block; false when the file system did not fill up.
    bool fill()
    {
        const int fd = ::open(QFile::encodeName(filePath("filler")).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'x');
        bool full = false;
        for (int i = 0; i < 100000 && !full; ++i)
            full = ::write(fd, block.constData(), block.size()) < 0 && errno == ENOSPC;
        ::close(fd);
        return full;
    }
    void makeRoom() { QFile::remove(filePath("filler")); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_error;
};

// Stands in for a disk that fills up between the write and the rename
// (safeFile::setCommitHookForTests).
inline bool diskFullAtCommit(const QString &, QString *reason)
{
    *reason = QStringLiteral("No space left on device");
    return false;
}

// A disk that fills up half-way through an operation: the first saves
// succeed, every one after them fails as a full disk does. Set the number
// of saves that still fit, then install diskFullAfterSaves.
inline int &savesThatFit()
{
    static int left = 0;
    return left;
}
inline bool diskFullAfterSaves(const QString &, QString *reason)
{
    if (savesThatFit() > 0) {
        --savesThatFit();
        return true;
    }
    *reason = QStringLiteral("No space left on device");
    return false;
}

// The next number of saves to let through when trying an operation on a
// disk that fills up ever later: each of the first few, then ever wider
// steps, so a long operation is tried at its start, in its middle and near
// its end without one run per save.
inline int nextSavesThatFit(int fit)
{
    return fit < 4 ? fit + 1 : fit + fit / 2;
}

} // namespace fulldisktest
