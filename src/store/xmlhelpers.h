// Element lookup and attribute reading shared by the store's operations.
#pragma once

// Element lookup and attribute reading shared by the store's operations.
// Internal to src/store: pages never include TinyXML.

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include <tinyxml.h>

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

#include "fixedtext.h"
#include "macrorecords.h"
#include "profilerecords.h"
#include "xmldocumentcache.h"
#include "xmlfilewriter.h"

namespace xmlstore {

// The C library's atoi without its undefined overflow: leading blanks and a
// sign are accepted, reading stops at the first non-digit, text without
// digits reads 0, and values beyond int saturate.
int toInt(const char *text);

inline const char *orEmpty(const char *text)
{
    return text ? text : "";
}

// True when the element has the attribute and its value equals text byte
// for byte. A null or empty text matches nothing: an empty index or mark
// never names an element.
inline bool attributeEquals(const TiXmlElement *element, const char *name, const char *text)
{
    if (!text || !*text)
        return false;
    const char *value = element->Attribute(name);
    return value && std::strcmp(value, text) == 0;
}

// The first child element, of any name, whose attribute `name` equals text.
template <typename Element> Element *findChildBy(Element *parent, const char *name, const char *text)
{
    if (!parent)
        return nullptr;
    for (Element *child = parent->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (attributeEquals(child, name, text))
            return child;
    }
    return nullptr;
}

// The first child element whose `index` equals key: how every top-level
// element, profile, bound macro and custom-light scheme is found.
template <typename Element> Element *findByIndex(Element *parent, const char *key)
{
    return findChildBy(parent, "index", key);
}

// The first child element with the given element name, or null.
template <typename Element> Element *firstChild(Element *parent, const char *elementName)
{
    return parent ? parent->FirstChildElement(elementName) : nullptr;
}

// The profile's first child of that name (`macro`, `bindMacro`, `light0`...).
template <typename Element> Element *profileChild(Element *root, const char *profileIndex, const char *childName)
{
    return firstChild(findByIndex(root, profileIndex), childName);
}

// Copies an attribute into a fixed field when the attribute is present;
// an absent attribute leaves the field as it was.
template <std::size_t N> void copyAttribute(const TiXmlElement *element, const char *name, char (&field)[N])
{
    if (const char *value = element->Attribute(name))
        copyFixedText(field, value);
}

// The text of a fixed field, bounded by the field even when a caller left
// it without its NUL.
template <std::size_t N> std::string fieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// Reads an attribute as a number into field when present.
inline void readIntAttribute(const TiXmlElement *element, const char *name, int &field)
{
    if (const char *value = element->Attribute(name))
        field = toInt(value);
}

// An attribute's number, or fallback when the element or attribute is absent.
inline int intAttributeOr(const TiXmlElement *element, const char *name, int fallback)
{
    const char *value = element ? element->Attribute(name) : nullptr;
    return value ? toInt(value) : fallback;
}

// The six attributes of a key item, in file order.
enum class keyItemField { KeyCode, KeyChar, OperateType, RepeatNum, Mode, Value };

// Puts one attribute of a key item into its field of the record, marking
// the record cut when the text does not fit. Every key item that reaches a
// reader (the key index, an import's check) is read through here.
void setKeyItemField(customKeyInfo &info, keyItemField field, const char *text);
// Fills info from the item's attributes; an absent attribute leaves its field
// as it was, as the key index does.
void readKeyItem(const TiXmlElement *item, customKeyInfo &info);

// The (index, name) list of a root's children, as xmlInterface::getProfileList
// gives it.
void buildIndexNameList(const TiXmlElement *root, QVector<QPair<QByteArray, QByteArray>> &list);

// Reads a macro's events: one record per child element, in order, each field
// from the attribute of its name (empty when absent).
void appendEvents(const TiXmlElement *macro, QList<macroEventInfo> &events);
// Appends one `item` per event with its six attributes in file order.
void appendEventItems(TiXmlElement *macro, const QList<macroEventInfo> &events);
TiXmlElement makeEventItem(const macroEventInfo &event);

// Gives an empty document the declaration and the `Parameters` root whose
// profileIndex is 1; returns the root.
TiXmlElement *startNewDocument(TiXmlDocument &doc);

// Puts a writer's refusal to touch an unusable file into the day log.
void logRefusal(const char *path, const char *operation, const QString &reason);

// Takes a private copy of the file (of the document kept for it, or parsed),
// hands its root to change and saves the copy when change reports that it
// changed something. Nothing is written for a missing or unusable file (the
// latter is logged), nor when change returns false. GUI thread.
template <typename Change> bool editFile(const char *path, const char *operation, Change change)
{
    std::shared_ptr<TiXmlDocument> doc;
    QString error;
    switch (xmlDocumentCache::instance().editableCopy(path, &doc, &error)) {
    case xmlLoadResult::Missing:
        return false;
    case xmlLoadResult::Unusable:
        logRefusal(path, operation, error);
        return false;
    case xmlLoadResult::Loaded:
        break;
    }
    if (!change(doc->RootElement()))
        return false;
    return xmlFileWriter::save(path, std::shared_ptr<const TiXmlDocument>(std::move(doc)));
}

// Runs read on the root of the file as it is now (null when the file is
// missing or unusable). The document stays alive for the whole call. Any
// thread.
template <typename Read> auto readFile(const char *path, Read read)
{
    const std::shared_ptr<const TiXmlDocument> doc = xmlDocumentCache::instance().snapshot(path);
    const TiXmlElement *root = doc ? doc->RootElement() : nullptr;
    return read(root);
}

// As readFile for files read once from a throw-away copy (device lists,
// default custom-light files): parsed without being kept in memory.
template <typename Read> auto readFileOnce(const char *path, const char *operation, Read read)
{
    TiXmlDocument doc;
    QString error;
    const xmlLoadResult result = xmlDocumentCache::load(path, doc, nullptr, &error);
    if (result == xmlLoadResult::Unusable)
        logRefusal(path, operation, error);
    return read(result == xmlLoadResult::Loaded ? doc.RootElement() : nullptr);
}

} // namespace xmlstore
