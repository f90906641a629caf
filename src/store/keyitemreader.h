// What the key engine and the macro players read of a profile.
#pragma once

// What the key engine and the macro players read of a profile while keys are
// pressed. The store implements it; the engines need nothing else of it.

#include <memory>

#include <QList>

#include "macrorecords.h"
#include "profilerecords.h"

class keyItemIndex;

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
    // The key index of the file (the store's compact copy of what keys
    // read). mayReadFile false reads nothing of the file's content, so a
    // caller holding a lock the device reader waits for may call it; pending
    // is then set when the index is being built or rebuilt meanwhile (never
    // built, dropped from the store's cache, or the file changed). A null
    // index without pending means there is no file. The index stays valid
    // for whoever keeps it. The key engine reads keys only this way.
    virtual std::shared_ptr<const keyItemIndex> keyItemIndexOf(const char * /*path*/, bool /*mayReadFile*/, bool *pending)
    {
        *pending = false;
        return nullptr;
    }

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
