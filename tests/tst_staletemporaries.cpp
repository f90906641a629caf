// The start's removal of temporary copies that killed saves left.
#include "app/staletemporaries.h"
#include "store/safefile.h"
#include "storetestsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class tst_StaleTemporaries : public QObject
{
    Q_OBJECT
private slots:
    void walkCountsEveryEntry_data();
    void walkCountsEveryEntry();
};

void tst_StaleTemporaries::walkCountsEveryEntry_data()
{
    QTest::addColumn<bool>("links");
    QTest::newRow("a folder per copy") << false;
    QTest::newRow("links beside each copy") << true;
}

// Folders and links cost the walk as files do: a data folder filled with
// them (a tree copied into it, thousands of links) cannot make a start look
// at more than the bound. Here the bound is as large as the number of
// copies, and the folders or links around them take part of it.
void tst_StaleTemporaries::walkCountsEveryEntry()
{
    QFETCH(bool, links);
    QTemporaryDir dir;
    constexpr int kCopies = 6;
    for (int i = 0; i < kCopies; ++i) {
        const QString folder = dir.path() + QStringLiteral("/device%1").arg(i);
        QVERIFY(QDir().mkpath(folder));
        const QString copy = folder + QStringLiteral("/.zevrinProFile.xml.%1.zevrin-save").arg(i, 16, 16, QLatin1Char('0'));
        QVERIFY(safeFile::isTemporaryName(QFileInfo(copy).fileName()));
        QVERIFY(storetest::writeBytes(copy, "left by a killed save\n"));
        if (links) {
            for (int l = 0; l < 3; ++l)
                QVERIFY(QFile::link(copy, folder + QStringLiteral("/link%1").arg(l)));
        }
    }
    const QStringList removed = removeStaleTemporaries(dir.path(), kCopies);
    QVERIFY2(removed.size() < kCopies, qPrintable(removed.join(", ")));
    // Without a bound every copy goes, and no link or folder.
    const QStringList rest = removeStaleTemporaries(dir.path());
    QCOMPARE(removed.size() + rest.size(), kCopies);
    for (int i = 0; i < kCopies; ++i) {
        const QString folder = dir.path() + QStringLiteral("/device%1").arg(i);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
            links ? 3 : 0);
    }
}

QTEST_GUILESS_MAIN(tst_StaleTemporaries)
#include "tst_staletemporaries.moc"
