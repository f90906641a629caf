// A file offered for import, read and parsed once: its checks and its copy work on that one reading.
#include "importsource.h"


#include "fixedtext.h"
#include "importtext.h"
#include "regularfile.h"
#include "xmlhelpers.h"

using namespace xmlstore;

namespace {
// Beyond this the store refuses any file as too large.
constexpr qint64 kMaxImportBytes = 32 * 1024 * 1024;

// Whether TinyXML read the text in another encoding than UTF-8: its first
// declaration names one, and no byte-order mark says UTF-8 (the rule of
// TiXmlDocument::Parse, which takes any name starting "UTF-8" or "UTF8").
bool readInOtherEncoding(const TiXmlDocument &doc, const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return false;
    for (const TiXmlNode *node = doc.FirstChild(); node; node = node->NextSibling()) {
        if (const TiXmlDeclaration *declaration = node->ToDeclaration()) {
            const QByteArray named = QByteArray(declaration->Encoding()).toUpper();
            return !named.isEmpty() && !named.startsWith("UTF-8") && !named.startsWith("UTF8");
        }
    }
    return false;
}

bool isUtf8(const std::string &text)
{
    return isValidUtf8(text.data(), text.size());
}

// The element whose name, attributes or text hold bytes that are no UTF-8
// once read (a character reference such as "&#xD800;" or "&#x110000;"
// becomes such bytes), or null. The document is what the store copies and
// saves, whose writer refuses such bytes. Walked in a loop: no recursion.
const TiXmlNode *firstInvalidText(const TiXmlDocument &doc)
{
    const TiXmlNode *node = doc.FirstChild();
    while (node) {
        bool valid = isUtf8(node->ValueStr());
        if (const TiXmlElement *element = node->ToElement()) {
            for (const TiXmlAttribute *a = element->FirstAttribute(); a && valid; a = a->Next())
                valid = isUtf8(a->NameTStr()) && isUtf8(a->ValueStr());
        }
        if (!valid)
            return node->ToElement() ? node : node->Parent();
        if (node->FirstChild()) {
            node = node->FirstChild();
            continue;
        }
        while (node && !node->NextSibling())
            node = node->Parent();
        node = node ? node->NextSibling() : nullptr;
    }
    return nullptr;
}

template <typename Visit> void forEachKeyItem(const TiXmlElement *profile, Visit visit)
{
    if (!profile)
        return;
    // The engine reads the first `macro` only; a copy carries them all, so
    // every one is looked at.
    for (const TiXmlElement *keys = profile->FirstChildElement("macro"); keys;
         keys = keys->NextSiblingElement("macro")) {
        for (const TiXmlElement *item = keys->FirstChildElement(); item; item = item->NextSiblingElement())
            visit(item);
    }
}
} // namespace

bool readImportBytes(const QString &path, QByteArray *bytes, QString *why)
{
    // Only a regular file, and no more of it than the store would take: a
    // FIFO would wait for ever and a link to a device never end.
    return regularFile::read(path, kMaxImportBytes, bytes, nullptr, why);
}

importSource::Fault importSource::load(const QString &path, QString *why)
{
    m_doc.reset();
    QByteArray bytes;
    if (!readImportBytes(path, &bytes, why))
        return Fault::Unreadable;
    return loadBytes(bytes, why);
}

importSource::Fault importSource::loadBytes(const QByteArray &bytes, QString *why)
{
    m_doc.reset();
    if (importText::checkBytes(bytes, why) != importText::Fault::None)
        return Fault::NotUtf8;
    auto doc = std::make_shared<TiXmlDocument>();
    if (xmlDocumentCache::parseBytes(bytes, *doc, why) != xmlLoadResult::Loaded)
        return Fault::NotXml;
    // What TinyXML made of the text is checked, not the text: a declaration
    // after white space or a comment still sets the encoding it is read in.
    if (readInOtherEncoding(*doc, bytes)) {
        if (why)
            *why = QStringLiteral("it is read in the encoding its declaration names, not UTF-8");
        return Fault::NotUtf8;
    }
    if (const TiXmlNode *invalid = firstInvalidText(*doc)) {
        if (why)
            *why = QStringLiteral("<%1> refers to a character that is no Unicode character")
                       .arg(QString::fromUtf8(invalid->Value()));
        return Fault::InvalidCharacter;
    }
    m_doc = std::move(doc);
    return Fault::None;
}

const TiXmlElement *importSource::root() const
{
    return m_doc ? m_doc->RootElement() : nullptr;
}

const TiXmlElement *importSource::element(const QByteArray &key) const
{
    return findByIndex(root(), key.constData());
}

QByteArray importSource::rootName() const
{
    return root() ? QByteArray(root()->Value()) : QByteArray();
}

QByteArray importSource::elementName(const QByteArray &key) const
{
    const TiXmlElement *found = element(key);
    return found ? QByteArray(found->Value()) : QByteArray();
}

indexNameList importSource::profileList() const
{
    indexNameList list;
    buildIndexNameList(root(), list);
    return list;
}

QList<customKeyInfo> importSource::keyItems(const QByteArray &profileIndex, const customKeyInfo &preset) const
{
    QList<customKeyInfo> items;
    forEachKeyItem(element(profileIndex), [&](const TiXmlElement *item) {
        customKeyInfo info = preset;
        readKeyItem(item, info);
        items.append(info);
    });
    return items;
}

int importSource::keyItemCount(const QByteArray &profileIndex) const
{
    int count = 0;
    forEachKeyItem(element(profileIndex), [&count](const TiXmlElement *) { ++count; });
    return count;
}
