// The two built-in device lists. They are read once at start from a
// throw-away copy, so they are parsed without being cached.
#include "xmlinterface.h"

#include "xmlhelpers.h"

using namespace xmlstore;

void xmlInterface::readHidList(const char *path, QList<hidListInfo> &list)
{
    readFileOnce(path, "readHidList", [&](const TiXmlElement *root) {
        // Each child element of the root, whatever its tag, becomes one hidListInfo in document
        // order, appended to list. Text fields are copied, while the image, size, language and
        // key-count fields are read as integers. A null root adds nothing.
        for (const TiXmlElement *item = root ? root->FirstChildElement() : nullptr; item;
             item = item->NextSiblingElement()) {
            hidListInfo info;
            copyAttribute(item, "hidType", info.hidType);
            copyAttribute(item, "addTime", info.addTime);
            readIntAttribute(item, "transparentImg", info.transparentImg);
            readIntAttribute(item, "SizeWidth", info.SizeWidth);
            readIntAttribute(item, "SizeHeight", info.SizeHeight);
            readIntAttribute(item, "LanguageNum", info.LanguageNum);
            copyAttribute(item, "hidName", info.hidName);
            readIntAttribute(item, "keyNum", info.keyNum);
            copyAttribute(item, "productName", info.productName);
            copyAttribute(item, "likeName", info.likeName);
            list.append(info);
        }
    });
}

void xmlInterface::readHidListSupport(const char *path, QList<supportHidInfo> &list)
{
    readFileOnce(path, "readHidListSupport", [&](const TiXmlElement *root) {
        // Same walk as readHidList over the support list. Vid and Pid stay text as copied, and
        // only type is read as an integer.
        for (const TiXmlElement *item = root ? root->FirstChildElement() : nullptr; item;
             item = item->NextSiblingElement()) {
            supportHidInfo info;
            copyAttribute(item, "hidType", info.hidType);
            copyAttribute(item, "addTime", info.addTime);
            copyAttribute(item, "Vid", info.Vid);
            copyAttribute(item, "Pid", info.Pid);
            readIntAttribute(item, "type", info.type);
            copyAttribute(item, "nucName", info.nucName);
            list.append(info);
        }
    });
}
