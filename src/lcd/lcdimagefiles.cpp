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

#include "store/regularfile.h"

namespace {
Q_LOGGING_CATEGORY(lcLcdFiles, "zevrin.lcd.files", QtInfoMsg)

const char kStagingName[] = ".incoming";

QString framePath(const QString &folder, int index)
{
    return QStringLiteral("%1/%2.png").arg(folder).arg(index);
}

qint64 pixelsOf(const QSize &size)
{
    return qint64(size.width()) * size.height();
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

bool fitsDecoded(const QString &path, const QSize &size, int bytesPerPixel)
{
    const qint64 bytes = pixelsOf(size) * bytesPerPixel;
    if (bytes <= kLcdMaxPictureBytes)
        return true;
    qCWarning(lcLcdFiles) << path << "declares" << size << "-" << bytes << "bytes decoded, refused";
    return false;
}

const char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// What the chunks of a PNG say and hold.
struct PngChunks
{
    QSize size;
    int bitDepth = 0;
    qint64 textBytes = 0; // tEXt, zTXt, iTXt and iCCP: text and a profile Qt's reader inflates into memory
    qint64 chunks = 0;
    // Qt's PNG reader turns up to 8 bits a channel into 32-bit pixels, 16 bits into 64.
    int bytesPerPixel() const { return bitDepth == 16 ? 8 : 4; }
};

// The chunks the decoder needs for the pixels and their colours; text,
// colour profiles, times and unknown chunks are left out of what it is given.
bool isKeptChunk(const QByteArray &type)
{
    static const char *const kKept[]
        = { "IHDR", "PLTE", "IDAT", "IEND", "tRNS", "gAMA", "cHRM", "sRGB", "sBIT", "bKGD", "pHYs" };
    for (const char *kept : kKept)
        if (type == kept)
            return true;
    return false;
}

// Walks the PNG that starts at `at` in bytes, chunk by chunk, up to its
// IEND or the end of bytes, without inflating anything. False when no PNG
// with a whole IHDR first starts there. kept, when given, receives the PNG
// with only the chunks isKeptChunk() names; a chunk cut off by the end of
// the file ends it.
bool walkPng(const QByteArray &bytes, qint64 at, PngChunks *png, QByteArray *kept)
{
    const qint64 end = bytes.size();
    if (end - at < 8 + 12 + 13 || bytes.mid(int(at), 8) != QByteArray(kPngSignature, 8))
        return false;
    if (kept)
        *kept = QByteArray(kPngSignature, 8);
    qint64 pos = at + 8;
    while (end - pos >= 12) {
        const qint64 length = bigEndian32(bytes, pos);
        const QByteArray type = bytes.mid(int(pos) + 4, 4);
        if (length > end - pos - 12)
            break;
        if (png->chunks++ == 0) {
            if (type != "IHDR" || length < 13)
                return false;
            png->size = QSize(int(qMin<quint32>(bigEndian32(bytes, pos + 8), INT_MAX)),
                int(qMin<quint32>(bigEndian32(bytes, pos + 12), INT_MAX)));
            png->bitDepth = quint8(bytes[int(pos) + 16]);
        }
        if (type == "tEXt" || type == "zTXt" || type == "iTXt" || type == "iCCP")
            png->textBytes += length;
        if (kept && isKeptChunk(type))
            kept->append(bytes.constData() + pos, int(length + 12));
        pos += length + 12;
        if (type == "IEND")
            break;
    }
    return png->chunks > 0;
}

// An icon keeps at most this many images; real ones keep a dozen.
constexpr int kMaxIconImages = 256;
// The text an image inside an icon may carry: Qt's reader inflates it all
// (a compressed chunk to up to a thousand times its size) and keeps it
// twice over as text, and it cannot be left out of an icon as it is out of a PNG.
constexpr qint64 kMaxIconTextBytes = 4096;
// Qt's icon reader takes a bitmap image of at most 256 pixels a side.
constexpr int kMaxIconBitmapSide = 256;

// Each image of an icon by what the decoder will read: a PNG by its own
// header and chunks, a bitmap by its own header.
LcdPictureCheck checkIconImages(const QString &path, const QByteArray &bytes, QSize *firstPng)
{
    if (bytes.size() < 6)
        return LcdPictureCheck::Unreadable;
    const int count = quint8(bytes[4]) | quint8(bytes[5]) << 8;
    if (count < 1 || count > kMaxIconImages || bytes.size() < 6 + 16 * count) {
        qCWarning(lcLcdFiles) << path << "is an icon of" << count << "images - refused";
        return count > kMaxIconImages ? LcdPictureCheck::TooLarge : LcdPictureCheck::Unreadable;
    }
    for (int i = 0; i < count; ++i) {
        const qint64 entry = 6 + 16 * qint64(i);
        const qint64 offset = littleEndian32(bytes, entry + 12);
        if (offset >= bytes.size())
            return LcdPictureCheck::Unreadable;
        PngChunks png;
        if (walkPng(bytes, offset, &png, nullptr)) {
            if (!fitsDecoded(path, png.size, png.bytesPerPixel()))
                return LcdPictureCheck::TooLarge;
            if (png.textBytes > kMaxIconTextBytes) {
                qCWarning(lcLcdFiles) << path << "holds a PNG of" << png.textBytes << "bytes of text - refused";
                return LcdPictureCheck::TooLarge;
            }
            if (i == 0)
                *firstPng = png.size;
            continue;
        }
        // A bitmap: its header's width, and its height counted twice (the mask).
        if (bytes.size() - offset < 12)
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
    }
    return LcdPictureCheck::Fits;
}

// A progressive JPEG is decoded in one pass over the whole picture for each
// of its scans; real ones have about ten, and a file of thousands of empty
// scans would hold the decoder for minutes.
constexpr int kMaxJpegScans = 100;

// The scans (SOS segments) of a JPEG, counted by walking its segments and
// skipping the coded data after each scan's header; the count so far where
// the file stops making sense (the decoder fails there itself).
int jpegScans(const QByteArray &bytes)
{
    const auto byte = [&bytes](qint64 at) { return quint8(bytes[int(at)]); };
    const qint64 end = bytes.size();
    int scans = 0;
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
        if (length < 2)
            break;
        pos += 2 + length;
        if (marker != 0xDA)
            continue;
        ++scans;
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
    return scans;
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
    const std::function<void(int, int)> &progress)
{
    for (int i = 0; i < count; ++i) {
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
        // The PNG writer's default compression: quality 100 would store the pixels uncompressed.
        // Encoded in memory and written whole: QImage::save cannot tell a
        // frame cut short by a full disk from a good one.
        QByteArray png;
        QBuffer buffer(&png);
        QString reason;
        if (!buffer.open(QIODevice::WriteOnly) || !frame.save(&buffer, "PNG")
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
    if (!walkPng(m_bytes, 0, &png, &kept)) {
        qCWarning(lcLcdFiles) << m_path << "is no PNG that can be read";
        return LcdPictureCheck::Unreadable;
    }
    if (png.textBytes > 0)
        qCInfo(lcLcdFiles) << m_path << "carries" << png.textBytes << "bytes of text, left out";
    m_bytes = kept;
    m_size = png.size;
    if (m_size.isEmpty())
        return LcdPictureCheck::Unreadable;
    if (!fitsDecoded(m_path, png.size, png.bytesPerPixel()))
        return LcdPictureCheck::TooLarge;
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

// A JPEG by its header, and by its scans: a progressive JPEG is decoded in
// one pass over the whole picture per scan.
LcdPictureCheck LcdPictureFile::measureJpeg()
{
    if (!readWhole())
        return LcdPictureCheck::TooLarge;
    const int scans = jpegScans(m_bytes);
    if (scans > kMaxJpegScans) {
        qCWarning(lcLcdFiles) << m_path << "is a JPEG of" << scans << "scans - refused";
        return LcdPictureCheck::TooLarge;
    }
    m_buffer = std::make_unique<QBuffer>(&m_bytes);
    m_buffer->open(QIODevice::ReadOnly);
    m_reader = std::make_unique<QImageReader>(m_buffer.get(), m_format);
    return measureDecoded();
}

LcdPictureCheck LcdPictureFile::measureGif()
{
    const QSize screen = gifScreenSize(m_file->peek(10));
    m_reader = std::make_unique<QImageReader>(m_file.get(), m_format);
    m_reader->setAutoDetectImageFormat(false);
    m_size = m_reader->size();
    if (!screen.isValid() || !m_size.isValid() || m_size.isEmpty())
        return LcdPictureCheck::Unreadable;
    // A GIF is decoded onto its canvas.
    const QSize canvas = m_size.expandedTo(screen);
    if (pixelsOf(canvas) <= kLcdMaxGifCanvasPixels)
        return LcdPictureCheck::Fits;
    qCWarning(lcLcdFiles) << m_path << "is a GIF on a canvas of" << canvas << "- refused";
    return LcdPictureCheck::TooLarge;
}

// The formats whose decoders read the size they decode from the header the
// reader reports.
LcdPictureCheck LcdPictureFile::measureDecoded()
{
    m_reader->setAutoDetectImageFormat(false);
    m_size = m_reader->size();
    if (!m_size.isValid() || m_size.isEmpty()) {
        qCWarning(lcLcdFiles) << "no picture size in" << m_path << m_reader->errorString();
        return LcdPictureCheck::Unreadable;
    }
    // Formats the reader scales only after decoding turn even a 1-bit
    // picture into 32-bit pixels on the way, so 4 bytes a pixel at least.
    const int bits = QImage::toPixelFormat(m_reader->imageFormat()).bitsPerPixel();
    return fitsDecoded(m_path, m_size, qMax(4, bits / 8)) ? LcdPictureCheck::Fits : LcdPictureCheck::TooLarge;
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

void clearFolderFiles(const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return;
    for (const QFileInfo &file : dir.entryInfoList(QDir::Files))
        QFile::remove(file.absoluteFilePath());
}

bool removeGifStaging(const QString &folder)
{
    const QString staging = folder + QLatin1Char('/') + QLatin1String(kStagingName);
    const QFileInfo info(staging);
    if (!info.exists() && !info.isSymLink())
        return false;
    if (info.isSymLink() || !info.isDir())
        return QFile::remove(staging);
    return QDir(staging).removeRecursively();
}

LcdGifSplit splitGifFrames(
    const QString &gifPath, const QString &folder, QStringList *paths, const std::function<void(int, int)> &progress)
{
    QFile file;
    QString why;
    if (!regularFile::open(file, gifPath, kLcdMaxPictureFileBytes, nullptr, &why)) {
        qCWarning(lcLcdFiles) << "GIF" << gifPath << "refused:" << why;
        return LcdGifSplit::Unreadable;
    }
    QImageReader reader(&file, "gif");
    reader.setAutoDetectImageFormat(false);
    const QSize screen = gifScreenSize(file.peek(10));
    if (!screen.isValid() || !reader.canRead())
        return LcdGifSplit::Unreadable;
    const int count = reader.imageCount();
    if (count <= 0)
        return LcdGifSplit::UnknownCount;
    if (count > kLcdMaxGifFrames)
        return LcdGifSplit::TooManyFrames;
    if (!canvasFits(screen, reader, 0))
        return LcdGifSplit::CanvasTooLarge;

    const QString staging = folder + QLatin1Char('/') + QLatin1String(kStagingName);
    removeGifStaging(folder);
    if (!QDir().mkpath(staging))
        return LcdGifSplit::Unreadable;
    const LcdGifSplit saved = saveFrames(reader, screen, count, staging, progress);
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
