// The LCD dialog's files: GIF frames split into picture files, and the
// emptying of its temporary folders.
#pragma once

#include <functional>

#include <QString>
#include <QStringList>

// A GIF of more frames than this is refused: the screen keeps no more.
constexpr int kLcdMaxGifFrames = 101;

// Removes every file directly inside folder; hidden files and sub-folders
// stay. A missing folder is left missing.
void clearFolderFiles(const QString &folder);

enum class LcdGifSplit {
    Done,
    Unreadable, // not a GIF, or a frame could not be read or saved
    UnknownCount, // the reader cannot tell how many frames there are
    TooManyFrames, // more than kLcdMaxGifFrames
};

// Splits the GIF at gifPath into PNG files folder + "/<n>.png" (n from 0), at
// the GIF's own size, and returns their paths in frame order in *paths.
// Nothing in folder changes unless every frame was read and saved: the frames
// are written to a hidden staging folder first and only then replace the
// earlier frame files. progress(done, count) follows each frame read.
LcdGifSplit splitGifFrames(const QString &gifPath, const QString &folder, QStringList *paths,
    const std::function<void(int, int)> &progress = {});
