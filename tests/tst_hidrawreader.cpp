// Tests of the direct node reader: reports, a wait the close ends, and a
// node that goes away. A FIFO stands in for the device node.

#include <atomic>
#include <thread>

#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "hid/hidrawreader.h"

class tst_HidrawReader : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readsWhatTheDeviceSends();
    void interruptEndsTheWait();
    void vanishedNodeFails();
    void missingNodeIsNotOpen();

private:
    QTemporaryDir m_dir;
    QByteArray m_node;
    int m_device = -1; // the device's end
};

void tst_HidrawReader::init()
{
    m_node = QFile::encodeName(m_dir.filePath("hidraw0"));
    QVERIFY(::mkfifo(m_node.constData(), 0600) == 0);
}

void tst_HidrawReader::cleanup()
{
    if (m_device >= 0)
        ::close(m_device);
    m_device = -1;
    ::unlink(m_node.constData());
}

void tst_HidrawReader::readsWhatTheDeviceSends()
{
    hidrawReader reader(m_node);
    QVERIFY(reader.isOpen());
    m_device = ::open(m_node.constData(), O_WRONLY | O_NONBLOCK);
    QVERIFY(m_device >= 0);
    unsigned char data[64] = {};
    QCOMPARE(reader.read(data, sizeof data, 0), 0); // nothing sent yet

    unsigned char report[64] = { 0x01, 0x15 };
    report[63] = 0x7F;
    QCOMPARE(::write(m_device, report, sizeof report), ssize_t(64));
    QCOMPARE(reader.read(data, sizeof data, -1), 64);
    QCOMPARE(
        QByteArray(reinterpret_cast<const char *>(data), 64), QByteArray(reinterpret_cast<const char *>(report), 64));
}

// A reader waiting without a timeout returns when interrupted, and every
// later read returns at once.
void tst_HidrawReader::interruptEndsTheWait()
{
    hidrawReader reader(m_node);
    m_device = ::open(m_node.constData(), O_WRONLY | O_NONBLOCK);
    QVERIFY(reader.isOpen() && m_device >= 0);
    std::atomic<int> result { 99 };
    std::thread waiting([&] {
        unsigned char data[64];
        result = reader.read(data, sizeof data, -1);
    });
    reader.interrupt();
    waiting.join();
    QCOMPARE(result.load(), 0);
    unsigned char data[64];
    QCOMPARE(reader.read(data, sizeof data, -1), 0);
}

// An unplugged device: its node reports a hang-up, which reads as a
// failure, as the library's read would.
void tst_HidrawReader::vanishedNodeFails()
{
    hidrawReader reader(m_node);
    m_device = ::open(m_node.constData(), O_WRONLY | O_NONBLOCK);
    QVERIFY(reader.isOpen() && m_device >= 0);
    ::close(m_device);
    m_device = -1;
    unsigned char data[64];
    QCOMPARE(reader.read(data, sizeof data, -1), -1);
}

void tst_HidrawReader::missingNodeIsNotOpen()
{
    hidrawReader reader(QFile::encodeName(m_dir.filePath("hidraw9")));
    QVERIFY(!reader.isOpen());
    unsigned char data[64];
    QCOMPARE(reader.read(data, sizeof data, -1), -1);
}

QTEST_MAIN(tst_HidrawReader)
#include "tst_hidrawreader.moc"
