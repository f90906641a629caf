// Per-user folders and program start-up for the tests.
#pragma once

#include "store/xmlinterface.h"

#include <functional>

#include <sys/types.h>

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// Points the per-user data folder (XDG_DATA_HOME) at a fresh temporary
// folder for as long as the object lives, so nothing a test does reaches the
// real home folder.
class ScopedDataHome
{
public:
    ScopedDataHome();
    ~ScopedDataHome();
    ScopedDataHome(const ScopedDataHome &) = delete;
    ScopedDataHome &operator=(const ScopedDataHome &) = delete;

    QString path() const { return m_dir.path(); }
    // The AppData folder the data manager will use below it.
    QString appDataDir() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

namespace testsupport {
// Environment for starting the real program: offscreen, its own data folder
// and temporary folder, which is also its runtime folder (the
// single-instance lock and socket).
QProcessEnvironment programEnvironment(const QString &dataHome, const QString &tempDir);
QString programPath();
// The keyboards with keys of the built-in device list, in its order.
QList<hidListInfo> builtInKeyboards();
// Delivers what is queued (posted events and deferred deletes) until nothing
// is left, so that nothing of a closed window acts after its test.
void drainEvents();

// The unprivileged user that tests which depend on privilege also run as.
constexpr uid_t kNobody = 65534;
// Runs what in a child process as uid (its group the same number), or here
// when uid is this process's own; true when it ran and returned true.
bool runAs(uid_t uid, const std::function<bool()> &what);
// Everything below folder, and folder itself, handed to uid; links are not
// followed.
bool chownAll(const QString &folder, uid_t uid);
} // namespace testsupport
