// Helpers shared by the tests of on-board mode and its operations.
#pragma once

#include "devicepage/ddevicepage.h"
#include "emulator/emulateddevice.h"
#include "hid/mainhidinterface.h"
#include "store/xmlinterface.h"
#include "ui_ddevicepage.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace onboardTest {

// Back to app mode, checked.
inline void leaveOnboard(DDevicePage *page)
{
    page->ui->pushButton_AppMode->click();
    QCOMPARE(page->m_selModeIndex, 0);
}

// Shows the device on the page with its channel open, leaving on-board mode
// first so that every test starts from the same state.
inline void showDevice(DDevicePage *page, const std::shared_ptr<EmulatedDevice> &device)
{
    if (page->m_selModeIndex == 1)
        leaveOnboard(page);
    if (QString::fromLatin1(page->m_currentHidStructInfo.hidName) != device->model())
        page->onHomePageDeviceItemClicked(device->vendorPath());
    QCOMPARE(QString::fromLatin1(page->m_currentHidStructInfo.hidName), device->model());
    QVERIFY(page->m_mainHidInterFace && page->m_mainHidInterFace->m_isOpen);
}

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
