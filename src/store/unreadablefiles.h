// The files the store could not read, for the program to tell the user.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The store treats a file it cannot read as empty and never writes it back;
// on its own that would leave the user with empty lists and failing
// operations and no idea why. Every such file is recorded here once per run
// (by path, whatever its later versions), and the program shows the user
// the new ones. Callable from any thread: the macro players read too.
class unreadableFiles : public QObject
{
    Q_OBJECT
public:
    static unreadableFiles &instance();

    // Records a file the store could not read; the first report of a path
    // in this run emits fileReported.
    void report(const QString &path);
    // The paths reported since the last call, in order, each once.
    QStringList takeNew();
    // Tests start each case from a clean run.
    void forgetForTests();

signals:
    // Emitted on the reporting thread: receivers on the GUI thread get it
    // queued, after the store's call has returned.
    void fileReported();

private:
    unreadableFiles() = default;
};
