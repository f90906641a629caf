// A compact, read-only copy of what keys and macro players read of a profile file.
#include "keyitemindex.h"

#include <cstring>
#include <iterator>

#include <tinyxml.h>

#include "fixedtext.h"
#include "xmlhelpers.h"

namespace {
// A packed record: per attribute, in a fixed order, one byte saying whether
// the element has it, then its text and a NUL when it does. Attribute texts
// hold no NUL, so the record reads back unambiguously.
constexpr char kAbsent = '\0';
// The marker that an attribute is present, always followed by its text and that text's NUL; an
// absent attribute is the lone byte kAbsent.
constexpr char kPresent = '\1';

// Appends one record to packed without clearing it, so bind macros pack their events back to back
// in one string. For example, an item with keyCode "65" and no other attribute packs to 1, '6',
// '5', 0, then five 0 bytes: count marker bytes plus each present text with its NUL.
void packAttributes(const TiXmlElement *element, const char *const *names, std::size_t count, std::string &packed)
{
    for (std::size_t i = 0; i < count; ++i) {
        const char *value = element->Attribute(names[i]);
        if (!value) {
            packed += kAbsent;
            continue;
        }
        packed += kPresent;
        // The length includes the NUL, which nextField uses to find where the text ends and the
        // next marker starts.
        packed.append(value, std::strlen(value) + 1);
    }
}

// Reads the next attribute of a packed record at cursor: its text, or null
// when the element did not have it.
const char *nextField(const char *&cursor)
{
    // The marker byte is consumed in both cases, so after an absent field the cursor already
    // stands on the next marker.
    if (*cursor++ == kAbsent)
        return nullptr;
    const char *text = cursor;
    cursor += std::strlen(text) + 1;
    return text;
}

// Leaves field as it was when the attribute was absent; a present text is cut to N bytes by
// copyFixedText.
template <std::size_t N> void unpackInto(const char *&cursor, char (&field)[N])
{
    if (const char *text = nextField(cursor))
        copyFixedText(field, text);
}

// keyItem pairs these names with kKeyItemFields by position, so both arrays must keep the same
// order and length.
const char *const kKeyItemAttributes[] = { "keyCode", "keyChar", "operateType", "repeatNum", "mode", "Value" };
using xmlstore::keyItemField;
using xmlstore::setKeyItemField;
const keyItemField kKeyItemFields[] = { keyItemField::KeyCode, keyItemField::KeyChar, keyItemField::OperateType,
    keyItemField::RepeatNum, keyItemField::Mode, keyItemField::Value };
const char *const kSettingAttributes[] = { "feature1", "feature2", "feature3", "feature4" };
const char *const kEventAttributes[] = { "mark", "delay", "type", "keyCode", "codeName", "operateExplain" };

// Both null and empty texts are refused, so an element with an empty index or keyCode is never
// stored and an empty key never finds anything.
bool isKey(const char *text)
{
    return text && *text;
}
} // namespace

keyItemIndex::keyItemIndex(const TiXmlElement *root)
{
    // With a null root the loop body never runs and the index stays empty.
    for (const TiXmlElement *config = root ? root->FirstChildElement() : nullptr; config;
         config = config->NextSiblingElement()) {
        const char *index = config->Attribute("index");
        // A later profile with an index already seen is skipped whole, so the first one wins, as a
        // walk of the document would find it.
        if (!isKey(index) || m_profiles.count(index))
            continue;
        // The profile is created even when it has no macro, Setting or bindMacro, so profile()
        // still finds it.
        Profile &profile = m_profiles[index];
        if (const TiXmlElement *keys = config->FirstChildElement("macro")) {
            for (const TiXmlElement *item = keys->FirstChildElement(); item; item = item->NextSiblingElement()) {
                const char *code = item->Attribute("keyCode");
                // A repeated keyCode keeps the first item's record.
                if (!isKey(code) || profile.keyItems.count(code))
                    continue;
                packAttributes(item, kKeyItemAttributes, std::size(kKeyItemAttributes), profile.keyItems[code]);
            }
        }
        const TiXmlElement *function = config->FirstChildElement("function");
        // Only the first function element and its first Setting are read, matching a walk that
        // takes the first match.
        if (const TiXmlElement *setting = function ? function->FirstChildElement("Setting") : nullptr) {
            // Marks that the Setting element was found, so settingFeatures can tell a profile
            // without one (false) from one whose features are all absent (true, fields untouched).
            profile.hasSetting = true;
            packAttributes(setting, kSettingAttributes, std::size(kSettingAttributes), profile.setting);
        }
        if (const TiXmlElement *bound = config->FirstChildElement("bindMacro")) {
            for (const TiXmlElement *macro = bound->FirstChildElement(); macro; macro = macro->NextSiblingElement()) {
                const char *macroIndex = macro->Attribute("index");
                if (!isKey(macroIndex) || profile.bindMacros.count(macroIndex))
                    continue;
                // A macro with no events leaves an empty string, so bindMacroEvents finds it,
                // returns true and appends nothing.
                std::string &packed = profile.bindMacros[macroIndex];
                for (const TiXmlElement *event = macro->FirstChildElement(); event; event = event->NextSiblingElement())
                    packAttributes(event, kEventAttributes, std::size(kEventAttributes), packed);
                // Gives back the spare capacity left by the repeated appends.
                packed.shrink_to_fit();
            }
        }
    }
}

const keyItemIndex::Profile *keyItemIndex::profile(const char *profileIndex) const
{
    if (!isKey(profileIndex))
        return nullptr;
    const auto found = m_profiles.find(profileIndex);
    return found == m_profiles.end() ? nullptr : &found->second;
}

bool keyItemIndex::keyItem(const char *profileIndex, const char *keyCode, customKeyInfo &info) const
{
    const Profile *p = profile(profileIndex);
    if (!p || !isKey(keyCode))
        return false;
    const auto found = p->keyItems.find(keyCode);
    if (found == p->keyItems.end())
        return false;
    // The record holds NUL bytes, so the cursor is moved by nextField's lengths and not by the
    // string's terminator; the loop reads exactly the six fields packed.
    const char *cursor = found->second.c_str();
    for (const auto field : kKeyItemFields) {
        if (const char *text = nextField(cursor))
            setKeyItemField(info, field, text);
    }
    return true;
}

bool keyItemIndex::settingFeatures(
    const char *profileIndex, char (&feature1)[8], char (&feature2)[8], char (&feature3)[8], char (&feature4)[8]) const
{
    const Profile *p = profile(profileIndex);
    if (!p || !p->hasSetting)
        return false;
    const char *cursor = p->setting.c_str();
    unpackInto(cursor, feature1);
    unpackInto(cursor, feature2);
    unpackInto(cursor, feature3);
    unpackInto(cursor, feature4);
    return true;
}

bool keyItemIndex::bindMacroEvents(
    const char *profileIndex, const char *macroIndex, QList<macroEventInfo> &events) const
{
    const Profile *p = profile(profileIndex);
    if (!p || !isKey(macroIndex))
        return false;
    const auto found = p->bindMacros.find(macroIndex);
    if (found == p->bindMacros.end())
        return false;
    // The end is taken from size() because the packed events contain NULs; each pass reads six
    // fields, as each event was packed with six, so the cursor lands exactly on end.
    const char *cursor = found->second.data();
    const char *end = cursor + found->second.size();
    while (cursor < end) {
        // A fresh event each pass: its fields start empty, so an attribute the item lacked reads
        // as empty text.
        macroEventInfo event;
        unpackInto(cursor, event.mark);
        unpackInto(cursor, event.delay);
        unpackInto(cursor, event.type);
        unpackInto(cursor, event.keyCode);
        unpackInto(cursor, event.codeName);
        unpackInto(cursor, event.operateExplain);
        events.append(event);
    }
    return true;
}

std::size_t keyItemIndex::textBytes() const
{
    std::size_t bytes = 0;
    for (const auto &entry : m_profiles) {
        // Counts key texts and packed bytes only, not map nodes or spare string capacity.
        bytes += entry.first.size() + entry.second.setting.size();
        for (const auto &item : entry.second.keyItems)
            bytes += item.first.size() + item.second.size();
        for (const auto &macro : entry.second.bindMacros)
            bytes += macro.first.size() + macro.second.size();
    }
    return bytes;
}
