// Readers that look at a file offered for import before anything of it is copied.
#include "xmlinterface.h"

#include "xmlhelpers.h"

using namespace xmlstore;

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
