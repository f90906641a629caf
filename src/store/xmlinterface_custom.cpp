// Custom colour swatches (`customColor`) and custom-light schemes
// (`customLight`) of a profile, and the built-in default scheme files.
#include "xmlinterface.h"

#include "xmlhelpers.h"

using namespace xmlstore;

namespace {
template <typename Element> Element *scheme(Element *root, const char *profileIndex, const char *schemeIndex)
{
    // Element is deduced as const or non-const TiXmlElement, so readers and editors share one
    // lookup: the profile, then its customLight section, then the scheme whose index matches
    // schemeIndex.
    return findByIndex(profileChild(root, profileIndex, "customLight"), schemeIndex);
}

// Every child element of a scheme becomes one customLightKeyInfo, whatever its tag, in document
// order. Results are appended, so entries already in list stay. A null scheme leaves list
// untouched, which is how a missing profile or scheme reads as no keys.
void appendLightKeys(const TiXmlElement *scheme, QList<customLightKeyInfo> &list)
{
    for (const TiXmlElement *item = scheme ? scheme->FirstChildElement() : nullptr; item;
         item = item->NextSiblingElement()) {
        customLightKeyInfo info;
        copyAttribute(item, "keyCode", info.keyCode);
        copyAttribute(item, "codeName", info.codeName);
        readIntAttribute(item, "indexX", info.indexX);
        readIntAttribute(item, "indexY", info.indexY);
        readIntAttribute(item, "colorR", info.colorR);
        readIntAttribute(item, "colorG", info.colorG);
        readIntAttribute(item, "colorB", info.colorB);
        readIntAttribute(item, "transparentNum", info.transparentNum);
        list.append(info);
    }
}

// Writes the eight attributes that appendLightKeys reads back. The std::string temporaries from
// fieldText live until the end of each SetAttribute statement, so their c_str() pointers stay
// valid while the text is copied. LinkEndChild gives ownership of item to scheme.
void appendLightKeyItem(TiXmlElement *scheme, const customLightKeyInfo &info)
{
    auto *item = new TiXmlElement("item");
    item->SetAttribute("keyCode", fieldText(info.keyCode).c_str());
    item->SetAttribute("codeName", fieldText(info.codeName).c_str());
    item->SetAttribute("indexX", info.indexX);
    item->SetAttribute("indexY", info.indexY);
    item->SetAttribute("colorR", info.colorR);
    item->SetAttribute("colorG", info.colorG);
    item->SetAttribute("colorB", info.colorB);
    item->SetAttribute("transparentNum", info.transparentNum);
    scheme->LinkEndChild(item);
}

// Edits one scheme of a profile; false when the profile, `customLight` or
// the scheme is missing.
template <typename Change>
bool editScheme(
    const char *path, const char *profileIndex, const char *schemeIndex, const char *operation, Change change)
{
    return editFile(path, operation, [&](TiXmlElement *root) {
        TiXmlElement *found = scheme(root, profileIndex, schemeIndex);
        if (!found)
            return false;
        // change gets the non-const scheme element and returns nothing, so success rests on the
        // lookup alone: every editScheme caller reports true once its scheme exists.
        change(found);
        return true;
    });
}
} // namespace

bool xmlInterface::addCustomColor(const char *path, const char *profileIndex, const customColorInfo &info)
{
    // A swatch whose index already exists is appended beside the old one, not merged, and the new
    // item always goes last.
    return editFile(path, "addCustomColor", [&](TiXmlElement *root) {
        TiXmlElement *colours = profileChild(root, profileIndex, "customColor");
        if (!colours)
            return false;
        auto *item = new TiXmlElement("item");
        item->SetAttribute("index", info.index);
        item->SetAttribute("actionStatus", info.actionStatus);
        item->SetAttribute("colorR", info.colorR);
        item->SetAttribute("colorG", info.colorG);
        item->SetAttribute("colorB", info.colorB);
        item->SetAttribute("transparentNum", info.transparentNum);
        colours->LinkEndChild(item);
        return true;
    });
}

void xmlInterface::getCustomColorList(const char *path, const char *profileIndex, QList<customColorInfo> &list)
{
    readFile(path, [&](const TiXmlElement *root) {
        const TiXmlElement *colours = profileChild(root, profileIndex, "customColor");
        // Swatches are appended to list in document order, and every child element counts whatever
        // its tag. A missing profile or customColor adds nothing.
        for (const TiXmlElement *item = colours ? colours->FirstChildElement() : nullptr; item;
             item = item->NextSiblingElement()) {
            customColorInfo info;
            readIntAttribute(item, "index", info.index);
            readIntAttribute(item, "actionStatus", info.actionStatus);
            readIntAttribute(item, "colorR", info.colorR);
            readIntAttribute(item, "colorG", info.colorG);
            readIntAttribute(item, "colorB", info.colorB);
            readIntAttribute(item, "transparentNum", info.transparentNum);
            list.append(info);
        }
    });
}

bool xmlInterface::deleteCustomColor(const char *path, const char *profileIndex, const char *swatchIndex)
{
    return editFile(path, "deleteCustomColor", [&](TiXmlElement *root) {
        TiXmlElement *colours = profileChild(root, profileIndex, "customColor");
        TiXmlElement *item = findByIndex(colours, swatchIndex);
        // colours is dereferenced only after findByIndex returned a swatch. RemoveChild detaches
        // and deletes that swatch, and its bool becomes the result.
        return item && colours->RemoveChild(item);
    });
}

namespace {
// Builds one customLed scheme element with no key items. usingFlagIndex is stored as decimal text.
void appendScheme(
    TiXmlElement *schemes, const char *index, const char *name, const char *isUsing, int usingFlagIndex)
{
    auto *led = new TiXmlElement("customLed");
    led->SetAttribute("index", orEmpty(index));
    led->SetAttribute("name", orEmpty(name));
    led->SetAttribute("isUsing", orEmpty(isUsing));
    led->SetAttribute("usingFlagIndex", usingFlagIndex);
    schemes->LinkEndChild(led);
}
} // namespace

bool xmlInterface::addCustomLight(const char *path, const char *profileIndex, const char *index, const char *name,
    const char *isUsing, int usingFlagIndex)
{
    return editFile(path, "addCustomLight", [&](TiXmlElement *root) {
        TiXmlElement *schemes = profileChild(root, profileIndex, "customLight");
        // Without the profile or its customLight section nothing is added. Otherwise the scheme
        // goes last, even if its index already exists.
        if (!schemes)
            return false;
        appendScheme(schemes, index, name, isUsing, usingFlagIndex);
        return true;
    });
}

// A new profile's schemes and their keys, some fifty items, in one save
// instead of one per scheme and per key.
bool xmlInterface::addCustomLightSchemes(
    const char *path, const char *profileIndex, const QList<customLightScheme> &schemes)
{
    // The result is true once customLight exists, even when schemes is empty or some keys found no
    // target scheme.
    return editFile(path, "addCustomLightSchemes", [&](TiXmlElement *root) {
        TiXmlElement *parent = profileChild(root, profileIndex, "customLight");
        if (!parent)
            return false;
        for (const customLightScheme &added : schemes) {
            // index is kept as a named string because its text is needed twice, by appendScheme
            // and by the lookup below. The other fieldText temporaries only have to outlive the
            // appendScheme call.
            const std::string index = fieldText(added.info.index);
            appendScheme(parent, index.c_str(), fieldText(added.info.name).c_str(),
                fieldText(added.info.isUsing).c_str(), added.info.usingFlagIndex);
            // Keys go to the first scheme of that index, as addCustomLightKey puts them.
            TiXmlElement *target = findByIndex(parent, index.c_str());
            // With an earlier scheme at index 2 and a new one also at 2, every key of the new one
            // lands under the earlier scheme, and the new one stays empty.
            for (const customLightKeyInfo &key : added.keys) {
                if (target)
                    appendLightKeyItem(target, key);
            }
        }
        return true;
    });
}

void xmlInterface::getCustomLightList(const char *path, const char *profileIndex, QList<customLightInfo> &list)
{
    readFile(path, [&](const TiXmlElement *root) {
        const TiXmlElement *schemes = profileChild(root, profileIndex, "customLight");
        for (const TiXmlElement *led = schemes ? schemes->FirstChildElement() : nullptr; led;
             led = led->NextSiblingElement()) {
            customLightInfo info;
            copyAttribute(led, "index", info.index);
            copyAttribute(led, "name", info.name);
            copyAttribute(led, "isUsing", info.isUsing);
            readIntAttribute(led, "usingFlagIndex", info.usingFlagIndex);
            list.append(info);
        }
    });
}

bool xmlInterface::addCustomLightKey(
    const char *path, const char *profileIndex, const char *schemeIndex, const customLightKeyInfo &info)
{
    return editScheme(path, profileIndex, schemeIndex, "addCustomLightKey",
        [&](TiXmlElement *found) { appendLightKeyItem(found, info); });
}

bool xmlInterface::replaceCustomLightKeys(
    const char *path, const char *profileIndex, const char *schemeIndex, const QList<customLightKeyInfo> &keys)
{
    return editScheme(path, profileIndex, schemeIndex, "replaceCustomLightKeys", [&](TiXmlElement *found) {
        // TinyXML's Clear deletes all child nodes but keeps the element's own attributes. So
        // index, name and the using fields survive, and the items are rebuilt in the order of
        // keys. An empty keys leaves the scheme with no items.
        found->Clear();
        for (const customLightKeyInfo &info : keys)
            appendLightKeyItem(found, info);
    });
}

void xmlInterface::getCustomLightKeys(
    const char *path, const char *profileIndex, const char *schemeIndex, QList<customLightKeyInfo> &list)
{
    readFile(path, [&](const TiXmlElement *root) { appendLightKeys(scheme(root, profileIndex, schemeIndex), list); });
}

void xmlInterface::getCustomLightKeysByUsingFlag(
    const char *path, const char *profileIndex, const char *usingFlag, QList<customLightKeyInfo> &list)
{
    readFile(path, [&](const TiXmlElement *root) {
        const TiXmlElement *schemes = profileChild(root, profileIndex, "customLight");
        // The scheme is picked by its usingFlagIndex attribute compared against usingFlag, not by
        // its index. No match adds nothing.
        appendLightKeys(findChildBy(schemes, "usingFlagIndex", usingFlag), list);
    });
}

bool xmlInterface::setCustomLightName(
    const char *path, const char *profileIndex, const char *schemeIndex, const char *name)
{
    return editScheme(path, profileIndex, schemeIndex, "setCustomLightName",
        [&](TiXmlElement *found) { found->SetAttribute("name", orEmpty(name)); });
}

bool xmlInterface::setCustomLightUsing(
    const char *path, const char *profileIndex, const char *schemeIndex, const char *isUsing, int usingFlagIndex)
{
    return editScheme(path, profileIndex, schemeIndex, "setCustomLightUsing", [&](TiXmlElement *found) {
        found->SetAttribute("isUsing", orEmpty(isUsing));
        found->SetAttribute("usingFlagIndex", usingFlagIndex);
    });
}

int xmlInterface::getUsingCustomLightIndex(const char *path, const char *profileIndex)
{
    return readFile(path, [&](const TiXmlElement *root) {
        const TiXmlElement *schemes = profileChild(root, profileIndex, "customLight");
        for (const TiXmlElement *led = schemes ? schemes->FirstChildElement() : nullptr; led;
             led = led->NextSiblingElement()) {
            const char *flag = led->Attribute("usingFlagIndex");
            const char *index = led->Attribute("index");
            // Returns the index of the first scheme, in document order, whose usingFlagIndex
            // parses to 0 or 1. Schemes lacking either attribute are skipped. For example, flags
            // 2, 1, 0 on indices 4, 5, 6 give 5.
            if (flag && index && (toInt(flag) == 0 || toInt(flag) == 1))
                return toInt(index);
        }
        // Also the result when the profile or its customLight section is missing.
        return -1;
    });
}

bool xmlInterface::clearCustomLightKeys(const char *path, const char *profileIndex, const char *schemeIndex)
{
    // Same Clear as in replaceCustomLightKeys: the scheme stays, with its attributes and no key
    // items.
    return editScheme(
        path, profileIndex, schemeIndex, "clearCustomLightKeys", [](TiXmlElement *found) { found->Clear(); });
}

void xmlInterface::getDefaultCustomLightKeys(const char *path, const char *schemeIndex, QList<customLightKeyInfo> &list)
{
    // The default schemes sit directly under the root with no profile level, and the file is read
    // through readFileOnce instead of readFile.
    readFileOnce(path, "getDefaultCustomLightKeys",
        [&](const TiXmlElement *root) { appendLightKeys(findByIndex(root, schemeIndex), list); });
}

QString xmlInterface::defaultCustomLightFileName(int keyCount, const QString &hidName)
{
    // For example, 61 gives customLightDefaultConfig_61.xml. 69 shares the _84 file with 84, and
    // 97 to 99 share _98. Any unlisted count, such as 70, falls back to the name without a suffix.
    switch (keyCount) {
    case 34:
    case 61:
    case 68:
    case 81:
    case 83:
        return QStringLiteral("customLightDefaultConfig_%1.xml").arg(keyCount);
    case 69:
    case 84:
        return QStringLiteral("customLightDefaultConfig_84.xml");
    case 82:
        // Only for 82 does hidName matter: an exact match with "BX348" picks the _80 file, and any
        // other name picks _82.
        return hidName == QLatin1String("BX348") ? QStringLiteral("customLightDefaultConfig_80.xml")
                                                 : QStringLiteral("customLightDefaultConfig_82.xml");
    case 97:
    case 98:
    case 99:
        return QStringLiteral("customLightDefaultConfig_98.xml");
    default:
        return QStringLiteral("customLightDefaultConfig.xml");
    }
}
