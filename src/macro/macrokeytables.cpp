// The key tables of macro recording.
#include "macrokeytables.h"

#include "keys/keylayout.h"
#include "macro/macrolog.h"

#include <QDebug>

// The layout is parsed into a local vector first, so a parse failure returns before either map
// changes. On success, entries are inserted over existing ones without clearing the maps.
bool macroKeyTables::loadText(const QByteArray &layoutText)
{
    QVector<keyLayoutKey> keys;
    if (!keylayout::parseKeyRows(layoutText, &keys))
        return false;
    for (const keyLayoutKey &key : qAsConst(keys)) {
        if (key.dec == -10) // Fn sends nothing of its own
            continue;
        // The key with device code 52 gets the caption "' \"" in place of its layout caption.
        names.insert(key.qtDec, key.dec == 52 ? QStringLiteral("' \"") : key.caption);
        decs.insert(key.qtDec, key.dec);
    }
    const struct
    {
        int qtDec;
        const char *caption;
        int dec;
    } extraKeys[] = { { 226, "\\|", 100 }, { 981, "￥|-", 137 }, { 984, "\\-", 135 }, { 986, "無変換", 139 },
        { 987, "変換", 138 }, { 988, "カタカナ/ひらかな", 136 } };
    // The fixed entries are inserted after the layout keys, so for a qtDec both share, the fixed
    // caption and code win.
    for (const auto &extra : extraKeys) {
        names.insert(extra.qtDec, QString::fromUtf8(extra.caption));
        decs.insert(extra.qtDec, extra.dec);
    }
    return true;
}

bool macroKeyTables::loadBuiltIn(const QString &fileName)
{
    QByteArray text;
    if (!keylayout::loadBuiltInFile(fileName, &text)) // logs the missing file
        return false;
    if (!loadText(text)) {
        qCDebug(lcMacro) << "macro key tables:" << fileName << "does not parse";
        return false;
    }
    qCDebug(lcMacro) << "----------------------- *** Load Over *** ------------------------";
    return true;
}
