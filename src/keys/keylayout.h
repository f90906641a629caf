// The key-layout file of a keyboard model: where it is and what its text holds.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// One entry of the rows 01 to 07: a key rectangle in picture pixels (without
// the picture's margin), its code and caption. A gap entry has no size.
struct keyLayoutKey
{
    int row = 0; // grid row: layout row - 1 (6 for the special key of row 07)
    int column = 0; // index of the entry in its row, gaps counted
    int posX = 0;
    int posY = 0;
    int width = 0;
    int height = 0;
    int dec = 0;
    int qtDec = 0;
    QString caption;

    bool isVisible() const { return width > 0 && height > 0; }
};

// One entry of row 00.
struct keyLayoutSideCell
{
    int posX = 0;
    int posY = 0;
    int width = 0;
    int height = 0;
    int index = 0;
    int validStatus = 0;
    bool rounded = false;
};

// What the keyboard picture takes from the header `Keyboard`.
struct keyLayoutHeader
{
    bool present = false;
    bool sideLightHave = false;
    bool supportOnboard = false;
    bool specialEnterKey = false;
    bool showOnboardSelect = false;
    int specialEnterKeyShape = 0;
    int hidDeviceType = 1;
};

struct keyLayoutInfo
{
    keyLayoutHeader header;
    QVector<keyLayoutKey> keys; // rows 01 to 06 in file order, at most 22 per row
    QVector<keyLayoutSideCell> sideCells;
    bool hasSpecialKey = false;
    keyLayoutKey specialKey;
};

// Reading a model's key layout.
//
// The built-in layouts are not strict JSON, and the reader accepts what they
// hold: numbers with leading zeros and "-0", a member name given twice (the
// first counts), member names in any letter case, and text after the closing
// brace. A missing number reads as 0, a missing text as empty. Entries past
// the 22nd of a row are dropped, so nothing reaches past the 6 x 22 grid; a
// short row leaves its last grid places empty.
//
// Model names come from devices: one that is not made of safe characters
// names no file and reads as a missing layout.
namespace keylayout {
constexpr int kGridRows = 6;
constexpr int kGridColumns = 22;

bool isSafeModelName(const QString &model);
QString fileName(const QString &model);
// The built-in file (":/images/configDir/"), or with userConfig the file of
// the override folder below resourcesPath. Empty for an unsafe model name.
QString filePath(const QString &model, bool userConfig, const QString &resourcesPath);
// The whole file; false, with a logged line, when it is missing or unreadable.
bool loadKeyboardInfo(const QString &model, bool userConfig, const QString &resourcesPath, QByteArray *text);
// A built-in file of ":/images/configDir/" by its name; false, with the
// logged line, when there is none.
bool loadBuiltInFile(const QString &fileName, QByteArray *text);
// Fills *layout from the text; false and *layout untouched when the text is
// not JSON. languageNum picks the captions of a model's keyboard language.
bool parseKeyboardInfo(const QByteArray &text, const QString &model, int languageNum, keyLayoutInfo *layout);
// The keys of rows 01 to 06 with their captions as written (double quotes
// dropped), for boards that name keys their own way; false and *keys
// untouched when the text is not JSON.
bool parseKeyRows(const QByteArray &text, QVector<keyLayoutKey> *keys);
} // namespace keylayout
