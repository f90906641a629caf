// Writes the user's settings file whole or not at all; reads ranged values.
#include "settingsfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "store/safefile.h"
#include "store/storelog.h"

namespace {
bool refuse(const QString &path, const QString &why, QString *reason)
{
    storeLog(QStringLiteral("Settings file %1 was not changed (%2)").arg(path, why));
    saveFailureWatch::report(why);
    if (reason)
        *reason = why;
    return false;
}

bool readWhole(const QString &path, QByteArray *bytes, QString *why)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        *why = file.errorString();
        return false;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *why = file.errorString();
        return false;
    }
    return true;
}

using valueMap = QMap<QString, QString>;

valueMap valuesOf(const QSettings &settings)
{
    valueMap values;
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key).toString());
    return values;
}
} // namespace

bool settingsFile::write(const QString &path, const valueList &values, QString *reason)
{
    QByteArray bytes;
    QString why;
    // As QSettings did: the first write makes the folder.
    if (!safeFile::makeFolder(QFileInfo(path).absolutePath(), &why) || !readWhole(path, &bytes, &why))
        return refuse(path, why, reason);

    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return refuse(path, QStringLiteral("no temporary folder: %1").arg(scratch.errorString()), reason);
    const QString draft = scratch.filePath(QStringLiteral("draft.ini"));
    if (!safeFile::write(draft, bytes, &why))
        return refuse(path, why, reason);
    valueMap expected;
    {
        QSettings settings(draft, QSettings::IniFormat);
        for (const auto &entry : values)
            settings.setValue(entry.first, entry.second);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return refuse(path, QStringLiteral("the changed settings could not be written"), reason);
        expected = valuesOf(settings);
    }
    if (!readWhole(draft, &bytes, &why))
        return refuse(path, why, reason);

    // Read back from a path no QSettings has seen, so that nothing cached
    // stands in for what really reached the disk.
    const QString check = scratch.filePath(QStringLiteral("check.ini"));
    if (!safeFile::write(check, bytes, &why))
        return refuse(path, why, reason);
    {
        const QSettings readBack(check, QSettings::IniFormat);
        if (readBack.status() != QSettings::NoError || valuesOf(readBack) != expected)
            return refuse(path, QStringLiteral("the changed settings did not read back"), reason);
    }
    if (!safeFile::write(path, bytes, &why))
        return refuse(path, why, reason);
    return true;
}

bool settingsFile::write(const QString &path, const QString &key, const QVariant &value, QString *reason)
{
    return write(path, valueList { { key, value } }, reason);
}

std::optional<int> settingsFile::readRangedInt(const QString &path, const QString &key, int low, int high)
{
    const QSettings settings(path, QSettings::IniFormat);
    if (!settings.contains(key))
        return std::nullopt;
    bool isNumber = false;
    const int value = settings.value(key).toString().trimmed().toInt(&isNumber);
    if (!isNumber || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<int> settingsFile::storedThemeIndex(const QString &path)
{
    return readRangedInt(path, kThemeIndexKey, kThemeIndexLow, kThemeIndexHigh);
}

std::optional<int> settingsFile::storedLanguageIndex(const QString &path)
{
    return readRangedInt(path, kLanguageIndexKey, kLanguageIndexLow, kLanguageIndexHigh);
}
