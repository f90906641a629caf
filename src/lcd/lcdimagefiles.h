// The LCD dialog's files: pictures measured before they are decoded, GIF
// frames split into picture files, and the emptying of its temporary folders.
#pragma once

#include <functional>

#include <QSize>
#include <QString>
#include <QStringList>

class QImageReader;

// A GIF of more frames than this is refused: the screen keeps no more.
constexpr int kLcdMaxGifFrames = 101;

// Nothing the dialog shows or sends needs more than kLcdMaxSourceSide pixels
// a side: the screen takes at most 53,333 pixels and the crop editor frames
// a 150-pixel-high area at zoom 0.01 to 3. Every picture is kept at most that
// size, and all the frames of a GIF share kLcdFramePixelBudget pixels (64 MB
// in memory): even 101 frames keep 166,000 pixels each, four times the crop
// area of a 160 x 96 screen.
constexpr int kLcdMaxSourceSide = 2048;
constexpr qint64 kLcdFramePixelBudget = 16 * 1024 * 1024;

// Qt 5 decodes most pictures whole before it scales them down (its PNG reader
// scales while it reads only 8-bit colour; 1-bit and grey PNGs go to 4 bytes
// a pixel on the way, 16-bit ones to 8), so the decoded size is what a
// picture may cost, whatever is kept of it. A picture whose header declares
// more than kLcdMaxPictureBytes of decoded pixels (at least 4 bytes a pixel:
// 32 megapixels, a 6000 x 4000 photo with room to spare) is refused unread.
constexpr qint64 kLcdMaxPictureBytes = 128 * 1024 * 1024;
// A GIF is decoded onto its whole canvas for every frame (4 bytes a pixel,
// and about 0.2 us a pixel for the first frame), so its canvas may hold at
// most a 4K screen's pixels: 32 MB and a second or two per GIF.
constexpr qint64 kLcdMaxGifCanvasPixels = 3840 * 2160;

enum class LcdPictureCheck {
    Fits,
    Unreadable, // no picture format knows the file, or it declares no size
    TooLarge, // beyond kLcdMaxPictureBytes, or a GIF canvas beyond kLcdMaxGifCanvasPixels
};

// Measures the picture reader is about to read by its header alone (the
// reader's current image, for a file of several).
LcdPictureCheck checkPictureSize(QImageReader &reader);
LcdPictureCheck checkPictureFile(const QString &path);

// The size a picture of size is kept at when count pictures share the frame
// budget: within kLcdMaxSourceSide a side and the budget's share, the aspect
// ratio kept, never enlarged. A kept size gives itself again.
QSize lcdKeptSize(const QSize &size, int count = 1);

// Removes every file directly inside folder; hidden files and sub-folders
// stay. A missing folder is left missing.
void clearFolderFiles(const QString &folder);

enum class LcdGifSplit {
    Done,
    Unreadable, // not a GIF, or a frame could not be read or saved
    UnknownCount, // the reader cannot tell how many frames there are
    TooManyFrames, // more than kLcdMaxGifFrames
    CanvasTooLarge, // its canvas, or a frame's extent, beyond kLcdMaxGifCanvasPixels
};

// Splits the GIF at gifPath into compressed PNG files folder + "/<n>.png" (n
// from 0), each scaled to lcdKeptSize for the GIF's frame count, and returns
// their paths in frame order in *paths. The canvas is measured before any
// frame is decoded. Nothing in folder changes unless every frame was read and
// saved: the frames are written to a hidden staging folder first and only
// then replace the earlier frame files. progress(done, count) follows each
// frame read.
LcdGifSplit splitGifFrames(const QString &gifPath, const QString &folder, QStringList *paths,
    const std::function<void(int, int)> &progress = {});
