// A settled save reads its files ahead on a worker and, settled, waits for
// that read instead of parsing on the GUI thread; flush never waits.
#include "app/settledsave.h"
#include "store/xmldocumentcache.h"
#include "store/xmldocumentprefetch.h"
#include "store/xmlinterface.h"
#include "storetestsupport.h"

#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

using namespace storetest;

namespace {
// Holds each read back until the test lets it go (bounded, so that a
// failed test cannot leave the worker, and the test's end, waiting).
QSemaphore g_gate;
std::atomic<int> g_reads { 0 };
void heldRead(const QByteArray &)
{
    ++g_reads;
    g_gate.tryAcquire(1, 60000);
}
} // namespace

class tst_SettledSave : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void settledSaveWaitsForItsRead();
    void flushDoesNotWait();
    void changeWhileWaitingSettlesAgain();

private:
    // A save that reads the file, as a profile save does, and counts the
    // parses the GUI thread did for it.
    void makeSave(int quietMs = 1);

    QTemporaryDir m_dir;
    QByteArray m_path;
    xmlInterface m_store;
    std::unique_ptr<SettledSave> m_save;
    int m_saves = 0;
    uint64_t m_parsesInSaves = 0;
    std::unique_ptr<KeptDocumentsDropped> m_paused;
};

void tst_SettledSave::init()
{
    m_path = pathIn(m_dir, "zevrinProFile.xml");
    QVERIFY(
        writeBytes(QFile::decodeName(m_path), "<Parameters profileIndex=\"1\"><config index=\"1\" /></Parameters>"));
    m_paused = std::make_unique<KeptDocumentsDropped>();
    QCOMPARE(xmlDocumentCache::instance().documentCount(), std::size_t(0));
    g_reads = 0;
    xmlDocumentPrefetch::setReadHookForTests(&heldRead);
    m_saves = 0;
    m_parsesInSaves = 0;
}

void tst_SettledSave::cleanup()
{
    g_gate.release(8); // whatever still waits
    m_save.reset(); // waits for its worker
    g_gate.tryAcquire(g_gate.available());
    xmlDocumentPrefetch::setReadHookForTests(nullptr);
    m_paused.reset();
}

void tst_SettledSave::makeSave(int quietMs)
{
    m_save = std::make_unique<SettledSave>(
        [this] {
            const uint64_t before = xmlDocumentCache::parsesOnThisThread();
            m_store.getProfileIndex(m_path.constData());
            m_parsesInSaves += xmlDocumentCache::parsesOnThisThread() - before;
            ++m_saves;
        },
        nullptr, quietMs, 1000);
    m_save->readAhead([this] { return QList<QByteArray> { m_path }; });
}

void tst_SettledSave::settledSaveWaitsForItsRead()
{
    makeSave();
    m_save->touch();
    QTRY_VERIFY(m_save->isWaitingForFiles());
    QCOMPARE(m_saves, 0);
    g_gate.release(2); // the read begun at the change, and the one at the settle
    QTRY_COMPARE(m_saves, 1);
    QCOMPARE(m_parsesInSaves, uint64_t(0));
    QVERIFY(!m_save->isPending());
}

// A quit or a newer choice of the user stores what waits at once.
void tst_SettledSave::flushDoesNotWait()
{
    makeSave(60000);
    m_save->touch();
    QTRY_COMPARE(g_reads.load(), 1);
    m_save->flush();
    QCOMPARE(m_saves, 1);
    g_gate.release(1);
    m_save.reset(); // the read ends; nothing is saved again
    QCOMPARE(m_saves, 1);
}

// A change after the changes had settled: the save waits for a new pause.
void tst_SettledSave::changeWhileWaitingSettlesAgain()
{
    makeSave();
    m_save->touch();
    QTRY_VERIFY(m_save->isWaitingForFiles());
    m_save->touch();
    QVERIFY(!m_save->isWaitingForFiles());
    QVERIFY(m_save->isPending());
    QCOMPARE(m_saves, 0);
    g_gate.release(3);
    QTRY_COMPARE(m_saves, 1);
    QCOMPARE(m_parsesInSaves, uint64_t(0));
}

QTEST_GUILESS_MAIN(tst_SettledSave)
#include "tst_settledsave.moc"
