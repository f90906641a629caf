// The key tables of macro recording: captured key code -> caption and device code.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Whatever device is connected, recorded keys are named and coded as on one
// full-size keyboard's layout; keys of other countries' boards that it
// lacks come from six fixed entries, which win over the file.
struct macroKeyTables
{
    QMap<int, QString> names; // qtDec -> caption
    QMap<int, int> decs; // qtDec -> device key code (Dec)

    // Fills both tables from a layout text; false, tables untouched, when
    // it does not parse.
    bool loadText(const QByteArray &layoutText);
    // Reads a built-in layout (the recording keyboard's unless told
    // otherwise); false, tables untouched, when it is missing or broken, so
    // the next showing of the page tries again.
    bool loadBuiltIn(const QString &fileName = QStringLiteral("KeyInfo_BX427.config"));
};
