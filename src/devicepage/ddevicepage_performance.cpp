// The device page's side of the sleep times: checks, the 0x01 report, the
// wait for the keyboard's acknowledgement and storing the times.
#include "ddevicepage.h"

#include "app/ddatamanager.h"
#include "devicepage/dperformancepage.h"
#include "hid/mainhidinterface.h"
#include "store/safefile.h"
#include "store/xmlinterface.h"

#include <QEventLoop>
#include <QTimer>

namespace {
constexpr int kSleepTimeAckWaitMs = 1000;
constexpr int kShortestKeyboardSleep = 300; // seconds
} // namespace

void DDevicePage::onSleepTimeSetSuccessful()
{
    m_isSleepTimeSetSuccessful = true;
    if (m_sleepTimeWait)
        m_sleepTimeWait->quit();
}

// The report goes to the device shown when Submit was pressed, and the
// times go into that device's profile, even when another device is shown by
// the time the keyboard answers. A second Submit during the wait is ignored.
void DDevicePage::onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime)
{
    if (m_sleepTimeWait)
        return;
    if (!isChannelReady() || !hasLoadedProfile()) {
        showPageNotice(tr("Please open hid first!"));
        return;
    }
    if (lightSleepTime > keyboardSleepTime) {
        showPageNotice(tr("The time when the light enters sleep cannot be longer than the keyboard enters sleep"));
        return;
    }
    if (keyboardSleepTime < kShortestKeyboardSleep) {
        showPageNotice(tr("Keyboard enters sleep time is too short"));
        return;
    }
    const QByteArray profilePath = m_profileXmlPath;
    const QByteArray profileIndex = profileIndexText();
    xmlInterface *store = m_xmlInterface;

    m_isSleepTimeSetSuccessful = false;
    unsigned char report[64] = {};
    report[0] = 0x01;
    report[1] = 0x01;
    report[5] = 0x01;
    report[14] = static_cast<unsigned char>((lightSleepTime >> 8) & 0xFF);
    report[15] = static_cast<unsigned char>(lightSleepTime & 0xFF);
    report[16] = static_cast<unsigned char>((keyboardSleepTime >> 8) & 0xFF);
    report[17] = static_cast<unsigned char>(keyboardSleepTime & 0xFF);
    DDataManager *data = DDataManager::instance();
    if (m_mainHidInterFace->sendCmd(report, 64) != 0) {
        // Nothing went out, so no answer can come.
        data->writeLog("---------- *** [Sleep time] Failed *** ----------");
        showPageNotice(tr("Sleep time set failed"));
        return;
    }
    data->writeLog("---------- *** [Sleep time] Successful *** ---------- ");

    QEventLoop wait;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &wait, &QEventLoop::quit);
    m_sleepTimeWait = &wait;
    m_performancePage->setSubmitEnabled(false);
    m_waitTimer.start();
    timeout.start(kSleepTimeAckWaitMs);
    if (!m_isSleepTimeSetSuccessful)
        wait.exec();
    m_sleepTimeWait = nullptr;
    m_performancePage->setSubmitEnabled(true);

    if (!m_isSleepTimeSetSuccessful) {
        showPageNotice(tr("Sleep time set failed"));
        return;
    }
    // The keyboard has the times either way; a profile that cannot keep
    // them shows the old ones next time, which the user is told.
    const saveFailureWatch watch;
    if (!store->setSleepTime(
            profilePath.constData(), profileIndex.constData(), lightSleepTime, keyboardSleepTime / 60)) {
        data->writeLog("---------- *** [Sleep time] not stored in the profile *** ----------");
        if (watch.failed()) {
            showSaveFailed(watch.reason());
            return;
        }
    }
    showPageNotice(tr("Sleep time has been set"));
}
