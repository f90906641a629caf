// The name a 2.4G receiver goes by in the device list while its keyboard is not known.
#pragma once

#include <QString>

namespace deviceListNames {
// Given by the device list, and set by the page for a receiver whose
// keyboard is switched off.
inline const QString kReceiver = QStringLiteral("Dongle");
} // namespace deviceListNames
