// Reads the key-layout files of the keyboard models.
#include "keylayout.h"

#include <cjson/cJSON.h>

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include <memory>

#include "keys/keyslog.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void initKeyLayoutResources()
{
    // The initializer of a function-local static runs only on the first call, and C++ runs it once
    // even when threads race, so the resource is registered once however many layouts are read.
    static const bool done = [] {
        Q_INIT_RESOURCE(keylayouts);
        return true;
    }();
    Q_UNUSED(done)
}

namespace keylayout {
namespace {

// A layout is a few ten kilobytes; anything far larger is not one.
constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

// Lets a unique_ptr free the parsed tree with cJSON_Delete on every return path, including the
// early returns on text that is not an object.
struct JsonDeleter
{
    void operator()(cJSON *json) const { cJSON_Delete(json); }
};
using JsonPtr = std::unique_ptr<cJSON, JsonDeleter>;

// A missing member, or one holding text, null or an array, reads as 0, so an entry without Width
// or Height becomes a zero-sized gap rather than an error.
int numberOf(const cJSON *object, const char *name)
{
    const cJSON *item = cJSON_GetObjectItem(object, name);
    return cJSON_IsNumber(item) ? item->valueint : 0;
}

// The value as the layouts have always shown it: its JSON text without the
// double quotes, so escapes stay as written ("\"|" shows as \|).
QString baseCaption(const cJSON *object)
{
    const cJSON *item = cJSON_GetObjectItem(object, "Character");
    if (!item)
        return QString();
    // cJSON_PrintUnformatted allocates the text, or returns null on failure; it is copied into a
    // QByteArray before cJSON_free, so nothing points into freed memory. A string "a" prints as
    // "a" with its quotes, which the replace drops; a number 5 prints as 5.
    char *printed = cJSON_PrintUnformatted(item);
    if (!printed)
        return QString();
    QByteArray text(printed);
    cJSON_free(printed);
    return QString::fromUtf8(text.replace('"', QByteArray()));
}

// Keys whose legends the files cannot carry in their text encoding, and
// those of the layout code 91 keyboards; a later line wins.
QString keyCaption(int dec, QString caption, int languageNum)
{
    // The checks run in a fixed order and each may overwrite the caption: first this chain, then
    // the switch, then the languageNum 91 block. For example, dec 52 with languageNum 91 first
    // becomes ' " and then ~^.
    if (dec == 52 || dec == 504)
        caption = QStringLiteral("' \"");
    else if (dec == 144)
        caption = QCoreApplication::translate("keyboardPage", "한영");
    else if (dec == 145)
        caption = QCoreApplication::translate("keyboardPage", "한자");
    // The switch is independent of the chain above, so for codes 135 to 139 whatever the file
    // wrote is always replaced.
    switch (dec) {
    case 135:
        caption = QStringLiteral("\\-");
        break;
    case 136:
        caption = QStringLiteral("カタカナ/ひらかな");
        break;
    case 137:
        caption = QStringLiteral("￥|-");
        break;
    case 138:
        caption = QStringLiteral("変換 ");
        break;
    case 139:
        caption = QStringLiteral("無変換");
        break;
    default:
        break;
    }
    // Only here does languageNum change anything; codes 51 and 47 keep their file captions on
    // every other keyboard.
    if (languageNum == 91) {
        if (dec == 52)
            caption = QStringLiteral("~^");
        else if (dec == 51)
            caption = QStringLiteral("Ç");
        else if (dec == 47)
            caption = QStringLiteral("´ `");
    }
    return caption;
}

// Row and column come from the caller, not from the file. Caption overrides are applied by
// readRow, not here, so parseKeyRows keeps the captions as written.
keyLayoutKey readKey(const cJSON *entry, int row, int column)
{
    keyLayoutKey key;
    key.row = row;
    key.column = column;
    key.posX = numberOf(entry, "PosX");
    key.posY = numberOf(entry, "PosY");
    key.width = numberOf(entry, "Width");
    key.height = numberOf(entry, "Height");
    key.dec = numberOf(entry, "Dec");
    key.qtDec = numberOf(entry, "qtDec");
    key.caption = baseCaption(entry);
    return key;
}

bool drawsRoundedCells(const QString &model)
{
    // An exact, case-sensitive name match; any other model never gets rounded side cells, whatever
    // its file says.
    static const QStringList models { "BX361", "BX397", "BX443", "BX420", "BX401", "BX368" };
    return models.contains(model);
}

keyLayoutSideCell readSideCell(const cJSON *entry, bool roundedModel)
{
    keyLayoutSideCell cell;
    cell.posX = numberOf(entry, "PosX");
    cell.posY = numberOf(entry, "PosY");
    cell.width = numberOf(entry, "Width");
    cell.height = numberOf(entry, "Height");
    cell.index = numberOf(entry, "Index");
    cell.validStatus = numberOf(entry, "validStatus");
    // All three conditions must hold, so an invalid cell (validStatus 0) is drawn square even on a
    // listed model.
    cell.rounded = roundedModel && numberOf(entry, "isDrawRounded") != 0 && cell.validStatus != 0;
    return cell;
}

void readHeader(const cJSON *root, keyLayoutHeader *header)
{
    // Without a Keyboard object the header is left as the caller passed it: present stays false
    // and the flags keep their defaults.
    const cJSON *keyboard = cJSON_GetObjectItem(root, "Keyboard");
    if (!cJSON_IsObject(keyboard))
        return;
    header->present = true;
    // A flag counts only when it is exactly 1; a value of 2 reads as false.
    header->sideLightHave = numberOf(keyboard, "sideLightHave") == 1;
    header->supportOnboard = numberOf(keyboard, "supportOnboard") == 1;
    header->specialEnterKey = numberOf(keyboard, "specialEnterKey") == 1;
    if (header->specialEnterKey)
        header->specialEnterKeyShape = numberOf(keyboard, "specialEnterKeyShape");
    header->showOnboardSelect = numberOf(keyboard, "showOnboardSelect") == 1;
    // This overwrites the hidDeviceType carried in from the caller, and a header without the
    // member gives 0.
    header->hidDeviceType = numberOf(keyboard, "hidDeviceType");
}

void readRow(const cJSON *entries, int rowNumber, const QString &model, int languageNum, keyLayoutInfo *layout)
{
    int column = 0;
    // The column counts every entry, gaps included, so a key's grid place matches its position in
    // the file row.
    for (const cJSON *entry = entries->child; entry; entry = entry->next, ++column) {
        if (rowNumber == 0) {
            // Side cells of row 0 have no column limit; every entry is kept.
            layout->sideCells.append(readSideCell(entry, drawsRoundedCells(model)));
        } else if (rowNumber == 7) {
            // Every entry of row 7 replaces the one before, so the last one is the special key,
            // with its own index as the column.
            layout->specialKey = readKey(entry, 6, column);
            layout->hasSpecialKey = true;
        } else if (column < kGridColumns) {
            keyLayoutKey key = readKey(entry, rowNumber - 1, column);
            key.caption = keyCaption(key.dec, key.caption, languageNum);
            layout->keys.append(key);
        }
    }
}

} // namespace

bool isSafeModelName(const QString &model)
{
    // Only ASCII letters, digits, '_' and '-' pass, from 1 to 64 characters. Because '.' and '/'
    // are refused, the name can never add a folder to the path: "BX432" passes, "../x" fails.
    if (model.isEmpty() || model.size() > 64)
        return false;
    for (const QChar c : model) {
        const bool safe
            = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!safe)
            return false;
    }
    return true;
}

QString fileName(const QString &model)
{
    // For example, "BX432" gives "KeyInfo_BX432.config".
    return QStringLiteral("KeyInfo_") + model + QStringLiteral(".config");
}

QString filePath(const QString &model, bool userConfig, const QString &resourcesPath)
{
    if (!isSafeModelName(model))
        return QString();
    if (userConfig)
        return resourcesPath + QStringLiteral("/configDir/") + fileName(model);
    return QStringLiteral(":/images/configDir/") + fileName(model);
}

namespace {
bool readLayoutFile(const QString &path, QByteArray *text)
{
    initKeyLayoutResources();
    QFile file(path);
    // An empty path means the model name was refused; it is caught before open, and the log line
    // says so instead of printing an empty path.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize) {
        qCDebug(lcKeys).noquote() << "------------------------ loadKeyboardInfo => fp == NULL -------------------------"
                                  << (path.isEmpty() ? QStringLiteral("(model name refused)") : path);
        return false;
    }
    *text = file.read(kMaxFileSize);
    return true;
}
} // namespace

bool loadKeyboardInfo(const QString &model, bool userConfig, const QString &resourcesPath, QByteArray *text)
{
    return readLayoutFile(filePath(model, userConfig, resourcesPath), text);
}

bool loadBuiltInFile(const QString &fileName, QByteArray *text)
{
    return readLayoutFile(QStringLiteral(":/images/configDir/") + fileName, text);
}

bool parseKeyboardInfo(const QByteArray &text, const QString &model, int languageNum, keyLayoutInfo *layout)
{
    // cJSON stops at the end of the top-level value and ignores what follows.
    const JsonPtr root(cJSON_ParseWithLength(text.constData(), size_t(text.size())));
    if (!cJSON_IsObject(root.get()))
        return false;

    // The result is built in a local and copied to *layout only on success, which is how a failed
    // parse leaves *layout untouched.
    keyLayoutInfo result;
    // The caller's hidDeviceType is carried over, so a file without a Keyboard header keeps it.
    result.header.hidDeviceType = layout->header.hidDeviceType;
    readHeader(root.get(), &result.header);
    // Row 00 holds side cells and is read only when the header says the model has them.
    const int firstRow = result.header.sideLightHave ? 0 : 1;
    // Row 07, the round special key, is read only for BX432; other models never get hasSpecialKey.
    const int lastRow = model == QLatin1String("BX432") ? 7 : 6;
    for (int row = firstRow; row <= lastRow; ++row) {
        // Row 3 gives "EveryKeyInfo_Row03"; the single "0" prefix works because every row number
        // here is a single digit. A missing or non-array row is skipped.
        const QByteArray name = "EveryKeyInfo_Row0" + QByteArray::number(row);
        const cJSON *entries = cJSON_GetObjectItem(root.get(), name.constData());
        if (cJSON_IsArray(entries))
            readRow(entries, row, model, languageNum, &result);
    }
    *layout = result;
    return true;
}

bool parseKeyRows(const QByteArray &text, QVector<keyLayoutKey> *keys)
{
    // Unlike parseKeyboardInfo, this reads no header and applies no caption overrides, and it
    // always reads rows 01 to 06.
    const JsonPtr root(cJSON_ParseWithLength(text.constData(), size_t(text.size())));
    if (!cJSON_IsObject(root.get()))
        return false;
    QVector<keyLayoutKey> result;
    for (int row = 1; row <= kGridRows; ++row) {
        const QByteArray name = "EveryKeyInfo_Row0" + QByteArray::number(row);
        const cJSON *entries = cJSON_GetObjectItem(root.get(), name.constData());
        if (!cJSON_IsArray(entries))
            continue;
        int column = 0;
        for (const cJSON *entry = entries->child; entry && column < kGridColumns; entry = entry->next, ++column)
            result.append(readKey(entry, row - 1, column));
    }
    *keys = result;
    return true;
}

} // namespace keylayout
