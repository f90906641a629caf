// Writes the user's settings file whole or not at all; reads ranged values.
#include "settingsfile.h"

#include <cerrno>
#include <cstdio>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <unistd.h>

#include "store/regularfile.h"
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

// The file's bytes, or none when it is missing; anything but a regular file
// of at most kMaxBytes is refused without waiting on it.
bool readWhole(const QString &path, QByteArray *bytes, QString *why)
{
    regularFile::Refusal refusal = regularFile::Refusal::None;
    if (regularFile::read(path, settingsFile::kMaxBytes, bytes, &refusal, why))
        return true;
    if (refusal != regularFile::Refusal::Missing)
        return false;
    bytes->clear();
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

QString settingsFile::setAsideIfNotAFile(const QString &path)
{
    regularFile::Refusal refusal = regularFile::Refusal::None;
    QString why;
    const int fd = regularFile::open(QFile::encodeName(path).constData(), kMaxBytes, &refusal, &why);
    if (fd >= 0)
        ::close(fd);
    if (refusal != regularFile::Refusal::NotRegular)
        return QString();
    QString aside = path + QStringLiteral(".not-a-file");
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path + QStringLiteral(".not-a-file-%1").arg(n);
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0) {
        return QStringLiteral("Settings file %1 cannot be read (%2) and could not be moved aside: %3")
            .arg(path, why, qt_error_string(errno));
    }
    return QStringLiteral("Settings file %1 cannot be read (%2); it was moved to %3 and the defaults are used")
        .arg(path, why, aside);
}

// The bytes are read through one descriptor opened without waiting, then
// parsed from a private copy that nothing else can replace.
QVariantMap settingsFile::read(const QString &path, QString *why)
{
    QByteArray bytes;
    QString reason;
    if (!readWhole(path, &bytes, &reason)) {
        storeLog(QStringLiteral("Settings file %1 was not read (%2); its defaults are used").arg(path, reason));
        if (why)
            *why = reason;
        return {};
    }
    QVariantMap values;
    if (bytes.isEmpty())
        return values;
    const QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("read.ini"));
    QFile file(copy);
    if (!scratch.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        reason = QStringLiteral("no private copy: %1").arg(file.errorString());
        storeLog(QStringLiteral("Settings file %1 was not read (%2); its defaults are used").arg(path, reason));
        if (why)
            *why = reason;
        return values;
    }
    file.close();
    const QSettings settings(copy, QSettings::IniFormat);
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

std::optional<int> settingsFile::readRangedInt(const QString &path, const QString &key, int low, int high)
{
    const QVariantMap settings = read(path);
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
