// The LCD dialog's files: pictures measured before they are decoded, GIF
// frames split into picture files, and the emptying of its temporary folders.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class QBuffer;
class QFile;
class QImageReader;

// A GIF of more frames than this is refused: the screen keeps no more.
constexpr int kLcdMaxGifFrames = 101;

// Nothing the dialog shows or sends needs more than kLcdMaxSourceSide pixels
// a side: the screen takes at most 53,333 pixels and the crop editor frames
// a 150-pixel-high area at zoom 0.01 to 3. Every picture is kept at most that
// size, and all the frames of a GIF share kLcdFramePixelBudget pixels (16 MB
// in memory): even 101 frames keep 41,500 pixels each, more than the crop
// area of 250 x 150 and eight times a 160 x 96 screen. Each kept frame is
// written to a file and read back, the costliest step of a GIF's opening.
constexpr int kLcdMaxSourceSide = 2048;
constexpr qint64 kLcdFramePixelBudget = 4 * 1024 * 1024;

// What a picture may cost to open, counted for the decoder that reads it
// (Qt 5's readers, measured): all it holds at once, its own buffers with the
// picture or the rows it keeps, the scaled copy and the editor's 32-bit copy
// of that, within kLcdMaxPictureBytes; and the time it works, estimated per
// pixel, per coefficient block and per scan from what each reader was
// measured to spend on one core, within kLcdMaxDecodeNanoseconds. A picture
// over either is refused unread: 32 megapixels of 8-bit colour PNG or of
// baseline JPEG, a fifth to a third of that in 16-bit PNG or progressive
// CMYK JPEG.
constexpr qint64 kLcdMaxPictureBytes = 128 * 1024 * 1024;
constexpr qint64 kLcdMaxDecodeNanoseconds = 1000 * 1000 * 1000;
// A GIF is decoded onto its whole canvas for every frame (4 bytes a pixel,
// and about 0.2 us a pixel for the first frame), so its canvas may hold at
// most a 4K screen's pixels: 32 MB and a second or two per GIF.
constexpr qint64 kLcdMaxGifCanvasPixels = 3840 * 2160;

// The largest picture file the dialog opens: a PNG or JPEG this large is far
// beyond any picture of kLcdMaxPictureBytes, and a BMP of that size holds 16
// megapixels at 32 bits. A PNG, an icon or a JPEG is held in memory while it
// is decoded.
constexpr qint64 kLcdMaxPictureFileBytes = 64 * 1024 * 1024;

enum class LcdPictureCheck {
    Fits,
    Unreadable, // no regular file, no picture format the dialog takes, or no size declared
    TooLarge, // beyond kLcdMaxPictureBytes, kLcdMaxDecodeNanoseconds or kLcdMaxPictureFileBytes,
              // a GIF canvas beyond kLcdMaxGifCanvasPixels, more text in a picture than it may
              // carry, more scans in a JPEG or chunks in a PNG than a real one has, or pixel data
              // that inflates beyond what the picture needs
};

// A picture the user picked, opened once (only a regular file), its format
// told by its content whatever the file is called, and measured by what its
// decoder will really do before anything is decoded: an icon by each of its
// images, each within the part of the file its directory gives (a PNG inside
// an icon by its own header and chunks), a PNG by its header, its chunks and
// its pixel data, inflated only to count it and only as far as the picture
// needs (the text chunks, which Qt's reader inflates whole into memory
// whatever the picture's size, are left out of what is decoded), a JPEG by
// its frame header and its scans, a GIF by its canvas. The check's own work
// is linear in the file and bounded by the same budgets. The
// decoder is then given the same bytes, in the format that was measured, so
// what is decoded cannot differ from what was checked. Only the formats
// measured here are taken: PNG, JPEG, BMP, GIF, ICO and CUR, PBM, PGM, PPM,
// XBM and XPM; anything else is Unreadable.
class LcdPictureFile
{
public:
    explicit LcdPictureFile(const QString &path);
    ~LcdPictureFile();
    LcdPictureFile(const LcdPictureFile &) = delete;
    LcdPictureFile &operator=(const LcdPictureFile &) = delete;

    LcdPictureCheck check() const { return m_check; }
    // The format told by the content ("png", "jpeg", "ico", ...), empty when none.
    QByteArray format() const { return m_format; }
    // The size the decoder reads the picture at; valid when check() is Fits.
    QSize size() const { return m_size; }
    // Decodes the picture once, scaled to lcdKeptSize(size(), count) and
    // turned upright by its orientation; null unless check() is Fits, or
    // when the decoder fails.
    QImage read(int count = 1);

private:
    LcdPictureCheck measure();
    LcdPictureCheck measurePng();
    LcdPictureCheck measureIcon();
    LcdPictureCheck measureJpeg();
    LcdPictureCheck measureGif();
    LcdPictureCheck measureDecoded();
    bool readWhole();

    QString m_path;
    QByteArray m_format;
    QSize m_size;
    LcdPictureCheck m_check = LcdPictureCheck::Unreadable;
    std::unique_ptr<QFile> m_file;
    QByteArray m_bytes; // a PNG, an icon or a JPEG, as the decoder gets it
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QImageReader> m_reader;
};

// What LcdPictureFile(path).check() says.
LcdPictureCheck checkPictureFile(const QString &path);

// Measures and decodes a file as the crop editor keeps it: scaled down to
// lcdKeptSize for count pictures, in QImage::Format_ARGB32_Premultiplied;
// null when the file is refused or does not read, check then saying which.
// Only the program's own pictures are decoded in the program: a user's go
// through LcdPictureLoad, whose worker calls this. Any thread.
QImage decodeLcdPicture(const QString &path, int count, LcdPictureCheck *check = nullptr);

// The size a picture of size is kept at when count pictures share the frame
// budget: within kLcdMaxSourceSide a side and the budget's share, the aspect
// ratio kept, never enlarged. A kept size gives itself again.
QSize lcdKeptSize(const QSize &size, int count = 1);

// What the program writes into one of its temporary folders: GIF frames
// "<n>.png", or the images of a download "Temp.jpg" and "Temp<n>.jpg".
enum class LcdFolderFiles { GifFrames, DownloadImages };

// Why files may not be removed from folder, or empty when they may: it must
// be a folder itself, not a link, of this user and, when root is given,
// really (links resolved) inside root.
QString lcdFolderRefusal(const QString &folder, const QString &root = QString());

// Removes from folder the files the program writes there (files): regular
// files of this user of those names only. Nothing is done through a link, in
// a folder that is a link or another user's, or to anything else in it (a
// link, another user's file, a folder, another name): that is logged and left.
// At most a few thousand entries are looked at. A missing folder is left
// missing. With root, only a folder really inside root is emptied.
void clearFolderFiles(
    const QString &folder, LcdFolderFiles files = LcdFolderFiles::GifFrames, const QString &root = QString());

// Removes the hidden staging folder a GIF split keeps in folder, with the
// frames a split cut short by a kill left in it; a link of that name is
// removed as a link, never followed. Only in a folder clearFolderFiles would
// empty, and only the frames (and save copies) a split writes there: a staging
// folder holding anything else stays, logged. True when one was there.
bool removeGifStaging(const QString &folder, const QString &root = QString());

enum class LcdGifSplit {
    Done,
    Unreadable, // not a GIF, or a frame could not be read or saved
    UnknownCount, // the reader cannot tell how many frames there are
    TooManyFrames, // more than kLcdMaxGifFrames
    CanvasTooLarge, // its canvas, or a frame's extent, beyond kLcdMaxGifCanvasPixels
    FramesTooLarge, // its frames together beyond kLcdMaxDecodeNanoseconds or kLcdMaxPictureBytes
    Cancelled, // *cancel was set between two frames
};

// Splits the GIF at gifPath into compressed PNG files folder + "/<n>.png" (n
// from 0), each scaled to lcdKeptSize for the GIF's frame count, and returns
// their paths in frame order in *paths. The canvas is measured before any
// frame is decoded. Nothing in folder changes unless every frame was read and
// saved: the frames are written to a hidden staging folder first and only
// then replace the earlier frame files. progress(done, count) follows each
// frame read; cancel, when given, is read before each frame. Any thread.
LcdGifSplit splitGifFrames(const QString &gifPath, const QString &folder, QStringList *paths,
    const std::function<void(int, int)> &progress = {}, const std::atomic<bool> *cancel = nullptr);
