// Readers that look at a file offered for import before anything of it is copied.
#include "xmlinterface.h"

#include "xmlhelpers.h"

using namespace xmlstore;

namespace {
template <typename Visit> void forEachKeyItem(const TiXmlElement *root, const char *profileIndex, Visit visit)
{
    const TiXmlElement *profile = findByIndex(root, profileIndex);
    if (!profile)
        return;
    // The engine reads the first `macro` only; a copy carries them all.
    for (const TiXmlElement *keys = profile->FirstChildElement("macro"); keys;
         keys = keys->NextSiblingElement("macro")) {
        for (const TiXmlElement *item = keys->FirstChildElement(); item; item = item->NextSiblingElement())
            visit(item);
    }
}
} // namespace

QByteArray xmlInterface::getRootName(const char *path)
{
    return readFile(path, [](const TiXmlElement *root) { return root ? QByteArray(root->Value()) : QByteArray(); });
}

QByteArray xmlInterface::getElementName(const char *path, const char *key)
{
    return readFile(path, [key](const TiXmlElement *root) {
        const TiXmlElement *element = findByIndex(root, key);
        return element ? QByteArray(element->Value()) : QByteArray();
    });
}

int xmlInterface::getKeyItemCount(const char *path, const char *profileIndex)
{
    return readFile(path, [profileIndex](const TiXmlElement *root) {
        int count = 0;
        forEachKeyItem(root, profileIndex, [&count](const TiXmlElement *) { ++count; });
        return count;
    });
}

QList<QByteArray> xmlInterface::getProfilePrograms(const char *path, const char *profileIndex)
{
    return readFile(path, [profileIndex](const TiXmlElement *root) {
        QList<QByteArray> programs;
        forEachKeyItem(root, profileIndex, [&programs](const TiXmlElement *item) {
            if (startsProgram(item))
                programs.append(QByteArray(orEmpty(item->Attribute("Value"))));
        });
        return programs;
    });
}
