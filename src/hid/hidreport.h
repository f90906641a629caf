// The 64-byte report every command travels in.
#pragma once

#include <array>

#include <QByteArray>
#include <QString>

// Every report to or from a device is 64 bytes: byte 0 the report id, byte 1
// the command, bytes 2 to 4 sub-command, slot or index, byte 5 the payload
// length in most commands, the payload from byte 6. Unused bytes are 0.
constexpr int kHidReportSize = 64;
constexpr int kHidPayloadOffset = 6;
using hidReport = std::array<unsigned char, kHidReportSize>;

constexpr unsigned char kReportIdDefault = 0x01;
constexpr unsigned char kReportIdCollection6 = 0x06;

// "col06" in any letter case: the device's collection 6, whose reports carry
// report id 6.
bool pathHasCollectionMarker(const QString &path);

// Whether an enumerated interface is the one the program talks to: its path
// carries the interface marker "@2" or the collection marker "col06" (any
// case), or, when the path has neither (hidraw paths), the system reports
// interface number 2. Listing and hot-plug polling both count with this.
bool hidInterfaceQualifies(const QString &path, int interfaceNumber);

// 0x06 on collection-6 paths, else 0x01.
unsigned char reportIdForPath(const QString &path);

// The ASCII text of a report: from byte 6 up to the first zero byte or the
// end of the report (at most 58 characters). length is what was read.
QByteArray reportText(const unsigned char *report, int length = kHidReportSize);

// A vendor or product id of the supported-device list ("0C45", "0c45"):
// read as hexadecimal; a text that does not parse counts as 0.
int parseHexId(const char *text);

// A zero-filled 64-byte copy of what a read returned (count clamped to 64).
QByteArray zeroFilledReport(const unsigned char *data, int count);
