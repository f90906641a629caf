// The LCD dialog's GIF frame files and temporary folders.
#include "lcdimagefiles.h"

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

// Reads and saves every frame into staging; false when one fails.
bool saveFrames(QImageReader &reader, int count, const QString &staging,
    const std::function<void(int, int)> &progress)
{
    for (int i = 0; i < count; ++i) {
        const QImage frame = reader.read();
        if (frame.isNull()) {
            qCWarning(lcLcdFiles) << "GIF frame" << i << "unreadable:" << reader.errorString();
            return false;
        }
        if (!frame.save(framePath(staging, i), "PNG", 100)) {
            qCWarning(lcLcdFiles) << "GIF frame" << i << "could not be saved in" << staging;
            return false;
        }
        if (progress)
            progress(i + 1, count);
    }
    return true;
}
} // namespace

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
    if (!reader.canRead())
        return LcdGifSplit::Unreadable;
    const int count = reader.imageCount();
    if (count <= 0)
        return LcdGifSplit::UnknownCount;
    if (count > kLcdMaxGifFrames)
        return LcdGifSplit::TooManyFrames;

    const QString staging = folder + QLatin1Char('/') + QLatin1String(kStagingName);
    QDir(staging).removeRecursively();
    if (!QDir().mkpath(staging))
        return LcdGifSplit::Unreadable;
    if (!saveFrames(reader, count, staging, progress)) {
        QDir(staging).removeRecursively();
        return LcdGifSplit::Unreadable;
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
