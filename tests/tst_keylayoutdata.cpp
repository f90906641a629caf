// The built-in key layouts of every keyboard of the device list, checked
// against the file form and against what the picture, the lighting, the
// default custom-light lists and on-board editing take from them.
#include "app/ddatamanager.h"
#include "app/resources.h"
#include "keys/keylayout.h"
#include "store/xmlinterface.h"
#include "testsupport.h"

#include <cjson/cJSON.h>

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <memory>

namespace {

struct JsonDeleter
{
    void operator()(cJSON *json) const { cJSON_Delete(json); }
};

using Cell = std::tuple<int, int, int>; // key code, grid row, grid column

// Letters and punctuation of the "Alphabets" list of every default file but
// the 34-key one.
const QVector<Cell> kLetterCells { { 20, 2, 1 }, { 26, 2, 2 }, { 8, 2, 3 }, { 21, 2, 4 }, { 23, 2, 5 }, { 28, 2, 6 },
    { 24, 2, 7 }, { 12, 2, 8 }, { 18, 2, 9 }, { 19, 2, 10 }, { 47, 2, 11 }, { 48, 2, 12 }, { 49, 2, 14 }, { 4, 3, 2 },
    { 22, 3, 3 }, { 7, 3, 4 }, { 9, 3, 5 }, { 10, 3, 6 }, { 11, 3, 7 }, { 13, 3, 8 }, { 14, 3, 9 }, { 15, 3, 10 },
    { 51, 3, 11 }, { 52, 3, 12 }, { 29, 4, 2 }, { 27, 4, 3 }, { 6, 4, 4 }, { 25, 4, 5 }, { 5, 4, 6 }, { 17, 4, 7 },
    { 16, 4, 8 }, { 54, 4, 9 }, { 55, 4, 10 }, { 56, 4, 11 } };
const QVector<Cell> kKeypad34Cells { { 95, 2, 3 }, { 96, 2, 4 }, { 97, 2, 5 }, { 92, 3, 3 }, { 93, 3, 4 }, { 94, 3, 5 },
    { 89, 4, 3 }, { 90, 4, 4 }, { 91, 4, 5 }, { 98, 5, 3 }, { 99, 5, 5 } };

// Up, Left, Down, Right of the "WASD+Arrows" list, at (row, up column):
// Up at (4, c), Left, Down, Right at (5, c - 1 .. c + 1).
QVector<Cell> arrowCells(int upColumn, int upRow = 4)
{
    return { { 82, upRow, upColumn }, { 80, upRow + 1, upColumn - 1 }, { 81, upRow + 1, upColumn },
        { 79, upRow + 1, upColumn + 1 } };
}

// The cells the default custom-light file of a model's key count colours.
QVector<Cell> defaultListCells(const QString &model, int keyNum)
{
    if (model == "BX372")
        return {};
    if (keyNum == 34)
        return kKeypad34Cells + arrowCells(1);
    if (keyNum == 61)
        return kLetterCells;
    if (keyNum == 68 || keyNum == 69 || keyNum == 84 || keyNum == 81 || (keyNum == 82 && model == "BX348")
        || keyNum == 97 || keyNum == 98 || keyNum == 99)
        return kLetterCells + arrowCells(14);
    if (keyNum == 82 || keyNum == 83)
        return kLetterCells + arrowCells(15);
    return kLetterCells + arrowCells(16);
}

// The columns the Musical Rhythm bands cover for a key count.
int musicColumns(int keyNum)
{
    static const QMap<int, int> widths { { 34, 7 }, { 61, 15 }, { 62, 15 }, { 63, 15 }, { 65, 15 }, { 68, 16 },
        { 69, 16 }, { 84, 16 }, { 81, 17 }, { 82, 17 }, { 83, 17 }, { 87, 18 }, { 88, 18 }, { 91, 18 }, { 97, 19 },
        { 98, 19 }, { 99, 19 } };
    return widths.value(keyNum, 22);
}

// Valid side cells the side Wave palette of a model colours.
int paletteCells(const QString &model)
{
    static const QMap<QString, int> cells { { "BX349", 49 }, { "BX390", 45 }, { "BX424", 45 }, { "BX409", 45 },
        { "BX307", 45 }, { "BX403", 41 }, { "BX434", 33 }, { "BX372", 23 }, { "BX413", 26 } };
    return cells.value(model, -1);
}

// Side LEDs the keyboard's colour frame carries.
int sideFrameCells(const QString &model)
{
    static const QMap<QString, int> cells { { "BX349", 49 }, { "BX390", 45 }, { "BX424", 45 }, { "BX409", 45 },
        { "BX307", 45 }, { "BX403", 41 }, { "BX345", 50 }, { "BX404", 50 }, { "BX434", 50 } };
    return cells.value(model, 33);
}

int deviceKind(const QString &model)
{
    if (QStringList { "BX326", "BX413", "BX415", "BX455", "BX459" }.contains(model))
        return 3;
    return model == "BX372" ? 2 : 1;
}

// Models with an on-board layout page, and those of device kind 3.
bool supportsOnboard(const QString &model)
{
    static const QStringList models { "BX403", "BX404", "BX345", "BX455", "BX434", "BX307", "BX409", "BX432", "BX413",
        "BX348", "BX415", "BX352", "BX372" };
    return models.contains(model) || deviceKind(model) == 3;
}

QStringList memberNames(const cJSON *object)
{
    QStringList names;
    for (const cJSON *item = object ? object->child : nullptr; item; item = item->next)
        names << QString::fromUtf8(item->string);
    return names;
}

} // namespace

class tst_KeyLayoutData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyKeyboardHasALayout();
    void fileForm_data();
    void fileForm();
    void keys_data();
    void keys();
    void sideLight_data();
    void sideLight();
    void modelKeys();
    void picture_data();
    void picture();
    void pictureLegendsShareOneSize_data();
    void pictureLegendsShareOneSize();

private:
    void addModelRows();
    keyLayoutInfo layoutOf(const QString &model);

    QList<hidListInfo> m_keyboards;
    ScopedDataHome m_home;
};

void tst_KeyLayoutData::initTestCase()
{
    initZevrinResources();
    m_keyboards = testsupport::builtInKeyboards();
}

void tst_KeyLayoutData::everyKeyboardHasALayout()
{
    QCOMPARE(m_keyboards.size(), 19);
    for (const hidListInfo &info : m_keyboards) {
        QByteArray text;
        QVERIFY2(keylayout::loadKeyboardInfo(info.hidName, false, QString(), &text), info.hidName);
    }
}

void tst_KeyLayoutData::addModelRows()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("keyNum");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("transparentCaps");
    for (const hidListInfo &info : m_keyboards)
        QTest::newRow(info.hidName) << QString(info.hidName) << int(info.keyNum)
                                    << QSize(info.SizeWidth, info.SizeHeight) << (info.transparentImg == 1);
}

keyLayoutInfo tst_KeyLayoutData::layoutOf(const QString &model)
{
    QByteArray text;
    keyLayoutInfo layout;
    if (keylayout::loadKeyboardInfo(model, false, QString(), &text))
        keylayout::parseKeyboardInfo(text, model, 31, &layout);
    return layout;
}

void tst_KeyLayoutData::fileForm_data()
{
    addModelRows();
}

// Member order, 22 entries in every key row, gap entries and the header
// values other readers depend on, read from the text itself.
void tst_KeyLayoutData::fileForm()
{
    QFETCH(QString, model);
    QFETCH(int, keyNum);
    QByteArray text;
    QVERIFY(keylayout::loadKeyboardInfo(model, false, QString(), &text));
    const std::unique_ptr<cJSON, JsonDeleter> root(cJSON_Parse(text.constData()));
    QVERIFY(root);

    const cJSON *header = cJSON_GetObjectItemCaseSensitive(root.get(), "Keyboard");
    QCOMPARE(memberNames(header),
        (QStringList { "KeyboardIntroduction", "sideLightHave", "supportOnboard", "specialEnterKey",
            "showOnboardSelect", "specialEnterKeyShape", "sideLightNum", "hidDeviceType", "flag" }));
    QCOMPARE(QString(cJSON_GetObjectItem(header, "KeyboardIntroduction")->valuestring), QString("%1Key").arg(keyNum));
    const bool sideLight = cJSON_GetObjectItem(header, "sideLightHave")->valueint == 1;
    QStringList rows { "Keyboard" };
    if (sideLight)
        rows << "EveryKeyInfo_Row00";
    for (int row = 1; row <= 7; ++row)
        rows << QString("EveryKeyInfo_Row0%1").arg(row);
    QCOMPARE(memberNames(root.get()), rows);
    const cJSON *side = cJSON_GetObjectItem(root.get(), "EveryKeyInfo_Row00");
    QCOMPARE(cJSON_GetObjectItem(header, "sideLightNum")->valueint, cJSON_GetArraySize(side));

    const QStringList keyMembers { "PosX", "PosY", "Width", "Height", "Dec", "qtDec", "Character" };
    for (int row = 1; row <= 7; ++row) {
        const cJSON *entries = cJSON_GetObjectItem(root.get(), QByteArray("EveryKeyInfo_Row0") + char('0' + row));
        if (row < 7)
            QCOMPARE(cJSON_GetArraySize(entries), 22);
        for (const cJSON *entry = entries->child; entry; entry = entry->next) {
            QCOMPARE(memberNames(entry), keyMembers);
            if (cJSON_GetObjectItem(entry, "PosX")->valueint != -1)
                continue;
            QCOMPARE(cJSON_GetObjectItem(entry, "PosY")->valueint, -1);
            QCOMPARE(cJSON_GetObjectItem(entry, "Width")->valueint * cJSON_GetObjectItem(entry, "Height")->valueint, 0);
            QCOMPARE(cJSON_GetObjectItem(entry, "Dec")->valueint, 0);
            QCOMPARE(QString(cJSON_GetObjectItem(entry, "Character")->valuestring), QString("-"));
        }
    }
    const QStringList withRounding { "PosX", "PosY", "Width", "Height", "Index", "validStatus", "isDrawRounded",
        "SidePosition", "Mark" };
    QStringList withoutRounding = withRounding;
    withoutRounding.removeOne("isDrawRounded");
    int index = 1;
    for (const cJSON *cell = side ? side->child : nullptr; cell; cell = cell->next, ++index) {
        const QStringList names = memberNames(cell);
        QVERIFY2(names == withRounding || names == withoutRounding, qPrintable(names.join(' ')));
        QCOMPARE(cJSON_GetObjectItem(cell, "Index")->valueint, index);
    }
}

void tst_KeyLayoutData::keys_data()
{
    addModelRows();
}

void tst_KeyLayoutData::keys()
{
    QFETCH(QString, model);
    QFETCH(int, keyNum);
    QFETCH(QSize, picture);
    const keyLayoutInfo layout = layoutOf(model);
    QCOMPARE(layout.keys.size(), keylayout::kGridRows * keylayout::kGridColumns);

    QMap<int, keyLayoutKey> byCode;
    QVector<QRect> caps;
    QSet<int> virtualKeys;
    const QRect inside(QPoint(0, 0), picture);
    const int columns = musicColumns(keyNum);
    for (const keyLayoutKey &key : layout.keys) {
        if (key.posX == -1)
            continue;
        const QString what = QString("%1 (%2) at %3/%4").arg(key.caption).arg(key.dec).arg(key.row).arg(key.column);
        QVERIFY2(
            key.isVisible() && inside.contains(QRect(key.posX, key.posY, key.width, key.height)), qPrintable(what));
        QVERIFY2(!byCode.contains(key.dec), qPrintable("repeated " + what));
        const QRect cap(key.posX, key.posY, key.width, key.height);
        for (const QRect &other : caps)
            QVERIFY2(!other.intersects(cap), qPrintable(what + " covers another key"));
        caps << cap;
        byCode.insert(key.dec, key);
        QVERIFY2(key.column < columns, qPrintable(what));
        if (model == "BX372")
            QVERIFY2(key.column >= 18, qPrintable(what));
        // The macro editor and key capture map virtual keys back to codes.
        if (key.dec != -10 && key.dec != 251) {
            QVERIFY2(key.qtDec > 0 && !virtualKeys.contains(key.qtDec), qPrintable(what));
            virtualKeys.insert(key.qtDec);
        }
    }
    QCOMPARE(byCode.size(), keyNum);
    if (byCode.contains(40))
        QCOMPARE(byCode[40].qtDec, 999);
    if (byCode.contains(88))
        QCOMPARE(byCode[88].qtDec, 998);
    for (int letter = 4; letter <= 29; ++letter)
        if (byCode.contains(letter))
            QCOMPARE(byCode[letter].qtDec, 'A' + letter - 4);

    for (const auto &[dec, row, column] : defaultListCells(model, keyNum)) {
        const keyLayoutKey key = byCode.value(dec);
        QVERIFY2(byCode.contains(dec) && key.row == row && key.column == column,
            qPrintable(QString("code %1 belongs at %2/%3").arg(dec).arg(row).arg(column)));
    }
}

void tst_KeyLayoutData::sideLight_data()
{
    addModelRows();
}

void tst_KeyLayoutData::sideLight()
{
    QFETCH(QString, model);
    const keyLayoutInfo layout = layoutOf(model);
    QCOMPARE(layout.header.hidDeviceType, deviceKind(model));
    QCOMPARE(layout.header.supportOnboard, supportsOnboard(model));
    QCOMPARE(layout.header.sideLightHave, !layout.sideCells.isEmpty());

    int valid = 0;
    for (const keyLayoutSideCell &cell : layout.sideCells) {
        valid += cell.validStatus == 1;
        QVERIFY(cell.width > 0 && cell.height > 0);
    }
    if (paletteCells(model) >= 0)
        QCOMPARE(valid, paletteCells(model));
    QVERIFY2(layout.sideCells.size() <= sideFrameCells(model), qPrintable(QString::number(layout.sideCells.size())));
}

void tst_KeyLayoutData::modelKeys()
{
    const keyLayoutInfo keypad = layoutOf("BX352");
    QSet<int> codes;
    for (const keyLayoutKey &key : keypad.keys)
        codes.insert(key.dec);
    for (int dec : { -10, 251, 41, 38, 39 })
        QVERIFY2(codes.contains(dec), qPrintable(QString::number(dec)));

    QByteArray text;
    QVERIFY(keylayout::loadKeyboardInfo("BX432", false, QString(), &text));
    const std::unique_ptr<cJSON, JsonDeleter> root(cJSON_Parse(text.constData()));
    QCOMPARE(cJSON_GetArraySize(cJSON_GetObjectItem(root.get(), "EveryKeyInfo_Row07")), 1);
    const keyLayoutInfo special = layoutOf("BX432");
    QVERIFY(special.hasSpecialKey);
    QCOMPARE(special.specialKey.dec, 8889);
    QVERIFY(QRect(0, 0, 521, 210)
                .contains(QRect(special.specialKey.posX, special.specialKey.posY, special.specialKey.width,
                    special.specialKey.height)));
}

void tst_KeyLayoutData::picture_data()
{
    addModelRows();
}

// The picture beside the program has the model's size, and its caps are
// holes exactly where the device list says the lights are drawn beneath it.
void tst_KeyLayoutData::picture()
{
    QFETCH(QString, model);
    QFETCH(QSize, picture);
    QFETCH(bool, transparentCaps);
    const QImage image(DDataManager::getResourcesPath() + "/images/hidImages/Keyboard_" + model + ".png");
    QCOMPARE(image.size(), picture);
    for (const keyLayoutKey &key : layoutOf(model).keys) {
        if (!key.isVisible())
            continue;
        // The corner of the cap's face, clear of the legend.
        const int alpha = qAlpha(image.pixel(key.posX + 4, key.posY + 3));
        QVERIFY2(transparentCaps ? alpha == 0 : alpha == 255, qPrintable(key.caption));
    }
}

void tst_KeyLayoutData::pictureLegendsShareOneSize_data()
{
    addModelRows();
}

// The legends printed on the picture's caps are all of one size: "F10" as
// tall as "F9" beside it, "Esc" as tall as "1". Measured on the legends of
// capitals, digits and small letters without descenders, whose ink stands
// from the base line to the height of a capital.
void tst_KeyLayoutData::pictureLegendsShareOneSize()
{
    QFETCH(QString, model);
    const QImage image(DDataManager::getResourcesPath() + "/images/hidImages/Keyboard_" + model + ".png");
    QVERIFY(!image.isNull());
    const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9 ]+$"));
    const QRegularExpression descender(QStringLiteral("[gjpqyJQ]"));
    // Their legends are arrows.
    const QStringList arrows { "Up", "Down", "Left", "Right" };
    QMap<int, QStringList> heights; // ink height in pixels: the legends so tall
    for (const keyLayoutKey &key : layoutOf(model).keys) {
        if (!key.isVisible() || key.posX < 0 || !plain.match(key.caption).hasMatch()
            || descender.match(key.caption).hasMatch() || arrows.contains(key.caption))
            continue;
        // The cap's face, inside its rim and front.
        const QRect face = QRect(key.posX, key.posY, key.width, key.height).adjusted(2, 1, -2, -4) & image.rect();
        // A row is inked where its legend pixels add up to half a pixel or
        // more: a thin stem drawn across two columns counts, a faint edge does
        // not. The caps and their rims are darker than 100 grey, the legends
        // light.
        int top = -1;
        int bottom = -1;
        for (int y = face.top(); y <= face.bottom(); ++y) {
            double ink = 0;
            for (int x = face.left(); x <= face.right(); ++x) {
                // Over a cut-out cap the legend's edges are drawn translucent.
                const QRgb pixel = image.pixel(x, y);
                ink += qAlpha(pixel) / 255.0 * qMax(0, qGray(pixel) - 100) / 128.0;
            }
            if (ink >= 0.5) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
        if (top >= 0) // a space bar has no legend
            heights[bottom - top + 1] << key.caption;
    }
    QVERIFY(!heights.isEmpty());
    QStringList sizes;
    for (auto it = heights.cbegin(); it != heights.cend(); ++it)
        sizes << QStringLiteral("%1 px: %2").arg(it.key()).arg(it.value().join(", "));
    QVERIFY2(heights.size() == 1, qPrintable("\n" + sizes.join('\n')));
}

QTEST_GUILESS_MAIN(tst_KeyLayoutData)
#include "tst_keylayoutdata.moc"
