// Pixels and HID packets of the keyboard's LCD screen.
#include "lcdpackets.h"

#include <algorithm>
#include <cstdlib>

#include <QImage>

#include "hid/hidcommands.h"

namespace {
unsigned char randomByte()
{
    return static_cast<unsigned char>(std::rand() % 200 + 1);
}
} // namespace

bool lcdScreenSizeFits(int width, int height)
{
    // The product is taken in 64 bits, so sides such as 50000 x 50000 cannot overflow int before
    // being compared with kLcdMaxPixels.
    return width > 0 && height > 0 && qint64(width) * height <= kLcdMaxPixels;
}

void lcdPixelBytes(unsigned char red, unsigned char green, unsigned char blue, unsigned char out[3])
{
    // Packs RGB565 across the first two bytes: red 0xFF, green 0x80, blue 0x40 gives 0xFC then
    // 0x08, the value 0xFC08.
    out[0] = static_cast<unsigned char>((red & 0xF8) | (green >> 5));
    out[1] = static_cast<unsigned char>(((green << 3) & 0xE0) | (blue >> 3));
    out[2] = 0xFF;
}

QByteArray lcdPixelStream(const QImage &image)
{
    if (image.isNull() || !lcdScreenSizeFits(image.width(), image.height()))
        return QByteArray();
    // RGB888 gives R, G, B bytes in order; rows are read through constScanLine because a row may
    // be padded past width x 3.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray stream(rgb.width() * rgb.height() * 3, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(stream.data());
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar *line = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x, out += 3, line += 3)
            lcdPixelBytes(line[0], line[1], line[2], out);
    }
    return stream;
}

int lcdPacketCount(int length)
{
    // Rounds up: 100 bytes need (100 + 47) / 48 = 3 packets.
    return length <= 0 ? 0 : (length + kLcdPacketDataBytes - 1) / kLcdPacketDataBytes;
}

hidReport lcdDataPacket(
    unsigned char command, unsigned char sub, int index, unsigned char lengthByte, const char *data, int count)
{
    hidReport packet {};
    packet[0] = kReportIdDefault;
    packet[1] = command;
    packet[2] = sub;
    packet[3] = static_cast<unsigned char>((index >> 8) & 0xFF);
    packet[4] = static_cast<unsigned char>(index & 0xFF);
    packet[5] = lengthByte;
    // With count 0 (the end packet) the loop never runs, so data may be null there.
    count = std::clamp(count, 0, kLcdPacketDataBytes);
    for (int i = 0; i < count; ++i)
        packet[kHidPayloadOffset + i] = static_cast<unsigned char>(~static_cast<unsigned char>(data[i]));
    // Bytes 54 and 55 follow the 48 data bytes that start at byte 6, and only a full packet
    // carries them.
    if (count == kLcdPacketDataBytes) {
        packet[54] = randomByte();
        packet[55] = randomByte();
    }
    return packet;
}

hidReport lcdImagePacket(const QByteArray &stream, int index, int target, int frameCount, int frameIndex)
{
    const int start = index * kLcdPacketDataBytes;
    // A 100-byte stream at index 2 starts at 96, keeps 4 bytes and gets length byte 6; an index
    // past the end clamps to 0 bytes and length byte 2.
    const int count = std::clamp(stream.size() - start, 0, kLcdPacketDataBytes);
    const auto length = static_cast<unsigned char>(count == kLcdPacketDataBytes ? kLcdImageLengthFull : count + 2);
    hidReport packet = lcdDataPacket(
        kCmdLcdScreen24, static_cast<unsigned char>(target), index, length, stream.constData() + start, count);
    // Frame count and index go out truncated to 8 bits.
    packet[56] = static_cast<unsigned char>(frameCount);
    packet[57] = static_cast<unsigned char>(frameIndex);
    return packet;
}

hidReport lcdEndPacket(unsigned char command, unsigned char sub, unsigned char lengthByte)
{
    return lcdDataPacket(command, sub, kLcdEndPacketIndex, lengthByte, nullptr, 0);
}

hidReport lcdSettingPacket(int item, int value, int green, int blue)
{
    hidReport packet {};
    packet[0] = kReportIdDefault;
    packet[1] = kCmdLcdScreen20;
    packet[5] = 0x10;
    packet[6] = static_cast<unsigned char>(item);
    packet[7] = static_cast<unsigned char>(value & 0xFF);
    packet[8] = static_cast<unsigned char>(green & 0xFF);
    packet[9] = static_cast<unsigned char>(blue & 0xFF);
    return packet;
}

int lcdProgressPercent(int sent, int total, int frameCount, int frameIndex)
{
    if (total <= 0 || frameCount <= 0)
        return 0;
    // Single precision, as the bar has always been computed.
    const float done = float(frameIndex) * float(total) + float(sent);
    return static_cast<int>(done / (float(total) * float(frameCount)) * 100.0f);
}
