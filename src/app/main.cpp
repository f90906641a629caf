#include "app/dappllication.h"
#include "app/startup.h"

#include <QDebug>
#include <QSharedMemory>

int main(int argc, char *argv[])
{
    QSharedMemory sharedMemory("Kaltrosen1.0.0");
    if (!sharedMemory.create(1, QSharedMemory::ReadWrite))
        qDebug() << "--------------- EXE already runing -----------------";

    disableAppSleep();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);

    DAppllication app("Kaltrosen1.0.0", argc, argv, false);
    if (app.isRunning())
        return 1;

    const int code = app.exec();
    if (code == 123) {
        startDetachedProcess(QCoreApplication::applicationFilePath(), "reopen");
        return 123;
    }
    return code;
}
