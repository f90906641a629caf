// Sends the saved function of a mouse button in 0x47 reports, one save after another, paced by the mouse's replies.
#pragma once

#include <functional>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "keys/mousekeyreport.h"

class MainHidInterFace;

// A macro's packets each wait for the mouse's reply to the one before, at most kReplyWaitMs; a missing reply
// only costs the time. The waits are a timer, never a nested event loop: a save made during an upload is queued
// and sent after it, never interleaved. An upload keeps the channel it was queued for; when that channel closes
// or is no longer the shown device's, the rest of the upload is dropped and logged.
//
// The reply flag belongs to the device page (the link's 0x47 sets it): a reply left over from an earlier
// exchange lets the first wait pass at once. GUI thread only.
class mouseKeyUploader : public QObject
{
    Q_OBJECT
public:
    static constexpr int kReplyWaitMs = 100;
    using ShownChannel = std::function<MainHidInterFace *()>;

    mouseKeyUploader(bool &replied, ShownChannel shownChannel, QObject *parent = nullptr);

    // Sends the reports on channel now, or after the uploads queued before.
    void enqueue(MainHidInterFace *channel, const mouseKeyReport::upload &upload);
    // A 0x47 report came from the mouse (the flag is already set).
    void onReplied();
    bool isIdle() const { return m_uploads.isEmpty(); }

signals:
    // One save's upload ended: allQueued when every report was handed to the channel.
    void uploadFinished(bool allQueued);

private:
    struct pending
    {
        QPointer<MainHidInterFace> channel;
        QList<QByteArray> reports;
        bool paced = false;
        int next = 0;
        bool allQueued = true;
    };
    // Sends until a wait begins or nothing is left.
    void run();
    bool isUsable(const pending &upload) const;
    void finishFirst();

    bool &m_replied;
    ShownChannel m_shownChannel;
    QList<pending> m_uploads; // the first one is being sent
    QTimer m_replyWait;
    bool m_waitOver = false;
    bool m_running = false;
};
