// The LCD screen's firmware upgrade.
#include "lcdfirmwareupgrade.h"

#include <cmath>

#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

#include "app/ddatamanager.h"
#include "hid/hidcommands.h"
#include "hid/hidlog.h"
#include "hid/mainhidinterface.h"
#include "lcd/lcdpackets.h"
#include "store/recordtext.h"

// The default image version that lcdFirmwareIsNewer compares the screen's reported version
// against.
const char kLcdFirmwareImageVersion[] = "V5.00.01";

namespace {
// "V5.00.01" -> 5, 0, 1; empty when any part is not a number.
QList<int> versionNumbers(QString text)
{
    // Surrounding spaces and one leading 'V' or 'v' are dropped, so " v5.00.01 " reads like
    // "V5.00.01".
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('V'), Qt::CaseInsensitive))
        text.remove(0, 1);
    QList<int> numbers;
    // Each dot-separated part must be a whole number: "5..1" has an empty part, toInt fails and
    // the whole result is empty.
    for (const QString &part : text.split(QLatin1Char('.'))) {
        bool ok = false;
        const int number = part.toInt(&ok);
        if (!ok || number < 0)
            return {};
        numbers.append(number);
    }
    return numbers;
}

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}
} // namespace

bool lcdFirmwareIsNewer(const QString &reported, const QString &image)
{
    const QList<int> screen = versionNumbers(reported);
    const QList<int> ours = versionNumbers(image);
    if (screen.isEmpty() || ours.isEmpty())
        return false;
    // Runs over the longer list; value(i) gives 0 past the end, so "V5.1" and "V5.1.0" compare
    // equal. For example, screen "V5.00.02" against "V5.00.01" differs first at i = 2, and 2 > 1
    // makes it newer.
    for (int i = 0; i < qMax(screen.size(), ours.size()); ++i) {
        const int a = screen.value(i), b = ours.value(i);
        if (a != b)
            return a > b;
    }
    // Equal versions are not newer, so the same image is sent again.
    return false;
}

QString lcdFirmwareResourcePath(const QString &model)
{
    return QStringLiteral(":/images/UpdateHex/%1_Lcd.bin").arg(model);
}

QByteArray lcdFirmwareFromResources(const QString &model)
{
    // A model name holding a slash, dot or space fails the match, so the path always stays one
    // file name under the UpdateHex resources.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!plainName.match(model).hasMatch())
        return QByteArray();
    QFile file(lcdFirmwareResourcePath(model));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // Reads at most kLcdFirmwareBytes. A shorter resource comes back short, and upgrade() refuses
    // it.
    return file.read(kLcdFirmwareBytes);
}

hidReport lcdFirmwarePacket(const QByteArray &image, int index)
{
    const int start = index * kLcdPacketDataBytes;
    // Clamps the count to what is left. A packet that reaches past the image's end carries only
    // the remainder, and one that starts past the end carries nothing.
    const int count = qBound(0, image.size() - start, kLcdPacketDataBytes);
    return lcdDataPacket(kCmdLcdScreen23, 0, index, kLcdFirmwareLength, image.constData() + start, count);
}

hidReport lcdFirmwareEndPacket()
{
    return lcdEndPacket(kCmdLcdScreen23, 0, kLcdFirmwareLength);
}

LcdFirmwareUpgrade::LcdFirmwareUpgrade(QObject *parent)
    : QObject(parent)
    , m_source(lcdFirmwareFromResources)
{
}

LcdFirmwareUpgrade::~LcdFirmwareUpgrade()
{
    stop();
}

void LcdFirmwareUpgrade::setChannel(MainHidInterFace *channel)
{
    m_channel = channel;
    m_sender.setChannel(channel);
}

void LcdFirmwareUpgrade::setImageSource(LcdFirmwareSource source)
{
    // An empty function falls back to the resources, so m_source is never empty when upgrade()
    // calls it.
    m_source = source ? std::move(source) : LcdFirmwareSource(lcdFirmwareFromResources);
}

LcdFirmwareUpgrade::Result LcdFirmwareUpgrade::run()
{
    // Checked before the 2.4G mode, so a second call while one runs always gets Busy.
    if (m_isRunning) {
        qCWarning(lcHid) << "LCD firmware upgrade refused: one runs already";
        return Result::Busy;
    }
    if (m_is24GMode)
        return Result::NotIn24GMode;
    m_isRunning = true;
    // Reset to -1 so that updateProgress's first percentage, 0 for the first 25 packets, still
    // counts as a rise.
    m_progressMax = -1;
    emit progressChanged(0);
    const Result result = upgrade();
    m_isRunning = false;
    qCDebug(lcHid).noquote() << "---------------------------------------------------- END LCD firwareUpgrade Download... "
                             << now() << "result:" << int(result);
    return result;
}

void LcdFirmwareUpgrade::stop()
{
    // The flag drops before the waits are ended, so each wait that returns sees the transfer
    // stopped.
    m_isRunning = false;
    m_sender.stop();
    if (m_wait)
        m_wait->quit();
}

LcdFirmwareUpgrade::Result LcdFirmwareUpgrade::upgrade()
{
    switch (inquireProduct()) {
    case Inquiry::Refused:
        qCWarning(lcHid).noquote() << "---------- *** Inquire [LCD Product Info] Failed *** ----------";
        return Result::InquiryRefused;
    case Inquiry::Silent:
        // A silent screen while still running is NoAnswer. A wait ended by stop() leaves
        // m_isRunning false and gives Failed.
        return m_isRunning ? Result::NoAnswer : Result::Failed;
    case Inquiry::Answered:
        break;
    }
    qCDebug(lcHid).noquote() << "-------------------------------------------------- Start LCD firwareUpgrade Download... "
                             << now();
    // Checked before anything is sent, whether the screen asked for the
    // upgrade or not: a missing or short image must not leave the screen
    // waiting in its loader, and is never padded out.
    const QByteArray image = m_source(m_model);
    if (image.size() < kLcdFirmwareBytes) {
        qCWarning(lcHid) << "No LCD firmware image for" << m_model << "(" << image.size() << "bytes)";
        return Result::NoFirmware;
    }
    // When the screen asked for the upgrade itself (0x26 status 2), its version is not checked.
    if (!m_needUpgrade) {
        const QString reported = recordText(DDataManager::instance()->m_lcdProductInfo.firmwareVersion);
        if (lcdFirmwareIsNewer(reported))
            return Result::UpToDate;
    }
    emit transferRunning(true);
    // Short-circuit: the screen is asked again only after every packet was acknowledged.
    const bool upgraded = transfer(image) && screenTookTheImage();
    emit transferRunning(false);
    return upgraded ? Result::Upgraded : Result::Failed;
}

LcdFirmwareUpgrade::Inquiry LcdFirmwareUpgrade::inquireProduct()
{
    // Cleared before the question goes out, so an earlier reply cannot end this wait.
    m_isRecvBack = false;
    if (!sendPlain(kCmdLcdProduct))
        return Inquiry::Refused;
    return waitForReply() ? Inquiry::Answered : Inquiry::Silent;
}

bool LcdFirmwareUpgrade::transfer(const QByteArray &image)
{
    m_isRecvBack = false;
    if (!sendPlain(kCmdLcdScreen22)) {
        qCWarning(lcHid).noquote() << "---------- *** Inquire [LCD Firmware Upgrade] Failed *** ----------";
        return false;
    }
    if (!waitForReply()) {
        qCWarning(lcHid) << "LCD firmware upgrade: the screen did not answer the start command";
        return false;
    }
    m_sender.start();
    // Progress is reported before each packet, so the last packet reaches 100 % before its send.
    for (int i = 0; i < kLcdFirmwarePackets; ++i) {
        updateProgress(i + 1, kLcdFirmwarePackets);
        if (!m_isRunning || !m_sender.sendPacketWithAck(lcdFirmwarePacket(image, i)))
            return false;
    }
    // The end packet is acknowledged like a data packet, and finish() awaits its acknowledgement.
    // The last m_isRunning catches a stop() that came during finish().
    return m_isRunning && m_sender.sendPacketWithAck(lcdFirmwareEndPacket()) && m_sender.finish() && m_isRunning;
}

// The start-up exchange once more, without its question: the screen runs
// the new firmware unless it still asks for an upgrade. A screen that does
// not answer (it may be restarting) took every packet, end included.
bool LcdFirmwareUpgrade::screenTookTheImage()
{
    emit settingsQueryRequested();
    // Only an answer with status 2 fails. A refused or silent inquiry leaves the result to
    // m_isRunning.
    if (inquireProduct() == Inquiry::Answered && m_needUpgrade) {
        qCWarning(lcHid) << "LCD firmware upgrade: the screen still asks for an upgrade";
        return false;
    }
    return m_isRunning;
}

bool LcdFirmwareUpgrade::sendPlain(unsigned char command)
{
    hidReport report {};
    report[0] = kReportIdDefault;
    report[1] = command;
    // A channel that is gone sends nothing and returns false; a negative sendCmd result is a
    // refusal.
    return m_channel && m_channel->sendCmd(report.data(), kHidReportSize) >= 0;
}

// Until a 0x22 or 0x26 reply came, the wait ran out or stop() was called;
// the loop sleeps in the event loop meanwhile.
bool LcdFirmwareUpgrade::waitForReply()
{
    // A reply that came before the wait, or a stop, skips the loop entirely.
    if (!m_isRecvBack && m_isRunning) {
        QEventLoop loop;
        QTimer window;
        window.setSingleShot(true);
        connect(&window, &QTimer::timeout, &loop, &QEventLoop::quit);
        // Published so that stop() and onLcdReply can quit this loop; cleared once it returns.
        m_wait = &loop;
        window.start(m_replyWaitMs);
        loop.exec();
        m_wait = nullptr;
    }
    return m_isRecvBack && m_isRunning;
}

void LcdFirmwareUpgrade::onLcdReply(int cmd, int status)
{
    switch (cmd) {
    case kCmdLcdProduct:
        // Each product reply overwrites the flag, so screenTookTheImage sees the newest status.
        m_needUpgrade = status == 2;
        Q_FALLTHROUGH();
    case kCmdLcdScreen22:
        m_isRecvBack = true;
        if (m_wait)
            m_wait->quit();
        break;
    case kCmdLcdScreen23:
        m_sender.onReply(status);
        break;
    default:
        break;
    }
}

int lcdTransferPercentage(int sent, int total)
{
    // Truncated, not rounded: 25 of 2,560 is 0.98 and gives 0, 26 gives 1.02 and gives 1. A total
    // of 0 gives 0.
    return total > 0 ? static_cast<int>(std::trunc(float(sent) / float(total) * 100.0f)) : 0;
}

void LcdFirmwareUpgrade::updateProgress(int sent, int total)
{
    const int percentage = lcdTransferPercentage(sent, total);
    // Only a rise is emitted, so the signal never repeats or goes back.
    if (percentage > m_progressMax) {
        m_progressMax = percentage;
        emit progressChanged(percentage);
    }
}

QString LcdFirmwareUpgrade::resultText(Result result)
{
    switch (result) {
    case Result::Upgraded:
        return tr("Upgrade successful");
    case Result::Failed:
        return tr("Upgrade failed");
    case Result::UpToDate:
        return tr("Latest version, no update required");
    case Result::NoFirmware:
        return tr("No firmware for this model");
    case Result::NotIn24GMode:
        return tr("Is not support firmware upgrade in 2.4G mode");
    case Result::NoAnswer:
        return tr("Failed to start the upgrade, Please try again");
    // These two results give an empty text: InquiryRefused is only logged and Busy is a refused
    // call.
    case Result::InquiryRefused:
    case Result::Busy:
        break;
    }
    return QString();
}
