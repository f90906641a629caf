// The LCD dialog's pictures and GIF frame files, measured before they are
// decoded, and its temporary folders.
#include "lcdimagefiles.h"

#include "store/safefile.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>

#include <QRegularExpression>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "store/regularfile.h"

namespace {
Q_LOGGING_CATEGORY(lcLcdFiles, "zevrin.lcd.files", QtInfoMsg)

const char kStagingName[] = ".incoming";
// Qt's PNG writer turns quality q into zlib's level (100 - q) * 9 / 91.
constexpr int kFramePngQuality = 80;

QString framePath(const QString &folder, int index)
{
    return QStringLiteral("%1/%2.png").arg(folder).arg(index);
}

qint64 pixelsOf(const QSize &size)
{
    return qint64(qMax(0, size.width())) * qMax(0, size.height());
}

// The logical screen a GIF declares in its header (bytes 6 to 9, little
// endian); Qt's reader does not report it, but decodes every frame onto it.
QSize gifScreenSize(const QByteArray &header)
{
    if (header.size() < 10 || !header.startsWith("GIF8"))
        return QSize();
    const auto le16 = [&header](int at) { return quint8(header[at]) | quint8(header[at + 1]) << 8; };
    return QSize(le16(6), le16(8));
}

quint32 bigEndian32(const QByteArray &bytes, qint64 at)
{
    const auto byte = [&bytes, at](int i) { return quint32(quint8(bytes[int(at) + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

quint32 littleEndian32(const QByteArray &bytes, qint64 at)
{
    const auto byte = [&bytes, at](int i) { return quint32(quint8(bytes[int(at) + i])); };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

// Arithmetic on sizes read from a file: a result beyond qint64 sticks at its
// maximum, which every budget refuses.
qint64 mulSat(qint64 a, qint64 b)
{
    qint64 product = 0;
    return a < 0 || b < 0 || __builtin_mul_overflow(a, b, &product) ? LLONG_MAX : product;
}

qint64 addSat(qint64 a, qint64 b)
{
    qint64 sum = 0;
    return a < 0 || b < 0 || __builtin_add_overflow(a, b, &sum) ? LLONG_MAX : sum;
}

// What a picture costs to open, as its decoder reads it: the memory held at
// once (the decoder's own buffers, the picture or its rows, the scaled copy
// and the editor's 32-bit copy of it) and the time, estimated from what each
// decoder was measured to spend per pixel (Qt 5.15, one core of a shared
// 8-core virtual machine; see docs/performance.md).
struct DecodeCost
{
    qint64 bytes = 0;
    qint64 nanoseconds = 0;

    void add(qint64 pixels, qint64 bytesPerPixel, qint64 nanosecondsPerPixel)
    {
        bytes = addSat(bytes, mulSat(pixels, bytesPerPixel));
        nanoseconds = addSat(nanoseconds, mulSat(pixels, nanosecondsPerPixel));
    }
};

// The picture as the editor keeps it: the reader's scaled copy and the
// editor's 32-bit copy of that, 4 bytes a pixel each, and the conversion.
constexpr qint64 kKeptBytesPerPixel = 8;
constexpr qint64 kKeptNsPerPixel = 5;

void addKept(DecodeCost *cost, const QSize &size, int count = 1)
{
    cost->add(pixelsOf(lcdKeptSize(size, count)), kKeptBytesPerPixel, kKeptNsPerPixel);
}

// The file itself, held in memory while it is decoded.
DecodeCost withFile(DecodeCost cost, qint64 fileBytes)
{
    cost.bytes = addSat(cost.bytes, fileBytes);
    return cost;
}

bool fitsBudget(const QString &path, const QSize &size, const DecodeCost &cost)
{
    if (cost.bytes <= kLcdMaxPictureBytes && cost.nanoseconds <= kLcdMaxDecodeNanoseconds)
        return true;
    qCWarning(lcLcdFiles) << path << "declares" << size << "- its decoder would hold" << cost.bytes
                          << "bytes and work about" << cost.nanoseconds / 1000000 << "ms, refused";
    return false;
}

const char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// Qt's PNG reader (measured per pixel of the picture): 8-bit colour is scaled
// row by row as it is read; grey, palette and fewer bits are decoded whole at
// a byte a pixel and turned into 32-bit pixels whole to be scaled; 16 bits go
// to 64-bit pixels whole and are scaled at 64 bits; an interlaced picture is
// decoded whole, its seven passes over it first.
constexpr qint64 kPngColourNs = 30;
constexpr qint64 kPngGreyNs = 65;
constexpr qint64 kPngGreyBytes = 5;
constexpr qint64 kPngDeepNs = 170;
constexpr qint64 kPngDeepBytes = 16;
constexpr qint64 kPngInterlacedNs = 100;
constexpr qint64 kPngInterlacedBytes = 4;
// A PNG of more chunks than this is refused: each is a step of the decoder,
// and real ones have a few dozen (a large picture a few thousand pieces of
// pixel data).
constexpr qint64 kMaxPngChunks = 65536;

// What the chunks of a PNG say and hold.
struct PngChunks
{
    QSize size;
    int bitDepth = 0;
    int colourType = 0;
    bool interlaced = false;
    qint64 textBytes = 0; // tEXt, zTXt, iTXt and iCCP: text and a profile Qt's reader inflates into memory
    qint64 chunks = 0;
    bool overBudget = false; // its header declares more than may be decoded
    bool tooManyChunks = false;
    // The pixel data inflates to more than the picture needs: the decoder
    // would inflate the rest into the void after the last row.
    bool excessPixelData = false;

    // The bytes of pixel data the declared picture needs: each row's filter
    // byte and packed samples, of each of the seven passes when interlaced.
    qint64 rawBytes() const
    {
        const int channels = colourType == 2 ? 3 : colourType == 6 ? 4 : colourType == 4 ? 2 : 1;
        const auto rows = [&](qint64 w, qint64 h) {
            return w > 0 && h > 0 ? mulSat(h, addSat(1, (mulSat(w, channels * bitDepth) + 7) / 8)) : 0;
        };
        if (!interlaced)
            return rows(size.width(), size.height());
        static const int kPasses[7][4] = { { 0, 0, 8, 8 }, { 4, 0, 8, 8 }, { 0, 4, 4, 8 }, { 2, 0, 4, 4 },
            { 0, 2, 2, 4 }, { 1, 0, 2, 2 }, { 0, 1, 1, 2 } }; // x0, y0, dx, dy
        qint64 bytes = 0;
        for (const auto &p : kPasses)
            bytes = addSat(bytes,
                rows(
                    (qint64(size.width()) - p[0] + p[2] - 1) / p[2], (qint64(size.height()) - p[1] + p[3] - 1) / p[3]));
        return bytes;
    }

    // decodedWhole: the picture reaches the reader whole, without its
    // scaling as it reads (a PNG inside an icon).
    DecodeCost cost(bool decodedWhole = false) const
    {
        DecodeCost cost;
        const qint64 pixels = pixelsOf(size);
        if (bitDepth == 16)
            cost.add(pixels, kPngDeepBytes, kPngDeepNs);
        else if (colourType != 2 && colourType != 6)
            cost.add(pixels, kPngGreyBytes, kPngGreyNs);
        else if (interlaced || decodedWhole)
            cost.add(pixels, kPngInterlacedBytes, kPngInterlacedNs);
        else
            cost.add(pixels, 0, kPngColourNs);
        addKept(&cost, size);
        return cost;
    }
};

// The chunks the decoder needs for the pixels and their colours; text,
// colour profiles, times and unknown chunks are left out of what it is given.
bool isKeptChunk(const char *type)
{
    static const char *const kKept[]
        = { "IHDR", "PLTE", "IDAT", "IEND", "tRNS", "gAMA", "cHRM", "sRGB", "sBIT", "bKGD", "pHYs" };
    for (const char *kept : kKept)
        if (memcmp(type, kept, 4) == 0)
            return true;
    return false;
}

// Inflates a PNG's pixel data as its chunks come, into a scratch buffer,
// only to count it: it stops at the first byte beyond what the picture needs.
class PixelDataCount
{
public:
    explicit PixelDataCount(qint64 needed)
        : m_needed(needed)
    {
        m_open = inflateInit(&m_stream) == Z_OK;
    }
    ~PixelDataCount()
    {
        if (m_open)
            inflateEnd(&m_stream);
    }
    PixelDataCount(const PixelDataCount &) = delete;
    PixelDataCount &operator=(const PixelDataCount &) = delete;

    // False once the data inflates to more than needed.
    bool feed(const char *data, qint64 length)
    {
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
        m_stream.avail_in = uInt(length);
        while (m_open && !m_ended && m_stream.avail_in > 0) {
            m_stream.next_out = m_scratch;
            m_stream.avail_out = sizeof(m_scratch);
            const int result = inflate(&m_stream, Z_NO_FLUSH);
            m_inflated += qint64(sizeof(m_scratch) - m_stream.avail_out);
            if (m_inflated > m_needed)
                return false;
            if (result == Z_STREAM_END)
                m_ended = true;
            else if (result != Z_OK) // broken data: the decoder stops there too
                m_open = false;
        }
        return true;
    }

private:
    z_stream m_stream {};
    Bytef m_scratch[1 << 16];
    qint64 m_needed;
    qint64 m_inflated = 0;
    bool m_open = false;
    bool m_ended = false;
};

// Walks the PNG that starts at `at` in bytes, chunk by chunk, up to its
// IEND or `end`, without inflating anything but its pixel data, and that
// only as far as the picture needs it (once its cost fits, given fits). False
// when no PNG with a whole IHDR first starts there. kept, when given,
// receives the PNG with only the chunks isKeptChunk() names; a chunk cut off
// by the end ends it. The walk stops at kMaxPngChunks.
bool walkPng(const QByteArray &bytes, qint64 at, qint64 end, PngChunks *png, QByteArray *kept,
    const std::function<bool(const PngChunks &)> &fits = {})
{
    end = qMin<qint64>(end, bytes.size());
    if (at < 0 || end - at < 8 + 12 + 13 || memcmp(bytes.constData() + at, kPngSignature, 8) != 0)
        return false;
    if (kept)
        *kept = QByteArray(kPngSignature, 8);
    std::unique_ptr<PixelDataCount> pixelData;
    qint64 pos = at + 8;
    while (end - pos >= 12) {
        const qint64 length = bigEndian32(bytes, pos);
        const char *type = bytes.constData() + pos + 4;
        if (length > end - pos - 12)
            break;
        if (png->chunks++ == 0) {
            if (memcmp(type, "IHDR", 4) != 0 || length < 13)
                return false;
            png->size = QSize(int(qMin<quint32>(bigEndian32(bytes, pos + 8), INT_MAX)),
                int(qMin<quint32>(bigEndian32(bytes, pos + 12), INT_MAX)));
            png->bitDepth = quint8(bytes[int(pos) + 16]);
            png->colourType = quint8(bytes[int(pos) + 17]);
            png->interlaced = quint8(bytes[int(pos) + 20]) != 0;
            // Nothing to inflate for a picture that is refused anyway.
            if (fits && !fits(*png)) {
                png->overBudget = true;
                return true;
            }
            pixelData = std::make_unique<PixelDataCount>(png->rawBytes());
        }
        if (png->chunks > kMaxPngChunks) {
            png->tooManyChunks = true;
            return true;
        }
        if (memcmp(type, "tEXt", 4) == 0 || memcmp(type, "zTXt", 4) == 0 || memcmp(type, "iTXt", 4) == 0
            || memcmp(type, "iCCP", 4) == 0)
            png->textBytes += length;
        if (memcmp(type, "IDAT", 4) == 0 && pixelData && !pixelData->feed(type + 4, length)) {
            png->excessPixelData = true;
            return true;
        }
        if (kept && isKeptChunk(type))
            kept->append(bytes.constData() + pos, int(length + 12));
        pos += length + 12;
        if (memcmp(type, "IEND", 4) == 0)
            break;
    }
    return png->chunks > 0;
}

// A PNG's walk refused for what its chunks hold, beyond its size.
bool pngChunksFit(const QString &path, const PngChunks &png)
{
    if (png.tooManyChunks) {
        qCWarning(lcLcdFiles) << path << "holds a PNG of more than" << kMaxPngChunks << "chunks - refused";
        return false;
    }
    if (png.excessPixelData) {
        qCWarning(lcLcdFiles) << path << "holds a PNG whose pixel data inflates beyond its" << png.size
                              << "pixels - refused";
        return false;
    }
    return true;
}

// An icon keeps at most this many images; real ones keep a dozen.
constexpr int kMaxIconImages = 256;
// The text an image inside an icon may carry: Qt's reader inflates it all
// (a compressed chunk to up to a thousand times its size) and keeps it
// twice over as text, and it cannot be left out of an icon as it is out of a PNG.
constexpr qint64 kMaxIconTextBytes = 4096;
// Qt's icon reader takes a bitmap image of at most 256 pixels a side.
constexpr int kMaxIconBitmapSide = 256;

// One image of an icon by what the decoder will read: a PNG by its own
// header and chunks (Qt's icon reader hands it whole to its PNG reader, at
// the size its header declares), a bitmap by its own header.
LcdPictureCheck checkIconImage(
    const QString &path, const QByteArray &bytes, qint64 entry, qint64 offset, qint64 length, QSize *pngSize)
{
    PngChunks png;
    const auto fits = [&path, &bytes](const PngChunks &header) {
        return fitsBudget(path, header.size, withFile(header.cost(true), bytes.size()));
    };
    if (walkPng(bytes, offset, offset + length, &png, nullptr, fits)) {
        if (png.overBudget || !pngChunksFit(path, png))
            return LcdPictureCheck::TooLarge;
        if (png.textBytes > kMaxIconTextBytes) {
            qCWarning(lcLcdFiles) << path << "holds a PNG of" << png.textBytes << "bytes of text - refused";
            return LcdPictureCheck::TooLarge;
        }
        *pngSize = png.size;
        return LcdPictureCheck::Fits;
    }
    // A bitmap: its header's width, and its height counted twice (the mask).
    if (length < 12)
        return LcdPictureCheck::Unreadable;
    const qint64 width = qint32(littleEndian32(bytes, offset + 4));
    const qint64 height = qint32(littleEndian32(bytes, offset + 8));
    const int entryWidth = quint8(bytes[int(entry)]);
    const int entryHeight = quint8(bytes[int(entry) + 1]);
    if (qAbs(width) > kMaxIconBitmapSide || qAbs(height) > 2 * kMaxIconBitmapSide || (entryWidth == 0 && width <= 0)
        || (entryHeight == 0 && height <= 0)) {
        qCWarning(lcLcdFiles) << path << "holds a bitmap of" << width << "x" << height << "- refused";
        return LcdPictureCheck::TooLarge;
    }
    return LcdPictureCheck::Fits;
}

// Each image of an icon, each read from the part of the file its directory
// entry gives. Qt's icon reader reads as many bytes as an entry declares, so
// every entry lies within the file, and the entries together take no more
// than the file: no image is walked twice.
LcdPictureCheck checkIconImages(const QString &path, const QByteArray &bytes, QSize *firstPng)
{
    if (bytes.size() < 6)
        return LcdPictureCheck::Unreadable;
    const int count = quint8(bytes[4]) | quint8(bytes[5]) << 8;
    if (count < 1 || count > kMaxIconImages || bytes.size() < 6 + 16 * count) {
        qCWarning(lcLcdFiles) << path << "is an icon of" << count << "images - refused";
        return count > kMaxIconImages ? LcdPictureCheck::TooLarge : LcdPictureCheck::Unreadable;
    }
    qint64 total = 6 + 16 * qint64(count);
    for (int i = 0; i < count; ++i) {
        const qint64 entry = 6 + 16 * qint64(i);
        const qint64 length = littleEndian32(bytes, entry + 8);
        const qint64 offset = littleEndian32(bytes, entry + 12);
        total += length;
        if (offset < 6 + 16 * qint64(count) || length > bytes.size() - offset || total > bytes.size()) {
            qCWarning(lcLcdFiles) << path << "has an icon image of" << length << "bytes at" << offset
                                  << "beyond or across the others in its" << bytes.size() << "bytes - refused";
            return LcdPictureCheck::Unreadable;
        }
        QSize pngSize;
        const LcdPictureCheck image = checkIconImage(path, bytes, entry, offset, length, &pngSize);
        if (image != LcdPictureCheck::Fits)
            return image;
        if (i == 0)
            *firstPng = pngSize;
    }
    return LcdPictureCheck::Fits;
}

// A progressive JPEG is decoded in one pass over the whole picture for each
// of its scans; real ones have about ten, and a file of thousands of empty
// scans would hold the decoder for minutes.
constexpr int kMaxJpegScans = 100;
// Qt's JPEG reader scales the rows as the decoder hands them out; a JPEG of
// several scans (progressive ones) keeps every coefficient of the picture
// until the last scan, two bytes each, 64 a block of each component, and
// each scan walks every block of its components.
constexpr qint64 kJpegNsPerPixel = 25;
constexpr qint64 kJpegFourComponentNsPerPixel = 35; // CMYK and YCCK, turned into RGB
constexpr qint64 kJpegCoefficientBlockBytes = 128;
constexpr qint64 kJpegCoefficientBlockNs = 730;
constexpr qint64 kJpegScanBlockNs = 55;

// What a JPEG's frame and scan headers say, read by walking its segments and
// skipping the coded data after each scan's header.
struct JpegLayout
{
    QSize size;
    bool progressive = false;
    int scans = 0;
    QVector<QPair<int, int>> sampling; // each component's horizontal and vertical factor
    QVector<int> ids; // each component's id
    qint64 scanBlocks = 0; // the blocks every scan walks, summed

    qint64 componentBlocks(int c) const
    {
        int hMax = 1, vMax = 1;
        for (const auto &factor : sampling) {
            hMax = qMax(hMax, factor.first);
            vMax = qMax(vMax, factor.second);
        }
        const auto blocks = [](qint64 side, int factor, int max) {
            const qint64 samples = (side * factor + max - 1) / max;
            const qint64 rounded = (samples + 7) / 8;
            return (rounded + factor - 1) / factor * factor; // a whole number of its MCU's blocks
        };
        return mulSat(blocks(size.width(), qMax(1, sampling[c].first), hMax),
            blocks(size.height(), qMax(1, sampling[c].second), vMax));
    }

    DecodeCost cost() const
    {
        DecodeCost cost;
        cost.add(pixelsOf(size), 0, sampling.size() >= 4 ? kJpegFourComponentNsPerPixel : kJpegNsPerPixel);
        if (progressive || scans > 1) {
            for (int c = 0; c < sampling.size(); ++c)
                cost.add(componentBlocks(c), kJpegCoefficientBlockBytes, kJpegCoefficientBlockNs);
        }
        cost.add(scanBlocks, 0, kJpegScanBlockNs);
        addKept(&cost, size);
        return cost;
    }
};

// The frame header (SOFn): size, components and their sampling.
void readJpegFrame(const QByteArray &bytes, qint64 pos, qint64 length, quint8 marker, JpegLayout *jpeg)
{
    if (length < 8 || !jpeg->sampling.isEmpty())
        return;
    const auto byte = [&bytes](qint64 at) { return quint8(bytes[int(at)]); };
    jpeg->progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
    jpeg->size = QSize(byte(pos + 7) << 8 | byte(pos + 8), byte(pos + 5) << 8 | byte(pos + 6));
    const int components = byte(pos + 9);
    for (int c = 0; c < components && 10 + 3 * c + 2 < length + 2; ++c) {
        const qint64 at = pos + 10 + 3 * c;
        jpeg->ids << byte(at);
        jpeg->sampling << qMakePair(byte(at + 1) >> 4, byte(at + 1) & 0x0F);
    }
}

// A scan header (SOS): the blocks of the components it walks.
void readJpegScan(const QByteArray &bytes, qint64 pos, qint64 length, JpegLayout *jpeg)
{
    ++jpeg->scans;
    if (length < 3)
        return;
    const int components = quint8(bytes[int(pos + 4)]);
    for (int i = 0; i < components && 3 + 2 * i < length; ++i) {
        const int c = jpeg->ids.indexOf(quint8(bytes[int(pos + 5 + 2 * i)]));
        if (c >= 0)
            jpeg->scanBlocks = addSat(jpeg->scanBlocks, jpeg->componentBlocks(c));
    }
}

// Walks a JPEG's segments; where the file stops making sense the walk stops
// (the decoder fails there itself).
JpegLayout jpegLayout(const QByteArray &bytes)
{
    JpegLayout jpeg;
    const auto byte = [&bytes](qint64 at) { return quint8(bytes[int(at)]); };
    const qint64 end = bytes.size();
    qint64 pos = 2; // after the start of image
    while (pos + 4 <= end && byte(pos) == 0xFF) {
        const quint8 marker = byte(pos + 1);
        if (marker == 0xFF) { // fill byte
            ++pos;
            continue;
        }
        if (marker == 0xD9) // end of image
            break;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            pos += 2;
            continue;
        }
        const qint64 length = byte(pos + 2) << 8 | byte(pos + 3);
        if (length < 2 || pos + 2 + length > end)
            break;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            readJpegFrame(bytes, pos, length, marker, &jpeg);
        if (marker == 0xDA) {
            readJpegScan(bytes, pos, length, &jpeg);
            // Refused anyway: the walk ends with the first scan beyond the limit.
            if (jpeg.scans > kMaxJpegScans)
                break;
        }
        pos += 2 + length;
        if (marker != 0xDA)
            continue;
        // Coded data: a 0xFF is followed by 0 (a stuffed byte) or a restart
        // marker inside it; any other marker ends it.
        while (pos + 1 < end) {
            const char *next = static_cast<const char *>(memchr(bytes.constData() + pos, 0xFF, size_t(end - pos - 1)));
            if (!next) {
                pos = end;
                break;
            }
            pos = next - bytes.constData();
            const quint8 after = byte(pos + 1);
            if (after != 0 && !(after >= 0xD0 && after <= 0xD7))
                break;
            pos += 2;
        }
    }
    return jpeg;
}

// Qt's GIF reader decodes each frame onto the whole canvas, which it copies
// for each frame; the split scales each frame, writes it as a PNG and the
// editor reads that back (measured per pixel of each).
constexpr qint64 kGifFrameNsPerPixel = 15;
constexpr qint64 kGifCanvasNsPerPixel = 4;
constexpr qint64 kGifCanvasCopies = 3; // the canvas, the frame handed out and what is left behind for the next
constexpr qint64 kGifKeptNsPerPixel = 140;

// The frames of a GIF (image descriptors), walked block by block: each
// frame's rectangle, and the logical screen.
struct GifFrames
{
    QSize screen;
    QVector<QRect> frames;

    // Decoding every frame onto its canvas, and scaling, writing and
    // reading back each kept copy.
    DecodeCost splitCost() const
    {
        DecodeCost cost;
        QSize canvas = screen;
        for (const QRect &frame : frames)
            canvas = canvas.expandedTo(QSize(frame.right() + 1, frame.bottom() + 1));
        cost.add(pixelsOf(canvas), kGifCanvasCopies * 4, 0);
        const QSize kept = lcdKeptSize(canvas, frames.size());
        for (const QRect &frame : frames) {
            cost.add(pixelsOf(frame.size()), 0, kGifFrameNsPerPixel);
            cost.add(pixelsOf(canvas), 0, kGifCanvasNsPerPixel);
            cost.add(pixelsOf(kept), 4, kGifKeptNsPerPixel);
        }
        return cost;
    }
};

GifFrames gifFrames(const QByteArray &bytes)
{
    GifFrames gif;
    const auto byte = [&bytes](qint64 at) { return quint8(bytes[int(at)]); };
    const auto le16 = [&](qint64 at) { return byte(at) | byte(at + 1) << 8; };
    const qint64 end = bytes.size();
    if (end < 13)
        return gif;
    gif.screen = QSize(le16(6), le16(8));
    qint64 pos = 13;
    if (byte(10) & 0x80)
        pos += 3 * (qint64(2) << (byte(10) & 7));
    const auto skipSubBlocks = [&](qint64 at) {
        while (at < end && byte(at) != 0)
            at += 1 + byte(at);
        return at + 1;
    };
    while (pos < end) {
        const quint8 block = byte(pos);
        if (block == 0x21 && pos + 2 <= end) {
            pos = skipSubBlocks(pos + 2);
        } else if (block == 0x2C && pos + 10 <= end) {
            gif.frames << QRect(le16(pos + 1), le16(pos + 3), le16(pos + 5), le16(pos + 7));
            const quint8 flags = byte(pos + 9);
            pos += 10;
            if (flags & 0x80)
                pos += 3 * (qint64(2) << (flags & 7));
            pos = skipSubBlocks(pos + 1); // after the code size
        } else {
            break;
        }
    }
    return gif;
}
// The canvas frame `index` is decoded onto: the logical screen, or the
// frame's own extent where it reaches further.
bool canvasFits(const QSize &screen, QImageReader &reader, int index)
{
    const QSize canvas = screen.expandedTo(reader.size());
    if (pixelsOf(canvas) <= kLcdMaxGifCanvasPixels)
        return true;
    qCWarning(lcLcdFiles) << "GIF frame" << index << "needs a canvas of" << canvas << "- refused";
    return false;
}

// Reads, scales and saves every frame into staging.
LcdGifSplit saveFrames(QImageReader &reader, const QSize &screen, int count, const QString &staging,
    const std::function<void(int, int)> &progress, const std::atomic<bool> *cancel)
{
    for (int i = 0; i < count; ++i) {
        if (cancel && cancel->load())
            return LcdGifSplit::Cancelled;
        if (!canvasFits(screen, reader, i))
            return LcdGifSplit::CanvasTooLarge;
        QImage frame = reader.read();
        if (frame.isNull()) {
            qCWarning(lcLcdFiles) << "GIF frame" << i << "unreadable:" << reader.errorString();
            return LcdGifSplit::Unreadable;
        }
        const QSize kept = lcdKeptSize(frame.size(), count);
        if (kept != frame.size())
            frame = frame.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Quick compression (zlib's level 1): the file lives only until the
        // editor has read it back, and the default level took five times as
        // long to write; quality 100 would store the pixels uncompressed. Encoded in memory and written whole:
        // QImage::save cannot tell a frame cut short by a full disk from a good one.
        QByteArray png;
        QBuffer buffer(&png);
        QString reason;
        if (!buffer.open(QIODevice::WriteOnly) || !frame.save(&buffer, "PNG", kFramePngQuality)
            || !safeFile::write(framePath(staging, i), png, &reason)) {
            qCWarning(lcLcdFiles) << "GIF frame" << i << "could not be saved in" << staging << reason;
            return LcdGifSplit::Unreadable;
        }
        if (progress)
            progress(i + 1, count);
    }
    return LcdGifSplit::Done;
}
} // namespace

LcdPictureFile::LcdPictureFile(const QString &path)
    : m_path(path)
{
    m_check = measure();
}

LcdPictureFile::~LcdPictureFile() = default;

LcdPictureCheck LcdPictureFile::measure()
{
    m_file = std::make_unique<QFile>();
    regularFile::Refusal refusal = regularFile::Refusal::None;
    QString why;
    // The program's own pictures are built into it; only files on disk can be
    // something else than they are called.
    if (m_path.startsWith(QLatin1Char(':'))) {
        m_file->setFileName(m_path);
        if (!m_file->open(QIODevice::ReadOnly)) {
            qCWarning(lcLcdFiles) << "built-in picture" << m_path << "missing";
            return LcdPictureCheck::Unreadable;
        }
    } else if (!regularFile::open(*m_file, m_path, kLcdMaxPictureFileBytes, &refusal, &why)) {
        qCWarning(lcLcdFiles) << "picture" << m_path << "refused:" << why;
        return refusal == regularFile::Refusal::TooLarge ? LcdPictureCheck::TooLarge : LcdPictureCheck::Unreadable;
    }
    // By content alone: a GIF or an icon called .png is decoded as what it is.
    m_format = QImageReader::imageFormat(m_file.get());
    m_file->seek(0);
    if (m_format == "png")
        return measurePng();
    if (m_format == "ico" || m_format == "cur")
        return measureIcon();
    if (m_format == "gif")
        return measureGif();
    if (m_format == "jpeg" || m_format == "jpg")
        return measureJpeg();
    static const QByteArray kDecodedWhole[] = { "bmp", "pbm", "pgm", "ppm", "xbm", "xpm" };
    if (std::find(std::begin(kDecodedWhole), std::end(kDecodedWhole), m_format) != std::end(kDecodedWhole)) {
        m_reader = std::make_unique<QImageReader>(m_file.get(), m_format);
        return measureDecoded();
    }
    qCWarning(lcLcdFiles) << "picture" << m_path << "is in no format the dialog takes:" << m_format;
    return LcdPictureCheck::Unreadable;
}

// The whole file into m_bytes, for the formats whose decoder is given a
// cleaned or checked copy.
bool LcdPictureFile::readWhole()
{
    const qint64 size = m_file->size();
    m_bytes.resize(int(qMin(size, kLcdMaxPictureFileBytes) + 1));
    const qint64 got = m_file->read(m_bytes.data(), m_bytes.size());
    if (got < 0 || got > kLcdMaxPictureFileBytes) {
        m_bytes.clear();
        return false;
    }
    m_bytes.truncate(int(got));
    return true;
}

LcdPictureCheck LcdPictureFile::measurePng()
{
    if (!readWhole())
        return LcdPictureCheck::TooLarge;
    PngChunks png;
    QByteArray kept;
    // The file and the copy the decoder is given.
    const auto fits = [this](const PngChunks &header) {
        return fitsBudget(m_path, header.size, withFile(header.cost(), 2 * qint64(m_bytes.size())));
    };
    if (!walkPng(m_bytes, 0, m_bytes.size(), &png, &kept, fits)) {
        qCWarning(lcLcdFiles) << m_path << "is no PNG that can be read";
        return LcdPictureCheck::Unreadable;
    }
    m_bytes.clear();
    m_size = png.size;
    if (m_size.isEmpty())
        return LcdPictureCheck::Unreadable;
    if (png.overBudget || !pngChunksFit(m_path, png))
        return LcdPictureCheck::TooLarge;
    if (png.textBytes > 0)
        qCInfo(lcLcdFiles) << m_path << "carries" << png.textBytes << "bytes of text, left out";
    m_bytes = kept;
    m_buffer = std::make_unique<QBuffer>(&m_bytes);
    m_buffer->open(QIODevice::ReadOnly);
    m_reader = std::make_unique<QImageReader>(m_buffer.get(), m_format);
    m_reader->setAutoDetectImageFormat(false);
    return LcdPictureCheck::Fits;
}

// Every image of the icon is measured, though the decoder reads the first:
// Qt's icon reader decodes a PNG inside an icon whole, at the size its own
// header declares, whatever the icon's directory says.
LcdPictureCheck LcdPictureFile::measureIcon()
{
    if (!readWhole())
        return LcdPictureCheck::TooLarge;
    QSize firstPng;
    const LcdPictureCheck icon = checkIconImages(m_path, m_bytes, &firstPng);
    if (icon != LcdPictureCheck::Fits)
        return icon;
    m_buffer = std::make_unique<QBuffer>(&m_bytes);
    m_buffer->open(QIODevice::ReadOnly);
    m_reader = std::make_unique<QImageReader>(m_buffer.get(), m_format);
    const LcdPictureCheck decoded = measureDecoded();
    // The reader reports the size the icon's directory gives; a PNG inside
    // is decoded at its own.
    if (decoded == LcdPictureCheck::Fits && firstPng.isValid())
        m_size = firstPng;
    return decoded;
}

// A JPEG by its header, and by its scans: a JPEG of several scans keeps all
// its coefficients, and each scan is one more pass over its blocks.
LcdPictureCheck LcdPictureFile::measureJpeg()
{
    if (!readWhole())
        return LcdPictureCheck::TooLarge;
    JpegLayout jpeg = jpegLayout(m_bytes);
    if (jpeg.scans > kMaxJpegScans) {
        qCWarning(lcLcdFiles) << m_path << "is a JPEG of" << jpeg.scans << "scans - refused";
        return LcdPictureCheck::TooLarge;
    }
    m_buffer = std::make_unique<QBuffer>(&m_bytes);
    m_buffer->open(QIODevice::ReadOnly);
    m_reader = std::make_unique<QImageReader>(m_buffer.get(), m_format);
    m_reader->setAutoDetectImageFormat(false);
    m_size = m_reader->size();
    if (!m_size.isValid() || m_size.isEmpty()) {
        qCWarning(lcLcdFiles) << "no picture size in" << m_path << m_reader->errorString();
        return LcdPictureCheck::Unreadable;
    }
    jpeg.size = jpeg.size.expandedTo(m_size);
    return fitsBudget(m_path, m_size, withFile(jpeg.cost(), m_bytes.size())) ? LcdPictureCheck::Fits
                                                                             : LcdPictureCheck::TooLarge;
}

// A GIF as a picture: its first frame, decoded onto the canvas.
LcdPictureCheck LcdPictureFile::measureGif()
{
    const QSize screen = gifScreenSize(m_file->peek(10));
    m_reader = std::make_unique<QImageReader>(m_file.get(), m_format);
    m_reader->setAutoDetectImageFormat(false);
    m_size = m_reader->size();
    if (!screen.isValid() || !m_size.isValid() || m_size.isEmpty())
        return LcdPictureCheck::Unreadable;
    const QSize canvas = m_size.expandedTo(screen);
    DecodeCost cost;
    cost.add(pixelsOf(canvas), kGifCanvasCopies * 4, kGifFrameNsPerPixel + kGifCanvasNsPerPixel);
    addKept(&cost, canvas);
    if (pixelsOf(canvas) <= kLcdMaxGifCanvasPixels && fitsBudget(m_path, canvas, cost))
        return LcdPictureCheck::Fits;
    qCWarning(lcLcdFiles) << m_path << "is a GIF on a canvas of" << canvas << "- refused";
    return LcdPictureCheck::TooLarge;
}

// Qt's BMP and netpbm readers decode the whole picture at the header's size,
// pixel by pixel, before it is scaled.
constexpr qint64 kDecodedWholeNsPerPixel = 130;

// The formats whose decoders read the size they decode from the header the
// reader reports.
LcdPictureCheck LcdPictureFile::measureDecoded()
{
    m_reader->setAutoDetectImageFormat(false);
    m_size = m_reader->size();
    // A BMP stored top down declares a negative height, which Qt's reader
    // reads as its magnitude.
    if (m_format == "bmp" && m_size.height() < 0 && m_size.height() > INT_MIN)
        m_size.setHeight(-m_size.height());
    if (!m_size.isValid() || m_size.isEmpty()) {
        qCWarning(lcLcdFiles) << "no picture size in" << m_path << m_reader->errorString();
        return LcdPictureCheck::Unreadable;
    }
    // Formats the reader scales only after decoding turn even a 1-bit
    // picture into 32-bit pixels on the way, so 4 bytes a pixel at least.
    const int bits = QImage::toPixelFormat(m_reader->imageFormat()).bitsPerPixel();
    DecodeCost cost;
    cost.add(pixelsOf(m_size), qMax(4, bits / 8), kDecodedWholeNsPerPixel);
    addKept(&cost, m_size);
    return fitsBudget(m_path, m_size, cost) ? LcdPictureCheck::Fits : LcdPictureCheck::TooLarge;
}

QImage LcdPictureFile::read(int count)
{
    if (m_check != LcdPictureCheck::Fits || !m_reader)
        return QImage();
    m_reader->setAutoTransform(true);
    const QSize kept = lcdKeptSize(m_size, count);
    if (kept != m_size)
        m_reader->setScaledSize(kept);
    const QImage image = m_reader->read();
    if (image.isNull())
        qCWarning(lcLcdFiles) << "cannot read" << m_path << m_reader->errorString();
    // Read once: what is left of the file is of no more use.
    m_reader.reset();
    m_buffer.reset();
    m_bytes.clear();
    m_file.reset();
    m_check = LcdPictureCheck::Unreadable;
    return image;
}

LcdPictureCheck checkPictureFile(const QString &path)
{
    return LcdPictureFile(path).check();
}

QImage decodeLcdPicture(const QString &path, int count, LcdPictureCheck *check)
{
    LcdPictureFile file(path);
    if (check)
        *check = file.check();
    QImage image = file.read(count);
    if (image.isNull()) {
        if (check && *check == LcdPictureCheck::Fits)
            *check = LcdPictureCheck::Unreadable;
        return image;
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QSize lcdKeptSize(const QSize &size, int count)
{
    if (!size.isValid() || size.isEmpty())
        return size;
    QSize kept = size.scaled(QSize(kLcdMaxSourceSide, kLcdMaxSourceSide), Qt::KeepAspectRatio);
    if (kept.width() > size.width())
        kept = size;
    const qint64 budget = qMin(qint64(kLcdMaxSourceSide) * kLcdMaxSourceSide, kLcdFramePixelBudget / qMax(1, count));
    const qint64 pixels = pixelsOf(kept);
    if (pixels > budget) {
        const double shrink = std::sqrt(double(budget) / double(pixels));
        kept = QSize(qMax(1, int(kept.width() * shrink)), qMax(1, int(kept.height() * shrink)));
    }
    return kept;
}

namespace {
// A folder holds no more of the program's files than this (a GIF's frames,
// a download's images); the work of one emptying is bounded by it whatever
// else lies there.
constexpr int kMaxFolderEntries = 4096;

bool isFrameName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^(0|[1-9][0-9]{0,3})\\.png$"));
    return pattern.match(name).hasMatch();
}

bool isDownloadName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^Temp(0|[1-9][0-9]{0,3})?\\.jpg$"));
    return pattern.match(name).hasMatch();
}

// The folder at name in at (AT_FDCWD: a path), opened when it is a folder
// itself, no link, of this user; -1 with *why set else.
int openOwnFolder(int at, const QByteArray &name, QString *why, bool *missing = nullptr)
{
    const int fd = ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (missing)
        *missing = fd < 0 && errno == ENOENT;
    if (fd < 0) {
        *why = errno == ELOOP || errno == ENOTDIR ? QStringLiteral("a link or no folder") : qt_error_string(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid()) {
        *why = QStringLiteral("another user's folder");
        ::close(fd);
        return -1;
    }
    return fd;
}

// The names in the open folder fd, at most kMaxFolderEntries of them.
QList<QByteArray> entryNames(int fd, bool *more)
{
    QList<QByteArray> names;
    *more = false;
    DIR *dir = ::fdopendir(::dup(fd));
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        if (!std::strcmp(entry->d_name, ".") || !std::strcmp(entry->d_name, ".."))
            continue;
        if (names.size() == kMaxFolderEntries) {
            *more = true;
            break;
        }
        names << QByteArray(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

// Removes from the open folder fd (shown as shown) the regular files of this
// user whose names wanted accepts. A link of such a name, another user's
// file, a folder or a special file is left and logged; so is, in one line,
// whatever else lies there. Nothing is followed.
void removeOwnFiles(int fd, const QString &shown, const std::function<bool(const QString &)> &wanted)
{
    bool more = false;
    int others = 0;
    for (const QByteArray &encoded : entryNames(fd, &more)) {
        const QString name = QFile::decodeName(encoded);
        if (!wanted(name)) {
            ++others;
            continue;
        }
        struct stat info {};
        if (::fstatat(fd, encoded.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
            qCWarning(lcLcdFiles).noquote()
                << "left" << shown + QLatin1Char('/') + name
                << "as it is: it is not a file of this user's (a link, a folder, another user's)";
            continue;
        }
        // Should a link have taken the file's place since, the link goes, not what it leads to.
        if (::unlinkat(fd, encoded.constData(), 0) != 0 && errno != ENOENT)
            qCWarning(lcLcdFiles).noquote()
                << "cannot remove" << shown + QLatin1Char('/') + name << "-" << qt_error_string(errno);
    }
    if (others > 0 || more) {
        const QString count = more ? QStringLiteral("more than %1").arg(others) : QString::number(others);
        qCWarning(lcLcdFiles).noquote() << "left" << count << "entries in" << shown
                                        << "that the program does not write there";
    }
}
} // namespace

QString lcdFolderRefusal(const QString &folder, const QString &root)
{
    QString why;
    const int fd = openOwnFolder(AT_FDCWD, QFile::encodeName(folder), &why);
    if (fd < 0)
        return why;
    ::close(fd);
    if (root.isEmpty())
        return QString();
    const QString real = QFileInfo(folder).canonicalFilePath();
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    if (real.isEmpty() || realRoot.isEmpty() || !real.startsWith(realRoot + QLatin1Char('/')))
        return QStringLiteral("not inside the program's data folder %1").arg(root);
    return QString();
}

void clearFolderFiles(const QString &folder, LcdFolderFiles files, const QString &root)
{
    QString why;
    if (!root.isEmpty() && !(why = lcdFolderRefusal(folder, root)).isEmpty()) {
        qCWarning(lcLcdFiles).noquote() << "nothing removed from" << folder << "-" << why;
        return;
    }
    bool missing = false;
    const int fd = openOwnFolder(AT_FDCWD, QFile::encodeName(folder), &why, &missing);
    if (fd < 0) {
        if (!missing)
            qCWarning(lcLcdFiles).noquote() << "nothing removed from" << folder << "-" << why;
        return;
    }
    removeOwnFiles(fd, folder, files == LcdFolderFiles::GifFrames ? isFrameName : isDownloadName);
    ::close(fd);
}

bool removeGifStaging(const QString &folder, const QString &root)
{
    QString why;
    if (!root.isEmpty() && !(why = lcdFolderRefusal(folder, root)).isEmpty()) {
        qCWarning(lcLcdFiles).noquote() << "no staging folder removed from" << folder << "-" << why;
        return false;
    }
    bool missing = false;
    const int fd = openOwnFolder(AT_FDCWD, QFile::encodeName(folder), &why, &missing);
    if (fd < 0) {
        if (!missing)
            qCWarning(lcLcdFiles).noquote() << "no staging folder removed from" << folder << "-" << why;
        return false;
    }
    const QString staging = folder + QLatin1Char('/') + QLatin1String(kStagingName);
    struct stat info {};
    bool found = ::fstatat(fd, kStagingName, &info, AT_SYMLINK_NOFOLLOW) == 0;
    if (found && S_ISLNK(info.st_mode)) {
        // A link of that name goes as a link, never followed.
        ::unlinkat(fd, kStagingName, 0);
    } else if (found) {
        const int stagingFd = openOwnFolder(fd, kStagingName, &why);
        if (stagingFd >= 0) {
            removeOwnFiles(stagingFd, staging,
                [](const QString &name) { return isFrameName(name) || safeFile::isTemporaryName(name); });
            ::close(stagingFd);
            if (::unlinkat(fd, kStagingName, AT_REMOVEDIR) != 0)
                qCWarning(lcLcdFiles).noquote() << "left" << staging << "-" << qt_error_string(errno);
        } else {
            qCWarning(lcLcdFiles).noquote() << "left" << staging << "as it is -" << why;
        }
    }
    ::close(fd);
    return found;
}

LcdGifSplit splitGifFrames(const QString &gifPath, const QString &folder, QStringList *paths,
    const std::function<void(int, int)> &progress, const std::atomic<bool> *cancel)
{
    QFile file;
    QString why;
    if (!regularFile::open(file, gifPath, kLcdMaxPictureFileBytes, nullptr, &why)) {
        qCWarning(lcLcdFiles) << "GIF" << gifPath << "refused:" << why;
        return LcdGifSplit::Unreadable;
    }
    // The frames are walked and decoded from the same bytes.
    QByteArray bytes = file.read(kLcdMaxPictureFileBytes);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    reader.setAutoDetectImageFormat(false);
    const QSize screen = gifScreenSize(bytes.left(10));
    if (!screen.isValid() || !reader.canRead())
        return LcdGifSplit::Unreadable;
    const int count = reader.imageCount();
    if (count <= 0)
        return LcdGifSplit::UnknownCount;
    if (count > kLcdMaxGifFrames)
        return LcdGifSplit::TooManyFrames;
    if (!canvasFits(screen, reader, 0))
        return LcdGifSplit::CanvasTooLarge;
    GifFrames gif = gifFrames(bytes);
    while (gif.frames.size() < count) // frames the walk missed count as whole canvases
        gif.frames << QRect(QPoint(0, 0), screen);
    const DecodeCost cost = withFile(gif.splitCost(), bytes.size());
    if (cost.bytes > kLcdMaxPictureBytes || cost.nanoseconds > kLcdMaxDecodeNanoseconds) {
        qCWarning(lcLcdFiles) << "GIF" << gifPath << "of" << count << "frames on" << screen << "would take about"
                              << cost.nanoseconds / 1000000 << "ms - refused";
        return LcdGifSplit::FramesTooLarge;
    }

    // Frames go only into a folder of the program's own: never through a
    // link over files of the same names elsewhere.
    QDir().mkpath(folder);
    const QString refusal = lcdFolderRefusal(folder);
    if (!refusal.isEmpty()) {
        qCWarning(lcLcdFiles).noquote() << "GIF frames not written into" << folder << "-" << refusal;
        return LcdGifSplit::Unreadable;
    }
    const QString staging = folder + QLatin1Char('/') + QLatin1String(kStagingName);
    removeGifStaging(folder);
    if (!QDir().mkpath(staging))
        return LcdGifSplit::Unreadable;
    const LcdGifSplit saved = saveFrames(reader, screen, count, staging, progress, cancel);
    if (saved != LcdGifSplit::Done) {
        removeGifStaging(folder);
        return saved;
    }

    clearFolderFiles(folder);
    QStringList result;
    for (int i = 0; i < count; ++i) {
        if (!QFile::rename(framePath(staging, i), framePath(folder, i))) {
            qCWarning(lcLcdFiles) << "GIF frame" << i << "could not be moved into" << folder;
            clearFolderFiles(folder);
            removeGifStaging(folder);
            return LcdGifSplit::Unreadable;
        }
        result << framePath(folder, i);
    }
    removeGifStaging(folder);
    *paths = result;
    return LcdGifSplit::Done;
}
