// What a stored key item of a profile or on-board layer file holds, as the device page's key slots ask.
#pragma once

#include "store/profilerecords.h"

#include <QByteArray>

namespace keyItems {
// A read that found no item leaves the key code "-1".
inline bool hasItem(const customKeyInfo &info)
{
    return QByteArray(info.keyCode) != "-1";
}

// The key carries the FN1 function, which reaches the FN1 layer.
inline bool isFn1Key(const customKeyInfo &info)
{
    bool ok = false;
    return hasItem(info) && QByteArray(info.Value).trimmed().toInt(&ok) == -20 && ok;
}
} // namespace keyItems
