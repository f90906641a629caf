// The mouse layout file of a mouse model: where the button labels sit
// around the mouse picture and where the LED cells of the light zones sit.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// One button label: its leader line (first point, elbow, end beside the
// label), label slot, key code and English caption.
struct mouseButtonInfo
{
    int PosX01 = 0;
    int PosY01 = 0;
    int PosX02 = 0;
    int PosY02 = 0;
    int PosX03 = 0;
    int PosY03 = 0;
    int Index = 0; // label slot 0-7
    int Dec = 0; // key code of the button's assignment
    int qtDec = 0;
    char Character[64] = {}; // always NUL-terminated; a longer caption is cut
};

// One LED cell of the lighting page; PosX/PosY -1 and size 0 for a
// placeholder (validStatus 0).
struct mouseLedInfo
{
    int PosX = 0;
    int PosY = 0;
    int Width = 0;
    int Height = 0;
    int Index = 0; // LED number 1-18
    int validStatus = 0;
    int SidePosition = 0; // 0 around, 1 scroll, 2 logo, 3 none
};

struct mouseLayoutInfo
{
    // The header's values, or the pages' own until a file gives them.
    int showInfoTextWidth = 110;
    int showInfoTextHeight = 20;
    int supportEnableXY = 1;
    QList<mouseButtonInfo> buttons; // file order
    QMap<int, mouseButtonInfo> buttonsByIndex; // a later entry replaces an earlier one
    QList<mouseLedInfo> leds; // file order: list position i is LED i of the light engine
};

// Reading a mouse model's layout, a built-in JSON resource
// (":/images/configDir/mouseInfo_<model>.config"). Member names match in
// any letter case. Every key a page uses must be present with its type in
// every object that is there; a file that lacks one is refused whole rather
// than read with made-up values.
//
// Model names come from devices: one that is not made of safe characters
// names no file and reads as a missing layout.
namespace mouselayout {
QString fileName(const QString &model);
// The whole file; false, with a logged line, when there is none.
bool loadMouseInfo(const QString &model, QByteArray *text);
// Fills *layout from the text (what the file lacks keeps *layout's start
// values); false and *layout untouched when the text is not JSON or lacks
// a key.
bool parseMouseInfo(const QByteArray &text, mouseLayoutInfo *layout);
} // namespace mouselayout
