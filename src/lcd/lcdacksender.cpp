// The acknowledged sending of the LCD transfers.
#include "lcdacksender.h"

#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

#include "hid/hidlog.h"
#include "hid/mainhidinterface.h"

LcdAckSender::LcdAckSender(QObject *parent)
    : QObject(parent)
{
}

LcdAckSender::~LcdAckSender()
{
    stop();
}

void LcdAckSender::setChannel(MainHidInterFace *channel)
{
    m_channel = channel;
}

MainHidInterFace *LcdAckSender::channel() const
{
    return m_channel.data();
}

void LcdAckSender::start()
{
    m_isRunning = true;
    m_isAcked = true;
    m_hasLastPacket = false;
}

void LcdAckSender::stop()
{
    m_isRunning = false;
    m_isAcked = false;
    if (m_wait)
        m_wait->quit();
}

bool LcdAckSender::sendPacketWithAck(const hidReport &packet)
{
    if (m_wait) {
        // Asked again from inside a wait: the running transfer goes on alone.
        qCWarning(lcHid) << "LCD packet refused: a transfer is waiting for its acknowledgement";
        return false;
    }
    if (!awaitAcknowledgement())
        return false;
    m_isAcked = false;
    if (!hand(packet))
        return false;
    m_lastPacket = packet;
    m_hasLastPacket = true;
    return true;
}

bool LcdAckSender::finish()
{
    return !m_wait && awaitAcknowledgement();
}

void LcdAckSender::onReply(int status)
{
    m_isAcked = status == 0 || status == 3;
    if (m_isAcked && m_wait)
        m_wait->quit();
}

// Up to kMaxWaits windows; between them the previous packet goes out again.
bool LcdAckSender::awaitAcknowledgement()
{
    for (int wait = 1; m_isRunning; ++wait) {
        if (m_isAcked || waitOneWindow())
            return m_isRunning;
        if (!m_isRunning)
            return false;
        if (wait == kMaxWaits) {
            qCWarning(lcHid) << "LCD transfer given up: no acknowledgement after" << kMaxWaits - 1 << "resends";
            fail();
            return false;
        }
        qCDebug(lcHid).noquote() << "----------------------------------------------- try Send -------"
                                 << " tryNum:" << wait << " timestamp1:" << QDateTime::currentMSecsSinceEpoch();
        if (m_hasLastPacket && !hand(m_lastPacket))
            return false;
    }
    return false;
}

// One window of the wait: true when the acknowledgement came in it. The
// loop sleeps in the event loop; the reply or a stop() ends it early.
bool LcdAckSender::waitOneWindow()
{
    QEventLoop loop;
    QTimer window;
    window.setSingleShot(true);
    connect(&window, &QTimer::timeout, &loop, &QEventLoop::quit);
    m_wait = &loop;
    window.start(m_ackWindowMs);
    loop.exec();
    m_wait = nullptr;
    return m_isAcked;
}

bool LcdAckSender::hand(const hidReport &packet)
{
    hidReport copy = packet;
    if (!m_channel || m_channel->sendCmd(copy.data(), kHidReportSize) != 0) {
        qCWarning(lcHid) << "USB serial port [Write LCD image data] Failed ...";
        fail();
        return false;
    }
    ++m_handed;
    return true;
}

void LcdAckSender::fail()
{
    m_isRunning = false;
    m_isAcked = false;
}
