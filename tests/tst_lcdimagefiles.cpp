// The LCD dialog's picture files without widgets: pictures measured by their
// headers before anything is decoded, GIFs split into scaled, compressed
// frame files, and both decoded in a worker bounded by what it does.
#include <atomic>
#include <functional>
#include <thread>

#include <grp.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "lcd/lcdimagefiles.h"
#include "lcd/lcdpictureload.h"
#include "lcdpicturefixtures.h"
#include "testsupport.h"

using namespace lcdfixtures;
using testsupport::chownAll;
using testsupport::kNobody;
using testsupport::runAs;

namespace {
const QString kData = QStringLiteral(ZEVRIN_TEST_DATA_DIR "/lcd/");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything in folder, hidden entries included.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
} // namespace

class tst_LcdImageFiles : public QObject
{
    Q_OBJECT
private slots:
    void picturesMeasuredByTheirHeader_data();
    void picturesMeasuredByTheirHeader();
    void framesScaledAndCompressed_data();
    void framesScaledAndCompressed();
    void hugeCanvasRefusedUnread_data();
    void hugeCanvasRefusedUnread();
    void framesTogetherRefusedUnread_data();
    void framesTogetherRefusedUnread();
    void cancelledSplitLeavesNothing();
    void picturesDecodedAsMeasured_data();
    void picturesDecodedAsMeasured();
    void specialFilesAreNoPictures_data();
    void specialFilesAreNoPictures();
    void interruptedSplitRemoved();
    void onlyTheProgramsFilesGo_data();
    void onlyTheProgramsFilesGo();
    void pngWithoutTextsKeepsItsPixels_data();
    void pngWithoutTextsKeepsItsPixels();
    void pictureBoundedByItsDecoding_data();
    void pictureBoundedByItsDecoding();
    void gifBoundedByItsDecoding_data();
    void gifBoundedByItsDecoding();
    void cancelledWorkerIsGone();
    void pictureBeyondTheMemoryBound();
    void workerRepliesBounded_data();
    void workerRepliesBounded();
    void orphanedWorkerEnds_data();
    void orphanedWorkerEnds();
    void initTestCase();

private:
    QTemporaryDir m_dir;
};

void tst_LcdImageFiles::initTestCase()
{
    LcdPictureLoad::setWorkerPath(QStringLiteral(ZEVRIN_PICTURE_WORKER));
}

void tst_LcdImageFiles::picturesMeasuredByTheirHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("check");
    const int fits = int(LcdPictureCheck::Fits);
    const int tooLarge = int(LcdPictureCheck::TooLarge);
    QTest::newRow("PNG 60000 x 60000, 1 bit (445 KB)") << blankPng(60000, 60000) << "huge.png" << tooLarge;
    QTest::newRow("PNG 22000 x 22000, 8-bit grey") << blankPng(22000, 22000, 0, 8, 0) << "big.png" << tooLarge;
    // 1 bit a pixel is still decoded whole and turned into 4 bytes a pixel on
    // its way to the editor, 16-bit colour into 8; 8-bit colour is scaled as
    // it is read, so its time is what bounds it.
    QTest::newRow("PNG 6000 x 6000, 1 bit") << blankPng(6000, 6000, 0, 1, 0) << "mono.png" << tooLarge;
    QTest::newRow("PNG 8000 x 4000, 1 bit: 32 megapixels decoded whole")
        << blankPng(8000, 4000, 0, 1, 0) << "page.png" << tooLarge;
    QTest::newRow("PNG 5000 x 3000, 1 bit") << blankPng(5000, 3000, 0, 1, 0) << "page.png" << fits;
    QTest::newRow("PNG 8000 x 4000, RGB") << blankPng(8000, 4000, 2, 8, 0) << "photo.png" << fits;
    QTest::newRow("PNG 8000 x 4200, RGB: over a second") << blankPng(8000, 4200, 2, 8, 0) << "photo.png" << tooLarge;
    QTest::newRow("PNG 8000 x 4000, 16-bit RGB") << blankPng(8000, 4000, 2, 16, 0) << "deep.png" << tooLarge;
    // What the decoder keeps besides the picture, and its time.
    QTest::newRow("PNG 4096 x 4096, 16-bit RGB") << blankPng(4096, 4096, 2, 16, 0) << "deep.png" << tooLarge;
    QTest::newRow("PNG 2048 x 2048, 16-bit RGB") << blankPng(2048, 2048, 2, 16, 0) << "deep.png" << fits;
    QTest::newRow("PNG 5792 x 5792, interlaced") << blankPng(5792, 5792, 2, 8, 0, true) << "interlaced.png" << tooLarge;
    QTest::newRow("PNG 3000 x 3000, interlaced") << blankPng(3000, 3000, 2, 8, -1, true) << "interlaced.png" << fits;
    QTest::newRow("PNG declaring 0x7FFFFFFF x 0x7FFFFFFF")
        << pngHeaderOnly(0x7FFFFFFF, 0x7FFFFFFF, 6, 16) << "endless.png" << tooLarge;
    // The pixel data goes on, after the last row, with zeros the decoder inflates into the void.
    QTest::newRow("PNG 64 x 64 whose pixel data goes on with 1 GB of zeros")
        << pngWithZeroTail(64, 64, qint64(1) << 30) << "zeros.png" << tooLarge;
    QTest::newRow("PNG 64 x 64 whose pixel data is one byte too long")
        << pngWithZeroTail(64, 64, 1) << "zeros.png" << tooLarge;
    QTest::newRow("PNG 64 x 64 of 100000 empty chunks")
        << pngWithEmptyChunks(blankPng(64, 64, 2, 8), 100000) << "chunks.png" << tooLarge;
    QTest::newRow("PNG 64 x 64 of 1000 empty chunks")
        << pngWithEmptyChunks(blankPng(64, 64, 2, 8), 1000) << "chunks.png" << fits;
    QTest::newRow("progressive CMYK JPEG 5792 x 5792, 18 scans")
        << progressiveJpegOf(5792, 5792, 4, 18) << "cmyk.jpg" << tooLarge;
    QTest::newRow("progressive CMYK JPEG 2048 x 2048, 18 scans")
        << progressiveJpegOf(2048, 2048, 4, 18) << "cmyk.jpg" << fits;
    QTest::newRow("progressive grey JPEG 5792 x 5792, 10 scans")
        << progressiveJpegOf(5792, 5792, 1, 10) << "grey.jpg" << tooLarge;
    QTest::newRow("GIF named .png on a 4000 x 3000 canvas") << gifOnCanvas(4000, 3000, 1) << "canvas.png" << tooLarge;
    QTest::newRow("GIF on a 3840 x 2160 canvas") << gifOnCanvas(3840, 2160, 1) << "4k.gif" << fits;
    QTest::newRow("not a picture") << QByteArray("not a picture") << "text.png" << int(LcdPictureCheck::Unreadable);
    // Qt's icon reader decodes a PNG inside an icon at the PNG's own size,
    // whatever the icon's directory says, and whatever the file is called.
    const QByteArray iconOfHugePng = iconWithPng(blankPng(16000, 16000, 2, 8, 0));
    QTest::newRow("ICO whose 256 x 256 PNG declares 16000 x 16000") << iconOfHugePng << "icon.ico" << tooLarge;
    QTest::newRow("the same ICO named .png") << iconOfHugePng << "icon.png" << tooLarge;
    QTest::newRow("ICO holding a 64 x 64 PNG") << iconWithPng(blankPng(64, 64, 2, 8)) << "small.ico" << fits;
    QTest::newRow("ICO whose PNG carries 20 compressed texts")
        << iconWithPng(pngWithTexts(blankPng(64, 64, 2, 8), 20, 1 << 20)) << "texts.ico" << tooLarge;
    QTest::newRow("ICO bitmap declaring 20000 x 20000, filed as 256")
        << iconWithBitmap(20000, 20000, 0, 0, false) << "bitmap.png" << tooLarge;
    QTest::newRow("ICO bitmap 32 x 32") << iconWithBitmap(32, 32, 32, 32, true) << "bitmap.ico" << fits;
    // Qt's icon reader reads as many bytes as an entry declares.
    const int unreadable = int(LcdPictureCheck::Unreadable);
    QTest::newRow("ICO entry declaring 1 GB around a 1 x 1 PNG")
        << iconDeclaringBytes(blankPng(1, 1, 2, 8), 1u << 30) << "declares.ico" << unreadable;
    QTest::newRow("ICO entry declaring one byte past the end") << iconDeclaringBytes(blankPng(1, 1, 2, 8),
        quint32(blankPng(1, 1, 2, 8).size() + 1)) << "past.ico" << unreadable;
    QTest::newRow("ICO of 256 entries sharing one PNG")
        << iconSharingPng(pngWithEmptyChunks(blankPng(64, 64, 2, 8), 1000), 256) << "shared.ico" << unreadable;
    QTest::newRow("ICO whose PNG goes on with 1 GB of zeros")
        << iconWithPng(pngWithZeroTail(64, 64, qint64(1) << 30)) << "zeros.ico" << tooLarge;
    QTest::newRow("progressive JPEG of 10 scans") << progressiveJpeg(10) << "photo.jpg" << fits;
    QTest::newRow("progressive JPEG of 100 scans") << progressiveJpeg(100) << "photo.jpg" << fits;
    QTest::newRow("progressive JPEG of 5000 scans, named .png") << progressiveJpeg(5000) << "scans.png" << tooLarge;
    // Its texts are left out of what is decoded.
    QTest::newRow("PNG 64 x 64 with 50 compressed texts")
        << pngWithTexts(blankPng(64, 64, 2, 8), 50, 1 << 20) << "texts.png" << fits;
}

void tst_LcdImageFiles::picturesMeasuredByTheirHeader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(int, check);
    const QString path = m_dir.filePath(name);
    QVERIFY(writeFile(path, bytes));
    QCOMPARE(int(checkPictureFile(path)), check);
}

void tst_LcdImageFiles::framesScaledAndCompressed_data()
{
    QTest::addColumn<QByteArray>("gif");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QSize>("kept");
    QTest::newRow("3000 x 600: wider than the editor keeps") << ordinaryGif(3000, 600, 3) << 3 << QSize(2048, 409);
    QTest::newRow("1280 x 720, 80 frames: sharing the frame budget")
        << gifOnCanvas(1280, 720, 80) << 80 << QSize(305, 171);
    QTest::newRow("40 x 24: kept as it is") << readFile(kData + "frames3.gif") << 3 << QSize(40, 24);
}

// Each frame file holds no more pixels than the crop editor keeps of it, and
// is compressed (stored, its pixels would take 3 bytes each); nothing else is
// left in the folder.
void tst_LcdImageFiles::framesScaledAndCompressed()
{
    QFETCH(QByteArray, gif);
    QFETCH(int, frames);
    QFETCH(QSize, kept);
    QTemporaryDir dir;
    const QString gifPath = dir.filePath("animation.gif");
    QVERIFY(writeFile(gifPath, gif));
    const QString folder = dir.filePath("frames");
    QVERIFY(QDir().mkpath(folder));
    QStringList paths;
    QList<int> progress;
    QCOMPARE(int(splitGifFrames(gifPath, folder, &paths, [&progress](int done, int) { progress << done; })),
        int(LcdGifSplit::Done));
    QCOMPARE(paths.size(), frames);
    QCOMPARE(progress.size(), frames);
    QStringList names;
    for (const QString &path : paths) {
        names << QFileInfo(path).fileName();
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), kept);
        const qint64 stored = qint64(kept.width()) * kept.height() * 3;
        QVERIFY2(QFileInfo(path).size() < stored, qPrintable(QString::number(QFileInfo(path).size())));
    }
    names.sort();
    QCOMPARE(entriesOf(folder), names);
}

void tst_LcdImageFiles::hugeCanvasRefusedUnread_data()
{
    QTest::addColumn<QByteArray>("gif");
    QTest::newRow("101 frames on a 16000 x 16000 screen (2.4 KB)") << gifOnCanvas(16000, 16000, 101);
    QTest::newRow("a 3841 x 2160 screen") << gifOnCanvas(3841, 2160, 2);
    QTest::newRow("a 0 x 0 screen, frames reaching 3000 x 3000") << gifOnCanvas(0, 0, 2, 2999, 2999);
}

void tst_LcdImageFiles::framesTogetherRefusedUnread_data()
{
    QTest::addColumn<QByteArray>("gif");
    QTest::addColumn<int>("split");
    // Each frame is decoded onto the whole canvas and its kept copy written and read back.
    QTest::newRow("101 frames on a 3840 x 2160 screen")
        << gifOnCanvas(3840, 2160, 101) << int(LcdGifSplit::FramesTooLarge);
    QTest::newRow("101 frames on a 1920 x 1080 screen")
        << gifOnCanvas(1920, 1080, 101) << int(LcdGifSplit::FramesTooLarge);
    QTest::newRow("20 frames on a 1920 x 1080 screen") << gifOnCanvas(1920, 1080, 20) << int(LcdGifSplit::Done);
}

// Refused before a frame is decoded when its frames together would take
// more than a second or more memory than a picture may.
void tst_LcdImageFiles::framesTogetherRefusedUnread()
{
    QFETCH(QByteArray, gif);
    QFETCH(int, split);
    QTemporaryDir dir;
    const QString gifPath = dir.filePath("frames.gif");
    QVERIFY(writeFile(gifPath, gif));
    const QString folder = dir.filePath("frames");
    QVERIFY(QDir().mkpath(folder));
    QStringList paths;
    int framesRead = 0;
    QCOMPARE(int(splitGifFrames(gifPath, folder, &paths, [&framesRead](int, int) { ++framesRead; })), split);
    if (split == int(LcdGifSplit::Done))
        return;
    QCOMPARE(framesRead, 0);
    QCOMPARE(entriesOf(folder), QStringList());
}

// A split cancelled between two frames leaves the folder as it was.
void tst_LcdImageFiles::cancelledSplitLeavesNothing()
{
    QTemporaryDir dir;
    const QString gifPath = dir.filePath("frames.gif");
    QVERIFY(writeFile(gifPath, readFile(kData + "frames3.gif")));
    const QString folder = dir.filePath("frames");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile(folder + "/0.png", "earlier frame"));
    std::atomic<bool> cancel { false };
    QStringList paths;
    QCOMPARE(int(splitGifFrames(
                 gifPath, folder, &paths, [&cancel](int done, int) { cancel = done == 2; }, &cancel)),
        int(LcdGifSplit::Cancelled));
    QCOMPARE(entriesOf(folder), QStringList { "0.png" });
    QCOMPARE(readFile(folder + "/0.png"), QByteArray("earlier frame"));
}

// Refused before a frame is decoded: the frames split before stay, and no
// staging folder is left.
void tst_LcdImageFiles::hugeCanvasRefusedUnread()
{
    QFETCH(QByteArray, gif);
    QTemporaryDir dir;
    const QString gifPath = dir.filePath("canvas.gif");
    QVERIFY(writeFile(gifPath, gif));
    const QString folder = dir.filePath("frames");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile(folder + "/0.png", "earlier frame"));
    QStringList paths { "earlier" };
    int framesRead = 0;
    QCOMPARE(int(splitGifFrames(gifPath, folder, &paths, [&framesRead](int, int) { ++framesRead; })),
        int(LcdGifSplit::CanvasTooLarge));
    QCOMPARE(framesRead, 0);
    QCOMPARE(paths, QStringList { "earlier" });
    QCOMPARE(entriesOf(folder), QStringList { "0.png" });
    QCOMPARE(readFile(folder + "/0.png"), QByteArray("earlier frame"));
}

void tst_LcdImageFiles::picturesDecodedAsMeasured_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("PNG with 50 compressed texts")
        << pngWithTexts(blankPng(64, 64, 2, 8), 50, 1 << 20) << QByteArray("png") << QSize(64, 64);
    QTest::newRow("ICO of a PNG, named .png")
        << iconWithPng(blankPng(48, 40, 2, 8)) << QByteArray("ico") << QSize(48, 40);
    QTest::newRow("ICO of a bitmap") << iconWithBitmap(32, 32, 32, 32, true) << QByteArray("ico") << QSize(32, 32);
    QTest::newRow("GIF named .png") << gifOnCanvas(30, 20, 1) << QByteArray("gif") << QSize(30, 20);
    QTest::newRow("progressive JPEG") << progressiveJpeg(10) << QByteArray("jpeg") << QSize(64, 48);
}

// What is decoded is what was measured, in the format the content tells,
// and a PNG's texts never reach the decoder (Qt's reader would inflate them
// all into the picture's texts).
void tst_LcdImageFiles::picturesDecodedAsMeasured()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    const QString path = m_dir.filePath("picture.png");
    QVERIFY(writeFile(path, bytes));
    LcdPictureFile file(path);
    QCOMPARE(int(file.check()), int(LcdPictureCheck::Fits));
    QCOMPARE(file.format(), format);
    QCOMPARE(file.size(), size);
    const QImage image = file.read();
    QCOMPARE(image.size(), size);
    QVERIFY2(image.text("Comment").isEmpty(), qPrintable(image.textKeys().join(", ")));
    // Read once.
    QVERIFY(file.read().isNull());
}

void tst_LcdImageFiles::specialFilesAreNoPictures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link to /dev/zero") << "/dev/zero";
    QTest::newRow("a link to /dev/urandom") << "/dev/urandom";
    QTest::newRow("a folder") << "folder";
}

// Neither the picture check nor the GIF split waits for a FIFO's writer or
// reads a device: the file is refused. They run in another thread here, so
// that one that waits shows as a failure.
void tst_LcdImageFiles::specialFilesAreNoPictures()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.gif");
    if (kind == "fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir("picture.gif"));
    else
        QVERIFY(QFile::link(kind, path));
    const QString folder = dir.filePath("frames");
    QVERIFY(QDir().mkpath(folder));
    std::atomic<bool> done { false };
    LcdPictureCheck check = LcdPictureCheck::Fits;
    LcdGifSplit split = LcdGifSplit::Done;
    std::thread reader([&] {
        check = checkPictureFile(path);
        QStringList paths;
        split = splitGifFrames(path, folder, &paths);
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done.load(), 10000);
    // One that waited in spite of all is released, so the test can end.
    const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0)
        ::close(writer);
    reader.join();
    QCOMPARE(int(check), int(LcdPictureCheck::Unreadable));
    QCOMPARE(int(split), int(LcdGifSplit::Unreadable));
    QCOMPARE(entriesOf(folder), QStringList());
}

// A kill while a GIF is split leaves its frames in the staging folder; its
// removal takes them, and takes a link of that name as a link only.
void tst_LcdImageFiles::interruptedSplitRemoved()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("UserGifTempDir");
    QVERIFY(QDir().mkpath(folder + "/.incoming"));
    QVERIFY(writeFile(folder + "/.incoming/0.png", "part of a frame"));
    QVERIFY(writeFile(folder + "/.incoming/1.png", "part of a frame"));
    QVERIFY(writeFile(folder + "/0.png", "a frame"));
    QVERIFY(removeGifStaging(folder));
    QCOMPARE(entriesOf(folder), QStringList { "0.png" });
    QVERIFY(!removeGifStaging(folder));

    const QString elsewhere = dir.filePath("elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(writeFile(elsewhere + "/0.png", "not the program's"));
    QVERIFY(QFile::link(elsewhere, folder + "/.incoming"));
    QVERIFY(removeGifStaging(folder));
    QCOMPARE(entriesOf(folder), QStringList { "0.png" });
    QCOMPARE(entriesOf(elsewhere), QStringList { "0.png" });
}

void tst_LcdImageFiles::onlyTheProgramsFilesGo_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("folder"); // "link" to the user's pictures, "another's" folder, or "mixed" entries
    QTest::addColumn<bool>("asNobody"); // the program runs as an ordinary user
    QTest::addColumn<QStringList>("gone"); // of the folder's entries; the rest and every picture stay
    for (const bool asNobody : { false, true }) {
        const char *user = asNobody ? ", as an ordinary user" : "";
        for (const char *operation : { "frames", "download", "staging", "split" }) {
            QTest::addRow("%s: a link to the user's pictures%s", operation, user)
                << operation << "link" << asNobody << QStringList();
            QTest::addRow("%s: another user's folder%s", operation, user)
                << operation << "another's" << asNobody << QStringList();
        }
        QTest::addRow("frames: among other entries%s", user)
            << "frames" << "mixed" << asNobody << QStringList { "0.png" };
        QTest::addRow("download: among other entries%s", user)
            << "download" << "mixed" << asNobody << QStringList { "Temp.jpg", "Temp7.jpg" };
        QTest::addRow("staging: among other entries%s", user)
            << "staging" << "mixed" << asNobody << QStringList { ".incoming" };
        QTest::addRow("frames: a folder outside the data folder%s", user)
            << "frames" << "outside" << asNobody << QStringList();
    }
}

// The emptying of the frame and download folders and of the staging folder,
// and a split, which replaces the frames: where the folder is a link to the
// user's own folder, another user's folder or one outside the data folder,
// nothing in it changes; in the program's own folder only its own files of
// the names it writes go, never a link, a folder or another user's file.
void tst_LcdImageFiles::onlyTheProgramsFilesGo()
{
    QFETCH(QString, operation);
    QFETCH(QString, folder);
    QFETCH(bool, asNobody);
    QFETCH(QStringList, gone);
    if (::geteuid() != 0)
        QSKIP("handing files to another user needs root");
    const uid_t user = asNobody ? kNobody : 0;
    const uid_t other = asNobody ? 0 : kNobody;
    QTemporaryDir base;
    QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
    const QString data = base.path() + "/data";
    const QString pictures = base.path() + "/pictures";
    const QStringList userFiles { "0.png", "Temp.jpg", "holiday.png", ".incoming/1.png" };
    QVERIFY(QDir().mkpath(pictures + "/.incoming"));
    for (const QString &name : userFiles)
        QVERIFY(writeFile(pictures + "/" + name, "the user's"));
    const QString target = folder == "outside" ? pictures : data + "/UserGifTempDir";
    QVERIFY(QDir().mkpath(data));
    if (folder == "link") {
        QVERIFY(QFile::link(pictures, target));
    } else if (folder != "outside") {
        QVERIFY(QDir().mkpath(target + "/.incoming"));
    }
    if (folder == "another's") {
        for (const char *name : { "0.png", "Temp.jpg", ".incoming/0.png" })
            QVERIFY(writeFile(target + "/" + name, "a leftover"));
    } else if (folder == "mixed") {
        for (const char *name : { "0.png", "Temp.jpg", "Temp7.jpg", "notes.txt", "3.png", ".incoming/0.png",
                 ".incoming/1.png" })
            QVERIFY(writeFile(target + "/" + name, "a leftover"));
        QVERIFY(QFile::link(pictures + "/0.png", target + "/1.png"));
        QVERIFY(QFile::link(pictures + "/Temp.jpg", target + "/Temp1.jpg"));
        QVERIFY(QDir().mkpath(target + "/2.png"));
    }
    const QStringList before = entriesOf(target);
    QVERIFY(chownAll(base.path(), user));
    if (folder == "another's") {
        QVERIFY(chownAll(target, other));
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0777) == 0);
    }
    if (folder == "mixed")
        QVERIFY(::lchown(QFile::encodeName(target + "/3.png").constData(), other, other) == 0);

    QVERIFY(runAs(user, [&] {
        if (operation == "frames")
            clearFolderFiles(target, LcdFolderFiles::GifFrames, data);
        else if (operation == "download")
            clearFolderFiles(target, LcdFolderFiles::DownloadImages, data);
        else if (operation == "staging")
            removeGifStaging(target, data);
        QStringList paths; // a split is refused whole: none of the user's pictures is replaced
        return operation != "split" || splitGifFrames(kData + "frames3.gif", target, &paths) == LcdGifSplit::Unreadable;
    }));
    QStringList kept = before;
    for (const QString &name : gone)
        kept.removeAll(name);
    QCOMPARE(entriesOf(target), kept);
    for (const QString &name : userFiles)
        QCOMPARE(readFile(pictures + "/" + name), QByteArray("the user's"));
    if (folder != "outside")
        QCOMPARE(entriesOf(pictures), (QStringList { ".incoming", "0.png", "Temp.jpg", "holiday.png" }));
}

void tst_LcdImageFiles::pngWithoutTextsKeepsItsPixels_data()
{
    QTest::addColumn<QImage>("picture");
    QImage rgb(90, 60, QImage::Format_RGB32);
    QImage alpha(90, 60, QImage::Format_ARGB32);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 90; ++x) {
            rgb.setPixel(x, y, qRgb(x * 2, y * 4, (x + y) & 0xFF));
            alpha.setPixel(x, y, qRgba(x * 2, y * 4, 100, (x * 3) & 0xFF));
        }
    QImage palette(40, 30, QImage::Format_Indexed8);
    palette.setColorTable({ qRgba(0, 0, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255), qRgba(0, 255, 0, 128) });
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            palette.setPixel(x, y, (x / 10 + y) % 4);
    QTest::newRow("RGB") << rgb;
    QTest::newRow("RGB with alpha") << alpha;
    QTest::newRow("palette with transparent colours") << palette;
    QTest::newRow("grey") << rgb.convertToFormat(QImage::Format_Grayscale8);
}

// Leaving a PNG's texts out changes none of its pixels: the palette, its
// transparency and the colour type stay with the picture.
void tst_LcdImageFiles::pngWithoutTextsKeepsItsPixels()
{
    QFETCH(QImage, picture);
    picture.setText("Comment", QString(5000, QLatin1Char('x')));
    picture.setText("Title", "kept out");
    const QString path = m_dir.filePath("texts.png");
    QVERIFY(picture.save(path, "PNG"));
    LcdPictureFile file(path);
    QCOMPARE(int(file.check()), int(LcdPictureCheck::Fits));
    const QImage read = file.read();
    QVERIFY(read.textKeys().isEmpty());
    QCOMPARE(read.convertToFormat(QImage::Format_ARGB32), picture.convertToFormat(QImage::Format_ARGB32));
}

namespace {
// Waits for a load's end; false when none came within a generous bound.
template <typename Load>
bool waitFor(Load &load)
{
    return QTest::qWaitFor([&load] { return !load.isRunning(); }, 120000);
}

// The worker's process still there (a zombie is gone).
bool processAlive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const int end = line.lastIndexOf(')');
    return end > 0 && line.size() > end + 2 && line[end + 2] != 'Z';
}
} // namespace

void tst_LcdImageFiles::pictureBoundedByItsDecoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("check");
    QTest::addColumn<QSize>("size");
    const int tooLarge = int(LcdPictureCheck::TooLarge);
    const int fits = int(LcdPictureCheck::Fits);
    // Each passes a look at its header; the decoder's own work is what stops it.
    QTest::newRow("GIF 1 x 1 whose LZW codes keep expanding (1 MB)")
        << gifExpandingCodes(700000) << "codes.gif" << tooLarge << QSize();
    QTest::newRow("XPM 16 x 16 of 1,000,000 colours (18 MB)")
        << xpmOfColours(16, 16, 1000000) << "colours.xpm" << tooLarge << QSize();
    // Priced as if Huffman-coded; what it costs depends on the machine, and
    // either outcome is within the bounds (-1).
    QTest::newRow("arithmetic-coded JPEG 5600 x 5600 (1 MB)")
        << arithmeticJpeg(5600, 5600, 1 << 20) << "arithmetic.jpg" << -1 << QSize(2048, 2048);
    // Refused by its header, after 101 of its scans.
    QTest::newRow("JPEG of 255 components and 5000 scan headers")
        << jpegOfScanHeaders(255, 5000) << "scans.jpg" << tooLarge << QSize();
    QTest::newRow("top-down BMP") << QByteArray() << "topdown.bmp" << fits << QSize(5, 3);
    QTest::newRow("XPM 16 x 16 of 4 colours") << xpmOfColours(16, 16, 4) << "small.xpm" << fits << QSize(16, 16);
    QTest::newRow("PNG 300 x 180") << QByteArray() << "plain.png" << fits << QSize(300, 180);
    QTest::newRow("not a picture") << QByteArray("not a picture") << "text.png" << int(LcdPictureCheck::Unreadable)
                                   << QSize();
}

// A picture is opened or refused by what its decoder does in the worker,
// not by what its header says; a top-down BMP, which Qt reads, is taken the
// right way up.
void tst_LcdImageFiles::pictureBoundedByItsDecoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(int, check);
    QFETCH(QSize, size);
    // The PNG and the BMP are made here, of known pixels.
    QImage picture(bytes.isEmpty() ? size : QSize(1, 1), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(40 * x, 80 * y, 255 - 50 * x));
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (name.endsWith(".bmp"))
        QVERIFY(writeFile(path, topDownBmp(picture)));
    else if (bytes.isEmpty())
        QVERIFY(picture.save(path, "PNG"));
    else
        QVERIFY(writeFile(path, bytes));
    LcdPictureLoad load;
    int calls = 0;
    QImage image;
    LcdPictureCheck got = LcdPictureCheck::Fits;
    connect(&load, &LcdPictureLoad::pictureRead, this, [&](const QImage &read, LcdPictureCheck result) {
        ++calls;
        image = read;
        got = result;
    });
    load.startPicture(path);
    QVERIFY(load.isRunning());
    QVERIFY(waitFor(load));
    QCOMPARE(calls, 1);
    QCOMPARE(LcdPictureLoad::running(), 0);
    if (check < 0 && got == LcdPictureCheck::Fits)
        check = int(got);
    if (check < 0)
        check = int(LcdPictureCheck::TooLarge);
    QCOMPARE(int(got), check);
    if (check != int(LcdPictureCheck::Fits)) {
        QVERIFY(image.isNull());
        return;
    }
    QCOMPARE(image.size(), size);
    if (name.endsWith(".png") || name.endsWith(".bmp"))
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32), picture);
}

void tst_LcdImageFiles::gifBoundedByItsDecoding_data()
{
    QTest::addColumn<QByteArray>("gif");
    QTest::addColumn<int>("split");
    QTest::addColumn<int>("frames");
    QTest::newRow("1 x 1 whose LZW codes keep expanding")
        << gifExpandingCodes(700000) << int(LcdGifSplit::FramesTooLarge) << 0;
    QTest::newRow("3 frames of 40 x 24") << readFile(kData + "frames3.gif") << int(LcdGifSplit::Done) << 3;
    QTest::newRow("not a GIF") << QByteArray("not a picture") << int(LcdGifSplit::Unreadable) << 0;
}

// A GIF's frames are split and read back in the worker, within its bounds;
// whatever the outcome, no frame file stays in the folder, and the frames
// come back in order with their paths.
void tst_LcdImageFiles::gifBoundedByItsDecoding()
{
    QFETCH(QByteArray, gif);
    QFETCH(int, split);
    QFETCH(int, frames);
    QTemporaryDir dir;
    const QString gifPath = dir.filePath("animation.gif");
    QVERIFY(writeFile(gifPath, gif));
    const QString folder = dir.filePath("frames");
    QVERIFY(QDir().mkpath(folder));
    LcdPictureLoad load;
    QList<int> progress;
    int calls = 0;
    LcdGifSplit got = LcdGifSplit::Cancelled;
    QStringList paths;
    QList<QImage> images;
    connect(&load, &LcdPictureLoad::frameRead, this, [&](int done, int) { progress << done; });
    connect(&load, &LcdPictureLoad::gifRead, this,
        [&](LcdGifSplit result, const QStringList &framePaths, const QList<QImage> &frameImages) {
            ++calls;
            got = result;
            paths = framePaths;
            images = frameImages;
        });
    load.startGif(gifPath, folder);
    QVERIFY(waitFor(load));
    QCOMPARE(calls, 1);
    QCOMPARE(int(got), split);
    QCOMPARE(paths.size(), frames);
    QCOMPARE(images.size(), frames);
    QCOMPARE(entriesOf(folder), QStringList());
    if (frames == 0)
        return;
    QList<int> each;
    for (int i = 1; i <= frames; ++i)
        each << i;
    QCOMPARE(progress, each);
    QImageReader reader(gifPath);
    for (int i = 0; i < frames; ++i) {
        QCOMPARE(QFileInfo(paths.at(i)).fileName(), QString("%1.png").arg(i));
        QCOMPARE(images.at(i).convertToFormat(QImage::Format_RGB32), reader.read().convertToFormat(QImage::Format_RGB32));
    }
}

// A load no longer wanted ends its worker at once, signals nothing more,
// and leaves no frame file; the worker's process is gone.
void tst_LcdImageFiles::cancelledWorkerIsGone()
{
    LcdDecodeLimits slow;
    slow.cpuMs = 600000;
    slow.wallMs = 600000;
    const LcdDecodeLimits before = LcdPictureLoad::limits();
    LcdPictureLoad::setLimits(slow);
    QTemporaryDir dir;
    const QString gifPath = dir.filePath("codes.gif");
    QVERIFY(writeFile(gifPath, gifExpandingCodes(700000)));
    const QString folder = dir.filePath("frames");
    QVERIFY(QDir().mkpath(folder));
    LcdPictureLoad load;
    int calls = 0;
    connect(&load, &LcdPictureLoad::gifRead, this, [&calls] { ++calls; });
    load.startGif(gifPath, folder);
    LcdPictureLoad::setLimits(before);
    const qint64 pid = load.processId();
    QVERIFY(pid > 0);
    // Working: the frame count is known before the frame is decoded.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder + "/.incoming"), 60000);
    load.cancel();
    QVERIFY(!load.isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(LcdPictureLoad::running(), 0, 60000);
    QVERIFY(!processAlive(pid));
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);
    QCOMPARE(entriesOf(folder), QStringList());
}

// A picture whose decoding needs more memory than the worker is given is
// refused as too large, not as unreadable.
void tst_LcdImageFiles::pictureBeyondTheMemoryBound()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("a build with the sanitizer bounds the worker's time only");
#endif
    LcdDecodeLimits tight = LcdPictureLoad::limits();
    const LcdDecodeLimits before = tight;
    tight.memoryBytes = 4 * 1024 * 1024;
    LcdPictureLoad::setLimits(tight);
    QImage picture(1920, 1080, QImage::Format_RGB32);
    picture.fill(qRgb(30, 120, 200));
    QTemporaryDir dir;
    const QString path = dir.filePath("wide.bmp");
    QVERIFY(writeFile(path, topDownBmp(picture)));
    LcdPictureLoad load;
    LcdPictureCheck got = LcdPictureCheck::Fits;
    connect(&load, &LcdPictureLoad::pictureRead, this, [&got](const QImage &, LcdPictureCheck result) { got = result; });
    load.startPicture(path);
    LcdPictureLoad::setLimits(before);
    QVERIFY(waitFor(load));
    QCOMPARE(int(got), int(LcdPictureCheck::TooLarge));
}

namespace {
// One record as the worker writes it: type, length, payload.
QByteArray workerRecord(lcdWorker::Record type, const QByteArray &payload)
{
    QByteArray record;
    const quint32 head[2] = { type, quint32(payload.size()) };
    record.append(reinterpret_cast<const char *>(head), sizeof(head));
    return record + payload;
}

QByteArray twoNumbers(qint32 first, qint32 second)
{
    QByteArray payload;
    payload.append(reinterpret_cast<const char *>(&first), sizeof(first));
    payload.append(reinterpret_cast<const char *>(&second), sizeof(second));
    return payload;
}

QByteArray resultRecord(int code)
{
    QByteArray payload = twoNumbers(code, 0);
    payload += QByteArray(12, '\0');
    return workerRecord(lcdWorker::Result, payload);
}

// The lines the program logs of its picture loads, while it lives.
struct LoadLines
{
    LoadLines()
    {
        s_lines = &lines;
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &text) {
            if (qstrcmp(context.category, "zevrin.lcd.files") == 0)
                s_lines->append(text);
        });
    }
    ~LoadLines()
    {
        qInstallMessageHandler(previous);
        s_lines = nullptr;
    }
    QStringList lines;
    QtMessageHandler previous = nullptr;
    static QStringList *s_lines;
};
QStringList *LoadLines::s_lines = nullptr;
} // namespace

void tst_LcdImageFiles::workerRepliesBounded_data()
{
    QTest::addColumn<bool>("gif");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result"); // LcdPictureCheck or LcdGifSplit
    QTest::addColumn<int>("mostSignals"); // frameRead at most

    QByteArray lines;
    for (int i = 0; i < 20000; ++i)
        lines += workerRecord(lcdWorker::Log, "a line");
    lines += workerRecord(lcdWorker::Log, QByteArray(200000, 'x'));
    QTest::newRow("log lines beyond the worker's own bound") << false
                                                           << lines + resultRecord(int(LcdPictureCheck::Unreadable))
                                                           << int(LcdPictureCheck::Unreadable) << 0;
    QByteArray beyond;
    const quint32 head[2] = { lcdWorker::Image, quint32(lcdWorker::kMaxOutputBytes) };
    beyond.append(reinterpret_cast<const char *>(head), sizeof(head));
    QTest::newRow("a record beyond the output bound")
        << false << beyond + QByteArray(1000, '\0') << int(LcdPictureCheck::TooLarge) << 0;
    QByteArray progress;
    for (int i = 0; i < 100000; ++i)
        progress += workerRecord(lcdWorker::Progress, twoNumbers(1, 3));
    QTest::newRow("progress of the same frame again and again")
        << true << progress + resultRecord(int(LcdGifSplit::Cancelled)) << int(LcdGifSplit::Unreadable) << 1;
    QTest::newRow("progress of more frames than a GIF may have")
        << true << workerRecord(lcdWorker::Progress, twoNumbers(1, kLcdMaxGifFrames + 1))
            + resultRecord(int(LcdGifSplit::Cancelled))
        << int(LcdGifSplit::Unreadable) << 0;
}

// What a worker hands back is checked and bounded by the program too: a
// worker whose decoder went astray may answer anything within the output
// bound, and must neither fill the day log nor keep the dialog busy.
void tst_LcdImageFiles::workerRepliesBounded()
{
    QFETCH(bool, gif);
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    QFETCH(int, mostSignals);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("reply"), reply));
    const QString worker = dir.filePath("worker");
    QVERIFY(writeFile(worker, "#!/bin/sh\nexec cat '" + dir.filePath("reply").toUtf8() + "'\n"));
    QVERIFY(QFile::setPermissions(worker, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QDir().mkpath(dir.filePath("frames")));
    LcdPictureLoad::setWorkerPath(worker);
    LcdPictureLoad load;
    int frameSignals = 0;
    int got = -1;
    connect(&load, &LcdPictureLoad::frameRead, this, [&frameSignals] { ++frameSignals; });
    connect(&load, &LcdPictureLoad::pictureRead, this, [&got](const QImage &, LcdPictureCheck check) { got = int(check); });
    connect(&load, &LcdPictureLoad::gifRead, this, [&got](LcdGifSplit split) { got = int(split); });
    LoadLines log;
    if (gif)
        load.startGif(dir.filePath("any.gif"), dir.filePath("frames"));
    else
        load.startPicture(dir.filePath("any.png"));
    const bool ended = waitFor(load);
    LcdPictureLoad::setWorkerPath(QStringLiteral(ZEVRIN_PICTURE_WORKER));
    QVERIFY(ended);
    QCOMPARE(got, result);
    QVERIFY2(frameSignals <= mostSignals, qPrintable(QString::number(frameSignals)));
    QVERIFY2(log.lines.size() <= lcdWorker::kMaxLogLines + 4, qPrintable(QString::number(log.lines.size())));
    for (const QString &line : qAsConst(log.lines))
        QVERIFY2(line.size() <= lcdWorker::kMaxLogLineBytes + 100, qPrintable(line.left(100)));
}

void tst_LcdImageFiles::orphanedWorkerEnds_data()
{
    QTest::addColumn<bool>("ownParent");
    QTest::newRow("started by the program it names") << true;
    QTest::newRow("its parent is another process") << false;
}

// A worker whose program ended before the worker bound its death to it has
// been taken in by some reaper, which need not be process 1: the program
// names itself, and a worker whose parent is not that program does nothing.
void tst_LcdImageFiles::orphanedWorkerEnds()
{
    QFETCH(bool, ownParent);
    QTemporaryDir dir;
    QProcess worker;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Beyond any process number the kernel gives out.
    const qint64 named = ownParent ? QCoreApplication::applicationPid() : qint64(1) << 40;
    environment.insert(QLatin1String(lcdWorker::kParentVariable), QString::number(named));
    worker.setProcessEnvironment(environment);
    worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    worker.start(QStringLiteral(ZEVRIN_PICTURE_WORKER),
        { QStringLiteral("1500"), QStringLiteral("268435456"), QStringLiteral("picture"), dir.filePath("none.png") });
    QVERIFY(worker.waitForFinished(120000));
    QCOMPARE(worker.exitStatus(), QProcess::NormalExit);
    QCOMPARE(worker.exitCode(), ownParent ? 0 : int(lcdWorker::BadArguments));
    // The refusing worker says why, in a log record, and reports nothing.
    const QByteArray output = worker.readAllStandardOutput();
    QList<quint32> types;
    for (int at = 0; at + 8 <= output.size();) {
        quint32 head[2];
        memcpy(head, output.constData() + at, sizeof(head));
        types << head[0];
        at += 8 + int(head[1]);
    }
    QVERIFY(types.contains(lcdWorker::Log) || ownParent);
    QCOMPARE(types.contains(lcdWorker::Result), ownParent);
}

QTEST_GUILESS_MAIN(tst_LcdImageFiles)
#include "tst_lcdimagefiles.moc"
