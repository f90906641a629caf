// The LCD screen's firmware upgrade: the checks before it, the transfer of
// the image and the result.
#pragma once

#include <functional>

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include "hid/hidreport.h"
#include "lcd/lcdacksender.h"

class MainHidInterFace;
class QEventLoop;

// The screen takes the first 2,560 packets of 48 bytes of an image.
constexpr int kLcdFirmwarePackets = 2560;
constexpr int kLcdFirmwareBytes = kLcdFirmwarePackets * 48; // 122,880

// The version of the LCD firmware image the program carries.
extern const char kLcdFirmwareImageVersion[];

// True when the screen's reported version is newer than image, comparing
// the dot-separated numbers one by one ("V10.00.00" is newer than
// "V5.00.01"). A version that does not read as numbers is not newer: the
// upgrade goes on.
bool lcdFirmwareIsNewer(const QString &reported, const QString &image = QLatin1String(kLcdFirmwareImageVersion));

// Where the image of a model would be: the model's "_Lcd.bin" resource.
QString lcdFirmwareResourcePath(const QString &model);
// The first kLcdFirmwareBytes bytes of the model's image from the
// program's resources (fewer when the image is shorter); empty when there
// is none or the model name is not a plain name.
QByteArray lcdFirmwareFromResources(const QString &model);
// Where an upgrade takes a model's image from; tests hand in their own.
using LcdFirmwareSource = std::function<QByteArray(const QString &model)>;

// The whole percentage of a transfer that has sent sent of total packets,
// truncated (packet 26 of 2,560 is the first past 1 %).
int lcdTransferPercentage(int sent, int total);

// Data packet index (0 to 2,559) of an image of at least kLcdFirmwareBytes
// bytes, and the packet that ends the image.
hidReport lcdFirmwarePacket(const QByteArray &image, int index);
hidReport lcdFirmwareEndPacket();

// Upgrades the firmware of a keyboard's LCD screen. run() asks the screen
// for its product information (0x26), checks that there is an image for the
// model and, unless the screen asked for the upgrade itself (status 2),
// that the screen's version is not newer than the image's. Only then does
// it send the start command (0x22), the image as acknowledged 0x23 packets
// (LcdAckSender) and the end packet, whose acknowledgement it awaits too.
// Afterwards it asks for the screen's settings and product information
// again: a screen that still asks for an upgrade has not taken the image.
//
// The replies (0x22, 0x23, 0x26) come in through onLcdReply, the screen's
// version through the data manager, where the device link stores it from
// the 0x26 reply.
//
// GUI thread only. run() returns when the upgrade has ended; its waits run
// a local event loop, so replies and stop() are handled meanwhile. A run()
// asked for while one runs is refused (Busy). The object must outlive a
// running run(): stop() it and let run() return first.
class LcdFirmwareUpgrade : public QObject
{
    Q_OBJECT
public:
    enum class Result {
        Upgraded,
        Failed,
        UpToDate,
        NoFirmware,
        NotIn24GMode,
        NoAnswer, // the screen did not answer the product inquiry
        InquiryRefused, // the channel refused the inquiry: only logged
        Busy, // an upgrade already runs
    };
    static constexpr int kReplyWaitMs = 800;

    explicit LcdFirmwareUpgrade(QObject *parent = nullptr);
    ~LcdFirmwareUpgrade() override;

    void setChannel(MainHidInterFace *channel);
    void setModel(const QString &model) { m_model = model; }
    void set24GMode(bool through24G) { m_is24GMode = through24G; }
    // lcdFirmwareFromResources unless set.
    void setImageSource(LcdFirmwareSource source);
    // The wait for the 0x22 and 0x26 replies; tests keep the default.
    void setReplyWaitMs(int milliseconds) { m_replyWaitMs = milliseconds; }

    Result run();
    // Ends a running upgrade at its next step (the device went away, the
    // dialog closes): run() then returns Failed.
    void stop();
    bool isRunning() const { return m_isRunning; }

    // An LCD reply of the keyboard: 0x22 and 0x26 end the reply wait (0x26
    // status 2: the screen asks for an upgrade), 0x23 acknowledges a packet.
    void onLcdReply(int cmd, int status);

    // What the user is told of a result; empty for none.
    static QString resultText(Result result);

signals:
    // The highest percentage of the image sent so far; 0 when a run starts.
    void progressChanged(int percentage);
    // The start command is about to go out (true), the transfer has ended
    // (false): the dialog covers its controls in between.
    void transferRunning(bool running);
    // The screen's settings should be asked for again (0x21).
    void settingsQueryRequested();

private:
    enum class Inquiry { Answered, Silent, Refused };
    Result upgrade();
    Inquiry inquireProduct();
    bool transfer(const QByteArray &image);
    bool screenTookTheImage();
    bool sendPlain(unsigned char command);
    bool waitForReply();
    void updateProgress(int sent, int total);

    QPointer<MainHidInterFace> m_channel;
    QString m_model;
    bool m_is24GMode = false;
    LcdFirmwareSource m_source;
    int m_replyWaitMs = kReplyWaitMs;
    LcdAckSender m_sender;
    bool m_isRunning = false;
    bool m_isRecvBack = false;
    bool m_needUpgrade = false;
    int m_progressMax = -1;
    QEventLoop *m_wait = nullptr;
};
