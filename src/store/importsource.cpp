// A file offered for import, read and parsed once: its checks and its copy work on that one reading.
#include "importsource.h"


#include "importtext.h"
#include "regularfile.h"
#include "xmlhelpers.h"

using namespace xmlstore;

namespace {
// Beyond this the store refuses any file as too large.
constexpr qint64 kMaxImportBytes = 32 * 1024 * 1024;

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
