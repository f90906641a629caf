// The program's key and mouse stream hook object. Whoever constructs one
// makes it the process-wide object registered under "HOOK", where the
// capture code finds it; a later one replaces an earlier one.
#pragma once

#include <QObject>
#include <QString>

class WindowsHookInterface : public QObject
{
    Q_OBJECT
public:
    explicit WindowsHookInterface(QObject *parent = nullptr);
    ~WindowsHookInterface() override;

    // The object registered under that name, or null (also once it is gone).
    static QObject *registeredObject(const QString &name);
};
