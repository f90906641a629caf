// A compact, read-only copy of what keys and macro players read of a profile file.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include <QList>

#include "macrorecords.h"
#include "profilerecords.h"

class TiXmlElement;

// What a key press and a macro start read of one profile file: per profile
// (top-level element, by its index) the key items of its `macro` element by
// keyCode, the features of `function`/`Setting`, and the events of its bound
// macros by index. Texts are kept packed, a few bytes per attribute, instead
// of a parsed document of some nine bytes per byte of file.
//
// Built once from a parsed root and never changed afterwards, so any thread
// may read it while the GUI thread builds its successor. Lookups give the
// same answers as walking the document: the first element of equal index or
// keyCode wins, an empty key finds nothing, absent attributes leave the
// record's field as it was.
class keyItemIndex
{
public:
    // root may be null (a missing or unusable file): the index finds nothing.
    explicit keyItemIndex(const TiXmlElement *root);

    // False, info untouched, when the profile or the key has no item.
    bool keyItem(const char *profileIndex, const char *keyCode, customKeyInfo &info) const;
    bool settingFeatures(const char *profileIndex, char (&feature1)[8], char (&feature2)[8], char (&feature3)[8],
        char (&feature4)[8]) const;
    bool bindMacroEvents(const char *profileIndex, const char *macroIndex, QList<macroEventInfo> &events) const;

    // Bytes of text held (benchmarks compare it with the file's size).
    std::size_t textBytes() const;

private:
    struct Profile
    {
        std::map<std::string, std::string> keyItems; // keyCode -> packed item
        bool hasSetting = false;
        std::string setting; // packed feature1..feature4
        std::map<std::string, std::string> bindMacros; // index -> packed events
    };

    const Profile *profile(const char *profileIndex) const;

    std::map<std::string, Profile> m_profiles;
};
