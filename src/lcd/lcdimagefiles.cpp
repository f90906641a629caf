// The LCD dialog's pictures and GIF frame files, measured before they are
// decoded, and its temporary folders.
#include "lcdimagefiles.h"

#include "store/safefile.h"

#include <cmath>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>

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
QSize gifScreenSize(const QString &gifPath)
{
    QFile file(gifPath);
    if (!file.open(QIODevice::ReadOnly))
        return QSize();
    const QByteArray header = file.read(10);
    if (header.size() < 10 || !header.startsWith("GIF8"))
        return QSize();
    const auto le16 = [&header](int at) { return quint8(header[at]) | quint8(header[at + 1]) << 8; };
    return QSize(le16(6), le16(8));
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

LcdPictureCheck checkPictureSize(QImageReader &reader)
{
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        qCWarning(lcLcdFiles) << "no picture size in" << reader.fileName() << reader.errorString();
        return LcdPictureCheck::Unreadable;
    }
    // A GIF, whatever its file is called, is decoded onto its canvas.
    if (reader.format() == "gif") {
        const QSize canvas = size.expandedTo(gifScreenSize(reader.fileName()));
        if (pixelsOf(canvas) <= kLcdMaxGifCanvasPixels)
            return LcdPictureCheck::Fits;
        qCWarning(lcLcdFiles) << reader.fileName() << "is a GIF on a canvas of" << canvas << "- refused";
        return LcdPictureCheck::TooLarge;
    }
    // Formats the reader scales only after decoding turn even a 1-bit
    // picture into 32-bit pixels on the way, so 4 bytes a pixel at least.
    const int bits = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
    const qint64 bytes = pixelsOf(size) * qMax(4, bits / 8);
    if (bytes > kLcdMaxPictureBytes) {
        qCWarning(lcLcdFiles) << reader.fileName() << "declares" << size << "-" << bytes << "bytes decoded, refused";
        return LcdPictureCheck::TooLarge;
    }
    return LcdPictureCheck::Fits;
}

LcdPictureCheck checkPictureFile(const QString &path)
{
    QImageReader reader(path);
    return checkPictureSize(reader);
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

LcdGifSplit splitGifFrames(
    const QString &gifPath, const QString &folder, QStringList *paths, const std::function<void(int, int)> &progress)
{
    QImageReader reader(gifPath, "gif");
    const QSize screen = gifScreenSize(gifPath);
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
    QDir(staging).removeRecursively();
    if (!QDir().mkpath(staging))
        return LcdGifSplit::Unreadable;
    const LcdGifSplit saved = saveFrames(reader, screen, count, staging, progress);
    if (saved != LcdGifSplit::Done) {
        QDir(staging).removeRecursively();
        return saved;
    }

    clearFolderFiles(folder);
    QStringList result;
    for (int i = 0; i < count; ++i) {
        if (!QFile::rename(framePath(staging, i), framePath(folder, i))) {
            qCWarning(lcLcdFiles) << "GIF frame" << i << "could not be moved into" << folder;
            clearFolderFiles(folder);
            QDir(staging).removeRecursively();
            return LcdGifSplit::Unreadable;
        }
        result << framePath(folder, i);
    }
    QDir(staging).removeRecursively();
    *paths = result;
    return LcdGifSplit::Done;
}
