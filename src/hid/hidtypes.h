// Records of listed devices and their identification.
#pragma once

#include <QMap>
#include <QMetaType>
#include <QString>

#include <cstdint>

// One listed device, copied by value; hidPath is the key of every
// per-device map of the program.
struct hidStructInfo
{
    int32_t vid = 0;
    int32_t pid = 0;
    char hidPath[256] = {};
    char manufacturer[64] = {};
    char product[64] = {};
    char hidName[128] = {};
    char idCode[128] = {};
    int32_t type = 0; // 0 keyboard, 1 mouse
};
Q_DECLARE_METATYPE(hidStructInfo)

// A device's identification from its 0x0D reply.
struct hidFirmwareInfo
{
    char section0[64] = {};
    char section1[64] = {};
    char section2[64] = {};
    char section3[64] = {};
    char hidName[128] = {};
    char version[64] = {};
    char hidPath[256] = {};
    char reserved[64] = {};
};
Q_DECLARE_METATYPE(hidFirmwareInfo)

// Identification line per device: "3-NUC01KBZV,BX427" -> "V1.0.0---2022/7/5 10:20:30".
using firmwareInfoMap = QMap<QString, QString>;
