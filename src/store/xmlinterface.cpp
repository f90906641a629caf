// Operations shared by every file (creation, profileIndex, the (index, name)
// list, delete, rename, copies between files) and the profile header.
#include "xmlinterface.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>

#include <QFile>

#include <sys/mman.h>

#include "importsource.h"
#include "safefile.h"
#include "xmlhelpers.h"

using namespace xmlstore;

namespace {
// Texts of the (index, name) list are cut to 63 bytes, the 64-byte fields
// the pages keep them in.
QByteArray listText(const char *value)
{
    char field[64];
    copyFixedText(field, orEmpty(value));
    return QByteArray(field);
}
} // namespace

void xmlstore::buildIndexNameList(const TiXmlElement *root, indexNameList &list)
{
    list.clear();
    if (!root)
        return;
    // Keyed by the index text: of equal texts the first element in the file
    // is listed.
    std::map<QByteArray, QByteArray> byIndex;
    for (const TiXmlElement *e = root->FirstChildElement(); e; e = e->NextSiblingElement())
        byIndex.emplace(listText(e->Attribute("index")), listText(e->Attribute("name")));
    for (const auto &entry : byIndex)
        list.append(qMakePair(entry.first, entry.second));
    std::stable_sort(
        list.begin(), list.end(), [](const QPair<QByteArray, QByteArray> &a, const QPair<QByteArray, QByteArray> &b) {
            return toInt(a.first.constData()) < toInt(b.first.constData());
        });
}

namespace {

// The index an imported element gets: one above the target's highest listed
// index, a negative highest counting as -1, so an empty target starts at 0.
int nextImportIndex(const TiXmlElement *targetRoot)
{
    indexNameList list;
    buildIndexNameList(targetRoot, list);
    if (list.isEmpty())
        return 0;
    return std::max(toInt(list.last().first.constData()), -1) + 1;
}

// The top-level element whose index is key, sharing ownership of the
// snapshot it lives in.
std::shared_ptr<const TiXmlElement> findTopLevel(const char *path, const char *key)
{
    const std::shared_ptr<const TiXmlDocument> doc = xmlDocumentCache::instance().snapshot(path);
    const TiXmlElement *element = findByIndex(doc ? doc->RootElement() : nullptr, key);
    if (!element)
        return nullptr;
    return std::shared_ptr<const TiXmlElement>(doc, element);
}

enum class copyIndex { Keep, Set, Next };

// Appends a deep copy of the source's element to the target's root, after
// trim (when given) took out of the copy what must not travel. The source is
// read from its current snapshot and never written.
bool copyBetweenFiles(const char *targetPath, const char *sourcePath, const char *key, const char *operation,
    copyIndex rule, int newIndex, const std::function<void(TiXmlElement *)> &trim = {})
{
    const std::shared_ptr<const TiXmlElement> source = findTopLevel(sourcePath, key);
    if (!source)
        return false;
    return editFile(targetPath, operation, [&](TiXmlElement *root) {
        TiXmlNode *copy = source->Clone();
        if (!copy)
            return false;
        if (trim)
            trim(copy->ToElement());
        if (rule == copyIndex::Next)
            copy->ToElement()->SetAttribute("index", nextImportIndex(root));
        else if (rule == copyIndex::Set)
            copy->ToElement()->SetAttribute("index", newIndex);
        root->LinkEndChild(copy);
        return true;
    });
}

TiXmlElement *appendChild(TiXmlElement *parent, const char *name)
{
    auto *child = new TiXmlElement(name);
    parent->LinkEndChild(child);
    return child;
}
} // namespace

xmlInterface::xmlInterface(QObject *parent)
    : QObject(parent)
{
}

bool xmlInterface::createXmlFile(const char *path)
{
    TiXmlDocument doc;
    startNewDocument(doc);
    return xmlFileWriter::save(path, doc);
}

bool xmlInterface::isReadable(const char *path)
{
    return readFile(path, [](const TiXmlElement *root) { return root != nullptr; });
}

int xmlInterface::getProfileIndex(const char *path)
{
    return readFile(path, [](const TiXmlElement *root) { return intAttributeOr(root, "profileIndex", 1); });
}

namespace {
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Where the value of the root element's attribute `name` stands in a file's
// text: the text walked as TinyXML walks the start of a document (a
// byte-order mark, blanks, a declaration or other `<?`/`<!` node up to its
// first `>`, comments), then the first element's start tag, whose name must
// be rootName. False when anything else comes first or the value is not in
// quotes; the caller compares the value with the parsed one besides.
bool rootAttributeValue(const QByteArray &text, const char *rootName, const char *name, int *begin, int *end)
{
    int at = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const int size = text.size();
    for (;;) {
        while (at < size && isBlank(text[at]))
            ++at;
        if (at >= size || text[at] != '<')
            return false;
        if (text.mid(at, 4) == "<!--") {
            const int close = text.indexOf("-->", at + 4);
            if (close < 0)
                return false;
            at = close + 3;
        } else if (text.mid(at, 2) == "<?" || text.mid(at, 2) == "<!") {
            const int close = text.indexOf('>', at + 2);
            if (close < 0)
                return false;
            at = close + 1;
        } else {
            break;
        }
    }
    ++at;
    const int nameStart = at;
    while (at < size && !isBlank(text[at]) && text[at] != '/' && text[at] != '>')
        ++at;
    if (text.mid(nameStart, at - nameStart) != rootName)
        return false;
    for (;;) {
        while (at < size && isBlank(text[at]))
            ++at;
        if (at >= size || text[at] == '>' || text[at] == '/')
            return false;
        const int attributeStart = at;
        while (at < size && !isBlank(text[at]) && text[at] != '=' && text[at] != '>' && text[at] != '/')
            ++at;
        const QByteArray attribute = text.mid(attributeStart, at - attributeStart);
        while (at < size && isBlank(text[at]))
            ++at;
        if (at >= size || text[at] != '=')
            return false;
        ++at;
        while (at < size && isBlank(text[at]))
            ++at;
        if (at >= size || (text[at] != '"' && text[at] != '\''))
            return false;
        const char quote = text[at++];
        const int close = text.indexOf(quote, at);
        if (close < 0)
            return false;
        if (attribute == name) {
            *begin = at;
            *end = close;
            return true;
        }
        at = close + 1;
    }
}

enum class patchResult { Written, Failed, NotPatched };

// Memory for a file's bytes whose pages the kernel provides in one call.
// Read into fresh heap (the store gives its heap back to the system while
// idle), a large file takes a fault per page, and the patched copy as many
// again; on a virtual machine a 1 MB profile then costs tens of
// milliseconds of the GUI thread before anything is written.
class populatedBuffer
{
public:
    populatedBuffer() = default;
    populatedBuffer(const populatedBuffer &) = delete;
    populatedBuffer &operator=(const populatedBuffer &) = delete;
    ~populatedBuffer()
    {
        if (m_data)
            ::munmap(m_data, std::size_t(m_capacity));
    }

    // Room for capacity bytes of which size are used; null when the system
    // has none.
    char *reserve(int64_t size, int64_t capacity)
    {
        m_capacity = std::max<int64_t>(capacity, 1);
        void *memory = ::mmap(nullptr, std::size_t(m_capacity), PROT_READ | PROT_WRITE,
            MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (memory == MAP_FAILED)
            return nullptr;
        m_data = static_cast<char *>(memory);
        m_size = size;
        return m_data;
    }
    char *data() const { return m_data; }
    int64_t size() const { return m_size; }

private:
    char *m_data = nullptr;
    int64_t m_size = 0;
    int64_t m_capacity = 0;
};

// Sets a number attribute of the root by changing its value in the file's
// bytes, nothing else: a profile switch of a large profile neither parses
// the file again when its document is kept, nor prints and checks the whole
// document, and the rest of the file stays byte for byte as it was. The
// kept document follows, and the key index (which does not read the root)
// stays. NotPatched when the value cannot be found exactly (no such
// attribute yet, an entity in it, a file the store cannot read): the caller
// then edits the document as any writer does.
patchResult patchRootAttribute(const char *path, const char *name, int value)
{
    xmlDocumentCache &cache = xmlDocumentCache::instance();
    populatedBuffer buffer;
    xmlFileStamp before;
    QString error;
    // Room for the longest number beside the file, so that the patch is
    // made where the bytes are.
    constexpr int64_t kRoom = 16;
    const auto reserve = [&buffer](int64_t size) { return buffer.reserve(size, size + kRoom); };
    switch (xmlDocumentCache::readBytesTo(path, reserve, &before, &error)) {
    case xmlLoadResult::Missing:
        return patchResult::Failed;
    case xmlLoadResult::Unusable:
        return patchResult::NotPatched;
    case xmlLoadResult::Loaded:
        break;
    }
    const QByteArray bytes = QByteArray::fromRawData(buffer.data(), int(buffer.size())); // no copy
    // The document of these very bytes: the one kept for them, or parsed.
    std::shared_ptr<const TiXmlDocument> held = cache.heldDocument(path, before);
    std::shared_ptr<TiXmlDocument> changed;
    if (!held) {
        changed = std::make_shared<TiXmlDocument>();
        if (xmlDocumentCache::parseBytes(bytes, *changed, &error) != xmlLoadResult::Loaded)
            return patchResult::NotPatched;
    }
    const TiXmlElement *root = (held ? *held : *changed).RootElement();
    const char *current = root ? root->Attribute(name) : nullptr;
    int begin = 0;
    int end = 0;
    if (!current || !rootAttributeValue(bytes, root->Value(), name, &begin, &end)
        || bytes.mid(begin, end - begin) != current || std::strchr(current, '&'))
        return patchResult::NotPatched;
    const QByteArray text = QByteArray::number(value);
    if (text == current)
        return patchResult::Written; // the file holds it so already
    const int64_t patchedSize = buffer.size() + text.size() - (end - begin);
    if (patchedSize > xmlDocumentCache::maxFileBytes() || text.size() > kRoom)
        return patchResult::NotPatched;
    if (held) {
        // Nobody else reading the kept document: it is taken from the
        // cache and changed itself. A copy of a large document costs as
        // much as its parse, more on a heap given back to the system while
        // idle. Someone reading it keeps it as it is, and gets the copy.
        held.reset();
        changed = cache.takeSoleDocument(path, before);
        if (!changed) {
            held = cache.heldDocument(path, before);
            if (held) {
                const TiXmlNode &original = *held;
                changed.reset(static_cast<TiXmlDocument *>(original.Clone()));
                held.reset();
            }
        }
        if (!changed || !changed->RootElement())
            return patchResult::NotPatched;
    }
    changed->RootElement()->SetAttribute(name, value);
    char *data = buffer.data(); // bytes is not read any more
    std::memmove(data + begin + text.size(), data + end, std::size_t(buffer.size() - end));
    std::memcpy(data + begin, text.constData(), std::size_t(text.size()));
    if (!safeFile::write(QFile::decodeName(path), data, patchedSize, nullptr,
            [path] { xmlDocumentCache::instance().beginSave(path); })) {
        cache.invalidate(path);
        return patchResult::Failed;
    }
    xmlFileStamp after;
    if (xmlDocumentCache::stampOfPath(path, &after))
        cache.adoptKeepingKeys(path, std::move(changed), before, after);
    else
        cache.invalidate(path);
    return patchResult::Written;
}
} // namespace

bool xmlInterface::setProfileIndex(const char *path, int value)
{
    switch (patchRootAttribute(path, "profileIndex", value)) {
    case patchResult::Written:
        return true;
    case patchResult::Failed:
        return false;
    case patchResult::NotPatched:
        break;
    }
    return editFile(path, "setProfileIndex", [value](TiXmlElement *root) {
        root->SetAttribute("profileIndex", value);
        return true;
    });
}

std::shared_ptr<const TiXmlElement> xmlInterface::findElement(const char *path, const char *key)
{
    return findTopLevel(path, key);
}

void xmlInterface::getProfileList(const char *path, indexNameList &list)
{
    readFile(path, [&list](const TiXmlElement *root) { buildIndexNameList(root, list); });
}

void xmlInterface::getMacroList(const char *path, indexNameList &list)
{
    getProfileList(path, list);
}

bool xmlInterface::deleteElement(const char *path, const char *key)
{
    return editFile(path, "deleteElement", [key](TiXmlElement *root) {
        TiXmlElement *element = findByIndex(root, key);
        return element && root->RemoveChild(element);
    });
}

bool xmlInterface::renameElement(const char *path, const char *key, const char *newName)
{
    return editFile(path, "renameElement", [key, newName](TiXmlElement *root) {
        TiXmlElement *element = findByIndex(root, key);
        if (!element)
            return false;
        element->SetAttribute("name", orEmpty(newName));
        return true;
    });
}

bool xmlInterface::exportElement(
    const char *sourcePath, const char *targetPath, const char *key, bool renumber, int newIndex)
{
    return copyBetweenFiles(
        targetPath, sourcePath, key, "exportElement", renumber ? copyIndex::Set : copyIndex::Keep, newIndex);
}

bool xmlInterface::importElement(const char *targetPath, const char *sourcePath, const char *key)
{
    return copyBetweenFiles(targetPath, sourcePath, key, "importElement", copyIndex::Next, 0);
}

bool xmlInterface::importFrom(
    const char *targetPath, const importSource &source, const QByteArray &key, int newIndex, const QList<int> &leaveOut)
{
    const TiXmlElement *element = source.element(key);
    if (!element)
        return false;
    return editFile(targetPath, "importFrom", [&](TiXmlElement *root) {
        TiXmlNode *copy = element->Clone();
        if (!copy)
            return false;
        // The same walk as importSource::keyItems, so positions name the same items.
        int position = 0;
        for (TiXmlElement *keys = copy->FirstChildElement("macro"); keys; keys = keys->NextSiblingElement("macro")) {
            TiXmlElement *item = keys->FirstChildElement();
            while (item) {
                TiXmlElement *next = item->NextSiblingElement();
                if (leaveOut.contains(position++))
                    keys->RemoveChild(item);
                item = next;
            }
        }
        copy->ToElement()->SetAttribute("index", newIndex < 0 ? nextImportIndex(root) : newIndex);
        root->LinkEndChild(copy);
        return true;
    });
}

bool xmlInterface::copyElementWithIndex(const char *targetPath, int newIndex, const char *sourcePath, const char *key)
{
    return copyBetweenFiles(targetPath, sourcePath, key, "copyElementWithIndex", copyIndex::Set, newIndex);
}

bool xmlInterface::copyElement(const char *targetPath, const char *sourcePath, const char *key)
{
    return copyBetweenFiles(targetPath, sourcePath, key, "copyElement", copyIndex::Keep, 0);
}

namespace {
// A profile's default children; deviceKind 1 (a mouse) links its scroll and
// logo zones' state to the profile.
void fillDefaultProfile(TiXmlElement *config, int deviceKind)
{
    TiXmlElement *lights[]
        = { appendChild(config, "light0"), appendChild(config, "light1"), appendChild(config, "light2") };
    for (TiXmlElement *zone : lights)
        zone->SetAttribute("usingIndex", 2);
    lights[0]->SetAttribute("ledOpenOrClose", 0);
    lights[0]->SetAttribute("SynchronizeStatus", 0);
    if (deviceKind == 1) {
        lights[1]->SetAttribute("linkStatus", 0);
        lights[2]->SetAttribute("linkStatus", 0);
    }
    for (const char *child : { "customColor", "customLight", "ribbon", "onboardBinding", "macro", "dpi" })
        appendChild(config, child);

    TiXmlElement *function = appendChild(config, "function");
    TiXmlElement *setting = appendChild(function, "Setting");
    setting->SetAttribute("feature1", 0);
    setting->SetAttribute("feature2", 0);
    setting->SetAttribute("feature3", 0);
    setting->SetAttribute("feature4", 1);
    TiXmlElement *sleep = appendChild(function, "SleepTime");
    sleep->SetAttribute("lightSleepTime", 600);
    sleep->SetAttribute("keyboardSleepTime", 30);

    appendChild(config, "bindMacro");
}
} // namespace

bool xmlInterface::createProfile(const char *path, const char *index, const char *name, const char *proFileAppName,
    const char *proFileAppIco, int deviceKind)
{
    return editFile(path, "createProfile", [&](TiXmlElement *root) {
        TiXmlElement *config = appendChild(root, "config");
        config->SetAttribute("index", orEmpty(index));
        config->SetAttribute("name", orEmpty(name));
        config->SetAttribute("proFileAppName", orEmpty(proFileAppName));
        config->SetAttribute("proFileAppIco", orEmpty(proFileAppIco));
        fillDefaultProfile(config, deviceKind);
        return true;
    });
}

bool xmlInterface::resetProfile(const char *path, const char *index, int deviceKind)
{
    return editFile(path, "resetProfile", [&](TiXmlElement *root) {
        TiXmlElement *config = findByIndex(root, index);
        if (!config)
            return false;
        config->Clear();
        config->SetAttribute("proFileAppName", "");
        config->SetAttribute("proFileAppIco", "");
        fillDefaultProfile(config, deviceKind);
        return true;
    });
}

void xmlInterface::getProfileInfo(const char *path, const char *key, proFileInfo &info)
{
    readFile(path, [&](const TiXmlElement *root) {
        const TiXmlElement *profile = findByIndex(root, key);
        if (!profile)
            return;
        copyAttribute(profile, "index", info.index);
        copyAttribute(profile, "name", info.name);
        copyAttribute(profile, "proFileAppName", info.proFileAppName);
        copyAttribute(profile, "proFileAppIco", info.proFileAppIco);
    });
}

bool xmlInterface::setProfileInfo(
    const char *path, const char *key, const char *name, const char *proFileAppName, const char *proFileAppIco)
{
    return editFile(path, "setProfileInfo", [&](TiXmlElement *root) {
        TiXmlElement *profile = findByIndex(root, key);
        if (!profile)
            return false;
        profile->SetAttribute("name", orEmpty(name));
        profile->SetAttribute("proFileAppName", orEmpty(proFileAppName));
        profile->SetAttribute("proFileAppIco", orEmpty(proFileAppIco));
        return true;
    });
}
