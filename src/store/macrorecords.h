// Records of macros and their events.
#pragma once

#include <cstdint>

// One macro event: an `item` of a macro in the macro file or of a bound
// macro in a profile. The down and up items of one press share their mark
// (16 lowercase hexadecimal digits); delay is in milliseconds, type "key" or
// "mouse", operateExplain "down" or "up". Copied by value; the caller owns
// lists of them.
struct macroEventInfo
{
    char mark[64] = {};
    char delay[16] = {};
    char type[16] = {};
    char keyCode[16] = {};
    char codeName[64] = {};
    char operateExplain[64] = {};
};

// A macro's index and name, as the macro list shows it.
struct macroInfo
{
    int32_t index = 0;
    char name[48] = {};
};
