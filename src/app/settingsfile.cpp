// Writes the user's settings file whole or not at all; reads ranged values.
#include "settingsfile.h"

#include <cerrno>
#include <cstdio>

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include "plainini.h"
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

} // namespace

bool settingsFile::write(const QString &path, const valueList &values, QString *reason)
{
    QByteArray bytes;
    QString why;
    // As QSettings did: the first write makes the folder.
    if (!safeFile::makeFolder(QFileInfo(path).absolutePath(), &why) || !readWhole(path, &bytes, &why))
        return refuse(path, why, reason);

    // The change is made on the text, line by line: nothing else of the file
    // is read into a value, let alone rewritten.
    QByteArray changed;
    if (!plainIni::withValues(bytes, values, &changed, &why))
        return refuse(path, why, reason);
    // The readers refuse a larger file whole: every setting would be lost.
    if (changed.size() > kMaxBytes)
        return refuse(path, QStringLiteral("it would be larger than the %1 bytes the program reads").arg(kMaxBytes),
            reason);
    // What the readers will make of the new text: every value set, every
    // other value as it was.
    QVariantMap expected = plainIni::parse(bytes, plainIni::rawBytes::Latin1);
    for (const auto &entry : values)
        expected.insert(entry.first, entry.second.toString());
    if (plainIni::parse(changed, plainIni::rawBytes::Latin1) != expected)
        return refuse(path, QStringLiteral("the changed settings did not read back"), reason);
    if (!safeFile::write(path, changed, &why))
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

// The bytes are read through one descriptor opened without waiting, and
// read as plain text (plainini.h).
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
    return plainIni::parse(bytes, plainIni::rawBytes::Latin1);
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
