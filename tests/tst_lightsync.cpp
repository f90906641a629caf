// Light synchronisation against an emulated keyboard: the colour packets of
// each model, the 0x17 reports, and whole frames on a device slower than the
// send tick.
#include <memory>

#include <QTimer>
#include <QtTest>

#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "keylighttestsupport.h"
#include "lighting/keylightengine.h"
#include "lighting/lightkeyview.h"

using keylighttest::ManualTicks;

namespace {
// Every key a colour of its own (row in red, column in green), at alpha 180.
struct PatternView : lightKeyView
{
    bool hasKey(int, int) const override { return true; }
    QColor keyColor(int row, int column) const override { return QColor(40 * row + 1, 10 * column + 1, 7, 180); }
    void setKeyColor(int, int, const QColor &) override { }
    int sideCellCount() const override { return 0; }
    void setSideColor(int, const QColor &) override { }
};

colorInfoData effect(int ledType, int speed = 0)
{
    colorInfoData c;
    c.ledType = ledType;
    c.ledSpeed = speed;
    c.ledBrightness = 4;
    c.ledModeR = 255;
    c.ledModeType = 1;
    return c;
}

// An open channel on one emulated keyboard with its light output on.
struct Keyboard
{
    explicit Keyboard(const QString &model)
        : device(emulator.layer.addModel(model))
        , channel(1, model)
    {
        channel.openHid(device->vendorPath());
        channel.m_isLightDataOutput = true;
        channel.start();
    }
    QList<int> syncStates() const
    {
        QList<int> states;
        for (const auto &r : device->lightFrames().syncReports)
            states.append(r.on);
        return states;
    }

    EmulatorScope emulator;
    std::shared_ptr<EmulatedDevice> device;
    MainHidInterFace channel;
};
} // namespace

class tst_LightSync : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { quietHidLog(); }
    void framePackets_data();
    void framePackets();
    void syncReports();
    void wholeFramesOnALaggingDevice();
};

void tst_LightSync::framePackets_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<int>>("sideLengths");
    QTest::newRow("BX349") << "BX349" << QList<int> { 54, 54, 39 };
    QTest::newRow("BX403") << "BX403" << QList<int> { 54, 54, 15 };
    QTest::newRow("BX345") << "BX345" << QList<int> { 54, 54, 42 };
    QTest::newRow("BX427 (no side light, still sent)") << "BX427" << QList<int> { 54, 45 };
}

// One send tick: 8 key packets in row order, then the model's side packets;
// red, green and blue only, whatever the alpha.
void tst_LightSync::framePackets()
{
    QFETCH(QString, model);
    QFETCH(QList<int>, sideLengths);
    Keyboard keyboard(model);
    ManualTicks ticks;
    PatternView view;
    keyLightEngine engine(ticks.factory());
    engine.setLightView(&view);
    engine.m_hidInterFace = &keyboard.channel;
    engine.m_deviceModelName = model;
    engine.setKeyboardLightConfig(effect(10));
    ticks["key"].step();
    engine.setSendLightUpdataRunning(true);
    QVERIFY(ticks["send"].step());

    QTRY_COMPARE(keyboard.device->lightFrames().wholeFrames, 2);
    const QList<QByteArray> packets = keyboard.device->receivedReports(0x0F);
    QCOMPARE(packets.size(), 8 + sideLengths.size());
    for (int i = 0; i < packets.size(); ++i) {
        const bool key = i < 8;
        QCOMPARE(int(packets[i][2]), key ? 0 : 1);
        QCOMPARE(int(packets[i][4]), key ? i : i - 8);
        QCOMPARE(int(packets[i][5]), key ? (i < 7 ? 54 : 18) : sideLengths[i - 8]);
    }
    // Packet 7 carries row 5, columns 16 to 21.
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(int(static_cast<unsigned char>(packets[7][6 + 3 * k])), 40 * 5 + 1);
        QCOMPARE(int(static_cast<unsigned char>(packets[7][6 + 3 * k + 1])), 10 * (16 + k) + 1);
        QCOMPARE(int(static_cast<unsigned char>(packets[7][6 + 3 * k + 2])), 7);
    }
    const QByteArray keys = keyboard.device->lightFrames().lastKeyFrame;
    QCOMPARE(keys.size(), 3 * 132);
    QCOMPARE(int(static_cast<unsigned char>(keys[3 * (22 * 3 + 4) + 1])), 41); // row 3, column 4
    QCOMPARE(keyboard.device->lightFrames().lastSideFrame, QByteArray(3 * keyLightEngine::sideLedCount(model), '\0'));
}

// 0x17 with 1 at once and at every keep-alive; leaving sends 0 once and
// stops the frames.
void tst_LightSync::syncReports()
{
    Keyboard keyboard("BX427");
    ManualTicks ticks;
    keyLightEngine engine(ticks.factory());
    engine.m_hidInterFace = &keyboard.channel;
    engine.setKeyboardLightConfig(effect(0));

    engine.setLightSynchronize(true);
    engine.setSendLightUpdataRunning(true);
    QTRY_COMPARE(keyboard.syncStates(), (QList<int> { 1 }));
    QCOMPARE(ticks["keepAlive"].interval(), 3000);
    QVERIFY(ticks["keepAlive"].step());
    QTRY_COMPARE(keyboard.syncStates(), (QList<int> { 1, 1 }));
    QVERIFY(ticks["send"].step());
    QTRY_COMPARE(keyboard.device->lightFrames().wholeFrames, 2);

    engine.setSendLightUpdataRunning(false);
    engine.setLightSynchronize(false);
    QTRY_COMPARE(keyboard.syncStates(), (QList<int> { 1, 1, 0 }));
    QVERIFY(!ticks["keepAlive"].isRunning());
    QVERIFY(!ticks["send"].isRunning());
    QVERIFY(engine.isKeyLightRunning()); // the picture keeps its effect

    const QList<qint64> times { keyboard.device->lightFrames().syncReports[0].timeNs,
        keyboard.device->lightFrames().syncReports[2].timeNs };
    QVERIFY(times[1] > times[0]);
}

// Seconds of Breath at top speed on a keyboard that takes 5 ms per report
// (a frame of 10 packets outlasts the 30 ms send tick), with drop requests
// all along and light synchronisation switched off and on twice: every frame
// the keyboard receives is whole, except one cut by each switch-off.
void tst_LightSync::wholeFramesOnALaggingDevice()
{
    Keyboard keyboard("BX427");
    keyboard.device->setWriteLatency(5000);
    keyLightEngine engine;
    engine.m_hidInterFace = &keyboard.channel;
    engine.m_deviceModelName = "BX427";
    engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
    engine.setKeyboardLightConfig(effect(1, 4));

    QTimer dropRequests;
    QObject::connect(&dropRequests, &QTimer::timeout, [&] { keyboard.channel.m_isClearLightData = true; });
    dropRequests.start(45);
    const auto syncOn = [&] {
        keyboard.channel.m_isLightDataOutput = true;
        engine.setLightSynchronize(true);
        engine.setSendLightUpdataRunning(true);
    };
    const auto syncOff = [&] {
        keyboard.channel.m_isLightDataOutput = false;
        engine.setSendLightUpdataRunning(false);
        engine.setLightSynchronize(false);
        keyboard.channel.clearLightData();
    };

    syncOn();
    QTRY_VERIFY_WITH_TIMEOUT(keyboard.device->lightFrames().wholeFrames >= 20, 30000);
    for (int leave = 1; leave <= 2; ++leave) {
        syncOff();
        QTRY_COMPARE_WITH_TIMEOUT(keyboard.syncStates().count(0), leave, 30000);
        syncOn();
        const int before = keyboard.device->lightFrames().wholeFrames;
        QTRY_VERIFY_WITH_TIMEOUT(keyboard.device->lightFrames().wholeFrames >= before + 20, 30000);
    }
    dropRequests.stop();
    const EmulatedLightFrames::Summary frames = keyboard.device->lightFrames();
    QVERIFY2(
        frames.tornFrames <= 2, qPrintable(QString("torn %1 of %2").arg(frames.tornFrames).arg(frames.wholeFrames)));
}

QTEST_GUILESS_MAIN(tst_LightSync)
#include "tst_lightsync.moc"
