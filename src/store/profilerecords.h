// Records of a profile: header, key items, lights, DPI and settings.
#pragma once

#include <cstdint>

// Plain records of the profile file's elements, copied by value and owned by
// the caller. Text fields are filled through copyFixedText: a longer
// attribute is cut to the field and always NUL-terminated.

// Header of one profile (the attributes of a `config` element).
struct proFileInfo
{
    char index[8] = {};
    char name[128] = {};
    char proFileAppName[256] = {};
    char proFileAppIco[256] = {};
};

// One key's assignment: an `item` under the profile's `macro` element.
// operateType "1" plays the macro whose index is Value.
struct customKeyInfo
{
    char keyCode[16] = {};
    char keyChar[64] = {};
    char operateType[8] = {};
    char repeatNum[8] = {};
    char mode[8] = {};
    char Value[5120] = {};
    // Set by the store when an attribute of the item was longer than its
    // field: the record is then not the item, and no reader acts on it.
    bool cut = false;
};

// One light configuration: an `item` under `light0`, `light1` or `light2`,
// filed by ledKeyboardOrSide and keyed within its zone by ledType.
struct colorInfoData
{
    int32_t ledKeyboardOrSide = 0;
    int32_t ledType = 0;
    int32_t ledBrightness = 0;
    int32_t ledSpeed = 0;
    int32_t ledModeR = 0;
    int32_t ledModeG = 0;
    int32_t ledModeB = 0;
    int32_t ledBgR = 0;
    int32_t ledBgG = 0;
    int32_t ledBgB = 0;
    int32_t ledDirection = 0;
    int32_t ledModeType = 0;
    int32_t ledOpenOrClose = 0;
    int32_t ledUpdate = 0;
};

// One DPI level: an `item` under `dpi`. The file writes `index` first; the
// record keeps selectStatus first.
struct dpiConfigInfo
{
    int32_t selectStatus = 0;
    int32_t index = 0;
    int32_t isXY = 0;
    int32_t dpiX = 0;
    int32_t dpiY = 0;
    int32_t dpiColorR = 0;
    int32_t dpiColorG = 0;
    int32_t dpiColorB = 0;
};

// One saved colour swatch: an `item` under `customColor`.
struct customColorInfo
{
    int32_t index = 0;
    int32_t actionStatus = 0;
    int32_t colorR = 0;
    int32_t colorG = 0;
    int32_t colorB = 0;
    int32_t transparentNum = 0;
};

// Header of one custom-light scheme: a `customLed` under `customLight`.
// isUsing is "Using" or "UnUsing"; usingFlagIndex is -1 when unused.
struct customLightInfo
{
    char index[16] = {};
    char name[64] = {};
    char isUsing[16] = {};
    int32_t usingFlagIndex = 0;
};

// One key of a custom-light scheme: its code, caption, row (indexX) and
// column (indexY) in the key layout, and its colour.
struct customLightKeyInfo
{
    char keyCode[16] = {};
    char codeName[64] = {};
    int32_t indexX = 0;
    int32_t indexY = 0;
    int32_t colorR = 0;
    int32_t colorG = 0;
    int32_t colorB = 0;
    int32_t transparentNum = 0;
};
