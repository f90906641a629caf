// The one place a device identity becomes a profile file path.
#pragma once

// Where a device keeps its profiles: the one place that turns a device's
// model and serial (both reported by the device) into a file path.

#include <QByteArray>
#include <QString>
#include <QStringList>

// The name of every device's profile file.
constexpr const char *kDeviceProfileFileName = "zevrinProFile.xml";

// A serial as the program writes it: 32 characters of [0-9A-Za-z].
bool isValidDeviceSerial(const QString &serial);

// <userConfigDir>/<model>/<serial>/zevrinProFile.xml, in the file system's
// encoding. The model must be one of knownModels (the device list, or a
// model a receiver reported that is in it) and the serial valid, and the
// result must lie inside userConfigDir: device strings are not trusted as
// folder names. Otherwise the result is empty and *refusal (when given)
// says why, for the log; such a device is listed but has no profile.
QByteArray deviceProfilePath(const QString &userConfigDir, const QString &model, const QString &serial,
    const QStringList &knownModels, QString *refusal = nullptr);
