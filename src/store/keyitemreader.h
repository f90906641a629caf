// What the key engine and the macro players read of a profile.
#pragma once

// What the key engine and the macro players read of a profile while keys are
// pressed. The store implements it; the engines need nothing else of it.

#include <QList>

#include "macrorecords.h"
#include "profilerecords.h"

// Readers may be called from any thread (macro players read on their own).
// Paths are local 8-bit bytes, keys decimal text, as everywhere in the store.
class KeyItemReader
{
public:
    virtual ~KeyItemReader() = default;

    // Called on the GUI thread when a device's profile file is chosen, before
    // its keys are answered: readies what the readers below need, so that a
    // key answered on another thread does not wait for the file to be read.
    virtual void prepareKeyItems(const char * /*path*/) { }

    // Fills info from the first item of that keyCode; untouched when none.
    virtual void getCustomKeyInfo(const char *path, const char *profileIndex, const char *keyCode, customKeyInfo &info)
        = 0;
    // feature1 to feature4 of the profile's settings; a field stays as it was
    // when the profile has nothing for it.
    virtual void getSettingFeatures(const char *path, const char *profileIndex, char (&feature1)[8],
        char (&feature2)[8], char (&feature3)[8], char (&feature4)[8])
        = 0;
    // Appends the events of the bound macro, in file order.
    virtual void getBindMacroEvents(
        const char *path, const char *profileIndex, const char *macroIndex, QList<macroEventInfo> &events)
        = 0;
};
