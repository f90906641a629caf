// Pictures and GIFs made on the fly for the LCD tests and benchmarks: files
// whose headers declare huge sizes over tiny bodies, icons holding such
// files, PNGs full of compressed text, and ordinary animations.
#pragma once

#include <array>
#include <vector>

#include <zlib.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QString>

namespace lcdfixtures {

inline void appendBigEndian32(QByteArray &out, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char(value >> shift));
}

inline void appendLittleEndian16(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

inline void appendPngChunk(QByteArray &out, const char *type, const QByteArray &data)
{
    appendBigEndian32(out, quint32(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    out += typed;
    appendBigEndian32(out, quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))));
}

// Raw deflate of data as one flushed, byte-aligned run of blocks that does not
// depend on what came before it, so that copies of it can follow each other.
inline QByteArray deflateFlushed(const QByteArray &data, int flush)
{
    z_stream z {};
    deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    QByteArray out;
    std::vector<Bytef> buffer(1 << 16);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    z.avail_in = uInt(data.size());
    do {
        z.next_out = buffer.data();
        z.avail_out = uInt(buffer.size());
        deflate(&z, flush);
        out.append(reinterpret_cast<const char *>(buffer.data()), int(buffer.size() - z.avail_out));
    } while (z.avail_out == 0);
    deflateEnd(&z);
    return out;
}

// A zlib stream of rawBytes zero bytes: flushed runs of up to a megabyte of
// zeros repeated, so gigabytes take a few megabytes and are made at once.
inline QByteArray zlibOfZeros(qint64 rawBytes)
{
    QByteArray body("\x78\xda", 2);
    uLong adler = adler32(0, nullptr, 0);
    const auto appendRuns = [&](qint64 runBytes, qint64 times) {
        if (times <= 0 || runBytes <= 0)
            return;
        const QByteArray raw(int(runBytes), '\0');
        const QByteArray packed = deflateFlushed(raw, Z_FULL_FLUSH);
        const uLong rawAdler
            = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef *>(raw.constData()), uInt(raw.size()));
        for (qint64 i = 0; i < times; ++i) {
            body += packed;
            adler = adler32_combine(adler, rawAdler, z_off_t(raw.size()));
        }
    };
    const qint64 run = 1 << 20;
    appendRuns(run, rawBytes / run);
    appendRuns(rawBytes % run, 1);
    body += deflateFlushed(QByteArray(), Z_FINISH);
    appendBigEndian32(body, quint32(adler));
    return body;
}

// The bytes of pixel data a PNG of width x height needs: a filter byte and
// the packed samples of each row, of each of the seven passes when interlaced.
inline qint64 pngRawBytes(int width, int height, int colourType, int bitDepth, bool interlaced = false)
{
    const int channels = colourType == 2 ? 3 : colourType == 6 ? 4 : colourType == 4 ? 2 : 1;
    const auto rows
        = [&](qint64 w, qint64 h) { return w > 0 && h > 0 ? h * (1 + (w * channels * bitDepth + 7) / 8) : 0; };
    if (!interlaced)
        return rows(width, height);
    static const int pass[7][4] = { { 0, 0, 8, 8 }, { 4, 0, 8, 8 }, { 0, 4, 4, 8 }, { 2, 0, 4, 4 }, { 0, 2, 2, 4 },
        { 1, 0, 2, 2 }, { 0, 1, 1, 2 } }; // x0, y0, dx, dy
    qint64 bytes = 0;
    for (const auto &p : pass)
        bytes += rows((qint64(width) - p[0] + p[2] - 1) / p[2], (qint64(height) - p[1] + p[3] - 1) / p[3]);
    return bytes;
}

// A PNG's signature and header chunk.
inline QByteArray pngHead(quint32 width, quint32 height, int colourType, int bitDepth, bool interlaced = false)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    appendBigEndian32(header, width);
    appendBigEndian32(header, height);
    header.append(char(bitDepth));
    header.append(char(colourType));
    header.append(QByteArray(2, '\0')); // deflate, adaptive filtering
    header.append(char(interlaced ? 1 : 0));
    appendPngChunk(png, "IHDR", header);
    return png;
}

// A valid, all-black PNG of width x height: greyscale at 1 bit (colourType 0,
// bitDepth 1) or RGB at 8 bits (2, 8). Its pixel data is one compressed run
// of blank rows repeated, so a 60000 x 60000 file takes about 0.5 MB and is
// made at once; a reader that believes its header decodes it whole. With
// bodyRows at 0 or more the pixel data stops after that many rows: a reader
// allocates the whole picture, then fails. Interlaced, it holds the seven
// passes of Adam7 (bodyRows then counts rows of the whole picture's width).
inline QByteArray blankPng(
    int width, int height, int colourType = 0, int bitDepth = 1, int bodyRows = -1, bool interlaced = false)
{
    QByteArray png = pngHead(quint32(width), quint32(height), colourType, bitDepth, interlaced);
    const qint64 whole = pngRawBytes(width, height, colourType, bitDepth, interlaced);
    const qint64 raw
        = bodyRows >= 0 ? qMin(whole, pngRawBytes(width, qMin(bodyRows, height), colourType, bitDepth)) : whole;
    appendPngChunk(png, "IDAT", zlibOfZeros(raw));
    appendPngChunk(png, "IEND", QByteArray());
    return png;
}

// A small all-black PNG whose pixel data goes on, in the same compressed
// stream, with tailBytes more zeros than its rows need: about a kilobyte
// of file a megabyte of them. A decoder inflates them all into the void.
inline QByteArray pngWithZeroTail(int width, int height, qint64 tailBytes)
{
    QByteArray png = pngHead(quint32(width), quint32(height), 2, 8);
    appendPngChunk(png, "IDAT", zlibOfZeros(pngRawBytes(width, height, 2, 8) + tailBytes));
    appendPngChunk(png, "IEND", QByteArray());
    return png;
}

// A PNG of its signature, a header declaring width x height and its end: no pixels.
inline QByteArray pngHeaderOnly(quint32 width, quint32 height, int colourType = 2, int bitDepth = 8)
{
    QByteArray png = pngHead(width, height, colourType, bitDepth);
    appendPngChunk(png, "IEND", QByteArray());
    return png;
}

// png with count empty chunks of type after its header (each 12 bytes):
// every chunk is a step of the decoder, whatever it holds.
inline QByteArray pngWithEmptyChunks(const QByteArray &png, int count, const char *type = "IDAT")
{
    QByteArray empty;
    appendPngChunk(empty, type, QByteArray());
    const int afterHeader = 8 + 12 + 13;
    QByteArray out = png.left(afterHeader);
    out.reserve(png.size() + empty.size() * count);
    for (int i = 0; i < count; ++i)
        out += empty;
    return out + png.mid(afterHeader);
}

inline void appendLittleEndian32(QByteArray &out, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char(value >> shift));
}

// png with chunks zTXt chunks after its header, each a comment that inflates
// to inflatedBytes: small on disk, and Qt's reader inflates each whole into
// the picture's texts while it reads the header.
inline QByteArray pngWithTexts(const QByteArray &png, int chunks, int inflatedBytes)
{
    const QByteArray raw(inflatedBytes, ' ');
    QByteArray packed(int(compressBound(uLong(raw.size()))), '\0');
    uLongf packedSize = uLongf(packed.size());
    compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize, reinterpret_cast<const Bytef *>(raw.constData()),
        uLong(raw.size()), 9);
    packed.truncate(int(packedSize));
    QByteArray texts;
    for (int i = 0; i < chunks; ++i)
        appendPngChunk(texts, "zTXt", "Comment" + QByteArray(2, '\0') + packed);
    const int afterHeader = 8 + 12 + 13;
    return png.left(afterHeader) + texts + png.mid(afterHeader);
}

// An icon of one image: the PNG png, filed in the directory as 256 x 256.
inline QByteArray iconWithPng(const QByteArray &png)
{
    QByteArray ico("\0\0\1\0\1\0", 6);
    ico += QByteArray("\0\0\0\0\1\0\x20\0", 8);
    appendLittleEndian32(ico, quint32(png.size()));
    appendLittleEndian32(ico, 6 + 16);
    return ico + png;
}

// An icon of entries images that all point at one PNG, each filed as
// 256 x 256 with the PNG's own length: the PNG is in the file once.
inline QByteArray iconSharingPng(const QByteArray &png, int entries)
{
    QByteArray ico("\0\0\1\0", 4);
    appendLittleEndian16(ico, entries);
    const quint32 offset = quint32(6 + 16 * entries);
    for (int i = 0; i < entries; ++i) {
        ico += QByteArray("\0\0\0\0\1\0\x20\0", 8);
        appendLittleEndian32(ico, quint32(png.size()));
        appendLittleEndian32(ico, offset);
    }
    return ico + png;
}

// An icon of one PNG whose directory entry declares bytesInRes bytes for it,
// however long the PNG really is.
inline QByteArray iconDeclaringBytes(const QByteArray &png, quint32 bytesInRes)
{
    QByteArray ico("\0\0\1\0\1\0", 6);
    ico += QByteArray("\1\1\0\0\1\0\x20\0", 8);
    appendLittleEndian32(ico, bytesInRes);
    appendLittleEndian32(ico, 6 + 16);
    return ico + png;
}

// An icon of one 32-bit bitmap whose own header declares width x height,
// filed in the directory as entryWidth x entryHeight (0 for 256 or more).
// With pixels, the bitmap's pixels and mask follow, all grey.
inline QByteArray iconWithBitmap(int width, int height, int entryWidth, int entryHeight, bool pixels)
{
    QByteArray dib;
    appendLittleEndian32(dib, 40);
    appendLittleEndian32(dib, quint32(width));
    appendLittleEndian32(dib, quint32(2 * height));
    appendLittleEndian16(dib, 1);
    appendLittleEndian16(dib, 32);
    dib += QByteArray(24, '\0');
    if (pixels)
        dib += QByteArray(width * height * 4, '\x80') + QByteArray((width + 31) / 32 * 4 * height, '\0');
    QByteArray ico("\0\0\1\0\1\0", 6);
    ico.append(char(entryWidth));
    ico.append(char(entryHeight));
    ico += QByteArray("\0\0\1\0\x20\0", 6);
    appendLittleEndian32(ico, quint32(dib.size()));
    appendLittleEndian32(ico, 6 + 16);
    return ico + dib;
}

// A progressive JPEG of one colour as Qt writes it (ten scans), its last
// scan repeated until it has scans scans: each is one more pass of the
// decoder over the whole picture.
inline QByteArray progressiveJpeg(int scans, int width = 64, int height = 48)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(qRgb(200, 40, 40));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    if (!writer.write(picture))
        return QByteArray();
    QByteArray jpeg = buffer.data();
    const int written = jpeg.count(QByteArray("\xFF\xDA", 2));
    const int last = jpeg.lastIndexOf(QByteArray("\xFF\xDA", 2));
    const QByteArray scan = jpeg.mid(last, jpeg.size() - 2 - last);
    for (int i = written; i < scans; ++i)
        jpeg.insert(jpeg.size() - 2, scan);
    return jpeg;
}

// Writes bits into JPEG coded data, a 0 byte stuffed after each 0xFF.
class JpegBits
{
public:
    void put(quint32 bits, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            m_byte = quint8(m_byte << 1 | ((bits >> i) & 1));
            if (++m_count == 8)
                flushByte();
        }
    }
    // count 0 bits at once.
    void zeros(qint64 count)
    {
        while (count > 0 && m_count != 0) {
            put(0, 1);
            --count;
        }
        m_data.append(QByteArray(int(count / 8), '\0'));
        put(0, int(count % 8));
    }
    // Padded with 1 bits to a whole byte.
    QByteArray finish()
    {
        while (m_count != 0)
            put(1, 1);
        return m_data;
    }

private:
    void flushByte()
    {
        m_data.append(char(m_byte));
        if (m_byte == 0xFF)
            m_data.append('\0');
        m_byte = 0;
        m_count = 0;
    }
    QByteArray m_data;
    quint8 m_byte = 0;
    int m_count = 0;
};

inline void appendJpegSegment(QByteArray &jpeg, quint8 marker, const QByteArray &data)
{
    jpeg.append(char(0xFF));
    jpeg.append(char(marker));
    jpeg.append(char((data.size() + 2) >> 8));
    jpeg.append(char((data.size() + 2) & 0xFF));
    jpeg += data;
}

// A progressive JPEG of width x height with components components (1 grey,
// 3 colour, 4 CMYK, none subsampled) in scans scans, coded here: every
// coefficient 0 (mid grey, or half ink), a first DC scan of all components,
// then AC scans, each of one component and one band of coefficients, coded
// as runs of empty blocks. A decoder keeps every coefficient of the picture
// (two bytes each, 64 a block) until the last scan, and walks every block of
// a component once per scan.
inline QByteArray progressiveJpegOf(int width, int height, int components, int scans)
{
    QByteArray jpeg("\xFF\xD8", 2);
    if (components == 4) // Adobe, no colour transform: CMYK
        appendJpegSegment(jpeg, 0xEE, QByteArray("Adobe\0\x64\0\0\0\0\0", 12));
    appendJpegSegment(jpeg, 0xDB, QByteArray(1, '\0') + QByteArray(64, '\1'));
    QByteArray frame(1, char(8)); // 8-bit samples
    for (const int side : { height, width }) {
        frame.append(char(side >> 8));
        frame.append(char(side & 0xFF));
    }
    frame.append(char(components));
    for (int c = 0; c < components; ++c)
        frame += QByteArray(1, char(c + 1)) + QByteArray("\x11\0", 2);
    appendJpegSegment(jpeg, 0xC2, frame);
    // DC: one code, "0", for a difference of 0. AC: codes 0000 to 1110 for
    // the end-of-band runs of 2^0 to 2^14 blocks.
    QByteArray tables("\x00", 1);
    tables += QByteArray("\x01", 1) + QByteArray(15, '\0') + QByteArray(1, '\0');
    tables += QByteArray("\x10", 1) + QByteArray(3, '\0') + QByteArray(1, char(15)) + QByteArray(12, '\0');
    for (int r = 0; r < 15; ++r)
        tables.append(char(r << 4));
    appendJpegSegment(jpeg, 0xC4, tables);

    const qint64 blocks = qint64((width + 7) / 8) * ((height + 7) / 8);
    QByteArray dcScan(1, char(components));
    for (int c = 0; c < components; ++c)
        dcScan += QByteArray(1, char(c + 1)) + QByteArray(1, '\0');
    dcScan += QByteArray(3, '\0'); // Ss 0, Se 0, Ah Al 0
    appendJpegSegment(jpeg, 0xDA, dcScan);
    JpegBits dc;
    dc.zeros(blocks * components);
    jpeg += dc.finish();

    const int acScans = qBound(0, scans - 1, 63 * components);
    for (int c = 0; c < components; ++c) {
        const int bands = acScans / components + (c < acScans % components ? 1 : 0);
        for (int b = 0; b < bands; ++b) {
            const int first = 1 + 63 * b / bands;
            const int last = 63 * (b + 1) / bands;
            QByteArray scan(1, '\1');
            scan += QByteArray(1, char(c + 1)) + QByteArray(1, '\0');
            scan += QByteArray(1, char(first)) + QByteArray(1, char(last)) + QByteArray(1, '\0');
            appendJpegSegment(jpeg, 0xDA, scan);
            JpegBits ac;
            for (qint64 left = blocks; left > 0;) {
                const qint64 run = qMin<qint64>(left, 32767);
                int bits = 0;
                while ((qint64(2) << bits) <= run)
                    ++bits;
                ac.put(quint32(bits), 4);
                ac.put(quint32(run - (qint64(1) << bits)), bits);
                left -= run;
            }
            jpeg += ac.finish();
        }
    }
    jpeg += QByteArray("\xFF\xD9", 2);
    return jpeg;
}

// Writes bytes to path; false when it cannot.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The GIF header, logical screen and a two-colour table, and the loop block.
inline QByteArray gifHead(int screenWidth, int screenHeight, const QByteArray &palette)
{
    int tableBits = 1;
    while ((2 << (tableBits - 1)) * 3 < palette.size())
        ++tableBits;
    QByteArray gif("GIF89a");
    appendLittleEndian16(gif, screenWidth);
    appendLittleEndian16(gif, screenHeight);
    gif.append(char(0x80 | 0x70 | (tableBits - 1))); // global colour table, 8-bit colour resolution
    gif.append('\0'); // background colour index
    gif.append('\0'); // no aspect ratio
    gif.append(palette.leftJustified((2 << (tableBits - 1)) * 3, '\0', true));
    gif.append(QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19));
    return gif;
}

inline void appendGifFrameHead(QByteArray &gif, int left, int top, int width, int height)
{
    gif.append(QByteArray("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8)); // 100 ms, no transparency
    gif.append(char(0x2c));
    appendLittleEndian16(gif, left);
    appendLittleEndian16(gif, top);
    appendLittleEndian16(gif, width);
    appendLittleEndian16(gif, height);
    gif.append('\0'); // no local colour table, not interlaced
}

// A GIF of frames one-pixel frames at (left, top) on a logical screen of
// screenWidth x screenHeight: a few KB, whatever the screen. A reader decodes
// each frame onto the whole screen (or, on a screen of 0 x 0, onto the
// frames' extent).
inline QByteArray gifOnCanvas(int screenWidth, int screenHeight, int frames, int left = 0, int top = 0)
{
    QByteArray gif = gifHead(screenWidth, screenHeight, QByteArray("\x10\x20\x30\xff\xff\xff", 6));
    for (int i = 0; i < frames; ++i) {
        appendGifFrameHead(gif, left, top, 1, 1);
        // LZW, 2-bit minimum: clear (4), pixel 0, end (5) in 3-bit codes.
        gif.append(QByteArray("\x02\x02\x44\x01\x00", 5));
    }
    gif.append(char(0x3b));
    return gif;
}

// GIF's LZW coding of one frame's colour indexes (8-bit codes).
class GifLzw
{
public:
    QByteArray encode(const std::vector<quint8> &pixels)
    {
        m_data.clear();
        m_bits = 0;
        m_bitCount = 0;
        m_codeSize = kMinCodeSize + 1;
        reset();
        put(kClear);
        int current = pixels.empty() ? 0 : pixels[0];
        for (size_t i = 1; i < pixels.size(); ++i) {
            const quint8 next = pixels[i];
            const int known = m_tree[current][next];
            if (known) {
                current = known;
                continue;
            }
            put(current);
            m_tree[current][next] = quint16(++m_maxCode);
            m_used.push_back(&m_tree[current][next]);
            if (m_maxCode >= (1 << m_codeSize))
                ++m_codeSize;
            if (m_maxCode == 4095) {
                put(kClear);
                reset();
                m_codeSize = kMinCodeSize + 1;
            }
            current = next;
        }
        put(current);
        put(kClear);
        m_codeSize = kMinCodeSize + 1;
        put(kClear + 1);
        if (m_bitCount > 0)
            m_data.append(char(m_bits & 0xFF));
        QByteArray blocks(1, char(kMinCodeSize));
        for (int at = 0; at < m_data.size(); at += 255) {
            const QByteArray block = m_data.mid(at, 255);
            blocks.append(char(block.size()));
            blocks += block;
        }
        blocks.append('\0');
        return blocks;
    }

private:
    static constexpr int kMinCodeSize = 8;
    static constexpr int kClear = 1 << kMinCodeSize;

    void reset()
    {
        for (quint16 *entry : m_used)
            *entry = 0;
        m_used.clear();
        m_maxCode = kClear + 1;
    }
    void put(int code)
    {
        m_bits |= quint32(code) << m_bitCount;
        m_bitCount += m_codeSize;
        while (m_bitCount >= 8) {
            m_data.append(char(m_bits & 0xFF));
            m_bits >>= 8;
            m_bitCount -= 8;
        }
    }

    std::vector<std::array<quint16, 256>> m_tree = std::vector<std::array<quint16, 256>>(4096);
    std::vector<quint16 *> m_used; // the entries to clear at the next reset
    QByteArray m_data;
    quint32 m_bits = 0;
    int m_bitCount = 0;
    int m_codeSize = 0;
    int m_maxCode = 0;
};

// An ordinary animation of frames full frames of width x height: a diagonal
// colour gradient, ordered-dithered to a 6 x 7 x 6 colour cube the way GIF
// makers reduce video and renders, under a disc that moves from frame to
// frame. Each frame differs from the one before.
inline QByteArray ordinaryGif(int width, int height, int frames)
{
    QByteArray palette;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 7; ++g)
            for (int b = 0; b < 6; ++b) {
                palette.append(char(r * 51));
                palette.append(char(g * 42));
                palette.append(char(b * 51));
            }
    QByteArray gif = gifHead(width, height, palette);
    static const int bayer[4][4] = { { 0, 8, 2, 10 }, { 12, 4, 14, 6 }, { 3, 11, 1, 9 }, { 15, 7, 13, 5 } };
    const auto level
        = [](int value, int levels, int dither) { return qMin(levels - 1, (value * (levels - 1) + dither * 16) >> 8); };
    std::vector<int> red(static_cast<size_t>(width));
    std::vector<int> green(static_cast<size_t>(height));
    std::vector<int> blue(static_cast<size_t>(width + height + 8 * frames));
    for (int x = 0; x < width; ++x)
        red[size_t(x)] = 255 * x / width;
    for (int y = 0; y < height; ++y)
        green[size_t(y)] = 255 * y / height;
    for (size_t i = 0; i < blue.size(); ++i)
        blue[i] = int(255 * i / size_t(width + height)) & 0xFF;
    GifLzw lzw;
    std::vector<quint8> pixels(size_t(width) * size_t(height));
    for (int f = 0; f < frames; ++f) {
        const int cx = width / 4 + (width / 2) * f / qMax(1, frames - 1);
        const int cy = height / 2;
        const int radius = qMax(4, height / 6);
        for (int y = 0; y < height; ++y) {
            quint8 *row = pixels.data() + size_t(y) * size_t(width);
            for (int x = 0; x < width; ++x) {
                const int dither = bayer[y & 3][x & 3];
                const bool inDisc = (x - cx) * (x - cx) + (y - cy) * (y - cy) < radius * radius;
                const int r = inDisc ? 250 : red[size_t(x)];
                const int g = inDisc ? 220 : green[size_t(y)];
                const int b = inDisc ? 40 : blue[size_t(x + y + 8 * f)];
                row[x] = quint8(level(r, 6, dither) * 42 + level(g, 7, dither) * 6 + level(b, 6, dither));
            }
        }
        appendGifFrameHead(gif, 0, 0, width, height);
        gif += lzw.encode(pixels);
    }
    gif.append(char(0x3b));
    return gif;
}
// A GIF of one 1 x 1 frame whose LZW codes keep expanding: the code table is
// filled with ever longer runs of colour 0 (each code the one being made),
// then its last code, a run of about 4000 pixels, comes repeats times in
// 12 bits. Qt's reader expands every one of them, long after the frame's one
// pixel: about 1.5 bytes of file a run.
inline QByteArray gifExpandingCodes(int repeats)
{
    QByteArray gif("GIF89a");
    appendLittleEndian16(gif, 1);
    appendLittleEndian16(gif, 1);
    gif.append(char(0x81)); // a global table of four colours
    gif.append(QByteArray(2, '\0'));
    gif.append(QByteArray("\0\0\0\xff\xff\xff\x10\x20\x30\x40\x50\x60", 12));
    gif.append(char(0x2c));
    appendLittleEndian16(gif, 0);
    appendLittleEndian16(gif, 0);
    appendLittleEndian16(gif, 1);
    appendLittleEndian16(gif, 1);
    gif.append('\0');
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    int width = 3; // codes of a 2-bit minimum code size start at 3 bits
    const auto put = [&](int code) {
        bits |= quint32(code) << count;
        for (count += width; count >= 8; count -= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
        }
    };
    put(4); // clear
    put(0);
    // As the reader grows its table and its code width.
    for (int next = 6, limit = 8; next < 4096;) {
        put(next);
        if (++next >= limit && limit < 4096) {
            limit *= 2;
            ++width;
        }
    }
    for (int i = 0; i < repeats; ++i)
        put(4095);
    put(5); // end
    if (count > 0)
        data.append(char(bits & 0xFF));
    gif.append(char(2));
    for (int at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(char(block.size()));
        gif += block;
    }
    gif.append('\0');
    gif.append(char(0x3b));
    return gif;
}

// A JPEG whose frame declares components components (up to 255) of
// width x height, followed by scans scan headers that each name every
// component, and nothing else: about 2 x components bytes a header. A check
// that walks each header's components against the frame's is quadratic in
// them.
inline QByteArray jpegOfScanHeaders(int components, int scans, int width = 64, int height = 64)
{
    QByteArray jpeg("\xFF\xD8", 2);
    appendJpegSegment(jpeg, 0xDB, QByteArray(1, '\0') + QByteArray(64, '\1'));
    QByteArray frame(1, char(8));
    for (const int side : { height, width }) {
        frame.append(char(side >> 8));
        frame.append(char(side & 0xFF));
    }
    frame.append(char(components));
    for (int c = 0; c < components; ++c)
        frame += QByteArray(1, char(c)) + QByteArray("\x11\0", 2);
    appendJpegSegment(jpeg, 0xC2, frame);
    QByteArray scan(1, char(components));
    for (int c = 0; c < components; ++c)
        scan += QByteArray(1, char(c)) + QByteArray(1, '\0');
    scan += QByteArray(3, '\0');
    for (int i = 0; i < scans; ++i)
        appendJpegSegment(jpeg, 0xDA, scan);
    jpeg += QByteArray("\xFF\xD9", 2);
    return jpeg;
}

// An XPM of width x height pixels declaring colours colours, each on a line
// of its own: Qt's reader parses every colour, however few pixels there are.
inline QByteArray xpmOfColours(int width, int height, int colours)
{
    int perPixel = 1;
    for (qint64 codes = 90; codes < colours; codes *= 90)
        ++perPixel;
    // Each colour's code: perPixel characters from '#' on, '"' and '\\' left out.
    const auto code = [perPixel](int index) {
        QByteArray out;
        for (int k = 0; k < perPixel; ++k, index /= 90) {
            char c = char('#' + index % 90);
            if (c >= '\\')
                ++c;
            out.append(c);
        }
        return out;
    };
    QByteArray xpm("/* XPM */\nstatic const char *picture[] = {\n\"");
    xpm += QByteArray::number(width) + ' ' + QByteArray::number(height) + ' ' + QByteArray::number(colours) + ' '
        + QByteArray::number(perPixel) + "\",\n";
    xpm.reserve(colours * (perPixel + 16) + height * (width * perPixel + 4));
    for (int i = 0; i < colours; ++i)
        xpm += '"' + code(i) + " c #" + QByteArray::number(0x100000 + (i & 0xEFFFFF), 16) + "\",\n";
    QByteArray row(1, '"');
    for (int x = 0; x < width; ++x)
        row += code(x % colours);
    row += "\",\n";
    for (int y = 0; y < height; ++y)
        xpm += row;
    return xpm + "};\n";
}

// A sequential arithmetic-coded JPEG (SOF9) of width x height in three
// components: its headers, then codedBytes of noise as coded data. A check
// that prices it as a Huffman-coded JPEG underrates it.
inline QByteArray arithmeticJpeg(int width, int height, int codedBytes)
{
    QByteArray jpeg("\xFF\xD8", 2);
    appendJpegSegment(jpeg, 0xDB, QByteArray(1, '\0') + QByteArray(64, '\1'));
    QByteArray frame(1, char(8));
    for (const int side : { height, width }) {
        frame.append(char(side >> 8));
        frame.append(char(side & 0xFF));
    }
    frame.append(char(3));
    for (int c = 0; c < 3; ++c)
        frame += QByteArray(1, char(c + 1)) + QByteArray("\x11\0", 2);
    appendJpegSegment(jpeg, 0xC9, frame);
    QByteArray scan(1, char(3));
    for (int c = 0; c < 3; ++c)
        scan += QByteArray(1, char(c + 1)) + QByteArray(1, '\0');
    scan += QByteArray("\x00\x3f\x00", 3);
    appendJpegSegment(jpeg, 0xDA, scan);
    quint32 noise = 12345;
    for (int i = 0; i < codedBytes; ++i) {
        noise = noise * 1103515245u + 12345u;
        const char byte = char(noise >> 23);
        jpeg.append(byte == char(0xFF) ? char(0x7F) : byte); // no marker inside
    }
    jpeg += QByteArray("\xFF\xD9", 2);
    return jpeg;
}

// A 24-bit BMP stored top down (its header's height negative): row y of
// picture first.
inline QByteArray topDownBmp(const QImage &picture)
{
    const int rowBytes = (picture.width() * 3 + 3) / 4 * 4;
    QByteArray pixels;
    for (int y = 0; y < picture.height(); ++y) {
        QByteArray row;
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            row.append(char(qBlue(pixel)));
            row.append(char(qGreen(pixel)));
            row.append(char(qRed(pixel)));
        }
        pixels += row.leftJustified(rowBytes, '\0');
    }
    QByteArray bmp("BM");
    appendLittleEndian32(bmp, quint32(14 + 40 + pixels.size()));
    appendLittleEndian32(bmp, 0);
    appendLittleEndian32(bmp, 14 + 40);
    appendLittleEndian32(bmp, 40);
    appendLittleEndian32(bmp, quint32(picture.width()));
    appendLittleEndian32(bmp, quint32(-picture.height()));
    appendLittleEndian16(bmp, 1);
    appendLittleEndian16(bmp, 24);
    appendLittleEndian32(bmp, 0); // no compression
    appendLittleEndian32(bmp, quint32(pixels.size()));
    bmp += QByteArray(16, '\0');
    return bmp + pixels;
}
} // namespace lcdfixtures
