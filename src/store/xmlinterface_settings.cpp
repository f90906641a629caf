// Light zones and items, DPI levels and the function settings of a profile.
#include "xmlinterface.h"

#include "keyitemindex.h"
#include "xmlhelpers.h"

using namespace xmlstore;

namespace {
// "light0" to "light2"; any other zone names no element.
const char *zoneName(int zone)
{
    // Zones 0 to 2 map to the three names. Any other zone, including a negative one, gets null, so
    // zoneElement finds nothing.
    static const char *const names[] = { "light0", "light1", "light2" };
    return zone >= 0 && zone < 3 ? names[zone] : nullptr;
}

// The Element template lets the same lookup serve const reads and mutable edits.
template <typename Element> Element *zoneElement(Element *root, const char *profileIndex, int zone)
{
    const char *name = zoneName(zone);
    // A null name returns before profileChild is asked for an element with no name.
    return name ? profileChild(root, profileIndex, name) : nullptr;
}

// The first item of the zone whose ledType reads as the effect.
template <typename Element> Element *lightItem(Element *root, const char *profileIndex, int zone, int effect)
{
    // Items are matched by effect through toInt on ledType, and items without ledType are skipped.
    Element *zoneEl = zoneElement(root, profileIndex, zone);
    for (Element *item = zoneEl ? zoneEl->FirstChildElement() : nullptr; item; item = item->NextSiblingElement()) {
        const char *type = item->Attribute("ledType");
        // The first match wins, so a second item with the same ledType, which addLightInfo does
        // not prevent, is never read or written here.
        if (type && toInt(type) == effect)
            return item;
    }
    return nullptr;
}

void writeLightAttributes(TiXmlElement *item, const colorInfoData &info)
{
    // The item's ledKeyboardOrSide and ledType are overwritten too. If setLightInfo gets info
    // whose ledType differs from effect, later lookups by the old effect no longer find this item.
    item->SetAttribute("ledKeyboardOrSide", info.ledKeyboardOrSide);
    item->SetAttribute("ledType", info.ledType);
    item->SetAttribute("ledBrightness", info.ledBrightness);
    item->SetAttribute("ledSpeed", info.ledSpeed);
    item->SetAttribute("ledModeR", info.ledModeR);
    item->SetAttribute("ledModeG", info.ledModeG);
    item->SetAttribute("ledModeB", info.ledModeB);
    item->SetAttribute("ledBgR", info.ledBgR);
    item->SetAttribute("ledBgG", info.ledBgG);
    item->SetAttribute("ledBgB", info.ledBgB);
    item->SetAttribute("ledDirection", info.ledDirection);
    item->SetAttribute("ledModeType", info.ledModeType);
    item->SetAttribute("ledOpenOrClose", info.ledOpenOrClose);
    item->SetAttribute("ledUpdate", info.ledUpdate);
}

void readLightAttributes(const TiXmlElement *item, colorInfoData &info)
{
    readIntAttribute(item, "ledKeyboardOrSide", info.ledKeyboardOrSide);
    readIntAttribute(item, "ledType", info.ledType);
    readIntAttribute(item, "ledBrightness", info.ledBrightness);
    readIntAttribute(item, "ledSpeed", info.ledSpeed);
    readIntAttribute(item, "ledModeR", info.ledModeR);
    readIntAttribute(item, "ledModeG", info.ledModeG);
    readIntAttribute(item, "ledModeB", info.ledModeB);
    readIntAttribute(item, "ledBgR", info.ledBgR);
    readIntAttribute(item, "ledBgG", info.ledBgG);
    readIntAttribute(item, "ledBgB", info.ledBgB);
    readIntAttribute(item, "ledDirection", info.ledDirection);
    readIntAttribute(item, "ledModeType", info.ledModeType);
    readIntAttribute(item, "ledOpenOrClose", info.ledOpenOrClose);
    readIntAttribute(item, "ledUpdate", info.ledUpdate);
}

void writeDpiAttributes(TiXmlElement *item, const dpiConfigInfo &info)
{
    // The index attribute is what setDpiConfig matches levelIndex against.
    item->SetAttribute("index", info.index);
    item->SetAttribute("selectStatus", info.selectStatus);
    item->SetAttribute("isXY", info.isXY);
    item->SetAttribute("dpiX", info.dpiX);
    item->SetAttribute("dpiY", info.dpiY);
    item->SetAttribute("dpiColorR", info.dpiColorR);
    item->SetAttribute("dpiColorG", info.dpiColorG);
    item->SetAttribute("dpiColorB", info.dpiColorB);
}

// Reads an attribute of one element of a profile; fallback when anything
// on the way is missing.
template <typename FindElement>
int readProfileAttribute(
    const char *path, const char *profileIndex, const char *attribute, int fallback, FindElement findElement)
{
    // findElement gets the root and profileIndex, so each caller's lambda only chooses which
    // element to read.
    return readFile(path,
        [&](const TiXmlElement *root) { return intAttributeOr(findElement(root, profileIndex), attribute, fallback); });
}

// Sets an attribute of one element of a profile; false when the element is
// missing.
template <typename FindElement>
bool writeProfileAttribute(const char *path, const char *profileIndex, const char *operation, const char *attribute,
    int value, FindElement findElement)
{
    return editFile(path, operation, [&](TiXmlElement *root) {
        TiXmlElement *element = findElement(root, profileIndex);
        if (!element)
            return false;
        // The int overload of SetAttribute writes value as decimal text.
        element->SetAttribute(attribute, value);
        return true;
    });
}

template <typename Element> Element *dpiElement(Element *root, const char *profileIndex)
{
    return profileChild(root, profileIndex, "dpi");
}

// "feature1" to "feature4" for n = 0 to 3; null for any other n.
const char *featureName(int n)
{
    // The names count from one while n counts from zero, so n = 0 gives "feature1" and n = 4 gives
    // null.
    static const char *const names[] = { "feature1", "feature2", "feature3", "feature4" };
    return n >= 0 && n < 4 ? names[n] : nullptr;
}

// The first child of `function` that carries the attribute.
template <typename Element> Element *functionChildWith(Element *root, const char *profileIndex, const char *attribute)
{
    Element *function = profileChild(root, profileIndex, "function");
    // A null attribute, from an out-of-range n, means the loop never starts. getSettingFeature
    // then returns its fallback of 0, and setSettingFeature returns false.
    for (Element *child = function && attribute ? function->FirstChildElement() : nullptr; child;
         child = child->NextSiblingElement()) {
        // Any child of function qualifies, not only Setting; the first one that carries the
        // attribute is used.
        if (child->Attribute(attribute))
            return child;
    }
    return nullptr;
}

// Replaces a child of `function` by a new element of the same name appended
// last; so `Setting` and `SleepTime` trade places when the first is replaced.
bool replaceFunctionChild(TiXmlElement *root, const char *profileIndex, const TiXmlElement &replacement)
{
    TiXmlElement *function = profileChild(root, profileIndex, "function");
    TiXmlElement *old = firstChild(function, replacement.Value());
    if (!old)
        return false;
    // InsertEndChild adds a copy, so callers pass a local element. The copy goes in before old is
    // removed, and attributes of old that are missing from replacement are lost.
    function->InsertEndChild(replacement);
    function->RemoveChild(old);
    return true;
}
} // namespace

bool xmlInterface::addLightInfo(const char *path, const char *profileIndex, const colorInfoData &info)
{
    return editFile(path, "addLightInfo", [&](TiXmlElement *root) {
        // The zone comes from info.ledKeyboardOrSide, not from a separate argument, and no check
        // is made for an existing item with the same ledType.
        TiXmlElement *zone = zoneElement(root, profileIndex, info.ledKeyboardOrSide);
        if (!zone)
            return false;
        auto *item = new TiXmlElement("item");
        writeLightAttributes(item, info);
        zone->LinkEndChild(item);
        return true;
    });
}

bool xmlInterface::getLightInfo(const char *path, const char *profileIndex, int zone, int effect, colorInfoData &info)
{
    return readFile(path, [&](const TiXmlElement *root) {
        const TiXmlElement *item = lightItem(root, profileIndex, zone, effect);
        // A missing item leaves info untouched.
        if (!item)
            return false;
        readLightAttributes(item, info);
        return true;
    });
}

bool xmlInterface::setLightInfo(
    const char *path, const char *profileIndex, int zone, int effect, const colorInfoData &info)
{
    return editFile(path, "setLightInfo", [&](TiXmlElement *root) {
        TiXmlElement *item = lightItem(root, profileIndex, zone, effect);
        if (!item)
            return false;
        writeLightAttributes(item, info);
        return true;
    });
}

bool xmlInterface::hasLightInfo(const char *path, const char *profileIndex, int zone, int effect)
{
    return readFile(
        path, [&](const TiXmlElement *root) { return lightItem(root, profileIndex, zone, effect) != nullptr; });
}

bool xmlInterface::setLightInfoOpenOrClose(const char *path, const char *profileIndex, int zone, int effect, int value)
{
    // The lambdas capture zone and effect by value. The profile parameter receives profileIndex,
    // passed through by writeProfileAttribute.
    return writeProfileAttribute(path, profileIndex, "setLightInfoOpenOrClose", "ledOpenOrClose", value,
        [zone, effect](TiXmlElement *root, const char *profile) { return lightItem(root, profile, zone, effect); });
}

int xmlInterface::getLightInfoOpenOrClose(const char *path, const char *profileIndex, int zone, int effect)
{
    // An item that is missing, or a zone outside 0 to 2, reads as 0.
    return readProfileAttribute(
        path, profileIndex, "ledOpenOrClose", 0, [zone, effect](const TiXmlElement *root, const char *profile) {
            return lightItem(root, profile, zone, effect);
        });
}

int xmlInterface::getLightUsingIndex(const char *path, const char *profileIndex, int zone)
{
    // usingIndex falls back to 1 here and in getDpiUsingIndex, while linkStatus falls back to 0.
    return readProfileAttribute(path, profileIndex, "usingIndex", 1,
        [zone](const TiXmlElement *root, const char *profile) { return zoneElement(root, profile, zone); });
}

bool xmlInterface::setLightUsingIndex(const char *path, const char *profileIndex, int zone, int value)
{
    return writeProfileAttribute(path, profileIndex, "setLightUsingIndex", "usingIndex", value,
        [zone](TiXmlElement *root, const char *profile) { return zoneElement(root, profile, zone); });
}

int xmlInterface::getLightLinkStatus(const char *path, const char *profileIndex, int zone)
{
    return readProfileAttribute(path, profileIndex, "linkStatus", 0,
        [zone](const TiXmlElement *root, const char *profile) { return zoneElement(root, profile, zone); });
}

bool xmlInterface::setLightLinkStatus(const char *path, const char *profileIndex, int zone, int value)
{
    return writeProfileAttribute(path, profileIndex, "setLightLinkStatus", "linkStatus", value,
        [zone](TiXmlElement *root, const char *profile) { return zoneElement(root, profile, zone); });
}

int xmlInterface::getLightOpenOrClose(const char *path, const char *profileIndex)
{
    // This reads ledOpenOrClose on the zone 0 element itself, not on one of its items as
    // getLightInfoOpenOrClose does.
    return readProfileAttribute(path, profileIndex, "ledOpenOrClose", 0,
        [](const TiXmlElement *root, const char *profile) { return zoneElement(root, profile, 0); });
}

bool xmlInterface::setLightOpenOrClose(const char *path, const char *profileIndex, int value)
{
    return writeProfileAttribute(path, profileIndex, "setLightOpenOrClose", "ledOpenOrClose", value,
        [](TiXmlElement *root, const char *profile) { return zoneElement(root, profile, 0); });
}

int xmlInterface::getSynchronizeStatus(const char *path, const char *profileIndex)
{
    // SynchronizeStatus is kept only on the zone 0 element.
    return readProfileAttribute(path, profileIndex, "SynchronizeStatus", 0,
        [](const TiXmlElement *root, const char *profile) { return zoneElement(root, profile, 0); });
}

bool xmlInterface::setSynchronizeStatus(const char *path, const char *profileIndex, int value)
{
    return writeProfileAttribute(path, profileIndex, "setSynchronizeStatus", "SynchronizeStatus", value,
        [](TiXmlElement *root, const char *profile) { return zoneElement(root, profile, 0); });
}

bool xmlInterface::addDpiConfig(const char *path, const char *profileIndex, const dpiConfigInfo &info)
{
    return editFile(path, "addDpiConfig", [&](TiXmlElement *root) {
        TiXmlElement *dpi = dpiElement(root, profileIndex);
        if (!dpi)
            return false;
        // The item is appended without any check on its index, so duplicate levels are possible,
        // and setDpiConfig then updates only the first of them.
        auto *item = new TiXmlElement("item");
        writeDpiAttributes(item, info);
        dpi->LinkEndChild(item);
        return true;
    });
}

void xmlInterface::getDpiConfigList(const char *path, const char *profileIndex, QList<dpiConfigInfo> &list)
{
    readFile(path, [&](const TiXmlElement *root) {
        const TiXmlElement *dpi = dpiElement(root, profileIndex);
        // Every child element of dpi is read in document order, whatever its name. Each gets a
        // fresh dpiConfigInfo, and the results are appended without clearing list.
        for (const TiXmlElement *item = dpi ? dpi->FirstChildElement() : nullptr; item;
             item = item->NextSiblingElement()) {
            dpiConfigInfo info;
            readIntAttribute(item, "selectStatus", info.selectStatus);
            readIntAttribute(item, "index", info.index);
            readIntAttribute(item, "isXY", info.isXY);
            readIntAttribute(item, "dpiX", info.dpiX);
            readIntAttribute(item, "dpiY", info.dpiY);
            readIntAttribute(item, "dpiColorR", info.dpiColorR);
            readIntAttribute(item, "dpiColorG", info.dpiColorG);
            readIntAttribute(item, "dpiColorB", info.dpiColorB);
            list.append(info);
        }
    });
}

bool xmlInterface::setDpiConfig(const char *path, const char *profileIndex, int levelIndex, const dpiConfigInfo &info)
{
    return editFile(path, "setDpiConfig", [&](TiXmlElement *root) {
        TiXmlElement *dpi = dpiElement(root, profileIndex);
        for (TiXmlElement *item = dpi ? dpi->FirstChildElement() : nullptr; item; item = item->NextSiblingElement()) {
            const char *index = item->Attribute("index");
            // Levels are matched by their index attribute, not by position. Writing info also
            // rewrites index, so the level can take a new number.
            if (index && toInt(index) == levelIndex) {
                writeDpiAttributes(item, info);
                return true;
            }
        }
        return false;
    });
}

int xmlInterface::getDpiUsingIndex(const char *path, const char *profileIndex)
{
    // The const instantiation of dpiElement fits readProfileAttribute's const root.
    return readProfileAttribute(path, profileIndex, "usingIndex", 1, dpiElement<const TiXmlElement>);
}

bool xmlInterface::setDpiUsingIndex(const char *path, const char *profileIndex, int value)
{
    return writeProfileAttribute(path, profileIndex, "setDpiUsingIndex", "usingIndex", value, dpiElement<TiXmlElement>);
}

bool xmlInterface::setMouseDpiUsingIndex(const char *path, const char *profileIndex, int value)
{
    // Same effect as setDpiUsingIndex.
    return setDpiUsingIndex(path, profileIndex, value);
}

void xmlInterface::getSettingFeatures(const char *path, const char *profileIndex, char (&feature1)[8],
    char (&feature2)[8], char (&feature3)[8], char (&feature4)[8])
{
    // The features come from the cached keyItems index rather than from a parse here. With no
    // index for path, the four arrays keep their contents.
    if (const std::shared_ptr<const keyItemIndex> index = xmlDocumentCache::instance().keyItems(path))
        index->settingFeatures(profileIndex, feature1, feature2, feature3, feature4);
}

bool xmlInterface::setSettingFeatures(const char *path, const char *profileIndex, const char *feature1,
    const char *feature2, const char *feature3, const char *feature4)
{
    // All four features are written together, and the Setting element is replaced whole and moved
    // to the end of function.
    TiXmlElement setting("Setting");
    setting.SetAttribute("feature1", orEmpty(feature1));
    setting.SetAttribute("feature2", orEmpty(feature2));
    setting.SetAttribute("feature3", orEmpty(feature3));
    setting.SetAttribute("feature4", orEmpty(feature4));
    return editFile(path, "setSettingFeatures",
        [&](TiXmlElement *root) { return replaceFunctionChild(root, profileIndex, setting); });
}

int xmlInterface::getSettingFeature(const char *path, const char *profileIndex, int n)
{
    const char *name = featureName(n);
    // An n outside 0 to 3 passes "" as the attribute name and a null name to the lambda, so 0
    // comes back.
    return readProfileAttribute(path, profileIndex, name ? name : "", 0,
        [name](const TiXmlElement *root, const char *profile) { return functionChildWith(root, profile, name); });
}

bool xmlInterface::setSettingFeature(const char *path, const char *profileIndex, int n, int value)
{
    const char *name = featureName(n);
    return writeProfileAttribute(path, profileIndex, "setSettingFeature", name ? name : "", value,
        [name](TiXmlElement *root, const char *profile) { return functionChildWith(root, profile, name); });
}

void xmlInterface::getSleepTime(const char *path, const char *profileIndex, int &lightSleepTime, int &keyboardSleepTime)
{
    readFile(path, [&](const TiXmlElement *root) {
        // With no SleepTime element, both outputs keep their values.
        const TiXmlElement *sleep = firstChild(profileChild(root, profileIndex, "function"), "SleepTime");
        if (!sleep)
            return;
        readIntAttribute(sleep, "lightSleepTime", lightSleepTime);
        readIntAttribute(sleep, "keyboardSleepTime", keyboardSleepTime);
    });
}

bool xmlInterface::setSleepTime(const char *path, const char *profileIndex, int lightSleepTime, int keyboardSleepTime)
{
    // The whole SleepTime element is replaced and moved last, so any other attributes it had are
    // dropped.
    TiXmlElement sleep("SleepTime");
    sleep.SetAttribute("lightSleepTime", lightSleepTime);
    sleep.SetAttribute("keyboardSleepTime", keyboardSleepTime);
    return editFile(
        path, "setSleepTime", [&](TiXmlElement *root) { return replaceFunctionChild(root, profileIndex, sleep); });
}
