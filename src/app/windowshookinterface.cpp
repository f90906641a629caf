// The key and mouse stream hook object and its name table.
#include "windowshookinterface.h"

#include <QMap>
#include <QMutex>
#include <QPointer>

namespace {
QMutex g_tableMutex;
QMap<QString, QPointer<QObject>> &objectTable()
{
    static QMap<QString, QPointer<QObject>> table;
    return table;
}
} // namespace

WindowsHookInterface::WindowsHookInterface(QObject *parent)
    : QObject(parent)
{
    QMutexLocker lock(&g_tableMutex);
    objectTable().insert("HOOK", this);
}

WindowsHookInterface::~WindowsHookInterface()
{
    QMutexLocker lock(&g_tableMutex);
    if (objectTable().value("HOOK") == this)
        objectTable().remove("HOOK");
}

QObject *WindowsHookInterface::registeredObject(const QString &name)
{
    QMutexLocker lock(&g_tableMutex);
    return objectTable().value(name);
}
