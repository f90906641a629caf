#include "storelog.h"

#include <QDebug>
#include <QMetaObject>
#include <QString>
#include <QThread>

#include "app/ddatamanager.h"

void storeLog(const QString &text)
{
    qWarning().noquote() << "----------******" << text;
    DDataManager *data = DDataManager::instance();
    if (QThread::currentThread() == data->thread())
        data->writeLog(text);
    else
        QMetaObject::invokeMethod(
            data, [data, text] { data->writeLog(text); }, Qt::QueuedConnection);
}
