// The light configuration record of a zone: its default item and how the
// panel's record is kept in the profile (overwrite the effect's item, or
// append it the first time).
#pragma once

#include "store/profilerecords.h"

class xmlInterface;

namespace lightConfigRecord {

// Device kinds as the device records carry them.
constexpr int kKeyboard = 0;
constexpr int kMouse = 1;

// The item a zone gets the first time one of its effects is shown: middle
// brightness and speed, red on black (black for the keyboard side light's
// "Close"), full colour, on, and the direction that suits the effect.
colorInfoData defaultItem(int deviceKind, int zone, int ledType);

// Appends the default item when the zone holds none for the effect. True
// when it appended one.
bool ensureItem(xmlInterface &store, const char *path, const char *profile, int deviceKind, int zone, int ledType);

// Overwrites the zone's item of the record's effect, or appends the record
// when there is none. False when the file could not be written (the old file
// stays) or the record names no zone.
bool store(xmlInterface &store, const char *path, const char *profile, const colorInfoData &record);

} // namespace lightConfigRecord
