// The mouse button function upload.
#include "mousekeyuploader.h"

#include <QDebug>

#include "app/logcategories.h"
#include "hid/mainhidinterface.h"

// The reply flag is held by reference, so it must outlive the uploader.
mouseKeyUploader::mouseKeyUploader(bool &replied, ShownChannel shownChannel, QObject *parent)
    : QObject(parent)
    , m_replied(replied)
    , m_shownChannel(std::move(shownChannel))
{
    m_replyWait.setSingleShot(true);
    // The mouse is given at least the whole wait; a coarse timer may end it early.
    m_replyWait.setTimerType(Qt::PreciseTimer);
    m_replyWait.setInterval(kReplyWaitMs);
    // A timeout counts as an elapsed wait, so run() sends the next report without a reply.
    connect(&m_replyWait, &QTimer::timeout, this, [this] {
        m_waitOver = true;
        run();
    });
}

// While a wait is active, the new upload only joins the queue. The timeout or the reply resumes
// the queue in order.
void mouseKeyUploader::enqueue(MainHidInterFace *channel, const mouseKeyReport::upload &upload)
{
    m_uploads.append({ channel, upload.reports, upload.paced });
    if (!m_replyWait.isActive())
        run();
}

// A reply arriving with no wait active is left to the flag, so the next paced report passes at
// once.
void mouseKeyUploader::onReplied()
{
    if (!m_replyWait.isActive())
        return;
    m_replyWait.stop();
    run();
}

bool mouseKeyUploader::isUsable(const pending &upload) const
{
    return upload.channel && upload.channel->m_isOpen && m_shownChannel() == upload.channel;
}

void mouseKeyUploader::run()
{
    // This re-entry guard covers a slot of uploadFinished that calls enqueue. The outer loop then
    // picks up the new upload instead of a nested loop starting.
    if (m_running)
        return;
    m_running = true;
    while (!m_uploads.isEmpty()) {
        pending &upload = m_uploads.first();
        // When every report is sent, the upload ends. An empty report list ends at once with
        // allQueued true.
        if (upload.next == upload.reports.size()) {
            finishFirst();
            continue;
        }
        if (!isUsable(upload)) {
            qWarning().noquote() << QStringLiteral("USB serial port [Mouse 0x47] Failed ... the device is gone or no "
                                                   "longer shown; %1 of %2 reports not sent")
                                        .arg(upload.reports.size() - upload.next)
                                        .arg(upload.reports.size());
            upload.allQueued = false;
            finishFirst();
            continue;
        }
        if (upload.paced) {
            // Both the flag and the timeout are consumed before each paced send, so each paced
            // report needs its own reply or a full wait.
            if (!m_replied && !m_waitOver) {
                m_replyWait.start();
                break;
            }
            m_replied = false;
            m_waitOver = false;
        }
        // next advances before the send, so a failed report is not retried; the failure only
        // clears allQueued.
        QByteArray report = upload.reports.at(upload.next++);
        if (upload.channel->sendCmd(reinterpret_cast<unsigned char *>(report.data()), report.size()) < 0) {
            upload.allQueued = false;
            qWarning() << "USB serial port [Mouse 0x47] Failed ...";
        } else {
            qCDebug(lcDevicePage) << "USB serial port [Mouse 0x47] Successful ...";
        }
    }
    m_running = false;
}

void mouseKeyUploader::finishFirst()
{
    // The upload is removed before the signal, so isIdle() is already true in a slot when this was
    // the last one.
    const bool allQueued = m_uploads.takeFirst().allQueued;
    emit uploadFinished(allQueued);
}
