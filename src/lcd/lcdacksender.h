// The acknowledged sending of the LCD transfers (pictures and LCD firmware).
#pragma once

#include <QObject>
#include <QPointer>

#include "hid/hidreport.h"

class MainHidInterFace;
class QEventLoop;

// Sends a transfer's packets one at a time through a device's channel: each
// packet goes out only once the keyboard acknowledged the one before (a
// 0x23 or 0x24 reply of status 0 or 3, handed in with onReply). The
// previous packet is awaited for kAckWindowMs, then resent, at most three
// times; a fourth window without acknowledgement gives the transfer up.
//
// GUI thread only. The waits run a local event loop, so the replies, which
// arrive as queued signals, and a stop() are handled meanwhile; the loop
// sleeps until something happens. The channel is held weakly: once it is
// gone nothing more is sent and the transfer fails. A send the channel
// refuses fails the transfer as well.
//
// Use: start(), sendPacketWithAck() for every packet (the first goes out at
// once), then finish() to await the last packet's acknowledgement. Each
// returns false once the transfer has stopped; isRunning() says so too.
class LcdAckSender : public QObject
{
    Q_OBJECT
public:
    static constexpr int kAckWindowMs = 200;
    static constexpr int kMaxWaits = 4;

    explicit LcdAckSender(QObject *parent = nullptr);
    ~LcdAckSender() override;

    void setChannel(MainHidInterFace *channel);
    MainHidInterFace *channel() const;

    // A new transfer: running, and the first packet needs no acknowledgement.
    void start();
    // Ends the transfer: a running wait returns at once and nothing more is
    // sent until the next start().
    void stop();
    bool isRunning() const { return m_isRunning; }
    // A wait for an acknowledgement is in progress.
    bool isWaiting() const { return m_wait != nullptr; }

    // Waits for the acknowledgement of the packet sent before (resending it
    // as above), then hands this one to the channel. false when the
    // transfer stopped, before or during the wait, or the send failed.
    bool sendPacketWithAck(const hidReport &packet);
    // Waits for the acknowledgement of the last packet sent, the same way.
    bool finish();

    // A 0x23 or 0x24 reply: status 0 or 3 acknowledges the packet sent
    // last, any other status withdraws an acknowledgement.
    void onReply(int status);

    // Packets handed to the channel since construction, resends included.
    int handedCount() const { return m_handed; }

    // The window of each wait; tests and benchmarks keep the default.
    void setAckWindowMs(int milliseconds) { m_ackWindowMs = milliseconds; }

private:
    bool awaitAcknowledgement();
    bool waitOneWindow();
    bool hand(const hidReport &packet);
    void fail();

    QPointer<MainHidInterFace> m_channel;
    hidReport m_lastPacket {};
    bool m_hasLastPacket = false;
    bool m_isAcked = false;
    bool m_isRunning = false;
    int m_ackWindowMs = kAckWindowMs;
    QEventLoop *m_wait = nullptr;
    int m_handed = 0;
};
