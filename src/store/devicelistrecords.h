// Records of the device lists: known keyboard models and supported devices.
#pragma once

#include <cstdint>

// One model of hidList.xml: what the program knows of a keyboard model.
struct hidListInfo
{
    char hidType[64] = {};
    char addTime[64] = {};
    int32_t transparentImg = 0;
    int32_t SizeWidth = 0;
    int32_t SizeHeight = 0;
    int32_t LanguageNum = 0;
    char hidName[128] = {};
    int32_t keyNum = 0;
    char productName[128] = {};
    char likeName[128] = {};
};

// One vendor/product id pair of hidListSupport.xml; ids stay hexadecimal
// text ("0C45") until device listing parses them.
struct supportHidInfo
{
    char hidType[64] = {};
    char addTime[64] = {};
    char Vid[16] = {};
    char Pid[16] = {};
    int32_t type = 0;
    char nucName[128] = {};
};
