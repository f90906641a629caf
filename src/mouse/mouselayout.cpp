// Reads the mouse layout files.
#include "mouselayout.h"

#include <cjson/cJSON.h>

#include <QDebug>
#include <QFile>

#include <memory>

#include "app/logcategories.h"
#include "keys/keylayout.h"
#include "store/fixedtext.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void initMouseLayoutResources()
{
    // A function-local static is initialised exactly once, so the resources are registered on the
    // first load and later calls do nothing.
    static const bool done = [] {
        Q_INIT_RESOURCE(mouselayouts);
        return true;
    }();
    Q_UNUSED(done)
}

namespace mouselayout {
namespace {

// A layout is a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxFileSize = 1024 * 1024;

// Gives the parsed tree one owner, so every return path in parseMouseInfo frees it.
struct JsonDeleter
{
    void operator()(cJSON *json) const { cJSON_Delete(json); }
};
using JsonPtr = std::unique_ptr<cJSON, JsonDeleter>;

// Reads the named ints of an object in order; false when one is missing or
// not a number.
bool readInts(const cJSON *object, std::initializer_list<std::pair<const char *, int *>> fields)
{
    // Stops at the first missing or non-number field, after earlier fields were already written.
    // parseMouseInfo writes into a copy, so a failure still leaves the caller's layout unchanged.
    for (const auto &field : fields) {
        const cJSON *item = cJSON_GetObjectItem(object, field.first);
        if (!cJSON_IsNumber(item))
            return false;
        *field.second = item->valueint;
    }
    return true;
}

bool readButton(const cJSON *entry, mouseButtonInfo *b)
{
    // All nine ints must be present before the caption is checked. For example, an entry without
    // "qtDec" refuses the whole file.
    if (!readInts(entry,
            { { "PosX01", &b->PosX01 }, { "PosY01", &b->PosY01 }, { "PosX02", &b->PosX02 }, { "PosY02", &b->PosY02 },
                { "PosX03", &b->PosX03 }, { "PosY03", &b->PosY03 }, { "Index", &b->Index }, { "Dec", &b->Dec },
                { "qtDec", &b->qtDec } }))
        return false;
    const cJSON *caption = cJSON_GetObjectItem(entry, "Character");
    if (!cJSON_IsString(caption))
        return false;
    copyFixedText(b->Character, caption->valuestring);
    return true;
}

bool readLed(const cJSON *entry, mouseLedInfo *led)
{
    // An LED entry needs all seven ints and has no caption.
    return readInts(entry,
        { { "PosX", &led->PosX }, { "PosY", &led->PosY }, { "Width", &led->Width }, { "Height", &led->Height },
            { "Index", &led->Index }, { "validStatus", &led->validStatus }, { "SidePosition", &led->SidePosition } });
}

bool readHeader(const cJSON *root, mouseLayoutInfo *layout)
{
    const cJSON *mouse = cJSON_GetObjectItem(root, "Mouse");
    // A file without "Mouse" keeps the width, height and XY flag that the layout came in with.
    if (!mouse)
        return true;
    // A "Mouse" that is present but not an object, or that lacks any of its three keys, fails the
    // file.
    return cJSON_IsObject(mouse)
        && readInts(mouse,
            { { "showInfoTextWidth", &layout->showInfoTextWidth },
                { "showInfoTextHeight", &layout->showInfoTextHeight },
                { "supportEnableXY", &layout->supportEnableXY } });
}

// Visits the entries of an array member; a member that is missing reads as
// empty, one that is not an array of objects (or an entry the reader
// refuses) fails the whole file.
template <class Read> bool readEntries(const cJSON *root, const char *name, Read read)
{
    const cJSON *entries = cJSON_GetObjectItem(root, name);
    if (!entries)
        return true;
    if (!cJSON_IsArray(entries))
        return false;
    // Walks cJSON's child list; an empty array reads as no entries.
    for (const cJSON *entry = entries->child; entry; entry = entry->next) {
        if (!cJSON_IsObject(entry) || !read(entry))
            return false;
    }
    return true;
}
} // namespace

QString fileName(const QString &model)
{
    // For example, model "M1" gives "mouseInfo_M1.config".
    return QStringLiteral("mouseInfo_") + model + QStringLiteral(".config");
}

bool loadMouseInfo(const QString &model, QByteArray *text)
{
    initMouseLayoutResources();
    // A refused name gives an empty path, and the isEmpty test below runs before open, so no open
    // is tried.
    const QString path
        = keylayout::isSafeModelName(model) ? QStringLiteral(":/images/configDir/") + fileName(model) : QString();
    QFile file(path);
    // A file over 1 MiB (1048576 bytes) is refused before any of it is read.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize) {
        qCDebug(lcMouse).noquote() << "------------------------ loadMouseInfo => fp == NULL -------------------------"
                                   << (path.isEmpty() ? QStringLiteral("(model name refused)") : path);
        return false;
    }
    *text = file.read(kMaxFileSize);
    return true;
}

bool parseMouseInfo(const QByteArray &text, mouseLayoutInfo *layout)
{
    // Parsing is bounded by the byte count. A parse failure gives null, which cJSON_IsObject
    // rejects.
    const JsonPtr root(cJSON_ParseWithLength(text.constData(), size_t(text.size())));
    if (!cJSON_IsObject(root.get()))
        return false;
    // Works on a copy seeded from *layout, so header values the file lacks carry over. The lists
    // are cleared so entries are never appended to a previous model's.
    mouseLayoutInfo result = *layout;
    result.buttons.clear();
    result.buttonsByIndex.clear();
    result.leds.clear();
    // && short-circuits in order: header, then buttons, then LEDs. The first failure skips the
    // rest.
    const bool read = readHeader(root.get(), &result)
        && readEntries(root.get(), "EveryKeyInfo_Row00",
            [&](const cJSON *entry) {
                mouseButtonInfo button;
                if (!readButton(entry, &button))
                    return false;
                result.buttons.append(button);
                // With the same Index twice, the list keeps both entries and the map keeps the
                // later one.
                result.buttonsByIndex.insert(button.Index, button);
                return true;
            })
        && readEntries(root.get(), "EveryKeyInfo_MouseLight0", [&](const cJSON *entry) {
               mouseLedInfo led;
               if (!readLed(entry, &led))
                   return false;
               result.leds.append(led);
               return true;
           });
    if (!read) {
        qCDebug(lcMouse) << "------------------------ loadMouseInfo => a key is missing or of the wrong type";
        return false;
    }
    *layout = result;
    return true;
}
} // namespace mouselayout
