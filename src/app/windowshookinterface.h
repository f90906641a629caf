// The program's key and mouse stream hook object. Whoever constructs one
// makes it the process-wide object registered under "HOOK"; a later one
// replaces an earlier one. No system-wide hook feeds it: the main window
// captures what reaches its own window and hands it to the MACRO page with
// the same parameters as these signals, so the hook entry points stay inert.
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

    // Emit their signal with the arguments unchanged.
    void emitKeyboardStream(int keyCode, int scCode, int flag, int hookFlag);
    void emitMouseStream(int nCode, int mouseSel, int flag);

    // Entry points of a system-wide hook, which Linux sessions do not offer
    // to a program of ours; they do nothing and report success.
    bool installHook();
    bool uninstallHook();
    bool hookReady();
    // Clears the hook's key buffer unless code is 4.
    bool resetHook(int code);

signals:
    // keyCode the key's qtDec code, scCode a scan code, flag 1 press / 0 release.
    void sigKeyboardRecviveStreamEX(int keyCode, int scCode, int flag, int hookFlag);
    // mouseSel the button message number (513 left down ... 520 middle up).
    void sigMouseRecviveStream(int nCode, int mouseSel, int flag);
};
