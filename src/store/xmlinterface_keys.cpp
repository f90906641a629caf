// Key items (`macro` of a profile) and bound macros (`bindMacro`). The
// readers here are the key-function engine's and the macro players' path on
// every key press, so they work on the cached snapshot and copy only what
// they return.
#include "xmlinterface.h"

#include "keyitemindex.h"
#include "xmlhelpers.h"

#include <memory>

using namespace xmlstore;

namespace {
// Element is deduced as const or non-const, so hasCustomKeyInfo and the deleting editors share
// this lookup: the profile, its macro section, then the item whose keyCode matches.
template <typename Element> Element *findKeyItem(Element *root, const char *profileIndex, const char *keyCode)
{
    return findChildBy(profileChild(root, profileIndex, "macro"), "keyCode", keyCode);
}

// Every field is stored as text, including repeatNum and mode. LinkEndChild appends the item last
// and gives ownership to keys.
void appendKeyItem(TiXmlElement *keys, const char *keyCode, const char *keyChar, const char *operateType,
    const char *repeatNum, const char *mode, const char *Value)
{
    auto *item = new TiXmlElement("item");
    item->SetAttribute("keyCode", orEmpty(keyCode));
    item->SetAttribute("keyChar", orEmpty(keyChar));
    item->SetAttribute("operateType", orEmpty(operateType));
    item->SetAttribute("repeatNum", orEmpty(repeatNum));
    item->SetAttribute("mode", orEmpty(mode));
    item->SetAttribute("Value", orEmpty(Value));
    keys->LinkEndChild(item);
}
} // namespace

bool xmlInterface::addCustomKeyInfo(const char *path, const char *profileIndex, const char *keyCode,
    const char *keyChar, const char *operateType, const char *repeatNum, const char *mode, const char *Value)
{
    return editFile(path, "addCustomKeyInfo", [&](TiXmlElement *root) {
        TiXmlElement *keys = profileChild(root, profileIndex, "macro");
        // There is no search for an item with the same keyCode, so calling this twice leaves two
        // items for one key. replaceKeyItem avoids that.
        if (!keys)
            return false;
        appendKeyItem(keys, keyCode, keyChar, operateType, repeatNum, mode, Value);
        return true;
    });
}

namespace {
// The key's old item goes and the new one is appended last, where a delete
// followed by an add put it: the key list shows keys in the order they were
// last saved.
bool replaceKeyItem(TiXmlElement *root, const char *profileIndex, const char *keyCode, const char *keyChar,
    const char *operateType, const char *repeatNum, const char *mode, const char *Value)
{
    TiXmlElement *keys = profileChild(root, profileIndex, "macro");
    if (!keys)
        return false;
    // When no item has this keyCode, the removal is skipped and the call acts as a plain add. It
    // returns true either way once the macro section exists.
    if (TiXmlElement *old = findChildBy(keys, "keyCode", keyCode))
        keys->RemoveChild(old);
    appendKeyItem(keys, keyCode, keyChar, operateType, repeatNum, mode, Value);
    return true;
}
} // namespace

bool xmlInterface::replaceCustomKeyInfo(const char *path, const char *profileIndex, const char *keyCode,
    const char *keyChar, const char *operateType, const char *repeatNum, const char *mode, const char *Value)
{
    return editFile(path, "replaceCustomKeyInfo", [&](TiXmlElement *root) {
        return replaceKeyItem(root, profileIndex, keyCode, keyChar, operateType, repeatNum, mode, Value);
    });
}

bool xmlInterface::deleteCustomKeyInfo(const char *path, const char *profileIndex, const char *keyCode)
{
    return editFile(path, "deleteCustomKeyInfo", [&](TiXmlElement *root) {
        TiXmlElement *item = findKeyItem(root, profileIndex, keyCode);
        // The item is removed through its own parent, the macro section. RemoveChild deletes it,
        // and its bool is the result.
        return item && item->Parent()->RemoveChild(item);
    });
}

void xmlInterface::getCustomKeyInfo(
    const char *path, const char *profileIndex, const char *keyCode, customKeyInfo &info)
{
    // Answered from the cache's keyItemIndex. When keyItems yields none, info is left as the
    // caller passed it. The held shared_ptr keeps the index alive during the lookup.
    if (const std::shared_ptr<const keyItemIndex> index = xmlDocumentCache::instance().keyItems(path))
        index->keyItem(profileIndex, keyCode, info);
}

void xmlInterface::prepareKeyItems(const char *path)
{
    xmlDocumentCache::instance().prepareKeyItems(path);
}

std::shared_ptr<const keyItemIndex> xmlInterface::keyItemIndexOf(const char *path, bool mayReadFile, bool *pending)
{
    // Forwards mayReadFile and pending unchanged and hands back a shared, read-only index.
    return xmlDocumentCache::instance().keyItems(path, mayReadFile, pending);
}

void xmlInterface::getCustomKeyList(const char *path, const char *profileIndex, QList<QByteArray> &keyCodes)
{
    readFile(path, [&](const TiXmlElement *root) {
        const TiXmlElement *keys = profileChild(root, profileIndex, "macro");
        // Key codes come out in document order, which replaceKeyItem makes the order of last save.
        // Items without keyCode are skipped, and results are appended to keyCodes.
        for (const TiXmlElement *item = keys ? keys->FirstChildElement() : nullptr; item;
             item = item->NextSiblingElement()) {
            if (const char *code = item->Attribute("keyCode"))
                keyCodes.append(QByteArray(code));
        }
    });
}

bool xmlInterface::hasCustomKeyInfo(const char *path, const char *profileIndex, const char *keyCode)
{
    return readFile(
        path, [&](const TiXmlElement *root) { return findKeyItem(root, profileIndex, keyCode) != nullptr; });
}

int xmlInterface::getMacroBindCount(const char *path, const char *profileIndex, const char *macroIndex)
{
    return readFile(path, [&](const TiXmlElement *root) {
        // The profile is looked up directly, not through profileChild, so a missing profile (-1)
        // can be told from a missing macro section (0).
        const TiXmlElement *profile = findByIndex(root, profileIndex);
        if (!profile)
            return -1;
        const TiXmlElement *keys = profile->FirstChildElement("macro");
        int count = 0;
        for (const TiXmlElement *item = keys ? keys->FirstChildElement() : nullptr; item;
             item = item->NextSiblingElement()) {
            // Counts only items with operateType "1" whose Value equals macroIndex. For example,
            // (1,"5"), (0,"5"), (1,"5") give 2 for "5".
            if (attributeEquals(item, "operateType", "1") && attributeEquals(item, "Value", macroIndex))
                ++count;
        }
        return count;
    });
}

namespace {
// The macro element is returned detached: the caller must link it into the tree or free it.
TiXmlElement *newBindMacro(const QList<macroEventInfo> &events, const char *macroIndex, const char *macroName)
{
    auto *macro = new TiXmlElement("macro");
    macro->SetAttribute("index", orEmpty(macroIndex));
    macro->SetAttribute("name", orEmpty(macroName));
    appendEventItems(macro, events);
    return macro;
}
} // namespace

bool xmlInterface::replaceCustomKeyInfoBindingMacro(const char *path, const char *profileIndex, const char *keyCode,
    const char *keyChar, const char *operateType, const char *repeatNum, const char *mode, const char *Value,
    const QList<macroEventInfo> &events, const char *macroName)
{
    return editFile(path, "replaceCustomKeyInfoBindingMacro", [&](TiXmlElement *root) {
        TiXmlElement *bound = profileChild(root, profileIndex, "bindMacro");
        // Both sections are checked before anything changes, so replaceKeyItem below cannot fail
        // after the bound macro has been swapped.
        if (!bound || !profileChild(root, profileIndex, "macro"))
            return false;
        // The key item's Value doubles as the bound macro's index. The old macro is removed and
        // the rebuilt one appended last.
        if (TiXmlElement *old = findByIndex(bound, Value))
            bound->RemoveChild(old);
        bound->LinkEndChild(newBindMacro(events, Value, macroName));
        return replaceKeyItem(root, profileIndex, keyCode, keyChar, operateType, repeatNum, mode, Value);
    });
}

bool xmlInterface::deleteCustomKeyInfoAndBindMacro(
    const char *path, const char *profileIndex, const char *keyCode, const char *macroIndex)
{
    return editFile(path, "deleteCustomKeyInfoAndBindMacro", [&](TiXmlElement *root) {
        TiXmlElement *item = findKeyItem(root, profileIndex, keyCode);
        // False only when the key item is missing. A missing bindMacro section or macro still
        // gives true once the key item is gone.
        if (!item)
            return false;
        item->Parent()->RemoveChild(item);
        TiXmlElement *bound = profileChild(root, profileIndex, "bindMacro");
        if (TiXmlElement *macro = findByIndex(bound, macroIndex))
            bound->RemoveChild(macro);
        return true;
    });
}

bool xmlInterface::addBindMacro(const char *path, const char *profileIndex, const QList<macroEventInfo> &events,
    const char *macroIndex, const char *macroName)
{
    return editFile(path, "addBindMacro", [&](TiXmlElement *root) {
        TiXmlElement *bound = profileChild(root, profileIndex, "bindMacro");
        if (!bound)
            return false;
        // macroIndex is not checked, so a repeated index leaves two bound macros, where
        // replaceBindMacro keeps one.
        bound->LinkEndChild(newBindMacro(events, macroIndex, macroName));
        return true;
    });
}

bool xmlInterface::replaceBindMacro(const char *path, const char *profileIndex, const QList<macroEventInfo> &events,
    const char *macroIndex, const char *macroName)
{
    return editFile(path, "replaceBindMacro", [&](TiXmlElement *root) {
        TiXmlElement *bound = profileChild(root, profileIndex, "bindMacro");
        if (!bound)
            return false;
        // ReplaceChild inserts a copy of the node it is given, so on replace unique_ptr frees the
        // original, and otherwise release() hands it to LinkEndChild. A replaced macro keeps its
        // position, while a new one goes last.
        std::unique_ptr<TiXmlElement> macro(newBindMacro(events, macroIndex, macroName));
        if (TiXmlElement *old = findByIndex(bound, macroIndex))
            return bound->ReplaceChild(old, *macro) != nullptr;
        bound->LinkEndChild(macro.release());
        return true;
    });
}

bool xmlInterface::deleteBindMacro(const char *path, const char *profileIndex, const char *macroIndex)
{
    return editFile(path, "deleteBindMacro", [&](TiXmlElement *root) {
        TiXmlElement *bound = profileChild(root, profileIndex, "bindMacro");
        TiXmlElement *macro = findByIndex(bound, macroIndex);
        // bound is dereferenced only after findByIndex returned a macro, and RemoveChild deletes
        // it.
        return macro && bound->RemoveChild(macro);
    });
}

bool xmlInterface::hasBindMacro(const char *path, const char *profileIndex, const char *macroIndex)
{
    return readFile(path, [&](const TiXmlElement *root) {
        return findByIndex(profileChild(root, profileIndex, "bindMacro"), macroIndex) != nullptr;
    });
}

void xmlInterface::getBindMacroEvents(
    const char *path, const char *profileIndex, const char *macroIndex, QList<macroEventInfo> &events)
{
    // As in getCustomKeyInfo, this is served by the cached keyItemIndex, and without an index
    // events stays unchanged.
    if (const std::shared_ptr<const keyItemIndex> index = xmlDocumentCache::instance().keyItems(path))
        index->bindMacroEvents(profileIndex, macroIndex, events);
}
