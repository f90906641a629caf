// Builds and checks the profile path of a device from its model and serial.

#include "deviceprofilepath.h"

#include "recordtext.h"

#include <QDir>
#include <QFile>

namespace {
constexpr int kSerialLength = 32;

bool isAsciiAlphanumeric(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// A model name from the device list still becomes a folder name: one plain
// segment, nothing the file system reads as a way up or across.
bool isSafeFolderName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;
    for (const QChar c : name) {
        if (!isAsciiAlphanumeric(c) && c != QLatin1Char('_') && c != QLatin1Char('-') && c != QLatin1Char('.')
            && c != QLatin1Char(' '))
            return false;
    }
    return true;
}

// Device strings go into log lines quoted and escaped, so a hostile one
// cannot forge lines of its own.
QString printable(const QString &text)
{
    return QLatin1Char('"') + printableText(text.left(64)) + QLatin1Char('"');
}

QByteArray refuse(QString *refusal, const QString &why)
{
    if (refusal)
        *refusal = why;
    return QByteArray();
}
} // namespace

bool isValidDeviceSerial(const QString &serial)
{
    if (serial.size() != kSerialLength)
        return false;
    for (const QChar c : serial) {
        if (!isAsciiAlphanumeric(c))
            return false;
    }
    return true;
}

QByteArray deviceProfilePath(const QString &userConfigDir, const QString &model, const QString &serial,
    const QStringList &knownModels, QString *refusal)
{
    if (userConfigDir.isEmpty())
        return refuse(refusal, QStringLiteral("no user folder"));
    if (serial.isEmpty())
        return refuse(refusal, QStringLiteral("the device reported no serial number"));
    if (!isValidDeviceSerial(serial))
        return refuse(refusal, QStringLiteral("serial number %1 is not 32 letters and digits").arg(printable(serial)));
    if (!knownModels.contains(model))
        return refuse(refusal, QStringLiteral("model %1 is not in the device list").arg(printable(model)));
    if (!isSafeFolderName(model))
        return refuse(refusal, QStringLiteral("model %1 cannot name a folder").arg(printable(model)));

    QString base = QDir::cleanPath(userConfigDir);
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString path
        = QDir::cleanPath(base + model + QLatin1Char('/') + serial + QLatin1Char('/') + kDeviceProfileFileName);
    if (!path.startsWith(base))
        return refuse(refusal, QStringLiteral("profile path would leave the user folder"));
    return QFile::encodeName(path);
}
