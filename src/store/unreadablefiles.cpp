// The files the store could not read, for the program to tell the user.
#include "unreadablefiles.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace {
QMutex g_mutex;
QSet<QString> g_known; // every path reported in this run
QStringList g_new; // reported, not yet taken
} // namespace

unreadableFiles &unreadableFiles::instance()
{
    static unreadableFiles files;
    return files;
}

void unreadableFiles::report(const QString &path)
{
    {
        QMutexLocker lock(&g_mutex);
        if (g_known.contains(path))
            return;
        g_known.insert(path);
        g_new.append(path);
    }
    emit fileReported();
}

QStringList unreadableFiles::takeNew()
{
    QMutexLocker lock(&g_mutex);
    QStringList taken;
    taken.swap(g_new);
    return taken;
}

void unreadableFiles::forgetForTests()
{
    QMutexLocker lock(&g_mutex);
    g_known.clear();
    g_new.clear();
}
