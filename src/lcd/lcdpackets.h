// Pixels and HID packets of the keyboard's LCD screen: the picture stream
// and the acknowledged image (0x24) and firmware (0x23) packets.
#pragma once

#include <QByteArray>

#include "hid/hidreport.h"

class QImage;

// The screen takes three bytes a pixel, row by row from the top left: the
// RGB565 value high byte first, then 0xFF. One stream may hold at most
// kLcdStreamBytes bytes, which bounds the screen sizes the program accepts.
constexpr int kLcdStreamBytes = 160000;
constexpr int kLcdMaxPixels = kLcdStreamBytes / 3; // 53,333
constexpr int kLcdPacketDataBytes = 48;
constexpr int kLcdEndPacketIndex = 0xFFFF;
constexpr unsigned char kLcdImageLengthFull = 0x34; // byte 5 of a full image packet
constexpr unsigned char kLcdFirmwareLength = 0x32;

// A screen size the program can convert for: both sides positive and the
// stream within kLcdStreamBytes.
bool lcdScreenSizeFits(int width, int height);

// The three bytes of one pixel.
void lcdPixelBytes(unsigned char red, unsigned char green, unsigned char blue, unsigned char out[3]);

// The image's pixel stream (width x height x 3 bytes); empty for a null
// image or one larger than a stream may be.
QByteArray lcdPixelStream(const QImage &image);

// Packets a stream of length bytes needs: length / 48 rounded up.
int lcdPacketCount(int length);

// A data packet of an acknowledged transfer: command, byte 2, the index
// big-endian in bytes 3 and 4, byte 5 as given, the count (at most 48)
// data bytes inverted from byte 6 and, for a full packet of 48, two random
// numbers 1 to 200 in bytes 54 and 55 (the device checks for them).
hidReport lcdDataPacket(
    unsigned char command, unsigned char sub, int index, unsigned char lengthByte, const char *data, int count);

// Packet index of an image stream: bytes 48 x index on, byte 5 0x34 for a
// full packet and the data count + 2 for a shorter last one, bytes 56 and 57 the frame count and frame index. An index
// past the stream gives an empty data packet.
hidReport lcdImagePacket(const QByteArray &stream, int index, int target, int frameCount, int frameIndex);

// The packet that closes a stream: index 0xFFFF, no data.
hidReport lcdEndPacket(unsigned char command, unsigned char sub, unsigned char lengthByte);

// The setting command 0x20: item 0 brightness, 1 colour, 2 animation speed;
// the value (or red), green and blue go out as their low 8 bits.
hidReport lcdSettingPacket(int item, int value, int green = 0, int blue = 0);

// Percent of a transfer of frameCount streams of total packets each, once
// packet sent (counted from 1) of stream frameIndex went out, truncated:
// the bar runs once from 0 to 100 over all frames. 0 for bad counts.
int lcdProgressPercent(int sent, int total, int frameCount, int frameIndex);
