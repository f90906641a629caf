// The key and mouse stream hook object and its name table.
#include "windowshookinterface.h"

#include <QMap>
#include <QMutex>
#include <QPointer>

namespace {
// Guards the name table: construction, destruction and lookup each take it.
QMutex g_tableMutex;
QByteArray g_hookKeyBuffer(128, '\0');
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
    // Removed only while the entry still points at this object, so a newer hook that replaced it
    // keeps its registration.
    if (objectTable().value("HOOK") == this)
        objectTable().remove("HOOK");
}

QObject *WindowsHookInterface::registeredObject(const QString &name)
{
    QMutexLocker lock(&g_tableMutex);
    // The QPointer turns null once its object is deleted, so a name whose object has gone yields
    // null, like an unknown name.
    return objectTable().value(name);
}

void WindowsHookInterface::emitKeyboardStream(int keyCode, int scCode, int flag, int hookFlag)
{
    emit sigKeyboardRecviveStreamEX(keyCode, scCode, flag, hookFlag);
}

void WindowsHookInterface::emitMouseStream(int nCode, int mouseSel, int flag)
{
    emit sigMouseRecviveStream(nCode, mouseSel, flag);
}

bool WindowsHookInterface::installHook()
{
    return true;
}

bool WindowsHookInterface::uninstallHook()
{
    return true;
}

bool WindowsHookInterface::hookReady()
{
    return true;
}

bool WindowsHookInterface::resetHook(int code)
{
    // Any other code, 0 included, zeros all 128 bytes; code 4 leaves the buffer as it is. The
    // result is true either way.
    if (code != 4)
        g_hookKeyBuffer.fill('\0');
    return true;
}
