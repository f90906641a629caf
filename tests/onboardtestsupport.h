// Helpers shared by the tests of on-board mode and its operations.
#pragma once

#include "store/xmlinterface.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace onboardTest {

// The configuration list, then the default, FN1 and FN layer files, as the
// device's folder names them.
const char *const kFileNames[] = { "zevrinOnboardProFile.xml", "OnboardDefaultProFile.xml", "OnboardFN1ProFile.xml",
    "OnboardNewFNProFile.xml" };

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// keyCode=Value of each item of a configuration, in file order.
inline QStringList itemsOf(xmlInterface &store, const QByteArray &path, const QByteArray &config)
{
    QList<QByteArray> codes;
    store.getCustomKeyList(path.constData(), config.constData(), codes);
    QStringList items;
    for (const QByteArray &code : qAsConst(codes)) {
        customKeyInfo info {};
        store.getCustomKeyInfo(path.constData(), config.constData(), code.constData(), info);
        items << QString("%1=%2").arg(QString::fromLatin1(code), QString::fromLatin1(info.Value));
    }
    return items;
}

// The items of a built-in fast configuration.
inline QStringList resourceItems(xmlInterface &store, const QString &fileName)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(fileName);
    if (!QFile::copy(":/images/configDir/onboardDeviceConfig/" + fileName, copy))
        return {};
    indexNameList configs;
    store.getProfileList(QFile::encodeName(copy).constData(), configs);
    return configs.isEmpty() ? QStringList() : itemsOf(store, QFile::encodeName(copy), configs.first().first);
}

} // namespace onboardTest
