// The LCD dialog's picture files without widgets: pictures measured by their
// headers before anything is decoded, and GIFs split into scaled, compressed
// frame files.
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include "lcd/lcdimagefiles.h"
#include "lcdpicturefixtures.h"

using namespace lcdfixtures;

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

private:
    QTemporaryDir m_dir;
};

void tst_LcdImageFiles::picturesMeasuredByTheirHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("check");
    const int fits = int(LcdPictureCheck::Fits);
    const int tooLarge = int(LcdPictureCheck::TooLarge);
    QTest::newRow("PNG 60000 x 60000, 1 bit (445 KB)") << blankPng(60000, 60000) << "huge.png" << tooLarge;
    QTest::newRow("PNG 22000 x 22000, 8-bit grey") << blankPng(22000, 22000, 0, 8, 0) << "big.png" << tooLarge;
    // 1 bit a pixel is still decoded to 4 bytes on its way to the editor, 16-bit colour to 8.
    QTest::newRow("PNG 6000 x 6000, 1 bit") << blankPng(6000, 6000, 0, 1, 0) << "mono.png" << tooLarge;
    QTest::newRow("PNG 8000 x 4000, 1 bit: 32 megapixels") << blankPng(8000, 4000, 0, 1, 0) << "page.png" << fits;
    QTest::newRow("PNG 8000 x 4000, RGB") << blankPng(8000, 4000, 2, 8, 0) << "photo.png" << fits;
    QTest::newRow("PNG 8000 x 4000, 16-bit RGB") << blankPng(8000, 4000, 2, 16, 0) << "deep.png" << tooLarge;
    QTest::newRow("GIF named .png on a 4000 x 3000 canvas") << gifOnCanvas(4000, 3000, 1) << "canvas.png" << tooLarge;
    QTest::newRow("GIF on a 3840 x 2160 canvas") << gifOnCanvas(3840, 2160, 1) << "4k.gif" << fits;
    QTest::newRow("not a picture") << QByteArray("not a picture") << "text.png" << int(LcdPictureCheck::Unreadable);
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
        << gifOnCanvas(1280, 720, 80) << 80 << QSize(610, 343);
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

QTEST_GUILESS_MAIN(tst_LcdImageFiles)
#include "tst_lcdimagefiles.moc"
